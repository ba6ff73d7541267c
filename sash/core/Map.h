// CMap: a chained hash table of items. The map owns its items; the bucket
// array is allocated on the first insertion and released when the map becomes
// empty. A new map has 3 buckets; only Reserve, before the first insertion,
// changes that.
#pragma once

#include <cstdint>

class CMapItem
{
public:
    CMapItem() : m_pNext(nullptr) {}
    CMapItem(const CMapItem&) = delete;
    CMapItem& operator=(const CMapItem&) = delete;
    virtual ~CMapItem() = default;

    virtual uint32_t Hash() const = 0;
    virtual bool operator==(const CMapItem& rOther) const = 0;
    virtual bool operator!=(const CMapItem& rOther) const { return !(*this == rOther); }

private:
    friend class CMap;
    CMapItem* m_pNext;   // the next item in the same bucket
};

class CMap
{
public:
    CMap() : m_iSize(s_aPrimes[0]), m_pMap(nullptr), m_iCount(0) {}
    CMap(const CMap&) = delete;
    CMap& operator=(const CMap&) = delete;
    // REQUIRES: the map is empty (owners call RemoveAll first)
    virtual ~CMap();

    // Sizes the buckets for about nMinSize items, four to a bucket: the
    // smallest prime of the table after 3 that is at least nMinSize / 4.
    // REQUIRES: no bucket array yet; nMinSize / 4 <= 65537
    void Reserve(int nMinSize);

    // Takes the item. An item equal to one already held is refused (and
    // deleted): the map keeps its first item. Returns whether it was added.
    bool Add(CMapItem* pItem);
    // The stored item equal to rItem, or null.
    CMapItem* Find(const CMapItem& rItem) const;
    // Unlinks and deletes the stored item equal to rItem.
    // REQUIRES: the map holds such an item
    void Remove(const CMapItem& rItem);
    void RemoveAll();

    int Count() const { return m_iCount; }
    int Buckets() const { return m_iSize; }
    bool HasBuckets() const { return m_pMap != nullptr; }

    static const int s_aPrimes[];   // 3, 7, 17, 31, ... 65537
    static const int s_nPrimes;

private:
    uint32_t Bucket(const CMapItem& rItem) const { return rItem.Hash() % static_cast<uint32_t>(m_iSize); }

    int m_iSize;         // number of buckets
    CMapItem** m_pMap;   // bucket heads, or null while the map is empty
    int m_iCount;        // items held
};
