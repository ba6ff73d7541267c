// CGridViewDlg: a record list: one table of the club shown in a report list
// (dialog IDD_GRID_VIEW: a find box above the list, which fills the rest of
// the view), one item per row, with the whole add / edit / delete /
// delete-all protocol; printing, list files, CSV and spreadsheet files go
// through the classes of app/views/print and app/views/transfer, over the
// rows the list shows. What a list's columns hold and its own order are the
// club's list (CListSheet), so that the list shows what its exports and
// pitchlore-cli write. A derived view says which table and list it shows,
// the titles, widths and alignments of its columns, how two rows are
// ordered by each column, which dialog edits a record and what its
// questions say. A click
// on a column header sorts by that column, a second one the other way; the
// find box hides the items none of whose texts hold what it says. The sort
// and the column widths live in the host's list layouts, so that they
// outlast the club and the run. The list never owns rows: each item's data
// word is a row of the table, which owns it; the club database, the table,
// the column table and the host belong to others and outlive the view.
#pragma once

#include "app/club/ListSheet.h"
#include "app/views/ViewDlg.h"
#include "app/views/lists/GridColumn.h"
#include "app/views/lists/ListLayout.h"
#include "quire/Row.h"
#include "quire/Table.h"
#include "sash/core/Path.h"
#include "sash/gui/FindBox.h"
#include "sash/gui/ListView.h"

#include <cstdint>
#include <memory>
#include <vector>

class CTBKDB;

class CGridViewDlg : public CViewDlg
{
public:
    // List column i shows column i of the club's list eList.
    // REQUIRES: rTable is the table eList lists in rDB;
    //           nColumns == CListSheet::ColumnCount(eList); pColumns != nullptr
    CGridViewDlg(int iRscID, CViewHost& rHost, CTBKDB& rDB, CTable& rTable, CListSheet::Kind eList, int nColumns,
                 const GridColumn* pColumns);
    ~CGridViewDlg() override;

    // Which list this is in the host's list layouts (its view number), what
    // its rows are called in the count of the status bar ("members") and
    // what the files saved from it are named after ("members": "<club>
    // members.csv"). A view that is never told keeps its layout to itself.
    // REQUIRES: before the view's window is made; pszNoun, pszFileWord != nullptr
    void ListIdentity(int nList, const char* pszNoun, const char* pszFileWord);

    // Brings the list in step with its table (other views' changes reach
    // rows this one shows, for example the incomes a member's deletion
    // recomputes), keeping the selected row selected. A list nothing in the
    // club has changed since its last fill is shown as it stands.
    void OnShow() override;
    // ID_VIEWCMD_ADD to ID_VIEWCMD_LAST_LIST go to OnAdd ... OnTeamSheet,
    // but ID_VIEWCMD_FIND to the find box.
    // REQUIRES: ID_VIEWCMD_ADD <= iCmdID <= ID_VIEWCMD_LAST_LIST
    void OnCommand(int iCmdID) override;
    // Enables the list's commands, as CmdEnabled says, through the host.
    void UpdateUI() override;
    // The list has the keyboard focus, with its selection where the user
    // left it, so that the arrows move it and the commands act on it.
    void TakeFocus() override;
    // Back in the window, the find box keeps the focus while the user is
    // in it; anywhere else the list takes it.
    void RestoreFocus() override;

    // The view commands. A view has only the commands its menu offers, so
    // these report a programming error unless the view overrides them.
    virtual void OnAdd() { NoCommand(); }
    virtual void OnEdit() { NoCommand(); }
    virtual void OnDelete() { NoCommand(); }
    virtual void OnDeleteAll() { NoCommand(); }
    virtual void OnPrint() { NoCommand(); }
    virtual void OnImport() { NoCommand(); }
    virtual void OnExport() { NoCommand(); }
    virtual void OnTypes() { NoCommand(); }
    virtual void OnMisc() { NoCommand(); }
    // The list as shown, out to a spreadsheet's CSV file, and to a
    // spreadsheet's own file (every list has both).
    virtual void OnCsvExport();
    virtual void OnXlsxExport();
    // The rows shown with every field of their records (the members list).
    virtual void OnFullExport() { NoCommand(); }
    // Records added from a spreadsheet's CSV file, after a preview (the
    // members, fixtures, opponents and referees lists).
    virtual void OnCsvImport();
    // A message to the people of the list (members, fixtures).
    virtual void OnEmail() { NoCommand(); }
    // The selected record's page as it will print (team sheets).
    virtual void OnPreview() { NoCommand(); }
    // A team sheet made from the selected fixture, and the one it has
    // opened (fixtures).
    virtual void OnNewTeamSheet() { NoCommand(); }
    virtual void OnTeamSheet() { NoCommand(); }
    // The text of list column nColumn for the row, as the club's list shows
    // it (nField is the column's field).
    CString GetCellText(int nColumn, const CRow& rRow, int nField) const;
    // The list's own order of two rows: negative, zero or positive.
    int Compare(const CRow& rRow1, const CRow& rRow2) const;
    // The order of two rows by what list column nColumn shows, ascending:
    // by default numbers, money and dates by value, texts without regard
    // to case, of the column's field. Every sort by a column comes here.
    // REQUIRES: (nColumn >= 0) && (nColumn < m_nColumns)
    virtual int CompareColumn(int nColumn, const CRow& rRow1, const CRow& rRow2);
    // The order the list shows: the list's own order, or when a column is
    // chosen, pinned rows last, then that column (either way), then the
    // list's own order.
    int CompareRows(const CRow& rRow1, const CRow& rRow2);

