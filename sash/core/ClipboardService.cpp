/*
 * Keeps one program-wide pointer, which Install replaces and Installed returns as it stands.
 */
#include "sash/core/ClipboardService.h"

namespace
{
CClipboardService* g_pInstalled = nullptr;   // not owned
}

void CClipboardService::Install(CClipboardService* pService)
{
    g_pInstalled = pService;
}

CClipboardService* CClipboardService::Installed()
{
    return g_pInstalled;
}
