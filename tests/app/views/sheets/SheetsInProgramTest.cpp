// The record sheets inside the running program: Insert in the members view
// opens the member sheet and OK adds the member, who is saved and read back;
// a deleted member leaves no statistics, lines or team places behind; the
// club details dialog after New; the About box of command ID_HELP_ABOUT.
#include "../../RunningApp.h"

#include "club/ClubTestData.h"
#include "support/EventLoop.h"

#include "app/AppRsc.h"
#include "app/club/ClubFile.h"
#include "app/views/lists/MembersView.h"
#include "app/views/sheets/SheetRsc.h"
#include "sash/core/File.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

namespace
{
// Starts the real program on files in a temporary folder and works it by commands and keys, then
// checks the document's tables, the visible lists and the modified flag. Dialogs are modal, so the
// script, message answer or file name for each must be queued before the command that opens it; a
// pending count of 0 afterwards shows that it was used. Club files are either written directly
// from a database or saved by the program itself. MemberDeleteTest builds on this fixture with a
// club whose members are referred to from several tables.
class SheetsInProgramTest : public testing::Test
{
protected:
    std::string Settings() const { return m_oDir.File("Pitchlore.ini"); }

    static void WriteClub(CTBKDB& rDB, const std::string& strPath)
    {
        CFile oFile;
        oFile.Create(strPath.c_str());
        CClubFile::Write(rDB, oFile);
        oFile.Close();
    }

    // Searches the current tab page, or the entire dialog if it has no tabs, so a control on
    // another page is found only after its tab is chosen. A missing control fails the test, but
    // the dialog itself is returned so that the caller still has a widget to work on.
    static QWidget* Ctrl(QWidget* hDialog, int iID)
    {
        auto* pTabs = hDialog->findChild<QTabWidget*>();
        QWidget* hArea = pTabs ? pTabs->currentWidget() : hDialog;
        for (QWidget* pChild : hArea->findChildren<QWidget*>())
            if (CWnd::CtrlID(pChild) == iID)
                return pChild;
        ADD_FAILURE() << "no control " << iID;
        return hDialog;
    }
    static void Press(QWidget* hDialog, int iID)
    {
        // Asks the dialog rather than Ctrl, which would look no further than the current page. The
        // cast gives null both for a missing control and for one that is not a button, so either
        // is reported here.
        if (auto* pButton = qobject_cast<QAbstractButton*>(CWnd(hDialog).CtrlHandle(iID)))
            pButton->click();
        else
            ADD_FAILURE() << "no button " << iID;
    }
    // The club details dialog that a new club opens with, cancelled.
    static void CancelClubDetails()
    {
        // Only queues the script; the command that opens the dialog must come after this call.
        CDialogScript::Queue([](QWidget* hDlg) {
            EXPECT_EQ(hDlg->windowTitle(), QStringLiteral("Club Details"));
            Press(hDlg, IDCANCEL);
        });
    }

    static CMembersView& MembersView(CRunningApp& rRun)
    {
        auto* pView = dynamic_cast<CMembersView*>(&rRun.Split().View(MEMBERS_VIEW));
        EXPECT_NE(pView, nullptr);
        return *pView;
    }
    static std::vector<std::string> ListedNames(CRunningApp& rRun)
    {
        // The names are taken from the first column in the order listed, so comparing the result
        // also checks the sorting.
        std::vector<std::string> vNames;
        CListView& rGrid = MembersView(rRun).Grid();
        for (int n = 0; n < rGrid.ItemCount(); ++n)
            vNames.push_back(rGrid.ItemText(n, 0).c_str());
        return vNames;
    }

