/*
 * Maps each column type to its storage type, raw size and default format through one table, and
 * manages the text a CValue may own. A string value holds its own heap copy; the other types are
 * plain members. Copying duplicates the text, moving hands it over and leaves the source null, and
 * both assignments release the old text first.
 */
#include "quire/Value.h"

#include "sash/core/Debug.h"

#include <cstring>
#include <utility>

const CNull null;

namespace
{
struct ColTypeInfo
{
    QRStgType eStgType;
    int nRawSize;            // -1 for a text held in the row: length + 1
    const char* pszFormat;   // the default text format
};

// Indexed by column type.
const ColTypeInfo s_aColTypes[] = {
    {QRST_INT, 4, "%d"},                         // QRCT_INT
    {QRST_DOUBLE, 8, "%.2f"},                    // QRCT_DOUBLE
    {QRST_CHAR, 1, "%c"},                        // QRCT_CHAR
    {QRST_STRING, -1, "%s"},                     // QRCT_FXDSTR
    {QRST_STRING, 0, "%s"},                      // QRCT_VARSTR
    {QRST_BOOL, 1, "No|Yes"},                    // QRCT_BOOL
    {QRST_INT, 4, "%d"},                         // QRCT_IDENTITY
    {QRST_TIME_T, 4, "%d/%m/%y %H:%M:%S"},       // QRCT_DATETIME
    {QRST_TIME_T, 4, "%d/%m/%y"},                // QRCT_DATE
    {QRST_TIME_T, 4, "%H:%M:%S"},                // QRCT_TIME
    {QRST_TIMESTAMP, 16, "%d/%m/%y %H:%M:%S"},   // QRCT_TIMESTAMP
    {QRST_POINTER, 0, "%p"},                     // QRCT_VOIDPTR
    {QRST_POINTER, 0, "%p"},                     // QRCT_ROWPTR
    {QRST_POINTER, 0, "%p"},                     // QRCT_ROWSETPTR
};

// The type is the index into the table, so the entries must keep the order of the enumeration. A
// type out of range gives null after the assertion, which each caller turns into its own fallback.
const ColTypeInfo* Info(QRColType eColType)
{
    if ((eColType >= QRCT_INT) && (eColType <= QRCT_ROWSETPTR))
        return &s_aColTypes[eColType];
    ASSERT(FALSE);
    return nullptr;
}

char* CopyText(const char* pszText)
{
    const size_t nSize = std::strlen(pszText) + 1;
    char* pszCopy = new char[nSize];
    std::memcpy(pszCopy, pszText, nSize);
    return pszCopy;
}
}   // namespace

QRStgType StgTypeOf(QRColType eColType)
{
    const ColTypeInfo* pInfo = Info(eColType);
    return pInfo ? pInfo->eStgType : QRST_NULL;
}

int ColTypeLength(QRColType eColType, int nLength)
{
    // A character has length 1 whatever nLength says; of the rest, just the types stored as
    // strings keep the length given.
    if (eColType == QRCT_CHAR)
        return 1;
    return (StgTypeOf(eColType) == QRST_STRING) ? nLength : 0;
}

int ColTypeRawSize(QRColType eColType, int nLength)
{
    const ColTypeInfo* pInfo = Info(eColType);
    if (pInfo == nullptr)
        return -1;
    // A fixed text of length 10 takes 11 bytes with its NUL, while an integer takes 4 and nLength
    // is ignored. The -1 above means an unknown type, not the table's marker.
    return (pInfo->nRawSize < 0) ? nLength + 1 : pInfo->nRawSize;
}

const char* DefaultFormat(QRColType eColType)
{
    const ColTypeInfo* pInfo = Info(eColType);
    return pInfo ? pInfo->pszFormat : nullptr;
}

CValue::CValue(const char* pszValue) : m_eType(QRST_STRING), m_bNull(false), m_pszValue(nullptr)
{
    ASSERT(pszValue != nullptr);
    // A null pointer becomes an empty text, so a string value made here has a block to copy and
    // delete.
    m_pszValue = CopyText(pszValue ? pszValue : "");
}

CValue::CValue(const CValue& rOther) : m_eType(QRST_NULL), m_bNull(true), m_pValue(nullptr)
{
    CopyFrom(rOther);
}

// Starts as a null value because the move assignment releases what this object holds before taking
// the other's members.
CValue::CValue(CValue&& rOther) noexcept : m_eType(QRST_NULL), m_bNull(true), m_pValue(nullptr)
{
    *this = std::move(rOther);
}

CValue& CValue::operator=(const CValue& rOther)
{
    // Without this test, assigning a value to itself would delete the text it is about to copy.
    if (this != &rOther)
    {
        Release();
        CopyFrom(rOther);
    }
    return *this;
}

CValue& CValue::operator=(CValue&& rOther) noexcept
{
    if (this != &rOther)
    {
        Release();
        TakeMembers(rOther);
        rOther.m_eType = QRST_NULL;   // the text, if any, has moved here
        rOther.m_bNull = true;
        rOther.m_pValue = nullptr;
    }
    return *this;
}

CValue::~CValue()
{
    Release();
}

void CValue::TakeMembers(const CValue& rOther)
{
    m_eType = rOther.m_eType;
    m_bNull = rOther.m_bNull;
    switch (m_eType)
    {
    case QRST_INT:
        m_iValue = rOther.m_iValue;
        break;
    case QRST_DOUBLE:
        m_dValue = rOther.m_dValue;
        break;
    case QRST_CHAR:
        m_cValue = rOther.m_cValue;
        break;
    case QRST_STRING:
        m_pszValue = rOther.m_pszValue;
        break;
    case QRST_BOOL:
        m_bValue = rOther.m_bValue;
        break;
    case QRST_TIME_T:
        m_tValue = rOther.m_tValue;
        break;
    default:
        m_pValue = rOther.m_pValue;
        break;
    }
}

void CValue::CopyFrom(const CValue& rOther)
{
    TakeMembers(rOther);
    // TakeMembers copies just the pointer; a string needs its own block, or both values would
    // delete the same one.
    if (m_eType == QRST_STRING)
        m_pszValue = CopyText(rOther.m_pszValue);
}

void CValue::Release()
{
    // Matches the new[] in CopyText. The value ends as null, so a second release deletes nothing.
    if (m_eType == QRST_STRING)
        delete[] m_pszValue;
    m_eType = QRST_NULL;
    m_bNull = true;
    m_pValue = nullptr;
}
