#include "sash/core/String.h"

#include "sash/core/Collation.h"
#include "sash/core/Debug.h"
#include "sash/core/StringTable.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

// Block layout: a header holding the capacity, then the characters.
//   header_ := capacity: uint32, padding up to alignof(max_align_t)
//   chars_  := capacity bytes (text, NUL, spare room)
namespace
{
// The alignment rounds the header's size up to a multiple of max_align_t, so the characters behind
// it start on an aligned address and HeaderOf can step back by exactly one header.
struct alignas(alignof(std::max_align_t)) BlockHeader
{
    uint32_t nCapacity;
};

// Mirrors a heap block, with szData directly behind the header, so Capacity can read 0 from the
// shared buffer without a special case.
struct EmptyBlock
{
    BlockHeader oHeader;
    char szData[1];
};

EmptyBlock s_oEmpty = {{0}, {'\0'}};   // shared by every empty string; never written

inline BlockHeader* HeaderOf(char* pszData)
{
    return reinterpret_cast<BlockHeader*>(pszData) - 1;
}

// The C library's white space in the "C" locale, whatever locale is set: a
// byte of a UTF-8 character is never one.
inline bool IsAsciiSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

inline char* EmptyData()
{
    return s_oEmpty.szData;
}

// Checks a format's conversions and, where it must, rewrites it for the C
// library: the size prefixes F and N (far and near pointers) mean nothing there
// and are dropped. Returns the offset of the first conversion the string does
// not take, or std::string::npos; strOut holds the format as the C library is
// to see it, up to that conversion. bRewritten tells whether strOut differs
// from the format.
size_t PrepareFormat(const char* pszFormat, std::string& strOut, bool& bRewritten)
{
    static const char s_szFlags[] = "-+0 #";
    static const char s_szConversions[] = "diouxXpcsneEfgGaA";
    const auto Digits = [&strOut](const char*& p) {
        if (*p == '*')
            strOut += *p++;
        else
            while (std::isdigit(static_cast<unsigned char>(*p)))
                strOut += *p++;
    };
    strOut.clear();
    bRewritten = false;
    for (const char* p = pszFormat; *p != '\0'; ++p)
    {
        const size_t nSpec = strOut.size();
        strOut += *p;
        if (*p != '%')
            continue;
        const char* pszSpec = p++;
        if (*p == '%')
        {
            strOut += '%';
            continue;
        }
        while (*p != '\0' && std::strchr(s_szFlags, *p) != nullptr)
            strOut += *p++;
        Digits(p);
        if (*p == '.')
        {
            strOut += *p++;
            Digits(p);
        }
        // The C library's sizes (hh h ll l L j z t) pass on as they stand.
        if ((p[0] == 'h' && p[1] == 'h') || (p[0] == 'l' && p[1] == 'l'))
            strOut += *p++;
        if (*p != '\0' && std::strchr("hlLjzt", *p) != nullptr)
            strOut += *p++;
        else if (*p == 'F' || *p == 'N')
        {
            ++p;
            bRewritten = true;
        }
        if (*p == '\0' || std::strchr(s_szConversions, *p) == nullptr)
        {
            strOut.resize(nSpec);
            return static_cast<size_t>(pszSpec - pszFormat);
        }
        strOut += *p;
    }
    return std::string::npos;
}
}   // namespace

CString::CString() : m_pszData(EmptyData())
{
}

// The pointer must be valid before the assignment runs, because Assign reads the capacity through
// it and may release it.
CString::CString(const char* pszText) : m_pszData(EmptyData())
{
    *this = pszText;
}

CString::CString(const CString& strOther) : m_pszData(EmptyData())
{
    Assign(strOther.m_pszData, strOther.Length());
}

CString::CString(CString&& strOther) noexcept : m_pszData(strOther.m_pszData)
{
    // The source gives up the block here, so its destructor does not free it a second time.
    strOther.m_pszData = EmptyData();
}

CString::~CString()
{
    Release();
}

CString& CString::operator=(const char* pszText)
{
    if (!CHECKED(pszText != nullptr))
        pszText = "";
    Assign(pszText, static_cast<int>(std::strlen(pszText)));
    return *this;
}

CString& CString::operator=(const CString& strOther)
{
    if (this != &strOther)
        Assign(strOther.m_pszData, strOther.Length());
    return *this;
}

