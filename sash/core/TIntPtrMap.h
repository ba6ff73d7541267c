// TIntPtrMap: a CMap from 32-bit integer keys to object pointers. The map
// owns its items, not the objects they point to. The hash is the key itself.
#pragma once

#include "sash/core/Map.h"

template <class T>
class TIntPtrMap : public CMap
{
public:
    ~TIntPtrMap() override { RemoveAll(); }

    bool Add(int32_t nKey, T* pObject) { return CMap::Add(new Item(nKey, pObject)); }
    T* Find(int32_t nKey) const
    {
        const CMapItem* pItem = CMap::Find(Item(nKey, nullptr));
        return pItem ? static_cast<const Item*>(pItem)->m_pObject : nullptr;
    }
    void Remove(int32_t nKey) { CMap::Remove(Item(nKey, nullptr)); }

private:
    class Item : public CMapItem
    {
    public:
        Item(int32_t nKey, T* pObject) : m_nKey(nKey), m_pObject(pObject) {}
        uint32_t Hash() const override { return static_cast<uint32_t>(m_nKey); }
        bool operator==(const CMapItem& rOther) const override
        {
            return m_nKey == static_cast<const Item&>(rOther).m_nKey;
        }

        int32_t m_nKey;   // the key
        T* m_pObject;     // not owned
    };
};
