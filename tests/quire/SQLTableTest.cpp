// Tables and an SQL source: the query texts, the statements written and
// their parameters (through a scripted source), the match of result columns,
// and every column kind through SQLite and PostgreSQL.
#include "MemberTables.h"
#include "TestTables.h"
#include "quire/Column.h"
#include "quire/Field.h"
#include "quire/ODBCException.h"
#include "quire/QRDB.h"
#include "quire/Row.h"
#include "quire/SQLColumn.h"
#include "quire/SQLCursor.h"
#include "quire/SQLException.h"
#include "quire/SQLParams.h"
#include "quire/SQLSchema.h"
#include "quire/SQLSource.h"
#include "quire/SQLValue.h"
#include "quire/Table.h"
#include "sash/core/Date.h"
#include "sash/core/DateTime.h"
#include "sash/core/LocalCalendar.h"
#include "support/Repeated.h"
#include "support/ReportCapture.h"
#include "support/SQLTestDatabase.h"
#include "support/ZoneScope.h"

#include <gtest/gtest.h>

#include <climits>
#include <iterator>
#include <string>
#include <type_traits>
#include <vector>

namespace
{
// ID, a fixed text of 20 and a transient scratch column.
class CTeams : public CTable
{
public:
    // The values are column indexes, so their order must follow the AddColumn calls in the
    // constructor: NAME is 1 because "Name" is added second.
    enum
    {
        ID,
        NAME,
        SCRATCH
    };

    // SCRATCH is added last and is transient, so the SQL texts expected in the tests name just
    // "ID" and "Name".
    explicit CTeams(CQRDB& rDB) : CTable(rDB, "Teams")
    {
        AddColumn("ID", QRCT_IDENTITY, 0, 0);
        AddColumn("Name", QRCT_FXDSTR, 20, 0);
        AddColumn("Scratch", QRCT_INT, 0, CColumn::TRANSIENT);
    }

    // Inserts a row with the given name and returns the row as the table holds it. The tests count
    // on each call issuing the next identity, so three calls on a new table give the keys 1, 2 and
    // 3.
    CRow& Add(const char* pszName)
    {
        auto pRow = CreateRow();
        (*pRow)[NAME] = pszName;
        // The table takes ownership and pRow is empty after the move, so the reference has to come
        // from InsertRow.
        return *InsertRow(std::move(pRow), true);
    }
};

// A source that records what it is asked and answers queries from a script:
// result columns, and records of texts for the "Name" column (keys 10, 20 ...
// for the "ID" column; a record "!" fails).
class CScriptedSource : public CSQLSource
{
public:
    // One prepared text. vBound grows by one entry for each execution, while vParams holds the
    // parameter layout of the latest execution alone.
    struct CStatement
    {
        std::string strText;
        std::vector<CSQLParam> vParams;
        std::vector<std::string> vBound;   // each execution's values, as debug texts joined by "|"
    };

    // Turns the bound row into text at once, because the row may change or go after Bind. Execute
    // then copies that text, so a row has to be bound before its statement is executed.
    class CParams : public CSQLParams
    {
    public:
        CParams(CScriptedSource& rSource, int nParams) : CSQLParams(nParams), m_oSource(rSource) {}
        void Bind(const CRow& rRow) override
        {
            m_strBound.clear();
            // Takes the values in parameter order, not column order. An update that sets the name
            // and then looks for the key gives "Rovers 'A'|1", with the key last.
            for (int n = 0; n < Count(); ++n)
                m_strBound += (n ? "|" : "") + std::string(rRow[Param(n).m_nColumn].DebugText());
        }
        CScriptedSource& m_oSource;
        std::string m_strBound;
    };

    // Walks the script held by the source and keeps just its position in it. The source must
    // therefore outlive the cursor, and the script must not be replaced while a read is running.
    class CCursor : public CSQLCursor
    {
    public:
        CCursor(CScriptedSource& rSource) : m_oSource(rSource) {}
        // Counting in the destructor lets a test see that the cursor was released even when the
        // read ended in an exception.
        ~CCursor() override { ++m_oSource.m_nCursorsClosed; }
        int ColumnCount() const override { return static_cast<int>(m_oSource.m_vColumns.size()); }
        // Hands out the source's own column object. What the table writes into it during the match
        // is what GetRow uses later, and a test can still look at it after the cursor has gone.
        CSQLColumn& Column(int n) override { return m_oSource.m_vColumns[static_cast<size_t>(n)]; }
        // The position starts at -1, before the first record. With two records the calls give true
        // at 0, true at 1 and false at 2.
        bool Fetch() override { return ++m_nRecord < static_cast<int>(m_oSource.m_vRecords.size()); }
        // Fills the row through the m_nColumn of the first two result columns, so the match must
        // have set those indexes and the script needs at least two columns.
        void GetRow(CRow& rRow) override
        {
            const std::string& strName = m_oSource.m_vRecords[static_cast<size_t>(m_nRecord)];
            // The failure comes before the counter and the assignments, so a bad record is not
            // counted and leaves the row as it was.
            if (strName == "!")
                throw CSQLException(CSQLException::VALUE_ERROR, "a bad record");
            ++m_oSource.m_nRowsCopied;
            rRow[m_oSource.m_vColumns[0].m_nColumn] = 10 * (m_nRecord + 1);   // keys 10, 20 ...
            rRow[m_oSource.m_vColumns[1].m_nColumn] = strName.c_str();
        }
        // Answers for the last result column alone, and only when versions are scripted. Otherwise
        // it returns false and leaves nValue untouched, before the version list is indexed.
        bool GetInteger(int n, int64_t& nValue) override
        {
            if (n != static_cast<int>(m_oSource.m_vColumns.size()) - 1 || m_oSource.m_vVersions.empty())
                return false;
            nValue = m_oSource.m_vVersions[static_cast<size_t>(m_nRecord)];
            return true;
        }
        CScriptedSource& m_oSource;
        int m_nRecord = -1;
    };

