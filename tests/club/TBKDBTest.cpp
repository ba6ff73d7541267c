/*
 * Pins down what a newly constructed CTBKDB contains: its tables in order, their default rows,
 * foreign keys, column types and the values a created row starts with. The larger checks run over
 * tables of expected cases, with SCOPED_TRACE naming the failing one. Each test constructs its own
 * database, so no rows carry over. Where an exact day is expected, a CZoneScope fixes zone and
 * clock before the database is made. The last tests cover the identities given to added rows and
 * the working tables, which must stay outside the database's list.
 */
#include "app/club/TBKDB.h"
#include "app/club/TmpExps.h"
#include "app/club/TmpStats.h"
#include "app/club/TmpSubs.h"
#include "club/ClubTestData.h"
#include "quire/Column.h"
#include "sash/core/Date.h"
#include "sash/core/DateTime.h"
#include "sash/core/LocalCalendar.h"
#include "support/ZoneScope.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// The expected shape of one registered table. An entry's position in the array below is also the
// table's index in the database, so moving an entry changes what is tested. Empty defaults mean a
// table without rows, except for ClubDetails, which the test handles apart.
struct CTableCase
{
    const char* pszName;                  // registered name
    int nColumns;                         // columns in order
    std::vector<std::string> vDefaults;   // the Name column of the default rows, in ID order
};

// The registration order is the file's table order.
const CTableCase s_aTables[] = {
    {"ClubDetails", 3, {}},
    {"Members", 15, {}},
    {"Fixtures", 11, {}},
    {"BalanceSheetItemTypes", 2, {"Other", "Match", "Training"}},
    {"BalanceSheet", 10, {"TOTAL"}},
    {"Subs", 4, {}},
    {"ExpenseTypes", 3, {"Pitch Hire", "Referees Fee", "Clean Kit"}},
    {"Expenses", 3, {}},
    {"Accounts", 5, {"TOTAL"}},
    {"AcctTrans", 8, {}},
    {"TeamSels", 22, {}},
    {"Opponents", 12, {}},
    {"Referees", 8, {}},
    {"MemStatTypes",
     2,
     {"Played", "Trained", "Goals", "Own Goals", "Bookings", "Dismisals", "Substitutions", "Man o/t Match"}},
    {"MemStats", 4, {}},
    {"FixStatTypes", 2, {"Goals For", "Goals Against"}},
    {"FixStats", 4, {}},
    {"OppStatTypes", 2, {}},
    {"OppStats", 4, {}},
    {"RefStatTypes", 2, {}},
    {"RefStats", 4, {}},
};

TEST(TBKDBTest, NewClubHoldsExactlyTheDefaultRowsInRegistrationOrder)
{
    CTBKDB oDB;
    // This must stop the test on a mismatch, because the loop indexes s_aTables by the database's
    // own count.
    ASSERT_EQ(oDB.TableCount(), static_cast<int>(std::size(s_aTables)));
    for (int n = 0; n < oDB.TableCount(); ++n)
    {
        const CTableCase& oCase = s_aTables[n];
        SCOPED_TRACE(oCase.pszName);
        const CTable& oTable = oDB.Table(n);
        EXPECT_STREQ(oTable.Name(), oCase.pszName);
        EXPECT_EQ(oTable.ColumnCount(), oCase.nColumns);
        // The default rows are put in while the database is constructed, yet they must not count
        // as changes, or an untouched new club would look edited.
        EXPECT_FALSE(oTable.Modified());
        // ClubDetails holds a single row whose season depends on the clock, so only the row count
        // is checked here; ClubDetailsRowHoldsTheNewClubTexts checks its texts.
        if (std::string(oCase.pszName) == "ClubDetails")
        {
            EXPECT_EQ(oTable.RowCount(), 1);
            continue;
        }
        // Equal counts are required before vDefaults is indexed by row below.
        ASSERT_EQ(oTable.RowCount(), static_cast<int>(oCase.vDefaults.size()));
        // Some tables may have no such column. The result is used only inside the loop, which does
        // not run for a table without default rows.
        const int nName = oTable.FindColumn("Name");
        for (int nRow = 0; nRow < oTable.RowCount(); ++nRow)
        {
            // Column 0 is the identity and numbering starts at 1: Training, in row 2 of
            // BalanceSheetItemTypes, must have ID 3.
            EXPECT_EQ(oTable.Row(nRow)[0].GetInt(), nRow + 1);
            EXPECT_EQ(oTable.Row(nRow)[nName].GetString(), oCase.vDefaults[nRow]);
        }
    }
    EXPECT_FALSE(oDB.Modified());
}

