/*
 * Gives the views' hooks defaults that do nothing, except for focus, which goes to the view once
 * it exists.
 */
#include "app/views/ViewDlg.h"

CViewDlg::CViewDlg(int iRscID, CViewHost& rHost) : CDialog(iRscID), m_rHost(rHost)
{
}

void CViewDlg::OnShow()
{
}

void CViewDlg::OnHide()
{
}

void CViewDlg::OnCommand(int /*iCmdID*/)
{
}

void CViewDlg::UpdateUI()
{
}

void CViewDlg::TakeFocus()
{
    if (Exists())
        Focus();
}

void CViewDlg::RestoreFocus()
{
    TakeFocus();
}
