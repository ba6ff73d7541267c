#include "sash/gui/CmdSource.h"

namespace
{
CCmdSource* s_pInstalled = nullptr;   // the command controller while it exists; not owned
}

void CCmdSource::Install(CCmdSource* pSource)
{
    s_pInstalled = pSource;
}

CCmdSource* CCmdSource::Installed()
{
    return s_pInstalled;
}
