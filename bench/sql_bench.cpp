// The large club exported to and imported from SQLite and PostgreSQL, beside
// the club file's own save and open and beside each database's own client
// reading the same rows in the same run, so that each SQL figure can be
// given as a ratio to its peer. The peers run the very queries an import
// runs (each table's columns, in key order) and copy every value into
// memory: SQLite through its C API, PostgreSQL through libpq in the binary
// format. PostgreSQL is measured when PITCHLORE_TEST_PG names a server
// (scripts/pg-test-server.sh starts one).
#include "LargeClub.h"
#include "MedianReporter.h"
#include "quire/SQLSource.h"
#include "quire/Table.h"
#include "app/clubdb/ClubSQL.h"

#include <benchmark/benchmark.h>
#include <libpq-fe.h>
#include <sqlite3.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <variant>
#include <vector>

namespace
{
using namespace LargeClubData;

// The benchmarks work on the club LargeClub() returns, and the SQLite and PostgreSQL variants
// share their code through a bServer flag, which OpenDatabase turns into a connection. Imports and
// peer reads first go through Exported, which fills a database once per process, so they also work
// when run alone. The peers take their SQL from ReadQueries. After the run, main looks up the
// medians by name, prints the ratios and removes the SQLite file.
const char* Server()
{
    const char* pszServer = std::getenv("PITCHLORE_TEST_PG");
    return pszServer != nullptr && *pszServer != '\0' ? pszServer : nullptr;
}

std::string SqlitePath()
{
    return LargeClub().m_strPath + ".db";
}

// The database a benchmark uses, or null after marking the benchmark
// skipped when there is none.
std::unique_ptr<CSQLSource> OpenDatabase(benchmark::State& rState, bool bServer)
{
    // Only the server can be missing. A caller that gets null must return without entering its
    // timing loop, since the state is already marked skipped.
    if (bServer && Server() == nullptr)
    {
        rState.SkipWithError("PITCHLORE_TEST_PG is not set");
        return nullptr;
    }
    // The temporary path string lives until the end of this full expression, so its c_str() stays
    // valid throughout the call.
    return CClubSQL::Open(bServer ? Server() : SqlitePath().c_str(), true);
}

// The club exported once into each database, for the reads.
bool Exported(benchmark::State& rState, bool bServer)
{
    // Indexed by bServer: 0 is SQLite, 1 is PostgreSQL. Being static, the flags outlast one
    // benchmark and its repetitions.
    static bool s_abDone[2] = {false, false};
    if (s_abDone[bServer])
        return true;
    std::unique_ptr<CSQLSource> pSource = OpenDatabase(rState, bServer);
    if (pSource == nullptr)
        return false;
    CClubSQL::Export(LargeClub().m_oDB, *pSource);
    // Set after the export returns, so a skip or an exception leaves the flag false and the next
    // caller tries again.
    return s_abDone[bServer] = true;
}

// The query an import runs for each stored table: its columns in key order.
std::vector<std::string> ReadQueries()
{
    std::vector<std::string> vQueries;
    const CTBKDB& rDB = LargeClub().m_oDB;
    for (int n = 0; n < rDB.TableCount(); ++n)
    {
        const CTable& rTable = rDB.Table(n);
        if (rTable.Transient())
            continue;
        // A table with a key is read with each row's version, by key.
        const bool bKeyed = rTable.IdentityColumn() != -1;
        // A table T with key Id gives its column list, then ,"RowVersion" FROM T ORDER BY Id; a
        // table without a key gets neither the extra column nor an order. The quotes keep
        // PostgreSQL from folding RowVersion to lower case.
        std::string strQuery = "SELECT " + std::string(rTable.ColumnList()) + (bKeyed ? ",\"RowVersion\"" : "") +
                               " FROM " + std::string(CSQLSource::QuoteName(rTable.Name()));
        if (bKeyed)
            strQuery += " ORDER BY " + std::string(CSQLSource::QuoteName(rTable.Column(rTable.IdentityColumn()).Name()));
        vQueries.push_back(strQuery);
    }
    return vQueries;
}

// A peer's rows in memory: one value per cell.
using Cell = std::variant<std::monostate, int64_t, double, std::string>;
using Rows = std::vector<std::vector<Cell>>;

void BM_SaveClubFile(benchmark::State& rState)
{
    CLargeClub& oClub = LargeClub();
    for (auto _ : rState)
        SaveClubFile(oClub);
}

void BM_OpenClubFile(benchmark::State& rState)
{
    CLargeClub& oClub = LargeClub();
    // Saved once outside the timing, so that there is a current file to open even when this
    // benchmark runs alone.
    SaveClubFile(oClub);
    for (auto _ : rState)
        benchmark::DoNotOptimize(OpenClubFile(oClub)->m_oSubs.RowCount());
}

void BM_Export(benchmark::State& rState, bool bServer)
{
    CLargeClub& oClub = LargeClub();
    // Connecting happens before the loop and is not part of the export's time.
    std::unique_ptr<CSQLSource> pSource = OpenDatabase(rState, bServer);
    if (pSource == nullptr)
        return;
    for (auto _ : rState)
        CClubSQL::Export(oClub.m_oDB, *pSource);
}

void BM_Import(benchmark::State& rState, bool bServer)
{
    if (!Exported(rState, bServer))
        return;
    // Needs no null check: Exported has just succeeded, so a server that is asked for is also
    // named.
    std::unique_ptr<CSQLSource> pSource = OpenDatabase(rState, bServer);
    for (auto _ : rState)
        benchmark::DoNotOptimize(CClubSQL::Import(*pSource)->m_oSubs.RowCount());
}

void BM_SqliteReadSame(benchmark::State& rState)
{
    if (!Exported(rState, false))
        return;
    const std::vector<std::string> vQueries = ReadQueries();
    for (auto _ : rState)
    {
        sqlite3* pDB = nullptr;
        // The connection is opened and closed inside the timed iteration, so its cost is part of
        // the peer's figure. Read-only mode creates no file; Exported has made it.
        sqlite3_open_v2(SqlitePath().c_str(), &pDB, SQLITE_OPEN_READONLY, nullptr);
        // One transaction around all the queries gives them a single snapshot and spares SQLite a
        // new read lock for each statement.
        sqlite3_exec(pDB, "BEGIN", nullptr, nullptr, nullptr);
        std::vector<Rows> vTables;
        for (const std::string& strQuery : vQueries)
        {
            sqlite3_stmt* pSelect = nullptr;
            sqlite3_prepare_v2(pDB, strQuery.c_str(), -1, &pSelect, nullptr);
            // This reference holds until the next emplace_back on vTables, which comes with the
            // next query.
            Rows& vRows = vTables.emplace_back();
            const int nColumns = sqlite3_column_count(pSelect);
            while (sqlite3_step(pSelect) == SQLITE_ROW)
            {
                std::vector<Cell>& vRow = vRows.emplace_back(static_cast<size_t>(nColumns));
                // SQLite types values, not columns, so the type is asked for each cell. A NULL
                // needs no work, as the row was made with empty cells.
                for (int n = 0; n < nColumns; ++n)
                    switch (sqlite3_column_type(pSelect, n))
                    {
                    case SQLITE_INTEGER:
                        vRow[static_cast<size_t>(n)] = static_cast<int64_t>(sqlite3_column_int64(pSelect, n));
                        break;
                    case SQLITE_FLOAT:
                        vRow[static_cast<size_t>(n)] = sqlite3_column_double(pSelect, n);
                        break;
                    case SQLITE_TEXT:
                        // The bytes belong to the statement and go away at the next step, so they
                        // are copied, by length so that an embedded NUL does not cut the text.
                        vRow[static_cast<size_t>(n)] =
                            std::string(reinterpret_cast<const char*>(sqlite3_column_text(pSelect, n)),
                                        static_cast<size_t>(sqlite3_column_bytes(pSelect, n)));
                        break;
                    default:
                        break;
                    }
            }
            // Must come before sqlite3_close, which refuses to close a connection with unfinalized
            // statements.
            sqlite3_finalize(pSelect);
        }
        sqlite3_exec(pDB, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(pDB);
        benchmark::DoNotOptimize(vTables.size());
    }
}

// Big-endian binary values as the server sends them.
int64_t BigEndian(const char* pBytes, int nLength)
{
    uint64_t nValue = 0;
    for (int n = 0; n < nLength; ++n)
        nValue = (nValue << 8) | static_cast<unsigned char>(pBytes[n]);
    // Extends the sign of a short value: the bytes FF FE give 65534, and setting the bits from 16
    // up makes it -2. Eight bytes already fill the value, and a shift by 64 would be undefined.
    if (nLength < 8 && nLength > 0 && (static_cast<unsigned char>(pBytes[0]) & 0x80))
        nValue |= ~uint64_t{0} << (8 * nLength);
    return static_cast<int64_t>(nValue);
}

void BM_PostgresReadSame(benchmark::State& rState)
{
    if (!Exported(rState, true))
        return;
    const std::vector<std::string> vQueries = ReadQueries();
    for (auto _ : rState)
    {
        PGconn* pConn = PQconnectdb(Server());
        PQclear(PQexec(pConn, "BEGIN"));
        std::vector<Rows> vTables;
        for (const std::string& strQuery : vQueries)
        {
            // The final 1 asks for binary results. libpq holds the whole result in memory before
            // the copying starts.
            PGresult* pResult = PQexecParams(pConn, strQuery.c_str(), 0, nullptr, nullptr, nullptr, nullptr, 1);
            Rows& vRows = vTables.emplace_back();
            const int nColumns = PQnfields(pResult);
            const int nRows = PQntuples(pResult);
            vRows.reserve(static_cast<size_t>(nRows));
            for (int nRow = 0; nRow < nRows; ++nRow)
            {
                std::vector<Cell>& vRow = vRows.emplace_back(static_cast<size_t>(nColumns));
                for (int n = 0; n < nColumns; ++n)
                {
                    // PQgetvalue gives an empty string for a null, so without this test a null
                    // text would look like an empty one.
                    if (PQgetisnull(pResult, nRow, n))
                        continue;
                    const char* pValue = PQgetvalue(pResult, nRow, n);
                    const int nLength = PQgetlength(pResult, nRow, n);
                    // Types other than the texts and float8 are taken as big-endian integers of
                    // whatever length arrives.
                    const Oid nType = PQftype(pResult, n);
                    if (nType == 25 || nType == 1042 || nType == 1043)   // the texts
                        vRow[static_cast<size_t>(n)] = std::string(pValue, static_cast<size_t>(nLength));
                    else if (nType == 701)   // float8
                    {
                        // The eight bytes are the double's bits: 3F F0 and six zero bytes become
                        // 1.0. BigEndian puts them in host order and memcpy reinterprets them
                        // without breaking aliasing rules.
                        const int64_t nBits = BigEndian(pValue, 8);
                        double dValue;
                        std::memcpy(&dValue, &nBits, sizeof(dValue));
                        vRow[static_cast<size_t>(n)] = dValue;
                    }
                    else
                        vRow[static_cast<size_t>(n)] = BigEndian(pValue, nLength);
                }
            }
            // Frees the memory pValue pointed into, so the cells must hold their own copies by
            // now.
            PQclear(pResult);
        }
        PQclear(PQexec(pConn, "COMMIT"));
        PQfinish(pConn);
        benchmark::DoNotOptimize(vTables.size());
    }
}

void Settings(benchmark::internal::Benchmark* pBench)
{
    // Nine repetitions of a single pass give nine times to take the median of. Real time is used
    // because PostgreSQL works in another process, whose CPU time would not be counted here.
    pBench->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(9)->ReportAggregatesOnly(true);
}

BENCHMARK(BM_SaveClubFile)->Apply(Settings);
BENCHMARK(BM_OpenClubFile)->Apply(Settings);
BENCHMARK_CAPTURE(BM_Export, SQLite, false)->Apply(Settings);
BENCHMARK_CAPTURE(BM_Import, SQLite, false)->Apply(Settings);
BENCHMARK(BM_SqliteReadSame)->Apply(Settings);
BENCHMARK_CAPTURE(BM_Export, PostgreSQL, true)->Apply(Settings);
BENCHMARK_CAPTURE(BM_Import, PostgreSQL, true)->Apply(Settings);
BENCHMARK(BM_PostgresReadSame)->Apply(Settings);

void PrintRatio(const CMedianReporter& rReporter, const char* pszWhat, const char* pszOurs, const char* pszPeer)
{
    const double dOurs = rReporter.Median(pszOurs);
    const double dPeer = rReporter.Median(pszPeer);
    // A skipped benchmark has no time to compare, so its line is left out; the test also prevents
    // a division by zero. Medians of 30 and 20 print 1.50.
    if (dOurs > 0 && dPeer > 0)
        std::printf("%-36s %7.2f   (%s / %s)\n", pszWhat, dOurs / dPeer, pszOurs, pszPeer);
}
}   // namespace

int main(int argc, char** argv)
{
    InitializeInterleaved(&argc, argv);
    CMedianReporter oReporter;
    benchmark::RunSpecifiedBenchmarks(&oReporter);
    std::printf("\nRatios of the medians (lower is better for the first name):\n");
    // The names stop at a slash because the library appends settings such as iterations:1 after
    // it.
    PrintRatio(oReporter, "import from SQLite / SQLite reads", "BM_Import/SQLite/", "BM_SqliteReadSame/");
    PrintRatio(oReporter, "import from PostgreSQL / libpq reads", "BM_Import/PostgreSQL/", "BM_PostgresReadSame/");
    PrintRatio(oReporter, "import from SQLite / open the file", "BM_Import/SQLite/", "BM_OpenClubFile/");
    PrintRatio(oReporter, "export to SQLite / save the file", "BM_Export/SQLite/", "BM_SaveClubFile/");
    benchmark::Shutdown();
    // Kept until all benchmarks have run, since Exported does not fill a database again once its
    // flag is set.
    std::remove(SqlitePath().c_str());
    return 0;
}
