/*
 * Steps through the result of a compiled SQLite query and stores its records in rows. The
 * constructor describes the result columns from their declared types; after that, each Fetch that
 * returns true makes one record current, and GetRow or GetInteger may read it until the next
 * Fetch. GetRow passes each value through ValueOf, which weighs the type SQLite stored against the
 * type of the receiving field's column. The descriptors' m_nColumn ties a result column to a
 * field.
 */
#include "quire/sql/sqlite/SQLiteCursor.h"

#include "quire/Column.h"
#include "quire/Field.h"
#include "quire/Row.h"
#include "quire/SQLException.h"
#include "quire/SQLValue.h"
#include "sash/core/Debug.h"

#include <sqlite3.h>

#include <cctype>
#include <cstdlib>
#include <string>
#include <string_view>

namespace
{
// Null gives an empty text. SQLite reports a null declared type for a result column that is an
// expression, which DescribeDeclared then treats as text.
std::string Upper(const char* pszText)
{
    std::string strText = pszText ? pszText : "";
    for (char& c : strText)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return strText;
}

// The column type that holds values of a declared type, and its length.
void DescribeDeclared(const char* pszDeclared, CSQLColumn& rColumn)
{
    const std::string strType = Upper(pszDeclared);
    const size_t nOpen = strType.find('(');
    // atoi stops at the first character that is no digit: "VARCHAR(40)" gives 40 and the base
    // "VARCHAR", "DECIMAL(10,2)" gives 10. With no bracket the length is 0 and substr keeps the
    // whole text.
    const int nLength = nOpen == std::string::npos ? 0 : std::atoi(strType.c_str() + nOpen + 1);
    const std::string strBase = strType.substr(0, nOpen);
    auto Has = [&strBase](const char* pszPart) { return strBase.find(pszPart) != std::string::npos; };
    rColumn.m_nSize = nLength;
    // Numbers match on a part of the name, so BIGINT and INTEGER both count as INT. The date types
    // below need the whole name, because DATETIME contains both DATE and TIME, and TIMESTAMP
    // contains TIME.
    if (Has("INT"))
        rColumn.m_eColType = QRCT_INT;
    else if (Has("REAL") || Has("DOUB") || Has("FLOA"))
        rColumn.m_eColType = QRCT_DOUBLE;
    else if (Has("BOOL"))
        rColumn.m_eColType = QRCT_BOOL;
    else if (strBase == "DATETIME")
        rColumn.m_eColType = QRCT_DATETIME;
    else if (strBase == "DATE")
        rColumn.m_eColType = QRCT_DATE;
    else if (strBase == "TIME")
        rColumn.m_eColType = QRCT_TIME;
    else if (strBase == "TIMESTAMP")
        rColumn.m_eColType = QRCT_TIMESTAMP;
    else
    {
        rColumn.m_eColType = QRCT_VARSTR;
        if (rColumn.m_nSize <= 0)
            rColumn.m_nSize = 65535;
    }
}

// The value of result column n for the field, read as its column type asks.
// A text is measured where SQLite holds it, before anything is copied.
// A date-only column's text is a day ("YYYY-MM-DD"), any other date and time
// an instant with its offset; a database an older version wrote holds UTC
// times with no offset in both.
CSQLValue ValueOf(sqlite3_stmt* pStmt, int n, const CField& rField)
{
    CSQLValue oValue;
    // SQLite types each value, not the column, so an integer may turn up in a column declared as
    // text. The type is asked first because reading a value as text may convert it.
    switch (sqlite3_column_type(pStmt, n))
    {
    case SQLITE_NULL:
        return oValue;
    case SQLITE_INTEGER:
        oValue.m_eKind = CSQLValue::EKind::INTEGER;
        oValue.m_nInt = sqlite3_column_int64(pStmt, n);
        break;
    case SQLITE_FLOAT:
        oValue.m_eKind = CSQLValue::EKind::REAL;
        oValue.m_dReal = sqlite3_column_double(pStmt, n);
        return oValue;
    default:
    {
        // The text must be fetched before its byte count, since the count refers to the converted
        // UTF-8 form. Blobs come this way too, and a null pointer becomes an empty view.
        const unsigned char* pszText = sqlite3_column_text(pStmt, n);
        const size_t nBytes = static_cast<size_t>(sqlite3_column_bytes(pStmt, n));
        oValue = CSQLValue::Text(rField, pszText == nullptr
                                             ? std::string_view()
                                             : std::string_view(reinterpret_cast<const char*>(pszText), nBytes));
        break;
    }
    }
    const bool bText = oValue.m_eKind == CSQLValue::EKind::TEXT;
    switch (rField.Column().ColType())
    {
    case QRCT_DATETIME:
    case QRCT_DATE:
    case QRCT_TIME:
        if (!bText)
            oValue.m_eKind = CSQLValue::EKind::INSTANT;   // seconds, taken as they come
        else if (CSQLValue::ParseDateText(oValue.m_strText, oValue.m_nInt))
            oValue.m_eKind = CSQLValue::EKind::DATE;
        else if (CSQLValue::ParseInstantText(oValue.m_strText, oValue.m_nInt))
            oValue.m_eKind = CSQLValue::EKind::INSTANT;
        break;
    case QRCT_TIMESTAMP:
        if (bText && CSQLValue::ParseStampText(oValue.m_strText, oValue.m_oStamp))
            oValue.m_eKind = CSQLValue::EKind::STAMP;
        break;
    default:
        break;
    }
    return oValue;
}
}   // namespace

