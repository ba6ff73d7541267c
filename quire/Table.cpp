#include "quire/Table.h"

#include "quire/RowLayout.h"

#include "quire/Field.h"
#include "quire/IntMapIndex.h"
#include "quire/ResultSet.h"
#include "quire/Row.h"
#include "quire/SQLColumn.h"
#include "quire/SQLCursor.h"
#include "quire/SQLParams.h"
#include "quire/SQLSource.h"
#include "quire/SQLVersions.h"
#include "quire/StrMapIndex.h"
#include "quire/TableDump.h"
#include "quire/TableSync.h"
#include "quire/Where.h"
#include "sash/core/Debug.h"
#include "sash/core/Stream.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <unordered_map>
#include <vector>

namespace
{

// The address of the ValidateValue a table's calls reach. GCC turns a
// pointer to a virtual member bound to an object into the address of the
// final overrider; elsewhere the answer is null and every hook is called.
using ValidateFn = void (*)(CTable*, CRow&, int, const CValue&, bool);

ValidateFn BoundValidate(const CTable& rTable)
{
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpmf-conversions"
    // The cast only removes const so that the member can be named; the hook is not called here.
    return (ValidateFn)(const_cast<CTable&>(rTable).*(&CTable::ValidateValue));
#pragma GCC diagnostic pop
#else
    (void)rTable;
    return nullptr;
#endif
}

// CTable's own hook, taken from the first table made (a database may be made
// on another thread while the program starts).
std::atomic<ValidateFn> s_pfnBaseValidate = nullptr;
// The rows a fresh index holds before its chains grow long: 3 buckets, four
// rows to a bucket.
constexpr int MIN_INDEX_ROOM = 12;
// The most rows the map can be sized for (its largest bucket count, four
// rows to a bucket).
constexpr int MAX_INDEX_ROOM = 4 * 65537;

// Parameter n of a statement takes the field of column vPositions[n].
void DescribeParams(CSQLParams& rParams, const CColumnSet& vColumns, const std::vector<int>& vPositions)
{
    for (int n = 0; n < rParams.Count() && n < static_cast<int>(vPositions.size()); ++n)
    {
        CSQLParam& oParam = rParams.Param(n);
        oParam.m_nColumn = vPositions[static_cast<size_t>(n)];
        oParam.m_eColType = vColumns[oParam.m_nColumn].ColType();
        oParam.m_nLength = vColumns[oParam.m_nColumn].Length();
    }
}
}   // namespace

CTable::CTable(CQRDB& rDB, const char* pszName, int nFlags)
    : m_oDB(rDB), m_strName(pszName ? pszName : ""), m_nFlags(nFlags), m_nInserts(0), m_nUpdates(0), m_nDeletes(0),
      m_nIdentCol(-1), m_nIdentValue(0), m_nIndexRoom(MIN_INDEX_ROOM)
{
    ASSERT(pszName != NULL);
    // While a table is being made it is a CTable: its hook is the base's.
    ValidateFn pfnNone = nullptr;
    s_pfnBaseValidate.compare_exchange_strong(pfnNone, BoundValidate(*this));
}

CTable::~CTable()
{
    // The indexes refer to the rows: empty them before the rows go.
    TruncateIndexes();
    DeleteAllRows();
    m_vDeletedKeys.clear();
    m_pNullRow.reset();
    m_pLayout.reset();
    m_vOldLayouts.clear();
    m_vColumns.DeleteAll();
}

// ---- Columns ---------------------------------------------------------------

int CTable::ColumnCount() const
{
    return m_vColumns.Count();
}

CColumn& CTable::Column(int n) const
{
    return m_vColumns[n];
}

bool CTable::CanChangeColumns() const
{
    // Every row is laid out for the columns it was created with.
    return CHECKED(m_vRows.Count() == 0);
}

int CTable::AddForeignKey(const char* pszName, CTable& rFKTable, int nFKColumn, int nFlags)
{
    GUARD(pszName != NULL, -1);
    GUARD(CanChangeColumns(), -1);
    GUARD(FindColumn(pszName) == -1, -1);
    GUARD((nFKColumn >= 0) && (nFKColumn < rFKTable.ColumnCount()), -1);
    GUARD(rFKTable.m_vColumns[nFKColumn].Unique(), -1);
    GUARD(rFKTable.m_vColumns[nFKColumn].Index() != NULL, -1);
    GUARD(nFlags & CColumn::FOREIGN_KEY, -1);
    return AppendColumn(
        std::make_unique<CColumn>(*this, pszName, rFKTable, nFKColumn, rFKTable.m_vColumns[nFKColumn], nFlags));
}

// Returns the new column's position, or -1 for a null or duplicate name, a table with rows, a
// second identity column or a type without storage.
int CTable::AddColumn(const char* pszName, QRColType eType, int nLength, int nFlags)
{
    GUARD(pszName != NULL, -1);
    GUARD(CanChangeColumns(), -1);
    GUARD(FindColumn(pszName) == -1, -1);
    GUARD(!((eType == QRCT_IDENTITY) && (m_nIdentCol != -1)), -1);
    // The caller's flags are replaced, not extended: an identity column is always the unique,
    // read-only key.
    if (eType == QRCT_IDENTITY)
        nFlags = CColumn::UNIQUE | CColumn::PRIMARY_KEY | CColumn::READ_ONLY;
    else
    {
        if (ReadOnly())
            nFlags |= CColumn::READ_ONLY;
        if (Transient())
            nFlags |= CColumn::TRANSIENT;
    }
    std::unique_ptr<CColumn> pColumn;
    // A type without storage leaves pColumn null, which the guard below turns into -1.
    if (StgTypeOf(eType) != QRST_NULL)
        pColumn = std::make_unique<CColumn>(*this, pszName, eType, ColTypeLength(eType, nLength),
                                            ColTypeRawSize(eType, nLength), nFlags);
    GUARD(pColumn != NULL, -1);
    return AppendColumn(std::move(pColumn));
}

