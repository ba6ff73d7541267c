#include "app/views/lists/GridViewDlg.h"

#include "app/club/ClubRows.h"

#include "app/club/Display.h"
#include "app/club/TBKDB.h"
#include "app/views/ViewCmds.h"
#include "app/views/ViewHost.h"
#include "app/views/common/ClubFileNames.h"
#include "app/views/lists/ViewRsc.h"
#include "app/views/print/PrintJob.h"
#include "app/views/transfer/CsvTransfer.h"
#include "app/views/transfer/ListFile.h"
#include "app/views/transfer/ListFileTransfer.h"
#include "app/views/transfer/SheetExport.h"
#include "quire/Field.h"
#include "quire/ResultSet.h"
#include "sash/core/Debug.h"
#include "sash/gui/DlgTemplates.h"
#include "sash/gui/LongWork.h"

#include <QWidget>

#include <algorithm>
#include <vector>

namespace
{
// The view: a child dialog that is a find box over a list.
constexpr DlgItem s_aGridItems[] = {
    {DlgItemKind::EDIT, IDC_FIND, "", 0, 0, 200, 14, ES_AUTOHSCROLL, nullptr},
    {DlgItemKind::LIST_VIEW, IDC_GRID, nullptr, 0, 15, 200, 85, LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS,
     nullptr},
};
constexpr DlgTemplate s_oGridTemplate = {IDD_GRID_VIEW, nullptr, 200, 101, WS_CHILD, s_aGridItems};

// A column fitted to its texts grows no wider than this, in pixels.
constexpr int MAX_FITTED_WIDTH = 320;

// Posted to a list whose rows may have gone before their texts were asked for.
constexpr UINT WM_REFILL_GONE = WM_USER + 1;
}   // namespace

const CMsgWnd::CtrlMsg CGridViewDlg::s_aCtrlMsgs[] = {
    CtrlMsg::Notify(IDC_GRID, NM_DBLCLK, &CGridViewDlg::OnGridDblClk),
    CtrlMsg::Notify(IDC_GRID, LVN_COLUMNCLICK, &CGridViewDlg::OnGridColumnClick),
    CtrlMsg::Notify(IDC_GRID, HDN_ENDTRACK, &CGridViewDlg::OnGridColumnResized),
    CtrlMsg::Command(IDC_FIND, EN_CHANGE, &CGridViewDlg::OnFindChange),
    CtrlMsg::End(),
};

CGridViewDlg::CGridViewDlg(int iRscID, CViewHost& rHost, CTBKDB& rDB, CTable& rTable, CListSheet::Kind eList,
                           int nColumns, const GridColumn* pColumns)
    : CViewDlg(iRscID, rHost), m_pDB(&rDB), m_pTable(&rTable), m_eList(eList), m_nColumns(nColumns),
      m_pColumns(pColumns), m_nList(NO_VIEW), m_pszNoun("rows"), m_pszFileWord("rows"),
      m_nSortColumn(ListLayout::OWN_ORDER), m_bDescending(false), m_bSizing(false)
{
    ASSERT(&CListSheet::TableOf(rDB, eList) == &rTable);
    ASSERT(nColumns == CListSheet::ColumnCount(eList));
    ASSERT(pColumns != nullptr);
    if (iRscID == IDD_GRID_VIEW)
        CDlgTemplates::Add(s_oGridTemplate);
    const CtrlEntry aCtrls[] = {{IDC_FIND, &m_ebFind}, {IDC_GRID, &m_lvGrid}, {0, nullptr}};
    SetCtrlTable(aCtrls);
    const GravEntry aGravity[] = {
        {IDC_FIND, nullptr, LEFT_EDGE, TOP_EDGE, RIGHT_EDGE, TOP_EDGE, CRect()},
        {IDC_GRID, nullptr, LEFT_EDGE, TOP_EDGE, RIGHT_EDGE, BOTTOM_EDGE, CRect()},
        {0, nullptr, 0, 0, 0, 0, CRect()},
    };
    SetGravTable(aGravity);
    CtrlMsgTable(s_aCtrlMsgs);
}

