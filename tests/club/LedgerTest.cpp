// An account's transactions: the ledger's order and running balance, the
// account sheet's working lines saved changing only what changed, a
// transactional account's balance and the TOTAL row kept as the sum of its
// lines after every change, an account made fixed losing its lines, a bank
// statement applied, the soundness check's rule and the balance an account
// had at the end of a period.
#include "app/club/Ledger.h"

#include "app/club/IncomeExpenditure.h"
#include "app/club/TmpTrans.h"
#include "club/ClubTestData.h"
#include "sash/core/LocalCalendar.h"
#include "support/ZoneScope.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Texts = std::vector<std::string>;

struct TransLine
{
    CDate oDate;
    const char* pszDescription;
    int nAmount;
    bool bCleared;
};

time_t Midnight(const CDate& rDate)
{
    return static_cast<time_t>(CLocalCalendar::ToTimeValue(rDate));
}

void Fill(CTmpTrans& rLines, const std::vector<TransLine>& vLines)
{
    for (const TransLine& rLine : vLines)
    {
        std::unique_ptr<CRow> pLine = rLines.CreateRow();
        (*pLine)[CAcctTrans::DATE] = Midnight(rLine.oDate);
        (*pLine)[CAcctTrans::DESCRIPTION] = rLine.pszDescription;
        (*pLine)[CAcctTrans::AMOUNT] = rLine.nAmount;
        (*pLine)[CAcctTrans::CLEARED] = rLine.bCleared;
        rLines.InsertRow(std::move(pLine), true);
    }
}

// "description amount", in the ledger's order.
Texts Listed(const std::vector<CRow*>& vRows)
{
    Texts vTexts;
    for (const CRow* pRow : vRows)
        vTexts.push_back(std::string((*pRow)[CAcctTrans::DESCRIPTION].GetString()) + " " +
                         std::to_string((*pRow)[CAcctTrans::AMOUNT].GetInt()) +
                         ((*pRow)[CAcctTrans::CLEARED].GetBool() ? " cleared" : ""));
    return vTexts;
}

class LedgerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        CClubTestData(m_oDB).AddAccount("Cash", 1000);
        // Entered out of order: the ledger sorts by day.
        CTmpTrans oLines(m_oDB);
        Fill(oLines, {{CDate(20, 9, 2025), "Pitch hire", -4000, false},
                      {CDate(1, 9, 2025), "Opening balance", 10000, true},
                      {CDate(5, 9, 2025), "Subs Ann", 2500, true},
                      {CDate(5, 9, 2025), "Subs Bob", 2500, false}});
        auto pBank = m_oDB.m_oAccounts.CreateRow();
        (*pBank)[CAccounts::NAME] = "Bank";
        (*pBank)[CAccounts::TYPE] = static_cast<int>(CAccounts::TRANSACTIONAL);
        m_pBank = CClubEditor(m_oDB).AddAccount(std::move(pBank), oLines);
        ASSERT_NE(m_pBank, nullptr);
    }
    void TearDown() override { ExpectSound(m_oDB); }

    int BankID() const { return (*m_pBank)[CAccounts::ID].GetInt(); }
    int Balance() const { return (*m_pBank)[CAccounts::BALANCE].GetInt(); }
    int Total() { return (*m_oDB.m_oAccounts.TotalRow())[CAccounts::BALANCE].GetInt(); }
    Texts Stored() { return Listed(CLedger::Rows(m_oDB.m_oAcctTrans, BankID())); }

    CTBKDB m_oDB;
    CRow* m_pBank = nullptr;
};