int CTable::AppendColumn(std::unique_ptr<CColumn> pColumn)
{
    const bool bIdentity = pColumn->ColType() == QRCT_IDENTITY;
    const bool bUnique = pColumn->Unique();
    ForgetRowsAside();
    const int nColumn = m_vColumns.Add(std::move(pColumn));
    DropLayout();
    if (bIdentity)
        m_nIdentCol = nColumn;
    m_vUnindexed.assign(m_vColumns.Count(), 0);
    if (bUnique)
        AddIndex(nColumn);
    return nColumn;
}

void CTable::DropColumn(int n)
{
    GUARD(CanChangeColumns());
    GUARD((n >= 0) && (n < m_vColumns.Count()));
    if (n == m_nIdentCol)
        m_nIdentCol = -1;
    else if (n < m_nIdentCol)
        --m_nIdentCol;
    ForgetRowsAside();
    m_vColumns.Delete(n);
    DropLayout();
    m_vUnindexed.assign(m_vColumns.Count(), 0);
}

void CTable::DropAllColumns()
{
    GUARD(CanChangeColumns());
    m_nIdentCol = -1;
    ForgetRowsAside();
    m_vColumns.DeleteAll();
    DropLayout();
    m_vUnindexed.clear();
}

int CTable::FindColumn(const char* pszName) const
{
    return m_vColumns.FindColumn(pszName);
}

// ---- Indexes ---------------------------------------------------------------

void CTable::AddIndex(int nColumn)
{
    GUARD((nColumn >= 0) && (nColumn < m_vColumns.Count()));
    GUARD(CanChangeColumns());
    GUARD(m_vColumns[nColumn].Index() == NULL);
    std::unique_ptr<CIndex> pIndex;
    switch (m_vColumns[nColumn].ColType())
    {
    case QRCT_INT:
    case QRCT_IDENTITY:
        if (m_vColumns[nColumn].Unique())
            pIndex = std::make_unique<CIntMapIndex>(*this, nColumn);
        break;
    case QRCT_FXDSTR:
    case QRCT_VARSTR:
        if (m_vColumns[nColumn].Unique())
            pIndex = std::make_unique<CStrMapIndex>(*this, nColumn);
        break;
    default:
        ASSERT(FALSE);
        return;
    }
    GUARD(pIndex != NULL);
    pIndex->Reserve(m_nIndexRoom);
    m_vColumns[nColumn].SetIndex(std::move(pIndex));
    DropLayout();
}

void CTable::DropIndex(int nColumn)
{
    GUARD((nColumn >= 0) && (nColumn < m_vColumns.Count()));
    GUARD(m_vColumns[nColumn].ColType() != QRCT_IDENTITY);
    m_vColumns[nColumn].SetIndex(nullptr);
    DropLayout();
    m_vUnindexed[nColumn] = 0;
}

// Leaves the indexes empty while the rows stay, so the caller must delete the rows or index them
// again before CheckIndexes runs.
void CTable::TruncateIndexes()
{
    for (int k = 0; k < m_vColumns.Count(); ++k)
        if (CIndex* pIndex = m_vColumns[k].Index())
            pIndex->Truncate();
    m_vUnindexed.assign(m_vColumns.Count(), 0);
}

CUniqueIndex* CTable::UniqueIndex(int nColumn) const
{
    return RowLayout().UniqueIndexOf(nColumn);
}

// The number of entries the column's index should hold. If two of five rows share a key, one is
// left out and the index holds 5 - 1 = 4.
int CTable::IndexedRows(int nColumn) const
{
    return m_vRows.Count() - m_vUnindexed[nColumn];
}

void CTable::IndexRow(CRow& rRow, bool bReport)
{
    for (const auto& [k, pIndex] : RowLayout().UniqueIndexes())
    {
        const CValue oKey = rRow[k].GetValue();
        // The index reports a duplicate key and keeps its first row; a row
        // left out is counted so that the counts still agree.
        if (bReport || pIndex->FindRow(oKey) == nullptr)
            pIndex->AddRow(rRow);
        if (pIndex->FindRow(oKey) != &rRow)
            ++m_vUnindexed[k];
    }
}

void CTable::UnindexRow(CRow& rRow)
{
    for (const auto& [k, pIndex] : RowLayout().UniqueIndexes())
    {
        if (pIndex->FindRow(rRow[k].GetValue()) == &rRow)
            pIndex->RemoveRow(rRow);
        else
            --m_vUnindexed[k];
    }
}

void CTable::ReserveIndexes(int nRows)
{
    // The room is limited to 12 to 262148 rows. The limited value is stored, so GrowIndexes can
    // tell when the maximum is reached.
    m_nIndexRoom = std::clamp(nRows, MIN_INDEX_ROOM, MAX_INDEX_ROOM);
    for (int k = 0; k < m_vColumns.Count(); ++k)
        if (CIndex* pIndex = m_vColumns[k].Index())
            pIndex->Reserve(m_nIndexRoom);
}

// Makes room for nRows rows by emptying the indexes and filling them again with more buckets. The
// 13th row exceeds the first room of 12 and raises it to 24; the 25th raises it to 48. Doubling
// keeps rebuilds rare as the table grows.
void CTable::GrowIndexes(int nRows)
{
    // The maps never grow their buckets themselves; without this a table
    // filled row by row would search chains of a third of its rows.
    if (nRows <= m_nIndexRoom || m_nIndexRoom >= MAX_INDEX_ROOM)
        return;
    TruncateIndexes();
    ReserveIndexes(std::max(2 * m_nIndexRoom, nRows));
    // The rebuild recounts the left-out rows, as TruncateIndexes has set their counts to zero.
    for (CRow* pRow : m_vRows)
        IndexRow(*pRow, false);
}

