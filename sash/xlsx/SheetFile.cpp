/*
 * Chooses CSV or XLSX from a path's extension and passes the sheet to that format's writer; a
 * caller must turn NONE away first, as Write does not accept it.
 */
#include "sash/xlsx/SheetFile.h"

#include "sash/core/CsvWriter.h"
#include "sash/core/Debug.h"
#include "sash/core/SafeSave.h"
#include "sash/core/Stream.h"
#include "sash/xlsx/XlsxWriter.h"

#include <cstring>
#include <string>
#include <strings.h>

CSheetFile::Format CSheetFile::FormatOf(const char* pszPath)
{
    const char* pszDot = pszPath == nullptr ? nullptr : std::strrchr(pszPath, '.');
    // A dot before the last slash belongs to a folder: "/a.csv/list" gives ".csv/list" here, and
    // so NONE.
    if (pszDot == nullptr || std::strchr(pszDot, '/') != nullptr)
        return Format::NONE;
    if (strcasecmp(pszDot, ".csv") == 0)
        return Format::CSV;
    return strcasecmp(pszDot, ".xlsx") == 0 ? Format::XLSX : Format::NONE;
}

void CSheetFile::Write(const char* pszPath, Format eFormat, const CSheet& rSheet)
{
    GUARD(eFormat != Format::NONE);
    if (eFormat == Format::XLSX)
        return CXlsxWriter::Write(pszPath, rSheet);
    // The whole text is built before the save begins.
    CCsvWriter oCsv;
    oCsv.AddSheet(rSheet);
    const std::string& strText = oCsv.Text();
    CSafeSave::Write(pszPath, [&strText](CStream& rStream) {
        rStream.Write(strText.data(), static_cast<uint32_t>(strText.size()));
    });
}
