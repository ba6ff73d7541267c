// A named entry point of a test program for a child process that must start
// clean (CChildProcess::Entry): the program, started with the entry's name
// and its arguments, runs only the entry and leaves with its result as its
// exit code, instead of running its tests. A test source defines its entries
// as file-scope objects; the registry holds their names and functions, not
// owned.
#pragma once

#include <string>
#include <vector>

class CChildEntry
{
public:
    using Body = int (*)(const std::vector<std::string>& rArgs);

    // The first argument that starts a test program at an entry.
    static constexpr const char* OPTION = "--test-only-child-entry";

    // REQUIRES: pszName names no other entry of the program; a string literal
    CChildEntry(const char* pszName, Body pfnBody);

    // When the command line names an entry (OPTION, the name, its
    // arguments), its result: 0 to 255, or 253 for a name without an entry
    // and 252 for a check that failed while it ran; otherwise -1, and the
    // test program runs its tests.
    static int RunFromCommandLine(int argc, char** argv);
};