// ---- Rows ------------------------------------------------------------------

int CTable::RowCount() const
{
    return m_vRows.Count();
}

// A bad index gives the shared null row, so the caller always has a row to refer to. Admit refuses
// that row if it is handed back for insertion.
CRow& CTable::Row(int n) const
{
    if (!CHECKED((n >= 0) && (n < m_vRows.Count())))
        return NullRow();
    return *m_vRows[n];
}

CRow& CTable::operator[](int n) const
{
    return Row(n);
}

std::unique_ptr<CRow> CTable::CreateRow()
{
    return CRow::Create(*this);
}

void CTable::AppendRow(CRow& rRow)
{
    // The array itself grows by four items at a time.
    if (m_vRows.Size() == m_vRows.AllocSize())
        m_vRows.Reserve(std::max(16, 2 * m_vRows.Size()));
    m_vRows.Add(&rRow);
}

void CTable::InsertRow(CRow& rRow, bool bNew)
{
    Admit(rRow, bNew, false);
}

void CTable::Admit(CRow& rRow, bool bNew, bool bLoaded)
{
    GUARD(&rRow.Table() == this);
    GUARD(rRow.InTable() == false);
    GUARD(!IsNullRow(rRow));
    GUARD(rRow.ColumnCount() == m_vColumns.Count());
    GUARD(&CRowLayout::Of(rRow) == &RowLayout());   // a row made before the columns last changed
    GUARD(m_nIdentCol == -1 || m_nIdentValue < std::numeric_limits<int>::max());
    OnBeforeInsert(rRow);
    if (m_nIdentCol != -1 && !bLoaded)
        rRow[m_nIdentCol] = ++m_nIdentValue;
    // A loaded row's check can only report a fault (its source refused what
    // a field cannot hold) or show the values to the validation hook.
    if (!bLoaded || CHECKS_REPORT || RowLayout().Validates())
        CheckRow(rRow, false);
    CheckIndexes();
    GrowIndexes(m_vRows.Count() + 1);
    IndexRow(rRow, true);
    if (bNew)
    {
        rRow.SetInserted();
        ++m_nInserts;
    }
    else
        rRow.SetExisting();
    AppendRow(rRow);
    Changed();
    OnAfterInsert(rRow);
}

CRow* CTable::InsertRow(std::unique_ptr<CRow> pRow, bool bNew)
{
    // Takes the row over if the table accepts it. Null means that it was refused; a pointer
    // returned belongs to the table and must not be deleted.
    GUARD(pRow != nullptr, nullptr);
    InsertRow(*pRow, bNew);
    // A row found in a table belongs to it now (or already did, when the
    // insertion was refused because it was in one); else it is destroyed.
    if (!pRow->InTable())
        return nullptr;
    CRow* pTaken = pRow.release();
    // An accepted row is the last one. A row that was already in some table is released above, so
    // it is not destroyed twice, but is not reported as inserted.
    return (RowCount() > 0 && m_vRows[RowCount() - 1] == pTaken) ? pTaken : nullptr;
}

void CTable::DeleteRow(CRow& rRow)
{
    const int n = m_vRows.Find(&rRow);
    if (n != -1)
        DeleteRow(n);
}

void CTable::DeleteRow(int n)
{
    GUARD((n >= 0) && (n < m_vRows.Count()));
    CRow& oRow = *m_vRows[n];
    OnBeforeDelete(oRow);
    RememberDeletion(oRow);
    UnindexRow(oRow);
    m_vRows.Delete(n);
    ++m_nDeletes;
    Changed();
    m_nRowsRemovedAt = Generation();
    OnAfterDelete(oRow);
    delete &oRow;
}

// A table shared in groups remembers the group of each row it deletes, so
// that the group is written again.
void CTable::RememberDeletion(const CRow& rRow)
{
    const int nGroup = m_pSQLVersions != nullptr ? CTableSync::GroupColumnOf(*this, *m_pSQLVersions) : -1;
    if (Transient() || (!HasPrimaryKey() && nGroup == -1))
        return;
    std::unique_ptr<CRow> pKey = CRow::CreateAside(*this);
    for (int k = 0; k < m_vColumns.Count(); ++k)
        if (m_vColumns[k].PrimaryKey() || k == nGroup)
            (*pKey)[k] = rRow[k];
    m_vDeletedKeys.push_back(std::move(pKey));
}

bool CTable::ChangeIdentity(CRow& rRow, int iNew)
{
    GUARD(m_nIdentCol != -1, false);
    GUARD(&rRow.Table() == this && rRow.InTable(), false);
    if (rRow[m_nIdentCol].GetInt() == iNew)
        return true;
    if (SelectRow(m_nIdentCol, CValue(iNew)) != nullptr)
        return false;
    UnindexRow(rRow);
    const int nStatus = rRow.Status();
    rRow.SetFree();   // a free row's field takes the value unchecked and uncounted
    rRow[m_nIdentCol] = iNew;
    rRow.SetStatus(nStatus);
    IndexRow(rRow, true);
    RaiseIdentity(iNew);
    Changed();
    return true;
}

// A transient key column does not count: the source does not hold it, so no WHERE clause could use
// it.
bool CTable::HasPrimaryKey() const
{
    for (int k = 0; k < m_vColumns.Count(); ++k)
        if (m_vColumns[k].PrimaryKey() && !m_vColumns[k].Transient())
            return true;
    return false;
}

void CTable::DeleteRows(const CResultSet& rRS)
{
    for (int i = 0; i < rRS.Count(); ++i)
        DeleteRow(rRS[i]);
}

