/*
 * Records commands as named steps and moves back and forth through them. Begin and End bracket a
 * command, and the database does the recording between them; Undo and Redo move m_nDone, the
 * border between done and undone steps, along one list. The database's generation number is noted
 * after each step, undo and redo, and a different number later means the club changed outside the
 * history.
 */
#include "app/club/UndoHistory.h"

#include "quire/QRDB.h"
#include "quire/UndoStep.h"
#include "sash/core/Debug.h"

CUndoHistory::CUndoHistory(CQRDB& rDB, const Limits& rLimits)
    : m_rDB(rDB), m_oLimits(rLimits), m_nGeneration(rDB.Generation())
{
}

CUndoHistory::~CUndoHistory()
{
    // One call is enough at any depth, since only the outermost Begin started a step.
    if (m_nDepth > 0)
        m_rDB.AbandonStep();
}

void CUndoHistory::Begin(const CString& strName)
{
    if (m_nDepth++ > 0)
        return;
    // Steps that no longer fit the club go before the next is recorded.
    if (!Fits())
    {
        m_vSteps.clear();
        m_nDone = 0;
    }
    m_strOpen = strName;
    m_rDB.BeginStep();
}

void CUndoHistory::Name(const CString& strName)
{
    if (m_nDepth > 0)
        m_strOpen = strName;
}

bool CUndoHistory::End()
{
    GUARD(m_nDepth > 0, false);
    // An inner End only lowers the depth; the outermost one closes the step.
    if (--m_nDepth > 0)
        return false;
    std::unique_ptr<CUndoStep> pStep = m_rDB.EndStep();
    // Noted before the null test, so a step that recorded nothing still leaves the kept steps
    // fitting.
    m_nGeneration = m_rDB.Generation();
    if (pStep == nullptr)
        return false;
    // Cleared before the resize, which can destroy the step it points to.
    m_pTaken = nullptr;
    // With five steps of which three are done, the two undone go and the new one becomes the
    // fourth.
    m_vSteps.resize(static_cast<size_t>(m_nDone));
    m_vSteps.push_back({m_strOpen, std::move(pStep)});
    ++m_nDone;
    Trim();
    return true;
}

bool CUndoHistory::Fits() const
{
    return m_rDB.Generation() == m_nGeneration;
}

bool CUndoHistory::CanUndo() const
{
    return m_nDepth == 0 && m_nDone > 0 && Fits();
}

bool CUndoHistory::CanRedo() const
{
    return m_nDepth == 0 && UndoneCount() > 0 && Fits();
}

CString CUndoHistory::UndoName() const
{
    return CanUndo() ? m_vSteps[static_cast<size_t>(m_nDone - 1)].strName : CString();
}

CString CUndoHistory::RedoName() const
{
    return CanRedo() ? m_vSteps[static_cast<size_t>(m_nDone)].strName : CString();
}

bool CUndoHistory::Undo()
{
    GUARD(m_nDepth == 0, false);
    if (!CanUndo() || !m_vSteps[static_cast<size_t>(m_nDone - 1)].pStep->Undo())
        return false;
    --m_nDone;
    // After the decrement the step taken back sits at index m_nDone, which is where Redo looks for
    // it.
    m_pTaken = m_vSteps[static_cast<size_t>(m_nDone)].pStep.get();
    m_nGeneration = m_rDB.Generation();
    return true;
}

bool CUndoHistory::Redo()
{
    GUARD(m_nDepth == 0, false);
    if (!CanRedo() || !m_vSteps[static_cast<size_t>(m_nDone)].pStep->Redo())
        return false;
    m_pTaken = m_vSteps[static_cast<size_t>(m_nDone)].pStep.get();
    ++m_nDone;
    m_nGeneration = m_rDB.Generation();
    return true;
}

std::vector<const CRow*> CUndoHistory::RowsShown() const
{
    return m_pTaken != nullptr && Fits() ? m_pTaken->RowsShown() : std::vector<const CRow*>();
}

size_t CUndoHistory::Bytes() const
{
    size_t nBytes = 0;
    for (const CNamedStep& rStep : m_vSteps)
        nBytes += rStep.pStep->Bytes();
    return nBytes;
}

// Only done steps are there to drop: a new step has just let the undone go.
void CUndoHistory::Trim()
{
    size_t nBytes = Bytes();
    // The last step stays even when it alone passes the byte limit. With a limit of 100, the 101st
    // step pushes out the first.
    while (m_vSteps.size() > 1 &&
           (static_cast<int>(m_vSteps.size()) > m_oLimits.nSteps || nBytes > m_oLimits.nBytes))
    {
        nBytes -= m_vSteps.front().pStep->Bytes();
        // Steps go oldest first, so the name left after the loop is that of the newest one
        // dropped.
        m_strDropped = m_vSteps.front().strName;
        ++m_nDropped;
        m_vSteps.pop_front();
        --m_nDone;
    }
}

CString CUndoHistory::TakeDropped(int& rnCount)
{
    // Count and name are reset together, so each drop is told once.
    rnCount = m_nDropped;
    m_nDropped = 0;
    CString strDropped = m_strDropped;
    m_strDropped = CString();
    return strDropped;
}
