/*
 * Starts a child by posix_spawn or fork and collects its end through waitpid. A positive m_nPid
 * means a child still to be reaped, and Wait, Kill and the destructor act only then. Wait keeps
 * its result in m_nStatus, so a call after the reaping gives the same answer without touching a
 * process number the system may have reused.
 */
#include "support/ChildProcess.h"

#include "support/ChildEntry.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace
{
// The threads of this process, as the system lists them.
int ThreadCount()
{
    // An unreadable list gives 0 threads, which the fork constructor refuses as it does several.
    std::error_code oError;
    int nThreads = 0;
    for (std::filesystem::directory_iterator oIt("/proc/self/task", oError), oEnd; !oError && oIt != oEnd;
         oIt.increment(oError))
        ++nThreads;
    return nThreads;
}

// The environment with the entries of vEnv in place of those of the same name.
std::vector<std::string> Environment(const std::vector<std::string>& vEnv)
{
    std::vector<std::string> vAll;
    for (char** ppszEntry = environ; *ppszEntry != nullptr; ++ppszEntry)
    {
        const std::string strEntry = *ppszEntry;
        // The name keeps its equals sign, so that HOME= does not replace HOMEPAGE=x.
        const std::string strName = strEntry.substr(0, strEntry.find('=') + 1);
        bool bReplaced = false;
        for (const std::string& strNew : vEnv)
            bReplaced = bReplaced || strNew.compare(0, strName.size(), strName) == 0;
        if (!bReplaced)
            vAll.push_back(strEntry);
    }
    vAll.insert(vAll.end(), vEnv.begin(), vEnv.end());
    return vAll;
}

// The pointers lead into rTexts, which must outlive them unchanged; the closing null ends the list
// for posix_spawn.
std::vector<char*> Pointers(std::vector<std::string>& rTexts)
{
    std::vector<char*> vPointers;
    for (std::string& rText : rTexts)
        vPointers.push_back(rText.data());
    vPointers.push_back(nullptr);
    return vPointers;
}
}   // namespace

CChildProcess::CChildProcess(const std::vector<std::string>& vArgv, const std::vector<std::string>& vEnv)
{
    std::vector<std::string> vArgTexts = vArgv;
    std::vector<std::string> vEnvTexts = Environment(vEnv);
    std::vector<char*> vArgs = Pointers(vArgTexts);
    std::vector<char*> vEnvs = Pointers(vEnvTexts);
    pid_t nPid = 0;
    const int nError = ::posix_spawn(&nPid, vArgs[0], nullptr, nullptr, vArgs.data(), vEnvs.data());
    if (nError != 0)
    {
        ADD_FAILURE() << "cannot start " << vArgv[0] << ": " << std::strerror(nError);
        return;
    }
    m_nPid = m_nNumber = nPid;
}

CChildProcess::CChildProcess(const std::function<int()>& fnBody)
{
    if (const int nThreads = ThreadCount(); nThreads != 1)
    {
        ADD_FAILURE() << "a process with " << nThreads
                      << " threads cannot be copied safely: start a child entry instead";
        return;
    }
    // The child gets 0 here and goes on to the body; the parent returns with the child's number,
    // or with -1 after a failed fork, for which Wait reports NOT_STARTED.
    m_nPid = m_nNumber = ::fork();
    if (m_nPid != 0)
        return;
    // Stays 255 when the body throws; _exit then ends the copy without flushing the parent's stdio
    // buffers a second time.
    int nResult = 255;
    try
    {
        nResult = fnBody();
    }
    catch (...)
    {
    }
    ::_exit(nResult);
}

CChildProcess::~CChildProcess()
{
    if (m_nPid > 0)
    {
        Kill();
        Wait();
    }
}

CChildProcess CChildProcess::Entry(const char* pszEntry, const std::vector<std::string>& vArgs)
{
    std::vector<std::string> vArgv{ThisProgram(), CChildEntry::OPTION, pszEntry};
    vArgv.insert(vArgv.end(), vArgs.begin(), vArgs.end());
    // Returned as a temporary, which C++17 builds directly in the caller's object, as the class
    // cannot be copied.
    return CChildProcess(vArgv);
}

int CChildProcess::Wait(int nSeconds)
{
    if (m_nPid <= 0)
        return m_nStatus;
    const auto tEnd = std::chrono::steady_clock::now() + std::chrono::seconds(nSeconds);
    int nStatus = 0;
    for (;;)
    {
        // WNOHANG polls in steps of 5 ms, so that the deadline can be checked; an interrupted call
        // is tried again.
        const pid_t nDone = ::waitpid(m_nPid, &nStatus, WNOHANG);
        if (nDone == m_nPid)
            break;
        if (nDone < 0 && errno != EINTR)
            return m_nStatus = TIMED_OUT;
        if (std::chrono::steady_clock::now() >= tEnd)
        {
            // SIGKILL cannot be caught or ignored, so the blocking wait that follows can reap the
            // child.
            Kill();
            ::waitpid(m_nPid, &nStatus, 0);
            m_nPid = 0;
            return m_nStatus = TIMED_OUT;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    m_nPid = 0;
    // Exit code 3 gives 3 and SIGKILL gives -9; TIMED_OUT lies outside both ranges.
    m_nStatus = WIFEXITED(nStatus) ? WEXITSTATUS(nStatus) : -WTERMSIG(nStatus);
    return m_nStatus;
}

void CChildProcess::Kill()
{
    if (m_nPid > 0)
        ::kill(m_nPid, SIGKILL);
}

int CChildProcess::Run(const std::function<int()>& fnBody, int nSeconds)
{
    CChildProcess oChild(fnBody);
    return oChild.Wait(nSeconds);
}

int CChildProcess::RunEntry(const char* pszEntry, const std::vector<std::string>& vArgs, int nSeconds)
{
    CChildProcess oChild = Entry(pszEntry, vArgs);
    return oChild.Wait(nSeconds);
}

std::string CChildProcess::ThisProgram()
{
    std::error_code oError;
    return std::filesystem::read_symlink("/proc/self/exe", oError).string();
}
