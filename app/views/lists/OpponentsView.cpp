#include "app/views/lists/OpponentsView.h"

#include "app/club/Display.h"
#include "quire/Field.h"

#include <iterator>

namespace
{
// The list's columns, in this order.
enum
{
    COL_NAME,
    COL_GROUND,
    COL_SECRETARY,
    COL_STD_PHONE,
    COL_ALT_PHONE
};

constexpr GridColumn s_aColumns[] = {
    {"Name", 150, LVCFMT_LEFT, COpponents::NAME, true},
    {"Ground", 100, LVCFMT_LEFT, COpponents::GROUND, true},
    {"Secretary", 150, LVCFMT_LEFT, COpponents::SURNAME, true},
    {"Phone #1", 150, LVCFMT_LEFT, COpponents::STD_PHONE, true},
    {"Phone #2", 150, LVCFMT_LEFT, COpponents::ALT_PHONE, true},
};

// The printed list: weights, alignments and first ticks; one per list
// column, in the same order.
// The second phone starts unticked.
constexpr GridColumn s_aPrintColumns[] = {
    {"Name", 20, LVCFMT_LEFT, COpponents::NAME, true},
    {"Ground", 20, LVCFMT_LEFT, COpponents::GROUND, true},
    {"Secretary", 20, LVCFMT_LEFT, COpponents::SURNAME, true},
    {"Phone #1", 20, LVCFMT_LEFT, COpponents::STD_PHONE, true},
    {"Phone #2", 20, LVCFMT_LEFT, COpponents::ALT_PHONE, false},
};

// The list file, the statistics, the delete-all question and the print.
const RecordKind s_oKind = {
    "TBKO",
    "Opponent",
    "Delete ALL opponents?",
    [](CTBKDB& rDB) -> CStatTypes& { return rDB.m_oOppStatTypes; },
    [](CTBKDB& rDB) -> CStats& { return rDB.m_oOppStats; },
    "Opponents",
    static_cast<int>(std::size(s_aPrintColumns)),
    s_aPrintColumns,
    CListSheet::Kind::OPPONENTS,
};
}   // namespace

COpponentsView::COpponentsView(CViewHost& rHost, CTBKDB& rDB)
    : TRecordView(rHost, rDB, rDB.m_oOpponents, static_cast<int>(std::size(s_aColumns)), s_aColumns, s_oKind)
{
}

int COpponentsView::CompareColumn(int nColumn, const CRow& rRow1, const CRow& rRow2)
{
    if (nColumn == COL_SECRETARY)
        return CompareNames(rRow1, rRow2, COpponents::SURNAME, COpponents::FORENAME);
    return CGridViewDlg::CompareColumn(nColumn, rRow1, rRow2);
}

CString COpponentsView::DeleteQuestion(const CRow& rRow) const
{
    CString strQuestion;
    strQuestion.Format("Delete the opponent: %s?", rRow[COpponents::NAME].GetString());
    return strQuestion;
}
