// CMailNoticeDlg: what the user is told when no mail program answers a
// message: "No e-mail program is set up on this computer.", with the
// addresses the message was for in a box he can select from, and a button
// that puts them all on the clipboard, to paste into whatever he writes
// with. Holds a copy of the address line.
#pragma once

#include "sash/gui/Button.h"
#include "sash/gui/Dialog.h"
#include "sash/gui/EditBox.h"

#include <string>

class CMailNoticeDlg : public CDialog
{
public:
    static constexpr const char* NOTICE = "No e-mail program is set up on this computer.";

    // strAddresses: "a@b.org, c@d.org".
    explicit CMailNoticeDlg(std::string strAddresses);

    void OnInitDialog() override;
    // Copy Addresses: the address line on the clipboard, and the dialog ends.
    void OnCopy();

private:
    std::string m_strAddresses;   // what the message was for
    CEditBox m_ebAddresses;
    CButton m_btnCopy;

    static const CtrlMsg s_aCtrlMsgs[];   // the copy button
};
