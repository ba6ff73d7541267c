// CPostgresCursor: the records of one PostgreSQL query, held whole in its
// result (binary format) and read forward once. Owns the result.
#pragma once

#include "quire/SQLColumn.h"
#include "quire/SQLCursor.h"
#include "sash/core/MidnightCache.h"
#include "quire/sql/postgres/PostgresSource.h"

#include <vector>

class CPostgresCursor : public CSQLCursor
{
public:
    explicit CPostgresCursor(PostgresResult pResult);

    int ColumnCount() const override { return static_cast<int>(m_vColumns.size()); }
    CSQLColumn& Column(int n) override;
    bool Fetch() override;
    void GetRow(CRow& rRow) override;
    bool GetInteger(int n, int64_t& nValue) override;

private:
    PostgresResult m_pResult;             // the records; owned
    std::vector<CSQLColumn> m_vColumns;   // one descriptor per result column
    std::vector<unsigned> m_vTypes;       // the server's type of each column
    CMidnightCache m_oMidnights;          // the dates read so far
    int m_nRow;                           // the current record; -1 before the first
};
