/*
 * Sends one table's local changes to an SQL database and brings in what others have saved there
 * since. A table with an identity column goes row by row: updates and deletions carry the version
 * last known here in their condition, and a statement that doesn't touch exactly one row ends in a
 * conflict exception. A table without one goes by whole groups of rows, which are deleted and
 * inserted anew. Merging selects what has a version above a given one, then takes it over, or
 * lists a conflict where local changes or references stand in the way. Both directions share the
 * version record and work directly on the table's rows, deleted keys and change counts. Since a
 * deleted row leaves no version behind, deletions travel through a log table that writing fills
 * and merging reads.
 */
#include "quire/TableSync.h"

#include "quire/Column.h"
#include "quire/Field.h"
#include "quire/QRDB.h"
#include "quire/Row.h"
#include "quire/SQLConflictException.h"
#include "quire/SQLCursor.h"
#include "quire/SQLParams.h"
#include "quire/SQLSource.h"
#include "quire/Table.h"
#include "sash/core/Debug.h"

#include <algorithm>
#include <cstddef>
#include <map>
#include <limits>
#include <string>

namespace
{
CString Quoted(const char* pszName)
{
    return CSQLSource::QuoteName(pszName);
}

// Parameter n takes column nColumn's field.
void Describe(CSQLParams& rParams, int n, const CColumn& rColumn, int nColumn)
{
    CSQLParam& rParam = rParams.Param(n);
    rParam.m_nColumn = nColumn;
    rParam.m_eColType = rColumn.ColType();
    rParam.m_nLength = rColumn.Length();
}

// Parameter n binds a whole number of the engine's own.
void DescribeValue(CSQLParams& rParams, int n, int64_t nValue)
{
    // The parameter carries the value itself instead of a column number, so a statement made up of
    // such parameters alone can be bound to the table's null row, as LogDeletion does.
    CSQLParam& rParam = rParams.Param(n);
    rParam.m_nColumn = CSQLParam::VALUE;
    rParam.m_oValue.m_eKind = CSQLValue::EKind::INTEGER;
    rParam.m_oValue.m_nInt = nValue;
}

// The keys of a condition, a few hundred to a query so that no list grows
// past what a statement takes.
constexpr size_t KEYS_PER_QUERY = 500;
}   // namespace

// -1 has two meanings: the table is keyed, or it has no key and no group column either. In the
// second case the whole table is one group, which GroupOf numbers 0.
int CTableSync::GroupColumnOf(const CTable& rTable, const CSQLVersions& rVersions)
{
    return rTable.IdentityColumn() == -1 ? rVersions.GroupColumn() : -1;
}

// Decides which of the two ways a table is written and merged. The numbers in the version record,
// the deletion log and the reload sets are row keys when this is true and group numbers when it is
// false.
bool CTableSync::Keyed() const
{
    return m_rTable.IdentityColumn() != -1;
}

// REQUIRES: Keyed(), as the identity column would otherwise be -1 and no field of the row. Also
// works on the rows in m_vDeletedKeys, which hold the key of a row that is gone.
int CTableSync::KeyOf(const CRow& rRow) const
{
    return rRow[m_rTable.IdentityColumn()].GetInt();
}

int CTableSync::GroupOf(const CRow& rRow) const
{
    const int nGroup = GroupColumnOf(m_rTable, m_rVersions);
    return nGroup == -1 ? 0 : rRow[nGroup].GetInt();
}

CString CTableSync::TableName() const
{
    return Quoted(m_rTable.Name());
}

// The version goes after the table's own columns because Fetch looks for it in the last one. An
// empty condition selects the whole table. Keyed rows come in ascending key order, so MergeRows
// meets a lower key before a higher one.
CString CTableSync::Select(const CString& strCondition, bool bVersion) const
{
    CString strQuery = "SELECT " + m_rTable.ColumnList();
    if (bVersion)
        strQuery += "," + Quoted(CSQLVersions::VERSION_COLUMN);
    strQuery += " FROM " + TableName();
    if (!strCondition.Empty())
        strQuery += " WHERE " + strCondition;
    if (Keyed())
        strQuery += " ORDER BY " + Quoted(m_rTable.Column(m_rTable.IdentityColumn()).Name());
    return strQuery;
}

