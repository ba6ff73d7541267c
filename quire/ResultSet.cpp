/*
 * Keeps an ordered list of row pointers and answers sorting, aggregate, grouping and filtering
 * requests over it without copying a row. Sorting goes through qsort, whose comparison finds its
 * keys in the global g_pSortOrder, set for the length of one sort. Distinct and GroupBy work on a
 * sorted copy, where equal values lie side by side, and cut it into runs; the set itself keeps its
 * order. Column positions are checked through ColumnOf, which takes the table given at
 * construction or else that of the first row.
 */
#include "quire/ResultSet.h"

#include "quire/Column.h"
#include "quire/Field.h"
#include "quire/Row.h"
#include "quire/SortOrder.h"
#include "quire/Table.h"
#include "quire/TableDump.h"
#include "quire/Where.h"
#include "sash/core/Collation.h"
#include "sash/core/Debug.h"

#include <algorithm>
#include <cstdlib>

namespace
{
// The order of two fields of a sort key. Texts sort as people read them:
// case and accents set aside first (CCollation), then the column's own
// comparison, which keeps the texts it finds equal next to each other for
// Distinct and GroupBy.
int CompareKeys(const CField& rLeft, const CField& rRight)
{
    // Folding needs two real texts; a pair with a null in it goes straight to the field comparison
    // below, as do texts that fold alike.
    if (rLeft.Column().StgType() == QRST_STRING && !rLeft.IsNull() && !rRight.IsNull())
        if (const int c = CCollation::CompareFolded(rLeft.GetString(), rRight.GetString()); c != 0)
            return c;
    return rLeft.Compare(rRight);
}

// The qsort comparison of two row pointers under g_pSortOrder.
int CompareRows(const void* pLeft, const void* pRight)
{
    // qsort hands its comparison no context of its own, which is why the keys come from a global.
    GUARD(g_pSortOrder != NULL, 0);
    // The sorted elements are themselves row pointers, so each argument points to a pointer and is
    // dereferenced twice.
    const CRow& oLeft = **static_cast<CRow* const*>(pLeft);
    const CRow& oRight = **static_cast<CRow* const*>(pRight);
    for (int i = 0; i < g_pSortOrder->Count(); ++i)
    {
        const int nColumn = g_pSortOrder->Column(i);
        const int c = CompareKeys(oLeft[nColumn], oRight[nColumn]);
        // The first key that differs decides, and later keys are not looked at. A descending key
        // flips the sign: -1 becomes 1.
        if (c != 0)
            return g_pSortOrder->Ascending(i) ? c : -c;
    }
    return 0;
}

// Holds the sort order for the duration of one sort.
class CSortInProgress
{
public:
    explicit CSortInProgress(const CSortOrder& rOrder) { g_pSortOrder = &rOrder; }
    // Clearing in the destructor frees the global however the sort's scope is left; a pointer left
    // behind would make the next OrderBy refuse to run.
    ~CSortInProgress() { g_pSortOrder = nullptr; }
    CSortInProgress(const CSortInProgress&) = delete;
    CSortInProgress& operator=(const CSortInProgress&) = delete;
};
}   // namespace

CResultSet::CResultSet() : m_pTable(nullptr)
{
}

CResultSet::CResultSet(const CTable& rTable) : m_pTable(&rTable)
{
}

CResultSet::CResultSet(const CTable& rTable, CRow* pRow) : m_pTable(&rTable)
{
    if (pRow != nullptr)
        Add(pRow);
}

CResultSet::CResultSet(const CTable& rTable, const TPtrArray<CRow>& vRows) : m_vRows(vRows), m_pTable(&rTable)
{
}

CResultSet& CResultSet::operator=(const CResultSet& rRHS)
{
    GUARD(this != &rRHS, *this);
    m_vRows = rRHS.m_vRows;
    m_pTable = rRHS.m_pTable;
    return *this;
}

CRow& CResultSet::Row(int n) const
{
    if (!CHECKED((n >= 0) && (n < Count())))
    {
        // Something must be returned: the null row of the rows' table.
        const CTable* pTable = RowsTable();
        // With neither a table nor a first row there is no null row to hand out, and a reference
        // cannot be empty.
        if (pTable == nullptr)
            std::abort();
        return pTable->NullRow();
    }
    return *m_vRows[n];
}

// Room is doubled, so that filling a large set costs few reallocations: 100 rows added to a new
// set ask for 16, 32, 64 and then 128 places.
void CResultSet::Add(CRow* pRow)
{
    GUARD(pRow != nullptr);
    // The array itself grows by four items at a time.
    if (m_vRows.Size() == m_vRows.AllocSize())
        m_vRows.Reserve(std::max(16, 2 * m_vRows.Size()));
    m_vRows.Add(pRow);
}

const CTable* CResultSet::RowsTable() const
{
    if (m_pTable != nullptr)
        return m_pTable;
    // A set constructed without a table still learns it from its first row; the answer is NULL
    // while such a set is empty.
    return (Count() > 0) ? &m_vRows[0]->Table() : nullptr;
}

const CColumn* CResultSet::ColumnOf(int nColumn) const
{
    const CTable* pTable = RowsTable();
    // Having no table yet is an ordinary state and gives NULL quietly, unlike a position outside
    // the table's columns, which the guard below handles.
    if (pTable == nullptr)
        return nullptr;
    GUARD((nColumn >= 0) && (nColumn < pTable->ColumnCount()), nullptr);
    return &pTable->Column(nColumn);
}

// ---- Sorting ---------------------------------------------------------------

