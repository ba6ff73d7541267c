/*
 * Edits the name, date and type of an item through copies held in the page. The constructor reads
 * them from the row, OnInitDialog shows them, OnValidate takes them back from the controls, and
 * OnOk stores them. OnOk does not look at the controls, so it relies on OnValidate having run
 * before it.
 */
#include "app/views/money/BalShtItemPage.h"

#include "app/club/BalSheet.h"
#include "app/club/BalanceSheetItemTypes.h"
#include "app/views/common/TextFields.h"
#include "app/views/money/MoneyRsc.h"
#include "quire/Field.h"
#include "quire/Row.h"
#include "sash/gui/DlgTemplates.h"

#include <cstdint>

namespace
{
// The type list has no CBS_SORT on purpose of its indexing: entry n must stay row n of the types,
// because the page turns entries into type IDs by adding 1. Entry 0 is type 1, entry 2 is type 3.
constexpr DlgItem ITEM_ITEMS[] = {
    {DlgItemKind::LABEL, -1, "&Name:", 5, 8, 28, 8, SS_LEFT, nullptr},
    {DlgItemKind::EDIT, IDC_ITEM_NAME, "", 35, 5, 150, 14, ES_AUTOHSCROLL, nullptr},
    {DlgItemKind::LABEL, -1, "&Date:", 5, 28, 28, 8, SS_LEFT, nullptr},
    {DlgItemKind::DATE_PICKER, IDC_ITEM_DATE, nullptr, 35, 25, 75, 15, 0, nullptr},
    {DlgItemKind::LABEL, -1, "T&ype:", 5, 48, 28, 8, SS_LEFT, nullptr},
    {DlgItemKind::COMBO_BOX, IDC_ITEM_TYPE, nullptr, 35, 45, 75, 60, CBS_DROPDOWNLIST, nullptr},
};
constexpr DlgTemplate ITEM_PAGE{IDD_BALSHT_ITEM_PAGE, "", 191, 66, WS_CHILD, ITEM_ITEMS};
}   // namespace

CBalShtItemPage::CBalShtItemPage(CRow& rRow, const CBalanceSheetItemTypes& rTypes)
    : CPropertyPage(IDD_BALSHT_ITEM_PAGE), m_oRow(rRow), m_oTypes(rTypes), m_strName(rRow[CBalSheet::NAME].GetString()),
      m_tDate(rRow[CBalSheet::DATE].GetTimeT()), m_iTypeID(rRow[CBalSheet::TYPE_ID].GetInt())
{
    CDlgTemplates::Add(ITEM_PAGE);
    const CtrlEntry aCtrls[] = {
        {IDC_ITEM_NAME, &m_ebName}, {IDC_ITEM_DATE, &m_dtpDate}, {IDC_ITEM_TYPE, &m_cbType}, {0, nullptr}};
    SetCtrlTable(aCtrls);
}

void CBalShtItemPage::OnInitDialog()
{
    m_ebName.LimitText(CTextFields::Length(m_oRow, CBalSheet::NAME));
    m_dtpDate.Format("ddd' 'dd'/'MM'/'yyyy");
    for (int n = 0; n < m_oTypes.RowCount(); ++n)
        m_cbType.Add(m_oTypes.Row(n)[CBalanceSheetItemTypes::NAME].GetString());
    m_ebName.Text(m_strName);
    m_dtpDate.DateValue(static_cast<int32_t>(m_tDate));
    // The types' IDs are their places in the table, counted from 1.
    m_cbType.CurSel(m_iTypeID - 1);
}

bool CBalShtItemPage::OnValidate()
{
    m_strName = m_ebName.Text();
    m_tDate = static_cast<time_t>(m_dtpDate.DateValue());
    const int nEntry = m_cbType.CurSel();
    // With nothing selected the index is negative, and the type ID read from the row is kept.
    if (nEntry >= 0)
        m_iTypeID = nEntry + 1;
    // The copies may already hold the new input when the name is refused, but the row is still
    // untouched, so cancelling after this loses nothing.
    if (m_strName.Empty())
    {
        AlertMsg("You must provide at least a name for the item");
        m_ebName.Focus();
        return false;
    }
    return true;
}

bool CBalShtItemPage::OnOk()
{
    CTextFields::Store(m_oRow, CBalSheet::NAME, m_strName);
    m_oRow[CBalSheet::DATE] = m_tDate;
    m_oRow[CBalSheet::TYPE_ID] = m_iTypeID;
    return true;
}