CString& CString::operator=(CString&& strOther) noexcept
{
    if (this != &strOther)
    {
        // The own block is freed before the other is taken over. The self test above matters:
        // without it a self-move would free the very block it is about to keep.
        Release();
        m_pszData = strOther.m_pszData;
        strOther.m_pszData = EmptyData();
    }
    return *this;
}

void CString::Release()
{
    if (m_pszData != EmptyData())
        std::free(HeaderOf(m_pszData));
    m_pszData = EmptyData();
}

void CString::Allocate(uint32_t nCapacity)
{
    // Releasing first leaves a valid empty string behind if malloc fails. The old text is lost
    // either way, so callers that still need it allocate in a temporary.
    Release();
    void* pBlock = std::malloc(sizeof(BlockHeader) + nCapacity);
    if (pBlock == nullptr)
        throw std::bad_alloc();
    auto* pHeader = static_cast<BlockHeader*>(pBlock);
    pHeader->nCapacity = nCapacity;
    m_pszData = reinterpret_cast<char*>(pHeader + 1);
    m_pszData[0] = '\0';
}

// Copies nLength characters in, reusing the block when it is large enough.
// The source may lie inside this string's own block.
void CString::Assign(const char* pszText, int nLength)
{
    if (nLength == 0)
    {
        Release();
        return;
    }
    const uint32_t nNeeded = static_cast<uint32_t>(nLength) + 1;
    if (m_pszData != EmptyData() && Capacity() >= nNeeded)
    {
        // memmove, not memcpy, because source and target may overlap.
        std::memmove(m_pszData, pszText, nLength);
        m_pszData[nLength] = '\0';
        return;
    }
    // The old block lives until the move below, so a source inside it can still be read, and a
    // failed allocation leaves the text as it was.
    CString strNew;
    strNew.Allocate(nNeeded);
    std::memcpy(strNew.m_pszData, pszText, nLength);
    strNew.m_pszData[nLength] = '\0';
    *this = std::move(strNew);
}

void CString::BufferSize(uint32_t nSize)
{
    GUARD(nSize > 0);
    // Text survives only on this path.
    if (Capacity() >= nSize)
        return;
    Allocate(nSize);
}

uint32_t CString::Capacity() const
{
    return HeaderOf(m_pszData)->nCapacity;
}

char* CString::Buffer()
{
    // Whoever fills the block must leave a NUL inside it, since Length and the searches stop only
    // there.
    ASSERT(Capacity() > 0);
    return m_pszData;
}

int CString::Length() const
{
    return static_cast<int>(std::strlen(m_pszData));
}

char CString::operator[](int nIndex) const
{
    // The bounds check scans the text on each call, which is why the loops in this class walk
    // m_pszData directly.
    GUARD((nIndex >= 0) && (nIndex < Length()), '\0');
    return m_pszData[nIndex];
}

CString& CString::operator+=(const char* pszText)
{
    GUARD(pszText != nullptr, *this);
    if (*pszText == '\0')
        return *this;
    Insert(Length(), pszText);
    return *this;
}

CString& CString::operator+=(char cChar)
{
    // A NUL character gives an empty text here, so appending it changes nothing.
    const char szText[2] = {cChar, '\0'};
    return *this += szText;
}

CString operator+(const CString& strLeft, const char* pszRight)
{
    CString strResult(strLeft);
    strResult += pszRight;
    return strResult;
}

CString operator+(const CString& strLeft, const CString& strRight)
{
    // Passing the raw pointer selects the overload above; passing strRight itself would call this
    // one again without end.
    return strLeft + strRight.m_pszData;
}

int CString::Format(const char* pszFormat, ...)
{
    va_list args;
    va_start(args, pszFormat);
    const int nLength = FormatV(pszFormat, args);
    va_end(args);
    return nLength;
}

