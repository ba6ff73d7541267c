// Next season's club from the demo season: what carries (club details,
// members, opponents, referees, every types table, the accounts), each
// member's balance brought forward by one item so that everyone owes what
// they owed and Who Owes lists the same debtors; what stays behind; the
// options (registered members only, the statistics); the old club
// untouched; the season worked out from the dates.
#include "app/club/AcctTrans.h"
#include "app/club/ClubDates.h"
#include "app/club/ClubEditor.h"
#include "app/club/ClubCheck.h"
#include "app/club/ClubFile.h"
#include "app/club/Debtors.h"
#include "app/club/NewSeason.h"
#include "app/club/TBKDB.h"
#include "quire/Field.h"
#include "quire/Row.h"
#include "sash/core/LocalCalendar.h"
#include "support/BytesWritten.h"
#include "support/ZoneScope.h"
#include "tools/DemoClub.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <memory>
#include <string>
#include <vector>

namespace
{
// Everything of a club that a read-only use must leave as it is: every
// table's listing, counts and identity counter.
std::string StateOf(const CTBKDB& rDB)
{
    // The counts and the identity counter go in beside the listing because a row added and taken
    // out again could leave the listing as it was.
    std::string strState;
    for (int n = 0; n < rDB.TableCount(); ++n)
    {
        const CTable& rTable = rDB.Table(n);
        strState += DumpOf(rTable) + std::to_string(rTable.Inserts()) + " " + std::to_string(rTable.Updates()) +
                    " " + std::to_string(rTable.Deletes()) + " " + std::to_string(rTable.IdentityValue()) + "\n";
    }
    return strState;
}

// Each member's balance by name.
std::map<std::string, int> Balances(const CTBKDB& rDB)
{
    // The key is "surname, forename", so two clubs compare equal whatever their row order. Members
    // who share both names would fall into one entry, the later row's balance replacing the
    // earlier one's.
    std::map<std::string, int> mapBalances;
    for (int n = 0; n < rDB.m_oMembers.RowCount(); ++n)
    {
        const CRow& rMember = rDB.m_oMembers.Row(n);
        mapBalances[std::string(rMember[CMembers::SURNAME].GetString()) + ", " +
                    rMember[CMembers::FORENAME].GetString()] = rMember[CMembers::BALANCE].GetInt();
    }
    return mapBalances;
}

// Who owes, as "surname owed" lines in the report's order.
std::vector<std::string> Debtors(const CTBKDB& rDB)
{
    // A vector keeps the order of CDebtors, so comparing two clubs checks the order of the debtors
    // as well as the names and sums.
    std::vector<std::string> vLines;
    const CDebtors oDebtors(rDB);
    for (const CDebtors::Debtor& rDebtor : oDebtors.Debtors())
        vLines.push_back(std::string((*rDebtor.pMember)[CMembers::SURNAME].GetString()) + " " +
                         std::to_string(rDebtor.nOwed));
    return vLines;
}

// Each fault found becomes a failure of its own and the test runs on, so a broken club shows its
// whole list of faults at once.
void ExpectSound(const CTBKDB& rDB)
{
    const CStrArray vFaults = CClubCheck(rDB).Faults();
    for (int n = 0; n < vFaults.Size(); ++n)
        ADD_FAILURE() << vFaults[n].c_str();
}

// Each test starts from a fresh pair of clubs: the old one filled with the demo season, the new
// one empty until Build fills it. A test may add rows to the old club first, but must do so before
// it calls Build.
class NewSeasonTest : public testing::Test
{
protected:
    void SetUp() override { CDemoClub(m_oOld).Build(); }

    // Builds the new club and makes two checks for the calling test: the old club reads the same
    // before and after, and the new one has no faults. The first option limits the members to the
    // registered, the second keeps the statistics; without an argument the defaults of Options
    // apply.
    CNewSeason::Carried Build(const CNewSeason::Options& rOptions = {})
    {
        // Taken here and not in SetUp, so that rows a test has added to the old club count as part
        // of its state.
        const std::string strBefore = StateOf(m_oOld);
        const CNewSeason::Carried oCarried = CNewSeason(m_oOld).Build(m_oNew, rOptions);
        EXPECT_EQ(StateOf(m_oOld), strBefore) << "the old club changed";
        ExpectSound(m_oNew);
        return oCarried;
    }

