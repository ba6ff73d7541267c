#include "sash/gui/DialogScript.h"

#include <deque>

namespace
{
std::deque<CDialogScript::Action>& Actions()
{
    static std::deque<CDialogScript::Action> s_qActions;   // the next dialogs' actions, first first
    return s_qActions;
}
}   // namespace

void CDialogScript::Queue(Action fnAction)
{
    Actions().push_back(std::move(fnAction));
}

int CDialogScript::Pending()
{
    return static_cast<int>(Actions().size());
}

void CDialogScript::Reset()
{
    Actions().clear();
}

bool CDialogScript::Run(QWidget* hDialog)
{
    if (Actions().empty())
        return false;
    // Taken off first: the action may open a nested dialog with the next one.
    Action fnAction = std::move(Actions().front());
    Actions().pop_front();
    fnAction(hDialog);
    return true;
}
