#include "sash/gui/QtText.h"

#include "sash/core/CodePage.h"

#include <QFile>
#include <QList>
#include <QString>

#include <cstring>

// Both directions go through the code page's own table, byte by byte: no
// converter is made per string, and a list of thousands of rows converts
// its texts at the cost of a copy.
QString ToQString(const char* pszText)
{
    if (pszText == nullptr || *pszText == '\0')
        return QString();
    const size_t nLength = std::strlen(pszText);
    QString strText(static_cast<qsizetype>(nLength), Qt::Uninitialized);
    QChar* pOut = strText.data();
    for (size_t n = 0; n < nLength; ++n)
        pOut[n] = QChar(static_cast<char16_t>(CCodePage::ToCodePoint(static_cast<unsigned char>(pszText[n]))));
    return strText;
}

CString FromQString(const QString& strText)
{
    std::string strBytes;
    strBytes.reserve(static_cast<size_t>(strText.size()));
    for (const char32_t cp : strText.toUcs4())
    {
        const int nByte = CCodePage::FromCodePoint(cp);
        // NUL would end the program's text early; it is as foreign to it as a
        // character the code page lacks.
        strBytes += (nByte <= 0) ? '?' : static_cast<char>(nByte);
    }
    return CString(strBytes.c_str());
}

QString PathToQString(const char* pszPath)
{
    return pszPath != nullptr ? QFile::decodeName(pszPath) : QString();
}

CPath PathFromQString(const QString& strPath)
{
    return CPath(QFile::encodeName(strPath).constData());
}