    CTempDir m_oDir;   // the settings and club files of one test
};

TEST_F(SheetsInProgramTest, AMemberAddedWithInsertIsSavedAndReadBack)
{
    const std::string strClub = m_oDir.File("club.tbk");
    {
        // The inner block ends the first program before a second one opens the saved file, so the
        // member can only come from the file.
        CRunningApp oRun(Settings());
        ASSERT_TRUE(oRun.Start());
        CancelClubDetails();
        oRun.Run(ID_FILE_NEW);
        ASSERT_NE(oRun.Doc(), nullptr);
        // Cancelling the details of a new club must not count as a change.
        EXPECT_FALSE(oRun.Doc()->Modified());

        CDialogScript::Queue([](QWidget* hSheet) {
            EXPECT_EQ(hSheet->windowTitle(), QStringLiteral("Add A Member"));
            QTest::keyClicks(Ctrl(hSheet, IDC_FIRST_NAME), "Kevin");
            QTest::keyClicks(Ctrl(hSheet, IDC_LAST_NAME), "Jones");
            Press(hSheet, IDOK);
        });
        // Answers the file dialog that Ctrl+S brings up further down, as the new club has no file
        // yet.
        CRunningApp::AnswerFile(strClub);
        InLoop([&] {
            PressKey(oRun.Wnd().Handle(), Qt::Key_Insert);
            // Lets the events of the Insert key be handled, so that the sheet has come and gone
            // before the list is read.
            ProcessEvents();
            EXPECT_EQ(ListedNames(oRun), std::vector<std::string>{"Jones, Kevin"});
            EXPECT_TRUE(oRun.Doc()->Modified());
            PressKey(oRun.Wnd().Handle(), Qt::Key_S, Qt::ControlModifier);
        });
        // Nothing left over means that both the member sheet and the file dialog were really
        // opened.
        EXPECT_EQ(CDialogScript::Pending(), 0);
        EXPECT_EQ(CFileDialog::PendingAnswers(), 0);
        EXPECT_FALSE(oRun.Doc()->Modified());
        oRun.Run(ID_FILE_CLOSE);
        EXPECT_EQ(oRun.Doc(), nullptr);
    }
    CRunningApp oRun(Settings());
    ASSERT_TRUE(oRun.Start(SW_SHOWNORMAL, strClub.c_str()));
    ASSERT_NE(oRun.Doc(), nullptr);
    const CMembers& rMembers = oRun.Doc()->DB().m_oMembers;
    ASSERT_EQ(rMembers.RowCount(), 1);
    EXPECT_STREQ(rMembers.Row(0)[CMembers::SURNAME].GetString(), "Jones");
    EXPECT_STREQ(rMembers.Row(0)[CMembers::FORENAME].GetString(), "Kevin");
    EXPECT_EQ(ListedNames(oRun), std::vector<std::string>{"Jones, Kevin"});
    ExpectSound(oRun.Doc()->DB());
}

// Each record sheet, opened by its list's Add and Edit, is captioned for
// adding or for editing and has its own pages; cancelled, it changes nothing.
TEST_F(SheetsInProgramTest, EachRecordSheetHasItsCaptionsAndPages)
{
    const std::string strClub = m_oDir.File("club.tbk");
    {
        CTBKDB oDB;
        CClubTestData(oDB).AddMember("John", "Smith");
        const std::pair<CTable*, int> aRecords[] = {{&oDB.m_oFixtures, CFixtures::HOME_TEAM},
                                                    {&oDB.m_oOpponents, COpponents::NAME},
                                                    {&oDB.m_oReferees, CReferees::SURNAME}};
        // Gives each of the three other tables one row, so that Edit has a record to open in their
        // views too.
        for (const auto& [pTable, nColumn] : aRecords)
        {
            std::unique_ptr<CRow> pRow = pTable->CreateRow();
            (*pRow)[nColumn] = "Rovers";
            pTable->InsertRow(std::move(pRow), true);
        }
        WriteClub(oDB, strClub);
    }
    // Captions and pages expected for each view. The doubled "&&" is how Qt writes a plain
    // ampersand in a tab text, and tabText returns it undoubled by nothing, so the expected text
    // doubles it as well.
    const struct
    {
        int nView;
        const char* pszAdd;
        const char* pszEdit;
        QStringList vPages;
    } aSheets[] = {
        {MEMBERS_VIEW,
         "Add A Member",
         "Edit Member Details",
         {"Name && Address", "Status", "Payments", "Statistics", "Notes"}},
        {FIXTURES_VIEW, "Add A Fixture", "Edit Fixture Details", {"Details", "Statistics", "Notes"}},
        {OPPONENTS_VIEW,
         "Add An Opponent",
         "Edit Opponent Details",
         {"Club Details", "Secretary Details", "Statistics", "Notes"}},
        {REFEREES_VIEW, "Add A Referee", "Edit Referee Details", {"Name && Address", "Statistics", "Notes"}},
    };
    CRunningApp oRun(Settings());
    ASSERT_TRUE(oRun.Start(SW_SHOWNORMAL, strClub.c_str()));
    ASSERT_NE(oRun.Doc(), nullptr);
    for (const auto& rSheet : aSheets)
    {
        for (const auto& [iCmdID, pszCaption] :
             {std::pair{ID_VIEWCMD_ADD, rSheet.pszAdd}, {ID_VIEWCMD_EDIT, rSheet.pszEdit}})
        {
            SCOPED_TRACE(pszCaption);
            // The view commands follow one another in the order of the view numbers, so the number
            // added to the first command selects the view.
            oRun.Run(ID_VIEW_FIRST + rSheet.nView);
            // Edit needs a selected record, and row 0 exists in each of the four views.
            dynamic_cast<CGridViewDlg&>(oRun.Split().View(rSheet.nView)).Grid().Select(0);
            // Declared inside the loop, so a sheet that fails to open leaves them empty instead of
            // holding the values of the sheet before.
            QString strCaption;
            QStringList vPages;
            CDialogScript::Queue([&](QWidget* hSheet) {
                strCaption = hSheet->windowTitle();
                if (auto* pTabs = hSheet->findChild<QTabWidget*>())
                    for (int n = 0; n < pTabs->count(); ++n)
                        vPages << pTabs->tabText(n);
                Press(hSheet, IDCANCEL);
            });
            oRun.Run(iCmdID);
            EXPECT_EQ(CDialogScript::Pending(), 0) << "no sheet opened";
            EXPECT_EQ(strCaption, QString::fromLatin1(pszCaption));
            EXPECT_EQ(vPages, rSheet.vPages);
        }
    }
    // Eight sheets were opened and cancelled by now, two for each view, and the document must
    // still count as unchanged.
    EXPECT_FALSE(oRun.Doc()->Modified());
    ExpectSound(oRun.Doc()->DB());
}

// A club of two members: John on a team sheet, with statistics and a
// subscription line; Anne beside him on the sheet.
class MemberDeleteTest : public SheetsInProgramTest
{
protected:
    void SetUp() override
    {
        CTBKDB oDB;
        CClubTestData oData(oDB);
        CRow& rJohn = oData.AddMember("John", "Smith");
        CRow& rAnne = oData.AddMember("Anne", "Smith");
        const int iJohn = rJohn[CMembers::ID].GetInt();
        // Anne's amounts are both 1000, which is the credit total expected once John's line has
        // gone.
        oData.AddItem("Subs", CBalSheet::FROM_LINES, 0, {{&rJohn, 1000, 600}, {&rAnne, 1000, 1000}});
        CRow& rSheet = oData.AddTeamSheet({&rAnne, &rJohn});
        // John now holds two places, the second and the thirteenth, so a deletion that stopped at
        // his first place would be noticed.
        rSheet[CTeamSels::FIRST_PLACE + 12] = iJohn;   // and among the substitutes
        oData.AddStat(oDB.m_oMemStats, iJohn, 1, 2.0);
        oData.AddStat(oDB.m_oMemStats, rAnne[CMembers::ID].GetInt(), 1, 1.0);
        // Checks the test data itself before it is written, so that a later failure points to the
        // deletion.
        ExpectSound(oDB);
        m_strClub = m_oDir.File("club.tbk");
        WriteClub(oDB, m_strClub);
    }

