// The benchmarks' big club: a season of a large club at a chosen scale.
// At scale 1: 2 000 members, 5 000 fixtures, 400 balance-sheet items with
// 100 000 subscription lines and 20 000 expenses, and 200 000 statistics;
// every count grows with the scale. The rows are made as the program makes
// them (new rows filled, inserted as changes, totals and balances worked
// out). The caller owns the club.
#pragma once

#include "app/club/ClubDates.h"
#include "app/club/ClubFile.h"
#include "app/club/TBKDB.h"
#include "quire/Field.h"
#include "quire/ResultSet.h"
#include "quire/Row.h"
#include "sash/core/File.h"

#include <cstdio>
#include <map>
#include <memory>

inline void BuildBigClub(CTBKDB& rDB, int nScale)
{
    const int nMembers = 2000 * nScale;
    char szName[32];
    for (int n = 0; n < nMembers; ++n)
    {
        auto pRow = rDB.m_oMembers.CreateRow();
        std::snprintf(szName, sizeof(szName), "Player%06d", n);
        (*pRow)[CMembers::SURNAME] = szName;
        (*pRow)[CMembers::FORENAME] = "Sam";
        (*pRow)[CMembers::POSTAL_ADDR] = "1 High Street\r\nHartley";
        (*pRow)[CMembers::STD_PHONE] = "01632 960000";
        (*pRow)[CMembers::EMAIL_ADDR] = "sam@example.org";
        rDB.m_oMembers.InsertRow(std::move(pRow), true);
    }
    for (int n = 0; n < 5000 * nScale; ++n)
    {
        auto pRow = rDB.m_oFixtures.CreateRow();
        (*pRow)[CFixtures::TYPE] = "League";
        (*pRow)[CFixtures::HOME_TEAM] = "Riverside Rovers F.C.";
        (*pRow)[CFixtures::AWAY_TEAM] = "Hartley Celtic";
        (*pRow)[CFixtures::REFEREE] = "Pat Grey";
        (*pRow)[CFixtures::RESULT] = "2-1";
        rDB.m_oFixtures.InsertRow(std::move(pRow), true);
    }
    auto pType = rDB.m_oExpenseTypes.CreateRow();
    (*pType)[CExpenseTypes::NAME] = "Pitch hire";
    (*pType)[CExpenseTypes::DEFAULT] = 4000;
    const int iTypeID = (*rDB.m_oExpenseTypes.InsertRow(std::move(pType), true))[CExpenseTypes::ID].GetInt();
    constexpr int LINES_PER_ITEM = 250;
    constexpr int EXPENSES_PER_ITEM = 50;
    for (int nItem = 0; nItem < 400 * nScale; ++nItem)
    {
        auto pItem = rDB.m_oBalanceSheet.CreateRow();
        std::snprintf(szName, sizeof(szName), "Match %d", nItem + 1);
        (*pItem)[CBalSheet::NAME] = szName;
        (*pItem)[CBalSheet::CREDIT_TYPE] = static_cast<int>(CBalSheet::FROM_LINES);
        (*pItem)[CBalSheet::CREDIT_TOTAL] = LINES_PER_ITEM * 400;
        (*pItem)[CBalSheet::DEBIT_TYPE] = static_cast<int>(CBalSheet::FROM_LINES);
        (*pItem)[CBalSheet::DEBIT_TOTAL] = EXPENSES_PER_ITEM * 4000;
        (*pItem)[CBalSheet::BALANCE] = LINES_PER_ITEM * 400 - EXPENSES_PER_ITEM * 4000;
        const int iItemID = (*rDB.m_oBalanceSheet.InsertRow(std::move(pItem), true))[CBalSheet::ID].GetInt();
        for (int k = 0; k < LINES_PER_ITEM; ++k)
        {
            auto pLine = rDB.m_oSubs.CreateRow();
            (*pLine)[CSubs::ITEM_ID] = iItemID;
            (*pLine)[CSubs::MEMBER_ID] = 1 + (nItem * 7 + k) % nMembers;
            (*pLine)[CSubs::FEE] = 500;
            (*pLine)[CSubs::PAID] = 400;
            rDB.m_oSubs.InsertRow(std::move(pLine), true);
        }
        for (int k = 0; k < EXPENSES_PER_ITEM; ++k)
        {
            auto pLine = rDB.m_oExpenses.CreateRow();
            (*pLine)[CExpenses::ITEM_ID] = iItemID;
            (*pLine)[CExpenses::TYPE_ID] = iTypeID;
            (*pLine)[CExpenses::PAID] = 4000;
            rDB.m_oExpenses.InsertRow(std::move(pLine), true);
        }
    }
    rDB.m_oBalanceSheet.UpdateTotals();
    CResultSet oChanged(rDB.m_oMembers);
    rDB.m_oMembers.UpdateBalances(rDB.m_oSubs, oChanged);
    const time_t tDate = CClubDates::Today();
    for (int n = 0; n < 200000 * nScale; ++n)
    {
        auto pRow = rDB.m_oMemStats.CreateRow();
        (*pRow)[CStats::OWNER_ID] = 1 + n % nMembers;
        (*pRow)[CStats::DATE] = tDate;
        (*pRow)[CStats::TYPE_ID] = 1 + n % 8;
        (*pRow)[CStats::VALUE] = 1.0;
        rDB.m_oMemStats.InsertRow(std::move(pRow), true);
    }
}

// The big club at a scale, made and saved as a club file at pszPath.
inline void WriteBigClub(const char* pszPath, int nScale)
{
    CTBKDB oDB;
    BuildBigClub(oDB, nScale);
    CFile oFile;
    oFile.Create(pszPath);
    CClubFile::Write(oDB, oFile);
    oFile.Close();
}

// One T made from a scale, on first use, and kept for the program's run.
template <class T>
T& PerScale(int nScale)
{
    static std::map<int, std::unique_ptr<T>> s_mapMade;
    std::unique_ptr<T>& rpMade = s_mapMade[nScale];
    if (!rpMade)
        rpMade = std::make_unique<T>(nScale);
    return *rpMade;
}
