/*
 * Forks while the members are being initialised, so both processes continue in the constructor:
 * the parent returns with the child's id, and the child runs the body and exits there. Wait polls
 * until the child ends or time runs out, and the destructor kills and reaps one that is left.
 */
#include "support/ChildProcess.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

CChildProcess::CChildProcess(const std::function<int()>& fnBody) : m_nPid(::fork()), m_nStatus(0)
{
    if (m_nPid != 0)
        return;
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

int CChildProcess::Wait(int nSeconds)
{
    if (m_nPid <= 0)
        return m_nStatus;
    const auto tEnd = std::chrono::steady_clock::now() + std::chrono::seconds(nSeconds);
    int nStatus = 0;
    for (;;)
    {
        const pid_t nDone = ::waitpid(m_nPid, &nStatus, WNOHANG);
        if (nDone == m_nPid)
            break;
        if (nDone < 0 && errno != EINTR)
            return m_nStatus = TIMED_OUT;
        if (std::chrono::steady_clock::now() >= tEnd)
        {
            Kill();
            ::waitpid(m_nPid, &nStatus, 0);
            // Zero makes later calls return the stored result and stops Kill from signalling an id
            // the system may have reused.
            m_nPid = 0;
            return m_nStatus = TIMED_OUT;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    m_nPid = 0;
    // A child ended by SIGKILL gives -9.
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
