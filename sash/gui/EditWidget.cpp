/*
 * Takes typed text one UTF-16 unit at a time through the code page, the control's filter and the
 * length limit, stopping at the first refusal. The derived widget does the inserting.
 */
#include "sash/gui/EditWidget.h"

#include "sash/gui/EditBox.h"
#include "sash/gui/LineEditWidget.h"
#include "sash/gui/QtText.h"
#include "sash/gui/TextEditWidget.h"

#include <QString>

namespace
{
// The 8-bit character of a UTF-16 unit, or false when Windows-1252 has none.
bool ToCodePage(char16_t ch, char& rcChar)
{
    // The conversion puts '?' for what it cannot hold, so a '?' counts only when it was the input.
    const CString str = FromQString(QString(QChar(ch)));
    if (str.Length() != 1 || (str[0] == '?' && ch != u'?'))
        return false;
    rcChar = str[0];
    return true;
}
}   // namespace

void CEditWidget::TypeText(const QString& strText)
{
    for (QChar ch : strText)
    {
        if ((ch == u'\r' || ch == u'\n') && !MultiLine())
            return;
        if (ch == u'\n' && MultiLine())
            continue;   // "\r\n" and "\n" both arrive as the one '\r'
        TypeChar(ch.unicode());
    }
}

bool CEditWidget::TypeChar(char16_t ch)
{
    char cChar = 0;
    if (!ToCodePage(ch, cChar) || !Allowed(cChar))
        return false;
    // Returning before the limit is checked keeps backspace working in a full box.
    if (cChar == '\b')
        return true;   // the widget itself deletes
    if (!RoomFor(cChar == '\r' ? 2 : 1))
        return false;
    InsertChar(cChar);
    return true;
}

bool CEditWidget::Allowed(char cChar)
{
    auto* pBox = dynamic_cast<CEditBox*>(CMsgWnd::FromHandle(Widget()));
    return pBox == nullptr || pBox->FilterKey(cChar);
}

bool CEditWidget::RoomFor(int nChars) const
{
    if (m_nLimit <= 0)
        return true;
    int nStart = 0;
    int nEnd = 0;
    Selection(nStart, nEnd);
    // The selection will be replaced, so its length is free: with limit 10, 10 characters and 3
    // selected, 10 - 3 + 1 = 8 fits.
    return Text().Length() - (nEnd - nStart) + nChars <= m_nLimit;
}

CEditWidget* CEditWidget::Of(QWidget* hWnd)
{
    if (auto* pLine = dynamic_cast<CLineEditWidget*>(hWnd))
        return pLine;
    return dynamic_cast<CTextEditWidget*>(hWnd);
}
