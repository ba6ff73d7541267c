/*
 * Runs the same generic checks over every table and then the checks that know what particular
 * tables mean, all of them adding to one CFaultList whose lines become the report. Stored amounts
 * are compared with sums worked out afresh from the subscription, expense and transaction lines.
 * Sums by item, member or account are gathered into a map once, so that each row needs one lookup
 * instead of another scan of the lines. The sums stay in 64 bits for the comparisons and are
 * clamped only to be printed. No check changes the club, so a fault found by one does not alter
 * what the next one sees.
 */
#include "app/club/ClubCheck.h"

#include "app/club/ClubRows.h"
#include "app/club/FaultList.h"
#include "app/club/Money.h"
#include "app/club/TBKDB.h"
#include "quire/Column.h"
#include "quire/Field.h"
#include "quire/Row.h"
#include "quire/UniqueIndex.h"
#include "sash/core/Utf8.h"

#include <cmath>
#include <limits>
#include <set>
#include <utility>

namespace
{
// Formats an amount for a fault line. Clamp brings a 64-bit sum into the range that Format takes,
// so an extreme sum is shown as the limit; the comparisons that lead to a fault use the unclamped
// value.
CString Money(int64_t nPence)
{
    return CMoney::Format(CMoney::Clamp(nPence));
}
}   // namespace

CStrArray CClubCheck::Faults() const
{
    CFaultList oFaults;
    // The generic checks come first, so an empty required field or a dangling reference is listed
    // before the faults in meaning that may follow from it.
    for (int n = 0; n < m_oDB.TableCount(); ++n)
        CheckTable(m_oDB.Table(n), oFaults);
    CheckClubDetails(oFaults);
    CheckBalanceSheet(oFaults);
    CheckAccounts(oFaults);
    CheckSubs(oFaults);
    CheckMembers(oFaults);
    CheckTeamSheets(oFaults);
    CheckTransactions(oFaults);
    return oFaults.Lines();
}

CString CClubCheck::Summary() const
{
    // Leaves the TOTAL row out of the count, since it is no item or account: 5 rows with a TOTAL
    // row count as 4, and 5 rows without one as 5.
    const auto Items = [](const CTable& rTable, const CRow* pTotal) {
        return rTable.RowCount() - (pTotal != nullptr ? 1 : 0);
    };
    CString strSummary;
    strSummary.Format("%d members, %d fixtures, %d balance-sheet items, %d accounts, "
                      "%d team sheets, %d opponents, %d referees, %d subscription lines, "
                      "%d expense lines, %d statistics",
                      m_oDB.m_oMembers.RowCount(), m_oDB.m_oFixtures.RowCount(),
                      Items(m_oDB.m_oBalanceSheet, m_oDB.m_oBalanceSheet.TotalRow()),
                      Items(m_oDB.m_oAccounts, m_oDB.m_oAccounts.TotalRow()), m_oDB.m_oTeamSels.RowCount(),
                      m_oDB.m_oOpponents.RowCount(), m_oDB.m_oReferees.RowCount(), m_oDB.m_oSubs.RowCount(),
                      m_oDB.m_oExpenses.RowCount(),
                      m_oDB.m_oMemStats.RowCount() + m_oDB.m_oFixStats.RowCount() + m_oDB.m_oOppStats.RowCount() +
                          m_oDB.m_oRefStats.RowCount());
    return strSummary;
}

void CClubCheck::CheckTable(const CTable& rTable, CFaultList& rFaults) const
{
    CheckIndexes(rTable, rFaults);
    // An identity column of -1 means that the table has none. A counter at the largest int cannot
    // go up by one without overflowing, so no further row could get an ID.
    if (rTable.IdentityColumn() != -1 && rTable.IdentityValue() == std::numeric_limits<int>::max())
        rFaults.Add(rTable, "%s: the last identity issued, %d, leaves none to issue", rTable.Name(),
                    rTable.IdentityValue());
    for (int n = 0; n < rTable.RowCount(); ++n)
        CheckRow(rTable, n, rFaults);
}

