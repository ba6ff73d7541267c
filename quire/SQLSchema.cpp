/*
 * Turns table definitions into SQL tables and compares a source's tables with those definitions.
 * Both tasks walk one dependency order, which leaves out transient tables and puts parents before
 * children unless references form a cycle. Creating drops existing tables along that order
 * backwards and then builds forwards, so that foreign keys find their targets. Checking asks each
 * table for its result columns and collects the differences as text instead of stopping at the
 * first.
 */
#include "quire/SQLSchema.h"

#include "quire/Column.h"
#include "quire/QRDB.h"
#include "quire/SQLColumn.h"
#include "quire/SQLCursor.h"
#include "quire/SQLException.h"
#include "quire/SQLSource.h"
#include "quire/Table.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace
{
// Whether a table refers to a table not yet placed (a table may refer to itself).
bool WaitsFor(const CTable& rTable, const std::vector<const CTable*>& vPlaced, const std::vector<const CTable*>& vAll)
{
    for (int k = 0; k < rTable.ColumnCount(); ++k)
    {
        const CTable* pParent = rTable.Column(k).FKTable();
        if (pParent == nullptr || pParent == &rTable)
            continue;
        // A parent outside vAll, such as a transient table, is never placed, so waiting for it
        // would hold this table back until the cycle fallback.
        const bool bKnown = std::find(vAll.begin(), vAll.end(), pParent) != vAll.end();
        if (bKnown && std::find(vPlaced.begin(), vPlaced.end(), pParent) == vPlaced.end())
            return true;
    }
    return false;
}

CString ColumnDefinition(const CColumn& rColumn, const CSQLSource& rSource)
{
    CString strDef = CSQLSource::QuoteName(rColumn.Name()) + " " + rSource.TypeName(rColumn);
    if (!rColumn.Nullable())
        strDef += " NOT NULL";
    // The primary key gets its own clause at the end of the statement, which already implies
    // uniqueness.
    if (rColumn.Unique() && !rColumn.PrimaryKey())
        strDef += " UNIQUE";
    return strDef;
}
}   // namespace

std::vector<const CTable*> CSQLSchema::DependencyOrder() const
{
    std::vector<const CTable*> vAll, vOrder;
    for (int n = 0; n < m_oDB.TableCount(); ++n)
        if (!m_oDB.Table(n).Transient())
            vAll.push_back(&m_oDB.Table(n));
    while (vOrder.size() < vAll.size())
    {
        const size_t nBefore = vOrder.size();
        // vOrder grows during the pass, so a child registered after its parent can follow it at
        // once, while one registered before it waits for the next pass. If B refers to A and they
        // are registered as B, A, the first pass places A and the second B.
        for (const CTable* pTable : vAll)
            if (std::find(vOrder.begin(), vOrder.end(), pTable) == vOrder.end() && !WaitsFor(*pTable, vOrder, vAll))
                vOrder.push_back(pTable);
        // A pass that places nothing would repeat forever; appending the rest makes the sizes
        // equal and ends the loop.
        if (vOrder.size() == nBefore)   // a cycle: the rest in registration order
            for (const CTable* pTable : vAll)
                if (std::find(vOrder.begin(), vOrder.end(), pTable) == vOrder.end())
                    vOrder.push_back(pTable);
    }
    return vOrder;
}

CString CSQLSchema::CreateStatement(const CTable& rTable, const CSQLSource& rSource)
{
    CString strItems, strKey;
    for (int k = 0; k < rTable.ColumnCount(); ++k)
    {
        const CColumn& oColumn = rTable.Column(k);
        if (oColumn.Transient())
            continue;
        strItems += strItems.Empty() ? "" : ", ";
        strItems += ColumnDefinition(oColumn, rSource);
        // Key columns are gathered in column order into one clause, so a key of several columns
        // becomes a single composite key.
        if (oColumn.PrimaryKey())
        {
            strKey += strKey.Empty() ? "" : ", ";
            strKey += CSQLSource::QuoteName(oColumn.Name());
        }
    }
    if (!strKey.Empty())
        strItems += ", PRIMARY KEY (" + strKey + ")";
    // Constraints follow all column definitions. A reference to a table that is not registered in
    // the database gets none, since this schema would not create its target.
    for (int k = 0; k < rTable.ColumnCount(); ++k)
    {
        const CColumn& oColumn = rTable.Column(k);
        const CTable* pParent = oColumn.FKTable();
        if (oColumn.Transient() || !oColumn.ForeignKey() || pParent == nullptr ||
            rTable.DB().FindTable(pParent->Name()) == -1)
            continue;
        strItems += ", FOREIGN KEY (" + CSQLSource::QuoteName(oColumn.Name()) + ") REFERENCES " +
                    CSQLSource::QuoteName(pParent->Name()) + " (" +
                    CSQLSource::QuoteName(pParent->Column(oColumn.FKColumn()).Name()) + ")";
    }
    return "CREATE TABLE " + CSQLSource::QuoteName(rTable.Name()) + " (" + strItems + ")";
}

