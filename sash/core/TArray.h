// TArray: a CArray of plain values (trivially copyable items).
#pragma once

#include "sash/core/Array.h"

#include <type_traits>

template <class T>
class TArray : public CArray
{
    // CArray is told only the size of an item, not its type, so it has no way to run a copy
    // constructor or destructor of T.
    static_assert(std::is_trivially_copyable_v<T>, "TArray holds plain values");

public:
    TArray() : CArray(sizeof(T)) {}

    T& operator[](int i) { return *static_cast<T*>(At(i)); }
    const T& operator[](int i) const { return *static_cast<const T*>(At(i)); }
    void Set(int i, const T& rItem) { CArray::Set(i, &rItem); }
    int Add(const T& rItem) { return CArray::Add(&rItem); }
    void Insert(int i, const T& rItem) { CArray::Insert(i, &rItem); }

    // The index of the first item equal to rItem, or -1.
    int Find(const T& rItem) const
    {
        // Compares with T's own ==, so a floating-point NaN is never found.
        for (int i = 0; i < Size(); ++i)
            if ((*this)[i] == rItem)
                return i;
        return -1;
    }

    // The cast comes before the addition in end(), so m_nSize counts items, not bytes: three
    // 4-byte items put end() 12 bytes past begin().
    T* begin() { return reinterpret_cast<T*>(m_pData); }
    T* end() { return begin() + m_nSize; }
    const T* begin() const { return reinterpret_cast<const T*>(m_pData); }
    const T* end() const { return begin() + m_nSize; }
};
