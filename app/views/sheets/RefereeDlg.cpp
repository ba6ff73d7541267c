#include "app/views/sheets/RefereeDlg.h"

#include "app/club/ClubDates.h"
#include "app/club/TBKDB.h"
#include "quire/Field.h"
#include "quire/Row.h"

CRefereeDlg::CRefereeDlg(CTBKDB& oDB, CRow& oRow, bool bEdit)
    : CRecordSheet(bEdit ? "Edit Referee Details" : "Add A Referee", oDB, oRow, oDB.m_oRefStatTypes, oDB.m_oRefStats,
                   CReferees::NOTES),
      m_oDetailsPage(oRow)
{
    SetPages({{&m_oDetailsPage, "Name && Address"}});
    // A statistic of a referee is most often of the last match he refereed.
    StatsPage().NewStatDate([&oDB, &oRow] {
        const CString strName =
            CString(oRow[CReferees::FORENAME].GetString()) + " " + oRow[CReferees::SURNAME].GetString();
        return oDB.m_oFixtures.LastDateWithReferee(strName, CClubDates::Now());
    });
}
