/*
 * Runs whole-database operations by walking a list of table pointers in registration order.
 * Reading, writing, resetting and dumping hand the work to the tables one by one, while the SQL
 * write goes in passes and takes deletes backwards. CreateTable builds a table that stays outside
 * the list until AddTable registers it under a name not yet taken. Renumber changes a key and then
 * scans the listed tables for foreign keys that held the old one.
 */
#include "quire/QRDB.h"

#include "quire/Column.h"
#include "quire/Field.h"
#include "quire/JoinedSet.h"
#include "quire/Row.h"
#include "quire/SQLColumn.h"
#include "quire/SQLCursor.h"
#include "quire/SQLSource.h"
#include "quire/Table.h"
#include "quire/Value.h"
#include "sash/core/Debug.h"

#include <algorithm>
#include <cstring>

CQRDB::~CQRDB()
{
    // Tables that are members of a derived class are already destroyed when this base destructor
    // runs, so the pointers may be dropped here but not followed.
    m_vTables.RemoveAll();
}

int CQRDB::TableCount() const
{
    return m_vTables.Size();
}

uint64_t CQRDB::Generation() const
{
    uint64_t nNewest = 0;
    for (int n = 0; n < TableCount(); ++n)
        nNewest = std::max(nNewest, Table(n).Generation());
    return nNewest;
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

std::unique_ptr<CTable> CQRDB::CreateTable(const char* pszName, CSQLSource& rConnection, const char* pszQuery)
{
    GUARD(pszName != NULL, nullptr);
    GUARD(rConnection.IsOpen(), nullptr);
    CString strQuery;
    if (pszQuery == nullptr)
        strQuery = "SELECT * FROM " + CSQLSource::QuoteName(pszName);
    else
        strQuery = pszQuery;
    std::unique_ptr<CTable> pTable = CreateTable(pszName);
    std::unique_ptr<CSQLCursor> pCursor = rConnection.ExecQuery(strQuery);
    for (int k = 0; k < pCursor->ColumnCount(); ++k)
    {
        CSQLColumn& oColumn = pCursor->Column(k);
        // Notes in the cursor's column which table column it became. The columns must all be in
        // place before the first CreateRow, because a row fixes its column count when it is
        // constructed.
        oColumn.m_nColumn = pTable->AddColumn(oColumn.m_strName, oColumn.m_eColType, oColumn.m_nSize, oColumn.m_nFlags);
        GUARD(oColumn.m_nColumn != -1, nullptr);
    }
    while (pCursor->Fetch())
    {
        std::unique_ptr<CRow> pRow = pTable->CreateRow();
        pCursor->GetRow(*pRow);
        pTable->InsertRow(std::move(pRow), false);
    }
    return pTable;
}

std::unique_ptr<CTable> CQRDB::CreateTable(const char* pszName)
{
    return std::make_unique<CTable>(*this, pszName, 0);
}

int CQRDB::AddTable(CTable& rTable)
{
    // Names are compared by strcmp, so "Orders" and "orders" count as two different tables.
    GUARD(FindTable(rTable.Name()) == -1, -1);
    return m_vTables.Add(&rTable);
}

int CQRDB::FindTable(const char* pszName) const
{
    for (int n = 0; n < m_vTables.Size(); ++n)
        if (std::strcmp(m_vTables.At(n)->Name(), pszName) == 0)
            return n;
    return -1;
}

CJoinedSet CQRDB::Join(const CJoin& rQuery) const
{
    // The span views the registry without copying it, so an entry's table number in rQuery is a
    // registration position.
    return CJoinedSet(rQuery, std::span<CTable* const>(m_vTables.begin(), m_vTables.end()));
}

bool CQRDB::Modified() const
{
    for (const CTable* pTable : m_vTables)
        if (pTable->Modified())
            return true;
    return false;
}

void CQRDB::Read(CSQLSource& rSource)
{
    GUARD(rSource.IsOpen());
    for (CTable* pTable : m_vTables)
        pTable->Read(rSource);
}

void CQRDB::Read(CStream& rStream)
{
    for (CTable* pTable : m_vTables)
        pTable->Read(rStream);
}

void CQRDB::Write(CSQLSource& rSource, int nFlags)
{
    GUARD(rSource.IsOpen());
    // The pass is the outer loop: all inserts go out before the first update, so an updated row
    // may refer to a row just inserted in a later table. With a parent at 0 and its child at 1,
    // the order is inserts 0, 1, updates 0, 1, deletes 1, 0.
    for (const int nPass : {CTable::WRITE_INSERTS, CTable::WRITE_UPDATES})
        if (nFlags & nPass)
            for (CTable* pTable : m_vTables)
                pTable->Write(rSource, nPass);
    if (nFlags & CTable::WRITE_DELETES)
        for (int n = m_vTables.Size() - 1; n >= 0; --n)
            m_vTables.At(n)->Write(rSource, CTable::WRITE_DELETES);
}

void CQRDB::Write(CStream& rStream)
{
    for (CTable* pTable : m_vTables)
        pTable->Write(rStream);
}

void CQRDB::ResetModified()
{
    for (CTable* pTable : m_vTables)
        pTable->ResetModified();
}

void CQRDB::Dump(CStream& rStream) const
{
    for (const CTable* pTable : m_vTables)
        pTable->Dump(rStream);
}

bool CQRDB::Renumber(CTable& rTable, CRow& rRow, int iNew)
{
    const int nKey = rTable.IdentityColumn();
    GUARD(nKey != -1, false);
    // Read before ChangeIdentity, since the scan below still needs the old key to find the
    // references.
    const int iOld = rRow[nKey].GetInt();
    if (iOld == iNew)
        return true;
    // Comes before any reference is touched, so a refusal leaves the other tables as they were.
    if (!rTable.ChangeIdentity(rRow, iNew))
        return false;
    // rTable is in this walk too if registered, so rows that refer to their own table follow as
    // well.
    for (CTable* pTable : m_vTables)
        for (int k = 0; k < pTable->ColumnCount(); ++k)
        {
            const CColumn& rColumn = pTable->Column(k);
            if (!rColumn.ForeignKey() || rColumn.FKTable() != &rTable || rColumn.FKColumn() != nKey)
                continue;
            for (int n = 0; n < pTable->RowCount(); ++n)
            {
                CField& rField = pTable->Row(n)[k];
                // Renumbering 7 to 41 turns a reference of 7 into 41 and leaves 8 and null alone.
                if (!rField.IsNull() && rField.GetInt() == iOld)
                    rField = iNew;
            }
        }
    // Called last, so an override finds the row and its foreign keys already on the new key.
    OnRenumbered(rTable, iOld, iNew);
    return true;
}

void CQRDB::OnRenumbered(CTable&, int, int)
{
}
