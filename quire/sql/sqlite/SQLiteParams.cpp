/*
 * Copies a row's values into the placeholders of a compiled statement, ready for
 * CSQLiteSource::Execute to run it. Dates and times go in as the texts that the cursor's ValueOf
 * parses again.
 */
#include "quire/sql/sqlite/SQLiteParams.h"

#include "quire/Row.h"
#include "quire/SQLValue.h"

#include <sqlite3.h>

void CSQLiteParams::Bind(const CRow& rRow)
{
    sqlite3_stmt* pStmt = m_pStmt.get();
    // SQLite refuses to bind to a statement that has been stepped and not reset. The reset keeps
    // old bindings, but the loop replaces them all, nulls included.
    sqlite3_reset(pStmt);
    for (int n = 0; n < Count(); ++n)
    {
        const CSQLValue oValue = ValueOf(rRow, n);
        // SQLite numbers its parameters from 1.
        const int iAt = n + 1;
        switch (oValue.m_eKind)
        {
        case CSQLValue::EKind::NUL:
            sqlite3_bind_null(pStmt, iAt);
            break;
        case CSQLValue::EKind::INTEGER:
        case CSQLValue::EKind::BOOL:
            sqlite3_bind_int64(pStmt, iAt, oValue.m_nInt);
            break;
        case CSQLValue::EKind::REAL:
            sqlite3_bind_double(pStmt, iAt, oValue.m_dReal);
            break;
        case CSQLValue::EKind::TEXT:
            // SQLITE_TRANSIENT makes SQLite take its own copy, needed because oValue ends with
            // this pass of the loop, as do the texts built below.
            sqlite3_bind_text(pStmt, iAt, oValue.m_strText.data(), static_cast<int>(oValue.m_strText.size()),
                              SQLITE_TRANSIENT);
            break;
        case CSQLValue::EKind::INSTANT:
        {
            const std::string strText = CSQLValue::LocalText(oValue.m_nInt);
            sqlite3_bind_text(pStmt, iAt, strText.data(), static_cast<int>(strText.size()), SQLITE_TRANSIENT);
            break;
        }
        case CSQLValue::EKind::DATE:
        {
            const std::string strText = CSQLValue::DateText(oValue.m_nInt);
            sqlite3_bind_text(pStmt, iAt, strText.data(), static_cast<int>(strText.size()), SQLITE_TRANSIENT);
            break;
        }
        case CSQLValue::EKind::STAMP:
        {
            const std::string strText = CSQLValue::StampText(oValue.m_oStamp);
            sqlite3_bind_text(pStmt, iAt, strText.data(), static_cast<int>(strText.size()), SQLITE_TRANSIENT);
            break;
        }
        }
    }
}
