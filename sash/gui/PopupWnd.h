// CPopupWnd: a window the framework creates and draws itself (frames, views,
// bars, the application's own controls). Creation goes through a window
// class, registered once per name, which gives the background and the
// cursor, and a create-parameters record, which gives styles, position,
// parent and identifier. The widget made by Create belongs to its parent
// widget, or, for a top-level window, to this object until Destroy.
#pragma once

#include "sash/gui/MsgWnd.h"

class CModule;

class CPopupWnd : public CMsgWnd
{
public:
    // The class parameters: what every window of one class shares.
    struct ClassParams
    {
        UINT nStyle;                // CS_HREDRAW | CS_VREDRAW by default
        const CModule* hInstance;   // the module the class belongs to
        UINT nIconID;               // icon resource, 0 for none
        const char* pszCursor;      // a system cursor (IDC_...), null for none
        int iBackground;            // a system colour + 1 (COLOR_WINDOW + 1), 0 for none
        const char* pszClassName;   // the class's name; set by every subclass
    };

    // The create parameters of one window.
    struct CreateParams
    {
        UINT nExStyle;              // WS_EX_...
        const char* pszClassName;   // a registered class
        const char* pszTitle;       // caption or text, may be null
        UINT nStyle;                // WS_...
        CRect rcPos;                // outer rectangle; left CW_USEDEFAULT lets the toolkit choose
        QWidget* hParent;           // parent (owner of a top-level window), or null
        int iID;                    // control identifier, 0 for none
        void* pParam;               // creation parameter, not used by the framework
    };

    CPopupWnd() = default;

    void WndProc(QWidget* hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) override;
    // Default processing: erasing with the class background, the client hit
    // test, the class cursor, destroying on WM_CLOSE; every other message is
    // left unhandled, so the widget's own handling runs for its event.
    void DefaultWndProc(QWidget* hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) override;

    // Makes the widget, binds it, calls OnCreate with the client rectangle
    // and shows it when the style has WS_VISIBLE. Returns whether a window
    // exists. REQUIRES: no window yet; the class is registered
    virtual bool Create(const CreateParams& rParams);
    // Registers the class, then creates from GetCreateParams with these
    // styles (and the class's name when the record names none).
    virtual bool Create(UINT nExStyle, UINT nStyle);
    // Registers the class, then creates from GetCreateParams.
    virtual bool Create();
    // Fills the defaults: CS_HREDRAW | CS_VREDRAW, the module, the arrow
    // cursor, COLOR_WINDOW + 1, no icon, no name.
    virtual void GetClassParams(ClassParams& rParams);
    // Records the class under its name unless a class of that name exists.
    // REQUIRES: module, background and name set
    virtual bool RegisterClass(const ClassParams& rParams);
    // Fills the defaults: no styles, no class, no title, CW_USEDEFAULT, no
    // parent, identifier 0.
    virtual void GetCreateParams(CreateParams& rParams);

    virtual void OnFocus();
    virtual void OnBlur();
    // rPoint in client coordinates; nKeys the MK_... flags.
    virtual void OnLeftButtonDown(const CPoint& rPoint, UINT nKeys);
    virtual void OnLeftButtonUp(const CPoint& rPoint, UINT nKeys);
    virtual void OnLeftButtonDblClick(const CPoint& rPoint, UINT nKeys);
    virtual void OnRightButtonDown(const CPoint& rPoint, UINT nKeys);
    virtual void OnRightButtonUp(const CPoint& rPoint, UINT nKeys);
    virtual void OnRightButtonDblClick(const CPoint& rPoint, UINT nKeys);
    virtual void OnMouseMove(const CPoint& rPoint, UINT nKeys);
    // nVKey is a virtual-key code (VK_...); nFlags the key flags.
    virtual void OnKeyDown(UINT nVKey, UINT nFlags);
    virtual void OnKeyUp(UINT nVKey, UINT nFlags);
    // cChar is the typed character in the program's 8-bit code page.
    virtual void OnChar(char cChar, UINT nFlags);

    // The registered class of a name, or null.
    static const ClassParams* FindClass(const char* pszClassName);

protected:
    // Makes the toolkit widget for the record; a plain widget unless a
    // subclass needs another kind (controls make the toolkit's controls).
    virtual QWidget* NewWidget(const CreateParams& rParams);

private:
    void ApplyClass(const ClassParams& rClass);
    void ApplyPosition(const CRect& rcPos);
    bool CreateFromClass(bool bStyles, UINT nExStyle, UINT nStyle);
    void DefaultCursor(UINT nHitTest);
    void DefaultErase(HDC hDC);

    const ClassParams* m_pClass = nullptr;   // the class the window was made with, or null
};
