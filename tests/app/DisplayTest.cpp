// The display functions every list and dialog uses for names, amounts,
// dates and numbers of rows.
#include "app/club/Display.h"
#include "app/club/TBKDB.h"
#include "quire/Field.h"
#include "quire/Row.h"
#include "sash/core/Date.h"
#include "sash/core/LocalCalendar.h"

#include "support/ZoneScope.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

namespace
{
// Each test gets a new fixture object and so its own club. The rows made from its tables are never
// inserted; each stays with its unique_ptr and is freed with it.
class DisplayTest : public testing::Test
{
protected:
    CTBKDB m_oDB;   // a new club, for rows of its tables
};

TEST_F(DisplayTest, FormatMoneyShowsPoundsWithTwoDecimals)
{
    const struct
    {
        int nPence;
        // The -5 case needs its sign handled apart from the pounds: -5 / 100 is 0 in integer
        // division, which alone would lose the minus. 123456 shows that thousands get no
        // separator.
        const char* pszText;
    } aCases[] = {
        {-150, "-1.50"}, {5, "0.05"}, {0, "0.00"}, {-5, "-0.05"}, {123456, "1234.56"}, {100, "1.00"},
    };
    for (const auto& c : aCases)
    {
        SCOPED_TRACE(c.nPence);
        EXPECT_STREQ(FormatMoney(c.nPence), c.pszText);
    }
}

TEST_F(DisplayTest, FormatMoneyOfARowReadsTheColumnsPence)
{
    std::unique_ptr<CRow> pRow = m_oDB.m_oSubs.CreateRow();
    (*pRow)[CSubs::FEE] = -1234;
    EXPECT_STREQ(FormatMoney(*pRow, CSubs::FEE), "-12.34");
}

TEST_F(DisplayTest, FormatNameJoinsForenameAndSurnameEitherWay)
{
    // The space or the comma appears only when both names are present; with one empty the other
    // stands alone in either order.
    const struct
    {
        const char* pszName;
        const char* pszForename;
        const char* pszSurname;
        const char* pszForward;
        const char* pszReversed;
    } aCases[] = {
        {"both", "Alan", "Smith", "Alan Smith", "Smith, Alan"},
        {"no forename", "", "Smith", "Smith", "Smith"},
        {"no surname", "Alan", "", "Alan", "Alan"},
        {"neither", "", "", "", ""},
        {"spaces kept", "Mary Jo", "de Vere", "Mary Jo de Vere", "de Vere, Mary Jo"},
    };
    for (const auto& c : aCases)
    {
        SCOPED_TRACE(c.pszName);
        // A new row for each case keeps a name from the case before out of an empty one.
        std::unique_ptr<CRow> pRow = m_oDB.m_oMembers.CreateRow();
        (*pRow)[CMembers::FORENAME] = c.pszForename;
        (*pRow)[CMembers::SURNAME] = c.pszSurname;
        EXPECT_STREQ(FormatName(*pRow, CMembers::FORENAME, CMembers::SURNAME, false), c.pszForward);
        EXPECT_STREQ(FormatName(*pRow, CMembers::FORENAME, CMembers::SURNAME, true), c.pszReversed);
    }
}

TEST_F(DisplayTest, FormatNumberUsesTheDigitsAsked)
{
    std::unique_ptr<CRow> pRow = m_oDB.m_oMemStats.CreateRow();
    (*pRow)[CStats::VALUE] = 2.375;
    // 2.375 is exact in binary and none of these digit counts meets a tie, so the expected texts
    // don't hang on a rounding mode.
    EXPECT_STREQ(FormatNumber(*pRow, CStats::VALUE, 0), "2");
    EXPECT_STREQ(FormatNumber(*pRow, CStats::VALUE, 1), "2.4");
    EXPECT_STREQ(FormatNumber(*pRow, CStats::VALUE, 3), "2.375");
    (*pRow)[CStats::VALUE] = -0.5;
    EXPECT_STREQ(FormatNumber(*pRow, CStats::VALUE, 2), "-0.50");
}

// A fixture on 1 January 2004 shows as that day wherever the computer is.
TEST_F(DisplayTest, FormatDateShowsTheLocalDayInEveryZone)
{
    // The zones lie on both sides of UTC. Midnight on 1 January in Auckland, 13 hours ahead in
    // summer, is still 31 December in UTC, so formatting by UTC would give 31/12/03.
    const char* apszZones[] = {"UTC", "Europe/London", "America/New_York", "Pacific/Auckland", "Asia/Kolkata"};
    for (const char* pszZone : apszZones)
    {
        SCOPED_TRACE(pszZone);
        // Declared before the dates are converted, so that storing and formatting both happen
        // during its lifetime.
        const CZoneScope oZone(pszZone);
        std::unique_ptr<CRow> pRow = m_oDB.m_oFixtures.CreateRow();
        (*pRow)[CFixtures::DATE] = static_cast<time_t>(CLocalCalendar::ToTimeValue(CDate(1, 1, 2004)));
        EXPECT_STREQ(FormatDate(*pRow, CFixtures::DATE), "01/01/04");
        (*pRow)[CFixtures::DATE] = static_cast<time_t>(CLocalCalendar::ToTimeValue(CDate(25, 12, 1999)));
        // Day 25 can't be a month, so this date pins the day-first order that 01/01 leaves open.
        EXPECT_STREQ(FormatDate(*pRow, CFixtures::DATE), "25/12/99");
    }
}
}   // namespace
