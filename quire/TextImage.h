// CTextImage: the texts of a row image in each of its forms (ImageForm):
// the checks a fixed text's slot and a text after the data block must pass,
// and the conversion of a version-1 text to the program's UTF-8. Every
// failure raises the stream's format error. Holds nothing; a text block it
// returns belongs to the caller.
//
//   slot of a fixed text of n characters (S bytes, n + 1 rounded up to 4):
//     in the slot := UTF-8 bytes of at most n characters, NUL, padding
//     long        := LONG_TEXT (0xFF), then S - 1 bytes readers ignore; the
//                    text follows the data block (UTF-8 form only)
//   text after the data block := int32 L, then L + 1 bytes: the text, NUL
//     (at most n characters, so at most 4n bytes in the UTF-8 form and n in
//     the Windows-1252 form)
#pragma once

#include "quire/ImageForm.h"

#include <memory>

class CColumn;
class CStream;

class CTextImage
{
public:
    CTextImage() = delete;

    // Checks a fixed text's slot image.
    static void CheckSlot(CStream& rStream, const CColumn& rColumn, const char* pSlot, ImageForm::Text eText);
    // Whether a fixed text's slot says that its text follows the data block.
    static bool IsLong(const char* pSlot, ImageForm::Text eText);
    // Turns a checked version-1 slot into UTF-8 in place. A text that no
    // longer fits comes back as a block of its own, the slot then marked
    // long; otherwise null.
    static std::unique_ptr<char[]> ConvertSlot(const CColumn& rColumn, char* pSlot);
    // Reads and checks one text after the data block, as UTF-8.
    static std::unique_ptr<char[]> Read(CStream& rStream, const CColumn& rColumn, ImageForm::Text eText);
    // Marks a slot as that of a text in a block of its own.
    static void MarkLong(char* pSlot, int nSlotSize);
};
