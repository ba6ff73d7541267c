/*
 * Keeps an array of heap strings that belong to it. Text enters through Insert, which Add and copy
 * assignment also use, so each entry is a fresh string. Moves swap the pointer arrays and copy no
 * text.
 */
#include "sash/core/StrArray.h"

#include "sash/core/Debug.h"

#include <memory>
#include <utility>

CStrArray::CStrArray(const CStrArray& vOther)
{
    *this = vOther;
}

CStrArray::CStrArray(CStrArray&& vOther) noexcept
{
    m_vStrings.Swap(vOther.m_vStrings);
}

CStrArray& CStrArray::operator=(const CStrArray& vOther)
{
    // Without this test DeleteAll would destroy the strings about to be copied.
    if (this == &vOther)
        return *this;
    DeleteAll();
    m_vStrings.Reserve(vOther.Size());
    for (const CString* pString : vOther)
        Add(*pString);
    return *this;
}

CStrArray& CStrArray::operator=(CStrArray&& vOther) noexcept
{
    if (this != &vOther)
    {
        // The old strings go first, so the swap does not hand them to vOther.
        DeleteAll();
        m_vStrings.Swap(vOther.m_vStrings);
    }
    return *this;
}

CStrArray::~CStrArray()
{
    DeleteAll();
}

CString& CStrArray::At(int i)
{
    // The cast is sound because this object is not const, nor is the fallback string the const
    // version may return.
    return const_cast<CString&>(std::as_const(*this).At(i));
}

// A bad index has been reported by the check; the caller gets an empty
// string of no entry rather than a null reference.
const CString& CStrArray::At(int i) const
{
    const CString* pString = m_vStrings.At(i);
    if (pString != nullptr)
        return *pString;
    static CString s_strNone;
    // Cleared on each use, because a caller of the non-const At may have written to it. All bad
    // indexes share this one string.
    s_strNone = "";
    return s_strNone;
}

int CStrArray::Add(const char* pszText)
{
    Insert(Size(), pszText);
    return Size() - 1;
}

void CStrArray::Insert(int i, const char* pszText)
{
    ASSERT((i >= 0) && (i <= Size()));
    GUARD(pszText != nullptr);
    if (i < 0 || i > Size())
        return;
    // The unique_ptr frees the string if the array's Insert throws, so release comes only after
    // it.
    auto pString = std::make_unique<CString>(pszText);
    m_vStrings.Insert(i, pString.get());
    pString.release();   // the array holds it now
}

int CStrArray::Delete(int i)
{
    GUARD((i >= 0) && (i < Size()), Size());
    return m_vStrings.DeleteAt(i);
}

void CStrArray::DeleteAll()
{
    m_vStrings.DeleteAll();
}

int CStrArray::Find(const char* pszText, bool bIgnoreCase) const
{
    GUARD(pszText != nullptr, -1);
    // A linear search from the front, so of equal entries the lowest index is returned.
    for (int i = 0; i < Size(); ++i)
        if (At(i).Compare(pszText, bIgnoreCase) == 0)
            return i;
    return -1;
}
