#include "quire/Field.h"

#include "quire/Column.h"
#include "quire/Row.h"
#include "quire/RowLayout.h"
#include "quire/Table.h"
#include "sash/core/Collation.h"
#include "sash/core/Debug.h"
#include "sash/core/Utf8.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <string>

namespace
{
template <class T>
int Order(const T& rLeft, const T& rRight)
{
    return (rLeft < rRight) ? -1 : ((rRight < rLeft) ? 1 : 0);
}

// The text for false comes before the first '|', the text for true after it.
std::string BoolText(const char* pszFormat, bool bValue)
{
    const char* pszBar = std::strchr(pszFormat, '|');
    return bValue ? std::string(pszBar + 1) : std::string(pszFormat, pszBar);
}

std::string FormatTm(const char* pszFormat, const struct tm& rTm)
{
    char szText[100];
    if (std::strftime(szText, sizeof(szText), pszFormat, &rTm) == 0)
        szText[0] = '\0';
    return szText;
}

// Converts to the local calendar; a time the library cannot convert gives
// an empty text.
std::string FormatLocalTime(const char* pszFormat, time_t tValue)
{
    struct tm oTm;
    if (localtime_r(&tValue, &oTm) == nullptr)
        return std::string();
    return FormatTm(pszFormat, oTm);
}

std::string PrintF(const char* pszFormat, auto oValue)
{
    CString strText;
    strText.Format(pszFormat, oValue);
    return strText.c_str();
}

const char s_szDebugTime[] = "%d/%m/%y %H:%M:%S";

char* CopyOf(const char* pszText)
{
    const size_t nSize = std::strlen(pszText) + 1;
    char* pszCopy = new char[nSize];
    std::memcpy(pszCopy, pszText, nSize);
    return pszCopy;
}
}   // namespace

static_assert(sizeof(CField) <= 16, "a field is its position, its three flags and its value pointer");

// The row object lies just before its first field, and the field at
// position n is the row's n-th.
CRow& CField::Row() const
{
    const CField* pFirst = this - m_nColumn;
    return *std::launder(
        reinterpret_cast<CRow*>(reinterpret_cast<std::byte*>(const_cast<CField*>(pFirst)) - sizeof(CRow)));
}

const CColumn& CField::Column() const
{
    return CRowLayout::Of(Row()).Column(m_nColumn);
}

// The checks below name the row and the column as their reports always have
// ("m_oColumn.StgType() == QRST_INT"); in this file those names stand for
// the derived row and column.
#define m_oRow Row()
#define m_oColumn Column()


char CField::s_szNoText[1] = {'\0'};

void CField::FreeText()
{
    if (m_pValue != s_szNoText)
        delete[] static_cast<char*>(m_pValue);
}

char* CField::Slot() const
{
    return m_bLongText ? reinterpret_cast<char*>(m_oRow.Slot(m_nColumn)) : static_cast<char*>(m_pValue);
}

void CField::CopyImage(const CField& rFrom)
{
    GUARD(&rFrom.m_oColumn == &m_oColumn);
    m_bNull = rFrom.m_bNull;
    if (HasOwnText())
    {
        TakeText(rFrom.m_pValue == s_szNoText ? s_szNoText : CopyOf(rFrom.Text()));
        return;
    }
    if (!InSlot())
    {
        m_pValue = rFrom.m_pValue;
        return;
    }
    std::memcpy(Slot(), rFrom.Slot(), static_cast<size_t>(m_oColumn.AllocSize()));
    if (m_oColumn.ColType() == QRCT_FXDSTR)
        TakeFixedText(rFrom.m_bLongText ? CopyOf(rFrom.Text()) : nullptr);
}

void CField::TakeFixedText(char* pszLongText)
{
    char* const pSlot = Slot();
    if (m_bLongText)
        delete[] static_cast<char*>(m_pValue);
    m_bLongText = pszLongText != nullptr;
    m_pValue = m_bLongText ? pszLongText : pSlot;
}

