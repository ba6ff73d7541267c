#include "quire/Row.h"

#include "quire/Column.h"
#include "quire/Field.h"
#include "quire/QRDB.h"
#include "quire/RowLayout.h"
#include "quire/Table.h"
#include "quire/Value.h"
#include "sash/core/Debug.h"
#include "sash/core/Stream.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

CRow::CRow(CTable& rTable, bool bNull) : m_oTable(rTable), m_nColumns(rTable.ColumnCount()), m_nStatus(0)
{
    const CRowLayout& rLayout = rTable.RowLayout();
    // Zero-filled, so every slot starts as the zero value of its type.
    const size_t nBlock = sizeof(CField) * m_nColumns + rLayout.DataSize();
    m_pFields.reset(static_cast<std::byte*>(CBlockPool::Allocate(nBlock)));
    std::memset(m_pFields.get(), 0, nBlock);

    std::byte* pData = DataBlock();
    for (int n = 0; n < m_nColumns; ++n)
        new (reinterpret_cast<CField*>(m_pFields.get()) + n)
            CField(*this, rLayout.Column(n), n, pData + rLayout.Offset(n), bNull);
}

CRow::~CRow()
{
    for (int n = 0; n < m_nColumns; ++n)
        Fields()[n].~CField();
}

namespace
{
// What a position reaches in a row without fields: the one field of a table
// of its own, made null again at every use, so that nothing outside any row
// is read or written.
CField& SpareField()
{
    struct CSpare
    {
        CSpare()
        {
            oTable.AddColumn("Spare", QRCT_INT, 0, CColumn::NULLABLE);
            pRow = std::make_unique<CRow>(oTable, true);
        }
        CQRDB oDB;
        CTable oTable{oDB, "Spare"};
        std::unique_ptr<CRow> pRow;   // after the table, so that it goes first
    };
    static CSpare s_oSpare;
    CField& rField = (*s_oSpare.pRow)[0];
    rField = null;
    return rField;
}
}   // namespace

CField& CRow::operator[](int n) const
{
    // A wrong position reaches the nearest field rather than memory past the
    // block; a row without fields has no nearest one.
    if (!CHECKED((n >= 0) && (n < m_nColumns)))
    {
        if (m_nColumns == 0)
            return SpareField();
        n = std::clamp(n, 0, m_nColumns - 1);
    }
    return Fields()[n];
}

void CRow::ResetModified()
{
    m_nStatus = EXISTING;
    for (int n = 0; n < m_nColumns; ++n)
        Fields()[n].ClearModified();
}

CField* CRow::Fields() const
{
    return std::launder(reinterpret_cast<CField*>(m_pFields.get()));
}

std::byte* CRow::DataBlock() const
{
    return m_pFields.get() + sizeof(CField) * m_nColumns;
}

uint32_t CRow::DataSize() const
{
    uint32_t nSize = 0;
    for (int n = 0; n < m_nColumns; ++n)
        nSize += static_cast<uint32_t>(Fields()[n].Column().AllocSize());
    return nSize;
}

int CRow::VarTextCount() const
{
    int nCount = 0;
    for (int n = 0; n < m_nColumns; ++n)
        if (Fields()[n].HasOwnText())
            ++nCount;
    return nCount;
}

uint32_t CRow::MinImageSize() const
{
    const uint32_t nEmptyText = sizeof(int32_t) + 1;
    return static_cast<uint32_t>(m_nColumns) + DataSize() + nEmptyText * VarTextCount();
}

// Row image, for a table of C columns:
//   null_flags := C bytes in column order: 1 for a null field, 0 otherwise
//   data_block := every column's slot in column order, exactly as held in
//                 memory (padding and bytes after a fixed text's NUL included)
//   var_texts  := for each QRCT_VARSTR column in column order:
//                 length: int32 L, then L + 1 bytes (the text and its NUL)
// Pointer columns have no slot: only their null flag is stored.
void CRow::Write(CStream& rStream)
{
    // The null flags of any ordinary row go out of a buffer on the stack.
    constexpr int STACK_FLAGS = 256;
    uint8_t aFlags[STACK_FLAGS];
    std::vector<uint8_t> vMoreFlags;
    if (m_nColumns > STACK_FLAGS)
        vMoreFlags.resize(static_cast<size_t>(m_nColumns));
    uint8_t* const pNulls = m_nColumns > STACK_FLAGS ? vMoreFlags.data() : aFlags;
    for (int n = 0; n < m_nColumns; ++n)
        pNulls[n] = Fields()[n].IsNull() ? 1 : 0;
    rStream.Write(pNulls, static_cast<uint32_t>(m_nColumns));
    rStream.Write(DataBlock(), DataSize());
    for (int n = 0; n < m_nColumns; ++n)
    {
        const CField& oField = Fields()[n];
        if (!oField.HasOwnText())
            continue;
        const int32_t nLength = static_cast<int32_t>(std::strlen(oField.Text()));
        rStream.Write(nLength);
        rStream.Write(oField.Text(), static_cast<uint32_t>(nLength) + 1);
    }
    SetExisting();
}

