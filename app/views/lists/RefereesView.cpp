#include "app/views/lists/RefereesView.h"

#include "app/club/Display.h"
#include "quire/Field.h"

#include <iterator>

namespace
{
// The list's columns, in this order.
enum
{
    COL_NAME,
    COL_STD_PHONE,
    COL_ALT_PHONE
};

constexpr GridColumn s_aColumns[] = {
    {"Name", 150, LVCFMT_LEFT, CReferees::SURNAME, true},
    {"Phone #1", 150, LVCFMT_LEFT, CReferees::STD_PHONE, true},
    {"Phone #2", 150, LVCFMT_LEFT, CReferees::ALT_PHONE, true},
};

// The printed list: weights, alignments and first ticks; one per list
// column, in the same order.
constexpr GridColumn s_aPrintColumns[] = {
    {"Name", 33, LVCFMT_LEFT, CReferees::SURNAME, true},
    {"Phone #1", 33, LVCFMT_LEFT, CReferees::STD_PHONE, true},
    {"Phone #2", 33, LVCFMT_LEFT, CReferees::ALT_PHONE, true},
};

// The list file, the statistics, the delete-all question and the print.
const RecordKind s_oKind = {
    "TBKR",
    "Referee",
    "Delete ALL referees?",
    [](CTBKDB& rDB) -> CStatTypes& { return rDB.m_oRefStatTypes; },
    [](CTBKDB& rDB) -> CStats& { return rDB.m_oRefStats; },
    "Referees",
    static_cast<int>(std::size(s_aPrintColumns)),
    s_aPrintColumns,
    CListSheet::Kind::REFEREES,
};
}   // namespace

CRefereesView::CRefereesView(CViewHost& rHost, CTBKDB& rDB)
    : TRecordView(rHost, rDB, rDB.m_oReferees, static_cast<int>(std::size(s_aColumns)), s_aColumns, s_oKind)
{
}

int CRefereesView::CompareColumn(int nColumn, const CRow& rRow1, const CRow& rRow2)
{
    if (nColumn == COL_NAME)
        return Compare(rRow1, rRow2);
    return CGridViewDlg::CompareColumn(nColumn, rRow1, rRow2);
}

CString CRefereesView::DeleteQuestion(const CRow& rRow) const
{
    CString strQuestion;
    strQuestion.Format("Delete the referee: %s?",
                       FormatName(rRow, CReferees::FORENAME, CReferees::SURNAME, false).c_str());
    return strQuestion;
}
