// The accounts in the running program: the account sheet (its name rule,
// fixed and transactional kinds, the transactions that are not kept) and
// the TOTAL row kept right after every add, edit and delete wherever its
// name sorts. (The TOTAL rows refused: BalSheetViewTest.)
#include "../ViewTestKit.h"

#include "app/views/money/MoneyRsc.h"

#include <functional>

namespace
{
using Sheet = std::function<void(QWidget*)>;

class AccountsViewTest : public ViewTest
{
protected:
    void AddAccount(const Sheet& fnSheet)
    {
        Show(ACCOUNTS_VIEW);
        CDialogScript::Queue(fnSheet);
        m_oApp.Run(ID_VIEWCMD_ADD);
    }
    // An account named and given its balance, OK.
    void AddAccount(const char* pszName, const char* pszBalance)
    {
        AddAccount([pszName, pszBalance](QWidget* hSheet) {
            Type(hSheet, IDC_ACCT_NAME, pszName);
            Type(hSheet, IDC_ACCT_BALANCE, pszBalance);
            PressOk(hSheet);
        });
    }
    void EditAccount(const char* pszName, const Sheet& fnSheet)
    {
        Show(ACCOUNTS_VIEW);
        Select(ACCOUNTS_VIEW, pszName);
        CDialogScript::Queue(fnSheet);
        m_oApp.Run(ID_VIEWCMD_EDIT);
    }
    static bool Enabled(QWidget* hDialog, int iID) { return Ctrl(hDialog, iID)->isEnabled(); }
    static std::string Text(QWidget* hDialog, int iID)
    {
        auto* pBox = qobject_cast<QLineEdit*>(Ctrl(hDialog, iID));
        return pBox != nullptr ? pBox->text().toStdString() : std::string("(no box)");
    }
    // The accounts as "name balance" in list order, TOTAL among them.
    Texts Listed()
    {
        Texts vRows;
        const Texts vNames = Column(ACCOUNTS_VIEW, 0);
        const Texts vBalances = Column(ACCOUNTS_VIEW, 1);
        for (size_t n = 0; n < vNames.size(); ++n)
            vRows.push_back(vNames[n] + " " + vBalances[n]);
        return vRows;
    }
    CRow* Account(const char* pszName)
    {
        for (int n = 0; n < DB().m_oAccounts.RowCount(); ++n)
            if (CString(DB().m_oAccounts.Row(n)[CAccounts::NAME].GetString()) == pszName)
                return &DB().m_oAccounts.Row(n);
        return nullptr;
    }
    int Total() { return (*DB().m_oAccounts.TotalRow())[CAccounts::BALANCE].GetInt(); }
};

TEST_F(AccountsViewTest, TotalStaysRightWhereverItSorts)
{
    Open();
    // "Treasury" sorts after "TOTAL"; a negative balance counts.
    AddAccount("Bank", "120.5");
    AddAccount("Treasury", "0.29");
    AddAccount("Overdraft", "-20");
    EXPECT_EQ(Listed(), (Texts{"Bank 120.50", "Overdraft -20.00", "TOTAL 100.79", "Treasury 0.29"}));
    EXPECT_EQ(Selected(ACCOUNTS_VIEW), "Overdraft");
    EXPECT_EQ(Total(), 10079);

    EditAccount("Treasury", [](QWidget* hSheet) {
        EXPECT_EQ(CWnd(hSheet).Title(), "Edit Account");
        EXPECT_EQ(Text(hSheet, IDC_ACCT_BALANCE), "0.29");
        Type(hSheet, IDC_ACCT_NAME, "Tills");
        Type(hSheet, IDC_ACCT_BALANCE, "5");
        PressOk(hSheet);
    });
    EXPECT_EQ(Listed(), (Texts{"Bank 120.50", "Overdraft -20.00", "Tills 5.00", "TOTAL 105.50"}));
    EXPECT_EQ(Selected(ACCOUNTS_VIEW), "Tills");

    Select(ACCOUNTS_VIEW, "Overdraft");
    CUiScript::QueueMsgAnswer(IDYES);
    m_oApp.Run(ID_VIEWCMD_DELETE);
    EXPECT_EQ(Messages(), (Texts{"Delete the account: Overdraft?"}));
    EXPECT_EQ(Listed(), (Texts{"Bank 120.50", "Tills 5.00", "TOTAL 125.50"}));
    CUiScript::Reset();

    CUiScript::QueueMsgAnswer(IDYES);
    m_oApp.Run(ID_VIEWCMD_DELALL);
    EXPECT_EQ(Messages(), (Texts{"Delete ALL items?"}));
    EXPECT_EQ(Listed(), (Texts{"TOTAL 0.00"}));
    EXPECT_EQ(MenuStates(), "1000000");
}

TEST_F(AccountsViewTest, SheetRulesAndCancel)
{
    Open();
    AddAccount([](QWidget* hSheet) {
        EXPECT_EQ(CWnd(hSheet).Title(), "Add An Account");
        auto* pTabs = hSheet->findChild<QTabWidget*>();
        ASSERT_EQ(pTabs->count(), 2);
        EXPECT_EQ(pTabs->tabText(0).toStdString(), "Name && Transactions");
        EXPECT_EQ(pTabs->tabText(1).toStdString(), "Notes");
        // A new account is fixed, 0.00; the transactions are shown but not kept.
        EXPECT_EQ(Text(hSheet, IDC_ACCT_BALANCE), "0.00");
        EXPECT_TRUE(Enabled(hSheet, IDC_ACCT_BALANCE));
        for (int iID : {IDC_ACCT_TRANS, IDC_ACCT_ADD, IDC_ACCT_EDIT, IDC_ACCT_DELETE})
            EXPECT_FALSE(Enabled(hSheet, iID)) << iID;
        CUiScript::QueueMsgAnswer(IDOK);
        PressOk(hSheet);   // no name
        Type(hSheet, IDC_ACCT_NAME, "Cash");
        Type(hSheet, IDC_ACCT_BALANCE, "12");
        Click(hSheet, IDC_ACCT_TRANSACTIONAL);
        EXPECT_FALSE(Enabled(hSheet, IDC_ACCT_BALANCE));
        for (int iID : {IDC_ACCT_TRANS, IDC_ACCT_ADD, IDC_ACCT_EDIT, IDC_ACCT_DELETE})
            EXPECT_FALSE(Enabled(hSheet, iID)) << iID;
        ChooseTab(hSheet, "Notes");
        QTest::keyClicks(Ctrl(hSheet, 1010), "Petty cash tin");
        PressOk(hSheet);
    });
    EXPECT_EQ(Messages(), (Texts{"You must provide at least a name for the account"}));
    const CRow* pCash = Account("Cash");
    ASSERT_NE(pCash, nullptr);
    // Transactional: the balance stays as stored, 0 for a new account.
    EXPECT_EQ((*pCash)[CAccounts::TYPE].GetInt(), CAccounts::TRANSACTIONAL);
    EXPECT_EQ((*pCash)[CAccounts::BALANCE].GetInt(), 0);
    EXPECT_STREQ((*pCash)[CAccounts::NOTES].GetString(), "Petty cash tin");

    // A stored balance stays when the account becomes transactional, and
    // Cancel changes nothing.
    AddAccount("Bank", "50");
    struct Case
    {
        const char* pszWhat;
        Sheet fnSheet;
        int nType;
        int nBalance;
    } aCases[] = {
        {"cancelled",
         [](QWidget* hSheet) {
             Type(hSheet, IDC_ACCT_BALANCE, "99");
             Click(hSheet, IDC_ACCT_TRANSACTIONAL);
             Cancel(hSheet);
         },
         CAccounts::FIXED, 5000},
        {"made transactional",
         [](QWidget* hSheet) {
             Click(hSheet, IDC_ACCT_TRANSACTIONAL);
             EXPECT_EQ(Text(hSheet, IDC_ACCT_BALANCE), "50.00");
             PressOk(hSheet);
         },
         CAccounts::TRANSACTIONAL, 5000},
        {"fixed again",
         [](QWidget* hSheet) {
             EXPECT_FALSE(Enabled(hSheet, IDC_ACCT_BALANCE));
             Click(hSheet, IDC_ACCT_FIXED);
             EXPECT_TRUE(Enabled(hSheet, IDC_ACCT_BALANCE));
             Type(hSheet, IDC_ACCT_BALANCE, "-0.29");
             PressOk(hSheet);
         },
         CAccounts::FIXED, -29},
    };
    for (const Case& c : aCases)
    {
        SCOPED_TRACE(c.pszWhat);
        EditAccount("Bank", c.fnSheet);
        const CRow& rBank = *Account("Bank");
        EXPECT_EQ(rBank[CAccounts::TYPE].GetInt(), c.nType);
        EXPECT_EQ(rBank[CAccounts::BALANCE].GetInt(), c.nBalance);
        EXPECT_EQ(Total(), c.nBalance);
    }
    EXPECT_EQ(Listed(), (Texts{"Bank -0.29", "Cash 0.00", "TOTAL -0.29"}));
}
}   // namespace
