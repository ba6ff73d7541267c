/*
 * Orders, totals, imports and saves account transactions held in table rows. Rows puts an
 * account's rows in ledger order, and that same vector feeds RunningBalances, Lines and Apply,
 * which refer to rows by their position in it. Save carries the working lines back into the stored
 * table, matching them by transaction ID, where 0 marks a line not stored yet. OpenStoredBalances
 * gives older accounts a first line.
 */
#include "app/club/Ledger.h"

#include "app/club/Accounts.h"
#include "app/club/AcctTrans.h"
#include "app/club/ClubDates.h"
#include "app/club/ClubRows.h"
#include "app/club/TmpTrans.h"
#include "quire/Field.h"
#include "quire/Row.h"
#include "sash/core/LocalCalendar.h"

#include <algorithm>
#include <climits>
#include <unordered_map>
#include <unordered_set>

// Returns pointers into rTrans, not copies, so they hold only while those rows stay in the table.
std::vector<CRow*> CLedger::Rows(const CTable& rTrans, int iAccountID)
{
    struct Entry
    {
        CRow* pRow;
        time_t tDate;
        int nOrder;   // the transaction's ID; a line the sheet added after every stored one
    };
    std::vector<Entry> vEntries;
    for (int n = 0; n < rTrans.RowCount(); ++n)
    {
        CRow& rRow = rTrans.Row(n);
        if (iAccountID != ALL_ROWS && rRow[CAcctTrans::ACCOUNT_ID].GetInt() != iAccountID)
            continue;
        const int iID = rRow[CAcctTrans::ID].GetInt();
        // A line without an ID sorts as INT_MAX: on one day, IDs 7, 0 and 3 come out as 3, 7, 0.
        // Several such lines tie, and the stable sort keeps them in table order.
        vEntries.push_back({&rRow, rRow[CAcctTrans::DATE].GetTimeT(), iID != 0 ? iID : INT_MAX});
    }
    std::stable_sort(vEntries.begin(), vEntries.end(), [](const Entry& r1, const Entry& r2) {
        return r1.tDate != r2.tDate ? r1.tDate < r2.tDate : r1.nOrder < r2.nOrder;
    });
    std::vector<CRow*> vRows;
    for (const Entry& rEntry : vEntries)
        vRows.push_back(rEntry.pRow);
    return vRows;
}

std::vector<int64_t> CLedger::RunningBalances(const std::vector<CRow*>& vRows)
{
    std::vector<int64_t> vBalances;
    int64_t nBalance = 0;
    // Amounts 1000, -250 and 300 give 1000, 750 and 1050; no rows give an empty result.
    for (const CRow* pRow : vRows)
        vBalances.push_back(nBalance += (*pRow)[CAcctTrans::AMOUNT].GetInt());
    return vBalances;
}

std::vector<CStatementImport::Line> CLedger::Lines(const std::vector<CRow*>& vRows)
{
    std::vector<CStatementImport::Line> vLines;
    for (const CRow* pRow : vRows)
    {
        CStatementImport::Line oLine;
        oLine.oDate = CLocalCalendar::ToDate(static_cast<int32_t>((*pRow)[CAcctTrans::DATE].GetTimeT()));
        oLine.strDescription = (*pRow)[CAcctTrans::DESCRIPTION].GetString();
        oLine.strReference = (*pRow)[CAcctTrans::REFERENCE].GetString();
        oLine.nAmount = (*pRow)[CAcctTrans::AMOUNT].GetInt();
        oLine.bCleared = (*pRow)[CAcctTrans::CLEARED].GetBool();
        vLines.push_back(std::move(oLine));
    }
    return vLines;
}

// The numbers in ToClear are positions in vRows, so vRows must be the vector whose Lines the
// import was prepared with; reordering it in between would clear the wrong rows. Positions outside
// it are skipped.
int CLedger::Apply(CTable& rTrans, int iAccountID, const std::vector<CRow*>& vRows, const CStatementImport& rImport)
{
    for (const int nRow : rImport.ToClear())
        if (nRow >= 0 && nRow < static_cast<int>(vRows.size()))
            (*vRows[nRow])[CAcctTrans::CLEARED] = true;
    if (!rImport.ToClear().empty())
        rTrans.SetModified(true);
    int nAdded = 0;
    for (const CStatementImport::Line& rLine : rImport.Kept())
    {
        std::unique_ptr<CRow> pRow = rTrans.CreateRow();
        (*pRow)[CAcctTrans::ACCOUNT_ID] = iAccountID;
        (*pRow)[CAcctTrans::DATE] = static_cast<time_t>(CLocalCalendar::ToTimeValue(rLine.oDate));
        (*pRow)[CAcctTrans::DESCRIPTION] = rLine.strDescription.c_str();
        (*pRow)[CAcctTrans::REFERENCE] = rLine.strReference.c_str();
        (*pRow)[CAcctTrans::AMOUNT] = rLine.nAmount;
        (*pRow)[CAcctTrans::CLEARED] = true;
        // A null result is a line that was not inserted, so it is left out of the count.
        if (rTrans.InsertRow(std::move(pRow), true) != nullptr)
            ++nAdded;
    }
    return nAdded;
}

