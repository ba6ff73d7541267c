#include "quire/TableStep.h"

#include "quire/Column.h"
#include "quire/Row.h"
#include "quire/Table.h"
#include "sash/core/Debug.h"

#include <algorithm>
#include <iterator>
#include <unordered_set>
#include <utility>

CTableStep::CTableStep(CTable& rTable)
    : m_rTable(rTable), m_nRowsFound(rTable.m_vRows.Count()), m_nKeysFound(rTable.m_vDeletedKeys.size())
{
    m_oOther = Counts();
}

CTableStep::~CTableStep() = default;

CTableStep::CCounts CTableStep::Counts() const
{
    return {m_rTable.m_nInserts, m_rTable.m_nUpdates, m_rTable.m_nDeletes, m_rTable.m_nIdentValue, m_rTable.m_nEra};
}

void CTableStep::SetCounts(const CCounts& rCounts)
{
    m_rTable.m_nInserts = rCounts.nInserts;
    m_rTable.m_nUpdates = rCounts.nUpdates;
    m_rTable.m_nDeletes = rCounts.nDeletes;
    m_rTable.m_nIdentValue = rCounts.nIdentValue;
    m_rTable.m_nEra = rCounts.nEra;
}

// ---- Recording ----------------------------------------------------------------

// A row is imaged once, before its first change: later changes within the
// step need nothing more, since taking the step back puts the first values
// back whatever came between. A row the step added has no values to go back to.
void CTableStep::RowChanging(const CRow& rRow)
{
    if (m_setAdded.contains(&rRow) || m_mapImages.contains(&rRow))
        return;
    std::unique_ptr<CRow> pImage = CRow::CreateAside(m_rTable);
    pImage->CopyValues(rRow);
    m_mapImages.emplace(&rRow, CChanged{const_cast<CRow*>(&rRow), std::move(pImage), rRow.Status()});
}

void CTableStep::RowInserted(const CRow& rRow)
{
    m_setAdded.insert(&rRow);
}

// Until a row leaves, the rows found are the table's first ones (an
// insertion appends); the first departure is the last moment to see them.
void CTableStep::RowsLeaving()
{
    if (m_bFoundTaken)
        return;
    m_vFound.assign(m_rTable.m_vRows.begin(), m_rTable.m_vRows.begin() + m_nRowsFound);
    m_bFoundTaken = true;
}

// A row held keeps no state of its own: out of the table, it is no row of it.
void CTableStep::RowLeft(CRow& rRow)
{
    const int nStatus = rRow.m_nStatus;
    rRow.m_nStatus = 0;
    m_mapLeft.emplace(&rRow, CHeld{&rRow, std::unique_ptr<CRow>(&rRow), nStatus});
}

void CTableStep::RowsReordering()
{
    RowsLeaving();
    m_bWholeOrder = true;
}

void CTableStep::ChangesClearing()
{
    if (m_bKeysTaken)
        return;
    std::vector<std::unique_ptr<CRow>>& vKeys = m_rTable.m_vDeletedKeys;
    const size_t nFound = std::min(m_nKeysFound, vKeys.size());
    m_vOtherKeys.assign(std::make_move_iterator(vKeys.begin()), std::make_move_iterator(vKeys.begin() + nFound));
    m_bKeysTaken = true;
}

void CTableStep::RowStatesReset()
{
    m_bOtherExact = false;
}

std::vector<CRow*> CTableStep::RowsFound() const
{
    if (m_bFoundTaken)
        return m_vFound;
    return std::vector<CRow*>(m_rTable.m_vRows.begin(), m_rTable.m_vRows.begin() + m_nRowsFound);
}

