/*
 * Wraps the list file's reading and writing in the dialogs the user sees, turning stream
 * exceptions into a message and false. Export writes the table straight to the chosen file. Read
 * fills only the scratch table, then asks before rows would be lost; an empty list has none, so
 * there the question is skipped and true returned at once.
 */
#include "app/views/transfer/ListFileTransfer.h"

#include "app/views/transfer/ListFile.h"
#include "quire/Table.h"
#include "sash/core/File.h"
#include "sash/core/StreamException.h"
#include "sash/gui/FileDialog.h"
#include "sash/gui/Wnd.h"

namespace
{
// Pairs of a shown name and a pattern, each ended by a null; the last written null and the
// literal's own form the double null that ends the list.
constexpr const char* DATA_FILES = "Data Files (*.dat)\0*.dat\0";
constexpr const char* DATA_EXT = "dat";
}   // namespace

// The table is not const because writing its image clears its change counts, which
// CListFile::Write then makes good by marking it modified again.
bool CListFileTransfer::Export(CWnd& rParent, CTable& rTable, const char* pszMagic, int32_t nVersion,
                               const char* pszStart)
{
    CPath strPath;
    if (!CFileDialog::SelectToWrite(rParent, DATA_FILES, DATA_EXT, pszStart, strPath))
        return false;
    try
    {
        CFile oFile;
        oFile.Create(strPath);
        CListFile::Write(rTable, pszMagic, nVersion, oFile);
        // Closed inside the try, so that an error raised on closing would also be shown and not
        // pass for success.
        oFile.Close();
    }
    catch (const CStreamException& e)
    {
        rParent.AlertMsg("%s", e.ErrorText().c_str());
        return false;
    }
    return true;
}

bool CListFileTransfer::Read(CWnd& rParent, const CTable& rTable, CTable& rScratch, const char* pszNoun,
                             const char* pszMagic, int32_t nVersion, const char* pszStart)
{
    CPath strPath;
    if (!CFileDialog::Select(rParent, CFileDialog::OPEN, DATA_FILES, DATA_EXT, pszStart, strPath))
        return false;
    // The whole file goes into the scratch table first: a file that fails
    // anywhere leaves the table and the list as they were.
    try
    {
        CFile oFile;
        oFile.Open(strPath, CStream::GENERIC_READ);
        CListFile::Read(oFile, pszMagic, nVersion, rScratch);
        oFile.Close();
    }
    catch (const CStreamException& e)
    {
        rParent.AlertMsg("%s", e.ErrorText().c_str());
        return false;
    }
    // Nothing of the list is lost without the user's word.
    return (rTable.RowCount() == 0) ||
           (rParent.QueryMsg("Replace the %d %s in the list with the %d in %s?", rTable.RowCount(), pszNoun,
                             rScratch.RowCount(), CPath::DisplayText(strPath.FileName()).c_str()) == IDYES);
}