// Works in three passes: delete, update, insert. Inserting must come last, because a newly
// inserted row has no entry in mapKept and the delete pass would remove it again.
void CLedger::Save(CAcctTrans& rTrans, int iAccountID, const CTmpTrans& rLines)
{
    if (!rLines.Modified())
        return;
    // The pointers refer to rows of rLines, which stays unchanged throughout.
    std::unordered_map<int, const CRow*> mapKept;   // AcctTrans ID -> the working line
    for (int n = 0; n < rLines.RowCount(); ++n)
        if (const int iID = rLines.Row(n)[CAcctTrans::ID].GetInt(); iID != 0)
            mapKept[iID] = &rLines.Row(n);
    // Rows of other accounts never match, so they survive although their IDs are not in mapKept.
    CClubRows::DeleteWhere(rTrans, [&](const CRow& rRow) {
        return rRow[CAcctTrans::ACCOUNT_ID].GetInt() == iAccountID &&
               mapKept.count(rRow[CAcctTrans::ID].GetInt()) == 0;
    });
    // Only a field that differs is written, so an unchanged line stays unchanged.
    const auto CopyInto = [](CRow& rRow, const CRow& rLine) {
        // Runs over the column range DATE to NOTES, so a column placed outside it is not saved by
        // the sheet.
        for (int nColumn = CAcctTrans::DATE; nColumn <= CAcctTrans::NOTES; ++nColumn)
            if (!(rRow[nColumn] == rLine[nColumn].GetValue()))
                rRow[nColumn] = rLine[nColumn];
    };
    for (int n = 0; n < rTrans.RowCount(); ++n)
    {
        CRow& rRow = rTrans.Row(n);
        if (rRow[CAcctTrans::ACCOUNT_ID].GetInt() != iAccountID)
            continue;
        if (const auto it = mapKept.find(rRow[CAcctTrans::ID].GetInt()); it != mapKept.end())
            CopyInto(rRow, *it->second);
    }
    for (int n = 0; n < rLines.RowCount(); ++n)
    {
        const CRow& rLine = rLines.Row(n);
        if (rLine[CAcctTrans::ID].GetInt() != 0)
            continue;
        std::unique_ptr<CRow> pRow = rTrans.CreateRow();
        (*pRow)[CAcctTrans::ACCOUNT_ID] = iAccountID;
        CopyInto(*pRow, rLine);
        rTrans.InsertRow(std::move(pRow), true);
    }
}

void CLedger::OpenStoredBalances(const CAccounts& rAccounts, CAcctTrans& rTrans)
{
    std::unordered_set<int> setWithLines;
    for (int n = 0; n < rTrans.RowCount(); ++n)
        setWithLines.insert(rTrans.Row(n)[CAcctTrans::ACCOUNT_ID].GetInt());
    // Remembered before the inserts and put back after them, so a change already pending is still
    // reported.
    const bool bModified = rTrans.Modified();
    for (int n = 0; n < rAccounts.RowCount(); ++n)
    {
        const CRow& rAccount = rAccounts.Row(n);
        const int iAccountID = rAccount[CAccounts::ID].GetInt();
        // Passes over the TOTAL row, fixed accounts, zero balances and accounts that already have
        // a line. A second run therefore adds nothing: an account holding 12500 gets one line of
        // 12500 and is in setWithLines from then on.
        if (CAccounts::IsTotalRow(rAccount) || rAccount[CAccounts::TYPE].GetInt() != CAccounts::TRANSACTIONAL ||
            rAccount[CAccounts::BALANCE].GetInt() == 0 || setWithLines.count(iAccountID) != 0)
            continue;
        std::unique_ptr<CRow> pLine = rTrans.CreateRow();
        (*pLine)[CAcctTrans::ACCOUNT_ID] = iAccountID;
        (*pLine)[CAcctTrans::DATE] = CClubDates::Today();
        (*pLine)[CAcctTrans::DESCRIPTION] = "Opening balance";
        (*pLine)[CAcctTrans::AMOUNT] = rAccount[CAccounts::BALANCE].GetInt();
        (*pLine)[CAcctTrans::CLEARED] = true;
        rTrans.InsertRow(std::move(pLine), true);
    }
    rTrans.SetModified(bModified);
}
