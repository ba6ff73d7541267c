/*
 * Carries out the program's commands and keeps the menu and tool bar in step with the open club. A
 * static table ties each command number to a handler, an optional state function and an image.
 * Execute first waits for the whole club, then opens an undo step when the command is one that
 * changes the club, and hands over to the base class, which works from the table. The handlers
 * fetch the document, view and menu afresh from the application, so each copes with there being
 * none. Handlers that alter what is on screen have the visible view show itself again, then
 * refresh the command states.
 */
#include "app/TBKCmds.h"

#include "app/AboutDlg.h"
#include "app/NewSeasonDlg.h"
#include "app/AppRsc.h"
#include "app/AppView.h"
#include "app/DatabaseDlg.h"
#include "app/TBKApp.h"
#include "app/TBKDoc.h"
#include "app/club/ClubFile.h"
#include "app/club/DebtorsReport.h"
#include "app/club/Display.h"
#include "app/club/IncomeExpenditureReport.h"
#include "app/club/StatsReport.h"
#include "app/club/TBKDB.h"
#include "app/club/UndoHistory.h"
#include "app/clubdb/ClubSQL.h"
#include "app/clubdb/ClubSchema.h"
#include "quire/SQLException.h"
#include "quire/SQLSource.h"
#include "app/views/ViewDlg.h"
#include "app/views/money/PeriodDlg.h"
#include "app/views/print/ReportDlg.h"
#include "app/views/print/Statements.h"
#include "app/views/sheets/ClubDetailsDlg.h"
#include "sash/core/Clipboard.h"
#include "sash/core/Debug.h"
#include "sash/core/File.h"
#include "sash/core/SafeSave.h"
#include "sash/core/StreamException.h"
#include "sash/gui/FileDialog.h"
#include "sash/gui/MRUList.h"

#include <algorithm>
#include <iterator>

