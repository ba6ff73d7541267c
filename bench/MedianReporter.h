// CMedianReporter: the console report of a benchmark run that also keeps
// each benchmark's median (real time, in the benchmark's unit) by its name
// and arguments ("BM_Open/10"), so a program can print ratios against the
// peers it measured in the same run. Holds copies of the medians.
//
// A program comparing against a peer starts with InitializeInterleaved: the
// repetitions of all benchmarks then run in a shuffled order, so that a spell
// of load on a shared machine falls on both sides of a ratio rather than on
// one benchmark's repetitions.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

inline void InitializeInterleaved(int* pArgc, char** argv)
{
    // Flags given on the command line come later and win.
    static char szInterleave[] = "--benchmark_enable_random_interleaving=true";
    static std::vector<char*> s_vArgs;
    s_vArgs.assign(argv, argv + *pArgc);
    s_vArgs.insert(s_vArgs.begin() + 1, szInterleave);
    s_vArgs.push_back(nullptr);
    int nArgs = *pArgc + 1;
    benchmark::Initialize(&nArgs, s_vArgs.data());
}

class CMedianReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& vRuns) override
    {
        ConsoleReporter::ReportRuns(vRuns);
        for (const Run& rRun : vRuns)
            if (rRun.aggregate_name == "median")
                m_mapMedians[rRun.run_name.function_name + "/" + rRun.run_name.args] = rRun.GetAdjustedRealTime();
    }

    // 0 for a benchmark that did not run.
    double Median(const std::string& strName) const
    {
        const auto it = m_mapMedians.find(strName);
        return it == m_mapMedians.end() ? 0.0 : it->second;
    }

private:
    std::map<std::string, double> m_mapMedians;
};
