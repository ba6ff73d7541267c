/*
 * These tests show that CClubCheck finds nothing wrong in a sound club and describes what is wrong
 * in a broken one. CSoundClub builds a small consistent club; a test then writes to its rows or
 * deletes them directly, without CClubEditor, so nothing repairs the sums and references that
 * depend on them. A new CClubCheck reads the club afterwards, and its messages are compared as
 * text. The IDs in the expected messages follow from the order in which CSoundClub adds its rows.
 */
#include "app/club/ClubCheck.h"
#include "app/club/TBKDB.h"
#include "club/ClubTestData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <string>

namespace
{
// A small sound club: a member with a line on an item that has an expense, an
// account and a team sheet.
struct CSoundClub
{
    // Ann gets ID 1. Match gets ID 2, because the TOTAL row of the balance sheet holds 1, and Bank
    // gets ID 2 among the accounts for the same reason. Match has income 3.00, expenses 2.00 and
    // balance 1.00, and Ann's balance is 300 - 500 = -200. The expected faults below quote these
    // figures.
    CSoundClub()
        : m_oAnn(m_oData.AddMember("Ann", "Able")),
          m_oMatch(m_oData.AddItem("Match", CBalSheet::FROM_LINES, 0, {{&m_oAnn, 500, 300}}, CBalSheet::FROM_LINES, 0,
                                   {{1, 200}}))
    {
        m_oData.AddAccount("Bank", 1000);
        m_oData.AddTeamSheet({&m_oAnn});
    }

    // Runs a fresh check and joins its messages, one to a line. An empty string therefore means a
    // club without faults.
    std::string Faults() const
    {
        std::string strFaults;
        for (const CString* pFault : CClubCheck(m_oDB).Faults())
            strFaults += std::string(*pFault) + "\n";
        return strFaults;
    }

