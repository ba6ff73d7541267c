/*
 * Builds the demo club into a fresh CTBKDB for each test and checks it from three sides: its row
 * counts and soundness, the bank account's ledger, and the team sheets. No state passes from one
 * test to the next, so each can run alone. Money is held in pence, so 68540 stands for 685.40.
 */
#include "tools/DemoClub.h"

#include "app/club/ClubCheck.h"
#include "app/club/TBKDB.h"
#include "club/ClubTestData.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
TEST(DemoClubTest, DemoClubIsASoundSeason)
{
    CTBKDB oDB;
    CDemoClub(oDB).Build();
    ExpectSound(oDB);
    EXPECT_EQ(oDB.m_oMembers.RowCount(), 25);
    EXPECT_EQ(oDB.m_oFixtures.RowCount(), 20);
    EXPECT_EQ(oDB.m_oOpponents.RowCount(), 10);
    EXPECT_EQ(oDB.m_oReferees.RowCount(), 6);
    EXPECT_EQ(oDB.m_oAccounts.RowCount(), 3);   // two accounts and TOTAL
    EXPECT_GE(oDB.m_oTeamSels.RowCount(), 3);
    EXPECT_GT(oDB.m_oSubs.RowCount(), 100);
    EXPECT_GT(oDB.m_oExpenses.RowCount(), 20);
    EXPECT_GT(oDB.m_oMemStats.RowCount(), 100);
    EXPECT_GT(oDB.m_oFixStats.RowCount(), 0);
    EXPECT_NE((*oDB.m_oBalanceSheet.TotalRow())[CBalSheet::BALANCE].GetInt(), 0);
    // Some members owe money, as in any club.
    int nOwing = 0;
    // A member who owes money has a balance below zero, so only negative rows are counted.
    for (int n = 0; n < oDB.m_oMembers.RowCount(); ++n)
        nOwing += oDB.m_oMembers.Row(n)[CMembers::BALANCE].GetInt() < 0 ? 1 : 0;
    EXPECT_GT(nOwing, 0);
}

// The bank account is a ledger a new user sees at once: a season of lines,
// paid in and paid out, some not yet on a statement, adding up to the
// account's balance.
TEST(DemoClubTest, BankAccountIsASeasonOfTransactions)
{
    CTBKDB oDB;
    CDemoClub(oDB).Build();
    const CRow* pBank = nullptr;
    // The account is looked up by name, as the table also holds the TOTAL row and its order is not
    // relied on.
    for (int n = 0; n < oDB.m_oAccounts.RowCount(); ++n)
        if (CString(oDB.m_oAccounts.Row(n)[CAccounts::NAME].GetString()) == "Bank Current Account")
            pBank = &oDB.m_oAccounts.Row(n);
    // ASSERT ends the test here, since the lines below dereference pBank.
    ASSERT_NE(pBank, nullptr);
    EXPECT_EQ((*pBank)[CAccounts::TYPE].GetInt(), CAccounts::TRANSACTIONAL);
    EXPECT_EQ((*pBank)[CAccounts::BALANCE].GetInt(), 68540);
    int nIn = 0;
    int nOut = 0;
    int nCleared = 0;
    for (int n = 0; n < oDB.m_oAcctTrans.RowCount(); ++n)
    {
        const CRow& rLine = oDB.m_oAcctTrans.Row(n);
        // With each line tied to the bank account, the counts below describe that account alone.
        EXPECT_EQ(rLine[CAcctTrans::ACCOUNT_ID].GetInt(), (*pBank)[CAccounts::ID].GetInt());
        (rLine[CAcctTrans::AMOUNT].GetInt() > 0 ? nIn : nOut) += 1;
        nCleared += rLine[CAcctTrans::CLEARED].GetBool() ? 1 : 0;
    }
    EXPECT_GT(nIn, 5);
    EXPECT_GT(nOut, 5);
    EXPECT_GT(nCleared, 0);
    // Strictly fewer than all the rows, so at least one line is still waiting for a statement.
    EXPECT_LT(nCleared, oDB.m_oAcctTrans.RowCount());
    // 685.40 in the bank and 42.50 in the cash box.
    EXPECT_EQ((*oDB.m_oAccounts.TotalRow())[CAccounts::BALANCE].GetInt(), 72790);
}

TEST(DemoClubTest, EveryTeamSheetPlayerIsAvailable)
{
    CTBKDB oDB;
    CDemoClub(oDB).Build();
    for (int n = 0; n < oDB.m_oTeamSels.RowCount(); ++n)
    {
        const CRow& oSheet = oDB.m_oTeamSels.Row(n);
        for (int nPlace = CTeamSels::FIRST_PLACE; nPlace < CTeamSels::FIRST_PLACE + CTeamSels::NUM_PLACES; ++nPlace)
        {
            // A place nobody fills is null and has no member to look up.
            if (oSheet[nPlace].IsNull())
                continue;
            const CRow* pMember = oDB.m_oMembers.SelectRow(CMembers::ID, oSheet[nPlace]);
            ASSERT_NE(pMember, nullptr);
            EXPECT_TRUE((*pMember)[CMembers::IS_AVAILABLE].GetBool()) << (*pMember)[CMembers::SURNAME].GetString();
        }
    }
}
}   // namespace