// The clock the new rows below start from: half past midnight on 1 July 2024
// in London, which is still 30 June by the clock of the world, and local
// midnight of that day.
constexpr int64_t LONDON_1_JULY_0030 = 1719790200;   // 2024-06-30 23:30 UTC
// This is 1800 seconds before the clock above. London is an hour ahead of UTC in summer, so code
// that took midnight in UTC would give a different value and fail the tests.
constexpr int64_t LONDON_1_JULY = 1719788400;        // 2024-06-30 23:00 UTC

TEST(TBKDBTest, ClubDetailsRowHoldsTheNewClubTexts)
{
    // The scope has to come before the database, since the club's row and its season text are made
    // in the constructor. At this moment UTC still has the last day of June, so a season taken
    // from the UTC day would be worked out from the wrong month.
    const CZoneScope oZone("Europe/London", LONDON_1_JULY_0030);
    CTBKDB oDB;
    const CRow& oRow = oDB.m_oClubDetails.Row(0);
    EXPECT_STREQ(oRow[CClubDetails::NAME].GetString(), "Your Club F.C.");
    EXPECT_STREQ(oRow[CClubDetails::LEAGUE].GetString(), "Your League");
    EXPECT_STREQ(oRow[CClubDetails::SEASON].GetString(), "2024/25");   // the local day begins the season
}

TEST(TBKDBTest, TotalRowsHoldTheirFixedValues)
{
    CTBKDB oDB;
    // The total is found through TotalRow and not by position; the null check has to stop the test
    // before the pointer is used.
    const CRow* pItem = oDB.m_oBalanceSheet.TotalRow();
    ASSERT_NE(pItem, nullptr);
    EXPECT_STREQ((*pItem)[CBalSheet::NAME].GetString(), "TOTAL");
    // The expected value is converted through the local calendar, so it holds in whatever zone the
    // test runs.
    EXPECT_EQ((*pItem)[CBalSheet::DATE].GetTimeT(), CLocalCalendar::ToTimeValue(CDate(1, 1, 2038)));
    // Type 1 is Other, the first default row of BalanceSheetItemTypes. The column does not take
    // nulls, so even the total needs a real type.
    EXPECT_EQ((*pItem)[CBalSheet::TYPE_ID].GetInt(), 1);
    EXPECT_EQ((*pItem)[CBalSheet::CREDIT_TYPE].GetInt(), CBalSheet::FIXED_AMOUNT);
    EXPECT_EQ((*pItem)[CBalSheet::DEBIT_TYPE].GetInt(), CBalSheet::FIXED_AMOUNT);
    for (int nColumn : {CBalSheet::CREDIT_TOTAL, CBalSheet::DEBIT_TOTAL, CBalSheet::BALANCE})
        EXPECT_EQ((*pItem)[nColumn].GetInt(), 0);
    EXPECT_STREQ((*pItem)[CBalSheet::NOTES].GetString(), "");

    const CRow* pAccount = oDB.m_oAccounts.TotalRow();
    ASSERT_NE(pAccount, nullptr);
    EXPECT_STREQ((*pAccount)[CAccounts::NAME].GetString(), "TOTAL");
    EXPECT_EQ((*pAccount)[CAccounts::TYPE].GetInt(), CAccounts::FIXED);
    EXPECT_EQ((*pAccount)[CAccounts::BALANCE].GetInt(), 0);
}

// One expected reference from a column to another table. Only the team sheet's keys are nullable:
// a place or a fixture may be left open there, while the other rows listed cannot exist without
// what they refer to.
struct CForeignKeyCase
{
    const char* pszTable;
    const char* pszColumn;
    const char* pszReferred;
    bool bNullable;
};

