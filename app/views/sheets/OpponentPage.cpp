#include "app/views/sheets/OpponentPage.h"

#include "app/club/Opponents.h"
#include "app/views/sheets/SheetRsc.h"
#include "quire/Field.h"
#include "quire/Row.h"
#include "quire/WhereCmp.h"
#include "quire/WhereExp.h"
#include "sash/gui/DlgTemplates.h"

namespace
{
// The Opponents column and the box of each text, in the page's order.
constexpr TTextSlots<4>::CInts COLUMNS = {COpponents::NAME, COpponents::GROUND, COpponents::STD_COLOURS,
                                          COpponents::ALT_COLOURS};
constexpr TTextSlots<4>::CInts TEXT_IDS = {IDC_CLUB_NAME, IDC_GROUND, IDC_STD_COLOURS, IDC_ALT_COLOURS};

constexpr DlgItem OPPONENT_ITEMS[] = {
    {DlgItemKind::LABEL, -1, "&Name:", 5, 8, 34, 8, SS_LEFT, nullptr},
    {DlgItemKind::EDIT, IDC_CLUB_NAME, "", 41, 5, 115, 14, ES_AUTOHSCROLL, nullptr},
    {DlgItemKind::LABEL, -1, "&Ground:", 5, 28, 34, 8, SS_LEFT, nullptr},
    {DlgItemKind::EDIT, IDC_GROUND, "", 41, 25, 115, 14, ES_AUTOHSCROLL, nullptr},
    {DlgItemKind::LABEL, -1, "&Colours:", 5, 48, 34, 8, SS_LEFT, nullptr},
    {DlgItemKind::EDIT, IDC_STD_COLOURS, "", 41, 45, 75, 14, ES_AUTOHSCROLL, nullptr},
    {DlgItemKind::LABEL, -1, "(Standard)", 119, 48, 45, 8, SS_LEFT, nullptr},
    {DlgItemKind::LABEL, -1, "C&olours:", 5, 68, 34, 8, SS_LEFT, nullptr},
    {DlgItemKind::EDIT, IDC_ALT_COLOURS, "", 41, 65, 75, 14, ES_AUTOHSCROLL, nullptr},
    {DlgItemKind::LABEL, -1, "(Alternate)", 119, 68, 45, 8, SS_LEFT, nullptr},
};
constexpr DlgTemplate OPPONENT_PAGE{IDD_OPPONENT_PAGE, "", 166, 86, WS_CHILD, OPPONENT_ITEMS};
}   // namespace

COpponentPage::COpponentPage(CRow& rRow) : CPropertyPage(IDD_OPPONENT_PAGE), m_oTexts(rRow, COLUMNS)
{
    CDlgTemplates::Add(OPPONENT_PAGE);
    SetCtrlTable(m_oTexts.CtrlTable(TEXT_IDS).data());
}

void COpponentPage::OnInitDialog()
{
    m_oTexts.Show();
}

bool COpponentPage::NameTaken() const
{
    const CRow& oRow = m_oTexts.Row();
    const CWhereCmp oOther(COpponents::ID, CWhereCmp::NOT_EQUALS, CValue(oRow[COpponents::ID].GetInt()));
    const CWhereCmp oName(COpponents::NAME, CWhereCmp::EQUALS, CValue(m_oTexts.Text(NAME).c_str()));
    return oRow.Table().Exists(oOther && oName);
}

bool COpponentPage::OnValidate()
{
    m_oTexts.Take();
    if (m_oTexts.Text(NAME).Empty())
    {
        AlertMsg("You must provide at least the Club Name");
        return false;
    }
    if (NameTaken())
    {
        AlertMsg("A club with that name already exists");
        return false;
    }
    return true;
}

bool COpponentPage::OnOk()
{
    m_oTexts.Store();
    return true;
}
