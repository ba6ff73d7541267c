// The income and expenditure of a period: items in the period only, income
// by item, expenditure by expense type and fixed amount, the surplus or
// deficit, the accounts beside them and the difference; the report laid
// out from them; and on the demo club, the season's figures against the
// balance sheet's and the accounts' own TOTAL rows.
#include "app/club/IncomeExpenditure.h"

#include "app/club/IncomeExpenditureReport.h"
#include "app/club/NewSeason.h"
#include "club/ClubTestData.h"
#include "sash/core/LocalCalendar.h"
#include "support/ZoneScope.h"
#include "tools/DemoClub.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Lines = std::vector<std::string>;

Lines Texts(const std::vector<CIncomeExpenditure::Line>& vLines)
{
    Lines vTexts;
    for (const CIncomeExpenditure::Line& rLine : vLines)
        vTexts.push_back(std::string(rLine.strName) + " " + std::to_string(rLine.nAmount));
    return vTexts;
}

void Date(CRow& rItem, int nDay, int nMonth, int nYear)
{
    // Items are dated with a time of day, as the item sheet stores them.
    rItem[CBalSheet::DATE] = static_cast<time_t>(CLocalCalendar::ToTimeValue(CDate(nDay, nMonth, nYear)) + 19 * 3600);
}

class IncomeExpenditureTest : public testing::Test
{
protected:
    void SetUp() override
    {
        CClubTestData oData(m_oDB);
        CRow& rAnn = oData.AddMember("Ann", "Smith");
        CRow& rBob = oData.AddMember("Bob", "Jones");
        // Members paid 160.00 of their 200.00.
        Date(oData.AddItem("Subs", CBalSheet::FROM_LINES, 0, {{&rAnn, 10000, 6000}, {&rBob, 10000, 10000}}), 1, 8,
             2024);
        Date(oData.AddItem("Match 1", CBalSheet::FIXED_AMOUNT, 2500, {}, CBalSheet::FROM_LINES, 0,
                           {{PITCH_HIRE, 4000}, {REFEREES_FEE, 2000}}),
             8, 9, 2024);
        Date(oData.AddItem("Match 2", CBalSheet::NO_AMOUNT, 0, {}, CBalSheet::FROM_LINES, 0, {{PITCH_HIRE, 4000}}),
             15, 9, 2024);
        // A fixed expenditure keeps its lines, which do not count.
        Date(oData.AddItem("Kit", CBalSheet::NO_AMOUNT, 0, {}, CBalSheet::FIXED_AMOUNT, 12000, {{CLEAN_KIT, 999}}), 1,
             10, 2024);
        Date(oData.AddItem("Raffle", CBalSheet::FIXED_AMOUNT, 5000, {}), 14, 6, 2025);
        oData.AddAccount("Cash", 500);
        oData.AddAccount("Bank", 30000);
    }
    void TearDown() override { ExpectSound(m_oDB); }

    static constexpr int PITCH_HIRE = 1;   // the expense types of a new club
    static constexpr int REFEREES_FEE = 2;
    static constexpr int CLEAN_KIT = 3;

    CTBKDB m_oDB;
};

TEST_F(IncomeExpenditureTest, APeriodCountsItsItemsOnly)
{
    const CIncomeExpenditure oFigures(m_oDB, CDate(1, 8, 2024), CDate(31, 5, 2025));
    EXPECT_EQ(Texts(oFigures.Income()), (Lines{"Subs (01/08/24) 16000", "Match 1 (08/09/24) 2500"}));
    EXPECT_EQ(Texts(oFigures.Expenditure()), (Lines{"Pitch Hire 8000", "Referees Fee 2000", "Kit (01/10/24) 12000"}));
    EXPECT_EQ(oFigures.TotalIncome(), 18500);
    EXPECT_EQ(oFigures.TotalExpenditure(), 22000);
    EXPECT_EQ(oFigures.Surplus(), -3500);
    EXPECT_EQ(Texts(oFigures.Accounts()), (Lines{"Bank 30000", "Cash 500"}));
    EXPECT_EQ(oFigures.AccountsTotal(), 30500);
    EXPECT_EQ(oFigures.Difference(), 34000);

    // Its first and last days count whole, whatever the items' times.
    const CIncomeExpenditure oSeptember(m_oDB, CDate(8, 9, 2024), CDate(15, 9, 2024));
    EXPECT_EQ(Texts(oSeptember.Income()), (Lines{"Match 1 (08/09/24) 2500"}));
    EXPECT_EQ(Texts(oSeptember.Expenditure()), (Lines{"Pitch Hire 8000", "Referees Fee 2000"}));
    const CIncomeExpenditure oNone(m_oDB, CDate(2, 8, 2024), CDate(7, 9, 2024));
    EXPECT_TRUE(oNone.Income().empty());
    EXPECT_TRUE(oNone.Expenditure().empty());
    EXPECT_EQ(oNone.Difference(), 30500);
}

