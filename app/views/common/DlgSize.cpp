#include "app/views/common/DlgSize.h"

#include "sash/gui/Dialog.h"

#include <QWidget>

void CDlgSize::Restore(CDialog& rDlg, const CViewHost& rHost, CViewHost::SizedDlg eDlg)
{
    const CSize szOuter = rHost.DlgSize(eDlg);
    if (szOuter.cx <= 0 || szOuter.cy <= 0)
        return;
    QWidget* hWnd = rDlg.Handle();
    // Until the window manager has framed the dialog its frame is taken to
    // be that of the window it opens over.
    const QWidget* pFramed = hWnd;
    if (pFramed->frameGeometry().size() == pFramed->size() && rDlg.ParentWnd() != nullptr)
        pFramed = rDlg.ParentWnd()->Handle()->window();
    const int nFrameWidth = pFramed->frameGeometry().width() - pFramed->width();
    const int nFrameHeight = pFramed->frameGeometry().height() - pFramed->height();
    hWnd->resize(szOuter.cx - nFrameWidth, szOuter.cy - nFrameHeight);
    rDlg.Centre();
}

void CDlgSize::Remember(const CDialog& rDlg, CViewHost& rHost, CViewHost::SizedDlg eDlg)
{
    rHost.DlgSize(eDlg, rDlg.WindowRect().Size());
}
