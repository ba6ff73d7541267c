#include "app/TBKDoc.h"

#include "app/club/ClubFile.h"
#include "app/club/ClubPreload.h"
#include "app/club/TBKDB.h"
#include "sash/gui/App.h"
#include "sash/gui/Wnd.h"

#include <cstring>
#include <new>

namespace
{
std::unique_ptr<CClubPreload> s_pPreload;   // the club file named at start, being read
}   // namespace

void CTBKDoc::Preload(const char* pszPath)
{
    try
    {
        s_pPreload = std::make_unique<CClubPreload>(pszPath);
    }
    catch (const std::bad_alloc&)
    {
        // The open reads the file itself, and reports what it meets.
    }
}

void CTBKDoc::ForgetPreload()
{
    s_pPreload.reset();
}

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
    std::unique_ptr<CTBKDB> pPreloaded;
    if (s_pPreload != nullptr)
    {
        pPreloaded = s_pPreload->Take(m_strPath.c_str(), &m_nFileVersion);
        s_pPreload.reset();
    }
    if (pPreloaded != nullptr)
        m_pDB = std::move(pPreloaded);
    else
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
