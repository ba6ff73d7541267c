// The entry point when no toolkit application exists yet: it makes one,
// and the toolkit's own options never reach the program's command line.
#include "sash/gui/SashMain.h"
#include "sash/core/ClipboardService.h"
#include "sash/core/TraceLog.h"
#include "sash/gui/App.h"
#include "sash/gui/PopupWnd.h"
#include "sash/gui/UiScript.h"
#include "sash/gui/Wnd.h"

#include "support/ChildProcess.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// Notes what OnOpen can see at that moment, since the toolkit application and the clipboard
// service are gone again by the time SashMain returns. The initial values differ from what a
// successful start records, so an OnOpen that never ran shows up.
class CNoWindowApp : public CApp
{
public:
    CNoWindowApp() : CApp(NoWindow()) {}
    ~CNoWindowApp() override { CUiScript::Reset(); }
    bool OnOpen() override
    {
        m_strCmdLine2 = CmdLine().c_str();
        m_bToolkit = QCoreApplication::instance() != nullptr;
        m_nCmdShow = CmdShow();
        m_bClipboard = CClipboardService::Installed() != nullptr;
        // Declines to go on, so no message loop has to be ended. The tests expect SashMain to
        // return 0 all the same.
        return false;
    }
    // CApp wants a window reference while the object is still being built, so this is a static
    // function with a static window. That window is never created.
    static CWnd& NoWindow()
    {
        static CWnd s_oNone;
        return s_oNone;
    }

    std::string m_strCmdLine2;   // the command line OnOpen saw
    bool m_bToolkit = false;     // a toolkit application existed in OnOpen
    int m_nCmdShow = -1;         // the show command OnOpen saw
    bool m_bClipboard = false;   // a clipboard service was installed in OnOpen
};
}   // namespace

// Runs first: no toolkit application exists in this program yet.
TEST(SashMainTest, OpenWithoutToolkitFailsWithTheFatalMessage)
{
    ASSERT_EQ(QCoreApplication::instance(), nullptr);
    CNoWindowApp oApp;
    // Queued before Open, because the fatal message needs its answer while Open is still running.
    CUiScript::QueueMsgAnswer(IDOK);
    EXPECT_FALSE(oApp.Open());
    ASSERT_EQ(CUiScript::Messages().size(), 1u);
    EXPECT_EQ(CUiScript::Messages()[0].eKind, CUiScript::MsgKind::FATAL);
    EXPECT_STREQ(CUiScript::Messages()[0].strText, "Failed to initialise Qt");
    EXPECT_STRNE(CUiScript::Messages()[0].strCaption, "") << "captioned with the title Open set";
    EXPECT_TRUE(oApp.m_strCmdLine2.empty()) << "OnOpen is not reached";
}

// Qt takes "-platform offscreen" out of the arguments, the program name is dropped, and the
// remaining "My" and "Club.tbk" are joined with one space.
TEST(SashMainTest, ToolkitOptionsAreRemovedBeforeTheCommandLineIsStored)
{
    ASSERT_EQ(QCoreApplication::instance(), nullptr);
    CNoWindowApp oApp;
    std::vector<std::string> vArgs = {"pitchlore", "-platform", "offscreen", "My", "Club.tbk"};
    // These pointers lead into the strings of vArgs, which must not change while they are in use.
    // The closing null is not counted: five arguments, six pointers.
    std::vector<char*> vArgv;
    for (std::string& strArg : vArgs)
        vArgv.push_back(strArg.data());
    vArgv.push_back(nullptr);
    EXPECT_EQ(SashMain(static_cast<int>(vArgs.size()), vArgv.data()), 0);
    EXPECT_TRUE(oApp.m_bToolkit);
    EXPECT_EQ(oApp.m_strCmdLine2, "My Club.tbk");
    EXPECT_EQ(oApp.m_nCmdShow, SW_SHOWNORMAL);
    EXPECT_TRUE(oApp.m_bClipboard);
    EXPECT_EQ(CClipboardService::Installed(), nullptr) << "the service goes with the toolkit";
    EXPECT_EQ(QCoreApplication::instance(), nullptr) << "the entry point's toolkit application is gone";
    CTraceLog::Uninstall();
}

