// CField: one value of one row, with its null flag and its modified flag.
// The field lives inside its row's block and belongs to the row; it owns the
// heap text of a QRCT_VARSTR column, and that of a QRCT_FXDSTR column whose
// text is too long in bytes for the column's slot, and nothing else, which
// its row frees. Texts are UTF-8 and a text column's length counts
// characters. A field holds its position, its three flags and its value
// pointer (16 bytes); its row and its column follow from its place in the
// row's block (the row object lies just before the first field, and the
// table's row layout names the column at each position). Assignments check
// the column's rules in a fixed order and, once the row is in a table, call
// the table's validation hook and are counted as changes.
#pragma once

#include "quire/Column.h"

#include "quire/TimeStamp.h"
#include "quire/Value.h"
#include "sash/core/String.h"

#include <ctime>
#include <string>

class CColumn;
class CRow;
class CResultSet;

class CField
{
public:
    // The first byte of the slot of a fixed text held in a block of its own;
    // never the first byte of a UTF-8 text.
    static constexpr unsigned char LONG_TEXT = 0xFF;

    CField(const CField&) = delete;

    CRow& Row() const;
    const CColumn& Column() const;
    int ColumnIndex() const { return m_nColumn; }
    bool IsNull() const { return m_bNull; }
    bool Modified() const { return m_bModified; }

    // Getters. REQUIRES: m_bNull != true and the column's storage type (for
    // the pointer getters its column type). After a failed check they return
    // what the slot holds, never reading past it.
    int GetInt() const;
    double GetDouble() const;
    char GetChar() const;
    // Valid until the next change of the field.
    const char* GetString() const;
    bool GetBool() const;
    time_t GetTimeT() const;
    CTimeStamp GetTimeStamp() const;
    void* GetPtr() const;
    CRow* GetRowPtr() const;
    CResultSet* GetRowSetPtr() const;

    // The value; a timestamp comes out as its time_t, a null field as null.
    CValue GetValue() const;
    // Display text; pszFormat nullptr means the column type's default.
    CString Format(const char* pszFormat = nullptr) const;
    // Text for the debug dump, by storage type; control characters as '.'.
    CString DebugText() const;

    bool operator==(const CNull&) const { return m_bNull; }
    bool operator==(const CValue& rValue) const;
    bool operator==(int iValue) const { return GetInt() == iValue; }
    // Three-way order: nulls first, texts by the column's case rule.
    // REQUIRES: the same storage type on both sides
    int Compare(const CField& rField) const;
    int Compare(const CValue& rValue) const;

    // Typed assignment. Checks, in order: the storage type; for text that it
    // is UTF-8 ("nChars >= 0") and its length in characters
    // ("m_oColumn.Length() >= nChars"); read-only in a
    // table; indexed in a table; for int the foreign key. A failed check
    // leaves the field unchanged. An unchanged value is not stored or counted.
    CField& operator=(int iValue);
    CField& operator=(double dValue);
    CField& operator=(char cValue);
    CField& operator=(const char* sValue);
    CField& operator=(bool bValue);
    CField& operator=(time_t tValue);
    CField& operator=(const CTimeStamp& rValue);
    // Address assignment. REQUIRES: pValue != NULL
    CField& operator=(void* pValue);
    CField& operator=(CRow* pValue);
    CField& operator=(CResultSet* pValue);
    // REQUIRES: Column().Nullable()
    CField& operator=(const CNull&);
    // Copies the value (or null) through the typed setter of its storage type.
    // REQUIRES: the same storage type; not a timestamp or pointer column
    CField& operator=(const CField& rValue);

private:
    friend class CRow;
    // Made by the row in its block, at position nColumn, pointing where its
    // column's kind of value lives (the slot, the shared empty text, null).
    CField(int nColumn, void* pValue, bool bNull)
        : m_nColumn(nColumn), m_bModified(false), m_bNull(bNull), m_pValue(pValue)
    {
    }
    ~CField() = default;   // the row frees the text

    bool HasOwnText() const { return Column().ColType() == QRCT_VARSTR; }   // the text is a block of its own
    // A fixed text held in a block of its own: its bytes and NUL do not fit
    // in the slot, which then holds LONG_TEXT and zeros.
    bool HasLongText() const { return m_bLongText; }
    bool InSlot() const;   // the value lives in the row's data block
    char* Slot() const;    // the field's slot in the row's data block
    template <class T>
    T ReadSlot() const;
    const char* Text() const;   // the text as stored, whatever the checks say
    void* Address() const;      // the address of a pointer field, else null
    std::string FormatText(const char* pszFormat) const;
    std::string DebugValue() const;
    int CompareText(const char* pszLeft, const char* pszRight) const;

    bool CheckNotReadOnly() const;
    bool CheckNotIndexed() const;
    bool CheckForeignKey(int iValue) const;
    void Validate(const CValue& rValue);
    template <class T>
    void Store(const T& rNew, const CValue& rValue);
    void StoreText(const char* sValue);
    void StoreFixedText(const char* sValue, size_t nSize);
    // A fixed text read with its row: pszLongText the block of a text too
    // long for the slot (owned from now), or null for a text in the slot.
    void TakeFixedText(char* pszLongText);
    // Takes rFrom's value and null flag as they are, without a check: a
    // column an older row image does not hold gets its new-row value.
    // REQUIRES: rFrom is the same column's field in another row
    void CopyImage(const CField& rFrom);
    // A variable text's block: the new one taken (owned from now), the old
    // one freed unless it is the shared empty text every new field starts with.
    void TakeText(char* pszText);
    void FreeText();
    CField& AssignAddress(void* pValue);
    void CountChange();
    void ClearModified() { m_bModified = false; }

    int m_nColumn;              // the column's position, and the field's in its row
    bool m_bModified;           // a counted change since the last reset
    bool m_bNull;               // the field is null
    bool m_bLongText = false;   // a fixed text lives in m_pValue's block, not in the slot
    void* m_pValue;             // the slot; own text for QRCT_VARSTR and a long fixed text; the address for pointers

    static char s_szNoText[1];   // the empty text of every new QRCT_VARSTR field; never freed, never written
};
