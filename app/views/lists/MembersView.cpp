#include "app/views/lists/MembersView.h"

#include "app/club/ClubEditor.h"
#include "app/club/Display.h"
#include "app/club/MemberCodes.h"
#include "app/club/TBKDB.h"
#include "app/views/ViewCmds.h"
#include "app/views/print/Statements.h"
#include "app/views/transfer/MailOut.h"
#include "app/views/transfer/SheetExport.h"
#include "quire/Field.h"
#include "quire/ResultSet.h"
#include "sash/core/Collation.h"

#include <iterator>

namespace
{
// The list's columns, in this order.
enum
{
    COL_NAME,
    COL_STD_PHONE,
    COL_ALT_PHONE,
    COL_REGISTERED,
    COL_SENIOR,
    COL_AVAILABLE,
    COL_BALANCE
};

constexpr GridColumn s_aColumns[] = {
    {"Name", 150, LVCFMT_LEFT, CMembers::SURNAME, true},
    {"Phone #1", 150, LVCFMT_LEFT, CMembers::STD_PHONE, true},
    {"Phone #2", 150, LVCFMT_LEFT, CMembers::ALT_PHONE, true},
    {"Registered?", 75, LVCFMT_LEFT, CMembers::IS_REGISTERED, true},
    {"Senior?", 75, LVCFMT_LEFT, CMembers::IS_SENIOR, true},
    {"Available?", 75, LVCFMT_LEFT, CMembers::IS_AVAILABLE, true},
    {"£ Balance", 75, LVCFMT_RIGHT, CMembers::BALANCE, true},
};

// The printed list: weights, alignments and first ticks; one per list
// column, in the same order.
constexpr GridColumn s_aPrintColumns[] = {
    {"Name", 30, LVCFMT_LEFT, CMembers::SURNAME, true},
    {"Phone #1", 20, LVCFMT_LEFT, CMembers::STD_PHONE, true},
    {"Phone #2", 20, LVCFMT_LEFT, CMembers::ALT_PHONE, true},
    {"Registered?", 10, LVCFMT_LEFT, CMembers::IS_REGISTERED, true},
    {"Senior?", 10, LVCFMT_LEFT, CMembers::IS_SENIOR, true},
    {"Available?", 10, LVCFMT_LEFT, CMembers::IS_AVAILABLE, true},
    {"£ Balance", 10, LVCFMT_LEFT, CMembers::BALANCE, true},
};

// The list file, the statistics, the delete-all question and the print.
const RecordKind s_oKind = {
    "TBKM",
    "Member",
    "Delete ALL members?\n\nThis will also delete their stats, any\n"
    "income and their places in team sheets.",
    [](CTBKDB& rDB) -> CStatTypes& { return rDB.m_oMemStatTypes; },
    [](CTBKDB& rDB) -> CStats& { return rDB.m_oMemStats; },
    "Members",
    static_cast<int>(std::size(s_aPrintColumns)),
    s_aPrintColumns,
    CListSheet::Kind::MEMBERS,
};
}   // namespace

CMembersView::CMembersView(CViewHost& rHost, CTBKDB& rDB)
    : TRecordView(rHost, rDB, rDB.m_oMembers, static_cast<int>(std::size(s_aColumns)), s_aColumns, s_oKind)
{
}

void CMembersView::OnInitDialog()
{
    TRecordView::OnInitDialog();
    m_lvGrid.MultiSelect(true);
}

int CMembersView::CompareColumn(int nColumn, const CRow& rRow1, const CRow& rRow2)
{
    switch (nColumn)
    {
    case COL_NAME:
        return Compare(rRow1, rRow2);
    case COL_AVAILABLE:
        return CCollation::Compare(GetCellText(nColumn, rRow1, CMembers::IS_AVAILABLE),
                                   GetCellText(nColumn, rRow2, CMembers::IS_AVAILABLE));
    default:
        return CGridViewDlg::CompareColumn(nColumn, rRow1, rRow2);
    }
}

bool CMembersView::CmdEnabled(int iCmdID) const
{
    if (iCmdID == ID_VIEWCMD_IMPORT)
        return m_pTable->RowCount() == 0;
    if (iCmdID == ID_VIEWCMD_MISC)
        return m_pTable->RowCount() > 0;
    return CGridViewDlg::CmdEnabled(iCmdID);
}

CString CMembersView::DeleteQuestion(const CRow& rRow) const
{
    CString strQuestion;
    strQuestion.Format("Delete the member: %s?\n\nThis will also delete their stats, any\n"
                       "income and their place in any team sheets.",
                       FormatName(rRow, CMembers::FORENAME, CMembers::SURNAME, false).c_str());
    return strQuestion;
}

void CMembersView::DeleteRecordRow(CRow& rRow)
{
    UpdateRows(CClubEditor(*m_pDB).DeleteMember(rRow));
}

void CMembersView::DeleteAllRows()
{
    CClubEditor(*m_pDB).DeleteAllMembers();
    m_pTable->SetModified(true);
}

void CMembersView::UpdateRows(const CResultSet& rRows)
{
    // A list not yet shown has no items; its first showing lists the rows as they are.
    if (!m_lvGrid.Exists())
        return;
    for (int n = 0; n < rRows.Count(); ++n)
    {
        const int nItem = m_lvGrid.FindItem(reinterpret_cast<LPARAM>(&rRows[n]));
        if (nItem >= 0)
            UpdateRow(nItem, false);
    }
}

void CMembersView::Imported()
{
    CResultSet oChanged(*m_pTable);
    m_pDB->m_oMembers.UpdateBalances(m_pDB->m_oSubs, oChanged);
}

void CMembersView::OnImport()
{
    if (m_pTable->RowCount() == 0)
        TRecordView::OnImport();
}

void CMembersView::OnMisc()
{
    const int nSelected = Selection();
    if (nSelected >= 0)
        CStatements::Show(Host(), *m_pDB, Row(nSelected), *this);
}

void CMembersView::OnFullExport()
{
    CSheetExport::Save(*this, ShownSheet(CListSheet::Kind::MEMBERS_FULL), CSheetExport::As::EITHER,
                       ProposedFile(CSheetExport::XLSX_EXT));
}

void CMembersView::OnEmail()
{
    CMailOut oMail;
    const auto AddMember = [&oMail](const CRow& rMember) {
        oMail.Add(rMember, CMembers::EMAIL_ADDR, FormatName(rMember, CMembers::FORENAME, CMembers::SURNAME, false));
    };
    // The list always has a selection: one row alone means the members the
    // user narrowed the list to, when he did.
    std::vector<int> vItems = m_lvGrid.SelectedItems();
    if (vItems.size() <= 1 && (vItems.empty() || !m_ebFind.Text().Empty()))
    {
        vItems.clear();
        for (int nItem = 0; nItem < m_lvGrid.ItemCount(); ++nItem)
            if (!m_lvGrid.ItemHidden(nItem))
                vItems.push_back(nItem);
    }
    for (const int nItem : vItems)
        AddMember(Row(nItem));
    oMail.Send(*this);
}
