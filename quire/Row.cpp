#include "quire/Row.h"

#include "quire/Column.h"
#include "quire/Field.h"
#include "quire/Table.h"
#include "sash/core/Debug.h"
#include "sash/core/Stream.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

CRow::CRow(CTable& oTable, bool bNull)
    : m_oTable(oTable), m_nColumns(oTable.ColumnCount()), m_nStatus(0)
{
    size_t nDataSize = 0;
    for (int n = 0; n < m_nColumns; ++n)
        nDataSize += static_cast<size_t>(oTable.Column(n).AllocSize());
    // Value-initialised, so every slot starts as the zero value of its type.
    m_pFields.reset(new std::byte[sizeof(CField) * m_nColumns + nDataSize]());

    std::byte* pSlot = DataBlock();
    for (int n = 0; n < m_nColumns; ++n)
    {
        const CColumn& oColumn = oTable.Column(n);
        new (reinterpret_cast<CField*>(m_pFields.get()) + n) CField(*this, oColumn, n, pSlot, bNull);
        pSlot += oColumn.AllocSize();
    }
}

CRow::~CRow()
{
    for (int n = 0; n < m_nColumns; ++n)
        Fields()[n].~CField();
}

CField& CRow::operator[](int n) const
{
    // A wrong position reaches the nearest field rather than memory past the block.
    if (!CHECKED((n >= 0) && (n < m_nColumns)))
        n = std::clamp(n, 0, m_nColumns - 1);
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
void CRow::Write(CStream& oStream)
{
    std::vector<uint8_t> vNulls(m_nColumns);
    for (int n = 0; n < m_nColumns; ++n)
        vNulls[n] = Fields()[n].IsNull() ? 1 : 0;
    oStream.Write(vNulls.data(), static_cast<uint32_t>(vNulls.size()));
    oStream.Write(DataBlock(), DataSize());
    for (int n = 0; n < m_nColumns; ++n)
    {
        const CField& oField = Fields()[n];
        if (!oField.HasOwnText())
            continue;
        const int32_t nLength = static_cast<int32_t>(std::strlen(oField.Text()));
        oStream.Write(nLength);
        oStream.Write(oField.Text(), static_cast<uint32_t>(nLength) + 1);
    }
    SetExisting();
}

void CRow::Read(CStream& oStream)
{
    std::vector<uint8_t> vNulls(m_nColumns);
    oStream.Read(vNulls.data(), static_cast<uint32_t>(vNulls.size()));
    for (uint8_t nNull : vNulls)
        if (nNull > 1)
            oStream.Throw(FORMAT_ERROR);

    std::vector<std::byte> vData(DataSize());
    oStream.Read(vData.data(), static_cast<uint32_t>(vData.size()));
    CheckDataImage(oStream, vData.data());

    // Every text is read and checked before the row changes.
    std::vector<std::unique_ptr<char[]>> vTexts(m_nColumns);
    for (int n = 0; n < m_nColumns; ++n)
    {
        const CField& oField = Fields()[n];
        if (!oField.HasOwnText())
            continue;
        int32_t nLength = 0;
        oStream.Read(nLength);
        if (nLength < 0 || nLength > oField.Column().Length() ||
            static_cast<uint32_t>(nLength) >= oStream.Remaining())
            oStream.Throw(FORMAT_ERROR);
        vTexts[n].reset(new char[static_cast<size_t>(nLength) + 1]);
        oStream.Read(vTexts[n].get(), static_cast<uint32_t>(nLength) + 1);
        if (vTexts[n][nLength] != '\0')
            oStream.Throw(FORMAT_ERROR);
    }

    std::memcpy(DataBlock(), vData.data(), vData.size());
    for (int n = 0; n < m_nColumns; ++n)
    {
        CField& oField = Fields()[n];
        oField.m_bNull = vNulls[n] != 0;
        if (vTexts[n])
        {
            delete[] static_cast<char*>(oField.m_pValue);
            oField.m_pValue = vTexts[n].release();
        }
    }
    SetExisting();
}

void CRow::CheckDataImage(CStream& oStream, const std::byte* pData) const
{
    for (int n = 0; n < m_nColumns; ++n)
    {
        const CColumn& oColumn = Fields()[n].Column();
        const char* pSlot = reinterpret_cast<const char*>(pData);
        pData += oColumn.AllocSize();
        if (oColumn.ColType() == QRCT_BOOL && static_cast<uint8_t>(pSlot[0]) > 1)
            oStream.Throw(FORMAT_ERROR);
        if (oColumn.ColType() == QRCT_FXDSTR &&
            std::memchr(pSlot, '\0', static_cast<size_t>(oColumn.Length()) + 1) == nullptr)
            oStream.Throw(FORMAT_ERROR);
    }
}