// Checks that each unique column has an index, that the index holds as many rows as the table, and
// that looking up a row's value leads back to that same row.
void CClubCheck::CheckIndexes(const CTable& rTable, CFaultList& rFaults) const
{
    for (int k = 0; k < rTable.ColumnCount(); ++k)
    {
        const CColumn& rColumn = rTable.Column(k);
        if (!rColumn.Unique())
            continue;
        const auto* pIndex = dynamic_cast<const CUniqueIndex*>(rColumn.Index());
        if (pIndex == nullptr)
        {
            rFaults.Add(rTable, "%s: the unique column \"%s\" has no index", rTable.Name(), rColumn.Name());
            // The checks below need the index, so the column is left here.
            continue;
        }
        if (pIndex->RowCount() != rTable.RowCount())
            rFaults.Add(rTable, "%s: the index of \"%s\" holds %d rows, the table %d", rTable.Name(), rColumn.Name(),
                        pIndex->RowCount(), rTable.RowCount());
        for (int n = 0; n < rTable.RowCount(); ++n)
        {
            const CField& rField = rTable.Row(n)[k];
            // Compares the addresses of the rows, not their values, and so finds duplicates too:
            // when two rows share a value, the lookup returns one row for both, and at least one
            // of them is reported. A null has no value to look up and is passed over.
            if (!rField.IsNull() && pIndex->FindRow(rField.GetValue()) != &rTable.Row(n))
                rFaults.Add(rTable, "%s row %d: the index of \"%s\" does not lead to the row (%s)", rTable.Name(),
                            n + 1, rColumn.Name(), static_cast<const char*>(rField.DebugText()));
        }
    }
}

void CClubCheck::CheckRow(const CTable& rTable, int nRow, CFaultList& rFaults) const
{
    const CRow& rRow = rTable.Row(nRow);
    for (int k = 0; k < rTable.ColumnCount(); ++k)
    {
        const CColumn& rColumn = rTable.Column(k);
        const CField& rField = rRow[k];
        if (rField.IsNull())
        {
            if (!rColumn.Nullable())
                rFaults.Add(rTable, "%s row %d: \"%s\" is empty", rTable.Name(), nRow + 1, rColumn.Name());
            // A null is a fault only in a required column, and either way it has no value for the
            // checks below.
            continue;
        }
        if (rColumn.StgType() == QRST_STRING)
        {
            // The limit is in characters, not bytes: an accented letter that takes two bytes in
            // UTF-8 counts once. A negative length marks text that is not valid UTF-8, which
            // therefore has no character count to compare.
            const int nChars = CUtf8::Length(rField.GetString());
            if (nChars < 0)
                rFaults.Add(rTable, "%s row %d: \"%s\" is not UTF-8 text", rTable.Name(), nRow + 1, rColumn.Name());
            else if (nChars > rColumn.Length())
                rFaults.Add(rTable, "%s row %d: \"%s\" holds %d characters, more than %d", rTable.Name(), nRow + 1,
                            rColumn.Name(), nChars, rColumn.Length());
        }
        // An optional reference left null never gets here, so only a value that is set must be
        // found in the table it refers to.
        if (rColumn.ForeignKey() && rColumn.FKTable() != nullptr &&
            rColumn.FKTable()->SelectRow(rColumn.FKColumn(), rField.GetValue()) == nullptr)
            rFaults.Add(rTable, "%s row %d: \"%s\" %d refers to no row of %s", rTable.Name(), nRow + 1, rColumn.Name(),
                        rField.GetInt(), rColumn.FKTable()->Name());
        // IDs are issued upwards from the counter, so a row whose ID is above it would in time
        // share that ID with a new row. With the counter at 7 and a row of ID 9, the numbers still
        // to be issued include 9.
        if (k == rTable.IdentityColumn() && rField.GetInt() > rTable.IdentityValue())
            rFaults.Add(rTable, "%s row %d: \"%s\" %d is above the last identity issued, %d", rTable.Name(), nRow + 1,
                        rColumn.Name(), rField.GetInt(), rTable.IdentityValue());
        // An infinity or not-a-number read by an older program: nothing adds, sorts or prints it sensibly.
        if (rColumn.ColType() == QRCT_DOUBLE && !std::isfinite(rField.GetDouble()))
            rFaults.Add(rTable, "%s row %d: \"%s\" is not a finite number (%g)", rTable.Name(), nRow + 1,
                        rColumn.Name(), rField.GetDouble());
    }
}

