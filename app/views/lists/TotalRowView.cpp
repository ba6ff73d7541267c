/*
 * Tells the sums row apart by its ID and builds the list's special rules on that one test:
 * pinning, refusing a delete and showing the row again.
 */
#include "app/views/lists/TotalRowView.h"

#include "app/views/ViewCmds.h"
#include "app/views/lists/ViewRsc.h"
#include "quire/Field.h"

CTotalRowView::CTotalRowView(CViewHost& rHost, CTBKDB& rDB, CTable& rTable, CListSheet::Kind eList, int nColumns,
                             const GridColumn* pColumns)
    : CGridViewDlg(IDD_GRID_VIEW, rHost, rDB, rTable, eList, nColumns, pColumns)
{
}

bool CTotalRowView::IsTotal(const CRow& rRow)
{
    return rRow[rRow.Table().IdentityColumn()].GetInt() == TOTAL_ID;
}

bool CTotalRowView::IsPinned(const CRow& rRow) const
{
    return IsTotal(rRow);
}

bool CTotalRowView::NotTotal(const CRow& rRow, const char* pszAction) const
{
    if (!IsTotal(rRow))
        return true;
    NotifyMsg("You cannot %s the 'TOTAL' item.", pszAction);
    return false;
}

void CTotalRowView::OnDelete()
{
    const int nItem = Selection();
    // The index is tested first, as Row needs a real item and a negative one means nothing is
    // selected.
    if ((nItem >= 0) && NotTotal(Row(nItem), "delete"))
        DeleteRecord();
}

void CTotalRowView::UpdateTotalItem()
{
    for (int n = 0; n < m_lvGrid.ItemCount(); ++n)
        if (IsTotal(Row(n)))
            UpdateRow(n, false);
}

bool CTotalRowView::CmdEnabled(int iCmdID) const
{
    switch (iCmdID)
    {
    case ID_VIEWCMD_EDIT:
    case ID_VIEWCMD_DELETE:
    case ID_VIEWCMD_DELALL:
    case ID_VIEWCMD_PRINT:
        // The sums row counts too, so 1 means there is no record to act on and 2 is the first
        // count that enables these commands.
        return m_pTable->RowCount() > 1;
    case ID_VIEWCMD_IMPORT:
    case ID_VIEWCMD_EXPORT:
        return false;
    default:
        return CGridViewDlg::CmdEnabled(iCmdID);
    }
}