// For the team sheet's places the list samples the ends of each run, Player1 and Player11, Subs1
// and Subs5.
const CForeignKeyCase s_aForeignKeys[] = {
    {"BalanceSheet", "TypeID", "BalanceSheetItemTypes", false},
    {"Subs", "ItemID", "BalanceSheet", false},
    {"Subs", "MemberID", "Members", false},
    {"Expenses", "ItemID", "BalanceSheet", false},
    {"Expenses", "TypeID", "ExpenseTypes", false},
    {"TeamSels", "Player1", "Members", true},
    {"TeamSels", "Player11", "Members", true},
    {"TeamSels", "Subs1", "Members", true},
    {"TeamSels", "Subs5", "Members", true},
    {"TeamSels", "FixtureID", "Fixtures", true},
    {"AcctTrans", "AccountID", "Accounts", false},
    {"MemStats", "TypeID", "MemStatTypes", false},
    {"FixStats", "TypeID", "FixStatTypes", false},
    {"OppStats", "TypeID", "OppStatTypes", false},
    {"RefStats", "TypeID", "RefStatTypes", false},
};

TEST(TBKDBTest, ForeignKeysReferToTheIdentityOfTheirTable)
{
    CTBKDB oDB;
    for (const CForeignKeyCase& oCase : s_aForeignKeys)
    {
        SCOPED_TRACE(std::string(oCase.pszTable) + "." + oCase.pszColumn);
        const CTable& oTable = oDB.Table(oDB.FindTable(oCase.pszTable));
        const int nColumn = oTable.FindColumn(oCase.pszColumn);
        // An unknown column name gives -1, which must not be used as an index on the next line.
        ASSERT_NE(nColumn, -1);
        const CColumn& oColumn = oTable.Column(nColumn);
        EXPECT_TRUE(oColumn.ForeignKey());
        // The referring column is a plain integer, although the column it points to is an
        // identity.
        EXPECT_EQ(oColumn.ColType(), QRCT_INT);
        EXPECT_EQ(oColumn.Nullable(), oCase.bNullable);
        ASSERT_NE(oColumn.FKTable(), nullptr);
        EXPECT_STREQ(oColumn.FKTable()->Name(), oCase.pszReferred);
        // Keys point at column 0, where the tables keep their identity.
        EXPECT_EQ(oColumn.FKColumn(), 0);
    }
    // The statistics' owners are kept by value, not as keys.
    EXPECT_FALSE(oDB.m_oMemStats.Column(CStats::OWNER_ID).ForeignKey());
}

TEST(TBKDBTest, NewRowsHoldTheirStartingValues)
{
    const CZoneScope oZone("Europe/London", LONDON_1_JULY_0030);
    CTBKDB oDB;
    // CreateRow gives a row that is not yet in the table, so the starting values are read without
    // adding anything.
    const auto pMember = oDB.m_oMembers.CreateRow();
    EXPECT_TRUE((*pMember)[CMembers::IS_AVAILABLE].GetBool());
    EXPECT_FALSE((*pMember)[CMembers::IS_REGISTERED].GetBool());
    EXPECT_EQ((*pMember)[CMembers::BALANCE].GetInt(), 0);

    const auto pFixture = oDB.m_oFixtures.CreateRow();
    EXPECT_EQ((*pFixture)[CFixtures::DATE].GetTimeT(), LONDON_1_JULY);   // the day, from its local midnight

    const auto pItem = oDB.m_oBalanceSheet.CreateRow();
    const auto pStat = oDB.m_oMemStats.CreateRow();
    // The expected default is the named constant, so a new item starts as Other until another type
    // is picked.
    EXPECT_EQ((*pItem)[CBalSheet::TYPE_ID].GetInt(), CBalanceSheetItemTypes::OTHER);
    // Items and statistics are dated by the day, as their sheets pick them,
    // so that an SQL database holds them as dates.
    for (const CField* pDate : {&(*pItem)[CBalSheet::DATE], &(*pStat)[CStats::DATE]})
        EXPECT_EQ(pDate->GetTimeT(), LONDON_1_JULY);
    // The three tables are of different classes, and the braced list needs one common type, hence
    // the casts to the base pointer.
    for (const CTable* pTable : {static_cast<const CTable*>(&oDB.m_oFixtures), static_cast<const CTable*>(&oDB.m_oBalanceSheet),
                                 static_cast<const CTable*>(&oDB.m_oMemStats)})
        EXPECT_TRUE(pTable->Column(pTable->FindColumn("Date")).DateOnly()) << pTable->Name();
    EXPECT_FALSE(oDB.m_oTeamSels.Column(CTeamSels::DATE).DateOnly());   // a sheet may come to hold the kick-off
}

