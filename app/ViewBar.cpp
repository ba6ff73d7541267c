/*
 * Fills a list box with the view names and paints each item itself, icon above and name below.
 * OnCreate loads the icon strip, measures the item height and installs a delegate before it adds
 * the items; the delegate turns the toolkit's paint and size requests into calls of OnDrawItem and
 * ItemHeight. The item index is at once the view number, the index into the name table and the
 * icon's place in the strip, so these must keep one order. NeededWidth measures with the font that
 * OnDrawItem paints with, so the pane can be sized to what is drawn.
 */
#include "app/ViewBar.h"

#include "app/AppImages.h"
#include "app/AppRsc.h"
#include "sash/core/Debug.h"
#include "sash/gui/App.h"
#include "sash/gui/Brush.h"
#include "sash/gui/DC.h"
#include "sash/gui/Font.h"
#include "sash/gui/QtGeometry.h"
#include "sash/gui/ScreenDC.h"

#include <QListWidget>
#include <QPainter>
#include <QStyle>
#include <QStyledItemDelegate>

#include <algorithm>

namespace
{
// In view-number order.
constexpr const char* s_apszViewNames[NUM_DATAVIEWS] = {
    "Members", "Fixtures", "Balance Sheet", "Accounts", "Team Sheets", "Opponents", "Referees",
};
}   // namespace

// Paints every item of the toolkit's list through the bar's OnDrawItem, as
// the owner of an owner-drawn list box paints it, and gives every item the
// bar's one height.
class CViewBar::CItemPainter : public QStyledItemDelegate
{
public:
    CItemPainter(CViewBar& rBar, QObject* pParent) : QStyledItemDelegate(pParent), m_rBar(rBar) {}

    void paint(QPainter* pPainter, const QStyleOptionViewItem& rOption, const QModelIndex& rIndex) const override
    {
        CDC oDC(*pPainter, m_rBar.Handle());
        const bool bSelected = (rOption.state & QStyle::State_Selected) != 0;
        // Selection is the only state passed on, so focus and hover do not change an item's look.
        m_rBar.OnDrawItem(m_rBar.ID(), ODA_DRAWENTIRE, bSelected ? ODS_SELECTED : 0, oDC, rIndex.row(),
                          FromQRect(rOption.rect));
    }

    QSize sizeHint(const QStyleOptionViewItem& rOption, const QModelIndex& /*rIndex*/) const override
    {
        // The height is read from the bar at each request, so it must have been measured before
        // the list asks.
        return QSize(rOption.rect.width(), m_rBar.ItemHeight());
    }

private:
    CViewBar& m_rBar;   // the bar whose items are painted; owns this painter's list
};

CViewBar::CViewBar() : m_nItemHeight(0)
{
}

const char* CViewBar::ViewName(int n)
{
    ASSERT((n >= 0) && (n < NUM_DATAVIEWS));
    // The range is tested again here, so a bad number gives an empty name rather than a read past
    // the table.
    return (n >= 0) && (n < NUM_DATAVIEWS) ? s_apszViewNames[n] : "";
}

UINT CViewBar::KindStyle() const
{
    // LBS_NOTIFY is what has the parent told of a new selection; without it a click would not
    // change the view.
    return LBS_OWNERDRAWFIXED | LBS_NOINTEGRALHEIGHT | LBS_NOTIFY | WS_VSCROLL;
}

bool CViewBar::Create(CWnd& rParent, int iID)
{
    return CListBox::Create(rParent, iID, CRect(), WS_EX_CLIENTEDGE, 0);
}

void CViewBar::OnCreate(const CRect& rcClient)
{
    CListBox::OnCreate(rcClient);
    // Loaded once; a second creation reuses the strip.
    if (m_oIcons.isNull())
        m_oIcons = CAppImages::ViewStrip();

    CScreenDC oDC;
    oDC.Select(CApp::This().DefaultFont());
    // "Ly" has both an ascender and a descender. With a text line of 16 pixels the height is 32 +
    // 16 + 8 = 56: the icon starts at 4, the name at 36, and 4 pixels remain below it.
    m_nItemHeight = ICON_SIZE + oDC.TextExtent("Ly").cy + EXTRA_HEIGHT;

    if (auto* pList = qobject_cast<QListWidget*>(m_hWnd))
        InstallPainter(*pList);
    for (const char* pszName : s_apszViewNames)
        CListBox::ItemHeight(Add(pszName), m_nItemHeight);
}

