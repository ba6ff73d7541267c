#include "app/views/sheets/FixtureDlg.h"

#include "app/club/TBKDB.h"

CFixtureDlg::CFixtureDlg(CTBKDB& rDB, CRow& rRow, bool bEdit)
    : CRecordSheet(bEdit ? "Edit Fixture Details" : "Add A Fixture", rDB, rRow, rDB.m_oFixStatTypes, rDB.m_oFixStats,
                   CFixtures::NOTES),
      m_oDetailsPage(rDB, rRow), m_pbTeamSheetAsked(nullptr)
{
    SetPages({{&m_oDetailsPage, "Details"}});
    // A statistic of the match is dated the day the match is.
    StatsPage().NewStatDate([this] { return m_oDetailsPage.ShownDate(); });
}

CFixtureDlg::CFixtureDlg(CTBKDB& rDB, CRow& rRow, bool bEdit, bool& rbTeamSheetAsked) : CFixtureDlg(rDB, rRow, bEdit)
{
    m_pbTeamSheetAsked = &rbTeamSheetAsked;
    rbTeamSheetAsked = false;
    m_oDetailsPage.OnNewTeamSheet([this] { NewTeamSheet(); });
}

void CFixtureDlg::NewTeamSheet()
{
    // A page that keeps the sheet open leaves the flag down.
    *m_pbTeamSheetAsked = PressOk();
}
