/*
 * Lays out a club in an SQL database so that several programs can share it, and recognises the
 * layouts it can read. Create makes the empty tables with their version columns, state, lookups
 * and views; the rows go in next, and CreateIndexes is meant to follow them. Check tells which
 * form a database holds, and ReadColumnsOf and ReadCounters take that form to read it. Issue,
 * LastVersion and SetLastVersion serve a save, handing out new keys and moving the club's version
 * number. The dialects differ mainly in the key counters: sequences on PostgreSQL, rows of
 * IDENTITY_TABLE on SQLite.
 */
#include "app/clubdb/ClubSchema.h"

#include "app/club/Accounts.h"
#include "app/club/BalSheet.h"
#include "app/club/ClubFile.h"
#include "app/club/MemberCodes.h"
#include "app/club/Members.h"
#include "app/club/TBKDB.h"
#include "quire/Column.h"
#include "quire/Field.h"
#include "quire/ImageForm.h"
#include "quire/Row.h"
#include "quire/SQLColumn.h"
#include "quire/SQLCursor.h"
#include "quire/SQLException.h"
#include "quire/SQLParams.h"
#include "quire/SQLSchema.h"
#include "quire/SQLSource.h"
#include "quire/SQLVersions.h"
#include "quire/Table.h"

#include <cinttypes>
#include <cstring>
#include <initializer_list>
#include <span>

namespace
{
CString Quoted(const char* pszName)
{
    return CSQLSource::QuoteName(pszName);
}

// The columns holding money, in pence, of each table that has any.
struct MoneyColumns
{
    const char* pszTable;
    // Matched with strcmp against the table's column names in CreateViews; a name that matches no
    // column is passed over silently and its amounts stay in pence.
    std::initializer_list<const char*> vColumns;
};
// CreateViews makes one view for each entry and DropAll drops by the same list, so a table taken
// out of it would keep its old view in databases already made.
const MoneyColumns s_aMoney[] = {
    {"Members", {"Balance"}},
    {"BalanceSheet", {"CreditTotal", "DebitTotal", "Balance"}},
    {"Subs", {"Fee", "Paid"}},
    {"ExpenseTypes", {"Default"}},
    {"Expenses", {"Paid"}},
    {"Accounts", {"Balance"}},
    {"AcctTrans", {"Amount"}},
};

// The tables with a TOTAL row (ID 1), which "IsTotal" marks.
const char* const s_apszTotalTables[] = {"BalanceSheet", "Accounts"};

// Goes by name rather than address, so a table of any CTBKDB will do. The answer decides whether
// the table gets an "IsTotal" column, whether its view filters on it, and what Derived says of its
// rows.
bool HasTotalRow(const CTable& rTable)
{
    for (const char* pszTable : s_apszTotalTables)
        if (std::strcmp(rTable.Name(), pszTable) == 0)
            return true;
    return false;
}

// The lookup tables of the codes a club stores as numbers.
struct Lookup
{
    const char* pszTable;
    // The position is the code stored in the club, so "Transactional" is 1. New names go at the
    // end: moving one would change what the numbers already stored mean.
    std::vector<const char*> vNames;   // in code order from 0
};

std::vector<Lookup> Lookups()
{
    const auto List = [](std::span<const char* const> vNames) { return std::vector<const char*>(vNames.begin(), vNames.end()); };
    return {
        {"Teams", List(CMemberCodes::Teams())},
        {"Positions", List(CMemberCodes::Positions())},
        {"UnavailReasons", List(CMemberCodes::Reasons())},
        {"AccountTypes", {"Fixed", "Transactional"}},
        {"AmountTypes", {"None", "Fixed", "From lines"}},
        {"Formations", {"4-4-2", "5-3-2"}},
    };
}

// Both DropAll and CreateViews build the view's name with it: "Members" gives "MembersInPounds".
const char* const s_apszViewSuffix = "InPounds";

// The first whole number of each record of a query.
std::vector<int64_t> Numbers(CSQLSource& rSource, const CString& strQuery)
{
    std::vector<int64_t> vNumbers;
    std::unique_ptr<CSQLCursor> pCursor = rSource.ExecQuery(strQuery);
    while (pCursor->Fetch())
    {
        int64_t nValue = 0;
        // A record whose first value cannot be had as an integer is left out, so the result may be
        // shorter than the query's records. Callers that need an exact count check the size.
        if (pCursor->GetInteger(0, nValue))
            vNumbers.push_back(nValue);
    }
    return vNumbers;
}

// A statement run once with values bound (the lookups' names).
void Insert(CSQLSource& rSource, const CString& strStatement, const CTable& rAny,
            std::initializer_list<CSQLValue> vValues)
{
    std::unique_ptr<CSQLParams> pParams = rSource.Prepare(strStatement, static_cast<int>(vValues.size()));
    int n = 0;
    for (const CSQLValue& rValue : vValues)
    {
        pParams->Param(n).m_nColumn = CSQLParam::VALUE;
        pParams->Param(n++).m_oValue = rValue;
    }
    // Each parameter carries its own value, so the row bound here supplies none of them; the null
    // row of any table serves.
    pParams->Bind(rAny.NullRow());
    rSource.Execute(strStatement, *pParams);
}

CSQLValue Integer(int64_t nValue)
{
    CSQLValue oValue;
    oValue.m_eKind = CSQLValue::EKind::INTEGER;
    oValue.m_nInt = nValue;
    return oValue;
}

CSQLValue Text(const char* pszText)
{
    CSQLValue oValue;
    oValue.m_eKind = CSQLValue::EKind::TEXT;
    oValue.m_strText = pszText;   // the program's own texts are ASCII
    return oValue;
}
}   // namespace

