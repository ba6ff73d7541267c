/*
 * Keeps a zero-filled block together with two counts, the bytes in use and the bytes allocated.
 * Size decides whether a change needs a new block, and Reallocate carries the bytes over. A
 * pointer from Buffer() therefore dies when Size reallocates, and after Swap it refers to the
 * other object's bytes.
 */
#include "sash/core/Buffer.h"

#include "sash/core/Debug.h"

#include <algorithm>
#include <cstring>
#include <utility>

std::unique_ptr<uint8_t[]> CBuffer::Allocate(uint32_t nSize)
{
    // A zero-sized array new still gives a unique non-null pointer.
    return std::unique_ptr<uint8_t[]>(new uint8_t[nSize]());
}

CBuffer::CBuffer() : CBuffer(0u)
{
}

CBuffer::CBuffer(uint32_t nSize) : m_nSize(nSize), m_nAlloc(nSize), m_pBuffer(Allocate(nSize))
{
}

CBuffer::CBuffer(const void* pData, uint32_t nSize) : CBuffer(nSize)
{
    ASSERT((pData != nullptr) || (nSize == 0));
    if (pData != nullptr && nSize > 0)
        std::memcpy(m_pBuffer.get(), pData, nSize);
}

CBuffer::CBuffer(const CBuffer& rOther) : CBuffer(rOther.m_pBuffer.get(), rOther.m_nSize)
{
}

CBuffer& CBuffer::operator=(const CBuffer& rOther)
{
    if (this != &rOther)
    {
        // Copying first means a failed allocation leaves this buffer unchanged.
        CBuffer oCopy(rOther);
        Swap(oCopy);
    }
    return *this;
}

CBuffer::~CBuffer() = default;

void CBuffer::Size(uint32_t nSize)
{
    if (nSize == m_nSize)
        return;
    // With 1000 bytes allocated, asking for 1001 allocates 2000, while asking for 5000 allocates
    // exactly 5000. Doubling is done in 64 bits and capped, so it cannot wrap.
    if (nSize < m_nSize)
        Reallocate(nSize);
    else if (nSize > m_nAlloc)
        Reallocate(std::max<uint64_t>(nSize, std::min<uint64_t>(2ull * m_nAlloc, UINT32_MAX)));
    else
        std::memset(m_pBuffer.get() + m_nSize, 0, nSize - m_nSize);
    // Set last, because Reallocate reads the old size to know how many bytes to keep.
    m_nSize = nSize;
}

// Moves the bytes in use to a fresh zeroed block of nAlloc bytes.
void CBuffer::Reallocate(uint32_t nAlloc)
{
    std::unique_ptr<uint8_t[]> pNew = Allocate(nAlloc);
    std::memcpy(pNew.get(), m_pBuffer.get(), std::min(nAlloc, m_nSize));
    m_pBuffer = std::move(pNew);
    m_nAlloc = nAlloc;
}

bool CBuffer::InRange(uint32_t nCount, uint32_t nOffset) const
{
    // Subtracting avoids the wrap that nOffset + nCount could suffer. For size 10, offset 8 and
    // count 3, 3 <= 2 fails.
    return (nCount == 0) || ((nOffset < m_nSize) && (nCount <= m_nSize - nOffset));
}

void CBuffer::Get(void* pDest, uint32_t nCount, uint32_t nOffset) const
{
    ASSERT((nCount == 0) || ((nOffset < m_nSize) && (nCount <= m_nSize - nOffset)));
    if (nCount > 0 && InRange(nCount, nOffset))
        std::memcpy(pDest, m_pBuffer.get() + nOffset, nCount);
}

void CBuffer::Set(const void* pSource, uint32_t nCount, uint32_t nOffset)
{
    ASSERT((nCount == 0) || ((nOffset < m_nSize) && (nCount <= m_nSize - nOffset)));
    if (nCount > 0 && InRange(nCount, nOffset))
        std::memcpy(m_pBuffer.get() + nOffset, pSource, nCount);
}

void CBuffer::Swap(CBuffer& rOther) noexcept
{
    std::swap(m_nSize, rOther.m_nSize);
    std::swap(m_nAlloc, rOther.m_nAlloc);
    std::swap(m_pBuffer, rOther.m_pBuffer);
}
