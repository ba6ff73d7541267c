// The club details dialog: shows the club's one row, writes the three texts
// on OK (empty ones too), changes nothing on Cancel, and limits each box to
// its column.
#include "../SheetTestKit.h"

#include "app/views/sheets/ClubDetailsDlg.h"
#include "app/views/sheets/SheetRsc.h"

namespace
{
// Opens the dialog on the club's row and works it through scripted key presses, then reads the row
// back. Each test passes a script to Run, which returns once the script has pressed OK or Cancel,
// so the checks after it see the final state. SetUp clears the modified flag, and the flag then
// tells whether the dialog wrote anything.
class ClubDetailsDlgTest : public SheetTest
{
protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        // Setting up may itself mark the database as modified. Without this reset the two tests
        // that expect no change could fail before the dialog had done anything.
        m_oDB.ResetModified();
    }
    CRow& Club() { return m_oDB.m_oClubDetails.Row(0); }
    std::string Value(int nColumn) { return Club()[nColumn].GetString(); }
};

TEST_F(ClubDetailsDlgTest, ShowsTheClubAndOkWritesTheTexts)
{
    Club()[CClubDetails::SEASON] = "2024/25";
    // The season was just written by the test, so the flag is cleared again: the check for
    // Modified() below must be met by the dialog's own writes.
    m_oDB.ResetModified();
    CClubDetailsDlg oDlg(Club());
    const int nResult = Run(oDlg, Parent(), [](QWidget* hDlg) {
        EXPECT_EQ(hDlg->windowTitle(), QStringLiteral("Club Details"));
        EXPECT_EQ(Text(hDlg, IDC_CLUB_NAME), "Your Club F.C.");
        EXPECT_EQ(Text(hDlg, IDC_SEASON), "2024/25");
        EXPECT_EQ(Text(hDlg, IDC_LEAGUE), "Your League");
        Type(hDlg, IDC_CLUB_NAME, "Riverside Rovers");
        // The row holds "2024/25" here, so the empty result shows that an emptied box overwrites
        // the stored text.
        Type(hDlg, IDC_SEASON, "");
        Type(hDlg, IDC_LEAGUE, "Sunday Cup");
        Press(hDlg, IDOK);
    });
    EXPECT_EQ(nResult, IDOK);
    EXPECT_EQ(Value(CClubDetails::NAME), "Riverside Rovers");
    EXPECT_EQ(Value(CClubDetails::SEASON), "");
    EXPECT_EQ(Value(CClubDetails::LEAGUE), "Sunday Cup");
    EXPECT_TRUE(m_oDB.Modified());
    ExpectSound();
}

TEST_F(ClubDetailsDlgTest, CancelLeavesTheClubUnmodified)
{
    CClubDetailsDlg oDlg(Club());
    const int nResult = Run(oDlg, Parent(), [](QWidget* hDlg) {
        Type(hDlg, IDC_CLUB_NAME, "Somebody Else");
        Press(hDlg, IDCANCEL);
    });
    EXPECT_EQ(nResult, IDCANCEL);
    EXPECT_EQ(Value(CClubDetails::NAME), "Your Club F.C.");
    EXPECT_FALSE(m_oDB.Modified());
}

TEST_F(ClubDetailsDlgTest, OkWithNothingChangedIsNoChange)
{
    CClubDetailsDlg oDlg(Club());
    Run(oDlg, Parent(), [](QWidget* hDlg) { Press(hDlg, IDOK); });
    EXPECT_FALSE(m_oDB.Modified());
}

TEST_F(ClubDetailsDlgTest, BoxesHoldNoMoreThanTheirColumns)
{
    // Longer than the widest of the three columns: 60 characters typed become 50, 10 and 50.
    const std::string strLong(60, 'x');
    CClubDetailsDlg oDlg(Club());
    Run(oDlg, Parent(), [&](QWidget* hDlg) {
        for (int iID : {IDC_CLUB_NAME, IDC_SEASON, IDC_LEAGUE})
            Type(hDlg, iID, strLong.c_str());
        Press(hDlg, IDOK);
    });
    EXPECT_EQ(Value(CClubDetails::NAME), std::string(50, 'x'));
    EXPECT_EQ(Value(CClubDetails::SEASON), std::string(10, 'x'));
    EXPECT_EQ(Value(CClubDetails::LEAGUE), std::string(50, 'x'));
    ExpectSound();
}
}   // namespace