    // Appends an item for the row and sets its texts; returns its index
    // (after sorting when bSort).
    int AddRow(CRow& rRow, bool bSort);
    // Sets every column's text of the item; with bSort re-sorts and returns
    // the item's new index. REQUIRES: (n >= 0) && (n < m_lvGrid.ItemCount())
    int UpdateRow(int nItem, bool bSort);
    // Sorts the items as CompareRows says, and hides again what the find
    // box hides.
    void Sort();
    // Sorts by list column nColumn, the other way when it already is;
    // ListLayout::OWN_ORDER goes back to the list's own order.
    void SortBy(int nColumn);
    int SortColumn() const { return m_nSortColumn; }
    bool SortDescending() const { return m_bDescending; }
    // REQUIRES: (n >= 0) && (n < m_lvGrid.ItemCount())
    CRow& Row(int nItem) const;

    // The rows of the items the find box leaves shown, in the list's order.
    std::vector<const CRow*> ShownRows() const;
    // Those rows as the club's list eList has them, for a spreadsheet.
    CSheet ShownSheet(CListSheet::Kind eList) const;

    // Export to and import from a list file chosen by the user; false when
    // cancelled or failed (a failure is shown with its own text). An import
    // that fails, or whose question about replacing the rows listed gets
    // anything but Yes, leaves the table and the list as they were.
    bool Export(const char* pszMagic, int32_t nVersion);
    bool Import(const char* pszMagic, int32_t nVersion);

    // Prints the rows the list shows, in its current order, with the
    // columns the user ticks and orders in the print dialog (pszTitle:
    // "Members" ...) on the host's printer, which the dialog can change; a
    // list the find box narrows says so in the dialog ("Printing 6 of 25
    // members"). Print column i stands for list column i; the set itself is
    // left as it is.
    // REQUIRES: nColumnsX > 0; pColumnsX != nullptr
    void Print(const char* pszTitle, int nColumnsX, const GridColumn* pColumnsX);

    CTBKDB& DB() const { return *m_pDB; }
    CTable& Table() const { return *m_pTable; }
    CListView& Grid() { return m_lvGrid; }
    CFindBox& FindBox() { return m_ebFind; }
    // "12 of 25 members" while the find box hides some, else empty.
    CString CountText() const;
    // For tests only: how many times the list has been filled.
    int TEST_Fills() const { return m_nFills; }

    // Grid lines, full-row selection and the columns; the rows come when
    // the view is first shown.
    void OnInitDialog() override;
    // A refill asked for by a list whose rows may have gone.
    void OnUserMsg(UINT nMsg, WPARAM wParam, LPARAM lParam) override;
    // A double-click on an item edits it.
    LRESULT OnGridDblClk(NMHDR& rNMHdr);
    // A header click sorts by its column.
    LRESULT OnGridColumnClick(NMHDR& rNMHdr);
    // A column width the user set is remembered.
    LRESULT OnGridColumnResized(NMHDR& rNMHdr);
    // The find box's text changed: the list shows the rows that hold it.
    void OnFindChange();

protected:
    // Whether list command iCmdID (ID_VIEWCMD_ADD to ID_VIEWCMD_LAST_LIST) is
    // enabled: by default Edit, Delete, Delete All, Print, Export, the CSV,
    // spreadsheet and full exports, E-mail, Preview and the team sheet
    // commands when the table has rows, the others always.
    virtual bool CmdEnabled(int iCmdID) const;

    // The Add protocol: a new row, the record's dialog in add mode on it,
    // and on OK the row inserted, the dialog told (a sheet stores what
    // needs the new row's ID then), its item added and selected. The dialog
    // is TDlg(CTBKDB&, CRow&, bool bEdit, rArgs...) with bool Run(CWnd&)
    // (true on OK) and Inserted(CRow&).
    // Returns the row inserted, or null when cancelled.
    template <class TDlg, class... TArgs>
    CRow* AddRecord(TArgs&... rArgs);
    // The Edit protocol on the selected item, re-sorting it after OK.
    // Returns the row edited, or null when cancelled.
    template <class TDlg, class... TArgs>
    CRow* EditRecord(TArgs&... rArgs);
    // After an Add: the item for the row, sorted and selected; the command
    // states refreshed.
    void Added(CRow& rRow);
    // After an Edit of item nItem: its texts, sorted and selected again.
    void Edited(int nItem);