void CField::TakeText(char* pszText)
{
    FreeText();
    m_pValue = pszText;
}

bool CField::InSlot() const
{
    return m_oColumn.AllocSize() > 0;
}

// Copies no more than the slot holds, so a getter of the wrong type never
// reads past the slot; the rest of the value stays zero.
template <class T>
T CField::ReadSlot() const
{
    T oValue{};
    if (InSlot())
        std::memcpy(&oValue, m_pValue, std::min(sizeof(T), static_cast<size_t>(m_oColumn.AllocSize())));
    return oValue;
}

// ---- Getters ----

#define CHECK_GET(type) (CHECKED(m_bNull != true), CHECKED(m_oColumn.StgType() == type))

int CField::GetInt() const
{
    CHECK_GET(QRST_INT);
    return ReadSlot<int32_t>();
}

double CField::GetDouble() const
{
    CHECK_GET(QRST_DOUBLE);
    return ReadSlot<double>();
}

char CField::GetChar() const
{
    CHECK_GET(QRST_CHAR);
    return ReadSlot<char>();
}

const char* CField::GetString() const
{
    CHECK_GET(QRST_STRING);
    return (m_oColumn.StgType() == QRST_STRING) ? Text() : "";
}

bool CField::GetBool() const
{
    CHECK_GET(QRST_BOOL);
    return ReadSlot<uint8_t>() != 0;
}

time_t CField::GetTimeT() const
{
    CHECK_GET(QRST_TIME_T);
    return ReadSlot<int32_t>();
}

CTimeStamp CField::GetTimeStamp() const
{
    CHECK_GET(QRST_TIMESTAMP);
    return ReadSlot<CTimeStamp>();
}

#define CHECK_GET_PTR(type) (CHECKED(m_bNull != true), CHECKED(m_oColumn.ColType() == type))

void* CField::GetPtr() const
{
    CHECK_GET_PTR(QRCT_VOIDPTR);
    return Address();
}

CRow* CField::GetRowPtr() const
{
    CHECK_GET_PTR(QRCT_ROWPTR);
    return static_cast<CRow*>(Address());
}

CResultSet* CField::GetRowSetPtr() const
{
    CHECK_GET_PTR(QRCT_ROWSETPTR);
    return static_cast<CResultSet*>(Address());
}

const char* CField::Text() const
{
    return static_cast<const char*>(m_pValue);
}

void* CField::Address() const
{
    return (m_oColumn.StgType() == QRST_POINTER) ? m_pValue : nullptr;
}

CValue CField::GetValue() const
{
    if (m_bNull)
        return CValue(null);
    switch (m_oColumn.StgType())
    {
    case QRST_INT:
        return CValue(GetInt());
    case QRST_DOUBLE:
        return CValue(GetDouble());
    case QRST_CHAR:
        return CValue(GetChar());
    case QRST_STRING:
        return CValue(GetString());
    case QRST_BOOL:
        return CValue(GetBool());
    case QRST_TIME_T:
        return CValue(GetTimeT());
    case QRST_TIMESTAMP:
        return CValue(GetTimeStamp().ToTimeT());
    case QRST_POINTER:
        return CValue(Address());
    default:
        return CValue(null);
    }
}

// ---- Text ----

CString CField::Format(const char* pszFormat) const
{
    if (m_bNull)
        return CString();
    if (pszFormat == nullptr)
        pszFormat = DefaultFormat(m_oColumn.ColType());
    if (pszFormat == nullptr)
        return CString();
    return CString(FormatText(pszFormat).c_str());
}