CGridViewDlg::~CGridViewDlg() = default;

void CGridViewDlg::ListIdentity(int nList, const char* pszNoun, const char* pszFileWord)
{
    ASSERT(!Exists());
    ASSERT(pszNoun != nullptr);
    ASSERT(pszFileWord != nullptr);
    m_nList = nList;
    m_pszNoun = (pszNoun != nullptr) ? pszNoun : "rows";
    m_pszFileWord = (pszFileWord != nullptr) ? pszFileWord : m_pszNoun;
    if (const ListLayout* pLayout = Layout())
    {
        const bool bKnown = (pLayout->nSortColumn >= 0) && (pLayout->nSortColumn < m_nColumns);
        m_nSortColumn = bKnown ? pLayout->nSortColumn : ListLayout::OWN_ORDER;
        m_bDescending = bKnown && pLayout->bDescending;
    }
}

ListLayout* CGridViewDlg::Layout() const
{
    return (m_nList == NO_VIEW) ? nullptr : Host().Layout(m_nList);
}

// ---- The list ---------------------------------------------------------------

void CGridViewDlg::OnInitDialog()
{
    CViewDlg::OnInitDialog();
    m_ebFind.Cue("Find");
    m_ebFind.EnterGoesTo(m_lvGrid);
    m_lvGrid.GridLines(true);
    m_lvGrid.FullRowSelect(true);
    m_bSizing = true;
    for (int i = 0; i < m_nColumns; ++i)
        m_lvGrid.InsertColumn(i, m_pColumns[i].pszTitle, m_pColumns[i].nWidth, m_pColumns[i].iFormat);
    m_lvGrid.SortIndicator(m_nSortColumn, m_bDescending);
    m_bSizing = false;
}

// The list is filled the first time the view is shown, so that a start or
// an open fills only the view on screen.
void CGridViewDlg::FirstFill()
{
    m_bSizing = true;
    Fill();
    m_lvGrid.StretchLastColumn(true);
    ApplyWidths();
    m_bSizing = false;
    m_lvGrid.Select(0);
}

// The list keeps the widths on its own width (CListView::FitColumns): the
// stored ones, or those that show the texts whole, the last column always
// taking at least its own; a stored layout wider than the list is scaled
// back, so that no column is pushed off it.
void CGridViewDlg::ApplyWidths()
{
    const ListLayout* pLayout = Layout();
    const bool bStored = (pLayout != nullptr) && (static_cast<int>(pLayout->vWidths.size()) == m_nColumns);
    std::vector<int> vWanted;
    for (int i = 0; i < m_nColumns; ++i)
    {
        // What the last column showed is what the others left it, no wish.
        const bool bKept = bStored && (i + 1 < m_nColumns);
        vWanted.push_back(bKept ? pLayout->vWidths[i]
                                : std::max(m_pColumns[i].nWidth, std::min(m_lvGrid.ContentWidth(i), MAX_FITTED_WIDTH)));
    }
    m_lvGrid.FitColumns(std::move(vWanted));
}

LRESULT CGridViewDlg::OnGridColumnResized(NMHDR& rNMHdr)
{
    const int nColumn = reinterpret_cast<const NMLISTVIEW&>(rNMHdr).iSubItem;
    ListLayout* pLayout = Layout();
    // The last column's width is whatever the others leave.
    if (m_bSizing || (pLayout == nullptr) || (nColumn < 0) || (nColumn >= m_nColumns - 1))
        return 0;
    pLayout->vWidths = m_lvGrid.WantedWidths();
    return 0;
}

