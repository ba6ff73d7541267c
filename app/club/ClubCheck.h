// CClubCheck: the soundness check of a whole club: every table's indexes,
// required fields, foreign keys and identity counter, the one row of club
// details, each item's amounts against its types and lines, the TOTAL rows
// and their sums, and each member's balance against their lines. It only
// reads the club, which it refers to without owning.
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
    explicit CClubCheck(const CTBKDB& rDB) : m_oDB(rDB) {}

    // One line for each fault found, in table order; empty when the club is
    // sound.
    CStrArray Faults() const;

    // What the club holds, for example "3 members, 2 fixtures, ...".
    CString Summary() const;

private:
    void CheckTable(const CTable& rTable, CStrArray& vFaults) const;
    void CheckIndexes(const CTable& rTable, CStrArray& vFaults) const;
    void CheckRow(const CTable& rTable, int nRow, CStrArray& vFaults) const;
    void CheckClubDetails(CStrArray& vFaults) const;
    void CheckBalanceSheet(CStrArray& vFaults) const;
    using CSums = std::unordered_map<int, int64_t>;   // item ID -> sum of Paid over its lines

    void CheckItem(const CRow& rItem, const CSums& mapIncome, const CSums& mapExpenses, CStrArray& vFaults) const;
    void CheckItemAmount(const CRow& rItem, const char* pszWhat, int nTypeColumn, int nTotalColumn, int64_t nLinesSum,
                         CStrArray& vFaults) const;
    void CheckBalanceSheetTotal(CStrArray& vFaults) const;
    void CheckAccounts(CStrArray& vFaults) const;
    void CheckSubs(CStrArray& vFaults) const;
    void CheckMembers(CStrArray& vFaults) const;

    const CTBKDB& m_oDB;   // the club checked; not owned
};
