#include "app/TestOnlyScript.h"

#include "app/AppWnd.h"
#include "app/TBKApp.h"
#include "app/TBKDoc.h"
#include "app/club/TBKDB.h"
#include "sash/gui/DialogScript.h"
#include "sash/gui/FileDialog.h"
#include "sash/gui/MRUList.h"
#include "sash/gui/Printer.h"
#include "sash/gui/QtText.h"
#include "sash/gui/ToolBar.h"
#include "sash/gui/UiScript.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <utility>
#include <vector>

namespace
{
// Time between steps: enough for posted commands and repaints to run.
constexpr int STEP_INTERVAL_MS = 60;

const std::map<std::string, int> s_mapAnswers = {{"OK", IDOK}, {"YES", IDYES}, {"NO", IDNO}, {"CANCEL", IDCANCEL}};

// A menu text as the user reads it: without "&" and the key after "\t".
std::string PlainText(const QString& strText)
{
    QString strPlain = strText.section('\t', 0, 0);
    strPlain.remove('&');
    return strPlain.toStdString();
}

QAction* FindAction(const QList<QAction*>& lstActions, const std::string& strText)
{
    const auto it = std::find_if(lstActions.begin(), lstActions.end(),
                                 [&strText](const QAction* pAction) { return PlainText(pAction->text()) == strText; });
    return it != lstActions.end() ? *it : nullptr;
}

// The widget a key goes to: the focus, else the main window.
QWidget* KeyTarget()
{
    QWidget* pFocus = QApplication::focusWidget();
    return pFocus != nullptr ? pFocus : CTBKApp::This().AppWnd().Handle();
}

// The release goes where the focus is then: the press may have closed the
// widget it went to (Ctrl+F4 in a list). Each event has a time stamp of its
// own, as the window system's have: the message pump tells a new key from
// one passed on to a parent by it.
void PressKey(const QKeySequence& rKeys)
{
    static quint64 s_nTime = 1000;
    const QKeyCombination oKey = rKeys[0];
    QKeyEvent oPress(QEvent::KeyPress, oKey.key(), oKey.keyboardModifiers());
    oPress.setTimestamp(s_nTime += 10);
    QCoreApplication::sendEvent(KeyTarget(), &oPress);
    if (QWidget* pTarget = KeyTarget(); pTarget != nullptr)
    {
        QKeyEvent oRelease(QEvent::KeyRelease, oKey.key(), oKey.keyboardModifiers());
        oRelease.setTimestamp(s_nTime += 10);
        QCoreApplication::sendEvent(pTarget, &oRelease);
    }
}

// What to do in a dialog before its button, as "ID=TEXT", "click=ID",
// "tab=LABEL" and "choose=ID:TEXT" words; '_' in a text stands for a space.
struct DialogStep
{
    std::string strKind;   // "fill", "click", "tab" or "choose"
    int iID;
    QString strText;
};
using DialogSteps = std::vector<DialogStep>;

DialogSteps ParseSteps(std::istringstream& rWords)
{
    DialogSteps vSteps;
    for (std::string strWord; rWords >> strWord;)
    {
        const size_t nEquals = strWord.find('=');
        if (nEquals == std::string::npos)
            continue;
        const std::string strKey = strWord.substr(0, nEquals);
        std::string strValue = strWord.substr(nEquals + 1);
        std::replace(strValue.begin(), strValue.end(), '_', ' ');
        if (strKey == "click")
            vSteps.push_back({strKey, std::atoi(strValue.c_str()), QString()});
        else if (strKey == "tab")
            vSteps.push_back({strKey, 0, QString::fromStdString(strValue)});
        else if (strKey == "choose")
        {
            const size_t nColon = strValue.find(':');
            vSteps.push_back({strKey, std::atoi(strValue.substr(0, nColon).c_str()),
                              QString::fromStdString(nColon == std::string::npos ? "" : strValue.substr(nColon + 1))});
        }
        else
            vSteps.push_back({"fill", std::atoi(strKey.c_str()), QString::fromStdString(strValue)});
    }
    return vSteps;
}

// Only the controls the user can see: a sheet's other pages are hidden.
template <class TWidget>
TWidget* Shown(QWidget* hDlg, int iID)
{
    for (TWidget* pCtrl : hDlg->findChildren<TWidget*>())
        if (CWnd::CtrlID(pCtrl) == iID && pCtrl->isVisible())
            return pCtrl;
    return nullptr;
}

void RunDialogStep(QWidget* hDlg, const DialogStep& rStep)
{
    if (rStep.strKind == "fill")
    {
        if (auto* pBox = Shown<QLineEdit>(hDlg, rStep.iID))
            pBox->setText(rStep.strText);
    }
    else if (rStep.strKind == "click")
    {
        if (auto* pButton = Shown<QAbstractButton>(hDlg, rStep.iID))
            pButton->click();
    }
    else if (rStep.strKind == "choose")
    {
        if (auto* pCombo = Shown<QComboBox>(hDlg, rStep.iID))
            pCombo->setCurrentIndex(pCombo->findText(rStep.strText));
    }
    else if (auto* pTabs = hDlg->findChild<QTabWidget*>())
    {
        for (int n = 0; n < pTabs->count(); ++n)
            if (QString(pTabs->tabText(n)).remove('&') == rStep.strText)
                pTabs->setCurrentIndex(n);
    }
}

void QueueDialogButton(int iButtonID, const DialogSteps& vSteps)
{
    CDialogScript::Queue([iButtonID, vSteps](QWidget* hDlg) {
        for (const DialogStep& rStep : vSteps)
            RunDialogStep(hDlg, rStep);
        if (auto* pButton = qobject_cast<QAbstractButton*>(CWnd(hDlg).CtrlHandle(iButtonID)))
            pButton->click();
    });
}

// The tool bar's buttons by command, left to right.
std::string ToolBarOrder()
{
    const CToolBar* pBar = CTBKApp::This().AppWnd().ToolBar();
    if (pBar == nullptr || pBar->Handle() == nullptr)
        return std::string();
    QList<QWidget*> lstButtons = pBar->Handle()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    std::sort(lstButtons.begin(), lstButtons.end(),
              [](const QWidget* pA, const QWidget* pB) { return pA->x() < pB->x(); });
    std::string strOrder;
    for (const QWidget* pButton : lstButtons)
    {
        if (CWnd::CtrlID(pButton) == 0)
            continue;
        if (!strOrder.empty())
            strOrder += ' ';
        strOrder += std::to_string(CWnd::CtrlID(pButton));
    }
    return strOrder;
}
}   // namespace