namespace
{
using Entry = CCmdControl::CmdEntry;

// Image indexes in the command strip.
constexpr int IMG_NEW = 0;
constexpr int IMG_OPEN = 1;
constexpr int IMG_SAVE = 2;
constexpr int IMG_ABOUT = 10;
constexpr int IMG_UNDO = 11;
constexpr int IMG_REDO = 12;
// The image of a view command is its number less this.
constexpr int VIEWCMD_IMAGE_OFFSET = 398;

// Searched from the start; the first entry whose range holds a command wins.
const Entry s_aCmdTable[] = {
    Entry::Cmd<CTBKCmds>(ID_FILE_NEW, &CTBKCmds::OnFileNewCmd, nullptr, IMG_NEW),
    Entry::Cmd<CTBKCmds>(ID_FILE_OPEN, &CTBKCmds::OnFileOpenCmd, nullptr, IMG_OPEN),
    Entry::Cmd<CTBKCmds>(ID_FILE_SAVE, &CTBKCmds::OnFileSaveCmd, &CTBKCmds::OnUISave, IMG_SAVE),
    Entry::Cmd<CTBKCmds>(ID_FILE_SAVEAS, &CTBKCmds::OnFileSaveAsCmd, &CTBKCmds::OnUISaveAs),
    Entry::Cmd<CTBKCmds>(ID_FILE_CLOSE, &CTBKCmds::OnFileCloseCmd, &CTBKCmds::OnUIClose, IMG_OPEN),
    Entry::Cmd<CTBKCmds>(ID_FILE_NEW_SEASON, &CTBKCmds::OnFileNewSeasonCmd, &CTBKCmds::OnUINewSeason),
    Entry::Range<CTBKCmds>(ID_FILE_MRU_FIRST, ID_FILE_MRU_LAST, &CTBKCmds::OnFileMRUCmd, &CTBKCmds::OnUIMRUFiles),
    Entry::Cmd<CTBKCmds>(ID_FILE_EXIT, &CTBKCmds::OnFileExitCmd),
    Entry::Cmd<CTBKCmds>(ID_EDIT_UNDO, &CTBKCmds::OnEditUndoCmd, &CTBKCmds::OnUIEditMenu, IMG_UNDO),
    Entry::Cmd<CTBKCmds>(ID_EDIT_REDO, &CTBKCmds::OnEditRedoCmd, nullptr, IMG_REDO),
    Entry::Cmd<CTBKCmds>(ID_FILE_OPEN_DB, &CTBKCmds::OnFileOpenDbCmd, &CTBKCmds::OnUIDatabase),
    Entry::Cmd<CTBKCmds>(ID_FILE_SAVE_DB, &CTBKCmds::OnFileSaveDbCmd),
    Entry::Cmd<CTBKCmds>(ID_FILE_REFRESH, &CTBKCmds::OnFileRefreshCmd),
    Entry::Range<CTBKCmds>(ID_VIEW_FIRST, ID_VIEW_LAST, &CTBKCmds::OnViewCmd, &CTBKCmds::OnUIViewMenu),
    Entry::Cmd<CTBKCmds>(ID_CLUB_DETAILS, &CTBKCmds::OnClubDetailsCmd, &CTBKCmds::OnUIClubMenu),
    Entry::Range<CTBKCmds>(ID_VIEWCMD_FIRST, ID_VIEWCMD_LAST, &CTBKCmds::OnDataViewCmd, &CTBKCmds::OnUIDataViewMenu),
    Entry::Cmd<CTBKCmds>(ID_REPORT_MEMBERS, &CTBKCmds::OnMemberStatsCmd, &CTBKCmds::OnUIReportsMenu),
    Entry::Cmd<CTBKCmds>(ID_REPORT_FIXTURES, &CTBKCmds::OnFixtureStatsCmd),
    Entry::Cmd<CTBKCmds>(ID_REPORT_OPPONENTS, &CTBKCmds::OnOpponentStatsCmd),
    Entry::Cmd<CTBKCmds>(ID_REPORT_REFEREES, &CTBKCmds::OnRefereeStatsCmd),
    Entry::Cmd<CTBKCmds>(ID_REPORT_DEBTORS, &CTBKCmds::OnWhoOwesCmd),
    Entry::Cmd<CTBKCmds>(ID_REPORT_INCOME, &CTBKCmds::OnIncomeExpenditureCmd),
    Entry::Cmd<CTBKCmds>(ID_DEBUG_DUMP_CLIP, &CTBKCmds::OnDumpToClipboardCmd, &CTBKCmds::OnUIDebugMenu),
    Entry::Cmd<CTBKCmds>(ID_DEBUG_DUMP_FILE, &CTBKCmds::OnDumpToFileCmd),
    Entry::Cmd<CTBKCmds>(ID_HELP_ABOUT, &CTBKCmds::OnHelpAboutCmd, nullptr, IMG_ABOUT),
    Entry::End(),
};

// The commands that change the club: each runs inside a step for Undo.
struct CmdRange
{
    // Both ends belong to the range, so a single command is written with the same number twice.
    int iFirst;
    int iLast;
};
// Undo, Redo and the file commands are absent on purpose of the test below: they run with no step
// open around them. A new command that edits club data outside these ranges needs an entry here,
// or Execute will not open a step for it.
constexpr CmdRange s_aStepCmds[] = {
    {ID_CLUB_DETAILS, ID_CLUB_DETAILS},
    {ID_VIEWCMD_FIRST, ID_VIEWCMD_LAST},
};

bool ChangesClub(int iCmdID)
{
    return std::any_of(std::begin(s_aStepCmds), std::end(s_aStepCmds),
                       [iCmdID](const CmdRange& r) { return iCmdID >= r.iFirst && iCmdID <= r.iLast; });
}

// A menu item's text as a step's name: without its "&", key and "...".
CString StepNameOf(CString strItem)
{
    // The key text follows a tab in the item, so "&Edit...\tEnter" is first cut to "&Edit...",
    // then loses its "&" and at last its dots, leaving "Edit".
    if (const int iTab = strItem.Find('\t'); iTab >= 0)
        strItem = strItem.Left(iTab);
    CString strName;
    for (int n = 0; n < strItem.Length(); ++n)
        if (strItem[n] != '&')
            strName += strItem[n];
    // Only dots at the end go; one inside the text stays. The length test comes first, so a text
    // made of dots alone ends up empty without reading before its start.
    while (strName.Length() > 0 && strName[strName.Length() - 1] == '.')
        strName = strName.Left(strName.Length() - 1);
    // Also the name used when there is no menu to read, since Execute then passes an empty text.
    return strName.Empty() ? CString("Change") : strName;
}

// A step's name in a menu item, its "&" shown as it is.
CString MenuTextOf(const char* pszVerb, const CString& strStep, const char* pszKey)
{
    // A menu takes a single "&" as the mark of the access key and "&&" as a plain "&". The verb
    // keeps its own mark while those in the step's name are doubled: "&Undo" with "Tea & Cake" and
    // "Ctrl+Z" gives "&Undo Tea && Cake\tCtrl+Z". With no step the space is left out too:
    // "&Undo\tCtrl+Z".
    CString strText = pszVerb;
    if (!strStep.Empty())
        strText += " ";
    for (int n = 0; n < strStep.Length(); ++n)
    {
        if (strStep[n] == '&')
            strText += '&';
        strText += strStep[n];
    }
    return strText + "\t" + pszKey;
}

// The tool-bar buttons of the visible view's commands.
constexpr int s_aiViewButtons[] = {
    ID_VIEWCMD_ADD, ID_VIEWCMD_EDIT, ID_VIEWCMD_DELETE, ID_VIEWCMD_PRINT, ID_VIEWCMD_IMPORT, ID_VIEWCMD_EXPORT,
};

// Pairs of a description and a pattern, each ended by a NUL. The literal's own closing NUL follows
// the last written one, and the two together end the list, so the final \0 must stay.
constexpr char DUMP_FILE_EXTS[] = "Text Files (*.txt)\0*.txt\0All Files (*.*)\0*.*\0";
constexpr const char* DUMP_DEF_EXT = "txt";

CAppToolBar& ToolBar()
{
    return CTBKApp::This().AppWnd().AppToolBar();
}
}   // namespace

