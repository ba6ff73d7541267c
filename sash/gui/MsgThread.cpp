#include "sash/gui/MsgThread.h"

#include "sash/core/Debug.h"
#include "sash/gui/EventMsg.h"
#include "sash/gui/MsgFilter.h"
#include "sash/gui/MsgPump.h"

#include <QApplication>

CMsgThread::CMsgThread() : m_oMsg{}, m_bQuit(false), m_nExitCode(0), m_bRunning(false)
{
}

CMsgThread::~CMsgThread() = default;

// The toolkit's loop ends on the quit message; the quit stays posted
// afterwards, so that a loop around this one ends as well.
void CMsgThread::Run()
{
    m_oMsg = MSG{};
    if (!m_bQuit && QCoreApplication::instance() != nullptr)
    {
        if (!m_pPump)
            m_pPump = std::make_unique<CMsgPump>(*this);
        QCoreApplication::instance()->installEventFilter(m_pPump.get());
        m_bRunning = true;
        QApplication::exec();
        m_bRunning = false;
        QCoreApplication::instance()->removeEventFilter(m_pPump.get());
    }
    m_oMsg = MSG{};
}

void CMsgThread::OnThreadMsg(UINT /*nMsg*/, WPARAM /*wParam*/, LPARAM /*lParam*/)
{
}

void CMsgThread::AddFilter(CMsgFilter& rFilter)
{
    GUARD(!HasFilter(rFilter));
    m_lstFilters.Add(&rFilter);
}

void CMsgThread::RemoveFilter(CMsgFilter& rFilter)
{
    GUARD(HasFilter(rFilter));
    m_lstFilters.Remove(&rFilter);
}

bool CMsgThread::HasFilter(const CMsgFilter& rFilter) const
{
    return m_lstFilters.Contains(&rFilter);
}

// Outside Run the toolkit is not told: telling it would make the next loop
// that starts (a modal dialog's) end at once.
void CMsgThread::PostQuitMessage(int nExitCode)
{
    m_bQuit = true;
    m_nExitCode = nExitCode;
    if (m_bRunning)
        QCoreApplication::exit(nExitCode);
}

void CMsgThread::PostThreadMessage(UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    if (QCoreApplication::instance() == nullptr)
        return;
    if (!m_pPump)
        m_pPump = std::make_unique<CMsgPump>(*this);
    QCoreApplication::postEvent(m_pPump.get(), CEventMsg::MakePosted(nMsg, wParam, lParam));
}

// A filter may take itself out of the list while it looks at a message.
bool CMsgThread::Filter(MSG& rMsg)
{
    m_oMsg = rMsg;
    for (auto* pNode = m_lstFilters.First(); pNode != nullptr;)
    {
        auto* pNext = pNode->Next();
        if (pNode->Ptr()->ProcessMsg(rMsg))
            return true;
        pNode = pNext;
    }
    return false;
}

// Thread messages of the user range and above are the loop's own; below it
// the filters see them, and with no window nobody else does.
void CMsgThread::ThreadMsg(UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    m_oMsg = MSG{nullptr, nMsg, wParam, lParam, nullptr};
    if (nMsg >= WM_USER)
        OnThreadMsg(nMsg, wParam, lParam);
    else
        Filter(m_oMsg);
}