// ---- What the database holds ------------------------------------------------

CClubSchema::EForm CClubSchema::Check(const CTBKDB& rDB, CSQLSource& rSource)
{
    if (!rSource.TableExists(STATE_TABLE))
    {
        // The form has to be known before the faults are looked for: a version 1 database measured
        // against all of today's columns would be refused for those it never had.
        const EForm eForm = LacksVersion2Columns(rDB, rSource) ? EForm::VERSION_1 : EForm::OLDER;
        // A club of its own takes the column limits, which leaves the caller's rDB as it was.
        CTBKDB oForm;
        ReadColumnsOf(oForm, eForm);
        const CStrArray vFaults = CSQLSchema(oForm).Faults(rSource);
        if (vFaults.Size() != 0)
            Refuse(vFaults);
        return eForm;
    }
    CStrArray vFaults = CSQLSchema(rDB).Faults(rSource);
    const std::vector<int64_t> vVersion = Numbers(rSource, "SELECT " + Quoted("SchemaVersion") + " FROM " + Quoted(STATE_TABLE));
    // Exactly one row is expected, with a version up to this program's own; a lower one is let
    // through to the checks below. With no row at all the message gives the version as 0.
    if (vVersion.size() != 1 || vVersion[0] > VERSION)
    {
        CString strText;
        strText.Format("The database holds a club in a form this version of Pitchlore does not read (%s %" PRId64 ")",
                       STATE_TABLE, vVersion.empty() ? int64_t{0} : vVersion[0]);
        throw CSQLException(CSQLException::SCHEMA_ERROR, strText);
    }
    // Added to the faults of the club's own tables, so that one refusal names both kinds.
    const CStrArray vShared = SharedFaults(rDB, rSource);
    for (const CString* pFault : vShared)
        vFaults.Add(*pFault);
    if (vFaults.Size() != 0)
        Refuse(vFaults);
    return EForm::SHARED;
}

// Told by each table's columns as "SELECT *" finds them, which a server
// answers whatever the table holds: a query naming a column the table lacks
// would end the transaction there.
bool CClubSchema::LacksVersion2Columns(const CTBKDB& rDB, CSQLSource& rSource)
{
    bool bLacks = false;
    for (int n = 0; n < rDB.TableCount(); ++n)
    {
        const CTable& rTable = rDB.Table(n);
        // The number of columns the table had in version 1. As columns count from 0,
        // Column(nColumns) is the first one added since: with 5 columns then, Column(5) is the
        // sixth. ALL_COLUMNS means the table tells nothing about the form.
        const int nColumns = CClubFile::FormOf(rDB, rTable, CClubFile::VERSION_1).nColumns;
        if (nColumns == ImageForm::ALL_COLUMNS || !rSource.TableExists(rTable.Name()))
            continue;
        const std::unique_ptr<CSQLCursor> pCursor = rSource.ExecQuery("SELECT * FROM " + Quoted(rTable.Name()) + " LIMIT 0");
        bool bHolds = false;
        for (int k = 0; k < pCursor->ColumnCount(); ++k)
            bHolds |= std::strcmp(pCursor->Column(k).m_strName, rTable.Column(nColumns).Name()) == 0;
        if (bHolds)
            return false;   // a table of version 2's columns: the form is not version 1's
        bLacks = true;
    }
    // True only if at least one table that grew is there and lacks its new column. When none of
    // them is there the answer is false, and Check goes on to list the faults against the full
    // form.
    return bLacks;
}

