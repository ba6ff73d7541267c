// CGridViewDlg: a record list: one table of the club shown in a report list
// (dialog 5001, the list filling the view), one item per row, with the
// whole add / edit / delete / delete-all / import / export protocol. A
// derived view says which table and columns it shows, how a cell's text is
// made, how two rows are ordered, which dialog edits a record and what its
// questions say. The list never owns rows: each item's data word is a row
// of the table, which owns it; the club database, the table and the column
// table belong to others and outlive the view.
#pragma once

#include "app/views/GridColumn.h"
#include "app/views/ViewDlg.h"
#include "quire/Row.h"
#include "quire/Table.h"
#include "sash/gui/ListView.h"

#include <cstdint>
#include <memory>

class CStatTypes;
class CStats;
class CTBKDB;

class CGridViewDlg : public CViewDlg
{
public:
    // REQUIRES: rTable is a table of rDB; nColumns > 0; pColumns != nullptr
    CGridViewDlg(int iRscID, CTBKDB& rDB, CTable& rTable, int nColumns, const GridColumn* pColumns);
    ~CGridViewDlg() override;

    // Brings the list in step with its table (other views' changes reach
    // rows this one shows, for example the incomes a member's deletion
    // recomputes), keeping the selected row selected.
    void OnShow() override;
    // 401 to 409 go to OnAdd ... OnMisc. REQUIRES: 401 <= iCmdID <= 409
    void OnCommand(int iCmdID) override;
    // Enables the view's menu commands and tool-bar buttons as CmdEnabled
    // says; only the visible view touches them.
    void UpdateUI() override;

    // The view commands. A view has only the commands its menu offers, so
    // these report a programming error unless the view overrides them.
    virtual void OnAdd();
    virtual void OnEdit();
    virtual void OnDelete();
    virtual void OnDeleteAll();
    virtual void OnPrint();
    virtual void OnImport();
    virtual void OnExport();
    virtual void OnTypes();
    virtual void OnMisc();
    // The text of list column nColumn for the row: by default the value of
    // field nField as text.
    virtual CString GetCellText(int nColumn, const CRow& rRow, int nField);
    // The order of two rows: negative, zero or positive; by default 0.
    virtual int Compare(const CRow& rRow1, const CRow& rRow2);

    // Appends an item for the row and sets its texts; returns its index
    // (after sorting when bSort).
    int AddRow(CRow& rRow, bool bSort);
    // Sets every column's text of the item; with bSort re-sorts and returns
    // the item's new index. REQUIRES: (n >= 0) && (n < m_lvGrid.ItemCount())
    int UpdateRow(int nItem, bool bSort);
    void Sort();
    // REQUIRES: (n >= 0) && (n < m_lvGrid.ItemCount())
    CRow& Row(int nItem) const;

    // Export to and import from a list file chosen by the user; false when
    // cancelled or failed (a failure is shown with its own text). An import
    // that fails leaves the table and the list as they were.
    bool Export(const char* pszMagic, int32_t nVersion);
    bool Import(const char* pszMagic, int32_t nVersion);

    // Prints the list, in its current order, with the columns the user
    // ticks and orders in the print dialog (pszTitle: "Members" ...) on the
    // current printer, which the dialog can change. Print column i stands
    // for list column i; the set itself is left as it is.
    // REQUIRES: nColumnsX > 0; pColumnsX != nullptr
    void Print(const char* pszTitle, int nColumnsX, const GridColumn* pColumnsX);

    CTBKDB& DB() const { return *m_pDB; }
    CTable& Table() const { return *m_pTable; }
    CListView& Grid() { return m_lvGrid; }

    // Grid lines, full-row selection, the columns, every row, item 0
    // selected.
    void OnInitDialog() override;
    // A double-click on an item edits it.
    LRESULT OnGridDblClk(NMHDR& rNMHdr);

protected:
    // Whether view command iCmdID (401 to 408) is enabled: by default Add
    // and Import always, Edit, Delete, Delete All, Print and Export when the
    // table has rows.
    virtual bool CmdEnabled(int iCmdID) const;

