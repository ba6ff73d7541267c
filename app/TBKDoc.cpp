#include "app/TBKDoc.h"

#include "app/club/ClubCheck.h"
#include "app/club/ClubFile.h"
#include "app/club/ClubPreload.h"
#include "app/club/TBKDB.h"
#include "app/clubdb/ClubConflicts.h"
#include "app/clubdb/ClubSQL.h"
#include "app/clubdb/SharedClub.h"
#include "quire/SQLException.h"
#include "quire/SQLSource.h"
#include "sash/core/Debug.h"
#include "sash/gui/App.h"
#include "sash/gui/LongWork.h"
#include "sash/gui/Wnd.h"

#include <cstring>
#include <new>

namespace
{
std::unique_ptr<CClubPreload> s_pPreload;   // the club file named at start, being read
std::function<void()> s_fnRestRead;         // what its taker is told when the rest is read

// The program's window for a message, when there is one.
const CWnd* MainWnd()
{
    return CApp::Exists() ? &CApp::This().MainWnd() : nullptr;
}

constexpr const char* PASSWORD_REFUSED =
    "Pitchlore takes a server's password only from ~/.pgpass or the service file, never from the name of the "
    "database:\n\n%s";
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

CTBKDB& CTBKDoc::DB() const
{
    return m_pShared != nullptr ? *m_pShared->Club() : *m_pDB;
}

bool CTBKDoc::Modified() const
{
    return !Reading() && !m_bPartial && (m_bUnsaved || DB().Modified());
}

bool CTBKDoc::Shared() const
{
    return m_pShared != nullptr;
}

CString CTBKDoc::DisplayName() const
{
    if (m_pShared == nullptr)
        return CSDIDoc::DisplayName();
    return CClubSQL::Title(m_pShared->Source(), m_strPath).c_str();
}

bool CTBKDoc::Load()
{
    return CClubSQL::IsDatabase(m_strPath) ? LoadDatabase() : CSDIDoc::Load();
}

// Opened as an import reads it: the form checked, then the soundness check;
// an export of an older version comes as a copy to be saved anew.
bool CTBKDoc::LoadDatabase()
{
    const CString strShown = CClubSQL::Shown(m_strPath).c_str();
    if (CClubSQL::HoldsPassword(m_strPath))
    {
        if (const CWnd* pWnd = MainWnd())
            pWnd->AlertMsg(PASSWORD_REFUSED, strShown.c_str());
        return false;
    }
    try
    {
        CLongWork oWork(("Opening " + strShown).c_str());
        auto pShared = std::make_unique<CSharedClub>(CClubSQL::Open(m_strPath, false));
        const CStrArray vFaults = CClubCheck(pShared->Open()).Faults();
        if (vFaults.Size() != 0)
        {
            CString strFaults;
            for (int n = 0; n < vFaults.Size() && n < 10; ++n)
                strFaults += "\n" + vFaults[n];
            if (const CWnd* pWnd = MainWnd())
                pWnd->AlertMsg("The club in %s is not sound:\n%s", strShown.c_str(), strFaults.c_str());
            return false;
        }
        m_nFileVersion = CClubFile::VERSION;   // a database holds no file version to keep
        if (!pShared->Shared())
        {
            m_pDB = pShared->TakeClub();
            m_strPath = UNTITLED;
            m_bUnsaved = true;
            if (const CWnd* pWnd = MainWnd())
                pWnd->NotifyMsg("%s holds a club exported by an older version of Pitchlore. It is open as a copy: "
                                "save it with File > Save To Database to share it.",
                                strShown.c_str());
            return true;
        }
        m_pShared = std::move(pShared);
        m_pDB.reset();
        m_bUnsaved = false;
        return true;
    }
    catch (const CSQLException& e)
    {
        if (const CWnd* pWnd = MainWnd())
            pWnd->AlertMsg("%s", e.ErrorText().c_str());
        return false;
    }
    catch (const std::bad_alloc&)
    {
        if (const CWnd* pWnd = MainWnd())
            pWnd->AlertMsg("There is not enough memory to open %s.", strShown.c_str());
        return false;
    }
}

void CTBKDoc::Unshare()
{
    if (m_pShared == nullptr)
        return;
    m_pDB = m_pShared->TakeClub();
    m_pShared.reset();
}

// A club kept in another database moves to this one; when that fails it is
// left as an unsaved club of no file or database, nothing of it lost.
bool CTBKDoc::ExportTo(const char* pszTarget)
{
    const CString strShown = CClubSQL::Shown(pszTarget).c_str();
    if (CClubSQL::HoldsPassword(pszTarget))
    {
        if (const CWnd* pWnd = MainWnd())
            pWnd->AlertMsg(PASSWORD_REFUSED, strShown.c_str());
        return false;
    }
    const bool bWasShared = m_pShared != nullptr;
    Unshare();
    std::unique_ptr<CSharedClub> pShared;
    try
    {
        CLongWork oWork(("Saving " + strShown).c_str());
        pShared = std::make_unique<CSharedClub>(CClubSQL::Open(pszTarget, true));
        pShared->Export(std::move(m_pDB));
    }
    catch (const CSQLException& e)
    {
        if (pShared != nullptr && pShared->Club() != nullptr)
            m_pDB = pShared->TakeClub();   // the club as it was, still changed
        if (bWasShared)
        {
            m_strPath = UNTITLED;
            m_bUnsaved = true;
        }
        if (const CWnd* pWnd = MainWnd())
            pWnd->AlertMsg("%s", e.ErrorText().c_str());
        return false;
    }
    m_pShared = std::move(pShared);
    m_strPath = pszTarget;
    m_bUnsaved = false;
    m_nFileVersion = CClubFile::VERSION;
    return true;
}

bool CTBKDoc::OfferReload(const CClubConflicts& rConflicts)
{
    const CWnd* pWnd = MainWnd();
    if (pWnd == nullptr)
        return false;
    const int nAnswer =
        pWnd->QueryMsg("%s\n\nTake %s from the database? Your other changes are kept.", rConflicts.Text().c_str(),
                       rConflicts.Count() == 1 ? "that record" : "those records");
    if (nAnswer != IDYES)
        return false;
    try
    {
        const CClubConflicts oLeft = m_pShared->Reload(rConflicts);
        if (!oLeft.Empty())
            pWnd->AlertMsg("%s", oLeft.Text().c_str());
        return oLeft.Empty();
    }
    catch (const CSQLException& e)
    {
        pWnd->AlertMsg("%s", e.ErrorText().c_str());
        return false;
    }
}

// Refused whole when a record someone else saved since was changed here
// too: nothing is written, the user is told which, and the changes stay.
bool CTBKDoc::SaveToDatabase()
{
    try
    {
        CLongWork oWork(("Saving " + DisplayName()).c_str());
        m_pShared->Save();
        m_bUnsaved = false;
        return true;
    }
    catch (const CClubConflictException& e)
    {
        OfferReload(e.Conflicts());
    }
    catch (const CSQLException& e)
    {
        if (const CWnd* pWnd = MainWnd())
            pWnd->AlertMsg("The club could not be saved to %s:\n\n%s", DisplayName().c_str(), e.ErrorText().c_str());
    }
    m_bUnsaved = true;
    return false;
}

bool CTBKDoc::Refresh()
{
    GUARD(m_pShared != nullptr, false);
    try
    {
        const CClubConflicts oConflicts = m_pShared->Refresh();
        if (!oConflicts.Empty())
            OfferReload(oConflicts);
        return true;
    }
    catch (const CSQLException& e)
    {
        if (const CWnd* pWnd = MainWnd())
            pWnd->AlertMsg("%s", e.ErrorText().c_str());
        return false;
    }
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
    CClubFile::Write(DB(), rStream);
}

// A shared club saved under a path that is no database (Save As a club
// file) goes on as a club file.
bool CTBKDoc::Save()
{
    GUARD(!Reading() && !m_bPartial, false);
    if (m_pShared != nullptr && CClubSQL::IsDatabase(m_strPath))
        return SaveToDatabase();
    if (m_nFileVersion != CClubFile::VERSION && CApp::This().MainWnd().QueryMsg("%s", NEW_FORMAT_QUESTION) != IDYES)
        return false;
    const bool bModified = Modified();
    const bool bSaved = CSDIDoc::Save();
    m_bUnsaved = !bSaved && bModified;
    if (bSaved)
    {
        Unshare();
        m_nFileVersion = CClubFile::VERSION;
    }
    return bSaved;
}
