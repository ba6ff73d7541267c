// CStatsReport: the summary of one kind's statistics: one row per member
// (fixture, opponent, referee) in the order its list shows them, the owner's
// texts first, then one column per statistic type holding the sum of the
// owner's values of that type (empty when he has none), and the Total row.
// Statistics whose owner is gone are left out. Reads the club only while it
// is made.
#pragma once

#include "app/club/Report.h"

class CTBKDB;

class CStatsReport : public CReport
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

    // How many of the first columns are the owner's texts; the rest are sums.
    int TextColumns() const { return m_nTextColumns; }

private:
    void AddOwners(const CTable& rOwners, const CTable& rStats, const CTable& rTypes);

    Kind m_eKind;
    int m_nTextColumns = 0;
};
