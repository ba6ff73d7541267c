// The accounts in the running program: the account sheet (its name rule,
// fixed and transactional kinds and switching between them, the
// transactions, a bank statement brought in and the reconciliation), Import
// Statement on the list, and the TOTAL row kept right after every add, edit
// and delete wherever its name sorts. (The TOTAL rows refused:
// BalSheetViewTest.)
#include "../ViewTestKit.h"

#include "app/club/Display.h"
#include "app/club/Ledger.h"
#include "app/views/money/MoneyRsc.h"
#include "support/ZoneScope.h"

#include <QDateTimeEdit>

#include <fstream>
#include <functional>

namespace
{
using Sheet = std::function<void(QWidget*)>;

// Drives the accounts view of the running program through its commands, sheets and dialogs, then
// checks what the list shows against what the database holds. Commands that open a sheet run it to
// its end before they return, so the user's part is queued beforehand as a function, and a sheet
// that opens a further dialog has that dialog's function queued from inside its own. Amounts are
// typed and shown in pounds but stored as whole pence, so 120.50 on the list is 12050 in a row.
class AccountsViewTest : public ViewTest
{
protected:
    // The function has to be queued before the command, because the command returns when the sheet
    // has closed. It must therefore end by closing the sheet, with OK or Cancel.
    void AddAccount(const Sheet& fnSheet)
    {
        Show(ACCOUNTS_VIEW);
        CDialogScript::Queue(fnSheet);
        m_oApp.Run(ID_VIEWCMD_ADD);
    }
    // An account named and given its balance, OK.
    void AddAccount(const char* pszName, const char* pszBalance)
    {
        // The pointers are captured by value and stay valid, since the sheet has closed before the
        // caller's strings can go.
        AddAccount([pszName, pszBalance](QWidget* hSheet) {
            Type(hSheet, IDC_ACCT_NAME, pszName);
            Type(hSheet, IDC_ACCT_BALANCE, pszBalance);
            PressOk(hSheet);
        });
    }
    // The edit command works on the selected item, so the view is shown and the account selected
    // by name before the command runs.
    void EditAccount(const char* pszName, const Sheet& fnSheet)
    {
        Show(ACCOUNTS_VIEW);
        Select(ACCOUNTS_VIEW, pszName);
        CDialogScript::Queue(fnSheet);
        m_oApp.Run(ID_VIEWCMD_EDIT);
    }
    // With no such control on the page in view, Ctrl records a failure and returns the dialog, so
    // the call never works on a null pointer.
    static bool Enabled(QWidget* hDialog, int iID) { return Ctrl(hDialog, iID)->isEnabled(); }
    static std::string Text(QWidget* hDialog, int iID)
    {
        // A control that is not a text box gives "(no box)", so a comparison fails with a readable
        // text instead of following a null pointer.
        auto* pBox = qobject_cast<QLineEdit*>(Ctrl(hDialog, iID));
        return pBox != nullptr ? pBox->text().toStdString() : std::string("(no box)");
    }
    // The accounts as "name balance" in list order, TOTAL among them.
    Texts Listed()
    {
        Texts vRows;
        const Texts vNames = Column(ACCOUNTS_VIEW, 0);
        const Texts vBalances = Column(ACCOUNTS_VIEW, 1);
        // Both columns come from the same list with no command run in between, so one index fits
        // both.
        for (size_t n = 0; n < vNames.size(); ++n)
            vRows.push_back(vNames[n] + " " + vBalances[n]);
        return vRows;
    }
    // Returns the first row of that name, or null. Tests look the account up again after a sheet
    // has run instead of keeping the pointer across it.
    CRow* Account(const char* pszName)
    {
        for (int n = 0; n < DB().m_oAccounts.RowCount(); ++n)
            if (CString(DB().m_oAccounts.Row(n)[CAccounts::NAME].GetString()) == pszName)
                return &DB().m_oAccounts.Row(n);
        return nullptr;
    }
    // In pence, so a list entry of "TOTAL 100.79" is 10079 here. The TOTAL row must exist, as the
    // pointer is followed unchecked.
    int Total() { return (*DB().m_oAccounts.TotalRow())[CAccounts::BALANCE].GetInt(); }
    // The account's stored transactions in the ledger's order, as
    // "day description pence [cleared]".
    Texts Lines(const char* pszName)
    {
        Texts vLines;
        const CRow* pAccount = Account(pszName);
        // An unknown name gives the same empty list as an account without lines, so tests that
        // expect no lines check the account's type and balance too.
        if (pAccount == nullptr)
            return vLines;
        // The sign tells the direction: 40.50 paid out is stored as -4050, and 25.00 paid in as
        // 2500.
        for (const CRow* pLine : CLedger::Rows(DB().m_oAcctTrans, (*pAccount)[CAccounts::ID].GetInt()))
            vLines.push_back(std::string(FormatDate(*pLine, CAcctTrans::DATE).c_str()) + " " +
                             (*pLine)[CAcctTrans::DESCRIPTION].GetString() + " " +
                             std::to_string((*pLine)[CAcctTrans::AMOUNT].GetInt()) +
                             ((*pLine)[CAcctTrans::CLEARED].GetBool() ? " cleared" : ""));
        return vLines;
    }

