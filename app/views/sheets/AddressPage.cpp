/*
 * Lays out the shared name-and-contact page and carries six texts from the row through the slots
 * to the boxes and back. OnInitDialog fills the boxes from the slots, OnValidate takes the boxes
 * into the slots, and OnOk stores the slots in the row. CheckName reads the slots and not the
 * boxes, so before OnValidate it would judge the old texts.
 */
#include "app/views/sheets/AddressPage.h"

#include "app/views/sheets/SheetRsc.h"
#include "quire/Field.h"
#include "quire/Row.h"
#include "quire/Table.h"
#include "quire/WhereCmp.h"
#include "quire/WhereExp.h"
#include "sash/gui/DlgTemplates.h"

namespace
{
// In the order of the SLOT_ values, surname first, although the page shows the forename first.
// Swapping two entries here would tie a box to the wrong column.
constexpr CAddressPage::CColumns SLOT_IDS = {IDC_LAST_NAME, IDC_FIRST_NAME, IDC_STD_PHONE,
                                             IDC_ALT_PHONE, IDC_EMAIL_ADDR, IDC_POSTAL_ADDR};

// Each label stands just before its box, so that its Alt key moves to that box. ES_WANTRETURN lets
// Enter start a new line in the address instead of pressing the sheet's default button.
constexpr DlgItem ADDRESS_ITEMS[] = {
    {DlgItemKind::GROUP_BOX, -1, "Name", 5, 5, 245, 40, 0, nullptr},
    {DlgItemKind::LABEL, -1, "&First:", 13, 23, 36, 8, SS_LEFT, nullptr},
    {DlgItemKind::EDIT, IDC_FIRST_NAME, "", 51, 20, 75, 14, ES_AUTOHSCROLL, nullptr},
    {DlgItemKind::LABEL, -1, "&Last:", 133, 23, 30, 8, SS_LEFT, nullptr},
    {DlgItemKind::EDIT, IDC_LAST_NAME, "", 165, 20, 75, 14, ES_AUTOHSCROLL, nullptr},
    {DlgItemKind::GROUP_BOX, -1, "Contact Details", 5, 50, 245, 80, 0, nullptr},
    {DlgItemKind::LABEL, -1, "Phone #&1:", 13, 68, 36, 8, SS_LEFT, nullptr},
    {DlgItemKind::EDIT, IDC_STD_PHONE, "", 51, 65, 75, 14, ES_AUTOHSCROLL, nullptr},
    {DlgItemKind::LABEL, -1, "Phone #&2:", 13, 88, 36, 8, SS_LEFT, nullptr},
    {DlgItemKind::EDIT, IDC_ALT_PHONE, "", 51, 85, 75, 14, ES_AUTOHSCROLL, nullptr},
    {DlgItemKind::LABEL, -1, "&Email:", 13, 108, 36, 8, SS_LEFT, nullptr},
    {DlgItemKind::EDIT, IDC_EMAIL_ADDR, "", 51, 105, 75, 14, ES_AUTOHSCROLL, nullptr},
    {DlgItemKind::LABEL, -1, "&Address:", 133, 68, 30, 8, SS_LEFT, nullptr},
    {DlgItemKind::EDIT, IDC_POSTAL_ADDR, "", 165, 65, 75, 55,
     ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL | WS_VSCROLL, nullptr},
};
constexpr DlgTemplate ADDRESS_PAGE{IDD_ADDRESS_PAGE, "", 256, 136, WS_CHILD, ADDRESS_ITEMS};
}   // namespace

CAddressPage::CAddressPage(CRow& rRow, const CColumns& aColumns)
    : CPropertyPage(IDD_ADDRESS_PAGE), m_oSlots(rRow, aColumns)
{
    CDlgTemplates::Add(ADDRESS_PAGE);
    SetCtrlTable(m_oSlots.CtrlTable(SLOT_IDS).data());
}

void CAddressPage::OnInitDialog()
{
    m_oSlots.Show();
}

bool CAddressPage::OnValidate()
{
    m_oSlots.Take();
    return true;
}

bool CAddressPage::OnOk()
{
    m_oSlots.Store();
    return true;
}

bool CAddressPage::CheckName(const char* pszDuplicateAlert) const
{
    const CString& strLast = Slot(SLOT_LAST);
    const CString& strFirst = Slot(SLOT_FIRST);
    // One name is enough: "Smith" with no forename passes, and only two empty texts are refused.
    if (strLast.Empty() && strFirst.Empty())
    {
        AlertMsg("You must provide either the first or last names");
        return false;
    }
    const CRow& oRow = m_oSlots.Row();
    const CTable& oTable = oRow.Table();
    const int nID = oTable.IdentityColumn();
    // Leaves the row itself out of the search. Without this, a stored row with ID 7 would be found
    // as its own duplicate whenever it was edited and its name kept.
    const CWhereCmp oOther(nID, CWhereCmp::NOT_EQUALS, CValue(oRow[nID].GetInt()));
    // An empty name is compared as it stands, so "Smith" alone does not clash with "Ann Smith".
    const CWhereCmp oSurname(m_oSlots.Column(SLOT_LAST), CWhereCmp::EQUALS, CValue(strLast.c_str()));
    const CWhereCmp oForename(m_oSlots.Column(SLOT_FIRST), CWhereCmp::EQUALS, CValue(strFirst.c_str()));
    if (oTable.Exists(oOther && oSurname && oForename))
    {
        // The caller's text goes in as an argument, so a percent sign in it is shown and not read
        // as a format.
        AlertMsg("%s", pszDuplicateAlert);
        return false;
    }
    return true;
}