    // Declared before the clubs, so the zone and the clock are set before they are constructed and
    // stay set until they are destroyed. SetUp runs later still, so the demo's dates are made in
    // London time too.
    CZoneScope m_oZone{"Europe/London", 1754000000};   // 31 July 2025
    CTBKDB m_oOld;
    CTBKDB m_oNew;
};

TEST_F(NewSeasonTest, TheDemoSeasonIsNamedByItsDates)
{
    // The constructor is enough to work out the seasons; nothing has been built at this point.
    const CNewSeason oSeason(m_oOld);
    EXPECT_EQ(oSeason.OldSeason(), "2024-25");
    EXPECT_EQ(oSeason.NewSeason(), "2025-26");
    EXPECT_EQ(oSeason.FirstDay(), CDate(1, 7, 2025));
    EXPECT_EQ(oSeason.BroughtForwardName(), "Brought forward from 2024-25");
}

TEST_F(NewSeasonTest, EveryoneCarriedOwesWhatTheyOwedAndWhoOwesListsTheSame)
{
    const CNewSeason::Carried oCarried = Build();
    EXPECT_EQ(oCarried.nMembers, m_oOld.m_oMembers.RowCount());
    EXPECT_EQ(Balances(m_oNew), Balances(m_oOld));
    EXPECT_EQ(Debtors(m_oNew), Debtors(m_oOld));
    EXPECT_EQ(CDebtors(m_oNew).TotalOwed(), CDebtors(m_oOld).TotalOwed());
    // Two clubs without debts would pass the comparisons above, so the demo must have someone who
    // owes.
    EXPECT_GT(CDebtors(m_oNew).TotalOwed(), 0);

    // One line per member whose balance is not zero, on the one item.
    int nNonZero = 0;
    // A credit counts like a debt: a balance of either sign needs a line to bring it forward, and
    // only zero needs none.
    for (const auto& [strName, nBalance] : Balances(m_oOld))
        nNonZero += nBalance != 0 ? 1 : 0;
    // The number reported to the caller and the rows really written are checked apart, as either
    // could be wrong alone.
    EXPECT_EQ(oCarried.nBroughtForward, nNonZero);
    EXPECT_EQ(m_oNew.m_oSubs.RowCount(), nNonZero);
    // Row 1 is read next, so a wrong row count has to end the test here.
    ASSERT_EQ(m_oNew.m_oBalanceSheet.RowCount(), 2);   // TOTAL and the item
    const CRow& rItem = m_oNew.m_oBalanceSheet.Row(1);
    EXPECT_STREQ(rItem[CBalSheet::NAME].GetString(), "Brought forward from 2024-25");
    EXPECT_TRUE(CBalSheet::IsBroughtForward(rItem));
    // The demo's own items must not carry the mark, or it would not tell the brought forward item
    // from an ordinary one.
    for (int n = 0; n < m_oOld.m_oBalanceSheet.RowCount(); ++n)
        EXPECT_FALSE(CBalSheet::IsBroughtForward(m_oOld.m_oBalanceSheet.Row(n)))
            << m_oOld.m_oBalanceSheet.Row(n)[CBalSheet::NAME].GetString();
    EXPECT_EQ(CLocalCalendar::ToDate(static_cast<int32_t>(rItem[CBalSheet::DATE].GetTimeT())), CDate(1, 7, 2025));
    // A line is tied to its item by ID. With another ID the members' balances might look right
    // while the item had no lines.
    for (int n = 0; n < m_oNew.m_oSubs.RowCount(); ++n)
        EXPECT_EQ(m_oNew.m_oSubs.Row(n)[CSubs::ITEM_ID].GetInt(), rItem[CBalSheet::ID].GetInt());
}

TEST_F(NewSeasonTest, TheClubTheTypesThePeopleAndTheAccountsCarryTheRestStaysBehind)
{
    const CNewSeason::Carried oCarried = Build();
    EXPECT_STREQ(m_oNew.m_oClubDetails.Row(0)[CClubDetails::NAME].GetString(), "Riverside Rovers F.C.");
    EXPECT_STREQ(m_oNew.m_oClubDetails.Row(0)[CClubDetails::LEAGUE].GetString(), "Hartley & District Sunday League");
    // Club details write the season with a slash, "2025/26", where NewSeason() gives "2025-26"
    // with a hyphen.
    EXPECT_STREQ(m_oNew.m_oClubDetails.Row(0)[CClubDetails::SEASON].GetString(), "2025/26");
    // Carried whole, identities and all.
    const struct
    {
        const CTable* pOld;
        const CTable* pNew;
    } aWhole[] = {
        {&m_oOld.m_oOpponents, &m_oNew.m_oOpponents},
        {&m_oOld.m_oReferees, &m_oNew.m_oReferees},
        {&m_oOld.m_oAccounts, &m_oNew.m_oAccounts},
        {&m_oOld.m_oBalanceSheetItemTypes, &m_oNew.m_oBalanceSheetItemTypes},
        {&m_oOld.m_oExpenseTypes, &m_oNew.m_oExpenseTypes},
        {&m_oOld.m_oMemStatTypes, &m_oNew.m_oMemStatTypes},
        {&m_oOld.m_oFixStatTypes, &m_oNew.m_oFixStatTypes},
        {&m_oOld.m_oOppStatTypes, &m_oNew.m_oOppStatTypes},
        {&m_oOld.m_oRefStatTypes, &m_oNew.m_oRefStatTypes},
    };
    for (const auto& rWhole : aWhole)
    {
        SCOPED_TRACE(rWhole.pOld->Name());
        EXPECT_EQ(DumpOf(*rWhole.pNew), DumpOf(*rWhole.pOld));
        // The rows keep their IDs, so the counter must not fall behind the old one: a lower
        // counter could hand a new row an ID that is already taken. Higher does no harm, hence GE
        // and not EQ.
        EXPECT_GE(rWhole.pNew->IdentityValue(), rWhole.pOld->IdentityValue());
    }
    EXPECT_EQ(oCarried.nOpponents, m_oOld.m_oOpponents.RowCount());
    EXPECT_EQ(oCarried.nReferees, m_oOld.m_oReferees.RowCount());
    // The accounts table holds its total row among its rows, and that row is not counted as an
    // account carried.
    EXPECT_EQ(oCarried.nAccounts, m_oOld.m_oAccounts.RowCount() - 1);
    // The members hold what they held (their balances too).
    EXPECT_EQ(DumpOf(m_oNew.m_oMembers), DumpOf(m_oOld.m_oMembers));
    for (const CTable* pBehind : std::initializer_list<const CTable*>{
             &m_oNew.m_oFixtures, &m_oNew.m_oTeamSels, &m_oNew.m_oExpenses, &m_oNew.m_oMemStats, &m_oNew.m_oFixStats,
             &m_oNew.m_oOppStats, &m_oNew.m_oRefStats})
        EXPECT_EQ(pBehind->RowCount(), 0) << pBehind->Name();
    // The fixtures and members' statistics are empty in the new club because they were left
    // behind, not because the demo had none.
    ASSERT_GT(m_oOld.m_oFixtures.RowCount(), 0);
    ASSERT_GT(m_oOld.m_oMemStats.RowCount(), 0);
}

TEST_F(NewSeasonTest, RegisteredOnlyCarriesTheRegisteredAndTheirBalances)
{
    const CNewSeason::Carried oCarried = Build({true, false});
    // The expected balances come straight from the old club's registered members, worked out here
    // without CNewSeason.
    std::map<std::string, int> mapRegistered;
    int nOwing = 0;
    for (int n = 0; n < m_oOld.m_oMembers.RowCount(); ++n)
    {
        const CRow& rMember = m_oOld.m_oMembers.Row(n);
        if (!rMember[CMembers::IS_REGISTERED].GetBool())
            continue;
        mapRegistered[std::string(rMember[CMembers::SURNAME].GetString()) + ", " +
                      rMember[CMembers::FORENAME].GetString()] = rMember[CMembers::BALANCE].GetInt();
        nOwing += rMember[CMembers::BALANCE].GetInt() != 0 ? 1 : 0;
    }
    // At least one member must be unregistered. Otherwise a Build that ignored the option would
    // pass as well.
    ASSERT_LT(mapRegistered.size(), static_cast<size_t>(m_oOld.m_oMembers.RowCount()));
    EXPECT_EQ(oCarried.nMembers, static_cast<int>(mapRegistered.size()));
    EXPECT_EQ(Balances(m_oNew), mapRegistered);
    EXPECT_EQ(m_oNew.m_oSubs.RowCount(), nOwing);
}

TEST_F(NewSeasonTest, KeepStatsCarriesThePeoplesStatisticsButNotTheFixtures)
{
    CTBKDB& rOld = m_oOld;
    // A referee's and an opponent's statistic, of a type of their own,
    // beside the demo's members'.
    const std::pair<CStatTypes*, CStats*> aKinds[] = {{&rOld.m_oRefStatTypes, &rOld.m_oRefStats},
                                                      {&rOld.m_oOppStatTypes, &rOld.m_oOppStats}};
    // The same steps serve referees and opponents, since both pairs of tables share the base types
    // CStatTypes and CStats.
    for (const auto& [pTypes, pStats] : aKinds)
    {
        std::unique_ptr<CRow> pType = pTypes->CreateRow();
        (*pType)[CStatTypes::NAME] = "Cards";
        // The row is moved into the table, so pType is empty afterwards and the type's ID is read
        // through the returned pointer.
        CRow* pAdded = pTypes->InsertRow(std::move(pType), true);
        ASSERT_NE(pAdded, nullptr);
        std::unique_ptr<CRow> pStat = pStats->CreateRow();
        (*pStat)[CStats::OWNER_ID] = 1;
        (*pStat)[CStats::TYPE_ID] = (*pAdded)[CStatTypes::ID].GetInt();
        (*pStat)[CStats::VALUE] = 3.0;
        pStats->InsertRow(std::move(pStat), true);
    }
    // Called after the rows above are in, so that they are there to be carried. Everyone is
    // carried here, registered or not.
    Build({false, true});
    EXPECT_EQ(DumpOf(m_oNew.m_oMemStats), DumpOf(rOld.m_oMemStats));
    EXPECT_EQ(DumpOf(m_oNew.m_oRefStats), DumpOf(rOld.m_oRefStats));
    EXPECT_EQ(DumpOf(m_oNew.m_oOppStats), DumpOf(rOld.m_oOppStats));
    // A fixture's statistic would refer to a fixture the new club doesn't have, so it stays behind
    // even with this option.
    EXPECT_EQ(m_oNew.m_oFixStats.RowCount(), 0);
}

// A transactional account opens the season with what the season before
// settled (its cleared transactions dated before 1 July) as one cleared
// "Opening balance" on that day, and its open transactions (not cleared, or
// of the new season) as they are, after it in the ledger's order: its
// balance is what it was and the sum of its transactions. One whose season
// settled nothing opens without the line; a fixed account has none.
TEST_F(NewSeasonTest, ATransactionalAccountOpensWithWhatTheSeasonBeforeSettled)
{
    // Adds an account to the old club and returns its ID, which ties the transactions below to it
    // and later finds the same account in the new club.
    const auto AddAccount = [this](const char* pszName) {
        std::unique_ptr<CRow> pRow = m_oOld.m_oAccounts.CreateRow();
        (*pRow)[CAccounts::NAME] = pszName;
        (*pRow)[CAccounts::TYPE] = static_cast<int>(CAccounts::TRANSACTIONAL);
        return (*CClubEditor(m_oOld).AddAccount(std::move(pRow)))[CAccounts::ID].GetInt();
    };
    const int iBank = AddAccount("Building Society");
    const int iFloat = AddAccount("Tea Hut Float");
    const int iPetty = AddAccount("Petty Cash");
    // The bank's lines stand on both sides of 1 July, cleared and not, and out of date order so
    // that the ledger's sorting matters. The float has a settled line and nothing open. Petty cash
    // has two settled lines that cancel out, 1000 - 1000 = 0.
    const struct
    {
        int iAccountID;
        CDate oDay;
        const char* pszDescription;
        int nAmount;
        bool bCleared;
    } aLines[] = {
        {iBank, CDate(10, 7, 2025), "Kit", -1200, false},
        {iBank, CDate(1, 9, 2024), "Subs banked", 25000, true},
        {iBank, CDate(20, 6, 2025), "Cheque 101 pitch hire", -3000, false},
        {iBank, CDate(1, 7, 2025), "Tour deposit", 500, true},
        {iBank, CDate(30, 6, 2025), "Referees", -4500, true},
        {iFloat, CDate(5, 5, 2025), "Tea hut takings", 2500, true},
        {iPetty, CDate(2, 2, 2025), "Drawn", 1000, true},
        {iPetty, CDate(3, 2, 2025), "Spent", -1000, true},
    };
    for (const auto& rLine : aLines)
    {
        std::unique_ptr<CRow> pRow = m_oOld.m_oAcctTrans.CreateRow();
        (*pRow)[CAcctTrans::ACCOUNT_ID] = rLine.iAccountID;
        (*pRow)[CAcctTrans::DATE] = CClubDates::Midnight(rLine.oDay);
        (*pRow)[CAcctTrans::DESCRIPTION] = rLine.pszDescription;
        (*pRow)[CAcctTrans::AMOUNT] = rLine.nAmount;
        (*pRow)[CAcctTrans::CLEARED] = rLine.bCleared;
        m_oOld.m_oAcctTrans.InsertRow(std::move(pRow), true);
    }
    // The lines went straight into the transactions table, so the balances are worked out from
    // them here. This has to come before the total is noted and before Build, which carries the
    // balances over.
    m_oOld.m_oAccounts.UpdateBalances(m_oOld.m_oAcctTrans);
    const int nTotal = (*m_oOld.m_oAccounts.TotalRow())[CAccounts::BALANCE].GetInt();
    Build();

    // An account's lines in the ledger's order, by day then as entered.
    const auto Ledger = [this](int iAccountID) {
        std::vector<const CRow*> vRows;
        for (int n = 0; n < m_oNew.m_oAcctTrans.RowCount(); ++n)
            if (m_oNew.m_oAcctTrans.Row(n)[CAcctTrans::ACCOUNT_ID].GetInt() == iAccountID)
                vRows.push_back(&m_oNew.m_oAcctTrans.Row(n));
        // Lines of one day are put in order by ID. The opening balance and the tour deposit both
        // fall on 1 July, so the opening balance comes first only if Build gave it the lower ID.
        std::sort(vRows.begin(), vRows.end(), [](const CRow* p1, const CRow* p2) {
            const time_t t1 = (*p1)[CAcctTrans::DATE].GetTimeT(), t2 = (*p2)[CAcctTrans::DATE].GetTimeT();
            return t1 != t2 ? t1 < t2 : (*p1)[CAcctTrans::ID].GetInt() < (*p2)[CAcctTrans::ID].GetInt();
        });
        std::vector<std::string> vLines;
        for (const CRow* pRow : vRows)
            vLines.push_back(CLocalCalendar::ToDate(static_cast<int32_t>((*pRow)[CAcctTrans::DATE].GetTimeT()))
                                 .Format(CDate::FMT_DAY | CDate::FMT_MONTH | CDate::FMT_SHORT_YEAR)
                                 .c_str() +
                             std::string(" ") + (*pRow)[CAcctTrans::DESCRIPTION].GetString() + " " +
                             std::to_string((*pRow)[CAcctTrans::AMOUNT].GetInt()) +
                             ((*pRow)[CAcctTrans::CLEARED].GetBool() ? " cleared" : ""));
        return vLines;
    };
    using Lines = std::vector<std::string>;
    // The opening balance is the cleared lines up to 30 June: 25000 - 4500 = 20500. The cheque of
    // 20 June is not cleared and stays a line of its own, ahead of the opening balance by its
    // date. The tour deposit is cleared but belongs to the new season, so it is not added in.
    EXPECT_EQ(Ledger(iBank), (Lines{"20/06/25 Cheque 101 pitch hire -3000", "01/07/25 Opening balance 20500 cleared",
                                    "01/07/25 Tour deposit 500 cleared", "10/07/25 Kit -1200"}));
    EXPECT_EQ(Ledger(iFloat), (Lines{"01/07/25 Opening balance 2500 cleared"}));
    // The settled lines sum to 0, so there is no opening line, not even one of 0.
    EXPECT_EQ(Ledger(iPetty), Lines{});
    const auto Balance = [this](int iAccountID) {
        // The accounts carry their IDs over, so an ID from the old club finds the same account
        // here.
        return (*m_oNew.m_oAccounts.SelectRow(CAccounts::ID, CValue(iAccountID)))[CAccounts::BALANCE].GetInt();
    };
    EXPECT_EQ(Balance(iBank), 16800);   // 250.00 - 30.00 - 45.00 + 5.00 - 12.00
    EXPECT_EQ(Balance(iFloat), 2500);
    EXPECT_EQ(Balance(iPetty), 0);
    // The total over all accounts is compared too, so the total row has to be brought up to date
    // along with the single balances.
    EXPECT_EQ((*m_oNew.m_oAccounts.TotalRow())[CAccounts::BALANCE].GetInt(), nTotal);
    // Every account of the demo's keeps its balance too, a fixed one without lines.
    for (int n = 0; n < m_oOld.m_oAccounts.RowCount(); ++n)
    {
        const CRow& rOld = m_oOld.m_oAccounts.Row(n);
        const int iAccountID = rOld[CAccounts::ID].GetInt();
        SCOPED_TRACE(rOld[CAccounts::NAME].GetString());
        EXPECT_EQ(Balance(iAccountID), rOld[CAccounts::BALANCE].GetInt());
        if (rOld[CAccounts::TYPE].GetInt() == CAccounts::FIXED)
        {
            // A fixed account's balance stands by itself, so it must not gain an opening line that
            // would explain it a second time.
            EXPECT_EQ(Ledger(iAccountID), Lines{});
        }
    }
}

// Saved and read back, the new club is the same and sound.
TEST_F(NewSeasonTest, TheNewClubGoesThroughItsFile)
{
    Build();
    // The buffer is declared before the stream that works on it, so it outlives the stream.
    // Closing and opening again turns the stream from writing to reading what was written.
    CBuffer oBuffer;
    CMemStream oStream(oBuffer);
    oStream.Create();
    CClubFile::Write(m_oNew, oStream);
    oStream.Close();
    oStream.Open();
    std::unique_ptr<CTBKDB> pRead = CClubFile::Read(oStream);
    ASSERT_NE(pRead, nullptr);
    ExpectSound(*pRead);
    // Compared with the old club and not the new one, so this covers the whole way from the old
    // season through the file.
    EXPECT_EQ(Balances(*pRead), Balances(m_oOld));
}

// The season is the one the latest fixture or item falls in, 1 July on;
// without either, today's.
TEST(NewSeasonDatesTest, TheSeasonFollowsTheLatestDate)
{
    // The clock matters to the last case, which has no dates of its own: 31 July 2025 is past 1
    // July, so today's season is 2025-26.
    const CZoneScope oZone("Europe/London", 1754000000);   // 31 July 2025
    // The first two cases differ by one day: a latest date of 30 June 2025 still belongs to
    // 2024-25, while 1 July opens 2025-26. The third crosses the century, where the second year
    // keeps two digits, "1999-00". In the fourth the item alone decides.
    const struct
    {
        CDate oFixture;   // Earliest() for none
        CDate oItem;
        const char* pszOld;
        const char* pszNew;
    } aCases[] = {
        {CDate(30, 6, 2025), CDate(1, 9, 2024), "2024-25", "2025-26"},
        {CDate(1, 7, 2025), CDate(1, 9, 2024), "2025-26", "2026-27"},
        {CDate(2, 1, 2000), CDate(31, 12, 1999), "1999-00", "2000-01"},
        {CDate::Earliest(), CDate(15, 8, 2030), "2030-31", "2031-32"},
        {CDate::Earliest(), CDate::Earliest(), "2025-26", "2026-27"},   // today's
    };
    for (const auto& rCase : aCases)
    {
        SCOPED_TRACE(rCase.pszOld);
        // A club of its own for each case, as a later date left from an earlier case would decide
        // the season.
        CTBKDB oDB;
        // Earliest() stands for no row at all; it is not stored as a date.
        if (rCase.oFixture != CDate::Earliest())
        {
            std::unique_ptr<CRow> pFixture = oDB.m_oFixtures.CreateRow();
            (*pFixture)[CFixtures::DATE] = static_cast<time_t>(CLocalCalendar::ToTimeValue(rCase.oFixture));
            oDB.m_oFixtures.InsertRow(std::move(pFixture), true);
        }
        if (rCase.oItem != CDate::Earliest())
        {
            std::unique_ptr<CRow> pItem = oDB.m_oBalanceSheet.CreateRow();
            (*pItem)[CBalSheet::NAME] = "Item";
            (*pItem)[CBalSheet::DATE] = static_cast<time_t>(CLocalCalendar::ToTimeValue(rCase.oItem));
            oDB.m_oBalanceSheet.InsertRow(std::move(pItem), true);
        }
        const CNewSeason oSeason(oDB);
        EXPECT_EQ(oSeason.OldSeason(), rCase.pszOld);
        EXPECT_EQ(oSeason.NewSeason(), rCase.pszNew);
    }
}
}   // namespace