// The rows found are walked beside the table's rows: a row found that is
// not the next of the table's was removed (the record holds it, so no row
// added since can have its address); the table's rows after the last one
// found are the rows added.
bool CTableStep::Finish()
{
    m_rTable.m_pStep = nullptr;
    const std::vector<CRow*> vFound = RowsFound();
    const int nRows = m_rTable.m_vRows.Count();
    int nNext = nRows;
    if (m_bWholeOrder)
        SortOutWholeOrder(vFound);
    else
        nNext = 0;
    for (int nPlace = 0; !m_bWholeOrder && nPlace < static_cast<int>(vFound.size()); ++nPlace)
    {
        CRow* pRow = vFound[static_cast<size_t>(nPlace)];
        if (nNext < nRows && m_rTable.m_vRows[nNext] == pRow)
        {
            ++nNext;
            KeepChanged(pRow);
            continue;
        }
        RemoveFound(nPlace, pRow);
    }
    for (; nNext < nRows; ++nNext)
        m_vAdded.push_back({m_rTable.m_vRows[nNext], nullptr, 0});
    // Rows the step added and removed again go now, and the found rows'
    // addresses are no longer needed.
    m_mapLeft.clear();
    m_vFound.clear();
    m_setAdded.clear();
    m_nKeysShared = m_bKeysTaken ? 0 : m_nKeysFound;
    m_nEra = m_rTable.m_nEra;

    const bool bChanged = !m_vRemoved.empty() || !m_vAdded.empty() || !m_vChanged.empty() ||
                          (m_bWholeOrder && m_vOrderFound != m_vOrderLeft);
    if (!bChanged && m_bOtherExact)
    {
        // The rows hold what they held: so does the change state (a value
        // changed and changed back, a list written out).
        for (auto& [pRow, rImage] : m_mapImages)
        {
            rImage.pRow->SwapValues(*rImage.pImage);
            rImage.pRow->m_nStatus = rImage.nStatus;
        }
        SwapKeys();
        SetCounts(m_oOther);
    }
    m_mapImages.clear();
    if (bChanged)
        AddBytes();
    return bChanged;
}

void CTableStep::KeepChanged(CRow* pRow)
{
    const auto itImage = m_mapImages.find(pRow);
    if (itImage == m_mapImages.end())
        return;
    const CRow& rImage = *itImage->second.pImage;
    bool bSame = true;
    for (int k = 0; k < pRow->ColumnCount() && bSame; ++k)
        bSame = pRow->SameValue(rImage, k);
    if (bSame)
        return;
    m_vChanged.push_back(std::move(itImage->second));
    m_mapImages.erase(itImage);
}

void CTableStep::RemoveFound(int nPlace, CRow* pRow)
{
    const auto itLeft = m_mapLeft.find(pRow);
    if (!CHECKED(itLeft != m_mapLeft.end()))
        return;
    CHeld oHeld = std::move(itLeft->second);
    m_mapLeft.erase(itLeft);
    // A row changed before it went goes back with its first values.
    if (const auto itImage = m_mapImages.find(pRow); itImage != m_mapImages.end())
    {
        oHeld.pOut->SwapValues(*itImage->second.pImage);
        oHeld.nStatus = itImage->second.nStatus;
        m_mapImages.erase(itImage);
    }
    m_vRemoved.push_back({nPlace, std::move(oHeld)});
}

// Every row found is kept or removed, every row of the table's not found
// added; the orders are kept to be put back whole.
void CTableStep::SortOutWholeOrder(const std::vector<CRow*>& vFound)
{
    const CTable::CRowArray& rRows = m_rTable.m_vRows;
    const std::unordered_set<const CRow*> setLeft(rRows.begin(), rRows.end());
    const std::unordered_set<const CRow*> setFound(vFound.begin(), vFound.end());
    for (int nPlace = 0; nPlace < static_cast<int>(vFound.size()); ++nPlace)
    {
        CRow* pRow = vFound[static_cast<size_t>(nPlace)];
        if (setLeft.contains(pRow))
            KeepChanged(pRow);
        else
            RemoveFound(nPlace, pRow);
    }
    for (CRow* pRow : rRows)
        if (!setFound.contains(pRow))
            m_vAdded.push_back({pRow, nullptr, 0});
    m_vOrderFound = vFound;
    m_vOrderLeft.assign(rRows.begin(), rRows.end());
}

void CTableStep::AddBytes()
{
    m_nBytes = 0;
    for (const CRemoved& rRemoved : m_vRemoved)
        m_nBytes += rRemoved.oRow.pRow->HeldBytes();
    for (const CHeld& rAdded : m_vAdded)
        m_nBytes += rAdded.pRow->HeldBytes();
    for (const CChanged& rChanged : m_vChanged)
        m_nBytes += rChanged.pImage->HeldBytes();
    for (const std::unique_ptr<CRow>& pKey : m_vOtherKeys)
        m_nBytes += pKey->HeldBytes();
    m_nBytes += (m_vOrderFound.size() + m_vOrderLeft.size()) * sizeof(CRow*);
}

// ---- Taking back and making again ------------------------------------------------

