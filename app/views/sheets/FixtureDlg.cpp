#include "app/views/sheets/FixtureDlg.h"

#include "app/club/TBKDB.h"

CFixtureDlg::CFixtureDlg(CTBKDB& oDB, CRow& oRow, bool bEdit)
    : CRecordSheet(bEdit ? "Edit Fixture Details" : "Add A Fixture", oDB, oRow, oDB.m_oFixStatTypes, oDB.m_oFixStats,
                   CFixtures::NOTES),
      m_oDetailsPage(oDB, oRow)
{
    SetPages({{&m_oDetailsPage, "Details"}});
    // A statistic of the match is dated the day the match is.
    StatsPage().NewStatDate([this] { return m_oDetailsPage.ShownDate(); });
}
