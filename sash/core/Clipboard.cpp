/*
 * Moves one format's bytes between the service that CClipboardService::Installed returns and a
 * private CBuffer, with a CMemStream over that buffer doing the reading, writing and seeking. Open
 * acquires the service, fills the buffer or empties the clipboard, and only then sets up the
 * stream; Close passes written bytes to the service and releases it. A non-null m_pService means
 * the clipboard is held, a non-null m_pStream that the data calls can run.
 */
#include "sash/core/Clipboard.h"

#include "sash/core/Buffer.h"
#include "sash/core/ClipboardService.h"
#include "sash/core/Debug.h"
#include "sash/core/MemStream.h"
#include "sash/core/MemStreamException.h"

#include <cstring>

CClipboard::CClipboard() : m_nFormat(0), m_pService(nullptr)
{
}

CClipboard::~CClipboard()
{
    [[maybe_unused]] const uint32_t nFormat = m_nFormat;   // Close clears it
    try
    {
        // An exception leaving a destructor would end the program, so a refused hand-over is only
        // traced; callers who need to know must call Close themselves.
        Close();
    }
    catch (...)
    {
        TRACE("The clipboard did not take the data of format %u\n", nFormat);
    }
}

void CClipboard::Open(uint32_t nMode, uint32_t nFormat)
{
    ASSERT((nMode == GENERIC_READ) || (nMode == GENERIC_WRITE));
    // Reopening finishes the earlier session first: written data still pending is handed over
    // here, and its refusal is raised before the new session begins.
    if (m_pService != nullptr || m_pStream != nullptr)
        Close();
    if (nMode != GENERIC_READ && nMode != GENERIC_WRITE)
        Throw(CMemStreamException::OPEN_FAILED);

    CClipboardService* pService = CClipboardService::Installed();
    if (pService == nullptr || !pService->Open())
        Throw(CMemStreamException::OPEN_FAILED);
    // Recorded before the steps that can throw, so that Close or the destructor still releases the
    // clipboard.
    m_pService = pService;

    auto pBuffer = std::make_unique<CBuffer>();
    if (nMode == GENERIC_READ && !pService->Get(nFormat, *pBuffer))
        Throw(CMemStreamException::OPEN_FAILED);
    if (nMode == GENERIC_WRITE && !pService->Empty())
        Throw(CMemStreamException::CREATE_FAILED);

    auto pStream = std::make_unique<CMemStream>(*pBuffer);
    if (nMode == GENERIC_READ)
        pStream->Open();
    else
        pStream->Create();
    // The members take over only once the stream is ready; after an earlier failure m_pStream
    // stays null and Close hands nothing over.
    m_pBuffer = std::move(pBuffer);
    m_pStream = std::move(pStream);
    m_nMode = nMode;
    m_nFormat = nFormat;
}

void CClipboard::Close()
{
    const bool bHandOver = (m_pStream != nullptr) && ((m_nMode & GENERIC_WRITE) != 0);
    if (m_pStream != nullptr)
        m_pStream->Close();
    // Set needs the clipboard open, so it comes before the service's Close. A read session counts
    // as taken.
    const bool bTaken = !bHandOver || (m_pService != nullptr && m_pService->Set(m_nFormat, *m_pBuffer));
    if (m_pService != nullptr)
        m_pService->Close();
    // Cleared before anything is raised, so the data is never handed over twice.
    m_pService = nullptr;
    // The stream goes before the buffer it works on.
    m_pStream.reset();
    m_pBuffer.reset();
    m_nMode = 0;
    m_nFormat = 0;
    if (!bTaken)
        Throw(CMemStreamException::CREATE_FAILED);
}

bool CClipboard::HasStream() const
{
    ASSERT(m_pStream != nullptr);
    return m_pStream != nullptr;
}

void CClipboard::Read(void* pData, uint32_t nBytes)
{
    if (!HasStream())
        Throw(CStream::READ_ERROR);
    m_pStream->Read(pData, nBytes);
}

void CClipboard::Write(const void* pData, uint32_t nBytes)
{
    if (!HasStream())
        Throw(CStream::WRITE_ERROR);
    m_pStream->Write(pData, nBytes);
}

uint32_t CClipboard::Seek(int32_t nOffset, int nOrigin)
{
    if (!HasStream())
        Throw(CStream::SEEK_ERROR);
    return m_pStream->Seek(nOffset, nOrigin);
}

bool CClipboard::IsEOF()
{
    return !HasStream() || m_pStream->IsEOF();
}

void CClipboard::Throw(int nErrCode)
{
    throw CMemStreamException(nErrCode);
}

uint32_t CClipboard::Remaining()
{
    return m_pStream != nullptr ? m_pStream->Remaining() : 0;
}

bool CClipboard::CopyText(const char* pszText)
{
    GUARD(pszText != nullptr, false);
    try
    {
        CClipboard oClipboard;
        oClipboard.Open(GENERIC_WRITE, CF_TEXT);
        oClipboard.Write(pszText, static_cast<uint32_t>(std::strlen(pszText)));
        // Closed explicitly, because the destructor would swallow a refusal and true would be
        // returned.
        oClipboard.Close();
        return true;
    }
    catch (const CStreamException&)
    {
        return false;
    }
}

uint32_t CClipboard::RegisterFormat(const char* pszName)
{
    CClipboardService* pService = CClipboardService::Installed();
    return (pService != nullptr && pszName != nullptr) ? pService->RegisterFormat(pszName) : 0;
}

CString CClipboard::FormatName(uint32_t nFormat)
{
    static const char* const s_apszPredefined[] = {
        "CF_TEXT",        "CF_BITMAP",      "CF_METAFILEPICT", "CF_SYLK",    "CF_DIF",  "CF_TIFF",
        "CF_OEMTEXT",     "CF_DIB",         "CF_PALETTE",      "CF_PENDATA", "CF_RIFF", "CF_WAVE",
        "CF_UNICODETEXT", "CF_ENHMETAFILE", "CF_HDROP",        "CF_LOCALE",
    };
    constexpr uint32_t nPredefined = sizeof(s_apszPredefined) / sizeof(s_apszPredefined[0]);
    constexpr int nMaxName = 260;   // what a 261-byte name buffer holds
    // Format 1 is entry 0 and format 16 is entry 15; 0 is kept out because subtracting 1 would
    // wrap round.
    if (nFormat >= 1 && nFormat <= nPredefined)
        return CString(s_apszPredefined[nFormat - 1]);
    CClipboardService* pService = CClipboardService::Installed();
    if (nFormat <= 0xBFFF || pService == nullptr)
        return CString();
    CString strName = pService->RegisteredName(nFormat);
    return strName.Length() > nMaxName ? strName.Left(nMaxName) : strName;
}
