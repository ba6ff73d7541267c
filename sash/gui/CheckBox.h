// CCheckBox: a check box that ticks itself when clicked.
#pragma once

#include "sash/gui/Button.h"

class CCheckBox : public CButton
{
protected:
    DlgItemKind Kind() const override { return DlgItemKind::CHECK_BOX; }
    UINT KindStyle() const override { return BS_AUTOCHECKBOX; }
};
