// CStatsPage: the "Statistics" page of the member, fixture, opponent and
// referee sheets: the dated values of one record, each under one of its
// kind's statistic types. The page owns a working table ("#TmpStats") of
// copies of the record's statistics, edits only those, and stores them
// back into the statistics table (deleting the record's old ones first)
// when the sheet ends with OK and the working table was changed. The
// database and its types and statistics tables belong to the club and
// outlive the page.
//
// A record being added has no ID (0) while its sheet is open: its page then
// stores nothing on OK, and the sheet, once the view has inserted the
// record, gives the page the new ID (OwnerID) and stores (Store).
#pragma once

#include "app/club/TmpStats.h"
#include "app/views/common/GridCallbacks.h"
#include "app/views/common/TableGrid.h"
#include "sash/gui/Button.h"
#include "sash/gui/PropertyPage.h"

#include <ctime>
#include <functional>

class CQRDB;
class CStatTypes;
class CStats;
class CTable;

class CStatsPage : public CPropertyPage, private CGridCallbacks
{
public:
    // REQUIRES: rTypes is a statistic types table (MemStatTypes ...) and
    // rStats the statistics of its kind (MemStats ...)
    CStatsPage(CQRDB& rDB, CTable& rTypes, CTable& rStats, int iOwnerID);
    ~CStatsPage() override;

    // Where a new statistic's date comes from: the record's own date, when
    // the sheet has one to give (0 for none); without it, or with 0, today.
    void NewStatDate(std::function<time_t()> fnDate) { m_fnNewStatDate = std::move(fnDate); }

    // The record's ID, once a new record has one.
    void OwnerID(int iOwnerID) { m_iOwnerID = iOwnerID; }
    int OwnerID() const { return m_iOwnerID; }
    // Puts the working lines in place of the record's statistics; nothing
    // when the working table was not changed or the record has no ID yet.
    // Needs no window.
    void Store();

    const CTmpStats& Lines() const { return m_oLines; }
    CTableGrid& Grid() { return m_oGrid; }

    void OnInitDialog() override;
    // Stores, unless the record has no ID yet.
    bool OnOk() override;

    void OnAdd();
    void OnEdit();
    void OnDelete();
    LRESULT OnGridDblClk(NMHDR& rNMHdr);
    LRESULT OnGridChanged(NMHDR& rNMHdr);
    // Add always; Edit and Delete with a selected line.
    void UpdateButtons();

private:
    void CopyLines();
    // By date, as the grid's first column.
    int Compare(const CRow& rRow1, const CRow& rRow2) override;
    // A value of a type whose values are all whole shows as a count ("8").
    void GetCellText(CString& rText, const CRow& rRow, int nField) override;
    // Whether every value of the type, the record's and the club's, is whole.
    bool WholeType(int iTypeID) const;
    // Every line's texts again.
    void ShowValues();

    CStatTypes& m_rTypes;                      // the kind's types; not owned
    CStats& m_rStats;                          // the kind's statistics; not owned
    int m_iOwnerID;                            // the record's ID; 0 while it is being added
    CTmpStats m_oLines;                        // the working copies, each with its type's name
    std::function<time_t()> m_fnNewStatDate;   // a new statistic's date, or empty for today
    CTableGrid m_oGrid;                        // the lines by date
    CButton m_btnAdd;
    CButton m_btnEdit;
    CButton m_btnDelete;

    static const CtrlMsg s_aCtrlMsgs[];   // the buttons and the grid
};