// Widens a condition by keys wanted whatever their version. With "RowVersion" > 7 and the keys 3
// and 9 it gives ("RowVersion" > 7 OR "ID" IN (3,9)). The outer parentheses let MergeDeletions put
// an AND before it; without them the OR would escape the test of the table's name.
CString CTableSync::OrIn(const CString& strChanged, const char* pszColumn, const std::set<int>& setKeys)
{
    if (setKeys.empty())
        return strChanged;
    CString strList;
    for (const int iKey : setKeys)
        strList += (strList.Empty() ? "" : ",") + CSQLSource::NumberText(iKey);
    return "(" + strChanged + " OR " + Quoted(pszColumn) + " IN (" + strList + "))";
}

// bVersion must be the same as in the Select that built the query, since it tells MatchColumns to
// expect one column more than the table's. Without it the rows come with version 0, and the caller
// takes the versions from elsewhere, as MergeGroups does.
CTableSync::Fetched CTableSync::Fetch(CSQLSource& rSource, const CString& strQuery, bool bVersion)
{
    Fetched vRows;
    std::unique_ptr<CSQLCursor> pCursor = rSource.ExecQuery(strQuery);
    if (!m_rTable.MatchColumns(*pCursor, bVersion ? 1 : 0))
        return vRows;
    const int nVersionColumn = pCursor->ColumnCount() - 1;
    while (pCursor->Fetch())
    {
        // The row belongs to the result and is not in the table yet; it is destroyed with the
        // result unless Take or a conflict moves it out.
        std::unique_ptr<CRow> pRow = m_rTable.CreateReadRow();
        pCursor->GetRow(*pRow);
        int64_t nVersion = 0;
        if (bVersion)
            pCursor->GetInteger(nVersionColumn, nVersion);
        vRows.emplace_back(std::move(pRow), nVersion);
    }
    return vRows;
}

// Reads a key and a 64-bit value from the first two columns. A row where either can't be read, or
// whose key doesn't fit an int, is passed over, so the cast below loses nothing.
std::vector<std::pair<int, int64_t>> CTableSync::Pairs(CSQLSource& rSource, const CString& strQuery) const
{
    std::vector<std::pair<int, int64_t>> vPairs;
    std::unique_ptr<CSQLCursor> pCursor = rSource.ExecQuery(strQuery);
    while (pCursor->Fetch())
    {
        int64_t nKey = 0, nValue = 0;
        if (pCursor->GetInteger(0, nKey) && pCursor->GetInteger(1, nValue) &&
            nKey >= std::numeric_limits<int>::min() && nKey <= std::numeric_limits<int>::max())
            vPairs.emplace_back(static_cast<int>(nKey), nValue);
    }
    return vPairs;
}

// A set, so a key that was logged several times is handled once by MergeDeletions.
std::set<int> CTableSync::Numbers(CSQLSource& rSource, const CString& strQuery) const
{
    std::set<int> setNumbers;
    std::unique_ptr<CSQLCursor> pCursor = rSource.ExecQuery(strQuery);
    while (pCursor->Fetch())
    {
        int64_t nValue = 0;
        if (pCursor->GetInteger(0, nValue) && nValue >= std::numeric_limits<int>::min() &&
            nValue <= std::numeric_limits<int>::max())
            setNumbers.insert(static_cast<int>(nValue));
    }
    return setNumbers;
}

// ---- Writing ---------------------------------------------------------------

void CTableSync::Write(CSQLSource& rSource, int nFlags)
{
    if (!Keyed())
    {
        // Groups are rewritten whole, which covers insertions, updates and deletions at once. They
        // hang on the insert flag alone, so a caller that makes a separate pass for each kind of
        // change writes them once and not three times.
        if ((nFlags & CTable::WRITE_INSERTS) &&
            (m_rTable.m_nInserts > 0 || m_rTable.m_nUpdates > 0 || m_rTable.m_nDeletes > 0))
            WriteGroups(rSource);
        return;
    }
    // With several flags set, insertions go first and deletions last: an updated row can then
    // refer to a row inserted in the same call, and references are moved away before the row they
    // pointed to is deleted.
    if ((nFlags & CTable::WRITE_INSERTS) && m_rTable.m_nInserts > 0)
        WriteInserts(rSource);
    if ((nFlags & CTable::WRITE_UPDATES) && m_rTable.m_nUpdates > 0)
        WriteUpdates(rSource);
    if ((nFlags & CTable::WRITE_DELETES) && m_rTable.m_nDeletes > 0)
        WriteDeletes(rSource);
}

