// CUndoHistory: the steps Undo and Redo go through on one open club. Each
// step is what one command changed (a CUndoStep the database recorded while
// the command ran) under the name the menu shows ("Delete Member Bamford,
// Tom"); the steps taken back wait to be made again until a new step comes.
// The history is bounded: past its limits (a number of steps, and the bytes
// the steps keep) the oldest steps go, and the history says which went
// (TakeDropped). A change no step recorded (made outside any command)
// leaves the steps no longer fitting the club: the history then offers
// none, and forgets them at the next step. It owns its steps and refers to
// the database, which must outlive it.
#pragma once

#include "sash/core/String.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

class CQRDB;
class CRow;
class CUndoStep;

class CUndoHistory
{
public:
    struct Limits
    {
        int nSteps;      // the most steps kept
        size_t nBytes;   // the most bytes of rows and values they keep (the newest step is kept whatever it holds)
    };
    static constexpr Limits DEFAULT_LIMITS = {100, size_t{64} << 20};

    explicit CUndoHistory(CQRDB& rDB, const Limits& rLimits = DEFAULT_LIMITS);
    CUndoHistory(const CUndoHistory&) = delete;
    CUndoHistory& operator=(const CUndoHistory&) = delete;
    // A step still open is ended, its changes staying.
    ~CUndoHistory();

    // A command's step: Begin starts recording it under a name, which Name
    // may change while it is open; End ends it: a step that changed the
    // club becomes the newest (the steps taken back go), and End says true.
    // A Begin while a step is open (a command run by another) joins it.
    void Begin(const CString& strName);
    void Name(const CString& strName);
    bool End();
    bool Recording() const { return m_nDepth > 0; }

    bool CanUndo() const;
    bool CanRedo() const;
    // The name of the step Undo or Redo would take; empty when none.
    CString UndoName() const;
    CString RedoName() const;
    // Takes back the newest step done, or makes the oldest taken back
    // again; false when there is none, or the club no longer fits it.
    // REQUIRES: !Recording()
    bool Undo();
    bool Redo();

    // The rows the step last taken back or made again brought into the club
    // or changed (CUndoStep::RowsShown), for the lists to show; none once
    // the club changed since, or before any Undo or Redo.
    std::vector<const CRow*> RowsShown() const;

    int DoneCount() const { return m_nDone; }
    int UndoneCount() const { return static_cast<int>(m_vSteps.size()) - m_nDone; }
    size_t Bytes() const;
    // The name of the newest step dropped past the limits since the last
    // call (empty when none), and how many were.
    CString TakeDropped(int& rnCount);

private:
    struct CNamedStep
    {
        CString strName;
        std::unique_ptr<CUndoStep> pStep;
    };

    // Whether the club is as the last step left it (or taken back).
    bool Fits() const;
    // The oldest steps go while the limits are passed.
    void Trim();

    CQRDB& m_rDB;                    // the club; not owned
    Limits m_oLimits;                // see Limits
    std::deque<CNamedStep> m_vSteps;   // oldest first; owned
    int m_nDone = 0;                 // the first m_nDone steps are done, the rest taken back
    int m_nDepth = 0;                // Begins not yet ended
    CString m_strOpen;               // the open step's name
    uint64_t m_nGeneration;          // the club's generation after the last step or undo
    const CUndoStep* m_pTaken = nullptr;   // the step Undo or Redo last took; one of m_vSteps, or null
    CString m_strDropped;            // the newest step dropped since TakeDropped
    int m_nDropped = 0;              // how many were
};