void CGridViewDlg::Fill()
{
    // What a view shows of a row may come from other tables (a fixture's
    // opponent), so the whole club's generation is what the list is in
    // step with.
    m_nFilledAt = m_pDB->Generation();
    ++m_nFills;
    const int nRows = m_pTable->RowCount();
    std::vector<CRow*> vRows;
    vRows.reserve(static_cast<size_t>(nRows));
    for (int n = 0; n < nRows; ++n)
        vRows.push_back(&m_pTable->Row(n));
    std::stable_sort(vRows.begin(), vRows.end(),
                     [this](const CRow* pRow1, const CRow* pRow2) { return CompareRows(*pRow1, *pRow2) < 0; });
    std::vector<LPARAM> vData(vRows.size());
    std::transform(vRows.begin(), vRows.end(), vData.begin(),
                   [](CRow* pRow) { return reinterpret_cast<LPARAM>(pRow); });
    CString strWhat;
    strWhat.Format("Listing %d %s", nRows, m_pszNoun);
    CLongWork oWork(strWhat);
    m_nRowsGoneAt = m_pTable->RowsRemovedAt();
    m_lvGrid.Redraw(false);
    // Each cell is formatted when the list first shows or reads it.
    m_lvGrid.ReplaceItems(vData, [this](LPARAM lParam, int nColumn) { return ListedText(lParam, nColumn); });
    ApplyFilter();
    m_lvGrid.Redraw(true);
}

// A row listed may have been deleted since the fill (elsewhere, or the table
// read again) before its texts were asked for: then no listed row is read
// until the list is filled again.
CString CGridViewDlg::ListedText(LPARAM lParam, int nColumn)
{
    if (m_pTable->RowsRemovedAt() != m_nRowsGoneAt)
    {
        if (!m_bRefillPosted)
            m_bRefillPosted = PostMessage(WM_REFILL_GONE);
        return CString();
    }
    return GetCellText(nColumn, *reinterpret_cast<const CRow*>(lParam), m_pColumns[nColumn].nField);
}

void CGridViewDlg::OnUserMsg(UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    if (nMsg != WM_REFILL_GONE)
    {
        CViewDlg::OnUserMsg(nMsg, wParam, lParam);
        return;
    }
    m_bRefillPosted = false;
    if (m_pTable->RowsRemovedAt() != m_nRowsGoneAt)
        FillKeepingSelection();
}

void CGridViewDlg::OnShow()
{
    // A view whose window is not made yet is filled when it is first shown.
    if (!Exists())
        return;
    if (m_nFills == 0)
        FirstFill();
    else if (m_nFilledAt != m_pDB->Generation())
        FillKeepingSelection();
    ShowCount();
}

void CGridViewDlg::FillKeepingSelection()
{
    // The selected row is found again by its address only; it is never
    // read, since another view may have deleted it.
    const int nSelected = Selection();
    const LPARAM lSelected = (nSelected >= 0) ? m_lvGrid.ItemData(nSelected) : 0;
    Fill();
    const int nItem = (lSelected != 0) ? m_lvGrid.FindItem(lSelected) : -1;
    if ((nItem >= 0) && !m_lvGrid.ItemHidden(nItem))
        m_lvGrid.Select(nItem);
}

int CGridViewDlg::AddRow(CRow& rRow, bool bSort)
{
    const int nItem = m_lvGrid.InsertItem(m_lvGrid.ItemCount(), GetCellText(0, rRow, m_pColumns[0].nField));
    m_lvGrid.ItemData(nItem, reinterpret_cast<LPARAM>(&rRow));
    return UpdateRow(nItem, bSort);
}

int CGridViewDlg::UpdateRow(int nItem, bool bSort)
{
    CRow& rRow = Row(nItem);
    for (int i = 0; i < m_nColumns; ++i)
        m_lvGrid.ItemText(nItem, i, GetCellText(i, rRow, m_pColumns[i].nField));
    if (!bSort)
        return nItem;
    Sort();
    return m_lvGrid.FindItem(reinterpret_cast<LPARAM>(&rRow));
}

