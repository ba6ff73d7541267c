// CPrintDlg: the print dialog of a record list ("Print Members"): the
// current printer's name and port with the means to choose another, and the
// list's print columns, each with a tick, in the order they will print,
// which Move Up and Move Down change, and below them which rows print when
// the list prints only some ("Printing 6 of 25 members"). Preview shows the
// pages as they will print. With no printer at all the dialog says the list
// goes to a PDF file, which OK asks for. On OK the column array holds
// exactly the ticked columns in the user's order. The printer and the page
// painter belong to the caller and outlive the dialog; the columns are the
// dialog's own copies.
#pragma once

#include "app/views/print/PrintColumn.h"
#include "sash/gui/Button.h"
#include "sash/gui/CheckListView.h"
#include "sash/gui/Dialog.h"
#include "sash/gui/Label.h"

#include <vector>

class CListPrinter;
class CPrinter;

class CPrintDlg : public CDialog
{
public:
    // pszTitle: the list's title ("Members"). rPrinter: the current
    // printer, which Select changes. rPages: the list's page painter, which
    // the preview draws through.
    // REQUIRES: pszTitle != nullptr
    CPrintDlg(const char* pszTitle, CPrinter& rPrinter, CListPrinter& rPages);

    // The columns; the caller fills them before the dialog runs.
    std::vector<PrintColumn>& Columns() { return m_vColumns; }
    // Which rows print ("Printing 6 of 25 members"); empty, the default,
    // for every row of the list. Set before the dialog runs.
    void Range(const CString& strRange) { m_strRange = strRange; }
    // What the printer's labels say when there is no printer.
    static constexpr const char* NO_PRINTER_NAME = "PDF file";
    static constexpr const char* NO_PRINTER_PORT = "asked for when you press OK";

    // What the print job is called: "Pitchlore - Members".
    CString JobName() const;

    void OnInitDialog() override;
    // Refuses without a ticked column ("You must include at least one
    // column."); the printer it leaves to the job, which prints at once.
    bool OnOk() override;

    void OnSelect();
    void OnMoveUp();
    void OnMoveDown();
    void OnPreview();

private:
    void ShowPrinter();
    // The selected item and its column one place up (-1) or down (+1),
    // unless that leaves the list.
    void MoveSelected(int nStep);
    // The columns ticked now, in the list's order; none, after the alert
    // "You must include at least one column.", when nothing is ticked.
    std::vector<PrintColumn> TickedColumns() const;

    CString m_strTitle;                    // the list's title
    CString m_strRange;                    // which rows print, or empty for all
    CPrinter& m_rPrinter;                  // the current printer; not owned
    CListPrinter& m_rPages;                // the page painter; not owned
    std::vector<PrintColumn> m_vColumns;   // in the list's order
    CLabel m_lblName;
    CLabel m_lblPort;
    CLabel m_lblRange;
    CCheckListView m_lvColumns;   // one item per column; its data is the column's list column
    CButton m_btnSelect;
    CButton m_btnMoveUp;
    CButton m_btnMoveDown;
    CButton m_btnPreview;

    static const CtrlMsg s_aCtrlMsgs[];   // the buttons
};
