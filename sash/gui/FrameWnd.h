// CFrameWnd: the main window of a program, over the toolkit's main window:
// its menu bar at the top, then the tool bar, the view, and the status bar at
// the bottom. It is a filter of the application's message loop while it
// exists, so its accelerators work wherever the keyboard focus is. It routes
// menu, accelerator and tool-bar commands to the application's command
// controller and shows menu hints in its status bar. Menu, accelerators,
// bars, the active modeless dialog and the view are held, never owned: all
// belong to the derived frame or to the program.
#pragma once

#include "sash/gui/MsgFilter.h"
#include "sash/gui/PopupWnd.h"

class CAccel;
class CDialog;
class CFrameMenu;
class CStatusBar;
class CStrArray;
class CToolBar;
class CView;
class QMenu;

// The files of a drop, as WM_DROPFILES carries them in its wParam.
using HDROP = const CStrArray*;

class CFrameWnd : public CPopupWnd, public CMsgFilter
{
public:
    static constexpr int VIEW_ID = 100;

    // Joins the application's message loop as a filter (left again when
    // the frame goes). nIconID is the icon resource, 0 for none.
    explicit CFrameWnd(unsigned nIconID);
    ~CFrameWnd() override;

    // Accelerators first (but for the keys a focused text box edits with,
    // EditsText); a key they turn into a command goes no further.
    // A modeless dialog that is active then handles its own keyboard
    // (the toolkit's dialog does what a dialog manager does).
    bool ProcessMsg(MSG& rMsg) override;
    // True for a key press that the focused text box edits with.
    static bool EditsText(const MSG& rMsg);

    // Setting the menu shows it when the window exists.
    void Accel(CAccel* pAccel) { m_pAccel = pAccel; }
    CAccel* Accel() const { return m_pAccel; }
    void Menu(CFrameMenu* pMenu);
    CFrameMenu* Menu() const { return m_pMenu; }
    void ToolBar(CToolBar* pToolBar);
    CToolBar* ToolBar() const { return m_pToolBar; }
    void StatusBar(CStatusBar* pStatusBar);
    CStatusBar* StatusBar() const { return m_pStatusBar; }
    void ActiveDlg(CDialog* pDialog) { m_pActiveDlg = pDialog; }
    CDialog* ActiveDlg() const { return m_pActiveDlg; }
    // Records the view, creates its window (identifier 100) when it has
    // none, and moves it between the bars. Null records none.
    void View(CView* pView);
    CView* View() const { return m_pView; }

    // The area between the bars: the window less the menu bar, and less
    // each bar while it is visible.
    CRect ClientRect() const override;
    // Shows the menu's items as they are now (after items were replaced).
    void DrawMenuBar();

    void GetClassParams(ClassParams& rParams) override;
    void GetCreateParams(CreateParams& rParams) override;
    void WndProc(QWidget* hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) override;
    void OnCreate(const CRect& rcClient) override;
    void OnResize(int iFlag, const CSize& rNewSize) override;

    virtual void OnActivateApp(bool bActive);
    // Whether the window may close (and the session end); true by default.
    virtual bool OnQueryClose();
    virtual void OnMenuItemHint(int iCmdID);
    virtual void OnPopupMenuHint(QMenu* hMenu);
    virtual void OnDropFile(int nFile, const char* pszPath);

protected:
    QWidget* NewWidget(const CreateParams& rParams) override;
    // Puts the bars along the edges.
    void LayOutBars();
    void ShowHint(const char* pszHint);

private:
    class CEvents;
    void AttachMenu();
    void DetachMenu();
    void OnMenuSelect(UINT nItem, UINT nFlags, QMenu* hMenu);
    void OnDropFiles(HDROP hDrop);
    int MenuBarHeight() const;

    unsigned m_nIconID;         // the icon resource, 0 for none
    CAccel* m_pAccel;           // the accelerators, or null; not owned
    CFrameMenu* m_pMenu;        // the menu, or null; not owned
    CToolBar* m_pToolBar;       // the tool bar, or null; not owned
    CStatusBar* m_pStatusBar;   // the status bar, or null; not owned
    CDialog* m_pActiveDlg;      // the active modeless dialog, or null; not owned
    CView* m_pView;             // the view, or null; not owned
    CEvents* m_pEvents;         // the toolkit's side while the window exists; owned by the widget
};
