// The balance sheet in the running program: items added and edited with the
// item sheet (its Income and Expenses pages with their lines, the member's
// subs and expense dialogs), the sums every OK recomputes (the item, the
// TOTAL row, the members' balances and the members list), Cancel, the
// expense types dialog, and the TOTAL row refused.
#include "../ViewTestKit.h"

#include "app/club/ClubFile.h"
#include "app/views/lists/ViewRsc.h"
#include "app/views/money/MoneyRsc.h"

#include <QComboBox>
#include <QListWidget>

#include <functional>

namespace
{
using Sheet = std::function<void(QWidget*)>;

// Drives the balance sheet as a user would and checks that the club's tables, the lists and the
// messages agree. A dialog runs inside the command or click that opens it, so its script and the
// answers to its messages are queued before that call, and a dialog opened from the sheet is
// queued from within the sheet's own script. AddItem and EditItem run such a script, and the line
// helpers are the steps it is built from. Once the command has returned, the reading helpers take
// whole pence from the database, while the views are read as the text they show.
class BalSheetViewTest : public ViewTest
{
protected:
    // Adds an item with fnSheet as the user of its sheet, who has named it
    // and ends the sheet himself.
    void AddItem(const char* pszName, const Sheet& fnSheet)
    {
        // The Add command belongs to whichever view is in front (the accounts test uses the same
        // command), so the balance sheet has to be shown first.
        Show(BALSHEET_VIEW);
        CDialogScript::Queue([pszName, fnSheet](QWidget* hSheet) {
            Type(hSheet, IDC_ITEM_NAME, pszName);
            fnSheet(hSheet);
        });
        // Returns after the sheet has ended, so a caller can check the database on its next line
        // and a script may capture the caller's locals by reference.
        m_oApp.Run(ID_VIEWCMD_ADD);
    }
    void EditItem(const char* pszName, const Sheet& fnSheet)
    {
        Show(BALSHEET_VIEW);
        // Edit works on the selected row, so the item is looked up by the name it has now; an item
        // renamed by an earlier edit has to be given its new name.
        Select(BALSHEET_VIEW, pszName);
        CDialogScript::Queue(fnSheet);
        m_oApp.Run(ID_VIEWCMD_EDIT);
    }

    static std::string Text(QWidget* hDialog, int iID)
    {
        auto* pBox = qobject_cast<QLineEdit*>(Ctrl(hDialog, iID));
        // A control that is missing or is no line edit gives a text no amount box would hold, so
        // the comparison in the test fails with a readable value instead of a null pointer being
        // used.
        return pBox != nullptr ? pBox->text().toStdString() : std::string("(no box)");
    }
    static bool Enabled(QWidget* hDialog, int iID) { return Ctrl(hDialog, iID)->isEnabled(); }
    static Texts Items(QWidget* hDialog, int iID)
    {
        Texts vItems;
        // A control that is not a combo box gives an empty list, which differs from the lists of
        // names the tests expect.
        if (auto* pCombo = qobject_cast<QComboBox*>(Ctrl(hDialog, iID)))
            for (int n = 0; n < pCombo->count(); ++n)
                vItems.push_back(pCombo->itemText(n).toStdString());
        return vItems;
    }

    // The next member's subs dialog: the member (adding), the fee and the
    // payment typed, OK.
    static void NextSubs(const char* pszMember, const char* pszFee, const char* pszPaid)
    {
        // Only queues the script: the dialog appears when the caller then clicks Add or Edit. A
        // null member leaves the choice as the dialog opened it, which suits editing, where the
        // member box is disabled.
        CDialogScript::Queue([pszMember, pszFee, pszPaid](QWidget* hDialog) {
            if (pszMember != nullptr)
                Choose(hDialog, IDC_SUBS_MEMBER, pszMember);
            Type(hDialog, IDC_SUBS_FEE, pszFee);
            Type(hDialog, IDC_LINE_PAID, pszPaid);
            Click(hDialog, IDOK);
        });
    }
    static void NextExpense(const char* pszType, const char* pszPaid)
    {
        CDialogScript::Queue([pszType, pszPaid](QWidget* hDialog) {
            // The type has to be chosen before the amount is typed, because choosing one writes
            // its default into the paid box and would overwrite the amount.
            if (pszType != nullptr)
                Choose(hDialog, IDC_EXPENSE_TYPE, pszType);
            Type(hDialog, IDC_LINE_PAID, pszPaid);
            Click(hDialog, IDOK);
        });
    }
    // On the Income page, from players, one line added.
    static void AddSubs(QWidget* hSheet, const char* pszMember, const char* pszFee, const char* pszPaid)
    {
        ChooseTab(hSheet, "Income");
        // The Add button is disabled until the income comes from players, so this click has to
        // come before the one on Add. Clicking it again on a sheet that already has lines keeps
        // them.
        Click(hSheet, IDC_INC_PLAYERS);
        // Queued before the click on Add, which opens the dialog and comes back only when it is
        // closed.
        NextSubs(pszMember, pszFee, pszPaid);
        Click(hSheet, IDC_INC_ADD);
    }

    // On the Expenses page, various expenses, one line added.
    static void AddExpense(QWidget* hSheet, const char* pszType, const char* pszPaid)
    {
        ChooseTab(hSheet, "Expenses");
        // As with income, the page's lines can be added only after this kind of expenditure is
        // chosen.
        Click(hSheet, IDC_EXP_VARIOUS);
        NextExpense(pszType, pszPaid);
        Click(hSheet, IDC_EXP_ADD);
    }

