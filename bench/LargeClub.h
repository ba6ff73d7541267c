// The large benchmark club: 2 000 members, 5 000 fixtures, 500 balance-sheet
// items carrying 100 000 subscription lines, and 200 000 statistics, built
// once per program through the same table operations as the program's own,
// with its club file image and a scratch path for file benchmarks.
#pragma once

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
inline constexpr int MEMBERS = 2000;
inline constexpr int FIXTURES = 5000;
inline constexpr int ITEMS = 500;
inline constexpr int LINES_PER_ITEM = 200;   // 100 000 Subs lines
inline constexpr int STATS = 200000;

inline void AddMembers(CTBKDB& oDB)
{
    char szName[32];
    for (int n = 0; n < MEMBERS; ++n)
    {
        auto pRow = oDB.m_oMembers.CreateRow();
        std::snprintf(szName, sizeof(szName), "Player%04d", n);
        (*pRow)[CMembers::SURNAME] = szName;
        (*pRow)[CMembers::FORENAME] = "Sam";
        (*pRow)[CMembers::POSTAL_ADDR] = "1 High Street\r\nHartley";
        (*pRow)[CMembers::STD_PHONE] = "01632 960000";
        oDB.m_oMembers.InsertRow(std::move(pRow), true);
    }
}

inline void AddFixtures(CTBKDB& oDB)
{
    for (int n = 0; n < FIXTURES; ++n)
    {
        auto pRow = oDB.m_oFixtures.CreateRow();
        (*pRow)[CFixtures::TYPE] = "League";
        (*pRow)[CFixtures::HOME_TEAM] = "Riverside Rovers F.C.";
        (*pRow)[CFixtures::AWAY_TEAM] = "Hartley Celtic";
        (*pRow)[CFixtures::RESULT] = "2-1";
        oDB.m_oFixtures.InsertRow(std::move(pRow), true);
    }
}

inline void AddItemsAndLines(CTBKDB& oDB)
{
    for (int nItem = 0; nItem < ITEMS; ++nItem)
    {
        auto pItem = oDB.m_oBalanceSheet.CreateRow();
        (*pItem)[CBalSheet::NAME] = "Match";
        (*pItem)[CBalSheet::CREDIT_TYPE] = static_cast<int>(CBalSheet::FROM_LINES);
        (*pItem)[CBalSheet::CREDIT_TOTAL] = LINES_PER_ITEM * 500;
        (*pItem)[CBalSheet::BALANCE] = LINES_PER_ITEM * 500;
        const int iItemID = (*oDB.m_oBalanceSheet.InsertRow(std::move(pItem), true))[CBalSheet::ID].GetInt();
        for (int k = 0; k < LINES_PER_ITEM; ++k)
        {
            auto pLine = oDB.m_oSubs.CreateRow();
            (*pLine)[CSubs::ITEM_ID] = iItemID;
            (*pLine)[CSubs::MEMBER_ID] = 1 + (nItem * 7 + k) % MEMBERS;
            (*pLine)[CSubs::FEE] = 500;
            (*pLine)[CSubs::PAID] = 500;
            oDB.m_oSubs.InsertRow(std::move(pLine), true);
        }
    }
    oDB.m_oBalanceSheet.UpdateTotals();
    CResultSet oChanged(oDB.m_oMembers);
    oDB.m_oMembers.UpdateBalances(oDB.m_oSubs, oChanged);
}

inline void AddStats(CTBKDB& oDB)
{
    const time_t tDate = CClubDates::Today();
    for (int n = 0; n < STATS; ++n)
    {
        auto pRow = oDB.m_oMemStats.CreateRow();
        (*pRow)[CStats::OWNER_ID] = 1 + n % MEMBERS;
        (*pRow)[CStats::DATE] = tDate;
        (*pRow)[CStats::TYPE_ID] = 1 + n % 8;
        (*pRow)[CStats::VALUE] = 1.0;
        oDB.m_oMemStats.InsertRow(std::move(pRow), true);
    }
}

// The large club, built once, and its file image.
struct CLargeClub
{
    CLargeClub()
    {
        AddMembers(m_oDB);
        AddFixtures(m_oDB);
        AddItemsAndLines(m_oDB);
        AddStats(m_oDB);
        CMemStream oStream(m_oImage);
        oStream.Create();
        CClubFile::Write(m_oDB, oStream);
        oStream.Close();
        m_strPath = "/tmp/club_bench_" + std::to_string(getpid()) + ".tbk";
    }
    ~CLargeClub() { std::remove(m_strPath.c_str()); }

    CTBKDB      m_oDB;      // the club
    CBuffer     m_oImage;   // its club file
    std::string m_strPath;  // a scratch file
};

inline CLargeClub& LargeClub()
{
    static CLargeClub s_oClub;
    return s_oClub;
}

// The club file written to and read from the scratch path, as the program
// saves and opens it.
inline void SaveClubFile(CLargeClub& oClub)
{
    CFile oFile;
    oFile.Create(oClub.m_strPath.c_str());
    CClubFile::Write(oClub.m_oDB, oFile);
    oFile.Close();
}

inline std::unique_ptr<CTBKDB> OpenClubFile(const CLargeClub& oClub)
{
    CFile oFile;
    oFile.Open(oClub.m_strPath.c_str(), CStream::GENERIC_READ);
    std::unique_ptr<CTBKDB> pDB = CClubFile::Read(oFile);
    oFile.Close();
    return pDB;
}
}  // namespace LargeClubData
