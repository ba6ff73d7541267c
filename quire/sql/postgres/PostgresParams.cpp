/*
 * Converts the values of a row into the parallel arrays that libpq takes for a prepared statement.
 * Bind refills the same buffers for each row, and CPostgresSource reads them through the accessors
 * when it executes. The placeholder types fixed at preparation decide each encoding.
 */
#include "quire/sql/postgres/PostgresParams.h"

#include "quire/Column.h"
#include "quire/Field.h"
#include "quire/Row.h"
#include "quire/SQLException.h"
#include "quire/SQLValue.h"
#include "quire/Table.h"
#include "quire/sql/postgres/PostgresSource.h"
#include "quire/sql/postgres/PostgresTypes.h"

#include <libpq-fe.h>

// The base takes its count before vTypes is moved from; the arrays are sized from m_vTypes, which
// must therefore stay declared before them. Format 1 means binary.
CPostgresParams::CPostgresParams(CPostgresSource& rSource, const char* pszName, std::vector<unsigned> vTypes)
    : CSQLParams(static_cast<int>(vTypes.size())), m_oSource(rSource), m_strName(pszName), m_vTypes(std::move(vTypes)),
      m_vBytes(m_vTypes.size()), m_vValues(m_vTypes.size(), nullptr), m_vLengths(m_vTypes.size(), 0),
      m_vFormats(m_vTypes.size(), 1)
{
}

CPostgresParams::~CPostgresParams()
{
    m_oSource.Release(m_strName);
}

void CPostgresParams::Bind(const CRow& rRow)
{
    for (int n = 0; n < Count(); ++n)
    {
        const size_t i = static_cast<size_t>(n);
        const CSQLValue oValue = ValueOf(rRow, n);
        // libpq takes a null pointer as SQL NULL, whatever the length says.
        if (oValue.m_eKind == CSQLValue::EKind::NUL)
        {
            m_vValues[i] = nullptr;
            m_vLengths[i] = 0;
            continue;
        }
        if (!PostgresTypes::Encode(oValue, m_vTypes[i], m_vBytes[i]))
        {
            CString strText;
            const bool bField = Param(n).m_nColumn != CSQLParam::VALUE;
            strText.Format("Table \"%s\", column \"%s\": the server's column type %u does not take this value",
                           rRow.Table().Name(), bField ? rRow[Param(n).m_nColumn].Column().Name() : "(a value)",
                           m_vTypes[i]);
            throw CSQLException(CSQLException::VALUE_ERROR, strText);
        }
        // Taken only after Encode, which may reallocate the buffer; the pointer holds until the
        // next Bind.
        m_vValues[i] = m_vBytes[i].data();
        m_vLengths[i] = static_cast<int>(m_vBytes[i].size());
    }
}
