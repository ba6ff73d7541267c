// kill_saves [ROUNDS] [MEBIBYTES]: a document of MEBIBYTES is saved over an
// older one by a child process that is killed with SIGKILL at a random
// moment of the save, ROUNDS times (250 and 4 unless given). Then it counts
// what each kill left: the old file, the new one, a torn file (neither), and
// files beside it, right after the kill and after the next save. Not a
// test: a measurement of the save path under the harshest failure there is.
// The files live in a fresh folder under TMPDIR.
#include "sash/core/Stream.h"
#include "sash/gui/Doc.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace
{
namespace fs = std::filesystem;

// nBytes of one letter, written in the small pieces a club image is made of.
class CBlockDoc : public CDoc
{
public:
    CBlockDoc(char cLetter, size_t nBytes) : m_strBlock(4096, cLetter), m_nBytes(nBytes) {}
    void Write(CStream& rStream) override
    {
        for (size_t nDone = 0; nDone < m_nBytes; nDone += m_strBlock.size())
            rStream.Write(m_strBlock.data(), static_cast<uint32_t>(m_strBlock.size()));
    }
    std::string Bytes() const
    {
        std::string strAll;
        for (size_t nDone = 0; nDone < m_nBytes; nDone += m_strBlock.size())
            strAll += m_strBlock;
        return strAll;
    }

private:
    std::string m_strBlock;   // one piece
    size_t m_nBytes;          // the document's size, a multiple of the piece
};

std::string ReadAll(const std::string& strPath)
{
    std::ifstream oFile(strPath, std::ios::binary);
    std::ostringstream oBytes;
    oBytes << oFile.rdbuf();
    return oBytes.str();
}

// Saves the document in a child, killed after nMicros (never when negative);
// returns how long the child lived.
double SaveInChild(CBlockDoc& rDoc, long nMicros)
{
    const auto tStart = std::chrono::steady_clock::now();
    const pid_t nChild = ::fork();
    if (nChild == 0)
        ::_exit(rDoc.Save() ? 0 : 1);
    if (nMicros >= 0)
    {
        std::this_thread::sleep_for(std::chrono::microseconds(nMicros));
        ::kill(nChild, SIGKILL);
    }
    ::waitpid(nChild, nullptr, 0);
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - tStart).count();
}
}   // namespace

int main(int argc, char** argv)
{
    const int nRounds = argc > 1 ? std::atoi(argv[1]) : 250;
    const size_t nBytes = (argc > 2 ? std::strtoul(argv[2], nullptr, 10) : 4) << 20;
    const char* pszTmp = std::getenv("TMPDIR");
    std::string strDir = std::string(pszTmp != nullptr ? pszTmp : "/tmp") + "/kill-saves-XXXXXX";
    if (::mkdtemp(strDir.data()) == nullptr)
        return 2;
    const std::string strPath = strDir + "/club.tbk";

    CBlockDoc oOld('o', nBytes);
    CBlockDoc oNew('n', nBytes);
    oOld.Path(strPath.c_str());
    oNew.Path(strPath.c_str());
    const std::string strOld = oOld.Bytes();
    const std::string strNew = oNew.Bytes();

    // How long a whole save takes, so that the kills fall across all of it.
    double dWhole = 0;
    for (int i = 0; i < 5; ++i)
    {
        oOld.Save();
        dWhole = std::max(dWhole, SaveInChild(oNew, -1));
    }

    std::mt19937 oRandom(20261225);
    std::uniform_int_distribution<long> oMoment(0, static_cast<long>(dWhole * 1.1));
    // What lies beside the club now: how many files and their bytes.
    const auto fnBeside = [&strDir](uintmax_t& nBytes) {
        int nFiles = 0;
        for (const auto& rEntry : fs::directory_iterator(strDir))
            if (rEntry.path().filename() != "club.tbk")
            {
                ++nFiles;
                nBytes += fs::file_size(rEntry.path());
            }
        return nFiles;
    };
    int nOld = 0, nNew = 0, nTorn = 0, nLeft = 0, nKillsLeaving = 0, nStillThere = 0;
    uintmax_t nLeftBytes = 0, nStillBytes = 0;
    for (int nRound = 0; nRound < nRounds; ++nRound)
    {
        // The next save, which removes what a save that died left.
        if (!oOld.Save())
            return 3;
        nStillThere += fnBeside(nStillBytes);
        SaveInChild(oNew, oMoment(oRandom));
        const std::string strNow = ReadAll(strPath);
        nOld += strNow == strOld;
        nNew += strNow == strNew;
        nTorn += strNow != strOld && strNow != strNew;
        const int nBeside = fnBeside(nLeftBytes);
        nLeft += nBeside;
        nKillsLeaving += nBeside != 0;
    }
    fs::remove_all(strDir);
    std::printf("%d saves of %zu bytes killed at random moments (a whole save took %.0f us)\n", nRounds, nBytes,
                dWhole);
    std::printf("old file %d, new file %d, torn %d\n", nOld, nNew, nTorn);
    std::printf("right after the kill: %d temporaries beside the club (by %d kills, %ju bytes)\n", nLeft, nKillsLeaving,
                nLeftBytes);
    std::printf("after the next save: %d temporaries (%ju bytes)\n", nStillThere, nStillBytes);
    return 0;
}
