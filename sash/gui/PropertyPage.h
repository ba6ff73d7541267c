// CPropertyPage: one page of a property sheet, a child dialog made from its
// template when the sheet first shows it. The sheet talks to it through the
// page notifications: activation, validation when the user leaves it,
// applying on OK and the cancel query. Never modal. The page's window
// belongs to the sheet's window.
#pragma once

#include "sash/gui/Dialog.h"

class CPropertyPage : public CDialog
{
public:
    explicit CPropertyPage(int iRscID);

    // Makes the page inside hHost (the sheet's tab). REQUIRES: no window yet
    void CreatePage(QWidget* hHost);

    // Whether the user may leave the page (and press OK on it).
    virtual bool OnValidate();

    // The page notifications; the result is the notification's.
    LRESULT OnCtrlMsg(NMHDR& rNMHdr) override;
    using CDialog::OnCtrlMsg;
};
