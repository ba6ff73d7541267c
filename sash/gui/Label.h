// CLabel: a static text. Holds nothing beyond its binding.
#pragma once

#include "sash/gui/StdCtrl.h"

class CLabel : public CStdCtrl
{
public:
    // REQUIRES: the label exists (both)
    CString Text() const { return Title(); }
    void Text(const char* pszText) { Title(pszText); }

protected:
    DlgItemKind Kind() const override { return DlgItemKind::LABEL; }
    UINT KindStyle() const override { return SS_SIMPLE; }
    const char* ClassName() const override { return "STATIC"; }
};
