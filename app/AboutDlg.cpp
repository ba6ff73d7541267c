/*
 * Lays out and fills a small modal box. The constructor registers the template made from the
 * constant item table, ties three of its labels to members, and gives the two link labels their
 * protocols. When the dialog starts up, OnInitDialog writes the version into a label that the
 * template leaves empty and draws the icon into another.
 */
#include "app/AboutDlg.h"

#include "app/AppImages.h"
#include "app/Version.h"
#include "app/views/sheets/SheetRsc.h"
#include "sash/gui/DlgTemplates.h"

#include <QFrame>
#include <QLabel>
#include <QPixmap>

#include <string_view>

// The maker's settings come from the build (see app/views/CMakeLists.txt).
#if !defined(PITCHLORE_MAKER) || !defined(PITCHLORE_EMAIL) || !defined(PITCHLORE_WEBSITE)
#error "PITCHLORE_MAKER, PITCHLORE_EMAIL and PITCHLORE_WEBSITE are set by the build"
#endif

namespace
{
constexpr std::string_view WEB_PROTOCOL = "https://";
constexpr std::string_view WEBSITE = PITCHLORE_WEBSITE;
// The web label shows the address without its protocol, which the label adds
// back when clicked; only a secure web address is ever configured.
static_assert(WEBSITE.starts_with(WEB_PROTOCOL) && WEBSITE.size() > WEB_PROTOCOL.size(),
              "PITCHLORE_WEBSITE must be an https:// address");
// Points past the protocol inside the same literal, so the text stays null-terminated. The
// protocol has 8 characters, so the label starts at index 8, and the assertion above ensures that
// something is left to show.
constexpr const char* WEB_TEXT = PITCHLORE_WEBSITE + WEB_PROTOCOL.size();

constexpr int ICON_PIXELS = 32;   // the icon as a window's large icon

constexpr DlgItem ABOUT_ITEMS[] = {
    {DlgItemKind::LABEL, IDC_ABOUT_ICON, nullptr, 10, 15, 20, 20, SS_LEFT, nullptr},
    {DlgItemKind::LABEL, -1, "Pitchlore", 40, 10, 80, 8, SS_CENTER, nullptr},
    {DlgItemKind::LABEL, IDC_VERSION, "", 40, 20, 80, 8, SS_CENTER, nullptr},
    {DlgItemKind::LABEL, -1, "Football club records", 40, 30, 80, 8, SS_CENTER, nullptr},
    {DlgItemKind::LABEL, -1, nullptr, 10, 50, 99, 1, SS_SUNKEN, nullptr},
    {DlgItemKind::LABEL, -1, PITCHLORE_MAKER, 10, 60, 99, 8, SS_CENTER, nullptr},
    {DlgItemKind::LABEL, IDC_MAIL_ADDR, PITCHLORE_EMAIL, 10, 70, 99, 8, SS_CENTER, nullptr},
    {DlgItemKind::LABEL, IDC_WEB_ADDR, WEB_TEXT, 10, 80, 99, 8, SS_CENTER, nullptr},
    {DlgItemKind::BUTTON, IDOK, "OK", 35, 100, 50, 15, BS_DEFPUSHBUTTON, nullptr},
};
constexpr DlgTemplate ABOUT_DLG{IDD_ABOUT, "About Pitchlore", 122, 126, DS_MODALFRAME, ABOUT_ITEMS};
}   // namespace

CAboutDlg::CAboutDlg() : CDialog(IDD_ABOUT)
{
    CDlgTemplates::Add(ABOUT_DLG);
    // The icon label is not in this table because ShowIcon fetches its widget by number. The {0,
    // nullptr} entry ends the list.
    const CtrlEntry aCtrls[] = {
        {IDC_VERSION, &m_lblVersion}, {IDC_MAIL_ADDR, &m_lblEmail}, {IDC_WEB_ADDR, &m_lblWeb}, {0, nullptr}};
    SetCtrlTable(aCtrls);
    m_lblEmail.Protocol("mailto:");
    m_lblWeb.Protocol(WEB_PROTOCOL.data());
}

const char* CAboutDlg::VersionText()
{
    return PITCHLORE_VERSION_TEXT;
}

void CAboutDlg::OnInitDialog()
{
    m_lblVersion.Text(VersionText());
    ShowIcon();
}

void CAboutDlg::ShowIcon()
{
    // The cast gives null when there is no such widget or it is not a QLabel, and the box then
    // opens without a picture.
    if (auto* pIcon = qobject_cast<QLabel*>(CtrlHandle(IDC_ABOUT_ICON)))
    {
        // The picture arrives 64 pixels square and is halved to 32. It is null when it could not
        // be rendered, and the label is then left as it was.
        const QImage oIcon = CAppImages::AppIcon();
        if (!oIcon.isNull())
            pIcon->setPixmap(QPixmap::fromImage(
                oIcon.scaled(ICON_PIXELS, ICON_PIXELS, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    }
}
