#include "quire/QRDB.h"

#include "quire/JoinedSet.h"
#include "quire/Table.h"
#include "quire/Value.h"
#include "sash/core/Debug.h"

#include <cstring>

CQRDB::~CQRDB()
{
    m_vTables.RemoveAll();
}

int CQRDB::TableCount() const
{
    return m_vTables.Size();
}

CTable& CQRDB::Table(int n) const
{
    ASSERT((n >= 0) && (n < m_vTables.Size()));
    return *m_vTables.At(n);
}

CTable& CQRDB::operator[](int n) const
{
    return Table(n);
}

std::unique_ptr<CTable> CQRDB::CreateTable(const char*, CSQLConnection&, const char*)
{
    ASSERT(FALSE);
    return nullptr;
}

std::unique_ptr<CTable> CQRDB::CreateTable(const char* pszName)
{
    return std::make_unique<CTable>(*this, pszName, 0);
}

int CQRDB::AddTable(CTable& oTable)
{
    GUARD(FindTable(oTable.Name()) == -1, -1);
    return m_vTables.Add(&oTable);
}

int CQRDB::FindTable(const char* pszName) const
{
    for (int n = 0; n < m_vTables.Size(); ++n)
        if (std::strcmp(m_vTables.At(n)->Name(), pszName) == 0)
            return n;
    return -1;
}

CJoinedSet CQRDB::Join(const CJoin& oQuery) const
{
    return CJoinedSet(oQuery, std::span<CTable* const>(m_vTables.begin(), m_vTables.end()));
}

bool CQRDB::Modified() const
{
    for (const CTable* pTable : m_vTables)
        if (pTable->Modified())
            return true;
    return false;
}

void CQRDB::Read(CSQLSource&)
{
    ASSERT(FALSE);
}

void CQRDB::Read(CStream& oStream)
{
    for (CTable* pTable : m_vTables)
        pTable->Read(oStream);
}

void CQRDB::Write(CSQLSource&, int)
{
    ASSERT(FALSE);
}

void CQRDB::Write(CStream& oStream)
{
    for (CTable* pTable : m_vTables)
        pTable->Write(oStream);
}

void CQRDB::ResetModified()
{
    for (CTable* pTable : m_vTables)
        pTable->ResetModified();
}

void CQRDB::Dump(CStream& oStream) const
{
    for (const CTable* pTable : m_vTables)
        pTable->Dump(oStream);
}
