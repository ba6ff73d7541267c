// CRow: one row of one table. A row owns one zero-filled heap block holding
// its field objects followed by its data block (one slot per column, in
// column order, of the column's allocation size), and through its fields the
// texts of its variable-length columns. It belongs to whoever created it
// until a table takes it with InsertRow; from then on the table owns it.
// Rows made with new, and every row's block, come from the block pools, so
// that the hundreds of thousands of rows of a big club cost no heap header
// each and the rows of one table lie side by side.
#pragma once

#include "sash/core/BlockPool.h"

#include <cstddef>
#include <cstdint>
#include <memory>

class CTable;
class CField;
class CStream;

class CRow
{
public:
    // Change state, bits of Status().
    enum
    {
        EXISTING = 0x01,   // in the table, unchanged since the last reset
        INSERTED = 0x02,   // inserted as new since the last reset
        UPDATED = 0x04     // a counted change was made to a field
    };

    // A free row laid out for the table's current columns: every value zero,
    // no field modified, every field null exactly when bNull is true.
    explicit CRow(CTable& rTable, bool bNull = false);
    CRow(const CRow&) = delete;
    CRow& operator=(const CRow&) = delete;
    ~CRow();
    static void* operator new(size_t nSize) { return CBlockPool::Allocate(nSize); }
    static void operator delete(void* pRow) { CBlockPool::Free(pRow); }

    CTable& Table() const { return m_oTable; }
    bool InTable() const { return m_nStatus != 0; }
    int Status() const { return m_nStatus; }
    int ColumnCount() const { return m_nColumns; }

    // REQUIRES: (n >= 0) && (n < m_nColumns); after a failed check the
    // nearest field, or in a row without fields a spare null field that
    // belongs to no row of any table.
    CField& operator[](int n) const;

    // The table's change-state operations.
    void SetExisting() { m_nStatus = EXISTING; }
    void SetInserted() { m_nStatus = INSERTED; }
    void SetUpdated() { m_nStatus |= UPDATED; }
    // The table's own while it rewrites a row's values unchecked and
    // uncounted (a new identity, values merged from a database): the row
    // reads as free until its state is put back.
    void SetFree() { m_nStatus = 0; }
    void SetStatus(int nStatus) { m_nStatus = nStatus; }
    // The state to exactly EXISTING and every field's modified flag cleared.
    void ResetModified();
    bool Inserted() const { return (m_nStatus & INSERTED) != 0; }
    bool Updated() const { return (m_nStatus & UPDATED) != 0; }

    // The row image on a stream; both leave the state EXISTING. Read checks
    // the image before it changes the row: a null flag other than 0 or 1, a
    // bool other than 0 or 1, a fixed text without a NUL within its column's
    // length, or a variable text whose length is negative, longer than its
    // column, beyond the remaining bytes or without its NUL raises the
    // stream's format error, and the row keeps its old values.
    void Read(CStream& rStream);
    void Write(CStream& rStream);

    // The bytes of the smallest image of a row of this layout: null flags,
    // data block and an empty text for each variable text.
    uint32_t MinImageSize() const;

    // The stream error of an image that is not what a writer produces.
    static constexpr int FORMAT_ERROR = 5;

private:
    CField* Fields() const;
    std::byte* DataBlock() const;
    uint32_t DataSize() const;
    int VarTextCount() const;
    // Raises the format error unless the data block image is one a row can hold.
    void CheckDataImage(CStream& rStream, const std::byte* pData) const;

    struct CBlockFree
    {
        void operator()(std::byte* pBlock) const { CBlockPool::Free(pBlock); }
    };

    CTable& m_oTable;                                   // the table the row was created for
    std::unique_ptr<std::byte, CBlockFree> m_pFields;   // field objects, then the data block
    int m_nColumns;                                     // fields in the block
    int m_nStatus;                                      // change state; 0 while free
};