std::string CTestOnlyScript::ScriptPath()
{
    const char* pszPath = std::getenv(ENV_VAR);
    return pszPath != nullptr ? std::string(pszPath) : std::string();
}

CTestOnlyScript::CTestOnlyScript(const std::string& strPath) : m_nNext(0)
{
    std::ifstream oFile(strPath);
    if (!oFile)
        Log("cannot read " + strPath + ": FAILED");
    for (std::string strLine; std::getline(oFile, strLine);)
        m_vLines.push_back(strLine);
    QTimer::singleShot(STEP_INTERVAL_MS, this, &CTestOnlyScript::RunNext);
}

void CTestOnlyScript::RunNext()
{
    while (m_nNext < m_vLines.size())
    {
        const std::string& strLine = m_vLines[m_nNext++];
        if (strLine.empty() || strLine[0] == '#')
            continue;
        const size_t nSpace = strLine.find(' ');
        const std::string strVerb = strLine.substr(0, nSpace);
        const std::string strArgs = nSpace == std::string::npos ? std::string() : strLine.substr(nSpace + 1);
        Log("line " + std::to_string(m_nNext) + ": " + strLine);
        // A step that hands control to the program waits for it before the next.
        if (RunStep(strVerb, strArgs))
        {
            QTimer::singleShot(STEP_INTERVAL_MS, this, &CTestOnlyScript::RunNext);
            return;
        }
    }
    Log("finished");
}

