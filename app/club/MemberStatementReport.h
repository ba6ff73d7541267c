// CMemberStatementReport: a member's statement as a report, one page to show
// and print: the member's items with their date, fee, paid amount and
// balance, and the Total row; the title says what he owes. Keeps the
// statement it was made from.
#pragma once

#include "app/club/MemberStatement.h"
#include "app/club/Report.h"

class CRow;
class CTBKDB;

class CMemberStatementReport : public CReport
{
public:
    // REQUIRES: rMember is a row of rDB's Members
    CMemberStatementReport(CTBKDB& rDB, const CRow& rMember);

    const CMemberStatement& Statement() const { return m_oStatement; }

private:
    CMemberStatement m_oStatement;
};