    // Takes day, month, year, while QDate wants them the other way round. A failed ASSERT leaves
    // just this helper, and the caller goes on.
    static void SetDate(QWidget* hDlg, int iID, int nDay, int nMonth, int nYear)
    {
        auto* pPicker = qobject_cast<QDateTimeEdit*>(Ctrl(hDlg, iID));
        ASSERT_NE(pPicker, nullptr);
        pPicker->setDate(QDate(nYear, nMonth, nDay));
    }
    // Add on the sheet: a line dated, described, paid in or paid out, OK.
    static void AddLine(QWidget* hSheet, int nDay, int nMonth, int nYear, const char* pszDescription,
                        const char* pszIn, const char* pszOut)
    {
        // Queued ahead of the click, which opens the dialog and returns after it has closed. An
        // empty amount simply clears its box, so pass a text for one of the two.
        CDialogScript::Queue([=](QWidget* hDlg) {
            SetDate(hDlg, IDC_TRANS_DATE, nDay, nMonth, nYear);
            Type(hDlg, IDC_TRANS_DESCRIPTION, pszDescription);
            Type(hDlg, IDC_TRANS_IN, pszIn);
            Type(hDlg, IDC_TRANS_OUT, pszOut);
            Click(hDlg, IDOK);
        });
        Click(hSheet, IDC_ACCT_ADD);
    }
    // Exactly one of pszIn and pszOut should hold an amount, as the dialog refuses both together.
    // The day needs its leading zeros because it is cut at fixed positions.
    struct NewLine
    {
        const char* pszDay;   // dd/mm/yyyy
        const char* pszDescription;
        const char* pszIn;
        const char* pszOut;
        bool bCleared;
    };
    // "Bank", a transactional account with the lines, added on its sheet.
    void AddBank(const std::vector<NewLine>& vLines)
    {
        // Capturing the lines by reference is enough: the sheet has closed by the time AddAccount
        // returns. The same holds for rLine in the inner function, whose dialog closes within the
        // click.
        AddAccount([&vLines](QWidget* hSheet) {
            Type(hSheet, IDC_ACCT_NAME, "Bank");
            Click(hSheet, IDC_ACCT_TRANSACTIONAL);
            for (const NewLine& rLine : vLines)
            {
                CDialogScript::Queue([&rLine](QWidget* hDlg) {
                    const std::string strDay = rLine.pszDay;
                    // "05/09/2025" gives 5 from positions 0 and 1, 9 from positions 3 and 4, and
                    // 2025 from position 6 on.
                    SetDate(hDlg, IDC_TRANS_DATE, std::stoi(strDay.substr(0, 2)), std::stoi(strDay.substr(3, 2)),
                            std::stoi(strDay.substr(6)));
                    Type(hDlg, IDC_TRANS_DESCRIPTION, rLine.pszDescription);
                    Type(hDlg, IDC_TRANS_IN, rLine.pszIn);
                    Type(hDlg, IDC_TRANS_OUT, rLine.pszOut);
                    // A new line starts out not cleared, so one click sets the mark.
                    if (rLine.bCleared)
                        Click(hDlg, IDC_TRANS_CLEARED);
                    Click(hDlg, IDOK);
                });
                Click(hSheet, IDC_ACCT_ADD);
            }
            PressOk(hSheet);
        });
    }
    // The reconciliation's three lines of figures, joined by "|".
    static std::string State(QWidget* hDlg)
    {
        // The first title is made a std::string so that the plus signs join texts instead of
        // adding pointers.
        return std::string(CWnd(Ctrl(hDlg, IDC_REC_CLEARED)).Title().c_str()) + "|" +
               CWnd(Ctrl(hDlg, IDC_REC_DIFFERENCE)).Title().c_str() + "|" +
               CWnd(Ctrl(hDlg, IDC_REC_STATE)).Title().c_str();
    }
    static void Tick(QWidget* hDlg, int nLine, bool bTicked)
    {
        auto* pList = qobject_cast<QTreeWidget*>(Ctrl(hDlg, IDC_REC_LIST));
        ASSERT_NE(pList, nullptr);
        // Changing the check state makes the list signal the change as a real tick would, and the
        // dialog's figures follow before the next State call.
        pList->topLevelItem(nLine)->setCheckState(0, bTicked ? Qt::Checked : Qt::Unchecked);
    }

