// A piece of a test run in a child process of its own, for the faults that
// end or block a process: a signal, a resource limit, a wait that never
// ends. The child is a copy of the test at the moment it starts; it runs the
// body and leaves with the body's result as its exit code, skipping every
// destructor (the parent still owns those objects). The object owns the
// child: one still running when it goes is killed and reaped.
#pragma once

#include <functional>
#include <sys/types.h>

class CChildProcess
{
public:
    static constexpr int TIMED_OUT = -1000;   // Wait's result for a child that did not end in time

    // Starts the child; the body's result (0 to 255) is its exit code, an
    // escaping exception makes it 255.
    explicit CChildProcess(const std::function<int()>& fnBody);
    ~CChildProcess();
    CChildProcess(const CChildProcess&) = delete;
    CChildProcess& operator=(const CChildProcess&) = delete;

    // The exit code, -N when signal N ended the child, or TIMED_OUT (the child
    // is then killed) when it had not ended within nSeconds.
    int Wait(int nSeconds = 60);
    // Ends the child at once, as a power cut or an out-of-memory kill would.
    void Kill();

    // The body run in a child, waited for.
    static int Run(const std::function<int()>& fnBody, int nSeconds = 60);

private:
    pid_t m_nPid;    // the child; 0 once reaped
    int m_nStatus;   // the result once reaped
};
