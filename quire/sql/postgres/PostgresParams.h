// CPostgresParams: the parameters of one prepared PostgreSQL statement, each
// bound in the binary format of the type the server gave the placeholder.
// Owns the bound bytes; the statement is released with the parameters.
// libpq copies the values when a statement is sent, so they may be bound
// anew at once.
#pragma once

#include "quire/SQLParams.h"
#include "sash/core/String.h"

#include <string>
#include <vector>

class CPostgresSource;

class CPostgresParams : public CSQLParams
{
public:
    CPostgresParams(CPostgresSource& rSource, const char* pszName, std::vector<unsigned> vTypes);
    ~CPostgresParams() override;

    void Bind(const CRow& rRow) override;

    const char* Name() const { return m_strName; }
    // For libpq: value pointers (null for NULL), lengths and formats.
    const char* const* Values() const { return m_vValues.data(); }
    const int* Lengths() const { return m_vLengths.data(); }
    const int* Formats() const { return m_vFormats.data(); }

private:
    CPostgresSource& m_oSource;          // releases the statement; not owned
    CString m_strName;                   // the prepared statement's name
    std::vector<unsigned> m_vTypes;      // the server's type of each placeholder
    std::vector<std::string> m_vBytes;   // the bound values
    std::vector<const char*> m_vValues;
    std::vector<int> m_vLengths;
    std::vector<int> m_vFormats;
};
