/*
 * Keeps a club in memory in step with an SQL database by numbering the saves: each stored table
 * gets a version tracker, and m_nSeen is the save up to which everything has been merged in. Open
 * and WriteWhole attach the trackers inside their transaction; Save and Reload need them attached.
 * Save takes the lock, merges, stops on a conflict, gives new rows their keys, writes and records
 * the new save number, all in one transaction. The trackers' pending state is settled only after
 * that transaction has ended, so memory does not claim a save the database lacks.
 */
#include "app/clubdb/SharedClub.h"

#include "app/club/ClubEditor.h"
#include "app/club/TBKDB.h"
#include "quire/Field.h"
#include "quire/Row.h"
#include "quire/SQLConflictException.h"
#include "quire/SQLException.h"
#include "quire/SQLSource.h"
#include "quire/SQLVersions.h"
#include "quire/Table.h"
#include "quire/TableSync.h"
#include "sash/core/Debug.h"

#include <algorithm>

namespace
{
// Runs the work in a transaction of the source: committed when it returns,
// rolled back when it throws (the exception then passes on).
template <class F>
void InTransaction(CSQLSource& rSource, bool bWrite, F fnWork)
{
    // Begin stands outside the try block: when it throws, no transaction was opened here and none
    // is rolled back. Commit stands inside, so a commit that fails is followed by a rollback just
    // as failed work is.
    if (bWrite)
        rSource.BeginWrite();
    else
        rSource.BeginRead();
    try
    {
        fnWork();
        rSource.Commit();
    }
    catch (...)
    {
        try
        {
            rSource.Rollback();
        }
        catch (const CSQLException&)
        {
            // The first failure is the one to report; a lost connection has
            // rolled back already.
        }
        throw;
    }
}

// Each table with a key is read in key order, which is the table's own order
// (keys are issued rising and rows appended); a server is free to return rows
// in any other order, and does once rows have been updated.
void OrderByKeys(CTBKDB& rDB)
{
    for (int n = 0; n < rDB.TableCount(); ++n)
    {
        CTable& rTable = rDB.Table(n);
        CString strOrder;
        // Several key columns are joined in column order, so keys A and B give both quoted names
        // with a comma between them. A table without a stored key column ends with an empty order.
        for (int k = 0; k < rTable.ColumnCount(); ++k)
            if (rTable.Column(k).PrimaryKey() && !rTable.Column(k).Transient())
                strOrder += (strOrder.Empty() ? "" : ", ") + CSQLSource::QuoteName(rTable.Column(k).Name());
        rTable.SetSQLParts(nullptr, nullptr, nullptr, strOrder);
    }
}
}   // namespace

// m_pOwned is declared before m_rSource and so is initialised first; the reference is taken from
// it once the connection has moved in. Swapping the two declarations would read a pointer not yet
// constructed.
CSharedClub::CSharedClub(std::unique_ptr<CSQLSource> pSource) : m_pOwned(std::move(pSource)), m_rSource(*m_pOwned)
{
    ASSERT(m_rSource.IsOpen());
}

CSharedClub::CSharedClub(CSQLSource& rSource) : m_rSource(rSource)
{
    ASSERT(m_rSource.IsOpen());
}

CSharedClub::~CSharedClub()
{
    Detach();
}

void CSharedClub::Attach(CTBKDB& rDB)
{
    // Detaching first empties m_vVersions, so the resize below fills it with nulls. It also clears
    // m_bShared, which Open and WriteWhole set again only after their transaction has committed.
    Detach();
    m_pAttached = &rDB;
    m_vVersions.resize(static_cast<size_t>(rDB.TableCount()));
    for (int n = 0; n < rDB.TableCount(); ++n)
    {
        CTable& rTable = rDB.Table(n);
        if (rTable.Transient())
            continue;
        auto pVersions = std::make_unique<CSQLVersions>(CClubSchema::GroupColumn(rDB, rTable));
        pVersions->SetDerived(&CClubSchema::Derived);
        // The table gets a bare pointer while m_vVersions takes the ownership. Moving the
        // unique_ptr leaves the object where it is, so the pointer holds until Detach.
        rTable.SetSQLVersions(pVersions.get());
        m_vVersions[static_cast<size_t>(n)] = std::move(pVersions);
    }
}

// The tables forget their versions before the vector frees them; the other order would leave
// dangling pointers in a club that lives on, as after TakeClub or ExportCopy. With nothing
// attached it only resets the members, so it can be called twice in a row.
void CSharedClub::Detach()
{
    if (m_pAttached != nullptr)
        for (int n = 0; n < m_pAttached->TableCount(); ++n)
            m_pAttached->Table(n).SetSQLVersions(nullptr);
    m_pAttached = nullptr;
    m_bShared = false;
    m_vVersions.clear();
}

std::unique_ptr<CTBKDB> CSharedClub::TakeClub()
{
    Detach();
    return std::move(m_pClub);
}

