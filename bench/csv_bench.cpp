// Bringing a squad in from a spreadsheet: a 5 000-line members CSV read
// (CCsvReader) and prepared with every check (CCsvImport), against Python's
// csv module reading the same file's rows in the same run (it times itself,
// so its start-up is not counted).
#include "app/club/CsvImport.h"
#include "app/club/TBKDB.h"
#include "sash/core/CsvReader.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <unistd.h>

namespace
{
constexpr int LINES = 5000;

const std::string& SquadCsv()
{
    static const std::string s_str = [] {
        std::string str = "\xEF\xBB\xBFSurname,Forename,Address,Phone #1,Mobile,E-mail,Registered?,Senior?,Team,"
                          "Position,Notes\r\n";
        char sz[512];
        for (int n = 0; n < LINES; ++n)
        {
            std::snprintf(sz, sizeof(sz),
                          "Player%05d,Sam,\"%d High Street\nHartley\",01632 96%04d,07700 9%05d,sam%d@example.org,Yes,"
                          "No,1st Team,Defender,\"owes \xC2\xA3%d, \"\"soon\"\"\"\r\n",
                          n, n % 200, n % 10000, n, n, n % 50);
            str += sz;
        }
        return str;
    }();
    return s_str;
}

void BM_CsvRead(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(CCsvReader::Read(SquadCsv()).vRecords.size());
    state.SetItemsProcessed(state.iterations() * LINES);
}
BENCHMARK(BM_CsvRead)->Unit(benchmark::kMillisecond);

void BM_CsvImportPrepare(benchmark::State& state)
{
    CTBKDB oDB;
    for (auto _ : state)
    {
        CCsvImport oImport(oDB, CCsvImport::Kind::MEMBERS);
        oImport.Prepare(SquadCsv());
        benchmark::DoNotOptimize(oImport.GoodCount());
    }
    state.SetItemsProcessed(state.iterations() * LINES);
}
BENCHMARK(BM_CsvImportPrepare)->Unit(benchmark::kMillisecond);

// The peer: Python's csv module over the same bytes, timed inside Python.
void BM_PythonCsvReader(benchmark::State& state)
{
    const std::string strPath = "/tmp/pitchlore-csv-bench-" + std::to_string(::getpid()) + ".csv";
    std::ofstream(strPath, std::ios::binary) << SquadCsv();
    const std::string strCommand =
        "python3 -c \"import csv,time,sys\nt=time.perf_counter()\n"
        "with open(sys.argv[1], newline='', encoding='utf-8-sig') as f: rows=list(csv.reader(f))\n"
        "print(time.perf_counter()-t)\" " +
        strPath;
    for (auto _ : state)
    {
        FILE* pPipe = ::popen(strCommand.c_str(), "r");
        double dSeconds = 0;
        if (pPipe == nullptr || std::fscanf(pPipe, "%lf", &dSeconds) != 1)
            state.SkipWithError("python3 did not run");
        if (pPipe != nullptr)
            ::pclose(pPipe);
        state.SetIterationTime(dSeconds);
    }
    std::remove(strPath.c_str());
    state.SetItemsProcessed(state.iterations() * LINES);
}
BENCHMARK(BM_PythonCsvReader)->UseManualTime()->Unit(benchmark::kMillisecond);
}   // namespace

BENCHMARK_MAIN();
