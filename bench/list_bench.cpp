// The record lists of a big club (bench/BigClub.h, at scale 1 and 10) in the
// running program under the offscreen platform, against a bare QTreeWidget
// measured in the same run: the members list filled and painted, against
// the bare widget filled with the same rows' texts and painted; and a view
// switch (members, fixtures, members) over an unchanged club. The ratios of
// the medians are printed at the end.
#include "BigClub.h"
#include "app/RunningApp.h"

#include "app/club/ClubFile.h"
#include "app/views/lists/GridViewDlg.h"
#include "sash/core/File.h"

#include "MedianReporter.h"

#include <benchmark/benchmark.h>

#include <QHeaderView>
#include <QTreeWidget>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
// The program with one big club open in it; one scale at a time.
struct CBenchProgram
{
    explicit CBenchProgram(int nScale) : m_oRun(m_oDir.File("Pitchlore.ini"))
    {
        m_strClub = m_oDir.File("big.tbk");
        WriteBigClub(m_strClub.c_str(), nScale);
        m_oRun.Start(SW_SHOWNORMAL, m_strClub.c_str());
        m_oRun.Run(ID_VIEW_MEMBERS);
    }
    ~CBenchProgram()
    {
        CUiScript::QueueMsgAnswer(IDNO);
        m_oRun.Stop();
    }
    CGridViewDlg& Members() { return dynamic_cast<CGridViewDlg&>(m_oRun.Split().View(MEMBERS_VIEW)); }
    QTreeWidget* MembersList() { return qobject_cast<QTreeWidget*>(Members().Grid().Handle()); }

    CTempDir m_oDir;
    CRunningApp m_oRun;
    std::string m_strClub;
};

std::unique_ptr<CBenchProgram>& Program()
{
    static std::unique_ptr<CBenchProgram> s_pProgram;
    return s_pProgram;
}

CBenchProgram& ProgramAt(int nScale)
{
    static int s_nScale = 0;
    if (s_nScale != nScale)
    {
        Program().reset();
        Program() = std::make_unique<CBenchProgram>(nScale);
        s_nScale = nScale;
    }
    return *Program();
}

// The members list refilled and painted: a changed value (set and set
// back between iterations) puts it out of step with the club.
void BM_MembersListShown(benchmark::State& state)
{
    CBenchProgram& rProgram = ProgramAt(static_cast<int>(state.range(0)));
    CRow& rMember = rProgram.Members().Table().Row(0);
    bool bFlip = false;
    for (auto _ : state)
    {
        bFlip = !bFlip;
        rMember[CMembers::NOTES] = bFlip ? "a" : "b";
        rProgram.Members().OnShow();
        rProgram.MembersList()->viewport()->repaint();
        benchmark::DoNotOptimize(rProgram.Members().Grid().ItemCount());
    }
}

// The peer: a bare QTreeWidget of the members list's size and columns, in a
// window of its own, filled with the same rows' texts and painted.
void BM_BareTreeShown(benchmark::State& state)
{
    CBenchProgram& rProgram = ProgramAt(static_cast<int>(state.range(0)));
    QTreeWidget* pMembers = rProgram.MembersList();
    const int nColumns = pMembers->columnCount();
    std::vector<QStringList> vRows;
    for (int n = 0; n < pMembers->topLevelItemCount(); ++n)
    {
        QStringList vTexts;
        for (int i = 0; i < nColumns; ++i)
            vTexts.push_back(pMembers->topLevelItem(n)->text(i));
        vRows.push_back(vTexts);
    }
    QTreeWidget oBare;
    oBare.setColumnCount(nColumns);
    oBare.setRootIsDecorated(false);
    oBare.resize(pMembers->size());
    oBare.show();
    ProcessEvents();
    for (auto _ : state)
    {
        oBare.clear();
        QList<QTreeWidgetItem*> vItems;
        vItems.reserve(static_cast<qsizetype>(vRows.size()));
        for (const QStringList& vTexts : vRows)
            vItems.push_back(new QTreeWidgetItem(vTexts));
        oBare.addTopLevelItems(vItems);
        oBare.viewport()->repaint();
        benchmark::DoNotOptimize(oBare.topLevelItemCount());
    }
}

// Members, fixtures, members over an unchanged club, each switch painted.
void BM_ViewSwitch(benchmark::State& state)
{
    CBenchProgram& rProgram = ProgramAt(static_cast<int>(state.range(0)));
    for (auto _ : state)
    {
        rProgram.m_oRun.Run(ID_VIEW_FIXTURES);
        rProgram.m_oRun.Run(ID_VIEW_MEMBERS);
        benchmark::DoNotOptimize(rProgram.Members().Grid().ItemCount());
    }
}

void Settings(benchmark::internal::Benchmark* pBench)
{
    pBench->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(9)->ReportAggregatesOnly(true);
}

// One scale after the other, so that each program is built once.
BENCHMARK(BM_MembersListShown)->Arg(1)->Apply(Settings);
BENCHMARK(BM_BareTreeShown)->Arg(1)->Apply(Settings);
BENCHMARK(BM_ViewSwitch)->Arg(1)->Apply(Settings);
BENCHMARK(BM_MembersListShown)->Arg(10)->Apply(Settings);
BENCHMARK(BM_BareTreeShown)->Arg(10)->Apply(Settings);
BENCHMARK(BM_ViewSwitch)->Arg(10)->Apply(Settings);

}   // namespace

int main(int argc, char** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QtApp();
    InitializeInterleaved(&argc, argv);
    CMedianReporter oReporter;
    benchmark::RunSpecifiedBenchmarks(&oReporter);
    Program().reset();
    std::printf("\nMedians and ratios (lower is better):\n");
    for (const char* pszScale : {"1", "10"})
    {
        const std::string strScale = std::string("/") + pszScale;
        const double dList = oReporter.Median("BM_MembersListShown" + strScale);
        const double dBare = oReporter.Median("BM_BareTreeShown" + strScale);
        const double dSwitch = oReporter.Median("BM_ViewSwitch" + strScale);
        if (dList > 0 && dBare > 0)
            std::printf("members list shown / bare QTreeWidget at x%-3s %8.3f   (%.1f ms / %.1f ms)\n", pszScale,
                        dList / dBare, dList, dBare);
        if (dSwitch > 0)
            std::printf("view switch members-fixtures-members at x%-3s %8.1f ms (%.1f ms a switch)\n", pszScale,
                        dSwitch, dSwitch / 2);
    }
    benchmark::Shutdown();
    return 0;
}
