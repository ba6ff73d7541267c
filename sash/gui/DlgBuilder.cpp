/*
 * Creates the controls in template order, then passes over them twice more to group the radio
 * buttons and link the labels. Both later passes rely on the widget list having one entry for each
 * template item at the same index.
 */
#include "sash/gui/DlgBuilder.h"

#include "sash/gui/CtrlFactory.h"
#include "sash/gui/Wnd.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLabel>

namespace
{
// The groups of radio buttons: a new group at a WS_GROUP button or after
// any other control.
void GroupRadioButtons(const DlgTemplate& rTemplate, const std::vector<QWidget*>& vWidgets, QWidget* hDialog)
{
    QButtonGroup* pGroup = nullptr;
    for (size_t i = 0; i < rTemplate.vItems.size(); ++i)
    {
        const DlgItem& rItem = rTemplate.vItems[i];
        if (rItem.eKind != DlgItemKind::RADIO_BUTTON)
        {
            pGroup = nullptr;
            continue;
        }
        // Radio, radio, edit, radio gives two groups: the edit box resets pGroup, so the last
        // button starts afresh.
        if (pGroup == nullptr || (rItem.nStyle & WS_GROUP) != 0)
            pGroup = new QButtonGroup(hDialog);
        pGroup->addButton(static_cast<QAbstractButton*>(vWidgets[i]));
    }
}

void LinkLabels(const DlgTemplate& rTemplate, const std::vector<QWidget*>& vWidgets)
{
    // The bound i + 1 leaves out the last item, which has no successor, and does not wrap round on
    // an empty template as size() - 1 would.
    for (size_t i = 0; i + 1 < rTemplate.vItems.size(); ++i)
        if (rTemplate.vItems[i].eKind == DlgItemKind::LABEL)
            static_cast<QLabel*>(vWidgets[i])->setBuddy(vWidgets[i + 1]);
}
}   // namespace

CSize CDlgBuilder::ClientSize(const DlgTemplate& rTemplate, const CDlgUnits& rUnits)
{
    return rUnits.ToPixels(CSize(rTemplate.cx, rTemplate.cy));
}

void CDlgBuilder::Build(const DlgTemplate& rTemplate, QWidget* hDialog, const CDlgUnits& rUnits)
{
    std::vector<QWidget*> vWidgets;
    vWidgets.reserve(rTemplate.vItems.size());
    for (const DlgItem& rItem : rTemplate.vItems)
    {
        // Qt's default tab order follows the order of creation, so this loop must keep the
        // template's order.
        QWidget* pWidget = CCtrlFactory::NewWidget(rItem.eKind, rItem.nStyle, rItem.pszText, hDialog);
        CWnd::CtrlID(pWidget, rItem.iID);
        const CRect rcPos = rUnits.ToPixels(rItem.x, rItem.y, rItem.cx, rItem.cy);
        // A combo box's height in a template is that of its open list; closed
        // it is one line high.
        const int nHeight = rItem.eKind == DlgItemKind::COMBO_BOX ? pWidget->sizeHint().height() : rcPos.Height();
        pWidget->setGeometry(rcPos.left, rcPos.top, rcPos.Width(), nHeight);
        vWidgets.push_back(pWidget);
    }
    GroupRadioButtons(rTemplate, vWidgets, hDialog);
    LinkLabels(rTemplate, vWidgets);
}