// Builds the statement and its parameters together, and hands back the text too because Execute
// needs both. Columns a and b and a transient c give three marks: a, b and the version. The names
// and marks each end in a comma, ready for the version that closes the list.
std::unique_ptr<CSQLParams> CTableSync::PrepareInsert(CSQLSource& rSource, CString& strStatement) const
{
    CString strNames, strMarks;
    std::vector<int> vColumns;
    for (int k = 0; k < m_rTable.ColumnCount(); ++k)
    {
        if (m_rTable.Column(k).Transient())
            continue;
        strNames += Quoted(m_rTable.Column(k).Name()) + ", ";
        strMarks += "?, ";
        vColumns.push_back(k);
    }
    strStatement = "INSERT INTO " + TableName() + " (" + strNames + Quoted(CSQLVersions::VERSION_COLUMN) +
                   ") VALUES (" + strMarks + "?)";
    const int nParams = static_cast<int>(vColumns.size()) + 1;
    std::unique_ptr<CSQLParams> pParams = rSource.Prepare(strStatement, nParams);
    // Parameter and column numbers part ways after a transient column: if column 1 is transient,
    // vColumns is {0, 2} and parameter 1 takes column 2.
    for (int n = 0; n + 1 < nParams; ++n)
        Describe(*pParams, n, m_rTable.Column(vColumns[static_cast<size_t>(n)]), vColumns[static_cast<size_t>(n)]);
    DescribeValue(*pParams, nParams - 1, m_rVersions.WriteVersion());
    return pParams;
}

// The statement is the same for all rows, so it is prepared at the first inserted row and then
// only bound again. Written follows Execute, so a row whose statement threw isn't recorded as
// written.
void CTableSync::WriteInserts(CSQLSource& rSource)
{
    CString strStatement;
    std::unique_ptr<CSQLParams> pParams;
    for (CRow* pRow : m_rTable.m_vRows)
    {
        if (!pRow->Inserted())
            continue;
        if (pParams == nullptr)
            pParams = PrepareInsert(rSource, strStatement);
        pParams->Bind(*pRow);
        rSource.Execute(strStatement, *pParams);
        m_rVersions.Written(KeyOf(*pRow));
    }
}

// UPDATE t SET a = ?, ..., "RowVersion" = ? WHERE "ID" = ? AND "RowVersion" = ?
void CTableSync::WriteUpdates(CSQLSource& rSource)
{
    // The SET list holds just the modified fields, so it can differ from row to row and a
    // statement is prepared for each one. Fields changed by someone else can't be lost by this, as
    // the version in the condition must still match.
    const int nKey = m_rTable.IdentityColumn();
    const CString strVersion = Quoted(CSQLVersions::VERSION_COLUMN);
    for (CRow* pRow : m_rTable.m_vRows)
    {
        // An inserted row is left to WriteInserts, which sends all its stored fields, later
        // changes included.
        if (!pRow->Updated() || pRow->Inserted())
            continue;
        CString strSet;
        std::vector<int> vSet;
        for (int k = 0; k < m_rTable.ColumnCount(); ++k)
        {
            if (m_rTable.Column(k).Transient() || !(*pRow)[k].Modified())
                continue;
            // The condition below finds the row by its present key, so a changed key would look
            // for a row the database doesn't have.
            GUARD(k != nKey);
            strSet += Quoted(m_rTable.Column(k).Name()) + " = ?, ";
            vSet.push_back(k);
        }
        if (vSet.empty())
            continue;   // only transient fields changed
        const CString strStatement = "UPDATE " + TableName() + " SET " + strSet + strVersion + " = ? WHERE " +
                                     Quoted(m_rTable.Column(nKey).Name()) + " = ? AND " + strVersion + " = ?";
        const int nSet = static_cast<int>(vSet.size());
        // With two changed fields there are five parameters: 0 and 1 the fields, 2 the new
        // version, 3 the key and 4 the version the row must still have.
        std::unique_ptr<CSQLParams> pParams = rSource.Prepare(strStatement, nSet + 3);
        for (int n = 0; n < nSet; ++n)
            Describe(*pParams, n, m_rTable.Column(vSet[static_cast<size_t>(n)]), vSet[static_cast<size_t>(n)]);
        const int iKey = KeyOf(*pRow);
        DescribeValue(*pParams, nSet, m_rVersions.WriteVersion());
        Describe(*pParams, nSet + 1, m_rTable.Column(nKey), nKey);
        DescribeValue(*pParams, nSet + 2, m_rVersions.Of(iKey));
        pParams->Bind(*pRow);
        // A count of 0 means that the row is gone or has another version. Conflict throws, so the
        // rows after this one aren't written and Written isn't reached.
        if (rSource.ExecuteCounted(strStatement, *pParams) != 1)
            Conflict(iKey);
        m_rVersions.Written(iKey);
    }
}

