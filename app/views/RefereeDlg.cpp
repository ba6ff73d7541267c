/*
 * Opens a record sheet on one referee's row, captioned by bEdit, with the details page set by this
 * class.
 */
#include "app/views/RefereeDlg.h"

#include "app/club/TBKDB.h"

CRefereeDlg::CRefereeDlg(CTBKDB& oDB, CRow& oRow, bool bEdit)
    : CRecordSheet(bEdit ? "Edit Referee Details" : "Add A Referee", oDB, oRow, oDB.m_oRefStatTypes,
                   oDB.m_oRefStats, CReferees::NOTES),
      m_oDetailsPage(oRow)
{
    SetPages({{&m_oDetailsPage, "Name && Address"}});
}
