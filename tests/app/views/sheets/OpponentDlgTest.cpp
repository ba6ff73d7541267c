// The opponent sheet driven through its controls: the club-name rule, the
// secretary page that needs nothing, texts limited to their columns, the
// captions and pages.
#include "../SheetTestKit.h"

#include "app/views/sheets/OpponentDlg.h"
#include "app/views/sheets/SheetRsc.h"

namespace
{
// Drives the opponent sheet through its controls and compares the table rows with what was typed.
// SetUp fills the inherited database with two clubs; RunSheet then shows the sheet for one row, or
// for a new club when given null, while a lambda plays the user. The returned row is null after
// Cancel, which is how the tests tell a refusal from an accepted entry. The enum values are the
// tab positions used with ChooseTab and CurrentTab, so they must follow the page order.
enum
{
    PAGE_CLUB,
    PAGE_SECRETARY
};

class OpponentDlgTest : public SheetTest
{
protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        // The pointer is kept while more clubs are inserted, here and by the tests, so a row must
        // stay at its address as the table grows.
        m_pRovers = &Insert(m_oDB.m_oOpponents, {{COpponents::NAME, "Rovers"}, {COpponents::GROUND, "The Park"}});
        Insert(m_oDB.m_oOpponents, {{COpponents::NAME, "Athletic"}});
    }

    // Runs the sheet as the opponents view does (a new club inserted after
    // OK); the club added or edited, or null when cancelled.
    CRow* RunSheet(CRow* pEdited, CDialogScript::Action fnAction)
    {
        return RunRecordSheet<COpponentDlg>(m_oDB.m_oOpponents, pEdited, std::move(fnAction));
    }
    static std::string Value(const CRow& rRow, int nColumn) { return rRow[nColumn].GetString(); }

    CRow* m_pRovers = nullptr;   // "Rovers"
};

struct ClubNameCase
{
    const char* pszName;
    bool bEditRovers;   // else a new club
    const char* pszTyped;
    const char* pszAlert;   // the refusal, or null when accepted
};

constexpr const char* NO_NAME = "You must provide at least the Club Name";
constexpr const char* TAKEN = "A club with that name already exists";

// The cases run in this order on one database, so an accepted one affects those after it: "Town"
// stays in the table, and "rovers" replaces "Rovers" as the name of the edited club.
const ClubNameCase CLUB_NAME_CASES[] = {
    {"NewClub", false, "Town", nullptr},
    {"NoName", false, "", NO_NAME},
    {"AnotherClubsName", false, "Athletic", TAKEN},
    {"DiffersOnlyInCase", false, "ROVERS", TAKEN},
    {"KeepsOwnNameOnEdit", true, "Rovers", nullptr},
    {"OwnNameInOtherCaseOnEdit", true, "rovers", nullptr},
    {"RenamedToAnotherClubsName", true, "athletic", TAKEN},
    {"NameRemovedOnEdit", true, "", NO_NAME},
};

TEST_F(OpponentDlgTest, ClubNameRule)
{
    for (const ClubNameCase& rCase : CLUB_NAME_CASES)
    {
        SCOPED_TRACE(rCase.pszName);
        // The alerts are compared as a complete list for each case, so those of the case before
        // must be gone.
        CUiScript::Reset();
        const int nClubs = m_oDB.m_oOpponents.RowCount();
        // Read anew for each case, because an accepted edit changes it: after
        // "OwnNameInOtherCaseOnEdit" the refused cases must leave "rovers", not "Rovers".
        const std::string strRovers = Value(*m_pRovers, COpponents::NAME);
        CRow* pDone = RunSheet(rCase.bEditRovers ? m_pRovers : nullptr, [&](QWidget* hSheet) {
            Type(hSheet, IDC_CLUB_NAME, rCase.pszTyped);
            if (rCase.pszAlert != nullptr)
            {
                // A bad name is refused twice, on leaving the page and on OK. Each alert is
                // announced just before the action that raises it.
                ExpectAlert();
                ChooseTab(hSheet, PAGE_SECRETARY);
                EXPECT_EQ(CurrentTab(hSheet), PAGE_CLUB);
                ExpectAlert();
            }
            Press(hSheet, IDOK);
            if (rCase.pszAlert != nullptr)
            {
                // A refused OK leaves the sheet open, so Cancel is needed to end the run; it also
                // makes RunSheet return null.
                EXPECT_TRUE(hSheet->isVisible());
                Press(hSheet, IDCANCEL);
            }
        });
        if (rCase.pszAlert == nullptr)
        {
            ASSERT_NE(pDone, nullptr);
            EXPECT_TRUE(Alerts().empty());
            EXPECT_EQ(Value(*pDone, COpponents::NAME), rCase.pszTyped);
        }
        else
        {
            EXPECT_EQ(pDone, nullptr);
            // Two copies of the same text: one from the tab change, one from OK.
            EXPECT_EQ(Alerts(), std::vector<std::string>(2, rCase.pszAlert));
            EXPECT_EQ(m_oDB.m_oOpponents.RowCount(), nClubs);
            EXPECT_EQ(Value(*m_pRovers, COpponents::NAME), strRovers);
        }
        ExpectSound();
    }
}

