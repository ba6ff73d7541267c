// The engine's costs on a Members-like table of 1 000, 10 000 and 100 000
// rows: inserting, looking a row up by identity, selecting with a two-term
// where-expression, sorting by two text keys and summing a column. The unique
// index besides the identity is on an integer column: the text hash of the
// string maps gives near-identical keys like "M0000001" one bucket.
#include "quire/Field.h"
#include "quire/QRDB.h"
#include "quire/ResultSet.h"
#include "quire/Row.h"
#include "quire/SortOrder.h"
#include "quire/Table.h"
#include "quire/WhereCmp.h"
#include "quire/WhereExp.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <ctime>
#include <map>
#include <memory>

namespace
{
// Each benchmark runs at three table sizes on generated members. Looking up, selecting, sorting
// and summing share one filled table per size, which Filled makes on first request and keeps,
// while inserting builds and drops a table of its own in each iteration. The rows come from a
// fixed number sequence, so a given size holds the same data in every run. Because the shared
// tables outlive the benchmark that first asked for them, a benchmark has to leave their rows as
// it found them.
const char* const s_apszFirst[] = {"Alan",  "Barry", "Colin", "David", "Eric", "Frank", "Gary",
                                   "Harry", "Ian",   "John",  "Keith", "Lee",  "Mark",  "Neil",
                                   "Owen",  "Paul",  "Rob",   "Steve", "Tony", "Wayne"};
const char* const s_apszLast[] = {"Smith",    "Jones",  "Taylor",   "Brown",  "Williams", "Wilson", "Johnson", "Davies",
                                  "Robinson", "Wright", "Thompson", "Evans",  "Walker",   "White",  "Roberts", "Green",
                                  "Hall",     "Wood",   "Jackson",  "Clarke", "Patel",    "Hill",   "Moore",   "Lewis"};
constexpr int NUM_FIRST = sizeof(s_apszFirst) / sizeof(s_apszFirst[0]);
constexpr int NUM_LAST = sizeof(s_apszLast) / sizeof(s_apszLast[0]);

class CBenchMembers : public CTable
{
public:
    // Column positions used to index a row, so their order has to match the AddColumn calls in the
    // constructor.
    enum
    {
        ID,
        NUMBER,
        CODE,
        FIRST,
        LAST,
        BALANCE,
        JOINED,
        ACTIVE
    };

    explicit CBenchMembers(CQRDB& rDB) : CTable(rDB, "Members")
    {
        AddColumn("ID", QRCT_IDENTITY, 0, 0);
        AddColumn("Number", QRCT_INT, 0, CColumn::UNIQUE);
        AddColumn("Code", QRCT_FXDSTR, 10, 0);
        AddColumn("FirstName", QRCT_VARSTR, 30, 0);
        AddColumn("LastName", QRCT_VARSTR, 30, 0);
        AddColumn("Balance", QRCT_INT, 0, 0);
        AddColumn("Joined", QRCT_DATE, 0, 0);
        AddColumn("Active", QRCT_BOOL, 0, 0);
    }

