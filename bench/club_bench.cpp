// Opening and saving a large club: 2 000 members, 5 000 fixtures, 500
// balance-sheet items carrying 100 000 subscription lines, and 200 000
// statistics, through a memory stream and through a file.
#include "LargeClub.h"

#include <benchmark/benchmark.h>

namespace
{
using namespace LargeClubData;

void BM_SaveToMemory(benchmark::State& rState)
{
    // The first call in the program builds the club, so it is made ahead of the loop to keep that
    // out of the timing.
    CLargeClub& oClub = LargeClub();
    for (auto _ : rState)
    {
        // Made anew on each pass, so setting up and freeing the buffer are part of the measured
        // time.
        CBuffer oBuffer;
        CMemStream oStream(oBuffer);
        oStream.Create();
        CClubFile::Write(oClub.m_oDB, oStream);
        oStream.Close();
        benchmark::DoNotOptimize(oBuffer.Size());
    }
    // Uses the size of the image made with the club, so all four save and open rates rest on the
    // same byte count.
    rState.SetBytesProcessed(rState.iterations() * oClub.m_oImage.Size());
}

void BM_OpenFromMemory(benchmark::State& rState)
{
    CLargeClub& oClub = LargeClub();
    for (auto _ : rState)
    {
        CBuffer oBuffer(oClub.m_oImage);
        CMemStream oStream(oBuffer);
        oStream.Open();
        // The club read is destroyed at the end of the pass, within the measured time.
        std::unique_ptr<CTBKDB> pDB = CClubFile::Read(oStream);
        benchmark::DoNotOptimize(pDB->m_oSubs.RowCount());
    }
    rState.SetBytesProcessed(rState.iterations() * oClub.m_oImage.Size());
}

void BM_SaveToFile(benchmark::State& rState)
{
    CLargeClub& oClub = LargeClub();
    for (auto _ : rState)
        SaveClubFile(oClub);
    rState.SetBytesProcessed(rState.iterations() * oClub.m_oImage.Size());
}

void BM_OpenFromFile(benchmark::State& rState)
{
    CLargeClub& oClub = LargeClub();
    // Saved once, untimed, so that the file exists even when this benchmark runs alone or first.
    SaveClubFile(oClub);
    for (auto _ : rState)
        benchmark::DoNotOptimize(OpenClubFile(oClub)->m_oSubs.RowCount());
    rState.SetBytesProcessed(rState.iterations() * oClub.m_oImage.Size());
}

void BM_CheckClub(benchmark::State& rState)
{
    CLargeClub& oClub = LargeClub();
    for (auto _ : rState)
        benchmark::DoNotOptimize(CClubCheck(oClub.m_oDB).Faults().Size());
}

void Settings(benchmark::internal::Benchmark* pBench)
{
    // Wall time is used because file work also waits outside the processor; only the aggregates of
    // the five repetitions are printed.
    pBench->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);
}
}   // namespace

BENCHMARK(BM_SaveToMemory)->Apply(Settings);
BENCHMARK(BM_OpenFromMemory)->Apply(Settings);
BENCHMARK(BM_SaveToFile)->Apply(Settings);
BENCHMARK(BM_OpenFromFile)->Apply(Settings);
BENCHMARK(BM_CheckClub)->Apply(Settings);

BENCHMARK_MAIN();
