/*
 * Shows tips through the toolkit's own QToolTip, with a hidden window serving as the sender of
 * text requests. AddTool records a tool and puts the watcher on its window. When the toolkit asks
 * for a tip there, the watcher calls ToolText, which finds the tool and returns its stored text or
 * sends WM_NOTIFY to the parent for one. Create must come before AddTool.
 */
#include "sash/gui/ToolTip.h"

#include "sash/core/Debug.h"
#include "sash/gui/CtrlFactory.h"
#include "sash/gui/QtText.h"

#include <QHelpEvent>
#include <QToolTip>

#include <cstring>

// Catches the tool-tip requests of the tools' windows.
class CToolTip::Watcher : public QObject
{
public:
    explicit Watcher(CToolTip& rOwner) : m_rOwner(rOwner) {}

    bool eventFilter(QObject* pWatched, QEvent* pEvent) override
    {
        if (pEvent->type() != QEvent::ToolTip || !pWatched->isWidgetType())
            return false;
        auto* pHelp = static_cast<QHelpEvent*>(pEvent);
        const CString strText =
            m_rOwner.ToolText(static_cast<QWidget*>(pWatched), CPoint(pHelp->pos().x(), pHelp->pos().y()));
        if (strText.Empty())
            QToolTip::hideText();
        else
            QToolTip::showText(pHelp->globalPos(), ToQString(strText), static_cast<QWidget*>(pWatched));
        // Ends the event here, so the widget's own tool-tip handling does not run as well.
        return true;
    }

private:
    CToolTip& m_rOwner;   // the tool tip that owns this watcher
};

CToolTip::CToolTip() : m_pWatcher(std::make_unique<Watcher>(*this))
{
}

// Defined here because unique_ptr needs the complete Watcher to delete it. Its destruction also
// takes the filter off windows that outlive the tool tip.
CToolTip::~CToolTip() = default;

bool CToolTip::Create(CWnd& rParent)
{
    ASSERT(m_hWnd == nullptr);
    m_pParent = &rParent;
    CreateParams oParams{};
    GetCreateParams(oParams);
    oParams.nStyle = WS_POPUP | TTS_NOPREFIX;
    oParams.iID = 0;
    oParams.hParent = rParent.Handle();
    ClassParams oClass{};
    GetClassParams(oClass);
    return RegisterClass(oClass) && CPopupWnd::Create(oParams);
}

QWidget* CToolTip::NewWidget(const CreateParams& rParams)
{
    return new QWidget(rParams.hParent, Qt::ToolTip | Qt::WindowStaysOnTopHint);
}

void CToolTip::OnCreate(const CRect& rcClient)
{
    CStdCtrl::OnCreate(rcClient);
    m_hWnd->setWindowFlag(Qt::WindowStaysOnTopHint, true);   // topmost, not moved, not shown
}

void CToolTip::AddTool(UINT nFlags, CWnd& rParent, uintptr_t uID, const CRect* prcRect, const char* pszText)
{
    const bool bWindowTool = (nFlags & TTF_IDISHWND) != 0;
    GUARD(bWindowTool == (prcRect == nullptr));
    ASSERT(m_hWnd != nullptr);
    // LPSTR_TEXTCALLBACK is a marker compared by address, not a string, so it must never be copied
    // as text. The rectangle is copied, so the caller's need not last.
    Tool oTool{nFlags, rParent.Handle(), uID, prcRect ? *prcRect : CRect(), CString(), pszText == LPSTR_TEXTCALLBACK};
    if (!oTool.bCallback)
        oTool.strText = pszText;
    m_vTools.push_back(oTool);
    Watch(bWindowTool ? reinterpret_cast<QWidget*>(uID) : rParent.Handle());
}

void CToolTip::AddTool(CWnd& rParent, CWnd& rCtrl, const char* pszText)
{
    AddTool(TTF_IDISHWND | TTF_SUBCLASS, rParent, reinterpret_cast<uintptr_t>(rCtrl.Handle()), nullptr, pszText);
}

void CToolTip::Watch(QWidget* hWnd)
{
    // Installing the same filter again does not double it, so several rectangle tools can share a
    // window.
    if (hWnd != nullptr)
        hWnd->installEventFilter(m_pWatcher.get());
}

const CToolTip::Tool* CToolTip::FindTool(QWidget* hWnd, const CPoint& ptClient) const
{
    for (const Tool& rTool : m_vTools)
    {
        // The first match in the order added wins where rectangles overlap. A window tool is
        // compared by address alone, without touching the window.
        if ((rTool.nFlags & TTF_IDISHWND) != 0 ? reinterpret_cast<QWidget*>(rTool.uID) == hWnd
                                               : (rTool.pParent == hWnd && rTool.rcArea.Contains(ptClient)))
            return &rTool;
    }
    return nullptr;
}

CString CToolTip::ToolText(QWidget* hWnd, const CPoint& ptClient) const
{
    const Tool* pTool = FindTool(hWnd, ptClient);
    if (pTool == nullptr)
        return CString();
    if (!pTool->bCallback)
        return pTool->strText;
    // The parent is asked on each request, so the text can follow the program's state. Only szText
    // is read back, so the answer must be written there.
    NMTTDISPINFO oInfo{};
    oInfo.hdr.hwndFrom = m_hWnd;
    oInfo.hdr.idFrom = pTool->uID;
    oInfo.hdr.code = TTN_NEEDTEXT;
    oInfo.hwndTool = (pTool->nFlags & TTF_IDISHWND) != 0 ? reinterpret_cast<QWidget*>(pTool->uID) : nullptr;
    oInfo.uFlags = pTool->nFlags;
    // pParent turns null when its window is destroyed; the zeroed structure then gives an empty
    // text.
    if (pTool->pParent)
        CWnd(pTool->pParent).SendMessage(WM_NOTIFY, pTool->uID, reinterpret_cast<LPARAM>(&oInfo.hdr));
    // Ends the text even if the parent filled the whole buffer.
    oInfo.szText[sizeof(oInfo.szText) - 1] = '\0';
    return CString(oInfo.szText);
}