void CTable::Truncate()
{
    if (m_vRows.Count() == 0)
        return;
    TruncateIndexes();
    DeleteAllRows();
    Changed();
}

void CTable::InsertRows(const CTable& rTable)
{
    GUARD(ColumnCount() == rTable.ColumnCount());
    // Counted before the loop: a table may insert copies of its own rows.
    const int nRows = rTable.RowCount();
    for (int i = 0; i < nRows; ++i)
    {
        std::unique_ptr<CRow> pRow = CreateRow();
        const CRow& oSource = rTable.Row(i);
        for (int k = 0; k < ColumnCount(); ++k)
            (*pRow)[k] = oSource[k];
        InsertRow(std::move(pRow), true);
    }
}

CRow& CTable::NullRow() const
{
    if (m_pNullRow == nullptr)
        m_pNullRow = CRow::CreateAside(const_cast<CTable&>(*this), true);
    return *m_pNullRow;
}

bool CTable::IsNullRow(const CRow& rRow) const
{
    return &rRow == m_pNullRow.get();
}

// ---- Selection -------------------------------------------------------------

CResultSet CTable::Select() const
{
    return CResultSet(*this, m_vRows);
}

CRow* CTable::SelectRow(int nColumn, const CValue& rValue) const
{
    GUARD((nColumn >= 0) && (nColumn < m_vColumns.Count()), nullptr);
    GUARD(rValue.m_bNull == false, nullptr);
    GUARD(m_vColumns[nColumn].Unique(), nullptr);
    GUARD(m_vColumns[nColumn].Index() != NULL, nullptr);
    GUARD(rValue.m_eType == m_vColumns[nColumn].StgType(), nullptr);
    CUniqueIndex* pIndex = UniqueIndex(nColumn);
    return pIndex ? pIndex->FindRow(rValue) : nullptr;
}

CRow* CTable::SelectRow(int nColumn, const CField& rField) const
{
    return SelectRow(nColumn, rField.GetValue());
}

CResultSet CTable::Select(const CWhere& rWhere) const
{
    CResultSet oResult(*this);
    for (CRow* pRow : m_vRows)
        if (rWhere.Matches(*pRow))
            oResult.Add(pRow);
    return oResult;
}

bool CTable::Exists(const CWhere& rWhere) const
{
    return std::any_of(m_vRows.begin(), m_vRows.end(), [&rWhere](const CRow* pRow) { return rWhere.Matches(*pRow); });
}

// ---- Modified state --------------------------------------------------------

void CTable::SetModified(bool bModified)
{
    if (!bModified)
    {
        ResetModified();
        return;
    }
    // All three counters rise although no row is marked, so Modified answers true even if nothing
    // was edited.
    ++m_nInserts;
    ++m_nUpdates;
    ++m_nDeletes;
    Changed();
}

bool CTable::Modified() const
{
    // Tables that are transient or read-only never count as modified, whatever their counters say.
    if (Transient() || ReadOnly())
        return false;
    return (m_nInserts != 0) || (m_nUpdates != 0) || (m_nDeletes != 0);
}

void CTable::ResetModified()
{
    for (CRow* pRow : m_vRows)
        pRow->ResetModified();
    ClearChanges();
}

void CTable::ClearChanges()
{
    m_nInserts = 0;
    m_nUpdates = 0;
    m_nDeletes = 0;
    m_vDeletedKeys.clear();
}

void CTable::RestoreIdentity(int nValue)
{
    if (m_nIdentCol != -1)
        RaiseIdentity(std::max(nValue, HighestIdentity()));
}

void CTable::ReplaceRows(CTable& rFrom)
{
    GUARD(&rFrom != this && rFrom.ColumnCount() == ColumnCount());
    if (Transient())
        return;
    // Each row of rFrom is paired with the row of its key here, or a new row
    // is made for it first, so that running out of memory leaves the table
    // as it was; the rows left unpaired go.
    std::unordered_map<int, CRow*> mapGone;
    if (m_nIdentCol != -1)
        for (CRow* pRow : m_vRows)
            mapGone.emplace((*pRow)[m_nIdentCol].GetInt(), pRow);
    const auto nFrom = static_cast<size_t>(rFrom.RowCount());
    std::vector<CRow*> vKept(nFrom, nullptr);
    std::vector<std::unique_ptr<CRow>> vAdded(nFrom);
    for (size_t i = 0; i < nFrom; ++i)
    {
        CRow& rFromRow = *rFrom.m_vRows[static_cast<int>(i)];
        const auto it = m_nIdentCol != -1 ? mapGone.find(rFromRow[m_nIdentCol].GetInt()) : mapGone.end();
        if (it != mapGone.end())
        {
            vKept[i] = it->second;
            mapGone.erase(it);
            continue;
        }
        vAdded[i] = CRow::Create(*this);
        vAdded[i]->TakeValues(rFromRow);
    }
    const int nIssued = m_nIdentValue;

    TruncateIndexes();
    for (CRow* pRow : m_vRows)
    {
        if (m_nIdentCol != -1 && mapGone.count((*pRow)[m_nIdentCol].GetInt()) == 0)
            continue;
        RememberDeletion(*pRow);
        ++m_nDeletes;
        delete pRow;
    }
    m_vRows.RemoveAll();
    m_vRows.Reserve(static_cast<int>(nFrom));
    for (size_t i = 0; i < nFrom; ++i)
    {
        if (vKept[i] != nullptr)
        {
            if (vKept[i]->TakeValues(*rFrom.m_vRows[static_cast<int>(i)]))
                ++m_nUpdates;
            m_vRows.Add(vKept[i]);
            continue;
        }
        vAdded[i]->SetInserted();
        ++m_nInserts;
        m_vRows.Add(vAdded[i].release());
    }

    const bool bCheck = CHECKS_REPORT || RowLayout().Validates();
    ReserveIndexes(m_vRows.Count());
    for (CRow* pRow : m_vRows)
    {
        if (bCheck)
            CheckRow(*pRow, false);
        IndexRow(*pRow, true);
    }
    CheckIndexes();
    m_nIdentValue = std::max({nIssued, rFrom.m_nIdentValue, HighestIdentity()});
    Changed();
    m_nRowsRemovedAt = m_nGeneration;   // whoever keeps row addresses must look again
}