void CClubSchema::ReadColumnsOf(CTBKDB& rDB, EForm eForm)
{
    for (int n = 0; n < rDB.TableCount(); ++n)
    {
        CTable& rTable = rDB.Table(n);
        const int nColumns = eForm == EForm::VERSION_1 ? CClubFile::FormOf(rDB, rTable, CClubFile::VERSION_1).nColumns
                                                       : ImageForm::ALL_COLUMNS;
        // ImageForm and CTable each have their own constant for "all columns", so one is
        // translated into the other rather than passed on as a number.
        rTable.SetSQLColumns(nColumns == ImageForm::ALL_COLUMNS ? CTable::ALL_COLUMNS : nColumns);
    }
}

CStrArray CClubSchema::SharedFaults(const CTBKDB& rDB, CSQLSource& rSource)
{
    CStrArray vFaults;
    CString strFault;
    std::vector<const char*> vTables = {CSQLVersions::DELETIONS_TABLE};
    if (rSource.Dialect() == CSQLSource::EDialect::SQLITE)
        vTables.push_back(IDENTITY_TABLE);   // the server's identities are its sequences
    for (const char* pszTable : vTables)
        if (!rSource.TableExists(pszTable))
        {
            strFault.Format("the database has no table \"%s\"", pszTable);
            vFaults.Add(strFault);
        }
    for (int n = 0; n < rDB.TableCount(); ++n)
    {
        const CTable& rTable = rDB.Table(n);
        // A table that is not there would make the query below fail too, and be reported as
        // lacking a column.
        if (rTable.Transient() || !rSource.TableExists(rTable.Name()))
            continue;
        try
        {
            rSource.ExecQuery("SELECT " + Quoted(CSQLVersions::VERSION_COLUMN) + " FROM " + Quoted(rTable.Name()) +
                              " LIMIT 0");
        }
        catch (const CSQLException&)
        {
            strFault.Format("table \"%s\" has no column \"%s\"", rTable.Name(), CSQLVersions::VERSION_COLUMN);
            vFaults.Add(strFault);
        }
    }
    return vFaults;
}

void CClubSchema::Refuse(const CStrArray& vFaults)
{
    CString strText = "The database does not hold a Pitchlore club: ";
    // Keeps the message short: five faults give the first three and "; and 2 more". The function
    // ends in a throw whatever the list holds, so callers go on only by not calling it.
    constexpr int SHOWN = 3;
    for (int n = 0; n < vFaults.Size() && n < SHOWN; ++n)
        strText += (n != 0 ? "; " : "") + vFaults[n];
    if (vFaults.Size() > SHOWN)
    {
        CString strMore;
        strMore.Format("; and %d more", vFaults.Size() - SHOWN);
        strText += strMore;
    }
    throw CSQLException(CSQLException::SCHEMA_ERROR, strText);
}

// ---- The shared form ----------------------------------------------------------

void CClubSchema::Create(const CTBKDB& rDB, CSQLSource& rSource)
{
    // The order matters: the old views and side tables go before the club's tables are replaced,
    // ShareTable alters tables that must exist by then, and the views come last because some of
    // them filter on the "IsTotal" column that ShareTable adds.
    DropAll(rDB, rSource);
    CSQLSchema(rDB).Create(rSource);
    for (const CTable* pTable : CSQLSchema(rDB).DependencyOrder())
        ShareTable(*pTable, rSource);
    CreateState(rSource);
    CreateLookups(rSource);
    CreateViews(rDB, rSource);
}

