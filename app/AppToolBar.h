// CAppToolBar: the main window's tool bar: New, Open, Save, then the
// visible view's Add, Edit, Delete, Print, Import and Export, then About,
// with a separator before each group. Owns its ten buttons and the layout
// table that hands them to the bar.
#pragma once

#include "sash/gui/CmdButton.h"
#include "sash/gui/ToolBar.h"

#include <array>

class CAppToolBar : public CToolBar
{
public:
    static constexpr int NUM_BUTTONS = 10;

    CAppToolBar();

    // Enables or greys the button of a command; a command without a button
    // (or a bar without window) changes nothing.
    void EnableCmd(int iCmdID, bool bEnable);
    // False also for a command without a button.
    bool IsCmdEnabled(int iCmdID) const;

private:
    // The place in m_aButtons of the command's button, or -1.
    int ButtonIndex(int iCmdID) const;
    CCmdButton* FindButton(int iCmdID);
    const CCmdButton* FindButton(int iCmdID) const;

    std::array<CCmdButton, NUM_BUTTONS> m_aButtons;       // in layout order
    std::array<ButtonEntry, NUM_BUTTONS + 3> m_aLayout;   // buttons, two separators and the end
};
