// CDialogWidget: the toolkit window of a modal or modeless dialog or of a
// property sheet. Accepting (Enter without a default button) and rejecting
// (Escape, the close box) do not close it: they become the OK and Cancel
// commands of whoever runs it, which decides. It belongs to the object that
// runs it.
#pragma once

#include <QDialog>

#include <functional>

class CDialogWidget : public QDialog
{
public:
    // fnCommand gets IDOK or IDCANCEL.
    CDialogWidget(QWidget* pParent, std::function<void(int)> fnCommand);

    void accept() override;
    void reject() override;

private:
    std::function<void(int)> m_fnCommand;   // the runner's OK and Cancel
};
