/*
 * Keeps which member stands on each place and turns mouse, keyboard and outside drags into changes
 * of it. Mouse messages arrive in the button and move handlers, keys come through Watcher's event
 * filter to OnKey, and outside drags through DragOver and DropPlayer. Their changes all end in
 * PutPlayer, MovePlayer or EmptyPlace, which write through SetPlayer and then notify the parent;
 * SetPlayer by itself notifies nobody. Place positions are not stored: Drawing works from the
 * current client size and formation each time, so painting and hit testing agree.
 */
#include "app/views/team/PitchCtrl.h"

#include "app/club/Members.h"
#include "quire/Field.h"
#include "quire/Row.h"
#include "sash/core/Debug.h"
#include "sash/gui/Brush.h"
#include "sash/gui/DC.h"
#include "sash/gui/Pen.h"
#include "sash/gui/QtGeometry.h"
#include "sash/gui/VirtualKey.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iterator>

namespace
{
constexpr COLORREF NAME_COLOUR = RGB(255, 255, 255);
constexpr COLORREF TARGET_COLOUR = RGB(255, 255, 0);       // under the mouse, or where a drop lands
constexpr COLORREF SELECTED_COLOUR = RGB(120, 200, 255);   // what Delete empties and Enter fills
constexpr COLORREF FOCUS_COLOUR = RGB(255, 170, 0);        // round the current place while the pitch has the focus

// The arrow keys' steps from the current place.
struct KeyStep
{
    UINT nVKey;
    CPitchDrawing::Step eStep;
};
constexpr KeyStep s_aKeySteps[] = {
    {VK_LEFT, CPitchDrawing::Step::PREVIOUS}, {VK_RIGHT, CPitchDrawing::Step::NEXT},
    {VK_UP, CPitchDrawing::Step::UP},         {VK_DOWN, CPitchDrawing::Step::DOWN},
    {VK_HOME, CPitchDrawing::Step::FIRST},    {VK_END, CPitchDrawing::Step::LAST},
};
}   // namespace

// The keys reach the pitch with their modifiers here (the message's flags do
// not carry Ctrl); the place under the mouse is marked only while the mouse
// is over the pitch.
class CPitchCtrl::Watcher : public QObject
{
public:
    explicit Watcher(CPitchCtrl& rOwner) : m_rOwner(rOwner) {}

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override
    {
        // During a drag the target mark is left to OnMouseMove and OnLeftButtonUp, which clear it
        // when the mouse is off the pitch.
        if (pEvent->type() == QEvent::Leave && !m_rOwner.m_bDragging)
            m_rOwner.DragLeave();
        if (pEvent->type() == QEvent::KeyPress)
        {
            const auto& rKey = static_cast<const QKeyEvent&>(*pEvent);
            if (m_rOwner.OnKey(VKeyFromQtKey(rKey.key()), (rKey.modifiers() & Qt::ControlModifier) != 0))
                return true;
        }
        return QObject::eventFilter(pWatched, pEvent);
    }

private:
    CPitchCtrl& m_rOwner;
};

CPitchCtrl::CPitchCtrl(const CTable& rMembers)
    : m_pMembers(&rMembers), m_nFormation(CPitchDrawing::FORMATION_442), m_nSelected(-1), m_nTarget(-1), m_nPicked(-1),
      m_bDragging(false), m_pWatcher(std::make_unique<Watcher>(*this))
{
    // Empty is -1 and not 0, because 0 counts as a member ID in the tests for >= 0.
    m_anIDs.fill(-1);
    Register();
}

CPitchCtrl::~CPitchCtrl()
{
    // Removed before the members are destroyed, so that no late event from the window reaches
    // Watcher while its owner is half gone.
    if (m_hWnd != nullptr)
        m_hWnd->removeEventFilter(m_pWatcher.get());
}

void CPitchCtrl::SetPlayer(int nPos, int nID)
{
    // The checks and the lookup come before both arrays are written, so a bad place or an unknown
    // ID changes nothing, and ID and name stay in step.
    GUARD((nPos >= 0) && (nPos < MAX_PLAYERS));
    GUARD(nID >= -1);
    CPitchDrawing::PlaceName oName;
    if (nID != -1)
    {
        const CRow* pMember = m_pMembers->SelectRow(CMembers::ID, CValue(nID));
        GUARD(pMember != nullptr);
        oName = CPitchDrawing::MemberName(*pMember);
    }
    m_anIDs[static_cast<size_t>(nPos)] = nID;
    m_aNames[static_cast<size_t>(nPos)] = oName;
    if (m_hWnd != nullptr)
        Invalidate(nullptr, true);
}

