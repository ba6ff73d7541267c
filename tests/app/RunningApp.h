// The program as a test runs it: the application object with its settings
// file in a temporary directory, started as the entry point starts it and
// stopped as the user closes the main window. One at a time, after the
// toolkit's application object.
#pragma once

#include "app/AppRsc.h"
#include "app/AppView.h"
#include "app/TBKApp.h"
#include "app/TBKDoc.h"
#include "app/club/TBKDB.h"
#include "app/views/ViewDlg.h"
#include "quire/Field.h"
#include "quire/Row.h"
#include "sash/gui/DialogScript.h"
#include "sash/gui/FileDialog.h"
#include "sash/gui/PopupMenu.h"
#include "sash/gui/UiScript.h"

#include "support/QtApp.h"
#include "support/TempDir.h"

#include <QAbstractButton>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include <fstream>
#include <sstream>
#include <string>

// The first recent file's place in the File menu: New, Open, Save, Save As,
// Close, a separator, Open Database, Save To Database, Refresh, a separator.
constexpr int FIRST_RECENT = 10;

class CRunningApp
{
public:
    explicit CRunningApp(const std::string& strSettings) : m_oApp((QtApp(), CPath(strSettings.c_str())))
    {
        CUiScript::Reset();
        CFileDialog::ResetAnswers();
        CDialogScript::Reset();
    }
    ~CRunningApp()
    {
        if (m_oApp.AppWnd().Exists())
        {
            CUiScript::QueueMsgAnswer(IDNO);   // in case a club was left modified
            Stop();
        }
        CUiScript::Reset();
        CFileDialog::ResetAnswers();
        CDialogScript::Reset();
        ProcessEvents();
    }

    // The entry point's part: the show command, the command line, Open.
    // The club named is then whole, as the user's first action finds it,
    // unless bWholeClub is false (the members come first, the rest later).
    bool Start(int iCmdShow = SW_SHOWNORMAL, const char* pszCmdLine = "", bool bWholeClub = true)
    {
        m_oApp.CmdShow(iCmdShow);
        m_oApp.CmdLine(pszCmdLine);
        const bool bOpened = m_oApp.Open();
        if (bWholeClub)
            m_oApp.AwaitClub();
        ProcessEvents();
        return bOpened;
    }
    // The user closes the main window; then the framework's Close.
    void Stop()
    {
        m_oApp.AppWnd().SendMessage(WM_CLOSE);
        ProcessEvents();
        if (!m_oApp.AppWnd().Exists())
            m_oApp.Close();
    }

    CTBKApp& App() { return m_oApp; }
    CTBKCmds& Cmds() { return m_oApp.AppCmds(); }
    CAppWnd& Wnd() { return m_oApp.AppWnd(); }
    CFrameMenu& Menu() { return m_oApp.AppWnd().AppMenu(); }
    CTBKDoc* Doc() { return m_oApp.ClubDoc(); }
    CViewSplitWnd& Split() { return m_oApp.AppView()->SplitWnd(); }

    void Run(int iCmdID)
    {
        Cmds().Execute(iCmdID);
        ProcessEvents();
    }
    // The club details dialog that a new club opens with, cancelled.
    static void CancelClubDetails()
    {
        CDialogScript::Queue([](QWidget* hDlg) {
            if (auto* pCancel = qobject_cast<QAbstractButton*>(CWnd(hDlg).CtrlHandle(IDCANCEL)))
                pCancel->click();
        });
    }
    // New, with its club details cancelled.
    void NewClub()
    {
        CancelClubDetails();
        Run(ID_FILE_NEW);
    }
    std::string Title() { return Wnd().Title().c_str(); }
    // The menu bar's fourth pop-up.
    std::string DataMenuName() { return Menu().ItemText(MENU_POS_DATA).c_str(); }
    std::string StatusHint() { return Wnd().AppStatusBar().HintBar().Hint().c_str(); }

    // A change in the club, as an Add in a view makes one.
    void AddMember(const char* pszSurname)
    {
        CMembers& rMembers = Doc()->DB().m_oMembers;
        std::unique_ptr<CRow> pRow = rMembers.CreateRow();
        (*pRow)[CMembers::SURNAME] = pszSurname;
        CRow& rRow = *pRow;
        rMembers.InsertRow(rRow, true);
        if (rRow.InTable())
            pRow.release();
    }

    static void AnswerFile(const std::string& strPath) { CFileDialog::QueueAnswer({true, strPath.c_str()}); }
    static std::string LastMessage()
    {
        const auto& vMessages = CUiScript::Messages();
        return vMessages.empty() ? std::string() : std::string(vMessages.back().strText.c_str());
    }
    static std::string Bytes(const std::string& strPath)
    {
        std::ifstream oFile(strPath, std::ios::binary);
        std::stringstream oBytes;
        oBytes << oFile.rdbuf();
        return oBytes.str();
    }

private:
    CTBKApp m_oApp;   // the program
};
