/*
 * Puts four pages over one balance sheet row and lets two of them work on private copies of the
 * item's lines. The constructor builds the working tables and the pages, and CopyLines fills the
 * tables when an item is edited. Run shows the sheet; afterwards SaveSubs and SaveExpenses pass
 * the working tables on to Subs and Expenses.
 */
#include "app/views/money/BalShtItemDlg.h"

#include "app/club/TBKDB.h"
#include "app/views/common/TextFields.h"
#include "quire/Field.h"
#include "quire/Row.h"
#include "sash/core/Debug.h"

// The income and expenses pages keep references to m_oSubs and m_oExps, so the two tables must
// stay declared before the pages: members are built in the order of declaration and destroyed in
// reverse.
CBalShtItemDlg::CBalShtItemDlg(CTBKDB& rDB, CRow& rRow, bool bEdit)
    : CPropertySheet(bEdit ? "Edit Balance Sheet Item" : "Add A Balance Sheet Item"), m_oDB(rDB), m_oRow(rRow),
      m_bEdit(bEdit), m_nItemID(rRow[CBalSheet::ID].GetInt()), m_oSubs(rDB, rDB.m_oMembers, true),
      m_oExps(rDB, rDB.m_oExpenseTypes), m_oItemPage(rRow, rDB.m_oBalanceSheetItemTypes),
      m_oIncomePage(rRow, m_oSubs, rDB.m_oMembers), m_oExpensesPage(rRow, m_oExps, rDB.m_oExpenseTypes),
      m_oNotesPage(rRow, CBalSheet::NOTES, CTextFields::Length(rRow, CBalSheet::NOTES))
{
    ASSERT(&rRow.Table() == &rDB.m_oBalanceSheet);
    const PageEntry aPages[] = {
        {&m_oItemPage, "Item Details"}, {&m_oIncomePage, "Income"}, {&m_oExpensesPage, "Expenses"},
        {&m_oNotesPage, "Notes"},       {nullptr, nullptr},
    };
    SetPageTable(aPages);
    // Only an item already in the table can have lines to copy; a new one starts with empty
    // working tables.
    if (m_bEdit)
        CopyLines();
}

// Copies of the item's lines, inserted as unchanged rows so that a working
// table the user never touched saves nothing.
void CBalShtItemDlg::CopyLines()
{
    const CSubs& oSubs = m_oDB.m_oSubs;
    for (int n = 0; n < oSubs.RowCount(); ++n)
    {
        const CRow& oSub = oSubs.Row(n);
        if (oSub[CSubs::ITEM_ID].GetInt() != m_nItemID)
            continue;
        std::unique_ptr<CRow> pLine = m_oSubs.CreateRow();
        (*pLine)[CTmpSubs::ITEM_ID] = m_nItemID;
        (*pLine)[CTmpSubs::MEMBER_ID] = oSub[CSubs::MEMBER_ID].GetInt();
        (*pLine)[CTmpSubs::FEE] = oSub[CSubs::FEE].GetInt();
        (*pLine)[CTmpSubs::PAID] = oSub[CSubs::PAID].GetInt();
        m_oSubs.InsertRow(std::move(pLine), false);
    }
    const CExpenses& oExpenses = m_oDB.m_oExpenses;
    for (int n = 0; n < oExpenses.RowCount(); ++n)
    {
        const CRow& oExpense = oExpenses.Row(n);
        if (oExpense[CExpenses::ITEM_ID].GetInt() != m_nItemID)
            continue;
        std::unique_ptr<CRow> pLine = m_oExps.CreateRow();
        (*pLine)[CTmpExps::ITEM_ID] = m_nItemID;
        (*pLine)[CTmpExps::TYPE_ID] = oExpense[CExpenses::TYPE_ID].GetInt();
        (*pLine)[CTmpExps::PAID] = oExpense[CExpenses::PAID].GetInt();
        m_oExps.InsertRow(std::move(pLine), false);
    }
}

bool CBalShtItemDlg::Run(CWnd& rParent)
{
    return RunModal(rParent) == IDOK;
}

void CBalShtItemDlg::SaveSubs()
{
    GUARD(m_oRow.InTable());
    // The ID is read from the row now, not from m_nItemID, which was taken at construction and is
    // still 0 for an item that was being added.
    m_oDB.m_oSubs.SaveLines(m_oRow[CBalSheet::ID].GetInt(), m_oSubs);
}

void CBalShtItemDlg::SaveExpenses()
{
    GUARD(m_oRow.InTable());
    m_oDB.m_oExpenses.SaveLines(m_oRow[CBalSheet::ID].GetInt(), m_oExps);
}