void CPitchCtrl::SetFormation(int nFormation)
{
    GUARD((nFormation >= 0) && (nFormation < CPitchDrawing::NUM_FORMATIONS));
    // The members keep their place numbers; what changes is where those numbers lie on the pitch.
    m_nFormation = nFormation;
    if (m_hWnd != nullptr)
        Invalidate(nullptr, true);
}

int CPitchCtrl::Player(int nPos) const
{
    GUARD(ValidPos(nPos), -1);
    return m_anIDs[static_cast<size_t>(nPos)];
}

const CString& CPitchCtrl::PlayerName(int nPos) const
{
    // Returned by reference, so it must outlive the call.
    static const CString s_strNone;
    GUARD(ValidPos(nPos), s_strNone);
    return m_aNames[static_cast<size_t>(nPos)].strFull;
}

int CPitchCtrl::FirstEmpty() const
{
    const auto it = std::find(m_anIDs.begin(), m_anIDs.end(), -1);
    return it == m_anIDs.end() ? -1 : static_cast<int>(it - m_anIDs.begin());
}

bool CPitchCtrl::IsPlaced(int nID) const
{
    return std::find(m_anIDs.begin(), m_anIDs.end(), nID) != m_anIDs.end();
}

void CPitchCtrl::PutPlayer(int nPos, int nID)
{
    GUARD(ValidPos(nPos));
    GUARD(nID >= 0);
    // Member 12 on place 3, put on place 7, leaves 3 empty, and whoever stood on 7 is off the
    // pitch. The parent is told once, after both steps.
    for (int n = 0; n < MAX_PLAYERS; ++n)
        if (m_anIDs[static_cast<size_t>(n)] == nID)
            SetPlayer(n, -1);
    SetPlayer(nPos, nID);
    NotifyChanged();
}

void CPitchCtrl::MovePlayer(int nFrom, int nTo)
{
    GUARD(ValidPos(nFrom) && ValidPos(nTo));
    // Kept because the next line overwrites nFrom. Either ID may be -1: moving member 5 from place
    // 2 to the empty place 9 leaves 2 empty.
    const int nMoved = Player(nFrom);
    SetPlayer(nFrom, Player(nTo));
    SetPlayer(nTo, nMoved);
    NotifyChanged();
}

void CPitchCtrl::EmptyPlace(int nPos)
{
    GUARD(ValidPos(nPos));
    SetPlayer(nPos, -1);
    NotifyChanged();
}

void CPitchCtrl::DragOver(const CPoint& ptScreen)
{
    GUARD(m_hWnd != nullptr);
    Mark(m_nTarget, PlaceAt(FromQPoint(m_hWnd->mapFromGlobal(ToQPoint(ptScreen)))));
}

bool CPitchCtrl::DropPlayer(const CPoint& ptScreen, int nID)
{
    GUARD(m_hWnd != nullptr, false);
    const int nPos = PlaceAt(FromQPoint(m_hWnd->mapFromGlobal(ToQPoint(ptScreen))));
    DragLeave();
    if (nPos < 0)
        return false;
    // A refusal still returns true, since a place was hit.
    if (m_fnMayPlace && !m_fnMayPlace(nID))
        return true;
    // Marked first, so that the parent, told by PutPlayer, already finds the new place in
    // Selected().
    Mark(m_nSelected, nPos);
    PutPlayer(nPos, nID);
    return true;
}

void CPitchCtrl::Select(int nPos)
{
    GUARD(nPos == -1 || ValidPos(nPos));
    Mark(m_nSelected, nPos);
}

CString CPitchCtrl::PaintedName(int nPos) const
{
    GUARD(ValidPos(nPos), CString());
    return CPitchDrawing::Shown(m_aNames[static_cast<size_t>(nPos)], m_oPaintedForm);
}

void CPitchCtrl::DragLeave()
{
    Mark(m_nTarget, -1);
}

