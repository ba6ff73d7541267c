// File > New Season... in the running program: the dialog proposes next
// season's file beside the club and says what carries; Create writes it and
// opens it in the club's place, whose file stays to the byte as it was, and
// whose Who Owes the new season lists alike; the choices; a file that is
// there replaced only when the user says so; the club's own file refused.
#include "views/DemoClubViewTest.h"

#include "app/NewSeasonDlg.h"
#include "app/club/Debtors.h"

#include <QLabel>

#include <fstream>
#include <functional>

namespace
{
class NewSeasonDlgTest : public DemoClubViewTest
{
protected:
    std::string Bytes(const std::string& strPath) { return CRunningApp::Bytes(strPath); }
    std::string Proposed() { return m_oDir.File("Riverside Rovers F.C. 2025-26.tbk"); }
    std::string Club() { return m_oDir.File("demo.tbk"); }
    // Who owes, as "surname: owed" in the report's order.
    static Texts Debtors(const CTBKDB& rDB)
    {
        Texts vLines;
        const CDebtors oDebtors(rDB);
        for (const CDebtors::Debtor& rDebtor : oDebtors.Debtors())
            vLines.push_back(std::string((*rDebtor.pMember)[CMembers::SURNAME].GetString()) + ": " +
                             std::to_string(rDebtor.nOwed));
        return vLines;
    }
    static std::string BoxText(QWidget* hDlg, int iID)
    {
        auto* pBox = qobject_cast<QLineEdit*>(Ctrl(hDlg, iID));
        return pBox != nullptr ? pBox->text().toStdString() : std::string("(no box)");
    }
    void RunNewSeason(const std::function<void(QWidget*)>& fnDialog)
    {
        CDialogScript::Queue(fnDialog);
        m_oApp.Run(ID_FILE_NEW_SEASON);
    }
};

TEST_F(NewSeasonDlgTest, TheDemoClubBecomesNextSeasonWithTheSameDebtors)
{
    OpenDemoClub();
    const std::string strOldBytes = Bytes(Club());
    const Texts vDebtors = Debtors(DB());
    ASSERT_FALSE(vDebtors.empty());
    const int nMembers = DB().m_oMembers.RowCount();
    std::string strCarried;
    RunNewSeason([&](QWidget* hDlg) {
        EXPECT_EQ(BoxText(hDlg, IDC_NS_PATH), Proposed());
        if (auto* pLabel = qobject_cast<QLabel*>(Ctrl(hDlg, IDC_NS_CARRIED)))
            strCarried = pLabel->text().toStdString();
        Click(hDlg, IDOK);
    });
    EXPECT_NE(strCarried.find("The season 2025-26 takes"), std::string::npos) << strCarried;
    EXPECT_NE(strCarried.find("\"Brought forward from 2024-25\""), std::string::npos) << strCarried;
    EXPECT_NE(strCarried.find("demo.tbk stays as it is"), std::string::npos) << strCarried;
    ASSERT_STREQ(m_oApp.Doc()->Path(), Proposed().c_str());
    EXPECT_FALSE(m_oApp.Doc()->Modified());
    EXPECT_EQ(Bytes(Club()), strOldBytes);
    EXPECT_EQ(Debtors(DB()), vDebtors);
    EXPECT_EQ(DB().m_oMembers.RowCount(), nMembers);
    EXPECT_EQ(DB().m_oFixtures.RowCount(), 0);
    Show(BALSHEET_VIEW);
    EXPECT_EQ(Column(BALSHEET_VIEW, 0), (Texts{"Brought forward from 2024-25", "TOTAL"}));
    // Undo has nothing of the season before.
    EXPECT_FALSE(m_oApp.Menu().IsItemEnabled(ID_EDIT_UNDO));
}

TEST_F(NewSeasonDlgTest, OnlyTheRegisteredAndTheStatisticsAreTheUsersChoice)
{
    OpenDemoClub();
    int nRegistered = 0;
    for (int n = 0; n < DB().m_oMembers.RowCount(); ++n)
        nRegistered += DB().m_oMembers.Row(n)[CMembers::IS_REGISTERED].GetBool() ? 1 : 0;
    ASSERT_LT(nRegistered, DB().m_oMembers.RowCount());
    RunNewSeason([](QWidget* hDlg) {
        Click(hDlg, IDC_NS_REGISTERED);
        Click(hDlg, IDC_NS_STATS);
        Click(hDlg, IDOK);
    });
    ASSERT_STREQ(m_oApp.Doc()->Path(), Proposed().c_str());
    EXPECT_EQ(DB().m_oMembers.RowCount(), nRegistered);
    EXPECT_GT(DB().m_oMemStats.RowCount(), 0);
}

// The proposal is named as the file dialogs name what is saved from the
// club: a name that would reach another folder stays in the club's.
TEST_F(NewSeasonDlgTest, TheProposalStaysInTheClubsFolderWhateverItsName)
{
    OpenDemoClub();
    DB().m_oClubDetails.Row(0)[CClubDetails::NAME] = "../Rovers/Reserves";
    RunNewSeason([this](QWidget* hDlg) {
        EXPECT_EQ(BoxText(hDlg, IDC_NS_PATH), m_oDir.File("-Rovers-Reserves 2025-26.tbk"));
        Click(hDlg, IDCANCEL);
    });
    EXPECT_STREQ(m_oApp.Doc()->Path(), Club().c_str());
}

// A file of that name is replaced only on Yes (No leaves the dialog open
// on it); a name without ".tbk" gets it; the club's own file is refused.
TEST_F(NewSeasonDlgTest, AFileThereIsReplacedOnlyOnYesAndTheClubsOwnIsRefused)
{
    OpenDemoClub();
    std::ofstream(Proposed(), std::ios::binary) << "keep me";
    const std::string strOldBytes = Bytes(Club());
    CUiScript::QueueMsgAnswer(IDNO);
    CUiScript::QueueMsgAnswer(IDOK);
    RunNewSeason([this](QWidget* hDlg) {
        Click(hDlg, IDOK);
        EXPECT_FALSE(hDlg->isHidden());
        Type(hDlg, IDC_NS_PATH, Club().c_str());
        Click(hDlg, IDOK);
        EXPECT_FALSE(hDlg->isHidden());
        Click(hDlg, IDCANCEL);
    });
    EXPECT_EQ(Bytes(Proposed()), "keep me");
    EXPECT_EQ(Bytes(Club()), strOldBytes);
    EXPECT_STREQ(m_oApp.Doc()->Path(), Club().c_str());
    const Texts vMessages = Messages();
    ASSERT_EQ(vMessages.size(), 2u);
    EXPECT_EQ(vMessages[0], "The file already exists:\n\n" + Proposed() + "\n\nOverwrite?");
    EXPECT_EQ(vMessages[1], "The new season needs a file of its own, not the club's:\n\n" + Club());

    const std::string strTyped = m_oDir.File("next");
    RunNewSeason([&strTyped](QWidget* hDlg) {
        Type(hDlg, IDC_NS_PATH, strTyped.c_str());
        Click(hDlg, IDOK);
    });
    EXPECT_STREQ(m_oApp.Doc()->Path(), (strTyped + ".tbk").c_str());
}

// A club with changes not saved: the new season takes it as it is, and the
// open that follows asks about the changes, which No leaves out of the file.
TEST_F(NewSeasonDlgTest, ChangesNotSavedAreAskedAboutAsTheNewSeasonOpens)
{
    OpenDemoClub();
    const std::string strOldBytes = Bytes(Club());
    CUiScript::QueueMsgAnswer(IDYES);
    Show(MEMBERS_VIEW);
    Select(MEMBERS_VIEW, "Bamford, Chris");
    m_oApp.Run(ID_VIEWCMD_DELETE);
    const int nMembers = DB().m_oMembers.RowCount();
    CUiScript::QueueMsgAnswer(IDNO);
    RunNewSeason([](QWidget* hDlg) { Click(hDlg, IDOK); });
    ASSERT_STREQ(m_oApp.Doc()->Path(), Proposed().c_str());
    EXPECT_EQ(DB().m_oMembers.RowCount(), nMembers);
    EXPECT_EQ(Bytes(Club()), strOldBytes);
    EXPECT_NE(Messages().back().find("Save changes"), std::string::npos) << Messages().back();
}
}   // namespace
