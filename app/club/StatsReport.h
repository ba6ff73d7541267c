// CStatsReport: the summary of one kind's statistics, built as a working
// table of its own ("#Report", never registered, never stored): one row per
// member (fixture, opponent, referee) with the owner's texts first, then one
// column per statistic type holding the sum of the owner's values of that
// type (null when he has none), and a last "Total" row. Statistics whose
// owner is gone are left out. The report owns its table and rows; it reads
// the club only while it is built.
#pragma once

#include "quire/Table.h"
#include "sash/core/String.h"

#include <memory>
#include <vector>

class CTBKDB;

class CStatsReport
{
public:
    enum class Kind
    {
        MEMBERS,
        FIXTURES,
        OPPONENTS,
        REFEREES
    };

    CStatsReport(CTBKDB& rDB, Kind eKind);
    ~CStatsReport();

    // "Member Statistics", or what says there are no types to report.
    const CString& Title() const { return m_strTitle; }
    // Every column's title: the owner's texts, then the types' names.
    const std::vector<CString>& Titles() const { return m_vTitles; }
    // How many of the first columns are the owner's texts; the rest are sums.
    int TextColumns() const { return m_nTextColumns; }

    // The rows: owners in the order their list shows them, then the total.
    CTable&     Table() { return *m_pTable; }
    const CRow& TotalRow() const { return *m_pTotal; }

    // A sum's text: the value as the statistics pages show it, or empty for
    // null.
    static CString SumText(const CRow& rRow, int nColumn);

private:
    void AddOwners(const CTable& rOwners, const CTable& rStats, const CTable& rTypes);
    void AddTotal();

    Kind                    m_eKind;
    CString                 m_strTitle;
    std::vector<CString>    m_vTitles;
    int                     m_nTextColumns = 1;
    std::unique_ptr<CTable> m_pTable;       // the report's rows
    CRow*                   m_pTotal = nullptr;   // the last row, in m_pTable
};