CPitchDrawing CPitchCtrl::Drawing() const
{
    return CPitchDrawing(ClientRect(), m_nFormation);
}

int CPitchCtrl::PlaceAt(const CPoint& ptClient) const
{
    if (m_hWnd == nullptr || !ClientRect().Contains(ptClient))
        return -1;
    return Drawing().PlaceAt(ptClient, TextHeight());
}

int CPitchCtrl::TextHeight() const
{
    return m_hWnd != nullptr ? QFontMetrics(m_hWnd->font()).height() : 0;
}

void CPitchCtrl::Mark(int& rnMark, int nPos)
{
    // Each mouse move comes through here; without this test each one would repaint the whole
    // pitch.
    if (rnMark == nPos)
        return;
    rnMark = nPos;
    if (m_hWnd != nullptr)
        Invalidate(nullptr, true);
}

void CPitchCtrl::Notify(int nCode)
{
    if (m_hWnd == nullptr || m_pParent == nullptr)
        return;
    NMHDR oHdr{};
    oHdr.hwndFrom = m_hWnd;
    oHdr.idFrom = static_cast<uintptr_t>(m_iID);
    oHdr.code = static_cast<UINT>(nCode);
    m_pParent->SendMessage(WM_NOTIFY, oHdr.idFrom, reinterpret_cast<LPARAM>(&oHdr));
}

void CPitchCtrl::OnCreate(const CRect& rcClient)
{
    CCtrlWnd::OnCreate(rcClient);
    m_hWnd->setFocusPolicy(Qt::StrongFocus);
    // Without tracking, Qt reports moves only while a button is down, and the place under a
    // hovering mouse would go unmarked.
    m_hWnd->setMouseTracking(true);
    // Qt then does not clear the background first, so painting has to cover the whole client area.
    m_hWnd->setAttribute(Qt::WA_OpaquePaintEvent);
    m_hWnd->installEventFilter(m_pWatcher.get());
    if (m_oToolTip.Create(*this))
        m_oToolTip.AddTool(*this, *this, LPSTR_TEXTCALLBACK);
}

void CPitchCtrl::OnPaint(CDC& rDC)
{
    const CPitchDrawing oDrawing = Drawing();
    oDrawing.Draw(rDC);
    // The target is drawn after the selection, so its colour wins where both are the same place;
    // the names go over both.
    if (m_nSelected >= 0)
        oDrawing.DrawMark(rDC, m_nSelected, SELECTED_COLOUR);
    if (m_nTarget >= 0)
        oDrawing.DrawMark(rDC, m_nTarget, TARGET_COLOUR);
    rDC.TextColour(NAME_COLOUR);
    m_oPaintedForm = oDrawing.DrawNames(rDC, m_aNames.data());
    if (m_nSelected >= 0 && HasFocus())
    {
        const CPen oFocus(PS_SOLID, 1, FOCUS_COLOUR);
        const CBrush oHollow(StockBrush::NULL_BRUSH);
        rDC.Select(oFocus);
        // With a hollow brush the rectangle is only an outline and leaves the name inside it
        // visible.
        rDC.Select(oHollow);
        CRect rcPlace = oDrawing.PlaceRect(m_nSelected, TextHeight());
        rcPlace.Inflate(2, 2);
        rDC.Rectangle(rcPlace);
    }
}

void CPitchCtrl::OnResize(int /*iFlag*/, const CSize& /*rNewSize*/)
{
    // Every place moves with the size.
    Invalidate(nullptr, true);
}

void CPitchCtrl::OnLeftButtonDown(const CPoint& rPoint, UINT /*nKeys*/)
{
    const int nPos = PlaceAt(rPoint);
    Mark(m_nSelected, nPos);
    // An empty place can be selected but not picked up.
    m_nPicked = (nPos >= 0 && Player(nPos) >= 0) ? nPos : -1;
    m_ptPicked = rPoint;
    m_bDragging = false;
}