std::string CField::FormatText(const char* pszFormat) const
{
    switch (m_oColumn.ColType())
    {
    case QRCT_INT:
    case QRCT_IDENTITY:
        return PrintF(pszFormat, GetInt());
    case QRCT_DOUBLE:
        return PrintF(pszFormat, GetDouble());
    case QRCT_CHAR:
        return PrintF(pszFormat, GetChar());
    case QRCT_FXDSTR:
    case QRCT_VARSTR:
        return GetString();
    case QRCT_BOOL:
        if (!CHECKED(strchr(pszFormat, '|') != NULL))
            pszFormat = DefaultFormat(QRCT_BOOL);
        return BoolText(pszFormat, GetBool());
    case QRCT_DATETIME:
    case QRCT_DATE:
    case QRCT_TIME:
        return FormatLocalTime(pszFormat, GetTimeT());
    case QRCT_TIMESTAMP:
        return FormatTm(pszFormat, GetTimeStamp().ToTm());
    case QRCT_VOIDPTR:
    case QRCT_ROWPTR:
    case QRCT_ROWSETPTR:
        return PrintF(pszFormat, Address());
    }
    return std::string();
}

// A control character (C0, DEL or C1) stands as one '.', whatever its bytes.
CString CField::DebugText() const
{
    const std::string strValue = m_bNull ? std::string("(null)") : DebugValue();
    std::string strText;
    strText.reserve(strValue.size());
    char32_t cp = 0;
    for (size_t n = 0; n < strValue.size();)
    {
        size_t nLength = CUtf8::Decode(strValue, n, cp);
        if (nLength == 0)
        {
            nLength = 1;
            cp = 0;   // not a character: shown as a control
        }
        if (cp < 0x20 || (cp >= 0x7F && cp < 0xA0))
            strText += '.';
        else
            strText.append(strValue, n, nLength);
        n += nLength;
    }
    return CString(strText.c_str());
}

std::string CField::DebugValue() const
{
    switch (m_oColumn.StgType())
    {
    case QRST_INT:
        return PrintF("%d", GetInt());
    case QRST_DOUBLE:
        return PrintF("%f", GetDouble());
    case QRST_CHAR:
        return std::string(1, GetChar());
    case QRST_STRING:
        return GetString();
    case QRST_BOOL:
        return BoolText("N|Y", GetBool());
    case QRST_TIME_T:
        return FormatLocalTime(s_szDebugTime, GetTimeT());
    case QRST_TIMESTAMP:
        return FormatTm(s_szDebugTime, GetTimeStamp().ToTm());
    case QRST_POINTER:
        return PrintF("%p", Address());
    default:
        return std::string();
    }
}

// ---- Equality and order ----

// A column that does not tell case apart sets aside case of any script, but
// not accents: "Évans" is another name than "Evans".
int CField::CompareText(const char* pszLeft, const char* pszRight) const
{
    if (m_oColumn.CaseSensitive())
        return Order(std::strcmp(pszLeft, pszRight), 0);
    return Order(CCollation::CompareIgnoringCase(pszLeft, pszRight), 0);
}

bool CField::operator==(const CValue& rValue) const
{
    if (m_bNull || rValue.m_bNull)
        return m_bNull && rValue.m_bNull;
    if (!CHECKED(m_oColumn.StgType() == rValue.m_eType))
        return false;
    switch (rValue.m_eType)
    {
    case QRST_INT:
        return GetInt() == rValue.m_iValue;
    case QRST_DOUBLE:
        return GetDouble() == rValue.m_dValue;
    case QRST_CHAR:
        return GetChar() == rValue.m_cValue;
    case QRST_STRING:
        return CompareText(GetString(), rValue.m_pszValue) == 0;
    case QRST_BOOL:
        return GetBool() == rValue.m_bValue;
    case QRST_TIME_T:
        return GetTimeT() == rValue.m_tValue;
    case QRST_POINTER:
        return Address() == rValue.m_pValue;
    default:
        ASSERT(FALSE);
        return false;
    }
}