    // The Delete protocol: asks about the selected row (DeleteAsked); only
    // Yes removes the item and then the row (DeleteRecordRow).
    void DeleteRecord();
    // By default DeleteQuestion, true on Yes; a view that asks more asks it
    // here, and false leaves everything as it was.
    virtual bool DeleteAsked(const CRow& rRow);
    virtual CString DeleteQuestion(const CRow& rRow) const;
    virtual void DeleteRecordRow(CRow& rRow);
    // The Delete All protocol: only Yes to the question empties the list and
    // the table (DeleteAllRows).
    void DeleteAllRecords(const char* pszQuestion);
    // By default the question, true on Yes; as DeleteAsked.
    virtual bool DeleteAllAsked(const char* pszQuestion);
    // By default empties the table and marks it modified (emptying it does
    // not count as a change by itself).
    virtual void DeleteAllRows();

    // An empty table of the listed table's layout, for an import to read
    // into; null for a view without import.
    virtual std::unique_ptr<CTable> NewScratchTable() const;
    // After an import has put the file's rows in the table, before they are
    // listed: what the view derives from other tables is made right again.
    virtual void Imported();

    // Rows that stay at the end of the list whatever column it is sorted
    // by and stay shown whatever the find box says (a TOTAL row); none by
    // default.
    virtual bool IsPinned(const CRow& rRow) const;

    // What a file saved from the list is proposed as: "<club> members.<ext>"
    // in the club's folder (CClubFileNames).
    CPath ProposedFile(const char* pszExt) const;
    // The selected item, or -1; an item the find box hides is never it.
    int Selection() const { return m_lvGrid.Selection(); }
    // Every menu item and tool-bar button states again, this view's too.
    void RefreshCmds();

    CTBKDB* m_pDB;                  // the club; not owned
    CTable* m_pTable;               // the table listed; not owned
    CListSheet::Kind m_eList;       // the club's list it shows
    CListView m_lvGrid;             // the list; each item's data word is its row
    CFindBox m_ebFind;              // the find box above it
    int m_nColumns;                 // list columns
    const GridColumn* m_pColumns;   // their definitions; not owned

private:
    static int CompareItems(LPARAM lParam1, LPARAM lParam2, LPARAM lParamSort);
    // Every row of the table in the list, sorted, in one batch; each cell
    // formatted when it is first needed.
    void Fill();
    // The first fill: the rows, the column widths, item 0 selected.
    void FirstFill();
    // A fill that selects again the row selected before, if it is listed.
    void FillKeepingSelection();
    // The text of a cell of the list, asked for by the list.
    CString ListedText(LPARAM lParam, int nColumn);
    // The layout kept for this list, or null for a list without identity.
    ListLayout* Layout() const;
    // The stored widths, or else widths that show the texts whole.
    void ApplyWidths();
    // Hides the items the find box's text rules out; when the selection
    // went with them, the first item shown is selected.
    void ApplyFilter();
    // Whether the find box's text lets the item be shown.
    bool Shows(int nItem, const CString& strFind) const;
    // After an Add or Edit: a record the find box would hide empties it.
    void Reveal(int nItem);
    // The count in the status bar, when this is the view shown.
    void ShowCount();
    int PinnedCount() const;
    // After an import: the list filled again, its first item selected.
    void Refill();
    static void NoCommand();

    int m_nList;                // the view number in the list layouts, or NO_VIEW
    const char* m_pszNoun;      // what the rows are called in the count
    const char* m_pszFileWord;  // what its files are named after
    int m_nSortColumn;          // the column sorted by, or ListLayout::OWN_ORDER
    bool m_bDescending;         // sorted the other way
    bool m_bSizing;             // the view sets the widths itself: none is the user's
    uint64_t m_nFilledAt = 0;     // the club's generation the last fill showed
    uint64_t m_nRowsGoneAt = 0;   // the table's RowsRemovedAt while every listed row is there
    bool m_bRefillPosted = false;   // a refill for rows gone is on its way
    int m_nFills = 0;             // fills so far, for tests

    static const CtrlMsg s_aCtrlMsgs[];   // the list's notifications, the find box's changes
};

template <class TDlg, class... TArgs>
CRow* CGridViewDlg::AddRecord(TArgs&... rArgs)
{
    std::unique_ptr<CRow> pRow = m_pTable->CreateRow();
    TDlg oDlg(*m_pDB, *pRow, false, rArgs...);
    // Cancel leaves the free row to go with pRow.
    if (!oDlg.Run(*this))
        return nullptr;
    CRow* pInserted = m_pTable->InsertRow(std::move(pRow), true);
    if (pInserted == nullptr)
        return nullptr;
    oDlg.Inserted(*pInserted);
    Added(*pInserted);
    return pInserted;
}

template <class TDlg, class... TArgs>
CRow* CGridViewDlg::EditRecord(TArgs&... rArgs)
{
    const int nItem = Selection();
    if (nItem < 0)
        return nullptr;
    CRow& rRow = Row(nItem);
    TDlg oDlg(*m_pDB, rRow, true, rArgs...);
    if (!oDlg.Run(*this))
        return nullptr;
    Edited(nItem);
    return &rRow;
}
