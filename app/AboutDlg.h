// CAboutDlg: the About box: the program's icon, name and version, the
// maker's line, and two link labels that open the maker's e-mail address and
// web site with the desktop's default handler. The maker's line and both
// addresses are build settings (PITCHLORE_MAKER, PITCHLORE_EMAIL,
// PITCHLORE_WEBSITE). Holds its controls.
#pragma once

#include "sash/gui/Dialog.h"
#include "sash/gui/Label.h"
#include "sash/gui/URLLabel.h"

class CAboutDlg : public CDialog
{
public:
    CAboutDlg();

    // "1.0~alpha3", with " [Debug]" in a build with checks: the
    // program's one version text (app/Version.h).
    static const char* VersionText();

    void OnInitDialog() override;

private:
    void ShowIcon();

    CLabel m_lblVersion;    // the version line
    CURLLabel m_lblEmail;   // opens "mailto:" and its text
    CURLLabel m_lblWeb;     // opens "https://" and its text
};
