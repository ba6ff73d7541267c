/*
 * Shows the club's fixtures and ties each one to its team sheet. Adding or editing a fixture can
 * lead on to its sheet, which is found by the fixture's ID and made when there is none. Deletion
 * has two stages: DeleteAsked or DeleteAllAsked puts the questions and leaves the answer about
 * team sheets in m_eSheets, and DeleteRecordRow or DeleteAllRows passes that answer to
 * CClubEditor. OnEmail gathers the addresses of the opposition and the referee for one message.
 */
#include "app/views/lists/FixturesView.h"

#include "app/club/Display.h"
#include "app/club/TBKDB.h"
#include "app/views/team/TeamSelDlg.h"
#include "app/views/transfer/MailOut.h"
#include "quire/Field.h"
#include "quire/Row.h"

#include <iterator>

namespace
{
// The club's list of fixtures, as the list titles and aligns it; the printed
// list has the same columns, the widths serving as weights.
constexpr GridColumn s_aColumns[] = {
    {"Date", 75, LVCFMT_LEFT, CFixtures::DATE, true},
    {"Type", 75, LVCFMT_LEFT, CFixtures::TYPE, true},
    {"Home Team", 150, LVCFMT_LEFT, CFixtures::HOME_TEAM, true},
    {"Result", 75, LVCFMT_CENTER, CFixtures::RESULT, true},
    {"Away Team", 150, LVCFMT_LEFT, CFixtures::AWAY_TEAM, true},
    {"Referee", 125, LVCFMT_LEFT, CFixtures::REFEREE, true},
    {"Team Sheet", 75, LVCFMT_CENTER, CFixtures::ID, true},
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
    CListSheet::Kind::FIXTURES,
};
}   // namespace

CFixturesView::CFixturesView(CViewHost& rHost, CTBKDB& rDB)
    : TRecordView(rHost, rDB, rDB.m_oFixtures, static_cast<int>(std::size(s_aColumns)), s_aColumns, s_oKind),
      m_eSheets(CClubEditor::TeamSheets::KEEP)
{
}

void CFixturesView::OnAdd()
{
    bool bTeamSheet = false;
    // bTeamSheet comes back from the fixture dialog and counts only when a record was really
    // added; a null result stops here.
    if (AddRecord<CFixtureDlg>(bTeamSheet) != nullptr && bTeamSheet)
        OnNewTeamSheet();   // the new fixture is the selected one
}

void CFixturesView::OnEdit()
{
    bool bTeamSheet = false;
    if (EditRecord<CFixtureDlg>(bTeamSheet) != nullptr && bTeamSheet)
        OnNewTeamSheet();
}

void CFixturesView::OnNewTeamSheet()
{
    const int nItem = Selection();
    if (nItem < 0)
        return;
    const int iFixtureID = Row(nItem)[CFixtures::ID].GetInt();
    CTeamSels& rSheets = m_pDB->m_oTeamSels;
    // A fixture that already has a sheet gets that one opened, so asking for a new sheet does not
    // make a second.
    if (CRow* pSheet = rSheets.SheetFor(iFixtureID))
    {
        EditTeamSheet(nItem, *pSheet);
        return;
    }
    // The dialog fills the date and the opponents from the fixture.
    std::unique_ptr<CRow> pSheet = rSheets.CreateRow();
    (*pSheet)[CTeamSels::FIXTURE_ID] = iFixtureID;
    CTeamSelDlg oDlg(*m_pDB, *pSheet, false, Host());
    // The order matters: after a Cancel InsertRow is not reached and pSheet frees the new row.
    // After OK the table takes the row over, and a null result leaves the list as it was.
    if (!oDlg.Run(*this) || rSheets.InsertRow(std::move(pSheet), true) == nullptr)
        return;
    Edited(nItem);
    RefreshCmds();
}

void CFixturesView::OnTeamSheet()
{
    const int nItem = Selection();
    if (nItem < 0)
        return;
    CRow* pSheet = m_pDB->m_oTeamSels.SheetFor(Row(nItem)[CFixtures::ID].GetInt());
    if (pSheet == nullptr)
    {
        NotifyMsg("The fixture has no team sheet yet: New Team Sheet makes one.");
        return;
    }
    EditTeamSheet(nItem, *pSheet);
}

void CFixturesView::EditTeamSheet(int nItem, CRow& rSheet)
{
    CTeamSelDlg oDlg(*m_pDB, rSheet, true, Host());
    if (!oDlg.Run(*this))
        return;
    // The sheet may have been moved to another fixture.
    Edited(nItem);
    RefreshCmds();
}

bool CFixturesView::DeleteAsked(const CRow& rRow)
{
    // Reset before any question, so that an answer given for an earlier deletion cannot carry over
    // to this one.
    m_eSheets = CClubEditor::TeamSheets::KEEP;
    if (!CGridViewDlg::DeleteAsked(rRow))
        return false;
    // A fixture without a sheet is settled by the first test, and the second question is not
    // asked.
    return m_pDB->m_oTeamSels.SheetFor(rRow[CFixtures::ID].GetInt()) == nullptr ||
           SheetsAsked("The fixture has a team sheet.\n\nKeep the team sheet, for no fixture? No deletes it with "
                       "the fixture.");
}

