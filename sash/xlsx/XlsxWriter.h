// CXlsxWriter: sheets out as a spreadsheet's own file (.xlsx, through
// libxlsxwriter), one worksheet per sheet, so that a spreadsheet opens them
// with the cells typed: a text cell stays text (a phone number keeps its
// leading zero, a name beginning with "=" is never a formula), money is a
// number shown as "£#,##0.00", a date is a date cell, a number a number.
// The header row is bold and stays in view, each column is as wide as its
// texts, and a sheet's total row comes last in bold, below an empty row, so
// that nothing summing the rows above takes it in. Holds nothing.
#pragma once

#include <span>

class CSheet;

class CXlsxWriter
{
public:
    CXlsxWriter() = delete;

    // The number formats of the money and date cells.
    static constexpr const char* MONEY_FORMAT = "\xC2\xA3#,##0.00";
    static constexpr const char* DATE_FORMAT = "dd/mm/yyyy";
    // The widest a column is made, in characters.
    static constexpr int MAX_WIDTH = 60;

    // Writes the workbook of the sheets to pszPath whole or not at all, as
    // CSafeSave does: every failure is a CFileException naming pszPath, and
    // leaves an old file there as it was.
    // REQUIRES: !vSheets.empty()
    static void Write(const char* pszPath, std::span<const CSheet* const> vSheets);
    static void Write(const char* pszPath, const CSheet& rSheet);
};