// Makes every row look new, so that a write with the insert flag sends the whole table. The
// counter is set, not raised, since earlier insertions are among these rows.
void CTable::MarkRowsInserted()
{
    if (Transient())
        return;
    for (CRow* pRow : m_vRows)
        pRow->SetInserted();
    m_nInserts = m_vRows.Count();
}

// ---- The stream images -----------------------------------------------------

void CTable::Read(CStream& rStream)
{
    ReadImage(rStream, ImageForm());
}

// A failure leaves the table empty, never partly read: the rows read so far
// are deleted before the error goes on.
void CTable::ReadImage(CStream& rStream, const ImageForm& rForm)
{
    TruncateIndexes();
    DeleteAllRows();
    Changed();
    if (Transient())
        return;
    const int nImageColumns = rForm.Columns(m_vColumns.Count());
    GUARD((nImageColumns >= 0) && (nImageColumns <= m_vColumns.Count()));
    int32_t nColumns = 0;
    rStream.Read(nColumns);
    if (nColumns != nImageColumns)
        rStream.Throw(CRow::FORMAT_ERROR);
    int32_t nRows = 0;
    rStream.Read(nRows);
    const uint64_t nMinRow = std::max<uint64_t>(RowLayout().MinImageSize(nImageColumns), 1);
    if (nRows < 0 || static_cast<uint64_t>(nRows) * nMinRow > rStream.Remaining())
        rStream.Throw(CRow::FORMAT_ERROR);
    const std::unique_ptr<CRow> pDefaults = nImageColumns < m_vColumns.Count() ? Defaults(rStream, nRows) : nullptr;

    int32_t nIdentValue = 0;
    int nHighest = 0;
    try
    {
        ReadRows(rStream, nRows, rForm, pDefaults.get());
        rStream.Read(nIdentValue);
        nHighest = std::max(nIdentValue, HighestIdentity());
        // A counter that cannot issue another identity would overflow on the
        // next insert.
        if (m_nIdentCol != -1 && nHighest == std::numeric_limits<int>::max())
            rStream.Throw(CRow::FORMAT_ERROR);
    }
    catch (...)
    {
        DeleteAllRows();
        throw;
    }

    // A loaded row's check can only report a fault or show the values to the
    // validation hook, so a load skips it where neither can happen.
    const bool bCheck = CHECKS_REPORT || RowLayout().Validates();
    ReserveIndexes(nRows);
    for (CRow* pRow : m_vRows)
    {
        if (bCheck)
            CheckRow(*pRow, false);
        IndexRow(*pRow, true);
    }
    CheckIndexes();
    m_nIdentValue = nHighest;
    ClearChanges();
}

// The new-row values the rows of an image of fewer columns get. They must
// make sound rows: a column that must refer to a row, and whose new-row
// value refers to none, cannot be added to the rows of an image, which is
// then refused (an image without rows needs no values).
std::unique_ptr<CRow> CTable::Defaults(CStream& rStream, int nRows)
{
    std::unique_ptr<CRow> pDefaults = CreateRow();
    if (nRows == 0)
        return pDefaults;
    for (int k = 0; k < m_vColumns.Count(); ++k)
    {
        const CColumn& rColumn = m_vColumns[k];
        const CField& rField = (*pDefaults)[k];
        if (rField.IsNull()
                ? !rColumn.Nullable()
                : rColumn.ForeignKey() && (rColumn.FKTable() == nullptr ||
                                           rColumn.FKTable()->SelectRow(rColumn.FKColumn(), rField) == nullptr))
            rStream.Throw(CRow::FORMAT_ERROR);
    }
    return pDefaults;
}

// The rows go straight into the table's array, taken in as they are read;
// they are checked and indexed once all of them are in.
void CTable::ReadRows(CStream& rStream, int nRows, const ImageForm& rForm, const CRow* pDefaults)
{
    m_vRows.Reserve(nRows);
    RowLayout().RowPool().Reserve(static_cast<size_t>(nRows));
    for (int i = 0; i < nRows; ++i)
    {
        std::unique_ptr<CRow> pRow = CRow::CreateForRead(*this);
        pRow->Read(rStream, rForm, pDefaults);
        m_vRows.Add(pRow.release());
    }
}

// Gives 0 for an empty table or one without an identity column, so the next value issued is 1.
int CTable::HighestIdentity() const
{
    int nHighest = 0;
    if (m_nIdentCol != -1)
        for (const CRow* pRow : m_vRows)
            nHighest = std::max(nHighest, (*pRow)[m_nIdentCol].GetInt());
    return nHighest;
}

// Table image (nothing at all for a transient table):
//   columns  := int32 the table's column count
//   rows     := int32 N, then N row images in table order
//   identity := int32 the last identity value issued (0 if none)
void CTable::Write(CStream& rStream)
{
    if (Transient())
        return;
    rStream.Write(static_cast<int32_t>(m_vColumns.Count()));
    rStream.Write(static_cast<int32_t>(m_vRows.Count()));
    for (CRow* pRow : m_vRows)
        pRow->Write(rStream);
    rStream.Write(static_cast<int32_t>(m_nIdentValue));
    ClearChanges();
}

