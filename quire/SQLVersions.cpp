/*
 * Keeps the known row versions in one map and those of a write under way in another, which
 * CommitWrite folds into the first, so an abandoned write never alters the known versions.
 */
#include "quire/SQLVersions.h"

#include "quire/Field.h"
#include "quire/Row.h"

int64_t CSQLVersions::Of(int iKey) const
{
    const auto it = m_mapVersions.find(iKey);
    return it == m_mapVersions.end() ? 0 : it->second;
}

void CSQLVersions::Set(int iKey, int64_t nVersion)
{
    m_mapVersions[iKey] = nVersion;
}

void CSQLVersions::Forget(int iKey)
{
    m_mapVersions.erase(iKey);
}

void CSQLVersions::StartWrite(int64_t nVersion)
{
    m_mapPending.clear();
    m_nWriteVersion = nVersion;
}

void CSQLVersions::CommitWrite()
{
    for (const auto& [iKey, nVersion] : m_mapPending)
    {
        // A pending 0 stands for a deleted row; erasing its entry makes Of return 0, as for an
        // unknown key.
        if (nVersion == 0)
            m_mapVersions.erase(iKey);
        else
            m_mapVersions[iKey] = nVersion;
    }
    m_mapPending.clear();
}

bool CSQLVersions::ChangedHere(const CRow& rRow) const
{
    if (rRow.Inserted())
        return true;
    if (!rRow.Updated())
        return false;
    for (int k = 0; k < rRow.ColumnCount(); ++k)
        if (rRow[k].Modified() && !(m_fnDerived && m_fnDerived(rRow, k)))
            return true;
    return false;
}
