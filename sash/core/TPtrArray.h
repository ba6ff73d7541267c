// TPtrArray: a CArray of pointers. It owns the pointed-to objects only as its
// user decides: DeleteAll and DeleteAt delete objects, RemoveAll and Delete
// only drop the pointers. Null pointers are never stored.
#pragma once

#include "sash/core/Array.h"
#include "sash/core/Debug.h"

template <class T>
class TPtrArray : public CArray
{
public:
    TPtrArray() : CArray(sizeof(T*)) {}
    TPtrArray(const TPtrArray&) = default;   // copies the pointers, not the objects
    TPtrArray& operator=(const TPtrArray&) = default;

    T* At(int i) const
    {
        void* pSlot = CArray::At(i);
        return pSlot ? *static_cast<T**>(pSlot) : nullptr;
    }
    T* operator[](int i) const { return At(i); }

    // Returns the new index (-1 for a refused null pointer). REQUIRES: p != nullptr
    int Add(T* p)
    {
        ASSERT(p != nullptr);
        return p != nullptr ? CArray::Add(&p) : -1;
    }
    // REQUIRES: p != nullptr
    void Insert(int i, T* p)
    {
        GUARD(p != nullptr);
        CArray::Insert(i, &p);
    }
    // REQUIRES: p != nullptr
    void Set(int i, T* p)
    {
        GUARD(p != nullptr);
        CArray::Set(i, &p);
    }

    // The index of the entry holding p, or -1.
    int Find(const T* p) const
    {
        for (int i = 0; i < Size(); ++i)
            if (At(i) == p)
                return i;
        return -1;
    }

    // Deletes every pointed-to object and empties the array.
    void DeleteAll()
    {
        for (int i = 0; i < Size(); ++i)
            delete At(i);
        CArray::DeleteAll();
    }
    // Deletes the object at i and drops its pointer; returns the new size.
    // REQUIRES: (i >= 0) && (i < Size())
    int DeleteAt(int i)
    {
        GUARD((i >= 0) && (i < Size()), Size());
        delete At(i);
        return CArray::Delete(i);
    }
    // Empties the array without deleting the objects.
    void RemoveAll() { CArray::DeleteAll(); }

    T* const* begin() const { return reinterpret_cast<T* const*>(m_pData); }
    T* const* end() const { return begin() + m_nSize; }
};
