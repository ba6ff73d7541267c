// Opening, saving and checking the big club of BigClub.h at scale 1,
// through a memory stream and through a file.
#include "BigClub.h"

#include "app/club/ClubCheck.h"
#include "app/club/ClubFile.h"
#include "app/club/ClubDates.h"
#include "app/club/TBKDB.h"
#include "quire/Field.h"
#include "quire/ResultSet.h"
#include "quire/Row.h"
#include "sash/core/Buffer.h"
#include "sash/core/File.h"
#include "sash/core/MemStream.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <unistd.h>

namespace
{
// The large club, built once, and its file image.
struct CLargeClub
{
    CLargeClub()
    {
        BuildBigClub(m_oDB, 1);
        CMemStream oStream(m_oImage);
        oStream.Create();
        CClubFile::Write(m_oDB, oStream);
        oStream.Close();
        m_strPath = "/tmp/club_bench_" + std::to_string(getpid()) + ".tbk";
    }
    ~CLargeClub() { std::remove(m_strPath.c_str()); }

    CTBKDB      m_oDB;      // the club
    CBuffer     m_oImage;   // its club file
    std::string m_strPath;  // a scratch file
};

CLargeClub& LargeClub()
{
    static CLargeClub s_oClub;
    return s_oClub;
}

void BM_SaveToMemory(benchmark::State& oState)
{
    CLargeClub& oClub = LargeClub();
    for (auto _ : oState)
    {
        CBuffer    oBuffer;
        CMemStream oStream(oBuffer);
        oStream.Create();
        CClubFile::Write(oClub.m_oDB, oStream);
        oStream.Close();
        benchmark::DoNotOptimize(oBuffer.Size());
    }
    oState.SetBytesProcessed(oState.iterations() * oClub.m_oImage.Size());
}

void BM_OpenFromMemory(benchmark::State& oState)
{
    CLargeClub& oClub = LargeClub();
    for (auto _ : oState)
    {
        CBuffer    oBuffer(oClub.m_oImage);
        CMemStream oStream(oBuffer);
        oStream.Open();
        std::unique_ptr<CTBKDB> pDB = CClubFile::Read(oStream);
        benchmark::DoNotOptimize(pDB->m_oSubs.RowCount());
    }
    oState.SetBytesProcessed(oState.iterations() * oClub.m_oImage.Size());
}

void BM_SaveToFile(benchmark::State& oState)
{
    CLargeClub& oClub = LargeClub();
    for (auto _ : oState)
    {
        CFile oFile;
        oFile.Create(oClub.m_strPath.c_str());
        CClubFile::Write(oClub.m_oDB, oFile);
        oFile.Close();
    }
    oState.SetBytesProcessed(oState.iterations() * oClub.m_oImage.Size());
}

void BM_OpenFromFile(benchmark::State& oState)
{
    CLargeClub& oClub = LargeClub();
    {
        CFile oFile;
        oFile.Create(oClub.m_strPath.c_str());
        CClubFile::Write(oClub.m_oDB, oFile);
        oFile.Close();
    }
    for (auto _ : oState)
    {
        CFile oFile;
        oFile.Open(oClub.m_strPath.c_str(), CStream::GENERIC_READ);
        std::unique_ptr<CTBKDB> pDB = CClubFile::Read(oFile);
        oFile.Close();
        benchmark::DoNotOptimize(pDB->m_oSubs.RowCount());
    }
    oState.SetBytesProcessed(oState.iterations() * oClub.m_oImage.Size());
}

void BM_CheckClub(benchmark::State& oState)
{
    CLargeClub& oClub = LargeClub();
    for (auto _ : oState)
        benchmark::DoNotOptimize(CClubCheck(oClub.m_oDB).Faults().Size());
}

void Settings(benchmark::internal::Benchmark* pBench)
{
    pBench->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);
}
}  // namespace

BENCHMARK(BM_SaveToMemory)->Apply(Settings);
BENCHMARK(BM_OpenFromMemory)->Apply(Settings);
BENCHMARK(BM_SaveToFile)->Apply(Settings);
BENCHMARK(BM_OpenFromFile)->Apply(Settings);
BENCHMARK(BM_CheckClub)->Apply(Settings);

BENCHMARK_MAIN();