    // Deletes the listed member answering the question with nAnswer.
    static void DeleteListed(CRunningApp& rRun, const char* pszListed, int nAnswer)
    {
        CListView& rGrid = MembersView(rRun).Grid();
        const int nItem = rGrid.FindItem(pszListed, false);
        // A negative index means the name is not listed. The assertion leaves only this helper, so
        // in that case no answer is queued and no delete command is run.
        ASSERT_GE(nItem, 0) << pszListed;
        rGrid.Select(nItem);
        // The question is modal and appears during the command below, so its answer has to be
        // waiting.
        CUiScript::QueueMsgAnswer(nAnswer);
        rRun.Run(ID_VIEWCMD_DELETE);
    }

    std::string m_strClub;   // the club file
};

TEST_F(MemberDeleteTest, DeletingAMemberLeavesNothingReferringToThem)
{
    CRunningApp oRun(Settings());
    ASSERT_TRUE(oRun.Start(SW_SHOWNORMAL, m_strClub.c_str()));
    ASSERT_NE(oRun.Doc(), nullptr);
    CTBKDB& rDB = oRun.Doc()->DB();
    DeleteListed(oRun, "Smith, John", IDYES);
    // Exactly one question is expected. It names the member as "John Smith", while the list shows
    // "Smith, John".
    ASSERT_EQ(CUiScript::Messages().size(), 1u);
    EXPECT_STREQ(CUiScript::Messages()[0].strText.c_str(),
                 "Delete the member: John Smith?\n\nThis will also delete their stats, any\n"
                 "income and their place in any team sheets.");
    EXPECT_EQ(ListedNames(oRun), std::vector<std::string>{"Smith, Anne"});
    ASSERT_EQ(rDB.m_oMembers.RowCount(), 1);
    const int iAnne = rDB.m_oMembers.Row(0)[CMembers::ID].GetInt();
    // One statistic was stored for each member, so the one left must be Anne's.
    ASSERT_EQ(rDB.m_oMemStats.RowCount(), 1);
    EXPECT_EQ(rDB.m_oMemStats.Row(0)[CStats::OWNER_ID].GetInt(), iAnne);
    ASSERT_EQ(rDB.m_oSubs.RowCount(), 1);
    EXPECT_EQ(rDB.m_oSubs.Row(0)[CSubs::MEMBER_ID].GetInt(), iAnne);
    // John's places are empty; Anne keeps hers.
    const CRow& rSheet = rDB.m_oTeamSels.Row(0);
    // Anne was put first on the sheet, and her place must not move up or be cleared when John's
    // are emptied.
    EXPECT_EQ(rSheet[CTeamSels::FIRST_PLACE].GetInt(), iAnne);
    EXPECT_TRUE(rSheet[CTeamSels::FIRST_PLACE + 1].IsNull());
    EXPECT_TRUE(rSheet[CTeamSels::FIRST_PLACE + 12].IsNull());
    // The item's income is Anne's payment alone.
    EXPECT_EQ(rDB.m_oBalanceSheet.SelectRow(CBalSheet::ID, CValue(2))->operator[](CBalSheet::CREDIT_TOTAL).GetInt(),
              1000);
    EXPECT_TRUE(oRun.Doc()->Modified());
    ExpectSound(rDB);
}

TEST_F(MemberDeleteTest, AnythingButYesKeepsTheMember)
{
    // Each answer gets a program of its own on the same club file. Nothing is saved, so both start
    // with two members.
    for (int nAnswer : {IDNO, IDCANCEL})
    {
        SCOPED_TRACE(nAnswer);
        CRunningApp oRun(Settings());
        ASSERT_TRUE(oRun.Start(SW_SHOWNORMAL, m_strClub.c_str()));
        ASSERT_NE(oRun.Doc(), nullptr);
        DeleteListed(oRun, "Smith, John", nAnswer);
        EXPECT_EQ(oRun.Doc()->DB().m_oMembers.RowCount(), 2);
        EXPECT_EQ(oRun.Doc()->DB().m_oMemStats.RowCount(), 2);
        EXPECT_EQ(ListedNames(oRun), (std::vector<std::string>{"Smith, Anne", "Smith, John"}));
        // A declined deletion must not leave the document asking to be saved.
        EXPECT_FALSE(oRun.Doc()->Modified());
    }
}

TEST_F(MemberDeleteTest, DeletingAllMembersLeavesNothingReferringToThem)
{
    CRunningApp oRun(Settings());
    ASSERT_TRUE(oRun.Start(SW_SHOWNORMAL, m_strClub.c_str()));
    ASSERT_NE(oRun.Doc(), nullptr);
    CTBKDB& rDB = oRun.Doc()->DB();
    // No member is selected first, as this command acts on the complete list.
    CUiScript::QueueMsgAnswer(IDYES);
    oRun.Run(ID_VIEWCMD_DELALL);
    EXPECT_STREQ(
        CRunningApp::LastMessage().c_str(),
        "Delete ALL members?\n\nThis will also delete their stats, any\nincome and their places in team sheets.");
    EXPECT_TRUE(ListedNames(oRun).empty());
    EXPECT_EQ(rDB.m_oMembers.RowCount(), 0);
    EXPECT_EQ(rDB.m_oMemStats.RowCount(), 0);
    EXPECT_EQ(rDB.m_oSubs.RowCount(), 0);
    // The team sheet itself remains as row 0; what must be empty is each of its places, the
    // substitutes included.
    for (int nPlace = CTeamSels::FIRST_PLACE; nPlace < CTeamSels::FIRST_PLACE + CTeamSels::NUM_PLACES; ++nPlace)
        EXPECT_TRUE(rDB.m_oTeamSels.Row(0)[nPlace].IsNull()) << nPlace;
    EXPECT_TRUE(oRun.Doc()->Modified());
    ExpectSound(rDB);
}

TEST_F(MemberDeleteTest, UpdateRowsRefreshesTextsWithoutReordering)
{
    CRunningApp oRun(Settings());
    ASSERT_TRUE(oRun.Start(SW_SHOWNORMAL, m_strClub.c_str()));
    ASSERT_NE(oRun.Doc(), nullptr);
    CMembers& rMembers = oRun.Doc()->DB().m_oMembers;
    // John was the first member added in SetUp and has ID 1.
    CRow& rJohn = *rMembers.SelectRow(CMembers::ID, CValue(1));
    rJohn[CMembers::SURNAME] = "Adams";   // would sort first
    rJohn[CMembers::BALANCE] = -250;
    // The row is changed directly in the table, so the view learns of it through this call, with a
    // result set of that one row.
    MembersView(oRun).UpdateRows(CResultSet(rMembers, &rJohn));
    CListView& rGrid = MembersView(oRun).Grid();
    // "Adams, John" stays second although it would sort before "Smith, Anne": the texts are
    // refreshed in place and the list is not built again.
    EXPECT_EQ(ListedNames(oRun), (std::vector<std::string>{"Smith, Anne", "Adams, John"}));
    // The balance is held in hundredths, so -250 is shown as "-2.50".
    EXPECT_STREQ(rGrid.ItemText(1, 6).c_str(), "-2.50");
}

TEST_F(SheetsInProgramTest, ClubDetailsAfterNewAndFromItsCommand)
{
    CRunningApp oRun(Settings());
    ASSERT_TRUE(oRun.Start());
    CancelClubDetails();
    oRun.Run(ID_FILE_NEW);
    ASSERT_NE(oRun.Doc(), nullptr);
    EXPECT_EQ(CDialogScript::Pending(), 0);
    // The cancelled dialog leaves the new club unmodified, so the flag checked at the end can only
    // come from the second dialog.
    EXPECT_FALSE(oRun.Doc()->Modified());

    CDialogScript::Queue([](QWidget* hDlg) {
        auto* pName = qobject_cast<QLineEdit*>(Ctrl(hDlg, IDC_CLUB_NAME));
        ASSERT_NE(pName, nullptr);
        // Replaces whatever the box holds, where typed keys would be inserted into it.
        pName->setText(QStringLiteral("Riverside Rovers"));
        Press(hDlg, IDOK);
    });
    oRun.Run(ID_CLUB_DETAILS);
    EXPECT_EQ(CDialogScript::Pending(), 0);
    // The club details are read from the first row of their table, which the dialog fills on OK.
    EXPECT_STREQ(oRun.Doc()->DB().m_oClubDetails.Row(0)[CClubDetails::NAME].GetString(), "Riverside Rovers");
    EXPECT_TRUE(oRun.Doc()->Modified());
}

TEST_F(SheetsInProgramTest, AboutOpensTheAboutBox)
{
    CRunningApp oRun(Settings());
    ASSERT_TRUE(oRun.Start());
    // Set by the script itself, so it stays false if the command opens no dialog.
    bool bShown = false;
    CDialogScript::Queue([&](QWidget* hDlg) {
        bShown = true;
        EXPECT_EQ(hDlg->windowTitle(), QStringLiteral("About Pitchlore"));
        Press(hDlg, IDOK);
    });
    oRun.Run(ID_HELP_ABOUT);
    EXPECT_TRUE(bShown);
    EXPECT_EQ(CDialogScript::Pending(), 0);
}
}   // namespace