TEST(TBKDBTest, TeamSheetPlacesStartEmptyAndCanBeEmptiedAgain)
{
    CTBKDB oDB;
    CClubTestData oData(oDB);
    const CRow& oMember = oData.AddMember("Jo", "Bloggs");
    auto pSheet = oDB.m_oTeamSels.CreateRow();
    // The places are consecutive columns from FIRST_PLACE on, which lets one loop cover players
    // and substitutes. Null stands for an empty place, since 0 would be a key to no member.
    for (int nPlace = CTeamSels::FIRST_PLACE; nPlace < CTeamSels::FIRST_PLACE + CTeamSels::NUM_PLACES; ++nPlace)
        EXPECT_TRUE((*pSheet)[nPlace].IsNull()) << nPlace;
    // Compares the column constants with the real names at the end of the places. A column
    // inserted among them without its constant would shift the names and show up here.
    EXPECT_STREQ(oDB.m_oTeamSels.Column(CTeamSels::SUBS5).Name(), "Subs5");
    EXPECT_STREQ(oDB.m_oTeamSels.Column(CTeamSels::NOTES).Name(), "Notes");
    EXPECT_EQ((*pSheet)[CTeamSels::FORMATION].GetInt(), CTeamSels::FORMATION_442);
    EXPECT_TRUE((*pSheet)[CTeamSels::FIXTURE_ID].IsNull());

    // The table takes the row over and pSheet is empty afterwards, so the rest works on the stored
    // row.
    CRow& oSheet = *oDB.m_oTeamSels.InsertRow(std::move(pSheet), true);
    oSheet[CTeamSels::PLAYER11] = oMember[CMembers::ID].GetInt();
    // Jo is the first member of a table without default rows, and so has ID 1.
    EXPECT_EQ(oSheet[CTeamSels::PLAYER11].GetInt(), 1);
    // Emptying a place works by assigning null, which relies on the column being nullable.
    oSheet[CTeamSels::PLAYER11] = null;
    EXPECT_TRUE(oSheet[CTeamSels::PLAYER11].IsNull());
}

// The columns version 2 added, as the ledger and the team sheet read them:
// types, lengths in characters; and what a new transaction holds.
TEST(TBKDBTest, NewColumnsHoldTheirTypesAndATransactionStartsTodayNotCleared)
{
    CTBKDB oDB;
    const struct
    {
        // A reference into oDB, so the array has to be declared after the database and must not
        // outlive it.
        const CTable& rTable;
        int nColumn;
        const char* pszName;
        QRColType eType;
        // Zero for the types that have no length of their own, such as integers, dates and
        // booleans.
        int nLength;
        bool bNullable;
    } aColumns[] = {
        {oDB.m_oAcctTrans, CAcctTrans::ID, "ID", QRCT_IDENTITY, 0, false},
        {oDB.m_oAcctTrans, CAcctTrans::ACCOUNT_ID, "AccountID", QRCT_INT, 0, false},
        {oDB.m_oAcctTrans, CAcctTrans::DATE, "Date", QRCT_DATETIME, 0, false},
        {oDB.m_oAcctTrans, CAcctTrans::DESCRIPTION, "Description", QRCT_FXDSTR, 100, false},
        {oDB.m_oAcctTrans, CAcctTrans::REFERENCE, "Reference", QRCT_FXDSTR, 30, false},
        {oDB.m_oAcctTrans, CAcctTrans::AMOUNT, "Amount", QRCT_INT, 0, false},
        {oDB.m_oAcctTrans, CAcctTrans::CLEARED, "Cleared", QRCT_BOOL, 0, false},
        {oDB.m_oAcctTrans, CAcctTrans::NOTES, "Notes", QRCT_VARSTR, 512, false},
        {oDB.m_oTeamSels, CTeamSels::FORMATION, "Formation", QRCT_INT, 0, false},
        {oDB.m_oTeamSels, CTeamSels::FIXTURE_ID, "FixtureID", QRCT_INT, 0, true},
    };
    for (const auto& c : aColumns)
    {
        SCOPED_TRACE(c.pszName);
        const CColumn& rColumn = c.rTable.Column(c.nColumn);
        // The column was fetched by its constant, so comparing the name proves that constant and
        // column order still agree.
        EXPECT_STREQ(rColumn.Name(), c.pszName);
        EXPECT_EQ(rColumn.ColType(), c.eType);
        EXPECT_EQ(rColumn.Length(), c.nLength);
        EXPECT_EQ(rColumn.Nullable(), c.bNullable);
    }
    const auto pLine = oDB.m_oAcctTrans.CreateRow();
    // The date is the local midnight that begins today, not the time of creation.
    EXPECT_EQ((*pLine)[CAcctTrans::DATE].GetTimeT(), CLocalCalendar::ToTimeValue(CDate::Today()));
    EXPECT_FALSE((*pLine)[CAcctTrans::CLEARED].GetBool());
    EXPECT_EQ((*pLine)[CAcctTrans::AMOUNT].GetInt(), 0);
    EXPECT_STREQ((*pLine)[CAcctTrans::NOTES].GetString(), "");
}

