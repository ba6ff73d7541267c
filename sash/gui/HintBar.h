// CHintBar: the panel of the status bar that shows one line of hint text
// (at most 127 characters), drawn by the framework. Holds its text.
#pragma once

#include "sash/gui/CtrlWnd.h"

class CHintBar : public CCtrlWnd
{
public:
    static constexpr int MAX_HINT = 127;

    // Does nothing when the text is unchanged; else repaints at once.
    // REQUIRES: pszText != nullptr
    void Hint(const char* pszText);
    // The text of a string-table entry.
    void Hint(unsigned nStringID);
    const CString& Hint() const { return m_strHint; }
    // A bar at the panel's right end filled to nPercent, for work in
    // progress; -1 (at first) for no bar.
    void Progress(int nPercent);
    int Progress() const { return m_nPercent; }

    // The bar's width in pixels.
    static constexpr int PROGRESS_WIDTH = 160;

    void GetClassParams(ClassParams& rParams) override;
    void OnPaint(CDC& rDC) override;

protected:
    const char* ClassName() const override { return "HintBar"; }

private:
    CString m_strHint;     // the text shown
    int m_nPercent = -1;   // the progress bar's fill, or -1 for none
};
