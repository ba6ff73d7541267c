/*
 * Runs a page where an item's amount is nothing, a typed figure or the sum of its lines. The radio
 * buttons hold the current mode; ApplyMode sets the other controls to match it. Adding, editing
 * and deleting work on the line table and end in LinesChanged, which brings list, buttons and sum
 * up to date. OnValidate moves mode and amount into the members, and OnOk passes those to the
 * derived page's Apply, so validation has to come first.
 */
#include "app/views/money/ItemAmountPage.h"

#include "app/club/BalSheet.h"
#include "quire/Field.h"
#include "quire/Row.h"
#include "quire/Table.h"
#include "sash/core/Collation.h"
#include "sash/core/Debug.h"

#include <algorithm>

// The list is not filled here but in OnInitDialog, because LineTexts and LinesSum are overridden
// by the derived pages and a base class constructor does not reach those overrides.
CItemAmountPage::CItemAmountPage(int iRscID, const Ids& rIds, CRow& rItem, int nTypeColumn, int nTotalColumn,
                                 CTable& rLines, std::span<const ListColumn> vColumns)
    : CPropertyPage(iRscID), m_oIds(rIds), m_rItem(rItem), m_nTypeColumn(nTypeColumn),
      m_nType(rItem[nTypeColumn].GetInt()), m_nTotal(rItem[nTotalColumn].GetInt()), m_rLines(rLines),
      m_vColumns(vColumns.begin(), vColumns.end()), m_abAmount(false)
{
    ASSERT(!m_vColumns.empty());
    const CtrlEntry aCtrls[] = {
        {rIds.iNone, &m_rbNone},     {rIds.iFixed, &m_rbFixed},    {rIds.iLines, &m_rbLines},
        {rIds.iAmount, &m_abAmount}, {rIds.iList, &m_lvLines},     {rIds.iAdd, &m_btnAdd},
        {rIds.iEdit, &m_btnEdit},    {rIds.iDelete, &m_btnDelete}, {rIds.iMore, &m_btnMore},
        {0, nullptr},
    };
    SetCtrlTable(aCtrls);   // without the fourth button the table ends one entry early
    m_vMsgs = {
        CtrlMsg::Command(rIds.iNone, BN_CLICKED, &CItemAmountPage::OnModeClicked),
        CtrlMsg::Command(rIds.iFixed, BN_CLICKED, &CItemAmountPage::OnModeClicked),
        CtrlMsg::Command(rIds.iLines, BN_CLICKED, &CItemAmountPage::OnModeClicked),
        CtrlMsg::Command(rIds.iAdd, BN_CLICKED, &CItemAmountPage::OnAdd),
        CtrlMsg::Command(rIds.iEdit, BN_CLICKED, &CItemAmountPage::OnEdit),
        CtrlMsg::Command(rIds.iDelete, BN_CLICKED, &CItemAmountPage::OnDelete),
        CtrlMsg::Notify(rIds.iList, NM_DBLCLK, &CItemAmountPage::OnListDblClk),
        CtrlMsg::Command(rIds.iMore, BN_CLICKED, &CItemAmountPage::OnMore),
        CtrlMsg::End(),
    };
    // Without a fourth button its entry must go, and it is found by position: second from the end,
    // just before the closing entry. A new message entry therefore belongs above the one for
    // OnMore.
    if (rIds.iMore == 0)
        m_vMsgs.erase(m_vMsgs.end() - 2);
    CtrlMsgTable(m_vMsgs.data());
}

void CItemAmountPage::OnInitDialog()
{
    for (int i = 0; i < static_cast<int>(m_vColumns.size()); ++i)
        m_lvLines.InsertColumn(i, m_vColumns[i].pszTitle, m_vColumns[i].nWidth, LVCFMT_LEFT);
    m_lvLines.FullRowSelect(true);
    m_lvLines.GridLines(true);
    m_abAmount.Pence(m_nTotal);
    FillList();
    // A mode the file does not know ticks nothing and counts as none.
    switch (m_nType)
    {
    case CBalSheet::FIXED_AMOUNT:
        m_rbFixed.Check(true);
        break;
    case CBalSheet::FROM_LINES:
        m_rbLines.Check(true);
        break;
    case CBalSheet::NO_AMOUNT:
        m_rbNone.Check(true);
        break;
    default:
        break;
    }
    // Done last, since it needs the ticked button and the filled list. An unknown mode has no
    // button ticked, so CheckedMode gives NO_AMOUNT and the box shows 0.
    ApplyMode(CheckedMode());
}

int CItemAmountPage::CheckedMode() const
{
    if (m_rbFixed.IsChecked())
        return CBalSheet::FIXED_AMOUNT;
    if (m_rbLines.IsChecked())
        return CBalSheet::FROM_LINES;
    return CBalSheet::NO_AMOUNT;
}

void CItemAmountPage::OnModeClicked()
{
    ApplyMode(CheckedMode());
}

// Changing to a fixed amount leaves the box's text alone, so after the lines mode the user starts
// from their sum: with lines adding up to 4500 pence the box opens for typing at 45 pounds.
// Changing to no amount clears it to 0.
void CItemAmountPage::ApplyMode(int nMode)
{
    const bool bLines = (nMode == CBalSheet::FROM_LINES);
    m_abAmount.Enable(nMode == CBalSheet::FIXED_AMOUNT);
    m_lvLines.Enable(bLines);
    if (nMode == CBalSheet::NO_AMOUNT)
        m_abAmount.Pence(0);
    if (bLines)
    {
        m_lvLines.Select(0);
        ShowLinesSum();
    }
    UpdateButtons();
}