// DELETE FROM t WHERE "ID" = ? AND "RowVersion" = ?, and the deletion logged.
void CTableSync::WriteDeletes(CSQLSource& rSource)
{
    const int nKey = m_rTable.IdentityColumn();
    const CString strStatement = "DELETE FROM " + TableName() + " WHERE " + Quoted(m_rTable.Column(nKey).Name()) +
                                 " = ? AND " + Quoted(CSQLVersions::VERSION_COLUMN) + " = ?";
    std::unique_ptr<CSQLParams> pParams;
    for (const std::unique_ptr<CRow>& pKey : m_rTable.m_vDeletedKeys)
    {
        const int iKey = KeyOf(*pKey);
        const int64_t nVersion = m_rVersions.Of(iKey);
        if (nVersion == 0)
            continue;   // a row inserted here and deleted again: the database never held it
        // Prepared at the first key that needs it, so a list of rows the database never held costs
        // no statement.
        if (pParams == nullptr)
        {
            pParams = rSource.Prepare(strStatement, 2);
            Describe(*pParams, 0, m_rTable.Column(nKey), nKey);
        }
        // Bind supplies the key from pKey, but the version is a value inside the parameter and has
        // to be set anew for each row.
        DescribeValue(*pParams, 1, nVersion);
        pParams->Bind(*pKey);
        if (rSource.ExecuteCounted(strStatement, *pParams) != 1)
            Conflict(iKey);
        // The log entry carries this save's version and is what MergeDeletions finds elsewhere. It
        // is written after the count was checked, so a refused deletion isn't logged.
        LogDeletion(rSource, iKey);
        m_rVersions.WrittenDeleted(iKey);
    }
}

// Rows still here name their group by their present field, deleted ones by the key row kept for
// them; a group whose last row was deleted is found through the latter. Without a group column the
// result is {0} or empty.
std::set<int> CTableSync::ChangedGroups() const
{
    std::set<int> setGroups;
    for (const CRow* pRow : m_rTable.m_vRows)
        if (pRow->Inserted() || pRow->Updated())
            setGroups.insert(GroupOf(*pRow));
    for (const std::unique_ptr<CRow>& pKey : m_rTable.m_vDeletedKeys)
        setGroups.insert(GroupOf(*pKey));
    return setGroups;
}

// Each changed group goes whole: what the database held of it is deleted,
// the rows here are inserted, and the rewrite is logged so that a reader
// learns of a group left empty.
void CTableSync::WriteGroups(CSQLSource& rSource)
{
    const int nGroup = GroupColumnOf(m_rTable, m_rVersions);
    std::set<int> setGroups = ChangedGroups();
    // With the whole table as one group, the change counts alone are enough to have it rewritten.
    if (nGroup == -1 && (m_rTable.m_nInserts > 0 || m_rTable.m_nUpdates > 0 || m_rTable.m_nDeletes > 0))
        setGroups = {0};
    CString strInsert;
    std::unique_ptr<CSQLParams> pInsert;
    const CString strDelete = "DELETE FROM " + TableName() +
                              (nGroup == -1 ? CString() : " WHERE " + Quoted(m_rTable.Column(nGroup).Name()) + " = ?");
    std::unique_ptr<CSQLParams> pDelete = rSource.Prepare(strDelete, nGroup == -1 ? 0 : 1);
    // All the old groups are deleted before the first row is inserted below, so no new row can
    // fall to a later deletion.
    for (const int iGroup : setGroups)
    {
        m_rVersions.Written(iGroup);
        // The group is recorded as written even so, and its rows are inserted below; just the
        // deletion and its log entry are left out. MergeGroups then learns of the group from its
        // rows' versions.
        if (m_rVersions.Fresh())
            continue;   // the database holds nothing of the table yet
        if (nGroup != -1)
            DescribeValue(*pDelete, 0, iGroup);
        pDelete->Bind(m_rTable.NullRow());
        rSource.Execute(strDelete, *pDelete);
        LogDeletion(rSource, iGroup);
    }
    // The rows in the table's order, which is the order a reader gets them back in.
    for (CRow* pRow : m_rTable.m_vRows)
    {
        // Groups without changes keep their rows in the database. In a changed group the unchanged
        // rows are inserted too, since the deletion above took them away.
        if (setGroups.count(GroupOf(*pRow)) == 0)
            continue;
        if (pInsert == nullptr)
            pInsert = PrepareInsert(rSource, strInsert);
        pInsert->Bind(*pRow);
        rSource.Execute(strInsert, *pInsert);
    }
}

