// The program on a club kept in SQLite and on a PostgreSQL server, driven
// through its commands and dialogs: Open Database names the club in the title
// and the recent files; Save To Database keeps a new club there; a save
// writes only what changed and, when another officer changed the same
// record, says which and, on Yes, takes it from the database keeping the
// other changes; Refresh shows what others saved; a password is never taken.
#include "RunningApp.h"

#include "app/club/ClubCheck.h"
#include "app/club/TBKDB.h"
#include "app/clubdb/ClubSQL.h"
#include "app/clubdb/SharedClub.h"
#include "app/views/lists/GridViewDlg.h"
#include "club/ClubTestData.h"
#include "quire/SQLSource.h"
#include "sash/gui/ListView.h"
#include "sash/gui/MRUList.h"
#include "sash/gui/StatusBar.h"
#include "support/SQLTestDatabase.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLineEdit>

#include <cstring>
#include <string>

namespace
{
// The next database dialog gets the target and ends with OK (then, were it
// refused, with Cancel).
void AnswerDatabase(const std::string& strTarget)
{
    CDialogScript::Queue([strTarget](QWidget* hDlg) {
        if (auto* pBox = qobject_cast<QLineEdit*>(CWnd(hDlg).CtrlHandle(IDC_DB_TARGET)))
            pBox->setText(QString::fromStdString(strTarget));
        if (auto* pOk = qobject_cast<QAbstractButton*>(CWnd(hDlg).CtrlHandle(IDOK)))
            pOk->click();
        if (hDlg->isVisible())
            if (auto* pCancel = qobject_cast<QAbstractButton*>(CWnd(hDlg).CtrlHandle(IDCANCEL)))
                pCancel->click();
    });
}

CRow& MemberOf(CTBKDB& rDB, const char* pszSurname)
{
    for (int n = 0; n < rDB.m_oMembers.RowCount(); ++n)
        if (std::strcmp(rDB.m_oMembers.Row(n)[CMembers::SURNAME].GetString(), pszSurname) == 0)
            return rDB.m_oMembers.Row(n);
    ADD_FAILURE() << "no member " << pszSurname;
    return rDB.m_oMembers.NullRow();
}

class CSharedClubShellTest : public testing::TestWithParam<EBackend>
{
protected:
    CSharedClubShellTest() : m_oDatabase(GetParam()) {}

    std::string Settings() const { return m_oDatabase.Dir().File("Pitchlore.ini"); }
    const std::string& Target() const { return m_oDatabase.Target(); }

    // The club both officers share: two members.
    void ExportClub()
    {
        CTBKDB oClub;
        CClubTestData oData(oClub);
        oData.AddMember("Tom", "Bamford");
        oData.AddMember("Ann", "Ashworth");
        CClubSQL::Export(oClub, *m_oDatabase.Open());
    }

    // The program with the club open from the database.
    void OpenInProgram(CRunningApp& rRun)
    {
        ASSERT_TRUE(rRun.Start());
        AnswerDatabase(Target());
        rRun.Run(ID_FILE_OPEN_DB);
        ASSERT_NE(rRun.Doc(), nullptr);
        ASSERT_TRUE(rRun.Doc()->Shared()) << CRunningApp::LastMessage();
    }

    // How many rows the members list shows.
    static int Listed(CRunningApp& rRun)
    {
        return dynamic_cast<CGridViewDlg&>(rRun.Split().View(MEMBERS_VIEW)).Grid().ItemCount();
    }

