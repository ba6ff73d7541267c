// A bank statement read against an account's lines, on plain records: the
// column shapes banks write (one signed amount, or paid in and paid out), both
// forms of day, amounts with a pound sign and thousands, refused lines with
// their reasons, lines already in the account skipped (each account line
// matching one statement line at most), title lines above the header, newest
// first, and the closing balance against the cleared balance.
#include "app/club/StatementImport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Line = CStatementImport::Line;
using Texts = std::vector<std::string>;

Line AccountLine(const CDate& rDate, const char* pszDescription, int nAmount, bool bCleared)
{
    Line oLine;
    oLine.oDate = rDate;
    oLine.strDescription = pszDescription;
    oLine.nAmount = nAmount;
    oLine.bCleared = bCleared;
    return oLine;
}

// Each kept line as "line:day description reference amount".
Texts Kept(const CStatementImport& rImport)
{
    Texts vKept;
    for (const Line& rLine : rImport.Kept())
    {
        EXPECT_TRUE(rLine.bCleared);
        vKept.push_back(std::to_string(rLine.nLine) + ":" + rLine.oDate.Format(CDate::FMT_DAY | CDate::FMT_MONTH |
                                                                                CDate::FMT_LONG_YEAR)
                                                               .c_str() +
                        " " + rLine.strDescription + " " + rLine.strReference + " " + std::to_string(rLine.nAmount));
    }
    return vKept;
}

Texts Refused(const CStatementImport& rImport)
{
    Texts vRefused;
    for (const CStatementImport::Refusal& rRefusal : rImport.Refusals())
        vRefused.push_back(rRefusal.strReason);
    return vRefused;
}

TEST(StatementImportTest, SignedAmountsAgainstTheAccount)
{
    // The account has the pitch hire (not yet cleared) and one of two subs
    // of 25.00 paid on the 5th; the statement shows both subs.
    const std::vector<Line> vAccount = {
        AccountLine(CDate(1, 9, 2025), "Opening balance", 50000, true),
        AccountLine(CDate(3, 9, 2025), "Pitch hire", -4500, false),
        AccountLine(CDate(5, 9, 2025), "SUBS J SMITH", 2500, false),
        AccountLine(CDate(30, 9, 2025), "Never shown", -100, false),
    };
    const char* pszCsv = "Date,Description,Reference,Amount,Balance\r\n"
                         "2025-09-03,PITCH HIRE,100234,-45.00,455.00\r\n"
                         "2025-09-05,Subs J Smith,,25.00,480.00\r\n"
                         "2025-09-05,Subs J Smith,,25.00,505.00\r\n"
                         "2025-09-06,Kit,FP123,\"£-1,250.00\",-745.00\r\n"
                         "2025-09-07,Donation,,,\r\n"
                         "2025-09-08,Raffle,,abc,\r\n"
                         "2025-09-10,Sponsor,,\"£1,250.00\",505.00\r\n";
    CStatementImport oImport;
    ASSERT_TRUE(oImport.Prepare(pszCsv, vAccount)) << oImport.Error();
    EXPECT_EQ(Kept(oImport), (Texts{"4:05/09/2025 Subs J Smith  2500", "5:06/09/2025 Kit FP123 -125000",
                                    "8:10/09/2025 Sponsor  125000"}));
    EXPECT_EQ(Refused(oImport),
              (Texts{"Line 2: already in the account (03/09/2025, \"PITCH HIRE\", -45.00): skipped, and marked cleared.",
                     "Line 3: already in the account (05/09/2025, \"Subs J Smith\", 25.00): skipped, and marked "
                     "cleared.",
                     "Line 6: there is no amount.", "Line 7: \"abc\" is not an amount."}));
    EXPECT_EQ(oImport.RefusedCount(), 2);
    EXPECT_EQ(oImport.SkippedCount(), 2);
    EXPECT_EQ(oImport.ToClear(), (std::vector<int>{1, 2}));
    EXPECT_TRUE(oImport.BalanceFaults().empty());
    // 500.00 - 45.00 + 25.00 + 25.00 - 1250.00 + 1250.00
    ASSERT_TRUE(oImport.ClosingBalance().has_value());
    EXPECT_EQ(*oImport.ClosingBalance(), 50500);
    EXPECT_EQ(oImport.ClearedBalance(), 50500);
    EXPECT_EQ(oImport.Difference(), std::optional<int64_t>(0));
    EXPECT_EQ(oImport.Summary(), "3 lines to add, 2 already in the account, 2 refused.");
    EXPECT_EQ(oImport.BalanceText(), "The statement's closing balance is £505.00; the account's cleared balance "
                                     "after the import is £505.00: they agree.");
}

