// The referee sheet driven through its controls: the members' name rule
// applied to referees, the contact details, the captions and pages.
#include "../SheetTestKit.h"

#include "app/views/sheets/RefereeDlg.h"
#include "app/views/sheets/SheetRsc.h"

namespace
{
// Drives the referee sheet through its controls and checks the stored row, the alerts and the row
// count. SetUp adds two referees with the same surname, so that a clash depends on the forename
// too. RunSheet edits the row it is given, or adds a referee when given null, and returns null
// after Cancel. The name cases share one database, while the contact details are tested on a
// separate one.
class RefereeDlgTest : public SheetTest
{
protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        m_pBob = &Insert(m_oDB.m_oReferees, {{CReferees::FORENAME, "Bob"}, {CReferees::SURNAME, "Smith"}});
        Insert(m_oDB.m_oReferees, {{CReferees::FORENAME, "Ann"}, {CReferees::SURNAME, "Smith"}});
    }

    CRow* RunSheet(CRow* pEdited, CDialogScript::Action fnAction)
    {
        return RunRecordSheet<CRefereeDlg>(m_oDB.m_oReferees, pEdited, std::move(fnAction));
    }
    static std::string Name(const CRow& rRow)
    {
        // The slash keeps an empty half visible: a lone surname gives "Jones/" and a lone forename
        // "/Kim".
        return std::string(rRow[CReferees::SURNAME].GetString()) + "/" + rRow[CReferees::FORENAME].GetString();
    }

    CRow* m_pBob = nullptr;   // Bob Smith
};

struct RefereeNameCase
{
    const char* pszName;
    bool bEditBob;   // else a new referee
    const char* pszLast;
    const char* pszFirst;
    const char* pszAlert;   // the refusal, or null when accepted
};

constexpr const char* NO_NAME = "You must provide either the first or last names";
constexpr const char* TAKEN = "A referee with that name already exists";

// One name is enough, and only the full pair counts as taken, whatever its case: "smith" with
// "ANN" clashes with Ann Smith, yet Bob Smith may keep his name beside her. Accepted referees stay
// in the table for the cases that follow.
const RefereeNameCase REFEREE_NAME_CASES[] = {
    {"OnlySurname", false, "Jones", "", nullptr},
    {"OnlyForename", false, "", "Kim", nullptr},
    {"BothEmpty", false, "", "", NO_NAME},
    {"AnotherRefereesName", false, "smith", "ANN", TAKEN},
    {"KeepsOwnNameOnEdit", true, "Smith", "Bob", nullptr},
    {"RenamedToAnotherRefereesName", true, "Smith", "Ann", TAKEN},
};

TEST_F(RefereeDlgTest, NameRule)
{
    for (const RefereeNameCase& rCase : REFEREE_NAME_CASES)
    {
        SCOPED_TRACE(rCase.pszName);
        CUiScript::Reset();
        const int nReferees = m_oDB.m_oReferees.RowCount();
        // Taken before the sheet runs, to show that a refused rename left Bob's row alone.
        const std::string strBob = Name(*m_pBob);
        CRow* pDone = RunSheet(rCase.bEditBob ? m_pBob : nullptr, [&](QWidget* hSheet) {
            Type(hSheet, IDC_LAST_NAME, rCase.pszLast);
            Type(hSheet, IDC_FIRST_NAME, rCase.pszFirst);
            // One alert is announced, as the name is put to the test by OK alone; no tab is
            // changed here.
            if (rCase.pszAlert != nullptr)
                ExpectAlert();
            Press(hSheet, IDOK);
            if (rCase.pszAlert != nullptr)
            {
                EXPECT_TRUE(hSheet->isVisible());
                // The refused sheet is still open, and Cancel ends its run.
                Press(hSheet, IDCANCEL);
            }
        });
        if (rCase.pszAlert == nullptr)
        {
            ASSERT_NE(pDone, nullptr);
            EXPECT_EQ(Name(*pDone), std::string(rCase.pszLast) + "/" + rCase.pszFirst);
        }
        else
        {
            EXPECT_EQ(pDone, nullptr);
            EXPECT_EQ(Alerts(), std::vector<std::string>{rCase.pszAlert});
            EXPECT_EQ(m_oDB.m_oReferees.RowCount(), nReferees);
            EXPECT_EQ(Name(*m_pBob), strBob);
        }
        ExpectSound();
    }
}

TEST_F(RefereeDlgTest, ContactDetailsAreShownAndStored)
{
    (*m_pBob)[CReferees::EMAIL_ADDR] = "bob@example.org";
    CRow* pEdited = RunSheet(m_pBob, [](QWidget* hSheet) {
        EXPECT_EQ(Text(hSheet, IDC_FIRST_NAME), "Bob");
        EXPECT_EQ(Text(hSheet, IDC_LAST_NAME), "Smith");
        EXPECT_EQ(Text(hSheet, IDC_EMAIL_ADDR), "bob@example.org");
        Type(hSheet, IDC_ALT_PHONE, "07700 900000");
        Type(hSheet, IDC_POSTAL_ADDR, "1 High St");
        QTest::keyClick(Ctrl(hSheet, IDC_POSTAL_ADDR), Qt::Key_Return);   // a new line, not OK
        QTest::keyClicks(Ctrl(hSheet, IDC_POSTAL_ADDR), "Town");
        Press(hSheet, IDOK);
    });
    ASSERT_NE(pEdited, nullptr);
    EXPECT_STREQ((*pEdited)[CReferees::ALT_PHONE].GetString(), "07700 900000");
    // The Return typed in the address box is stored as a carriage return and a line feed.
    EXPECT_STREQ((*pEdited)[CReferees::POSTAL_ADDR].GetString(), "1 High St\r\nTown");
    ExpectSound();
}
}   // namespace