// REQUIRES: the table is attached and not transient, since the pointer is dereferenced without a
// test.
CSQLVersions& CSharedClub::VersionsOf(const CTable& rTable) const
{
    return *rTable.SQLVersions();
}

void CSharedClub::ForEachVersions(void (CSQLVersions::*pfnDo)())
{
    for (const std::unique_ptr<CSQLVersions>& pVersions : m_vVersions)
        if (pVersions != nullptr)
            ((*pVersions).*pfnDo)();
}

CTBKDB& CSharedClub::Open()
{
    Detach();
    auto pDB = std::make_unique<CTBKDB>();
    bool bShared = false;
    try
    {
        InTransaction(m_rSource, false, [&] {
            const CClubSchema::EForm eForm = CClubSchema::Check(*pDB, m_rSource);
            OrderByKeys(*pDB);
            bShared = eForm == CClubSchema::EForm::SHARED;
            if (bShared)
            {
                Attach(*pDB);
                // Read in the same transaction as the rows, so that m_nSeen belongs to the state
                // they show; the next merge starts from it.
                m_nSeen = CClubSchema::LastVersion(m_rSource, false);
            }
            CClubSchema::ReadColumnsOf(*pDB, eForm);
            pDB->Read(m_rSource);
            CClubSchema::ReadColumnsOf(*pDB, CClubSchema::EForm::SHARED);   // written whole from now on
            CClubSchema::ReadCounters(*pDB, m_rSource, eForm);
        });
    }
    catch (...)
    {
        // pDB is destroyed as the exception leaves, so m_pAttached must let go of it here;
        // otherwise a later Detach would walk the tables of a dead club.
        Detach();
        throw;
    }
    m_pClub = std::move(pDB);
    m_bShared = bShared;
    return *m_pClub;
}

// Marking every row as inserted lets a write of inserts alone carry the whole club, whatever state
// its rows were in. The whole write counts as save 1, and the indexes are built after the rows are
// in.
void CSharedClub::WriteWhole(CTBKDB& rDB)
{
    try
    {
        InTransaction(m_rSource, true, [&] {
            CClubSchema::Create(rDB, m_rSource);
            Attach(rDB);
            constexpr int64_t FIRST_VERSION = 1;
            for (const std::unique_ptr<CSQLVersions>& pVersions : m_vVersions)
                if (pVersions != nullptr)
                {
                    pVersions->StartWrite(FIRST_VERSION);
                    pVersions->SetFresh(true);
                }
            for (int n = 0; n < rDB.TableCount(); ++n)
                rDB.Table(n).MarkRowsInserted();
            rDB.Write(m_rSource, CTable::WRITE_INSERTS);
            for (const std::unique_ptr<CSQLVersions>& pVersions : m_vVersions)
                if (pVersions != nullptr)
                    pVersions->SetFresh(false);
            CClubSchema::WriteCounters(rDB, m_rSource);
            CClubSchema::CreateIndexes(rDB, m_rSource);
            m_nSeen = FIRST_VERSION;
        });
    }
    catch (...)
    {
        Detach();
        throw;
    }
    ForEachVersions(&CSQLVersions::CommitWrite);
    m_bShared = true;
    rDB.ResetModified();
}

CTBKDB& CSharedClub::Export(std::unique_ptr<CTBKDB> pDB)
{
    ASSERT(m_pClub == nullptr && pDB != nullptr);
    Detach();
    m_pClub = std::move(pDB);
    WriteWhole(*m_pClub);
    return *m_pClub;
}

void CSharedClub::ExportCopy(CTBKDB& rDB, CSQLSource& rSource)
{
    // The temporary object borrows the connection and its m_pClub stays null, so the caller's club
    // is not destroyed with it.
    CSharedClub oShared(rSource);
    oShared.WriteWhole(rDB);
    oShared.Detach();
}

std::vector<SQLConflict> CSharedClub::Merge(int64_t nLast, const Reloads& mapReload)
{
    std::vector<SQLConflict> vConflicts;
    // A reload goes on even when there is no newer save, because the rows it names must be taken
    // from the database again.
    if (nLast <= m_nSeen && mapReload.empty())
        return vConflicts;
    const std::set<int> setNone;
    const auto ReloadOf = [&](const CTable& rTable) -> const std::set<int>& {
        const auto it = mapReload.find(&rTable);
        return it == mapReload.end() ? setNone : it->second;
    };
    const int nTables = m_pAttached->TableCount();
    for (int n = 0; n < nTables; ++n)
    {
        CTable& rTable = m_pAttached->Table(n);
        if (!rTable.Transient())
            CTableSync(rTable, VersionsOf(rTable)).MergeChanges(m_rSource, m_nSeen, ReloadOf(rTable), vConflicts);
    }
    // Deletions wait until the changes of all tables are in, and run through the tables backwards,
    // so that a row of a later table goes before a row of an earlier table it may refer to.
    for (int n = nTables - 1; n >= 0; --n)
    {
        CTable& rTable = m_pAttached->Table(n);
        if (!rTable.Transient())
            CTableSync(rTable, VersionsOf(rTable)).MergeDeletions(m_rSource, m_nSeen, ReloadOf(rTable), vConflicts);
    }
    // Everything up to nLast is here now, but for what conflicts: that is
    // looked for again the next time.
    if (vConflicts.empty())
        m_nSeen = std::max(m_nSeen, nLast);
    return vConflicts;
}