// Paid in and paid out (a minus or not), day/month/year, newest first with
// a bank's title lines above the header; the closing balance is the newest
// line's, and the account's cleared balance differs from it.
TEST(StatementImportTest, PaidInAndOutNewestFirstBelowATitle)
{
    const std::vector<Line> vAccount = {AccountLine(CDate(1, 9, 2025), "Brought forward", 10000, true)};
    const char* pszCsv = "Hartley Bank plc,Statement\r\n"
                         "Account,12345678\r\n"
                         "\r\n"
                         "Transaction Date;Details;Paid in (£);Paid out (£);Balance (£)\r\n"
                         "12/09/2025;Kit;;-120.00;£40.00\r\n"
                         "4/9/25;Match fees;60.00;;160.00\r\n"
                         "03.09.2025;Refs;;10,00;100.00\r\n"
                         "02-Sep-2025;Subs;100.00;;110.00\r\n";
    CStatementImport oImport;
    ASSERT_TRUE(oImport.Prepare(pszCsv, vAccount)) << oImport.Error();
    EXPECT_EQ(oImport.TitleNote(), "Lines 1 to 2 above the header were skipped.");
    EXPECT_EQ(oImport.Columns()[1].strField, "Description");
    EXPECT_EQ(oImport.Columns()[4].strNote, "checked, not stored");
    EXPECT_EQ(Kept(oImport), (Texts{"8:02/09/2025 Subs  10000", "6:04/09/2025 Match fees  6000",
                                    "5:12/09/2025 Kit  -12000"}));
    EXPECT_EQ(Refused(oImport), (Texts{"Line 7: \"10,00\" is not an amount."}));
    // The refused line's 10.00 is missing between 110.00 and 160.00.
    EXPECT_EQ(oImport.BalanceFaults(),
              (Texts{"Line 6: the balance 160.00 is not the balance before it, 110.00, with its amount, 60.00."}));
    EXPECT_EQ(oImport.ClosingBalance(), std::optional<int64_t>(4000));
    EXPECT_EQ(oImport.ClearedBalance(), 14000);
    EXPECT_EQ(oImport.Difference(), std::optional<int64_t>(-10000));
    EXPECT_EQ(oImport.BalanceText(), "The statement's closing balance is £40.00; the account's cleared balance "
                                     "after the import is £140.00: a difference of £-100.00.");
}

// Two like lines in one statement are both kept when the account has none
// of them, and a line of the account is matched only once however often the
// statement shows it.
TEST(StatementImportTest, EachAccountLineMatchesOneStatementLine)
{
    const char* pszCsv = "Date,Payee,Amount\n"
                         "05/09/2025,Subs,25\n"
                         "05/09/2025,Subs,25\n"
                         "05/09/2025,Subs,25\n";
    CStatementImport oImport;
    ASSERT_TRUE(oImport.Prepare(pszCsv, {}));
    EXPECT_EQ(oImport.Kept().size(), 3u);
    EXPECT_FALSE(oImport.ClosingBalance().has_value());
    EXPECT_EQ(oImport.BalanceText(), "The file has no balance column: the account's cleared balance after the import "
                                     "is £75.00.");

    ASSERT_TRUE(oImport.Prepare(pszCsv, {AccountLine(CDate(5, 9, 2025), " subs ", 2500, true)}));
    EXPECT_EQ(oImport.Kept().size(), 2u);
    EXPECT_EQ(oImport.SkippedCount(), 1);
    EXPECT_TRUE(oImport.ToClear().empty());
    EXPECT_EQ(Refused(oImport), (Texts{"Line 2: already in the account (05/09/2025, \"Subs\", 25.00): skipped."}));
    // Another day or amount is another line.
    ASSERT_TRUE(oImport.Prepare(pszCsv, {AccountLine(CDate(6, 9, 2025), "Subs", 2500, true),
                                         AccountLine(CDate(5, 9, 2025), "Subs", -2500, true)}));
    EXPECT_EQ(oImport.Kept().size(), 3u);
}