    bool IsOpen() const override { return true; }
    // The query is recorded but not interpreted: whatever it asks, the cursor answers with the
    // present script.
    std::unique_ptr<CSQLCursor> ExecQuery(const char* pszQuery) override
    {
        m_vQueries.push_back(pszQuery);
        return std::make_unique<CCursor>(*this);
    }
    // Starts a new entry with no parameters and no executions. A statement that is prepared but
    // never executed therefore shows as an entry with an empty vBound.
    std::unique_ptr<CSQLParams> Prepare(const char* pszQuery, int nParams) override
    {
        m_vStatements.push_back({pszQuery, {}, {}});
        return std::make_unique<CParams>(*this, nParams);
    }
    void Execute(const char* pszQuery, CSQLParams& rParams) override
    {
        // Execution is booked on the statement prepared last, so one must have been prepared
        // before. The text comparison catches a caller that prepares one statement and executes
        // another.
        CStatement& oStatement = m_vStatements.back();
        EXPECT_EQ(oStatement.strText, pszQuery);
        // The cast is to a reference, so parameters that did not come from this source's Prepare
        // end in std::bad_cast.
        auto& oScripted = dynamic_cast<CParams&>(rParams);
        // The layout is replaced and the bound values are appended: two rows sent through one
        // statement leave one set of parameters and two texts.
        oStatement.vParams.clear();
        for (int n = 0; n < rParams.Count(); ++n)
            oStatement.vParams.push_back(rParams.Param(n));
        oStatement.vBound.push_back(oScripted.m_strBound);
    }
    // Records the execution as Execute does, then reports the scripted count instead of working
    // one out.
    int64_t ExecuteCounted(const char* pszQuery, CSQLParams& rParams) override
    {
        Execute(pszQuery, rParams);
        return m_nChanged;
    }
    EDialect Dialect() const override { return EDialect::SQLITE; }
    void ExecDirect(const char* pszStatement) override { m_vDirect.push_back(pszStatement); }
    bool TableExists(const char*) override { return true; }
    CString TypeName(const CColumn&) const override { return "TEXT"; }

    // Result columns named as given, each of the size given.
    void Answer(std::vector<std::pair<const char*, int>> vColumns, std::vector<std::string> vRecords)
    {
        // The columns are built anew, so no index or type from an earlier match is left in them.
        // The counters and the recorded statements are not reset here; a test that needs them at
        // zero does that itself.
        m_vColumns.clear();
        for (const auto& [pszName, nSize] : vColumns)
        {
            CSQLColumn oColumn;
            oColumn.m_strName = pszName;
            oColumn.m_nSize = nSize;
            m_vColumns.push_back(oColumn);
        }
        m_vRecords = std::move(vRecords);
    }

    std::vector<std::string> m_vQueries;
    // One entry for each Prepare, in call order, so the tests can check the order of statements as
    // well as their texts.
    std::vector<CStatement> m_vStatements;
    std::vector<std::string> m_vDirect;
    // The table's match writes m_nColumn and m_eColType into these, through the references that
    // CCursor::Column returns.
    std::vector<CSQLColumn> m_vColumns;
    std::vector<std::string> m_vRecords;
    std::vector<int64_t> m_vVersions;   // each record's row version, in the last result column
    int64_t m_nChanged = 1;             // what a counted execution reports
    int m_nCursorsClosed = 0;
    int m_nRowsCopied = 0;
};

// GoogleTest builds a new fixture for each test, so the table starts without rows or issued
// identities and the source without records of earlier calls.
class CSQLTableTest : public testing::Test
{
protected:
    CQRDB m_oDB;
    // Must stay declared after m_oDB: members are initialised in declaration order, and the table
    // is constructed on that database.
    CTeams m_oTeams{m_oDB};
    CScriptedSource m_oSource;
};

TEST_F(CSQLTableTest, SelectQueryJoinsThePartsThatAreSet)
{
    // "Scratch" is not in the list because a transient column has no counterpart in the SQL table.
    const std::string strColumns = "SELECT \"ID\",\"Name\" FROM ";
    struct CCase
    {
        const char* pszTable;
        const char* pszWhere;
        const char* pszGroupBy;
        const char* pszOrderBy;
        std::string strQuery;
    };
    // Null and the empty text both mean that a part is not set. Without a table text the table's
    // own name is used in quotes, while a given one goes in as it stands, so "league.teams" can
    // name a schema.
    const CCase aCases[] = {
        {nullptr, nullptr, nullptr, nullptr, strColumns + "\"Teams\""},
        {"league.teams", nullptr, nullptr, nullptr, strColumns + "league.teams"},
        {nullptr, "\"ID\" > 1", nullptr, nullptr, strColumns + "\"Teams\" WHERE \"ID\" > 1"},
        {nullptr, nullptr, "\"Name\"", nullptr, strColumns + "\"Teams\" GROUP BY \"Name\""},
        {nullptr, nullptr, nullptr, "\"Name\" DESC", strColumns + "\"Teams\" ORDER BY \"Name\" DESC"},
        {"t", "a", "b", "c", strColumns + "t WHERE a GROUP BY b ORDER BY c"},
        {"", "", "", "", strColumns + "\"Teams\""},
    };
    for (const CCase& oCase : aCases)
    {
        SCOPED_TRACE(oCase.strQuery);
        // The same table serves all the cases, so each call must replace the parts of the one
        // before. The last case follows one with all four parts set, and would show any that
        // stayed behind.
        m_oTeams.SetSQLParts(oCase.pszTable, oCase.pszWhere, oCase.pszGroupBy, oCase.pszOrderBy);
        EXPECT_EQ(std::string(m_oTeams.SelectQuery()), oCase.strQuery);
    }
    EXPECT_EQ(std::string(m_oTeams.ColumnList()), "\"ID\",\"Name\"");
}

TEST_F(CSQLTableTest, ATransientTableHasNoQueryAndReadsNothing)
{
    CTable oScratch(m_oDB, "Scratch", CTable::TRANSIENT);
    oScratch.AddColumn("Number", QRCT_INT, 0, 0);
    // Has to exist before SelectQuery is called, so that the failed check is captured.
    CReportCapture oCapture;
    EXPECT_EQ(std::string(oScratch.SelectQuery()), "");
#ifndef NDEBUG
    // The check exists only in builds without NDEBUG. The empty query is expected in both kinds of
    // build, which is why that comparison stands outside the condition.
    EXPECT_TRUE(oCapture.Failed("Transient() == false")) << oCapture.Expressions();
#endif
    // The read must end before it asks the source anything, so not even an empty query may be
    // recorded.
    oScratch.Read(m_oSource);
    EXPECT_TRUE(m_oSource.m_vQueries.empty());
}

TEST_F(CSQLTableTest, ReadReplacesTheRowsWithTheRecords)
{
    // Leaves one unmodified row behind, so that the count of two after the read proves the old row
    // was replaced and not added to.
    m_oTeams.Add("Old");
    m_oTeams.ResetModified();
    m_oSource.Answer({{"ID", 0}, {"Name", 20}}, {"Rovers", "Celtic"});
    m_oTeams.Read(m_oSource);
    ASSERT_EQ(m_oTeams.RowCount(), 2);
    EXPECT_STREQ(m_oTeams.Row(0)[CTeams::NAME].GetString(), "Rovers");
    // The keys are the source's: renumbering would point foreign keys elsewhere.
    EXPECT_EQ(m_oTeams.Row(1)[CTeams::ID].GetInt(), 20);
    // The counter follows the highest key read, 20, and not the number of rows, 2. The next
    // insertion would then issue 21.
    EXPECT_EQ(m_oTeams.IdentityValue(), 20);
    EXPECT_FALSE(m_oTeams.Modified());
    EXPECT_EQ(m_oSource.m_nCursorsClosed, 1);
    // The cursor gave out references to these columns, so the index and type found by the match
    // can be read here after the cursor has closed.
    const CSQLColumn& oName = m_oSource.m_vColumns[1];
    EXPECT_EQ(oName.m_nColumn, CTeams::NAME);
    EXPECT_EQ(oName.m_eColType, QRCT_FXDSTR);
    EXPECT_EQ(oName.m_nSize, 20);
}

TEST_F(CSQLTableTest, AMismatchedColumnIsAFailedCheckAndReadsNothing)
{
    struct CCase
    {
        const char* pszWhat;
        std::vector<std::pair<const char*, int>> vColumns;
        const char* pszCheck;
    };
    // Each case breaks one condition of the match and names the check expected to fail. Names are
    // compared with their case, and a text of 21 is one more than the 20 that "Name" holds.
    const CCase aCases[] = {
        {"another name", {{"ID", 0}, {"Title", 20}}, "std::strcmp(oTabColumn.Name(), oSQLColumn.m_strName) == 0"},
        {"a name in another case",
         {{"id", 0}, {"Name", 20}},
         "std::strcmp(oTabColumn.Name(), oSQLColumn.m_strName) == 0"},
        {"a longer text",
         {{"ID", 0}, {"Name", 21}},
         "!((oTabColumn.ColType() == QRCT_FXDSTR) && (oTabColumn.Length() < oSQLColumn.m_nSize))"},
        {"a column too many", {{"ID", 0}, {"Name", 20}, {"Extra", 0}}, "nMatched + nExtra == rCursor.ColumnCount()"},
        {"a column missing", {{"ID", 0}}, "nMatched < rCursor.ColumnCount()"},
    };
    for (const CCase& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszWhat);
        // Gives each read a row to remove: the count of zero below shows that the old rows go even
        // when the columns do not match.
        m_oTeams.Add("Kept?");
        m_oSource.Answer(oCase.vColumns, {"Rovers"});
        // The counter runs on from case to case, so it is cleared to show that this read copied no
        // record.
        m_oSource.m_nRowsCopied = 0;
        CReportCapture oCapture;
        m_oTeams.Read(m_oSource);
        EXPECT_EQ(m_oTeams.RowCount(), 0);
        EXPECT_EQ(m_oSource.m_nRowsCopied, 0);
#ifndef NDEBUG
        EXPECT_TRUE(oCapture.Failed(oCase.pszCheck)) << oCapture.Expressions();
#endif
    }
}

