/*
 * Lists the rows of a types table by name and lets the user add, edit and delete them. Each list
 * item carries the address of its row, so a selected item leads straight to the row that EditType
 * changes or DeleteRow removes. The handlers change the list and the table together and finish
 * with UpdateButtons, which sets the buttons from the selection and the set of IDs in use.
 */
#include "app/views/common/TypeListDlg.h"

#include "app/views/lists/ViewRsc.h"
#include "quire/Field.h"
#include "quire/Row.h"
#include "quire/Table.h"
#include "sash/gui/DlgTemplates.h"

namespace
{
constexpr DlgItem s_aItems[] = {
    {DlgItemKind::LIST_BOX, IDC_TYPES, nullptr, 10, 10, 125, 100,
     LBS_NOTIFY | LBS_SORT | LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT | WS_VSCROLL, nullptr},
    {DlgItemKind::BUTTON, IDC_ADD, "&Add...", 150, 10, 52, 14, 0, nullptr},
    {DlgItemKind::BUTTON, IDC_EDIT, "&Edit...", 150, 28, 52, 14, 0, nullptr},
    {DlgItemKind::BUTTON, IDC_DELETE, "&Delete", 150, 46, 52, 14, 0, nullptr},
    {DlgItemKind::BUTTON, IDCANCEL, "Close", 150, 96, 52, 14, 0, nullptr},
};
}   // namespace

const CMsgWnd::CtrlMsg CTypeListDlg::s_aCtrlMsgs[] = {
    CtrlMsg::Command(IDC_ADD, BN_CLICKED, &CTypeListDlg::OnAdd),
    CtrlMsg::Command(IDC_EDIT, BN_CLICKED, &CTypeListDlg::OnEdit),
    CtrlMsg::Command(IDC_DELETE, BN_CLICKED, &CTypeListDlg::OnDelete),
    CtrlMsg::Command(IDC_TYPES, LBN_SELCHANGE, &CTypeListDlg::UpdateButtons),
    CtrlMsg::End(),
};

CTypeListDlg::CTypeListDlg(int iRscID, CTable& rTypes, int nIDColumn, int nNameColumn, const std::set<int>& setUsed)
    : CDialog(iRscID), m_rTypes(rTypes), m_nIDColumn(nIDColumn), m_nNameColumn(nNameColumn), m_setUsed(setUsed)
{
    const CtrlEntry aCtrls[] = {
        {IDC_TYPES, &m_lbTypes}, {IDC_ADD, &m_btnAdd}, {IDC_EDIT, &m_btnEdit}, {IDC_DELETE, &m_btnDelete}, {0, nullptr},
    };
    SetCtrlTable(aCtrls);
    CtrlMsgTable(s_aCtrlMsgs);
}

std::span<const DlgItem> CTypeListDlg::Items()
{
    return s_aItems;
}

void CTypeListDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    for (int n = 0; n < m_rTypes.RowCount(); ++n)
        AddItem(m_rTypes.Row(n));
    m_lbTypes.Select(0);
    UpdateButtons();
}

int CTypeListDlg::AddItem(CRow& rType)
{
    // The list box sorts its items, so the new item's index need not match the row's place in the
    // table; the data goes to the index that Add returns.
    const int nItem = m_lbTypes.Add(rType[m_nNameColumn].GetString());
    m_lbTypes.ItemData(nItem, reinterpret_cast<LPARAM>(&rType));
    return nItem;
}

CRow& CTypeListDlg::ItemRow(int nItem) const
{
    return *reinterpret_cast<CRow*>(m_lbTypes.ItemData(nItem));
}

void CTypeListDlg::UpdateButtons()
{
    const int nItem = m_lbTypes.CurSel();
    m_btnEdit.Enable(nItem >= 0);
    // The index test comes first because ItemRow needs a real item; with nothing selected the
    // right-hand side is not evaluated.
    m_btnDelete.Enable((nItem >= 0) && (m_setUsed.count(ItemRow(nItem)[m_nIDColumn].GetInt()) == 0));
}

void CTypeListDlg::OnAdd()
{
    std::unique_ptr<CRow> pType = m_rTypes.CreateRow();
    if (!EditType(*pType))
        return;
    // The table takes over the row here and pType is empty afterwards, so the code goes on with
    // the returned pointer. After a Cancel, pType frees the row instead.
    CRow* pInserted = m_rTypes.InsertRow(std::move(pType), true);
    if (pInserted == nullptr)
        return;
    AddItem(*pInserted);
    if (m_lbTypes.Count() == 1)
        m_lbTypes.Select(0);
    // Selecting an item from code sends no LBN_SELCHANGE, so the handlers update the buttons
    // themselves.
    UpdateButtons();
}

void CTypeListDlg::OnEdit()
{
    const int nItem = m_lbTypes.CurSel();
    if (nItem < 0)
        return;
    // Taken before the item is deleted, because the item's data is what leads to the row.
    CRow& rType = ItemRow(nItem);
    if (!EditType(rType))
        return;
    // The new name takes its sorted place; the selection stays at the old one.
    m_lbTypes.Delete(nItem);
    AddItem(rType);
    m_lbTypes.Select(nItem);
    UpdateButtons();
}

void CTypeListDlg::OnDelete()
{
    const int nItem = m_lbTypes.CurSel();
    if (nItem < 0)
        return;
    CRow& rType = ItemRow(nItem);
    // The button is disabled for a type in use; the check stands guard all
    // the same, since a line must never lose its type.
    if (m_setUsed.count(rType[m_nIDColumn].GetInt()) != 0)
        return;
    // The item goes before its row, so the list does not hold the address of a deleted row.
    m_lbTypes.Delete(nItem);
    m_lbTypes.Select(nItem);
    m_rTypes.DeleteRow(rType);
    UpdateButtons();
}
