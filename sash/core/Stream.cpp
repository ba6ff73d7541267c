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
void WriteLittleEndian(CStream& rStream, T nValue)
{
    using U = std::make_unsigned_t<T>;
    const U nBits = static_cast<U>(nValue);
    uint8_t aBytes[sizeof(T)];
    for (size_t i = 0; i < sizeof(T); ++i)
        aBytes[i] = static_cast<uint8_t>(nBits >> (8 * i));
    rStream.Write(aBytes, sizeof(T));
}

template <typename T>
T ReadLittleEndian(CStream& rStream)
{
    using U = std::make_unsigned_t<T>;
    uint8_t aBytes[sizeof(T)];
    rStream.Read(aBytes, sizeof(T));
    U nBits = 0;
    for (size_t i = 0; i < sizeof(T); ++i)
        nBits = static_cast<U>(nBits | static_cast<U>(static_cast<U>(aBytes[i]) << (8 * i)));
    return static_cast<T>(nBits);
}

// Reads a count that announces that many bytes to follow, refusing one that
// the stream cannot deliver before anyone allocates for it.
uint32_t ReadByteCount(CStream& rStream)
{
    const uint32_t nCount = ReadLittleEndian<uint32_t>(rStream);
    if (nCount > rStream.Remaining())
        rStream.Throw(CStream::READ_ERROR);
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
void CStream::Read(CBuffer& rBuffer)
{
    const uint32_t nCount = ReadByteCount(*this);
    CBuffer oNew(nCount);
    Read(oNew.Buffer(), nCount);
    rBuffer.Swap(oNew);
}

void CStream::Write(const CBuffer& rBuffer)
{
    Write(rBuffer.Size());
    Write(rBuffer.Buffer(), rBuffer.Size());
}

void CStream::Read(CDateTime& rDateTime)
{
    rDateTime.Read(*this);
}
void CStream::Read(CTime& rTime)
{
    rTime.Read(*this);
}
void CStream::Read(CDate& rDate)
{
    rDate.Read(*this);
}
void CStream::Write(const CDateTime& rDateTime)
{
    rDateTime.Write(*this);
}
void CStream::Write(const CTime& rTime)
{
    rTime.Write(*this);
}
void CStream::Write(const CDate& rDate)
{
    rDate.Write(*this);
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
void CString::Write(CStream& rStream) const
{
    const uint32_t nCount = Capacity();
    rStream.Write(nCount);
    if (nCount == 0)
        return;
    const uint32_t nText = static_cast<uint32_t>(Length()) + 1;
    rStream.Write(c_str(), nText);
    static const char s_aZeros[256] = {};
    for (uint32_t nLeft = nCount - nText; nLeft > 0;)
    {
        const uint32_t nChunk = nLeft < sizeof(s_aZeros) ? nLeft : sizeof(s_aZeros);
        rStream.Write(s_aZeros, nChunk);
        nLeft -= nChunk;
    }
}

// Any count of at least length + 1 reads back as the text up to its first
// NUL. Bytes with no NUL among them are cut at the last one, so the text is
// always terminated inside its block. On any failure the string keeps its
// old value.
void CString::Read(CStream& rStream)
{
    const uint32_t nCount = ReadByteCount(rStream);
    if (nCount == 0)
        return;
    CString strNew;
    strNew.BufferSize(nCount);
    char* pBuffer = strNew.Buffer();
    rStream.Read(pBuffer, nCount);
    if (std::memchr(pBuffer, '\0', nCount) == nullptr)
        pBuffer[nCount - 1] = '\0';
    *this = std::move(strNew);
}

// Dates and times on a stream: each is the 4 bytes of its 32-bit value. A
// stored value that breaks the class's rule (a date off midnight, a time
// outside the day) is brought back into range rather than kept.
void CDate::Read(CStream& rStream)
{
    *this = CDate(ReadLittleEndian<int32_t>(rStream));
}

void CDate::Write(CStream& rStream) const
{
    WriteLittleEndian(rStream, m_tDate);
}

void CTime::Read(CStream& rStream)
{
    const int32_t nSecs = ReadLittleEndian<int32_t>(rStream);
    m_nSecs = ((nSecs % CDate::SECS_PER_DAY) + CDate::SECS_PER_DAY) % CDate::SECS_PER_DAY;
}

void CTime::Write(CStream& rStream) const
{
    WriteLittleEndian(rStream, m_nSecs);
}

void CDateTime::Read(CStream& rStream)
{
    m_tDateTime = ReadLittleEndian<int32_t>(rStream);
}

void CDateTime::Write(CStream& rStream) const
{
    WriteLittleEndian(rStream, m_tDateTime);
}
