// CMsgThread: the one message loop of the program, over the toolkit's event
// loop. Run lasts until a quit message; on the way every key, mouse and
// posted message is offered to the message filters, the most recently added
// first, before it reaches its window (not while a modal dialog or message
// box runs its own loop). Thread messages (posted without a window) at or
// above WM_USER go to OnThreadMsg and nowhere else. The loop holds its
// filters without owning them.
#pragma once

#include "sash/core/TPtrList.h"
#include "sash/gui/WinDefs.h"

#include <memory>

class CMsgFilter;
class CMsgPump;

class CMsgThread
{
public:
    CMsgThread();
    CMsgThread(const CMsgThread&) = delete;
    CMsgThread& operator=(const CMsgThread&) = delete;
    virtual ~CMsgThread();

    // Runs until the quit message; returns at once when one is waiting.
    virtual void Run();
    // A thread message at or above WM_USER.
    virtual void OnThreadMsg(UINT nMsg, WPARAM wParam, LPARAM lParam);

    // REQUIRES: not in the list (AddFilter) / in the list (RemoveFilter)
    void AddFilter(CMsgFilter& rFilter);
    void RemoveFilter(CMsgFilter& rFilter);
    bool HasFilter(const CMsgFilter& rFilter) const;

    // Ends Run (and any loop running inside it, such as a modal dialog's).
    void PostQuitMessage(int nExitCode);
    bool QuitPosted() const { return m_bQuit; }
    int ExitCode() const { return m_nExitCode; }
    bool Running() const { return m_bRunning; }

    // Queues a message without window.
    void PostThreadMessage(UINT nMsg, WPARAM wParam = 0, LPARAM lParam = 0);

    // The message being processed (cleared outside Run).
    const MSG& CurrentMsg() const { return m_oMsg; }

    // Offers a message to the filters in list order until one consumes it.
    bool Filter(MSG& rMsg);

private:
    friend class CMsgPump;
    // A posted thread message has come round.
    void ThreadMsg(UINT nMsg, WPARAM wParam, LPARAM lParam);

    MSG m_oMsg;                          // the message in progress
    TPtrList<CMsgFilter> m_lstFilters;   // the filters, most recent first; not owned
    std::unique_ptr<CMsgPump> m_pPump;   // the toolkit side of the loop
    bool m_bQuit;                        // a quit message is waiting
    int m_nExitCode;                     // its exit code
    bool m_bRunning;                     // inside Run
};