TEST_F(CSQLTableTest, AFailureWhileReadingReleasesTheCursorAndKeepsWhatWasRead)
{
    m_oSource.Answer({{"ID", 0}, {"Name", 20}}, {"Rovers", "!", "Celtic"});
    // The first record becomes a row, the second throws, and "Celtic" is never fetched. The cursor
    // is destroyed as the exception leaves Read, which gives the one closed cursor below.
    EXPECT_THROW(m_oTeams.Read(m_oSource), CSQLException);
    EXPECT_EQ(m_oSource.m_nCursorsClosed, 1);
    ASSERT_EQ(m_oTeams.RowCount(), 1);
    EXPECT_STREQ(m_oTeams.Row(0)[CTeams::NAME].GetString(), "Rovers");
}

// The identity counter after a read, failed or complete: it never goes down,
// and never stays below a key the table holds, so the next insertion issues
// a key no row has. The scripted records carry keys 10, 20, 30 ...
TEST_F(CSQLTableTest, TheIdentityCounterNeverGoesDownNorStaysBelowAKeyRead)
{
    struct CCase
    {
        const char* pszName;
        int nIssuedBefore;                   // identities the table issued before the read
        std::vector<std::string> vRecords;   // "!" fails the read there
        bool bFails;
        int nRowsAfter;
        int nNextKey;   // what the next insertion issues
    };
    // The next key is one more than the larger of the counter before the read and the highest key
    // read. The first case reads 10 and 20 before failing, giving 21; 50 identities issued against
    // a highest key of 20 give 51; with no record read, 7 gives 8.
    const CCase aCases[] = {
        {"a read failing part-way", 0, {"Rovers", "Celtic", "!", "United"}, true, 2, 21},
        {"a read failing on its first record", 5, {"!"}, true, 0, 6},
        {"a complete read of lower keys", 50, {"Rovers", "Celtic"}, false, 2, 51},
        {"a complete read of higher keys", 3, {"Rovers", "Celtic", "Albion"}, false, 3, 31},
        {"a complete read of nothing", 7, {}, false, 0, 8},
    };
    for (const CCase& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszName);
        // A database and table for each case, since the counter must start at zero for
        // nIssuedBefore to be exact.
        CQRDB oDB;
        CTeams oTeams(oDB);
        for (int n = 0; n < oCase.nIssuedBefore; ++n)
            oTeams.Add("Before");
        ASSERT_EQ(oTeams.IdentityValue(), oCase.nIssuedBefore);
        m_oSource.Answer({{"ID", 0}, {"Name", 20}}, oCase.vRecords);
        if (oCase.bFails)
            EXPECT_THROW(oTeams.Read(m_oSource), CSQLException);
        else
            oTeams.Read(m_oSource);
        ASSERT_EQ(oTeams.RowCount(), oCase.nRowsAfter);
        // The key is checked through a real insertion, because a key that clashes with a row read
        // is what a low counter would lead to.
        EXPECT_EQ(oTeams.Add("After")[CTeams::ID].GetInt(), oCase.nNextKey);
        EXPECT_EQ(oTeams.RowCount(), oCase.nRowsAfter + 1);
    }
}

