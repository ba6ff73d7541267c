// CRecordSheet: the property sheet of one record (a member, fixture,
// opponent or referee): the record's own pages, then its "Statistics" page
// and its "Notes" page. It edits the row it is given, which belongs to the
// view that opened it; the pages write into the row only on OK. A new
// record has no ID until the view inserts it, so its statistics are stored
// once the view says it has (Inserted). Owns the two closing pages; the
// derived sheet owns its own pages.
#pragma once

#include "app/views/sheets/NotesPage.h"
#include "app/views/sheets/StatsPage.h"
#include "sash/gui/PropertySheet.h"

#include <initializer_list>

class CRow;
class CTable;
class CTBKDB;
class CWnd;

class CRecordSheet : public CPropertySheet
{
public:
    // Runs the sheet modally; true when OK was pressed and the pages wrote
    // into the row, false when cancelled (the row unchanged).
    bool Run(CWnd& rParent);

    // After OK on a new record, once the view has inserted the row: the
    // statistics entered are stored under the record's new ID.
    // REQUIRES: &rRow == the row the sheet edited, now in its table
    void Inserted(CRow& rRow);

protected:
    // REQUIRES: rTypes and rStats are the record's statistic tables;
    // nNotesColumn is its notes column
    CRecordSheet(const char* pszCaption, CTBKDB& rDB, CRow& rRow, CTable& rTypes, CTable& rStats, int nNotesColumn);

    // Sets the sheet's pages: vPages, then Statistics and Notes.
    void SetPages(std::initializer_list<PageEntry> vPages);
    CStatsPage& StatsPage() { return m_oStatsPage; }

private:
    CRow& m_oRow;              // the record edited; not owned
    CStatsPage m_oStatsPage;   // "Statistics"
    CNotesPage m_oNotesPage;   // "Notes"
};
