// CTerminalOptions: the options that pitchlore answers in the terminal and
// then ends, before the toolkit or any window starts, so that they work
// without a display: --help and --version. Anything else is the program's
// command line (a club file to open). Holds the output stream, not owned.
#pragma once

#include <cstdio>

class CTerminalOptions
{
public:
    explicit CTerminalOptions(FILE* pOut) : m_pOut(pOut) {}

    // True when the first argument is one of the options, which has then
    // been answered on the output: the program ends with exit code 0.
    // A file named like an option is opened as "./--help".
    bool Answered(int argc, const char* const* argv);

private:
    void Help();
    void Version();

    FILE* m_pOut;   // standard output or a test's file; not owned
};
