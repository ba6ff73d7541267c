// CSQLCursor: the records of one query of an SQL source, read forward once.
// The caller owns the cursor; the cursor owns its result and its column
// descriptors.
#pragma once

#include <cstdint>

class CRow;
class CSQLColumn;

class CSQLCursor
{
public:
    CSQLCursor() = default;
    CSQLCursor(const CSQLCursor&) = delete;
    CSQLCursor& operator=(const CSQLCursor&) = delete;
    virtual ~CSQLCursor() = default;

    virtual int ColumnCount() const = 0;
    // REQUIRES: (n >= 0) && (n < ColumnCount())
    virtual CSQLColumn& Column(int n) = 0;
    // Advances to the next record; false after the last one.
    virtual bool Fetch() = 0;
    // Copies the current record into the row's fields named by the column
    // descriptors. Throws CSQLException for a value the field cannot hold.
    virtual void GetRow(CRow& rRow) = 0;
    // The current record's value of result column n as a whole number
    // (a row version, a key); false when it is null or no whole number.
    // REQUIRES: (n >= 0) && (n < ColumnCount())
    virtual bool GetInteger(int n, int64_t& nValue) = 0;
};