int CViewBar::NeededWidth(int nHeight) const
{
    GUARD(m_hWnd != nullptr, 0);
    CScreenDC oDC;
    oDC.Select(CApp::This().DefaultFont());
    int nWidest = ICON_SIZE;
    for (const char* pszName : s_apszViewNames)
        nWidest = std::max(nWidest, oDC.TextExtent(pszName).cx);
    // Half an "M", rounded up: an "M" 11 pixels wide gives 6 on each side.
    const int nMargin = (oDC.TextExtent("M").cx + 1) / 2;
    const auto* pList = qobject_cast<const QListWidget*>(m_hWnd);
    const int nFrame = pList != nullptr ? 2 * pList->frameWidth() : 0;
    // With items 56 high and a frame of 2, the items need 7 * 56 + 4 = 396 pixels: a height of 396
    // needs no scroll bar, 395 does.
    const bool bScrolls = NUM_DATAVIEWS * m_nItemHeight + nFrame > nHeight;
    const int nScrollBar = bScrolls ? m_hWnd->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_hWnd) : 0;
    return nWidest + 2 * nMargin + nFrame + nScrollBar;
}

// The list box is owner-drawn: every item is painted by OnDrawItem.
void CViewBar::InstallPainter(QListWidget& rList)
{
    // The list does not take ownership of a delegate set on it, so making the list its parent is
    // what gets it deleted.
    rList.setItemDelegate(new CItemPainter(*this, &rList));
    // Lets the list measure one item and use that size for all, which holds because sizeHint gives
    // one height.
    rList.setUniformItemSizes(true);
    rList.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    rList.setFont(*CApp::This().DefaultFont().Handle());
    // The area below the last item has the colour of an unselected item.
    QPalette oPalette = rList.palette();
    oPalette.setColor(QPalette::Base, CColour::ToQColor(CColour::Sys(COLOR_BTNSHADOW)));
    rList.setPalette(oPalette);
}

void CViewBar::OnDrawItem(int /*iID*/, UINT /*nAction*/, UINT nState, CDC& rDC, int iItem, const CRect& rcItem)
{
    if (iItem < 0 || iItem >= NUM_DATAVIEWS)
        return;
    const bool bSelected = (nState & ODS_SELECTED) != 0;
    const CBrush oBack(CColour::Sys(bSelected ? COLOR_BTNFACE : COLOR_BTNSHADOW));
    rDC.Fill(rcItem, oBack);

    const int yIcon = rcItem.top + ICON_TOP;
    if (!m_oIcons.isNull() && rDC.Painter() != nullptr)
    {
        // Drawn over what is there with the icon's own alpha, so its edges
        // blend into either background.
        const QRect rcSrc(iItem * ICON_SIZE, 0, ICON_SIZE, ICON_SIZE);
        // In an item 100 pixels wide the icon starts 34 pixels in; item 2 is cut from the strip at
        // x = 64.
        const QPoint ptDst(rcItem.left + (rcItem.Width() - ICON_SIZE) / 2, yIcon);
        rDC.Painter()->drawImage(ptDst, m_oIcons, rcSrc);
    }

    const char* pszName = s_apszViewNames[iItem];
    rDC.Select(CApp::This().DefaultFont());
    rDC.BkMode(TRANSPARENT);
    rDC.TextColour(CColour::Sys(bSelected ? COLOR_BTNTEXT : COLOR_HIGHLIGHTTEXT));
    const CSize szName = rDC.TextExtent(pszName);
    rDC.TextOut(rcItem.left + (rcItem.Width() - szName.cx) / 2, yIcon + ICON_SIZE, pszName);

    // The edge comes last, or the background fill would cover it.
    if (bSelected)
        rDC.Draw3DEdge(rcItem, true, true);
}