// iKey is a row's key from WriteDeletes and a group's number from WriteGroups. The table's name in
// the entry keeps equal numbers of different tables apart. All three parameters are values, hence
// the null row.
void CTableSync::LogDeletion(CSQLSource& rSource, int iKey)
{
    const CString strStatement = "INSERT INTO " + Quoted(CSQLVersions::DELETIONS_TABLE) + " (" + Quoted("Table") +
                                 ", " + Quoted("RowKey") + ", " + Quoted(CSQLVersions::VERSION_COLUMN) +
                                 ") VALUES (?, ?, ?)";
    std::unique_ptr<CSQLParams> pParams = rSource.Prepare(strStatement, 3);
    CSQLParam& rName = pParams->Param(0);
    rName.m_nColumn = CSQLParam::VALUE;
    rName.m_oValue.m_eKind = CSQLValue::EKind::TEXT;
    rName.m_oValue.m_strText = m_rTable.Name();   // the program's own names are ASCII
    DescribeValue(*pParams, 1, iKey);
    DescribeValue(*pParams, 2, m_rVersions.WriteVersion());
    pParams->Bind(m_rTable.NullRow());
    rSource.Execute(strStatement, *pParams);
}

// Does not return: the callers rely on the exception to skip what they do after a successful
// statement.
void CTableSync::Conflict(int iKey) const
{
    CString strText;
    strText.Format("Table \"%s\", row %d: the row was changed by someone else since it was read", m_rTable.Name(),
                   iKey);
    throw CSQLConflictException(m_rTable, iKey, strText);
}

// ---- Merging ---------------------------------------------------------------

void CTableSync::MergeChanges(CSQLSource& rSource, int64_t nSince, const std::set<int>& setReload,
                              std::vector<SQLConflict>& vConflicts)
{
    if (m_rTable.Transient())
        return;
    if (Keyed())
        MergeRows(rSource, nSince, setReload, vConflicts);
    else
        MergeGroups(rSource, nSince, setReload, vConflicts);
}

// Reports the first foreign key whose row isn't in memory; a null one refers to nothing and
// passes. When it returns false, pTable and iKey are left as they were. A parent that exists in
// the database but hasn't been merged yet counts as missing, so referenced tables have to be
// merged before those that refer to them.
bool CTableSync::MissingParent(const CRow& rRow, const CTable*& pTable, int& iKey)
{
    for (int k = 0; k < rRow.ColumnCount(); ++k)
    {
        const CColumn& rColumn = rRow[k].Column();
        if (!rColumn.ForeignKey() || rColumn.FKTable() == nullptr || rRow[k].IsNull())
            continue;
        if (rColumn.FKTable()->SelectRow(rColumn.FKColumn(), rRow[k]) == nullptr)
        {
            pTable = rColumn.FKTable();
            iKey = rRow[k].GetInt();
            return true;
        }
    }
    return false;
}