bool CTableStep::Fits(bool bUndo) const
{
    if (m_bDone != bUndo)
        return false;
    if (m_bWholeOrder)
    {
        const std::vector<CRow*>& vExpected = bUndo ? m_vOrderLeft : m_vOrderFound;
        const CTable::CRowArray& rRows = m_rTable.m_vRows;
        return static_cast<size_t>(rRows.Count()) == vExpected.size() &&
               std::equal(vExpected.begin(), vExpected.end(), rRows.begin());
    }
    const int nRows = m_rTable.m_vRows.Count();
    const int nAdded = static_cast<int>(m_vAdded.size());
    if (bUndo)
    {
        // The rows added are the table's last; the rows removed fit among the others.
        if (nRows < nAdded)
            return false;
        for (int n = 0; n < nAdded; ++n)
            if (m_rTable.m_vRows[nRows - nAdded + n] != m_vAdded[static_cast<size_t>(n)].pRow)
                return false;
        const int nAll = nRows - nAdded + static_cast<int>(m_vRemoved.size());
        return m_vRemoved.empty() || m_vRemoved.back().nPlace < nAll;
    }
    return std::all_of(m_vRemoved.begin(), m_vRemoved.end(), [this, nRows](const CRemoved& rRemoved) {
        return rRemoved.nPlace < nRows && m_rTable.m_vRows[rRemoved.nPlace] == rRemoved.oRow.pRow;
    });
}

// Counted, the step goes as the changes of a command do (see the header);
// else the change state is traded for the other side's, exactly.
void CTableStep::Apply(bool bUndo)
{
    GUARD(Fits(bUndo));
    const bool bCounted = !m_bOtherExact || m_rTable.m_nEra != m_nEra;
    const CCounts oBefore = Counts();
    const size_t nKeysBefore = m_rTable.m_vDeletedKeys.size();
    if (m_bWholeOrder)
        bUndo ? TakeBackWholeOrder(bCounted) : MakeAgainWholeOrder(bCounted);
    else if (bUndo)
        TakeBack(bCounted);
    else
        MakeAgain(bCounted);
    if (bCounted)
    {
        // The identity counter never goes down once the change state moved on.
        m_rTable.m_nIdentValue = std::max(m_rTable.m_nIdentValue, m_oOther.nIdentValue);
        m_oOther = oBefore;
        m_nKeysShared = nKeysBefore;
        m_vOtherKeys.clear();
        m_bOtherExact = true;
    }
    else
    {
        const CCounts oMine = Counts();
        SetCounts(m_oOther);
        m_oOther = oMine;
        SwapKeys();
    }
    m_nEra = m_rTable.m_nEra;
    m_bDone = !bUndo;
}

void CTableStep::TakeBack(bool bCounted)
{
    CTable& rTable = m_rTable;
    const int nStay = rTable.m_vRows.Count() - static_cast<int>(m_vAdded.size());
    for (auto it = m_vAdded.rbegin(); it != m_vAdded.rend(); ++it)
        Leave(*it, bCounted);
    SwapImages(bCounted);
    std::vector<CRow*> vRows;
    vRows.reserve(static_cast<size_t>(nStay) + m_vRemoved.size());
    std::vector<CRow*> vEntered;
    auto itRemoved = m_vRemoved.begin();
    for (int nFrom = 0; nFrom < nStay || itRemoved != m_vRemoved.end();)
    {
        if (itRemoved != m_vRemoved.end() && itRemoved->nPlace == static_cast<int>(vRows.size()))
        {
            vEntered.push_back(itRemoved->oRow.pRow);
            vRows.push_back(itRemoved->oRow.pRow);
            Enter(itRemoved->oRow, bCounted);
            ++itRemoved;
        }
        else if (CHECKED(nFrom < nStay))
            vRows.push_back(rTable.m_vRows[nFrom++]);
        else
            break;
    }
    TakeRows(vRows, vEntered, !m_vAdded.empty());
}

void CTableStep::MakeAgain(bool bCounted)
{
    CTable& rTable = m_rTable;
    std::vector<CRow*> vRows;
    vRows.reserve(static_cast<size_t>(rTable.m_vRows.Count()) + m_vAdded.size());
    auto itRemoved = m_vRemoved.begin();
    for (int n = 0; n < rTable.m_vRows.Count(); ++n)
    {
        if (itRemoved != m_vRemoved.end() && itRemoved->nPlace == n)
            Leave((itRemoved++)->oRow, bCounted);
        else
            vRows.push_back(rTable.m_vRows[n]);
    }
    SwapImages(bCounted);
    std::vector<CRow*> vEntered;
    for (CHeld& rAdded : m_vAdded)
    {
        vEntered.push_back(rAdded.pRow);
        vRows.push_back(rAdded.pRow);
        Enter(rAdded, bCounted);
    }
    TakeRows(vRows, vEntered, !m_vRemoved.empty());
}