// The command line names a file: its bytes are the system's own, whatever
// the program's text could hold.
TEST(SashMainTest, TheCommandLineKeepsTheSystemsBytes)
{
    ASSERT_EQ(QCoreApplication::instance(), nullptr);
    CNoWindowApp oApp;
    const std::string strPath = "/home/zo\xC3\xAB/\xE6\x97\xA5\xE6\x9C\xAC.tbk";   // /home/zoë/日本.tbk
    std::vector<std::string> vArgs = {"pitchlore", "-platform", "offscreen", strPath};
    std::vector<char*> vArgv;
    for (std::string& strArg : vArgs)
        vArgv.push_back(strArg.data());
    vArgv.push_back(nullptr);
    EXPECT_EQ(SashMain(static_cast<int>(vArgs.size()), vArgv.data()), 0);
    EXPECT_EQ(oApp.m_strCmdLine2, strPath);
    CTraceLog::Uninstall();
}

// With no display the toolkit cannot start: one line says so, and the
// program ends with status 1, before anything of its own has started.
TEST(SashMainTest, WithoutADisplayTheProgramSaysItNeedsOneAndEndsWithStatusOne)
{
    ASSERT_EQ(QCoreApplication::instance(), nullptr);
    CTempDir oDir;
    const std::string strErr = oDir.File("stderr.txt");
    const char* const apszDisplays[] = {nullptr, ":9999"};   // none, and one that is not there
    for (const char* pszDisplay : apszDisplays)
    {
        SCOPED_TRACE(pszDisplay != nullptr ? pszDisplay : "no DISPLAY");
        const int nExit = CChildProcess::Run([&] {
            if (std::freopen(strErr.c_str(), "w", stderr) == nullptr)
                return 99;
            unsetenv("QT_QPA_PLATFORM");
            unsetenv("WAYLAND_DISPLAY");
            if (pszDisplay != nullptr)
                setenv("DISPLAY", pszDisplay, 1);
            else
                unsetenv("DISPLAY");
            CNoWindowApp oApp;
            std::string strName = "/usr/bin/pitchlore";
            char* argv[] = {strName.data(), nullptr};
            SashMain(1, argv);
            return oApp.m_strCmdLine2.empty() ? 98 : 97;   // not reached
        });
        EXPECT_EQ(nExit, 1);
        std::ifstream oErr(strErr);
        std::stringstream oText;
        oText << oErr.rdbuf();
        EXPECT_EQ(oText.str(), "pitchlore: cannot start: it needs a graphical session, and no display was found\n");
    }
}

// The application's own window is still NoWindow; m_oWnd is created beside it and left open. As a
// member of oApp it outlives SashMain, so the checks can see that its native window was destroyed
// while the object itself lived on.
TEST(SashMainTest, WindowsStillOpenAtTheEndGoBeforeTheToolkit)
{
    class CWindowApp : public CNoWindowApp
    {
    public:
        bool OnOpen() override
        {
            m_bCreated = m_oWnd.Create();
            return false;
        }
        class CMainWnd : public CPopupWnd
        {
        public:
            void GetClassParams(ClassParams& rParams) override
            {
                CPopupWnd::GetClassParams(rParams);
                rParams.pszClassName = "MainWnd";
            }
            void OnNCDestroy() override
            {
                // Set in the object rather than read from the handle, so the test knows the
                // message really arrived.
                m_bEnded = true;
                CPopupWnd::OnNCDestroy();
            }
            bool m_bEnded = false;   // WM_NCDESTROY arrived
        };
        CMainWnd m_oWnd;   // the main window, a member as in a real program
        bool m_bCreated = false;
    };
    ASSERT_EQ(QCoreApplication::instance(), nullptr);
    CWindowApp oApp;
    std::string strName = "pitchlore";
    char* argv[] = {strName.data(), nullptr};
    EXPECT_EQ(SashMain(1, argv), 0);
    EXPECT_TRUE(oApp.m_bCreated);
    EXPECT_TRUE(oApp.m_oWnd.m_bEnded);
    EXPECT_EQ(oApp.m_oWnd.Handle(), nullptr);
    CTraceLog::Uninstall();
}
