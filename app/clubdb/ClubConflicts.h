// CClubConflicts: the records of a shared club that this program and someone
// else both changed, as the engine found them (each a table and a key or a
// group), and the sentence that names each for the user ("The member
// Bamford, Tom was changed by someone else since you opened the club.").
// CClubConflictException carries them out of a refused save. The conflicts
// refer to the club's tables without owning them; the texts are copies.
#pragma once

#include "quire/SQLException.h"
#include "quire/SQLVersions.h"
#include "sash/core/StrArray.h"

#include <vector>

class CTBKDB;

class CClubConflicts
{
public:
    CClubConflicts() = default;
    // Names each conflict from the club's rows (or the database's, for a
    // record deleted here).
    CClubConflicts(CTBKDB& rDB, std::vector<SQLConflict> vConflicts);

    bool Empty() const { return m_vConflicts.empty(); }
    int Count() const { return static_cast<int>(m_vConflicts.size()); }
    const std::vector<SQLConflict>& Raw() const { return m_vConflicts; }
    // One sentence per conflict, in the order found (parents first).
    const CStrArray& Texts() const { return m_vTexts; }
    // The sentences on lines of their own.
    CString Text() const;

    // What a record is called in a sentence: "member Bamford, Tom", "the
    // lines of the balance-sheet item Summer Tour", "club's details".
    static CString RecordName(CTBKDB& rDB, const CTable& rTable, const CRow* pRow, int iKey);

private:
    static CString Sentence(CTBKDB& rDB, const SQLConflict& rConflict);

    std::vector<SQLConflict> m_vConflicts;
    CStrArray m_vTexts;
};

class CClubConflictException : public CSQLException
{
public:
    explicit CClubConflictException(CClubConflicts oConflicts)
        : CSQLException(CONFLICT_ERROR, oConflicts.Text()), m_oConflicts(std::move(oConflicts))
    {
    }

    const CClubConflicts& Conflicts() const { return m_oConflicts; }

private:
    CClubConflicts m_oConflicts;
};
