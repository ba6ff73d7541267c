/*
 * Gives the view hooks empty bodies, so overriding them is optional.
 */
#include "app/views/ViewDlg.h"

CViewDlg::CViewDlg(int iRscID) : CDialog(iRscID)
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