TEST_F(OpponentDlgTest, AnOpponentWithoutSecretaryDetailsIsAccepted)
{
    CRow* pAdded = RunSheet(nullptr, [](QWidget* hSheet) {
        Type(hSheet, IDC_CLUB_NAME, "Town");
        // The secretary page is opened and left empty, so OK is pressed with that page current.
        ChooseTab(hSheet, PAGE_SECRETARY);
        EXPECT_EQ(CurrentTab(hSheet), PAGE_SECRETARY);
        Press(hSheet, IDOK);
    });
    ASSERT_NE(pAdded, nullptr);
    EXPECT_TRUE(Alerts().empty());
    for (int nColumn : {COpponents::SURNAME, COpponents::FORENAME, COpponents::STD_PHONE, COpponents::ALT_PHONE,
                        COpponents::EMAIL_ADDR, COpponents::POSTAL_ADDR})
        EXPECT_EQ(Value(*pAdded, nColumn), "") << nColumn;
    ExpectSound();
}

TEST_F(OpponentDlgTest, DetailsAreShownStoredAndLimitedToTheirColumns)
{
    // Longer than the widest column tested here: 120 letters are cut to 50 for the ground, 25 for
    // each of the colours and 100 for the address.
    const std::string strLong(120, 'x');
    CRow* pEdited = RunSheet(m_pRovers, [&](QWidget* hSheet) {
        EXPECT_EQ(Text(hSheet, IDC_CLUB_NAME), "Rovers");
        EXPECT_EQ(Text(hSheet, IDC_GROUND), "The Park");
        for (int iID : {IDC_GROUND, IDC_STD_COLOURS, IDC_ALT_COLOURS})
            Type(hSheet, iID, strLong.c_str());
        ChooseTab(hSheet, PAGE_SECRETARY);
        Type(hSheet, IDC_FIRST_NAME, "Pat");
        Type(hSheet, IDC_LAST_NAME, "Green");
        Type(hSheet, IDC_STD_PHONE, "01632 960000");
        Type(hSheet, IDC_POSTAL_ADDR, strLong.c_str());
        Press(hSheet, IDOK);
    });
    ASSERT_NE(pEdited, nullptr);
    // The name was not typed, so it must come back as it was shown.
    EXPECT_EQ(Value(*pEdited, COpponents::NAME), "Rovers");
    EXPECT_EQ(Value(*pEdited, COpponents::GROUND), std::string(50, 'x'));
    EXPECT_EQ(Value(*pEdited, COpponents::STD_COLOURS), std::string(25, 'x'));
    EXPECT_EQ(Value(*pEdited, COpponents::ALT_COLOURS), std::string(25, 'x'));
    EXPECT_EQ(Value(*pEdited, COpponents::FORENAME), "Pat");
    EXPECT_EQ(Value(*pEdited, COpponents::SURNAME), "Green");
    EXPECT_EQ(Value(*pEdited, COpponents::STD_PHONE), "01632 960000");
    EXPECT_EQ(Value(*pEdited, COpponents::POSTAL_ADDR), std::string(100, 'x'));
    ExpectSound();
}
}   // namespace
