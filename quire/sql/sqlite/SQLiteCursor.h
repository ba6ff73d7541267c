// CSQLiteCursor: the records of one SQLite query, stepped forward once. Owns
// its compiled statement; refers to its source without owning it.
#pragma once

#include "quire/SQLColumn.h"
#include "quire/SQLCursor.h"
#include "sash/core/MidnightCache.h"
#include "quire/sql/sqlite/SQLiteSource.h"

#include <vector>

class CSQLiteCursor : public CSQLCursor
{
public:
    CSQLiteCursor(CSQLiteSource& rSource, SQLiteStmt pStmt, const char* pszQuery);

    int ColumnCount() const override { return static_cast<int>(m_vColumns.size()); }
    CSQLColumn& Column(int n) override;
    bool Fetch() override;
    void GetRow(CRow& rRow) override;
    bool GetInteger(int n, int64_t& nValue) override;

private:
    CSQLiteSource& m_oSource;             // for its error messages; not owned
    SQLiteStmt m_pStmt;                   // the query; owned
    CString m_strQuery;                   // its text, for messages
    std::vector<CSQLColumn> m_vColumns;   // one descriptor per result column
    CMidnightCache m_oMidnights;          // the dates read so far
};