void CTableStep::TakeBackWholeOrder(bool bCounted)
{
    for (auto it = m_vAdded.rbegin(); it != m_vAdded.rend(); ++it)
        Leave(*it, bCounted);
    SwapImages(bCounted);
    std::vector<CRow*> vEntered;
    for (CRemoved& rRemoved : m_vRemoved)
    {
        vEntered.push_back(rRemoved.oRow.pRow);
        Enter(rRemoved.oRow, bCounted);
    }
    TakeRows(m_vOrderFound, vEntered, true);
}

void CTableStep::MakeAgainWholeOrder(bool bCounted)
{
    for (CRemoved& rRemoved : m_vRemoved)
        Leave(rRemoved.oRow, bCounted);
    SwapImages(bCounted);
    std::vector<CRow*> vEntered;
    for (CHeld& rAdded : m_vAdded)
    {
        vEntered.push_back(rAdded.pRow);
        Enter(rAdded, bCounted);
    }
    TakeRows(m_vOrderLeft, vEntered, true);
}

// Whoever keeps row addresses must look again once a row went (bRowsGone).
void CTableStep::TakeRows(const std::vector<CRow*>& vRows, const std::vector<CRow*>& vEntered, bool bRowsGone)
{
    SetRows(vRows);
    m_rTable.IndexEntered(vEntered);
    m_rTable.Changed();
    if (bRowsGone)
        m_rTable.m_nRowsRemovedAt = m_rTable.Generation();
}

void CTableStep::SetRows(const std::vector<CRow*>& vRows)
{
    CTable::CRowArray& rRows = m_rTable.m_vRows;
    rRows.RemoveAll();
    rRows.Reserve(std::max(16, static_cast<int>(vRows.size())));
    for (CRow* pRow : vRows)
        rRows.Add(pRow);
}

// The row leaves the indexes before the array, while its fields still say
// which entries are its own.
void CTableStep::Leave(CHeld& rHeld, bool bCounted)
{
    CRow& rRow = *rHeld.pRow;
    m_rTable.UnindexRow(rRow);
    if (bCounted)
    {
        m_rTable.RememberDeletion(rRow);
        ++m_rTable.m_nDeletes;
    }
    rHeld.nStatus = rRow.m_nStatus;
    rRow.m_nStatus = 0;
    rHeld.pOut.reset(&rRow);
}

void CTableStep::Enter(CHeld& rHeld, bool bCounted)
{
    CRow& rRow = *rHeld.pOut.release();
    if (bCounted)
    {
        rRow.ResetModified();
        rRow.SetInserted();
        ++m_rTable.m_nInserts;
    }
    else
        rRow.m_nStatus = rHeld.nStatus;
}

// Counted, the row keeps its own state and modified fields, and each value
// that now differs is one more counted change.
void CTableStep::SwapImages(bool bCounted)
{
    for (CChanged& rChanged : m_vChanged)
    {
        CRow& rRow = *rChanged.pRow;
        m_rTable.UnindexRow(rRow);
        rRow.SwapValues(*rChanged.pImage);
        std::swap(rRow.m_nStatus, rChanged.nStatus);
        if (bCounted)
        {
            rRow.m_nStatus = rChanged.nStatus;
            rRow.CopyModified(*rChanged.pImage);
            for (int k = 0; k < rRow.ColumnCount(); ++k)
                if (!m_rTable.m_vColumns[k].Transient() && !rRow.SameValue(*rChanged.pImage, k))
                {
                    rRow.MarkModified(k);
                    rRow.SetUpdated();
                    ++m_rTable.m_nUpdates;
                }
        }
        m_rTable.IndexRow(rRow, true);
    }
}

void CTableStep::SwapKeys()
{
    std::vector<std::unique_ptr<CRow>>& vKeys = m_rTable.m_vDeletedKeys;
    GUARD(m_nKeysShared <= vKeys.size());
    std::vector<std::unique_ptr<CRow>> vMine(std::make_move_iterator(vKeys.begin() + static_cast<ptrdiff_t>(m_nKeysShared)),
                                             std::make_move_iterator(vKeys.end()));
    vKeys.resize(m_nKeysShared);
    for (std::unique_ptr<CRow>& pKey : m_vOtherKeys)
        vKeys.push_back(std::move(pKey));
    m_vOtherKeys = std::move(vMine);
}

void CTableStep::AddRowsShown(std::vector<const CRow*>& rvRows) const
{
    if (m_bDone)
        for (const CHeld& rAdded : m_vAdded)
            rvRows.push_back(rAdded.pRow);
    else
        for (const CRemoved& rRemoved : m_vRemoved)
            rvRows.push_back(rRemoved.oRow.pRow);
    for (const CChanged& rChanged : m_vChanged)
        rvRows.push_back(rChanged.pRow);
}
