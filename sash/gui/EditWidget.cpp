#include "sash/gui/EditWidget.h"

#include "sash/core/Utf8.h"
#include "sash/gui/EditBox.h"
#include "sash/gui/LineEditWidget.h"
#include "sash/gui/QtText.h"
#include "sash/gui/TextEditWidget.h"

#include <QString>

char32_t CEditWidget::FirstChar(const QString& strText)
{
    if (strText.isEmpty())
        return 0;
    if (strText.size() > 1 && strText.at(0).isHighSurrogate() && strText.at(1).isLowSurrogate())
        return QChar::surrogateToUcs4(strText.at(0), strText.at(1));
    return strText.at(0).unicode();
}

// A pair of UTF-16 units is one character; half a pair is none and is left out.
void CEditWidget::TypeText(const QString& strText)
{
    for (qsizetype n = 0; n < strText.size(); ++n)
    {
        const QChar ch = strText.at(n);
        if ((ch == u'\r' || ch == u'\n') && !MultiLine())
            return;
        if (ch == u'\n' && MultiLine())
            continue;   // "\r\n" and "\n" both arrive as the one '\r'
        if (ch.isHighSurrogate() && n + 1 < strText.size() && strText.at(n + 1).isLowSurrogate())
        {
            TypeChar(QChar::surrogateToUcs4(ch, strText.at(n + 1)));
            ++n;
        }
        else if (!ch.isSurrogate())
            TypeChar(ch.unicode());
    }
}

bool CEditWidget::TypeChar(char32_t cp)
{
    if (cp == 0 || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF || !Allowed(cp))
        return false;
    if (cp == '\b')
        return true;   // the widget itself deletes
    if (!RoomFor(cp == '\r' ? 2 : 1))
        return false;
    InsertChar(cp);
    return true;
}

bool CEditWidget::Allowed(char32_t cp)
{
    auto* pBox = dynamic_cast<CEditBox*>(CMsgWnd::FromHandle(Widget()));
    if (pBox == nullptr)
        return true;
    // A box that filters its keys takes only the ASCII ones it names.
    return cp < 0x80 ? pBox->FilterKey(static_cast<char>(cp)) : !pBox->HasFilter();
}

bool CEditWidget::RoomFor(int nChars) const
{
    if (m_nLimit <= 0)
        return true;
    return CUtf8::Length(Text().c_str()) - CUtf8::Length(SelectedText().c_str()) + nChars <= m_nLimit;
}

CEditWidget* CEditWidget::Of(QWidget* hWnd)
{
    if (auto* pLine = dynamic_cast<CLineEditWidget*>(hWnd))
        return pLine;
    return dynamic_cast<CTextEditWidget*>(hWnd);
}
