// CString: the one text type of the program. A single-owner string of UTF-8
// bytes whose buffer is never null: every empty string points at one shared
// static empty buffer (capacity 0); a non-empty string owns a heap block
// whose capacity (text + NUL + whatever room is left) never shrinks while the
// string is non-empty. The capacity is what a stream writes as the string's
// count. Positions and lengths count bytes; CUtf8 counts and cuts characters.
#pragma once

#include <cstdarg>
#include <cstdint>

class CStream;

class CString
{
public:
    CString();
    CString(const char* pszText);
    CString(const CString& strOther);
    CString(CString&& strOther) noexcept;
    ~CString();

    CString& operator=(const char* pszText);
    CString& operator=(const CString& strOther);
    CString& operator=(CString&& strOther) noexcept;

    // Ensures a capacity of at least nSize bytes. A block that is too small is
    // replaced by one of exactly nSize bytes and the string becomes empty.
    // REQUIRES: nSize > 0
    void BufferSize(uint32_t nSize);
    // Bytes in the block (text, NUL and spare room); 0 for an empty string.
    uint32_t Capacity() const;
    // Writable access to the whole block, for readers that fill it
    // (a stream, a string-table load). REQUIRES: Capacity() > 0
    char* Buffer();

    int Length() const;
    bool Empty() const { return m_pszData[0] == '\0'; }
    operator const char*() const { return m_pszData; }
    const char* c_str() const { return m_pszData; }
    // REQUIRES: 0 <= nIndex < Length()
    char operator[](int nIndex) const;

    CString& operator+=(const char* pszText);
    CString& operator+=(char cChar);
    friend CString operator+(const CString& strLeft, const char* pszRight);
    friend CString operator+(const CString& strLeft, const CString& strRight);

    // printf-style formatting into the string; returns the new length. Safe
    // for any output length. Conversions: d i o u x X p c s n e E f g G a A,
    // flags - + 0 space #, widths and precisions (digits or *), the C sizes
    // hh h l ll L j z t, and F and N (far and near, dropped). The compiler
    // checks the conversions against the arguments; one it passes that the
    // string does not take (%F, %m) is a failed check, and the text keeps the
    // format from that conversion on as it stands instead of losing it.
    int Format(const char* pszFormat, ...) __attribute__((format(printf, 2, 3)));
    int FormatV(const char* pszFormat, va_list args) __attribute__((format(printf, 2, 0)));

    // Loads string nID from the installed string table (see CStringTable);
    // returns the number of characters loaded.
    int LoadRsc(unsigned nID);

    // REQUIRES: 0 <= nStart <= Length()
    int Find(char cChar, int nStart = 0) const;
    int Find(const char* pszText, int nStart = 0) const;
    int Count(char cChar) const;
    // REQUIRES: 0 <= nStart <= nEnd <= Length()
    int Count(char cChar, int nStart, int nEnd) const;

    // REQUIRES: 0 <= nCount <= Length() (and nFirst + nCount <= Length() for Mid)
    CString Left(int nCount) const;
    CString Right(int nCount) const;
    CString Mid(int nFirst, int nCount) const;

    // REQUIRES: 0 <= nPos <= Length()
    void Insert(int nPos, const char* pszText);
    // nCount <= 0 does nothing. REQUIRES otherwise: nFirst < Length() and
    // nFirst + nCount <= Length()
    void Delete(int nFirst, int nCount);
    void Replace(char cOld, char cNew);
    void Replace(char cOld, const char* pszNew);
    // Takes off the ASCII white space (space, tab, line ends, vertical tab,
    // form feed) at either end; the bytes of a character beyond ASCII are
    // never white space.
    void Trim(bool bLeft = true, bool bRight = true);
    // The ASCII letters in capitals; every other character as it is.
    void ToUpper();

    // strcmp's order; bIgnoreCase sets aside case, of any script, but not
    // accents (CCollation::CompareIgnoringCase).
    int Compare(const char* pszText, bool bIgnoreCase = false) const;
    bool operator==(const char* pszText) const;
    bool operator!=(const char* pszText) const { return !(*this == pszText); }
    bool operator==(const CString& strOther) const { return *this == strOther.m_pszData; }
    bool operator!=(const CString& strOther) const { return !(*this == strOther.m_pszData); }
    // A text on the left compares the characters too, never the pointers.
    friend bool operator==(const char* pszLeft, const CString& strRight) { return strRight == pszLeft; }
    friend bool operator!=(const char* pszLeft, const CString& strRight) { return strRight != pszLeft; }

    // The stream encodings: a 32-bit capacity, then the whole block.
    void Read(CStream& rStream);
    void Write(CStream& rStream) const;

private:
    void Release();                      // back to the shared empty buffer
    void Allocate(uint32_t nCapacity);   // a fresh block, text empty
    void Assign(const char* pszText, int nLength);

    char* m_pszData;   // the text; never null
};
