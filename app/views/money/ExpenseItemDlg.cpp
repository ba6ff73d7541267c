/*
 * Lets the user pick an expense type and an amount for one line. OnInitDialog fills the list
 * through AddType, which ties each entry to a row of the types, and EntryType follows that tie
 * back. OnTypeChanged puts the type's default into the amount box when a line is added, and OnOk
 * reads the box and writes the line.
 */
#include "app/views/money/ExpenseItemDlg.h"

#include "app/club/ExpenseTypes.h"
#include "app/club/TmpExps.h"
#include "app/views/money/MoneyRsc.h"
#include "quire/Field.h"
#include "quire/Row.h"
#include "sash/core/Debug.h"
#include "sash/gui/DlgTemplates.h"

namespace
{
// CBS_SORT puts the types in order of name, so an entry's position says nothing about its row in
// the table; code must go through EntryType.
constexpr DlgItem EXPENSE_ITEMS[] = {
    {DlgItemKind::LABEL, -1, "&Expense:", 5, 12, 38, 8, SS_LEFT, nullptr},
    {DlgItemKind::COMBO_BOX, IDC_EXPENSE_TYPE, nullptr, 45, 10, 100, 80, CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL,
     nullptr},
    {DlgItemKind::LABEL, -1, "&Paid £", 5, 32, 38, 8, SS_LEFT, nullptr},
    {DlgItemKind::EDIT, IDC_LINE_PAID, "", 45, 30, 50, 14, ES_AUTOHSCROLL | ES_RIGHT, nullptr},
    {DlgItemKind::BUTTON, IDOK, "OK", 165, 10, 50, 14, BS_DEFPUSHBUTTON, nullptr},
    {DlgItemKind::BUTTON, IDCANCEL, "Cancel", 165, 27, 50, 14, 0, nullptr},
};
constexpr DlgTemplate EXPENSE_DLG{IDD_EXPENSE_ITEM, "Expense", 222, 55, DS_MODALFRAME, EXPENSE_ITEMS};
}   // namespace

const CMsgWnd::CtrlMsg CExpenseItemDlg::s_aCtrlMsgs[] = {
    CtrlMsg::Command(IDC_EXPENSE_TYPE, CBN_SELCHANGE, &CExpenseItemDlg::OnTypeChanged),
    CtrlMsg::End(),
};

CExpenseItemDlg::CExpenseItemDlg(const CExpenseTypes& rTypes, CRow& rLine, bool bEdit)
    : CDialog(IDD_EXPENSE_ITEM), m_rTypes(rTypes), m_rLine(rLine), m_bEdit(bEdit), m_abPaid(false)
{
    CDlgTemplates::Add(EXPENSE_DLG);
    const CtrlEntry aCtrls[] = {{IDC_EXPENSE_TYPE, &m_cbType}, {IDC_LINE_PAID, &m_abPaid}, {0, nullptr}};
    SetCtrlTable(aCtrls);
    CtrlMsgTable(s_aCtrlMsgs);
}

void CExpenseItemDlg::AddType(int nIndex)
{
    // Add returns the place where the sorted list put the name, and the row index is attached
    // there. If "Travel" is row 0 and "Kit" row 1, "Kit" becomes entry 0 with data 1.
    m_cbType.ItemData(m_cbType.Add(m_rTypes.Row(nIndex)[CExpenseTypes::NAME].GetString()), nIndex);
}

const CRow& CExpenseItemDlg::EntryType(int nEntry) const
{
    return m_rTypes.Row(static_cast<int>(m_cbType.ItemData(nEntry)));
}

void CExpenseItemDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    Title(m_bEdit ? "Edit Expense" : "Add An Expense");
    if (m_bEdit)
    {
        // A line is made only with a type that exists.
        const int iTypeID = m_rLine[CTmpExps::TYPE_ID].GetInt();
        for (int n = 0; n < m_rTypes.RowCount(); ++n)
            if (m_rTypes.Row(n)[CExpenseTypes::ID].GetInt() == iTypeID)
                AddType(n);
        ASSERT(m_cbType.Count() == 1);
        m_cbType.Enable(false);
    }
    else
    {
        for (int n = 0; n < m_rTypes.RowCount(); ++n)
            AddType(n);
    }
    m_cbType.CurSel(0);
    m_abPaid.Pence(m_rLine[CTmpExps::PAID].GetInt());
    // Windows sends CBN_SELCHANGE for a choice by the user, not for one set by code, so the first
    // type's default is filled in by this direct call. When editing, the call changes nothing and
    // the line's own amount stays.
    OnTypeChanged();
}

void CExpenseItemDlg::OnTypeChanged()
{
    const int nEntry = m_cbType.CurSel();
    if (!m_bEdit && (nEntry >= 0))
        m_abPaid.Pence(EntryType(nEntry)[CExpenseTypes::DEFAULT].GetInt());
}

bool CExpenseItemDlg::OnOk()
{
    const int nEntry = m_cbType.CurSel();
    if (!m_bEdit && (nEntry < 0))
    {
        AlertMsg("There is no expense type to choose.\n\nAdd one with \"Expense Types...\" first.");
        return false;
    }
    // The amount is read before anything is written, so a refused amount leaves the line as it
    // was.
    int nPaid = 0;
    if (!m_abPaid.ReadPence(nPaid))
        return false;
    // An edited line keeps its type, since the list is disabled then.
    if (!m_bEdit)
        m_rLine[CTmpExps::TYPE_ID] = EntryType(nEntry)[CExpenseTypes::ID].GetInt();
    m_rLine[CTmpExps::PAID] = nPaid;
    return true;
}
