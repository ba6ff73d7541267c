/*
 * Carries clipboard data between CBuffer objects and Qt's clipboard, inside a pair of Open and
 * Close. Set gathers its formats in one pending QMimeData and Close hands that over, since each
 * setMimeData call replaces the whole clipboard content. Get reads Qt's clipboard and not the
 * pending data, so what Set stored can't be read back before Close. Registered format numbers
 * become MIME types through the name map, which only grows.
 */
#include "sash/gui/QtClipboard.h"

#include "sash/core/Buffer.h"
#include "sash/core/Debug.h"
#include "sash/gui/QtText.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <cstring>

namespace
{
constexpr const char* MIME_PREFIX = "application/x-pitchlore-";   // registered formats

// Null unless a QGuiApplication exists, as QGuiApplication::clipboard needs one; callers must test
// the result.
QClipboard* SystemClipboard()
{
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr ? QGuiApplication::clipboard()
                                                                                   : nullptr;
}
}   // namespace

CQtClipboard::CQtClipboard() : m_bOpen(false)
{
}

CQtClipboard::~CQtClipboard() = default;

bool CQtClipboard::Open()
{
    if (m_bOpen || SystemClipboard() == nullptr)
        return false;
    m_bOpen = true;
    return true;
}

void CQtClipboard::Close()
{
    ASSERT(m_bOpen);
    QClipboard* pClipboard = SystemClipboard();
    // setMimeData takes ownership, hence the release. When the application object is gone, the
    // reset below frees the data instead.
    if (m_pPending && pClipboard != nullptr)
        pClipboard->setMimeData(m_pPending.release());
    m_pPending.reset();
    m_bOpen = false;
}

bool CQtClipboard::Empty()
{
    GUARD(m_bOpen, false);
    QClipboard* pClipboard = SystemClipboard();
    if (pClipboard == nullptr)
        return false;
    pClipboard->clear();
    // A fresh object drops formats set earlier since Open, and makes Close hand over even when no
    // Set follows.
    m_pPending = std::make_unique<QMimeData>();
    return true;
}

// Text comes with its terminating NUL, as the desktop's text format holds it.
bool CQtClipboard::Get(uint32_t nFormat, CBuffer& rData)
{
    ASSERT(m_bOpen);
    QClipboard* pClipboard = SystemClipboard();
    const QMimeData* pData = m_bOpen && pClipboard != nullptr ? pClipboard->mimeData() : nullptr;
    if (pData == nullptr)
        return false;
    if (nFormat == CF_TEXT)
    {
        if (!pData->hasText())
            return false;
        const CString strText = FromQString(pData->text());
        // The extra byte is the NUL: "abc" gives a buffer of 4 bytes.
        rData = CBuffer(strText.c_str(), static_cast<uint32_t>(strText.Length()) + 1);
        return true;
    }
    const std::string strMime = MimeType(nFormat);
    if (strMime.empty() || !pData->hasFormat(QString::fromStdString(strMime)))
        return false;
    const QByteArray abData = pData->data(QString::fromStdString(strMime));
    rData = CBuffer(abData.constData(), static_cast<uint32_t>(abData.size()));
    return true;
}

// Text ends at its first NUL, if it has one.
bool CQtClipboard::Set(uint32_t nFormat, const CBuffer& rData)
{
    GUARD(m_bOpen, false);
    if (!m_pPending)
        m_pPending = std::make_unique<QMimeData>();
    const char* pBytes = reinterpret_cast<const char*>(rData.Buffer());
    if (nFormat == CF_TEXT)
    {
        // strnlen stays inside a buffer that has no NUL: the three bytes "abc" give 3, while "ab",
        // NUL, "cd" gives 2.
        const size_t nLength = pBytes != nullptr ? strnlen(pBytes, rData.Size()) : 0;
        m_pPending->setText(ToQString(std::string(pBytes != nullptr ? pBytes : "", nLength).c_str()));
        return true;
    }
    const std::string strMime = MimeType(nFormat);
    if (strMime.empty())
        return false;
    m_pPending->setData(QString::fromStdString(strMime), QByteArray(pBytes, static_cast<qsizetype>(rData.Size())));
    return true;
}

uint32_t CQtClipboard::RegisterFormat(const char* pszName)
{
    if (pszName == nullptr || *pszName == '\0')
        return 0;
    // try_emplace keeps an existing entry, so a name registered twice gets its first number back.
    // Nothing is erased, so the map's size gives an unused number: 0xC000, then 0xC001.
    return m_mapFormats.try_emplace(pszName, FIRST_REGISTERED + static_cast<uint32_t>(m_mapFormats.size()))
        .first->second;
}

CString CQtClipboard::RegisteredName(uint32_t nFormat)
{
    for (const auto& [strName, nNumber] : m_mapFormats)
        if (nNumber == nFormat)
            return CString(strName.c_str());
    return CString();
}

std::string CQtClipboard::MimeType(uint32_t nFormat) const
{
    for (const auto& [strName, nNumber] : m_mapFormats)
        if (nNumber == nFormat)
            return MIME_PREFIX + strName;
    return std::string();
}
