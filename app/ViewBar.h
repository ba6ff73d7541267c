// CViewBar: the icon bar in the left pane of the main view: an owner-drawn
// list of the seven data views, each item the view's 32 x 32 icon with its
// name below it. Choosing an item tells the parent (LBN_SELCHANGE), which
// makes that view the visible one. Owns the icon strip; the items are the
// list's.
#pragma once

#include "sash/gui/ListBox.h"

#include <QImage>

class QListWidget;

class CViewBar : public CListBox
{
public:
    static constexpr int ICON_SIZE = 32;
    static constexpr int ICON_TOP = 4;       // the icon's distance from the item's top
    static constexpr int EXTRA_HEIGHT = 8;   // below the name

    CViewBar();

    // The name of view n, as the bar shows it. REQUIRES: (n >= 0) && (n < NUM_DATAVIEWS)
    static const char* ViewName(int n);

    // Makes the bar as a child of rParent, with the icons and the seven names.
    bool Create(CWnd& rParent, int iID);
    using CListBox::Create;

    // The height of every item: the icon, a line of the application's font
    // and the margins.
    int ItemHeight() const { return m_nItemHeight; }
    // How wide the bar must be, at nHeight pixels high, to show every name
    // whole in the application's font: the widest name or the icon with
    // half a character's room each side, the frame, and the scroll bar when the
    // items do not all fit the height. REQUIRES: the bar exists
    int NeededWidth(int nHeight) const;

    void OnCreate(const CRect& rcClient) override;
    void OnDrawItem(int iID, UINT nAction, UINT nState, CDC& rDC, int iItem, const CRect& rcItem) override;

protected:
    UINT KindStyle() const override;

private:
    class CItemPainter;
    void InstallPainter(QListWidget& rList);

    QImage m_oIcons;     // the icons side by side, 32 x 32 each, their alpha the mask
    int m_nItemHeight;   // of every item; 0 before creation
};
