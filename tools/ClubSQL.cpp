/*
 * Copies a whole club between memory and an SQL database, a PostgreSQL server or an SQLite file
 * depending on how the target text begins. Export and import both do their work inside
 * InTransaction, so a failure part way ends in a rollback. Export recreates the tables, writes
 * every row and then a side table of identity counters. Import checks the schema first, sets the
 * reading order, reads the rows and lastly puts the counters back. Both directions describe the
 * side table with the same class, so a change to its columns affects databases already exported.
 */
#include "tools/ClubSQL.h"

#include "app/club/TBKDB.h"
#include "quire/Column.h"
#include "quire/Field.h"
#include "quire/Row.h"
#include "quire/SQLException.h"
#include "quire/SQLSchema.h"
#include "quire/SQLSource.h"
#include "quire/Table.h"
#include "quire/sql/postgres/PostgresSource.h"
#include "quire/sql/sqlite/SQLiteSource.h"

#include <cstring>

namespace
{
// Runs the work in a transaction of the source: committed when it returns,
// rolled back when it throws (the exception then passes on).
template <class F>
void InTransaction(CSQLSource& rSource, F fnWork)
{
    // Begin stands outside the try: if it fails, no transaction was opened and there is nothing to
    // roll back.
    rSource.Begin();
    try
    {
        fnWork();
        // A commit that fails also lands in the handler below and is rolled back.
        rSource.Commit();
    }
    catch (...)
    {
        try
        {
            rSource.Rollback();
        }
        catch (const CSQLException&)
        {
            // The first failure is the one to report.
        }
        throw;
    }
}
// The identity counters as a table of their own: not registered, so never
// part of the club's image.
class CIdentityCounters : public CTable
{
public:
    // Column indexes, in the order of the AddColumn calls below; the two must change together.
    enum
    {
        TABLE,
        LAST_ID
    };

    explicit CIdentityCounters(CQRDB& rDB) : CTable(rDB, CClubSQL::IDENTITY_TABLE)
    {
        AddColumn("Table", QRCT_FXDSTR, 50, CColumn::UNIQUE | CColumn::PRIMARY_KEY);
        AddColumn("LastID", QRCT_INT, 0, 0);
    }

    void Take(const CQRDB& rDB)
    {
        for (int n = 0; n < rDB.TableCount(); ++n)
        {
            const CTable& oTable = rDB.Table(n);
            // An identity column of -1 means the table has none, so there is no counter to keep.
            if (oTable.IdentityColumn() == -1 || oTable.Transient())
                continue;
            auto pRow = CreateRow();
            (*pRow)[TABLE] = oTable.Name();
            (*pRow)[LAST_ID] = oTable.IdentityValue();
            InsertRow(std::move(pRow), true);
        }
    }

    void Restore(CQRDB& rDB) const
    {
        for (int i = 0; i < RowCount(); ++i)
        {
            // Tables are matched by name, not by position, and a name the club does not know is
            // passed over.
            const int n = rDB.FindTable(Row(i)[TABLE].GetString());
            if (n != -1)
                rDB.Table(n).RestoreIdentity(Row(i)[LAST_ID].GetInt());
        }
    }
};

// Each table with a primary key is read in key order, which is the table's
// own order (keys are issued rising and rows appended); a server is free to
// return rows in any other order, and does once rows have been updated.
void OrderByKeys(CTBKDB& rDB)
{
    for (int n = 0; n < rDB.TableCount(); ++n)
    {
        CTable& oTable = rDB.Table(n);
        CString strOrder;
        for (int k = 0; k < oTable.ColumnCount(); ++k)
            if (oTable.Column(k).PrimaryKey() && !oTable.Column(k).Transient())
            {
                // A key of columns A and B gives both quoted names with a comma between; a table
                // without a key gets an empty order.
                strOrder += strOrder.Empty() ? "" : ", ";
                strOrder += CSQLSource::QuoteName(oTable.Column(k).Name());
            }
        oTable.SetSQLParts(nullptr, nullptr, nullptr, strOrder);
    }
}
}   // namespace

bool CClubSQL::IsServer(const char* pszTarget)
{
    return std::strncmp(pszTarget, "postgresql://", 13) == 0 || std::strncmp(pszTarget, "postgres://", 11) == 0;
}

