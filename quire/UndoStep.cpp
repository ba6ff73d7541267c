#include "quire/UndoStep.h"

#include "quire/TableStep.h"
#include "sash/core/Debug.h"

#include <algorithm>

CUndoStep::CUndoStep() = default;

CUndoStep::~CUndoStep() = default;

CTableStep& CUndoStep::Record(CTable& rTable)
{
    m_vTables.push_back(std::make_unique<CTableStep>(rTable));
    return *m_vTables.back();
}

bool CUndoStep::Finish()
{
    // Every record ends (its table forgets it); those that changed nothing go.
    std::erase_if(m_vTables, [](const std::unique_ptr<CTableStep>& pTable) { return !pTable->Finish(); });
    return !m_vTables.empty();
}

void CUndoStep::Abandon()
{
    Finish();
    m_vTables.clear();
}

CTable& CUndoStep::Table(int n) const
{
    return m_vTables[static_cast<size_t>(std::clamp(n, 0, TableCount() - 1))]->Table();
}

size_t CUndoStep::Bytes() const
{
    size_t nBytes = 0;
    for (const std::unique_ptr<CTableStep>& pTable : m_vTables)
        nBytes += pTable->Bytes();
    return nBytes;
}

std::vector<const CRow*> CUndoStep::RowsShown() const
{
    std::vector<const CRow*> vRows;
    for (const std::unique_ptr<CTableStep>& pTable : m_vTables)
        pTable->AddRowsShown(vRows);
    return vRows;
}

bool CUndoStep::Undo()
{
    return Apply(true);
}

bool CUndoStep::Redo()
{
    return Apply(false);
}

// Every table is seen to fit before any changes, so that a step goes whole
// or not at all; taken back in the reverse order of the changes.
bool CUndoStep::Apply(bool bUndo)
{
    GUARD(m_bDone == bUndo, false);
    if (!std::all_of(m_vTables.begin(), m_vTables.end(),
                     [bUndo](const std::unique_ptr<CTableStep>& pTable) { return pTable->Fits(bUndo); }))
        return false;
    if (bUndo)
        std::for_each(m_vTables.rbegin(), m_vTables.rend(),
                      [](const std::unique_ptr<CTableStep>& pTable) { pTable->Apply(true); });
    else
        for (const std::unique_ptr<CTableStep>& pTable : m_vTables)
            pTable->Apply(false);
    m_bDone = !bUndo;
    return true;
}