void CTable::Dump(CStream& rStream) const
{
    CTableDump oDump(*this, rStream);
    for (const CRow* pRow : m_vRows)
        oDump.Row(*pRow);
    oDump.End();
}

// ---- An SQL source ------------------------------------------------------------

void CTable::SetSQLParts(const char* pszTable, const char* pszWhere, const char* pszGroupBy, const char* pszOrderBy)
{
    // The parts enter SelectQuery as they are, without their keywords: pass the condition, not
    // "WHERE" and the condition. Null clears a part. They affect only reading, as the write
    // statements use the table's own name.
    m_strSQLTable = pszTable ? pszTable : "";
    m_strSQLWhere = pszWhere ? pszWhere : "";
    m_strSQLGroupBy = pszGroupBy ? pszGroupBy : "";
    m_strSQLOrderBy = pszOrderBy ? pszOrderBy : "";
}

// Names are quoted: the club's columns include "Date", "Type", "Value" and
// "Default", which SQL keeps for itself.
CString CTable::ColumnList() const
{
    CString strList;
    for (int k = 0; k < SQLColumns(); ++k)
    {
        if (m_vColumns[k].Transient())
            continue;
        if (!strList.Empty())
            strList += ",";
        strList += CSQLSource::QuoteName(m_vColumns[k].Name());
    }
    return strList;
}

CString CTable::SelectQuery() const
{
    GUARD(Transient() == false, CString());
    GUARD(m_vColumns.Count() > 0, CString());
    return SelectOf(ColumnList());
}

CString CTable::SelectOf(const CString& strColumns) const
{
    CString strQuery = "SELECT " + strColumns + " FROM ";
    strQuery += m_strSQLTable.Empty() ? CSQLSource::QuoteName(m_strName) : m_strSQLTable;
    const std::pair<const char*, const CString*> aParts[] = {
        {" WHERE ", &m_strSQLWhere}, {" GROUP BY ", &m_strSQLGroupBy}, {" ORDER BY ", &m_strSQLOrderBy}};
    for (const auto& [pszKeyword, pstrPart] : aParts)
        if (!pstrPart->Empty())
            strQuery += pszKeyword + *pstrPart;
    return strQuery;
}

bool CTable::MatchColumns(CSQLCursor& rCursor, int nExtra) const
{
    int nMatched = 0;
    for (int i = 0; i < SQLColumns(); ++i)
    {
        const CColumn& oTabColumn = m_vColumns[i];
        if (oTabColumn.Transient())
            continue;
        GUARD(nMatched < rCursor.ColumnCount(), false);
        CSQLColumn& oSQLColumn = rCursor.Column(nMatched++);
        GUARD(std::strcmp(oTabColumn.Name(), oSQLColumn.m_strName) == 0, false);
        GUARD(!((oTabColumn.ColType() == QRCT_FXDSTR) && (oTabColumn.Length() < oSQLColumn.m_nSize)), false);
        oSQLColumn.m_nColumn = i;
        oSQLColumn.m_eColType = oTabColumn.ColType();
        oSQLColumn.m_nSize = oTabColumn.Length();
    }
    // The columns after the table's (a row's version) go into no field.
    for (int n = nMatched; n < rCursor.ColumnCount(); ++n)
        rCursor.Column(n).m_nColumn = -1;
    return CHECKED(nMatched + nExtra == rCursor.ColumnCount());
}

// The rows keep the keys the source holds: issuing new identity values, as
// an ordinary insertion does, would renumber a table with gaps in its keys
// and point every foreign key at the wrong row.
void CTable::Read(CSQLSource& rSource)
{
    TruncateIndexes();
    DeleteAllRows();
    Changed();
    if (Transient())
        return;
    GUARD(rSource.IsOpen());
    // A table shared by key reads each row's version after its columns.
    CSQLVersions* pVersions = m_pSQLVersions != nullptr && m_nIdentCol != -1 ? m_pSQLVersions : nullptr;
    if (m_pSQLVersions != nullptr)
        m_pSQLVersions->Clear();
    const CString strQuery =
        pVersions == nullptr ? SelectQuery()
                             : SelectOf(ColumnList() + "," + CSQLSource::QuoteName(CSQLVersions::VERSION_COLUMN));
    std::unique_ptr<CSQLCursor> pCursor = rSource.ExecQuery(strQuery);
    if (!MatchColumns(*pCursor, pVersions != nullptr ? 1 : 0))
        return;
    try
    {
        ReadRecords(*pCursor, pVersions);
    }
    catch (...)
    {
        RaiseIdentity(HighestIdentity());
        throw;
    }
    RaiseIdentity(HighestIdentity());
}

std::unique_ptr<CRow> CTable::CreateReadRow()
{
    if (SQLColumns() < ColumnCount())
        return CreateRow();   // the columns the source lacks take their new-row values
    for (int k = 0; k < m_vColumns.Count(); ++k)
        if (m_vColumns[k].Transient())
            return CreateRow();
    return CTable::CreateRow();
}

// The source gives every stored field, so a row needs no defaults unless a
// transient column keeps one; the derived table's CreateRow (a new row's
// date asks the clock, and the clock the time zone) is then left out.
void CTable::ReadRecords(CSQLCursor& rCursor, CSQLVersions* pVersions)
{
    const int nVersionColumn = rCursor.ColumnCount() - 1;
    while (rCursor.Fetch())
    {
        std::unique_ptr<CRow> pRow = CreateReadRow();
        rCursor.GetRow(*pRow);
        int64_t nVersion = 0;
        if (pVersions != nullptr)
            rCursor.GetInteger(nVersionColumn, nVersion);
        Admit(*pRow, false, true);
        if (!pRow->InTable())
            continue;
        const CRow* pTaken = pRow.release();   // the table's from here, whatever fails next
        if (pVersions != nullptr)
            pVersions->Set((*pTaken)[m_nIdentCol].GetInt(), nVersion);
    }
}