std::string CClubSQL::Shown(const char* pszTarget)
{
    std::string strShown = pszTarget;
    if (!IsServer(pszTarget))
        return strShown;
    // postgresql://[user[:password]@][host][:port][/dbname][?name=value&...]
    const size_t nAuthority = strShown.find("://") + 3;
    const size_t nAt = strShown.find('@', nAuthority);
    const size_t nPath = strShown.find_first_of("/?", nAuthority);
    // An '@' after the first '/' or '?' belongs to the path or query and does not end a user name.
    if (nAt != std::string::npos && (nPath == std::string::npos || nAt < nPath))
    {
        const size_t nColon = strShown.find(':', nAuthority);
        // Without a colon nColon is npos, and a port's colon lies after the '@', so neither passes
        // this test. user:pw@host:5432 becomes user@host:5432.
        if (nColon < nAt)
            strShown.erase(nColon, nAt - nColon);
    }
    const size_t nQuery = strShown.find('?');
    if (nQuery == std::string::npos)
        return strShown;
    std::string strParams;
    // With <= a query ending in '?' or '&' takes one last turn with an empty parameter, which is
    // dropped; substr accepts a start equal to the size.
    for (size_t nStart = nQuery + 1; nStart <= strShown.size();)
    {
        size_t nEnd = strShown.find('&', nStart);
        if (nEnd == std::string::npos)
            nEnd = strShown.size();
        const std::string strParam = strShown.substr(nStart, nEnd - nStart);
        if (strParam.rfind("password=", 0) != 0 && !strParam.empty())
            strParams += (strParams.empty() ? "" : "&") + strParam;
        nStart = nEnd + 1;
    }
    strShown.erase(nQuery);
    return strParams.empty() ? strShown : strShown + "?" + strParams;
}

std::unique_ptr<CSQLSource> CClubSQL::Open(const char* pszTarget, bool bCreate)
{
    if (IsServer(pszTarget))
        return std::make_unique<CPostgresSource>(pszTarget);
    return std::make_unique<CSQLiteSource>(pszTarget, bCreate);
}

void CClubSQL::Export(CTBKDB& rDB, CSQLSource& rSource)
{
    InTransaction(rSource, [&] {
        CSQLSchema(rDB).Create(rSource);
        // Write is asked for inserts only, so rows that came from an earlier load or save must be
        // marked too.
        for (int n = 0; n < rDB.TableCount(); ++n)
            rDB.Table(n).MarkRowsInserted();
        rDB.Write(rSource, CTable::WRITE_INSERTS);
        CIdentityCounters oCounters(rDB);
        oCounters.Take(rDB);
        // The schema is made from the club's registered tables, which leave this one out, so it is
        // dropped here.
        if (rSource.TableExists(IDENTITY_TABLE))
            rSource.ExecDirect("DROP TABLE " + CSQLSource::QuoteName(IDENTITY_TABLE));
        rSource.ExecDirect(CSQLSchema::CreateStatement(oCounters, rSource));
        oCounters.Write(rSource, CTable::WRITE_INSERTS);
    });
    // Reached only after the commit; a failed export passes it by.
    rDB.ResetModified();
}

std::unique_ptr<CTBKDB> CClubSQL::Import(CSQLSource& rSource)
{
    auto pDB = std::make_unique<CTBKDB>();
    InTransaction(rSource, [&] {
        const CStrArray vFaults = CSQLSchema(*pDB).Faults(rSource);
        if (vFaults.Size() != 0)
        {
            CString strText = "The database does not hold a Pitchlore club: ";
            constexpr int SHOWN = 3;
            for (int n = 0; n < vFaults.Size() && n < SHOWN; ++n)
            {
                if (n != 0)
                    strText += "; ";
                strText += vFaults[n];
            }
            // Five faults show as the first three and "; and 2 more"; exactly three get no ending.
            if (vFaults.Size() > SHOWN)
            {
                CString strMore;
                strMore.Format("; and %d more", vFaults.Size() - SHOWN);
                strText += strMore;
            }
            throw CSQLException(CSQLException::SCHEMA_ERROR, strText);
        }
        // Must come before Read, which would otherwise take the rows in whatever order the
        // database returns them.
        OrderByKeys(*pDB);
        pDB->Read(rSource);
        if (rSource.TableExists(IDENTITY_TABLE))
        {
            CIdentityCounters oCounters(*pDB);
            oCounters.Read(rSource);
            oCounters.Restore(*pDB);
        }
    });
    return pDB;
}