void CClubCheck::CheckClubDetails(CFaultList& rFaults) const
{
    const CClubDetails& rDetails = m_oDB.m_oClubDetails;
    if (rDetails.RowCount() != 1)
        rFaults.Add(rDetails, "ClubDetails: %d rows instead of one", rDetails.RowCount());
}

void CClubCheck::CheckBalanceSheet(CFaultList& rFaults) const
{
    // The lines summed once per table rather than once per item.
    const CSums mapIncome = CClubRows::SumBy(m_oDB.m_oSubs, CSubs::ITEM_ID, CSubs::PAID);
    const CSums mapExpenses = CClubRows::SumBy(m_oDB.m_oExpenses, CExpenses::ITEM_ID, CExpenses::PAID);
    const CBalSheet& rBalSheet = m_oDB.m_oBalanceSheet;
    // The TOTAL row goes through CheckItem as well, which checks its Balance and leaves its two
    // sums to CheckBalanceSheetTotal.
    for (int n = 0; n < rBalSheet.RowCount(); ++n)
        CheckItem(rBalSheet.Row(n), mapIncome, mapExpenses, rFaults);
    CheckBalanceSheetTotal(rFaults);
}

void CClubCheck::CheckItem(const CRow& rItem, const CSums& mapIncome, const CSums& mapExpenses,
                           CFaultList& rFaults) const
{
    // An item without lines has no entry in the map, and its sum is 0.
    const auto SumOf = [](const CSums& mapSums, int iItemID) {
        const auto it = mapSums.find(iItemID);
        return (it != mapSums.end()) ? it->second : 0;
    };
    const int iItemID = rItem[CBalSheet::ID].GetInt();
    const int nCredit = rItem[CBalSheet::CREDIT_TOTAL].GetInt();
    const int nDebit = rItem[CBalSheet::DEBIT_TOTAL].GetInt();
    const int nBalance = rItem[CBalSheet::BALANCE].GetInt();
    // Subtracts in 64 bits because the difference of two ints may not fit in one: 2,000,000,000 -
    // (-2,000,000,000) is 4,000,000,000. The rule holds for the TOTAL row too, so it is tested
    // before that row is left below.
    if (static_cast<int64_t>(nCredit) - nDebit != nBalance)
        rFaults.Add(m_oDB.m_oBalanceSheet,
                    "BalanceSheet item %d \"%s\": Balance %s is not CreditTotal %s - DebitTotal %s", iItemID,
                    rItem[CBalSheet::NAME].GetString(), static_cast<const char*>(Money(nBalance)),
                    static_cast<const char*>(Money(nCredit)), static_cast<const char*>(Money(nDebit)));
    if (CBalSheet::IsTotalRow(rItem))
        return;   // its amounts are sums, checked with the TOTAL row
    CheckItemAmount(rItem, "Credit", CBalSheet::CREDIT_TYPE, CBalSheet::CREDIT_TOTAL, SumOf(mapIncome, iItemID),
                    rFaults);
    CheckItemAmount(rItem, "Debit", CBalSheet::DEBIT_TYPE, CBalSheet::DEBIT_TOTAL, SumOf(mapExpenses, iItemID),
                    rFaults);
}

// Checks one side of an item, income or expenditure, by its type. pszWhat is the prefix of the
// column names in the messages, so "Credit" gives CreditType and CreditTotal. With lines of 1000
// and 400, type 2 needs a total of 1400 and type 0 a total of 0, because lines may stay on an item
// whose type does not use them. A fixed amount may be anything and is not compared.
void CClubCheck::CheckItemAmount(const CRow& rItem, const char* pszWhat, int nTypeColumn, int nTotalColumn,
                                 int64_t nLinesSum, CFaultList& rFaults) const
{
    const CBalSheet& rBalSheet = m_oDB.m_oBalanceSheet;
    const int nType = rItem[nTypeColumn].GetInt();
    const int nTotal = rItem[nTotalColumn].GetInt();
    const int iItemID = rItem[CBalSheet::ID].GetInt();
    const char* pszName = rItem[CBalSheet::NAME].GetString();
    if (nType < CBalSheet::NO_AMOUNT || nType > CBalSheet::FROM_LINES)
        rFaults.Add(rBalSheet, "BalanceSheet item %d \"%s\": %sType %d is not 0, 1 or 2", iItemID, pszName, pszWhat,
                    nType);
    else if (nType == CBalSheet::NO_AMOUNT && nTotal != 0)
        rFaults.Add(rBalSheet, "BalanceSheet item %d \"%s\": %sType 0 with %sTotal %s", iItemID, pszName, pszWhat,
                    pszWhat, static_cast<const char*>(Money(nTotal)));
    else if (nType == CBalSheet::FROM_LINES && nTotal != nLinesSum)
        rFaults.Add(rBalSheet, "BalanceSheet item %d \"%s\": %sTotal %s is not the sum of its lines, %s", iItemID,
                    pszName, pszWhat, static_cast<const char*>(Money(nTotal)),
                    static_cast<const char*>(Money(nLinesSum)));
}

