// The member sheet driven through its controls: its captions and pages, the
// name rule of the "Name && Address" page, the status page's availability,
// the read-only Payments page, the notes page, and text boxes limited to
// their columns.
#include "../SheetTestKit.h"

#include "club/ClubTestData.h"

#include "app/club/ClubDates.h"
#include "app/club/MemberCodes.h"
#include "app/views/lists/ViewRsc.h"
#include "app/views/sheets/MemberDlg.h"
#include "app/views/sheets/SheetRsc.h"
#include "sash/core/Date.h"

#include <QTreeWidget>

namespace
{
// Drives the member sheet through its tabs, boxes and buttons, and checks what reaches the
// database. A test queues a script, runs the sheet on John's row or on a new one, and reads the
// rows back after the sheet has closed. A new row joins the members table only after OK, the same
// order the sheet has to cope with when statistics are entered for a member not yet stored. The
// tests share a small club with two members named Smith, which the name and payment checks rely
// on.
enum
{
    // These values are tab positions counted from 0, given to ChooseTab and compared with
    // CurrentTab, so their order must stay that of the sheet's tabs.
    PAGE_NAME,
    PAGE_STATUS,
    PAGE_PAYMENTS,
    PAGE_STATISTICS,
    PAGE_NOTES
};

class MemberDlgTest : public SheetTest
{
protected:
    MemberDlgTest()
        : m_oData(m_oDB), m_rJohn(m_oData.AddMember("John", "Smith")), m_rAnne(m_oData.AddMember("Anne", "Smith"))
    {
        // A surname and forename with letters beyond ASCII, for the name cases that differ from it
        // only in case or only in accents.
        m_oData.AddMember("Stanisław", "Dąbrowski");
    }

    // Runs the sheet over the row as the members view does (a new row is
    // inserted after OK); true when it ended with OK.
    bool RunSheet(CRow& rRow, bool bEdit, CDialogScript::Action fnAction)
    {
        CMemberDlg oDlg(m_oDB, rRow, bEdit);
        // Queued before Run, because Run returns only when the sheet has closed; a script queued
        // afterwards would come too late to press anything.
        CDialogScript::Queue(std::move(fnAction));
        return oDlg.Run(Parent());
    }
    bool AddMember(CDialogScript::Action fnAction, CRow** ppAdded = nullptr)
    {
        // The row belongs to this function until OK. On Cancel it is freed on return, the members
        // table keeps its count and *ppAdded is left as the caller set it.
        std::unique_ptr<CRow> pRow = m_oDB.m_oMembers.CreateRow();
        CMemberDlg oDlg(m_oDB, *pRow, false);
        CDialogScript::Queue(std::move(fnAction));
        if (!oDlg.Run(Parent()))
            return false;
        CRow* pAdded = m_oDB.m_oMembers.InsertRow(std::move(pRow), true);
        EXPECT_NE(pAdded, nullptr);
        // EXPECT_NE reports a failure but carries on, so null is tested again before the row is
        // used. Inserted must come after InsertRow: it hands the sheet the stored row, whose ID
        // the statistics entered meanwhile have to carry.
        if (pAdded != nullptr)
            oDlg.Inserted(*pAdded);
        if (ppAdded != nullptr)
            *ppAdded = pAdded;
        return pAdded != nullptr;
    }

    static std::string Name(const CRow& rRow)
    {
        // The slash keeps the two parts apart: a lone surname gives "Jones/" and a lone forename
        // "/Kev", so a name stored in the wrong column does not compare equal.
        return std::string(rRow[CMembers::SURNAME].GetString()) + "/" + rRow[CMembers::FORENAME].GetString();
    }

