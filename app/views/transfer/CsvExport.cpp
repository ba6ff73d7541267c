/*
 * Asks for a target file, then writes the finished CSV text to it in one piece; a cancel and a
 * failure both return false, but only the failure shows a message.
 */
#include "app/views/transfer/CsvExport.h"

#include "sash/core/CsvWriter.h"
#include "sash/core/SafeSave.h"
#include "sash/core/Stream.h"
#include "sash/core/StreamException.h"
#include "sash/gui/FileDialog.h"
#include "sash/gui/Wnd.h"

bool CCsvExport::Save(const CWnd& rParent, const CCsvWriter& rCsv)
{
    CPath strPath;
    if (!CFileDialog::SelectToWrite(rParent, FILTER, DEF_EXT, strPath))
        return false;
    try
    {
        const std::string& strText = rCsv.Text();
        CSafeSave::Write(strPath.c_str(), [&strText](CStream& rStream) {
            rStream.Write(strText.data(), static_cast<uint32_t>(strText.size()));
        });
    }
    catch (const CStreamException& e)
    {
        // Goes through "%s" because the error text may itself hold a percent sign, which would
        // otherwise be read as a format.
        rParent.AlertMsg("%s", e.ErrorText().c_str());
        return false;
    }
    return true;
}
