/*
 * Lists the club's fixtures by date, with one column table serving both the list and its printout.
 * Most of the behaviour comes from TRecordView, driven by the s_oKind record; this class adds the
 * date text, the row order and the delete question.
 */
#include "app/views/FixturesView.h"

#include "app/club/Display.h"
#include "quire/Field.h"

#include <iterator>

namespace
{
// The list's columns, in this order.
enum
{
    // The values are positions in s_aColumns, so a column added or moved there must be added or
    // moved here too.
    COL_DATE,
    COL_TYPE,
    COL_HOME_TEAM,
    COL_RESULT,
    COL_AWAY_TEAM,
    COL_REFEREE
};

// The printed list has the same columns, the widths serving as weights.
constexpr GridColumn s_aColumns[] = {
    {"Date", 75, LVCFMT_LEFT, CFixtures::DATE, true},
    {"Type", 75, LVCFMT_LEFT, CFixtures::TYPE, true},
    {"Home Team", 150, LVCFMT_LEFT, CFixtures::HOME_TEAM, true},
    {"Result", 75, LVCFMT_CENTER, CFixtures::RESULT, true},
    {"Away Team", 150, LVCFMT_LEFT, CFixtures::AWAY_TEAM, true},
    {"Referee", 125, LVCFMT_LEFT, CFixtures::REFEREE, true},
};

// The list file, the statistics, the delete-all question and the print.
const RecordKind s_oKind = {
    "TBKX",
    "Fixture",
    "Delete ALL fixtures?",
    [](CTBKDB& rDB) -> CStatTypes& { return rDB.m_oFixStatTypes; },
    [](CTBKDB& rDB) -> CStats& { return rDB.m_oFixStats; },
    "Fixtures",
    static_cast<int>(std::size(s_aColumns)),
    s_aColumns,
};
} // namespace

CFixturesView::CFixturesView(CTBKDB& rDB)
    : TRecordView(rDB, rDB.m_oFixtures, static_cast<int>(std::size(s_aColumns)), s_aColumns,
                  s_oKind)
{
}

CString CFixturesView::GetCellText(int nColumn, const CRow& rRow, int nField)
{
    // nColumn is the position in the list and nField the table's field; only the date needs its
    // own format, and the other columns show the field's plain text.
    if (nColumn == COL_DATE)
        return FormatDate(rRow, nField);
    return CGridViewDlg::GetCellText(nColumn, rRow, nField);
}

int CFixturesView::Compare(const CRow& rRow1, const CRow& rRow2)
{
    return CompareTime(rRow1, rRow2, CFixtures::DATE);
}

CString CFixturesView::DeleteQuestion(const CRow& rRow) const
{
    CString strQuestion;
    // The string Format returns is a temporary that lives until the end of this statement, long
    // enough for c_str to be read.
    strQuestion.Format("Delete the fixture: %s", rRow[CFixtures::DATE].Format().c_str());
    return strQuestion;
}