    // Finds an item by its exact name and returns the row itself, not a copy. If several items
    // share the name, the last one wins, as the loop does not stop at a match.
    CRow& Item(const char* pszName)
    {
        CRow* pItem = nullptr;
        for (int n = 0; n < DB().m_oBalanceSheet.RowCount(); ++n)
            if (CString(DB().m_oBalanceSheet.Row(n)[CBalSheet::NAME].GetString()) == pszName)
                pItem = &DB().m_oBalanceSheet.Row(n);
        // A missing item is recorded as a failure naming it, and the null row is returned so that
        // the caller has something to read and the test can go on to its other checks.
        EXPECT_NE(pItem, nullptr) << pszName;
        return pItem != nullptr ? *pItem : DB().m_oBalanceSheet.NullRow();
    }
    // Credit, debit and balance of a row, in pence.
    static std::vector<int> Sums(const CRow& rItem)
    {
        // The balance is read as stored, not worked out here, so a test that expects {750, 2000,
        // -1250} also checks that the program did the subtraction.
        return {rItem[CBalSheet::CREDIT_TOTAL].GetInt(), rItem[CBalSheet::DEBIT_TOTAL].GetInt(),
                rItem[CBalSheet::BALANCE].GetInt()};
    }
    // TOTAL is a stored row of the same table, with the same columns as an item, so it can be read
    // by the same helper.
    std::vector<int> TotalSums() { return Sums(*DB().m_oBalanceSheet.TotalRow()); }
    // Each line of a table as "ItemID:MemberID/TypeID:amounts...".
    static Texts LinesOf(const CTable& rLines)
    {
        Texts vLines;
        for (int n = 0; n < rLines.RowCount(); ++n)
        {
            std::string strLine;
            // Joins the columns in table order as plain integers, so two tables can be compared
            // whole and a difference is readable. A subs line for item 2, member 3, with fee and
            // payment of 150.00 reads "2:3:15000:15000".
            for (int i = 0; i < rLines.ColumnCount(); ++i)
                strLine += (i > 0 ? ":" : "") + std::to_string(rLines.Row(n)[i].GetInt());
            vLines.push_back(strLine);
        }
        return vLines;
    }
    // Returns a pointer into the table, so a test can set a type's default through it, or null
    // when no type has the name. Callers use the null to check that a type is gone.
    CRow* ExpenseType(const char* pszName)
    {
        for (int n = 0; n < DB().m_oExpenseTypes.RowCount(); ++n)
            if (CString(DB().m_oExpenseTypes.Row(n)[CExpenseTypes::NAME].GetString()) == pszName)
                return &DB().m_oExpenseTypes.Row(n);
        return nullptr;
    }
    // Looks a member up by surname alone, although the dialogs offer "Smith, Ann". The result is
    // in pence and negative when the member owes money.
    int MemberBalance(const char* pszSurname)
    {
        for (int n = 0; n < DB().m_oMembers.RowCount(); ++n)
            if (CString(DB().m_oMembers.Row(n)[CMembers::SURNAME].GetString()) == pszSurname)
                return DB().m_oMembers.Row(n)[CMembers::BALANCE].GetInt();
        // The failure is recorded before 0 is returned, so a misspelt surname cannot pass for a
        // settled balance.
        ADD_FAILURE() << pszSurname;
        return 0;
    }

