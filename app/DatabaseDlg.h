// CDatabaseDlg: "Open Database" and "Save To Database": the database a club
// is kept in, typed as a PostgreSQL URI (postgresql://user@server/database),
// a service name (service=NAME) or the path of an SQLite file, which Browse
// picks. A target that carries a password is refused: passwords belong in
// ~/.pgpass or the service file, and the program neither keeps nor shows
// one. Holds the target the user confirmed.
#pragma once

#include "sash/gui/Button.h"
#include "sash/gui/Dialog.h"
#include "sash/gui/EditBox.h"

class CDatabaseDlg : public CDialog
{
public:
    enum class EPurpose
    {
        OPEN,   // a database that holds a club
        SAVE    // a database to keep the club in (an SQLite file may be new)
    };

    // strTarget: what the box starts with (the last database used, or empty).
    CDatabaseDlg(EPurpose ePurpose, const CString& strTarget);

    // The target typed, once the dialog ended with OK.
    const CString& Target() const { return m_strTarget; }

    void OnInitDialog() override;
    bool OnOk() override;

private:
    void OnBrowse();

    EPurpose m_ePurpose;
    CString m_strTarget;    // the database named
    CEditBox m_ebTarget;    // the target typed
    CButton m_btnBrowse;    // picks an SQLite file

    static const CtrlMsg s_aCtrlMsgs[];   // Browse
};
