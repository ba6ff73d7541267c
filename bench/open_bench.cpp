// Opening and saving a big club (bench/BigClub.h, at scale 1 and 10) against
// peers measured in the same run: SQLite reading every row of the same data
// into memory (SELECT * of every table, the C API, the same columns), both in
// a loop in this process (where the freed heap is reused) and once each in a
// fresh process (as a user's first open meets it, page faults and all), SQLite
// inserting the same rows in one transaction, and reading or writing the
// club file's bytes. The ratios of the medians are printed at the end.
#include "BigClub.h"

#include "app/club/ClubFile.h"
#include "quire/Column.h"
#include "sash/core/Buffer.h"
#include "sash/core/File.h"
#include "sash/core/MemStream.h"

#include "FreshProcess.h"
#include "MedianReporter.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <memory>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <variant>
#include <vector>

namespace
{
// Times opening and saving a club file next to SQLite and plain byte transfers of the same data.
// Club supplies, per scale, a club in memory together with its two files, and the benchmarks in
// the loop work on these directly. The fresh benchmarks start this program again with a --fresh
// argument; main then does a single timed read, prints the figures for the parent to parse and
// returns before any benchmark is set up. In a normal run main registers a reporter that collects
// the medians, from which PrintRatio makes the closing table.
const char* s_pszSelf = nullptr;   // this program, started again for the fresh-process runs

std::string SelfPath()
{
    // Needs main to have stored argv[0] already, since a std::string cannot be made from a null
    // pointer.
    return s_pszSelf;
}

// One club at one scale, its file and the same rows in an SQLite file.
struct CBenchClub
{
    // Leaves both files complete on disk, so that the reading benchmarks, and the children given
    // only a path, can open them.
    explicit CBenchClub(int nScale)
    {
        BuildBigClub(m_oDB, nScale);
        // The process id and the scale keep parallel runs and the two scales apart: process 4321
        // at scale 10 writes /tmp/open_bench_4321_10.tbk.
        const std::string strStem = "/tmp/open_bench_" + std::to_string(::getpid()) + "_" + std::to_string(nScale);
        m_strClub = strStem + ".tbk";
        m_strSqlite = strStem + ".sqlite";
        CFile oFile;
        oFile.Create(m_strClub.c_str());
        CClubFile::Write(m_oDB, oFile);
        oFile.Close();
        InsertIntoSqlite();
    }
    ~CBenchClub()
    {
        std::remove(m_strClub.c_str());
        std::remove(m_strSqlite.c_str());
    }