void CGridViewDlg::Sort()
{
    m_lvGrid.Sort(&CGridViewDlg::CompareItems, reinterpret_cast<LPARAM>(this));
    ApplyFilter();
}

void CGridViewDlg::SortBy(int nColumn)
{
    GUARD((nColumn >= ListLayout::OWN_ORDER) && (nColumn < m_nColumns));
    m_bDescending = (nColumn == m_nSortColumn) && (nColumn != ListLayout::OWN_ORDER) && !m_bDescending;
    m_nSortColumn = nColumn;
    if (ListLayout* pLayout = Layout())
    {
        pLayout->nSortColumn = m_nSortColumn;
        pLayout->bDescending = m_bDescending;
    }
    m_lvGrid.SortIndicator(m_nSortColumn, m_bDescending);
    Sort();
    const int nSelected = Selection();
    if (nSelected >= 0)
        m_lvGrid.Select(nSelected);
}

LRESULT CGridViewDlg::OnGridColumnClick(NMHDR& rNMHdr)
{
    const int nColumn = reinterpret_cast<const NMLISTVIEW&>(rNMHdr).iSubItem;
    if ((nColumn >= 0) && (nColumn < m_nColumns))
        SortBy(nColumn);
    return 0;
}

int CGridViewDlg::CompareItems(LPARAM lParam1, LPARAM lParam2, LPARAM lParamSort)
{
    return reinterpret_cast<CGridViewDlg*>(lParamSort)
        ->CompareRows(*reinterpret_cast<const CRow*>(lParam1), *reinterpret_cast<const CRow*>(lParam2));
}

// The list's own order places a pinned row where the view puts it (the
// accounts' TOTAL among the names); a chosen column puts it last.
int CGridViewDlg::CompareRows(const CRow& rRow1, const CRow& rRow2)
{
    if (m_nSortColumn == ListLayout::OWN_ORDER)
        return Compare(rRow1, rRow2);
    const bool bPinned1 = IsPinned(rRow1);
    if (bPinned1 != IsPinned(rRow2))
        return bPinned1 ? 1 : -1;
    const int nOrder = CompareColumn(m_nSortColumn, rRow1, rRow2);
    if (nOrder != 0)
        return m_bDescending ? -nOrder : nOrder;
    return Compare(rRow1, rRow2);
}

int CGridViewDlg::CompareColumn(int nColumn, const CRow& rRow1, const CRow& rRow2)
{
    GUARD((nColumn >= 0) && (nColumn < m_nColumns), 0);
    return CompareField(rRow1, rRow2, m_pColumns[nColumn].nField);
}

bool CGridViewDlg::IsPinned(const CRow& /*rRow*/) const
{
    return false;
}

// ---- The find box -----------------------------------------------------------

void CGridViewDlg::OnFindChange()
{
    ApplyFilter();
    const int nSelected = Selection();
    if (nSelected >= 0)
        m_lvGrid.Select(nSelected);
}

bool CGridViewDlg::Shows(int nItem, const CString& strFind) const
{
    return strFind.Empty() || IsPinned(Row(nItem)) || m_lvGrid.ItemContains(nItem, strFind);
}

void CGridViewDlg::ApplyFilter()
{
    if (!m_ebFind.Exists())
        return;
    const CString strFind = m_ebFind.Text();
    int nFirstShown = -1;
    for (int n = 0; n < m_lvGrid.ItemCount(); ++n)
    {
        const bool bShow = Shows(n, strFind);
        m_lvGrid.HideItem(n, !bShow);
        if (bShow && (nFirstShown < 0))
            nFirstShown = n;
    }
    if ((Selection() < 0) && (nFirstShown >= 0) && !strFind.Empty())
        m_lvGrid.Select(nFirstShown);
    ShowCount();
}

