// CStatusBar: the bar along the bottom of the frame, drawn by the framework.
// It shows one panel at a time, at first its own hint bar, and a size grip
// in its corner when asked for and the window is not maximised. It owns
// the hint bar; other panels belong to whoever shows them.
#pragma once

#include "sash/gui/CtrlWnd.h"
#include "sash/gui/HintBar.h"

class CStatusBar : public CCtrlWnd
{
public:
    static constexpr int HINT_BAR_ID = 100;
    static constexpr int GRIP_SIZE = 12;

    explicit CStatusBar(bool bSizeGrip);
    ~CStatusBar() override;

    // The bar's height: a line of the application's font plus 6 pixels.
    static int Height();

    // Hides the panel shown and shows this one. REQUIRES: the window exists
    void ActivePanel(CWnd& rWnd);
    CWnd* ActivePanel() const { return m_pActivePanel; }
    // Shows the hint bar with the text; an empty text shows the idle text.
    void Hint(const char* pszText);
    void Hint(unsigned nStringID);
    CHintBar& HintBar() { return m_HintBar; }
    // What the hint bar shows while there is no hint (a list's count),
    // shown at once. REQUIRES: pszText != nullptr
    void IdleText(const char* pszText);
    const CString& IdleText() const { return m_strIdle; }

    // True while the grip is drawn (asked for, parent not maximised).
    bool ShowsGrip() const;

    void GetClassParams(ClassParams& rParams) override;
    void OnCreate(const CRect& rcClient) override;
    void OnResize(int iFlag, const CSize& rNewSize) override;
    void OnPaint(CDC& rDC) override;
    void OnHitTest(const CPoint& rPoint) override;

protected:
    const char* ClassName() const override { return "StatusBar"; }

private:
    CRect HintRect(const CSize& rSize) const;

    bool m_bSizeGrip;       // draw a grip when the parent is not maximised
    CWnd* m_pActivePanel;   // the panel shown; not owned (may be m_HintBar)
    CHintBar m_HintBar;     // the hint panel
    CString m_strIdle;      // shown in place of an empty hint
};
