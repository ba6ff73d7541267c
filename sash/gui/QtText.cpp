/*
 * Converts text and paths between char strings and QString, with text going through UTF-8 and
 * paths through QFile's own name encoding.
 */
#include "sash/gui/QtText.h"

#include "sash/core/CodePage.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cstring>

QString ToQString(const char* pszText)
{
    if (pszText == nullptr || *pszText == '\0')
        return QString();
    return QString::fromUtf8(pszText, static_cast<qsizetype>(std::strlen(pszText)));
}

CString FromQString(const QString& strText)
{
    QByteArray oBytes = strText.toUtf8();   // half a pair becomes U+FFFD's bytes
    // In UTF-8 a zero byte stands only for U+0000, so this can't damage a longer character: "a",
    // NUL, "b" becomes "a?b".
    for (char& c : oBytes)
        if (c == '\0')
            c = '?';
    return CString(
        CCodePage::ReadUtf8(std::string_view(oBytes.constData(), static_cast<size_t>(oBytes.size()))).c_str());
}

QString PathToQString(const char* pszPath)
{
    return pszPath != nullptr ? QFile::decodeName(pszPath) : QString();
}

CPath PathFromQString(const QString& strPath)
{
    return CPath(QFile::encodeName(strPath).constData());
}
