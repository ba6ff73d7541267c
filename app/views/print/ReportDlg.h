// CReportDlg: the window a report is read in: its title line (or the
// report's notice, which says how to make it say something), its rows in a
// table grid and the buttons "&Print...", "Export &CSV...", "Export
// &Spreadsheet..." and "Close", with up to three buttons of the caller's
// between (who owes: a debtor's statement, an e-mail to him, e-mail to them
// all), some of which act on the selected row; the exports hold the rows in
// the grid's order, the Total row kept out of the CSV file and last in the
// workbook. A click on a column header sorts by that column, again the
// other way (the grid's own sorting: numbers by value), unless the report is
// read in its own order; the Total row stays last. Modal and
// resizable; its size is kept by the host, and it prints on the host's
// printer. Refers to the report and the host, which the caller owns and
// which outlive the dialog.
#pragma once

#include "app/views/common/GridCallbacks.h"
#include "app/views/common/TableGrid.h"
#include "sash/core/Sheet.h"
#include "sash/gui/Button.h"
#include "sash/gui/Dialog.h"
#include "sash/gui/Label.h"

#include <functional>
#include <unordered_map>
#include <vector>

class CReport;
class CViewHost;

class CReportDlg : public CDialog, private CGridCallbacks
{
public:
    // A button of the caller's: its text, whether it needs a selected row
    // (other than the Total row), and what it does, given the selected
    // row's place in the report (the order its rows were added) or -1.
    struct Action
    {
        const char* pszText;
        bool bNeedsRow;
        std::function<void(CWnd& rParent, int nRow)> fnDo;
    };
    static constexpr int MAX_ACTIONS = 3;

    // REQUIRES: vActions.size() <= MAX_ACTIONS
    CReportDlg(CViewHost& rHost, CReport& rReport, std::vector<Action> vActions = {});
    ~CReportDlg() override;

    CTableGrid& Grid() { return m_oGrid; }

    // The report's rows as the grid shows them, in its order.
    CSheet Sheet() const;

    void OnInitDialog() override;
    bool OnCancel() override;

private:
    // The report's own order, which a sort by a column falls back on.
    int Compare(const CRow& rRow1, const CRow& rRow2) override;
    // The Total row.
    bool IsPinned(const CRow& rRow) override;
    void GetCellText(CString& rText, const CRow& rRow, int nField) override;

    void OnPrint();
    void OnExportCsv();
    void OnExportXlsx();
    // The caller's nAction-th button.
    void OnAction(size_t nAction);
    void OnAction1() { OnAction(0); }
    void OnAction2() { OnAction(1); }
    void OnAction3() { OnAction(2); }
    LRESULT OnSelChanged(NMHDR& rNMHdr);
    // The selected row's place in the report, or -1 (none, or the Total row).
    int SelectedRow() const;
    void EnableActions();
    void WidenToTexts();

    CViewHost& m_rHost;   // the shell's services; not owned
    CReport& m_rReport;
    std::vector<Action> m_vActions;
    std::vector<TableGridColumn> m_vColumns;           // the grid's column table
    std::unordered_map<const CRow*, int> m_mapOrder;   // each row's place in the report
    CLabel m_lblTitle;
    CTableGrid m_oGrid;
    CButton m_btnPrint;
    CButton m_btnCsv;
    CButton m_btnXlsx;
    CButton m_abtnActions[MAX_ACTIONS];

    static const CtrlMsg s_aCtrlMsgs[];
};
