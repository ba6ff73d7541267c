#include "app/TBKDoc.h"

#include "app/club/ClubFile.h"
#include "app/club/TBKDB.h"
#include "sash/gui/App.h"
#include "sash/gui/Wnd.h"

#include <cstring>

CTBKDoc::CTBKDoc() : m_pDB(std::make_unique<CTBKDB>()), m_bUnsaved(false), m_nFileVersion(CClubFile::VERSION)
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
    CClubFile::Read(rStream, m_pDB, &m_nFileVersion);
    m_bUnsaved = false;
}

void CTBKDoc::Write(CStream& rStream)
{
    CClubFile::Write(*m_pDB, rStream);
}

bool CTBKDoc::Save()
{
    if (m_nFileVersion != CClubFile::VERSION && CApp::This().MainWnd().QueryMsg("%s", NEW_FORMAT_QUESTION) != IDYES)
        return false;
    const bool bModified = Modified();
    const bool bSaved = CSDIDoc::Save();
    m_bUnsaved = !bSaved && bModified;
    if (bSaved)
        m_nFileVersion = CClubFile::VERSION;
    return bSaved;
}
