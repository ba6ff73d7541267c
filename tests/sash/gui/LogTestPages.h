// Three pages of a property sheet built from templates (a name and a date,
// two check boxes, notes), each logging what the sheet asked of it into one
// log that the caller owns; for the window layer's property-sheet tests and
// for the dialog photographs (tests/tools/DialogShots.cpp).
#pragma once

#include "sash/gui/DlgTemplates.h"
#include "sash/gui/PropertyPage.h"

#include <string>

namespace testdlg
{
constexpr int IDC_NAME = 1034, IDC_BORN = 1035, IDC_NOTES = 1040;

constexpr DlgItem NAME_ITEMS[] = {
    {DlgItemKind::LABEL, -1, "&Name:", 5, 7, 28, 8, SS_LEFT, nullptr},
    {DlgItemKind::EDIT, IDC_NAME, "", 35, 5, 150, 14, 0, nullptr},
    {DlgItemKind::LABEL, -1, "&Born:", 5, 27, 28, 8, SS_LEFT, nullptr},
    {DlgItemKind::DATE_PICKER, IDC_BORN, nullptr, 35, 25, 75, 14, 0, nullptr},
};
constexpr DlgItem STATUS_ITEMS[] = {
    {DlgItemKind::GROUP_BOX, -1, "Player Details", 5, 5, 180, 50, 0, nullptr},
    {DlgItemKind::CHECK_BOX, 1022, "&Registered With F.A.", 12, 18, 120, 10, 0, nullptr},
    {DlgItemKind::CHECK_BOX, 1023, "Senior P&layer", 12, 32, 120, 10, 0, nullptr},
};
constexpr DlgItem NOTES_ITEMS[] = {
    {DlgItemKind::EDIT, IDC_NOTES, "", 5, 5, 180, 70, ES_MULTILINE | ES_WANTRETURN, nullptr},
};
constexpr DlgTemplate PAGE_TEMPLATES[] = {
    {9101, "", 191, 80, WS_CHILD, NAME_ITEMS},
    {9102, "", 191, 66, WS_CHILD, STATUS_ITEMS},
    {9103, "", 191, 80, WS_CHILD, NOTES_ITEMS},
};

// A page that records what the sheet asked of it, in one log for all pages.
class CLogPage : public CPropertyPage
{
public:
    CLogPage(int iRscID, char cName, std::string& rLog) : CPropertyPage(iRscID), m_cName(cName), m_rLog(rLog) {}

    void OnInitDialog() override { Log("init"); }
    void OnActivate(bool bActivating) override { Log(bActivating ? "on" : "off"); }
    bool OnValidate() override
    {
        Log("validate");
        return m_bValid;
    }
    bool OnOk() override
    {
        Log("apply");
        return m_bApply;
    }
    bool OnCancel() override
    {
        Log("cancel");
        return true;
    }

    bool m_bValid = true;
    bool m_bApply = true;

private:
    void Log(const char* pszWhat) { m_rLog += std::string(1, m_cName) + ":" + pszWhat + " "; }

    char m_cName;          // the page's letter in the log
    std::string& m_rLog;   // shared by the pages of a sheet
};
}   // namespace testdlg
