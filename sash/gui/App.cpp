/*
 * Carries the program from construction to shutdown and serves its message boxes, timers and
 * shared drawing tools. The constructor registers the object in s_pApp, which MsgBoxV, being
 * static, reads through Exists and This. Open comes before Run, since it settles whether the
 * toolkit is usable and OnOpen succeeded. Toolkit timer events pass through Timers to the virtual
 * OnTimer. Fonts, pens and the printer stay in Drawing once made, until the application object is
 * destroyed.
 */
#include "sash/gui/App.h"

#include "sash/core/Debug.h"
#include "sash/core/Path.h"
#include "sash/gui/Colour.h"
#include "sash/gui/Font.h"
#include "sash/gui/Pen.h"
#include "sash/gui/Printer.h"
#include "sash/gui/Toolkit.h"
#include "sash/gui/Wnd.h"

#include <QApplication>
#include <QFont>
#include <QObject>
#include <QTimerEvent>

#include <cstring>
#include <map>

namespace
{
CApp* s_pApp = nullptr;   // the one application object, or null
}   // namespace

// The shared drawing resources and the printer, each made on first use.
struct CApp::Drawing
{
    // Declared before oDefaultFont, so it is destroyed after the wrapper that points to it.
    std::unique_ptr<QFont> pDefaultFontData;   // the toolkit's default font, copied once
    CFont oDefaultFont;                        // wraps it, not owning
    std::unique_ptr<CPen> pLight;              // COLOR_3DLIGHT
    std::unique_ptr<CPen> pHighlight;          // COLOR_BTNHIGHLIGHT
    std::unique_ptr<CPen> pShadow;             // COLOR_BTNSHADOW
    std::unique_ptr<CPen> pDarkShadow;         // COLOR_3DDKSHADOW
    std::unique_ptr<CPrinter> pPrinter;        // the current printer
};

// The application's timers: the toolkit's timer ids mapped to the
// application's own.
struct CApp::Timers : QObject
{
    explicit Timers(CApp& rOwner) : rApp(rOwner) {}
    void timerEvent(QTimerEvent* pEvent) override
    {
        // An id that is not in the map is ignored. The application's id is passed by value and the
        // iterator is not used afterwards, so OnTimer may stop or restart its own timer.
        const auto it = mapTimers.find(pEvent->timerId());
        if (it != mapTimers.end())
            rApp.OnTimer(it->second);
    }

    CApp& rApp;                      // whose OnTimer is called
    // Holds at most one entry per application id, because StartTimer stops the old timer first.
    std::map<int, UINT> mapTimers;   // toolkit timer id -> application timer id
};

CApp::CApp(CWnd& rMainWnd, CCmdControl& rCmdControl) : CApp(rMainWnd)
{
    m_pCmdControl = &rCmdControl;
}

CApp::CApp(CWnd& rMainWnd)
    : m_rMainWnd(rMainWnd), m_pCmdControl(nullptr), m_iCmdShow(SW_SHOW), m_pToolkit(std::make_unique<CToolkit>()),
      m_pDrawing(std::make_unique<Drawing>())
{
    ASSERT(s_pApp == nullptr);
    s_pApp = this;
}

CApp::~CApp()
{
    // Only the registered object clears the pointer.
    if (s_pApp == this)
        s_pApp = nullptr;
}

CApp& CApp::This()
{
    ASSERT(s_pApp != nullptr);
    return *s_pApp;
}

bool CApp::Exists()
{
    return s_pApp != nullptr;
}

CCmdControl& CApp::CmdControl() const
{
    ASSERT(m_pCmdControl != nullptr);
    return *m_pCmdControl;
}

bool CApp::Open()
{
    // The title is set before the checks because FatalMsg captions its box with it.
    m_strTitle = CPath::DisplayText(CPath::ApplicationPath().FileName());
    m_strTitle.ToUpper();
    // IsLoaded is asked first, so the version is read only from a toolkit that loaded.
    if (!m_pToolkit->IsLoaded() || !CToolkit::VersionAtLeast(m_pToolkit->Major(), m_pToolkit->Minor(),
                                                             CToolkit::RequiredMajor(), CToolkit::RequiredMinor()))
    {
        FatalMsg("This application requires at least v%u.%u of %s.", CToolkit::RequiredMajor(),
                 CToolkit::RequiredMinor(), CToolkit::NAME);
        return false;
    }
    if (!m_pToolkit->Initialise())
    {
        FatalMsg("Failed to initialise %s", CToolkit::NAME);
        return false;
    }
    // Only a failing OnOpen posts the quit message, which ends the loop in Run. The two toolkit
    // failures above return without it, so the caller must go by the result.
    const bool bOpened = OnOpen();
    if (!bOpened)
        m_oMsgThread.PostQuitMessage(0);
    return bOpened;
}

void CApp::Run()
{
    m_oMsgThread.Run();
}

void CApp::Close()
{
    // OnClose runs while the title and command line are still set; its result does not stop the
    // closing.
    OnClose();
    m_strTitle = "";
    m_strCmdLine = "";
}