TEST(TBKDBTest, FirstRowsAddedGetTheNextIdentities)
{
    CTBKDB oDB;
    CClubTestData oData(oDB);
    // Members starts empty, so its first row gets 1. BalanceSheet and Accounts already hold TOTAL
    // with ID 1, so the first item and the first account each get 2.
    EXPECT_EQ(oData.AddMember("Jo", "Bloggs")[CMembers::ID].GetInt(), 1);
    EXPECT_EQ(oData.AddItem("Match", CBalSheet::NO_AMOUNT, 0, {})[CBalSheet::ID].GetInt(), 2);
    EXPECT_EQ(oData.AddAccount("Bank", 100)[CAccounts::ID].GetInt(), 2);
    // The counterpart of the new club's check: once rows are added, the database counts as
    // changed.
    EXPECT_TRUE(oDB.Modified());
}

TEST(TBKDBTest, WorkingTablesAreNeverRegistered)
{
    CTBKDB oDB;
    // Both tables hold subs lines over the same members and differ in the last argument. With true
    // a member may appear on one line only, with false on several, as the Unique checks below
    // show.
    CTmpSubs oItemLines(oDB, oDB.m_oMembers, true);
    CTmpSubs oMemberLines(oDB, oDB.m_oMembers, false);
    CTmpExps oExps(oDB, oDB.m_oExpenseTypes);
    CTmpStats oStats(oDB, oDB.m_oMemStatTypes);
    // Four working tables now exist on this database, yet the count must be unchanged, so none of
    // them joins the registered tables.
    EXPECT_EQ(oDB.TableCount(), CTBKDB::NUM_TABLES);
    for (const char* pszName : {"#TmpSubs", "#TmpExps", "#TmpStats"})
        EXPECT_EQ(oDB.FindTable(pszName), -1) << pszName;
    EXPECT_TRUE(oItemLines.Column(CTmpSubs::MEMBER_ID).Unique());
    EXPECT_FALSE(oMemberLines.Column(CTmpSubs::MEMBER_ID).Unique());
    EXPECT_TRUE(oItemLines.Column(CTmpSubs::MEMBER_ID).ForeignKey());

    const auto pLine = oItemLines.CreateRow();
    // A new line starts with no item date or name; null keeps that distinct from an empty text or
    // a zero date.
    EXPECT_TRUE((*pLine)[CTmpSubs::ITEM_DATE].IsNull());
    EXPECT_TRUE((*pLine)[CTmpSubs::ITEM_NAME].IsNull());
    const auto pExp = oExps.CreateRow();
    EXPECT_TRUE((*pExp)[CTmpExps::ITEM_NAME].IsNull());
    EXPECT_STREQ(oStats.Column(CTmpStats::NAME).Name(), "Name");
}
}   // namespace
