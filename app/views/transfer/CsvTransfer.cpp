#include "app/views/transfer/CsvTransfer.h"

#include "app/club/TBKDB.h"
#include "app/views/lists/GridColumn.h"
#include "app/views/transfer/CsvExport.h"
#include "app/views/transfer/CsvPreviewDlg.h"
#include "quire/Column.h"
#include "quire/Field.h"
#include "quire/Row.h"
#include "sash/core/Debug.h"
#include "sash/core/FileBytes.h"
#include "sash/core/LocalCalendar.h"
#include "sash/core/StreamException.h"
#include "sash/gui/FileDialog.h"

#include <string>
#include <utility>

CCsvWriter CCsvTransfer::Write(const GridColumn* pColumns, int nColumns, const std::vector<const CRow*>& vRows,
                               const CellText& fnShown)
{
    CCsvWriter oCsv;
    GUARD((nColumns > 0) && (pColumns != nullptr), oCsv);
    std::vector<std::string> vFields;
    for (int i = 0; i < nColumns; ++i)
        vFields.emplace_back(pColumns[i].pszTitle);
    oCsv.AddRecord(vFields);
    for (const CRow* pRow : vRows)
    {
        vFields.clear();
        for (int i = 0; i < nColumns; ++i)
        {
            const int nField = pColumns[i].nField;
            vFields.emplace_back(CellIn(fnShown(i, *pRow, nField), *pRow, nField).c_str());
        }
        oCsv.AddRecord(vFields);
    }
    return oCsv;
}

CString CCsvTransfer::CellIn(const CString& strShown, const CRow& rRow, int nField)
{
    const QRColType eType = rRow[nField].Column().ColType();
    if (strShown.Empty() || rRow[nField].IsNull() || ((eType != QRCT_DATE) && (eType != QRCT_DATETIME)))
        return strShown;
    int iDay = 0, iMonth = 0, iYear = 0;
    CLocalCalendar::ToDate(static_cast<int32_t>(rRow[nField].GetTimeT())).Get(iDay, iMonth, iYear);
    CString strDate;
    strDate.Format("%04d-%02d-%02d", iYear, iMonth, iDay);
    return strDate;
}

bool CCsvTransfer::KindOf(const CTBKDB& rDB, const CTable& rTable, CCsvImport::Kind& reKind)
{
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

bool CCsvTransfer::Import(CWnd& rParent, CTBKDB& rDB, CCsvImport::Kind eKind)
{
    CPath strPath;
    if (!CFileDialog::Select(rParent, CFileDialog::OPEN, CCsvExport::FILTER, CCsvExport::DEF_EXT, nullptr, strPath))
        return false;
    CCsvImport oImport(rDB, eKind);
    try
    {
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
    CCsvPreviewDlg oPreview(oImport, CPath::DisplayText(strPath.FileName()).c_str());
    if (oPreview.RunModal(rParent) != IDOK)
        return false;
    oImport.Apply();
    return true;
}
