#include "sash/core/MemStream.h"

#include "sash/core/Buffer.h"
#include "sash/core/Debug.h"
#include "sash/core/MemStreamException.h"

#include <algorithm>
#include <cstring>

CMemStream::CMemStream(CBuffer& rBuffer)
    : m_oBuffer(rBuffer), m_pBuffer(nullptr), m_nCapacity(rBuffer.Size()), m_nEnd(rBuffer.Size()), m_nPos(0)
{
}

CMemStream::~CMemStream()
{
    if (m_pBuffer != nullptr)
        Close();
}

void CMemStream::Create()
{
    m_oBuffer.Size(GROWTH);
    m_pBuffer = m_oBuffer.Buffer();
    m_nCapacity = GROWTH;
    m_nEnd = 0;
    m_nPos = 0;
    m_nMode = GENERIC_WRITE;
}

// The end is taken from the buffer as it is now rather than as it was at
// construction, so a buffer changed in between can never be read past.
void CMemStream::Open()
{
    m_pBuffer = m_oBuffer.Buffer();
    m_nCapacity = m_oBuffer.Size();
    m_nEnd = m_oBuffer.Size();
    m_nPos = 0;
    m_nMode = GENERIC_READ;
}

void CMemStream::Close()
{
    if ((m_nMode & GENERIC_WRITE) != 0)
    {
        m_oBuffer.Size(m_nEnd);
        m_nCapacity = m_nEnd;
    }
    m_pBuffer = nullptr;
    m_nMode = 0;
}

void CMemStream::Read(void* pData, uint32_t nBytes)
{
    if (m_pBuffer == nullptr || m_nPos > m_nEnd || nBytes > m_nEnd - m_nPos)
        Throw(CStream::READ_ERROR);
    if (nBytes == 0)
        return;
    std::memcpy(pData, m_pBuffer + m_nPos, nBytes);
    m_nPos += nBytes;
}

void CMemStream::Write(const void* pData, uint32_t nBytes)
{
    if (m_pBuffer == nullptr || (m_nMode & GENERIC_WRITE) == 0 || m_nPos > m_nEnd || !Reserve(nBytes))
        Throw(CStream::WRITE_ERROR);
    if (nBytes == 0)
        return;
    std::memcpy(m_pBuffer + m_nPos, pData, nBytes);
    m_nPos += nBytes;
    m_nEnd = std::max(m_nEnd, m_nPos);
}

bool CMemStream::Reserve(uint32_t nBytes)
{
    if (nBytes > UINT32_MAX - m_nPos)
        return false;
    if (m_nPos + nBytes <= m_nCapacity)
        return true;
    // The position is within the capacity, so one step of the larger of the
    // two always makes room.
    const uint32_t nGrowth = std::max(nBytes, GROWTH);
    if (nGrowth > UINT32_MAX - m_nCapacity)
        return false;
    m_oBuffer.Size(m_nCapacity + nGrowth);
    m_pBuffer = m_oBuffer.Buffer();
    m_nCapacity += nGrowth;
    return true;
}

uint32_t CMemStream::Seek(int32_t nOffset, int nOrigin)
{
    ASSERT((nOrigin >= FROM_START) && (nOrigin <= FROM_END));
    // Unsigned arithmetic: a negative offset wraps, so stepping back from the
    // current position works and stepping before the start lands beyond the end.
    const uint32_t nOffsetBits = static_cast<uint32_t>(nOffset);
    switch (nOrigin)
    {
    case FROM_START:
        m_nPos = nOffsetBits;
        break;
    case FROM_CURRENT:
        m_nPos += nOffsetBits;
        break;
    case FROM_END:
        m_nPos = m_nEnd - nOffsetBits;
        break;
    default:
        Throw(CStream::SEEK_ERROR);
    }
    if (m_nPos > m_nEnd)
        Throw(CStream::SEEK_ERROR);
    return m_nPos;
}

void CMemStream::Throw(int nErrCode)
{
    throw CMemStreamException(nErrCode);
}

uint32_t CMemStream::Remaining()
{
    return (m_pBuffer != nullptr && m_nPos < m_nEnd) ? m_nEnd - m_nPos : 0;
}
