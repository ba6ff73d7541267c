#include "app/views/sheets/OpponentDlg.h"

#include "app/club/ClubDates.h"
#include "app/club/TBKDB.h"
#include "quire/Field.h"
#include "quire/Row.h"

COpponentDlg::COpponentDlg(CTBKDB& rDB, CRow& rRow, bool bEdit)
    : CRecordSheet(bEdit ? "Edit Opponent Details" : "Add An Opponent", rDB, rRow, rDB.m_oOppStatTypes, rDB.m_oOppStats,
                   COpponents::NOTES),
      m_oClubPage(rRow), m_oSecretaryPage(rRow)
{
    SetPages({{&m_oClubPage, "Club Details"}, {&m_oSecretaryPage, "Secretary Details"}});
    // A statistic of a club is most often of the last match against it.
    StatsPage().NewStatDate([&rDB, &rRow] {
        return rDB.m_oFixtures.LastDateWithSide(rRow[COpponents::NAME].GetString(), CClubDates::Now());
    });
}
