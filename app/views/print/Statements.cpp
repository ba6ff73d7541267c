/*
 * Puts a member's statement on screen and turns lists of member rows into mail through CMailOut.
 * The window's e-mail button and the Yes answer of MailChoosing both end in MailEach, so a
 * statement is worded alike whichever way it is sent. MailAll goes another way: its text is made
 * from the club alone, with no member's row passed to it.
 */
#include "app/views/print/Statements.h"

#include "app/club/Display.h"
#include "app/club/MemberStatementReport.h"
#include "app/club/TBKDB.h"
#include "app/views/print/ReportDlg.h"
#include "app/views/transfer/MailOut.h"
#include "sash/core/LocalCalendar.h"
#include "sash/gui/Wnd.h"

namespace
{
// Both ways of mailing name a member through here, so he is called the same in each.
CString NameOf(const CRow& rMember)
{
    return FormatName(rMember, CMembers::FORENAME, CMembers::SURNAME, false);
}
}   // namespace

void CStatements::Show(CViewHost& rHost, CTBKDB& rDB, const CRow& rMember, CWnd& rParent)
{
    // The report stands before the dialog because the dialog refers to it and must be destroyed
    // first.
    CMemberStatementReport oReport(rDB, rMember);
    // Needs no selected row and ignores the one it is given: the report has a single member. The
    // references it captures hold because RunModal ends before Show returns.
    const CReportDlg::Action aMail = {"&E-mail...", false, [&rDB, &rMember](CWnd& rDlg, int) {
                                          MailEach(rDlg, rDB, {&rMember});
                                      }};
    CReportDlg oDlg(rHost, oReport, {aMail});
    oDlg.RunModal(rParent);
}

bool CStatements::MailEach(CWnd& rParent, const CTBKDB& rDB, const std::vector<const CRow*>& vMembers)
{
    // Read once, before the loop, so that all the letters carry the same day even when midnight
    // passes meanwhile.
    const CDate oToday = CLocalCalendar::ToDate(CLocalCalendar::ToTimeValue(CLocalCalendar::Now()));
    const std::string strSubject = CMemberStatement::Subject(rDB);
    std::vector<CMailOut::Letter> vLetters;
    for (const CRow* pMember : vMembers)
        vLetters.push_back({pMember, CMembers::EMAIL_ADDR, NameOf(*pMember), strSubject,
                            CMemberStatement(rDB, *pMember).MailText(oToday)});
    return CMailOut::SendEach(rParent, vLetters);
}

bool CStatements::MailAll(CWnd& rParent, const CTBKDB& rDB, const std::vector<const CRow*>& vMembers)
{
    CMailOut oMail;
    for (const CRow* pMember : vMembers)
        oMail.Add(*pMember, CMembers::EMAIL_ADDR, NameOf(*pMember));
    oMail.Message(CMemberStatement::Subject(rDB), CMemberStatement::GeneralText(rDB));
    return oMail.Send(rParent);
}

void CStatements::MailChoosing(CWnd& rParent, const CTBKDB& rDB, const std::vector<const CRow*>& vMembers)
{
    switch (rParent.QueryMsg("Send each member a message of their own, with their statement?\n\n"
                             "Yes: one message to each member. No: one message to all of them, in Bcc, "
                             "with a general text."))
    {
    case IDYES:
        MailEach(rParent, rDB, vMembers);
        break;
    case IDNO:
        MailAll(rParent, rDB, vMembers);
        break;
    default:
        break;
    }
}
