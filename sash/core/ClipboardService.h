// CClipboardService: the system clipboard as the foundation sees it, so that
// the clipboard stream needs no GUI toolkit. The window layer installs the
// real service at start-up; tests install a fake. The service installed with
// Install is used by every clipboard stream; the caller keeps it alive.
//
// Formats are numbers: 1 to 16 are the predefined formats (1 is plain 8-bit
// text), numbers above 0xBFFF are formats registered by name. The data of a
// format is a block of bytes, handed over exactly as the stream wrote it.
#pragma once

#include "sash/core/String.h"

#include <cstdint>

class CBuffer;

class CClipboardService
{
public:
    virtual ~CClipboardService() = default;

    // Takes the clipboard for this program; false when it cannot be had.
    virtual bool Open() = 0;
    // Gives it back. Called once for every Open that succeeded.
    virtual void Close() = 0;
    // Removes all data (write access). REQUIRES: the clipboard is open.
    virtual bool Empty() = 0;
    // Copies the data held in nFormat into rData; false when there is none.
    // REQUIRES: the clipboard is open.
    virtual bool Get(uint32_t nFormat, CBuffer& rData) = 0;
    // Hands rData over as the data of nFormat; false when it was not taken.
    // REQUIRES: the clipboard is open.
    virtual bool Set(uint32_t nFormat, const CBuffer& rData) = 0;
    // The number of a format registered by name (the same name always gives
    // the same number), or 0 on failure.
    virtual uint32_t RegisterFormat(const char* pszName) = 0;
    // The name a registered format was given, or empty.
    virtual CString RegisteredName(uint32_t nFormat) = 0;

    static void Install(CClipboardService* pService);
    // The installed service, or null when the platform has none.
    static CClipboardService* Installed();
};
