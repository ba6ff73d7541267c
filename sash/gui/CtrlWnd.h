// CCtrlWnd: a control, the child window of a dialog, a view or the frame.
// It is either created by the framework (Create) or takes over a control
// that a dialog template made (Attach). It records its identifier and its
// parent window; it never owns its widget, which belongs to the parent
// widget.
#pragma once

#include "sash/gui/PopupWnd.h"

class CCtrlWnd : public CPopupWnd
{
public:
    CCtrlWnd();

    int ID() const { return m_iID; }
    CWnd* ParentWnd() const { return m_pParent; }

    // Registers the control's window class. REQUIRES: no window yet
    virtual bool Register();
    // Takes over a control of a dialog: binds it and calls OnCreate.
    // REQUIRES: hWnd != nullptr, iID != 0, no window yet
    virtual void Attach(CWnd& rParent, int iID, QWidget* hWnd);
    // Creates the control as a child of rParent at rcPos (client
    // coordinates) with these styles added to the defaults.
    // REQUIRES: iID != 0, the parent exists, no window yet
    virtual bool Create(CWnd& rParent, int iID, const CRect& rcPos, UINT dwExStyle, UINT dwStyle);
    virtual bool Create(CWnd& rParent, int iID, const CRect& rcPos);
    using CPopupWnd::Create;

    // The defaults with the control's class name.
    void GetClassParams(ClassParams& rParams) override;
    // WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN at m_rcPos
    // in the parent, with m_iID as identifier.
    void GetCreateParams(CreateParams& rParams) override;

    void OnNCDestroy() override;

protected:
    // The class name the control registers and creates with.
    virtual const char* ClassName() const = 0;

    int m_iID;         // the control identifier
    CWnd* m_pParent;   // the parent window object; not owned
    CRect m_rcPos;     // where the framework creates the control
};
