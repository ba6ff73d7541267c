#include "sash/xlsx/XlsxWriter.h"

#include "sash/core/CodePage.h"
#include "sash/core/Debug.h"
#include "sash/core/FileBytes.h"
#include "sash/core/FileException.h"
#include "sash/core/SafeSave.h"
#include "sash/core/Sheet.h"
#include "sash/core/Stream.h"
#include "sash/core/StreamException.h"
#include "sash/core/Utf8.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace
{
// The most characters a cell holds; a longer text is cut there.
constexpr size_t MAX_CELL_CHARS = 32767;
// The most characters a worksheet's name holds, and those it may not hold.
constexpr size_t MAX_NAME_CHARS = 31;
constexpr std::string_view NAME_FORBIDDEN = "[]:*?/\\";
// Blank characters each side of a column's widest text.
constexpr int WIDTH_MARGIN = 2;
// A workbook of a few thousand rows is well under this.
constexpr uint32_t MAX_BOOK_BYTES = 1u << 30;

size_t CharCount(std::string_view svUtf8)
{
    return static_cast<size_t>(CUtf8::Length(svUtf8));
}

// The first nChars characters of UTF-8 text.
std::string FirstChars(std::string_view svUtf8, size_t nChars)
{
    return std::string(CUtf8::Left(svUtf8, static_cast<int>(nChars)));
}

// Whether the text holds "_x" and four hexadecimal digits and "_" at n: the
// form a workbook writes a character in that its XML cannot hold, which a
// spreadsheet turns back into that character.
bool IsEscapeAt(std::string_view sv, size_t n)
{
    if (sv.substr(n, 2) != "_x" || n + 7 > sv.size() || sv[n + 6] != '_')
        return false;
    return std::all_of(sv.begin() + static_cast<std::ptrdiff_t>(n) + 2, sv.begin() + static_cast<std::ptrdiff_t>(n) + 6,
                       [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
}

// The text with the "_" of each escape-like run written as an escape itself
// ("_x005F"), so that a spreadsheet reads the run back as it is.
std::string EscapesKept(std::string_view sv)
{
    std::string str;
    for (size_t n = 0; n < sv.size(); ++n)
    {
        if (IsEscapeAt(sv, n))
            str += "_x005F";
        str += sv[n];
    }
    return str;
}

// A cell's text: well-formed UTF-8 (a stray byte as the Windows-1252
// character it would be), lines ending in a line feed alone as spreadsheets
// keep them, escape-like runs kept (the library writes the control
// characters as escapes), and no longer than a cell holds.
std::string CellText(const std::string& strText)
{
    std::string strUtf8;
    for (const char c : CCodePage::ReadUtf8(strText))
        if (c != '\r')
            strUtf8 += c;
    for (size_t nKeep = MAX_CELL_CHARS;;)
    {
        const std::string strCell = EscapesKept(FirstChars(strUtf8, nKeep));
        const size_t nChars = CharCount(strCell);
        if (nChars <= MAX_CELL_CHARS)
            return strCell;
        nKeep -= nChars - MAX_CELL_CHARS;
    }
}

// "£1,234.56" as the money format shows pence.
std::string MoneyShown(int64_t nPence)
{
    const uint64_t nAbs = nPence < 0 ? 0 - static_cast<uint64_t>(nPence) : static_cast<uint64_t>(nPence);
    std::string strPounds = std::to_string(nAbs / 100);
    for (int n = static_cast<int>(strPounds.size()) - 3; n > 0; n -= 3)
        strPounds.insert(static_cast<size_t>(n), ",");
    char szPence[4];
    std::snprintf(szPence, sizeof(szPence), ".%02u", static_cast<unsigned>(nAbs % 100));
    return (nPence < 0 ? "-\xC2\xA3" : "\xC2\xA3") + strPounds + szPence;
}

// How many characters wide a cell shows: its longest line.
size_t ShownWidth(const CSheet::Cell& rCell)
{
    if (const int64_t* pPence = std::get_if<int64_t>(&rCell))
        return CharCount(MoneyShown(*pPence));
    if (std::holds_alternative<CDate>(rCell))
        return std::string_view("dd/mm/yyyy").size();
    const std::string strText =
        std::holds_alternative<std::string>(rCell) ? CellText(std::get<std::string>(rCell)) : CSheet::CsvText(rCell);
    size_t nWidest = 0;
    size_t nStart = 0;
    while (nStart <= strText.size())
    {
        const size_t nEnd = std::min(strText.find('\n', nStart), strText.size());
        nWidest = std::max(nWidest, CharCount(std::string_view(strText).substr(nStart, nEnd - nStart)));
        nStart = nEnd + 1;
    }
    return nWidest;
}

// A worksheet name a spreadsheet takes, and none of the names before it.
std::string SheetName(const std::string& strName, std::set<std::string>& rsetTaken)
{
    std::string strClean;
    for (const char c : CCodePage::ReadUtf8(strName))
        strClean += NAME_FORBIDDEN.find(c) == std::string_view::npos ? c : ' ';
    while (!strClean.empty() && strClean.front() == '\'')
        strClean.erase(strClean.begin());
    if (strClean.empty())
        strClean = "Sheet";
    std::string strUnique = FirstChars(strClean, MAX_NAME_CHARS);
    for (int n = 2; rsetTaken.count(strUnique) != 0 || strUnique.back() == '\''; ++n)
    {
        const std::string strSuffix = " (" + std::to_string(n) + ")";
        strUnique = FirstChars(strClean, MAX_NAME_CHARS - strSuffix.size()) + strSuffix;
    }
    rsetTaken.insert(strUnique);
    return strUnique;
}

// The formats of one workbook: the header's, and each kind of cell's, plain
// and bold (for the total row).
class CFormats
{
public:
    explicit CFormats(lxw_workbook* pBook)
    {
        m_pHeader = workbook_add_format(pBook);
        format_set_bold(m_pHeader);
        for (int nBold = 0; nBold < 2; ++nBold)
            for (size_t nKind = 0; nKind < KINDS; ++nKind)
            {
                lxw_format* pFormat = workbook_add_format(pBook);
                if (nBold != 0)
                    format_set_bold(pFormat);
                if (nKind == MONEY)
                    format_set_num_format(pFormat, CXlsxWriter::MONEY_FORMAT);
                else if (nKind == DATE)
                    format_set_num_format(pFormat, CXlsxWriter::DATE_FORMAT);
                else if (nKind == LINES)
                    format_set_text_wrap(pFormat);
                m_aapCells[nBold][nKind] = pFormat;
            }
    }

    lxw_format* Header() const { return m_pHeader; }
    lxw_format* Cell(const CSheet::Cell& rCell, const std::string& strText, bool bBold) const
    {
        size_t nKind = PLAIN;
        if (std::holds_alternative<int64_t>(rCell))
            nKind = MONEY;
        else if (std::holds_alternative<CDate>(rCell))
            nKind = DATE;
        else if (strText.find('\n') != std::string::npos)
            nKind = LINES;
        return m_aapCells[bBold ? 1 : 0][nKind];
    }

private:
    enum : size_t
    {
        PLAIN,   // a text on one line, a number
        LINES,   // a text of several lines, wrapped
        MONEY,
        DATE,
        KINDS
    };

    lxw_format* m_pHeader;                                      // owned by the workbook
    std::array<std::array<lxw_format*, KINDS>, 2> m_aapCells;   // the same
};

lxw_error WriteCell(lxw_worksheet* pSheet, lxw_row_t nRow, lxw_col_t nCol, const CSheet::Cell& rCell,
                    const CFormats& rFormats, bool bBold)
{
    if (const std::string* pText = std::get_if<std::string>(&rCell))
    {
        const std::string strText = CellText(*pText);
        return worksheet_write_string(pSheet, nRow, nCol, strText.c_str(), rFormats.Cell(rCell, strText, bBold));
    }
    lxw_format* pFormat = rFormats.Cell(rCell, std::string(), bBold);
    if (const double* pNumber = std::get_if<double>(&rCell))
        return worksheet_write_number(pSheet, nRow, nCol, *pNumber, pFormat);
    if (const int64_t* pPence = std::get_if<int64_t>(&rCell))
        return worksheet_write_number(pSheet, nRow, nCol, static_cast<double>(*pPence) / 100.0, pFormat);
    if (const CDate* pDate = std::get_if<CDate>(&rCell))
    {
        lxw_datetime oDate = {};
        pDate->Get(oDate.day, oDate.month, oDate.year);
        return worksheet_write_datetime(pSheet, nRow, nCol, &oDate, pFormat);
    }
    // An empty cell of the total row is still bold, for a value typed in later.
    return bBold ? worksheet_write_blank(pSheet, nRow, nCol, pFormat) : LXW_NO_ERROR;
}

// One sheet as a worksheet: false on the library's first failure.
bool WriteSheet(lxw_worksheet* pSheet, const CSheet& rSheet, const CFormats& rFormats)
{
    const std::vector<CSheet::Column>& vColumns = rSheet.Columns();
    std::vector<size_t> vWidths;
    bool bOk = true;
    for (size_t n = 0; n < vColumns.size(); ++n)
    {
        const std::string strTitle = CellText(vColumns[n].strTitle);
        vWidths.push_back(CharCount(strTitle));
        bOk = bOk && worksheet_write_string(pSheet, 0, static_cast<lxw_col_t>(n), strTitle.c_str(),
                                            rFormats.Header()) == LXW_NO_ERROR;
    }
    auto fnRow = [&](lxw_row_t nRow, const CSheet::Cells& vCells, bool bBold) {
        for (size_t n = 0; n < vCells.size(); ++n)
        {
            vWidths[n] = std::max(vWidths[n], ShownWidth(vCells[n]));
            bOk = bOk && WriteCell(pSheet, nRow, static_cast<lxw_col_t>(n), vCells[n], rFormats, bBold) == LXW_NO_ERROR;
        }
    };
    lxw_row_t nRow = 1;
    for (const CSheet::Cells& vCells : rSheet.Rows())
        fnRow(nRow++, vCells, false);
    const lxw_row_t nLastRow = nRow - 1;
    if (rSheet.Total())
        fnRow(nRow + 1, *rSheet.Total(), true);
    for (size_t n = 0; n < vWidths.size(); ++n)
    {
        const int nWidth = std::min(static_cast<int>(vWidths[n]) + WIDTH_MARGIN, CXlsxWriter::MAX_WIDTH);
        bOk = bOk && worksheet_set_column(pSheet, static_cast<lxw_col_t>(n), static_cast<lxw_col_t>(n), nWidth,
                                          nullptr) == LXW_NO_ERROR;
    }
    worksheet_freeze_panes(pSheet, 1, 0);
    if (!vColumns.empty())
        bOk = bOk &&
              worksheet_autofilter(pSheet, 0, 0, nLastRow, static_cast<lxw_col_t>(vColumns.size() - 1)) == LXW_NO_ERROR;
    return bOk;
}

// A folder of its own for the library's files, gone with the object.
class CScratchDir
{
public:
    CScratchDir()
    {
        const char* pszTemp = std::getenv("TMPDIR");
        std::string strTemplate =
            std::string(pszTemp != nullptr && *pszTemp != '\0' ? pszTemp : "/tmp") + "/pitchlore-xlsx.XXXXXX";
        if (mkdtemp(strTemplate.data()) != nullptr)
            m_strPath = strTemplate;
    }
    ~CScratchDir()
    {
        if (!m_strPath.empty())
        {
            std::error_code ec;
            std::filesystem::remove_all(m_strPath, ec);
        }
    }
    CScratchDir(const CScratchDir&) = delete;
    CScratchDir& operator=(const CScratchDir&) = delete;

    bool Made() const { return !m_strPath.empty(); }
    const std::string& Path() const { return m_strPath; }

private:
    std::string m_strPath;   // empty when it could not be made
};

// The workbook's bytes, or false when the library failed.
bool BuildBook(std::span<const CSheet* const> vSheets, std::string& rstrBytes)
{
    const CScratchDir oDir;
    if (!oDir.Made())
        return false;
    const std::string strFile = oDir.Path() + "/book.xlsx";
    lxw_workbook_options oOptions = {};
    std::string strTmpDir = oDir.Path();
    oOptions.tmpdir = strTmpDir.data();
    lxw_workbook* pBook = workbook_new_opt(strFile.c_str(), &oOptions);
    if (pBook == nullptr)
        return false;
    const CFormats oFormats(pBook);
    std::set<std::string> setNames;
    bool bOk = true;
    for (const CSheet* pSheet : vSheets)
    {
        lxw_worksheet* pWorksheet = workbook_add_worksheet(pBook, SheetName(pSheet->Name(), setNames).c_str());
        bOk = bOk && pWorksheet != nullptr && WriteSheet(pWorksheet, *pSheet, oFormats);
    }
    // Closing frees the workbook whether or not it was written.
    if (workbook_close(pBook) != LXW_NO_ERROR || !bOk)
        return false;
    try
    {
        rstrBytes = CFileBytes::Read(strFile.c_str(), MAX_BOOK_BYTES);
    }
    catch (const CStreamException&)
    {
        return false;
    }
    return true;
}
}   // namespace

void CXlsxWriter::Write(const char* pszPath, std::span<const CSheet* const> vSheets)
{
    GUARD(!vSheets.empty());
    CSafeSave::Write(pszPath, [vSheets](CStream& rStream) {
        std::string strBytes;
        if (!BuildBook(vSheets, strBytes))
            rStream.Throw(CFileException::WRITE_FAILED);
        rStream.Write(strBytes.data(), static_cast<uint32_t>(strBytes.size()));
    });
}

void CXlsxWriter::Write(const char* pszPath, const CSheet& rSheet)
{
    const CSheet* const apSheets[] = {&rSheet};
    Write(pszPath, apSheets);
}