void CTable::Write(CSQLSource& rSource, int nFlags)
{
    if (Transient())
        return;
    GUARD(m_vColumns.Count() > 0);
    GUARD(rSource.IsOpen());
    GUARD(SQLColumns() == ColumnCount());   // a source of fewer columns is only read
    if (m_pSQLVersions != nullptr)
    {
        CTableSync(*this, *m_pSQLVersions).Write(rSource, nFlags);
        return;
    }
    if ((nFlags & 1) && m_nInserts > 0)
        WriteInserts(rSource);
    if ((nFlags & WRITE_UPDATES) && m_nUpdates > 0)
        WriteUpdates(rSource);
    if ((nFlags & WRITE_DELETES) && m_nDeletes > 0)
        WriteDeletes(rSource);
}

// Prepares the INSERT for the stored columns and returns its text in strStatement, since Execute
// needs both. Columns ID, a transient one and Name give INSERT INTO "Club" ("ID", "Name") VALUES
// (?, ?), bound to fields 0 and 2. Null means that no column is stored.
std::unique_ptr<CSQLParams> CTable::PrepareInsert(CSQLSource& rSource, CString& strStatement) const
{
    CString strNames, strMarks;
    std::vector<int> vColumns;
    for (int k = 0; k < m_vColumns.Count(); ++k)
    {
        if (m_vColumns[k].Transient())
            continue;
        if (!vColumns.empty())
        {
            strNames += ", ";
            strMarks += ", ";
        }
        strNames += CSQLSource::QuoteName(m_vColumns[k].Name());
        strMarks += "?";
        vColumns.push_back(k);
    }
    const int nParams = static_cast<int>(vColumns.size());
    GUARD(nParams > 0, nullptr);
    strStatement.Format("INSERT INTO %s (%s) VALUES (%s)", static_cast<const char*>(CSQLSource::QuoteName(m_strName)),
                        static_cast<const char*>(strNames), static_cast<const char*>(strMarks));
    std::unique_ptr<CSQLParams> pParams = rSource.Prepare(strStatement, nParams);
    DescribeParams(*pParams, m_vColumns, vColumns);
    return pParams;
}

void CTable::WriteInserts(CSQLSource& rSource)
{
    // The counter can be above zero with no marked row left, for example when a new row was
    // deleted again. Nothing is prepared then.
    if (std::none_of(m_vRows.begin(), m_vRows.end(), [](const CRow* pRow) { return pRow->Inserted(); }))
        return;
    CString strStatement;
    std::unique_ptr<CSQLParams> pParams = PrepareInsert(rSource, strStatement);
    if (pParams == nullptr)
        return;
    for (CRow* pRow : m_vRows)
        if (pRow->Inserted())
        {
            pParams->Bind(*pRow);
            rSource.Execute(strStatement, *pParams);
        }
}

void CTable::WriteUpdates(CSQLSource& rSource)
{
    if (!HasPrimaryKey())
    {
        // Without a key no single row can be addressed in the source, so all of them are replaced.
        Rewrite(rSource);
        return;
    }
    for (CRow* pRow : m_vRows)
    {
        // A row that is also new is left to WriteInserts, which sends its current values.
        if (!pRow->Updated() || pRow->Inserted())
            continue;
        // The statement is built for each row, because the set of changed columns can differ from
        // row to row.
        CString strSet, strWhere;
        std::vector<int> vSet, vWhere;
        for (int k = 0; k < m_vColumns.Count(); ++k)
        {
            const CColumn& oColumn = m_vColumns[k];
            if (oColumn.Transient())
                continue;
            const CString strItem = CSQLSource::QuoteName(oColumn.Name()) + " = ?";
            if ((*pRow)[k].Modified())
            {
                strSet += vSet.empty() ? "" : ", ";
                strSet += strItem;
                vSet.push_back(k);
            }
            if (oColumn.PrimaryKey())
            {
                // The WHERE clause is bound to the row's current key, so a changed key would
                // address another row or none. The guard ends the method in that case.
                GUARD((*pRow)[k].Modified() == false);
                strWhere += vWhere.empty() ? "" : " AND ";
                strWhere += strItem;
                vWhere.push_back(k);
            }
        }
        if (vSet.empty())
            continue;   // only transient fields changed
        CString strStatement;
        strStatement.Format("UPDATE %s SET %s WHERE %s", static_cast<const char*>(CSQLSource::QuoteName(m_strName)),
                            static_cast<const char*>(strSet), static_cast<const char*>(strWhere));
        // Parameters follow the order of the question marks: the SET fields, then the key fields.
        // With Name at 2 changed and ID at 0 as the key, the list is 2, 0.
        vSet.insert(vSet.end(), vWhere.begin(), vWhere.end());
        const int nParams = static_cast<int>(vSet.size());
        std::unique_ptr<CSQLParams> pParams = rSource.Prepare(strStatement, nParams);
        DescribeParams(*pParams, m_vColumns, vSet);
        pParams->Bind(*pRow);
        rSource.Execute(strStatement, *pParams);
    }
}

