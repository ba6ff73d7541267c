// CSheetFile: a sheet out to a file of the kind its name asks for: a
// spreadsheet's CSV file (CCsvWriter) or its own workbook (CXlsxWriter).
// The desktop program and pitchlore-cli write their lists through it.
// Holds nothing.
#pragma once

class CSheet;

class CSheetFile
{
public:
    CSheetFile() = delete;

    enum class Format
    {
        NONE,   // a name that asks for neither
        CSV,
        XLSX
    };

    // By the name's extension, in any case: ".csv" or ".xlsx".
    static Format FormatOf(const char* pszPath);

    // Writes the sheet to pszPath whole or not at all (CSafeSave): every
    // failure is a CFileException naming pszPath, and leaves an old file
    // there as it was.
    // REQUIRES: eFormat != Format::NONE
    static void Write(const char* pszPath, Format eFormat, const CSheet& rSheet);
};
