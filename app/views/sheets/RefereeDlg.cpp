#include "app/views/sheets/RefereeDlg.h"

#include "app/club/ClubDates.h"
#include "app/club/TBKDB.h"
#include "quire/Field.h"
#include "quire/Row.h"

CRefereeDlg::CRefereeDlg(CTBKDB& rDB, CRow& rRow, bool bEdit)
    : CRecordSheet(bEdit ? "Edit Referee Details" : "Add A Referee", rDB, rRow, rDB.m_oRefStatTypes, rDB.m_oRefStats,
                   CReferees::NOTES),
      m_oDetailsPage(rRow)
{
    SetPages({{&m_oDetailsPage, "Name && Address"}});
    // A statistic of a referee is most often of the last match he refereed.
    StatsPage().NewStatDate([&rDB, &rRow] {
        const CString strName =
            CString(rRow[CReferees::FORENAME].GetString()) + " " + rRow[CReferees::SURNAME].GetString();
        return rDB.m_oFixtures.LastDateWithReferee(strName, CClubDates::Now());
    });
}