CTBKCmds::CTBKCmds() : CSDICmds(s_aCmdTable)
{
}

CTBKDoc* CTBKCmds::Doc()
{
    return CTBKApp::This().ClubDoc();
}

CAppView* CTBKCmds::View()
{
    return CTBKApp::This().AppView();
}

// Null when no club view exists, and otherwise whatever the split window gives, which may be null
// as well; callers test the result before using it.
CViewDlg* CTBKCmds::VisibleView()
{
    CAppView* pView = View();
    return (pView != nullptr) ? pView->SplitWnd().VisibleView() : nullptr;
}

// The frame's menu object is there even when no menu has been made for it, so it is Exists() that
// decides. Callers skip their menu work on null.
CMenu* CTBKCmds::MainMenu()
{
    CFrameMenu& rMenu = CTBKApp::This().AppWnd().AppMenu();
    return rMenu.Exists() ? &rMenu : nullptr;
}

// The visible view's commands have no image in the table; theirs follows from the number alone, so
// 410 would give image 12. Their numbers and the order of the pictures in the strip must therefore
// change together.
int CTBKCmds::CmdBmpIndex(int iCmdID)
{
    if (iCmdID >= ID_VIEWCMD_FIRST && iCmdID <= ID_VIEWCMD_LAST)
        return iCmdID - VIEWCMD_IMAGE_OFFSET;
    return CSDICmds::CmdBmpIndex(iCmdID);
}

int CTBKCmds::CmdHintID(int iCmdID)
{
    CAppView* pView = View();
    if (iCmdID < VIEWCMD_POPUP || iCmdID > ID_VIEWCMD_LAST || pView == nullptr)
        return iCmdID;
    const int nView = pView->SplitWnd().CurrentView();
    if (nView == NO_VIEW)
        return iCmdID;
    // Each view has a block of VIEW_HINT_STEP texts, and the command's distance from VIEWCMD_POPUP
    // picks one inside it. For view 2, the command 3 above the pop-up gets VIEW_HINT_BASE + 2 *
    // VIEW_HINT_STEP + 3. The pop-up itself takes the first text of the block.
    return VIEW_HINT_BASE + VIEW_HINT_STEP * nView + (iCmdID - VIEWCMD_POPUP);
}

int CTBKCmds::CmdToolTipID(int iCmdID)
{
    return CmdHintID(iCmdID);
}

CString CTBKCmds::CmdHintStr(int iCmdID)
{
    // Empty for commands other than Undo and Redo, and for those two when there is no step to
    // take, so the base class's fixed text serves in all these cases.
    const CString strStep = StepName(iCmdID);
    return strStep.Empty() ? CSDICmds::CmdHintStr(iCmdID)
                           : CString(iCmdID == ID_EDIT_UNDO ? "Take back: " : "Make again: ") + strStep;
}

CString CTBKCmds::CmdToolTipStr(int iCmdID)
{
    const CString strStep = StepName(iCmdID);
    return strStep.Empty() ? CSDICmds::CmdToolTipStr(iCmdID)
                           : CString(iCmdID == ID_EDIT_UNDO ? "Undo " : "Redo ") + strStep;
}

// The command test comes before the history is touched, which lets the hint and tool tip functions
// call this with any command number.
CString CTBKCmds::StepName(int iCmdID)
{
    if ((iCmdID != ID_EDIT_UNDO && iCmdID != ID_EDIT_REDO) || Doc() == nullptr)
        return CString();
    const CUndoHistory& rHistory = Doc()->History();
    return iCmdID == ID_EDIT_UNDO ? rHistory.UndoName() : rHistory.RedoName();
}

