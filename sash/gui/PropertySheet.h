// CPropertySheet: a dialog of tabbed pages with OK and Cancel (no Apply).
// A page is made when it is first shown. Leaving a page asks it to
// validate, and it keeps the user when it refuses; OK validates the page on
// screen and then applies every page that was shown, in page order, and a
// page that refuses keeps the sheet open on it; Cancel is always allowed.
// The sheet opens with the focus in the first field of its first page.
// Ctrl+PageDown and Ctrl+PageUp change the page wherever the focus is.
// The sheet holds a copy of its page table; the pages belong to the caller.
// The sheet's window is made for each run.
#pragma once

#include "sash/core/String.h"
#include "sash/gui/WinDefs.h"

#include <QPointer>

#include <vector>

class CDialogWidget;
class CPropertyPage;
class CWnd;
class QEventLoop;
class QTabWidget;

class CPropertySheet
{
public:
    // The caller's table ends with an entry whose page is null.
    struct PageEntry
    {
        CPropertyPage* m_pPage;   // the page; not owned
        const char* m_pszLabel;   // its tab's text
    };

    explicit CPropertySheet(const char* pszTitle);
    CPropertySheet(const CPropertySheet&) = delete;
    CPropertySheet& operator=(const CPropertySheet&) = delete;
    virtual ~CPropertySheet();

    // REQUIRES: pTable != nullptr, no table yet, every entry has a page and a label
    void SetPageTable(const PageEntry* pTable);

    // Runs the sheet; IDOK when the user pressed OK, 0 when he cancelled.
    // REQUIRES: the parent exists; a page table is set
    int RunModal(CWnd& rParent);

    const CString& Title() const { return m_strTitle; }
    int PageCount() const { return m_nPages; }
    // The page on screen while the sheet runs, else -1.
    int CurPage() const;
    // The sheet's window while it runs, else null.
    QWidget* Handle() const;
    // What the OK button does, for a page's own button that ends the sheet
    // as OK would; true when the sheet ended, false when a page kept it open.
    bool PressOk();

private:
    class CPageKeys;

    void Build(CWnd& rParent);
    void StepPage(int nStep);
    void OnTabChange(int iNewPage);
    bool ShowPage(int iPage);
    LRESULT NotifyPage(int iPage, int iCode) const;
    void OnOkButton();
    void OnCancelButton();
    void End(int nResult);

    CString m_strTitle;                    // the caption
    int m_nPages;                          // entries in the page table
    std::vector<PageEntry> m_vPageTable;   // owned copy of the page table
    std::vector<bool> m_vShown;            // pages made in this run
    int m_iCurPage;                        // the page on screen, -1 outside a run
    int m_nResult;                         // the run's result
    bool m_bEnded;                         // the run is over
    bool m_bSwitching;                     // the sheet itself changes tabs
    QEventLoop* m_pLoop;                   // the modal loop while it runs; not owned
    QPointer<CDialogWidget> m_pWidget;     // the sheet's window during a run
    QTabWidget* m_pTabs;                   // its tabs; owned by m_pWidget
};
