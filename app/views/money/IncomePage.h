// CIncomePage: the "Income" page of the balance-sheet item sheet: no
// income, a fixed income, or the income from players, the sum of what the
// members on the item's subscription lines have paid. A member has at most
// one line per item. The lines are the sheet's working table "#TmpSubs";
// the item, that table and the members belong to others and outlive the
// page.
#pragma once

#include "app/views/money/ItemAmountPage.h"

#include <set>

class CMembers;
class CTmpSubs;

class CIncomePage : public CItemAmountPage
{
public:
    // REQUIRES: rItem is a balance-sheet row; rLines its working lines over rMembers
    CIncomePage(CRow& rItem, CTmpSubs& rLines, const CMembers& rMembers);

protected:
    // The member's name, surname first; Fee; Paid.
    std::vector<CString> LineTexts(const CRow& rLine) const override;
    // While some member has no line.
    bool CanAdd() const override;
    bool RunLineDlg(CRow& rLine, bool bEdit) override;
    int LinesSum() const override;
    void Apply(CRow& rItem, int nType, int nTyped) const override;
    // "Add Members...": lines for many members at once, with one fee and
    // one paid amount.
    void OnMore() override;

private:
    // The IDs of the members with a line on the item.
    std::set<int> LinedMembers() const;

    CTmpSubs& m_oLines;           // the item's working lines; not owned
    const CMembers& m_oMembers;   // the club's members; not owned
};