    // Must stay declared before the two references: members are initialised in order of
    // declaration, and both references come from calls on this object.
    CClubTestData m_oData;   // builds the club
    CRow& m_rJohn;           // John Smith
    CRow& m_rAnne;           // Anne Smith
};

// One attempt at naming a member: a new one or John edited.
struct NameCase
{
    const char* pszName;
    bool bEditJohn;   // else a new member
    const char* pszLast;
    const char* pszFirst;
    const char* pszAlert;   // the refusal, or null when accepted
};

// Compared with the alert's whole text, so a change of wording in the sheet has to be made here
// too.
constexpr const char* NO_NAME = "You must provide either the first or last names";
constexpr const char* TAKEN = "A member with that name already exists";

// The cases run in this order on one database, and members added by accepted cases stay for the
// later ones. A new accepted case therefore needs a name not used before it, and one that renames
// John would upset the later cases that count on "John Smith" being taken.
const NameCase NAME_CASES[] = {
    {"AnotherMembersNameInOtherCaseBeyondAscii", false, "DĄBROWSKI", "stanisław", TAKEN},
    // Case is set aside, accents are not: "Dabrowski" is another name.
    {"AnotherMembersNameWithoutItsAccents", false, "Dabrowski", "Stanislaw", nullptr},
    {"OnlySurname", false, "Jones", "", nullptr},
    {"OnlyForename", false, "", "Kev", nullptr},
    {"BothEmpty", false, "", "", NO_NAME},
    {"AnotherMembersName", false, "Smith", "John", TAKEN},
    {"AnotherMembersNameInOtherCase", false, "SMITH", "john", TAKEN},
    {"SameSurnameOtherForename", false, "Smith", "Paul", nullptr},
    {"KeepsOwnNameOnEdit", true, "Smith", "John", nullptr},
    {"RenamedToAnotherMembersName", true, "Smith", "Anne", TAKEN},
    {"NameRemovedOnEdit", true, "", "", NO_NAME},
};

TEST_F(MemberDlgTest, NameRule)
{
    for (const NameCase& rCase : NAME_CASES)
    {
        SCOPED_TRACE(rCase.pszName);
        // Each case counts its own alerts, none or exactly two, so those of the case before must
        // not remain.
        CUiScript::Reset();
        const int nMembers = m_oDB.m_oMembers.RowCount();
        CRow* pAdded = nullptr;
        auto fnAction = [&](QWidget* hSheet) {
            Type(hSheet, IDC_LAST_NAME, rCase.pszLast);
            Type(hSheet, IDC_FIRST_NAME, rCase.pszFirst);
            if (rCase.pszAlert != nullptr)
            {
                // Announced before the step that raises it. A refused name is tried twice, first
                // by changing the page and then by OK, hence one announcement for each.
                ExpectAlert();
                ChooseTab(hSheet, PAGE_STATUS);   // leaving the page is refused too
                EXPECT_EQ(CurrentTab(hSheet), PAGE_NAME);
                ExpectAlert();
            }
            Press(hSheet, IDOK);
            if (rCase.pszAlert != nullptr)
            {
                // A refused OK leaves the sheet open on the name page, so the script has to cancel
                // it; otherwise Run would not come back.
                EXPECT_TRUE(hSheet->isVisible());
                EXPECT_EQ(CurrentTab(hSheet), PAGE_NAME);
                Press(hSheet, IDCANCEL);
            }
        };
        // Taken before the sheet runs, to show afterwards that a refused edit left John's stored
        // name as it was.
        const std::string strJohn = Name(m_rJohn);
        const bool bOk = rCase.bEditJohn ? RunSheet(m_rJohn, true, fnAction) : AddMember(fnAction, &pAdded);
        if (rCase.pszAlert == nullptr)
        {
            EXPECT_TRUE(bOk);
            EXPECT_TRUE(Alerts().empty());
            const CRow* pNamed = rCase.bEditJohn ? &m_rJohn : pAdded;
            ASSERT_NE(pNamed, nullptr);
            EXPECT_EQ(Name(*pNamed), std::string(rCase.pszLast) + "/" + rCase.pszFirst);
        }
        else
        {
            EXPECT_FALSE(bOk);
            // Two equal texts: one from the attempt to leave the page and one from OK.
            EXPECT_EQ(Alerts(), std::vector<std::string>(2, rCase.pszAlert));
            EXPECT_EQ(m_oDB.m_oMembers.RowCount(), nMembers);
            EXPECT_EQ(Name(m_rJohn), strJohn);
        }
        ExpectSound();
    }
}

// Names in every script go in through the sheet's boxes as typed, and a
// box takes as many characters as its column holds, whatever their bytes.
TEST_F(MemberDlgTest, NamesOfEveryScriptAreTypedAndStoredAsTyped)
{
    const struct
    {
        const char* pszLast;
        const char* pszFirst;
        // The limit counts whole characters. A "Ż" takes two bytes in UTF-8, so the 25 kept take
        // 50 bytes; an emoji takes four bytes, and two units in a QString, so 25 of them take 100
        // bytes and 50 units. A limit counted in bytes or in QString units would cut these names
        // short.
        const char* pszStored;   // the surname stored, when not all of it
    } aCases[] = {
        {"Wiśniewski", "Łukasz", nullptr},
        {"Dvořák", "Antonín", nullptr},
        {"Şahin", "Emre", nullptr},
        {"Popescu", "Ștefan", nullptr},
        {"Παπαδόπουλος", "Γιώργος", nullptr},
        {"Кузнецов", "Дмитрий", nullptr},
        {"山田", "太郎", nullptr},
        {"Smile", "😀⚽", nullptr},
        {"ŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻ", "Long", "ŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻ"},   // 26 typed, 25 kept
        {"😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀", "Emoji", "😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀"},
    };
    for (const auto& c : aCases)
    {
        SCOPED_TRACE(c.pszLast);
        CRow* pAdded = nullptr;
        ASSERT_TRUE(AddMember(
            [&](QWidget* hSheet) {
                Type(hSheet, IDC_LAST_NAME, c.pszLast);
                Type(hSheet, IDC_FIRST_NAME, c.pszFirst);
                Press(hSheet, IDOK);
            },
            &pAdded));
        ASSERT_NE(pAdded, nullptr);
        EXPECT_STREQ((*pAdded)[CMembers::SURNAME].GetString(), c.pszStored != nullptr ? c.pszStored : c.pszLast);
        EXPECT_STREQ((*pAdded)[CMembers::FORENAME].GetString(), c.pszFirst);
        // The sheet shows them again as they were stored.
        std::string strShown;
        // Opened again on the stored row and cancelled, so that this second look writes nothing.
        // The text is copied out because the boxes are gone once the sheet has closed.
        RunSheet(*pAdded, true, [&](QWidget* hSheet) {
            strShown = Text(hSheet, IDC_LAST_NAME) + "/" + Text(hSheet, IDC_FIRST_NAME);
            Press(hSheet, IDCANCEL);
        });
        EXPECT_EQ(strShown, Name(*pAdded));
    }
    ExpectSound();
}

TEST_F(MemberDlgTest, DetailsAreStoredAndLimitedToTheirColumns)
{
    // Longer than the widest column checked here, the postal address with 100, so each box has
    // something to cut off.
    const std::string strLong(120, 'x');
    CRow* pAdded = nullptr;
    ASSERT_TRUE(AddMember(
        [&](QWidget* hSheet) {
            for (int iID :
                 {IDC_LAST_NAME, IDC_FIRST_NAME, IDC_STD_PHONE, IDC_ALT_PHONE, IDC_EMAIL_ADDR, IDC_POSTAL_ADDR})
                Type(hSheet, iID, strLong.c_str());
            Press(hSheet, IDOK);
        },
        &pAdded));
    // Pairs of a column and the number of characters it keeps; the column number is printed when a
    // check fails.
    const std::pair<int, size_t> aExpected[] = {{CMembers::SURNAME, 25},    {CMembers::FORENAME, 25},
                                                {CMembers::STD_PHONE, 30},  {CMembers::ALT_PHONE, 30},
                                                {CMembers::EMAIL_ADDR, 50}, {CMembers::POSTAL_ADDR, 100}};
    for (const auto& [nColumn, nLength] : aExpected)
        EXPECT_EQ((*pAdded)[nColumn].GetString(), std::string(nLength, 'x')) << nColumn;
    ExpectSound();
}

TEST_F(MemberDlgTest, UntickingAvailableOffersTheReasonsFromNone)
{
    CRow* pAdded = nullptr;
    ASSERT_TRUE(AddMember(
        [](QWidget* hSheet) {
            // A name is needed first, as the sheet refuses to leave the name page without one.
            Type(hSheet, IDC_LAST_NAME, "Jones");
            ChooseTab(hSheet, PAGE_STATUS);
            auto* pReason = CtrlAs<QComboBox>(hSheet, IDC_REASON);
            EXPECT_TRUE(CtrlAs<QAbstractButton>(hSheet, IDC_AVAILABLE)->isChecked());
            EXPECT_FALSE(pReason->isEnabled());
            Click(hSheet, IDC_AVAILABLE);
            EXPECT_TRUE(pReason->isEnabled());
            EXPECT_EQ(pReason->currentText(), QStringLiteral("(none)"));
            // The box must list the reasons in the order of CMemberCodes, because the position
            // chosen is the number stored: "On Holiday" stands at position 2 and is saved as 2.
            const std::vector<std::string> vReasons(CMemberCodes::Reasons().begin(), CMemberCodes::Reasons().end());
            EXPECT_EQ(Items(hSheet, IDC_REASON), vReasons);
            pReason->setCurrentIndex(pReason->findText(QStringLiteral("On Holiday")));
            Press(hSheet, IDOK);
        },
        &pAdded));
    EXPECT_FALSE((*pAdded)[CMembers::IS_AVAILABLE].GetBool());
    EXPECT_EQ((*pAdded)[CMembers::UNAVAIL_REASON].GetInt(), 2);
    ExpectSound();
}

// A reason means something only while the member is unavailable. Both ways of ending up available
// with a reason still selected must save 0, not the number left in the disabled box.
TEST_F(MemberDlgTest, StoringWhileAvailableSavesReasonZero)
{
    struct
    {
        const char* pszName;
        bool bAvailable;   // as stored
        int nReason;       // as stored
    } const aCases[] = {
        {"TickedAgainAfterChoosingAReason", false, 4},
        {"StoredAvailableWithAReason", true, 3},
    };
    for (const auto& rCase : aCases)
    {
        SCOPED_TRACE(rCase.pszName);
        m_rJohn[CMembers::IS_AVAILABLE] = rCase.bAvailable;
        m_rJohn[CMembers::UNAVAIL_REASON] = rCase.nReason;
        EXPECT_TRUE(RunSheet(m_rJohn, true, [&](QWidget* hSheet) {
            ChooseTab(hSheet, PAGE_STATUS);
            auto* pReason = CtrlAs<QComboBox>(hSheet, IDC_REASON);
            // The stored reason is selected even when the member is available: in the second case
            // the box is disabled but stands at 3.
            EXPECT_EQ(pReason->currentIndex(), rCase.nReason);
            EXPECT_EQ(pReason->isEnabled(), !rCase.bAvailable);
            if (!rCase.bAvailable)
            {
                // Differs from the stored 4, so the 0 expected below can be neither the old reason
                // nor the one just chosen. Click then ticks the box again.
                pReason->setCurrentIndex(5);
                Click(hSheet, IDC_AVAILABLE);
                EXPECT_FALSE(pReason->isEnabled());
            }
            Press(hSheet, IDOK);
        }));
        EXPECT_TRUE(m_rJohn[CMembers::IS_AVAILABLE].GetBool());
        EXPECT_EQ(m_rJohn[CMembers::UNAVAIL_REASON].GetInt(), 0);
    }
    ExpectSound();
}

TEST_F(MemberDlgTest, StatusIsShownAndStoredByValue)
{
    // Values differ from each other and from 0, so that a mix-up of the two columns or a default
    // shows. The number is the position in the list: team 3 is "3rd Team" and position 4 is
    // "Attacker", with "Any" at 0.
    m_rJohn[CMembers::USUAL_TEAM] = 3;
    m_rJohn[CMembers::USUAL_POSITION] = 4;
    m_rJohn[CMembers::IS_SENIOR] = true;
    EXPECT_TRUE(RunSheet(m_rJohn, true, [](QWidget* hSheet) {
        ChooseTab(hSheet, PAGE_STATUS);
        EXPECT_EQ(Text(hSheet, IDC_USUAL_TEAM), "3rd Team");
        EXPECT_EQ(Text(hSheet, IDC_USUAL_POS), "Attacker");
        EXPECT_EQ(Items(hSheet, IDC_USUAL_TEAM), (std::vector<std::string>{"Any", "1st Team", "2nd Team", "3rd Team"}));
        EXPECT_EQ(Items(hSheet, IDC_USUAL_POS),
                  (std::vector<std::string>{"Any", "Goalkeeper", "Defender", "Midfielder", "Attacker"}));
        EXPECT_FALSE(CtrlAs<QAbstractButton>(hSheet, IDC_REGISTERED)->isChecked());
        EXPECT_TRUE(CtrlAs<QAbstractButton>(hSheet, IDC_SENIOR)->isChecked());
        CtrlAs<QComboBox>(hSheet, IDC_USUAL_TEAM)->setCurrentIndex(1);
        CtrlAs<QComboBox>(hSheet, IDC_USUAL_POS)->setCurrentIndex(1);
        // One tick is set and the other cleared, so both directions are stored: registered goes
        // from false to true, senior from true to false.
        Click(hSheet, IDC_REGISTERED);
        Click(hSheet, IDC_SENIOR);
        Press(hSheet, IDOK);
    }));
    EXPECT_EQ(m_rJohn[CMembers::USUAL_TEAM].GetInt(), 1);
    EXPECT_EQ(m_rJohn[CMembers::USUAL_POSITION].GetInt(), 1);
    EXPECT_TRUE(m_rJohn[CMembers::IS_REGISTERED].GetBool());
    EXPECT_FALSE(m_rJohn[CMembers::IS_SENIOR].GetBool());
    ExpectSound();
}

TEST_F(MemberDlgTest, ANewMembersPaymentsPageIsEmpty)
{
    // Gives John a line, so that the empty list below shows that a new member is not offered
    // somebody else's payments.
    m_oData.AddItem("Subs", CBalSheet::FROM_LINES, 0, {{&m_rJohn, 1000, 500}});
    EXPECT_FALSE(AddMember([](QWidget* hSheet) {
        Type(hSheet, IDC_LAST_NAME, "Jones");   // the name page lets him go on
        ChooseTab(hSheet, PAGE_PAYMENTS);
        EXPECT_EQ(CurrentTab(hSheet), PAGE_PAYMENTS);
        EXPECT_EQ(CtrlAs<QTreeWidget>(hSheet, IDC_PAYMENTS)->topLevelItemCount(), 0);
        Press(hSheet, IDCANCEL);
    }));
}

TEST_F(MemberDlgTest, PaymentsListTheMembersLinesByItemDate)
{
    // The later item is added first, so the order expected below cannot come from the order of
    // insertion. Anne's line in the same item has nothing paid, which would show as 0.00 if it
    // were taken for John's.
    CRow& rLate = m_oData.AddItem("Match Fees", CBalSheet::FROM_LINES, 0, {{&m_rJohn, 250, 250}, {&m_rAnne, 250, 0}});
    CRow& rEarly = m_oData.AddItem("Annual Subs", CBalSheet::FROM_LINES, 0, {{&m_rJohn, 2000, 1550}});
    // Only Anne has a line in this item, so it must not appear in John's list.
    m_oData.AddItem("Raffle", CBalSheet::FROM_LINES, 0, {{&m_rAnne, 100, 100}});
    rLate[CBalSheet::DATE] = CClubDates::Midnight(CDate(14, 9, 2024));
    rEarly[CBalSheet::DATE] = CClubDates::Midnight(CDate(1, 8, 2024));
    const QStringList vHeaders = {"Date", "Item", QStringLiteral(u"\u00A3 Fee"), QStringLiteral(u"\u00A3 Paid")};
    // Amounts are kept in pence and shown in pounds with two decimals: 2000 and 1550 become
    // "20.00" and "15.50".
    const std::vector<QStringList> vExpected = {{"01/08/24", "Annual Subs", "20.00", "15.50"},
                                                {"14/09/24", "Match Fees", "2.50", "2.50"}};
    EXPECT_FALSE(RunSheet(m_rJohn, true, [&](QWidget* hSheet) {
        ChooseTab(hSheet, PAGE_PAYMENTS);
        auto* pList = CtrlAs<QTreeWidget>(hSheet, IDC_PAYMENTS);
        QStringList vTitles;
        for (int c = 0; c < pList->columnCount(); ++c)
            vTitles << pList->headerItem()->text(c);
        EXPECT_EQ(vTitles, vHeaders);
        // Checked with ASSERT because topLevelItem gives null beyond the last row, and the loop
        // below would use it.
        ASSERT_EQ(pList->topLevelItemCount(), 2);
        for (int n = 0; n < 2; ++n)
        {
            QStringList vTexts;
            for (int c = 0; c < pList->columnCount(); ++c)
                vTexts << pList->topLevelItem(n)->text(c);
            EXPECT_EQ(vTexts, vExpected[n]);
        }
        Press(hSheet, IDCANCEL);
    }));
    ExpectSound();
}

// A long item's name shows whole where the page has room: every column is
// as wide as its texts, and all of them fit the list.
TEST_F(MemberDlgTest, PaymentsShowTheirItemsWholeWhereThereIsRoom)
{
    m_oData.AddItem("Season Subscriptions 2024-25 (adults)", CBalSheet::FROM_LINES, 0, {{&m_rJohn, 4000, 4000}});
    EXPECT_FALSE(RunSheet(m_rJohn, true, [&](QWidget* hSheet) {
        ChooseTab(hSheet, PAGE_PAYMENTS);
        auto* pList = CtrlAs<QTreeWidget>(hSheet, IDC_PAYMENTS);
        ASSERT_EQ(pList->topLevelItemCount(), 1);
        int nSum = 0;
        for (int c = 0; c < pList->columnCount(); ++c)
        {
            const QString strText = pList->topLevelItem(0)->text(c);
            // Each column must be at least as wide as its text in the list's font, or the text
            // would be cut short.
            EXPECT_GE(pList->columnWidth(c), pList->fontMetrics().horizontalAdvance(strText)) << c;
            nSum += pList->columnWidth(c);
        }
        // The widths together must not exceed the visible area, or part of the row could be seen
        // only by scrolling sideways.
        EXPECT_LE(nSum, pList->viewport()->width());
        Press(hSheet, IDCANCEL);
    }));
}

// The member has no stored row while the statistic is entered, so the owner's ID can be filled in
// only after OK, when AddMember passes the inserted row to the sheet.
TEST_F(MemberDlgTest, AStatisticEnteredWhileAddingCarriesTheNewMembersID)
{
    const int nStats = m_oDB.m_oMemStats.RowCount();
    CRow* pAdded = nullptr;
    ASSERT_TRUE(AddMember(
        [](QWidget* hSheet) {
            Type(hSheet, IDC_LAST_NAME, "Jones");
            ChooseTab(hSheet, PAGE_STATISTICS);
            // The statistic's own dialog, run from the page's Add button.
            CDialogScript::Queue([](QWidget* hStat) {
                Type(hStat, IDC_STAT_VALUE, "3");
                Press(hStat, IDOK);
            });
            // The statistic's script is queued above, before this click, since the click opens
            // that dialog and returns after it has closed. Nothing pending afterwards shows that
            // the dialog really ran.
            Click(hSheet, IDC_ADD);
            EXPECT_EQ(CDialogScript::Pending(), 0);
            Press(hSheet, IDOK);
        },
        &pAdded));
    ASSERT_EQ(m_oDB.m_oMemStats.RowCount(), nStats + 1);
    // The count from before the sheet ran is also the index of the row added last.
    const CRow& rStat = m_oDB.m_oMemStats.Row(nStats);
    EXPECT_EQ(rStat[CStats::OWNER_ID].GetInt(), (*pAdded)[CMembers::ID].GetInt());
    // Rules out a match of two zeros, which the comparison above would accept if neither row had
    // been given an ID.
    EXPECT_NE(rStat[CStats::OWNER_ID].GetInt(), 0);
    EXPECT_EQ(rStat[CStats::VALUE].GetDouble(), 3.0);
    ExpectSound();
}

// The notes have to survive an OK given while their page was never shown; an empty text must not
// be written over them.
TEST_F(MemberDlgTest, ANotesPageNeverOpenedStoresNothing)
{
    m_rJohn[CMembers::NOTES] = "Plays in goal";
    // Clears the mark left by the test's own write, so that Modified() speaks for the sheet alone.
    m_oDB.ResetModified();
    EXPECT_TRUE(RunSheet(m_rJohn, true, [](QWidget* hSheet) { Press(hSheet, IDOK); }));
    EXPECT_STREQ(m_rJohn[CMembers::NOTES].GetString(), "Plays in goal");
    EXPECT_FALSE(m_oDB.Modified());
}

TEST_F(MemberDlgTest, NotesHoldNoMoreThanTheirColumn)
{
    // 18 characters more than the 512 the column keeps.
    const std::string strLong(530, 'n');
    EXPECT_TRUE(RunSheet(m_rJohn, true, [&](QWidget* hSheet) {
        ChooseTab(hSheet, PAGE_NOTES);
        Type(hSheet, IDC_NOTES, strLong.c_str());
        Press(hSheet, IDOK);
    }));
    EXPECT_EQ(m_rJohn[CMembers::NOTES].GetString(), std::string(512, 'n'));
    ExpectSound();
}

TEST_F(MemberDlgTest, NotesAreStoredOnOkOnly)
{
    m_rJohn[CMembers::NOTES] = "Plays in goal";
    // Cancel has to come first: it leaves "Plays in goal" in the row, which the second round
    // expects to find. After an OK the next round would be shown "Left back".
    for (bool bOk : {false, true})
    {
        SCOPED_TRACE(bOk);
        RunSheet(m_rJohn, true, [bOk](QWidget* hSheet) {
            ChooseTab(hSheet, PAGE_NOTES);
            EXPECT_EQ(Text(hSheet, IDC_NOTES), "Plays in goal");
            Type(hSheet, IDC_NOTES, "Left back");
            // The notes page is left before the sheet closes, so the typed text must be kept
            // across the change of page and still be stored by OK.
            ChooseTab(hSheet, PAGE_NAME);
            Press(hSheet, bOk ? IDOK : IDCANCEL);
        });
        EXPECT_STREQ(m_rJohn[CMembers::NOTES].GetString(), bOk ? "Left back" : "Plays in goal");
    }
    ExpectSound();
}
}   // namespace