// Lines refused one by one: no date, a day that is none, a text too long,
// both amounts, a character the program cannot store (a NUL).
TEST(StatementImportTest, BadLinesAreRefusedWithTheirReasons)
{
    const std::string strLong(101, 'x');
    const std::string strCsv = "Date,Description,Reference,Credit,Debit\n"
                               ",Nothing,,1,\n"
                               "31/02/2025,Not a day,,1,\n"
                               "2025-13-01,Nor this,,1,\n"
                               "01/09/2025," + strLong + ",,1,\n"
                               "01/09/2025,Long ref,1234567890123456789012345678901,1,\n"
                               "01/09/2025,Both,,5.00,5.00\n"
                               "01/09/2025,N" + std::string(1, '\0') + "L,,5.00,\n"
                               "01/09/2025,Łukasz Wiśniewski,,,0.50\n";
    CStatementImport oImport;
    ASSERT_TRUE(oImport.Prepare(strCsv, {}));
    EXPECT_EQ(Refused(oImport),
              (Texts{"Line 2: there is no date.",
                     "Line 3: \"31/02/2025\" is not a date (write it as 2025-09-03 or 03/09/2025).",
                     "Line 4: \"2025-13-01\" is not a date (write it as 2025-09-03 or 03/09/2025).",
                     "Line 5: the description is longer than its 100 characters.",
                     "Line 6: the reference is longer than its 30 characters.",
                     "Line 7: it has both an amount paid in and an amount paid out.",
                     "Line 8: a character the program cannot store (U+0000)."}));
    // A name of any script is kept as written.
    EXPECT_EQ(Kept(oImport), (Texts{"9:01/09/2025 Łukasz Wiśniewski  -50"}));
}

// A file that is not a statement at all says why, and nothing is prepared.
TEST(StatementImportTest, AFileWithoutDatesAndAmountsIsRefused)
{
    const struct
    {
        const char* pszCsv;
        const char* pszError;
    } aCases[] = {
        {"Name,Phone\nAnn,123\n",
         "No line at the top of the file names both a date column and an amount column (an amount, or paid in and "
         "paid out)."},
        {"Date,Description\n2025-09-01,Subs\n",
         "No line at the top of the file names both a date column and an amount column (an amount, or paid in and "
         "paid out)."},
        {"", "No line at the top of the file names both a date column and an amount column (an amount, or paid in and "
             "paid out)."},
    };
    for (const auto& c : aCases)
    {
        SCOPED_TRACE(c.pszCsv);
        CStatementImport oImport;
        EXPECT_FALSE(oImport.Prepare(c.pszCsv, {}));
        EXPECT_EQ(oImport.Error(), c.pszError);
        EXPECT_TRUE(oImport.Kept().empty());
    }
    CStatementImport oOpen;
    EXPECT_FALSE(oOpen.Prepare("Date,Amount\n2025-09-01,\"5\n", {}));
    EXPECT_FALSE(oOpen.Error().empty());
}

// An amount column and paid-in and paid-out columns: the amount is taken.
TEST(StatementImportTest, ASignedAmountWinsOverInAndOut)
{
    CStatementImport oImport;
    ASSERT_TRUE(oImport.Prepare("Date,Money in,Money out,Value,Balance,Balance\n"
                                "2025-09-01,9,9,-3.5,x,\n",
                                {}));
    EXPECT_EQ(oImport.Columns()[1].strNote, "ignored: the Amount column gives the amounts");
    EXPECT_EQ(oImport.Columns()[3].strField, "Amount");
    EXPECT_EQ(oImport.Columns()[5].strNote, "ignored: another column gives the Balance");
    EXPECT_EQ(Kept(oImport), (Texts{"2:01/09/2025   -350"}));
    EXPECT_EQ(oImport.BalanceFaults(), (Texts{"Line 2: \"x\" is not a balance; it is not checked."}));
}

TEST(StatementImportTest, DaysAsBanksWriteThem)
{
    const struct
    {
        const char* pszText;
        int nDay, nMonth, nYear;   // 0: refused
    } aCases[] = {
        {"2025-09-03", 3, 9, 2025},   {"03/09/2025", 3, 9, 2025},  {"3/9/25", 3, 9, 2025},
        {"03.09.2025", 3, 9, 2025},   {"03-Sep-2025", 3, 9, 2025}, {"3 September 2025", 3, 9, 2025},
        {" 29/02/2024 ", 29, 2, 2024}, {"1 dec 25", 1, 12, 2025},   {"29/02/2025", 0, 0, 0},
        {"2025-9-3", 3, 9, 2025},     {"2025/09", 0, 0, 0},        {"03/09/225", 0, 0, 0},
        {"03 Sept", 0, 0, 0},         {"Sep 3 2025", 0, 0, 0},     {"1969-12-31", 0, 0, 0},
        {"1 Dec 99", 0, 0, 0},
        {"2025-09-03T10:00", 0, 0, 0}, {"", 0, 0, 0},              {"32/01/2025", 0, 0, 0},
    };
    for (const auto& c : aCases)
    {
        SCOPED_TRACE(c.pszText);
        CDate oDate(1, 1, 2000);
        EXPECT_EQ(CStatementImport::ParseDay(c.pszText, oDate), c.nDay != 0);
        if (c.nDay != 0)
            EXPECT_EQ(oDate, CDate(c.nDay, c.nMonth, c.nYear));
        else
            EXPECT_EQ(oDate, CDate(1, 1, 2000));
    }
}
}   // namespace