void CClubCheck::CheckBalanceSheetTotal(CFaultList& rFaults) const
{
    const CBalSheet& rBalSheet = m_oDB.m_oBalanceSheet;
    const CRow* pTotal = rBalSheet.TotalRow();
    if (pTotal == nullptr)
    {
        rFaults.Add(rBalSheet, "BalanceSheet: the TOTAL row (ID 1) is missing");
        return;
    }
    const int anColumns[] = {CBalSheet::CREDIT_TOTAL, CBalSheet::DEBIT_TOTAL, CBalSheet::BALANCE};
    for (int nColumn : anColumns)
    {
        // Sum runs over every row, the TOTAL row included, so that row's own amount is taken off
        // again. Items of 300 and 200 with a TOTAL of 450 give 950 - 450 = 500, which differs from
        // 450 and is reported.
        const int64_t nSum = CClubRows::Sum(rBalSheet, nColumn) - (*pTotal)[nColumn].GetInt();
        if ((*pTotal)[nColumn].GetInt() != nSum)
            rFaults.Add(rBalSheet, "BalanceSheet TOTAL: %s %s is not the sum of the items, %s",
                        rBalSheet.Column(nColumn).Name(), static_cast<const char*>(Money((*pTotal)[nColumn].GetInt())),
                        static_cast<const char*>(Money(nSum)));
    }
}

void CClubCheck::CheckAccounts(CFaultList& rFaults) const
{
    const CAccounts& rAccounts = m_oDB.m_oAccounts;
    const CRow* pTotal = rAccounts.TotalRow();
    if (pTotal == nullptr)
    {
        rFaults.Add(rAccounts, "Accounts: the TOTAL row (ID 1) is missing");
        return;
    }
    const int nTotal = (*pTotal)[CAccounts::BALANCE].GetInt();
    // As on the balance sheet, the sum over all rows includes the TOTAL row's own balance, which
    // is taken off to leave the accounts.
    const int64_t nSum = CClubRows::Sum(rAccounts, CAccounts::BALANCE) - nTotal;
    if (nTotal != nSum)
        rFaults.Add(rAccounts, "Accounts TOTAL: Balance %s is not the sum of the accounts, %s",
                    static_cast<const char*>(Money(nTotal)), static_cast<const char*>(Money(nSum)));
    // A transactional account's balance is what its transactions add up to.
    const auto mapSums = CClubRows::SumBy(m_oDB.m_oAcctTrans, CAcctTrans::ACCOUNT_ID, CAcctTrans::AMOUNT);
    for (int n = 0; n < rAccounts.RowCount(); ++n)
    {
        const CRow& rAccount = rAccounts.Row(n);
        // Only transactional accounts have a balance that follows from transactions; the TOTAL row
        // was checked above, and the balance of any other account is typed.
        if (CAccounts::IsTotalRow(rAccount) || rAccount[CAccounts::TYPE].GetInt() != CAccounts::TRANSACTIONAL)
            continue;
        const int iAccountID = rAccount[CAccounts::ID].GetInt();
        const auto it = mapSums.find(iAccountID);
        // An account without transactions is missing from the map and must have a balance of 0.
        const int64_t nTransactions = (it != mapSums.end()) ? it->second : 0;
        const int nBalance = rAccount[CAccounts::BALANCE].GetInt();
        if (nBalance != nTransactions)
            rFaults.Add(rAccounts, "Accounts ID %d \"%s\": Balance %s is not the sum of its transactions, %s",
                        iAccountID, rAccount[CAccounts::NAME].GetString(), static_cast<const char*>(Money(nBalance)),
                        static_cast<const char*>(Money(nTransactions)));
    }
}

