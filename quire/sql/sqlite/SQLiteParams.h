// CSQLiteParams: the parameters of one compiled SQLite statement. Owns the
// statement; Bind copies the values from a row into it.
#pragma once

#include "quire/SQLParams.h"
#include "quire/sql/sqlite/SQLiteSource.h"

class CSQLiteParams : public CSQLParams
{
public:
    CSQLiteParams(SQLiteStmt pStmt, int nParams) : CSQLParams(nParams), m_pStmt(std::move(pStmt)) {}

    void Bind(const CRow& rRow) override;
    sqlite3_stmt* Statement() const { return m_pStmt.get(); }

private:
    SQLiteStmt m_pStmt;   // the statement; owned
};