void CRow::Read(CStream& rStream)
{
    // The image is read into scratch space first, on the stack for any
    // ordinary row, so that a row is made without a heap block of its own
    // beyond its texts.
    constexpr size_t STACK_BYTES = 1024;
    constexpr int STACK_TEXTS = 8;
    const size_t nData = DataSize();
    const size_t nScratch = static_cast<size_t>(m_nColumns) + nData;
    std::byte aStack[STACK_BYTES];
    std::unique_ptr<std::byte[]> pHeap;
    if (nScratch > STACK_BYTES)
        pHeap.reset(new std::byte[nScratch]);
    uint8_t* const pNulls = reinterpret_cast<uint8_t*>(pHeap ? pHeap.get() : aStack);
    std::byte* const pData = reinterpret_cast<std::byte*>(pNulls) + m_nColumns;

    rStream.Read(pNulls, static_cast<uint32_t>(m_nColumns));
    for (int n = 0; n < m_nColumns; ++n)
        if (pNulls[n] > 1)
            rStream.Throw(FORMAT_ERROR);
    rStream.Read(pData, static_cast<uint32_t>(nData));
    CheckDataImage(rStream, pData);

    // Every text is read and checked before the row changes.
    std::unique_ptr<char[]> aTexts[STACK_TEXTS];
    std::vector<std::unique_ptr<char[]>> vMoreTexts;
    const int nTexts = VarTextCount();
    if (nTexts > STACK_TEXTS)
        vMoreTexts.resize(static_cast<size_t>(nTexts));
    std::unique_ptr<char[]>* const pTexts = nTexts > STACK_TEXTS ? vMoreTexts.data() : aTexts;
    for (int n = 0, nText = 0; n < m_nColumns; ++n)
    {
        const CField& oField = Fields()[n];
        if (!oField.HasOwnText())
            continue;
        int32_t nLength = 0;
        rStream.Read(nLength);
        if (nLength < 0 || nLength > oField.Column().Length() || static_cast<uint32_t>(nLength) >= rStream.Remaining())
            rStream.Throw(FORMAT_ERROR);
        std::unique_ptr<char[]>& rpText = pTexts[nText++];
        rpText.reset(new char[static_cast<size_t>(nLength) + 1]);
        rStream.Read(rpText.get(), static_cast<uint32_t>(nLength) + 1);
        // A NUL inside the counted bytes would cut the text short when it is
        // written back, so the file could never be saved as it was read.
        if (rpText[nLength] != '\0' || std::memchr(rpText.get(), '\0', static_cast<size_t>(nLength)) != nullptr)
            rStream.Throw(FORMAT_ERROR);
    }

    std::memcpy(DataBlock(), pData, nData);
    for (int n = 0, nText = 0; n < m_nColumns; ++n)
    {
        CField& oField = Fields()[n];
        oField.m_bNull = pNulls[n] != 0;
        if (oField.HasOwnText())
            oField.TakeText(pTexts[nText++].release());
    }
    SetExisting();
}

void CRow::CheckDataImage(CStream& rStream, const std::byte* pData) const
{
    for (int n = 0; n < m_nColumns; ++n)
    {
        const CColumn& oColumn = Fields()[n].Column();
        const char* pSlot = reinterpret_cast<const char*>(pData);
        pData += oColumn.AllocSize();
        if (oColumn.ColType() == QRCT_BOOL && static_cast<uint8_t>(pSlot[0]) > 1)
            rStream.Throw(FORMAT_ERROR);
        if (oColumn.ColType() == QRCT_FXDSTR &&
            std::memchr(pSlot, '\0', static_cast<size_t>(oColumn.Length()) + 1) == nullptr)
            rStream.Throw(FORMAT_ERROR);
    }
}
