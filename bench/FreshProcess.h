// RunFresh: a program run in a fresh process of its own, as a user's start
// meets it (its page faults, its libraries loaded, its exit), with what it
// printed on standard output and the wall time from the spawn to its first
// line of output and to its exit. The child is spawned, not forked, so it
// inherits none of the memory of the benchmark that starts it.
#pragma once

#include <chrono>
#include <cstdlib>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

struct CFreshRun
{
    bool bExited = false;        // ran and ended with status 0
    std::string strFirstLine;    // the first line it printed, without its newline
    std::string strOutput;       // everything it printed
    double dToFirstLine = 0.0;   // seconds from the spawn to the first line
    double dToExit = 0.0;        // seconds from the spawn to its end
};

// vEnv adds NAME=VALUE entries to this process's environment.
inline CFreshRun RunFresh(const std::vector<std::string>& vArgs, const std::vector<std::string>& vEnv = {})
{
    using CClock = std::chrono::steady_clock;
    CFreshRun oRun;
    std::vector<char*> vArgv;
    for (const std::string& strArg : vArgs)
        vArgv.push_back(const_cast<char*>(strArg.c_str()));
    vArgv.push_back(nullptr);
    std::vector<char*> vEnvp;
    for (char** ppsz = environ; *ppsz != nullptr; ++ppsz)
        vEnvp.push_back(*ppsz);
    for (const std::string& strEntry : vEnv)
        vEnvp.push_back(const_cast<char*>(strEntry.c_str()));
    vEnvp.push_back(nullptr);

    int aPipe[2];
    if (::pipe(aPipe) != 0)
        return oRun;
    posix_spawn_file_actions_t oActions;
    ::posix_spawn_file_actions_init(&oActions);
    ::posix_spawn_file_actions_adddup2(&oActions, aPipe[1], STDOUT_FILENO);
    ::posix_spawn_file_actions_addclose(&oActions, aPipe[0]);
    const CClock::time_point tStart = CClock::now();
    pid_t nChild = 0;
    const int nError = ::posix_spawn(&nChild, vArgv[0], &oActions, nullptr, vArgv.data(), vEnvp.data());
    ::posix_spawn_file_actions_destroy(&oActions);
    ::close(aPipe[1]);
    if (nError != 0)
    {
        ::close(aPipe[0]);
        return oRun;
    }
    char aBuffer[4096];
    ssize_t nRead = 0;
    while ((nRead = ::read(aPipe[0], aBuffer, sizeof(aBuffer))) > 0)
    {
        const bool bHadLine = oRun.strOutput.find('\n') != std::string::npos;
        oRun.strOutput.append(aBuffer, static_cast<size_t>(nRead));
        const size_t nEnd = oRun.strOutput.find('\n');
        if (!bHadLine && nEnd != std::string::npos)
        {
            oRun.dToFirstLine = std::chrono::duration<double>(CClock::now() - tStart).count();
            oRun.strFirstLine = oRun.strOutput.substr(0, nEnd);
        }
    }
    ::close(aPipe[0]);
    int nStatus = 0;
    ::waitpid(nChild, &nStatus, 0);
    oRun.dToExit = std::chrono::duration<double>(CClock::now() - tStart).count();
    oRun.bExited = WIFEXITED(nStatus) && WEXITSTATUS(nStatus) == 0;
    return oRun;
}