TEST_F(CSQLTableTest, WriteSendsInsertsUpdatesAndDeletesByKey)
{
    // These three get the keys 1 to 3, and the reset makes them count as already stored. Only what
    // happens after it may appear in the statements.
    m_oTeams.Add("Rovers");
    m_oTeams.Add("Celtic");
    m_oTeams.Add("United");
    m_oTeams.ResetModified();
    m_oTeams.Add("Athletic");                       // ID 4
    m_oTeams.Row(0)[CTeams::NAME] = "Rovers 'A'";   // ID 1
    m_oTeams.Row(1)[CTeams::SCRATCH] = 7;           // transient: not a change
    m_oTeams.DeleteRow(2);                          // ID 3
    m_oTeams.Write(m_oSource, CTable::WRITE_ALL);

    // Three statements for four changes: "Celtic" got a new value in its transient column alone
    // and must cause no update.
    ASSERT_EQ(m_oSource.m_vStatements.size(), 3u);
    const auto& vSent = m_oSource.m_vStatements;
    EXPECT_EQ(vSent[0].strText, "INSERT INTO \"Teams\" (\"ID\", \"Name\") VALUES (?, ?)");
    EXPECT_EQ(vSent[0].vBound, std::vector<std::string>{"4|Athletic"});
    // The key is the last parameter, after the columns that are set, so vParams[1] below is the ID
    // and the bound text ends in "|1".
    EXPECT_EQ(vSent[1].strText, "UPDATE \"Teams\" SET \"Name\" = ? WHERE \"ID\" = ?");
    EXPECT_EQ(vSent[1].vBound, std::vector<std::string>{"Rovers 'A'|1"});
    EXPECT_EQ(vSent[2].strText, "DELETE FROM \"Teams\" WHERE \"ID\" = ?");
    // The row with key 3 has already left the table, so its key must have been kept apart for the
    // DELETE.
    EXPECT_EQ(vSent[2].vBound, std::vector<std::string>{"3"});
    ASSERT_EQ(vSent[1].vParams.size(), 2u);
    EXPECT_EQ(vSent[1].vParams[0].m_nColumn, CTeams::NAME);
    EXPECT_EQ(vSent[1].vParams[0].m_eColType, QRCT_FXDSTR);
    EXPECT_EQ(vSent[1].vParams[0].m_nLength, 20);
    EXPECT_EQ(vSent[1].vParams[1].m_nColumn, CTeams::ID);

    // Nothing is reset by writing; the reset forgets the deletions.
    EXPECT_TRUE(m_oTeams.Modified());
    // The deleted key stays until ResetModified, so a write that has to be repeated can still send
    // the deletion.
    EXPECT_EQ(m_oTeams.DeletedKeyCount(), 1);
    m_oTeams.ResetModified();
    EXPECT_EQ(m_oTeams.DeletedKeyCount(), 0);
    // Clears the record of the first write; after the reset, the second write must not even
    // prepare a statement.
    m_oSource.m_vStatements.clear();
    m_oTeams.Write(m_oSource, CTable::WRITE_ALL);
    EXPECT_TRUE(m_oSource.m_vStatements.empty());
}

TEST_F(CSQLTableTest, EachFlagWritesOnlyItsKind)
{
    // Both rows are new and stay so, since Write resets nothing. Each pass therefore meets the
    // same state, and only the insert flag has anything to send.
    m_oTeams.Add("Rovers");
    m_oTeams.Add("Celtic");
    for (const int nFlags : {CTable::WRITE_INSERTS, CTable::WRITE_UPDATES, CTable::WRITE_DELETES})
    {
        SCOPED_TRACE(nFlags);
        m_oSource.m_vStatements.clear();
        m_oTeams.Write(m_oSource, nFlags);
        EXPECT_EQ(m_oSource.m_vStatements.size(), nFlags == CTable::WRITE_INSERTS ? 1u : 0u);
    }
}

TEST_F(CSQLTableTest, ATableWithoutKeyIsRewrittenWhenRowsChangeOrGo)
{
    // With no identity column there is nothing to name a single row by in a WHERE clause, so a
    // changed row cannot be updated on its own.
    CTable oLines(m_oDB, "Lines");
    oLines.AddColumn("Fee", QRCT_INT, 0, 0);
    for (const int nFee : {10, 20, 30})
    {
        auto pRow = oLines.CreateRow();
        (*pRow)[0] = nFee;
        oLines.InsertRow(std::move(pRow), false);
    }
    oLines.Row(0)[0] = 15;
    oLines.DeleteRow(2);
    // The flag for updates alone is enough to rewrite the table. The unchanged row of 20 is sent
    // too, because the DELETE empties the whole table first; the deleted 30 is not.
    oLines.Write(m_oSource, CTable::WRITE_UPDATES);
    EXPECT_EQ(m_oSource.m_vDirect, std::vector<std::string>{"DELETE FROM \"Lines\""});
    // One INSERT is prepared and executed once for each remaining row, which gives the two texts
    // "15" and "20".
    ASSERT_EQ(m_oSource.m_vStatements.size(), 1u);
    EXPECT_EQ(m_oSource.m_vStatements[0].strText, "INSERT INTO \"Lines\" (\"Fee\") VALUES (?)");
    EXPECT_EQ(m_oSource.m_vStatements[0].vBound, (std::vector<std::string>{"15", "20"}));
}

// ---- Every column kind through a real database ------------------------------

class CSQLKindsTest : public testing::TestWithParam<EBackend>
{
protected:
    // The test parameter chooses the database, so each test of this class runs once for each of
    // the two backends and skips itself where its database cannot be used.
    CSQLKindsTest() : m_oDatabase(GetParam()) {}

    // Fills a row with ordinary values or with values at the edge of what the columns hold. The
    // key is left to the insertion, and with bLimits set the optional text is left to the caller.
    static void Fill(CRow& rRow, int nSeed, bool bLimits)
    {
        rRow[CKinds::NUMBER] = bLimits ? INT_MIN : nSeed;
        // The value at the limit is far below what a four-byte float can express, so a column
        // narrower than a double would bring it back as zero.
        rRow[CKinds::AMOUNT] = bLimits ? -1.0e-300 : nSeed * 1.25;
        // A byte above 0x7F, which is negative where char is signed, so a careless widening on the
        // way would change it.
        rRow[CKinds::INITIAL] = bLimits ? '\xA3' : 'k';
        rRow[CKinds::CODE] = bLimits ? "£€ÿ" : "abc";   // three characters, longer than the slot in bytes
        // The quote, the semicolon and the line break would upset a statement with the text pasted
        // into it. The ordinary value is the empty text, which must come back as empty and not as
        // null.
        rRow[CKinds::NOTES] = bLimits ? "'; DROP x;\r\n£Ş😀" : "";
        rRow[CKinds::PAID] = bLimits;
        // INT32_MIN is a moment in December 1901, so the time value is negative and must not be
        // taken for an error or an unsigned number.
        rRow[CKinds::KICKOFF] = static_cast<time_t>(bLimits ? INT32_MIN : 1700000000);
        // A date column holds days: local midnight, the last one a time value holds at the limit.
        rRow[CKinds::PLAYED] = static_cast<time_t>(CLocalCalendar::ToTimeValue(bLimits ? CDate(18, 1, 2038) : CDate(1, 1, 1970)));
        rRow[CKinds::START] = static_cast<time_t>(3600 * nSeed);
        // One stamp is the first moment of year 1; the other falls on a leap day, in the last
        // second before midnight, with a fraction that must be kept.
        rRow[CKinds::STAMP] =
            bLimits ? CTimeStamp{1, 1, 1, 0, 0, 0, 0} : CTimeStamp{2024, 2, 29, 23, 59, 59, 123456000};
        if (bLimits)
            rRow[CKinds::OPTIONAL] = null;
        else
            rRow[CKinds::OPTIONAL] = -nSeed;
        rRow[CKinds::FIXED] = nSeed;
        // Ten characters that take 25 bytes in UTF-8, one to four letters' worth each, so a length
        // counted in bytes would be too large.
        rRow[CKinds::NAME] = bLimits ? "ŁΩ日😀£€ÿŁΩ日" : "plain";
        rRow[CKinds::EXACT] = "Exact";
        if (!bLimits)
            rRow[CKinds::OPT_TEXT] = "\"quoted\"";
        rRow[CKinds::LAST] = bLimits ? INT_MAX : 0;
    }

