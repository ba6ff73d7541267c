// A member dialog built from a template as the program builds its dialogs,
// for the window layer's dialog tests and for the dialog photographs
// (tests/tools/DialogShots.cpp): its template (resizable, and a fixed-size
// copy) and the dialog, which owns its controls.
#pragma once

#include "sash/gui/CheckBox.h"
#include "sash/gui/ComboBox.h"
#include "sash/gui/DateTimePicker.h"
#include "sash/gui/Dialog.h"
#include "sash/gui/DlgTemplates.h"
#include "sash/gui/EditBox.h"
#include "sash/gui/ListView.h"
#include "sash/gui/RadioBtn.h"

namespace testdlg
{
constexpr int DLG_MEMBER = 9001;
constexpr int DLG_FIXED = 9002;
constexpr int IDC_FIRST = 1005, IDC_DATE = 1014, IDC_REGISTERED = 1022, IDC_TEAM = 1024, IDC_NONE = 1049,
              IDC_FIXED = 1050, IDC_LIST = 1033;

// The widths leave equal margins: the buttons end at 143 + 50 = 193 and the list at 7 + 186 = 193,
// both 7 short of the template's 200. Each label stands directly before the control it names,
// since in Windows dialogs a label's access key goes to the next control in order.
constexpr DlgItem MEMBER_ITEMS[] = {
    {DlgItemKind::LABEL, -1, "&First:", 7, 9, 40, 8, SS_LEFT, nullptr},
    {DlgItemKind::EDIT, IDC_FIRST, "", 50, 7, 80, 14, ES_AUTOHSCROLL, nullptr},
    {DlgItemKind::LABEL, -1, "&Date:", 7, 27, 40, 8, SS_LEFT, nullptr},
    {DlgItemKind::DATE_PICKER, IDC_DATE, nullptr, 50, 25, 75, 15, 0, nullptr},
    {DlgItemKind::GROUP_BOX, -1, "Player", 7, 44, 130, 42, 0, nullptr},
    {DlgItemKind::CHECK_BOX, IDC_REGISTERED, "&Registered", 14, 56, 100, 10, 0, nullptr},
    {DlgItemKind::RADIO_BUTTON, IDC_NONE, "&None", 14, 70, 50, 10, 0, nullptr},
    {DlgItemKind::RADIO_BUTTON, IDC_FIXED, "F&ixed", 70, 70, 50, 10, 0, nullptr},
    {DlgItemKind::LABEL, -1, "Usual &Team:", 7, 93, 42, 8, SS_LEFT, nullptr},
    {DlgItemKind::COMBO_BOX, IDC_TEAM, nullptr, 50, 91, 80, 60, CBS_DROPDOWNLIST | CBS_SORT, nullptr},
    {DlgItemKind::LIST_VIEW, IDC_LIST, nullptr, 7, 110, 186, 40, LVS_REPORT | LVS_SINGLESEL, nullptr},
    {DlgItemKind::BUTTON, IDOK, "OK", 143, 7, 50, 14, BS_DEFPUSHBUTTON, nullptr},
    {DlgItemKind::BUTTON, IDCANCEL, "Cancel", 143, 24, 50, 14, 0, nullptr},
};
constexpr DlgTemplate MEMBER_TEMPLATE{DLG_MEMBER, "Member Details", 200, 156, WS_THICKFRAME, MEMBER_ITEMS};
// Shares the items, so the two dialogs differ only in id, title and frame style.
constexpr DlgTemplate FIXED_TEMPLATE{DLG_FIXED, "Fixed", 200, 156, 0, MEMBER_ITEMS};

// A member dialog as the program writes one: it copies its values in, shows
// them when initialised and refuses OK while the name is empty.
class CMemberDlg : public CDialog
{
public:
    explicit CMemberDlg(int iRscID = DLG_MEMBER, bool bGravity = true) : CDialog(iRscID)
    {
        // Ties each id of the template to the member that handles it; the zero entry ends the
        // table. A new control needs its item, its member and a row here.
        const CtrlEntry aCtrls[] = {{IDC_FIRST, &m_ebFirst},
                                    {IDC_DATE, &m_dtpDate},
                                    {IDC_REGISTERED, &m_ckRegistered},
                                    {IDC_NONE, &m_rbNone},
                                    {IDC_FIXED, &m_rbFixed},
                                    {IDC_TEAM, &m_cbTeam},
                                    {IDC_LIST, &m_lvList},
                                    {0, nullptr}};
        // The edges are given as left, top, right, bottom. Both sides of the buttons follow the
        // right edge, so in a dialog 30 wider they move 30 and keep their width, while the list,
        // held at both sides, grows by 30.
        const GravEntry aGrav[] = {{IDOK, nullptr, RIGHT_EDGE, TOP_EDGE, RIGHT_EDGE, TOP_EDGE, {}},
                                   {IDCANCEL, nullptr, RIGHT_EDGE, TOP_EDGE, RIGHT_EDGE, TOP_EDGE, {}},
                                   {IDC_LIST, nullptr, LEFT_EDGE, TOP_EDGE, RIGHT_EDGE, BOTTOM_EDGE, {}},
                                   {0, nullptr, 0, 0, 0, 0, {}}};
        SetCtrlTable(aCtrls);
        if (bGravity)
            SetGravTable(aGrav);
    }

    // Reads m_strFirst, so a caller that wants a name shown sets it before the dialog opens.
    void OnInitDialog() override
    {
        m_ebFirst.Text(m_strFirst);
        m_ebFirst.LimitText(20);
        m_dtpDate.Date(CDate(5, 3, 2005));
        m_cbTeam.Add("Reserves");
        m_cbTeam.Add("First Team");
        m_cbTeam.Add("Juniors");
        // The combo box sorts its entries, so the position is looked up by text after all are
        // added: First Team goes in second but sorts first. The lower-case text relies on a search
        // that ignores case.
        m_cbTeam.CurSel(m_cbTeam.FindExact("first team"));
        // Columns come first, then the row, because ItemText(0, 1) fills a cell of an existing row
        // and column.
        m_lvList.InsertColumn(0, "Name", 120);
        m_lvList.InsertColumn(1, "Fee", 60, LVCFMT_RIGHT);
        m_lvList.InsertItem(0, "Smith");
        m_lvList.ItemText(0, 1, "12.50");
        m_rbNone.Check(true);
        ++m_nInits;
    }
    // Counts before it checks, so a refused OK counts too: one try with an empty name and one with
    // Smith leave m_nOks at 2. A refusal leaves m_strFirst as it was.
    bool OnOk() override
    {
        ++m_nOks;
        if (m_ebFirst.Text().Empty())
            return false;
        m_strFirst = m_ebFirst.Text();
        return true;
    }
    // Leaves m_strFirst alone, so what was typed is dropped and the caller keeps the earlier name.
    bool OnCancel() override
    {
        ++m_nCancels;
        return true;
    }

    CEditBox m_ebFirst;
    CDateTimePicker m_dtpDate;
    CCheckBox m_ckRegistered;
    CRadioBtn m_rbNone;
    CRadioBtn m_rbFixed;
    CComboBox m_cbTeam;
    CListView m_lvList;
    CString m_strFirst;
    int m_nInits = 0, m_nOks = 0, m_nCancels = 0;
};
}   // namespace testdlg