void CItemAmountPage::FillList()
{
    const int nSelected = m_lvLines.Selection();
    m_lvLines.Redraw(false);
    m_lvLines.DeleteAll();
    // The list keeps its items in the order of their first column's text.
    struct Entry
    {
        std::vector<CString> vTexts;
        int nLine;
    };
    std::vector<Entry> vEntries;
    for (int n = 0; n < m_rLines.RowCount(); ++n)
        vEntries.push_back({LineTexts(m_rLines.Row(n)), n});
    // The sort is stable, so lines with equal names stay in table order.
    std::stable_sort(vEntries.begin(), vEntries.end(),
                     [](const Entry& a, const Entry& b) { return CCollation::Compare(a.vTexts[0], b.vTexts[0]) < 0; });
    for (const Entry& rEntry : vEntries)
    {
        const int nItem = m_lvLines.InsertItem(m_lvLines.ItemCount(), rEntry.vTexts[0]);
        for (int i = 1; i < static_cast<int>(rEntry.vTexts.size()); ++i)
            m_lvLines.ItemText(nItem, i, rEntry.vTexts[i]);
        // Sorting separates an item's place from its line, so the item carries the line's row
        // index. If rows 0 and 1 are "Travel" and "Kit", item 0 is "Kit" with data 1. SelectedLine
        // and OnAdd depend on this.
        m_lvLines.ItemData(nItem, rEntry.nLine);
    }
    // The selection is restored by position, not by line, so after a deletion it falls on the item
    // that moved into the gap.
    if (nSelected >= 0)
        m_lvLines.Select(nSelected);
    m_lvLines.Redraw(true);
}

void CItemAmountPage::UpdateButtons()
{
    const bool bLines = m_rbLines.IsChecked();
    const bool bAny = m_rLines.RowCount() > 0;
    m_btnAdd.Enable(bLines && CanAdd());
    if (m_oIds.iMore != 0)
        m_btnMore.Enable(bLines && CanAdd());
    m_btnEdit.Enable(bLines && bAny);
    m_btnDelete.Enable(bLines && bAny);
}

void CItemAmountPage::ShowLinesSum()
{
    m_abAmount.Pence(LinesSum());
}

CRow* CItemAmountPage::SelectedLine() const
{
    const int nItem = m_lvLines.Selection();
    if (nItem < 0)
        return nullptr;
    const int nLine = static_cast<int>(m_lvLines.ItemData(nItem));
    // The stored index is only good while the list matches the table, so it is checked before it
    // is used to reach a row.
    GUARD((nLine >= 0) && (nLine < m_rLines.RowCount()), nullptr);
    return &m_rLines.Row(nLine);
}

void CItemAmountPage::LinesChanged()
{
    FillList();
    UpdateButtons();
    ShowLinesSum();
}

void CItemAmountPage::OnAdd()
{
    // The mode and CanAdd are tested here too, so that the rule does not rest on the button being
    // disabled.
    if (!m_rbLines.IsChecked() || !CanAdd())
        return;
    // The line's ItemID is the item's once the view saves the lines.
    std::unique_ptr<CRow> pLine = m_rLines.CreateRow();
    // On Cancel the row was never inserted and is freed with pLine.
    if (!RunLineDlg(*pLine, false))
        return;
    // Passing true counts the line as a change to be saved, unlike the copies made when the sheet
    // opens.
    CRow* pInserted = m_rLines.InsertRow(std::move(pLine), true);
    if (pInserted == nullptr)
        return;
    // The list has to be filled again before the search, or the new line would have no item to
    // find.
    LinesChanged();
    // The new line is the one selected, wherever its name sorts.
    const int nItem = m_lvLines.FindItem(static_cast<LPARAM>(m_rLines.RowCount() - 1));
    if (nItem >= 0)
        m_lvLines.Select(nItem);
}

void CItemAmountPage::OnEdit()
{
    CRow* pLine = SelectedLine();
    if (!m_rbLines.IsChecked() || (pLine == nullptr))
        return;
    if (RunLineDlg(*pLine, true))
        LinesChanged();
}

void CItemAmountPage::OnDelete()
{
    CRow* pLine = SelectedLine();
    if (!m_rbLines.IsChecked() || (pLine == nullptr))
        return;
    // The row is gone after this and later rows may have new indexes, so pLine must not be used
    // again and the list is rebuilt at once.
    m_rLines.DeleteRow(*pLine);
    LinesChanged();
}

LRESULT CItemAmountPage::OnListDblClk(NMHDR& /*rNMHdr*/)
{
    // A double click does not depend on the Edit button, so OnEdit itself checks the mode and that
    // a line is selected.
    OnEdit();
    return 0;
}

bool CItemAmountPage::OnValidate()
{
    const int nMode = CheckedMode();
    // The amount is read into a local, so a refused one leaves m_nType and m_nTotal as they were.
    // A fixed "12.50" is kept as 1250; in the other two modes the kept total is 0, whatever the
    // box shows.
    int nTotal = m_nTotal;
    if ((nMode == CBalSheet::FIXED_AMOUNT) && !m_abAmount.ReadPence(nTotal))
        return false;
    m_nType = nMode;
    m_nTotal = (nMode == CBalSheet::FIXED_AMOUNT) ? nTotal : 0;
    return true;
}

bool CItemAmountPage::OnOk()
{
    Apply(m_rItem, m_nType, m_nTotal);
    return true;
}
