// CRadioBtn: a radio button that selects itself, and clears the others of
// its group, when clicked.
#pragma once

#include "sash/gui/Button.h"

class CRadioBtn : public CButton
{
protected:
    DlgItemKind Kind() const override { return DlgItemKind::RADIO_BUTTON; }
    UINT KindStyle() const override { return BS_AUTORADIOBUTTON; }
};
