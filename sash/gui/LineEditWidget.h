// CLineEditWidget: the one-line text box. Typed characters, pastes (keys,
// context menu, middle button), drops and input-method text all go in
// through CEditWidget::TypeText; everything else is the toolkit's own line
// edit. It belongs to its parent widget.
#pragma once

#include "sash/gui/EditWidget.h"

#include <QLineEdit>

class CLineEditWidget : public QLineEdit, public CEditWidget
{
public:
    explicit CLineEditWidget(QWidget* pParent);

    CString Text() const override;
    void Text(const char* pszText) override;
    void Selection(int& nStart, int& nEnd) const override;
    void Select(int nStart, int nEnd) override;
    void ReplaceSel(const char* pszText) override;
    CString SelectedText() const override;
    bool MultiLine() const override { return false; }

    // Pastes the clipboard as typed text.
    void PasteTyped();

protected:
    QWidget* Widget() override { return this; }
    void InsertChar(char32_t cp) override;

    void keyPressEvent(QKeyEvent* pEvent) override;
    void contextMenuEvent(QContextMenuEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
    void dropEvent(QDropEvent* pEvent) override;
    void inputMethodEvent(QInputMethodEvent* pEvent) override;
};