// Every command waits for the whole club first (a club named at start is
// read on behind its members list), so that no step records the reading.
void CTBKCmds::Execute(int iCmdID)
{
    // This must come before the document is fetched: a club that could not be read whole is closed
    // on the way, and a pointer taken earlier would no longer be good.
    if (!CTBKApp::This().AwaitClub())
        return;
    CTBKDoc* pDoc = Doc();
    // Without a club there is no history to record in, so even a command that changes the club
    // goes straight to its handler.
    if (pDoc == nullptr || !ChangesClub(iCmdID))
    {
        CSDICmds::Execute(iCmdID);
        return;
    }
    const CMenu* pMenu = MainMenu();
    // The name is only a first one. A handler may replace it while the step is open, as
    // RunClubDetailsDlg does.
    pDoc->History().Begin(StepNameOf(pMenu != nullptr ? pMenu->CmdText(iCmdID) : CString()));
    // The step ends however the command does.
    struct CStepEnd
    {
        // Kept to tell whether the same club is still open. The destructor compares the pointer
        // before following it, because the command may have destroyed the document. Being a
        // destructor, it also ends the step when a handler throws.
        CTBKDoc* pDoc;
        ~CStepEnd()
        {
            // A command that closed its club ended the step with it.
            if (pDoc != Doc())
                return;
            // The step is ended before the commands are refreshed, so that Undo and Redo take
            // their names and states from the finished history.
            if (pDoc->History().End())
                ReportDropped();
            CTBKApp::This().RefreshCmds();
        }
    } oEnd{pDoc};
    CSDICmds::Execute(iCmdID);
}

void CTBKCmds::ReportDropped()
{
    // TakeDropped fills in the count and returns the one name shown. A count of 1 gives the text
    // with the name alone; a count of 3 gives "3 changes up to" that name.
    int nDropped = 0;
    const CString strDropped = Doc()->History().TakeDropped(nDropped);
    if (nDropped == 0)
        return;
    CString strText;
    if (nDropped == 1)
        strText.Format("The undo list is full: \"%s\" can no longer be undone", strDropped.c_str());
    else
        strText.Format("The undo list is full: %d changes up to \"%s\" can no longer be undone", nDropped,
                       strDropped.c_str());
    CTBKApp::This().IdleText(strText);
}

void CTBKCmds::OnFileNew(CSDIDoc& rDoc)
{
    // The view is set first, so the members list is behind the dialog. The details then go through
    // Execute rather than straight to the handler, which puts what the user enters there inside an
    // undo step.
    OnFileOpened(rDoc);
    Execute(ID_CLUB_DETAILS);
}

void CTBKCmds::OnFileOpened(CSDIDoc& /*rDoc*/)
{
    SetView(MEMBERS_VIEW);
}

void CTBKCmds::OnFileSaved(CSDIDoc& /*rDoc*/)
{
}

// A list's count goes with its club.
void CTBKCmds::OnFileClosed(CSDIDoc& /*rDoc*/)
{
    CTBKApp::This().AppWnd().AppStatusBar().IdleText("");
}

void CTBKCmds::SetView(int n)
{
    CAppView* pView = View();
    ASSERT((n > NO_VIEW) && (n < NUM_DATAVIEWS));
    GUARD(pView != nullptr);
    if (n <= NO_VIEW || n >= NUM_DATAVIEWS)
        return;
    CViewSplitWnd& rSplit = pView->SplitWnd();
    const int nOld = rSplit.CurrentView();
    // Choosing the view already shown does nothing: the check mark, the view and the command
    // states stay as they are.
    if (n == nOld)
        return;
    if (CMenu* pMenu = MainMenu())
    {
        // There is no earlier mark to clear when the club has just been opened and no view was
        // current yet.
        if (nOld != NO_VIEW)
            pMenu->CheckItem(ID_VIEW_FIRST + nOld, false);
        pMenu->CheckItem(ID_VIEW_FIRST + n, true);
    }
    rSplit.SetView(n);
    // Has to follow the switch, because it asks the visible view to set the states and would
    // otherwise ask the one being left.
    OnUIDataViewMenu();
}

void CTBKCmds::FocusView()
{
    if (CViewDlg* pView = VisibleView())
        pView->RestoreFocus();
}

void CTBKCmds::OnFileNewCmd()
{
    FileNew();
}

void CTBKCmds::OnFileOpenCmd()
{
    FileOpen();
}

void CTBKCmds::OnFileSaveCmd()
{
    if (Doc() == nullptr)
        return;
    FileSave();
    // The document is fetched again after the save instead of being kept from before it.
    if (Doc()->Shared())
        ShowWhatCameIn();   // a save brings in what others saved first, whether it then writes or not
    Refresh();
}

