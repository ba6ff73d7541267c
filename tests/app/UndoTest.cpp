// Undo and Redo in the running program, on the demo club: every kind of
// command through its own controls (the lists' add, edit, delete, delete
// all, list-file and CSV imports, the balance sheet's items with their
// lines, the accounts, the team sheets, the statistic and expense types,
// the club details), each taken back to the very club it started from and
// made again; the step's name in the Edit menu; a save kept in between; the
// steps going with the club; and the bounded history saying what it lets go.
#include "views/DemoClubViewTest.h"

#include "app/views/lists/ViewRsc.h"
#include "app/views/money/MoneyRsc.h"
#include "app/views/sheets/SheetRsc.h"
#include "app/views/transfer/ListFile.h"
#include "app/club/UndoHistory.h"
#include "support/BytesWritten.h"

#include <QComboBox>
#include <QListWidget>

#include <fstream>
#include <functional>

namespace
{
class UndoTest : public DemoClubViewTest
{
public:
    // What the commands' cases use of the kit.
    using ViewTest::Cancel;
    using ViewTest::Choose;
    using ViewTest::ChooseTab;
    using ViewTest::Click;
    using ViewTest::Column;
    using ViewTest::m_oApp;
    using ViewTest::m_oDir;
    using ViewTest::PressOk;
    using ViewTest::Select;
    using ViewTest::Selected;
    using ViewTest::Show;
    using ViewTest::Type;

    // The club as the debug listing shows it, every table in order, and
    // each table's identity counter.
    std::string State()
    {
        std::string strState = DumpOf(DB());
        for (int n = 0; n < DB().TableCount(); ++n)
            strState += std::to_string(DB().Table(n).IdentityValue()) + " ";
        return strState;
    }
    std::string UndoText() { return m_oApp.Menu().Popup(MENU_POS_EDIT).ItemText(0).c_str(); }
    std::string RedoText() { return m_oApp.Menu().Popup(MENU_POS_EDIT).ItemText(1).c_str(); }
    bool UndoEnabled() { return m_oApp.Menu().IsItemEnabled(ID_EDIT_UNDO); }
    bool RedoEnabled() { return m_oApp.Menu().IsItemEnabled(ID_EDIT_REDO); }
    CUndoHistory& History() { return m_oApp.Doc()->History(); }
    void ExpectSound()
    {
        const CStrArray vFaults = CClubCheck(DB()).Faults();
        for (int n = 0; n < vFaults.Size(); ++n)
            ADD_FAILURE() << vFaults[n].c_str();
    }