int CField::Compare(const CValue& rValue) const
{
    if (m_bNull)
        return rValue.m_bNull ? 0 : -1;
    if (rValue.m_bNull)
        return 1;
    if (!CHECKED(m_oColumn.StgType() == rValue.m_eType))
        return 0;
    switch (rValue.m_eType)
    {
    case QRST_INT:
        return Order(GetInt(), rValue.m_iValue);
    case QRST_TIME_T:
        return Order(GetTimeT(), rValue.m_tValue);
    case QRST_DOUBLE:
        return Order(GetDouble(), rValue.m_dValue);
    case QRST_CHAR:
        return Order(static_cast<signed char>(GetChar()), static_cast<signed char>(rValue.m_cValue));
    case QRST_BOOL:
        return Order(GetBool(), rValue.m_bValue);
    case QRST_STRING:
        return CompareText(GetString(), rValue.m_pszValue);
    default:
        ASSERT(FALSE);
        return 0;
    }
}

int CField::Compare(const CField& rField) const
{
    if (!CHECKED(m_oColumn.StgType() == rField.m_oColumn.StgType()))
        return 0;
    // A timestamp has no value of its own kind to compare with.
    if ((m_oColumn.StgType() == QRST_TIMESTAMP) && !m_bNull && !rField.m_bNull)
    {
        ASSERT(FALSE);
        return 0;
    }
    return Compare(rField.GetValue());
}

// ---- Assignment ----

bool CField::CheckNotReadOnly() const
{
    return CHECKED(!(m_oRow.InTable() && m_oColumn.ReadOnly()));
}

bool CField::CheckNotIndexed() const
{
    return CHECKED(!(m_oRow.InTable() && (m_oColumn.Index() != NULL)));
}

bool CField::CheckForeignKey(int iValue) const
{
    CTable* pFKTable = m_oColumn.FKTable();
    if (!m_oColumn.ForeignKey() || (pFKTable == nullptr))
        return true;
    const int nFKColumn = m_oColumn.FKColumn();
    return CHECKED(pFKTable->SelectRow(nFKColumn, iValue) != NULL);
}

void CField::Validate(const CValue& rValue)
{
    if (m_oRow.InTable())
        m_oRow.Table().ValidateValue(m_oRow, m_nColumn, rValue, true);
}

void CField::CountChange()
{
    if (!m_oRow.InTable())
        return;
    // A transient value is not counted as a change to save, but a list
    // showing it is out of step all the same.
    if (m_oColumn.Transient())
    {
        m_oRow.Table().Changed();
        return;
    }
    m_bModified = true;
    m_oRow.SetUpdated();
    m_oRow.Table().CountUpdate();
}

// Steps after the checks, for the values held in the slot: an unchanged
// value stops; otherwise the hook sees it, it is stored and counted.
template <class T>
void CField::Store(const T& rNew, const CValue& rValue)
{
    if (!m_bNull && (ReadSlot<T>() == rNew))
        return;
    Validate(rValue);
    std::memcpy(m_pValue, &rNew, sizeof(T));
    m_bNull = false;
    CountChange();
}

#define CHECK_SET(type) (CHECKED(m_oColumn.StgType() == type) && CheckNotReadOnly() && CheckNotIndexed())

CField& CField::operator=(int iValue)
{
    if (CHECK_SET(QRST_INT) && CheckForeignKey(iValue))
        Store<int32_t>(iValue, CValue(iValue));
    return *this;
}

CField& CField::operator=(double dValue)
{
    if (CHECK_SET(QRST_DOUBLE))
        Store<double>(dValue, CValue(dValue));
    return *this;
}

CField& CField::operator=(char cValue)
{
    if (CHECK_SET(QRST_CHAR))
        Store<char>(cValue, CValue(cValue));
    return *this;
}

CField& CField::operator=(bool bValue)
{
    if (CHECK_SET(QRST_BOOL))
        Store<uint8_t>(bValue ? 1 : 0, CValue(bValue));
    return *this;
}

CField& CField::operator=(time_t tValue)
{
    // The row keeps a time as 32 bits.
    const int32_t iStored = static_cast<int32_t>(tValue);
    if (CHECK_SET(QRST_TIME_T))
        Store<int32_t>(iStored, CValue(static_cast<time_t>(iStored)));
    return *this;
}

