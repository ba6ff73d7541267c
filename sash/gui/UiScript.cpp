/*
 * Answers message boxes and printer choices from queues filled beforehand, so that code which asks
 * the user can run without one. MessageBox takes the oldest queued answer and records what would
 * have been shown; with an empty queue it opens a real box. NextPrinterAnswer works alike but
 * leaves the fallback to its caller. All the functions share one Script object, so answers left
 * over reach later callers until Reset clears them.
 */
#include "sash/gui/UiScript.h"

#include "sash/gui/QtText.h"
#include "sash/gui/WinDefs.h"

#include <QMessageBox>

#include <deque>

namespace
{
struct Script
{
    std::deque<int> dqMsgAnswers;                            // answers for the next message boxes
    std::vector<CUiScript::MsgRecord> vMessages;             // what the scripted boxes showed
    std::deque<CUiScript::PrinterAnswer> dqPrinterAnswers;   // answers for the next printer choices
};

Script& TheScript()
{
    // Made on first use and shared by the whole process.
    static Script s_oScript;
    return s_oScript;
}

QMessageBox::Icon Icon(CUiScript::MsgKind eKind)
{
    switch (eKind)
    {
    case CUiScript::MsgKind::ALERT:
        return QMessageBox::Warning;
    case CUiScript::MsgKind::NOTIFY:
        return QMessageBox::Information;
    case CUiScript::MsgKind::QUERY:
        return QMessageBox::Question;
    case CUiScript::MsgKind::FATAL:
        return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}
}   // namespace

void CUiScript::QueueMsgAnswer(int nAnswer)
{
    TheScript().dqMsgAnswers.push_back(nAnswer);
}

int CUiScript::PendingMsgAnswers()
{
    return static_cast<int>(TheScript().dqMsgAnswers.size());
}

const std::vector<CUiScript::MsgRecord>& CUiScript::Messages()
{
    // This is the live list, not a copy: later scripted boxes add to it and Reset empties it.
    return TheScript().vMessages;
}

void CUiScript::QueuePrinterAnswer(const PrinterAnswer& rAnswer)
{
    TheScript().dqPrinterAnswers.push_back(rAnswer);
}

int CUiScript::PendingPrinterAnswers()
{
    return static_cast<int>(TheScript().dqPrinterAnswers.size());
}

void CUiScript::Reset()
{
    Script& rScript = TheScript();
    rScript.dqMsgAnswers.clear();
    rScript.vMessages.clear();
    rScript.dqPrinterAnswers.clear();
}

int CUiScript::MessageBox(QWidget* pOwner, MsgKind eKind, const char* pszCaption, const char* pszText, bool bAppModal)
{
    Script& rScript = TheScript();
    if (rScript.dqMsgAnswers.empty())
        return ShowMessageBox(pOwner, eKind, pszCaption, pszText, bAppModal);
    const int nAnswer = rScript.dqMsgAnswers.front();
    rScript.dqMsgAnswers.pop_front();
    // Only scripted boxes are recorded; one really shown returns before this.
    rScript.vMessages.push_back({eKind, pszCaption, pszText, nAnswer});
    return nAnswer;
}

bool CUiScript::NextPrinterAnswer(PrinterAnswer& rAnswer)
{
    Script& rScript = TheScript();
    if (rScript.dqPrinterAnswers.empty())
        return false;
    rAnswer = rScript.dqPrinterAnswers.front();
    rScript.dqPrinterAnswers.pop_front();
    return true;
}

int CUiScript::ShowMessageBox(QWidget* pOwner, MsgKind eKind, const char* pszCaption, const char* pszText,
                              bool bAppModal)
{
    const bool bQuery = eKind == MsgKind::QUERY;
    QMessageBox oBox(Icon(eKind), ToQString(pszCaption), ToQString(pszText),
                     bQuery ? QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel : QMessageBox::Ok, pOwner);
    // Window modality blocks only the owner's windows, so a box without an owner has to block the
    // whole application.
    oBox.setWindowModality(bAppModal || pOwner == nullptr ? Qt::ApplicationModal : Qt::WindowModal);
    // Escape on a query counts as Cancel and gives IDCANCEL, so it is never taken for a yes or a
    // no.
    oBox.setEscapeButton(bQuery ? QMessageBox::Cancel : QMessageBox::Ok);
    switch (oBox.exec())
    {
    case QMessageBox::Yes:
        return IDYES;
    case QMessageBox::No:
        return IDNO;
    case QMessageBox::Cancel:
        return IDCANCEL;
    // The OK button ends here, as does any result other than the three above.
    default:
        return IDOK;
    }
}
