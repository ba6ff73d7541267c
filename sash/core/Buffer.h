// CBuffer: a resizable block of bytes that owns its storage. The block holds
// Size() bytes and is never null, even when the size is 0. Copying a buffer
// copies its bytes. Memory streams read and write through one. Growing keeps
// room in reserve (at least doubling the allocation), so a stream that grows
// its buffer a kilobyte at a time copies its bytes only a few times;
// shrinking gives the room back.
#pragma once

#include <cstdint>
#include <memory>

class CBuffer
{
public:
    CBuffer();
    // nSize zero bytes.
    explicit CBuffer(uint32_t nSize);
    // A copy of nSize bytes at pData.
    // REQUIRES: (pData != nullptr) || (nSize == 0)
    CBuffer(const void* pData, uint32_t nSize);
    CBuffer(const CBuffer& rOther);
    CBuffer& operator=(const CBuffer& rOther);
    ~CBuffer();

    uint32_t Size() const { return m_nSize; }
    // Resizes when the size changes: the bytes up to the smaller size stay,
    // any new bytes are zero.
    void Size(uint32_t nSize);

    uint8_t* Buffer() { return m_pBuffer.get(); }
    const uint8_t* Buffer() const { return m_pBuffer.get(); }

    // Copy nCount bytes out of / into the buffer at nOffset.
    // REQUIRES: (nCount == 0) || ((nOffset < m_nSize) && (nCount <= m_nSize - nOffset))
    void Get(void* pDest, uint32_t nCount, uint32_t nOffset) const;
    void Set(const void* pSource, uint32_t nCount, uint32_t nOffset);

    // Exchanges the contents of two buffers without copying.
    void Swap(CBuffer& rOther) noexcept;

private:
    static std::unique_ptr<uint8_t[]> Allocate(uint32_t nSize);
    bool InRange(uint32_t nCount, uint32_t nOffset) const;

    void Reallocate(uint32_t nAlloc);

    uint32_t m_nSize;                       // bytes in the buffer
    uint32_t m_nAlloc;                      // bytes allocated; at least m_nSize
    std::unique_ptr<uint8_t[]> m_pBuffer;   // the block; never null
};
