/*
 * Keeps a document's path and wraps its reading and writing in progress display and error
 * reporting. Load and Save work on the current path and hand a stream to the virtual Read or
 * Write, which the derived class supplies. A CFileException on the way ends in ShowError and a
 * false result.
 */
#include "sash/gui/Doc.h"

#include "sash/gui/LongWork.h"

#include "sash/core/Debug.h"
#include "sash/core/File.h"
#include "sash/core/FileException.h"
#include "sash/core/SafeSave.h"
#include "sash/gui/App.h"
#include "sash/gui/Wnd.h"

#include <new>

namespace
{
void ShowError(const CFileException& rError)
{
    // The text is passed as an argument, so a percent sign in it is not taken as a format. Without
    // an application object nothing is shown, and the caller still returns false.
    if (CApp::Exists())
        CApp::This().MainWnd().AlertMsg("%s", rError.ErrorText().c_str());
}
}   // namespace

CDoc::CDoc() : m_strPath(UNTITLED)
{
}

CDoc::~CDoc() = default;

void CDoc::Path(const char* pszPath)
{
    GUARD(pszPath != nullptr);
    m_strPath = pszPath;
}

bool CDoc::Modified() const
{
    return false;
}

CString CDoc::DisplayName() const
{
    return m_strPath.DisplayText();
}

bool CDoc::IsUntitled() const
{
    return m_strPath == UNTITLED;
}

void CDoc::Read(CStream& /*rStream*/)
{
    ASSERT(false);
}

void CDoc::Write(CStream& /*rStream*/)
{
    ASSERT(false);
}

// "Opening Demo Club.tbk": the work and the file's name.
CString CDoc::WorkName(const char* pszWork) const
{
    CString strName;
    strName.Format("%s %s", pszWork, CPath::DisplayText(m_strPath.FileName()).c_str());
    return strName;
}

bool CDoc::Load()
{
    try
    {
        CFile oFile;
        oFile.Open(m_strPath, CStream::GENERIC_READ);
        CLongWork oWork(WorkName("Opening").c_str());
        oFile.OnProgress([&oWork](uint64_t nDone, uint64_t nTotal) { oWork.Step(nDone, nTotal); });
        try
        {
            Read(oFile);
        }
        catch (const std::bad_alloc&)
        {
            // What was read so far has been freed on the way here.
            oFile.Throw(CFileException::NO_MEMORY);
        }
        // Closed inside the try block, so a file error raised by closing also makes the load fail.
        oFile.Close();
        return true;
    }
    catch (const CFileException& rError)
    {
        ShowError(rError);
        return false;
    }
}

bool CDoc::Save()
{
    try
    {
        CLongWork oWork(WorkName("Saving").c_str());
        CSafeSave::Write(m_strPath, [this, &oWork](CStream& rStream) {
            // Progress is hooked up only when the stream is a CFile; any other stream is written
            // without it.
            if (auto* pFile = dynamic_cast<CFile*>(&rStream))
                pFile->OnProgress([&oWork](uint64_t nDone, uint64_t nTotal) { oWork.Step(nDone, nTotal); });
            Write(rStream);
        });
        return true;
    }
    catch (const CFileException& rError)
    {
        ShowError(rError);
        return false;
    }
}
