// The start of the program as a user meets it: the built pitchlore started in
// a fresh process on a big club (bench/BigClub.h, at scale 1 and 10), timed
// from the spawn to its members list painted full, against a bare Qt window
// (a QTreeWidget of its own) started in a fresh process of this program,
// reading the same rows' texts from a file and showing them. Both run under
// the offscreen platform with the start probe (StartProbe.cpp) loaded, which
// prints when the list is painted and then closes the window; the time to
// the process's exit is counted too. The ratios of the medians are printed
// at the end.
#include "BigClub.h"
#include "FreshProcess.h"
#include "MedianReporter.h"

#include "app/club/ClubFile.h"
#include "sash/core/File.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QStringList>
#include <QTextStream>
#include <QTreeWidget>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
const char* s_pszSelf = nullptr;   // this program, started again as the bare peer

QString Unescaped(const QString& strText)
{
    QString strOut;
    for (qsizetype n = 0; n < strText.size(); ++n)
    {
        if (strText[n] != '\\' || n + 1 == strText.size())
        {
            strOut += strText[n];
            continue;
        }
        const QChar c = strText[++n];
        strOut += c == 't' ? QChar('\t') : c == 'n' ? QChar('\n') : c == 'r' ? QChar('\r') : c;
    }
    return strOut;
}

// The bare peer: the rows the probe wrote from the program's members list,
// shown in a QTreeWidget of the same size and columns.
int RunBare(int argc, char** argv, const char* pszRows)
{
    QApplication oApp(argc, argv);
    QFile oFile(QString::fromLocal8Bit(pszRows));
    if (!oFile.open(QIODevice::ReadOnly))
        return 1;
    QTextStream oIn(&oFile);
    int nWidth = 0;
    int nHeight = 0;
    oIn >> nWidth >> nHeight;
    oIn.readLine();
    QStringList vHeader = oIn.readLine().split('\t');
    for (QString& strText : vHeader)
        strText = Unescaped(strText);
    QTreeWidget oTree;
    oTree.setColumnCount(static_cast<int>(vHeader.size()));
    oTree.setHeaderLabels(vHeader);
    oTree.setRootIsDecorated(false);
    QList<QTreeWidgetItem*> vItems;
    while (!oIn.atEnd())
    {
        QStringList vTexts = oIn.readLine().split('\t');
        for (QString& strText : vTexts)
            strText = Unescaped(strText);
        vItems.push_back(new QTreeWidgetItem(vTexts));
    }
    oTree.addTopLevelItems(vItems);
    oTree.resize(nWidth, nHeight);
    oTree.show();
    return oApp.exec();
}

// One big club at one scale, in a folder of its own with the settings and
// data folders the program is started with, and the rows of its members list
// as the program showed them.
struct CStartClub
{
    explicit CStartClub(int nScale) : m_nMembers(2000 * nScale)
    {
        char szDir[] = "/tmp/start_bench_XXXXXX";
        m_strDir = ::mkdtemp(szDir);
        m_strClub = m_strDir + "/big.tbk";
        m_strRows = m_strDir + "/members.txt";
        std::filesystem::create_directory(m_strDir + "/run");
        std::filesystem::permissions(m_strDir + "/run", std::filesystem::perms::owner_all);
        WriteBigClub(m_strClub.c_str(), nScale);
        // The first start writes the rows for the peer, and leaves the
        // settings a user's later starts find.
        RunFresh({PITCHLORE_BINARY, m_strClub}, Env({"START_PROBE_DUMP=" + m_strRows}));
    }
    ~CStartClub() { std::filesystem::remove_all(m_strDir); }

    std::vector<std::string> Env(std::vector<std::string> vMore = {}) const
    {
        vMore.push_back("QT_QPA_PLATFORM=offscreen");
        vMore.push_back("LD_PRELOAD=" START_PROBE_MODULE);
        vMore.push_back("START_PROBE_ROWS=" + std::to_string(m_nMembers));
        vMore.push_back("XDG_CONFIG_HOME=" + m_strDir + "/config");
        vMore.push_back("XDG_DATA_HOME=" + m_strDir + "/data");
        vMore.push_back("XDG_RUNTIME_DIR=" + m_strDir + "/run");
        return vMore;
    }

    int m_nMembers;
    std::string m_strDir;
    std::string m_strClub;
    std::string m_strRows;
};

CStartClub& Club(int nScale)
{
    return PerScale<CStartClub>(nScale);
}

void RunStarts(benchmark::State& state, const std::vector<std::string>& vArgs, const std::vector<std::string>& vEnv)
{
    double dExit = 0;
    for (auto _ : state)
    {
        const CFreshRun oRun = RunFresh(vArgs, vEnv);
        if (!oRun.bExited || oRun.strFirstLine != "painted")
        {
            state.SkipWithError("the list was not painted, or the program did not end with status 0");
            break;
        }
        state.SetIterationTime(oRun.dToFirstLine);
        dExit = oRun.dToExit * 1e3;
    }
    state.counters["exit_ms"] = dExit;
}

void BM_StartMembersList(benchmark::State& state)
{
    const CStartClub& rClub = Club(static_cast<int>(state.range(0)));
    RunStarts(state, {PITCHLORE_BINARY, rClub.m_strClub}, rClub.Env());
}

void BM_StartBareWindow(benchmark::State& state)
{
    const CStartClub& rClub = Club(static_cast<int>(state.range(0)));
    RunStarts(state, {s_pszSelf, "--bare", rClub.m_strRows}, rClub.Env());
}

void Settings(benchmark::internal::Benchmark* pBench)
{
    pBench->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3)->Repetitions(9);
    pBench->ReportAggregatesOnly(true);
}

BENCHMARK(BM_StartMembersList)->Apply(Settings);
BENCHMARK(BM_StartBareWindow)->Apply(Settings);
}   // namespace

int main(int argc, char** argv)
{
    s_pszSelf = argv[0];
    if (argc == 3 && std::strcmp(argv[1], "--bare") == 0)
        return RunBare(argc, argv, argv[2]);
    InitializeInterleaved(&argc, argv);
    CMedianReporter oReporter;
    benchmark::RunSpecifiedBenchmarks(&oReporter);
    std::printf("\nMedians and ratios (lower is better):\n");
    for (const char* pszScale : {"1", "10"})
    {
        const std::string strScale = std::string("/") + pszScale;
        const double dStart = oReporter.Median("BM_StartMembersList" + strScale);
        const double dBare = oReporter.Median("BM_StartBareWindow" + strScale);
        if (dStart > 0 && dBare > 0)
            std::printf("start to the painted members list / bare Qt window at x%-3s %8.3f   (%.1f ms / %.1f ms)\n",
                        pszScale, dStart / dBare, dStart, dBare);
    }
    benchmark::Shutdown();
    return 0;
}
