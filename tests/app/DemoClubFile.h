// The demo season's club as a file, for the tests that open one in the
// program.
#pragma once

#include "app/club/ClubFile.h"
#include "app/club/TBKDB.h"
#include "sash/core/File.h"
#include "tools/DemoClub.h"

#include <string>

// Writes the demo club at strPath; returns how many members it has.
inline int WriteDemoClub(const std::string& strPath)
{
    CTBKDB oDB;
    CDemoClub(oDB).Build();
    CFile oFile;
    oFile.Create(strPath.c_str());
    CClubFile::Write(oDB, oFile);
    oFile.Close();
    return oDB.m_oMembers.RowCount();
}
