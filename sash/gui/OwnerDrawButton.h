// COwnerDrawButton: a push button drawn by its control object: each paint
// sends WM_DRAWITEM to the parent, whose object hands the item to the
// button's object (OnDrawItem). It belongs to its parent widget.
#pragma once

#include <QPushButton>

class COwnerDrawButton : public QPushButton
{
public:
    explicit COwnerDrawButton(QWidget* pParent);

protected:
    void paintEvent(QPaintEvent* pEvent) override;
};