    CSQLTestDatabase m_oDatabase;
};

TEST_P(CSQLKindsTest, EveryKindComesBackAsItWent)
{
    SKIP_WITHOUT(m_oDatabase);
    CQRDB oDB;
    CKinds oKinds(oDB);
    // Row 0 holds the ordinary values with seed 1, row 1 the limits with seed 2. The indexes of
    // the comparison below depend on this order.
    for (const bool bLimits : {false, true})
    {
        auto pRow = oKinds.CreateRow();
        Fill(*pRow, bLimits ? 2 : 1, bLimits);
        if (bLimits)
            (*pRow)[CKinds::OPT_TEXT] = null;
        oKinds.InsertRow(std::move(pRow), true);
    }
    std::unique_ptr<CSQLSource> pSource = m_oDatabase.Open();
    pSource->ExecDirect(CSQLSchema::CreateStatement(oKinds, *pSource));
    oKinds.Write(*pSource, CTable::WRITE_INSERTS);

    // The second table lives in its own CQRDB, so values can reach it only by way of the SQL
    // database.
    CQRDB oOtherDB;
    CKinds oBack(oOtherDB);
    // The rows are compared by index, and SQL promises no row order without an ORDER BY.
    oBack.SetSQLParts(nullptr, nullptr, nullptr, "\"ID\"");
    oBack.Read(*pSource);
    ASSERT_EQ(oBack.RowCount(), 2);
    for (int i = 0; i < 2; ++i)
        for (int k = 0; k < oKinds.ColumnCount(); ++k)
        {
            // A transient column is not written, so there is nothing in the database to compare it
            // with.
            if (oKinds.Column(k).Transient())
                continue;
            SCOPED_TRACE(std::string(oKinds.Column(k).Name()) + " of row " + std::to_string(i));
            const CField& oSent = oKinds.Row(i)[k];
            const CField& oGot = oBack.Row(i)[k];
            EXPECT_EQ(oGot.IsNull(), oSent.IsNull());
            EXPECT_EQ(std::string(oGot.DebugText()), std::string(oSent.DebugText()));
            // For stamps and amounts the value is compared as well as the debug text, so a
            // difference that the text does not show is still found.
            if (k == CKinds::STAMP)
            {
                EXPECT_TRUE(oGot.GetTimeStamp() == oSent.GetTimeStamp());
            }
            if (k == CKinds::AMOUNT)
            {
                // Exact equality is intended: the double must survive the trip unchanged, not
                // nearly so.
                EXPECT_EQ(oGot.GetDouble(), oSent.GetDouble());
            }
        }
    EXPECT_EQ(oBack.IdentityValue(), 2);
}

