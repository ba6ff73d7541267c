/*
 * Turns a sheet into a file of the user's choosing: the dialog gives the path, the requested kind
 * and the name settle the format, and CSheetFile does the writing.
 */
#include "app/views/transfer/SheetExport.h"

#include "sash/core/StreamException.h"
#include "sash/gui/FileDialog.h"
#include "sash/gui/Wnd.h"
#include "sash/xlsx/SheetFile.h"

namespace
{
// Both, the workbook first.
constexpr const char* EITHER_FILTER = "Spreadsheet Files (*.xlsx)\0*.xlsx\0CSV Files (*.csv)\0*.csv\0";
}   // namespace

bool CSheetExport::Save(const CWnd& rParent, const CSheet& rSheet, As eAs, const char* pszStart)
{
    // Each filter has nulls inside it between label and pattern, so it must travel as a plain
    // pointer; a std::string made from it would stop at the first one.
    const char* pszFilter = eAs == As::CSV ? CSV_FILTER : eAs == As::XLSX ? XLSX_FILTER : EITHER_FILTER;
    CPath strPath;
    if (!CFileDialog::SelectToWrite(rParent, pszFilter, eAs == As::CSV ? CSV_EXT : XLSX_EXT, pszStart, strPath))
        return false;
    CSheetFile::Format eFormat = eAs == As::CSV ? CSheetFile::Format::CSV : CSheetFile::Format::XLSX;
    // The name counts for EITHER alone.
    if (eAs == As::EITHER && CSheetFile::FormatOf(strPath.c_str()) == CSheetFile::Format::CSV)
        eFormat = CSheetFile::Format::CSV;
    try
    {
        CSheetFile::Write(strPath.c_str(), eFormat, rSheet);
    }
    catch (const CStreamException& e)
    {
        rParent.AlertMsg("%s", e.ErrorText().c_str());
        return false;
    }
    return true;
}