void CPitchCtrl::OnMouseMove(const CPoint& rPoint, UINT nKeys)
{
    // The distance is the sum of both axes: with a start distance of 10, a move of 6 across and 4
    // down begins a drag. Once begun it lasts until the button is released, even if the mouse
    // returns to its starting point.
    if (m_nPicked >= 0 && (nKeys & MK_LBUTTON) != 0 && !m_bDragging)
        m_bDragging =
            std::abs(rPoint.x - m_ptPicked.x) + std::abs(rPoint.y - m_ptPicked.y) >= QApplication::startDragDistance();
    Mark(m_nTarget, PlaceAt(rPoint));
    if (m_bDragging)
        m_hWnd->setCursor(ClientRect().Contains(rPoint) ? Qt::ClosedHandCursor : Qt::ForbiddenCursor);
}

void CPitchCtrl::OnLeftButtonUp(const CPoint& rPoint, UINT /*nKeys*/)
{
    // The drag state is copied and cleared before the early returns and before the parent is
    // notified, so no path leaves a drag behind.
    const int nFrom = m_nPicked;
    const bool bDragged = m_bDragging;
    m_nPicked = -1;
    m_bDragging = false;
    if (!bDragged)
        return;
    m_hWnd->unsetCursor();
    if (!ClientRect().Contains(rPoint))
    {
        Mark(m_nTarget, -1);
        Mark(m_nSelected, -1);
        EmptyPlace(nFrom);
        return;
    }
    const int nTo = PlaceAt(rPoint);
    // A drop between places or back on the starting place changes nothing, so the parent is not
    // notified.
    if (nTo < 0 || nTo == nFrom)
        return;
    Mark(m_nSelected, nTo);
    MovePlayer(nFrom, nTo);
}

void CPitchCtrl::OnKeyDown(UINT /*nVKey*/, UINT /*nFlags*/)
{
    MsgHandled(false);
}

void CPitchCtrl::OnChar(char /*cChar*/, UINT /*nFlags*/)
{
    MsgHandled(false);
}

void CPitchCtrl::OnFocus()
{
    // Tabbing in lands on a place.
    if (m_nSelected < 0)
        Mark(m_nSelected, 0);
    // Mark repaints only when the place changes, but the focus frame has to appear even when it
    // does not.
    Invalidate(nullptr, true);
}

void CPitchCtrl::OnBlur()
{
    Invalidate(nullptr, true);
}

bool CPitchCtrl::OnKey(UINT nVKey, bool bCtrl)
{
    if (nVKey == VK_RETURN)
    {
        if (m_nSelected >= 0)
            Notify(PCN_CHOOSE);
        // Taken even without a current place, so that Enter does not go on to the dialog.
        return true;
    }
    if (nVKey == VK_DELETE || nVKey == VK_BACK)
    {
        if (m_nSelected >= 0 && Player(m_nSelected) >= 0)
            EmptyPlace(m_nSelected);
        return true;
    }
    const auto it = std::find_if(std::begin(s_aKeySteps), std::end(s_aKeySteps),
                                 [nVKey](const KeyStep& rStep) { return rStep.nVKey == nVKey; });
    if (it == std::end(s_aKeySteps))
        return false;
    // With no current place the first step key just selects place 0, even if it is End.
    if (m_nSelected < 0)
    {
        Mark(m_nSelected, 0);
        return true;
    }
    const int nTo = Drawing().StepFrom(m_nSelected, it->eStep);
    if (nTo < 0)
        return true;
    const int nFrom = m_nSelected;
    Mark(m_nSelected, nTo);
    // With Ctrl the player goes along: the two places swap.
    if (bCtrl && (Player(nFrom) >= 0 || Player(nTo) >= 0))
        MovePlayer(nFrom, nTo);
    return true;
}

LRESULT CPitchCtrl::OnCtrlMsg(NMHDR& rNMHdr)
{
    if (rNMHdr.code != TTN_NEEDTEXT)
        return CCtrlWnd::OnCtrlMsg(rNMHdr);
    auto& rInfo = reinterpret_cast<NMTTDISPINFO&>(rNMHdr);
    // PlayerName's reference and the empty string meet in a temporary copy, which strName keeps
    // alive to the end of the function.
    const CString& strName = m_nTarget >= 0 ? PlayerName(m_nTarget) : CString();
    std::strncpy(rInfo.szText, strName, sizeof(rInfo.szText) - 1);
    // strncpy adds no terminator when the name fills the room it is given.
    rInfo.szText[sizeof(rInfo.szText) - 1] = '\0';
    return 0;
}