bool CTestOnlyScript::RunStep(const std::string& strVerb, const std::string& strArgs)
{
    CTBKApp& rApp = CTBKApp::This();
    if (strVerb == "key")
        PressKey(QKeySequence::fromString(QString::fromStdString(strArgs)));
    else if (strVerb == "menu")
    {
        const size_t nSep = strArgs.find('>');
        auto* pWindow = qobject_cast<QMainWindow*>(rApp.AppWnd().Handle());
        QAction* pTop =
            pWindow != nullptr ? FindAction(pWindow->menuBar()->actions(), strArgs.substr(0, nSep)) : nullptr;
        QAction* pItem = pTop != nullptr && pTop->menu() != nullptr && nSep != std::string::npos
                             ? FindAction(pTop->menu()->actions(), strArgs.substr(nSep + 1))
                             : nullptr;
        Expect(pItem != nullptr && pItem->isEnabled(), "an enabled menu item " + strArgs, "none");
        if (pItem != nullptr && pItem->isEnabled())
            pItem->trigger();
    }
    else if (strVerb == "close")
        rApp.AppWnd().Handle()->close();
    else if (strVerb == "file")
        CFileDialog::QueueAnswer({strArgs != "-", strArgs.c_str()});
    else if (strVerb == "answer")
    {
        const auto it = s_mapAnswers.find(strArgs);
        Expect(it != s_mapAnswers.end(), "a message box answer", strArgs);
        if (it != s_mapAnswers.end())
            CUiScript::QueueMsgAnswer(it->second);
    }
    else if (strVerb == "dialog")
    {
        std::istringstream oWords(strArgs);
        std::string strButton;
        oWords >> strButton;
        QueueDialogButton(strButton == "ok" ? IDOK : IDCANCEL, ParseSteps(oWords));
    }
    else if (strVerb == "printer")
        CUiScript::QueuePrinterAnswer({true, "PDF", CPrinter::PDF_DRIVER, strArgs.c_str()});
    else if (strVerb == "expect-title")
    {
        const std::string strTitle = rApp.AppWnd().Handle()->windowTitle().toStdString();
        Expect(strTitle == strArgs, "title " + strArgs, strTitle);
    }
    else if (strVerb == "expect-path")
    {
        const CTBKDoc* pDoc = rApp.ClubDoc();
        const std::string strIs = pDoc == nullptr ? "no club" : pDoc->Path().c_str();
        Expect(strIs == strArgs, "the club at " + strArgs, strIs);
    }
    else if (strVerb == "expect-recent")
    {
        std::istringstream oArgs(strArgs);
        int nNumber = 0;
        oArgs >> nNumber;
        std::string strPath;
        std::getline(oArgs >> std::ws, strPath);
        const CMRUList& rRecent = rApp.AppCmds().MRUList();
        const std::string strIs =
            nNumber >= 1 && nNumber <= rRecent.Count() ? rRecent.Path(nNumber - 1).c_str() : "no such entry";
        Expect(strIs == strPath, "recent file " + std::to_string(nNumber) + " " + strPath, strIs);
    }
    else if (strVerb == "expect-enabled")
    {
        std::istringstream oArgs(strArgs);
        int iCmdID = 0;
        bool bEnabled = false;
        oArgs >> iCmdID >> bEnabled;
        const bool bIs = rApp.AppWnd().AppMenu().IsItemEnabled(iCmdID);
        Expect(bIs == bEnabled, "command " + std::to_string(iCmdID) + (bEnabled ? " enabled" : " greyed"),
               bIs ? "enabled" : "greyed");
    }
    else if (strVerb == "expect-modified")
    {
        const CTBKDoc* pDoc = rApp.ClubDoc();
        const std::string strIs = pDoc == nullptr ? "no club" : pDoc->Modified() ? "1" : "0";
        Expect(strIs == strArgs, "modified " + strArgs, strIs);
    }
    else if (strVerb == "expect-members")
    {
        const CTBKDoc* pDoc = rApp.ClubDoc();
        const std::string strIs = pDoc == nullptr ? "no club" : std::to_string(pDoc->DB().m_oMembers.RowCount());
        Expect(strIs == strArgs, strArgs + " members", strIs);
    }
    else if (strVerb == "expect-pending")
    {
        const int nPending = CDialogScript::Pending() + CFileDialog::PendingAnswers() + CUiScript::PendingMsgAnswers();
        Expect(std::to_string(nPending) == strArgs, strArgs + " answers unused", std::to_string(nPending));
    }
    else if (strVerb == "expect-toolbar")
        Expect(ToolBarOrder() == strArgs, "tool bar " + strArgs, ToolBarOrder());
    else
        Expect(false, "a known step", strVerb);
    return strVerb == "key" || strVerb == "menu" || strVerb == "close";
}

void CTestOnlyScript::Expect(bool bHeld, const std::string& strWhat, const std::string& strGot)
{
    if (!bHeld)
        Log("line " + std::to_string(m_nNext) + ": FAILED: expected " + strWhat + ", got " + strGot);
}

void CTestOnlyScript::Log(const std::string& strText) const
{
    std::fprintf(stderr, "test-only script: %s\n", strText.c_str());
    std::fflush(stderr);
}