void CTBKCmds::OnFileSaveAsCmd()
{
    if (Doc() != nullptr)
        FileSaveAs();
}

void CTBKCmds::OnFileCloseCmd()
{
    if (Doc() != nullptr)
        FileClose();
}

void CTBKCmds::OnFileMRUCmd(int iCmdID)
{
    // The command number gives the place in the list, counted from 0: ID_FILE_MRU_FIRST + 2 is the
    // third file. The menu range may be longer than the list, so a number past its end is ignored.
    const int iIndex = iCmdID - ID_FILE_MRU_FIRST;
    if (iIndex < MRUList().Count())
        OpenMRUFile(iIndex);
}

void CTBKCmds::OnFileExitCmd()
{
    // FileClose returning false leaves the program running. The close message is posted, not sent,
    // so this command returns before the window handles it.
    if (FileClose())
        CTBKApp::This().AppWnd().PostMessage(WM_CLOSE);
}

// The club open stays as it is; opening the new one in its place asks, as
// any open does, about changes not saved.
void CTBKCmds::OnFileNewSeasonCmd()
{
    CTBKDoc* pDoc = Doc();
    if (pDoc == nullptr)
        return;
    CAppWnd& rWnd = CTBKApp::This().AppWnd();
    // Made from the open club, and used both by the dialog and to build the new club, so the
    // document must stay open until Build has run.
    const CNewSeason oSeason(pDoc->DB());
    CNewSeasonDlg oDlg(oSeason, CTBKApp::This());
    if (oDlg.RunModal(rWnd) != IDOK)
        return;
    // The new season is built in a database object of its own that lives only until it is written;
    // the program then reads it back from the file like any other club.
    const auto pNew = std::make_unique<CTBKDB>();
    oSeason.Build(*pNew, oDlg.Options());
    try
    {
        CSafeSave::Write(oDlg.Path(), [&pNew](CStream& rStream) { CClubFile::Write(*pNew, rStream); });
    }
    catch (const CStreamException& e)
    {
        // A failed write ends the command here, before OpenFile, so the current club stays open.
        rWnd.AlertMsg("%s", e.ErrorText().c_str());
        return;
    }
    OpenFile(oDlg.Path());
}

void CTBKCmds::OnEditUndoCmd()
{
    TakeStep(true);
}

void CTBKCmds::OnEditRedoCmd()
{
    TakeStep(false);
}

// Every view shows the club as the step left it: the visible one at once,
// with a row the step brought back or changed selected, the others when
// next shown (they see the club changed since they filled).
void CTBKCmds::TakeStep(bool bUndo)
{
    CTBKDoc* pDoc = Doc();
    if (pDoc == nullptr)
        return;
    CUndoHistory& rHistory = pDoc->History();
    // When the history takes no step, the list is left alone and only the command states are
    // brought up to date. The view is filled before rows are selected, since the rows to select
    // may not have been in the list until then.
    if (bUndo ? rHistory.Undo() : rHistory.Redo())
        if (CViewDlg* pView = VisibleView())
        {
            pView->OnShow();
            pView->ShowRows(rHistory.RowsShown());
        }
    UpdateUI();
}

namespace
{
// The database the last club kept in one came from, to start the dialog with.
CString LastDatabase(const CTBKDoc* pDoc)
{
    // Empty for a club kept in a file or when none is open, as a file's path is no use as a
    // database target.
    return pDoc != nullptr && pDoc->Shared() ? CString(pDoc->Path()) : CString();
}

// Whether the database already holds a club (of any form).
bool HoldsAClub(const char* pszTarget)
{
    try
    {
        std::unique_ptr<CSQLSource> pSource = CClubSQL::Open(pszTarget, false);
        // Either table is enough. The source is released on return, before the caller goes on to
        // export.
        return pSource->TableExists("Members") || pSource->TableExists(CClubSchema::STATE_TABLE);
    }
    catch (const CSQLException&)
    {
        return false;   // a new SQLite file, or a failure the save itself reports
    }
}
}   // namespace

void CTBKCmds::OnFileOpenDbCmd()
{
    CDatabaseDlg oDlg(CDatabaseDlg::EPurpose::OPEN, LastDatabase(Doc()));
    // The target travels as a path, so a database is opened through the same OpenFile as a club
    // file.
    if (oDlg.RunModal(CTBKApp::This().AppWnd()) == IDOK)
        OpenFile(CPath(oDlg.Target()));
}

