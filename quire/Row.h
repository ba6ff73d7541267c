// CRow: one row of one table. A row is one block: the row object, then its
// field objects, then its data block (one slot per column, in column order,
// of the column's allocation size); a field finds its row and its column
// from its place in that block. The row owns its block and, through its
// fields, the texts of its variable-length columns. It belongs to whoever
// created it until a table takes it with InsertRow; from then on the table
// owns it. The blocks of the rows a table makes come from the table's own
// block pool, so that the hundreds of thousands of rows of a big club cost
// no heap header each, lie side by side and go back together when the
// table lets all of them go at once.
#pragma once

#include "quire/ImageForm.h"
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

    // A free row laid out for the table's current columns, in a block of
    // the table's pool: every value zero, no field modified, every field
    // null exactly when bNull is true.
    static std::unique_ptr<CRow> Create(CTable& rTable, bool bNull = false);
    // The same in a block of the process-wide pools, for a row the table
    // keeps beside its rows (its null row, a deleted row's key).
    static std::unique_ptr<CRow> CreateAside(CTable& rTable, bool bNull = false);
    CRow(const CRow&) = delete;
    CRow& operator=(const CRow&) = delete;
    ~CRow();
    // A row is made only in a block of its own size, by the functions above.
    static void* operator new(size_t) = delete;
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

    // The row image on a stream; both leave the state EXISTING. Write writes
    // the current form. Read checks the image before it changes the row: a
    // null flag other than 0 or 1, a bool other than 0 or 1, a fixed text
    // without a NUL in its slot (within its column's length in the form of
    // version 1), a text that is not UTF-8 or longer than its column in
    // characters, or a text after the data block whose length is negative,
    // beyond what its column can hold or the remaining bytes, or without its
    // NUL raises the stream's format error, and the row keeps its old values.
    void Read(CStream& rStream);
    void Write(CStream& rStream);
    // Read for an image of the given form. A form holding fewer columns than
    // the row fills the others from pDefaults.
    // REQUIRES: rForm.Columns(ColumnCount()) <= ColumnCount(), and pDefaults
    // a row of the same table when it is less
    void Read(CStream& rStream, const ImageForm& rForm, const CRow* pDefaults);

    // The bytes of the smallest image of a row of this layout: null flags,
    // data block and an empty text for each variable text.
    uint32_t MinImageSize() const;

    // The stream error of an image that is not what a writer produces.
    static constexpr int FORMAT_ERROR = 5;

private:
    friend class CField;
    friend class CTable;

    // How a new row's data block starts.
    enum class EData
    {
        ZERO,    // every value zero
        UNSET    // as the pool left it: only for a row a read fills at once
    };

    CRow(CTable& rTable, bool bNull, EData eData);
    // A row made in pBlock, which it owns from now on.
    static std::unique_ptr<CRow> Make(CTable& rTable, void* pBlock, bool bNull, EData eData);
    // A row of the table for Read to fill, from the table's pool.
    static std::unique_ptr<CRow> CreateForRead(CTable& rTable);
    // The texts the row's fields own go back; the row's block stays.
    void FreeTexts();
    // Takes every value of rFrom, a row of a table of the same columns,
    // unchecked, through its image. In a row of the table each field whose
    // value was not exactly the same is marked modified (the others keep
    // their marks) and the row updated. Returns whether a value that counts
    // as a change (one of a column not transient) differed.
    bool TakeValues(CRow& rFrom);

    CField* Fields() const;
    std::byte* DataBlock() const;
    std::byte* Slot(int n) const;   // column n's slot in the data block
    uint32_t DataSize() const;
    // Raises the format error unless the first nColumns slots of a data
    // block image are ones a row can hold.
    void CheckDataImage(CStream& rStream, const std::byte* pData, int nColumns, ImageForm::Text eText) const;

    CTable& m_oTable;   // the table the row was created for
    int m_nColumns;     // fields in the block, after the row object
    int m_nStatus;      // change state; 0 while free
};
