// CTextEditWidget: the text box of several lines (notes). Typed characters
// and everything inserted from the clipboard or a drop go in through
// CEditWidget::TypeText. Line breaks are "\r\n" in the program's text and
// count as two characters in positions and in the limit. It belongs to its
// parent widget.
#pragma once

#include "sash/gui/EditWidget.h"

#include <QPlainTextEdit>

class CTextEditWidget : public QPlainTextEdit, public CEditWidget
{
public:
    explicit CTextEditWidget(QWidget* pParent);

    CString Text() const override;
    void Text(const char* pszText) override;
    void Selection(int& nStart, int& nEnd) const override;
    void Select(int nStart, int nEnd) override;
    void ReplaceSel(const char* pszText) override;
    CString SelectedText() const override;
    bool MultiLine() const override { return true; }

protected:
    QWidget* Widget() override { return this; }
    void InsertChar(char32_t cp) override;

    void keyPressEvent(QKeyEvent* pEvent) override;
    void inputMethodEvent(QInputMethodEvent* pEvent) override;
    void insertFromMimeData(const QMimeData* pSource) override;

private:
    // Between the stored positions (line break = 2) and the widget's (= 1).
    int ToStored(int nPos) const;
    int FromStored(int nPos) const;
};