// The views and the tables beside the club's go first: the club's tables
// are dropped by CSQLSchema::Create, children first.
void CClubSchema::DropAll(const CTBKDB& rDB, CSQLSource& rSource)
{
    // PostgreSQL refuses to drop a table while a view still reads from it.
    for (const MoneyColumns& rMoney : s_aMoney)
        rSource.ExecDirect("DROP VIEW IF EXISTS " + Quoted(CString(rMoney.pszTable) + s_apszViewSuffix));
    std::vector<const char*> vTables = {STATE_TABLE, CSQLVersions::DELETIONS_TABLE, IDENTITY_TABLE};
    for (const Lookup& rLookup : Lookups())
        vTables.push_back(rLookup.pszTable);
    // A name that is also one of the club's own tables is left for CSQLSchema::Create to deal
    // with.
    for (const char* pszTable : vTables)
        if (rDB.FindTable(pszTable) == -1 && rSource.TableExists(pszTable))
            rSource.ExecDirect("DROP TABLE " + Quoted(pszTable));
}

CString CClubSchema::SequenceOf(const CTable& rTable)
{
    // The table must have an identity column, as -1 would be no valid index. The name comes back
    // unquoted: a table "A" with key "ID" gives "A_ID_seq".
    return CString(rTable.Name()) + "_" + rTable.Column(rTable.IdentityColumn()).Name() + "_seq";
}

void CClubSchema::ShareTable(const CTable& rTable, CSQLSource& rSource)
{
    const bool bSQLite = rSource.Dialect() == CSQLSource::EDialect::SQLITE;
    const CString strTable = Quoted(rTable.Name());
    const CString strVersion = Quoted(CSQLVersions::VERSION_COLUMN);
    // SQLite adds a NOT NULL column only with a default that is not null. A row written without a
    // version gets 0, below the 1 that CreateState sets as the club's last version.
    rSource.ExecDirect("ALTER TABLE " + strTable + " ADD COLUMN " + strVersion + " BIGINT NOT NULL DEFAULT 0");
    // The database works the mark out from the ID, so no statement may write it. SQLite's ALTER
    // TABLE can add a generated column only as VIRTUAL, hence the two endings.
    if (HasTotalRow(rTable))
        rSource.ExecDirect("ALTER TABLE " + strTable + " ADD COLUMN " + Quoted("IsTotal") +
                           " BOOLEAN GENERATED ALWAYS AS (" + Quoted("ID") + " = 1) " +
                           (bSQLite ? "VIRTUAL" : "STORED"));
    // What follows is for PostgreSQL's sequences; SQLite keeps its counters in IDENTITY_TABLE.
    if (rTable.IdentityColumn() == -1 || bSQLite)
        return;
    // A key typed in by hand takes the next value of the sequence, as the program's own do.
    const CString strSequence = Quoted(SequenceOf(rTable));
    const CString strKey = Quoted(rTable.Column(rTable.IdentityColumn()).Name());
    // Clears a sequence of that name that belongs to no table; one owned by a table's column goes
    // when the table is dropped.
    rSource.ExecDirect("DROP SEQUENCE IF EXISTS " + strSequence);
    // AS INTEGER keeps the keys within 32 bits, and OWNED BY makes the sequence go with its table.
    rSource.ExecDirect("CREATE SEQUENCE " + strSequence + " AS INTEGER OWNED BY " + strTable + "." + strKey);
    // The name is quoted twice, as an identifier and then as a text. Without the inner quotes
    // nextval would fold it to lower case and not find the sequence.
    rSource.ExecDirect("ALTER TABLE " + strTable + " ALTER COLUMN " + strKey + " SET DEFAULT nextval(" +
                       CSQLSource::QuoteText(strSequence) + ")");
}

// An index is made once the rows are in, which is quicker than growing it
// row by row.
void CClubSchema::CreateIndexes(const CTBKDB& rDB, CSQLSource& rSource)
{
    for (const CTable* pTable : CSQLSchema(rDB).DependencyOrder())
    {
        const CString strTable = Quoted(pTable->Name());
        rSource.ExecDirect("CREATE INDEX " + Quoted(CString(pTable->Name()) + "_" + CSQLVersions::VERSION_COLUMN) +
                           " ON " + strTable + " (" + Quoted(CSQLVersions::VERSION_COLUMN) + ")");
        // GroupColumn compares addresses, so the table has to be rDB's own and not a copy. Tables
        // without a group column get the version index alone.
        const int nGroup = GroupColumn(const_cast<CTBKDB&>(rDB), *pTable);
        if (nGroup != -1)
            rSource.ExecDirect("CREATE INDEX " + Quoted(CString(pTable->Name()) + "_" + pTable->Column(nGroup).Name()) +
                               " ON " + strTable + " (" + Quoted(pTable->Column(nGroup).Name()) + ")");
    }
}