    CSQLTestDatabase m_oDatabase;
};

TEST_P(CSharedClubShellTest, OpenDatabaseNamesTheClubInTheTitleAndTheRecentFiles)
{
    SKIP_WITHOUT(m_oDatabase);
    ExportClub();
    CRunningApp oRun(Settings());
    OpenInProgram(oRun);
    const std::string strName =
        GetParam() == EBackend::SQLITE ? Target() : CClubSQL::Title(*m_oDatabase.Open(), Target().c_str());
    EXPECT_EQ(oRun.Title(), "Pitchlore - [" + strName + "]");
    if (GetParam() == EBackend::POSTGRES)
    {
        EXPECT_EQ(strName.find("password"), std::string::npos);
    }
    EXPECT_EQ(std::string(oRun.App().AppCmds().MRUList().Path(0)), Target());
    EXPECT_EQ(Listed(oRun), 2);
    EXPECT_FALSE(oRun.Doc()->Modified());
    EXPECT_TRUE(oRun.Menu().IsItemEnabled(ID_FILE_REFRESH));
    // Opened again from the recent files, it is the same club.
    oRun.Run(ID_FILE_CLOSE);
    EXPECT_FALSE(oRun.Menu().IsItemEnabled(ID_FILE_REFRESH));
    oRun.Run(ID_FILE_MRU_FIRST);
    ASSERT_NE(oRun.Doc(), nullptr);
    EXPECT_TRUE(oRun.Doc()->Shared());
    EXPECT_EQ(oRun.Doc()->DB().m_oMembers.RowCount(), 2);
}

TEST_P(CSharedClubShellTest, SaveToDatabaseKeepsTheClubThereAndASaveWritesItsChanges)
{
    SKIP_WITHOUT(m_oDatabase);
    CRunningApp oRun(Settings());
    ASSERT_TRUE(oRun.Start());
    oRun.NewClub();
    oRun.AddMember("Bamford");
    AnswerDatabase(Target());
    oRun.Run(ID_FILE_SAVE_DB);
    ASSERT_TRUE(oRun.Doc()->Shared()) << CRunningApp::LastMessage();
    EXPECT_FALSE(oRun.Doc()->Modified());
    EXPECT_EQ(std::string(oRun.App().AppCmds().MRUList().Path(0)), Target());

    CSharedClub oOther(m_oDatabase.Open());
    EXPECT_EQ(oOther.Open().m_oMembers.RowCount(), 1);
    oRun.AddMember("Crowther");
    oRun.Run(ID_FILE_SAVE);
    EXPECT_FALSE(oRun.Doc()->Modified());
    EXPECT_TRUE(oOther.Refresh().Empty());
    EXPECT_EQ(oOther.Club()->m_oMembers.RowCount(), 2);
    ExpectSound(*oOther.Club());
}

// Another officer changed the same member and saved first: the save says so,
// naming the member, and Yes takes the member from the database; the other
// change made here is kept, and the next save goes through.
TEST_P(CSharedClubShellTest, AConflictIsShownNamingTheRecordAndAReloadKeepsTheOtherChanges)
{
    SKIP_WITHOUT(m_oDatabase);
    ExportClub();
    CRunningApp oRun(Settings());
    OpenInProgram(oRun);
    CSharedClub oOther(m_oDatabase.Open());
    MemberOf(oOther.Open(), "Bamford")[CMembers::STD_PHONE] = "01632 960001";
    oOther.Save();

    CTBKDB& rClub = oRun.Doc()->DB();
    MemberOf(rClub, "Bamford")[CMembers::STD_PHONE] = "07700 900999";
    MemberOf(rClub, "Ashworth")[CMembers::STD_PHONE] = "07700 900123";
    CUiScript::QueueMsgAnswer(IDYES);
    oRun.Run(ID_FILE_SAVE);
    EXPECT_NE(CRunningApp::LastMessage().find(
                  "The member Bamford, Tom was changed by someone else since you opened the club."),
              std::string::npos)
        << CRunningApp::LastMessage();
    EXPECT_EQ(CUiScript::PendingMsgAnswers(), 0);
    EXPECT_TRUE(oRun.Doc()->Modified());
    EXPECT_STREQ(MemberOf(rClub, "Bamford")[CMembers::STD_PHONE].GetString(), "01632 960001");
    EXPECT_STREQ(MemberOf(rClub, "Ashworth")[CMembers::STD_PHONE].GetString(), "07700 900123");

    oRun.Run(ID_FILE_SAVE);
    EXPECT_FALSE(oRun.Doc()->Modified());
    EXPECT_TRUE(oOther.Refresh().Empty());
    EXPECT_STREQ(MemberOf(*oOther.Club(), "Ashworth")[CMembers::STD_PHONE].GetString(), "07700 900123");
    EXPECT_STREQ(MemberOf(*oOther.Club(), "Bamford")[CMembers::STD_PHONE].GetString(), "01632 960001");
    ExpectSound(*oOther.Club());
}

TEST_P(CSharedClubShellTest, RefreshShowsWhatOthersSavedInTheList)
{
    SKIP_WITHOUT(m_oDatabase);
    ExportClub();
    CRunningApp oRun(Settings());
    OpenInProgram(oRun);
    ASSERT_EQ(Listed(oRun), 2);
    CSharedClub oOther(m_oDatabase.Open());
    CClubTestData(oOther.Open()).AddMember("Dan", "Dyson");
    oOther.Save();
    oRun.Run(ID_FILE_REFRESH);
    EXPECT_EQ(Listed(oRun), 3);
    EXPECT_FALSE(oRun.Doc()->Modified());
    ExpectSound(oRun.Doc()->DB());
}

// Delete All in a list that the table's own deletion serves (the opponents)
// is saved as the deletion of each record.
TEST_P(CSharedClubShellTest, DeleteAllInAListIsSavedToTheDatabase)
{
    SKIP_WITHOUT(m_oDatabase);
    {
        CTBKDB oClub;
        for (const char* pszName : {"Rovers", "Athletic"})
        {
            std::unique_ptr<CRow> pRow = oClub.m_oOpponents.CreateRow();
            (*pRow)[COpponents::NAME] = pszName;
            oClub.m_oOpponents.InsertRow(std::move(pRow), true);
        }
        CClubSQL::Export(oClub, *m_oDatabase.Open());
    }
    CRunningApp oRun(Settings());
    OpenInProgram(oRun);
    oRun.Run(ID_VIEW_FIRST + OPPONENTS_VIEW);
    CUiScript::QueueMsgAnswer(IDYES);
    oRun.Run(ID_VIEWCMD_DELALL);
    ASSERT_EQ(oRun.Doc()->DB().m_oOpponents.RowCount(), 0) << CRunningApp::LastMessage();
    oRun.Run(ID_FILE_SAVE);
    EXPECT_FALSE(oRun.Doc()->Modified()) << CRunningApp::LastMessage();

    CSharedClub oOther(m_oDatabase.Open());
    EXPECT_EQ(oOther.Open().m_oOpponents.RowCount(), 0);
    ExpectSound(*oOther.Club());
}

TEST_P(CSharedClubShellTest, APasswordIsNeverTaken)
{
    SKIP_WITHOUT(m_oDatabase);
    CRunningApp oRun(Settings());
    ASSERT_TRUE(oRun.Start());
    AnswerDatabase("postgresql://club:secret@localhost/club");
    CUiScript::QueueMsgAnswer(IDOK);   // the dialog's refusal
    oRun.Run(ID_FILE_OPEN_DB);
    EXPECT_EQ(oRun.Doc(), nullptr);
    EXPECT_NE(CRunningApp::LastMessage().find("~/.pgpass"), std::string::npos) << CRunningApp::LastMessage();
    EXPECT_EQ(oRun.App().AppCmds().MRUList().Count(), 0);
}

INSTANTIATE_TEST_SUITE_P(Databases, CSharedClubShellTest, testing::Values(EBackend::SQLITE, EBackend::POSTGRES),
                         [](const testing::TestParamInfo<EBackend>& rInfo) { return BackendName(rInfo.param); });
}   // namespace