bool CFixturesView::DeleteAllAsked(const char* pszQuestion)
{
    m_eSheets = CClubEditor::TeamSheets::KEEP;
    if (!CGridViewDlg::DeleteAllAsked(pszQuestion))
        return false;
    const CTeamSels& rSheets = m_pDB->m_oTeamSels;
    bool bAnySheet = false;
    // A sheet with a null fixture ID belongs to no fixture and does not count. The search stops at
    // the first sheet that has one, since a single case is enough to ask.
    for (int n = 0; n < rSheets.RowCount() && !bAnySheet; ++n)
        bAnySheet = !rSheets.Row(n)[CTeamSels::FIXTURE_ID].IsNull();
    return !bAnySheet || SheetsAsked("Some of the fixtures have team sheets.\n\nKeep the team sheets, for no "
                                     "fixture? No deletes them with the fixtures.");
}

bool CFixturesView::SheetsAsked(const char* pszQuestion)
{
    // Cancel stops the whole deletion, No deletes the sheets as well, and any other answer keeps
    // them.
    const int nAnswer = QueryMsg("%s", pszQuestion);
    if (nAnswer == IDCANCEL)
        return false;
    m_eSheets = nAnswer == IDNO ? CClubEditor::TeamSheets::DELETE_TOO : CClubEditor::TeamSheets::KEEP;
    return true;
}

CString CFixturesView::DeleteQuestion(const CRow& rRow) const
{
    CString strQuestion;
    // The text that Format returns lives until the end of this statement, long enough for its
    // characters to be copied into the question.
    strQuestion.Format("Delete the fixture: %s", rRow[CFixtures::DATE].Format().c_str());
    return strQuestion;
}

namespace
{
// The first row of the table whose text (forename and surname when
// nSecond is given) is strName, ignoring case; null when none is.
const CRow* FindByName(const CTable& rTable, const CString& strName, int nFirst, int nSecond = -1)
{
    for (int n = 0; n < rTable.RowCount(); ++n)
    {
        const CRow& rRow = rTable.Row(n);
        // Opponents have their name in one column, so nSecond stays -1 and the text is taken as it
        // is. Referees have two, which FormatName joins before the comparison.
        const CString strText =
            nSecond < 0 ? CString(rRow[nFirst].GetString()) : FormatName(rRow, nFirst, nSecond, false);
        if (strText.Compare(strName, true) == 0)
            return &rRow;
    }
    return nullptr;
}
}   // namespace

void CFixturesView::OnEmail()
{
    const int nSelected = Selection();
    if (nSelected < 0)
    {
        NotifyMsg("Select the fixture whose opposition and referee you want to write to.");
        return;
    }
    const CRow& rFixture = Row(nSelected);
    // Reads the first row of the club details, so that table must have one.
    const CString strClub = m_pDB->m_oClubDetails.Row(0)[CClubDetails::NAME].GetString();
    CMailOut oMail;
    for (int nTeam : {CFixtures::HOME_TEAM, CFixtures::AWAY_TEAM})
    {
        const CString strTeam = rFixture[nTeam].GetString();
        // Skips an empty name and the club itself, whatever the case of its letters. With the club
        // "Rovers", a fixture of "ROVERS" against "United" leaves just the secretary of United to
        // write to.
        if (strTeam.Empty() || (strTeam.Compare(strClub, true) == 0))
            continue;
        const CString strWho = CString("the secretary of ") + strTeam;
        // A team is stored in the fixture as a name, not an ID, so its record is looked up by that
        // name. When none matches, the team is still noted as missing instead of being dropped
        // silently.
        if (const CRow* pOpponent = FindByName(m_pDB->m_oOpponents, strTeam, COpponents::NAME))
            oMail.Add(*pOpponent, COpponents::EMAIL_ADDR, strWho);
        else
            oMail.AddMissing(strWho);
    }
    const CString strReferee = rFixture[CFixtures::REFEREE].GetString();
    if (!strReferee.Empty())
    {
        const CString strWho = CString("the referee, ") + strReferee;
        if (const CRow* pReferee = FindByName(m_pDB->m_oReferees, strReferee, CReferees::FORENAME, CReferees::SURNAME))
            oMail.Add(*pReferee, CReferees::EMAIL_ADDR, strWho);
        else
            oMail.AddMissing(strWho);
    }
    oMail.Send(*this);
}

void CFixturesView::DeleteRecordRow(CRow& rRow)
{
    // Relies on DeleteAsked having set m_eSheets for this same row beforehand.
    CClubEditor(*m_pDB).DeleteFixture(rRow, m_eSheets);
}

void CFixturesView::DeleteAllRows()
{
    // Here m_eSheets holds the one answer given in DeleteAllAsked, and it applies to the sheets of
    // all the fixtures alike.
    CClubEditor(*m_pDB).DeleteAllFixtures(m_eSheets);
    m_pTable->SetModified(true);
}

void CFixturesView::Imported()
{
    CClubEditor(*m_pDB).ForgetMissingFixtures();
}