void CClubSchema::CreateState(CSQLSource& rSource)
{
    rSource.ExecDirect("CREATE TABLE " + Quoted(STATE_TABLE) + " (" + Quoted("SchemaVersion") + " INTEGER NOT NULL, " +
                       Quoted("LastVersion") + " BIGINT NOT NULL)");
    // The only row this table may have: Check and LastVersion both refuse any other number of
    // rows. The club's versions start at 1.
    rSource.ExecDirect("INSERT INTO " + Quoted(STATE_TABLE) + " VALUES (" + CSQLSource::NumberText(VERSION) + ", 1)");
    const CString strDeletions = Quoted(CSQLVersions::DELETIONS_TABLE);
    // A deleted row can no longer carry a version of its own, so its table, key and version are
    // noted here.
    rSource.ExecDirect("CREATE TABLE " + strDeletions + " (" + Quoted("Table") + " VARCHAR(50) NOT NULL, " +
                       Quoted("RowKey") + " INTEGER NOT NULL, " + Quoted(CSQLVersions::VERSION_COLUMN) +
                       " BIGINT NOT NULL)");
    rSource.ExecDirect("CREATE INDEX " + Quoted(CString(CSQLVersions::DELETIONS_TABLE) + "_" + CSQLVersions::VERSION_COLUMN) +
                       " ON " + strDeletions + " (" + Quoted(CSQLVersions::VERSION_COLUMN) + ")");
    if (rSource.Dialect() == CSQLSource::EDialect::SQLITE)
        rSource.ExecDirect("CREATE TABLE " + Quoted(IDENTITY_TABLE) + " (" + Quoted("Table") +
                           " VARCHAR(50) NOT NULL PRIMARY KEY, " + Quoted("LastID") + " INTEGER NOT NULL)");
}

void CClubSchema::CreateLookups(CSQLSource& rSource)
{
    const CTBKDB oNames;   // a row to bind the values against
    for (const Lookup& rLookup : Lookups())
    {
        const CString strTable = Quoted(rLookup.pszTable);
        rSource.ExecDirect("CREATE TABLE " + strTable + " (" + Quoted("Code") + " INTEGER NOT NULL PRIMARY KEY, " +
                           Quoted("Name") + " VARCHAR(30) NOT NULL)");
        // The index becomes the "Code": "Formations" gets 0 for "4-4-2" and 1 for "5-3-2".
        for (size_t n = 0; n < rLookup.vNames.size(); ++n)
            Insert(rSource, "INSERT INTO " + strTable + " VALUES (?, ?)", oNames.m_oMembers,
                   {Integer(static_cast<int64_t>(n)), Text(rLookup.vNames[n])});
    }
}

// Each table holding money: its columns, amounts in pounds (NUMERIC(10,2),
// which holds every amount of pence a 32-bit number holds), the TOTAL row
// left out.
void CClubSchema::CreateViews(const CTBKDB& rDB, CSQLSource& rSource)
{
    for (const MoneyColumns& rMoney : s_aMoney)
    {
        const int nTable = rDB.FindTable(rMoney.pszTable);
        if (nTable == -1)
            continue;
        const CTable& rTable = rDB.Table(nTable);
        CString strColumns;
        for (int k = 0; k < rTable.ColumnCount(); ++k)
        {
            const CString strName = Quoted(rTable.Column(k).Name());
            bool bMoney = false;
            for (const char* pszColumn : rMoney.vColumns)
                bMoney |= std::strcmp(pszColumn, rTable.Column(k).Name()) == 0;
            strColumns += strColumns.Empty() ? "" : ", ";
            // Dividing by 100.0 and not 100 keeps the pence: 1250 gives 12.50, where whole-number
            // division would give 12. The column keeps its name, so a query on the table also
            // works on the view, in pounds.
            strColumns += bMoney ? "CAST(" + strName + " / 100.0 AS NUMERIC(10,2)) AS " + strName : strName;
        }
        rSource.ExecDirect("CREATE VIEW " + Quoted(CString(rMoney.pszTable) + s_apszViewSuffix) + " AS SELECT " +
                           strColumns + " FROM " + Quoted(rTable.Name()) +
                           (HasTotalRow(rTable) ? " WHERE NOT " + Quoted("IsTotal") : CString()));
    }
}