void CResultSet::OrderBy(const CSortOrder& rOrder)
{
    GUARD(g_pSortOrder == NULL);
    if (Count() == 0)
        return;
    // Every key is checked before the sort starts, because the comparison has no way to break off
    // a running qsort.
    for (int i = 0; i < rOrder.Count(); ++i)
        if (ColumnOf(rOrder.Column(i)) == nullptr)
            return;
    const CSortInProgress oSort(rOrder);
    // The block is the array's own; begin() only hands it out as const.
    std::qsort(const_cast<CRow**>(m_vRows.begin()), static_cast<size_t>(Count()), sizeof(CRow*), &CompareRows);
}

void CResultSet::OrderBy(int nColumn, int nDirection)
{
    OrderBy(CSortOrder(nColumn, nDirection));
}

CResultSet CResultSet::SortedBy(int nColumn) const
{
    // Copies the pointers, not the rows, so this set keeps its order while the copy is sorted.
    CResultSet oSorted(*this);
    oSorted.OrderBy(nColumn, CSortOrder::ASCENDING);
    return oSorted;
}

// ---- Aggregates ------------------------------------------------------------

CValue CResultSet::Sum(int nColumn) const
{
    const CColumn* pColumn = ColumnOf(nColumn);
    // Without a column the type falls back to QRST_INT, so an empty set of no table sums to the
    // integer 0.
    const QRStgType eType = pColumn ? pColumn->StgType() : QRST_INT;
    GUARD((eType == QRST_INT) || (eType == QRST_DOUBLE), CValue(0));
    // Added wide, so that no partial sum overflows.
    long long nSum = 0;
    double dSum = 0.0;
    for (const CRow* pRow : m_vRows)
    {
        const CField& oField = (*pRow)[nColumn];
        // A null field adds nothing (the null row of a join is null even in
        // a column that is not nullable).
        if (oField.IsNull())
            continue;
        // The wide sum matters along the way: 2000000000, 2000000000 and -2000000000 pass through
        // 4000000000 and end at 2000000000, which fits an int again.
        if (eType == QRST_INT)
            nSum += oField.GetInt();
        else
            dSum += oField.GetDouble();
    }
    if (eType == QRST_DOUBLE)
        return CValue(dSum);
    return CValue(static_cast<int>(nSum));
}

CValue CResultSet::Extreme(int nColumn, int nSign) const
{
    CValue oResult(null);
    if (ColumnOf(nColumn) == nullptr)
        return oResult;
    for (const CRow* pRow : m_vRows)
    {
        const CField& oField = (*pRow)[nColumn];
        if (oField.IsNull())
            continue;
        // nSign turns one test into both searches: with -1 a smaller field wins, with 1 a greater
        // one. For Min over 5, 3, 3 the first 3 replaces 5 and the second compares as 0, so the
        // earlier one stays. Texts are ranked here by the column's own comparison, without the
        // folding that CompareKeys applies first.
        if (oResult.m_bNull || oField.Compare(oResult) * nSign > 0)
            oResult = oField.GetValue();
    }
    return oResult;
}

CValue CResultSet::Min(int nColumn) const
{
    return Extreme(nColumn, -1);
}

CValue CResultSet::Max(int nColumn) const
{
    return Extreme(nColumn, 1);
}

CValueArray CResultSet::Distinct(int nColumn) const
{
    CValueArray vValues;
    if (Count() == 0 || ColumnOf(nColumn) == nullptr)
        return vValues;
    const CResultSet oSorted = SortedBy(nColumn);
    for (int i = 0; i < oSorted.Count(); ++i)
    {
        const CField& oField = oSorted[i][nColumn];
        // Comparing with the last value kept is enough because equal values are neighbours: 3, 1,
        // 3 sorts to 1, 3, 3 and gives 1, 3. The test of i comes first since back() needs a
        // non-empty vector.
        if (i == 0 || !(oField == vValues.back()))
            vValues.push_back(oField.GetValue());
    }
    return vValues;
}

CResultSetArray CResultSet::GroupBy(int nColumn) const
{
    CResultSetArray vGroups;
    if (Count() == 0 || ColumnOf(nColumn) == nullptr)
        return vGroups;
    const CResultSet oSorted = SortedBy(nColumn);
    CValue oRunValue(null);
    for (int i = 0; i < oSorted.Count(); ++i)
    {
        CRow& oRow = oSorted[i];
        // The run value starts as null, so the test of i is what opens the first group even when
        // the first field is null too.
        if (i == 0 || !(oRow[nColumn] == oRunValue))
        {
            vGroups.emplace_back();
            // Passes on the table as given, which may be NULL; the group then finds it through its
            // first row.
            vGroups.back().m_pTable = m_pTable;
            oRunValue = oRow[nColumn].GetValue();
        }
        // The address is that of the table's row, not of anything in oSorted, so the groups stay
        // usable after the sorted copy is gone.
        vGroups.back().Add(&oRow);
    }
    return vGroups;
}

// ---- Selection -------------------------------------------------------------

CResultSet CResultSet::Select(const CWhere& rWhere) const
{
    CResultSet oResult;
    oResult.m_pTable = m_pTable;
    for (CRow* pRow : m_vRows)
        if (rWhere.Matches(*pRow))
            oResult.Add(pRow);
    return oResult;
}

bool CResultSet::Exists(const CWhere& rWhere) const
{
    // Stops at the first match, and an empty set gives false.
    return std::any_of(m_vRows.begin(), m_vRows.end(), [&rWhere](const CRow* pRow) { return rWhere.Matches(*pRow); });
}

void CResultSet::Dump(CStream& rStream) const
{
    // Asks RowsTable rather than m_pTable, so a set constructed without a table can be listed once
    // it holds a row.
    const CTable* pTable = RowsTable();
    GUARD(pTable != NULL);
    CTableDump oDump(*pTable, rStream);
    for (const CRow* pRow : m_vRows)
        oDump.Row(*pRow);
    oDump.End();
}