void CSQLSchema::Create(CSQLSource& rSource) const
{
    const std::vector<const CTable*> vOrder = DependencyOrder();
    // Children go first, because a database that enforces foreign keys can refuse to drop a table
    // others still refer to. Tables the source lacks are skipped.
    for (auto it = vOrder.rbegin(); it != vOrder.rend(); ++it)
        if (rSource.TableExists((*it)->Name()))
            rSource.ExecDirect("DROP TABLE " + CSQLSource::QuoteName((*it)->Name()));
    for (const CTable* pTable : vOrder)
        rSource.ExecDirect(CreateStatement(*pTable, rSource));
}

CStrArray CSQLSchema::Faults(CSQLSource& rSource) const
{
    CStrArray vFaults;
    for (const CTable* pTable : DependencyOrder())
        CheckTable(*pTable, rSource, vFaults);
    return vFaults;
}

void CSQLSchema::CheckTable(const CTable& rTable, CSQLSource& rSource, CStrArray& vFaults) const
{
    CString strFault;
    if (!rSource.TableExists(rTable.Name()))
    {
        strFault.Format("the database has no table \"%s\"", rTable.Name());
        vFaults.Add(strFault);
        return;
    }
    std::unique_ptr<CSQLCursor> pCursor;
    try
    {
        // LIMIT 0 returns no records but still describes the result columns, so the check costs
        // little on a big table. A refused query, for instance over a missing column, becomes a
        // fault line and the other tables are still checked.
        pCursor = rSource.ExecQuery(rTable.SelectQuery() + " LIMIT 0");
    }
    catch (const CSQLException& e)
    {
        strFault.Format("table \"%s\": %s", rTable.Name(), static_cast<const char*>(e.ErrorText()));
        vFaults.Add(strFault);
        return;
    }
    int nResult = 0;
    for (int k = 0; k < rTable.SQLColumns(); ++k)
    {
        const CColumn& oColumn = rTable.Column(k);
        if (oColumn.Transient())
            continue;
        // Transient columns take no result position. With column 1 transient, table column 2 is
        // compared with result 1, which the message counts from one as column 2.
        const int nAt = nResult++;
        if (nAt >= pCursor->ColumnCount())
            break;
        const CSQLColumn& oSQLColumn = pCursor->Column(nAt);
        // A column yields at most one fault: after a wrong name its length is not compared. Only
        // fixed texts are checked for length, and a declared size of 0, meaning none, passes.
        if (std::strcmp(oColumn.Name(), oSQLColumn.m_strName) != 0)
            strFault.Format("table \"%s\": column %d is \"%s\", not \"%s\"", rTable.Name(), nAt + 1,
                            static_cast<const char*>(oSQLColumn.m_strName), oColumn.Name());
        else if (oColumn.ColType() == QRCT_FXDSTR && oColumn.Length() < oSQLColumn.m_nSize)
            strFault.Format("table \"%s\": column \"%s\" holds texts of %d characters, more than %d", rTable.Name(),
                            oColumn.Name(), oSQLColumn.m_nSize, oColumn.Length());
        else
            continue;
        vFaults.Add(strFault);
    }
    if (nResult != pCursor->ColumnCount())
    {
        strFault.Format("table \"%s\" has %d columns; %d were expected", rTable.Name(), pCursor->ColumnCount(),
                        nResult);
        vFaults.Add(strFault);
    }
}
