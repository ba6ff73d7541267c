// CLongWork: what the user sees while work that may take a while runs, such
// as opening or saving a big club: nothing for the first quarter of a
// second, then the wait cursor and, in the status bar's hint panel, the
// work's name and how far it has got. The windows are painted as it goes, so
// the program never sits blank. Everything it showed goes when it ends. It
// refers to the status bar its frame named (the frame owns it) and holds
// only its own texts. Without a toolkit application that has a screen (a
// tool or a benchmark that opens a document) it shows nothing at all.
#pragma once

#include "sash/core/String.h"
#include "sash/gui/BusyCursor.h"

#include <chrono>
#include <cstdint>
#include <optional>

class CStatusBar;

class CLongWork
{
public:
    // How long work runs before it shows anything.
    static constexpr std::chrono::milliseconds DELAY{250};

    // pszWhat: what is being done, as the status bar names it
    // ("Opening Demo Club.tbk").
    explicit CLongWork(const char* pszWhat);
    CLongWork(const CLongWork&) = delete;
    CLongWork& operator=(const CLongWork&) = delete;
    ~CLongWork();

    // nDone of nTotal is done; a total of 0 is work whose end is unknown.
    void Step(uint64_t nDone, uint64_t nTotal);
    bool Shown() const { return m_bShown; }

    // The status bar progress goes to, or null for none (its frame names it
    // once the bar exists and clears it before the bar goes).
    static void StatusBar(CStatusBar* pStatusBar);
    // Called by a status bar that goes: progress no longer goes to it.
    static void ForgetStatusBar(const CStatusBar* pStatusBar);

    // Paints whatever waits to be painted, and nothing else: no input is taken.
    static void PaintNow();

    // For tests only: the delay in force (DELAY unless changed); returns the old one.
    static std::chrono::milliseconds TEST_Delay(std::chrono::milliseconds tDelay);

private:
    void Show();
    void ShowText(int nPercent);

    CString m_strWhat;
    std::chrono::steady_clock::time_point m_tStart;
    bool m_bShown = false;
    int m_nPercent = -2;    // last shown; -1 for unknown
    CString m_strOldHint;   // put back at the end
    std::optional<CBusyCursor> m_oBusy;
};
