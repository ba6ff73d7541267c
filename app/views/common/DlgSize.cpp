#include "app/views/common/DlgSize.h"

#include "sash/gui/Dialog.h"

#include <QWidget>

void CDlgSize::Restore(CDialog& rDlg, int nWidth, int nHeight)
{
    if (nWidth <= 0 || nHeight <= 0)
        return;
    QWidget* hWnd = rDlg.Handle();
    // Until the window manager has framed the dialog its frame is taken to
    // be that of the window it opens over.
    const QWidget* pFramed = hWnd;
    if (pFramed->frameGeometry().size() == pFramed->size() && rDlg.ParentWnd() != nullptr)
        pFramed = rDlg.ParentWnd()->Handle()->window();
    const int nFrameWidth = pFramed->frameGeometry().width() - pFramed->width();
    const int nFrameHeight = pFramed->frameGeometry().height() - pFramed->height();
    hWnd->resize(nWidth - nFrameWidth, nHeight - nFrameHeight);
    rDlg.Centre();
}
