#include "sash/core/ClipboardService.h"

namespace
{
CClipboardService* s_pInstalled = nullptr;   // not owned
}

void CClipboardService::Install(CClipboardService* pService)
{
    s_pInstalled = pService;
}

CClipboardService* CClipboardService::Installed()
{
    return s_pInstalled;
}
