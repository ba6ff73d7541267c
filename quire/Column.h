// CColumn: the definition of one column of one table: its name, column and
// storage types, length, the bytes it occupies in every row, its flags, the
// table and column a foreign key refers to, and its index. The column owns its
// index; it refers to its table and to a referred table without owning them.
#pragma once

#include "quire/Value.h"
#include "sash/core/String.h"

#include <memory>

class CTable;
class CIndex;

class CColumn
{
public:
    // Column flags, bits of Flags().
    enum
    {
        NULLABLE = 0x01,         // the field may be set null
        UNIQUE = 0x02,           // no two rows hold the same value; indexed
        FOREIGN_KEY = 0x04,      // every value exists in the referred column
        PRIMARY_KEY = 0x08,      // identifies the row in SQL updates
        READ_ONLY = 0x10,        // not assignable while the row is in a table
        TRANSIENT = 0x20,        // changes are not counted; left out of SQL
        DATE_ONLY = 0x40,        // a date and time column whose values are days (local midnight)
        CASE_SENSITIVE = 0x100   // texts compare byte by byte
    };

    // An ordinary column. The allocation size is nRawSize rounded up to a
    // multiple of 4.
    // REQUIRES: pszName != NULL; eColType is 0 to 13; the invariants of the
    // flags (not nullable and unique, not nullable and primary key, no
    // FOREIGN_KEY, pointer columns transient)
    CColumn(CTable& rTable, const char* pszName, QRColType eColType, int nLength, int nRawSize, int nFlags);
    // A foreign-key column referring to column nFKColumn (rFKColumn) of
    // rFKTable: type, length and size come from the referred column, an
    // identity becoming a plain QRCT_INT.
    // REQUIRES: pszName != NULL; nFlags holds FOREIGN_KEY; the referred column
    // is not of pointer storage and occupies bytes; not nullable and unique
    CColumn(CTable& rTable, const char* pszName, CTable& rFKTable, int nFKColumn, const CColumn& rFKColumn, int nFlags);
    CColumn(const CColumn&) = delete;
    CColumn& operator=(const CColumn&) = delete;
    virtual ~CColumn();

    CTable& Table() const { return m_oTable; }
    const char* Name() const { return m_strName; }
    QRColType ColType() const { return m_eColType; }
    QRStgType StgType() const { return m_eStgType; }
    int Length() const { return m_nLength; }
    int AllocSize() const { return m_nAllocSize; }
    int Flags() const { return m_nFlags; }

    bool Nullable() const { return (m_nFlags & NULLABLE) != 0; }
    bool Unique() const { return (m_nFlags & UNIQUE) != 0; }
    bool ForeignKey() const { return (m_nFlags & FOREIGN_KEY) != 0; }
    bool PrimaryKey() const { return (m_nFlags & PRIMARY_KEY) != 0; }
    bool ReadOnly() const { return (m_nFlags & READ_ONLY) != 0; }
    bool Transient() const { return (m_nFlags & TRANSIENT) != 0; }
    bool CaseSensitive() const { return (m_nFlags & CASE_SENSITIVE) != 0; }
    // Whether the column holds days rather than moments: a QRCT_DATE column,
    // or a QRCT_DATETIME one marked DATE_ONLY. An SQL database keeps its
    // values as dates.
    bool DateOnly() const
    {
        return m_eColType == QRCT_DATE || (m_eColType == QRCT_DATETIME && (m_nFlags & DATE_ONLY) != 0);
    }

    CTable* FKTable() const { return m_pFKTable; }
    int FKColumn() const { return m_nFKColumn; }

    CIndex* Index() const { return m_pIndex.get(); }
    // Destroys the current index and keeps the new one (which may be null).
    // Only the table calls it.
    void SetIndex(std::unique_ptr<CIndex> pIndex);

    // The characters a value needs in a fixed-width listing: by storage type
    // for the debug dump (at least 5 for a nullable column), else by column
    // type; -1 after "FALSE" for an unknown type.
    int DisplayWidth(bool bDebug) const;

private:
    void CheckInvariants() const;   // the checks both constructors share
    int DebugWidth() const;
    int ListWidth() const;

    CTable& m_oTable;                   // owner of the column; not owned
    CString m_strName;                  // compared exactly by FindColumn
    QRColType m_eColType;               // as declared
    QRStgType m_eStgType;               // derived from the column type
    int m_nLength;                      // max characters; 1 for QRCT_CHAR; else 0
    int m_nAllocSize;                   // bytes in each row's data block
    int m_nFlags;                       // bit set of the flags above
    CTable* m_pFKTable;                 // referred table, or null; not owned
    int m_nFKColumn;                    // referred column position, or -1
    std::unique_ptr<CIndex> m_pIndex;   // the column's index, or null; owned
};