    // A match with Ann Smith's fee 10.00 of which she paid 7.50, and the
    // pitch hire of 20.00.
    void AddMatch()
    {
        AddItem("Match", [](QWidget* hSheet) {
            AddSubs(hSheet, "Smith, Ann", "10", "7.5");
            AddExpense(hSheet, "Pitch Hire", "20");
            PressOk(hSheet);
        });
    }
};

TEST_F(BalSheetViewTest, SheetShowsItsPagesAndTexts)
{
    Open();
    Show(BALSHEET_VIEW);
    CDialogScript::Queue([](QWidget* hSheet) {
        EXPECT_EQ(CWnd(hSheet).Title(), "Add A Balance Sheet Item");
        auto* pTabs = hSheet->findChild<QTabWidget*>();
        // An assertion that fails in here leaves only the script, not the test function, because
        // the script is a function of its own.
        ASSERT_EQ(pTabs->count(), 4);
        EXPECT_EQ(pTabs->tabText(0).toStdString(), "Item Details");
        EXPECT_EQ(pTabs->tabText(1).toStdString(), "Income");
        EXPECT_EQ(pTabs->tabText(2).toStdString(), "Expenses");
        EXPECT_EQ(pTabs->tabText(3).toStdString(), "Notes");
        auto* pTypes = qobject_cast<QComboBox*>(Ctrl(hSheet, IDC_ITEM_TYPE));
        ASSERT_EQ(pTypes->count(), 3);
        EXPECT_EQ(pTypes->currentText().toStdString(), "Other");
        // No name: refused on OK, on the page.
        PressOk(hSheet);
        EXPECT_EQ(CRunningApp::LastMessage(), "You must provide at least a name for the item");
        // The refused OK left the sheet open, so the same script can go on and fill in what was
        // missing.
        Type(hSheet, IDC_ITEM_NAME, "Training 1");
        Choose(hSheet, IDC_ITEM_TYPE, "Training");
        ChooseTab(hSheet, "Income");
        // A new item has no income: nothing to edit.
        EXPECT_EQ(Text(hSheet, IDC_INC_AMOUNT), "0.00");
        // With no income the amount, the list and its three buttons are disabled together;
        // choosing players below enables Add, while Edit stays disabled because there is no line
        // to work on.
        for (int iID : {IDC_INC_AMOUNT, IDC_INC_LIST, IDC_INC_ADD, IDC_INC_EDIT, IDC_INC_DELETE})
            EXPECT_FALSE(Enabled(hSheet, iID)) << iID;
        // From players with no lines: 0.00, shown, not typed.
        Click(hSheet, IDC_INC_PLAYERS);
        EXPECT_EQ(Text(hSheet, IDC_INC_AMOUNT), "0.00");
        EXPECT_FALSE(Enabled(hSheet, IDC_INC_AMOUNT));
        EXPECT_TRUE(Enabled(hSheet, IDC_INC_ADD));
        EXPECT_FALSE(Enabled(hSheet, IDC_INC_EDIT));
        PressOk(hSheet);
    });
    // Answers the one message of this run, the refusal of the nameless item. It is queued out here
    // because the message comes up while Run is still at work.
    CUiScript::QueueMsgAnswer(IDOK);
    m_oApp.Run(ID_VIEWCMD_ADD);
    const CRow& rItem = Item("Training 1");
    // "Training" is stored as its type ID, not as its text.
    EXPECT_EQ(rItem[CBalSheet::TYPE_ID].GetInt(), 3);
    // The way the income is made up is stored even when there are no lines, which is why the list
    // shows "0.00" for the credit but leaves the debit, whose kind was never chosen, blank.
    EXPECT_EQ(rItem[CBalSheet::CREDIT_TYPE].GetInt(), CBalSheet::FROM_LINES);
    EXPECT_EQ(Sums(rItem), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(Column(BALSHEET_VIEW, 0), (Texts{"Training 1", "TOTAL"}));
    EXPECT_EQ(Column(BALSHEET_VIEW, 2), (Texts{"0.00", "0.00"}));
    // No expenditure: no debit shown.
    EXPECT_EQ(Column(BALSHEET_VIEW, 3), (Texts{"", "0.00"}));
    EXPECT_EQ(Selected(BALSHEET_VIEW), "Training 1");
}

TEST_F(BalSheetViewTest, FeeAndPaymentMoveEverySumAtOnce)
{
    Open();
    // The members list is shown once before anything changes, so it already holds the old
    // balances. The later check on its column then proves that OK refreshed it and not that
    // showing it did.
    Show(MEMBERS_VIEW);
    Show(BALSHEET_VIEW);
    AddMatch();
    const CRow& rMatch = Item("Match");
    // Income is what was paid, not what is owed.
    EXPECT_EQ(Sums(rMatch), (std::vector<int>{750, 2000, -1250}));
    EXPECT_EQ(TotalSums(), (std::vector<int>{750, 2000, -1250}));
    EXPECT_EQ(Column(BALSHEET_VIEW, 2), (Texts{"7.50", "7.50"}));
    EXPECT_EQ(Column(BALSHEET_VIEW, 3), (Texts{"20.00", "20.00"}));
    EXPECT_EQ(Column(BALSHEET_VIEW, 4), (Texts{"-12.50", "-12.50"}));
    // Paid less fee: 750 - 1000 = -250, so a member who still owes has a negative balance.
    EXPECT_EQ(MemberBalance("Smith"), -250);
    // The members list shows it without being shown again.
    EXPECT_EQ(Column(MEMBERS_VIEW, 6), (Texts{"0.00", "0.00", "-2.50"}));

    // A second line and a payment edited: the sums move again.
    EditItem("Match", [](QWidget* hSheet) {
        ChooseTab(hSheet, "Income");
        EXPECT_EQ(ListRows(hSheet, IDC_INC_LIST), (Texts{"Smith, Ann|10.00|7.50"}));
        NextSubs("Brown", "5", "5");
        Click(hSheet, IDC_INC_ADD);
        // The lines are sorted by member and not by the order they were added, so "Brown" goes
        // above "Smith, Ann" and Ann Smith's line is now index 1, the one selected next.
        EXPECT_EQ(ListRows(hSheet, IDC_INC_LIST), (Texts{"Brown|5.00|5.00", "Smith, Ann|10.00|7.50"}));
        SelectLine(hSheet, IDC_INC_LIST, 1);
        CDialogScript::Queue([](QWidget* hDialog) {
            EXPECT_EQ(CWnd(hDialog).Title(), "Edit Members Subs");
            // Editing shows the line's member only.
            auto* pMembers = qobject_cast<QComboBox*>(Ctrl(hDialog, IDC_SUBS_MEMBER));
            EXPECT_EQ(pMembers->count(), 1);
            EXPECT_FALSE(pMembers->isEnabled());
            EXPECT_EQ(Text(hDialog, IDC_SUBS_FEE), "10.00");
            Type(hDialog, IDC_LINE_PAID, "10");
            Click(hDialog, IDOK);
        });
        Click(hSheet, IDC_INC_EDIT);
        // The page adds up what was paid, 5.00 + 10.00, as soon as the line dialog closes and
        // before the sheet's own OK.
        EXPECT_EQ(Text(hSheet, IDC_INC_AMOUNT), "15.00");
        PressOk(hSheet);
    });
    // Income 500 + 1000 = 1500 against the unchanged 2000 gives -500. Both members have now paid
    // their fees in full, so their balances below are 0.
    EXPECT_EQ(Sums(rMatch), (std::vector<int>{1500, 2000, -500}));
    EXPECT_EQ(TotalSums(), (std::vector<int>{1500, 2000, -500}));
    EXPECT_EQ(MemberBalance("Smith"), 0);
    EXPECT_EQ(MemberBalance("Brown"), 0);
    EXPECT_EQ(Column(MEMBERS_VIEW, 6), (Texts{"0.00", "0.00", "0.00"}));
    EXPECT_EQ(Column(BALSHEET_VIEW, 4), (Texts{"-5.00", "-5.00"}));
}

TEST_F(BalSheetViewTest, SavedSeasonReadsBackSound)
{
    Open();
    AddMatch();
    Show(ACCOUNTS_VIEW);
    CDialogScript::Queue([](QWidget* hSheet) {
        Type(hSheet, IDC_ACCT_NAME, "Bank");
        // The same figure as the match's balance, 7.50 - 20.00 = -12.50, so the balance sheet and
        // the accounts both total -1250 pence in the saved file.
        Type(hSheet, IDC_ACCT_BALANCE, "-12.5");
        PressOk(hSheet);
    });
    m_oApp.Run(ID_VIEWCMD_ADD);
    m_oApp.Run(ID_FILE_SAVE);
    // Saving has to clear the modified mark.
    EXPECT_FALSE(m_oApp.Doc()->Modified());

    CFile oFile;
    oFile.Open(m_strClub.c_str(), CStream::GENERIC_READ);
    // The saved file is read into a database of its own, so the checks below compare what was
    // written with what is still in memory and cannot be met by the running document alone.
    const std::unique_ptr<CTBKDB> pSaved = CClubFile::Read(oFile);
    oFile.Close();
    ASSERT_NE(pSaved, nullptr);
    // The club check returns its faults as texts, and each is reported as a separate failure, so
    // one run shows all that is wrong with the file.
    const CStrArray vFaults = CClubCheck(*pSaved).Faults();
    for (int n = 0; n < vFaults.Size(); ++n)
        ADD_FAILURE() << vFaults[n].c_str();
    // What the lists showed is what the file holds.
    EXPECT_EQ(Sums(*pSaved->m_oBalanceSheet.TotalRow()), (std::vector<int>{750, 2000, -1250}));
    EXPECT_EQ((*pSaved->m_oAccounts.TotalRow())[CAccounts::BALANCE].GetInt(), -1250);
    EXPECT_EQ(LinesOf(pSaved->m_oSubs), LinesOf(DB().m_oSubs));
    EXPECT_EQ(LinesOf(pSaved->m_oExpenses), LinesOf(DB().m_oExpenses));
    EXPECT_EQ(Column(ACCOUNTS_VIEW, 1), (Texts{"-12.50", "-12.50"}));
}

TEST_F(BalSheetViewTest, IncomeAddNeedsAMemberWithoutALine)
{
    Open();
    // Every one of the three members gets a line; then none is left.
    AddItem("Subs", [](QWidget* hSheet) {
        AddSubs(hSheet, "adams, Zoe", "1", "1");
        // The fee and the payment are left as the dialog offers them, so these two lines add
        // nothing to the income; the amount checked after the deletion depends on that.
        for (const char* pszMember : {"Brown", "Smith, Ann"})
        {
            CDialogScript::Queue([pszMember](QWidget* hDialog) {
                EXPECT_EQ(CWnd(hDialog).Title(), "Add A Members Subs");
                // Only the members without a line are offered.
                auto* pMembers = qobject_cast<QComboBox*>(Ctrl(hDialog, IDC_SUBS_MEMBER));
                EXPECT_EQ(pMembers->findText("adams, Zoe"), -1);
                Choose(hDialog, IDC_SUBS_MEMBER, pszMember);
                Click(hDialog, IDOK);
            });
            Click(hSheet, IDC_INC_ADD);
        }
        EXPECT_EQ(ListRows(hSheet, IDC_INC_LIST).size(), 3U);
        EXPECT_FALSE(Enabled(hSheet, IDC_INC_ADD));
        // A line deleted (no question) makes room again.
        SelectLine(hSheet, IDC_INC_LIST, 0);
        Click(hSheet, IDC_INC_DELETE);
        EXPECT_EQ(ListRows(hSheet, IDC_INC_LIST).size(), 2U);
        EXPECT_TRUE(Enabled(hSheet, IDC_INC_ADD));
        EXPECT_EQ(Text(hSheet, IDC_INC_AMOUNT), "0.00");
        PressOk(hSheet);
    });
    // No message at all came up, which shows that deleting a line asks nothing.
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(DB().m_oSubs.RowCount(), 2);

    // A club without members: nobody to add.
    OpenNewClub();
    AddItem("Nobody", [](QWidget* hSheet) {
        ChooseTab(hSheet, "Income");
        Click(hSheet, IDC_INC_PLAYERS);
        // Income from players is chosen, yet Add stays disabled, because it also needs a member
        // without a line.
        EXPECT_FALSE(Enabled(hSheet, IDC_INC_ADD));
        PressOk(hSheet);
    });
    EXPECT_EQ(DB().m_oSubs.RowCount(), 0);
}

TEST_F(BalSheetViewTest, LinesStayUnlessTheSheetChangedThem)
{
    Open();
    AddMatch();
    const Texts vSubs = LinesOf(DB().m_oSubs);
    const Texts vExpenses = LinesOf(DB().m_oExpenses);
    ASSERT_EQ(vSubs.size(), 1U);
    ASSERT_EQ(vExpenses.size(), 1U);
    // Counts the inserts ever made into both tables. Comparing contents alone would miss lines
    // that were deleted and written again with the same values; an unchanged count shows that they
    // were left alone.
    const int nInserts = DB().m_oSubs.Inserts() + DB().m_oExpenses.Inserts();

    // The cases run in order on one item and build on each other: the first renames "Match" to
    // "Home Match", and the later ones have to look for the new name.
    struct Case
    {
        const char* pszWhat;
        const char* pszItem;   // the item edited
        Sheet fnSheet;
        std::vector<int> vSums;   // of the match afterwards
    } aCases[] = {
        {"renamed without visiting Income",
         "Match",
         [](QWidget* hSheet) {
             Type(hSheet, IDC_ITEM_NAME, "Home Match");
             PressOk(hSheet);
         },
         {750, 2000, -1250}},
        {"lines changed, then cancelled",
         "Home Match",
         [](QWidget* hSheet) {
             AddSubs(hSheet, "Brown", "3", "3");
             // The new line for Brown sorts first, so index 1 is Ann Smith's original line. With
             // it and the expense deleted in the sheet, Cancel has something to lose if it wrote
             // anything back.
             SelectLine(hSheet, IDC_INC_LIST, 1);
             Click(hSheet, IDC_INC_DELETE);
             ChooseTab(hSheet, "Expenses");
             SelectLine(hSheet, IDC_EXP_LIST, 0);
             Click(hSheet, IDC_EXP_DELETE);
             Cancel(hSheet);
         },
         {750, 2000, -1250}},
        {"fixed income and no expenditure",
         "Home Match",
         [](QWidget* hSheet) {
             ChooseTab(hSheet, "Income");
             Click(hSheet, IDC_INC_FIXED);
             // The lines stay, shown but not edited.
             EXPECT_EQ(ListRows(hSheet, IDC_INC_LIST).size(), 1U);
             EXPECT_FALSE(Enabled(hSheet, IDC_INC_LIST));
             EXPECT_FALSE(Enabled(hSheet, IDC_INC_ADD));
             EXPECT_TRUE(Enabled(hSheet, IDC_INC_AMOUNT));
             Type(hSheet, IDC_INC_AMOUNT, "30");
             ChooseTab(hSheet, "Expenses");
             // Choosing no expenditure sets the shown amount to 0.00 but does not delete the pitch
             // hire line, which is still compared after the edit.
             Click(hSheet, IDC_EXP_NONE);
             EXPECT_EQ(Text(hSheet, IDC_EXP_AMOUNT), "0.00");
             PressOk(hSheet);
         },
         {3000, 0, 3000}},
    };
    for (const Case& c : aCases)
    {
        SCOPED_TRACE(c.pszWhat);
        EditItem(c.pszItem, c.fnSheet);
        EXPECT_EQ(LinesOf(DB().m_oSubs), vSubs);
        EXPECT_EQ(LinesOf(DB().m_oExpenses), vExpenses);
        EXPECT_EQ(DB().m_oSubs.Inserts() + DB().m_oExpenses.Inserts(), nInserts);
        // For the last case the typed 30 counts and the line's 7.50 does not, giving {3000, 0,
        // 3000}, although both kinds of line are still in their tables.
        EXPECT_EQ(Sums(Item("Home Match")), c.vSums);
        EXPECT_EQ(TotalSums(), c.vSums);
    }
    // The lines still count in the balances whatever the item's income.
    EXPECT_EQ(MemberBalance("Smith"), -250);
}

TEST_F(BalSheetViewTest, AmountsAreTypedInPoundsAndStoredInPence)
{
    Open();
    AddItem("Pence", [](QWidget* hSheet) {
        // These amounts show whether pounds are rounded or cut off on the way to pence: in
        // floating point 0.29 * 100 is slightly under 29 and 1.15 * 100 slightly under 115, so
        // plain truncation would store 28 and 114. A fee, unlike the fixed income box below, may
        // also be negative.
        AddSubs(hSheet, "Smith, Ann", "-0.29", "0.29");
        AddExpense(hSheet, "Clean Kit", "1.15");
        EXPECT_EQ(ListRows(hSheet, IDC_EXP_LIST), (Texts{"Clean Kit|1.15"}));
        PressOk(hSheet);
    });
    AddItem("Fixed", [](QWidget* hSheet) {
        ChooseTab(hSheet, "Income");
        Click(hSheet, IDC_INC_FIXED);
        // The box takes two decimals and no more (a third is refused with a
        // message), and no sign.
        CUiScript::QueueMsgAnswer(IDOK);
        Type(hSheet, IDC_INC_AMOUNT, "-0.299");
        EXPECT_EQ(Text(hSheet, IDC_INC_AMOUNT), "0.29");
        ChooseTab(hSheet, "Expenses");
        Click(hSheet, IDC_EXP_FIXED);
        // What an amount column holds before the point: eight digits.
        Type(hSheet, IDC_EXP_AMOUNT, "1234567");
        EXPECT_EQ(Text(hSheet, IDC_EXP_AMOUNT), "1234567");
        CUiScript::QueueMsgAnswer(IDOK);
        Type(hSheet, IDC_EXP_AMOUNT, "123456789");
        EXPECT_EQ(Text(hSheet, IDC_EXP_AMOUNT), "12345678");
        // Typing replaces what the box held, so the long numbers above are gone and the debit is
        // 29 pence, equal to the credit.
        Type(hSheet, IDC_EXP_AMOUNT, "0.29");
        PressOk(hSheet);
    });
    // One message for the third decimal and one for the ninth digit; the minus sign is left out
    // without one.
    EXPECT_EQ(Messages().size(), 2u);
    EXPECT_EQ(LinesOf(DB().m_oSubs).size(), 1U);
    EXPECT_EQ(DB().m_oSubs.Row(0)[CSubs::FEE].GetInt(), -29);
    EXPECT_EQ(DB().m_oSubs.Row(0)[CSubs::PAID].GetInt(), 29);
    EXPECT_EQ(DB().m_oExpenses.Row(0)[CExpenses::PAID].GetInt(), 115);
    // 29 - 115 = -86: the negative fee has no part in the item's income, which counts payments
    // only.
    EXPECT_EQ(Sums(Item("Pence")), (std::vector<int>{29, 115, -86}));
    EXPECT_EQ(Sums(Item("Fixed")), (std::vector<int>{29, 29, 0}));
    // Paid less fee is 29 - (-29) = 58, so a negative fee is a credit to the member.
    EXPECT_EQ(MemberBalance("Smith"), 58);
    // And shown as they were typed.
    EditItem("Pence", [](QWidget* hSheet) {
        ChooseTab(hSheet, "Income");
        EXPECT_EQ(ListRows(hSheet, IDC_INC_LIST), (Texts{"Smith, Ann|-0.29|0.29"}));
        EXPECT_EQ(Text(hSheet, IDC_INC_AMOUNT), "0.29");
        Cancel(hSheet);
    });
}

TEST_F(BalSheetViewTest, AnAmountThatIsNoNumberKeepsTheUserOnItsPage)
{
    Open();
    AddItem("Raffle", [](QWidget* hSheet) {
        ChooseTab(hSheet, "Income");
        Click(hSheet, IDC_INC_FIXED);
        Type(hSheet, IDC_INC_AMOUNT, ".");
        // The amount is checked when the page is left, so the answer has to be waiting before the
        // tab is changed.
        CUiScript::QueueMsgAnswer(IDOK);
        ChooseTab(hSheet, "Item Details");
        // Refused where it was typed; an empty box is no amount, 0.00.
        EXPECT_EQ(
            hSheet->findChild<QTabWidget*>()->tabText(hSheet->findChild<QTabWidget*>()->currentIndex()).toStdString(),
            "Income");
        Type(hSheet, IDC_INC_AMOUNT, "");
        // Leaving and coming back with an empty box passes without a message, as the single
        // "Invalid format" checked at the end confirms.
        ChooseTab(hSheet, "Expenses");
        ChooseTab(hSheet, "Income");
        Type(hSheet, IDC_INC_AMOUNT, "12.3");
        PressOk(hSheet);
    });
    EXPECT_EQ(Messages(), (Texts{"Invalid format"}));
    // A single decimal is tenths of a pound: 12.3 becomes 1230 pence, not 1203.
    EXPECT_EQ(Sums(Item("Raffle")), (std::vector<int>{1230, 0, 1230}));
}

TEST_F(BalSheetViewTest, ChoosingAnExpenseTypePutsItsDefaultIntoPaid)
{
    Open();
    (*ExpenseType("Pitch Hire"))[CExpenseTypes::DEFAULT] = 4500;
    AddItem("Match", [](QWidget* hSheet) {
        ChooseTab(hSheet, "Expenses");
        Click(hSheet, IDC_EXP_VARIOUS);
        CDialogScript::Queue([](QWidget* hDialog) {
            EXPECT_EQ(CWnd(hDialog).Title(), "Add An Expense");
            // The first of the sorted types, with its default.
            EXPECT_EQ(Items(hDialog, IDC_EXPENSE_TYPE), (Texts{"Clean Kit", "Pitch Hire", "Referees Fee"}));
            // "Clean Kit" comes first and is already chosen, so its default of 0.00 is in the box
            // before the user picks anything.
            EXPECT_EQ(Text(hDialog, IDC_LINE_PAID), "0.00");
            Choose(hDialog, IDC_EXPENSE_TYPE, "Pitch Hire");
            EXPECT_EQ(Text(hDialog, IDC_LINE_PAID), "45.00");
            Click(hDialog, IDOK);
        });
        Click(hSheet, IDC_EXP_ADD);
        EXPECT_EQ(Text(hSheet, IDC_EXP_AMOUNT), "45.00");
        // Editing keeps the line's type and its own amount.
        SelectLine(hSheet, IDC_EXP_LIST, 0);
        CDialogScript::Queue([](QWidget* hDialog) {
            EXPECT_EQ(CWnd(hDialog).Title(), "Edit Expense");
            // Only the line's own type is offered and the box is disabled, so an edit can change
            // the amount but not the type.
            EXPECT_EQ(Items(hDialog, IDC_EXPENSE_TYPE), (Texts{"Pitch Hire"}));
            EXPECT_FALSE(Enabled(hDialog, IDC_EXPENSE_TYPE));
            Type(hDialog, IDC_LINE_PAID, "40");
            Click(hDialog, IDOK);
        });
        Click(hSheet, IDC_EXP_EDIT);
        PressOk(hSheet);
    });
    // The 40.00 typed in the edit counts, not the type's default of 45.00: a default only fills
    // the box when a line is added.
    EXPECT_EQ(Sums(Item("Match")), (std::vector<int>{0, 4000, -4000}));
}

TEST_F(BalSheetViewTest, ExpenseWithoutAnyTypeIsRefused)
{
    Open();
    // Empties the table from the front; each deletion moves the next type to index 0, so the loop
    // ends with no types left.
    while (DB().m_oExpenseTypes.RowCount() > 0)
        DB().m_oExpenseTypes.DeleteRow(0);
    // Starts false and is set only by the expense dialog's script, so the check at the end fails
    // if the dialog closed on OK and also if it never opened.
    bool bStayed = false;
    AddItem("Match", [&bStayed](QWidget* hSheet) {
        ChooseTab(hSheet, "Expenses");
        Click(hSheet, IDC_EXP_VARIOUS);
        CDialogScript::Queue([&bStayed](QWidget* hDialog) {
            Click(hDialog, IDOK);
            bStayed = hDialog->isVisible();
            // The refused OK left the dialog open, so it has to be cancelled before the sheet's
            // script can go on.
            Click(hDialog, IDCANCEL);
        });
        CUiScript::QueueMsgAnswer(IDOK);
        Click(hSheet, IDC_EXP_ADD);
        EXPECT_TRUE(ListRows(hSheet, IDC_EXP_LIST).empty());
        PressOk(hSheet);
    });
    EXPECT_TRUE(bStayed);
    EXPECT_EQ(Messages(), (Texts{"There is no expense type to choose.\n\nAdd one with \"Expense "
                                 "Types...\" first."}));
    EXPECT_EQ(DB().m_oExpenses.RowCount(), 0);
}

TEST_F(BalSheetViewTest, ExpenseTypeInUseCannotBeDeleted)
{
    Open();
    AddMatch();   // uses "Pitch Hire"
    const int nTypes = DB().m_oExpenseTypes.RowCount();
    CDialogScript::Queue([](QWidget* hDialog) {
        EXPECT_EQ(CWnd(hDialog).Title(), "Expense Types");
        auto* pList = qobject_cast<QListWidget*>(Ctrl(hDialog, IDC_TYPES));
        ASSERT_NE(pList, nullptr);
        auto choose = [pList](const char* pszName) {
            const auto vFound = pList->findItems(pszName, Qt::MatchExactly);
            ASSERT_EQ(vFound.size(), 1);
            // The click goes to the viewport, which receives the mouse in a Qt list and whose
            // coordinates visualItemRect uses. A real click is sent so that the buttons react as
            // they would to the user.
            QTest::mouseClick(pList->viewport(), Qt::LeftButton, {}, pList->visualItemRect(vFound[0]).center());
        };
        choose("Pitch Hire");
        EXPECT_TRUE(Enabled(hDialog, IDC_EDIT));
        // A type that an expense line refers to can still be edited, but Delete is disabled
        // beforehand instead of the deletion being refused with a message.
        EXPECT_FALSE(Enabled(hDialog, IDC_DELETE));
        choose("Clean Kit");
        EXPECT_TRUE(Enabled(hDialog, IDC_DELETE));
        Click(hDialog, IDC_DELETE);
        EXPECT_EQ(pList->findItems("Clean Kit", Qt::MatchExactly).size(), 0);
        // A new type, with its default; a name is required.
        CDialogScript::Queue([](QWidget* hType) {
            EXPECT_EQ(CWnd(hType).Title(), "Expense Properties");
            // The default is typed before the first OK, which is refused for the missing name.
            // That 29 pence are stored at the end shows that the refusal kept what was typed.
            Type(hType, IDC_ETYPE_DEFAULT, "0.29");
            Click(hType, IDOK);
            Type(hType, IDC_ETYPE_NAME, "Balls");
            Click(hType, IDOK);
        });
        CUiScript::QueueMsgAnswer(IDOK);
        Click(hDialog, IDC_ADD);
        EXPECT_EQ(pList->findItems("Balls", Qt::MatchExactly).size(), 1);
        // Cancel only closes this dialog: the deletion of "Clean Kit" and the new "Balls" were
        // made at once and are both still there in the checks below.
        Click(hDialog, IDCANCEL);
    });
    m_oApp.Run(ID_VIEWCMD_TYPES);
    // The only message was the name's alert: nothing was asked.
    EXPECT_EQ(Messages(), (Texts{"You must provide a name."}));
    // One type deleted and one added leaves the count as it was, so the two names are checked as
    // well.
    EXPECT_EQ(DB().m_oExpenseTypes.RowCount(), nTypes);
    EXPECT_EQ(ExpenseType("Clean Kit"), nullptr);
    const CRow* pBalls = ExpenseType("Balls");
    ASSERT_NE(pBalls, nullptr);
    EXPECT_EQ((*pBalls)[CExpenseTypes::DEFAULT].GetInt(), 29);
}

TEST_F(BalSheetViewTest, TotalRowsAreNeitherEditedNorDeleted)
{
    Open();
    AddMatch();
    for (int nView : {BALSHEET_VIEW, ACCOUNTS_VIEW})
    {
        SCOPED_TRACE(nView);
        Show(nView);
        Select(nView, "TOTAL");
        const Texts vTotals = Column(nView, 1);
        CUiScript::QueueMsgAnswer(IDOK);
        m_oApp.Run(ID_VIEWCMD_EDIT);
        CUiScript::QueueMsgAnswer(IDOK);
        m_oApp.Run(ID_VIEWCMD_DELETE);
        EXPECT_EQ(Messages(), (Texts{"You cannot edit the 'TOTAL' item.", "You cannot delete the 'TOTAL' item."}));
        EXPECT_EQ(Column(nView, 1), vTotals);
        EXPECT_EQ(CDialogScript::Pending(), 0);
        // Clears the messages of this view, so that the next turn of the loop compares only its
        // own two.
        CUiScript::Reset();
    }
    // The match and TOTAL; the accounts have had nothing added and hold TOTAL alone.
    EXPECT_EQ(DB().m_oBalanceSheet.RowCount(), 2);
    EXPECT_EQ(DB().m_oAccounts.RowCount(), 1);
}

TEST_F(BalSheetViewTest, DeletingItemsKeepsTheTotalRow)
{
    Open();
    // Shown before the changes, so that its balance column has to follow the deletions without
    // being shown again.
    Show(MEMBERS_VIEW);
    AddMatch();
    AddItem("Training", [](QWidget* hSheet) {
        AddSubs(hSheet, "Brown", "2", "0");
        PressOk(hSheet);
    });
    EXPECT_EQ(MemberBalance("Brown"), -200);

    // One item goes with its lines; the sums follow.
    Select(BALSHEET_VIEW, "Match");
    CUiScript::QueueMsgAnswer(IDYES);
    m_oApp.Run(ID_VIEWCMD_DELETE);
    EXPECT_EQ(Messages(), (Texts{"Delete the item: Match? This will also delete its income and expense lines and "
                                 "change the members' balances."}));
    EXPECT_EQ(Column(BALSHEET_VIEW, 0), (Texts{"Training", "TOTAL"}));
    // All zero although an item remains: Brown has paid nothing of his 2.00, so Training has no
    // income. What he owes shows only in his balance.
    EXPECT_EQ(TotalSums(), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(DB().m_oExpenses.RowCount(), 0);
    EXPECT_EQ(MemberBalance("Smith"), 0);
    EXPECT_EQ(Column(MEMBERS_VIEW, 6), (Texts{"0.00", "-2.00", "0.00"}));
    // The messages are compared as a whole list, so the first question is cleared before the
    // second deletion.
    CUiScript::Reset();

    // All items go; TOTAL stays, all zero.
    CUiScript::QueueMsgAnswer(IDYES);
    m_oApp.Run(ID_VIEWCMD_DELALL);
    EXPECT_EQ(Messages(), (Texts{"Delete ALL items? This will also delete their income and expense lines and "
                                 "change the members' balances."}));
    EXPECT_EQ(Column(BALSHEET_VIEW, 0), (Texts{"TOTAL"}));
    EXPECT_EQ(Column(BALSHEET_VIEW, 4), (Texts{"0.00"}));
    EXPECT_EQ(DB().m_oSubs.RowCount(), 0);
    EXPECT_EQ(Column(MEMBERS_VIEW, 6), (Texts{"0.00", "0.00", "0.00"}));
    EXPECT_EQ(MenuStates(), "1000000");
}

// An item whose sheet is answered No keeps its lines and every balance.
TEST_F(BalSheetViewTest, DeletingAnItemAsksFirstAndNoKeepsItsLines)
{
    Open();
    AddMatch();
    Select(BALSHEET_VIEW, "Match");
    CUiScript::QueueMsgAnswer(IDNO);
    m_oApp.Run(ID_VIEWCMD_DELETE);
    EXPECT_EQ(Messages(), (Texts{"Delete the item: Match? This will also delete its income and expense lines and "
                                 "change the members' balances."}));
    // The answer No has to stop the deletion before the lines are touched, not just keep the item.
    EXPECT_EQ(DB().m_oSubs.RowCount(), 1);
    EXPECT_EQ(DB().m_oExpenses.RowCount(), 1);
    EXPECT_EQ(MemberBalance("Smith"), -250);
    CUiScript::Reset();
}

// The fee box takes what the paid box takes: "150.00" is 150 pounds, and a
// digit beyond what an amount holds is refused with a message, never dropped
// unseen; an amount past the largest a money column holds is refused on OK.
TEST_F(BalSheetViewTest, FeeBoxTakesWhatThePaidBoxTakes)
{
    Open();
    AddItem("Tour", [](QWidget* hSheet) {
        ChooseTab(hSheet, "Income");
        Click(hSheet, IDC_INC_PLAYERS);
        CDialogScript::Queue([](QWidget* hDialog) {
            Choose(hDialog, IDC_SUBS_MEMBER, "Brown");
            Type(hDialog, IDC_SUBS_FEE, "150.00");
            EXPECT_EQ(Text(hDialog, IDC_SUBS_FEE), "150.00");
            Type(hDialog, IDC_LINE_PAID, "150.00");
            // Nine digits: the ninth is refused, and said so once.
            CUiScript::QueueMsgAnswer(IDOK);
            Type(hDialog, IDC_SUBS_FEE, "123456789");
            EXPECT_EQ(Text(hDialog, IDC_SUBS_FEE), "12345678");
            EXPECT_EQ(CRunningApp::LastMessage(),
                      "An amount has at most 8 digits before the point and 2 after it; the largest is 21474836.47.");
            // Eight digits that no money column holds: refused, the dialog stays.
            Type(hDialog, IDC_SUBS_FEE, "99999999.99");
            CUiScript::QueueMsgAnswer(IDOK);
            Click(hDialog, IDOK);
            EXPECT_EQ(CRunningApp::LastMessage(),
                      "The amount 99999999.99 is larger than an amount can be: the largest is 21474836.47.");
            EXPECT_TRUE(hDialog->isVisible());
            // The lowest value of a 32-bit integer, -2147483648 pence. The box takes it with its
            // sign; it is replaced before OK, so it is not stored.
            Type(hDialog, IDC_SUBS_FEE, "-21474836.48");
            EXPECT_EQ(Text(hDialog, IDC_SUBS_FEE), "-21474836.48");
            Type(hDialog, IDC_SUBS_FEE, "150.00");
            Click(hDialog, IDOK);
        });
        Click(hSheet, IDC_INC_ADD);
        EXPECT_EQ(ListRows(hSheet, IDC_INC_LIST), (Texts{"Brown|150.00|150.00"}));
        PressOk(hSheet);
    });
    EXPECT_EQ(Messages().size(), 2u);
    // Item ID, member ID, fee and payment: 150.00 is stored as 15000 in both amounts, neither cut
    // to 150 nor multiplied twice.
    EXPECT_EQ(LinesOf(DB().m_oSubs), (Texts{"2:3:15000:15000"}));
    EXPECT_EQ(Sums(Item("Tour")), (std::vector<int>{15000, 0, 15000}));
}

// A season's subscriptions in one dialog: the members without a line,
// narrowed by team, age and status, all of those shown chosen, one fee and
// one payment for all.
TEST_F(BalSheetViewTest, AddMembersLinesAFilteredSetInOneGo)
{
    Open();
    Show(MEMBERS_VIEW);
    // Ann Smith is registered and available, Zoe Adams injured, Brown a senior
    // who is unavailable; Ann Smith has a line already.
    AddItem("Season", [](QWidget* hSheet) {
        AddSubs(hSheet, "Smith, Ann", "100", "100");
        EXPECT_TRUE(Enabled(hSheet, IDC_INC_ADD_MEMBERS));
        CDialogScript::Queue([](QWidget* hDialog) {
            EXPECT_EQ(CWnd(hDialog).Title(), "Add Members");
            // Ann Smith is not offered, because the line just added in this sheet counts although
            // the sheet has not been saved yet.
            EXPECT_EQ(ListRows(hDialog, IDC_ADDM_LIST),
                      (Texts{"adams, Zoe|Any|No|No|Injured", "Brown|Any|Yes|No|Unavailable"}));
            EXPECT_EQ(Items(hDialog, IDC_ADDM_TEAM), (Texts{"All teams", "Any", "1st Team", "2nd Team", "3rd Team"}));
            // Nobody chosen: OK says what to do and stays.
            CUiScript::QueueMsgAnswer(IDOK);
            Click(hDialog, IDOK);
            EXPECT_TRUE(hDialog->isVisible());
            Choose(hDialog, IDC_ADDM_AGE, "Seniors");
            EXPECT_EQ(ListRows(hDialog, IDC_ADDM_LIST), (Texts{"Brown|Any|Yes|No|Unavailable"}));
            Choose(hDialog, IDC_ADDM_AGE, "Seniors and juniors");
            Choose(hDialog, IDC_ADDM_STATUS, "Registered");
            // Neither of the two left is registered, and Ann Smith, who is, already has a line, so
            // the list is empty.
            EXPECT_EQ(ListRows(hDialog, IDC_ADDM_LIST), Texts{});
            // This choice takes in the injured as well as the unavailable: both Zoe Adams and
            // Brown are shown again, which makes it "2 of 2" after Select All.
            Choose(hDialog, IDC_ADDM_STATUS, "Unavailable");
            Click(hDialog, IDC_ADDM_ALL);
            EXPECT_EQ(CWnd(Ctrl(hDialog, IDC_ADDM_COUNT)).Title(), "2 of 2 members chosen");
            Type(hDialog, IDC_ADDM_FEE, "150.00");
            Type(hDialog, IDC_ADDM_PAID, "40");
            Click(hDialog, IDOK);
        });
        Click(hSheet, IDC_INC_ADD_MEMBERS);
        EXPECT_EQ(ListRows(hSheet, IDC_INC_LIST),
                  (Texts{"adams, Zoe|150.00|40.00", "Brown|150.00|40.00", "Smith, Ann|100.00|100.00"}));
        // The payments only: 100.00 + 40.00 + 40.00. The unpaid part of the fees appears in the
        // balances instead, 4000 - 15000 = -11000 for each of the two.
        EXPECT_EQ(Text(hSheet, IDC_INC_AMOUNT), "180.00");
        // Every member has a line now: nobody is left to add.
        EXPECT_FALSE(Enabled(hSheet, IDC_INC_ADD));
        EXPECT_FALSE(Enabled(hSheet, IDC_INC_ADD_MEMBERS));
        PressOk(hSheet);
    });
    EXPECT_EQ(Messages(), (Texts{"Choose the members to add: click them (Ctrl and Shift choose more), or Select All."}));
    EXPECT_EQ(Sums(Item("Season")), (std::vector<int>{18000, 0, 18000}));
    EXPECT_EQ(TotalSums(), (std::vector<int>{18000, 0, 18000}));
    EXPECT_EQ(MemberBalance("adams"), -11000);
    EXPECT_EQ(MemberBalance("Brown"), -11000);
    EXPECT_EQ(MemberBalance("Smith"), 0);
    EXPECT_EQ(Column(MEMBERS_VIEW, 6), (Texts{"-110.00", "-110.00", "0.00"}));
}

// Cancel in the dialog adds nothing; members of one team only.
TEST_F(BalSheetViewTest, AddMembersCancelledOrFilteredByTeam)
{
    Open();
    // Set straight in the table before the sheet opens, so that one member differs from the
    // others, who are listed as "Any".
    DB().m_oMembers.Row(1)[CMembers::USUAL_TEAM] = 2;   // Zoe Adams plays for the 2nd team
    AddItem("Kit", [](QWidget* hSheet) {
        ChooseTab(hSheet, "Income");
        Click(hSheet, IDC_INC_PLAYERS);
        CDialogScript::Queue([](QWidget* hDialog) {
            Click(hDialog, IDC_ADDM_ALL);
            Click(hDialog, IDCANCEL);
        });
        Click(hSheet, IDC_INC_ADD_MEMBERS);
        // Everyone was chosen when the dialog was cancelled, so an empty list shows that the
        // choice alone adds nothing. The dialog can then be opened again with the same members on
        // offer.
        EXPECT_EQ(ListRows(hSheet, IDC_INC_LIST), Texts{});
        CDialogScript::Queue([](QWidget* hDialog) {
            Choose(hDialog, IDC_ADDM_TEAM, "2nd Team");
            EXPECT_EQ(ListRows(hDialog, IDC_ADDM_LIST), (Texts{"adams, Zoe|2nd Team|No|No|Injured"}));
            Click(hDialog, IDC_ADDM_ALL);
            // The payment is left untouched and counts as 0.00, so the whole fee is owed: 0 - 2500
            // = -2500.
            Type(hDialog, IDC_ADDM_FEE, "25");
            Click(hDialog, IDOK);
        });
        Click(hSheet, IDC_INC_ADD_MEMBERS);
        EXPECT_EQ(ListRows(hSheet, IDC_INC_LIST), (Texts{"adams, Zoe|25.00|0.00"}));
        PressOk(hSheet);
    });
    EXPECT_EQ(MemberBalance("adams"), -2500);
}
}   // namespace
