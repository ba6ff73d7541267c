/*
 * Shows three texts of the club's row in edit boxes and writes them back on OK. The boxes hold the
 * edits in between, so the row keeps its old texts while the dialog is open.
 */
#include "app/views/sheets/ClubDetailsDlg.h"

#include "app/club/ClubDetails.h"
#include "app/views/common/TextFields.h"
#include "app/views/sheets/SheetRsc.h"
#include "sash/gui/DlgTemplates.h"

namespace
{
// OK is the default button, so Enter in one of these single-line boxes presses it.
constexpr DlgItem CLUB_ITEMS[] = {
    {DlgItemKind::LABEL, -1, "&Name:", 10, 13, 33, 8, SS_LEFT, nullptr},
    {DlgItemKind::EDIT, IDC_CLUB_NAME, "", 45, 10, 115, 14, ES_AUTOHSCROLL, nullptr},
    {DlgItemKind::LABEL, -1, "&Season:", 10, 33, 33, 8, SS_LEFT, nullptr},
    {DlgItemKind::EDIT, IDC_SEASON, "", 45, 30, 45, 14, ES_AUTOHSCROLL, nullptr},
    {DlgItemKind::LABEL, -1, "&League:", 10, 53, 33, 8, SS_LEFT, nullptr},
    {DlgItemKind::EDIT, IDC_LEAGUE, "", 45, 50, 115, 14, ES_AUTOHSCROLL, nullptr},
    {DlgItemKind::BUTTON, IDOK, "OK", 175, 10, 50, 14, BS_DEFPUSHBUTTON, nullptr},
    {DlgItemKind::BUTTON, IDCANCEL, "Cancel", 175, 27, 50, 14, 0, nullptr},
};
constexpr DlgTemplate CLUB_DLG{IDD_CLUB_DETAILS, "Club Details", 237, 76, DS_MODALFRAME, CLUB_ITEMS};
}   // namespace

CClubDetailsDlg::CClubDetailsDlg(CRow& rRow) : CDialog(IDD_CLUB_DETAILS), m_oRow(rRow)
{
    CDlgTemplates::Add(CLUB_DLG);
    // Ties each box to its number in CLUB_ITEMS; the entry with number 0 ends the table. A box
    // added to the dialog needs a line in both tables, one in OnInitDialog and one in OnOk.
    const CtrlEntry aCtrls[] = {
        {IDC_CLUB_NAME, &m_ebName}, {IDC_SEASON, &m_ebSeason}, {IDC_LEAGUE, &m_ebLeague}, {0, nullptr}};
    SetCtrlTable(aCtrls);
}

// Shows the same three columns that OnOk stores; the two lists must stay paired, or a text would
// be written to another column than it came from.
void CClubDetailsDlg::OnInitDialog()
{
    CTextFields::Show(m_ebName, m_oRow, CClubDetails::NAME);
    CTextFields::Show(m_ebSeason, m_oRow, CClubDetails::SEASON);
    CTextFields::Show(m_ebLeague, m_oRow, CClubDetails::LEAGUE);
}

bool CClubDetailsDlg::OnOk()
{
    // No check: empty texts are stored as they are.
    CTextFields::Store(m_oRow, CClubDetails::NAME, m_ebName.Text());
    CTextFields::Store(m_oRow, CClubDetails::SEASON, m_ebSeason.Text());
    CTextFields::Store(m_oRow, CClubDetails::LEAGUE, m_ebLeague.Text());
    return true;
}
