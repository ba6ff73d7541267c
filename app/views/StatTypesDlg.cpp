/*
 * Lists the statistic types of one kind and changes them in place. Each list item carries a
 * pointer to its table row, so the handlers go from the selection through ItemRow to the row,
 * change the table and the list together, and end with UpdateButtons. The set of used IDs decides
 * whether a type can be deleted.
 */
#include "app/views/StatTypesDlg.h"

#include "app/club/StatTypes.h"
#include "app/views/StatTypeDlg.h"
#include "app/views/ViewRsc.h"
#include "quire/Field.h"
#include "quire/Row.h"
#include "sash/core/Debug.h"
#include "sash/gui/DlgTemplates.h"

namespace
{
// LBS_SORT orders the items by name, so an item's index says nothing about its row's place in the
// table.
constexpr DlgItem s_aItems[] = {
    {DlgItemKind::LIST_BOX, IDC_TYPES, nullptr, 10, 10, 125, 100,
     LBS_NOTIFY | LBS_SORT | LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT | WS_VSCROLL, nullptr},
    {DlgItemKind::BUTTON, IDC_ADD, "&Add...", 150, 10, 52, 14, 0, nullptr},
    {DlgItemKind::BUTTON, IDC_EDIT, "&Edit...", 150, 28, 52, 14, 0, nullptr},
    {DlgItemKind::BUTTON, IDC_DELETE, "&Delete", 150, 46, 52, 14, 0, nullptr},
    {DlgItemKind::BUTTON, IDCANCEL, "Close", 150, 96, 52, 14, 0, nullptr},
};
constexpr DlgTemplate s_oTemplate = {IDD_STAT_TYPES, "Statistic Types", 212, 121,
                                     DS_MODALFRAME,  s_aItems};
} // namespace

const CMsgWnd::CtrlMsg CStatTypesDlg::s_aCtrlMsgs[] = {
    CtrlMsg::Command(IDC_ADD, BN_CLICKED, &CStatTypesDlg::OnAdd),
    CtrlMsg::Command(IDC_EDIT, BN_CLICKED, &CStatTypesDlg::OnEdit),
    CtrlMsg::Command(IDC_DELETE, BN_CLICKED, &CStatTypesDlg::OnDelete),
    CtrlMsg::Command(IDC_TYPES, LBN_SELCHANGE, &CStatTypesDlg::UpdateButtons),
    CtrlMsg::End(),
};

CStatTypesDlg::CStatTypesDlg(const char* pszNoun, CStatTypes& rTypes, const std::set<int>& setUsed)
    : CDialog(IDD_STAT_TYPES), m_strNoun(pszNoun), m_rTypes(rTypes), m_setUsed(setUsed)
{
    ASSERT(pszNoun != nullptr);
    CDlgTemplates::Add(s_oTemplate);
    // The entry with a null control ends the table.
    const CtrlEntry aCtrls[] = {
        {IDC_TYPES, &m_lbTypes},    {IDC_ADD, &m_btnAdd}, {IDC_EDIT, &m_btnEdit},
        {IDC_DELETE, &m_btnDelete}, {0, nullptr},
    };
    SetCtrlTable(aCtrls);
    CtrlMsgTable(s_aCtrlMsgs);
}

void CStatTypesDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    Title(m_strNoun + " Statistic Types");
    for (int n = 0; n < m_rTypes.RowCount(); ++n)
        AddItem(m_rTypes.Row(n));
    m_lbTypes.Select(0);
    UpdateButtons();
}

int CStatTypesDlg::AddItem(CRow& rType)
{
    const int nItem = m_lbTypes.Add(rType[CStatTypes::NAME].GetString());
    // The item holds the row's address, not a copy, so the row must stay alive and in place for as
    // long as it is listed.
    m_lbTypes.ItemData(nItem, reinterpret_cast<LPARAM>(&rType));
    return nItem;
}

CRow& CStatTypesDlg::ItemRow(int nItem) const
{
    return *reinterpret_cast<CRow*>(m_lbTypes.ItemData(nItem));
}

void CStatTypesDlg::UpdateButtons()
{
    const int nItem = m_lbTypes.CurSel();
    m_btnEdit.Enable(nItem >= 0);
    // The index is tested first because ItemRow must not be asked for the row of a negative item.
    m_btnDelete.Enable((nItem >= 0) &&
                       (m_setUsed.count(ItemRow(nItem)[CStatTypes::ID].GetInt()) == 0));
}

void CStatTypesDlg::OnAdd()
{
    // The new row belongs to this function until OK; on Cancel it is destroyed and the table has
    // not changed.
    std::unique_ptr<CRow> pType = m_rTypes.CreateRow();
    CStatTypeDlg oDlg(*pType);
    if (oDlg.RunModal(*this) != IDOK)
        return;
    // Ownership passes to the table here, so from now on only the returned pointer is used. Null
    // means no row to list.
    CRow* pInserted = m_rTypes.InsertRow(std::move(pType), true);
    if (pInserted == nullptr)
        return;
    AddItem(*pInserted);
    // The first type in an empty list is selected so that Edit has something to work on; otherwise
    // the user's selection is left alone.
    if (m_lbTypes.Count() == 1)
        m_lbTypes.Select(0);
    UpdateButtons();
}

void CStatTypesDlg::OnEdit()
{
    const int nItem = m_lbTypes.CurSel();
    if (nItem < 0)
        return;
    CRow& rType = ItemRow(nItem);
    CStatTypeDlg oDlg(rType);
    if (oDlg.RunModal(*this) != IDOK)
        return;
    // The new name takes its sorted place; the selection stays at the old one.
    m_lbTypes.Delete(nItem);
    // The row is the same object as before, so only its item is made anew, with the new name.
    AddItem(rType);
    m_lbTypes.Select(nItem);
    UpdateButtons();
}

void CStatTypesDlg::OnDelete()
{
    const int nItem = m_lbTypes.CurSel();
    if (nItem < 0)
        return;
    CRow& rType = ItemRow(nItem);
    // The button is disabled for a type in use; the check stands guard all
    // the same, since a statistic must never lose its type.
    if (m_setUsed.count(rType[CStatTypes::ID].GetInt()) != 0)
        return;
    // The item goes before the row, so no item is left pointing at a deleted row. Selecting the
    // same index moves on to the next type: with item 1 of 0 to 2 deleted, the old item 2 is
    // selected.
    m_lbTypes.Delete(nItem);
    m_lbTypes.Select(nItem);
    m_rTypes.DeleteRow(rType);
    UpdateButtons();
}
