// CResources: the program's menus and accelerator tables, written in C++
// and registered by number at start-up, the way a resource file holds them.
// The registry keeps pointers to the tables; the tables belong to the
// program and must stay alive while registered (static tables do).
#pragma once

#include "sash/gui/WinDefs.h"

class CResources
{
public:
    // One line of a menu table. A table reads like a menu script: POPUP
    // opens a sub-menu that runs to its END, and the whole table ends with
    // an END of its own.
    struct MenuItem
    {
        enum Kind
        {
            ITEM,        // a command
            POPUP,       // a sub-menu with this text, up to the matching END
            SEPARATOR,   // a line between items
            END          // closes a sub-menu, or the table
        };

        Kind eKind;            // what the line is
        int iCmdID;            // the command of an ITEM, else 0
        const char* pszText;   // the text (with "&" mnemonic, "\t" before the key), or null
        UINT nFlags;           // MF_GRAYED, MF_CHECKED for an ITEM, else 0
    };

    // One key of an accelerator table; a table ends with an entry whose
    // command is 0.
    struct AccelEntry
    {
        UINT nFlags;   // FVIRTKEY with any of FSHIFT, FCONTROL, FALT
        UINT nKey;     // the virtual key (VK_..., 'A'...'Z', '0'...'9')
        int iCmdID;    // the command it gives
    };

    // Registering a number again replaces its table.
    // REQUIRES: pTable != nullptr (for both)
    static void AddMenu(unsigned nID, const MenuItem* pTable);
    static void AddAccel(unsigned nID, const AccelEntry* pTable);
    static void RemoveMenu(unsigned nID);
    static void RemoveAccel(unsigned nID);

    // The table registered under the number, or null.
    static const MenuItem* Menu(unsigned nID);
    static const AccelEntry* Accel(unsigned nID);
};

// Accelerator flags.
constexpr UINT FVIRTKEY = 0x01;
constexpr UINT FSHIFT = 0x04;
constexpr UINT FCONTROL = 0x08;
constexpr UINT FALT = 0x10;
