#include "app/views/sheets/OpponentDlg.h"

#include "app/club/ClubDates.h"
#include "app/club/TBKDB.h"
#include "quire/Field.h"
#include "quire/Row.h"

COpponentDlg::COpponentDlg(CTBKDB& oDB, CRow& oRow, bool bEdit)
    : CRecordSheet(bEdit ? "Edit Opponent Details" : "Add An Opponent", oDB, oRow, oDB.m_oOppStatTypes, oDB.m_oOppStats,
                   COpponents::NOTES),
      m_oClubPage(oRow), m_oSecretaryPage(oRow)
{
    SetPages({{&m_oClubPage, "Club Details"}, {&m_oSecretaryPage, "Secretary Details"}});
    // A statistic of a club is most often of the last match against it.
    StatsPage().NewStatDate([&oDB, &oRow] {
        return oDB.m_oFixtures.LastDateWithSide(oRow[COpponents::NAME].GetString(), CClubDates::Now());
    });
}
