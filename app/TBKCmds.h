// CTBKCmds: the application's command object: the table of every command
// of the menus, keys and tool bar with its handler, state function and
// image; the hints of the visible view's commands; the hooks that show the
// Members view when a club is made or opened; the one way the visible
// data view changes; and the step (for Undo) opened around every command
// that changes the club, with Undo and Redo over them. Holds nothing of its
// own: the document, its view and the main window belong to the
// application.
#pragma once

#include "sash/gui/SDICmds.h"

class CAppView;
class CMenu;
class CTBKDoc;
class CViewDlg;

class CTBKCmds : public CSDICmds
{
public:
    CTBKCmds();

    // ID_VIEWCMD_FIRST to ID_VIEWCMD_LAST take the visible view's images; the rest the table's.
    int CmdBmpIndex(int iCmdID) override;
    // The visible view's own texts for its pop-up (VIEWCMD_POPUP) and its
    // commands; the command number otherwise.
    int CmdHintID(int iCmdID) override;
    int CmdToolTipID(int iCmdID) override;
    // Undo and Redo name the step they would take.
    CString CmdHintStr(int iCmdID) override;
    CString CmdToolTipStr(int iCmdID) override;
    // Every command runs on the whole club: one given while the club named
    // at start is still being read waits for it (CTBKApp::AwaitClub), and
    // is dropped when the club could not be read whole. A command that
    // changes the club then runs inside a step of its own, named after its
    // menu item until the view that runs it names it better.
    void Execute(int iCmdID) override;

    // A new club: the Members view, then its club details.
    void OnFileNew(CSDIDoc& rDoc) override;
    // An opened club starts with the Members view.
    void OnFileOpened(CSDIDoc& rDoc) override;
    void OnFileSaved(CSDIDoc& rDoc) override;
    void OnFileClosed(CSDIDoc& rDoc) override;

    // Makes data view n the visible one, moving the View menu's check mark.
    // REQUIRES: (n > NO_VIEW) && (n < NUM_DATAVIEWS), a document's view exists
    void SetView(int n);
    // Gives the keyboard focus to the visible data view, if there is one.
    void FocusView();

    // The command handlers.
    void OnFileNewCmd();
    void OnFileOpenCmd();
    void OnFileSaveCmd();
    void OnFileSaveAsCmd();
    void OnFileCloseCmd();
    void OnFileMRUCmd(int iCmdID);
    void OnFileExitCmd();
    // Next season's club, written beside this one and opened in its place.
    void OnFileNewSeasonCmd();
    void OnEditUndoCmd();
    void OnEditRedoCmd();
    // A club kept in an SQL database.
    void OnFileOpenDbCmd();
    void OnFileSaveDbCmd();
    void OnFileRefreshCmd();
    void OnViewCmd(int iCmdID);
    void OnClubDetailsCmd();
    void OnDataViewCmd(int iCmdID);
    // The statistics reports and who owes the club, each in a report window.
    void OnMemberStatsCmd();
    void OnFixtureStatsCmd();
    void OnOpponentStatsCmd();
    void OnRefereeStatsCmd();
    void OnWhoOwesCmd();
    void OnIncomeExpenditureCmd();
    void OnDumpToClipboardCmd();
    void OnDumpToFileCmd();
    void OnHelpAboutCmd();

    // The state functions.
    void OnUISave();
    void OnUISaveAs();
    void OnUINewSeason();
    void OnUIClose();
    void OnUIMRUFiles();
    void OnUIEditMenu();
    void OnUIDatabase();
    void OnUIViewMenu();
    void OnUIClubMenu();
    void OnUIDataViewMenu();
    void OnUIReportsMenu();
    void OnUIDebugMenu();

private:
    // The open club and its view, or null.
    static CTBKDoc* Doc();
    static CAppView* View();
    // The visible data view, or null.
    static CViewDlg* VisibleView();
    static CMenu* MainMenu();
    // Enables the menu bar's pop-up at iPos when a club is open.
    static void EnablePopupWithDoc(int iPos);
    // The club details dialog, on the club's one ClubDetails row; true on OK.
    // REQUIRES: a club is open
    bool RunClubDetailsDlg();
    // After rows came in from a database (a save, a refresh, a reload): the
    // list on screen shows them; the others fill again when shown.
    void ShowWhatCameIn();
    // The About dialog.
    void RunAboutDlg();
    // Takes the step back (bUndo) or makes it again, and shows the club as
    // it is then in the visible view and the command states.
    void TakeStep(bool bUndo);
    // The step's name Undo or Redo would take; empty when none.
    static CString StepName(int iCmdID);
    // Says in the status bar which steps the history let go.
    static void ReportDropped();
};