// Finds members who have more than one line on the same item.
void CClubCheck::CheckSubs(CFaultList& rFaults) const
{
    const CSubs& rSubs = m_oDB.m_oSubs;
    std::set<std::pair<int, int>> setLines;   // (item, member) seen
    for (int n = 0; n < rSubs.RowCount(); ++n)
    {
        const CRow& rLine = rSubs.Row(n);
        const int iItemID = rLine[CSubs::ITEM_ID].GetInt();
        const int iMemberID = rLine[CSubs::MEMBER_ID].GetInt();
        // emplace returns false in second when the pair is already in the set, so the first line
        // of a pair passes and each later one is reported: three lines for one member on one item
        // give two faults.
        if (!setLines.emplace(iItemID, iMemberID).second)
            rFaults.Add(rSubs, "Subs row %d: member %d has a second line on item %d", n + 1, iMemberID, iItemID);
    }
}

// Checks each member's stored balance against their subscription lines.
void CClubCheck::CheckMembers(CFaultList& rFaults) const
{
    // The net is paid less fee, so a member who owes money is negative: a fee of 500 with 300 paid
    // gives -200. A member without lines is not in the map and is expected to have 0.
    const auto mapBalances = CClubRows::NetBy(m_oDB.m_oSubs, CSubs::MEMBER_ID, CSubs::PAID, CSubs::FEE);
    const CMembers& rMembers = m_oDB.m_oMembers;
    for (int n = 0; n < rMembers.RowCount(); ++n)
    {
        const CRow& rMember = rMembers.Row(n);
        const int iMemberID = rMember[CMembers::ID].GetInt();
        const auto it = mapBalances.find(iMemberID);
        const int64_t nExpected = (it != mapBalances.end()) ? it->second : 0;
        const int nBalance = rMember[CMembers::BALANCE].GetInt();
        if (nBalance != nExpected)
            rFaults.Add(rMembers, "Members ID %d \"%s %s\": Balance %s is not paid - fees over their lines, %s",
                        iMemberID, rMember[CMembers::FORENAME].GetString(), rMember[CMembers::SURNAME].GetString(),
                        static_cast<const char*>(Money(nBalance)), static_cast<const char*>(Money(nExpected)));
    }
}

void CClubCheck::CheckTeamSheets(CFaultList& rFaults) const
{
    const CTeamSels& rTeamSels = m_oDB.m_oTeamSels;
    for (int n = 0; n < rTeamSels.RowCount(); ++n)
    {
        const CRow& rSheet = rTeamSels.Row(n);
        const CField& rFormation = rSheet[CTeamSels::FORMATION];
        // A null formation is taken as 4-4-2 here, so that it passes the test below and is not
        // reported a second time as an unknown formation.
        const int nFormation = rFormation.IsNull() ? CTeamSels::FORMATION_442 : rFormation.GetInt();   // null: above
        if (nFormation != CTeamSels::FORMATION_442 && nFormation != CTeamSels::FORMATION_532)
            rFaults.Add(rTeamSels, "TeamSels ID %d: Formation %d is neither 0 (4-4-2) nor 1 (5-3-2)",
                        rSheet[CTeamSels::ID].GetInt(), nFormation);
    }
}

void CClubCheck::CheckTransactions(CFaultList& rFaults) const
{
    const CAcctTrans& rAcctTrans = m_oDB.m_oAcctTrans;
    for (int n = 0; n < rAcctTrans.RowCount(); ++n)
    {
        const CField& rAccount = rAcctTrans.Row(n)[CAcctTrans::ACCOUNT_ID];
        // The TOTAL row is a real row of the accounts table, so looking up its ID succeeds and a
        // reference to it needs this test of its own. A null account has no ID to compare.
        if (!rAccount.IsNull() && rAccount.GetInt() == CAccounts::TOTAL_ID)
            rFaults.Add(rAcctTrans, "AcctTrans ID %d: a transaction of the TOTAL row, which is no account",
                        rAcctTrans.Row(n)[CAcctTrans::ID].GetInt());
    }
}