    // The sheet's controls of a transactional account's lines.
    static constexpr int s_aLineCtrls[] = {IDC_ACCT_TRANS, IDC_ACCT_ADD, IDC_ACCT_EDIT, IDC_ACCT_DELETE,
                                           IDC_ACCT_IMPORT, IDC_ACCT_RECONCILE};
};

TEST_F(AccountsViewTest, TotalStaysRightWhereverItSorts)
{
    Open();
    // "Treasury" sorts after "TOTAL"; a negative balance counts.
    AddAccount("Bank", "120.5");
    AddAccount("Treasury", "0.29");
    AddAccount("Overdraft", "-20");
    // 120.50 + 0.29 - 20.00 = 100.79. The TOTAL row stands between two accounts here, so its sum
    // cannot depend on its being the last row.
    EXPECT_EQ(Listed(), (Texts{"Bank 120.50", "Overdraft -20.00", "TOTAL 100.79", "Treasury 0.29"}));
    // The account added last is the selected one, though sorting put it in the middle.
    EXPECT_EQ(Selected(ACCOUNTS_VIEW), "Overdraft");
    EXPECT_EQ(Total(), 10079);

    EditAccount("Treasury", [](QWidget* hSheet) {
        EXPECT_EQ(CWnd(hSheet).Title(), "Edit Account");
        EXPECT_EQ(Text(hSheet, IDC_ACCT_BALANCE), "0.29");
        Type(hSheet, IDC_ACCT_NAME, "Tills");
        Type(hSheet, IDC_ACCT_BALANCE, "5");
        PressOk(hSheet);
    });
    // The new name moves the account from below TOTAL to above it, as "Tills" sorts before "TOTAL"
    // when case is ignored. The sum follows: 120.50 - 20.00 + 5.00 = 105.50.
    EXPECT_EQ(Listed(), (Texts{"Bank 120.50", "Overdraft -20.00", "Tills 5.00", "TOTAL 105.50"}));
    EXPECT_EQ(Selected(ACCOUNTS_VIEW), "Tills");

    Select(ACCOUNTS_VIEW, "Overdraft");
    CUiScript::QueueMsgAnswer(IDYES);
    m_oApp.Run(ID_VIEWCMD_DELETE);
    EXPECT_EQ(Messages(), (Texts{"Delete the account: Overdraft?"}));
    // Taking away a negative balance raises the total by 20.00, from 105.50 to 125.50.
    EXPECT_EQ(Listed(), (Texts{"Bank 120.50", "Tills 5.00", "TOTAL 125.50"}));
    // Messages pile up until a reset; without it the next comparison would also see the question
    // just checked.
    CUiScript::Reset();

    CUiScript::QueueMsgAnswer(IDYES);
    m_oApp.Run(ID_VIEWCMD_DELALL);
    EXPECT_EQ(Messages(), (Texts{"Delete ALL items?"}));
    // Delete All spares the TOTAL row and brings it down to zero.
    EXPECT_EQ(Listed(), (Texts{"TOTAL 0.00"}));
    // With nothing but the TOTAL row left, Add is the one command of the range still enabled.
    EXPECT_EQ(MenuStates(), "1000000");
}

TEST_F(AccountsViewTest, SheetRulesAndSwitchingKinds)
{
    // Opening lines are dated today, so the day has to be fixed for "02/10/25" to come out. The
    // object stays in scope to the end because the later cases create an opening line as well.
    const CZoneScope oZone("Europe/London", 1759392000);   // 2025-10-02 09:00 in London
    Open();
    AddAccount([](QWidget* hSheet) {
        EXPECT_EQ(CWnd(hSheet).Title(), "Add An Account");
        auto* pTabs = hSheet->findChild<QTabWidget*>();
        ASSERT_EQ(pTabs->count(), 2);
        // The doubled ampersand is how Qt shows a plain "&" on a tab; a single one would mark a
        // shortcut key.
        EXPECT_EQ(pTabs->tabText(0).toStdString(), "Name && Transactions");
        EXPECT_EQ(pTabs->tabText(1).toStdString(), "Notes");
        // A new account is fixed, 0.00: a typed balance and no transactions.
        EXPECT_EQ(Text(hSheet, IDC_ACCT_BALANCE), "0.00");
        EXPECT_TRUE(Enabled(hSheet, IDC_ACCT_BALANCE));
        for (int iID : s_aLineCtrls)
            EXPECT_FALSE(Enabled(hSheet, iID)) << iID;
        // The answer must be waiting before OK is pressed. The sheet refuses to close without a
        // name and stays open for the steps that follow.
        CUiScript::QueueMsgAnswer(IDOK);
        PressOk(hSheet);   // no name
        Type(hSheet, IDC_ACCT_NAME, "Cash");
        Type(hSheet, IDC_ACCT_BALANCE, "12");
        // Transactional: the balance typed goes on as the opening line, today.
        Click(hSheet, IDC_ACCT_TRANSACTIONAL);
        EXPECT_FALSE(Enabled(hSheet, IDC_ACCT_BALANCE));
        for (int iID : s_aLineCtrls)
            EXPECT_TRUE(Enabled(hSheet, iID)) << iID;
        // The columns are date, description, reference, amount, cleared mark and running balance;
        // the reference is empty here.
        EXPECT_EQ(ListRows(hSheet, IDC_ACCT_TRANS), (Texts{"02/10/25|Opening balance||12.00|Yes|12.00"}));
        EXPECT_EQ(Text(hSheet, IDC_ACCT_BALANCE), "12.00");
        // Ctrl searches just the page in view, so the Notes tab has to be chosen before its box
        // can be found.
        ChooseTab(hSheet, "Notes");
        QTest::keyClicks(Ctrl(hSheet, 1010), "Petty cash tin");
        PressOk(hSheet);
    });
    EXPECT_EQ(Messages(), (Texts{"You must provide at least a name for the account"}));
    CUiScript::Reset();
    const CRow* pCash = Account("Cash");
    ASSERT_NE(pCash, nullptr);
    EXPECT_EQ((*pCash)[CAccounts::TYPE].GetInt(), CAccounts::TRANSACTIONAL);
    EXPECT_EQ((*pCash)[CAccounts::BALANCE].GetInt(), 1200);
    EXPECT_STREQ((*pCash)[CAccounts::NOTES].GetString(), "Petty cash tin");
    EXPECT_EQ(Lines("Cash"), (Texts{"02/10/25 Opening balance 1200 cleared"}));

    // A fixed balance stays when the account becomes transactional, and
    // Cancel changes nothing; made fixed again, after a question, the
    // account keeps its balance and loses its lines.
    AddAccount("Bank", "50");
    // The cases run in this order on the same account, each starting from what the one before
    // left: fixed at 50.00, then transactional with one line, then fixed again. Moving one changes
    // what the next begins with.
    struct Case
    {
        const char* pszWhat;
        Sheet fnSheet;
        int nType;
        int nBalance;
        Texts vLines;
    } aCases[] = {
        {"cancelled",
         [](QWidget* hSheet) {
             // The typed 99 and the switch of kind are both dropped by Cancel, so the row still
             // reads 5000, fixed, without lines.
             Type(hSheet, IDC_ACCT_BALANCE, "99");
             Click(hSheet, IDC_ACCT_TRANSACTIONAL);
             Cancel(hSheet);
         },
         CAccounts::FIXED, 5000, {}},
        {"made transactional",
         [](QWidget* hSheet) {
             // The balance of 50.00 turns into a cleared opening line, so the account's worth is
             // the same before and after the switch.
             Click(hSheet, IDC_ACCT_TRANSACTIONAL);
             EXPECT_EQ(Text(hSheet, IDC_ACCT_BALANCE), "50.00");
             PressOk(hSheet);
         },
         CAccounts::TRANSACTIONAL, 5000, {"02/10/25 Opening balance 5000 cleared"}},
        {"not made fixed",
         [](QWidget* hSheet) {
             CUiScript::QueueMsgAnswer(IDNO);
             Click(hSheet, IDC_ACCT_FIXED);
             // Answering No must put the choice back: the button clicked was Fixed, yet
             // Transactional is the one checked, and the line is still listed.
             EXPECT_TRUE(qobject_cast<QAbstractButton*>(Ctrl(hSheet, IDC_ACCT_TRANSACTIONAL))->isChecked());
             EXPECT_EQ(ListRows(hSheet, IDC_ACCT_TRANS).size(), 1u);
             PressOk(hSheet);
         },
         CAccounts::TRANSACTIONAL, 5000, {"02/10/25 Opening balance 5000 cleared"}},
        {"fixed again",
         [](QWidget* hSheet) {
             EXPECT_FALSE(Enabled(hSheet, IDC_ACCT_BALANCE));
             CUiScript::QueueMsgAnswer(IDYES);
             Click(hSheet, IDC_ACCT_FIXED);
             EXPECT_TRUE(Enabled(hSheet, IDC_ACCT_BALANCE));
             // The line is gone but its sum stays behind as the typed balance, which can be edited
             // again.
             EXPECT_EQ(Text(hSheet, IDC_ACCT_BALANCE), "50.00");
             EXPECT_EQ(ListRows(hSheet, IDC_ACCT_TRANS), Texts{});
             // An awkward amount on purpose: 0.29 times 100 falls just under 29 in binary floating
             // point, so a conversion that cut the fraction off would store -28 instead of -29.
             Type(hSheet, IDC_ACCT_BALANCE, "-0.29");
             PressOk(hSheet);
         },
         CAccounts::FIXED, -29, {}},
    };
    for (const Case& c : aCases)
    {
        SCOPED_TRACE(c.pszWhat);
        EditAccount("Bank", c.fnSheet);
        // Fetched afresh in each round, after the sheet has stored its changes.
        const CRow& rBank = *Account("Bank");
        EXPECT_EQ(rBank[CAccounts::TYPE].GetInt(), c.nType);
        EXPECT_EQ(rBank[CAccounts::BALANCE].GetInt(), c.nBalance);
        EXPECT_EQ(Lines("Bank"), c.vLines);
        // The 1200 is the balance of Cash, untouched throughout. In the last case -29 + 1200 =
        // 1171, which the list shows as 11.71.
        EXPECT_EQ(Total(), c.nBalance + 1200);
    }
    // The question was asked twice, once answered No and once Yes; messages are not reset between
    // the cases, so both are still here.
    EXPECT_EQ(Messages(), (Texts{"Make the account fixed? Its 1 transaction will be deleted; its balance stays £50.00.",
                                 "Make the account fixed? Its 1 transaction will be deleted; its balance stays £50.00."}));
    EXPECT_EQ(Listed(), (Texts{"Bank -0.29", "Cash 12.00", "TOTAL 11.71"}));
}

// The transactions through the sheet's buttons, a double-click and Return:
// the list, its running balance and the cleared balance change at once;
// OK stores the lines, the account's balance and the TOTAL row; Cancel
// stores nothing.
TEST_F(AccountsViewTest, TransactionsAddedEditedAndDeletedMoveEveryBalance)
{
    Open();
    AddAccount("Cash", "10");
    AddAccount([](QWidget* hSheet) {
        Type(hSheet, IDC_ACCT_NAME, "Bank");
        Click(hSheet, IDC_ACCT_TRANSACTIONAL);
        // The new account stood at 0.00 when it became transactional, and a zero balance makes no
        // opening line.
        EXPECT_EQ(ListRows(hSheet, IDC_ACCT_TRANS), Texts{});
        // With no line in the list there is nothing to edit or delete, so these two buttons wait
        // for the first one.
        EXPECT_FALSE(Enabled(hSheet, IDC_ACCT_EDIT));
        EXPECT_FALSE(Enabled(hSheet, IDC_ACCT_DELETE));
        // The dialog's rules: a description, and one amount, in or out.
        CDialogScript::Queue([](QWidget* hDlg) {
            EXPECT_EQ(CWnd(hDlg).Title(), "Add A Transaction");
            SetDate(hDlg, IDC_TRANS_DATE, 1, 9, 2025);
            Type(hDlg, IDC_TRANS_IN, "150.00");
            // The first OK is refused for want of a description, the second because both amounts
            // are filled. The dialog stays open each time, so the same function goes on to correct
            // it, and each alert needs its own answer queued beforehand.
            CUiScript::QueueMsgAnswer(IDOK);
            Click(hDlg, IDOK);
            Type(hDlg, IDC_TRANS_DESCRIPTION, "Subs paid in");
            Type(hDlg, IDC_TRANS_OUT, "1");
            CUiScript::QueueMsgAnswer(IDOK);
            Click(hDlg, IDOK);
            Type(hDlg, IDC_TRANS_OUT, "");
            Type(hDlg, IDC_TRANS_REFERENCE, "100471");
            Click(hDlg, IDC_TRANS_CLEARED);
            Click(hDlg, IDOK);
        });
        Click(hSheet, IDC_ACCT_ADD);
        // Entered before the line of 5 September on purpose: the list has to order lines by date,
        // and the running balance must follow that order, 150.00, 175.00, 134.50.
        AddLine(hSheet, 20, 9, 2025, "Pitch hire", "", "40.50");
        AddLine(hSheet, 5, 9, 2025, "Raffle", "25", "");
        EXPECT_EQ(ListRows(hSheet, IDC_ACCT_TRANS), (Texts{"01/09/25|Subs paid in|100471|150.00|Yes|150.00",
                                                           "05/09/25|Raffle||25.00||175.00",
                                                           "20/09/25|Pitch hire||-40.50||134.50"}));
        EXPECT_EQ(Text(hSheet, IDC_ACCT_BALANCE), "134.50");
        // The two parts add up to the balance: 150.00 is cleared, and 25.00 - 40.50 = -15.50 is
        // not, which makes 134.50.
        EXPECT_EQ(CWnd(Ctrl(hSheet, IDC_ACCT_CLEARED)).Title(), "Cleared balance: £150.00    Not cleared: £-15.50");
        PressOk(hSheet);
    });
    EXPECT_EQ(Messages(), (Texts{"You must provide a description of the transaction.",
                                 "Give either the amount paid in or the amount paid out, not both."}));
    EXPECT_EQ(Listed(), (Texts{"Bank 134.50", "Cash 10.00", "TOTAL 144.50"}));
    EXPECT_EQ(Lines("Bank"), (Texts{"01/09/25 Subs paid in 15000 cleared", "05/09/25 Raffle 2500",
                                    "20/09/25 Pitch hire -4050"}));

    EditAccount("Bank", [](QWidget* hSheet) {
        // The newest line is selected; a double-click edits the one clicked.
        auto* pList = qobject_cast<QTreeWidget*>(Ctrl(hSheet, IDC_ACCT_TRANS));
        ASSERT_NE(pList, nullptr);
        // Three lines are listed, so index 2 is the last by date.
        EXPECT_EQ(pList->indexOfTopLevelItem(pList->currentItem()), 2);
        CDialogScript::Queue([](QWidget* hDlg) {
            EXPECT_EQ(CWnd(hDlg).Title(), "Edit Transaction");
            // The stored sign decides which box is filled: a positive amount appears under paid in
            // and leaves paid out empty.
            EXPECT_EQ(Text(hDlg, IDC_TRANS_IN), "25.00");
            EXPECT_EQ(Text(hDlg, IDC_TRANS_OUT), "");
            Type(hDlg, IDC_TRANS_IN, "30");
            Click(hDlg, IDOK);
        });
        // Emitting the signal does not move the selection as a real double-click would, so the
        // line is selected first.
        SelectLine(hSheet, IDC_ACCT_TRANS, 1);
        emit pList->itemDoubleClicked(pList->topLevelItem(1), 0);
        // Return edits the selected line and leaves the sheet open.
        CDialogScript::Queue([](QWidget* hDlg) {
            // Stored as -4050, the amount appears here without its sign.
            EXPECT_EQ(Text(hDlg, IDC_TRANS_OUT), "40.50");
            Type(hDlg, IDC_TRANS_OUT, "45");
            Click(hDlg, IDC_TRANS_CLEARED);
            Click(hDlg, IDOK);
        });
        SelectLine(hSheet, IDC_ACCT_TRANS, 2);
        // The key goes to the list, which must have the focus. Return in a dialog commonly presses
        // the default button, so the check below makes sure that the sheet has not closed.
        pList->setFocus();
        QTest::keyClick(pList, Qt::Key_Return);
        EXPECT_TRUE(hSheet->isVisible());
        // Both edits reach every later balance: 150.00 + 30.00 = 180.00, and 180.00 - 45.00 =
        // 135.00.
        EXPECT_EQ(ListRows(hSheet, IDC_ACCT_TRANS), (Texts{"01/09/25|Subs paid in|100471|150.00|Yes|150.00",
                                                           "05/09/25|Raffle||30.00||180.00",
                                                           "20/09/25|Pitch hire||-45.00|Yes|135.00"}));
        // Delete: the line goes, the one after it is selected.
        SelectLine(hSheet, IDC_ACCT_TRANS, 0);
        Click(hSheet, IDC_ACCT_DELETE);
        // With the first line gone the running balance starts from zero again: 30.00, then 30.00 -
        // 45.00 = -15.00.
        EXPECT_EQ(ListRows(hSheet, IDC_ACCT_TRANS), (Texts{"05/09/25|Raffle||30.00||30.00",
                                                           "20/09/25|Pitch hire||-45.00|Yes|-15.00"}));
        EXPECT_EQ(pList->indexOfTopLevelItem(pList->currentItem()), 0);
        EXPECT_EQ(Text(hSheet, IDC_ACCT_BALANCE), "-15.00");
        PressOk(hSheet);
    });
    EXPECT_EQ(Listed(), (Texts{"Bank -15.00", "Cash 10.00", "TOTAL -5.00"}));
    EXPECT_EQ(Lines("Bank"), (Texts{"05/09/25 Raffle 3000", "20/09/25 Pitch hire -4500 cleared"}));

    // Cancel: whatever the sheet did to the lines is not kept.
    EditAccount("Bank", [](QWidget* hSheet) {
        // A line is selected as soon as the sheet opens, so Delete works without selecting one
        // first.
        Click(hSheet, IDC_ACCT_DELETE);
        AddLine(hSheet, 1, 10, 2025, "Kit", "", "300");
        Cancel(hSheet);
    });
    // The sheet's changes reach the tables at OK alone, so the list, the TOTAL row and the lines
    // below are as before.
    EXPECT_EQ(Listed(), (Texts{"Bank -15.00", "Cash 10.00", "TOTAL -5.00"}));
    EXPECT_EQ(Lines("Bank"), (Texts{"05/09/25 Raffle 3000", "20/09/25 Pitch hire -4500 cleared"}));
}

// A bank statement brought in on the sheet (a signed amount, ISO days,
// "£1,250.00", a line the account holds, a line with no amount, a balance
// column), then the account reconciled with the bank: "Reconciled" only
// when the difference is 0.
TEST_F(AccountsViewTest, AStatementImportedOnTheSheetAndTheAccountReconciled)
{
    Open();
    // The cleared mark differs on purpose: the second line is also in the statement, and the
    // import has to mark it cleared instead of adding it twice.
    AddBank({{"01/09/2025", "Opening balance", "100", "", true}, {"05/09/2025", "SUBS A SMITH", "25", "", false}});
    const std::string strCsv = m_oDir.File("statement.csv");
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the import reads it. Binary mode keeps the line ends as written, and the quotes keep the
    // comma of "£1,250.00" inside one field.
    std::ofstream(strCsv, std::ios::binary) << "Date,Description,Amount,Balance\r\n"
                                               "2025-09-05,SUBS A SMITH,25.00,125.00\r\n"
                                               "2025-09-06,RED LION SPONSOR,\"£1,250.00\",1375.00\r\n"
                                               "2025-09-07,NO AMOUNT,,1375.00\r\n"
                                               "2025-09-10,PITCH HIRE,-70.00,1305.00\r\n";
    EditAccount("Bank", [&strCsv](QWidget* hSheet) {
        // Import asks for the file first and then shows its preview, so both answers are queued
        // before the button is clicked.
        CFileDialog::QueueAnswer({true, strCsv.c_str()});
        CDialogScript::Queue([](QWidget* hDlg) {
            EXPECT_EQ(CWnd(hDlg).Title(), "Import Statement into Bank");
            EXPECT_EQ(CWnd(Ctrl(hDlg, IDC_STMT_SUMMARY)).Title(),
                      "statement.csv: 2 lines to add, 1 already in the account, 1 refused.");
            EXPECT_EQ(ListRows(hDlg, IDC_STMT_REFUSED),
                      (Texts{"Line 2: already in the account (05/09/2025, \"SUBS A SMITH\", 25.00): skipped, and marked "
                             "cleared.",
                             "Line 4: there is no amount."}));
            // 100.00 opening, 25.00 newly marked, 1250.00 and -70.00 added make 1305.00, the
            // balance in the statement's last line.
            EXPECT_EQ(CWnd(Ctrl(hDlg, IDC_STMT_BALANCE)).Title(),
                      "The statement's closing balance is £1305.00; the account's cleared balance after the import "
                      "is £1305.00: they agree.");
            Click(hDlg, IDOK);
        });
        Click(hSheet, IDC_ACCT_IMPORT);
        // Imported lines arrive cleared, and the line held before has gained its mark while
        // staying a single line.
        EXPECT_EQ(ListRows(hSheet, IDC_ACCT_TRANS), (Texts{"01/09/25|Opening balance||100.00|Yes|100.00",
                                                           "05/09/25|SUBS A SMITH||25.00|Yes|125.00",
                                                           "06/09/25|RED LION SPONSOR||1250.00|Yes|1375.00",
                                                           "10/09/25|PITCH HIRE||-70.00|Yes|1305.00"}));
        // The statement's balance is offered; a line unticked is a difference.
        CDialogScript::Queue([](QWidget* hDlg) {
            EXPECT_EQ(Text(hDlg, IDC_REC_STATEMENT), "1305.00");
            EXPECT_EQ(State(hDlg), "Cleared balance: £1305.00    Statement balance: £1305.00|Difference: £0.00|"
                                   "Reconciled");
            Tick(hDlg, 3, false);
            EXPECT_EQ(State(hDlg), "Cleared balance: £1375.00    Statement balance: £1305.00|Difference: £-70.00|"
                                   "Not reconciled");
            // The figures also follow the typed balance: the line is still unticked, but the two
            // sides agree again at 1375.00.
            Type(hDlg, IDC_REC_STATEMENT, "1375");
            EXPECT_EQ(State(hDlg), "Cleared balance: £1375.00    Statement balance: £1375.00|Difference: £0.00|"
                                   "Reconciled");
            Click(hDlg, IDOK);
        });
        Click(hSheet, IDC_ACCT_RECONCILE);
        // OK carried the unticked mark back to the sheet. The two figures still add up to the
        // account's balance, 1305.00.
        EXPECT_EQ(CWnd(Ctrl(hSheet, IDC_ACCT_CLEARED)).Title(), "Cleared balance: £1375.00    Not cleared: £-70.00");
        // Cancel in the reconciliation keeps the marks as they were.
        CDialogScript::Queue([](QWidget* hDlg) {
            Tick(hDlg, 0, false);
            Cancel(hDlg);
        });
        Click(hSheet, IDC_ACCT_RECONCILE);
        PressOk(hSheet);
    });
    // The opening line is still cleared, so the tick removed before Cancel was not kept, while the
    // pitch hire unticked before OK has lost its mark.
    EXPECT_EQ(Lines("Bank"), (Texts{"01/09/25 Opening balance 10000 cleared", "05/09/25 SUBS A SMITH 2500 cleared",
                                    "06/09/25 RED LION SPONSOR 125000 cleared", "10/09/25 PITCH HIRE -7000"}));
    // The balance counts lines whether cleared or not, so the reconciliation did not move it.
    EXPECT_EQ(Listed(), (Texts{"Bank 1305.00", "TOTAL 1305.00"}));
}

// Import Statement on the list: for a transactional account only, paid in
// and out columns with days as day/month/year; the account's and the
// TOTAL row's balances move at once. Deleting the account says its lines go.
TEST_F(AccountsViewTest, AStatementImportedFromTheListAndTheAccountDeleted)
{
    Open();
    AddAccount("Cash", "10");
    AddBank({{"01/09/2025", "Opening balance", "100", "", true}});
    Select(ACCOUNTS_VIEW, "Cash");
    // Cash is a fixed account, so an alert is expected before any file is asked for; that is why
    // no file answer is queued.
    CUiScript::QueueMsgAnswer(IDOK);
    m_oApp.Run(ID_VIEWCMD_MISC);
    EXPECT_EQ(Messages(),
              (Texts{"A statement is brought into a transactional account: make Cash transactional on its sheet first."}));
    CUiScript::Reset();

    const std::string strCsv = m_oDir.File("bank.csv");
    // This layout has no signed amount: the filled column gives the direction, so 120.00 under
    // "Paid out" is stored as -12000.
    std::ofstream(strCsv, std::ios::binary) << "Transaction Date,Details,Paid in,Paid out\r\n"
                                               "12/09/2025,KIT ORDER,,120.00\r\n"
                                               "15/09/2025,SUBS,40.00,\r\n"
                                               "15/09/2025,SUBS,40.00,\r\n";
    Select(ACCOUNTS_VIEW, "Bank");
    CFileDialog::QueueAnswer({true, strCsv.c_str()});
    CDialogScript::Queue([](QWidget* hDlg) {
        // Two like lines of one statement are two payments.
        EXPECT_EQ(CWnd(Ctrl(hDlg, IDC_STMT_SUMMARY)).Title(), "bank.csv: 3 lines to add, 0 already in the account, 0 refused.");
        Click(hDlg, IDOK);
    });
    m_oApp.Run(ID_VIEWCMD_MISC);
    // 100.00 - 120.00 + 40.00 + 40.00 = 60.00, and 10.00 from Cash makes the total 70.00.
    EXPECT_EQ(Listed(), (Texts{"Bank 60.00", "Cash 10.00", "TOTAL 70.00"}));
    EXPECT_EQ(Lines("Bank"), (Texts{"01/09/25 Opening balance 10000 cleared", "12/09/25 KIT ORDER -12000 cleared",
                                    "15/09/25 SUBS 4000 cleared", "15/09/25 SUBS 4000 cleared"}));
    // Cancel in the preview adds nothing.
    CFileDialog::QueueAnswer({true, strCsv.c_str()});
    CDialogScript::Queue([](QWidget* hDlg) { Cancel(hDlg); });
    m_oApp.Run(ID_VIEWCMD_MISC);
    EXPECT_EQ(Lines("Bank").size(), 4u);

    CUiScript::QueueMsgAnswer(IDYES);
    // Bank is still the selected account after the two imports, so Delete applies to it without
    // another Select.
    m_oApp.Run(ID_VIEWCMD_DELETE);
    // The four are the opening line and the three imported ones. The refusal for Cash was reset
    // above, and the imports raised no message box, so this question stands alone.
    EXPECT_EQ(Messages(), (Texts{"Delete the account: Bank? Its 4 transactions will be deleted with it."}));
    EXPECT_EQ(Listed(), (Texts{"Cash 10.00", "TOTAL 10.00"}));
    // Cash is fixed and has no lines, so once Bank's are deleted with it the table must be empty.
    EXPECT_EQ(DB().m_oAcctTrans.RowCount(), 0);
}
}   // namespace