bool CApp::OnOpen()
{
    return true;
}

bool CApp::OnClose()
{
    return true;
}

void CApp::OnTimer(UINT /*nTimerID*/)
{
}

int CApp::MsgBoxV(QWidget* pOwner, CUiScript::MsgKind eKind, bool bAppModal, const char* pszFormat, va_list args)
{
    CString strText;
    strText.FormatV(pszFormat, args);
    // This asserts that an object exists, so Exists is tested first.
    const CString strCaption = Exists() ? This().Title() : CString();
    return CUiScript::MessageBox(pOwner, eKind, strCaption, strText, bAppModal);
}

int CApp::AlertMsg(const char* pszFormat, ...) const
{
    va_list args;
    va_start(args, pszFormat);
    const int nAnswer = MsgBoxV(m_rMainWnd.Handle(), CUiScript::MsgKind::ALERT, true, pszFormat, args);
    va_end(args);
    return nAnswer;
}

int CApp::NotifyMsg(const char* pszFormat, ...) const
{
    va_list args;
    va_start(args, pszFormat);
    const int nAnswer = MsgBoxV(m_rMainWnd.Handle(), CUiScript::MsgKind::NOTIFY, true, pszFormat, args);
    va_end(args);
    return nAnswer;
}

int CApp::QueryMsg(const char* pszFormat, ...) const
{
    va_list args;
    va_start(args, pszFormat);
    const int nAnswer = MsgBoxV(m_rMainWnd.Handle(), CUiScript::MsgKind::QUERY, true, pszFormat, args);
    va_end(args);
    return nAnswer;
}

int CApp::FatalMsg(const char* pszFormat, ...) const
{
    va_list args;
    va_start(args, pszFormat);
    const int nAnswer = MsgBoxV(m_rMainWnd.Handle(), CUiScript::MsgKind::FATAL, true, pszFormat, args);
    va_end(args);
    return nAnswer;
}

CString CApp::ErrorText(int nErrorCode)
{
    CString strText(std::strerror(nErrorCode));
    strText.Trim();
    return strText;
}

void CApp::StartTimer(UINT nTimerID, UINT nElapse)
{
    if (!m_pTimers)
        m_pTimers = std::make_unique<Timers>(*this);
    // Stopping first keeps one toolkit timer per id: StartTimer(1, 500) followed by StartTimer(1,
    // 200) leaves only the 200 ms timer.
    StopTimer(nTimerID);
    const int iQtTimer = m_pTimers->startTimer(static_cast<int>(nElapse));
    // The toolkit returns 0 when it could not start a timer. Nothing is recorded then, and the
    // previous timer with this id stays stopped.
    if (iQtTimer != 0)
        m_pTimers->mapTimers[iQtTimer] = nTimerID;
}

void CApp::StopTimer(UINT nTimerID)
{
    if (!m_pTimers)
        return;
    // The map is keyed by toolkit id, so the application's id has to be searched for. The loop
    // must end after the erase, which invalidates the iterator.
    for (auto it = m_pTimers->mapTimers.begin(); it != m_pTimers->mapTimers.end(); ++it)
        if (it->second == nTimerID)
        {
            m_pTimers->killTimer(it->first);
            m_pTimers->mapTimers.erase(it);
            return;
        }
}

const CFont& CApp::DefaultFont()
{
    // The font data doubles as the mark that the font was made. The toolkit's font is read only on
    // the first call, so later changes to it do not show here. The wrapper gets false for
    // ownership because the unique_ptr already deletes the data.
    if (!m_pDrawing->pDefaultFontData)
    {
        m_pDrawing->pDefaultFontData = std::make_unique<QFont>(QApplication::font());
        m_pDrawing->oDefaultFont = CFont(m_pDrawing->pDefaultFontData.get(), false);
    }
    return m_pDrawing->oDefaultFont;
}

CPrinter& CApp::Printer()
{
    if (!m_pDrawing->pPrinter)
        m_pDrawing->pPrinter = std::make_unique<CPrinter>();
    return *m_pDrawing->pPrinter;
}

// rpPen is the slot in Drawing that caches the pen. The system colour is read only while the slot
// is empty, so a pen keeps its first colour when the palette changes later.
const CPen& CApp::EdgePen(std::unique_ptr<CPen>& rpPen, int iSysColour)
{
    if (!rpPen)
        rpPen = std::make_unique<CPen>(PS_SOLID, 1, CColour::Sys(iSysColour));
    return *rpPen;
}

const CPen& CApp::LightPen()
{
    return EdgePen(m_pDrawing->pLight, COLOR_3DLIGHT);
}

const CPen& CApp::HighlightPen()
{
    return EdgePen(m_pDrawing->pHighlight, COLOR_BTNHIGHLIGHT);
}

const CPen& CApp::ShadowPen()
{
    return EdgePen(m_pDrawing->pShadow, COLOR_BTNSHADOW);
}

const CPen& CApp::DarkShadowPen()
{
    return EdgePen(m_pDrawing->pDarkShadow, COLOR_3DDKSHADOW);
}