    // The members are initialised in this order: the builder needs the database, and the item's
    // line needs m_oAnn. Reordering the declarations would use them before they are set.
    CTBKDB m_oDB;                   // the club
    CClubTestData m_oData{m_oDB};   // its builder
    CRow& m_oAnn;                   // the member
    CRow& m_oMatch;                 // the item
};

TEST(ClubCheckTest, SoundClubHasNoFaults)
{
    const CSoundClub oClub;
    EXPECT_EQ(oClub.Faults(), "");
    // The summary leaves the TOTAL rows out: the balance sheet holds two rows here but counts as
    // one item, and the same goes for the accounts.
    EXPECT_EQ(std::string(CClubCheck(oClub.m_oDB).Summary()),
              "1 members, 0 fixtures, 1 balance-sheet items, 1 accounts, 1 team sheets, 0 opponents, "
              "0 referees, 1 subscription lines, 1 expense lines, 0 statistics");
}

// A club must be sound as soon as it is constructed, so its two TOTAL rows and its one row of club
// details have to be there before anything is added.
TEST(ClubCheckTest, NewClubHasNoFaults)
{
    CTBKDB oNew;
    EXPECT_EQ(CClubCheck(oNew).Faults().Size(), 0);
}

struct CFaultCase
{
    const char* pszName;
    std::function<void(CTBKDB&, CRow& rMatch)> fnBreak;   // breaks one rule directly
    const char* pszFault;                                 // a part of the one line expected
};

// A case may break more than one rule. Setting Paid to 400, for example, makes the lines disagree
// with the item's 3.00 and also makes Ann's stored -2.00 differ from 4.00 - 5.00 = -1.00. For this
// reason a case names one expected message and not the whole list.
const CFaultCase s_aFaults[] = {
    {"identity counter at the top",
     [](CTBKDB& rDB, CRow&) { rDB.m_oMembers.RaiseIdentity(std::numeric_limits<int>::max()); },
     "Members: the last identity issued, 2147483647, leaves none to issue"},
    {"item balance", [](CTBKDB&, CRow& rMatch) { rMatch[CBalSheet::BALANCE] = 5; },
     "BalanceSheet item 2 \"Match\": Balance 0.05 is not CreditTotal 3.00 - DebitTotal 2.00"},
    {"income not from its lines", [](CTBKDB& rDB, CRow&) { rDB.m_oSubs.Row(0)[CSubs::PAID] = 400; },
     "BalanceSheet item 2 \"Match\": CreditTotal 3.00 is not the sum of its lines, 4.00"},
    {"expenses not from their lines", [](CTBKDB& rDB, CRow&) { rDB.m_oExpenses.Row(0)[CExpenses::PAID] = 100; },
     "DebitTotal 2.00 is not the sum of its lines, 1.00"},
    {"unknown credit type", [](CTBKDB&, CRow& rMatch) { rMatch[CBalSheet::CREDIT_TYPE] = 7; },
     "CreditType 7 is not 0, 1 or 2"},
    {"no income with an amount", [](CTBKDB&, CRow& rMatch) { rMatch[CBalSheet::DEBIT_TYPE] = CBalSheet::NO_AMOUNT; },
     "DebitType 0 with DebitTotal 2.00"},
    {"balance-sheet total", [](CTBKDB& rDB, CRow&) { (*rDB.m_oBalanceSheet.TotalRow())[CBalSheet::DEBIT_TOTAL] = 0; },
     "BalanceSheet TOTAL: DebitTotal 0.00 is not the sum of the items, 2.00"},
    {"balance-sheet total missing",
     [](CTBKDB& rDB, CRow&) { rDB.m_oBalanceSheet.DeleteRow(*rDB.m_oBalanceSheet.TotalRow()); },
     "BalanceSheet: the TOTAL row (ID 1) is missing"},
    {"accounts total", [](CTBKDB& rDB, CRow&) { (*rDB.m_oAccounts.TotalRow())[CAccounts::BALANCE] = 1; },
     "Accounts TOTAL: Balance 0.01 is not the sum of the accounts, 10.00"},
    {"accounts total missing", [](CTBKDB& rDB, CRow&) { rDB.m_oAccounts.DeleteRow(*rDB.m_oAccounts.TotalRow()); },
     "Accounts: the TOTAL row (ID 1) is missing"},
    {"member balance", [](CTBKDB& rDB, CRow&) { rDB.m_oMembers.Row(0)[CMembers::BALANCE] = 0; },
     "Members ID 1 \"Ann Able\": Balance 0.00 is not paid - fees over their lines, -2.00"},
    {"club details", [](CTBKDB& rDB, CRow&) { rDB.m_oClubDetails.DeleteRow(0); }, "ClubDetails: 0 rows instead of one"},
    {"second line of a member on an item",
     [](CTBKDB& rDB, CRow&) {
         // Item 2 and member 1 are Match and Ann, who already share a line. No fee or payment is
         // set, so the case is about the repeated pair and not about sums.
         auto pLine = rDB.m_oSubs.CreateRow();
         (*pLine)[CSubs::ITEM_ID] = 2;
         (*pLine)[CSubs::MEMBER_ID] = 1;
         rDB.m_oSubs.InsertRow(std::move(pLine), true);
     },
     "Subs row 2: member 1 has a second line on item 2"},
    {"formation of neither kind", [](CTBKDB& rDB, CRow&) { rDB.m_oTeamSels.Row(0)[CTeamSels::FORMATION] = 2; },
     "TeamSels ID 1: Formation 2 is neither 0 (4-4-2) nor 1 (5-3-2)"},
    {"a transaction of the TOTAL row",
     [](CTBKDB& rDB, CRow&) {
         // The TOTAL row does exist, so this reference is not a dangling one and needs a rule of
         // its own.
         auto pLine = rDB.m_oAcctTrans.CreateRow();
         (*pLine)[CAcctTrans::ACCOUNT_ID] = CAccounts::TOTAL_ID;
         rDB.m_oAcctTrans.InsertRow(std::move(pLine), true);
     },
     "AcctTrans ID 1: a transaction of the TOTAL row, which is no account"},
    {"infinite statistic",
     [](CTBKDB& rDB, CRow&) {
         // The finite value goes in first and the infinite one second, so the message has to pick
         // out row 2.
         CClubTestData(rDB).AddStat(rDB.m_oMemStats, 1, 1, 2.0);
         CClubTestData(rDB).AddStat(rDB.m_oMemStats, 1, 2, -std::numeric_limits<double>::infinity());
     },
     "MemStats row 2: \"Value\" is not a finite number (-inf)"},
    {"statistic that is not a number",
     [](CTBKDB& rDB, CRow&) { CClubTestData(rDB).AddStat(rDB.m_oFixStats, 1, 1, std::nan("")); },
     "FixStats row 1: \"Value\" is not a finite number (nan)"},
};

TEST(ClubCheckTest, EachBrokenRuleIsReported)
{
    for (const CFaultCase& oCase : s_aFaults)
    {
        SCOPED_TRACE(oCase.pszName);
        CSoundClub oFresh;   // every case breaks a sound club of its own
        oCase.fnBreak(oFresh.m_oDB, oFresh.m_oMatch);
        const std::string strFaults = oFresh.Faults();
        // Looks for a part of the text, since other faults may stand beside it. On failure the
        // whole list is printed.
        EXPECT_NE(strFaults.find(oCase.pszFault), std::string::npos) << strFaults;
    }
}

TEST(ClubCheckTest, DanglingReferencesAreReported)
{
    // The engine lets a referred row go; the check names every row left behind.
    CSoundClub oClub;
    // Deletes from the table itself. CClubEditor::DeleteMember would also remove Ann's line and
    // empty her place on the team sheet, leaving nothing to report.
    oClub.m_oDB.m_oMembers.DeleteRow(oClub.m_oAnn);
    const std::string strFaults = oClub.Faults();
    EXPECT_NE(strFaults.find("Subs row 1: \"MemberID\" 1 refers to no row of Members"), std::string::npos) << strFaults;
    EXPECT_NE(strFaults.find("TeamSels row 1: \"Player1\" 1 refers to no row of Members"), std::string::npos)
        << strFaults;
}

TEST(ClubCheckTest, DanglingFixturesAndAccountsAreReported)
{
    CSoundClub oClub;
    CTBKDB& rDB = oClub.m_oDB;
    auto pFixture = rDB.m_oFixtures.CreateRow();
    // The ID is read from the row that InsertRow returns, once the row is in the table.
    CRow& rFixture = *rDB.m_oFixtures.InsertRow(std::move(pFixture), true);
    rDB.m_oTeamSels.Row(0)[CTeamSels::FIXTURE_ID] = rFixture[CFixtures::ID].GetInt();
    auto pLine = rDB.m_oAcctTrans.CreateRow();
    (*pLine)[CAcctTrans::ACCOUNT_ID] = 2;
    rDB.m_oAcctTrans.InsertRow(std::move(pLine), true);
    // With both references in place and their targets present the club is still sound, so the
    // faults found later come from the two deletions.
    EXPECT_EQ(oClub.Faults(), "");
    rDB.m_oFixtures.DeleteRow(rFixture);
    // The argument is a position, not an ID: row 0 is TOTAL and row 1 is Bank, whose ID is the 2
    // that the transaction refers to.
    rDB.m_oAccounts.DeleteRow(1);
    const std::string strFaults = oClub.Faults();
    EXPECT_NE(strFaults.find("TeamSels row 1: \"FixtureID\" 1 refers to no row of Fixtures"), std::string::npos)
        << strFaults;
    EXPECT_NE(strFaults.find("AcctTrans row 1: \"AccountID\" 2 refers to no row of Accounts"), std::string::npos)
        << strFaults;
}

// A fault of one kind in many rows is listed for the first of them only,
// with a count of the rest after the last one listed; the faults of other
// kinds keep their places.
TEST(ClubCheckTest, FaultsOfAKindAreListedUpToABound)
{
    // The bound is 20 lines for one kind of fault: 20 fits without a count, 21 gives "1 more" and
    // 45 gives "25 more".
    for (const int nMembers : {20, 21, 45})
    {
        SCOPED_TRACE(nMembers);
        CTBKDB oDB;
        CClubTestData oData(oDB);
        // These members have no lines, so their balance should be 0 and a value of n pence is
        // wrong for each of them. Starting at 1 matters, as 0 would be correct.
        for (int n = 1; n <= nMembers; ++n)
            oData.AddMember("Ann", ("Able" + std::to_string(n)).c_str())[CMembers::BALANCE] = n;
        (*oDB.m_oAccounts.TotalRow())[CAccounts::BALANCE] = 7;
        // The accounts fault is made last but expected first: the order of the list comes from the
        // check, not from the order of the changes.
        std::string strExpected = "Accounts TOTAL: Balance 0.07 is not the sum of the accounts, 0.00\n";
        for (int n = 1; n <= std::min(nMembers, 20); ++n)
        {
            char szLine[120];
            // One n serves as ID, as name suffix and as pence, because the IDs are issued from 1
            // in the order of adding. The "0.%02d" holds while n stays below 100.
            std::snprintf(szLine, sizeof(szLine),
                          "Members ID %d \"Ann Able%d\": Balance 0.%02d is not paid - fees over their lines, 0.00\n", n,
                          n, n);
            strExpected += szLine;
        }
        if (nMembers > 20)
            strExpected += "… and " + std::to_string(nMembers - 20) + " more like this\n";
        std::string strFaults;
        for (const CString* pFault : CClubCheck(oDB).Faults())
            strFaults += std::string(*pFault) + "\n";
        // Compares the full text, so an extra line, a wrong count or a changed order fails too.
        EXPECT_EQ(strFaults, strExpected);
    }
}
}   // namespace
