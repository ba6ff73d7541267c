// The toolkit's clipboard behind the clipboard stream, as the entry point
// installs it, for one test of a program that links the window layer.
#pragma once

#include "sash/core/ClipboardService.h"
#include "sash/gui/QtClipboard.h"

struct CClipboardInstalled
{
    CClipboardInstalled() { CClipboardService::Install(&m_oClipboard); }
    ~CClipboardInstalled() { CClipboardService::Install(nullptr); }
    CClipboardInstalled(const CClipboardInstalled&) = delete;
    CClipboardInstalled& operator=(const CClipboardInstalled&) = delete;

    CQtClipboard m_oClipboard;   // over the toolkit's clipboard
};
