// CCollation: the order in which people read names, for every list, print
// and report that sorts texts. Two levels, the second only between texts the
// first finds equal:
//   1. the texts folded: every character as its base letter in lower case
//      ("Ó" as "o", "Ł" as "l", "Æ" as "ae", "ß" as "ss"), so that case and
//      accents are set aside and "Ó Súilleabháin" sorts among the O's;
//   2. the exact characters, by code point, so that texts that differ only
//      in case or accents still have one fixed order and only the same text
//      compares equal.
// The fold is a table over code points, so the same order holds for the
// program's UTF-8 text and for Windows-1252 text (of older files). Holds
// nothing.
//
// Not an order for uniqueness: the indexes and the file compare their own
// way, byte by byte.
#pragma once

#include <string_view>

class CCollation
{
public:
    CCollation() = delete;

    // How a text's bytes stand for its characters.
    enum class EEncoding
    {
        WINDOWS_1252,   // one byte a character, as CCodePage reads it
        UTF8            // a byte that starts no well-formed character counts as Windows-1252
    };
    // The encoding of the program's own text (CString).
    static constexpr EEncoding PROGRAM_TEXT = EEncoding::UTF8;

    // Less than, equal to or greater than 0 as the first text sorts before,
    // with or after the second; 0 only for the same characters.
    static int Compare(std::string_view sv1, std::string_view sv2, EEncoding eEncoding = PROGRAM_TEXT);
    // The same for NUL-terminated texts; null counts as empty.
    static int Compare(const char* psz1, const char* psz2, EEncoding eEncoding = PROGRAM_TEXT);
    // The first level alone: 0 for texts that differ only in case and
    // accents. For an order that breaks its ties its own way.
    static int CompareFolded(std::string_view sv1, std::string_view sv2, EEncoding eEncoding = PROGRAM_TEXT);

    // Case alone set aside, accents kept: 0 for "ÉVANS" and "évans", not for
    // "Evans" and "Évans". The equality of the texts that do not tell case
    // apart (a column's, CString's), where a different accent may well be a
    // different name.
    static int CompareIgnoringCase(std::string_view sv1, std::string_view sv2, EEncoding eEncoding = PROGRAM_TEXT);

    // The small letter of a capital of a cased script (Latin, Greek, Cyrillic,
    // Armenian), its accents kept ("É" as "é", "Ł" as "ł", "Σ" and the final
    // "ς" as "σ"); any other character as it is.
    static char32_t Lower(char32_t cp);

    // The first level's form of one character: its base letters in lower
    // case, one or two, put in acpOut; returns how many. A character the
    // table does not know (a digit, a sign, a script without case) is its
    // own fold.
    static int Fold(char32_t cp, char32_t (&acpOut)[2]);
};
