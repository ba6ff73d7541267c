/*
 * Holds one club's database as a document, which counts as modified through the database's own
 * changes or a failed save.
 */
#include "app/TBKDoc.h"

#include "app/club/ClubFile.h"
#include "app/club/TBKDB.h"

#include <cstring>

CTBKDoc::CTBKDoc() : m_pDB(std::make_unique<CTBKDB>()), m_bUnsaved(false)
{
}

CTBKDoc::~CTBKDoc() = default;

bool CTBKDoc::Modified() const
{
    return m_bUnsaved || m_pDB->Modified();
}

bool CTBKDoc::IsUntitled() const
{
    return std::strcmp(m_strPath, UNTITLED) == 0;
}

void CTBKDoc::Read(CStream& rStream)
{
    CClubFile::Read(rStream, m_pDB);
    m_bUnsaved = false;
}

void CTBKDoc::Write(CStream& rStream)
{
    CClubFile::Write(*m_pDB, rStream);
}

bool CTBKDoc::Save()
{
    // Taken before saving, because writing clears the change counts that Modified reads.
    const bool bModified = Modified();
    const bool bSaved = CSDIDoc::Save();
    m_bUnsaved = !bSaved && bModified;
    return bSaved;
}
