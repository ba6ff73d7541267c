/*
 * Fixes what a column is when it is built, either from a declared type or from the column a
 * foreign key refers to, and works out how wide its values print. Both constructors settle type,
 * length and size in their initialisers, check what is particular to their kind, and end with the
 * shared checks. Of the two types kept, the storage type decides the debug width and the declared
 * type the list width.
 */
#include "quire/Column.h"

#include "quire/Index.h"
#include "sash/core/Debug.h"

#include <cstddef>

// Adding 3 and clearing the low two bits rounds the size up: 5 becomes 8, while 4 and 0 stay as
// they are.
CColumn::CColumn(CTable& rTable, const char* pszName, QRColType eColType, int nLength, int nRawSize, int nFlags)
    : m_oTable(rTable), m_strName(pszName ? pszName : ""), m_eColType(eColType), m_eStgType(StgTypeOf(eColType)),
      m_nLength(nLength), m_nAllocSize((nRawSize + 3) & ~3), m_nFlags(nFlags), m_pFKTable(nullptr), m_nFKColumn(-1)
{
    ASSERT(pszName != NULL);
    ASSERT(!(Nullable() && PrimaryKey()));
    ASSERT(!ForeignKey());
    CheckInvariants();
}

// The size is copied without rounding, as the referred column's own constructor has already
// settled it.
CColumn::CColumn(CTable& rTable, const char* pszName, CTable& rFKTable, int nFKColumn, const CColumn& rFKColumn,
                 int nFlags)
    : m_oTable(rTable), m_strName(pszName ? pszName : ""),
      m_eColType(rFKColumn.ColType() == QRCT_IDENTITY ? QRCT_INT : rFKColumn.ColType()),
      m_eStgType(rFKColumn.StgType()), m_nLength(rFKColumn.Length()), m_nAllocSize(rFKColumn.AllocSize()),
      m_nFlags(nFlags), m_pFKTable(&rFKTable), m_nFKColumn(nFKColumn)
{
    ASSERT(pszName != NULL);
    ASSERT(ForeignKey());
    ASSERT(m_eStgType != QRST_POINTER);
    ASSERT(m_nAllocSize > 0);
    CheckInvariants();
}

CColumn::~CColumn() = default;

void CColumn::CheckInvariants() const
{
    ASSERT(m_eStgType != QRST_NULL);
    ASSERT(!(Nullable() && Unique()));
    ASSERT(!((m_eStgType == QRST_POINTER) && (!Transient())));
}

// The assignment destroys the former index, so a pointer obtained earlier from Index() must not be
// used afterwards.
void CColumn::SetIndex(std::unique_ptr<CIndex> pIndex)
{
    m_pIndex = std::move(pIndex);
}

int CColumn::DisplayWidth(bool bDebug) const
{
    return bDebug ? DebugWidth() : ListWidth();
}

int CColumn::DebugWidth() const
{
    int nWidth;
    switch (m_eStgType)
    {
    case QRST_INT:
        nWidth = 10;
        break;
    case QRST_DOUBLE:
        nWidth = 15;
        break;
    case QRST_CHAR:
        nWidth = 1;
        break;
    case QRST_STRING:
        nWidth = m_nLength;
        break;
    case QRST_BOOL:
        nWidth = 1;
        break;
    case QRST_TIME_T:
        nWidth = 17;
        break;
    case QRST_TIMESTAMP:
        nWidth = 17;
        break;
    case QRST_POINTER:
        nWidth = 10;
        break;
    default:
        ASSERT(FALSE);
        return -1;
    }
    // The marker only widens narrow columns: a nullable QRST_BOOL gets 5 instead of 1, a nullable
    // QRST_DOUBLE keeps 15.
    const int nNullWidth = Nullable() ? 5 : 0;   // room for the null marker
    return (nWidth > nNullWidth) ? nWidth : nNullWidth;
}

int CColumn::ListWidth() const
{
    switch (m_eColType)
    {
    case QRCT_INT:
    case QRCT_IDENTITY:
        return 10;
    case QRCT_DOUBLE:
        return 15;
    case QRCT_CHAR:
    case QRCT_BOOL:
        return 1;
    case QRCT_FXDSTR:
    case QRCT_VARSTR:
        return m_nLength;
    case QRCT_DATETIME:
    case QRCT_TIMESTAMP:
        return 17;
    case QRCT_DATE:
    case QRCT_TIME:
        return 8;
    case QRCT_VOIDPTR:
    case QRCT_ROWPTR:
    case QRCT_ROWSETPTR:
        return 8;
    }
    ASSERT(FALSE);
    return -1;
}