    // Every table's rows into the SQLite file, replacing what it held, in
    // one transaction with prepared statements.
    void InsertIntoSqlite()
    {
        // Runs once from the constructor and again in each iteration of BM_SqliteInsertAll, so it
        // has to work both on a new file and on a filled one.
        sqlite3* pDB = nullptr;
        sqlite3_open(m_strSqlite.c_str(), &pDB);
        // Without an explicit transaction SQLite would commit after each INSERT, and the commits
        // would dominate the time.
        sqlite3_exec(pDB, "BEGIN", nullptr, nullptr, nullptr);
        for (int nTable = 0; nTable < m_oDB.TableCount(); ++nTable)
        {
            const CTable& rTable = m_oDB[nTable];
            // Tables are named by position, t0, t1 and so on, which is how ReadAllSqlite finds
            // them again.
            const std::string strName = "t" + std::to_string(nTable);
            std::string strCreate = "CREATE TABLE IF NOT EXISTS " + strName + " (";
            std::string strInsert = "INSERT INTO " + strName + " VALUES (";
            for (int n = 0; n < rTable.ColumnCount(); ++n)
            {
                // For a number and a text column in table 0 this builds "CREATE TABLE IF NOT
                // EXISTS t0 (c0 INTEGER, c1 TEXT" and "INSERT INTO t0 VALUES (?, ?"; the closing
                // bracket is added where each is used.
                strCreate += (n ? ", c" : "c") + std::to_string(n) + " " + SqlType(rTable.Column(n).ColType());
                strInsert += n ? ", ?" : "?";
            }
            sqlite3_exec(pDB, (strCreate + ")").c_str(), nullptr, nullptr, nullptr);
            // Empties a table left by an earlier call, so that repeated calls do not pile up rows.
            // When called from the benchmark, this is part of the measured time.
            sqlite3_exec(pDB, ("DELETE FROM " + strName).c_str(), nullptr, nullptr, nullptr);
            sqlite3_stmt* pInsert = nullptr;
            sqlite3_prepare_v2(pDB, (strInsert + ")").c_str(), -1, &pInsert, nullptr);
            for (int nRow = 0; nRow < rTable.RowCount(); ++nRow)
            {
                const CRow& rRow = rTable.Row(nRow);
                // SQLite numbers parameters from 1 and the columns here count from 0, hence n + 1.
                for (int n = 0; n < rTable.ColumnCount(); ++n)
                    Bind(pInsert, n + 1, rRow[n]);
                sqlite3_step(pInsert);
                // Makes the statement ready for the next row. A reset keeps the old bindings,
                // which does no harm because the loop above binds every parameter again, nulls
                // included.
                sqlite3_reset(pInsert);
            }
            // The statement must be finalized before the connection closes, as sqlite3_close
            // refuses while one is outstanding.
            sqlite3_finalize(pInsert);
        }
        sqlite3_exec(pDB, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(pDB);
    }

    // Booleans, dates and identities fall to the default, since Bind hands them over as integers.
    static const char* SqlType(QRColType eType)
    {
        switch (eType)
        {
        case QRCT_DOUBLE:
            return "REAL";
        case QRCT_FXDSTR:
        case QRCT_VARSTR:
            return "TEXT";
        default:
            return "INTEGER";
        }
    }

    static void Bind(sqlite3_stmt* pStmt, int nParam, const CField& rField)
    {
        // Nulls are dealt with first, so the typed getters below are called only on fields that
        // hold a value.
        if (rField.IsNull())
            sqlite3_bind_null(pStmt, nParam);
        else
            switch (rField.Column().ColType())
            {
            case QRCT_DOUBLE:
                sqlite3_bind_double(pStmt, nParam, rField.GetDouble());
                break;
            case QRCT_FXDSTR:
            case QRCT_VARSTR:
                // SQLITE_STATIC tells SQLite not to copy the text, so the pointer must stay good
                // until the row has been stepped. The -1 makes it read up to the terminating zero.
                sqlite3_bind_text(pStmt, nParam, rField.GetString(), -1, SQLITE_STATIC);
                break;
            case QRCT_BOOL:
                sqlite3_bind_int(pStmt, nParam, rField.GetBool());
                break;
            case QRCT_DATE:
            case QRCT_DATETIME:
                // Bound as 64 bits, so that times beyond the 32-bit range are not cut.
                sqlite3_bind_int64(pStmt, nParam, rField.GetTimeT());
                break;
            default:
                sqlite3_bind_int(pStmt, nParam, rField.GetInt());
                break;
            }
    }

    CTBKDB m_oDB;
    std::string m_strClub;     // the club file
    std::string m_strSqlite;   // the same rows in SQLite
};

CBenchClub& Club(int nScale)
{
    // Benchmarks ask for the club ahead of their timed loop, which keeps the building of it out of
    // the figures.
    return PerScale<CBenchClub>(nScale);
}

// The caller owns the database returned. The file is closed before returning, so the closing is
// part of the measured open.
std::unique_ptr<CTBKDB> OpenClub(const std::string& strPath)
{
    CFile oFile;
    oFile.Open(strPath.c_str(), CStream::GENERIC_READ);
    std::unique_ptr<CTBKDB> pDB = CClubFile::Read(oFile);
    oFile.Close();
    return pDB;
}

// The SQLite peer's rows in memory: one value per cell.
using SqlCell = std::variant<std::monostate, sqlite3_int64, double, std::string>;
using SqlTables = std::vector<std::vector<std::vector<SqlCell>>>;

// SELECT * of tables t0 to t<nTables - 1>, every value kept.
SqlTables ReadAllSqlite(const std::string& strPath, int nTables)
{
    sqlite3* pDB = nullptr;
    // Opened read-only, so a missing file is not created as an empty database.
    sqlite3_open_v2(strPath.c_str(), &pDB, SQLITE_OPEN_READONLY, nullptr);
    SqlTables vTables;
    for (int nTable = 0; nTable < nTables; ++nTable)
    {
        sqlite3_stmt* pSelect = nullptr;
        sqlite3_prepare_v2(pDB, ("SELECT * FROM t" + std::to_string(nTable)).c_str(), -1, &pSelect, nullptr);
        // This reference holds only until vTables grows again, which happens no earlier than the
        // next table.
        std::vector<std::vector<SqlCell>>& vRows = vTables.emplace_back();
        const int nColumns = sqlite3_column_count(pSelect);
        while (sqlite3_step(pSelect) == SQLITE_ROW)
        {
            // All cells start as monostate, and a NULL simply stays that way.
            std::vector<SqlCell>& vRow = vRows.emplace_back(nColumns);
            for (int n = 0; n < nColumns; ++n)
                switch (sqlite3_column_type(pSelect, n))
                {
                case SQLITE_INTEGER:
                    vRow[n] = sqlite3_column_int64(pSelect, n);
                    break;
                case SQLITE_FLOAT:
                    vRow[n] = sqlite3_column_double(pSelect, n);
                    break;
                case SQLITE_TEXT:
                    // The copy is needed because SQLite's own text buffer is valid only until the
                    // next step.
                    vRow[n] = std::string(reinterpret_cast<const char*>(sqlite3_column_text(pSelect, n)));
                    break;
                default:
                    break;
                }
        }
        sqlite3_finalize(pSelect);
    }
    sqlite3_close(pDB);
    return vTables;
}

void BM_Open(benchmark::State& state)
{
    const CBenchClub& rClub = Club(static_cast<int>(state.range(0)));
    // The opened database is a temporary that dies at the end of this statement, so freeing it is
    // timed as well. The SQLite benchmark below frees its rows inside the loop in the same way.
    for (auto _ : state)
        benchmark::DoNotOptimize(OpenClub(rClub.m_strClub)->m_oMemStats.RowCount());
}

void BM_SqliteReadAll(benchmark::State& state)
{
    const CBenchClub& rClub = Club(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadAllSqlite(rClub.m_strSqlite, rClub.m_oDB.TableCount()).size());
}

// What a child started with --fresh-open or --fresh-sqlite prints: the
// seconds its read took and the page faults it met meanwhile.
void PrintTimed(auto fnRead)
{
    using CClock = std::chrono::steady_clock;
    // The usage calls lie outside the two clock readings, so their own cost is not in the seconds.
    rusage oBefore{};
    ::getrusage(RUSAGE_SELF, &oBefore);
    const CClock::time_point tStart = CClock::now();
    // Held in a variable until the function ends, so that, unlike in the loop benchmarks, freeing
    // the result is not timed.
    auto oResult = fnRead();
    const double dSeconds = std::chrono::duration<double>(CClock::now() - tStart).count();
    rusage oAfter{};
    ::getrusage(RUSAGE_SELF, &oAfter);
    benchmark::DoNotOptimize(oResult);
    // RunFreshTimed parses this line with "%lf %ld", so the two formats must change together.
    // ru_minflt counts the faults served without reading from disk.
    std::printf("%.9f %ld\n", dSeconds, oAfter.ru_minflt - oBefore.ru_minflt);
}

// The open (or the SQLite read) in a fresh process of this program, page
// faults included, as a user's first open meets it; timed inside the child.
void RunFreshTimed(benchmark::State& state, const std::vector<std::string>& vArgs)
{
    double dFaults = 0;
    for (auto _ : state)
    {
        const CFreshRun oRun = RunFresh(vArgs);
        double dSeconds = 0;
        long nFaults = 0;
        // Both numbers must be there; a child that failed or printed something else ends the
        // benchmark with an error instead of a time of zero.
        if (!oRun.bExited || std::sscanf(oRun.strFirstLine.c_str(), "%lf %ld", &dSeconds, &nFaults) != 2)
        {
            state.SkipWithError("the child did not report");
            break;
        }
        // Reports the child's own measurement, so starting the process does not count.
        state.SetIterationTime(dSeconds);
        dFaults = static_cast<double>(nFaults);
    }
    // The figure of the last child that reported, not a mean over the iterations.
    state.counters["faults"] = dFaults;
}

void BM_OpenFresh(benchmark::State& state)
{
    const CBenchClub& rClub = Club(static_cast<int>(state.range(0)));
    RunFreshTimed(state, {SelfPath(), "--fresh-open", rClub.m_strClub});
}

void BM_SqliteReadAllFresh(benchmark::State& state)
{
    const CBenchClub& rClub = Club(static_cast<int>(state.range(0)));
    // The table count goes along as an argument because the child has no club in memory to ask.
    RunFreshTimed(state, {SelfPath(), "--fresh-sqlite", rClub.m_strSqlite, std::to_string(rClub.m_oDB.TableCount())});
}

void BM_ReadBytes(benchmark::State& state)
{
    const CBenchClub& rClub = Club(static_cast<int>(state.range(0)));
    for (auto _ : state)
    {
        const int hFile = ::open(rClub.m_strClub.c_str(), O_RDONLY);
        // Seeking to the end yields the size. The position then stays at the end, which is why the
        // read below uses pread with offset 0.
        std::vector<char> vBytes(static_cast<size_t>(::lseek(hFile, 0, SEEK_END)));
        ::pread(hFile, vBytes.data(), vBytes.size(), 0);
        ::close(hFile);
        benchmark::DoNotOptimize(vBytes.data());
    }
}

void BM_Save(benchmark::State& state)
{
    CBenchClub& rClub = Club(static_cast<int>(state.range(0)));
    for (auto _ : state)
    {
        CFile oFile;
        // Overwrites the file that the open benchmarks read, with the same club's data, so its
        // rows stay the same.
        oFile.Create(rClub.m_strClub.c_str());
        CClubFile::Write(rClub.m_oDB, oFile);
        oFile.Close();
    }
}

void BM_SqliteInsertAll(benchmark::State& state)
{
    CBenchClub& rClub = Club(static_cast<int>(state.range(0)));
    for (auto _ : state)
        rClub.InsertIntoSqlite();
}

void BM_WriteBytes(benchmark::State& state)
{
    CBenchClub& rClub = Club(static_cast<int>(state.range(0)));
    // The image is made once in memory before the loop, leaving only the transfer of its bytes to
    // be timed.
    CBuffer oImage;
    CMemStream oStream(oImage);
    oStream.Create();
    CClubFile::Write(rClub.m_oDB, oStream);
    oStream.Close();
    // A file of its own, so that the club file stays intact for the other benchmarks.
    const std::string strPath = rClub.m_strClub + ".bytes";
    for (auto _ : state)
    {
        // Truncating makes each iteration write into an empty file, as a save does.
        const int hFile = ::open(strPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        benchmark::DoNotOptimize(::write(hFile, oImage.Buffer(), oImage.Size()));
        ::close(hFile);
    }
    std::remove(strPath.c_str());
}

void Settings(benchmark::internal::Benchmark* pBench)
{
    // The arguments become the scale at the end of a name, as in BM_Open/10, which main uses to
    // look up medians. Nine repetitions give the median a true middle value.
    pBench->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
}

void InLoop(benchmark::internal::Benchmark* pBench)
{
    Settings(pBench);
    // Wall-clock time, because waiting for the disk would not show up in CPU time.
    pBench->UseRealTime();
}

// Timed inside each fresh child; a few starts a repetition.
void Fresh(benchmark::internal::Benchmark* pBench)
{
    Settings(pBench);
    // Fixes the count at 3, so that the library does not raise it to reach its minimum time; with
    // nine repetitions that makes 27 child processes per benchmark and scale.
    pBench->UseManualTime()->Iterations(3);
}

BENCHMARK(BM_Open)->Apply(InLoop);
BENCHMARK(BM_SqliteReadAll)->Apply(InLoop);
BENCHMARK(BM_OpenFresh)->Apply(Fresh);
BENCHMARK(BM_SqliteReadAllFresh)->Apply(Fresh);
BENCHMARK(BM_ReadBytes)->Apply(InLoop);
BENCHMARK(BM_Save)->Apply(InLoop);
BENCHMARK(BM_SqliteInsertAll)->Apply(InLoop);
BENCHMARK(BM_WriteBytes)->Apply(InLoop);

void PrintRatio(const CMedianReporter& rReporter, const char* pszWhat, const std::string& strOurs,
                const std::string& strPeer)
{
    const double dOurs = rReporter.Median(strOurs);
    const double dPeer = rReporter.Median(strPeer);
    // Prints nothing unless both medians are positive, which also rules out dividing by zero.
    // Medians of 30 and 20 print as 1.500, meaning ours took half as long again.
    if (dOurs > 0 && dPeer > 0)
        std::printf("%-44s %8.3f   (%s / %s)\n", pszWhat, dOurs / dPeer, strOurs.c_str(), strPeer.c_str());
}
}   // namespace

int main(int argc, char** argv)
{
    s_pszSelf = argv[0];
    // The child modes are handled before the library sees the arguments, so a child prints only
    // its one line of figures. The count of 3 covers the program, the flag and the path.
    if (argc == 3 && std::strcmp(argv[1], "--fresh-open") == 0)
    {
        PrintTimed([&] { return OpenClub(argv[2]); });
        return 0;
    }
    // One argument more than the other mode, for the number of tables to read.
    if (argc == 4 && std::strcmp(argv[1], "--fresh-sqlite") == 0)
    {
        PrintTimed([&] { return ReadAllSqlite(argv[2], std::atoi(argv[3])); });
        return 0;
    }
    InitializeInterleaved(&argc, argv);
    CMedianReporter oReporter;
    benchmark::RunSpecifiedBenchmarks(&oReporter);
    std::printf("\nRatios of the medians (lower is better for the first name):\n");
    for (const char* pszScale : {"1", "10"})
    {
        const std::string strScale = std::string("/") + pszScale;
        const std::string strLabel = std::string(" at x") + pszScale;
        // The joined label is a temporary that lives until the call ends, so passing its c_str()
        // is valid. The names put together here must match the registered functions; renaming one
        // means changing it here too.
        PrintRatio(oReporter, ("open / SQLite read all, fresh process" + strLabel).c_str(), "BM_OpenFresh" + strScale,
                   "BM_SqliteReadAllFresh" + strScale);
        PrintRatio(oReporter, ("open / SQLite read all, in a loop" + strLabel).c_str(), "BM_Open" + strScale,
                   "BM_SqliteReadAll" + strScale);
        PrintRatio(oReporter, ("open / read the bytes" + strLabel).c_str(), "BM_Open" + strScale,
                   "BM_ReadBytes" + strScale);
        PrintRatio(oReporter, ("save / SQLite insert all" + strLabel).c_str(), "BM_Save" + strScale,
                   "BM_SqliteInsertAll" + strScale);
        PrintRatio(oReporter, ("save / write the bytes" + strLabel).c_str(), "BM_Save" + strScale,
                   "BM_WriteBytes" + strScale);
    }
    benchmark::Shutdown();
    return 0;
}
