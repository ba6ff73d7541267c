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

CRow::CRow(CTable& rTable, bool bNull, EData eData)
    : m_oTable(rTable), m_nColumns(CRowLayout::Of(*this).ColumnCount()), m_nStatus(0)
{
    const CRowLayout& rLayout = CRowLayout::Of(*this);
    std::byte* const pData = DataBlock();
    // A row a read fills at once is not zero-filled first: each fresh page
    // of a big load is touched once, by the read.
    if (eData == EData::ZERO)
        std::memset(pData, 0, rLayout.DataSize());
    CField* const pFields = reinterpret_cast<CField*>(reinterpret_cast<std::byte*>(this) + sizeof(CRow));
    for (int n = 0; n < m_nColumns; ++n)
    {
        void* pValue = nullptr;
        switch (rLayout.ValueOf(n))
        {
        case CRowLayout::EValue::SLOT:
            pValue = pData + rLayout.Offset(n);
            break;
        case CRowLayout::EValue::OWN_TEXT:
            pValue = CField::s_szNoText;
            break;
        case CRowLayout::EValue::ADDRESS:
            break;
        }
        ::new (pFields + n) CField(n, pValue, bNull);
    }
}

std::unique_ptr<CRow> CRow::Make(CTable& rTable, void* pBlock, bool bNull, EData eData)
{
    static_assert(sizeof(CRow) % alignof(CField) == 0 && alignof(CRow) >= alignof(CField));
    return std::unique_ptr<CRow>(::new (pBlock) CRow(rTable, bNull, eData));
}

std::unique_ptr<CRow> CRow::Create(CTable& rTable, bool bNull)
{
    return Make(rTable, rTable.RowLayout().RowPool().Take(), bNull, EData::ZERO);
}

std::unique_ptr<CRow> CRow::CreateAside(CTable& rTable, bool bNull)
{
    return Make(rTable, rTable.RowLayout().AsidePool().Take(), bNull, EData::ZERO);
}

std::unique_ptr<CRow> CRow::CreateForRead(CTable& rTable)
{
    return Make(rTable, rTable.RowLayout().RowPool().Take(), false, EData::UNSET);
}

CRow::~CRow()
{
    FreeTexts();
}

void CRow::FreeTexts()
{
    for (const int n : CRowLayout::Of(*this).OwnTextColumns())
        if (n < m_nColumns)
            Fields()[n].FreeText();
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
            pRow = CRow::CreateAside(oTable, true);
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
    return std::launder(reinterpret_cast<CField*>(reinterpret_cast<std::byte*>(const_cast<CRow*>(this)) + sizeof(CRow)));
}

std::byte* CRow::DataBlock() const
{
    return reinterpret_cast<std::byte*>(const_cast<CRow*>(this)) + sizeof(CRow) + sizeof(CField) * m_nColumns;
}

uint32_t CRow::DataSize() const
{
    return static_cast<uint32_t>(CRowLayout::Of(*this).DataSize());
}

int CRow::VarTextCount() const
{
    return static_cast<int>(CRowLayout::Of(*this).OwnTextColumns().size());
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
    // The image is put together in scratch space, on the stack for any
    // ordinary row, and goes to the stream in one copy.
    const CRowLayout& rLayout = CRowLayout::Of(*this);
    size_t nImage = static_cast<size_t>(m_nColumns) + rLayout.DataSize();
    for (const int n : rLayout.OwnTextColumns())
        nImage += sizeof(int32_t) + std::strlen(Fields()[n].Text()) + 1;
    constexpr size_t STACK_BYTES = 2048;
    std::byte aStack[STACK_BYTES];
    std::unique_ptr<std::byte[]> pHeap;
    if (nImage > STACK_BYTES)
        pHeap.reset(new std::byte[nImage]);
    std::byte* const pImage = pHeap ? pHeap.get() : aStack;

    std::byte* pOut = pImage;
    for (int n = 0; n < m_nColumns; ++n)
        *pOut++ = std::byte{Fields()[n].IsNull() ? uint8_t{1} : uint8_t{0}};
    std::memcpy(pOut, DataBlock(), rLayout.DataSize());
    pOut += rLayout.DataSize();
    for (const int n : rLayout.OwnTextColumns())
    {
        const char* pszText = Fields()[n].Text();
        const size_t nLength = std::strlen(pszText);
        for (size_t nByte = 0; nByte < sizeof(int32_t); ++nByte)   // little-endian, as the stream writes it
            *pOut++ = static_cast<std::byte>((static_cast<uint32_t>(nLength) >> (8 * nByte)) & 0xFF);
        std::memcpy(pOut, pszText, nLength + 1);
        pOut += nLength + 1;
    }
    rStream.Write(pImage, static_cast<uint32_t>(nImage));
    SetExisting();
}

void CRow::Read(CStream& rStream)
{
    // The image is read into scratch space first, on the stack for any
    // ordinary row, and checked there, so that a failed read leaves the row
    // as it was and the row's own block is written once.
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

    rStream.Read(pNulls, static_cast<uint32_t>(nScratch));   // the null flags and the data block follow each other
    for (int n = 0; n < m_nColumns; ++n)
        if (pNulls[n] > 1)
            rStream.Throw(FORMAT_ERROR);
    CheckDataImage(rStream, pData);

    // Every text is read and checked before the row changes.
    std::unique_ptr<char[]> aTexts[STACK_TEXTS];
    std::vector<std::unique_ptr<char[]>> vMoreTexts;
    const int nTexts = VarTextCount();
    if (nTexts > STACK_TEXTS)
        vMoreTexts.resize(static_cast<size_t>(nTexts));
    std::unique_ptr<char[]>* const pTexts = nTexts > STACK_TEXTS ? vMoreTexts.data() : aTexts;
    const CRowLayout& rLayout = CRowLayout::Of(*this);
    int nText = 0;
    for (const int n : rLayout.OwnTextColumns())
    {
        int32_t nLength = 0;
        rStream.Read(nLength);
        if (nLength < 0 || nLength > rLayout.Column(n).Length() || static_cast<uint32_t>(nLength) >= rStream.Remaining())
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
    for (int n = 0; n < m_nColumns; ++n)
        Fields()[n].m_bNull = pNulls[n] != 0;
    nText = 0;
    for (const int n : rLayout.OwnTextColumns())
        Fields()[n].TakeText(pTexts[nText++].release());
    SetExisting();
}

void CRow::CheckDataImage(CStream& rStream, const std::byte* pData) const
{
    for (const CRowLayout::CSlotCheck& rCheck : CRowLayout::Of(*this).SlotChecks())
    {
        const auto* pSlot = reinterpret_cast<const char*>(pData + rCheck.nOffset);
        if (rCheck.nLength < 0 ? static_cast<uint8_t>(pSlot[0]) > 1
                               : std::memchr(pSlot, '\0', static_cast<size_t>(rCheck.nLength) + 1) == nullptr)
            rStream.Throw(FORMAT_ERROR);
    }
}
