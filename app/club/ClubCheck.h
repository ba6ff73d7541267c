// CClubCheck: the soundness check of a whole club: every table's indexes,
// required fields, foreign keys, texts (UTF-8, within their column's length
// in characters) and identity counter, the one row of club details, each
// item's amounts against its types and lines, the TOTAL rows and their sums,
// each member's balance against their lines, each team sheet's formation and
// each transaction's account. It only reads the club, which it refers to
// without owning.
#pragma once

#include "sash/core/StrArray.h"
#include "sash/core/String.h"

#include <cstdint>
#include <unordered_map>

class CRow;
class CTable;
class CTBKDB;

class CClubCheck
{
public:
    explicit CClubCheck(const CTBKDB& oDB) : m_oDB(oDB) {}

    // One line for each fault found, in table order; empty when the club is
    // sound.
    CStrArray Faults() const;

    // What the club holds, for example "3 members, 2 fixtures, ...".
    CString Summary() const;

private:
    void CheckTable(const CTable& oTable, CStrArray& vFaults) const;
    void CheckIndexes(const CTable& oTable, CStrArray& vFaults) const;
    void CheckRow(const CTable& oTable, int nRow, CStrArray& vFaults) const;
    void CheckClubDetails(CStrArray& vFaults) const;
    void CheckBalanceSheet(CStrArray& vFaults) const;
    using CSums = std::unordered_map<int, int64_t>;   // item ID -> sum of Paid over its lines

    void CheckItem(const CRow& oItem, const CSums& mapIncome, const CSums& mapExpenses, CStrArray& vFaults) const;
    void CheckItemAmount(const CRow& oItem, const char* pszWhat, int nTypeColumn, int nTotalColumn, int64_t nLinesSum,
                         CStrArray& vFaults) const;
    void CheckBalanceSheetTotal(CStrArray& vFaults) const;
    void CheckAccounts(CStrArray& vFaults) const;
    void CheckSubs(CStrArray& vFaults) const;
    void CheckMembers(CStrArray& vFaults) const;
    void CheckTeamSheets(CStrArray& vFaults) const;
    void CheckTransactions(CStrArray& vFaults) const;

    const CTBKDB& m_oDB;   // the club checked; not owned
};