TEST_F(LedgerTest, LinesAreListedByDayWithTheRunningBalance)
{
    EXPECT_EQ(Balance(), 11000);
    EXPECT_EQ(Total(), 12000);
    const std::vector<CRow*> vRows = CLedger::Rows(m_oDB.m_oAcctTrans, BankID());
    // A day's lines in the order entered.
    EXPECT_EQ(Listed(vRows),
              (Texts{"Opening balance 10000 cleared", "Subs Ann 2500 cleared", "Subs Bob 2500", "Pitch hire -4000"}));
    EXPECT_EQ(CLedger::RunningBalances(vRows), (std::vector<int64_t>{10000, 12500, 15000, 11000}));

    // On the sheet, a line added today comes after the stored lines of its day.
    CTmpTrans oSheet(m_oDB);
    oSheet.Load(m_oDB.m_oAcctTrans, BankID());
    Fill(oSheet, {{CDate(5, 9, 2025), "Refund", -500, false}});
    EXPECT_EQ(Listed(CLedger::Rows(oSheet, CLedger::ALL_ROWS)),
              (Texts{"Opening balance 10000 cleared", "Subs Ann 2500 cleared", "Subs Bob 2500", "Refund -500",
                     "Pitch hire -4000"}));
    EXPECT_EQ(oSheet.Sum(), 10500);
    EXPECT_EQ(oSheet.ClearedSum(), 12500);
}

// The sheet copies the lines without changing them; saved, only what it
// changed changes, and the balance and the TOTAL row follow.
TEST_F(LedgerTest, TheSheetsLinesAreSavedChangingOnlyWhatChanged)
{
    std::vector<int> vIDs;
    for (const CRow* pRow : CLedger::Rows(m_oDB.m_oAcctTrans, BankID()))
        vIDs.push_back((*pRow)[CAcctTrans::ID].GetInt());
    m_oDB.m_oAcctTrans.SetModified(false);
    {
        CTmpTrans oSheet(m_oDB);
        oSheet.Load(m_oDB.m_oAcctTrans, BankID());
        EXPECT_FALSE(oSheet.Modified());
        CClubEditor(m_oDB).SaveAccount(*m_pBank, oSheet);
        EXPECT_FALSE(m_oDB.m_oAcctTrans.Modified());
    }

    CTmpTrans oSheet(m_oDB);
    oSheet.Load(m_oDB.m_oAcctTrans, BankID());
    const std::vector<CRow*> vLines = CLedger::Rows(oSheet, CLedger::ALL_ROWS);
    (*vLines[3])[CAcctTrans::AMOUNT] = -3500;   // pitch hire was cheaper
    oSheet.DeleteRow(*vLines[2]);               // Bob's payment bounced
    Fill(oSheet, {{CDate(30, 9, 2025), "Raffle", 6000, false}});
    CClubEditor(m_oDB).SaveAccount(*m_pBank, oSheet);

    EXPECT_EQ(Stored(), (Texts{"Opening balance 10000 cleared", "Subs Ann 2500 cleared", "Pitch hire -3500",
                               "Raffle 6000"}));
    std::vector<int> vKept;
    for (const CRow* pRow : CLedger::Rows(m_oDB.m_oAcctTrans, BankID()))
        vKept.push_back((*pRow)[CAcctTrans::ID].GetInt());
    // The lines kept keep their IDs; the new one has a new ID.
    ASSERT_EQ(vKept.size(), 4u);
    EXPECT_EQ((std::vector<int>(vKept.begin(), vKept.begin() + 3)), (std::vector<int>{vIDs[0], vIDs[1], vIDs[3]}));
    EXPECT_GT(vKept[3], vIDs[3]);
    EXPECT_EQ(Balance(), 15000);
    EXPECT_EQ(Total(), 16000);
}

