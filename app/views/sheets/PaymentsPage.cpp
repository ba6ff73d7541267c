#include "app/views/sheets/PaymentsPage.h"

#include "app/club/Display.h"
#include "app/club/TBKDB.h"
#include "app/views/sheets/SheetRsc.h"
#include "quire/Field.h"
#include "quire/ResultSet.h"
#include "quire/Row.h"
#include "quire/WhereCmp.h"
#include "sash/core/Debug.h"
#include "sash/gui/DlgTemplates.h"

namespace
{
constexpr DlgItem PAYMENTS_ITEMS[] = {
    {DlgItemKind::LIST_VIEW, IDC_PAYMENTS, nullptr, 5, 5, 240, 140, LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS,
     nullptr},
};
constexpr DlgTemplate PAYMENTS_PAGE{IDD_PAYMENTS_PAGE, "", 251, 151, WS_CHILD, PAYMENTS_ITEMS};

const CDialog::GravEntry PAYMENTS_GRAVITY[] = {
    {IDC_PAYMENTS, nullptr, CDialog::LEFT_EDGE, CDialog::TOP_EDGE, CDialog::RIGHT_EDGE, CDialog::BOTTOM_EDGE, {}},
    {0, nullptr, 0, 0, 0, 0, {}},
};

constexpr int MAX_COLUMN_WIDTH = 300;   // the widest a column grows to show its texts

const TableGridColumn PAYMENTS_COLUMNS[] = {
    {"Date", 75, LVCFMT_LEFT, CTmpSubs::ITEM_DATE, nullptr},
    {"Item", 175, LVCFMT_LEFT, CTmpSubs::ITEM_NAME, nullptr},
    {"£ Fee", 50, LVCFMT_RIGHT, CTmpSubs::FEE, nullptr},
    {"£ Paid", 50, LVCFMT_RIGHT, CTmpSubs::PAID, nullptr},
};
}   // namespace

CPaymentsPage::CPaymentsPage(CTBKDB& rDB, int iMemberID)
    : CPropertyPage(IDD_PAYMENTS_PAGE), m_oLines(rDB, rDB.m_oMembers, false), m_oGrid(this)
{
    CDlgTemplates::Add(PAYMENTS_PAGE);
    const CtrlEntry aCtrls[] = {{IDC_PAYMENTS, &m_oGrid}, {0, nullptr}};
    SetCtrlTable(aCtrls);
    SetGravTable(PAYMENTS_GRAVITY);
    m_oGrid.SetColumns(static_cast<int>(std::size(PAYMENTS_COLUMNS)), PAYMENTS_COLUMNS);
    LoadLines(rDB, iMemberID);
}

void CPaymentsPage::LoadLines(CTBKDB& rDB, int iMemberID)
{
    const CResultSet oSubs = rDB.m_oSubs.Select(CWhereCmp(CSubs::MEMBER_ID, CWhereCmp::EQUALS, CValue(iMemberID)));
    for (int n = 0; n < oSubs.Count(); ++n)
    {
        const CRow& oSub = oSubs[n];
        std::unique_ptr<CRow> pLine = m_oLines.CreateRow();
        CRow& oLine = *pLine;
        oLine[CTmpSubs::ITEM_ID] = oSub[CSubs::ITEM_ID];
        oLine[CTmpSubs::MEMBER_ID] = oSub[CSubs::MEMBER_ID];
        oLine[CTmpSubs::FEE] = oSub[CSubs::FEE];
        oLine[CTmpSubs::PAID] = oSub[CSubs::PAID];
        // Every line belongs to an item; a line without one keeps no date or name.
        const CRow* pItem = rDB.m_oBalanceSheet.SelectRow(CBalSheet::ID, oSub[CSubs::ITEM_ID]);
        if (CHECKED(pItem != nullptr))
        {
            oLine[CTmpSubs::ITEM_DATE] = (*pItem)[CBalSheet::DATE].GetTimeT();
            oLine[CTmpSubs::ITEM_NAME] = (*pItem)[CBalSheet::NAME].GetString();
        }
        m_oLines.InsertRow(std::move(pLine), false);
    }
}

void CPaymentsPage::OnInitDialog()
{
    m_oGrid.Fill(m_oLines, true, -1);
    // An item's name shows whole where the page has room for it.
    m_oGrid.FitColumnsToTexts(MAX_COLUMN_WIDTH);
}

int CPaymentsPage::Compare(const CRow& rRow1, const CRow& rRow2)
{
    return rRow1[CTmpSubs::ITEM_DATE].Compare(rRow2[CTmpSubs::ITEM_DATE]);
}

void CPaymentsPage::GetCellText(CString& rText, const CRow& rRow, int nField)
{
    if (nField == CTmpSubs::FEE || nField == CTmpSubs::PAID)
        rText = FormatMoney(rRow, nField);
    else
        rText = rRow[nField].Format();
}