void CTableSync::MergeRows(CSQLSource& rSource, int64_t nSince, const std::set<int>& setReload,
                           std::vector<SQLConflict>& vConflicts)
{
    const int nKey = m_rTable.IdentityColumn();
    const CString strChanged = Quoted(CSQLVersions::VERSION_COLUMN) + " > " + CSQLSource::NumberText(nSince);
    // Rows asked for by setReload come along even when their version isn't above nSince.
    Fetched vRows = Fetch(rSource, Select(OrIn(strChanged, m_rTable.Column(nKey).Name(), setReload), true), true);
    // Rows inserted here hold provisional keys above every key known so far;
    // keys the database has issued since are passed first.
    for (const auto& [pRow, nVersion] : vRows)
        m_rTable.RaiseIdentity(KeyOf(*pRow));
    // Each fetched row ends in one of three ways: the local row stays without notice, a conflict
    // is listed, or the row is taken over. Only the last reaches Set at the end, so a row in
    // conflict keeps its old version and is found to differ again by the next merge or save.
    for (auto& [pRow, nVersion] : vRows)
    {
        const int iKey = KeyOf(*pRow);
        const bool bReload = setReload.count(iKey) != 0;
        CRow* pLocal = m_rTable.SelectRow(nKey, CValue(iKey));
        // The same key, but another row: the database issued a number that was provisional here.
        // Say the local row holds 12 and the fetched rows are 12 and 13. The loop above has passed
        // 13, so the local row moves to 14; without that loop it could move to 13 and collide
        // again. The fetched 12 then counts as not here.
        if (pLocal != nullptr && pLocal->Inserted())
        {
            m_rTable.DB().Renumber(m_rTable, *pLocal, m_rTable.IdentityValue() + 1);
            pLocal = nullptr;
        }
        SQLConflict oConflict;
        oConflict.pTable = &m_rTable;
        oConflict.iKey = iKey;
        if (pLocal != nullptr && !bReload && m_rVersions.ChangedHere(*pLocal))
        {
            // A version brought in before (by a save that then failed) is no news.
            if (nVersion != m_rVersions.Of(iKey))
                vConflicts.push_back(std::move(oConflict));
            continue;
        }
        // A row deleted here but changed by others: the conflict takes their row along, as there
        // is none in the table to compare with. On a reload the deletion is dropped instead and
        // the row comes back.
        if (pLocal == nullptr && DeletedHere(iKey))
        {
            if (!bReload)
            {
                oConflict.eKind = SQLConflict::EKind::DELETED_HERE;
                oConflict.pTheirs = std::move(pRow);
                vConflicts.push_back(std::move(oConflict));
                continue;
            }
            ForgetDeletion(iKey);
        }
        // Applies to reloads as well, since taking the row would leave a reference to nothing.
        // Their row goes into the conflict if there is no local one.
        if (MissingParent(*pRow, oConflict.pMissingTable, oConflict.iMissingKey))
        {
            if (pLocal == nullptr)
                oConflict.pTheirs = std::move(pRow);
            vConflicts.push_back(std::move(oConflict));
            continue;
        }
        // An existing row is overwritten in place, so pointers to it stay good; a new one passes
        // into the table's ownership.
        if (pLocal != nullptr)
            Overwrite(*pLocal, *pRow);
        else
            Take(std::move(pRow));
        m_rVersions.Set(iKey, nVersion);
    }
}

// Tables without a key are left out because their log entries stand for rewritten groups, which
// MergeGroups reads.
void CTableSync::MergeDeletions(CSQLSource& rSource, int64_t nSince, const std::set<int>& setReload,
                                std::vector<SQLConflict>& vConflicts)
{
    if (m_rTable.Transient() || !Keyed())
        return;
    const CString strDeleted = "SELECT " + Quoted("RowKey") + " FROM " + Quoted(CSQLVersions::DELETIONS_TABLE) +
                               " WHERE " + Quoted("Table") + " = " + CSQLSource::QuoteText(m_rTable.Name()) +
                               " AND " + OrIn(Quoted(CSQLVersions::VERSION_COLUMN) + " > " + CSQLSource::NumberText(nSince), "RowKey",
                                              setReload);
    for (const int iKey : Numbers(rSource, strDeleted))
    {
        CRow* pLocal = m_rTable.SelectRow(m_rTable.IdentityColumn(), CValue(iKey));
        if (pLocal == nullptr)
        {
            // Both sides deleted the row, so nothing is left to send: without this WriteDeletes
            // would look for it, touch no row and report a conflict.
            ForgetDeletion(iKey);   // deleted here too
            m_rVersions.Forget(iKey);
            continue;
        }
        if (pLocal->Inserted())
            continue;   // a provisional key; the save gives it another
        const bool bReload = setReload.count(iKey) != 0;
        // A reload gives up local changes but not references: a row that others in memory point to
        // stays even then, and is listed as a conflict.
        if ((!bReload && m_rVersions.ChangedHere(*pLocal)) || Referenced(*pLocal))
        {
            SQLConflict oConflict;
            oConflict.pTable = &m_rTable;
            oConflict.iKey = iKey;
            oConflict.eKind = SQLConflict::EKind::DELETED;
            vConflicts.push_back(std::move(oConflict));
            continue;
        }
        Discard(*pLocal);
        m_rVersions.Forget(iKey);
    }
}

