/*
 * Hands both closing gestures to one callback, whose owner must close the window itself.
 */
#include "sash/gui/DialogWidget.h"

#include "sash/gui/WinDefs.h"

CDialogWidget::CDialogWidget(QWidget* pParent, std::function<void(int)> fnCommand)
    : QDialog(pParent), m_fnCommand(std::move(fnCommand))
{
}

void CDialogWidget::accept()
{
    m_fnCommand(IDOK);
}

void CDialogWidget::reject()
{
    m_fnCommand(IDCANCEL);
}
