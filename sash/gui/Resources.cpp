/*
 * Keeps two maps from number to table pointer, one for menus and one for accelerators; registering
 * fills them and lookups read them, without copying or freeing a table.
 */
#include "sash/gui/Resources.h"

#include "sash/core/Debug.h"

#include <map>

namespace
{
std::map<unsigned, const CResources::MenuItem*>& Menus()
{
    // Built on first use, so a static initialiser in another source file can register a table
    // before main.
    static std::map<unsigned, const CResources::MenuItem*> s_mapMenus;   // not owned
    return s_mapMenus;
}

std::map<unsigned, const CResources::AccelEntry*>& Accels()
{
    static std::map<unsigned, const CResources::AccelEntry*> s_mapAccels;   // not owned
    return s_mapAccels;
}

template <typename T>
const T* Find(const std::map<unsigned, const T*>& rMap, unsigned nID)
{
    const auto it = rMap.find(nID);
    // find, unlike operator[], adds no null entry for an unknown number.
    return it != rMap.end() ? it->second : nullptr;
}
}   // namespace

void CResources::AddMenu(unsigned nID, const MenuItem* pTable)
{
    GUARD(pTable != nullptr);
    Menus()[nID] = pTable;
}

void CResources::AddAccel(unsigned nID, const AccelEntry* pTable)
{
    GUARD(pTable != nullptr);
    Accels()[nID] = pTable;
}

void CResources::RemoveMenu(unsigned nID)
{
    Menus().erase(nID);
}

void CResources::RemoveAccel(unsigned nID)
{
    Accels().erase(nID);
}

const CResources::MenuItem* CResources::Menu(unsigned nID)
{
    return Find(Menus(), nID);
}

const CResources::AccelEntry* CResources::Accel(unsigned nID)
{
    return Find(Accels(), nID);
}