// Dates and times through each database under zones on both sides of UTC,
// across their clock changes: a date-only column keeps the day (a time of
// day it held is not kept: it comes back as local midnight), every other
// date and time column the instant; what SQLite holds is what a person
// querying it reads, the day or the local time with its offset; the server
// declares a date and a timestamp with time zone.
TEST_P(CSQLKindsTest, DatesAndTimesComeBackExactlyInEveryZone)
{
    SKIP_WITHOUT(m_oDatabase);
    // The date and time are London's wall clock; the two texts are the same instant as each zone's
    // local time with its offset.
    struct CMoment
    {
        int iDay, iMonth, iYear, iHour, iMinute;
        const char* pszLondon;   // the SQLite text of the instant in each zone
        const char* pszNewYork;
    };
    // The first moment is midnight in London at +01:00, thus 23:00 UTC the day before and 19:00 in
    // New York. The two of 10 March are one hour apart, but New York's clock goes from 01:30 to
    // 03:30 across its change. London also has +01:00 in December 1969, when Britain kept that
    // offset all year, and the time value there is negative.
    const CMoment aMoments[] = {
        {1, 9, 2024, 0, 0, "2024-09-01 00:00:00+01:00", "2024-08-31 19:00:00-04:00"},
        {1, 9, 2024, 10, 30, "2024-09-01 10:30:00+01:00", "2024-09-01 05:30:00-04:00"},
        {31, 3, 2024, 2, 30, "2024-03-31 02:30:00+01:00", "2024-03-30 21:30:00-04:00"},
        {27, 10, 2024, 3, 30, "2024-10-27 03:30:00+00:00", "2024-10-26 23:30:00-04:00"},
        {10, 3, 2024, 6, 30, "2024-03-10 06:30:00+00:00", "2024-03-10 01:30:00-05:00"},
        {10, 3, 2024, 7, 30, "2024-03-10 07:30:00+00:00", "2024-03-10 03:30:00-04:00"},
        {25, 12, 1969, 15, 0, "1969-12-25 15:00:00+01:00", "1969-12-25 09:00:00-05:00"},
    };
    for (const char* pszZone : {"Europe/London", "America/New_York"})
    {
        SCOPED_TRACE(pszZone);
        CZoneScope oZone(pszZone);
        const bool bLondon = std::string(pszZone) == "Europe/London";
        CQRDB oDB;
        CTable oDates(oDB, "Dates");
        oDates.AddColumn("ID", QRCT_IDENTITY, 0, 0);
        oDates.AddColumn("At", QRCT_DATETIME, 0, 0);
        oDates.AddColumn("Day", QRCT_DATETIME, 0, CColumn::DATE_ONLY);
        oDates.AddColumn("Played", QRCT_DATE, 0, 0);
        for (const CMoment& rMoment : aMoments)
        {
            // The instant is written in London's wall-clock time, whatever the zone.
            int32_t tAt = 0;
            {
                // The London zone applies only inside this block. ToDate below must run in the
                // zone under test, since it decides which local day the "Played" column gets.
                CZoneScope oLondon("Europe/London");
                tAt = CLocalCalendar::ToTimeValue(
                    CDateTime(CDate(rMoment.iDay, rMoment.iMonth, rMoment.iYear), CTime(rMoment.iHour, rMoment.iMinute, 0)));
            }
            auto pRow = oDates.CreateRow();
            (*pRow)[1] = static_cast<time_t>(tAt);
            (*pRow)[2] = static_cast<time_t>(tAt);   // a time of day in a date-only column
            (*pRow)[3] = static_cast<time_t>(CLocalCalendar::ToTimeValue(CLocalCalendar::ToDate(tAt)));
            oDates.InsertRow(std::move(pRow), true);
        }
        std::unique_ptr<CSQLSource> pSource = m_oDatabase.Open();
        // Both zones use the same database, so on the second pass the table of the first would
        // stand in the way of the CREATE.
        pSource->ExecDirect("DROP TABLE IF EXISTS \"Dates\"");
        pSource->ExecDirect(CSQLSchema::CreateStatement(oDates, *pSource));
        oDates.Write(*pSource, 1);

        CQRDB oOtherDB;
        CTable oBack(oOtherDB, "Dates");
        // Copies the column definitions but keeps only the DATE_ONLY flag, the one that decides
        // here how a value is read back.
        for (int k = 0; k < oDates.ColumnCount(); ++k)
            oBack.AddColumn(oDates.Column(k).Name(), oDates.Column(k).ColType(), 0, oDates.Column(k).Flags() & CColumn::DATE_ONLY);
        oBack.SetSQLParts(nullptr, nullptr, nullptr, "\"ID\"");
        oBack.Read(*pSource);
        ASSERT_EQ(oBack.RowCount(), oDates.RowCount());
        for (int i = 0; i < oBack.RowCount(); ++i)
        {
            SCOPED_TRACE(aMoments[i].pszLondon);
            const time_t tAt = oDates.Row(i)[1].GetTimeT();
            // Midnight is worked out again in the zone under test. Columns 2 and 3 must both give
            // it, though column 2 was filled with the time of day as well.
            const time_t tMidnight = CLocalCalendar::ToTimeValue(CLocalCalendar::ToDate(static_cast<int32_t>(tAt)));
            EXPECT_EQ(oBack.Row(i)[1].GetTimeT(), tAt);
            EXPECT_EQ(oBack.Row(i)[2].GetTimeT(), tMidnight);
            EXPECT_EQ(oBack.Row(i)[3].GetTimeT(), tMidnight);
        }

        // SQLite is asked for the stored texts themselves; PostgreSQL is asked for the declared
        // column types, one record for each column after the key.
        std::unique_ptr<CSQLCursor> pCursor =
            pSource->ExecQuery(GetParam() == EBackend::SQLITE
                                   ? "SELECT \"At\", \"Day\", \"Played\" FROM \"Dates\" ORDER BY \"ID\""
                                   : "SELECT data_type FROM information_schema.columns WHERE table_name = 'Dates' "
                                     "AND column_name <> 'ID' ORDER BY ordinal_position");
        CQRDB oTextDB;
        CTable oTexts(oTextDB, "Texts");
        for (int k = 0; k < pCursor->ColumnCount(); ++k)
            oTexts.AddColumn(pCursor->Column(k).m_strName, QRCT_VARSTR, 100, 0);
        // CTable::Read is not used here, so the index and type that its match would set are filled
        // in by hand. GetRow needs them to know which field takes which result column.
        for (int k = 0; k < pCursor->ColumnCount(); ++k)
        {
            pCursor->Column(k).m_nColumn = k;
            pCursor->Column(k).m_eColType = QRCT_VARSTR;
        }
        std::vector<std::vector<std::string>> vTexts;
        while (pCursor->Fetch())
        {
            // The row only carries the texts out of the cursor and is never inserted into the
            // table.
            auto pRow = oTexts.CreateRow();
            pCursor->GetRow(*pRow);
            std::vector<std::string>& vRow = vTexts.emplace_back();
            for (int k = 0; k < pCursor->ColumnCount(); ++k)
                vRow.push_back((*pRow)[k].GetString());
        }
        if (GetParam() == EBackend::SQLITE)
        {
            // Fatal if the counts differ, because the loop indexes aMoments by the record's
            // number.
            ASSERT_EQ(vTexts.size(), std::size(aMoments));
            for (size_t i = 0; i < vTexts.size(); ++i)
            {
                EXPECT_EQ(vTexts[i][0], bLondon ? aMoments[i].pszLondon : aMoments[i].pszNewYork);
                // The day is the local one: New York's evening is London's next day.
                EXPECT_EQ(vTexts[i][1], vTexts[i][0].substr(0, 10));
                EXPECT_EQ(vTexts[i][2], vTexts[i][0].substr(0, 10));
            }
        }
        else
            EXPECT_EQ(vTexts, (std::vector<std::vector<std::string>>{
                                  {"timestamp with time zone"}, {"date"}, {"date"}}));
    }
}

TEST_P(CSQLKindsTest, ALongerTextInTheDatabaseIsRefused)
{
    SKIP_WITHOUT(m_oDatabase);
    std::unique_ptr<CSQLSource> pSource = m_oDatabase.Open();
    // The declared width of 30 is enough for a refusal, as 20 < 30, even though "Rovers" itself
    // would fit.
    pSource->ExecDirect("CREATE TABLE \"Teams\" (\"ID\" INTEGER PRIMARY KEY, \"Name\" VARCHAR(30))");
    pSource->ExecDirect("INSERT INTO \"Teams\" VALUES (1, 'Rovers')");
    CQRDB oDB;
    CTeams oTeams(oDB);
    CReportCapture oCapture;
    oTeams.Read(*pSource);
    EXPECT_EQ(oTeams.RowCount(), 0);
#ifndef NDEBUG
    EXPECT_TRUE(
        oCapture.Failed("!((oTabColumn.ColType() == QRCT_FXDSTR) && (oTabColumn.Length() < oSQLColumn.m_nSize))"))
        << oCapture.Expressions();
#endif
}

