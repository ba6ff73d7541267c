/*
 * Asks for the database to open or save to, with one class serving both purposes. The purpose
 * picks the template and the kind of file dialog behind Browse. The text box holds the working
 * value, and OnOk copies it to the stored target only after its checks pass, so a refused or
 * cancelled entry leaves the starting target in place.
 */
#include "app/DatabaseDlg.h"

#include "app/AppRsc.h"
#include "app/clubdb/ClubSQL.h"
#include "sash/gui/DlgTemplates.h"
#include "sash/gui/FileDialog.h"

namespace
{
constexpr DlgItem DATABASE_ITEMS[] = {
    {DlgItemKind::LABEL, -1, "&Database:", 10, 12, 40, 8, SS_LEFT, nullptr},
    {DlgItemKind::EDIT, IDC_DB_TARGET, "", 52, 10, 222, 14, ES_AUTOHSCROLL, nullptr},
    {DlgItemKind::BUTTON, IDC_DB_BROWSE, "&Browse...", 224, 28, 50, 14, 0, nullptr},
    {DlgItemKind::LABEL, -1, "A server: postgresql://user@server/database, or service=NAME", 10, 48, 264, 8, SS_LEFT,
     nullptr},
    {DlgItemKind::LABEL, -1, "An SQLite file: its path, or Browse", 10, 60, 264, 8, SS_LEFT, nullptr},
    {DlgItemKind::LABEL, -1, "A password belongs in ~/.pgpass or the service file", 10, 72, 264, 8, SS_LEFT, nullptr},
    {DlgItemKind::BUTTON, IDOK, "OK", 284, 10, 50, 14, BS_DEFPUSHBUTTON, nullptr},
    {DlgItemKind::BUTTON, IDCANCEL, "Cancel", 284, 27, 50, 14, 0, nullptr},
};
// Both templates share one item table, so a change to a control shows in both dialogs; only the ID
// and the title differ.
constexpr DlgTemplate OPEN_DLG{IDD_OPEN_DATABASE, "Open Database", 344, 90, DS_MODALFRAME, DATABASE_ITEMS};
constexpr DlgTemplate SAVE_DLG{IDD_SAVE_DATABASE, "Save To Database", 344, 90, DS_MODALFRAME, DATABASE_ITEMS};

constexpr char SQLITE_EXTS[] = "SQLite Databases (*.db;*.sqlite)\0*.db;*.sqlite\0All Files (*.*)\0*.*\0";
}   // namespace

const CMsgWnd::CtrlMsg CDatabaseDlg::s_aCtrlMsgs[] = {
    CtrlMsg::Command(IDC_DB_BROWSE, BN_CLICKED, &CDatabaseDlg::OnBrowse),
    CtrlMsg::End(),
};

CDatabaseDlg::CDatabaseDlg(EPurpose ePurpose, const CString& strTarget)
    : CDialog(ePurpose == EPurpose::OPEN ? IDD_OPEN_DATABASE : IDD_SAVE_DATABASE), m_ePurpose(ePurpose),
      m_strTarget(strTarget)
{
    // Both templates are registered whatever the purpose; the base class was given only the ID of
    // the one to use.
    CDlgTemplates::Add(OPEN_DLG);
    CDlgTemplates::Add(SAVE_DLG);
    const CtrlEntry aCtrls[] = {{IDC_DB_TARGET, &m_ebTarget}, {IDC_DB_BROWSE, &m_btnBrowse}, {0, nullptr}};
    SetCtrlTable(aCtrls);
    CtrlMsgTable(s_aCtrlMsgs);
}

void CDatabaseDlg::OnInitDialog()
{
    m_ebTarget.Text(m_strTarget);
}

void CDatabaseDlg::OnBrowse()
{
    CPath strPath;
    // Opening uses the OPEN mode; saving uses SELECT, as the file may not exist yet.
    const int nMode = m_ePurpose == EPurpose::OPEN ? CFileDialog::OPEN : CFileDialog::SELECT;
    // Cancelling the file dialog leaves the typed text as it was.
    if (CFileDialog::Select(*this, nMode, SQLITE_EXTS, "db", nullptr, strPath))
        m_ebTarget.Text(strPath);
}

bool CDatabaseDlg::OnOk()
{
    const CString strTarget = m_ebTarget.Text();
    // Returning false refuses the OK, and the focus goes back to the box so the user can correct
    // the text.
    if (strTarget.Empty())
    {
        AlertMsg("Name the database: a postgresql:// address, service=NAME, or an SQLite file.");
        m_ebTarget.Focus();
        return false;
    }
    // Checked before the target is stored, so Target() does not hand out a typed name in which
    // HoldsPassword finds a password.
    if (CClubSQL::HoldsPassword(strTarget))
    {
        AlertMsg("Pitchlore takes a server's password only from ~/.pgpass or the service file. Leave it out of the "
                 "database's name.");
        m_ebTarget.Focus();
        return false;
    }
    m_strTarget = strTarget;
    return true;
}
