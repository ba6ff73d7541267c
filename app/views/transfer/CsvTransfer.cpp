/*
 * Takes a CSV file from the user's choice to records in the club. Import reads and prepares the
 * file, applies the column choices remembered for its header, shows the preview and only after
 * IDOK applies the import. The order matters: the header key is taken once Prepare has succeeded,
 * and the remembered mapping goes in before the preview so that the user sees its effect.
 */
#include "app/views/transfer/CsvTransfer.h"

#include "app/club/TBKDB.h"
#include "app/views/ViewHost.h"
#include "app/views/common/ClubFileNames.h"
#include "app/views/transfer/CsvPreviewDlg.h"
#include "app/views/transfer/SheetExport.h"
#include "sash/core/FileBytes.h"
#include "sash/core/StreamException.h"
#include "sash/gui/FileDialog.h"
#include "sash/gui/Wnd.h"

#include <string>
#include <utility>

bool CCsvTransfer::KindOf(const CTBKDB& rDB, const CTable& rTable, CCsvImport::Kind& reKind)
{
    // Tables are told apart by address, not by content, so rTable must be the very member of rDB;
    // a copy or a scratch table gives false and leaves reKind unset.
    const std::pair<const CTable*, CCsvImport::Kind> aKinds[] = {
        {&rDB.m_oMembers, CCsvImport::Kind::MEMBERS},
        {&rDB.m_oOpponents, CCsvImport::Kind::OPPONENTS},
        {&rDB.m_oReferees, CCsvImport::Kind::REFEREES},
        {&rDB.m_oFixtures, CCsvImport::Kind::FIXTURES},
    };
    for (const auto& [pTable, eKind] : aKinds)
        if (pTable == &rTable)
        {
            reKind = eKind;
            return true;
        }
    return false;
}

bool CCsvTransfer::Import(CWnd& rParent, CViewHost& rHost, CTBKDB& rDB, CCsvImport::Kind eKind)
{
    CPath strPath;
    if (!CFileDialog::Select(rParent, CFileDialog::OPEN, CSheetExport::CSV_FILTER, CSheetExport::CSV_EXT,
                             CClubFileNames::Folder(rHost), strPath))
        return false;
    CCsvImport oImport(rDB, eKind);
    try
    {
        // There are two ways to fail: a file that was read but does not suit gives false with the
        // import's own error, while one that cannot be read throws.
        if (!oImport.Prepare(CFileBytes::Read(strPath)))
        {
            rParent.AlertMsg("The file cannot be imported:\n\n%s\n\n%s", strPath.DisplayText().c_str(),
                             oImport.Error().c_str());
            return false;
        }
    }
    catch (const CStreamException& e)
    {
        rParent.AlertMsg("%s", e.ErrorText().c_str());
        return false;
    }
    // The columns pointed at fields by hand for a file with this header before.
    const std::string strKey = oImport.HeaderKey();
    oImport.ApplyMapping(rHost.CsvMapping(strKey));
    CCsvPreviewDlg oPreview(oImport, CPath::DisplayText(strPath.FileName()).c_str());
    if (oPreview.RunModal(rParent) != IDOK)
        return false;
    // Remembered only after IDOK, so choices tried out in a cancelled preview do not affect the
    // next file.
    rHost.CsvMapping(strKey, oImport.Mapping());
    oImport.Apply();
    return true;
}
