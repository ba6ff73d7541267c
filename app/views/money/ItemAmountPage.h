// CItemAmountPage: what the "Income" and "Expenses" pages of the item sheet
// share: three radio buttons (no amount, a fixed amount, the sum of the
// item's lines), the amount box, the list of the item's lines in a working
// table with Add, Edit and Delete, and the rules that tie them: the lines
// are edited only while the sum of lines is chosen, and the amount then
// shows their sum. Choosing another mode keeps the lines. The page writes
// its mode and amount into the item only when the sheet's OK applies it;
// the lines stay in the working table until the view saves them. The item,
// the working table and the tables the lines refer to belong to the sheet
// or the club and outlive the page.
#pragma once

#include "app/views/money/AmountBox.h"
#include "sash/core/String.h"
#include "sash/gui/Button.h"
#include "sash/gui/ListView.h"
#include "sash/gui/PropertyPage.h"
#include "sash/gui/RadioBtn.h"

#include <array>
#include <span>
#include <vector>

class CRow;
class CTable;

class CItemAmountPage : public CPropertyPage
{
public:
    // The page's controls.
    struct Ids
    {
        int iNone, iFixed, iLines;   // the three radio buttons
        int iAmount;                 // the amount box
        int iList;                   // the lines
        int iAdd, iEdit, iDelete;    // the buttons under them
        int iMore;                   // a page's own fourth button (MoreButton), or 0
    };

    // The three radio buttons' texts.
    struct Modes
    {
        const char* pszNone;
        const char* pszFixed;
        const char* pszLines;
    };

    // Both pages' size in dialog units.
    static constexpr int PAGE_WIDTH = 221;
    static constexpr int PAGE_HEIGHT = 136;

    // The controls of both pages' templates: the three modes down the left,
    // "£" and the amount box at the top right, the list and its three
    // buttons along the bottom, where a page may add a fourth (MoreButton).
    static constexpr std::array<DlgItem, 9> Items(const Ids& rIds, const Modes& rModes)
    {
        constexpr UINT LIST_STYLE = LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER;
        return {{
            {DlgItemKind::RADIO_BUTTON, rIds.iNone, rModes.pszNone, 5, 5, 140, 10, WS_GROUP, nullptr},
            {DlgItemKind::RADIO_BUTTON, rIds.iFixed, rModes.pszFixed, 5, 19, 140, 10, 0, nullptr},
            {DlgItemKind::RADIO_BUTTON, rIds.iLines, rModes.pszLines, 5, 33, 140, 10, 0, nullptr},
            {DlgItemKind::LABEL, -1, "£", 157, 8, 8, 8, SS_RIGHT, nullptr},
            {DlgItemKind::EDIT, rIds.iAmount, "", 166, 5, 50, 14, ES_AUTOHSCROLL | ES_RIGHT, nullptr},
            {DlgItemKind::LIST_VIEW, rIds.iList, nullptr, 5, 50, 211, 60, LIST_STYLE, nullptr},
            {DlgItemKind::BUTTON, rIds.iAdd, "&Add...", 5, 115, 48, 15, 0, nullptr},
            {DlgItemKind::BUTTON, rIds.iEdit, "&Edit...", 57, 115, 48, 15, 0, nullptr},
            {DlgItemKind::BUTTON, rIds.iDelete, "&Delete", 109, 115, 48, 15, 0, nullptr},
        }};
    }
    // The page's own button after the three, at the right of the bottom row.
    static constexpr std::array<DlgItem, 10> MoreButton(const std::array<DlgItem, 9>& aItems, int iID,
                                                        const char* pszText)
    {
        std::array<DlgItem, 10> aAll{};
        for (std::size_t n = 0; n < aItems.size(); ++n)
            aAll[n] = aItems[n];
        aAll[9] = {DlgItemKind::BUTTON, iID, pszText, 161, 115, 55, 15, 0, nullptr};
        return aAll;
    }

    void OnInitDialog() override;
    // Reads the mode and the amount; a fixed amount that is no amount keeps
    // the user on the page.
    bool OnValidate() override;
    // The item's mode, total and balance, by the club's money rules.
    bool OnOk() override;

    void OnModeClicked();
    void OnAdd();
    void OnEdit();
    void OnDelete();
    // The page's own fourth button, enabled when Add is.
    virtual void OnMore() {}
    LRESULT OnListDblClk(NMHDR& rNMHdr);

protected:
    // REQUIRES: rLines is the item's working table; vColumns names at least
    // one column
    CItemAmountPage(int iRscID, const Ids& rIds, CRow& rItem, int nTypeColumn, int nTotalColumn, CTable& rLines,
                    std::span<const ListColumn> vColumns);

    // The texts of a line's list item, one per column.
    virtual std::vector<CString> LineTexts(const CRow& rLine) const = 0;
    // Whether a line can be added now (the lines mode given).
    virtual bool CanAdd() const { return true; }
    // Runs the line's dialog; true on OK (the dialog wrote into the line).
    virtual bool RunLineDlg(CRow& rLine, bool bEdit) = 0;
    // The sum of Paid over the working lines.
    virtual int LinesSum() const = 0;
    // Writes the mode and the amount into the item, with its balance.
    virtual void Apply(CRow& rItem, int nType, int nTyped) const = 0;

    // Whether the lines mode is chosen.
    bool LinesMode() const { return m_rbLines.IsChecked(); }
    // The lines changed: the list, the buttons and the sum again.
    void LinesChanged();

private:
    // The mode of the ticked radio button.
    int CheckedMode() const;
    // Enables the controls for the mode and shows its amount.
    void ApplyMode(int nMode);
    void FillList();
    void UpdateButtons();
    void ShowLinesSum();
    // The working line of the selected list item, or null.
    CRow* SelectedLine() const;

    Ids m_oIds;
    CRow& m_rItem;       // the balance-sheet item; not owned
    int m_nTypeColumn;   // CreditType or DebitType
    int m_nType;         // the mode, as the page holds it
    int m_nTotal;        // the amount in pence, as the page holds it
    CTable& m_rLines;    // the working lines; not owned
    std::vector<ListColumn> m_vColumns;
    std::vector<CtrlMsg> m_vMsgs;   // the controls' messages
    CRadioBtn m_rbNone;
    CRadioBtn m_rbFixed;
    CRadioBtn m_rbLines;
    CAmountBox m_abAmount;
    CListView m_lvLines;   // each item's data word is its line's index
    CButton m_btnAdd;
    CButton m_btnEdit;
    CButton m_btnDelete;
    CButton m_btnMore;   // bound only when the page has the fourth button
};
