/*
 * Lays a CMemberStatement out as report rows and puts the outcome in the title. The statement is
 * built first, as a member, and both the rows and the title are taken from it, so they agree.
 */
#include "app/club/MemberStatementReport.h"

#include "app/club/Money.h"
#include "app/club/TBKDB.h"
#include "quire/Field.h"
#include "quire/Row.h"
#include "sash/core/LocalCalendar.h"

CMemberStatementReport::CMemberStatementReport(CTBKDB& rDB, const CRow& rMember)
    : CReport(rDB), m_oStatement(rDB, rMember)
{
    // The order of these columns is the order in which rRow[0] to rRow[4] are filled below.
    AddText("Item");
    AddText("Date");
    AddMoney("£ Fee");
    AddMoney("£ Paid");
    AddMoney("£ Balance");
    for (const CMemberStatement::Item& rItem : m_oStatement.Items())
    {
        CRow& rRow = AddRow();
        rRow[0] = rItem.strName.c_str();
        rRow[1] = CLocalCalendar::ToDate(rItem.tDate)
                      .Format(CDate::FMT_DAY | CDate::FMT_MONTH | CDate::FMT_LONG_YEAR)
                      .c_str();
        rRow[2] = rItem.nFee;
        rRow[3] = rItem.nPaid;
        // Paid less fee, the opposite sign to Owed(): a fee of 4500 with 2000 paid gives -2500
        // here, while the title says that £25.00 is owed.
        rRow[4] = CMoney::Clamp(int64_t{rItem.nPaid} - rItem.nFee);
    }
    AddTotal();
    const int64_t nOwed = m_oStatement.Owed();
    const CString strAmount = CMoney::Format(CMoney::Clamp(nOwed > 0 ? nOwed : -nOwed));
    if (nOwed > 0)
        m_strTitle.Format("Statement for %s: owes £%s", m_oStatement.Name().c_str(), strAmount.c_str());
    else if (nOwed < 0)
        m_strTitle.Format("Statement for %s: in credit by £%s", m_oStatement.Name().c_str(), strAmount.c_str());
    else
        m_strTitle.Format("Statement for %s: owes nothing", m_oStatement.Name().c_str());
}
