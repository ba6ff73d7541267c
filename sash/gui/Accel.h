// CAccel: an accelerator table, the one place where keys become commands.
// A translated key reaches the window as WM_COMMAND with the code 1 and no
// control, exactly once. Holds the registered table, not owned.
#pragma once

#include "sash/gui/Resources.h"

class CAccel
{
public:
    CAccel() : m_pTable(nullptr) {}

    // REQUIRES: nothing loaded yet; the table is registered
    void LoadRsc(unsigned nRscID);
    bool Loaded() const { return m_pTable != nullptr; }

    // A key press that is in the table is taken; its command is sent to
    // hWnd unless the command is an item of the window's menu bar that is
    // disabled, or lies in a disabled pop-up of it (a grayed command does
    // not run from its key either). True when the key was taken. Keys match
    // with exactly their Shift, Ctrl and Alt.
    bool Translate(QWidget* hWnd, const MSG& rMsg) const;

    // The command of a key with the FSHIFT, FCONTROL and FALT flags given,
    // or 0 when the table has none.
    int FindCmd(UINT nKey, UINT nModifiers) const;

private:
    const CResources::AccelEntry* m_pTable;   // the table, or null; not owned
};