void CTableSync::MergeGroups(CSQLSource& rSource, int64_t nSince, const std::set<int>& setReload,
                             std::vector<SQLConflict>& vConflicts)
{
    const int nGroup = GroupColumnOf(m_rTable, m_rVersions);
    const CString strVersion = Quoted(CSQLVersions::VERSION_COLUMN);
    const CString strAfter = strVersion + " > " + CSQLSource::NumberText(nSince);
    // The groups rewritten since, each with the last save that wrote it: the
    // logged rewrites (of groups left empty too) and the rows written.
    const CString strGroup = nGroup == -1 ? CString("0") : Quoted(m_rTable.Column(nGroup).Name());
    // Both queries are needed. A group left empty shows up in the log alone, one first written to
    // a fresh database in its rows alone. If both name a group, the higher version stands: 7 from
    // one and 9 from the other give 9.
    std::map<int, int64_t> mapChanged;
    for (const CString& strQuery :
         {"SELECT " + Quoted("RowKey") + ", max(" + strVersion + ") FROM " + Quoted(CSQLVersions::DELETIONS_TABLE) +
              " WHERE " + Quoted("Table") + " = " + CSQLSource::QuoteText(m_rTable.Name()) + " AND " + strAfter +
              " GROUP BY " + Quoted("RowKey"),
          "SELECT " + strGroup + ", max(" + strVersion + ") FROM " + TableName() + " WHERE " + strAfter +
              (nGroup == -1 ? CString() : " GROUP BY " + strGroup)})
        for (const auto& [iGroup, nVersion] : Pairs(rSource, strQuery))
            mapChanged[iGroup] = std::max(mapChanged[iGroup], nVersion);
    // emplace leaves a group found above with its newer version; one that nobody rewrote keeps the
    // version known here.
    for (const int iGroup : setReload)
        mapChanged.emplace(iGroup, m_rVersions.Of(iGroup));
    const std::set<int> setHere = ChangedGroups();
    std::vector<int> vTaken;
    for (const auto& [iGroup, nVersion] : mapChanged)
    {
        const bool bReload = setReload.count(iGroup) != 0;
        if (!bReload && nVersion <= m_rVersions.Of(iGroup))
            continue;   // brought in before
        // Local changes anywhere in a group hold back the whole group, as there are no keys to
        // pair its rows by.
        if (!bReload && setHere.count(iGroup) != 0)
        {
            SQLConflict oConflict;
            oConflict.pTable = &m_rTable;
            oConflict.iKey = iGroup;
            vConflicts.push_back(std::move(oConflict));
        }
        else
            vTaken.push_back(iGroup);
    }
    // 1200 groups make three queries, for 0 to 499, 500 to 999 and 1000 to 1199. ReplaceGroups
    // gets just the groups of its own query, or it would discard rows whose replacements weren't
    // fetched. Without a group column the condition stays empty and the whole table is read.
    for (size_t nFirst = 0; nFirst < vTaken.size(); nFirst += KEYS_PER_QUERY)
    {
        const size_t nEnd = std::min(vTaken.size(), nFirst + KEYS_PER_QUERY);
        CString strCondition;
        if (nGroup != -1)
        {
            CString strList;
            for (size_t n = nFirst; n < nEnd; ++n)
                strList += (strList.Empty() ? "" : ",") + CSQLSource::NumberText(vTaken[n]);
            strCondition = strGroup + " IN (" + strList + ")";
        }
        ReplaceGroups(Fetch(rSource, Select(strCondition, false), false),
                      std::set<int>(vTaken.begin() + static_cast<std::ptrdiff_t>(nFirst),
                                    vTaken.begin() + static_cast<std::ptrdiff_t>(nEnd)),
                      mapChanged, vConflicts);
    }
}

// A group whose rows refer to a row deleted here stays as it is.
void CTableSync::ReplaceGroups(Fetched vRows, std::set<int> setGroups, const std::map<int, int64_t>& mapVersions,
                               std::vector<SQLConflict>& vConflicts)
{
    // All references are checked before a row is discarded, so a group is replaced whole or not at
    // all. Erasing a refused group also keeps its other rows from listing the conflict again;
    // setGroups is a copy, so the caller's set is untouched.
    for (const auto& [pRow, nVersion] : vRows)
    {
        SQLConflict oConflict;
        const int iGroup = GroupOf(*pRow);
        if (setGroups.count(iGroup) != 0 && MissingParent(*pRow, oConflict.pMissingTable, oConflict.iMissingKey))
        {
            oConflict.pTable = &m_rTable;
            oConflict.iKey = iGroup;
            setGroups.erase(iGroup);
            vConflicts.push_back(std::move(oConflict));
        }
    }
    // From the end down, as Discard takes row n out and moves up those after it. A group with no
    // fetched rows is simply emptied here.
    for (int n = m_rTable.RowCount() - 1; n >= 0; --n)
        if (setGroups.count(GroupOf(m_rTable.Row(n))) != 0)
            Discard(m_rTable.Row(n));
    for (const int iGroup : setGroups)
    {
        // The group now is what the database holds, so deletions noted here no longer count as
        // changes to it. at finds each group because the caller picked them from this same map.
        ForgetDeletion(iGroup);
        m_rVersions.Set(iGroup, mapVersions.at(iGroup));
    }
    for (auto& [pRow, nVersion] : vRows)
        if (setGroups.count(GroupOf(*pRow)) != 0)
            Take(std::move(pRow));
}