// ---- Sharing ---------------------------------------------------------------

int CClubSchema::GroupColumn(CTBKDB& rDB, const CTable& rTable)
{
    // Returns the index of the column that ties a line to its owner, or -1 for a table whose rows
    // stand alone. Tables are told apart by address: one from another CTBKDB gets -1 here even if
    // its name is "Subs" or "Expenses".
    if (&rTable == &rDB.m_oSubs)
        return CSubs::ITEM_ID;
    if (&rTable == &rDB.m_oExpenses)
        return CExpenses::ITEM_ID;
    if (rDB.StatsOwners(rTable) != nullptr)
        return CStats::OWNER_ID;
    return -1;
}

bool CClubSchema::Derived(const CRow& rRow, int nColumn)
{
    const CTable& rTable = rRow.Table();
    // In these tables the whole TOTAL row is derived, whichever column is asked about, and nothing
    // in the other rows is: the Balance of an ordinary account is not. Column 0 must be the ID in
    // both tables, and TOTAL_ID has to agree with the "ID = 1" that ShareTable writes into
    // "IsTotal".
    if (HasTotalRow(rTable))
        return rRow[0].GetInt() == CBalSheet::TOTAL_ID;
    // Elsewhere only a member's balance counts as derived.
    return std::strcmp(rTable.Name(), "Members") == 0 && nColumn == CMembers::BALANCE;
}

void CClubSchema::WriteCounters(const CTBKDB& rDB, CSQLSource& rSource)
{
    for (int n = 0; n < rDB.TableCount(); ++n)
    {
        const CTable& rTable = rDB.Table(n);
        if (rTable.IdentityColumn() == -1 || rTable.Transient())
            continue;
        // SQLite gets a new row for each table, and as "Table" is the primary key a second call
        // without a fresh Create would fail. On PostgreSQL the last argument of setval says
        // whether the value has been issued: a counter at 12 is set as 12, true, and the next key
        // is 13; a counter at 0 is set as 1, false, and the next key is 1.
        if (rSource.Dialect() == CSQLSource::EDialect::SQLITE)
            Insert(rSource, "INSERT INTO " + Quoted(IDENTITY_TABLE) + " VALUES (?, ?)", rTable,
                   {Text(rTable.Name()), Integer(rTable.IdentityValue())});
        else   // a sequence holds a value from 1; a table that issued none starts there
            rSource.ExecQuery("SELECT setval(" + CSQLSource::QuoteText(Quoted(SequenceOf(rTable))) + ", " +
                              CSQLSource::NumberText(rTable.IdentityValue() > 0 ? rTable.IdentityValue() : 1) + ", " +
                              (rTable.IdentityValue() > 0 ? "true" : "false") + ")");
    }
}

void CClubSchema::ReadCounters(CTBKDB& rDB, CSQLSource& rSource, EForm eForm)
{
    // Only the shared form has sequences; an older form on a PostgreSQL server is read from
    // IDENTITY_TABLE, as on SQLite.
    const bool bSequences = eForm == EForm::SHARED && rSource.Dialect() == CSQLSource::EDialect::POSTGRES;
    for (int n = 0; n < rDB.TableCount(); ++n)
    {
        CTable& rTable = rDB.Table(n);
        if (rTable.IdentityColumn() == -1 || rTable.Transient())
            continue;
        // The reverse of WriteCounters: while is_called is false, last_value is still to be
        // issued, so the last key issued is one less. A fresh sequence at 1 reads as 0.
        const CString strQuery =
            bSequences ? "SELECT CASE WHEN is_called THEN last_value ELSE last_value - 1 END FROM " +
                             Quoted(SequenceOf(rTable))
                       : "SELECT " + Quoted("LastID") + " FROM " + Quoted(IDENTITY_TABLE) + " WHERE " + Quoted("Table") +
                             " = " + CSQLSource::QuoteText(rTable.Name());
        // Without the table there are no counters to restore, and each table keeps the identity it
        // has.
        if (!bSequences && !rSource.TableExists(IDENTITY_TABLE))
            return;
        // The range is tested before the value is narrowed to int. A table with no row among the
        // counters keeps the identity it has.
        for (const int64_t nLast : Numbers(rSource, strQuery))
            if (nLast >= 0 && nLast <= INT32_MAX)
                rTable.RestoreIdentity(static_cast<int>(nLast));
    }
}

