#include "app/views/sheets/FixtureDlg.h"

#include "app/club/TBKDB.h"

CFixtureDlg::CFixtureDlg(CTBKDB& rDB, CRow& rRow, bool bEdit)
    : CRecordSheet(bEdit ? "Edit Fixture Details" : "Add A Fixture", rDB, rRow, rDB.m_oFixStatTypes, rDB.m_oFixStats,
                   CFixtures::NOTES),
      m_oDetailsPage(rDB, rRow)
{
    SetPages({{&m_oDetailsPage, "Details"}});
    // A statistic of the match is dated the day the match is.
    StatsPage().NewStatDate([this] { return m_oDetailsPage.ShownDate(); });
}
