// Opening and saving a large club: 2 000 members, 5 000 fixtures, 500
// balance-sheet items carrying 100 000 subscription lines, and 200 000
// statistics, through a memory stream and through a file.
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
constexpr int MEMBERS = 2000;
constexpr int FIXTURES = 5000;
constexpr int ITEMS = 500;
constexpr int LINES_PER_ITEM = 200;   // 100 000 Subs lines
constexpr int STATS = 200000;

void AddMembers(CTBKDB& oDB)
{
    char szName[32];
    for (int n = 0; n < MEMBERS; ++n)
    {
        auto pRow = oDB.m_oMembers.CreateRow();
        std::snprintf(szName, sizeof(szName), "Player%04d", n);
        (*pRow)[CMembers::SURNAME] = szName;
        (*pRow)[CMembers::FORENAME] = "Sam";
        (*pRow)[CMembers::POSTAL_ADDR] = "1 High Street\r\nHartley";
        (*pRow)[CMembers::STD_PHONE] = "01632 960000";
        oDB.m_oMembers.InsertRow(std::move(pRow), true);
    }
}

void AddFixtures(CTBKDB& oDB)
{
    for (int n = 0; n < FIXTURES; ++n)
    {
        auto pRow = oDB.m_oFixtures.CreateRow();
        (*pRow)[CFixtures::TYPE] = "League";
        (*pRow)[CFixtures::HOME_TEAM] = "Riverside Rovers F.C.";
        (*pRow)[CFixtures::AWAY_TEAM] = "Hartley Celtic";
        (*pRow)[CFixtures::RESULT] = "2-1";
        oDB.m_oFixtures.InsertRow(std::move(pRow), true);
    }
}

void AddItemsAndLines(CTBKDB& oDB)
{
    for (int nItem = 0; nItem < ITEMS; ++nItem)
    {
        auto pItem = oDB.m_oBalanceSheet.CreateRow();
        (*pItem)[CBalSheet::NAME] = "Match";
        (*pItem)[CBalSheet::CREDIT_TYPE] = static_cast<int>(CBalSheet::FROM_LINES);
        (*pItem)[CBalSheet::CREDIT_TOTAL] = LINES_PER_ITEM * 500;
        (*pItem)[CBalSheet::BALANCE] = LINES_PER_ITEM * 500;
        const int iItemID = (*oDB.m_oBalanceSheet.InsertRow(std::move(pItem), true))[CBalSheet::ID].GetInt();
        for (int k = 0; k < LINES_PER_ITEM; ++k)
        {
            auto pLine = oDB.m_oSubs.CreateRow();
            (*pLine)[CSubs::ITEM_ID] = iItemID;
            (*pLine)[CSubs::MEMBER_ID] = 1 + (nItem * 7 + k) % MEMBERS;
            (*pLine)[CSubs::FEE] = 500;
            (*pLine)[CSubs::PAID] = 500;
            oDB.m_oSubs.InsertRow(std::move(pLine), true);
        }
    }
    oDB.m_oBalanceSheet.UpdateTotals();
    CResultSet oChanged(oDB.m_oMembers);
    oDB.m_oMembers.UpdateBalances(oDB.m_oSubs, oChanged);
}

void AddStats(CTBKDB& oDB)
{
    const time_t tDate = CClubDates::Today();
    for (int n = 0; n < STATS; ++n)
    {
        auto pRow = oDB.m_oMemStats.CreateRow();
        (*pRow)[CStats::OWNER_ID] = 1 + n % MEMBERS;
        (*pRow)[CStats::DATE] = tDate;
        (*pRow)[CStats::TYPE_ID] = 1 + n % 8;
        (*pRow)[CStats::VALUE] = 1.0;
        oDB.m_oMemStats.InsertRow(std::move(pRow), true);
    }
}

// The large club, built once, and its file image.
struct CLargeClub
{
    CLargeClub()
    {
        AddMembers(m_oDB);
        AddFixtures(m_oDB);
        AddItemsAndLines(m_oDB);
        AddStats(m_oDB);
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
