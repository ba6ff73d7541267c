// CToolBar: the bar of command buttons along the top of the frame, drawn by
// the framework. Its buttons are laid out as 24 x 24 squares from (12, 5),
// a separator adding 12 pixels; each has a tool tip asking the command
// source for its text, and while the mouse moves over the bar (the bar
// watches the message loop) the status bar shows the command's hint. It
// owns its tool tip; the buttons and the button table belong to the caller,
// the status bar to the frame.
#pragma once

#include "sash/gui/CmdButton.h"
#include "sash/gui/CtrlWnd.h"
#include "sash/gui/MsgFilter.h"
#include "sash/gui/ToolTip.h"

class CStatusBar;

class CToolBar : public CCtrlWnd, public CMsgFilter
{
public:
    // The table ends with an entry whose command is 0; -1 is a separator.
    struct ButtonEntry
    {
        CCmdButton* pButton;   // the button object; not owned (null for a separator)
        int iCmdID;            // its command
    };

    static constexpr int HEIGHT = 32;
    static constexpr int BUTTON_SIZE = 24;
    static constexpr int FIRST_X = 12;
    static constexpr int BUTTON_Y = 5;
    static constexpr int SEPARATOR = 12;
    static constexpr int TOOLTIP_ID = 10;

    CToolBar();
    ~CToolBar() override;

    // Before the bar is made. REQUIRES: pTable != nullptr
    void Buttons(const ButtonEntry* pTable);
    // Where hints go (null: nowhere).
    void StatusBar(CStatusBar* pStatusBar) { m_pStatusBar = pStatusBar; }
    CToolTip& ToolTip() { return m_ToolTip; }

    // Shows the hint of the button under the mouse; never consumes.
    bool ProcessMsg(MSG& rMsg) override;

    void GetClassParams(ClassParams& rParams) override;
    void OnCreate(const CRect& rcClient) override;
    void OnDestroy() override;
    void OnPaint(CDC& rDC) override;
    LRESULT OnCtrlMsg(NMHDR& rNMHdr) override;
    using CCtrlWnd::OnCtrlMsg;

protected:
    const char* ClassName() const override { return "ToolBar"; }

private:
    void LayOut();
    void ShowHint(QWidget* hButton);

    const ButtonEntry* m_pButtons;   // the button table; not owned
    CToolTip m_ToolTip;              // the buttons' tool tip
    CStatusBar* m_pStatusBar;        // where hints go; not owned
    bool m_bFiltering;               // added to the message loop's filters
};
