#include "sash/core/Stream.h"

#include "sash/core/Buffer.h"
#include "sash/core/Date.h"
#include "sash/core/DateTime.h"
#include "sash/core/Debug.h"
#include "sash/core/String.h"
#include "sash/core/Time.h"

#include <cstring>
#include <string>
#include <type_traits>
#include <utility>

namespace
{
template <typename T>
void WriteLittleEndian(CStream& oStream, T nValue)
{
    using U = std::make_unsigned_t<T>;
    const U nBits = static_cast<U>(nValue);
    uint8_t aBytes[sizeof(T)];
    for (size_t i = 0; i < sizeof(T); ++i)
        aBytes[i] = static_cast<uint8_t>(nBits >> (8 * i));
    oStream.Write(aBytes, sizeof(T));
}

template <typename T>
T ReadLittleEndian(CStream& oStream)
{
    using U = std::make_unsigned_t<T>;
    uint8_t aBytes[sizeof(T)];
    oStream.Read(aBytes, sizeof(T));
    U nBits = 0;
    for (size_t i = 0; i < sizeof(T); ++i)
        nBits = static_cast<U>(nBits | static_cast<U>(static_cast<U>(aBytes[i]) << (8 * i)));
    return static_cast<T>(nBits);
}

// Reads a count that announces that many bytes to follow, refusing one that
// the stream cannot deliver before anyone allocates for it.
uint32_t ReadByteCount(CStream& oStream)
{
    const uint32_t nCount = ReadLittleEndian<uint32_t>(oStream);
    if (nCount > oStream.Remaining())
        oStream.Throw(CStream::READ_ERROR);
    return nCount;
}
}   // namespace

void CStream::Read(uint32_t& nValue)
{
    nValue = ReadLittleEndian<uint32_t>(*this);
}
void CStream::Read(uint16_t& nValue)
{
    nValue = ReadLittleEndian<uint16_t>(*this);
}
void CStream::Read(uint8_t& nValue)
{
    nValue = ReadLittleEndian<uint8_t>(*this);
}
void CStream::Read(int32_t& nValue)
{
    nValue = ReadLittleEndian<int32_t>(*this);
}
void CStream::Read(int16_t& nValue)
{
    nValue = ReadLittleEndian<int16_t>(*this);
}
void CStream::Read(int8_t& nValue)
{
    nValue = ReadLittleEndian<int8_t>(*this);
}
void CStream::Read(bool& bValue)
{
    bValue = ReadLittleEndian<uint8_t>(*this) != 0;
}

void CStream::Write(uint32_t nValue)
{
    WriteLittleEndian(*this, nValue);
}
void CStream::Write(uint16_t nValue)
{
    WriteLittleEndian(*this, nValue);
}
void CStream::Write(uint8_t nValue)
{
    WriteLittleEndian(*this, nValue);
}
void CStream::Write(int32_t nValue)
{
    WriteLittleEndian(*this, nValue);
}
void CStream::Write(int16_t nValue)
{
    WriteLittleEndian(*this, nValue);
}
void CStream::Write(int8_t nValue)
{
    WriteLittleEndian(*this, nValue);
}
void CStream::Write(bool bValue)
{
    WriteLittleEndian<uint8_t>(*this, bValue ? 1 : 0);
}

// The buffer is replaced only once all its bytes have arrived.
void CStream::Read(CBuffer& oBuffer)
{
    const uint32_t nCount = ReadByteCount(*this);
    CBuffer oNew(nCount);
    Read(oNew.Buffer(), nCount);
    oBuffer.Swap(oNew);
}

void CStream::Write(const CBuffer& oBuffer)
{
    Write(oBuffer.Size());
    Write(oBuffer.Buffer(), oBuffer.Size());
}

void CStream::Read(CDateTime& oDateTime)
{
    oDateTime.Read(*this);
}
void CStream::Read(CTime& oTime)
{
    oTime.Read(*this);
}
void CStream::Read(CDate& oDate)
{
    oDate.Read(*this);
}
void CStream::Write(const CDateTime& oDateTime)
{
    oDateTime.Write(*this);
}
void CStream::Write(const CTime& oTime)
{
    oTime.Write(*this);
}
void CStream::Write(const CDate& oDate)
{
    oDate.Write(*this);
}

