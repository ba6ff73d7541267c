#include "quire/Row.h"

#include "quire/Column.h"
#include "quire/Field.h"
#include "quire/QRDB.h"
#include "quire/RowLayout.h"
#include "quire/Table.h"
#include "quire/TextImage.h"
#include "quire/Value.h"
#include "sash/core/Buffer.h"
#include "sash/core/Debug.h"
#include "sash/core/MemStream.h"
#include "sash/core/Stream.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <utility>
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

// The variable texts, and the fixed ones too long for their slots.
void CRow::FreeTexts()
{
    const CRowLayout& rLayout = CRowLayout::Of(*this);
    for (const int n : rLayout.TextColumns())
    {
        if (n >= m_nColumns)
            break;
        CField& rField = Fields()[n];
        if (rLayout.ValueOf(n) == CRowLayout::EValue::OWN_TEXT)
            rField.FreeText();
        else if (rField.HasLongText())
            rField.TakeFixedText(nullptr);
    }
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

namespace
{
// The text blocks of one row image as they are read, each owned here until
// the row takes it, on the stack for any ordinary row; only the entries of
// the row's text columns are cleared, so a read clears no more than it uses.
class CPendingTexts
{
public:
    explicit CPendingTexts(size_t nTexts) : m_nTexts(nTexts)
    {
        if (nTexts > STACK_TEXTS)
            m_vMore.resize(nTexts);
        m_ppTexts = nTexts > STACK_TEXTS ? m_vMore.data() : m_apStack;
        std::fill_n(m_ppTexts, nTexts, nullptr);
    }
    CPendingTexts(const CPendingTexts&) = delete;
    CPendingTexts& operator=(const CPendingTexts&) = delete;
    ~CPendingTexts()
    {
        for (size_t n = 0; n < m_nTexts; ++n)
            delete[] m_ppTexts[n];
    }

    void Put(size_t n, std::unique_ptr<char[]> pText) { m_ppTexts[n] = pText.release(); }
    // The block of entry n, or null; the caller owns it from now.
    char* Take(size_t n) { return std::exchange(m_ppTexts[n], nullptr); }

private:
    static constexpr size_t STACK_TEXTS = 16;
    size_t m_nTexts;
    char* m_apStack[STACK_TEXTS];
    std::vector<char*> m_vMore;
    char** m_ppTexts;
};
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

namespace
{
// Whether two fields of one storage type hold the same value to the letter
// (a text compared case and all, whatever its column's order).
bool SameValue(const CField& rLeft, const CField& rRight)
{
    if (rLeft.IsNull() || rRight.IsNull())
        return rLeft.IsNull() == rRight.IsNull();
    switch (rLeft.Column().StgType())
    {
    case QRST_STRING:
        return std::strcmp(rLeft.GetString(), rRight.GetString()) == 0;
    case QRST_CHAR:
        return rLeft.GetChar() == rRight.GetChar();
    case QRST_TIMESTAMP:
        return rLeft.GetTimeStamp() == rRight.GetTimeStamp();
    case QRST_POINTER:
        return true;   // an address is never stored, nor taken
    default:
        return rLeft.Compare(rRight) == 0;
    }
}
}

bool CRow::TakeValues(CRow& rFrom)
{
    GUARD(rFrom.m_nColumns == m_nColumns && rFrom.DataSize() == DataSize(), false);
    // A transient value is taken but, as a field's own change, not counted.
    std::vector<bool> vCounted(static_cast<size_t>(m_nColumns));
    bool bDiffers = false;
    bool bCounted = false;
    for (int n = 0; n < m_nColumns; ++n)
    {
        const bool bSame = SameValue(Fields()[n], rFrom.Fields()[n]);
        bDiffers = bDiffers || !bSame;
        vCounted[static_cast<size_t>(n)] = !bSame && !Fields()[n].Column().Transient();
        bCounted = bCounted || vCounted[static_cast<size_t>(n)];
    }
    if (!bDiffers)
        return false;
    std::vector<bool> vModified(static_cast<size_t>(m_nColumns));
    for (int n = 0; n < m_nColumns; ++n)
        vModified[static_cast<size_t>(n)] = Fields()[n].Modified();
    const int nStatus = m_nStatus;
    const int nFromStatus = rFrom.m_nStatus;
    CBuffer oImage;
    CMemStream oStream(oImage);
    oStream.Create();
    rFrom.Write(oStream);
    rFrom.m_nStatus = nFromStatus;   // writing an image leaves a row existing
    oStream.Close();
    oStream.Open();
    Read(oStream);
    m_nStatus = nStatus;
    if (nStatus == 0 || !bCounted)
        return bCounted;
    m_nStatus |= UPDATED;
    for (int n = 0; n < m_nColumns; ++n)
        Fields()[n].m_bModified = vModified[static_cast<size_t>(n)] || vCounted[static_cast<size_t>(n)];
    return true;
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

std::byte* CRow::Slot(int n) const
{
    return DataBlock() + CRowLayout::Of(*this).Offset(n);
}

uint32_t CRow::MinImageSize() const
{
    return static_cast<uint32_t>(CRowLayout::Of(*this).MinImageSize(m_nColumns));
}

// Row image, for a table of C columns:
//   null_flags := C bytes in column order: 1 for a null field, 0 otherwise
//   data_block := every column's slot in column order, exactly as held in
//                 memory (padding and bytes after a fixed text's NUL included;
//                 a fixed text too long for its slot leaves it LONG_TEXT and
//                 zeros)
//   texts      := for each QRCT_VARSTR column, and each QRCT_FXDSTR column
//                 whose text is too long for its slot, in column order:
//                 length: int32 L, then L + 1 bytes (the UTF-8 text and its NUL)
// Pointer columns have no slot: only their null flag is stored.
void CRow::Write(CStream& rStream)
{
    // The image is put together in scratch space, on the stack for any
    // ordinary row, and goes to the stream in one copy. The texts after the
    // data block are the variable ones and the fixed ones too long for
    // their slots.
    const CRowLayout& rLayout = CRowLayout::Of(*this);
    const auto fnFollows = [&](int n) {
        return rLayout.ValueOf(n) == CRowLayout::EValue::OWN_TEXT || Fields()[n].HasLongText();
    };
    size_t nImage = static_cast<size_t>(m_nColumns) + rLayout.DataSize();
    for (const int n : rLayout.TextColumns())
        if (fnFollows(n))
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
    for (const int n : rLayout.TextColumns())
    {
        if (!fnFollows(n))
            continue;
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
    Read(rStream, ImageForm(), nullptr);
}

void CRow::Read(CStream& rStream, const ImageForm& rForm, const CRow* pDefaults)
{
    const CRowLayout& rLayout = CRowLayout::Of(*this);
    const int nImage = rForm.Columns(m_nColumns);
    GUARD((nImage >= 0) && (nImage <= m_nColumns));
    GUARD((nImage == m_nColumns) || ((pDefaults != nullptr) && (&pDefaults->Table() == &m_oTable)));
    const ImageForm::Text eText = rForm.eText;

    // The image is read into scratch space first, on the stack for any
    // ordinary row, and checked there, so that a failed read leaves the row
    // as it was and the row's own block is written once.
    constexpr size_t STACK_BYTES = 1024;
    const size_t nData = rLayout.DataOffset(nImage);
    const size_t nScratch = static_cast<size_t>(nImage) + nData;
    std::byte aStack[STACK_BYTES];
    std::unique_ptr<std::byte[]> pHeap;
    if (nScratch > STACK_BYTES)
        pHeap.reset(new std::byte[nScratch]);
    uint8_t* const pNulls = reinterpret_cast<uint8_t*>(pHeap ? pHeap.get() : aStack);
    std::byte* const pData = reinterpret_cast<std::byte*>(pNulls) + nImage;

    rStream.Read(pNulls, static_cast<uint32_t>(nScratch));   // the null flags and the data block follow each other
    for (int n = 0; n < nImage; ++n)
        if (pNulls[n] > 1)
            rStream.Throw(FORMAT_ERROR);
    CheckDataImage(rStream, pData, nImage, eText);

    // Every text is read, checked and made UTF-8 before the row changes; one
    // entry per text column, null for a fixed text that stays in its slot.
    const std::vector<int>& vTextColumns = rLayout.TextColumns();
    CPendingTexts oTexts(vTextColumns.size());
    for (size_t nText = 0; nText < vTextColumns.size() && vTextColumns[nText] < nImage; ++nText)
    {
        const int n = vTextColumns[nText];
        const CColumn& rColumn = rLayout.Column(n);
        char* const pSlot = reinterpret_cast<char*>(pData + rLayout.Offset(n));
        if (rColumn.ColType() == QRCT_VARSTR || CTextImage::IsLong(pSlot, eText))
            oTexts.Put(nText, CTextImage::Read(rStream, rColumn, eText));
        else if (eText == ImageForm::Text::WINDOWS_1252)
            oTexts.Put(nText, CTextImage::ConvertSlot(rColumn, pSlot));
    }

    std::memcpy(DataBlock(), pData, nData);
    for (int n = 0; n < nImage; ++n)
        Fields()[n].m_bNull = pNulls[n] != 0;
    for (size_t nText = 0; nText < vTextColumns.size() && vTextColumns[nText] < nImage; ++nText)
    {
        CField& rField = Fields()[vTextColumns[nText]];
        char* const pszText = oTexts.Take(nText);
        if (rField.HasOwnText())
            rField.TakeText(pszText);
        else if (pszText != nullptr || rField.HasLongText())
            rField.TakeFixedText(pszText);
    }
    for (int n = nImage; n < m_nColumns; ++n)
        Fields()[n].CopyImage((*pDefaults)[n]);
    SetExisting();
}

void CRow::CheckDataImage(CStream& rStream, const std::byte* pData, int nColumns, ImageForm::Text eText) const
{
    for (const CRowLayout::CSlotCheck& rCheck : CRowLayout::Of(*this).SlotChecks())
    {
        if (rCheck.nColumn >= nColumns)
            break;
        const auto* pSlot = reinterpret_cast<const char*>(pData + rCheck.nOffset);
        if (rCheck.nLength < 0 && static_cast<uint8_t>(pSlot[0]) > 1)
            rStream.Throw(FORMAT_ERROR);
        if (rCheck.nLength >= 0)
            CTextImage::CheckSlot(rStream, CRowLayout::Of(*this).Column(rCheck.nColumn), pSlot, eText);
    }
}