std::vector<int> CClubSchema::Issue(const CTable& rTable, CSQLSource& rSource, int nCount)
{
    std::vector<int> vKeys;
    if (nCount <= 0)
        return vKeys;
    // generate_series yields nCount rows, and nextval runs once for each. Other users may draw
    // keys in between, so the keys can have gaps; PostgreSQL does not take a sequence back on a
    // rollback, so a failed save leaves a gap too.
    if (rSource.Dialect() == CSQLSource::EDialect::POSTGRES)
    {
        const CString strQuery = "SELECT nextval(" + CSQLSource::QuoteText(Quoted(SequenceOf(rTable))) +
                                 ") FROM generate_series(1, " + CSQLSource::NumberText(nCount) + ")";
        for (const int64_t nKey : Numbers(rSource, strQuery))
            vKeys.push_back(static_cast<int>(nKey));
    }
    else
    {
        // The save holds the write lock: the counter moves for this save alone.
        const CString strQuery = "UPDATE " + Quoted(IDENTITY_TABLE) + " SET " + Quoted("LastID") + " = " +
                                 Quoted("LastID") + " + " + CSQLSource::NumberText(nCount) + " WHERE " + Quoted("Table") + " = " +
                                 CSQLSource::QuoteText(rTable.Name()) + " RETURNING " + Quoted("LastID");
        // RETURNING gives the counter after the addition. With "LastID" at 40 and three keys
        // wanted it gives 43, and the loop below hands out 41, 42 and 43.
        const std::vector<int64_t> vLast = Numbers(rSource, strQuery);
        // No counter row for this table leaves vKeys empty, which the check below turns into an
        // exception.
        if (vLast.size() == 1)
            for (int n = nCount - 1; n >= 0; --n)
                vKeys.push_back(static_cast<int>(vLast[0] - n));
    }
    // The size is compared first, so that back() and front() are not called on an empty vector.
    // Keys are taken in rising order, so the first and last stand for the rest: from 1 up to one
    // below the largest 32-bit number.
    if (static_cast<int>(vKeys.size()) != nCount || vKeys.back() > INT32_MAX - 1 || vKeys.front() < 1)
    {
        CString strText;
        strText.Format("Table \"%s\": the database issued no new identities", rTable.Name());
        throw CSQLException(CSQLException::STATEMENT_ERROR, strText);
    }
    return vKeys;
}

int64_t CClubSchema::LastVersion(CSQLSource& rSource, bool bLock)
{
    // On PostgreSQL the lock on the state row lasts until the transaction ends, so a second save
    // asking with bLock waits here and then reads the version the first one left. SQLite has no
    // FOR UPDATE; there a save relies on holding the write lock.
    const bool bForUpdate = bLock && rSource.Dialect() == CSQLSource::EDialect::POSTGRES;
    const std::vector<int64_t> vLast = Numbers(rSource, "SELECT " + Quoted("LastVersion") + " FROM " +
                                                            Quoted(STATE_TABLE) + (bForUpdate ? " FOR UPDATE" : ""));
    // With no row there is no version to go on from, and with several no telling which one counts.
    if (vLast.size() != 1)
        throw CSQLException(CSQLException::SCHEMA_ERROR,
                            "The database does not hold a Pitchlore club: its table \"ClubState\" is not one row");
    return vLast[0];
}

void CClubSchema::SetLastVersion(CSQLSource& rSource, int64_t nVersion)
{
    // There is no WHERE, as the table holds one row. Read the old version with bLock in the same
    // transaction first; otherwise two saves could start from the same number and store the same
    // new one.
    rSource.ExecDirect("UPDATE " + Quoted(STATE_TABLE) + " SET " + Quoted("LastVersion") + " = " + CSQLSource::NumberText(nVersion));
}