// The club open goes into the database and stays there: from then on a save
// writes to the database, and the title names it.
void CTBKCmds::OnFileSaveDbCmd()
{
    CTBKDoc* pDoc = Doc();
    if (pDoc == nullptr)
        return;
    CDatabaseDlg oDlg(CDatabaseDlg::EPurpose::SAVE, LastDatabase(pDoc));
    CAppWnd& rWnd = CTBKApp::This().AppWnd();
    if (oDlg.RunModal(rWnd) != IDOK)
        return;
    const CString strShown = CClubSQL::Shown(oDlg.Target()).c_str();
    // Picking the database the club already lives in must not lead to the question about replacing
    // a club, since the club found there would be this very one.
    if (pDoc->Shared() && std::string(pDoc->Path()) == std::string(oDlg.Target()))
    {
        FileSave();   // the database it is kept in already: a save
        ShowWhatCameIn();
        Refresh();
        return;
    }
    // The order matters: the user is asked only after a club is found, and any answer but Yes
    // leaves both the database and the open club as they were.
    if (HoldsAClub(oDlg.Target()) &&
        rWnd.QueryMsg("%s already holds a club. Replace it with this one?", strShown.c_str()) != IDYES)
        return;
    // On failure nothing is added to the recent files. On success the path read next is the
    // database's, as the document has moved there.
    if (!pDoc->ExportTo(oDlg.Target()))
        return;
    MRUList().Add(pDoc->Path());
    OnFileSaved(*pDoc);
    Refresh();
}

void CTBKCmds::OnFileRefreshCmd()
{
    CTBKDoc* pDoc = Doc();
    if (pDoc == nullptr || !pDoc->Shared())
        return;
    // Three separate steps: the document takes in the database's rows, the visible list is filled
    // from them, and the inherited Refresh comes last so that it sees the result.
    pDoc->Refresh();
    ShowWhatCameIn();
    Refresh();
}

void CTBKCmds::ShowWhatCameIn()
{
    // Exists() is asked as well because a view object can be there without its window, and there
    // is then no list on screen to fill.
    if (CViewDlg* pView = VisibleView(); pView != nullptr && pView->Exists())
        pView->OnShow();
}

void CTBKCmds::OnViewCmd(int iCmdID)
{
    // SetView requires a view, hence the test before it. The number is the data view's index:
    // ID_VIEW_FIRST itself is view 0.
    if (View() != nullptr)
        SetView(iCmdID - ID_VIEW_FIRST);
}

void CTBKCmds::OnClubDetailsCmd()
{
    // Cancel leaves the command states untouched. The step around the edit belongs to Execute, so
    // calling this handler directly would record none.
    if (Doc() != nullptr && RunClubDetailsDlg())
        UpdateUI();
}

void CTBKCmds::OnDataViewCmd(int iCmdID)
{
    // The handler knows nothing of what the command means; the same number can do different work
    // in each view.
    if (CViewDlg* pView = VisibleView())
        pView->OnCommand(iCmdID);
}

namespace
{
void ShowStatsReport(CTBKDoc* pDoc, CStatsReport::Kind eKind)
{
    if (pDoc == nullptr)
        return;
    // The dialog is given the report itself, so the report is declared first and outlives it.
    // RunModal returns only once the window is closed, which keeps both alive while in use.
    CStatsReport oReport(pDoc->DB(), eKind);
    CReportDlg oDlg(CTBKApp::This(), oReport);
    oDlg.RunModal(CTBKApp::This().AppWnd());
}

}   // namespace

void CTBKCmds::OnMemberStatsCmd()
{
    ShowStatsReport(Doc(), CStatsReport::Kind::MEMBERS);
}

void CTBKCmds::OnFixtureStatsCmd()
{
    ShowStatsReport(Doc(), CStatsReport::Kind::FIXTURES);
}

void CTBKCmds::OnOpponentStatsCmd()
{
    ShowStatsReport(Doc(), CStatsReport::Kind::OPPONENTS);
}

void CTBKCmds::OnRefereeStatsCmd()
{
    ShowStatsReport(Doc(), CStatsReport::Kind::REFEREES);
}

