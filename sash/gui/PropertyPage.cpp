/*
 * Turns the property sheet's notifications into calls on the page, and their outcome into the
 * result code that the sheet acts on.
 */
#include "sash/gui/PropertyPage.h"

#include "sash/core/Debug.h"
#include "sash/gui/CtrlDefs.h"

#include <QWidget>

CPropertyPage::CPropertyPage(int iRscID) : CDialog(iRscID)
{
}

void CPropertyPage::CreatePage(QWidget* hHost)
{
    GUARD(m_hWnd == nullptr);
    auto* pWidget = new QWidget(hHost);
    pWidget->setAutoFillBackground(false);
    InitDialog(pWidget);
    pWidget->show();
}

bool CPropertyPage::OnValidate()
{
    return true;
}

LRESULT CPropertyPage::OnCtrlMsg(NMHDR& rNMHdr)
{
    switch (rNMHdr.code)
    {
    case PSN_SETACTIVE:
        OnActivate(true);
        return 0;
    case PSN_KILLACTIVE:
        // A result of 1 keeps the user here; OnActivate(false) is skipped, so the page stays
        // active.
        if (!OnValidate())
            return 1;
        OnActivate(false);
        return 0;
    case PSN_APPLY:
        return OnOk() ? PSNRET_NOERROR : PSNRET_INVALID;
    case PSN_QUERYCANCEL:
        OnCancel();
        return 0;
    default:
        return CDialog::OnCtrlMsg(rNMHdr);
    }
}
