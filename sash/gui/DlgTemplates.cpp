/*
 * Keeps the templates in one map inside a function, built on first use, so that static
 * initialisers elsewhere may add templates in whatever order they happen to run.
 */
#include "sash/gui/DlgTemplates.h"

#include "sash/core/Debug.h"

#include <map>

namespace
{
std::map<int, const DlgTemplate*>& Table()
{
    static std::map<int, const DlgTemplate*> s_mapTemplates;   // number -> template, not owned
    return s_mapTemplates;
}
}   // namespace

void CDlgTemplates::Add(const DlgTemplate& rTemplate)
{
    ASSERT(rTemplate.iRscID != 0);
    Table()[rTemplate.iRscID] = &rTemplate;
}

void CDlgTemplates::Remove(int iRscID)
{
    Table().erase(iRscID);
}

const DlgTemplate* CDlgTemplates::Find(int iRscID)
{
    auto it = Table().find(iRscID);
    return it == Table().end() ? nullptr : it->second;
}