TEST_F(IncomeExpenditureTest, TheSeasonRunsFromTheFirstItemToTheLast)
{
    CDate oFrom;
    CDate oTo;
    CIncomeExpenditure::Season(m_oDB, oFrom, oTo);
    EXPECT_EQ(oFrom, CDate(1, 8, 2024));
    EXPECT_EQ(oTo, CDate(14, 6, 2025));
    const CIncomeExpenditure oSeason(m_oDB, oFrom, oTo);
    EXPECT_EQ(oSeason.TotalIncome(), 23500);
    EXPECT_EQ(oSeason.Surplus(), 1500);
}

TEST_F(IncomeExpenditureTest, ReportReadsTopToBottom)
{
    const CIncomeExpenditureReport oReport(m_oDB, CDate(1, 8, 2024), CDate(31, 5, 2025));
    EXPECT_STREQ(oReport.Title(), "Income and Expenditure, 01/08/2024 to 31/05/2025");
    EXPECT_FALSE(oReport.Sortable());
    EXPECT_EQ(oReport.TotalRow(), nullptr);
    Lines vRows;
    for (int n = 0; n < oReport.Table().RowCount(); ++n)
    {
        std::string strRow;
        for (int i = 0; i < oReport.ColumnCount(); ++i)
            strRow += (i > 0 ? "|" : "") + std::string(oReport.CellText(oReport.Table().Row(n), i));
        vRows.push_back(strRow);
    }
    EXPECT_EQ(vRows, (Lines{
                         "Income|Subs (01/08/24)|160.00|",
                         "|Match 1 (08/09/24)|25.00|",
                         "|Total income||185.00",
                         "Expenditure|Pitch Hire|80.00|",
                         "|Referees Fee|20.00|",
                         "|Kit (01/10/24)|120.00|",
                         "|Total expenditure||220.00",
                         "Deficit|Income less expenditure||-35.00",
                         "Accounts at 31/05/2025|Bank|300.00|",
                         "|Cash|5.00|",
                         "|Total in the accounts||305.00",
                         "Difference|Not placed by the balance sheet||340.00",
                     }));
}

// The season of the demo club: what the report counts is what the balance
// sheet's TOTAL row sums, and the accounts what the accounts' TOTAL holds.
TEST(IncomeExpenditureDemoTest, DemoSeasonAgreesWithTheTotalRows)
{
    CTBKDB oDB;
    CDemoClub(oDB).Build();
    CDate oFrom;
    CDate oTo;
    CIncomeExpenditure::Season(oDB, oFrom, oTo);
    const CIncomeExpenditure oSeason(oDB, oFrom, oTo);
    const CRow& rItems = *oDB.m_oBalanceSheet.TotalRow();
    EXPECT_EQ(oSeason.TotalIncome(), rItems[CBalSheet::CREDIT_TOTAL].GetInt());
    EXPECT_EQ(oSeason.TotalExpenditure(), rItems[CBalSheet::DEBIT_TOTAL].GetInt());
    EXPECT_EQ(oSeason.Surplus(), rItems[CBalSheet::BALANCE].GetInt());
    const int nAccounts = (*oDB.m_oAccounts.TotalRow())[CAccounts::BALANCE].GetInt();
    EXPECT_EQ(oSeason.AccountsTotal(), nAccounts);
    EXPECT_EQ(oSeason.Difference(), nAccounts - rItems[CBalSheet::BALANCE].GetInt());
    EXPECT_GT(oSeason.Income().size(), 10u);
    ExpectSound(oDB);
}
// A new season's income leaves out the item that brings the balances
// forward, though a member in credit shows on it as paid.
TEST(IncomeExpenditureNewSeasonTest, WhatWasBroughtForwardIsNoIncome)
{
    const CZoneScope oZone("Europe/London", 1754000000);   // 31 July 2025
    CTBKDB oOld;
    CClubTestData oData(oOld);
    const CRow& rAnn = oData.AddMember("Ann", "Able");
    const CRow& rBob = oData.AddMember("Bob", "Baker");
    Date(oData.AddItem("Subs", CBalSheet::FROM_LINES, 0, {{&rAnn, 1000, 1500}, {&rBob, 1000, 0}}), 1, 9, 2024);
    CTBKDB oNew;
    CNewSeason(oOld).Build(oNew, {});
    ASSERT_EQ(oNew.m_oBalanceSheet.RowCount(), 2);   // TOTAL and the item
    ASSERT_EQ((*oNew.m_oBalanceSheet.TotalRow())[CBalSheet::CREDIT_TOTAL].GetInt(), 500);   // Ann's credit
    CDate oFrom;
    CDate oTo;
    CIncomeExpenditure::Season(oNew, oFrom, oTo);
    const CIncomeExpenditure oSeason(oNew, oFrom, oTo);
    EXPECT_EQ(Texts(oSeason.Income()), Lines{});
    EXPECT_EQ(oSeason.TotalIncome(), 0);
    ExpectSound(oNew);
}
}   // namespace