// Made fixed (the sheet asked and set the balance), the account loses its
// lines and keeps the balance it was given; deleted, it takes its lines.
TEST_F(LedgerTest, AnAccountMadeFixedOrDeletedLeavesNoLines)
{
    CClubTestData(m_oDB).AddAccount("Float", 0);
    (*m_pBank)[CAccounts::TYPE] = static_cast<int>(CAccounts::FIXED);
    (*m_pBank)[CAccounts::BALANCE] = 11000;
    CTmpTrans oSheet(m_oDB);
    CClubEditor(m_oDB).SaveAccount(*m_pBank, oSheet);
    EXPECT_EQ(m_oDB.m_oAcctTrans.RowCount(), 0);
    EXPECT_EQ(Balance(), 11000);
    EXPECT_EQ(Total(), 12000);
    ExpectSound(m_oDB);

    // Transactional again, its opening line dated today, then deleted.
    const CZoneScope oZone("Europe/London", 1759392000);   // 2025-10-02 09:00 in London
    (*m_pBank)[CAccounts::TYPE] = static_cast<int>(CAccounts::TRANSACTIONAL);
    oSheet.AddOpening(11000);
    CClubEditor(m_oDB).SaveAccount(*m_pBank, oSheet);
    EXPECT_EQ(Stored(), (Texts{"Opening balance 11000 cleared"}));
    EXPECT_EQ(Balance(), 11000);
    ASSERT_TRUE(CClubEditor(m_oDB).DeleteAccount(*m_pBank));
    m_pBank = nullptr;
    EXPECT_EQ(m_oDB.m_oAcctTrans.RowCount(), 0);
    EXPECT_EQ(Total(), 1000);
}

// A statement applied: its new lines added as cleared, the account's line it
// shows cleared, the balance moved by the new lines only.
TEST_F(LedgerTest, AStatementAppliedAddsItsLinesAndClearsTheOnesItShows)
{
    const std::vector<CRow*> vRows = CLedger::Rows(m_oDB.m_oAcctTrans, BankID());
    CStatementImport oImport;
    ASSERT_TRUE(oImport.Prepare("Date,Description,Amount,Balance\n"
                                "05/09/2025,Subs Bob,25.00,150.00\n"
                                "06/09/2025,Sponsor,\"£1,250.00\",1400.00\n",
                                CLedger::Lines(vRows)));
    EXPECT_EQ(CClubEditor(m_oDB).ImportStatement(*m_pBank, vRows, oImport), 1);
    EXPECT_EQ(Stored(), (Texts{"Opening balance 10000 cleared", "Subs Ann 2500 cleared", "Subs Bob 2500 cleared",
                               "Sponsor 125000 cleared", "Pitch hire -4000"}));
    EXPECT_EQ(Balance(), 136000);
    EXPECT_EQ(Total(), 137000);
    // The bank's balance after its last line is the account's cleared balance.
    EXPECT_EQ(oImport.Difference(), std::optional<int64_t>(0));
}

// The check finds a transactional balance that is not its lines' sum.
TEST_F(LedgerTest, TheCheckFindsABalanceThatIsNotTheSumOfTheLines)
{
    (*m_pBank)[CAccounts::BALANCE] = 12000;
    m_oDB.m_oAccounts.UpdateTotal();
    const CStrArray vFaults = CClubCheck(m_oDB).Faults();
    ASSERT_EQ(vFaults.Size(), 1);
    EXPECT_EQ(std::string(vFaults[0].c_str()), "Accounts ID " + std::to_string(BankID()) +
                                                   " \"Bank\": Balance 120.00 is not the sum of its transactions, 110.00");
    m_oDB.m_oAccounts.UpdateBalances(m_oDB.m_oAcctTrans);
    EXPECT_EQ(Balance(), 11000);
}

// The accounts at the end of a period: a transactional account counts its
// lines up to that day; a fixed one has its balance.
TEST_F(LedgerTest, AnAccountsBalanceAtTheEndOfAPeriodCountsItsLinesToThatDay)
{
    const CIncomeExpenditure oFigures(m_oDB, CDate(1, 8, 2025), CDate(5, 9, 2025));
    std::vector<std::string> vAccounts;
    for (const CIncomeExpenditure::Line& rLine : oFigures.Accounts())
        vAccounts.push_back(std::string(rLine.strName) + " " + std::to_string(rLine.nAmount));
    EXPECT_EQ(vAccounts, (Texts{"Bank 15000", "Cash 1000"}));
    EXPECT_EQ(oFigures.AccountsTotal(), 16000);
}
}   // namespace
