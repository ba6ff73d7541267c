// A workbook (.xlsx) read back the way another program reads it: through
// Python's openpyxl (Debian's python3-openpyxl, run by the system's own
// /usr/bin/python3), for tests of the spreadsheets the program writes: each
// sheet's name, frozen cell, filter range, column widths and every cell of
// its used range with its type, boldness, number format and value. Holds
// nothing; paths are the caller's.
#pragma once

#include <map>
#include <string>
#include <vector>

struct XlsxCell
{
    char cType = 'n';   // openpyxl's: 's' text, 'n' number (or empty), 'd' date, 'b', 'f' formula
    bool bBold = false;
    std::string strFormat;   // the number format ("General", "£#,##0.00"...), UTF-8
    std::string strValue;    // text as it is, a number as Python writes it, a date as yyyy-mm-dd; empty for none
};

struct XlsxSheet
{
    std::string strName;
    std::string strFreeze;                      // the top left cell of the part that scrolls, "A2"
    std::string strFilter;                      // the filter's range, "A1:G26"
    std::map<std::string, double> mapWidths;    // column letter -> width in characters
    std::vector<std::vector<XlsxCell>> vRows;   // from the first row

    // The cell at a row and column from 1, or an empty one beyond the used range.
    const XlsxCell& At(int nRow, int nColumn) const;
};

class CXlsxReader
{
public:
    // Why the reader cannot run here (the system's Python or openpyxl is
    // missing), or empty when it can.
    static std::string Missing();
    // The workbook's sheets; empty, with the reader's complaint in
    // *pstrError, when it cannot be read.
    static std::vector<XlsxSheet> Read(const std::string& strPath, std::string* pstrError = nullptr);
};
