// Sorting names as people read them (CCollation: case and accents set
// aside, then the exact text) against the peers measured in the same run:
// the case-blind byte order the lists used before (strcasecmp) and plain
// byte order (strcmp). The names are surname and forename pairs in the
// program's Windows-1252 text, a tenth of them with accented letters, at
// 20 000 and 200 000 names; the ratios of the medians are printed at the end.
#include "sash/core/Collation.h"

#include "MedianReporter.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <strings.h>
#include <vector>

namespace
{
struct Name
{
    std::string strSurname;
    std::string strForename;
};

// A squad list's worth of surnames, over and over with a number of their own.
std::vector<Name> Names(int nCount)
{
    // One name is split after \xF1 because a hex escape takes in every hex digit that follows, and
    // the "e" of "ez" would be read as part of it. MacDonald and macdonald stand side by side to
    // give pairs that differ only in case.
    static const char* const s_apszSurnames[] = {"Smith",
                                                 "Jones",
                                                 "Taylor",
                                                 "Brown",
                                                 "Williams",
                                                 "Wilson",
                                                 "Johnson",
                                                 "Davies",
                                                 "Robinson",
                                                 "Wright",
                                                 "Thompson",
                                                 "Evans",
                                                 "Walker",
                                                 "White",
                                                 "Roberts",
                                                 "Green",
                                                 "Hall",
                                                 "Wood",
                                                 "Jackson",
                                                 "Clarke",
                                                 "\xD3 S\xFAilleabh\xE1in",
                                                 "M\xFCller",
                                                 "\xC9mile",
                                                 "Nu\xF1"
                                                 "ez",
                                                 "Kowalczyk",
                                                 "Ferreira",
                                                 "Okafor",
                                                 "Lef\xE8vre",
                                                 "O'Neill",
                                                 "MacDonald",
                                                 "macdonald",
                                                 "Van der Berg",
                                                 "Smyth",
                                                 "Whitlock",
                                                 "Oakes",
                                                 "Zo\xEB"};
    static const char* const s_apszForenames[] = {"Sam", "Alex", "Chris", "Jo", "Ann", "Tom", "Se\xE1n", "Zo\xEB"};
    const int nSurnames = static_cast<int>(std::size(s_apszSurnames));
    std::vector<Name> vNames;
    vNames.reserve(static_cast<size_t>(nCount));
    // The list is the same on every run, so the sorts compared work on equal input. The product is
    // unsigned, so it wraps instead of overflowing, and the remainder stays within 0 to nCount -
    // 1. For n = 1 of 20000 the key is 15761: with 36 surnames, 15761 % 36 = 29 and 15761 / 36 =
    // 437 give "MacDonald 437", and 15761 % 8 = 1 gives "Alex".
    for (int n = 0; n < nCount; ++n)
    {
        // Spread the numbers so that equal prefixes are long, as in a real list.
        const int nKey = static_cast<int>((static_cast<unsigned>(n) * 2654435761u) % static_cast<unsigned>(nCount));
        vNames.push_back({std::string(s_apszSurnames[nKey % nSurnames]) + " " + std::to_string(nKey / nSurnames),
                          s_apszForenames[nKey % std::size(s_apszForenames)]});
    }
    return vNames;
}

// Sorts pointers rather than the names themselves, so moving elements costs little and comparing
// text carries the weight. The comparison is a template parameter, which lets the three callers
// share all the rest and differ in nothing else.
template <typename Compare>
void SortNames(benchmark::State& state, Compare fnCompare)
{
    const std::vector<Name> vNames = Names(static_cast<int>(state.range(0)));
    for (auto _ : state)
    {
        // Each pass needs the unsorted order back, as sorting a list already in order would
        // measure something else; the refill is kept off the clock.
        state.PauseTiming();
        std::vector<const Name*> vOrder;
        vOrder.reserve(vNames.size());
        for (const Name& rName : vNames)
            vOrder.push_back(&rName);
        state.ResumeTiming();
        // The forename is looked at only when the surnames compare equal. Equal pairs must answer
        // false, which n < 0 does, or the ordering would not be one that stable_sort accepts.
        std::stable_sort(vOrder.begin(), vOrder.end(), [&fnCompare](const Name* p1, const Name* p2) {
            int n = fnCompare(p1->strSurname.c_str(), p2->strSurname.c_str());
            if (n == 0)
                n = fnCompare(p1->strForename.c_str(), p2->strForename.c_str());
            return n < 0;
        });
        benchmark::DoNotOptimize(vOrder.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_SortCollated(benchmark::State& state)
{
    SortNames(state, [](const char* p1, const char* p2) { return CCollation::Compare(p1, p2); });
}

void BM_SortCaseBlindBytes(benchmark::State& state)
{
    // Ignoring case makes "MacDonald 437" and "macdonald 437" equal, so such pairs go on to a
    // second comparison, by forename.
    SortNames(state, [](const char* p1, const char* p2) { return strcasecmp(p1, p2); });
}

void BM_SortBytes(benchmark::State& state)
{
    // Bytes compare as unsigned values, so \xC9mile sorts after every name that starts with an
    // unaccented letter, and macdonald after all the capitalised unaccented ones.
    SortNames(state, [](const char* p1, const char* p2) { return std::strcmp(p1, p2); });
}

void Settings(benchmark::internal::Benchmark* pBench)
{
    // The two arguments become part of the names the medians are kept under, such as
    // "BM_SortCollated/20000", and main looks them up by that text. With nine repetitions the
    // median is the fifth value in order.
    pBench->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
}
BENCHMARK(BM_SortCollated)->Apply(Settings);
BENCHMARK(BM_SortCaseBlindBytes)->Apply(Settings);
BENCHMARK(BM_SortBytes)->Apply(Settings);
}   // namespace

int main(int argc, char** argv)
{
    // Has to come before the run, as it hands the library its flags, the shuffled order among
    // them.
    InitializeInterleaved(&argc, argv);
    CMedianReporter oReporter;
    benchmark::RunSpecifiedBenchmarks(&oReporter);
    std::printf("\nRatios of the medians (the collated sort against each peer):\n");
    // These counts must match the arguments in Settings; a count that was not run finds no median
    // and its line is left out.
    for (const char* pszCount : {"20000", "200000"})
        for (const char* pszPeer : {"BM_SortCaseBlindBytes", "BM_SortBytes"})
        {
            const std::string strOurs = std::string("BM_SortCollated/") + pszCount;
            const std::string strPeer = std::string(pszPeer) + "/" + pszCount;
            const double dOurs = oReporter.Median(strOurs);
            const double dPeer = oReporter.Median(strPeer);
            // Median() gives 0 for a benchmark that was filtered out, so this skips the pair and
            // also keeps the division from having a zero below. Medians of 30 and 10 print 3.00:
            // above 1 the collated sort is the slower one.
            if (dOurs > 0 && dPeer > 0)
                std::printf("%-36s / %-32s %6.2f\n", strOurs.c_str(), strPeer.c_str(), dOurs / dPeer);
        }
    benchmark::Shutdown();
    return 0;
}
