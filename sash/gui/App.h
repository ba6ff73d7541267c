// CApp: the application object. A program defines exactly one, derived from
// CApp (or CSDIApp), as a global object; making it registers it and
// destroying it unregisters it. It owns the module record, the message loop,
// the check of the toolkit, the shared drawing resources (the default
// font, not owned, and the four edge pens, made on first use) and the
// current printer (made on first use); it holds the
// main window and the command controller without owning them. The entry point
// (SashMain) drives it through Open, Run and Close.
#pragma once

#include "sash/core/String.h"
#include "sash/gui/Module.h"
#include "sash/gui/MsgThread.h"
#include "sash/gui/UiScript.h"
#include "sash/gui/WinDefs.h"

#include <cstdarg>
#include <memory>

class CCmdControl;
class CFont;
class CPen;
class CPrinter;
class CToolkit;
class CWnd;

class CApp
{
public:
    CApp(CWnd& rMainWnd, CCmdControl& rCmdControl);
    // An application without command controller (tools and tests): menu
    // commands then go nowhere.
    explicit CApp(CWnd& rMainWnd);
    CApp(const CApp&) = delete;
    CApp& operator=(const CApp&) = delete;
    virtual ~CApp();

    // REQUIRES: an application object exists
    static CApp& This();
    static bool Exists();

    // Sets the title from the executable's name, checks the toolkit (a
    // fatal message and false when it is too old or not initialised), then
    // calls OnOpen; when that fails posts the quit message. Returns what
    // OnOpen returned.
    bool Open();
    // Runs the message loop until the quit message.
    void Run();
    // Calls OnClose, then empties the title and the command line.
    void Close();

    const CString& Title() const { return m_strTitle; }
    void Title(const char* pszTitle) { m_strTitle = pszTitle; }
    const CString& CmdLine() const { return m_strCmdLine; }
    void CmdLine(const char* pszCmdLine) { m_strCmdLine = pszCmdLine; }
    int CmdShow() const { return m_iCmdShow; }
    void CmdShow(int iCmdShow) { m_iCmdShow = iCmdShow; }

    CWnd& MainWnd() const { return m_rMainWnd; }
    // REQUIRES: the application has a command controller
    CCmdControl& CmdControl() const;
    bool HasCmdControl() const { return m_pCmdControl != nullptr; }
    CModule& Module() { return m_oModule; }
    CMsgThread& MsgThread() { return m_oMsgThread; }

    // The four message boxes, owned by the main window, captioned with the
    // title, modal for the whole application; the text is formatted like
    // printf. QueryMsg returns IDYES, IDNO or IDCANCEL; the others IDOK.
    int AlertMsg(const char* pszFormat, ...) const __attribute__((format(printf, 2, 3)));
    int NotifyMsg(const char* pszFormat, ...) const __attribute__((format(printf, 2, 3)));
    int QueryMsg(const char* pszFormat, ...) const __attribute__((format(printf, 2, 3)));
    int FatalMsg(const char* pszFormat, ...) const __attribute__((format(printf, 2, 3)));

    // Formats a message and shows it in a box of the kind owned by pOwner
    // (none when null), captioned with the application's title (no caption
    // without an application object); modal for the application or only
    // for its owner. Returns the answer.
    static int MsgBoxV(QWidget* pOwner, CUiScript::MsgKind eKind, bool bAppModal, const char* pszFormat, va_list args)
        __attribute__((format(printf, 4, 0)));

    // The text of a system error number, trimmed.
    static CString ErrorText(int nErrorCode);

    // Timers of the application itself: OnTimer(nTimerID) every nElapse ms.
    void StartTimer(UINT nTimerID, UINT nElapse);
    void StopTimer(UINT nTimerID);

    // The shared drawing resources.
    const CFont& DefaultFont();
    const CPen& LightPen();        // COLOR_3DLIGHT
    const CPen& HighlightPen();    // COLOR_BTNHIGHLIGHT
    const CPen& ShadowPen();       // COLOR_BTNSHADOW
    const CPen& DarkShadowPen();   // COLOR_3DDKSHADOW

    // The printer the program prints on: the system's default printer until
    // the user chooses another one.
    CPrinter& Printer();

    virtual bool OnOpen();
    virtual bool OnClose();
    virtual void OnTimer(UINT nTimerID);

protected:
    CString m_strTitle;                     // caption of every message box, base of the main window's title
    CWnd& m_rMainWnd;                       // the main frame window; not owned
    CCmdControl* m_pCmdControl;             // the command controller given at construction, or null; not owned
    CModule m_oModule;                      // the module record
    CMsgThread m_oMsgThread;                // the message loop
    CString m_strCmdLine;                   // the program's arguments, in the system's own bytes
    int m_iCmdShow;                         // how to show the main window; SW_SHOW until set
    std::unique_ptr<CToolkit> m_pToolkit;   // the check of the toolkit, owned

private:
    struct Drawing;
    const CPen& EdgePen(std::unique_ptr<CPen>& rpPen, int iSysColour);

    std::unique_ptr<Drawing> m_pDrawing;   // the shared drawing resources, made on first use
    struct Timers;
    std::unique_ptr<Timers> m_pTimers;   // the application's timers, made on first use
};