void CGridViewDlg::Reveal(int nItem)
{
    if ((nItem >= 0) && m_lvGrid.ItemHidden(nItem))
        m_ebFind.Text("");
}

int CGridViewDlg::PinnedCount() const
{
    int nPinned = 0;
    for (int n = 0; n < m_lvGrid.ItemCount(); ++n)
        if (IsPinned(Row(n)))
            ++nPinned;
    return nPinned;
}

CString CGridViewDlg::CountText() const
{
    CString strCount;
    if (!m_ebFind.Exists() || m_ebFind.Text().Empty())
        return strCount;
    int nShown = 0;
    for (int n = 0; n < m_lvGrid.ItemCount(); ++n)
        if (!m_lvGrid.ItemHidden(n))
            ++nShown;
    const int nPinned = PinnedCount();
    strCount.Format("%d of %d %s", nShown - nPinned, m_lvGrid.ItemCount() - nPinned, m_pszNoun);
    return strCount;
}

void CGridViewDlg::ShowCount()
{
    if (Host().IsVisibleView(*this))
        Host().IdleText(CountText());
}

CRow& CGridViewDlg::Row(int n) const
{
    GUARD((n >= 0) && (n < m_lvGrid.ItemCount()), m_pTable->NullRow());
    return *reinterpret_cast<CRow*>(m_lvGrid.ItemData(n));
}

CString CGridViewDlg::GetCellText(int nColumn, const CRow& rRow, int /*nField*/) const
{
    return CListSheet::ShownText(m_eList, nColumn, rRow);
}

int CGridViewDlg::Compare(const CRow& rRow1, const CRow& rRow2) const
{
    return CListSheet::Compare(m_eList, rRow1, rRow2);
}

LRESULT CGridViewDlg::OnGridDblClk(NMHDR& /*rNMHdr*/)
{
    if (Selection() >= 0)
        OnEdit();
    return 0;
}

// ---- Commands ---------------------------------------------------------------

void CGridViewDlg::OnCommand(int iCmdID)
{
    using Slot = void (CGridViewDlg::*)();
    static constexpr Slot s_apfnSlots[NUM_LIST_CMDS] = {
        &CGridViewDlg::OnAdd,          &CGridViewDlg::OnEdit,
        &CGridViewDlg::OnDelete,       &CGridViewDlg::OnDeleteAll,
        &CGridViewDlg::OnPrint,        &CGridViewDlg::OnImport,
        &CGridViewDlg::OnExport,       &CGridViewDlg::OnTypes,
        &CGridViewDlg::OnMisc,         nullptr,
        &CGridViewDlg::OnCsvExport,    &CGridViewDlg::OnCsvImport,
        &CGridViewDlg::OnEmail,        &CGridViewDlg::OnXlsxExport,
        &CGridViewDlg::OnFullExport,   &CGridViewDlg::OnPreview,
        &CGridViewDlg::OnNewTeamSheet, &CGridViewDlg::OnTeamSheet,
    };
    // ID_VIEWCMD_FIND is no command of the view's own: it goes to the find
    // box.
    if (iCmdID == ID_VIEWCMD_FIND)
    {
        m_ebFind.Focus();
        return;
    }
    GUARD((iCmdID >= ID_VIEWCMD_ADD) && (iCmdID <= ID_VIEWCMD_LAST_LIST));
    (this->*s_apfnSlots[iCmdID - ID_VIEWCMD_ADD])();
    // After a sheet, a question or a file dialog the user goes on in the list.
    if (Host().IsVisibleView(*this))
        TakeFocus();
}

void CGridViewDlg::TakeFocus()
{
    if (m_lvGrid.Exists())
        m_lvGrid.Focus();
}

void CGridViewDlg::RestoreFocus()
{
    const QWidget* pFocus = Exists() ? Handle()->window()->focusWidget() : nullptr;
    if (pFocus != nullptr && pFocus == m_ebFind.Handle())
        m_ebFind.Focus();
    else
        TakeFocus();
}

