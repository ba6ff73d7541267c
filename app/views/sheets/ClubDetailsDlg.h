// CClubDetailsDlg: the "Club Details" dialog: the club's name, season and
// league. It edits the one row of the ClubDetails table, which it refers to
// without owning, and writes into it only on OK; Cancel changes nothing.
#pragma once

#include "sash/gui/Dialog.h"
#include "sash/gui/EditBox.h"

class CRow;

class CClubDetailsDlg : public CDialog
{
public:
    // REQUIRES: rRow is a row of ClubDetails
    explicit CClubDetailsDlg(CRow& rRow);

    void OnInitDialog() override;
    bool OnOk() override;

private:
    CRow& m_oRow;          // the club's details; not owned
    CEditBox m_ebName;     // the club's name
    CEditBox m_ebSeason;   // for example "2024/25"
    CEditBox m_ebLeague;   // the league's name
};
