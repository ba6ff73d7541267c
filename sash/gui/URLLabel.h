// CURLLabel: a label that opens an address when clicked: the program's own
// prefix (a mail or web protocol) followed by the label's text. It is drawn
// blue and underlined, with the hand cursor. Only a well-formed mailto:,
// http: or https: address whose protocol is the prefix's is ever opened, so
// a text can never turn the click into another kind of address. Holds the
// prefix.
#pragma once

#include "sash/gui/Label.h"
#include "sash/gui/UrlOpener.h"

class QUrl;

class CURLLabel : public CLabel
{
public:
    // How addresses are opened: the program's one opener (CUrlOpener).
    using Opener = CUrlOpener::Opener;

    CURLLabel();

    // REQUIRES: pszProtocol != nullptr
    void Protocol(const char* pszProtocol);
    const CString& Protocol() const { return m_strProtocol; }

    // The address a click opens, or empty when it may not be opened.
    CString Address() const;
    // Opens Address(); false when there is none or opening failed.
    bool Open() const;

    // The same as CUrlOpener::Set.
    static Opener SetOpener(Opener pfnOpener);

    void OnCreate(const CRect& rcClient) override;
    void WndProc(QWidget* hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) override;

private:
    CString m_strProtocol;   // the prefix, "mailto:" or "http://" and the like
};
