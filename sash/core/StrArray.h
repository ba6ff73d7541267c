// CStrArray: an array of strings that owns them. Adding or inserting copies
// the text into a new string of the array's own; deleting an entry, clearing
// or destroying the array deletes the strings. Copying the array copies every
// string.
#pragma once

#include "sash/core/String.h"
#include "sash/core/TPtrArray.h"

class CStrArray
{
public:
    CStrArray() = default;
    CStrArray(const CStrArray& vOther);
    CStrArray(CStrArray&& vOther) noexcept;
    CStrArray& operator=(const CStrArray& vOther);
    CStrArray& operator=(CStrArray&& vOther) noexcept;
    ~CStrArray();

    int Size() const { return m_vStrings.Size(); }
    // REQUIRES: 0 <= i < Size()
    CString& At(int i);
    const CString& At(int i) const;
    CString& operator[](int i) { return At(i); }
    const CString& operator[](int i) const { return At(i); }

    // Appends a copy of the text; returns its index. REQUIRES: pszText != nullptr
    int Add(const char* pszText);
    // Inserts a copy of the text before entry i.
    // REQUIRES: 0 <= i <= Size() and pszText != nullptr
    void Insert(int i, const char* pszText);
    // Deletes the string and closes the gap; returns the new size.
    // REQUIRES: 0 <= i < Size()
    int Delete(int i);
    void DeleteAll();

    // The index of the first entry equal to the text (by CString::Compare), or -1.
    int Find(const char* pszText, bool bIgnoreCase = false) const;

    CString* const* begin() const { return m_vStrings.begin(); }
    CString* const* end() const { return m_vStrings.end(); }

private:
    TPtrArray<CString> m_vStrings;   // the strings, owned; never null
};
