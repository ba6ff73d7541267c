// Carrying a 100 000-row Members-like table through its image: writing it
// and reading it back, through a memory stream and through a file, in rows
// per second. Each read goes into a fresh table, as opening a club file does;
// making the table and destroying the rows read are not timed.
#include "tests/quire/LargeMembers.h"

#include "sash/core/Buffer.h"
#include "sash/core/File.h"
#include "sash/core/MemStream.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace
{
constexpr int NUM_ROWS = 100000;

// The filled table, built once for every benchmark.
struct CFilled
{
    CFilled() { m_oMembers.Fill(NUM_ROWS); }
    CQRDB m_oDB;
    CLargeMembers m_oMembers{m_oDB};
};

CLargeMembers& Filled()
{
    static CFilled s_oFilled;
    return s_oFilled.m_oMembers;
}

// The table's image in memory, written once.
const CBuffer& Image()
{
    static const CBuffer s_oImage = [] {
        CBuffer oBuffer;
        CMemStream oStream(oBuffer);
        oStream.Create();
        Filled().Write(oStream);
        oStream.Close();
        return oBuffer;
    }();
    return s_oImage;
}

// The file the file benchmarks write and read; one per process.
const std::string& ImagePath()
{
    static const std::string s_strPath =
        (std::filesystem::temp_directory_path() / ("pitchlore-image-bench-" + std::to_string(getpid()) + ".img"))
            .string();
    return s_strPath;
}

// Reads the image once per iteration into a table made for it; fRead opens
// the stream on the image and reads the table.
template <class F>
void ReadEach(benchmark::State& rState, F fRead)
{
    CQRDB oDB;
    for (auto _ : rState)
    {
        rState.PauseTiming();
        auto pMembers = std::make_unique<CLargeMembers>(oDB);
        rState.ResumeTiming();
        fRead(*pMembers);
        benchmark::DoNotOptimize(pMembers->RowCount());
        rState.PauseTiming();
        pMembers.reset();
        rState.ResumeTiming();
    }
    rState.SetItemsProcessed(rState.iterations() * NUM_ROWS);
    rState.SetBytesProcessed(rState.iterations() * static_cast<int64_t>(Image().Size()));
}

void BM_WriteMemStream(benchmark::State& rState)
{
    CLargeMembers& oMembers = Filled();
    for (auto _ : rState)
    {
        CBuffer oBuffer;
        CMemStream oStream(oBuffer);
        oStream.Create();
        oMembers.Write(oStream);
        oStream.Close();
        benchmark::DoNotOptimize(oBuffer.Size());
    }
    rState.SetItemsProcessed(rState.iterations() * NUM_ROWS);
    rState.SetBytesProcessed(rState.iterations() * static_cast<int64_t>(Image().Size()));
}

void BM_ReadMemStream(benchmark::State& rState)
{
    CBuffer oImage = Image();
    ReadEach(rState, [&oImage](CLargeMembers& rMembers) {
        CMemStream oStream(oImage);
        oStream.Open();
        rMembers.Read(oStream);
    });
}

void BM_WriteFile(benchmark::State& rState)
{
    CLargeMembers& oMembers = Filled();
    for (auto _ : rState)
    {
        CFile oFile;
        oFile.Create(ImagePath().c_str());
        oMembers.Write(oFile);
        oFile.Close();
    }
    rState.SetItemsProcessed(rState.iterations() * NUM_ROWS);
    rState.SetBytesProcessed(rState.iterations() * static_cast<int64_t>(Image().Size()));
    CFile::Delete(ImagePath().c_str());
}

void BM_ReadFile(benchmark::State& rState)
{
    CFile oFile;
    oFile.Create(ImagePath().c_str());
    Filled().Write(oFile);
    oFile.Close();
    ReadEach(rState, [](CLargeMembers& rMembers) {
        CFile oFile;
        oFile.Open(ImagePath().c_str(), CStream::GENERIC_READ);
        rMembers.Read(oFile);
    });
    CFile::Delete(ImagePath().c_str());
}

BENCHMARK(BM_WriteMemStream)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ReadMemStream)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WriteFile)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ReadFile)->Unit(benchmark::kMillisecond)->UseRealTime();
}   // namespace

BENCHMARK_MAIN();
