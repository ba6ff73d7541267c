// CEditWidget: what the two text-box widgets (one line, several lines) share:
// the text in the program's UTF-8 form, the selection, and the one way
// typed or pasted text gets in. Every character from the keyboard, the
// clipboard, a drop or an input method passes TypeText, which lets a
// character in only when it is one (not NUL, not half a surrogate pair), the
// control's filter allows it and the length limit leaves room, exactly as if
// it had been typed. The limit counts characters, whatever their bytes or
// UTF-16 units, and a line break as two, as the stored text holds it
// ("\r\n"). Not a widget itself: the widget classes derive from it and from
// their toolkit widget.
#pragma once

#include "sash/core/String.h"

class QString;
class QWidget;

class CEditWidget
{
public:
    virtual ~CEditWidget() = default;

    virtual CString Text() const = 0;
    // Program text is not filtered and not cut to the limit.
    virtual void Text(const char* pszText) = 0;
    virtual void Selection(int& nStart, int& nEnd) const = 0;
    virtual void Select(int nStart, int nEnd) = 0;
    // Replaces the selection with program text (not filtered).
    virtual void ReplaceSel(const char* pszText) = 0;
    // The selected text as the program's text.
    virtual CString SelectedText() const = 0;
    virtual bool MultiLine() const = 0;

    // The most characters the user may type; 0 for no limit.
    void LimitText(int nChars) { m_nLimit = nChars; }
    int TextLimit() const { return m_nLimit; }

    // Types every character of the text in turn (a single-line box stops at
    // the first line break).
    void TypeText(const QString& strText);
    // True when the character went in.
    bool TypeChar(char32_t cp);
    // The first character of a key's text, or 0 for none; a pair of UTF-16
    // units is one character.
    static char32_t FirstChar(const QString& strText);

    // The text-box widget of a control, or null.
    static CEditWidget* Of(QWidget* hWnd);

protected:
    virtual QWidget* Widget() = 0;
    // Inserts one character (a line break as '\r') over the selection.
    virtual void InsertChar(char32_t cp) = 0;

private:
    bool Allowed(char32_t cp);
    bool RoomFor(int nChars) const;

    int m_nLimit = 0;   // most characters the user may type, 0 for no limit
};
