// CDialogScript: the seam through which every modal dialog and property
// sheet passes, so that a test can run one to its end without timers. A
// test queues in advance what to do with the next modal dialog once it is
// initialised (set its controls, click its buttons, press OK or Cancel); the
// dialog runs that action instead of waiting for the user. An action must
// end its dialog. With nothing queued the dialog waits for the user: the
// program itself never queues anything. Actions are kept until used or
// reset.
#pragma once

#include <functional>

class QWidget;

class CDialogScript
{
public:
    // hDialog is the dialog's (or the sheet's) window.
    using Action = std::function<void(QWidget* hDialog)>;

    static void Queue(Action fnAction);
    static int Pending();
    static void Reset();

    // Used by the framework: runs the next queued action on the dialog;
    // false when none is queued.
    static bool Run(QWidget* hDialog);
};