CSQLiteCursor::CSQLiteCursor(CSQLiteSource& rSource, SQLiteStmt pStmt, const char* pszQuery)
    : m_oSource(rSource), m_pStmt(std::move(pStmt)), m_strQuery(pszQuery)
{
    const int nColumns = sqlite3_column_count(m_pStmt.get());
    m_vColumns.resize(static_cast<size_t>(nColumns));
    for (int n = 0; n < nColumns; ++n)
    {
        CSQLColumn& oColumn = m_vColumns[static_cast<size_t>(n)];
        // Result column n goes to field n unless the caller changes this through Column(): with
        // m_nColumn 2 on result column 0, GetRow fills field 2 from it.
        oColumn.m_nColumn = n;
        oColumn.m_strName = sqlite3_column_name(m_pStmt.get(), n);
        oColumn.m_nFlags = 0x01;   // CColumn::NULLABLE: SQLite does not say
        DescribeDeclared(sqlite3_column_decltype(m_pStmt.get(), n), oColumn);
    }
}

CSQLColumn& CSQLiteCursor::Column(int n)
{
    // The function returns a reference, so the fallback for a bad index has to outlive the call.
    static CSQLColumn s_oNone;
    GUARD((n >= 0) && (n < ColumnCount()), s_oNone);
    return m_vColumns[static_cast<size_t>(n)];
}

// The first call is what starts the query, so errors in running it appear here and not in
// ExecQuery. Fail throws, so false means the records have ended.
bool CSQLiteCursor::Fetch()
{
    const int nResult = sqlite3_step(m_pStmt.get());
    if (nResult == SQLITE_ROW)
        return true;
    if (nResult != SQLITE_DONE)
        m_oSource.Fail(m_strQuery);
    return false;
}

void CSQLiteCursor::GetRow(CRow& rRow)
{
    for (int n = 0; n < ColumnCount(); ++n)
    {
        const CSQLColumn& oColumn = m_vColumns[static_cast<size_t>(n)];
        if (oColumn.m_nColumn == -1)
            continue;   // read by the engine itself (GetInteger)
        GUARD((oColumn.m_nColumn >= 0) && (oColumn.m_nColumn < rRow.ColumnCount()));
        CField& rField = rRow[oColumn.m_nColumn];
        // The cache belongs to the cursor, so it carries over from one row to the next.
        ValueOf(m_pStmt.get(), n, rField).StoreIn(rField, m_oMidnights);
    }
}

bool CSQLiteCursor::GetInteger(int n, int64_t& nValue)
{
    GUARD((n >= 0) && (n < ColumnCount()), false);
    // Without this test SQLite would convert: a null would read as 0 and a text as its leading
    // digits. On false nValue is unchanged.
    if (sqlite3_column_type(m_pStmt.get(), n) != SQLITE_INTEGER)
        return false;
    nValue = sqlite3_column_int64(m_pStmt.get(), n);
    return true;
}