    void Fill(int nRows)
    {
        // A fixed scramble, so that names and balances come in no order.
        unsigned nSeed = 12345;
        for (int i = 0; i < nRows; ++i)
        {
            // Unsigned arithmetic wraps by definition, so the sequence is the same everywhere. The
            // low bits of such a sequence repeat quickly, the lowest simply alternating, hence the
            // shift by 8 before use.
            nSeed = nSeed * 1103515245u + 12345u;
            const unsigned nRandom = nSeed >> 8;
            char szCode[16];
            std::snprintf(szCode, sizeof(szCode), "M%07d", i);
            std::unique_ptr<CRow> pRow = CreateRow();
            CRow& oRow = *pRow;
            oRow[NUMBER] = 500000 + i;
            oRow[CODE] = szCode;
            oRow[FIRST] = s_apszFirst[nRandom % NUM_FIRST];
            // Dividing by NUM_FIRST first makes the surname independent of the forename: 50 gives
            // 50 % 20 = 10, Keith, and 50 / 20 = 2, Taylor.
            oRow[LAST] = s_apszLast[(nRandom / NUM_FIRST) % NUM_LAST];
            // Balances run from -20000 to 79999. The cast comes before the subtraction, which
            // would wrap in unsigned arithmetic.
            oRow[BALANCE] = static_cast<int>(nRandom % 100000) - 20000;
            // Adds 0 to 6999 whole days; the largest sum, 1646092800, still fits the unsigned
            // arithmetic.
            oRow[JOINED] = static_cast<time_t>(1041379200 + 86400 * (nRandom % 7000));
            oRow[ACTIVE] = (nRandom & 1) != 0;
            InsertRow(std::move(pRow), true);
        }
    }
};

// One filled table per size, built once and kept for the lookups.
struct CFilled
{
    explicit CFilled(int nRows) : m_oMembers(m_oDB) { m_oMembers.Fill(nRows); }
    // Declared before the table, which is constructed on it and must be destroyed first.
    CQRDB m_oDB;
    CBenchMembers m_oMembers;
};

CBenchMembers& Filled(int nRows)
{
    static std::map<int, std::unique_ptr<CFilled>> s_mFilled;
    // A new size gets an empty pointer here, which the test below then fills. The library may call
    // a benchmark several times while settling its iteration count, and the table is not rebuilt
    // for that.
    std::unique_ptr<CFilled>& pFilled = s_mFilled[nRows];
    if (!pFilled)
        pFilled = std::make_unique<CFilled>(nRows);
    return pFilled->m_oMembers;
}

void BM_InsertRows(benchmark::State& rState)
{
    const int nRows = static_cast<int>(rState.range(0));
    CQRDB oDB;
    for (auto _ : rState)
    {
        // Making the table and generating the row values count towards the time, besides the
        // inserting itself.
        auto pMembers = std::make_unique<CBenchMembers>(oDB);
        pMembers->Fill(nRows);
        benchmark::DoNotOptimize(pMembers->RowCount());
        // Destroying the table is not part of inserting.
        rState.PauseTiming();
        // Also ensures that the old table is gone before the next one of the same name is made on
        // oDB.
        pMembers.reset();
        rState.ResumeTiming();
    }
    rState.SetItemsProcessed(rState.iterations() * nRows);
}

void BM_SelectRowByIdentity(benchmark::State& rState)
{
    const int nRows = static_cast<int>(rState.range(0));
    CBenchMembers& oMembers = Filled(nRows);
    int iID = 0;
    for (auto _ : rState)
    {
        iID = iID * 7 % nRows + 1;   // wanders over every identity
        benchmark::DoNotOptimize(oMembers.SelectRow(CBenchMembers::ID, iID));
    }
    // One lookup per iteration, so the rate is lookups per second, not rows.
    rState.SetItemsProcessed(rState.iterations());
}

void BM_SelectWhere(benchmark::State& rState)
{
    CBenchMembers& oMembers = Filled(static_cast<int>(rState.range(0)));
    // Built once outside the loop, so only its evaluation is timed. Balances above 10000 make up
    // about 70% of the range, so the surname is the far more selective term.
    const CWhereExp oWhere = CWhereCmp(CBenchMembers::LAST, CWhereCmp::EQUALS, "Smith") &&
                             CWhereCmp(CBenchMembers::BALANCE, CWhereCmp::GREATER_THAN, 10000);
    for (auto _ : rState)
        benchmark::DoNotOptimize(oMembers.Select(oWhere).Count());
    // Counts the rows of the table, not the matches.
    rState.SetItemsProcessed(rState.iterations() * rState.range(0));
}

void BM_OrderByTwoTextKeys(benchmark::State& rState)
{
    CBenchMembers& oMembers = Filled(static_cast<int>(rState.range(0)));
    const CResultSet oAll = oMembers.Select();
    CSortOrder oOrder;
    oOrder.Add(CBenchMembers::LAST, CSortOrder::ASCENDING);
    oOrder.Add(CBenchMembers::FIRST, CSortOrder::ASCENDING);
    for (auto _ : rState)
    {
        // OrderBy sorts the set itself, so each iteration needs a fresh unsorted copy; otherwise
        // later iterations would sort sorted rows. The copying is timed too.
        CResultSet oSet(oAll);
        oSet.OrderBy(oOrder);
        benchmark::DoNotOptimize(&oSet[0]);
    }
    rState.SetItemsProcessed(rState.iterations() * rState.range(0));
}

void BM_Sum(benchmark::State& rState)
{
    CBenchMembers& oMembers = Filled(static_cast<int>(rState.range(0)));
    // Selected before the loop, so that only the summing is measured.
    const CResultSet oAll = oMembers.Select();
    for (auto _ : rState)
        benchmark::DoNotOptimize(oAll.Sum(CBenchMembers::BALANCE).m_iValue);
    rState.SetItemsProcessed(rState.iterations() * rState.range(0));
}
}   // namespace

BENCHMARK(BM_InsertRows)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SelectRowByIdentity)->Arg(1000)->Arg(10000)->Arg(100000);
BENCHMARK(BM_SelectWhere)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OrderByTwoTextKeys)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Sum)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
