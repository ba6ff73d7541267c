// CClubCheck: the soundness check of a whole club: every table's indexes,
// required fields, foreign keys, texts (UTF-8, within their column's length
// in characters), finite numbers and identity counter, the one row of club
// details, each item's amounts against its types and lines, the TOTAL rows
// and their sums, each member's balance against their lines, each team
// sheet's formation, each transaction's account and each transactional
// account's balance against its transactions. The faults of a kind are
// listed up to a bound and then only counted (CFaultList), so a club with
// millions of faulty rows gets a report of a few lines. It only reads the
// club, which it refers to without owning.
#pragma once

#include "sash/core/StrArray.h"
#include "sash/core/String.h"

#include <cstdint>
#include <unordered_map>

class CFaultList;
class CRow;
class CTable;
class CTBKDB;

class CClubCheck
{
public:
    explicit CClubCheck(const CTBKDB& rDB) : m_oDB(rDB) {}

    // One line for each fault found, in table order, up to
    // CFaultList::LISTED of each kind, and a line with the count of the rest
    // of a kind after its last one; empty when the club is sound. Throws
    // std::bad_alloc when the memory runs out.
    CStrArray Faults() const;

    // What the club holds, for example "3 members, 2 fixtures, ...".
    CString Summary() const;

private:
    void CheckTable(const CTable& rTable, CFaultList& rFaults) const;
    void CheckIndexes(const CTable& rTable, CFaultList& rFaults) const;
    void CheckRow(const CTable& rTable, int nRow, CFaultList& rFaults) const;
    void CheckClubDetails(CFaultList& rFaults) const;
    void CheckBalanceSheet(CFaultList& rFaults) const;
    using CSums = std::unordered_map<int, int64_t>;   // item ID -> sum of Paid over its lines

    void CheckItem(const CRow& rItem, const CSums& mapIncome, const CSums& mapExpenses, CFaultList& rFaults) const;
    void CheckItemAmount(const CRow& rItem, const char* pszWhat, int nTypeColumn, int nTotalColumn, int64_t nLinesSum,
                         CFaultList& rFaults) const;
    void CheckBalanceSheetTotal(CFaultList& rFaults) const;
    void CheckAccounts(CFaultList& rFaults) const;
    void CheckSubs(CFaultList& rFaults) const;
    void CheckMembers(CFaultList& rFaults) const;
    void CheckTeamSheets(CFaultList& rFaults) const;
    void CheckTransactions(CFaultList& rFaults) const;

    const CTBKDB& m_oDB;   // the club checked; not owned
};