TEST_P(CSQLKindsTest, AValueTheFieldCannotHoldIsAnException)
{
    SKIP_WITHOUT(m_oDatabase);
    std::unique_ptr<CSQLSource> pSource = m_oDatabase.Open();
    pSource->ExecDirect("CREATE TABLE \"Teams\" (\"ID\" INTEGER PRIMARY KEY, \"Name\" VARCHAR(20))");
    // The second record has a null name, and the column in CTeams is not nullable. The first is
    // valid, so one row remains after the exception.
    pSource->ExecDirect("INSERT INTO \"Teams\" VALUES (1, 'Rovers'), (2, NULL)");
    CQRDB oDB;
    CTeams oTeams(oDB);
    try
    {
        oTeams.Read(*pSource);
        // Reached only if Read returns normally, which would otherwise let the test pass without
        // an exception.
        ADD_FAILURE() << "a null name was read";
    }
    catch (const CSQLException& e)
    {
        EXPECT_EQ(e.ErrorCode(), CSQLException::VALUE_ERROR);
        EXPECT_STREQ(e.ErrorText(), "Table \"Teams\", column \"Name\": NULL where the column needs a value");
    }
    EXPECT_EQ(oTeams.RowCount(), 1);
}

// A text of at most 20 characters and a number, read from a table that a
// hostile database declares wider.
class CEntries : public CTable
{
public:
    enum
    {
        ID,
        NAME,
        RATE,
        STAMP
    };

    explicit CEntries(CQRDB& rDB) : CTable(rDB, "Entries")
    {
        AddColumn("ID", QRCT_IDENTITY, 0, 0);
        // A QRCT_VARSTR, unlike the name in CTeams. The check of the declared width covers
        // QRCT_FXDSTR alone, so a VARCHAR(500) passes the match and each value is measured
        // instead.
        AddColumn("Name", QRCT_VARSTR, 20, 0);
        // Nullable, because one SQLite case stores NULL here and still has to be read.
        AddColumn("Rate", QRCT_DOUBLE, 0, CColumn::NULLABLE);
        AddColumn("Stamp", QRCT_TIMESTAMP, 0, CColumn::NULLABLE);
    }
};

// A table that gained a column after its first export: a new row's
// "Formation" is 7.
class CLater : public CTable
{
public:
    // EARLIER_COLUMNS equals the index of the first later column, which is also the number of
    // columns before it: 2.
    enum
    {
        ID,
        NAME,
        FORMATION,
        EARLIER_COLUMNS = FORMATION
    };

    // With nColumns at 2 the table has its earlier shape, with 3 the later one, so one class can
    // both write the old export and read it.
    CLater(CQRDB& rDB, int nColumns) : CTable(rDB, "Later")
    {
        AddColumn("ID", QRCT_IDENTITY, 0, 0);
        AddColumn("Name", QRCT_VARSTR, 20, 0);
        if (nColumns > FORMATION)
            AddColumn("Formation", QRCT_INT, 0, 0);
    }

    // The count is checked first because the earlier shape has no column at index 2 to assign to.
    std::unique_ptr<CRow> CreateRow() override
    {
        std::unique_ptr<CRow> pRow = CTable::CreateRow();
        if (ColumnCount() > FORMATION)
            (*pRow)[FORMATION] = 7;
        return pRow;
    }
};

// An export made before a column was added holds the first columns alone:
// the check looks for those, and the read gives the other its new-row value.
TEST_P(CSQLKindsTest, ASourceOfTheEarlierColumnsIsReadWithNewRowValuesForTheRest)
{
    SKIP_WITHOUT(m_oDatabase);
    std::unique_ptr<CSQLSource> pSource = m_oDatabase.Open();
    {
        CQRDB oOldDB;
        CLater oOld(oOldDB, CLater::EARLIER_COLUMNS);
        auto pRow = oOld.CreateRow();
        (*pRow)[CLater::NAME] = "Rovers";
        oOld.InsertRow(std::move(pRow), true);
        // The first pointer was moved into the table, so the variable needs a new row before it
        // can be used again.
        pRow = oOld.CreateRow();
        (*pRow)[CLater::NAME] = "Athletic";
        oOld.InsertRow(std::move(pRow), true);
        oOld.DeleteRow(0);   // a gap: the keys read are kept
        pSource->ExecDirect(CSQLSchema::CreateStatement(oOld, *pSource));
        oOld.Write(*pSource, CTable::WRITE_INSERTS);
    }
    CQRDB oDB;
    CLater oLater(oDB, CLater::FORMATION + 1);
    oDB.AddTable(oLater);   // for the schema check
    // Shows first that the difference is noticed: until SetSQLColumns is called, "Formation"
    // counts as a fault of the source.
    EXPECT_EQ(CSQLSchema(oDB).Faults(*pSource).Size(), 1);   // the column the source lacks
    // From here on only the first two columns are expected in the source, so the same schema check
    // finds no fault.
    oLater.SetSQLColumns(CLater::EARLIER_COLUMNS);
    EXPECT_EQ(oLater.SQLColumns(), 2);
    const CStrArray vFaults = CSQLSchema(oDB).Faults(*pSource);
    EXPECT_EQ(vFaults.Size(), 0) << (vFaults.Size() > 0 ? vFaults[0].c_str() : "");
    oLater.Read(*pSource);
    ASSERT_EQ(oLater.RowCount(), 1);
    // The key is 2 and not 1: the row keeps the key it was exported with, although it is now the
    // only one.
    EXPECT_EQ(oLater.Row(0)[CLater::ID].GetInt(), 2);
    EXPECT_STREQ(oLater.Row(0)[CLater::NAME].GetString(), "Athletic");
    // The 7 can only come from CreateRow, since the export has no such column. Filling it in does
    // not count as a change, so the table stays unmodified.
    EXPECT_EQ(oLater.Row(0)[CLater::FORMATION].GetInt(), 7);
    EXPECT_FALSE(oLater.Modified());
    ExpectSound(oLater);
}

