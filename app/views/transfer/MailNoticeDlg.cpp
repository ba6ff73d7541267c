/*
 * Shows the addresses of a message that no mail program took and offers to copy them. The line
 * given to the constructor is kept in m_strAddresses, which fills the box and is also what OnCopy
 * puts on the clipboard, whatever the user has selected.
 */
#include "app/views/transfer/MailNoticeDlg.h"

#include "app/views/print/ReportRsc.h"
#include "sash/core/Clipboard.h"
#include "sash/gui/DlgTemplates.h"

namespace
{
// The ampersand in the label's text leads to the control after it, so the edit box must directly
// follow its label.
constexpr DlgItem s_aItems[] = {
    {DlgItemKind::LABEL, -1, CMailNoticeDlg::NOTICE, 7, 7, 246, 10, SS_LEFT, nullptr},
    {DlgItemKind::LABEL, -1, "&The addresses, to paste into a message:", 7, 22, 246, 8, SS_LEFT, nullptr},
    {DlgItemKind::EDIT, IDC_MAIL_ADDRESSES, "", 7, 32, 246, 44, ES_MULTILINE | ES_READONLY, nullptr},
    {DlgItemKind::BUTTON, IDC_MAIL_COPY, "&Copy Addresses", 127, 82, 70, 14, BS_DEFPUSHBUTTON, nullptr},
    {DlgItemKind::BUTTON, IDCANCEL, "Close", 203, 82, 50, 14, 0, nullptr},
};
constexpr DlgTemplate s_oTemplate = {IDD_MAIL_NOTICE, "E-mail", 260, 103, DS_MODALFRAME, s_aItems};
}   // namespace

const CMsgWnd::CtrlMsg CMailNoticeDlg::s_aCtrlMsgs[] = {
    CtrlMsg::Command(IDC_MAIL_COPY, BN_CLICKED, &CMailNoticeDlg::OnCopy),
    CtrlMsg::End(),
};

CMailNoticeDlg::CMailNoticeDlg(std::string strAddresses)
    : CDialog(IDD_MAIL_NOTICE), m_strAddresses(std::move(strAddresses))
{
    CDlgTemplates::Add(s_oTemplate);
    const CtrlEntry aCtrls[] = {{IDC_MAIL_ADDRESSES, &m_ebAddresses}, {IDC_MAIL_COPY, &m_btnCopy}, {0, nullptr}};
    SetCtrlTable(aCtrls);
    CtrlMsgTable(s_aCtrlMsgs);
}

void CMailNoticeDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_ebAddresses.Text(m_strAddresses.c_str());
    // With the focus on the button, Enter copies at once.
    m_btnCopy.Focus();
}

void CMailNoticeDlg::OnCopy()
{
    if (!CClipboard::CopyText(m_strAddresses.c_str()))
    {
        // The dialog stays open after a failed copy, so the user can still select the addresses in
        // the box by hand.
        AlertMsg("The addresses could not be put on the clipboard.");
        return;
    }
    EndDialog(IDOK);
}
