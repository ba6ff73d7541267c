// The large club exported to and imported from SQLite and PostgreSQL, beside
// the club file's own save and open in the same run, so that each SQL figure
// can be given as a ratio to its peer. PostgreSQL is measured when
// PITCHLORE_TEST_PG names a server (scripts/pg-test-server.sh starts one).
#include "LargeClub.h"
#include "quire/SQLSource.h"
#include "tools/ClubSQL.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

namespace
{
using namespace LargeClubData;

// The database a benchmark uses, or null after marking the benchmark
// skipped when there is none.
std::unique_ptr<CSQLSource> OpenDatabase(benchmark::State& rState, bool bServer)
{
    const char* pszServer = std::getenv("PITCHLORE_TEST_PG");
    const std::string strTarget = !bServer ? LargeClub().m_strPath + ".db" : pszServer ? pszServer : "";
    if (strTarget.empty())
    {
        rState.SkipWithError("PITCHLORE_TEST_PG is not set");
        return nullptr;
    }
    return CClubSQL::Open(strTarget.c_str(), true);
}

void BM_SaveClubFile(benchmark::State& rState)
{
    CLargeClub& oClub = LargeClub();
    for (auto _ : rState)
        SaveClubFile(oClub);
}

void BM_OpenClubFile(benchmark::State& rState)
{
    CLargeClub& oClub = LargeClub();
    SaveClubFile(oClub);
    for (auto _ : rState)
        benchmark::DoNotOptimize(OpenClubFile(oClub)->m_oSubs.RowCount());
}

void BM_Export(benchmark::State& rState, bool bServer)
{
    CLargeClub& oClub = LargeClub();
    std::unique_ptr<CSQLSource> pSource = OpenDatabase(rState, bServer);
    if (pSource == nullptr)
        return;
    for (auto _ : rState)
        CClubSQL::Export(oClub.m_oDB, *pSource);
}

void BM_Import(benchmark::State& rState, bool bServer)
{
    CLargeClub& oClub = LargeClub();
    std::unique_ptr<CSQLSource> pSource = OpenDatabase(rState, bServer);
    if (pSource == nullptr)
        return;
    CClubSQL::Export(oClub.m_oDB, *pSource);
    for (auto _ : rState)
        benchmark::DoNotOptimize(CClubSQL::Import(*pSource)->m_oSubs.RowCount());
}

void Settings(benchmark::internal::Benchmark* pBench)
{
    pBench->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true);
}
}   // namespace

BENCHMARK(BM_SaveClubFile)->Apply(Settings);
BENCHMARK(BM_OpenClubFile)->Apply(Settings);
BENCHMARK_CAPTURE(BM_Export, SQLite, false)->Apply(Settings);
BENCHMARK_CAPTURE(BM_Import, SQLite, false)->Apply(Settings);
BENCHMARK_CAPTURE(BM_Export, PostgreSQL, true)->Apply(Settings);
BENCHMARK_CAPTURE(BM_Import, PostgreSQL, true)->Apply(Settings);

BENCHMARK_MAIN();
