// CSplitWnd: two panes side by side (vertical split) or one above the other,
// drawn by the framework, with a fixed bar between them at the split
// position. Each pane shows one window; the windows belong to the caller.
#pragma once

#include "sash/gui/CtrlWnd.h"

class CSplitWnd : public CCtrlWnd
{
public:
    static constexpr int INITIAL_POS = 100;

    CSplitWnd(bool bVertical, bool bFlag);

    // Moves the window into pane n and shows it (null empties the pane).
    // REQUIRES: n is 0 or 1 (both)
    void Pane(int n, CWnd* pWnd);
    CWnd* Pane(int n) const;
    // Pane n's rectangle in the client area.
    CRect PaneRect(int n) const;

    int SplitPos() const { return m_nPos; }
    void SplitPos(int nPos);

    void GetClassParams(ClassParams& rParams) override;
    void OnResize(int iFlag, const CSize& rNewSize) override;
    void OnPaint(CDC& rDC) override;

protected:
    const char* ClassName() const override { return "SplitWnd"; }

private:
    void Place(int n);

    CWnd* m_apPanes[2];   // the panes' windows; not owned
    bool m_bVertical;     // side by side when true
    bool m_bFlag;         // given at construction, kept for derived windows
    int m_nPos;           // the split position in pixels
};