// Measures the output first, then formats into a block of that size, so no
// conversion can write past the buffer whatever its output length. The
// caller's format is passed on as it stands unless a prefix had to be dropped
// (a format in read-only memory keeps %n acceptable to a hardened C library).
// A conversion the string does not take is a failed check; the text before it
// is formatted and the format from it on is kept as it stands, so the message
// still says what it can and shows where it went wrong.
int CString::FormatV(const char* pszFormat, va_list args)
{
    if (!CHECKED(pszFormat != nullptr))
    {
        Release();
        return 0;
    }
    std::string strPrepared;
    bool bRewritten = false;
    const size_t nUnknown = PrepareFormat(pszFormat, strPrepared, bRewritten);
    if (nUnknown != std::string::npos)
    {
        ASSERT(!"unknown format conversion");
        bRewritten = true;
    }
    const char* pszUsed = bRewritten ? strPrepared.c_str() : pszFormat;
    va_list argsMeasure;
    va_copy(argsMeasure, args);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    const int nFormatted = std::vsnprintf(nullptr, 0, pszUsed, argsMeasure);
    va_end(argsMeasure);
    const size_t nLength = static_cast<size_t>(std::max(nFormatted, 0));
    const size_t nKept = nUnknown == std::string::npos ? 0 : std::strlen(pszFormat + nUnknown);
    std::vector<char> vText(nLength + nKept + 1, '\0');
    if (nLength > 0)
        std::vsnprintf(vText.data(), nLength + 1, pszUsed, args);
#pragma GCC diagnostic pop
    if (nKept > 0)
        std::memcpy(vText.data() + nLength, pszFormat + nUnknown, nKept);
    if (nLength + nKept == 0)
    {
        Release();
        return 0;
    }
    Assign(vText.data(), static_cast<int>(nLength + nKept));
    return static_cast<int>(nLength + nKept);
}

// Starts with a 4-byte buffer and doubles it while the loaded text fills it.
int CString::LoadRsc(unsigned nID)
{
    const CStringTable* pTable = CStringTable::Installed();
    if (!CHECKED(pTable != nullptr))
    {
        Release();
        return 0;
    }
    std::vector<char> vBuffer(4);
    int nLoaded = 0;
    for (;;)
    {
        nLoaded = pTable->Load(nID, vBuffer.data(), static_cast<int>(vBuffer.size()));
        // A completely filled buffer may mean a cut text, so it is loaded again with more room. A
        // 10-character text gives 3 of 4, 7 of 8, then 10 of 16 and stops; a 3-character text
        // needs a second load to prove it was whole.
        if (nLoaded != static_cast<int>(vBuffer.size()) - 1)
            break;
        vBuffer.resize(vBuffer.size() * 2);
    }
    Assign(vBuffer.data(), nLoaded);
    return nLoaded;
}

int CString::Find(char cChar, int nStart) const
{
    const int nLength = Length();
    GUARD((nStart >= 0) && (nStart <= nLength), -1);
    // strchr would match the terminating NUL and return Length() as if the character were in the
    // text.
    if (cChar == '\0')
        return -1;
    const char* pFound = std::strchr(m_pszData + nStart, cChar);
    return pFound ? static_cast<int>(pFound - m_pszData) : -1;
}

int CString::Find(const char* pszText, int nStart) const
{
    const int nLength = Length();
    GUARD(pszText != nullptr, -1);
    GUARD((nStart >= 0) && (nStart <= nLength), -1);
    // An empty pszText is found at nStart itself, even when nStart equals Length().
    const char* pFound = std::strstr(m_pszData + nStart, pszText);
    return pFound ? static_cast<int>(pFound - m_pszData) : -1;
}

int CString::Count(char cChar) const
{
    return Count(cChar, 0, Length());
}

int CString::Count(char cChar, int nStart, int nEnd) const
{
    GUARD((nStart >= 0) && (nStart <= nEnd) && (nEnd <= Length()), 0);
    int nCount = 0;
    for (int i = nStart; i < nEnd; ++i)
        if (m_pszData[i] == cChar)
            ++nCount;
    return nCount;
}

CString CString::Left(int nCount) const
{
    return Mid(0, nCount);
}

CString CString::Right(int nCount) const
{
    const int nLength = Length();
    // Checked here as well as in Mid, because nCount is used to compute the start: the last 2 of 6
    // characters become Mid(4, 2).
    GUARD((nCount >= 0) && (nCount <= nLength), CString());
    return Mid(nLength - nCount, nCount);
}

CString CString::Mid(int nFirst, int nCount) const
{
    const int nLength = Length();
    ASSERT((nFirst >= 0) && (nCount >= 0) && (nCount <= nLength - nFirst));
    CString strResult;
    // Comparing with nLength - nFirst avoids the sum nFirst + nCount, which could overflow.
    if (nFirst < 0 || nCount <= 0 || nCount > nLength - nFirst)
        return strResult;
    strResult.Assign(m_pszData + nFirst, nCount);
    return strResult;
}

