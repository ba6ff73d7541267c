// CMedianReporter: the console report of a benchmark run that also keeps
// each benchmark's median (real time, in the benchmark's unit) by its name
// and arguments ("BM_Open/10"), so a program can print ratios against the
// peers it measured in the same run. Holds copies of the medians.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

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
