// A piece of a test run in a child process of its own, for the faults that
// end or block a process: a signal, a resource limit, a wait that never
// ends. The object owns the child: one still running when it goes is killed
// and reaped.
//
// Two ways to start one. A program started afresh (exec): the command-line
// tool, or this test program again at one of its child entries
// (CChildEntry), which is a clean process for code that runs the toolkit. A
// copy of this process (fork), which runs a body from the moment it starts
// and leaves with its result, skipping every destructor: only for a process
// with a single thread, since a copy of a process with threads (the
// toolkit's among them) can wait forever on a lock that another thread held.
#pragma once

#include <functional>
#include <string>
#include <sys/types.h>
#include <vector>

class CChildProcess
{
public:
    static constexpr int TIMED_OUT = -1000;   // Wait's result for a child that did not end in time
    static constexpr int NOT_STARTED = 254;   // Wait's result for a child that could not start

    // The program vArgv[0] (a path) with the arguments after it, in this
    // process's environment with the entries of vEnv ("NAME=value") put in.
    // It inherits the descriptors that are not close-on-exec.
    explicit CChildProcess(const std::vector<std::string>& vArgv, const std::vector<std::string>& vEnv = {});
    // A copy of this process running the body; its result (0 to 255) is the
    // exit code, an escaping exception makes it 255. Refused with a failure
    // of the running test (and NOT_STARTED) when this process has threads.
    explicit CChildProcess(const std::function<int()>& fnBody);
    ~CChildProcess();
    CChildProcess(const CChildProcess&) = delete;
    CChildProcess& operator=(const CChildProcess&) = delete;

    // This test program again, at the child entry named pszEntry with the
    // arguments.
    static CChildProcess Entry(const char* pszEntry, const std::vector<std::string>& vArgs);

    // The exit code, -N when signal N ended the child, or TIMED_OUT (the child
    // is then killed) when it had not ended within nSeconds.
    int Wait(int nSeconds = 60);
    // Ends the child at once, as a power cut or an out-of-memory kill would.
    void Kill();
    // The child's process number, kept once it has ended; 0 when it never started.
    pid_t Number() const { return m_nNumber; }

    // The body run in a copy of this process, waited for.
    static int Run(const std::function<int()>& fnBody, int nSeconds = 60);
    // The child entry run in this test program started afresh, waited for.
    static int RunEntry(const char* pszEntry, const std::vector<std::string>& vArgs, int nSeconds = 60);

    // The path of this test program.
    static std::string ThisProgram();

private:
    pid_t m_nPid = 0;              // the child; 0 once reaped or when it never started
    pid_t m_nNumber = 0;           // the child, reaped or not
    int m_nStatus = NOT_STARTED;   // the result once reaped
};
