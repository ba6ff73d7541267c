// CSheetExport: puts a list or a report out as a file a spreadsheet opens:
// the file chosen by the user as a CSV file ("CSV Files (*.csv)"), as a
// workbook ("Spreadsheet Files (*.xlsx)"), or as either (the name the user
// gives says which), an existing one replaced only when the user agrees,
// and written whole or not at all, so that a failure leaves an old file as
// it was. Holds nothing.
#pragma once

class CSheet;
class CWnd;

class CSheetExport
{
public:
    CSheetExport() = delete;

    static constexpr const char* CSV_FILTER = "CSV Files (*.csv)\0*.csv\0";
    static constexpr const char* CSV_EXT = "csv";
    static constexpr const char* XLSX_FILTER = "Spreadsheet Files (*.xlsx)\0*.xlsx\0";
    static constexpr const char* XLSX_EXT = "xlsx";

    enum class As
    {
        CSV,
        XLSX,
        EITHER   // a workbook unless the name the user gives ends in ".csv"
    };

    // False when the user cancelled or the file could not be written (that
    // is shown with its own text over rParent). pszStart: what the file
    // dialog proposes ("/clubs/Kirkby Rovers members.csv"), or null.
    static bool Save(const CWnd& rParent, const CSheet& rSheet, As eAs, const char* pszStart);
};