    // The Add protocol: a new row, the record's dialog in add mode on it,
    // and on OK the row inserted, the dialog told (a sheet stores what
    // needs the new row's ID then), its item added and selected. The dialog
    // is TDlg(CTBKDB&, CRow&, bool bEdit) with bool Run(CWnd&) (true on OK)
    // and Inserted(CRow&).
    template <class TDlg> void AddRecord();
    // The Edit protocol on the selected item, re-sorting it after OK.
    template <class TDlg> void EditRecord();
    // After an Add: the item for the row, sorted and selected; the command
    // states refreshed.
    void Added(CRow& rRow);
    // After an Edit of item nItem: its texts, sorted and selected again.
    void Edited(int nItem);

    // The Delete protocol: asks DeleteQuestion about the selected row; only
    // Yes removes the item and then the row (DeleteRecordRow).
    void DeleteRecord();
    virtual CString DeleteQuestion(const CRow& rRow) const;
    virtual void DeleteRecordRow(CRow& rRow);
    // The Delete All protocol: only Yes to the question empties the list and
    // the table (DeleteAllRows).
    void DeleteAllRecords(const char* pszQuestion);
    // By default empties the table and marks it modified (emptying it does
    // not count as a change by itself).
    virtual void DeleteAllRows();

    // An empty table of the listed table's layout, for an import to read
    // into; null for a view without import.
    virtual std::unique_ptr<CTable> NewScratchTable() const;
    // After an import has put the file's rows in the table, before they are
    // listed: what the view derives from other tables is made right again.
    virtual void Imported();
    // The statistic types dialog of a kind, with the types its statistics use.
    void EditStatTypes(const char* pszNoun, CStatTypes& rTypes, const CStats& rStats);

    // The selected item, or -1.
    int Selection() const { return m_lvGrid.Selection(); }
    // Every menu item and tool-bar button states again, this view's too.
    static void RefreshCmds();
    // The "Yes"/"No" of a bool field.
    static const char* YesNo(const CRow& rRow, int nField);
    // Texts of the rows' fields compared without regard to case; on a tie
    // the texts of nThenField, when one is given.
    static int CompareNoCase(const CRow& rRow1, const CRow& rRow2, int nField, int nThenField = -1);
    // Dates (or any time values) of the rows' fields, earlier first.
    static int CompareTime(const CRow& rRow1, const CRow& rRow2, int nField);

    CTBKDB* m_pDB;                // the club; not owned
    CTable* m_pTable;             // the table listed; not owned
    CListView m_lvGrid;           // the list; each item's data word is its row
    int m_nColumns;               // list columns
    const GridColumn* m_pColumns; // their definitions; not owned

private:
    static int CompareItems(LPARAM lParam1, LPARAM lParam2, LPARAM lParamSort);
    // Every row of the table in the list, sorted.
    void Fill();
    // True when the application shows this view now.
    bool IsVisibleView() const;
    static void NoCommand();

    static const CtrlMsg s_aCtrlMsgs[]; // the list's double-click
};

template <class TDlg> void CGridViewDlg::AddRecord()
{
    std::unique_ptr<CRow> pRow = m_pTable->CreateRow();
    TDlg oDlg(*m_pDB, *pRow, false);
    // Cancel leaves the free row to go with pRow.
    if (!oDlg.Run(*this))
        return;
    CRow* pInserted = m_pTable->InsertRow(std::move(pRow), true);
    if (pInserted == nullptr)
        return;
    oDlg.Inserted(*pInserted);
    Added(*pInserted);
}

template <class TDlg> void CGridViewDlg::EditRecord()
{
    const int nItem = Selection();
    if (nItem < 0)
        return;
    TDlg oDlg(*m_pDB, Row(nItem), true);
    if (oDlg.Run(*this))
        Edited(nItem);
}
