/*
 * Lays out the debtors that CDebtors finds as a three-column report with a total and a title. The
 * member m_oDebtors is built before the constructor's body runs, so the rows and the title come
 * from one and the same calculation. ItemsText packs a debtor's items into one cell and cuts the
 * list off between whole items.
 */
#include "app/club/DebtorsReport.h"

#include "app/club/Display.h"
#include "app/club/Money.h"
#include "app/club/TBKDB.h"
#include "quire/Field.h"
#include "quire/Row.h"
#include "sash/core/Date.h"
#include "sash/core/LocalCalendar.h"
#include "sash/core/Utf8.h"

CDebtorsReport::CDebtorsReport(CTBKDB& rDB) : CReport(rDB), m_oDebtors(rDB)
{
    AddText("Name");
    AddMoney("£ Owed");
    AddText("Not paid in full");
    for (const CDebtors::Debtor& rDebtor : m_oDebtors.Debtors())
    {
        // The cells follow the order of the Add calls above: name, money, text.
        CRow& rRow = AddRow();
        rRow[0] = FormatName(*rDebtor.pMember, CMembers::FORENAME, CMembers::SURNAME, true).c_str();
        rRow[1] = rDebtor.nOwed;
        rRow[2] = ItemsText(rDebtor).c_str();
    }
    AddTotal();
    // One debtor reads "1 member owes", three read "3 members owe".
    const int nDebtors = static_cast<int>(m_oDebtors.Debtors().size());
    if (nDebtors == 0)
        m_strTitle = "Who Owes: nobody owes the club anything";
    else
        m_strTitle.Format("Who Owes: %d %s owe%s the club £%s", nDebtors, nDebtors == 1 ? "member" : "members",
                          nDebtors == 1 ? "s" : "", CMoney::Format(m_oDebtors.TotalOwed()).c_str());
}

CString CDebtorsReport::ItemsText(const CDebtors::Debtor& rDebtor)
{
    CString strText;
    for (const CDebtors::Item& rItem : rDebtor.vItems)
    {
        CString strItem;
        strItem.Format("%s%s (%s): %s of %s paid", strText.Empty() ? "" : "; ", rItem.strName.c_str(),
                       CLocalCalendar::ToDate(rItem.tDate)
                           .Format(CDate::FMT_DAY | CDate::FMT_MONTH | CDate::FMT_SHORT_YEAR)
                           .c_str(),
                       CMoney::Format(rItem.nPaid).c_str(), CMoney::Format(rItem.nFee).c_str());
        // The column's length counts characters; room for "; ...".
        if (CUtf8::Length(strText.c_str()) + CUtf8::Length(strItem.c_str()) + 5 > TEXT_LENGTH)
        {
            // Every item accepted so far left 5 characters free, so this mark still fits; even the
            // last item must leave that room.
            strText += "; ...";
            break;
        }
        strText += strItem;
    }
    return strText;
}
