// CButton: a push button; the base of the check box and the radio button,
// which share its check state. Holds nothing beyond its binding.
#pragma once

#include "sash/gui/StdCtrl.h"

class CButton : public CStdCtrl
{
public:
    // Setting the state sends no notification.
    // REQUIRES: the button exists (both)
    void Check(bool bChecked);
    bool IsChecked() const;
    // Presses the button as a click does (the notification included).
    void Click();

protected:
    DlgItemKind Kind() const override { return DlgItemKind::BUTTON; }
    const char* ClassName() const override { return "BUTTON"; }
};
