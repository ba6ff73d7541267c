#include "sash/core/Map.h"

#include "sash/core/Debug.h"

#include <memory>

const int CMap::s_aPrimes[] = {3, 7, 17, 31, 61, 127, 257, 509, 1021, 2053, 4093, 8191, 16381, 32771, 65537};
const int CMap::s_nPrimes = sizeof(s_aPrimes) / sizeof(s_aPrimes[0]);

CMap::~CMap()
{
    ASSERT((m_iCount == 0) && (m_pMap == nullptr));
    RemoveAll();
}

void CMap::Reserve(int nMinSize)
{
    GUARD(m_pMap == nullptr);
    ASSERT(nMinSize / 4 <= s_aPrimes[s_nPrimes - 1]);
    const int nPerBucket = nMinSize / 4;
    m_iSize = s_aPrimes[s_nPrimes - 1];
    // The search starts at 7, the second prime. For nMinSize 100 the need is 25 buckets, so 7 and
    // 17 are passed over and 31 is taken; a need beyond the table keeps the largest prime, set
    // above.
    for (int i = 1; i < s_nPrimes; ++i)
    {
        if (s_aPrimes[i] >= nPerBucket)
        {
            m_iSize = s_aPrimes[i];
            break;
        }
    }
}

bool CMap::Add(CMapItem* pItem)
{
    GUARD(pItem != nullptr, false);
    const CMapItem* pHeld = Find(*pItem);
    if (!CHECKED(pHeld == nullptr))
    {
        delete pItem;
        return false;
    }
    if (m_pMap == nullptr)
    {
        std::unique_ptr<CMapItem> pTaken(pItem);   // taken even when the buckets cannot be had
        m_pMap = new CMapItem*[m_iSize]();
        pTaken.release();
    }
    CMapItem*& pHead = m_pMap[Bucket(*pItem)];
    pItem->m_pNext = pHead;
    pHead = pItem;
    ++m_iCount;
    return true;
}

CMapItem* CMap::Find(const CMapItem& rItem) const
{
    if (m_pMap == nullptr)
        return nullptr;
    for (CMapItem* p = m_pMap[Bucket(rItem)]; p != nullptr; p = p->m_pNext)
        if (*p == rItem)
            return p;
    return nullptr;
}

void CMap::Remove(const CMapItem& rItem)
{
    CMapItem* pFound = nullptr;
    if (m_pMap != nullptr)
    {
        CMapItem** ppLink = &m_pMap[Bucket(rItem)];
        while (*ppLink != nullptr && **ppLink != rItem)
            ppLink = &(*ppLink)->m_pNext;
        pFound = *ppLink;
        if (pFound != nullptr)
            *ppLink = pFound->m_pNext;
    }
    GUARD(pFound != nullptr);
    delete pFound;
    if (--m_iCount == 0)
    {
        delete[] m_pMap;
        m_pMap = nullptr;
    }
}

void CMap::RemoveAll()
{
    if (m_pMap != nullptr)
    {
        for (int i = 0; i < m_iSize; ++i)
        {
            CMapItem* p = m_pMap[i];
            while (p != nullptr)
            {
                CMapItem* pNext = p->m_pNext;
                delete p;
                p = pNext;
            }
        }
        delete[] m_pMap;
        m_pMap = nullptr;
    }
    m_iCount = 0;
}
