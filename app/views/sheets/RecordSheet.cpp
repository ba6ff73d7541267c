#include "app/views/sheets/RecordSheet.h"

#include "app/club/TBKDB.h"
#include "app/views/common/TextFields.h"
#include "quire/Field.h"
#include "quire/Row.h"
#include "quire/Table.h"
#include "sash/core/Debug.h"

#include <vector>

CRecordSheet::CRecordSheet(const char* pszCaption, CTBKDB& rDB, CRow& rRow, CTable& rTypes, CTable& rStats,
                           int nNotesColumn)
    : CPropertySheet(pszCaption), m_oRow(rRow),
      m_oStatsPage(rDB, rTypes, rStats, rRow[rRow.Table().IdentityColumn()].GetInt()),
      m_oNotesPage(rRow, nNotesColumn, CTextFields::Length(rRow, nNotesColumn))
{
}

void CRecordSheet::SetPages(std::initializer_list<PageEntry> vPages)
{
    std::vector<PageEntry> vTable(vPages);
    vTable.push_back({&m_oStatsPage, "Statistics"});
    vTable.push_back({&m_oNotesPage, "Notes"});
    vTable.push_back({nullptr, nullptr});
    SetPageTable(vTable.data());
}

bool CRecordSheet::Run(CWnd& rParent)
{
    return RunModal(rParent) == IDOK;
}

void CRecordSheet::Inserted(CRow& rRow)
{
    ASSERT(&rRow == &m_oRow);
    m_oStatsPage.OwnerID(m_oRow[m_oRow.Table().IdentityColumn()].GetInt());
    m_oStatsPage.Store();
}