// A text is measured in characters, as the column counts them; a number
// must be finite, and a timestamp within the years a field holds. The
// reason names the table, the column and what is wrong.
TEST_P(CSQLKindsTest, AValueTheColumnCannotHoldIsRefusedWithItsReason)
{
    SKIP_WITHOUT(m_oDatabase);
    const bool bServer = GetParam() == EBackend::POSTGRES;
    // The literals are pasted into an INSERT, so they carry their own quotes. Length is counted in
    // characters: 21 accented letters are refused as 21, not 42, while 20 euro signs pass despite
    // their 60 bytes. For SQLite, 9e999 lies beyond the range of a double and becomes infinity.
    const struct
    {
        const char* pszWhat;
        std::string strName, strRate;    // SQL literals
        const char* pszReason;           // after "Table "Entries", column ", or null when it reads
        std::string strRead;             // the name read, when it reads
        std::string strStamp = "NULL";   // an SQL literal
    } aCases[] = {
        {"200 letters", "'" + Repeated("x", 200) + "'", "1",
         "\"Name\": the text is 200 characters long; the column holds at most 20", ""},
        {"21 accented letters in 42 bytes", "'" + Repeated("\xC3\xA9", 21) + "'", "1",
         "\"Name\": the text is 21 characters long; the column holds at most 20", ""},
        {"infinity", "'ok'", bServer ? "'Infinity'" : "9e999", "\"Rate\": the number is not finite (inf)", ""},
        {"minus infinity", "'ok'", bServer ? "'-Infinity'" : "-9e999", "\"Rate\": the number is not finite (-inf)", ""},
        // SQLite keeps no NaN: it stores NULL instead.
        {"not a number", "'ok'", bServer ? "'NaN'" : "NULL",
         bServer ? "\"Rate\": the number is not finite (nan)" : nullptr, "ok"},
        {"20 euro signs in 60 bytes", "'" + Repeated("\xE2\x82\xAC", 20) + "'", "0.5", nullptr,
         Repeated("\xE2\x82\xAC", 20)},
        {"20 letters of four bytes", "'" + Repeated("😀", 20) + "'", "0.5", nullptr, Repeated("😀", 20)},
    };
    // A vector, because each backend adds cases of its own. The struct has no name, so its type is
    // taken from an element, with the reference and const stripped.
    std::vector<std::decay_t<decltype(aCases[0])>> vCases(std::begin(aCases), std::end(aCases));
    // A server whose text is UTF-8 stores no other bytes; an SQLite file may.
    if (!bServer)
        vCases.push_back(
            {"a byte that is not UTF-8", "'caf' || CAST(X'E9' AS TEXT)", "1", "\"Name\": the text is not UTF-8", ""});
    // PostgreSQL accepts these three as timestamps, but the two infinities have no year and 40000
    // is more than 32767, so a field cannot hold them.
    if (bServer)
        for (const char* pszStamp : {"'infinity'", "'-infinity'", "'40000-01-01 00:00:00'"})
            vCases.push_back({pszStamp, "'ok'", "1", "\"Stamp\": the timestamp lies outside the years -32768 to 32767",
                              "", pszStamp});
    for (const auto& c : vCases)
    {
        SCOPED_TRACE(c.pszWhat);
        std::unique_ptr<CSQLSource> pSource = m_oDatabase.Open();
        pSource->ExecDirect("DROP TABLE IF EXISTS \"Entries\"");
        // The columns are declared wide enough for the database to take the long texts, so the
        // refusal has to come from the read.
        pSource->ExecDirect("CREATE TABLE \"Entries\" (\"ID\" INTEGER PRIMARY KEY, \"Name\" VARCHAR(500), "
                            "\"Rate\" FLOAT8, \"Stamp\" TIMESTAMP)");
        // The texts are joined in rather than bound because some are SQL expressions, such as the
        // CAST that makes a byte outside UTF-8.
        pSource->ExecDirect(
            ("INSERT INTO \"Entries\" VALUES (1, " + c.strName + ", " + c.strRate + ", " + c.strStamp + ")").c_str());
        CQRDB oDB;
        CEntries oEntries(oDB);
        // Both outcomes are handled: a case with a null reason must read its row, while one with a
        // reason must throw and leave the table empty.
        try
        {
            oEntries.Read(*pSource);
            EXPECT_EQ(c.pszReason, nullptr) << "read";
            ASSERT_EQ(oEntries.RowCount(), 1);
            EXPECT_EQ(std::string(oEntries.Row(0)[CEntries::NAME].GetString()), c.strRead);
        }
        catch (const CSQLException& e)
        {
            // Fatal when no reason was expected, because the null pointer must not reach the
            // string built below.
            ASSERT_NE(c.pszReason, nullptr) << e.ErrorText();
            EXPECT_EQ(e.ErrorCode(), CSQLException::VALUE_ERROR);
            EXPECT_EQ(std::string(e.ErrorText()), std::string("Table \"Entries\", column ") + c.pszReason);
            EXPECT_EQ(oEntries.RowCount(), 0);
        }
    }
}

TEST_P(CSQLKindsTest, CreateTableBuildsATableFromAQuery)
{
    SKIP_WITHOUT(m_oDatabase);
    std::unique_ptr<CSQLSource> pSource = m_oDatabase.Open();
    pSource->ExecDirect("CREATE TABLE \"Scores\" (\"Team\" VARCHAR(20), \"Goals\" INTEGER, \"Rate\" REAL)");
    pSource->ExecDirect("INSERT INTO \"Scores\" VALUES ('Rovers', 3, 1.5), ('Celtic', NULL, 0.25)");
    CQRDB oDB;
    // A null query stands for the whole table. The cast gives both elements the same type; with a
    // bare nullptr the list's type could not be deduced.
    for (const char* pszQuery : {static_cast<const char*>(nullptr), "SELECT * FROM \"Scores\" ORDER BY \"Team\" DESC"})
    {
        SCOPED_TRACE(pszQuery ? pszQuery : "(the whole table)");
        std::unique_ptr<CTable> pTable = oDB.CreateTable("Scores", *pSource, pszQuery);
        ASSERT_NE(pTable, nullptr);
        // The new table belongs to the caller and is not entered in the database, so the second
        // pass can create "Scores" again.
        EXPECT_EQ(oDB.FindTable("Scores"), -1);
        ASSERT_EQ(pTable->ColumnCount(), 3);
        EXPECT_STREQ(pTable->Column(1).Name(), "Goals");
        EXPECT_EQ(pTable->Column(1).ColType(), QRCT_INT);
        EXPECT_EQ(pTable->Column(2).ColType(), QRCT_DOUBLE);
        // The length comes from the declared VARCHAR(20), not from the longest text in the
        // records.
        EXPECT_EQ(pTable->Column(0).Length(), 20);
        ASSERT_EQ(pTable->RowCount(), 2);
        EXPECT_STREQ(pTable->Row(0)[0].GetString(), "Rovers");
        EXPECT_TRUE(pTable->Row(1)[1].IsNull());
        // 0.25 has an exact binary form, so the comparison holds even if REAL is stored in four
        // bytes.
        EXPECT_EQ(pTable->Row(1)[2].GetDouble(), 0.25);
    }
}

// Runs each CSQLKindsTest once per backend, with the backend's name as the end of the test name.
INSTANTIATE_TEST_SUITE_P(Databases, CSQLKindsTest, testing::Values(EBackend::SQLITE, EBackend::POSTGRES),
                         [](const testing::TestParamInfo<EBackend>& rInfo) { return BackendName(rInfo.param); });
}   // namespace