void CSharedClub::WorkOutDerived()
{
    CClubEditor(*m_pAttached).ItemChanged();
    m_pAttached->m_oAccounts.UpdateTotal();
}

// The keys the database issues replace the provisional ones of the rows
// inserted here, every reference following; the rows first step aside to
// keys no row holds, so that no two rows ever share one.
void CSharedClub::IssueIdentities()
{
    for (int n = 0; n < m_pAttached->TableCount(); ++n)
    {
        CTable& rTable = m_pAttached->Table(n);
        if (rTable.Transient() || rTable.IdentityColumn() == -1)
            continue;
        std::vector<CRow*> vInserted;
        for (int i = 0; i < rTable.RowCount(); ++i)
            if (rTable.Row(i).Inserted())
                vInserted.push_back(&rTable.Row(i));
        if (vInserted.empty())
            continue;
        const std::vector<int> vKeys = CClubSchema::Issue(rTable, m_rSource, static_cast<int>(vInserted.size()));
        const int nKey = rTable.IdentityColumn();
        bool bSame = true;
        for (size_t i = 0; i < vInserted.size(); ++i)
            bSame &= (*vInserted[i])[nKey].GetInt() == vKeys[i];
        if (bSame)
            continue;
        // Say two new rows hold 41 and 42 and the database issues 42 and 43: giving the first row
        // 42 at once would clash with the second. They go to -1 and -2 first, then to 42 and 43.
        for (size_t i = 0; i < vInserted.size(); ++i)
            m_pAttached->Renumber(rTable, *vInserted[i], -static_cast<int>(i) - 1);
        for (size_t i = 0; i < vInserted.size(); ++i)
            m_pAttached->Renumber(rTable, *vInserted[i], vKeys[i]);
    }
}

void CSharedClub::Save()
{
    GUARD(m_bShared);
    int64_t nVersion = 0;
    try
    {
        InTransaction(m_rSource, true, [&] {
            // The lock is taken before the merge and held to the end of the transaction, so no
            // other save can come between the merge and the write. If nLast is 9, this save
            // becomes number 10.
            const int64_t nLast = CClubSchema::LastVersion(m_rSource, true);
            std::vector<SQLConflict> vConflicts = Merge(nLast, {});
            WorkOutDerived();   // over what came in, whether or not the save goes on
            if (!vConflicts.empty())
                throw CClubConflictException(CClubConflicts(*m_pAttached, std::move(vConflicts)));
            nVersion = nLast + 1;
            for (const std::unique_ptr<CSQLVersions>& pVersions : m_vVersions)
                if (pVersions != nullptr)
                    pVersions->StartWrite(nVersion);
            // Keys are settled before the write, so that the rows and the references to them are
            // stored with the issued ones.
            IssueIdentities();
            m_pAttached->Write(m_rSource, CTable::WRITE_ALL);
            CClubSchema::SetLastVersion(m_rSource, nVersion);
        });
    }
    catch (const CSQLConflictException& e)
    {
        // A row changed by hand, past the versions: named all the same.
        ForEachVersions(&CSQLVersions::DiscardWrite);
        SQLConflict oConflict;
        oConflict.pTable = &e.Table();
        oConflict.iKey = e.Key();
        throw CClubConflictException(CClubConflicts(*m_pAttached, {oConflict}));
    }
    catch (...)
    {
        ForEachVersions(&CSQLVersions::DiscardWrite);
        throw;
    }
    // Reached only once the commit has succeeded; a commit that fails goes through the catch
    // blocks, which discard the versions instead.
    ForEachVersions(&CSQLVersions::CommitWrite);
    m_nSeen = nVersion;   // every save before it was brought in first
    m_pAttached->ResetModified();
}

CClubConflicts CSharedClub::Refresh()
{
    return Reload(CClubConflicts());
}

CClubConflicts CSharedClub::Reload(const CClubConflicts& rConflicts)
{
    GUARD(m_bShared, CClubConflicts());
    Reloads mapReload;
    for (const SQLConflict& rConflict : rConflicts.Raw())
    {
        // Both ends of a conflict are taken back: the record itself and, where the conflict names
        // a missing table, the record missing there. The sets absorb a key named twice.
        mapReload[rConflict.pTable].insert(rConflict.iKey);
        if (rConflict.pMissingTable != nullptr)
            mapReload[rConflict.pMissingTable].insert(rConflict.iMissingKey);
    }
    std::vector<SQLConflict> vConflicts;
    InTransaction(m_rSource, false, [&] { vConflicts = Merge(CClubSchema::LastVersion(m_rSource, false), mapReload); });
    WorkOutDerived();
    return CClubConflicts(*m_pAttached, std::move(vConflicts));
}
