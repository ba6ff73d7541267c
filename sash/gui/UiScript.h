// CUiScript: the one seam through which every message box and the printer
// choice pass, so that a test can answer them. A test queues in advance the
// answer the next message box gets (or the printer the next printer choice
// returns) and afterwards reads what each scripted box showed. With nothing
// queued the real box or dialog is shown: the program itself never scripts
// anything and never knows whether it is being tested.
//
// Further kinds of answer (the file dialogs) take a queue of their own
// beside the two below.
#pragma once

#include "sash/core/String.h"

#include <vector>

class QWidget;

class CUiScript
{
public:
    enum class MsgKind
    {
        ALERT,    // warning icon, OK
        NOTIFY,   // information icon, OK
        QUERY,    // question icon, Yes, No and Cancel
        FATAL     // error icon, OK
    };

    // What one scripted message box showed.
    struct MsgRecord
    {
        MsgKind eKind;
        CString strCaption;
        CString strText;
        int nAnswer;   // what it returned
    };

    // One scripted printer choice: confirmed with these texts, or cancelled.
    struct PrinterAnswer
    {
        bool bConfirm;
        CString strDevice;
        CString strDriver;
        CString strPort;
    };

    // Message boxes. The answer is IDOK, IDYES, IDNO or IDCANCEL.
    static void QueueMsgAnswer(int nAnswer);
    static int PendingMsgAnswers();
    static const std::vector<MsgRecord>& Messages();

    // Printer choices.
    static void QueuePrinterAnswer(const PrinterAnswer& rAnswer);
    static int PendingPrinterAnswers();

    // Forgets every queued answer and every record.
    static void Reset();

    // Used by the framework. Shows a message box owned by pOwner (null for
    // none), modal for the whole application or for its owner only, and
    // returns the button pressed; takes the next queued answer instead when
    // there is one.
    static int MessageBox(QWidget* pOwner, MsgKind eKind, const char* pszCaption, const char* pszText, bool bAppModal);
    // Takes the next queued printer answer into rAnswer; false when none is queued.
    static bool NextPrinterAnswer(PrinterAnswer& rAnswer);

private:
    static int ShowMessageBox(QWidget* pOwner, MsgKind eKind, const char* pszCaption, const char* pszText,
                              bool bAppModal);
};