CField& CField::operator=(const CTimeStamp& rValue)
{
    if (CHECK_SET(QRST_TIMESTAMP))
        Store<CTimeStamp>(rValue, CValue(rValue.ToTimeT()));
    return *this;
}

CField& CField::operator=(const char* sValue)
{
    if (!CHECKED(sValue != NULL))
        return *this;
    if (!CHECKED(m_oColumn.StgType() == QRST_STRING))
        return *this;
    const int nChars = CUtf8::Length(sValue);
    if (!CHECKED(nChars >= 0) || !CHECKED(m_oColumn.Length() >= nChars) || !CheckNotReadOnly() || !CheckNotIndexed())
        return *this;
    if (!m_bNull && (std::strcmp(Text(), sValue) == 0))
        return *this;
    Validate(CValue(sValue));
    StoreText(sValue);
    m_bNull = false;
    CountChange();
    return *this;
}

// The text may be part of this field's own text, so the old block is freed
// only after the copy and a slot is written with memmove.
void CField::StoreText(const char* sValue)
{
    const size_t nSize = std::strlen(sValue) + 1;
    if (HasOwnText())
        TakeText(CopyOf(sValue));
    else
        StoreFixedText(sValue, nSize);
}

// A fixed text stays in its slot whenever its bytes and NUL fit there, as
// every text of ASCII letters does; only a longer one (letters of several
// bytes near the column's length) takes a block of its own, so that the slot
// stays as narrow as the column's length in characters needs for plain text.
void CField::StoreFixedText(const char* sValue, size_t nSize)
{
    char* const pSlot = Slot();
    const size_t nSlot = static_cast<size_t>(m_oColumn.AllocSize());
    if (nSize <= nSlot)
    {
        std::memmove(pSlot, sValue, nSize);
        TakeFixedText(nullptr);
        return;
    }
    TakeFixedText(CopyOf(sValue));
    std::memset(pSlot, 0, nSlot);
    pSlot[0] = static_cast<char>(LONG_TEXT);
}

CField& CField::AssignAddress(void* pValue)
{
    if (!CHECKED(m_oColumn.StgType() == QRST_POINTER) || !CheckNotReadOnly() || !CHECKED(pValue != NULL))
        return *this;
    if (!m_bNull && (m_pValue == pValue))
        return *this;
    m_pValue = pValue;
    m_bNull = false;
    CountChange();
    return *this;
}

CField& CField::operator=(void* pValue)
{
    return AssignAddress(pValue);
}

CField& CField::operator=(CRow* pValue)
{
    return AssignAddress(pValue);
}

CField& CField::operator=(CResultSet* pValue)
{
    return AssignAddress(pValue);
}

CField& CField::operator=(const CNull&)
{
    if (!CHECKED(m_oColumn.Nullable()) || !CheckNotReadOnly() || !CheckNotIndexed())
        return *this;
    if (m_bNull)
        return *this;
    m_bNull = true;
    CountChange();
    return *this;
}

CField& CField::operator=(const CField& rValue)
{
    if (!CHECKED(m_oColumn.StgType() == rValue.m_oColumn.StgType()))
        return *this;
    if (rValue.m_bNull)
        return *this = null;
    switch (rValue.m_oColumn.StgType())
    {
    case QRST_INT:
        return *this = rValue.GetInt();
    case QRST_DOUBLE:
        return *this = rValue.GetDouble();
    case QRST_CHAR:
        return *this = rValue.GetChar();
    case QRST_STRING:
        return *this = rValue.GetString();
    case QRST_BOOL:
        return *this = rValue.GetBool();
    case QRST_TIME_T:
        return *this = rValue.GetTimeT();
    default:
        ASSERT(FALSE);
        return *this;
    }
}

#undef m_oColumn
#undef m_oRow
