// CArray: a growable array of fixed-size items copied in and out byte for
// byte. It owns its block, not anything the items point to. Growth is linear:
// an allocation is always rounded up to a multiple of 4 items.
#pragma once

class CArray
{
public:
    // REQUIRES: nItemSize > 0
    explicit CArray(int nItemSize);
    CArray(const CArray& rOther);
    CArray& operator=(const CArray& rOther);
    virtual ~CArray();

    // Makes room for at least nItems; never shrinks.
    virtual void Reserve(int nItems);

    int Size() const { return m_nSize; }
    int AllocSize() const { return m_nAllocSize; }
    // The address of item i. REQUIRES: 0 <= i < Size()
    void* At(int i) const;
    // The item may be one of the array's own (it is copied before anything
    // moves). REQUIRES: 0 <= i < Size() and pItem != nullptr
    void Set(int i, const void* pItem);
    // Appends a copy of the item; returns its index. REQUIRES: pItem != nullptr
    int Add(const void* pItem);
    // REQUIRES: 0 <= i <= Size() and pItem != nullptr
    void Insert(int i, const void* pItem);
    // Closes the gap; returns the new size. REQUIRES: 0 <= i < Size()
    int Delete(int i);
    // Releases the block and empties the array.
    void DeleteAll();
    // Exchanges blocks and sizes with an array of the same item size.
    // REQUIRES: the item sizes are equal
    void Swap(CArray& rOther) noexcept;

protected:
    // True when pItem points into the block (an item of this array).
    bool Holds(const void* pItem) const;

    char* m_pData;      // the items; null until the first reservation
    int m_nSize;        // items in use
    int m_nAllocSize;   // items the block can hold; a multiple of 4
    int m_nItemSize;    // bytes per item, fixed at construction
};
