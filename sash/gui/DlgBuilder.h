// CDlgBuilder: makes the widgets of a dialog template inside a widget: each
// control at its place converted from dialog units with the dialog font's
// units, with its identifier and styles; consecutive radio buttons share a
// group (WS_GROUP starts a new one) and a label with a mnemonic leads to
// the control after it. The widgets and groups belong to the dialog's
// widget. Holds nothing.
#pragma once

#include "sash/gui/DlgTemplate.h"
#include "sash/gui/DlgUnits.h"

class QWidget;

class CDlgBuilder
{
public:
    CDlgBuilder() = delete;

    // The template's client size in pixels.
    static CSize ClientSize(const DlgTemplate& rTemplate, const CDlgUnits& rUnits);
    // Makes every control of the template in hDialog.
    static void Build(const DlgTemplate& rTemplate, QWidget* hDialog, const CDlgUnits& rUnits);
};
