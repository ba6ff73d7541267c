// CSharedClub: a club kept in an SQL database and opened, edited and saved by
// several officers at once, each in a program of their own. Opening reads the
// club with each row's version; a save writes only what changed, in one
// transaction that holds the database's write lock, first bringing in what
// others saved since and refusing the whole save, naming the records, when
// someone else changed a record this program changed too; identities for new
// rows come from the database; Refresh brings in what others saved, Reload
// takes the database's state of named records back, and both keep every
// other change made here. Values worked out from other rows (the TOTAL rows,
// members' balances) are worked out again after each of these.
//
// Owns the club it opened or was given, the versions of the club's tables
// (which the tables refer to while the club is attached), and the
// connection unless made over one the caller keeps.
#pragma once

#include "app/clubdb/ClubConflicts.h"
#include "app/clubdb/ClubSchema.h"

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <vector>

class CSQLSource;
class CSQLVersions;
class CTable;
class CTBKDB;

class CSharedClub
{
public:
    // REQUIRES: pSource != nullptr and open
    explicit CSharedClub(std::unique_ptr<CSQLSource> pSource);
    // Over a connection the caller keeps, which must outlive this object.
    explicit CSharedClub(CSQLSource& rSource);
    ~CSharedClub();
    CSharedClub(const CSharedClub&) = delete;
    CSharedClub& operator=(const CSharedClub&) = delete;

    CSQLSource& Source() const { return m_rSource; }

    // Reads the club the database holds, in one transaction, as an import
    // does (the form checked; the soundness check is the caller's), and
    // keeps it. A club of the shared form is attached: its changes are
    // saved here. One of an older export is a copy this object cannot save
    // (Shared() false). Throws CSQLException: SCHEMA_ERROR naming what the
    // database lacks, or the source's own; nothing is kept then.
    CTBKDB& Open();
    // Whether the club kept is attached to the database.
    bool Shared() const { return m_bShared; }
    // The club kept, or null.
    CTBKDB* Club() const { return m_pClub.get(); }
    // Gives the club up, no longer attached.
    std::unique_ptr<CTBKDB> TakeClub();

    // Writes the whole club into the database in the shared form, replacing
    // whatever club it held, in one transaction, and keeps it attached; the
    // club is no longer modified. On a failure the database is left as it
    // was, the source's CSQLException passes on, and the club is kept as it
    // was given, not attached.
    // REQUIRES: no club kept yet
    CTBKDB& Export(std::unique_ptr<CTBKDB> pDB);
    // The same for a club the caller keeps, which is not attached afterwards
    // (a copy out).
    static void ExportCopy(CTBKDB& rDB, CSQLSource& rSource);

    // Saves the attached club's changes. Throws CClubConflictException
    // naming each record someone else changed since this program read it
    // and that was changed here too (nothing is written), or the source's
    // CSQLException; either way the database is as it was and the club keeps
    // its changes (with what others saved brought in where that did not
    // meet a change here).
    // REQUIRES: Shared()
    void Save();
    // Brings in what others saved since; returns the records changed here
    // and there, which keep this program's changes.
    // REQUIRES: Shared()
    CClubConflicts Refresh();
    // Brings in what others saved, the records of the conflicts included:
    // what was changed here to those is dropped. Returns what still
    // conflicts (a record a change here refers to).
    // REQUIRES: Shared()
    CClubConflicts Reload(const CClubConflicts& rConflicts);

    // The number of the last save this program has every change of.
    int64_t SeenVersion() const { return m_nSeen; }

private:
    using Reloads = std::map<const CTable*, std::set<int>>;

    void Attach(CTBKDB& rDB);
    void Detach();
    // Writes the club whole and attaches it (Export's work).
    void WriteWhole(CTBKDB& rDB);
    // What others saved after m_nSeen into the club (in the transaction
    // under way); m_nSeen moves to nLast when nothing conflicts.
    std::vector<SQLConflict> Merge(int64_t nLast, const Reloads& mapReload);
    // The totals and balances again, from the rows as they now are.
    void WorkOutDerived();
    // Every row inserted here takes an identity the database issues.
    void IssueIdentities();
    CSQLVersions& VersionsOf(const CTable& rTable) const;
    void ForEachVersions(void (CSQLVersions::*pfnDo)());

    std::unique_ptr<CSQLSource> m_pOwned;                   // the connection when owned, else null
    CSQLSource& m_rSource;                                  // the connection
    std::unique_ptr<CTBKDB> m_pClub;                         // the club kept, or null
    CTBKDB* m_pAttached = nullptr;                           // the club the versions are attached to; not owned
    bool m_bShared = false;                                  // see Shared
    std::vector<std::unique_ptr<CSQLVersions>> m_vVersions;  // by table position; null for a transient table
    int64_t m_nSeen = 0;                                    // see SeenVersion
};