void CGridViewDlg::NoCommand()
{
    ASSERT(!"a command the view does not offer");
}

bool CGridViewDlg::CmdEnabled(int iCmdID) const
{
    switch (iCmdID)
    {
    case ID_VIEWCMD_EDIT:
    case ID_VIEWCMD_DELETE:
    case ID_VIEWCMD_DELALL:
    case ID_VIEWCMD_PRINT:
    case ID_VIEWCMD_EXPORT:
    case ID_VIEWCMD_CSV_EXPORT:
    case ID_VIEWCMD_XLSX_EXPORT:
    case ID_VIEWCMD_FULL_EXPORT:
    case ID_VIEWCMD_EMAIL:
    case ID_VIEWCMD_PREVIEW:
    case ID_VIEWCMD_NEW_TEAMSHEET:
    case ID_VIEWCMD_TEAMSHEET:
        return m_pTable->RowCount() > 0;
    default:
        return true;
    }
}

// A command the view's pop-up lacks and the buttons the tool bar lacks are
// simply not affected.
void CGridViewDlg::UpdateUI()
{
    for (int iCmdID = ID_VIEWCMD_ADD; iCmdID <= ID_VIEWCMD_LAST_LIST; ++iCmdID)
        Host().EnableCmd(iCmdID, CmdEnabled(iCmdID));
}

void CGridViewDlg::RefreshCmds()
{
    Host().RefreshCmds();
}

// ---- The record protocols ---------------------------------------------------

void CGridViewDlg::Added(CRow& rRow)
{
    const int nItem = AddRow(rRow, true);
    Reveal(nItem);
    m_lvGrid.Select(nItem);
    RefreshCmds();
}

void CGridViewDlg::Edited(int nItem)
{
    nItem = UpdateRow(nItem, true);
    Reveal(nItem);
    m_lvGrid.Select(nItem);
    RefreshCmds();
}

void CGridViewDlg::DeleteRecord()
{
    const int nItem = Selection();
    if (nItem < 0)
        return;
    CRow& rRow = Row(nItem);
    if (!DeleteAsked(rRow))
        return;
    m_lvGrid.Delete(nItem);
    // The list would otherwise move the selection to a neighbour.
    const int nSelected = Selection();
    if (nSelected >= 0)
        m_lvGrid.ItemState(nSelected, 0, LVIS_SELECTED);
    DeleteRecordRow(rRow);
    // The row left with its item: the rows still listed are all there.
    if (m_lvGrid.ItemCount() == m_pTable->RowCount())
        m_nRowsGoneAt = m_pTable->RowsRemovedAt();
    RefreshCmds();
}

bool CGridViewDlg::DeleteAsked(const CRow& rRow)
{
    return QueryMsg("%s", DeleteQuestion(rRow).c_str()) == IDYES;
}

CString CGridViewDlg::DeleteQuestion(const CRow& /*rRow*/) const
{
    NoCommand();
    return CString();
}

void CGridViewDlg::DeleteRecordRow(CRow& rRow)
{
    m_pTable->DeleteRow(rRow);
}

void CGridViewDlg::DeleteAllRecords(const char* pszQuestion)
{
    if (!DeleteAllAsked(pszQuestion))
        return;
    m_lvGrid.DeleteAll();
    DeleteAllRows();
    // What the deletion kept (a TOTAL row) stays listed.
    Fill();
    RefreshCmds();
}

bool CGridViewDlg::DeleteAllAsked(const char* pszQuestion)
{
    return QueryMsg("%s", pszQuestion) == IDYES;
}

void CGridViewDlg::DeleteAllRows()
{
    // Each row is deleted as a change of its own, which a club kept in a
    // database saves as the record's deletion.
    CClubRows::DeleteWhere(*m_pTable, [](const CRow&) { return true; });
    m_pTable->SetModified(true);
}

