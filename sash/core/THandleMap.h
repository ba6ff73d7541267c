// THandleMap: a CMap from opaque handles (pointer-sized values; the window
// layer keys it by widget) to object pointers. The map owns its items, not
// the objects. The hash is the handle's value; a null handle is refused.
#pragma once

#include "sash/core/Debug.h"
#include "sash/core/Map.h"

#include <cstdint>

using Handle = const void*;

template <class T>
class THandleMap : public CMap
{
public:
    ~THandleMap() override { RemoveAll(); }

    // REQUIRES: hKey != nullptr
    bool Add(Handle hKey, T* pObject)
    {
        ASSERT(hKey != nullptr);
        return hKey != nullptr && CMap::Add(new Item(hKey, pObject));
    }
    T* Find(Handle hKey) const
    {
        const CMapItem* pItem = CMap::Find(Item(hKey, nullptr));
        return pItem ? static_cast<const Item*>(pItem)->m_pObject : nullptr;
    }
    void Remove(Handle hKey) { CMap::Remove(Item(hKey, nullptr)); }

private:
    class Item : public CMapItem
    {
    public:
        Item(Handle hKey, T* pObject) : m_hKey(hKey), m_pObject(pObject) {}
        uint32_t Hash() const override { return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(m_hKey)); }
        bool operator==(const CMapItem& rOther) const override
        {
            return m_hKey == static_cast<const Item&>(rOther).m_hKey;
        }

        Handle m_hKey;   // the handle
        T* m_pObject;    // not owned
    };
};
