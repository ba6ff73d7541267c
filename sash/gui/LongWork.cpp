/*
 * Reports the progress of a slow job once it has outlasted a delay. Step returns early until then;
 * the first call after it saves the bar's hint through Show, and later calls repaint only when the
 * percentage changes. The destructor puts the hint back. The bar and the delay are shared by every
 * instance, and the bar must be withdrawn before it is destroyed.
 */
#include "sash/gui/LongWork.h"

#include "sash/gui/StatusBar.h"

#include <QEventLoop>
#include <QGuiApplication>

namespace
{
CStatusBar* s_pStatusBar = nullptr;                      // where progress shows; not owned
std::chrono::milliseconds s_tDelay = CLongWork::DELAY;   // before anything shows
}   // namespace

CLongWork::CLongWork(const char* pszWhat) : m_strWhat(pszWhat), m_tStart(std::chrono::steady_clock::now())
{
}

CLongWork::~CLongWork()
{
    if (m_bShown && s_pStatusBar != nullptr)
    {
        s_pStatusBar->HintBar().Progress(-1);
        s_pStatusBar->Hint(m_strOldHint);
        PaintNow();
    }
}

void CLongWork::StatusBar(CStatusBar* pStatusBar)
{
    s_pStatusBar = pStatusBar;
}

void CLongWork::ForgetStatusBar(const CStatusBar* pStatusBar)
{
    // Only the bar in use is dropped, so an old bar going late does not cut off its successor.
    if (s_pStatusBar == pStatusBar)
        s_pStatusBar = nullptr;
}

std::chrono::milliseconds CLongWork::TEST_Delay(std::chrono::milliseconds tDelay)
{
    const std::chrono::milliseconds tOld = s_tDelay;
    s_tDelay = tDelay;
    return tOld;
}

void CLongWork::PaintNow()
{
    // Clicks and keys stay queued, so no command can start in the middle of the work.
    if (QCoreApplication::instance() != nullptr)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers |
                                        QEventLoop::X11ExcludeTimers);
}

void CLongWork::Step(uint64_t nDone, uint64_t nTotal)
{
    if (!m_bShown && std::chrono::steady_clock::now() - m_tStart < s_tDelay)
        return;
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr)
        return;   // nothing to show it on
    if (!m_bShown)
        Show();
    // The cap keeps a count past the total at 100; 3 of 8 gives 300 / 8 = 37. As m_nPercent starts
    // at -2, the first result, even -1, counts as a change.
    const int nPercent = nTotal == 0 ? -1 : static_cast<int>(std::min<uint64_t>(nDone, nTotal) * 100 / nTotal);
    if (nPercent == m_nPercent)
        return;
    ShowText(nPercent);
    PaintNow();
}

void CLongWork::Show()
{
    m_bShown = true;
    m_oBusy.emplace();
    if (s_pStatusBar != nullptr)
        m_strOldHint = s_pStatusBar->HintBar().Hint();
}

void CLongWork::ShowText(int nPercent)
{
    m_nPercent = nPercent;
    if (s_pStatusBar == nullptr)
        return;
    CString strText;
    if (nPercent < 0)
        strText.Format("%s...", m_strWhat.c_str());
    else
        strText.Format("%s... %d%%", m_strWhat.c_str(), nPercent);
    s_pStatusBar->Hint(strText);
    s_pStatusBar->HintBar().Progress(nPercent);
}
