/*
 * Asks where next season's club goes and which optional data it takes. The constructor proposes a
 * path, Browse may replace it, and the box may be edited by hand. OnOk settles which of these
 * counts, completes and checks the path, and only then stores the answers. The chosen path and the
 * agreement to replace it are kept as a pair, so that the user is not asked twice about the same
 * file.
 */
#include "app/NewSeasonDlg.h"

#include "app/AppRsc.h"
#include "app/views/ViewHost.h"
#include "app/views/common/ClubFileNames.h"
#include "sash/core/CodePage.h"
#include "sash/gui/DlgTemplates.h"
#include "sash/gui/FileDialog.h"

namespace
{
constexpr DlgItem s_aItems[] = {
    {DlgItemKind::LABEL, -1, "Next season's club &file:", 10, 10, 220, 8, SS_LEFT, nullptr},
    {DlgItemKind::EDIT, IDC_NS_PATH, "", 10, 21, 230, 14, ES_AUTOHSCROLL, nullptr},
    {DlgItemKind::BUTTON, IDC_NS_BROWSE, "&Browse...", 245, 21, 50, 14, 0, nullptr},
    {DlgItemKind::LABEL, IDC_NS_CARRIED, "", 10, 42, 285, 60, SS_LEFT, nullptr},
    {DlgItemKind::CHECK_BOX, IDC_NS_REGISTERED, "Only the members &registered with the F.A.", 10, 107, 220, 10, 0,
     nullptr},
    {DlgItemKind::CHECK_BOX, IDC_NS_STATS, "Carry the &statistics too, for career totals", 10, 121, 220, 10, 0,
     nullptr},
    {DlgItemKind::BUTTON, IDOK, "Create", 190, 140, 50, 14, BS_DEFPUSHBUTTON, nullptr},
    {DlgItemKind::BUTTON, IDCANCEL, "Cancel", 245, 140, 50, 14, 0, nullptr},
};
constexpr DlgTemplate s_oTemplate{IDD_NEW_SEASON, "New Season", 305, 162, DS_MODALFRAME, s_aItems};

constexpr char CLUB_FILE_EXTS[] = "Pitchlore Files (*.tbk)\0*.tbk\0All Files (*.*)\0*.*\0";
}   // namespace

const CMsgWnd::CtrlMsg CNewSeasonDlg::s_aCtrlMsgs[] = {
    CtrlMsg::Command(IDC_NS_BROWSE, BN_CLICKED, &CNewSeasonDlg::OnBrowse),
    CtrlMsg::End(),
};

CNewSeasonDlg::CNewSeasonDlg(const CNewSeason& rSeason, const CViewHost& rHost)
    : CDialog(IDD_NEW_SEASON), m_rSeason(rSeason), m_strClubPath(rHost.ClubPath())
{
    CDlgTemplates::Add(s_oTemplate);
    const CtrlEntry aCtrls[] = {{IDC_NS_PATH, &m_ebPath},
                                {IDC_NS_CARRIED, &m_lblCarried},
                                {IDC_NS_REGISTERED, &m_ckRegistered},
                                {IDC_NS_STATS, &m_ckStats},
                                {0, nullptr}};
    SetCtrlTable(aCtrls);
    CtrlMsgTable(s_aCtrlMsgs);
    // For a saved club the proposal is used as it comes; for one never saved, the current folder
    // is put in front of it.
    m_strChosen = CClubFileNames::Proposed(rHost, rSeason.NewSeason().c_str(), "tbk");
    if (m_strClubPath.Empty())
        m_strChosen = CPath(CPath::CurrentDir().c_str(), m_strChosen.c_str());
}

void CNewSeasonDlg::OnInitDialog()
{
    // The box shows display text, which can differ from the path's real bytes; BoxPath finds the
    // way back.
    m_ebPath.Text(m_strChosen.DisplayText());
    CString strCarried;
    // The three values filled in are the new season, the name of the brought-forward item and the
    // current club's file name, or "this club" when it has no file.
    strCarried.Format("The season %s takes the club details, the members, the opponents,\n"
                      "the referees, every types table and the accounts with their balances.\n"
                      "What each member owes comes along as one balance-sheet item:\n"
                      "    \"%s\".\n"
                      "Fixtures, team sheets, the other items, expenses and statistics stay\n"
                      "behind; %s stays as it is.",
                      m_rSeason.NewSeason().c_str(), m_rSeason.BroughtForwardName().c_str(),
                      m_strClubPath.Empty() ? "this club" : CPath::DisplayText(m_strClubPath.FileName().c_str()).c_str());
    m_lblCarried.Text(strCarried);
}

void CNewSeasonDlg::OnBrowse()
{
    CPath strPath = m_strChosen;
    // Cancelling keeps the earlier path, the box and any earlier agreement.
    if (!CFileDialog::SelectToWrite(*this, CLUB_FILE_EXTS, "tbk", m_strChosen.c_str(), strPath))
        return;
    // Path, agreement and box change together: BoxPath compares the box with m_strChosen, and OnOk
    // applies the agreement to that path alone.
    m_strChosen = strPath;
    m_bAgreed = true;
    m_ebPath.Text(m_strChosen.DisplayText());
}

CPath CNewSeasonDlg::BoxPath() const
{
    const CString strText = m_ebPath.Text();
    // While the text is unchanged the stored path is returned, since converting the display text
    // back might not give the same bytes. Edited text is converted to UTF-8 and taken as a new
    // path.
    return strText == m_strChosen.DisplayText() ? m_strChosen : CPath(CCodePage::ToUtf8(strText.c_str()).c_str());
}

bool CNewSeasonDlg::OnOk()
{
    CPath strPath = BoxPath();
    if (strPath.Empty())
    {
        AlertMsg("%s", NO_FILE);
        m_ebPath.Focus();
        return false;
    }
    // The extension comes before the checks below, so they see the final name: typing "club"
    // beside an open club.tbk is caught as the same file.
    if (strPath.FileExt().Empty())
        strPath = CPath(strPath.c_str() + CString(".tbk"));
    if (!m_strClubPath.Empty() && CPath::SameFile(strPath, m_strClubPath))
    {
        AlertMsg(SAME_FILE, strPath.DisplayText().c_str());
        m_ebPath.Focus();
        return false;
    }
    // The agreement covers only the exact path chosen in Browse. If that was "next" and became
    // "next.tbk" above, or the user typed another name, MayReplace decides anew.
    const bool bAgreed = m_bAgreed && strPath == m_strChosen;
    if (!bAgreed && !CFileDialog::MayReplace(*this, strPath))
        return false;
    // Reached only when every check has passed, so a refused OK leaves the earlier answers
    // untouched.
    m_strPath = strPath;
    m_oOptions.bRegisteredOnly = m_ckRegistered.IsChecked();
    m_oOptions.bKeepStats = m_ckStats.IsChecked();
    return true;
}
