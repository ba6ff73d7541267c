// TStrPtrMap: a CMap from text keys (copied into the items) to object
// pointers. The map owns its items, not the objects they point to.
#pragma once

#include "sash/Map.h"
#include "sash/String.h"

#include <cstring>

// The text hash: start at 0; for each character multiply by 17 and OR in the
// character widened with its sign.
inline uint32_t HashText(const char* pszText)
{
    uint32_t nHash = 0;
    for (const char* p = pszText; *p != '\0'; ++p)
        nHash = (nHash * 17) | static_cast<uint32_t>(static_cast<int32_t>(static_cast<signed char>(*p)));
    return nHash;
}

template <class T>
class TStrPtrMap : public CMap
{
public:
    ~TStrPtrMap() override { RemoveAll(); }

    bool Add(const char* pszKey, T* pObject) { return CMap::Add(new Item(pszKey, pObject)); }
    T* Find(const char* pszKey) const
    {
        const CMapItem* pItem = CMap::Find(Item(pszKey, nullptr));
        return pItem ? static_cast<const Item*>(pItem)->m_pObject : nullptr;
    }
    void Remove(const char* pszKey) { CMap::Remove(Item(pszKey, nullptr)); }

private:
    class Item : public CMapItem
    {
    public:
        Item(const char* pszKey, T* pObject) : m_strKey(pszKey), m_pObject(pObject) {}
        uint32_t Hash() const override { return HashText(m_strKey); }
        bool operator==(const CMapItem& oOther) const override
        {
            return std::strcmp(m_strKey, static_cast<const Item&>(oOther).m_strKey) == 0;
        }

        CString m_strKey;    // the key, copied
        T*      m_pObject;   // not owned
    };
};
