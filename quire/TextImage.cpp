/*
 * Checks the text parts of a row image and turns version-1 text into UTF-8. A fixed text goes
 * through CheckSlot first, and ConvertSlot relies on the NUL found there. A slot that IsLong
 * recognises holds no text of its own, which Read then takes from after the data block. Both
 * checks bound the text by its column and refuse a bad image through the stream.
 */
#include "quire/TextImage.h"

#include "quire/Column.h"
#include "quire/Field.h"
#include "quire/Row.h"
#include "sash/core/CodePage.h"
#include "sash/core/Stream.h"
#include "sash/core/Utf8.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace
{
bool IsAscii(std::string_view sv)
{
    // ASCII bytes are the same in Windows-1252 and UTF-8, so such a text needs no conversion.
    // Where char is signed, 0xE9 would be negative and pass as ASCII without the cast.
    return std::all_of(sv.begin(), sv.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

std::unique_ptr<char[]> Block(std::string_view sv)
{
    std::unique_ptr<char[]> pText(new char[sv.size() + 1]);
    std::memcpy(pText.get(), sv.data(), sv.size());
    pText[sv.size()] = '\0';
    return pText;
}

// The bytes a text of the column may take in the form.
size_t MaxBytes(const CColumn& rColumn, ImageForm::Text eText)
{
    const size_t nLength = static_cast<size_t>(rColumn.Length());
    return eText == ImageForm::Text::UTF8 ? nLength * CUtf8::MAX_BYTES : nLength;
}

void CheckUtf8(CStream& rStream, const CColumn& rColumn, std::string_view sv)
{
    const int nChars = CUtf8::Length(sv);
    if (nChars < 0 || nChars > rColumn.Length())
        rStream.Throw(CRow::FORMAT_ERROR);
}
}   // namespace

bool CTextImage::IsLong(const char* pSlot, ImageForm::Text eText)
{
    // 0xFF never occurs in UTF-8, so it cannot begin a text there; in Windows-1252 it is a letter,
    // hence the test of the form.
    return eText == ImageForm::Text::UTF8 && static_cast<unsigned char>(pSlot[0]) == CField::LONG_TEXT;
}

void CTextImage::CheckSlot(CStream& rStream, const CColumn& rColumn, const char* pSlot, ImageForm::Text eText)
{
    if (IsLong(pSlot, eText))
        return;
    // A version-1 text is at most its length in bytes; a UTF-8 one fills at
    // most the slot, its characters counted.
    const size_t nRoom =
        eText == ImageForm::Text::UTF8 ? static_cast<size_t>(rColumn.AllocSize()) : MaxBytes(rColumn, eText) + 1;
    const void* pNul = std::memchr(pSlot, '\0', nRoom);
    if (pNul == nullptr)
        rStream.Throw(CRow::FORMAT_ERROR);
    if (eText == ImageForm::Text::UTF8)
        CheckUtf8(rStream, rColumn, std::string_view(pSlot, static_cast<const char*>(pNul) - pSlot));
}

void CTextImage::MarkLong(char* pSlot, int nSlotSize)
{
    std::memset(pSlot, 0, static_cast<size_t>(nSlotSize));
    pSlot[0] = static_cast<char>(CField::LONG_TEXT);
}

std::unique_ptr<char[]> CTextImage::ConvertSlot(const CColumn& rColumn, char* pSlot)
{
    const std::string_view svText(pSlot);
    if (IsAscii(svText))
        return nullptr;
    const std::string strUtf8 = CCodePage::ToUtf8(svText);
    const int nSlot = rColumn.AllocSize();
    // Strictly less, to keep a byte for the NUL. A column of 5 characters has a slot of 8 bytes:
    // two letters of two bytes and three of one make 7 and fit, five of two bytes make 10 and need
    // a block.
    if (strUtf8.size() < static_cast<size_t>(nSlot))
    {
        std::memset(pSlot, 0, static_cast<size_t>(nSlot));
        std::memcpy(pSlot, strUtf8.data(), strUtf8.size());
        return nullptr;
    }
    MarkLong(pSlot, nSlot);
    return Block(strUtf8);
}

std::unique_ptr<char[]> CTextImage::Read(CStream& rStream, const CColumn& rColumn, ImageForm::Text eText)
{
    int32_t nLength = 0;
    rStream.Read(nLength);
    // Checked before the allocation, so a damaged count cannot ask for a huge block. The NUL is
    // not counted: a length of 5 needs 6 bytes remaining.
    if (nLength < 0 || static_cast<size_t>(nLength) > MaxBytes(rColumn, eText) ||
        static_cast<uint32_t>(nLength) >= rStream.Remaining())
        rStream.Throw(CRow::FORMAT_ERROR);
    std::unique_ptr<char[]> pText(new char[static_cast<size_t>(nLength) + 1]);
    rStream.Read(pText.get(), static_cast<uint32_t>(nLength) + 1);
    // A NUL inside the counted bytes would cut the text short when it is
    // written back, so the file could never be saved as it was read.
    const std::string_view svText(pText.get(), static_cast<size_t>(nLength));
    if (pText[nLength] != '\0' || svText.find('\0') != std::string_view::npos)
        rStream.Throw(CRow::FORMAT_ERROR);
    if (eText == ImageForm::Text::UTF8)
    {
        CheckUtf8(rStream, rColumn, svText);
        return pText;
    }
    return IsAscii(svText) ? std::move(pText) : Block(CCodePage::ToUtf8(svText));
}