// Looks at the rows in memory, over all tables including this one, where a row that refers to
// itself doesn't count. No index is used: for each column that refers to this table's key, all
// rows are gone through until one matches.
bool CTableSync::Referenced(const CRow& rRow) const
{
    const CQRDB& rDB = m_rTable.DB();
    const int nKey = m_rTable.IdentityColumn();
    for (int n = 0; n < rDB.TableCount(); ++n)
    {
        const CTable& rTable = rDB.Table(n);
        for (int k = 0; k < rTable.ColumnCount(); ++k)
        {
            const CColumn& rColumn = rTable.Column(k);
            if (!rColumn.ForeignKey() || rColumn.FKTable() != &m_rTable || rColumn.FKColumn() != nKey)
                continue;
            for (int i = 0; i < rTable.RowCount(); ++i)
            {
                const CField& rField = rTable.Row(i)[k];
                if (&rTable.Row(i) != &rRow && !rField.IsNull() && rField.GetInt() == rRow[nKey].GetInt())
                    return true;
            }
        }
    }
    return false;
}

bool CTableSync::DeletedHere(int iKey) const
{
    const auto& vKeys = m_rTable.m_vDeletedKeys;
    return std::any_of(vKeys.begin(), vKeys.end(), [&](const std::unique_ptr<CRow>& pKey) {
        return (Keyed() ? KeyOf(*pKey) : GroupOf(*pKey)) == iKey;
    });
}

// A key that isn't in the list changes nothing, so callers needn't ask DeletedHere first. Once the
// entry is gone, WriteDeletes sends no deletion for it.
void CTableSync::ForgetDeletion(int iKey)
{
    auto& vKeys = m_rTable.m_vDeletedKeys;
    vKeys.erase(std::remove_if(vKeys.begin(), vKeys.end(),
                               [&](const std::unique_ptr<CRow>& pKey) {
                                   return (Keyed() ? KeyOf(*pKey) : GroupOf(*pKey)) == iKey;
                               }),
                vKeys.end());
}

void CTableSync::Overwrite(CRow& rRow, const CRow& rFrom)
{
    // The row leaves the indexes while it still has the values it was entered under, and goes back
    // in with the new ones.
    m_rTable.UnindexRow(rRow);
    rRow.SetFree();   // a free row's fields take the values unchecked and uncounted
    for (int k = 0; k < m_rTable.ColumnCount(); ++k)
    {
        const CColumn& rColumn = m_rTable.Column(k);
        // Transient columns aren't stored in the database, so the row keeps what it has there.
        if (rColumn.Transient())
            continue;
        if (rColumn.ColType() == QRCT_TIMESTAMP && !rFrom[k].IsNull())
            rRow[k] = rFrom[k].GetTimeStamp();
        else
            rRow[k] = rFrom[k];
    }
    // From here on the row counts as unchanged, so local changes it had aren't written by the next
    // save.
    rRow.SetExisting();
    rRow.ResetModified();
    m_rTable.IndexRow(rRow, true);
    m_rTable.Changed();
}

// Ownership is given up only when the row says it is in the table; a row that wasn't admitted is
// destroyed here.
void CTableSync::Take(std::unique_ptr<CRow> pRow)
{
    m_rTable.Admit(*pRow, false, true);
    if (pRow->InTable())
        pRow.release();
}

// Removes a row because the database no longer has it, so no key is added to m_vDeletedKeys and no
// deletion will be sent. The row must be in the table. OnBeforeDelete sees it still in place,
// OnAfterDelete sees it out but alive; after the call rRow is gone.
void CTableSync::Discard(CRow& rRow)
{
    const int n = m_rTable.m_vRows.Find(&rRow);
    GUARD(n != -1);
    m_rTable.OnBeforeDelete(rRow);
    m_rTable.UnindexRow(rRow);
    m_rTable.m_vRows.Delete(n);
    m_rTable.Changed();
    m_rTable.m_nRowsRemovedAt = m_rTable.m_nGeneration;   // whoever keeps row addresses must look again
    m_rTable.OnAfterDelete(rRow);
    delete &rRow;
}