// Grows to exactly the new length + 1 when the block is too small.
void CString::Insert(int nPos, const char* pszText)
{
    const int nLength = Length();
    GUARD(pszText != nullptr);
    GUARD((nPos >= 0) && (nPos <= nLength));
    if (*pszText == '\0')
        return;
    const int nAdd = static_cast<int>(std::strlen(pszText));
    const uint32_t nNeeded = static_cast<uint32_t>(nLength + nAdd) + 1;
    if (Capacity() >= nNeeded)
    {
        // The inserted text may lie inside this block: copy it out first.
        std::string strCopy(pszText, nAdd);
        // The tail moves first, NUL included, to open the gap. Inserting "cd" at 2 into "abef"
        // moves 3 bytes from offset 2 to offset 4, then fills offsets 2 and 3.
        std::memmove(m_pszData + nPos + nAdd, m_pszData + nPos, nLength - nPos + 1);
        std::memcpy(m_pszData + nPos, strCopy.data(), nAdd);
        return;
    }
    // pszText may point into the old block, which is freed only after all three pieces have been
    // copied. Growth leaves no spare room, so repeated appends allocate each time unless
    // BufferSize was called first.
    CString strNew;
    strNew.Allocate(nNeeded);
    std::memcpy(strNew.m_pszData, m_pszData, nPos);
    std::memcpy(strNew.m_pszData + nPos, pszText, nAdd);
    std::memcpy(strNew.m_pszData + nPos + nAdd, m_pszData + nPos, nLength - nPos + 1);
    *this = std::move(strNew);
}

void CString::Delete(int nFirst, int nCount)
{
    // Tested before the range check because Trim passes nFirst equal to Length() when there is
    // nothing to cut at the end.
    if (nCount <= 0)
        return;
    const int nLength = Length();
    GUARD((nFirst >= 0) && (nFirst < nLength) && (nCount <= nLength - nFirst));
    if (nCount == nLength)
    {
        Release();
        return;
    }
    std::memmove(m_pszData + nFirst, m_pszData + nFirst + nCount, nLength - nFirst - nCount + 1);
}

void CString::Replace(char cOld, char cNew)
{
    if (cOld == '\0' || cNew == '\0')
        return;
    // On an empty string the loop ends at once, so the shared buffer is not written. A NUL as cNew
    // was refused above because it would cut the text short.
    for (char* p = m_pszData; *p != '\0'; ++p)
        if (*p == cOld)
            *p = cNew;
}

// The result is sized first, so building it allocates once.
void CString::Replace(char cOld, const char* pszNew)
{
    GUARD(pszNew != nullptr);
    if (cOld == '\0')
        return;
    const int nOld = Count(cOld);
    if (nOld == 0)
        return;
    const int nNew = static_cast<int>(std::strlen(pszNew));
    // Each match trades one character for nNew: "a-b-c" with "--" for '-' gives 5 + 2 * 1 = 7,
    // with "" it gives 5 - 2 = 3.
    const int nResult = Length() + nOld * (nNew - 1);
    if (nResult == 0)
    {
        Release();
        return;
    }
    CString strResult;
    // Must come before the appends: it provides the room they use, and it would discard text
    // already there.
    strResult.BufferSize(static_cast<uint32_t>(nResult) + 1);
    for (const char* p = m_pszData; *p != '\0'; ++p)
    {
        if (*p == cOld)
            strResult += pszNew;
        else
            strResult += *p;
    }
    *this = strResult;
}

void CString::Trim(bool bLeft, bool bRight)
{
    if (bLeft)
    {
        int nSpaces = 0;
        while (IsAsciiSpace(m_pszData[nSpaces]))
            ++nSpaces;
        Delete(0, nSpaces);
    }
    if (bRight)
    {
        const int nLength = Length();
        int nEnd = nLength;
        while (nEnd > 0 && IsAsciiSpace(m_pszData[nEnd - 1]))
            --nEnd;
        Delete(nEnd, nLength - nEnd);
    }
}

void CString::ToUpper()
{
    for (char* p = m_pszData; *p != '\0'; ++p)
        if (*p >= 'a' && *p <= 'z')
            *p = static_cast<char>(*p - 'a' + 'A');
}

int CString::Compare(const char* pszText, bool bIgnoreCase) const
{
    if (!CHECKED(pszText != nullptr))
        pszText = "";
    return bIgnoreCase ? CCollation::CompareIgnoringCase(m_pszData, pszText) : std::strcmp(m_pszData, pszText);
}

bool CString::operator==(const char* pszText) const
{
    return Compare(pszText) == 0;
}
