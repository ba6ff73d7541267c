// CMemberStatusPage: the "Status" page of the member sheet: registration,
// senior player, usual team and position, and whether the member is
// available (with the reason when he is not). It keeps copies of the six
// values from construction and writes them into the row only when the
// sheet's OK applies it. The row belongs to the sheet's caller.
#pragma once

#include "sash/gui/CheckBox.h"
#include "sash/gui/ComboBox.h"
#include "sash/gui/PropertyPage.h"

#include <span>

class CRow;

class CMemberStatusPage : public CPropertyPage
{
public:
    // REQUIRES: rRow is a row of Members
    explicit CMemberStatusPage(CRow& rRow);

    void OnInitDialog() override;
    bool OnValidate() override;
    bool OnOk() override;

private:
    void OnAvailableClicked();
    static void Fill(CComboBox& rList, std::span<const char* const> vTexts, int nValue);
    // The selected value, or nValue when nothing is selected (a stored
    // value with no text, kept as it was).
    static int Selected(const CComboBox& rList, int nValue);

    CRow& m_oRow;           // the member; not owned
    bool m_bRegistered;     // registered with the F.A.
    bool m_bSenior;         // a senior player
    int m_nUsualTeam;       // index of the team's text
    int m_nUsualPosition;   // index of the position's text
    bool m_bAvailable;      // available for selection
    int m_nUnavailReason;   // index of the reason's text; 0 when available
    CCheckBox m_ckRegistered;
    CCheckBox m_ckSenior;
    CCheckBox m_ckAvailable;
    CComboBox m_cbTeam;
    CComboBox m_cbPosition;
    CComboBox m_cbReason;
};
