/*
 * Carries a dialog's outer size to and from the host, taking the frame off before resizing.
 */
#include "app/views/common/DlgSize.h"

#include "sash/gui/Dialog.h"

#include <QWidget>

bool CDlgSize::Restore(CDialog& rDlg, const CViewHost& rHost, CViewHost::SizedDlg eDlg)
{
    QWidget* hWnd = rDlg.Handle();
    // A size kept on a larger screen (or at a smaller scale) is made to fit this one.
    const CSize szOuter = CWnd::OnScreen(CRect(CPoint(), rHost.DlgSize(eDlg)), hWnd).Size();
    if (szOuter.cx <= 0 || szOuter.cy <= 0)
        return false;
    const CSize szFrame = Frame(rDlg);
    // QWidget::resize sets the size without the frame: an outer 640 by 480 with a frame of 8 by 30
    // gives 632 by 450.
    hWnd->resize(szOuter.cx - szFrame.cx, szOuter.cy - szFrame.cy);
    rDlg.Centre();
    return true;
}

CSize CDlgSize::Frame(const CDialog& rDlg)
{
    const QWidget* pFramed = rDlg.Handle();
    // Equal sizes mean no frame is known yet, so the parent's top-level window stands in for it.
    if (pFramed->frameGeometry().size() == pFramed->size() && rDlg.ParentWnd() != nullptr)
        pFramed = rDlg.ParentWnd()->Handle()->window();
    return CSize(pFramed->frameGeometry().width() - pFramed->width(),
                 pFramed->frameGeometry().height() - pFramed->height());
}

void CDlgSize::Remember(const CDialog& rDlg, CViewHost& rHost, CViewHost::SizedDlg eDlg)
{
    rHost.DlgSize(eDlg, rDlg.WindowRect().Size());
}
