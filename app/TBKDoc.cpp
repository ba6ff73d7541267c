#include "app/TBKDoc.h"

#include "app/club/ClubFile.h"
#include "app/club/ClubPreload.h"
#include "app/club/TBKDB.h"
#include "sash/core/Debug.h"
#include "sash/gui/App.h"
#include "sash/gui/Wnd.h"

#include <cstring>
#include <new>

namespace
{
std::unique_ptr<CClubPreload> s_pPreload;   // the club file named at start, being read
std::function<void()> s_fnRestRead;         // what its taker is told when the rest is read
}   // namespace

void CTBKDoc::Preload(const char* pszPath, std::function<void()> fnRestRead)
{
    try
    {
        s_fnRestRead = std::move(fnRestRead);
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
    s_fnRestRead = nullptr;
}

CTBKDoc::CTBKDoc() : m_pDB(std::make_unique<CTBKDB>()), m_bUnsaved(false), m_nFileVersion(CClubFile::VERSION)
{
}

CTBKDoc::~CTBKDoc() = default;

bool CTBKDoc::Modified() const
{
    return !Reading() && !m_bPartial && (m_bUnsaved || m_pDB->Modified());
}

bool CTBKDoc::IsUntitled() const
{
    return std::strcmp(m_strPath, UNTITLED) == 0;
}

void CTBKDoc::Read(CStream& rStream)
{
    ASSERT(!Reading());
    std::unique_ptr<CTBKDB> pPreloaded;
    std::unique_ptr<CClubPreload> pPreload = std::move(s_pPreload);
    if (pPreload != nullptr)
        pPreloaded = pPreload->TakeEarly(m_strPath.c_str(), std::move(s_fnRestRead));
    if (pPreloaded != nullptr && pPreload->Reading())
    {
        m_pDB = std::move(pPreloaded);
        m_pReading = std::move(pPreload);
    }
    else if (pPreloaded != nullptr && pPreload->Finish(&m_nFileVersion))
        m_pDB = std::move(pPreloaded);
    else
        CClubFile::Read(rStream, m_pDB,
                        &m_nFileVersion);   // a failure after the members is met again here, and reported
    m_bUnsaved = false;
}

bool CTBKDoc::FinishReading()
{
    if (!Reading())
        return true;
    m_bPartial = !m_pReading->Finish(&m_nFileVersion);
    m_pReading.reset();
    return !m_bPartial;
}

void CTBKDoc::Write(CStream& rStream)
{
    ASSERT(!Reading());
    CClubFile::Write(*m_pDB, rStream);
}

bool CTBKDoc::Save()
{
    GUARD(!Reading() && !m_bPartial, false);
    if (m_nFileVersion != CClubFile::VERSION && CApp::This().MainWnd().QueryMsg("%s", NEW_FORMAT_QUESTION) != IDYES)
        return false;
    const bool bModified = Modified();
    const bool bSaved = CSDIDoc::Save();
    m_bUnsaved = !bSaved && bModified;
    if (bSaved)
        m_nFileVersion = CClubFile::VERSION;
    return bSaved;
}