void CTBKCmds::OnWhoOwesCmd()
{
    CTBKDoc* pDoc = Doc();
    if (pDoc == nullptr)
        return;
    CTBKDB& rDB = pDoc->DB();
    CDebtorsReport oReport(rDB);
    // The report's rows are the debtors, in order.
    std::vector<const CRow*> vDebtors;
    // Filled in the report's own order, so a row number in the window is also the index here: row
    // 0 is the first debtor. The entries point at member rows and do not own them.
    for (const CDebtors::Debtor& rDebtor : oReport.Debtors().Debtors())
        vDebtors.push_back(rDebtor.pMember);
    // at() throws for a row outside the list, which includes -1, as the cast turns that into a
    // huge index.
    const auto Debtor = [&vDebtors](int nRow) -> const CRow& { return *vDebtors.at(static_cast<size_t>(nRow)); };
    // The first two buttons act on the row they are given, and the third ignores it and passes the
    // whole list of debtors. All three hold references to locals of this function, which is sound
    // because the dialog is run and closed before it returns.
    CReportDlg oDlg(CTBKApp::This(), oReport,
                    {
                        {"State&ment...", true,
                         [&](CWnd& rParent, int nRow) { CStatements::Show(CTBKApp::This(), rDB, Debtor(nRow), rParent); }},
                        {"&E-mail...", true,
                         [&](CWnd& rParent, int nRow) { CStatements::MailEach(rParent, rDB, {&Debtor(nRow)}); }},
                        {"E-mail &Them...", false,
                         [&](CWnd& rParent, int) { CStatements::MailChoosing(rParent, rDB, vDebtors); }},
                    });
    oDlg.RunModal(CTBKApp::This().AppWnd());
}

// The period first, the season by default; the report over it.
void CTBKCmds::OnIncomeExpenditureCmd()
{
    CTBKDoc* pDoc = Doc();
    if (pDoc == nullptr)
        return;
    CDate oFrom;
    CDate oTo;
    // Fills both dates from the club. They only start the dialog off; the report below uses the
    // dates the dialog hands back.
    CIncomeExpenditure::Season(pDoc->DB(), oFrom, oTo);
    CPeriodDlg oPeriod(oFrom, oTo);
    if (oPeriod.RunModal(CTBKApp::This().AppWnd()) != IDOK)
        return;
    CIncomeExpenditureReport oReport(pDoc->DB(), oPeriod.From(), oPeriod.To());
    CReportDlg oDlg(CTBKApp::This(), oReport);
    oDlg.RunModal(CTBKApp::This().AppWnd());
}

void CTBKCmds::OnDumpToClipboardCmd()
{
    CTBKDoc* pDoc = Doc();
    if (pDoc == nullptr)
        return;
    try
    {
        CClipboard oClipboard;
        oClipboard.Open(CStream::GENERIC_WRITE, CClipboard::CF_TEXT);
        pDoc->DB().Dump(oClipboard);
        // Closed inside the try block, so a stream failure at this point is reported to the user
        // just like one while writing.
        oClipboard.Close();
    }
    catch (const CStreamException& e)
    {
        CTBKApp::This().AppWnd().AlertMsg("%s", e.ErrorText().c_str());
    }
}

// A file chosen by mistake is replaced only when the user says so, and
// only once the whole dump is written.
void CTBKCmds::OnDumpToFileCmd()
{
    CTBKDoc* pDoc = Doc();
    if (pDoc == nullptr)
        return;
    CPath strPath;
    CAppWnd& rWnd = CTBKApp::This().AppWnd();
    if (!CFileDialog::SelectToWrite(rWnd, DUMP_FILE_EXTS, DUMP_DEF_EXT, nullptr, strPath))
        return;
    try
    {
        // The lambda writes to a stream that CSafeSave provides, not to the chosen file by name.
        CSafeSave::Write(strPath, [pDoc](CStream& rStream) { pDoc->DB().Dump(rStream); });
    }
    catch (const CStreamException& e)
    {
        rWnd.AlertMsg("%s", e.ErrorText().c_str());
    }
}

void CTBKCmds::OnHelpAboutCmd()
{
    RunAboutDlg();
}

bool CTBKCmds::RunClubDetailsDlg()
{
    GUARD(Doc() != nullptr, false);
    // The dialog edits the row itself, and the club has a single row of details, always at index
    // 0.
    CClubDetailsDlg oDlg(Doc()->DB().m_oClubDetails.Row(0));
    // Named before the dialog runs, while the step opened by Execute is still open; this replaces
    // the name taken from the menu item.
    CTBKApp::This().NameStep("Edit Club Details");
    return oDlg.RunModal(CTBKApp::This().AppWnd()) == IDOK;
}

void CTBKCmds::RunAboutDlg()
{
    CAboutDlg oDlg;
    oDlg.RunModal(CTBKApp::This().AppWnd());
}

void CTBKCmds::OnUISave()
{
    // Menu item and tool-bar button get the same value. The button is set even when there is no
    // menu, so the two tests are kept apart.
    const bool bEnable = Doc() != nullptr && Doc()->Modified();
    if (CMenu* pMenu = MainMenu())
        pMenu->EnableItem(ID_FILE_SAVE, bEnable);
    ToolBar().EnableCmd(ID_FILE_SAVE, bEnable);
}

