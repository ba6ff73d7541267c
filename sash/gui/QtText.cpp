#include "sash/gui/QtText.h"

#include <QList>
#include <QString>
#include <QStringDecoder>
#include <QStringEncoder>

namespace
{
constexpr const char* CODE_PAGE = "windows-1252";

// Latin-1 outside the C1 block maps to itself in Windows-1252.
bool MapsToItself(char32_t cp)
{
    return cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF);
}

// Whether the code page holds the character (the encoder marks a character
// it cannot hold as an error rather than replacing it with '?').
bool Encodable(char32_t cp)
{
    if (MapsToItself(cp))
        return true;
    QStringEncoder oEncoder(CODE_PAGE);
    const char32_t aText[] = {cp};
    const QByteArray abBytes = oEncoder.encode(QString::fromUcs4(aText, 1));
    return !oEncoder.hasError() && abBytes.size() == 1;
}
}  // namespace

QString ToQString(const char* pszText)
{
    if (pszText == nullptr || *pszText == '\0')
        return QString();
    QStringDecoder oDecoder(CODE_PAGE);
    return oDecoder.decode(QByteArrayView(pszText));
}

CString FromQString(const QString& strText)
{
    QString strClean;
    strClean.reserve(strText.size());
    for (const char32_t cp : strText.toUcs4())
    {
        if (Encodable(cp))
            strClean.append(QString::fromUcs4(&cp, 1));
        else
            strClean.append(QLatin1Char('?'));
    }
    QStringEncoder oEncoder(CODE_PAGE);
    const QByteArray abBytes = oEncoder.encode(strClean);
    return CString(abBytes.constData());
}
