#include "app/TestOnlyScript.h"

#include "app/AppView.h"
#include "app/AppWnd.h"
#include "app/ViewSplitWnd.h"
#include "app/TBKApp.h"
#include "app/TBKDoc.h"
#include "app/club/TBKDB.h"
#include "app/views/lists/GridViewDlg.h"
#include "sash/gui/ListView.h"
#include "sash/gui/DialogScript.h"
#include "sash/gui/FileDialog.h"
#include "sash/gui/MenuLink.h"
#include "sash/gui/MRUList.h"
#include "sash/gui/Printer.h"
#include "sash/gui/QtText.h"
#include "sash/gui/ToolBar.h"
#include "sash/gui/UiScript.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <utility>
#include <vector>

// The toolkit's own first look at a key the window system delivers (the one
// its test library uses): the focus may claim the key, else the shortcuts
// (the menu bar's mnemonics, Alt and a letter) take it. True when one did.
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* pObject, ulong nTimestamp, int iKey,
                                               Qt::KeyboardModifiers eModifiers, const QString& strText,
                                               bool bAutoRepeat, ushort nCount);

namespace
{
// Time between steps: enough for posted commands and repaints to run.
constexpr int STEP_INTERVAL_MS = 60;

// The words must match exactly, capitals included; a word that is not listed here fails the check
// in RunStep and queues nothing.
const std::map<std::string, int> s_mapAnswers = {{"OK", IDOK}, {"YES", IDYES}, {"NO", IDNO}, {"CANCEL", IDCANCEL}};

// A menu text as the user reads it: without "&" and the key after "\t".
std::string PlainText(const QString& strText)
{
    // Cutting at the tab comes first and the "&" goes next, so "&Open...\tCtrl+O" becomes
    // "Open...".
    QString strPlain = strText.section('\t', 0, 0);
    strPlain.remove('&');
    return strPlain.toStdString();
}

// Compares plain texts and returns the first match in menu order, so of two items with the same
// text only the upper one can be reached; nullptr when none matches.
QAction* FindAction(const QList<QAction*>& lstActions, const std::string& strText)
{
    const auto it = std::find_if(lstActions.begin(), lstActions.end(),
                                 [&strText](const QAction* pAction) { return PlainText(pAction->text()) == strText; });
    return it != lstActions.end() ? *it : nullptr;
}

// The widget a key goes to: an open pop-up (a menu), as the window system
// sends it there, else the focus, else the main window. A modal dialog is
// made the active window first, as a window manager makes it when it opens,
// so that its controls take the focus.
QWidget* KeyTarget()
{
    if (QWidget* pPopup = QApplication::activePopupWidget())
        return pPopup->focusWidget() != nullptr ? pPopup->focusWidget() : pPopup;
    if (QWidget* pModal = QApplication::activeModalWidget(); pModal != nullptr && !pModal->isActiveWindow())
    {
        pModal->activateWindow();
        QCoreApplication::processEvents();
    }
    QWidget* pFocus = QApplication::focusWidget();
    return pFocus != nullptr ? pFocus : CTBKApp::This().AppWnd().Handle();
}

// The press goes to the shortcuts first, as the window system's does; the
// release goes where the focus is then: the press may have closed the
// widget it went to (Ctrl+F4 in a list). Each event has a time stamp of its
// own, as the window system's have: the message pump tells a new key from
// one passed on to a parent by it.
// A key of a dialog goes to the dialog's own focus (pDialog), which need not
// be the program's while the dialog is not yet active; a character key
// carries its text, as typing gives it.
void PressKey(const QKeySequence& rKeys, QWidget* pDialog = nullptr)
{
    static quint64 s_nTime = 1000;
    const auto Target = [pDialog]() -> QWidget* {
        if (pDialog == nullptr)
            return KeyTarget();
        return pDialog->focusWidget() != nullptr ? pDialog->focusWidget() : pDialog;
    };
    const QKeyCombination oKey = rKeys[0];
    const QString strText = rKeys.toString().size() == 1 ? rKeys.toString() : QString();
    QKeyEvent oPress(QEvent::KeyPress, oKey.key(), oKey.keyboardModifiers(), strText);
    oPress.setTimestamp(s_nTime += 10);
    if (!qt_sendShortcutOverrideEvent(Target(), static_cast<ulong>(oPress.timestamp()), oKey.key(),
                                      oKey.keyboardModifiers(), strText, false, 1))
        QCoreApplication::sendEvent(Target(), &oPress);
    if (QWidget* pTarget = Target(); pTarget != nullptr)
    {
        QKeyEvent oRelease(QEvent::KeyRelease, oKey.key(), oKey.keyboardModifiers(), strText);
        oRelease.setTimestamp(s_nTime += 10);
        QCoreApplication::sendEvent(pTarget, &oRelease);
    }
}

// What is done in a dialog before its button, in order: a text box given a
// text ("ID=TEXT"), a date box typed into ("ID=TEXT" on a date box: the
// text's characters as keys), a button clicked ("click=ID"), a sheet's page
// shown ("tab=LABEL"), a drop-down's entry picked ("choose=ID:TEXT") or a
// key pressed where its focus is ("key:SEQUENCE"); '_' in a text stands for
// a space.
struct DialogStep
{
    enum class Kind
    {
        FILL,
        CLICK,
        TAB,
        CHOOSE,
        KEY
    };
    Kind eKind;
    int iID;               // the control, or 0 for a key or a page
    std::string strText;   // its text, the page's label, or the key sequence
};
using DialogSteps = std::vector<DialogStep>;

DialogSteps ParseDialogSteps(std::istringstream& rWords)
{
    using Kind = DialogStep::Kind;
    DialogSteps vSteps;
    for (std::string strWord; rWords >> strWord;)
    {
        if (strWord.rfind("key:", 0) == 0)
        {
            vSteps.push_back({Kind::KEY, 0, strWord.substr(4)});
            continue;
        }
        const size_t nEquals = strWord.find('=');
        if (nEquals == std::string::npos)
            continue;
        const std::string strKey = strWord.substr(0, nEquals);
        std::string strValue = strWord.substr(nEquals + 1);
        std::replace(strValue.begin(), strValue.end(), '_', ' ');
        if (strKey == "click")
            vSteps.push_back({Kind::CLICK, std::atoi(strValue.c_str()), std::string()});
        else if (strKey == "tab")
            vSteps.push_back({Kind::TAB, 0, strValue});
        else if (strKey == "choose")
        {
            const size_t nColon = strValue.find(':');
            vSteps.push_back({Kind::CHOOSE, std::atoi(strValue.substr(0, nColon).c_str()),
                              nColon == std::string::npos ? std::string() : strValue.substr(nColon + 1)});
        }
        else
            vSteps.push_back({Kind::FILL, std::atoi(strKey.c_str()), strValue});
    }
    return vSteps;
}

// Only the controls the user can see: a sheet's other pages are hidden.
QWidget* ShownCtrl(QWidget* hDlg, int iID)
{
    for (QWidget* pCtrl : hDlg->findChildren<QWidget*>())
        if (CWnd::CtrlID(pCtrl) == iID && pCtrl->isVisible())
            return pCtrl;
    return nullptr;
}

void Fill(QWidget* hDlg, QWidget* pCtrl, const std::string& strText)
{
    if (auto* pBox = qobject_cast<QLineEdit*>(pCtrl))
        pBox->setText(QString::fromStdString(strText));
    else if (qobject_cast<QAbstractSpinBox*>(pCtrl) != nullptr)
    {
        pCtrl->setFocus(Qt::TabFocusReason);
        for (const char c : strText)
            PressKey(QKeySequence(QString(QChar(c))), hDlg);
    }
}

void ShowPage(QWidget* hDlg, const std::string& strLabel)
{
    if (auto* pTabs = hDlg->findChild<QTabWidget*>())
        for (int n = 0; n < pTabs->count(); ++n)
            if (QString(pTabs->tabText(n)).remove('&') == QString::fromStdString(strLabel))
                pTabs->setCurrentIndex(n);
}

// A click that opens a dialog runs the next queued dialog's steps on it.
void RunDialogSteps(QWidget* hDlg, const DialogSteps& vSteps)
{
    using Kind = DialogStep::Kind;
    for (const DialogStep& rStep : vSteps)
    {
        QWidget* pCtrl = rStep.iID != 0 ? ShownCtrl(hDlg, rStep.iID) : nullptr;
        if (rStep.eKind == Kind::KEY)
            PressKey(QKeySequence::fromString(QString::fromStdString(rStep.strText)), hDlg);
        else if (rStep.eKind == Kind::TAB)
            ShowPage(hDlg, rStep.strText);
        else if (rStep.eKind == Kind::FILL)
            Fill(hDlg, pCtrl, rStep.strText);
        else if (auto* pButton = qobject_cast<QAbstractButton*>(pCtrl); pButton != nullptr && rStep.eKind == Kind::CLICK)
            pButton->click();
        else if (auto* pCombo = qobject_cast<QComboBox*>(pCtrl); pCombo != nullptr && rStep.eKind == Kind::CHOOSE)
            pCombo->setCurrentIndex(pCombo->findText(QString::fromStdString(rStep.strText)));
    }
}

void QueueDialogButton(int iButtonID, const DialogSteps& vSteps)
{
    CDialogScript::Queue([iButtonID, vSteps](QWidget* hDlg) {
        RunDialogSteps(hDlg, vSteps);
        if (auto* pButton = qobject_cast<QAbstractButton*>(CWnd(hDlg).CtrlHandle(iButtonID)))
            pButton->click();
    });
}

// The list of the data view the main window shows, or null.
QTreeWidget* VisibleList()
{
    const CAppView* pView = CTBKApp::This().AppView();
    auto* pGrid = pView != nullptr ? dynamic_cast<CGridViewDlg*>(pView->SplitWnd().VisibleView()) : nullptr;
    return pGrid != nullptr ? qobject_cast<QTreeWidget*>(pGrid->Grid().Handle()) : nullptr;
}

// The tool bar's buttons by command, left to right.
std::string ToolBarOrder()
{
    const CToolBar* pBar = CTBKApp::This().AppWnd().ToolBar();
    if (pBar == nullptr || pBar->Handle() == nullptr)
        return std::string();
    // findChildren does not promise the order on screen, so the buttons are sorted by their x
    // position before their commands are listed.
    QList<QWidget*> lstButtons = pBar->Handle()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    std::sort(lstButtons.begin(), lstButtons.end(),
              [](const QWidget* pA, const QWidget* pB) { return pA->x() < pB->x(); });
    std::string strOrder;
    for (const QWidget* pButton : lstButtons)
    {
        // Children without a control ID stand for no command and are left out, so a script lists
        // command numbers only, with one space between them.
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
    // getenv gives a null pointer for an unset variable, which std::string must not be built from.
    // Unset and set to nothing both come out as an empty path.
    const char* pszPath = std::getenv(ENV_VAR);
    return pszPath != nullptr ? std::string(pszPath) : std::string();
}

CTestOnlyScript::CTestOnlyScript(const std::string& strPath) : m_nNext(0)
{
    // An unreadable file leaves no lines: the failure is logged here, and the first RunNext then
    // logs only "finished".
    std::ifstream oFile(strPath);
    if (!oFile)
        Log("cannot read " + strPath + ": FAILED");
    for (std::string strLine; std::getline(oFile, strLine);)
        m_vLines.push_back(strLine);
    // Passing this as the context drops the pending call if the driver is destroyed before the
    // time is up.
    QTimer::singleShot(STEP_INTERVAL_MS, this, &CTestOnlyScript::RunNext);
}

void CTestOnlyScript::RunNext()
{
    // A step acts on the whole club, as a user's first action does.
    CTBKApp::This().AwaitClub();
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
        CFileDialog::QueueAnswer({strArgs != "-", strArgs == "=" ? "" : strArgs.c_str()});
    else if (strVerb == "answer")
    {
        const auto it = s_mapAnswers.find(strArgs);
        Expect(it != s_mapAnswers.end(), "a message box answer", strArgs);
        if (it != s_mapAnswers.end())
            CUiScript::QueueMsgAnswer(it->second);
    }
    else if (strVerb == "printer")
        CUiScript::QueuePrinterAnswer({true, CPrinter::PDF_DRIVER, CPrinter::PDF_DRIVER, strArgs.c_str()});
    else if (strVerb == "dialog")
    {
        std::istringstream oWords(strArgs);
        std::string strButton;
        oWords >> strButton;
        const int iButton = strButton == "ok" ? IDOK : strButton == "cancel" ? IDCANCEL : std::atoi(strButton.c_str());
        QueueDialogButton(iButton, ParseDialogSteps(oWords));
    }
    else if (strVerb == "widen-column")
    {
        std::istringstream oArgs(strArgs);
        int nColumn = 0, nPixels = 0;
        oArgs >> nColumn >> nPixels;
        QTreeWidget* pList = VisibleList();
        Expect(pList != nullptr && nColumn >= 0 && nColumn < pList->columnCount(), "a list column", strArgs);
        if (pList != nullptr && nColumn >= 0 && nColumn < pList->columnCount())
            pList->header()->resizeSection(nColumn, pList->header()->sectionSize(nColumn) + nPixels);
    }
    else if (strVerb == "select")
    {
        CAppView* pView = rApp.AppView();
        auto* pList = pView != nullptr ? dynamic_cast<CGridViewDlg*>(pView->SplitWnd().VisibleView()) : nullptr;
        const int nItem = pList != nullptr ? pList->Grid().FindItem(strArgs.c_str(), false) : -1;
        Expect(nItem >= 0, "a row " + strArgs, "none");
        if (nItem >= 0)
            pList->Grid().Select(nItem);
    }
    else if (strVerb == "signal")
        std::ofstream(strArgs) << "";
    else if (strVerb == "wait-for")
    {
        constexpr int MAX_WAITS = 60000 / STEP_INTERVAL_MS;
        if (!std::ifstream(strArgs).good() && ++m_nWaits < MAX_WAITS)
        {
            --m_nNext;   // this step again, after the program has run a while
            return true;
        }
        Expect(m_nWaits < MAX_WAITS, strArgs + " within a minute", "no file");
        m_nWaits = 0;
    }
    else if (strVerb.rfind("expect-", 0) == 0)
        RunCheck(strVerb, strArgs);
    else
        Expect(false, "a known step", strVerb);
    return strVerb == "key" || strVerb == "menu" || strVerb == "close" || strVerb == "widen-column";
}

void CTestOnlyScript::RunCheck(const std::string& strVerb, const std::string& strArgs)
{
    CTBKApp& rApp = CTBKApp::This();
    if (strVerb == "expect-title")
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
    else if (strVerb == "expect-item")
    {
        std::istringstream oArgs(strArgs);
        int iCmdID = 0;
        oArgs >> iCmdID;
        std::string strText;
        std::getline(oArgs >> std::ws, strText);
        const QAction* pItem = CMenuLink::FindCmd(rApp.AppWnd().AppMenu().Handle(), iCmdID);
        const std::string strIs = pItem != nullptr ? PlainText(pItem->text()) : "no such item";
        Expect(strIs == strText, "command " + std::to_string(iCmdID) + " reading " + strText, strIs);
    }
    else if (strVerb == "expect-focus")
    {
        const QWidget* pFocus = QApplication::focusWidget();
        // A control's own parts (a combo box's text box) are the control.
        while (pFocus != nullptr && CWnd::CtrlID(pFocus) == 0 && !pFocus->isWindow())
            pFocus = pFocus->parentWidget();
        const std::string strIs = pFocus == nullptr ? "no focus" : std::to_string(CWnd::CtrlID(pFocus));
        Expect(strIs == strArgs, "the focus on control " + strArgs, strIs);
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
        const int nPending = CDialogScript::Pending() + CFileDialog::PendingAnswers() + CUiScript::PendingMsgAnswers() +
                             CUiScript::PendingPrinterAnswers();
        Expect(std::to_string(nPending) == strArgs, strArgs + " answers unused", std::to_string(nPending));
    }
    else if (strVerb == "expect-menu-item")
    {
        const auto* pMenu = qobject_cast<const QMenu*>(QApplication::activePopupWidget());
        const QAction* pItem = pMenu != nullptr ? pMenu->activeAction() : nullptr;
        const std::string strIs = pItem != nullptr ? PlainText(pItem->text()) : std::string("no open menu item");
        Expect(strIs == strArgs, "the menu item " + strArgs + " highlighted", strIs);
    }
    else if (strVerb == "expect-toolbar")
        Expect(ToolBarOrder() == strArgs, "tool bar " + strArgs, ToolBarOrder());
    else if (strVerb == "expect-message")
    {
        const std::vector<CUiScript::MsgRecord>& vShown = CUiScript::Messages();
        const std::string strLast = vShown.empty() ? std::string("no message") : std::string(vShown.back().strText);
        Expect(strLast.rfind(strArgs, 0) == 0, "a message starting " + strArgs, strLast);
    }
    else if (strVerb == "expect-file-start")
        Expect(strArgs == CFileDialog::LastStart().c_str(), "a file dialog starting at " + strArgs,
               CFileDialog::LastStart().c_str());
    else if (strVerb == "expect-clipboard")
    {
        const std::string strText = QGuiApplication::clipboard()->text().toStdString();
        Expect(strText == strArgs, "the clipboard holding " + strArgs, strText);
    }
    else if (strVerb == "expect-focus-list")
    {
        // The main window's focus, which is the keyboard's whenever the
        // window is active (an offscreen window may not be, after a dialog).
        const QWidget* pFocus = rApp.AppWnd().Handle()->focusWidget();
        Expect(pFocus != nullptr && pFocus == VisibleList(), "the focus in the visible list",
               pFocus != nullptr ? pFocus->metaObject()->className() : "nothing");
    }
    else if (strVerb == "expect-columns-fit")
    {
        // Every column on the list, the last whole: nothing to scroll to.
        QTreeWidget* pList = VisibleList();
        const QHeaderView* pHeader = pList != nullptr ? pList->header() : nullptr;
        const int nLast = pList != nullptr ? pList->columnCount() - 1 : -1;
        const QAbstractItemView* pView = pList;   // the tree view hides the measure
        const bool bFit = pHeader != nullptr && nLast >= 0 && pHeader->length() <= pList->viewport()->width() &&
                          pHeader->sectionSize(nLast) >= pView->sizeHintForColumn(nLast);
        Expect(bFit, "every column on the list",
               pHeader == nullptr ? std::string("no list")
                                  : std::to_string(pHeader->length()) + " of " +
                                        std::to_string(pList->viewport()->width()) + " pixels");
    }
    else
        Expect(false, "a known check", strVerb);
}

void CTestOnlyScript::Expect(bool bHeld, const std::string& strWhat, const std::string& strGot)
{
    // A failure is only written out; it neither stops the script nor changes what the program
    // does.
    if (!bHeld)
        Log("line " + std::to_string(m_nNext) + ": FAILED: expected " + strWhat + ", got " + strGot);
}

void CTestOnlyScript::Log(const std::string& strText) const
{
    std::fprintf(stderr, "test-only script: %s\n", strText.c_str());
    std::fflush(stderr);
}
