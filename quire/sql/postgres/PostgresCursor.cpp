/*
 * Turns a finished libpq result into row fields. The constructor describes each result column once
 * and keeps its server type alongside; Fetch then only moves the record index, and GetRow or
 * GetInteger decode the bytes of the current record. Fetch must have succeeded once before either
 * of them is called. A descriptor's m_nColumn, reachable through Column, decides which field of
 * the row receives the value.
 */
#include "quire/sql/postgres/PostgresCursor.h"

#include "quire/Column.h"
#include "quire/Field.h"
#include "quire/Row.h"
#include "quire/SQLException.h"
#include "quire/SQLValue.h"
#include "quire/Table.h"
#include "quire/sql/postgres/PostgresTypes.h"
#include "sash/core/Debug.h"

#include <libpq-fe.h>

namespace
{
// The column type that holds values of a server type.
QRColType ColTypeOf(unsigned nType)
{
    // A type not listed gets a text column here without complaint; it is refused only when a
    // non-null value of it is read and Decode reports UNKNOWN.
    switch (nType)
    {
    case PostgresTypes::INT2:
    case PostgresTypes::INT4:
    case PostgresTypes::INT8:
        return QRCT_INT;
    case PostgresTypes::FLOAT4:
    case PostgresTypes::FLOAT8:
        return QRCT_DOUBLE;
    case PostgresTypes::BOOL:
        return QRCT_BOOL;
    case PostgresTypes::TIMESTAMPTZ:
        return QRCT_DATETIME;
    case PostgresTypes::DATE:
        return QRCT_DATE;
    case PostgresTypes::TIMESTAMP:
        return QRCT_TIMESTAMP;
    default:
        return QRCT_VARSTR;
    }
}
// The value of the server's bytes for the field; a value no field can
// hold is refused (CSQLException VALUE_ERROR) naming the table and column.
void Decode(const CField& rField, std::string_view svBytes, unsigned nType, CSQLValue& rValue)
{
    CString strProblem;
    // VALUE returns at once; the other outcomes set the reason and fall through to the throw
    // below.
    switch (PostgresTypes::Decode(svBytes, nType, rValue))
    {
    case PostgresTypes::EDecoded::VALUE:
        return;
    case PostgresTypes::EDecoded::UNKNOWN:
        strProblem.Format("the server's column type %u cannot be read", nType);
        break;
    case PostgresTypes::EDecoded::OUT_OF_RANGE:
        strProblem = "the timestamp lies outside the years -32768 to 32767";
        break;
    }
    CString strText;
    strText.Format("Table \"%s\", column \"%s\": %s", rField.Column().Table().Name(), rField.Column().Name(),
                   strProblem.c_str());
    throw CSQLException(CSQLException::VALUE_ERROR, strText);
}
}   // namespace

CPostgresCursor::CPostgresCursor(PostgresResult pResult) : m_pResult(std::move(pResult)), m_nRow(-1)
{
    const int nColumns = PQnfields(m_pResult.get());
    for (int n = 0; n < nColumns; ++n)
    {
        const unsigned nType = PQftype(m_pResult.get(), n);
        const int nMod = PQfmod(m_pResult.get(), n);
        CSQLColumn oColumn;
        oColumn.m_nColumn = n;
        oColumn.m_strName = PQfname(m_pResult.get(), n);
        oColumn.m_eColType = ColTypeOf(nType);
        // A declared text length comes as the length plus 4.
        const bool bSized = nType == PostgresTypes::VARCHAR || nType == PostgresTypes::BPCHAR;
        // For example, varchar(20) arrives with modifier 24 and gets size 20. Text without a
        // declared length has modifier -1 and gets 65535, and a column of another type gets 0.
        oColumn.m_nSize = bSized && nMod >= 4 ? nMod - 4 : (oColumn.m_eColType == QRCT_VARSTR ? 65535 : 0);
        oColumn.m_nFlags = CColumn::NULLABLE;   // a query does not say
        m_vColumns.push_back(oColumn);
        m_vTypes.push_back(nType);
    }
}

CSQLColumn& CPostgresCursor::Column(int n)
{
    // The function returns a reference, so a refused position needs an object that outlives the
    // call; all such calls share this one.
    static CSQLColumn s_oNone;
    GUARD((n >= 0) && (n < ColumnCount()), s_oNone);
    return m_vColumns[static_cast<size_t>(n)];
}

bool CPostgresCursor::Fetch()
{
    // With 3 records the index goes from -1 to 0, 1 and 2, and the fourth call returns false. The
    // index then stays at 2, so the last record remains current.
    if (m_nRow + 1 >= PQntuples(m_pResult.get()))
        return false;
    ++m_nRow;
    return true;
}

void CPostgresCursor::GetRow(CRow& rRow)
{
    GUARD(m_nRow >= 0);
    for (int n = 0; n < ColumnCount(); ++n)
    {
        // Here n is the position in the result and m_nColumn the position in the row; the two
        // start out equal but may differ once a caller changes the descriptor.
        const CSQLColumn& oColumn = m_vColumns[static_cast<size_t>(n)];
        if (oColumn.m_nColumn == -1)
            continue;   // read by the engine itself (GetInteger)
        GUARD((oColumn.m_nColumn >= 0) && (oColumn.m_nColumn < rRow.ColumnCount()));
        CField& oField = rRow[oColumn.m_nColumn];
        // A NULL skips the decoding but still reaches StoreIn, with the value as constructed, so
        // the field is written for it too.
        CSQLValue oValue;
        if (!PQgetisnull(m_pResult.get(), m_nRow, n))
        {
            const unsigned nType = m_vTypes[static_cast<size_t>(n)];
            // The view points into the result's own memory. Its length comes from libpq because
            // binary values may contain zero bytes.
            const std::string_view svBytes(PQgetvalue(m_pResult.get(), m_nRow, n),
                                           static_cast<size_t>(PQgetlength(m_pResult.get(), m_nRow, n)));
            if (PostgresTypes::IsText(nType))
                oValue = CSQLValue::Text(oField, svBytes);   // measured in the result before it is copied
            else
                Decode(oField, svBytes, nType, oValue);
        }
        oValue.StoreIn(oField, m_oMidnights);
    }
}

// Returns false, leaving nValue untouched, when the value is NULL, cannot be decoded or is not of
// an integer kind.
bool CPostgresCursor::GetInteger(int n, int64_t& nValue)
{
    GUARD((m_nRow >= 0) && (n >= 0) && (n < ColumnCount()), false);
    if (PQgetisnull(m_pResult.get(), m_nRow, n))
        return false;
    CSQLValue oValue;
    const std::string_view svBytes(PQgetvalue(m_pResult.get(), m_nRow, n),
                                   static_cast<size_t>(PQgetlength(m_pResult.get(), m_nRow, n)));
    if (PostgresTypes::Decode(svBytes, m_vTypes[static_cast<size_t>(n)], oValue) != PostgresTypes::EDecoded::VALUE ||
        oValue.m_eKind != CSQLValue::EKind::INTEGER)
        return false;
    nValue = oValue.m_nInt;
    return true;
}
