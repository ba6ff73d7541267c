/*
 * Keeps the items as raw bytes in one heap block and moves them with memcpy, memmove and realloc,
 * so no constructor or destructor of an item runs. Add goes through Insert, which calls Reserve
 * before it shifts anything. Reserve may move the block, and Insert and Delete shift items within
 * it, so an address from At should not be kept across such calls.
 */
#include "sash/core/Array.h"

#include "sash/core/Debug.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>
#include <vector>

CArray::CArray(int nItemSize) : m_pData(nullptr), m_nSize(0), m_nAllocSize(0), m_nItemSize(nItemSize)
{
    ASSERT(nItemSize > 0);
}

// Reserve is virtual, but during construction the call reaches CArray's own version, even for a
// derived object.
CArray::CArray(const CArray& rOther) : CArray(rOther.m_nItemSize)
{
    *this = rOther;
}

CArray& CArray::operator=(const CArray& rOther)
{
    if (this == &rOther)
        return *this;
    GUARD(m_nItemSize == rOther.m_nItemSize, *this);
    // With the size at 0 first, a Reserve that throws leaves a valid, empty array.
    m_nSize = 0;
    Reserve(rOther.m_nSize);
    if (rOther.m_nSize > 0)
        std::memcpy(m_pData, rOther.m_pData, static_cast<size_t>(rOther.m_nSize) * m_nItemSize);
    m_nSize = rOther.m_nSize;
    return *this;
}

CArray::~CArray()
{
    std::free(m_pData);
}

void CArray::Reserve(int nItems)
{
    if (m_nAllocSize >= nItems)
        return;
    // Rounds up to a multiple of 4: 5 items give (5 + 3) / 4 * 4 = 8.
    const int nAlloc = (nItems + 3) / 4 * 4;
    // The result is held apart because a failed realloc leaves the old block allocated, and
    // m_pData must still own it.
    void* pData = std::realloc(m_pData, static_cast<size_t>(nAlloc) * m_nItemSize);
    if (pData == nullptr)
        throw std::bad_alloc();
    m_pData = static_cast<char*>(pData);
    m_nAllocSize = nAlloc;
}

void* CArray::At(int i) const
{
    GUARD((i >= 0) && (i < m_nSize), nullptr);
    return m_pData + static_cast<size_t>(i) * m_nItemSize;
}

void CArray::Set(int i, const void* pItem)
{
    ASSERT((i >= 0) && (i < m_nSize));
    GUARD(pItem != nullptr);
    if (i < 0 || i >= m_nSize)
        return;
    std::memmove(m_pData + static_cast<size_t>(i) * m_nItemSize, pItem, m_nItemSize);
}

int CArray::Add(const void* pItem)
{
    Insert(m_nSize, pItem);
    return m_nSize - 1;
}

void CArray::Insert(int i, const void* pItem)
{
    ASSERT((i >= 0) && (i <= m_nSize));
    GUARD(pItem != nullptr);
    if (i < 0 || i > m_nSize)
        return;
    // The item may be one of our own, which growing or shifting would move.
    std::vector<char> vCopy;
    if (Holds(pItem))
    {
        vCopy.assign(static_cast<const char*>(pItem), static_cast<const char*>(pItem) + m_nItemSize);
        pItem = vCopy.data();
    }
    Reserve(m_nSize + 1);
    char* pSlot = m_pData + static_cast<size_t>(i) * m_nItemSize;
    // With 5 items and i = 2, three items move up; when appending, zero bytes move.
    std::memmove(pSlot + m_nItemSize, pSlot, static_cast<size_t>(m_nSize - i) * m_nItemSize);
    std::memcpy(pSlot, pItem, m_nItemSize);
    ++m_nSize;
}

bool CArray::Holds(const void* pItem) const
{
    // Compared as integers, since ordering pointers into unrelated blocks is unspecified.
    const auto nAddress = reinterpret_cast<uintptr_t>(pItem);
    const auto nStart = reinterpret_cast<uintptr_t>(m_pData);
    return m_pData != nullptr && nAddress >= nStart &&
           nAddress < nStart + static_cast<size_t>(m_nAllocSize) * m_nItemSize;
}

int CArray::Delete(int i)
{
    GUARD((i >= 0) && (i < m_nSize), m_nSize);
    char* pSlot = m_pData + static_cast<size_t>(i) * m_nItemSize;
    // With 5 items and i = 1, three move down; the allocation stays as it was.
    std::memmove(pSlot, pSlot + m_nItemSize, static_cast<size_t>(m_nSize - i - 1) * m_nItemSize);
    return --m_nSize;
}

void CArray::DeleteAll()
{
    std::free(m_pData);
    m_pData = nullptr;
    m_nSize = 0;
    m_nAllocSize = 0;
}

void CArray::Swap(CArray& rOther) noexcept
{
    GUARD(m_nItemSize == rOther.m_nItemSize);
    std::swap(m_pData, rOther.m_pData);
    std::swap(m_nSize, rOther.m_nSize);
    std::swap(m_nAllocSize, rOther.m_nAllocSize);
}
