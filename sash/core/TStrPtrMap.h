// TStrPtrMap: a CMap from text keys (copied into the items) to object
// pointers. The map owns its items, not the objects they point to.
#pragma once

#include "sash/core/Debug.h"
#include "sash/core/Map.h"
#include "sash/core/String.h"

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

    // REQUIRES: pszKey != nullptr
    bool Add(const char* pszKey, T* pObject)
    {
        ASSERT(pszKey != nullptr);
        return pszKey != nullptr && CMap::Add(new Item(pszKey, pObject));
    }
    T* Find(const char* pszKey) const
    {
        const CMapItem* pItem = CMap::Find(Probe(pszKey));
        return pItem ? static_cast<const Item*>(pItem)->m_pObject : nullptr;
    }
    void Remove(const char* pszKey) { CMap::Remove(Probe(pszKey)); }

private:
    // What lookups compare: a key text. A probe points at the caller's text,
    // so finding a key allocates nothing; a stored item points at its copy.
    class KeyItem : public CMapItem
    {
    public:
        explicit KeyItem(const char* pszKey) : m_pszKey(pszKey) {}
        uint32_t Hash() const override { return HashText(m_pszKey); }
        bool operator==(const CMapItem& rOther) const override
        {
            return std::strcmp(m_pszKey, static_cast<const KeyItem&>(rOther).m_pszKey) == 0;
        }

    protected:
        const char* m_pszKey;   // the key text; a stored item's own copy
    };

    class Probe : public KeyItem
    {
    public:
        explicit Probe(const char* pszKey) : KeyItem(pszKey != nullptr ? pszKey : "") { ASSERT(pszKey != nullptr); }
    };

    class Item : public KeyItem
    {
    public:
        Item(const char* pszKey, T* pObject) : KeyItem(""), m_strKey(pszKey), m_pObject(pObject)
        {
            this->m_pszKey = m_strKey;
        }

        CString m_strKey;   // the key, copied
        T* m_pObject;       // not owned
    };
};