void CStream::Read(CString& strText)
{
    strText.Read(*this);
}
void CStream::Write(const CString& strText)
{
    strText.Write(*this);
}

void CStream::Write(const char* pszText)
{
    if (!CHECKED(pszText != nullptr))
        pszText = "";
    const uint32_t nCount = static_cast<uint32_t>(std::strlen(pszText)) + 1;
    Write(nCount);
    Write(pszText, nCount);
}

// A lone CR is a break too; the byte after it is put back unless it is the LF
// of a CR LF pair, so no text is lost.
CString CStream::ReadLine()
{
    std::string strLine;
    char cChar = '\0';
    while (!IsEOF())
    {
        Read(&cChar, 1);
        if (cChar == '\r' || cChar == '\n')
            break;
        strLine += cChar;
    }
    if (cChar == '\r' && !IsEOF())
    {
        char cNext = '\0';
        Read(&cNext, 1);
        if (cNext != '\n')
            Seek(-1, FROM_CURRENT);
    }
    return CString(strLine.c_str());
}

void CStream::WriteLine(const char* pszText)
{
    if (CHECKED(pszText != nullptr))
        Write(pszText, static_cast<uint32_t>(std::strlen(pszText)));
    Write("\r\n", 2);
}

// A string on a stream:
//   string_ := count: uint32, then count bytes
// The count is the capacity of the string's block (0 for an empty string).
// The bytes are the text and its NUL, then padding to the count; the padding
// carries no meaning and is written as zeros so that nothing stale from the
// block reaches a file.
void CString::Write(CStream& oStream) const
{
    const uint32_t nCount = Capacity();
    oStream.Write(nCount);
    if (nCount == 0)
        return;
    const uint32_t nText = static_cast<uint32_t>(Length()) + 1;
    oStream.Write(c_str(), nText);
    static const char s_aZeros[256] = {};
    for (uint32_t nLeft = nCount - nText; nLeft > 0;)
    {
        const uint32_t nChunk = nLeft < sizeof(s_aZeros) ? nLeft : sizeof(s_aZeros);
        oStream.Write(s_aZeros, nChunk);
        nLeft -= nChunk;
    }
}

// Any count of at least length + 1 reads back as the text up to its first
// NUL. Bytes with no NUL among them are cut at the last one, so the text is
// always terminated inside its block. On any failure the string keeps its
// old value.
void CString::Read(CStream& oStream)
{
    const uint32_t nCount = ReadByteCount(oStream);
    if (nCount == 0)
        return;
    CString strNew;
    strNew.BufferSize(nCount);
    char* pBuffer = strNew.Buffer();
    oStream.Read(pBuffer, nCount);
    if (std::memchr(pBuffer, '\0', nCount) == nullptr)
        pBuffer[nCount - 1] = '\0';
    *this = std::move(strNew);
}

// Dates and times on a stream: each is the 4 bytes of its 32-bit value. A
// stored value that breaks the class's rule (a date off midnight, a time
// outside the day) is brought back into range rather than kept.
void CDate::Read(CStream& oStream)
{
    *this = CDate(ReadLittleEndian<int32_t>(oStream));
}

void CDate::Write(CStream& oStream) const
{
    WriteLittleEndian(oStream, m_tDate);
}

void CTime::Read(CStream& oStream)
{
    const int32_t nSecs = ReadLittleEndian<int32_t>(oStream);
    m_nSecs = ((nSecs % CDate::SECS_PER_DAY) + CDate::SECS_PER_DAY) % CDate::SECS_PER_DAY;
}

void CTime::Write(CStream& oStream) const
{
    WriteLittleEndian(oStream, m_nSecs);
}

void CDateTime::Read(CStream& oStream)
{
    m_tDateTime = ReadLittleEndian<int32_t>(oStream);
}

void CDateTime::Write(CStream& oStream) const
{
    WriteLittleEndian(oStream, m_tDateTime);
}
