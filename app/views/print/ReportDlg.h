// CReportDlg: the window a report is read in: its title line (or the
// report's notice, which says how to make it say something), its rows in a
// table grid and the buttons "&Print...", "Export &CSV...", "Export
// &Spreadsheet..." and "Close" (and "E-&mail Them..." when the caller has
// people to write to); the exports hold the rows in the grid's order, the
// Total row kept out of the CSV file and last in the workbook. A click on a
// column header sorts by that column, again the other way (the grid's own
// sorting: numbers by value); the Total row stays last. Modal and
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
    // What "E-mail Them..." does; none: the button is hidden.
    using MailAction = std::function<void(CWnd& rParent)>;

    CReportDlg(CViewHost& rHost, CReport& rReport, MailAction fnMail = MailAction());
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
    void OnMail();
    void WidenToTexts();

    CViewHost& m_rHost;   // the shell's services; not owned
    CReport& m_rReport;
    MailAction m_fnMail;
    std::vector<TableGridColumn> m_vColumns;           // the grid's column table
    std::unordered_map<const CRow*, int> m_mapOrder;   // each row's place in the report
    CLabel m_lblTitle;
    CTableGrid m_oGrid;
    CButton m_btnPrint;
    CButton m_btnCsv;
    CButton m_btnXlsx;
    CButton m_btnMail;

    static const CtrlMsg s_aCtrlMsgs[];
};
