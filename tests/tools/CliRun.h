// What the command-line tests share: a command of pitchlore-cli run in the
// test's own process with its output caught, and a club written to a file.
// Header only; the tests that use it link pitchlore_cli_core.
#pragma once

#include "app/club/ClubFile.h"
#include "app/club/TBKDB.h"
#include "sash/core/File.h"
#include "tools/Cli.h"

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

struct CCliRun
{
    int nExit;
    std::string strOut, strErr;
};

// The whole of a temporary file, which is closed.
inline std::string Contents(FILE* pFile)
{
    std::string strText;
    std::rewind(pFile);
    for (int c; (c = std::fgetc(pFile)) != EOF;)
        strText += static_cast<char>(c);
    std::fclose(pFile);
    return strText;
}

// The command with vArgs (after the program's name). fnAround, when given,
// is called just before the command runs (true) and just after (false).
inline CCliRun RunCliHere(std::vector<const char*> vArgs, const std::function<void(bool)>& fnAround = nullptr)
{
    vArgs.insert(vArgs.begin(), "pitchlore-cli");
    FILE* pOut = std::tmpfile();
    FILE* pErr = std::tmpfile();
    if (fnAround)
        fnAround(true);
    const int nExit = CCli(pOut, pErr).Run(static_cast<int>(vArgs.size()), vArgs.data());
    if (fnAround)
        fnAround(false);
    return {nExit, Contents(pOut), Contents(pErr)};
}

inline void WriteClub(CTBKDB& rDB, const std::string& strPath)
{
    CFile oFile;
    oFile.Create(strPath.c_str());
    CClubFile::Write(rDB, oFile);
    oFile.Close();
}