void CTBKCmds::OnUISaveAs()
{
    if (CMenu* pMenu = MainMenu())
        pMenu->EnableItem(ID_FILE_SAVEAS, Doc() != nullptr);
}

void CTBKCmds::OnUINewSeason()
{
    if (CMenu* pMenu = MainMenu())
        pMenu->EnableItem(ID_FILE_NEW_SEASON, Doc() != nullptr);
}

void CTBKCmds::OnUIClose()
{
    if (CMenu* pMenu = MainMenu())
        pMenu->EnableItem(ID_FILE_CLOSE, Doc() != nullptr);
}

void CTBKCmds::OnUIDatabase()
{
    CMenu* pMenu = MainMenu();
    if (pMenu == nullptr)
        return;
    // This function stands in the table beside the command that opens a database, which itself is
    // never disabled here. It sets the two entries after it, which have no state function of their
    // own. Refresh also needs a club that is kept in a database.
    pMenu->EnableItem(ID_FILE_SAVE_DB, Doc() != nullptr);
    pMenu->EnableItem(ID_FILE_REFRESH, Doc() != nullptr && Doc()->Shared());
}

void CTBKCmds::OnUIMRUFiles()
{
    if (CMenu* pMenu = MainMenu())
        MRUList().UpdateMenu(*pMenu, ID_FILE_MRU_FIRST);
}

void CTBKCmds::OnUIEditMenu()
{
    EnablePopupWithDoc(MENU_POS_EDIT);
    // Null without a club, which makes both states false below, and StepName then gives empty
    // names, so the items read plain "Undo" and "Redo".
    const CUndoHistory* pHistory = Doc() != nullptr ? &Doc()->History() : nullptr;
    const bool bUndo = pHistory != nullptr && pHistory->CanUndo();
    const bool bRedo = pHistory != nullptr && pHistory->CanRedo();
    if (CMenu* pMenu = MainMenu())
    {
        // Sets Redo as well as Undo, because the table gives Redo no state function. The key text
        // has to be passed again each time, since the whole item text is replaced.
        pMenu->ItemText(ID_EDIT_UNDO, MenuTextOf("&Undo", StepName(ID_EDIT_UNDO), "Ctrl+Z"));
        pMenu->ItemText(ID_EDIT_REDO, MenuTextOf("&Redo", StepName(ID_EDIT_REDO), "Ctrl+Y"));
        pMenu->EnableItem(ID_EDIT_UNDO, bUndo);
        pMenu->EnableItem(ID_EDIT_REDO, bRedo);
    }
    ToolBar().EnableCmd(ID_EDIT_UNDO, bUndo);
    ToolBar().EnableCmd(ID_EDIT_REDO, bRedo);
}

void CTBKCmds::EnablePopupWithDoc(int iPos)
{
    if (CMenu* pMenu = MainMenu())
        pMenu->EnablePopup(iPos, Doc() != nullptr);
}

void CTBKCmds::OnUIViewMenu()
{
    EnablePopupWithDoc(MENU_POS_VIEW);
    CMenu* pMenu = MainMenu();
    if (pMenu == nullptr || Doc() != nullptr)
        return;
    // SetView clears only the mark of the view it leaves, so once a club is closed its last mark
    // has to be taken off here. With a club open the marks are left to SetView.
    for (int iCmdID = ID_VIEW_FIRST; iCmdID <= ID_VIEW_LAST; ++iCmdID)
        pMenu->CheckItem(iCmdID, false);
}

void CTBKCmds::OnUIClubMenu()
{
    EnablePopupWithDoc(MENU_POS_CLUB);
}

void CTBKCmds::OnUIDataViewMenu()
{
    EnablePopupWithDoc(MENU_POS_DATA);
    // The visible view knows which of its commands apply and sets them itself. With none, nobody
    // else would grey the tool-bar buttons, so they are switched off here one by one; the menu
    // side is covered by disabling the whole pop-up.
    if (CViewDlg* pView = VisibleView())
        pView->UpdateUI();
    else
        for (int iCmdID : s_aiViewButtons)
            ToolBar().EnableCmd(iCmdID, false);
}

void CTBKCmds::OnUIReportsMenu()
{
    EnablePopupWithDoc(MENU_POS_REPORTS);
}

void CTBKCmds::OnUIDebugMenu()
{
    EnablePopupWithDoc(MENU_POS_DEBUG);
}
