#include "quire/Row.h"

#include "quire/Column.h"
#include "quire/Field.h"
#include "quire/QRDB.h"
#include "quire/RowLayout.h"
#include "quire/Table.h"
#include "quire/TextImage.h"
#include "quire/Value.h"
#include "sash/core/Debug.h"
#include "sash/core/Stream.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <utility>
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

std::byte* CRow::Slot(int n) const
{
    return DataBlock() + m_oTable.RowLayout().Offset(n);
}

uint32_t CRow::MinImageSize() const
{
    return static_cast<uint32_t>(m_oTable.RowLayout().MinImageSize(m_nColumns));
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
    for (const int n : m_oTable.RowLayout().TextColumns())
    {
        const CField& oField = Fields()[n];
        if (!oField.HasOwnText() && !oField.HasLongText())
            continue;
        const int32_t nLength = static_cast<int32_t>(std::strlen(oField.Text()));
        rStream.Write(nLength);
        rStream.Write(oField.Text(), static_cast<uint32_t>(nLength) + 1);
    }
    SetExisting();
}

void CRow::Read(CStream& rStream)
{
    Read(rStream, ImageForm(), nullptr);
}

void CRow::Read(CStream& rStream, const ImageForm& rForm, const CRow* pDefaults)
{
    const CRowLayout& rLayout = m_oTable.RowLayout();
    const int nImage = rForm.Columns(m_nColumns);
    GUARD((nImage >= 0) && (nImage <= m_nColumns));
    GUARD((nImage == m_nColumns) || ((pDefaults != nullptr) && (&pDefaults->Table() == &m_oTable)));
    const ImageForm::Text eText = rForm.eText;

    // The image is read into scratch space first, on the stack for any
    // ordinary row, so that a row is made without a heap block of its own
    // beyond its texts.
    constexpr size_t STACK_BYTES = 1024;
    const size_t nData = rLayout.DataOffset(nImage);
    const size_t nScratch = static_cast<size_t>(nImage) + nData;
    std::byte aStack[STACK_BYTES];
    std::unique_ptr<std::byte[]> pHeap;
    if (nScratch > STACK_BYTES)
        pHeap.reset(new std::byte[nScratch]);
    uint8_t* const pNulls = reinterpret_cast<uint8_t*>(pHeap ? pHeap.get() : aStack);
    std::byte* const pData = reinterpret_cast<std::byte*>(pNulls) + nImage;

    rStream.Read(pNulls, static_cast<uint32_t>(nImage));
    for (int n = 0; n < nImage; ++n)
        if (pNulls[n] > 1)
            rStream.Throw(FORMAT_ERROR);
    rStream.Read(pData, static_cast<uint32_t>(nData));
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
    for (int n = 0; n < nColumns; ++n)
    {
        const CColumn& oColumn = Fields()[n].Column();
        const char* pSlot = reinterpret_cast<const char*>(pData);
        pData += oColumn.AllocSize();
        if (oColumn.ColType() == QRCT_BOOL && static_cast<uint8_t>(pSlot[0]) > 1)
            rStream.Throw(FORMAT_ERROR);
        if (oColumn.ColType() == QRCT_FXDSTR)
            CTextImage::CheckSlot(rStream, oColumn, pSlot, eText);
    }
}