    // Runs a command of a view on the record listed as pszRecord (none
    // when null), its dialog answered by fnDialog.
    void RunOn(int nView, const char* pszRecord, int iCmdID, const std::function<void(QWidget*)>& fnDialog = nullptr)
    {
        Show(nView);
        if (pszRecord != nullptr)
        {
            Select(nView, pszRecord);
            ASSERT_EQ(Selected(nView), pszRecord);
        }
        if (fnDialog)
            CDialogScript::Queue(fnDialog);
        m_oApp.Run(iCmdID);
    }
    std::string WriteFile(const char* pszName, const std::string& strBytes)
    {
        const std::string strPath = m_oDir.File(pszName);
        std::ofstream(strPath, std::ios::binary) << strBytes;
        return strPath;
    }
};

struct Command
{
    const char* pszName;   // the test's
    std::function<void(UndoTest&)> fnRun;
    const char* pszStep;   // as Undo names it
};

class UndoCommandTest : public UndoTest, public testing::WithParamInterface<Command>
{
};

const Command s_aCommands[] = {
    {"DeleteMemberWithHisLines",
     [](UndoTest& t) {
         CUiScript::QueueMsgAnswer(IDYES);
         t.RunOn(MEMBERS_VIEW, "Bamford, Chris", ID_VIEWCMD_DELETE);
     },
     "Delete Member Bamford, Chris"},
    {"AddMember",
     [](UndoTest& t) {
         t.RunOn(MEMBERS_VIEW, nullptr, ID_VIEWCMD_ADD, [](QWidget* hSheet) {
             UndoTest::Type(hSheet, IDC_FIRST_NAME, "Kevin");
             UndoTest::Type(hSheet, IDC_LAST_NAME, "Jones");
             UndoTest::PressOk(hSheet);
         });
     },
     "Add Member Jones, Kevin"},
    {"EditMember",
     [](UndoTest& t) {
         t.RunOn(MEMBERS_VIEW, "Bamford, Chris", ID_VIEWCMD_EDIT, [](QWidget* hSheet) {
             UndoTest::Type(hSheet, IDC_FIRST_NAME, "Christopher");
             UndoTest::PressOk(hSheet);
         });
     },
     "Edit Member Bamford, Christopher"},
    {"DeleteAllMembers",
     [](UndoTest& t) {
         CUiScript::QueueMsgAnswer(IDYES);
         t.RunOn(MEMBERS_VIEW, nullptr, ID_VIEWCMD_DELALL);
     },
     "Delete All Members"},
    {"ImportOpponentsList",
     [](UndoTest& t) {
         CTBKDB oOther;
         CDemoClub(oOther).Build();
         oOther.m_oOpponents.Row(0)[COpponents::GROUND] = "The New Ground";
         const std::string strPath = t.m_oDir.File("opponents.dat");
         CFile oFile;
         oFile.Create(strPath.c_str());
         CListFile::Write(oOther.m_oOpponents, "TBKO", CListFile::VERSION, oFile);
         oFile.Close();
         CRunningApp::AnswerFile(strPath);
         CUiScript::QueueMsgAnswer(IDYES);
         t.RunOn(OPPONENTS_VIEW, nullptr, ID_VIEWCMD_IMPORT);
     },
     "Import 10 Opponents"},
    {"ImportMembersFromCsv",
     [](UndoTest& t) {
         CRunningApp::AnswerFile(t.WriteFile("squad.csv", "Surname;Forename\r\nNewman;Alf\r\nOldham;Bea\r\n"));
         t.RunOn(MEMBERS_VIEW, nullptr, ID_VIEWCMD_CSV_IMPORT, [](QWidget* hDlg) { UndoTest::Click(hDlg, IDOK); });
     },
     "Import 2 Members"},
    {"EditItem",
     [](UndoTest& t) {
         t.RunOn(BALSHEET_VIEW, "New Home Kit", ID_VIEWCMD_EDIT, [](QWidget* hSheet) {
             UndoTest::Type(hSheet, IDC_ITEM_NAME, "Summer Tour");
             UndoTest::PressOk(hSheet);
         });
     },
     "Edit Item Summer Tour"},
    {"DeleteItemWithItsLines",
     [](UndoTest& t) {
         CUiScript::QueueMsgAnswer(IDYES);
         t.RunOn(BALSHEET_VIEW, "Season Subscriptions 2024/25", ID_VIEWCMD_DELETE);
     },
     "Delete Item Season Subscriptions 2024/25"},
    {"AddItemWithASubsLine",
     [](UndoTest& t) {
         t.RunOn(BALSHEET_VIEW, nullptr, ID_VIEWCMD_ADD, [](QWidget* hSheet) {
             UndoTest::Type(hSheet, IDC_ITEM_NAME, "Presentation Night");
             UndoTest::ChooseTab(hSheet, "Income");
             UndoTest::Click(hSheet, IDC_INC_PLAYERS);
             CDialogScript::Queue([](QWidget* hDialog) {
                 UndoTest::Choose(hDialog, IDC_SUBS_MEMBER, "Bamford, Chris");
                 UndoTest::Type(hDialog, IDC_SUBS_FEE, "12.50");
                 UndoTest::Type(hDialog, IDC_LINE_PAID, "2.50");
                 UndoTest::Click(hDialog, IDOK);
             });
             UndoTest::Click(hSheet, IDC_INC_ADD);
             UndoTest::PressOk(hSheet);
         });
     },
     "Add Item Presentation Night"},
    {"DeleteAllItems",
     [](UndoTest& t) {
         CUiScript::QueueMsgAnswer(IDYES);
         t.RunOn(BALSHEET_VIEW, nullptr, ID_VIEWCMD_DELALL);
     },
     "Delete All Items"},
    {"AddAccount",
     [](UndoTest& t) {
         t.RunOn(ACCOUNTS_VIEW, nullptr, ID_VIEWCMD_ADD, [](QWidget* hSheet) {
             UndoTest::Type(hSheet, IDC_ACCT_NAME, "Tour Fund");
             UndoTest::Type(hSheet, IDC_ACCT_BALANCE, "120.00");
             UndoTest::PressOk(hSheet);
         });
     },
     "Add Account Tour Fund"},
    {"DeleteAccount",
     [](UndoTest& t) {
         CUiScript::QueueMsgAnswer(IDYES);
         t.RunOn(ACCOUNTS_VIEW, "Cash Box", ID_VIEWCMD_DELETE);
     },
     "Delete Account Cash Box"},
    {"EditTeamSheet",
     [](UndoTest& t) {
         t.Show(TEAMSELS_VIEW);
         const std::string strDate = t.Column(TEAMSELS_VIEW, 0).front();
         t.RunOn(TEAMSELS_VIEW, strDate.c_str(), ID_VIEWCMD_EDIT, [](QWidget* hDlg) {
             UndoTest::Choose(hDlg, IDC_FORMATION, "5-3-2");
             UndoTest::Choose(hDlg, IDC_TS_OPPONENTS, "Weavers Arms");
             UndoTest::Click(hDlg, IDOK);
         });
     },
     "Edit Team Sheet"},
    {"NewTeamSheetFromItsFixture",
     [](UndoTest& t) {
         t.Show(FIXTURES_VIEW);
         // The last fixture, still to be played, has no team sheet yet.
         const std::string strDate = t.Column(FIXTURES_VIEW, 0).back();
         t.RunOn(FIXTURES_VIEW, strDate.c_str(), ID_VIEWCMD_NEW_TEAMSHEET,
                 [](QWidget* hDlg) { UndoTest::Click(hDlg, IDOK); });
     },
     "New Team Sheet for Fixture "},
    {"DeleteFixture",
     [](UndoTest& t) {
         t.Show(FIXTURES_VIEW);
         const std::string strDate = t.Column(FIXTURES_VIEW, 0).front();
         CUiScript::QueueMsgAnswer(IDYES);
         t.RunOn(FIXTURES_VIEW, strDate.c_str(), ID_VIEWCMD_DELETE);
     },
     "Delete Fixture"},
    {"DeleteAllReferees",
     [](UndoTest& t) {
         CUiScript::QueueMsgAnswer(IDYES);
         t.RunOn(REFEREES_VIEW, nullptr, ID_VIEWCMD_DELALL);
     },
     "Delete All Referees"},
    {"MemberStatisticTypes",
     [](UndoTest& t) {
         t.RunOn(MEMBERS_VIEW, nullptr, ID_VIEWCMD_TYPES, [](QWidget* hDialog) {
             CDialogScript::Queue([](QWidget* hType) {
                 UndoTest::Type(hType, IDC_TYPE_NAME, "Clean Sheets");
                 UndoTest::Click(hType, IDOK);
             });
             UndoTest::Click(hDialog, IDC_ADD);
             UndoTest::Click(hDialog, IDCANCEL);
         });
     },
     "Edit Member Statistic Types"},
    {"ExpenseTypes",
     [](UndoTest& t) {
         t.RunOn(BALSHEET_VIEW, nullptr, ID_VIEWCMD_TYPES, [](QWidget* hDialog) {
             CDialogScript::Queue([](QWidget* hType) {
                 UndoTest::Type(hType, IDC_ETYPE_NAME, "Balls");
                 UndoTest::Type(hType, IDC_ETYPE_DEFAULT, "3.00");
                 UndoTest::Click(hType, IDOK);
             });
             UndoTest::Click(hDialog, IDC_ADD);
             UndoTest::Click(hDialog, IDCANCEL);
         });
     },
     "Edit Expense Types"},
    {"ClubDetails",
     [](UndoTest& t) {
         CDialogScript::Queue([](QWidget* hDlg) {
             UndoTest::Type(hDlg, IDC_CLUB_NAME, "Riverside Rovers & Co");
             UndoTest::Click(hDlg, IDOK);
         });
         t.m_oApp.Run(ID_CLUB_DETAILS);
     },
     "Edit Club Details"},
};

INSTANTIATE_TEST_SUITE_P(Commands, UndoCommandTest, testing::ValuesIn(s_aCommands),
                         [](const testing::TestParamInfo<Command>& rInfo) { return rInfo.param.pszName; });

// Taken back, the club is the one opened, unmodified; made again, the one
// the command left; the Edit menu names the step both ways.
TEST_P(UndoCommandTest, UndoGivesBackTheClubAndRedoTheCommandsChanges)
{
    OpenDemoClub();
    const std::string strBefore = State();
    EXPECT_FALSE(UndoEnabled());
    EXPECT_EQ(UndoText(), "&Undo\tCtrl+Z");
    GetParam().fnRun(*this);
    ASSERT_EQ(CDialogScript::Pending(), 0);
    const std::string strAfter = State();
    ASSERT_NE(strAfter, strBefore);
    ASSERT_TRUE(m_oApp.Doc()->Modified());
    ASSERT_TRUE(UndoEnabled());
    EXPECT_EQ(UndoText().rfind(std::string("&Undo ") + GetParam().pszStep, 0), 0u) << UndoText();
    EXPECT_FALSE(RedoEnabled());
    for (int nRound = 0; nRound < 2; ++nRound)
    {
        SCOPED_TRACE(nRound);
        m_oApp.Run(ID_EDIT_UNDO);
        EXPECT_EQ(State(), strBefore);
        EXPECT_FALSE(m_oApp.Doc()->Modified());
        ExpectSound();
        EXPECT_FALSE(UndoEnabled());
        EXPECT_EQ(RedoText().rfind(std::string("&Redo ") + GetParam().pszStep, 0), 0u) << RedoText();
        m_oApp.Run(ID_EDIT_REDO);
        EXPECT_EQ(State(), strAfter);
        EXPECT_TRUE(m_oApp.Doc()->Modified());
        ExpectSound();
    }
}

// Every list shows the club as Undo left it: the visible one at once, the
// others when shown.
TEST_F(UndoTest, EveryListShowsWhatUndoGaveBack)
{
    OpenDemoClub();
    Show(MEMBERS_VIEW);
    const Texts vMembers = Column(MEMBERS_VIEW, 0);
    const Texts vBalances = Column(MEMBERS_VIEW, 6);
    Show(BALSHEET_VIEW);
    const Texts vItems = Column(BALSHEET_VIEW, 0);
    CUiScript::QueueMsgAnswer(IDYES);
    RunOn(BALSHEET_VIEW, "Season Subscriptions 2024/25", ID_VIEWCMD_DELETE);
    CUiScript::QueueMsgAnswer(IDYES);
    RunOn(MEMBERS_VIEW, "Bamford, Chris", ID_VIEWCMD_DELETE);
    ASSERT_NE(Column(MEMBERS_VIEW, 0), vMembers);
    m_oApp.Run(ID_EDIT_UNDO);
    m_oApp.Run(ID_EDIT_UNDO);
    EXPECT_EQ(Column(MEMBERS_VIEW, 0), vMembers);
    EXPECT_EQ(Column(MEMBERS_VIEW, 6), vBalances);
    Show(BALSHEET_VIEW);
    EXPECT_EQ(Column(BALSHEET_VIEW, 0), vItems);
    EXPECT_FALSE(m_oApp.Doc()->Modified());
}

// The member Undo brings back is the one selected, wherever the selection
// was, so that the commands (Enter opens his sheet) act on him; Redo of the
// deletion selects the member after him.
TEST_F(UndoTest, TheRecordUndoBringsBackIsTheOneSelected)
{
    OpenDemoClub();
    CUiScript::QueueMsgAnswer(IDYES);
    RunOn(MEMBERS_VIEW, "Bamford, Chris", ID_VIEWCMD_DELETE);
    ASSERT_NE(Selected(MEMBERS_VIEW), "Bamford, Chris");
    Select(MEMBERS_VIEW, "Whitlock, Jason");
    m_oApp.Run(ID_EDIT_UNDO);
    EXPECT_EQ(Selected(MEMBERS_VIEW), "Bamford, Chris");
    // Made again, the deletion leaves the next member selected, as it did.
    m_oApp.Run(ID_EDIT_REDO);
    EXPECT_EQ(Column(MEMBERS_VIEW, 0).size(), static_cast<size_t>(DB().m_oMembers.RowCount()));
    EXPECT_EQ(Selected(MEMBERS_VIEW), "Barrett, Lee");
    Select(MEMBERS_VIEW, "Whitlock, Jason");
    m_oApp.Run(ID_EDIT_UNDO);
    EXPECT_EQ(Selected(MEMBERS_VIEW), "Bamford, Chris");
    ExpectSound();
}

// A save keeps the steps: taken back after it, the change is one to save
// again; made again, the club is the one saved.
TEST_F(UndoTest, UndoAfterASaveLeavesTheClubToSaveAndRedoReturnsToTheSave)
{
    OpenDemoClub();
    const std::string strBefore = State();
    CUiScript::QueueMsgAnswer(IDYES);
    RunOn(MEMBERS_VIEW, "Bamford, Chris", ID_VIEWCMD_DELETE);
    const std::string strAfter = State();
    m_oApp.Run(ID_FILE_SAVE);
    ASSERT_FALSE(m_oApp.Doc()->Modified());
    ASSERT_TRUE(UndoEnabled());
    m_oApp.Run(ID_EDIT_UNDO);
    EXPECT_EQ(State(), strBefore);
    EXPECT_TRUE(m_oApp.Doc()->Modified());
    EXPECT_TRUE(m_oApp.Menu().IsItemEnabled(ID_FILE_SAVE));
    ExpectSound();
    m_oApp.Run(ID_EDIT_REDO);
    EXPECT_EQ(State(), strAfter);
    EXPECT_FALSE(m_oApp.Doc()->Modified());
    // Taken back and saved, the file holds the member again.
    m_oApp.Run(ID_EDIT_UNDO);
    m_oApp.Run(ID_FILE_SAVE);
    std::unique_ptr<CTBKDB> pSaved = std::make_unique<CTBKDB>();
    CFile oFile;
    oFile.Open(m_oApp.Doc()->Path().c_str(), CStream::GENERIC_READ);
    CClubFile::Read(oFile, pSaved);
    EXPECT_EQ(pSaved->m_oMembers.RowCount(), DB().m_oMembers.RowCount());
    EXPECT_TRUE(CClubCheck(*pSaved).Faults().Size() == 0);
}

TEST_F(UndoTest, ANewStepLetsTheUndoneGoAndACloseForgetsThemAll)
{
    OpenDemoClub();
    CUiScript::QueueMsgAnswer(IDYES);
    RunOn(MEMBERS_VIEW, "Bamford, Chris", ID_VIEWCMD_DELETE);
    CUiScript::QueueMsgAnswer(IDYES);
    RunOn(MEMBERS_VIEW, "Ashworth, Tom", ID_VIEWCMD_DELETE);
    m_oApp.Run(ID_EDIT_UNDO);
    ASSERT_TRUE(RedoEnabled());
    CUiScript::QueueMsgAnswer(IDYES);
    RunOn(REFEREES_VIEW, nullptr, ID_VIEWCMD_DELALL);
    EXPECT_FALSE(RedoEnabled());
    EXPECT_EQ(History().DoneCount(), 2);
    EXPECT_EQ(UndoText(), "&Undo Delete All Referees\tCtrl+Z");

    CUiScript::QueueMsgAnswer(IDNO);
    m_oApp.Run(ID_FILE_CLOSE);
    OpenDemoClub();
    EXPECT_FALSE(UndoEnabled());
    EXPECT_FALSE(RedoEnabled());
}

// Double-click, Enter and the menu all edit as one step; a dialog
// cancelled is none; a name with "&" shows it in the menu.
TEST_F(UndoTest, EveryWayToACommandIsAStepAndCancelIsNone)
{
    OpenDemoClub();
    RunOn(MEMBERS_VIEW, "Bamford, Chris", ID_VIEWCMD_EDIT, [](QWidget* hSheet) { Cancel(hSheet); });
    EXPECT_FALSE(UndoEnabled());
    Show(MEMBERS_VIEW);
    Select(MEMBERS_VIEW, "Lowe, Kevin");
    CDialogScript::Queue([](QWidget* hSheet) {
        Type(hSheet, IDC_LAST_NAME, "Lowe & Son");
        PressOk(hSheet);
    });
    QTreeWidget* pList = qobject_cast<QTreeWidget*>(View(MEMBERS_VIEW).Grid().Handle());
    QTreeWidgetItem* pItem = pList->currentItem();
    ASSERT_NE(pItem, nullptr);
    pList->scrollToItem(pItem);
    // The press of a double-click's first click picks the item.
    QTest::mouseClick(pList->viewport(), Qt::LeftButton, {}, pList->visualItemRect(pItem).center());
    QTest::mouseDClick(pList->viewport(), Qt::LeftButton, {}, pList->visualItemRect(pItem).center());
    ProcessEvents();
    EXPECT_EQ(CDialogScript::Pending(), 0);
    EXPECT_EQ(UndoText(), "&Undo Edit Member Lowe && Son, Kevin\tCtrl+Z");
    m_oApp.Run(ID_EDIT_UNDO);
    EXPECT_EQ(Selected(MEMBERS_VIEW), "Lowe, Kevin");
}

// Past its limit the history lets the oldest step go and the status bar
// says which; the newest steps are all still there to take back.
TEST_F(UndoTest, TheOldestStepsGoPastTheLimitAndTheStatusBarSaysSo)
{
    OpenDemoClub();
    const int nLimit = CUndoHistory::DEFAULT_LIMITS.nSteps;
    for (int n = 0; n <= nLimit; ++n)
    {
        const std::string strName = "Club " + std::to_string(n);
        CDialogScript::Queue([strName](QWidget* hDlg) {
            Type(hDlg, IDC_CLUB_NAME, strName.c_str());
            Click(hDlg, IDOK);
        });
        m_oApp.Run(ID_CLUB_DETAILS);
        ASSERT_EQ(History().DoneCount(), std::min(n + 1, nLimit));
    }
    EXPECT_EQ(std::string(m_oApp.Wnd().AppStatusBar().IdleText().c_str()),
              "The undo list is full: \"Edit Club Details\" can no longer be undone");
    for (int n = 0; n < nLimit; ++n)
        m_oApp.Run(ID_EDIT_UNDO);
    EXPECT_FALSE(UndoEnabled());
    EXPECT_STREQ(DB().m_oClubDetails.Row(0)[CClubDetails::NAME].GetString(), "Club 0");
    EXPECT_LE(History().Bytes(), CUndoHistory::DEFAULT_LIMITS.nBytes);
}
}   // namespace