// ---- Printing, list files and CSV ------------------------------------------

std::vector<const CRow*> CGridViewDlg::ShownRows() const
{
    std::vector<const CRow*> vRows;
    for (int nItem = 0; nItem < m_lvGrid.ItemCount(); ++nItem)
        if (!m_lvGrid.ItemHidden(nItem))
            vRows.push_back(&Row(nItem));
    return vRows;
}

void CGridViewDlg::Print(const char* pszTitle, int nColumnsX, const GridColumn* pColumnsX)
{
    GUARD(nColumnsX > 0);
    GUARD(pColumnsX != nullptr);
    std::vector<PrintColumn> vColumns;
    for (int i = 0; i < nColumnsX; ++i)
    {
        vColumns.push_back({pColumnsX[i], i});
        // What the list sets right (money, numbers) prints so, figures under figures.
        if ((i < m_nColumns) && (m_pColumns[i].iFormat == LVCFMT_RIGHT))
            vColumns.back().oColumn.iFormat = LVCFMT_RIGHT;
    }
    const std::vector<const CRow*> vRows = ShownRows();
    const CString strCount = CountText();
    const CPrintJob::List oList = {
        pszTitle,
        m_pszFileWord,
        std::move(vColumns),
        static_cast<int>(vRows.size()),
        [this, &vRows](int nItem, int nListColumn, int nField) {
            return GetCellText(nListColumn, *vRows[static_cast<size_t>(nItem)], nField);
        },
        [this, &vRows](int nItem) { return IsPinned(*vRows[static_cast<size_t>(nItem)]); },
        strCount.Empty() ? CString() : "Printing " + strCount,
    };
    CPrintJob::Run(*this, Host(), oList);
}

bool CGridViewDlg::Export(const char* pszMagic, int32_t nVersion)
{
    return CListFileTransfer::Export(*this, *m_pTable, pszMagic, nVersion, ProposedFile("dat"));
}

std::unique_ptr<CTable> CGridViewDlg::NewScratchTable() const
{
    NoCommand();
    return nullptr;
}

void CGridViewDlg::Imported()
{
}

bool CGridViewDlg::Import(const char* pszMagic, int32_t nVersion)
{
    std::unique_ptr<CTable> pRead = NewScratchTable();
    if ((pRead == nullptr) || !CListFileTransfer::Read(*this, *m_pTable, *pRead, m_pszNoun, pszMagic, nVersion,
                                                       CClubFileNames::Folder(Host())))
        return false;
    // The items refer to the rows the file's replace.
    m_lvGrid.DeleteAll();
    CListFile::Replace(*m_pTable, *pRead);
    Imported();
    Refill();
    return true;
}

void CGridViewDlg::Refill()
{
    Fill();
    m_lvGrid.Select(0);
    RefreshCmds();
}

CPath CGridViewDlg::ProposedFile(const char* pszExt) const
{
    return CClubFileNames::Proposed(Host(), m_pszFileWord, pszExt);
}

CSheet CGridViewDlg::ShownSheet(CListSheet::Kind eList) const
{
    return CListSheet::Make(eList, ShownRows());
}

void CGridViewDlg::OnCsvExport()
{
    CSheetExport::Save(*this, ShownSheet(m_eList), CSheetExport::As::CSV, ProposedFile(CSheetExport::CSV_EXT));
}

void CGridViewDlg::OnXlsxExport()
{
    CSheetExport::Save(*this, ShownSheet(m_eList), CSheetExport::As::XLSX, ProposedFile(CSheetExport::XLSX_EXT));
}

void CGridViewDlg::OnCsvImport()
{
    CCsvImport::Kind eKind = CCsvImport::Kind::MEMBERS;
    if (!CCsvTransfer::KindOf(*m_pDB, *m_pTable, eKind))
        return NoCommand();
    if (CCsvTransfer::Import(*this, Host(), *m_pDB, eKind))
        Refill();
}