void CTable::WriteDeletes(CSQLSource& rSource)
{
    if (!HasPrimaryKey())
    {
        Rewrite(rSource);
        return;
    }
    // The counter alone is no proof of work to do: SetModified raises it without remembering a
    // key.
    if (m_vDeletedKeys.empty())
        return;
    CString strWhere;
    std::vector<int> vKeys;
    for (int k = 0; k < m_vColumns.Count(); ++k)
    {
        if (!m_vColumns[k].PrimaryKey() || m_vColumns[k].Transient())
            continue;
        strWhere += vKeys.empty() ? "" : " AND ";
        strWhere += CSQLSource::QuoteName(m_vColumns[k].Name()) + " = ?";
        vKeys.push_back(k);
    }
    CString strStatement;
    strStatement.Format("DELETE FROM %s WHERE %s", static_cast<const char*>(CSQLSource::QuoteName(m_strName)),
                        static_cast<const char*>(strWhere));
    const int nParams = static_cast<int>(vKeys.size());
    std::unique_ptr<CSQLParams> pParams = rSource.Prepare(strStatement, nParams);
    DescribeParams(*pParams, m_vColumns, vKeys);
    // One prepared statement serves all the keys; only the bound values change.
    for (const std::unique_ptr<CRow>& pKey : m_vDeletedKeys)
    {
        pParams->Bind(*pKey);
        rSource.Execute(strStatement, *pParams);
    }
}

// Replaces the source's rows with all the rows of this table, whatever their marks. A failure
// after the DELETE leaves the source short of rows unless the caller has begun a transaction that
// it can roll back.
void CTable::Rewrite(CSQLSource& rSource)
{
    rSource.ExecDirect("DELETE FROM " + CSQLSource::QuoteName(m_strName));
    CString strStatement;
    std::unique_ptr<CSQLParams> pParams = PrepareInsert(rSource, strStatement);
    if (pParams == nullptr)
        return;
    for (CRow* pRow : m_vRows)
    {
        pParams->Bind(*pRow);
        rSource.Execute(strStatement, *pParams);
    }
}

// ---- Hooks -----------------------------------------------------------------

void CTable::OnBeforeInsert(CRow&)
{
}

// Called once the row is indexed, counted and in the array, so an override can find it with
// SelectRow.
void CTable::OnAfterInsert(CRow&)
{
}

// Called while the row is still in the array and the indexes.
void CTable::OnBeforeDelete(CRow&)
{
}

// The row has left the array and the indexes and is destroyed as soon as the hook returns, so an
// override must not keep its address.
void CTable::OnAfterDelete(CRow&)
{
}

// CheckRow passes every field here, null ones too, before the row is indexed.
void CTable::ValidateValue(CRow&, int, const CValue&, bool)
{
}

const CRowLayout& CTable::MakeRowLayout() const
{
    m_pLayout = std::make_unique<CRowLayout>(*this);
    return *m_pLayout;
}

void CTable::DropLayout()
{
    // A free row made with the old layout finds its columns through it for
    // as long as it lives.
    if (m_pLayout != nullptr && m_pLayout->InUse())
        m_vOldLayouts.push_back(std::move(m_pLayout));
    m_pLayout.reset();
    std::erase_if(m_vOldLayouts, [](const std::unique_ptr<CRowLayout>& pLayout) { return !pLayout->InUse(); });
}

void CTable::ForgetRowsAside()
{
    m_pNullRow.reset();
    m_vDeletedKeys.clear();
}

// When the rows are every block their layout's pool lends out (no free row
// made by CreateRow is still out), their texts are freed and the pool goes
// back whole; otherwise they are deleted one by one.
void CTable::DeleteAllRows()
{
    if (m_vRows.Count() == 0)
        return;
    Changed();
    m_nRowsRemovedAt = Generation();
    CBlockPool* pPool = m_pLayout != nullptr ? &m_pLayout->RowPool() : nullptr;
    if (pPool == nullptr || pPool->BlocksInUse() != m_vRows.Count())
    {
        m_vRows.DeleteAll();
        return;
    }
    if (!m_pLayout->TextColumns().empty())
        for (CRow* pRow : m_vRows)
            pRow->FreeTexts();
    m_vRows.RemoveAll();
    pPool->ReleaseAll();
}

bool CTable::OverridesValidateValue() const
{
#if defined(__GNUC__) && !defined(__clang__)
    // An override in a derived class has another address than the hook taken from the first table
    // made.
    return BoundValidate(*this) != s_pfnBaseValidate;
#else
    // Answering true costs only needless calls of the empty hook, whereas a wrong false would skip
    // an override.
    return true;
#endif
}

// ---- Integrity checks ------------------------------------------------------

bool CTable::CheckIndexes() const
{
    bool bSound = true;
    for (int k = 0; k < m_vColumns.Count(); ++k)
    {
        const CIndex* pIndex = m_vColumns[k].Index();
        // The loop goes on after a mismatch, so every index is checked. The call is right only
        // between changes, when array and indexes agree.
        if (pIndex != NULL)
            bSound &= CHECKED(pIndex->RowCount() == IndexedRows(k));
    }
    return bSound;
}

bool CTable::CheckRow(CRow& rRow, bool bUpdate)
{
    GUARD(rRow.ColumnCount() == m_vColumns.Count(), false);
    const CRowLayout& rLayout = RowLayout();
    bool bSound = true;
    for (int k = 0; k < rLayout.ColumnCount(); ++k)
    {
        const CColumn& oColumn = rLayout.Column(k);
        const bool bCanBeNull = oColumn.Nullable();
        const bool bIsNull = rRow[k].IsNull();
        bSound &= CHECKED(!(!bCanBeNull && bIsNull));
        if (rLayout.Validates())
            ValidateValue(rRow, k, rRow[k].GetValue(), bUpdate);
        if (oColumn.ForeignKey() && !bIsNull)
        {
            const CTable* pFKTable = oColumn.FKTable();
            const int nFKColumn = oColumn.FKColumn();
            bSound &= CHECKED(pFKTable != NULL) && CHECKED(pFKTable->SelectRow(nFKColumn, rRow[k]) != NULL);
        }
    }
    return bSound;
}
