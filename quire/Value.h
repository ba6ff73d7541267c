// The engine's value vocabulary: the storage types (the machine images that
// rows hold), the column types declared by tables (each fixing a storage type,
// a length, a raw size and a default text format), the null marker `null`, and
// CValue, the typed value passed by value into and out of fields, indexes and
// where-comparisons. A CValue of type QRST_STRING owns a copy of its text.
#pragma once

#include <ctime>

// The condition of a check that always fails, for cases that must not occur:
// ASSERT(FALSE) reports "FALSE".
inline constexpr bool FALSE = false;

// The storage types, in stream order; their numbers are stored in files.
enum QRStgType : int
{
    QRST_NULL = 0,        // no value; only the type of a null CValue
    QRST_INT = 1,         // signed 32-bit integer
    QRST_DOUBLE = 2,      // IEEE-754 double
    QRST_CHAR = 3,        // one signed 8-bit character
    QRST_STRING = 4,      // NUL-terminated text
    QRST_BOOL = 5,        // one byte, 0 or 1
    QRST_TIME_T = 6,      // time_t kept as a signed 32-bit integer
    QRST_TIMESTAMP = 7,   // a CTimeStamp record
    QRST_POINTER = 8      // a memory address, never stored
};

// The column types, in stream order.
enum QRColType : int
{
    QRCT_INT = 0,
    QRCT_DOUBLE = 1,
    QRCT_CHAR = 2,
    QRCT_FXDSTR = 3,   // text inside the row's data block
    QRCT_VARSTR = 4,   // text in a heap block of its own
    QRCT_BOOL = 5,
    QRCT_IDENTITY = 6,   // an integer the table issues on insertion
    QRCT_DATETIME = 7,
    QRCT_DATE = 8,
    QRCT_TIME = 9,
    QRCT_TIMESTAMP = 10,
    QRCT_VOIDPTR = 11,
    QRCT_ROWPTR = 12,
    QRCT_ROWSETPTR = 13
};

// The storage type of a column type. A type outside 0 to 13 fails "FALSE"
// and yields QRST_NULL.
QRStgType StgTypeOf(QRColType eColType);
// The length a column of this type gets: nLength for the string types, 1 for
// QRCT_CHAR, else 0.
int ColTypeLength(QRColType eColType, int nLength);
// The bytes a column of this type needs before rounding: 4, 8, 1, nLength + 1
// for QRCT_FXDSTR, 0 for QRCT_VARSTR and the pointer types, 16 for a
// timestamp. -1 (after "FALSE") for a type outside 0 to 13.
int ColTypeRawSize(QRColType eColType, int nLength);
// The default text format of a column type ("No|Yes" for QRCT_BOOL), or
// nullptr (after "FALSE") for a type outside 0 to 13.
const char* DefaultFormat(QRColType eColType);

// The null marker: assigning `null` to a field makes it null, comparing a
// field with `null` asks whether it is null.
class CNull
{
};
extern const CNull null;

// A typed value. Every constructor but the one from `null` gives a non-null
// value; `m_eType` says which member of the union is meaningful.
class CValue
{
public:
    CValue(const CNull&) : m_eType(QRST_NULL), m_bNull(true), m_pValue(nullptr) {}
    CValue(int iValue) : m_eType(QRST_INT), m_bNull(false), m_iValue(iValue) {}
    CValue(double dValue) : m_eType(QRST_DOUBLE), m_bNull(false), m_dValue(dValue) {}
    CValue(char cValue) : m_eType(QRST_CHAR), m_bNull(false), m_cValue(cValue) {}
    // Copies the text. REQUIRES: pszValue != nullptr
    CValue(const char* pszValue);
    CValue(bool bValue) : m_eType(QRST_BOOL), m_bNull(false), m_bValue(bValue) {}
    CValue(time_t tValue) : m_eType(QRST_TIME_T), m_bNull(false), m_tValue(tValue) {}
    CValue(void* pValue) : m_eType(QRST_POINTER), m_bNull(false), m_pValue(pValue) {}
    CValue(const CValue& rOther);
    CValue(CValue&& rOther) noexcept;
    CValue& operator=(const CValue& rOther);
    CValue& operator=(CValue&& rOther) noexcept;
    ~CValue();

    QRStgType m_eType;   // QRST_NULL for a null value
    bool m_bNull;        // true for a null value
    union
    {
        int m_iValue;       // QRST_INT
        double m_dValue;    // QRST_DOUBLE
        char m_cValue;      // QRST_CHAR
        char* m_pszValue;   // QRST_STRING; owned
        bool m_bValue;      // QRST_BOOL
        time_t m_tValue;    // QRST_TIME_T
        void* m_pValue;     // QRST_POINTER; not owned
    };

private:
    void TakeMembers(const CValue& rOther);   // type, flag and union, text not copied
    void CopyFrom(const CValue& rOther);      // the same, with the text duplicated
    void Release();                           // frees the text; leaves a null value
};
