// The large benchmark club (BigClub.h at scale 1), built once per program,
// with its club file image and a scratch path for file benchmarks.
#pragma once

#include "BigClub.h"

#include "app/club/ClubCheck.h"
#include "app/club/ClubDates.h"
#include "app/club/ClubFile.h"
#include "app/club/TBKDB.h"
#include "quire/Field.h"
#include "quire/ResultSet.h"
#include "quire/Row.h"
#include "sash/core/Buffer.h"
#include "sash/core/File.h"
#include "sash/core/MemStream.h"

#include <cstdio>
#include <memory>
#include <string>
#include <unistd.h>

namespace LargeClubData
{
struct CLargeClub
{
    CLargeClub()
    {
        BuildBigClub(m_oDB, 1);
        CMemStream oStream(m_oImage);
        oStream.Create();
        CClubFile::Write(m_oDB, oStream);
        oStream.Close();
        m_strPath = "/tmp/club_bench_" + std::to_string(getpid()) + ".tbk";
    }
    ~CLargeClub() { std::remove(m_strPath.c_str()); }

    CTBKDB m_oDB;            // the club
    CBuffer m_oImage;        // its club file
    std::string m_strPath;   // a scratch file
};

inline CLargeClub& LargeClub()
{
    static CLargeClub s_oClub;
    return s_oClub;
}

// The club file written to and read from the scratch path, as the program
// saves and opens it.
inline void SaveClubFile(CLargeClub& rClub)
{
    CFile oFile;
    oFile.Create(rClub.m_strPath.c_str());
    CClubFile::Write(rClub.m_oDB, oFile);
    oFile.Close();
}

inline std::unique_ptr<CTBKDB> OpenClubFile(const CLargeClub& rClub)
{
    CFile oFile;
    oFile.Open(rClub.m_strPath.c_str(), CStream::GENERIC_READ);
    std::unique_ptr<CTBKDB> pDB = CClubFile::Read(oFile);
    oFile.Close();
    return pDB;
}
}   // namespace LargeClubData
