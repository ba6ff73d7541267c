/*
 * Checks the application object and its entry point, the message boxes, the command line, the
 * application timer and the message loop with its filters. SashMain is given no application, so a
 * test constructs one before calling it and afterwards reads what its hooks recorded. Message
 * boxes take their answers from CUiScript, a static queue that the fixture clears around each
 * test. In the loop tests the filters, window and thread write to one shared vector, whose order
 * is the expected result; a test that enters a loop also has to see to the quit message that ends
 * it.
 */
#include "sash/gui/App.h"
#include "sash/gui/MsgFilter.h"
#include "sash/gui/MsgThread.h"
#include "sash/gui/PopupWnd.h"
#include "sash/gui/SDIApp.h"
#include "sash/gui/SDIDoc.h"
#include "sash/gui/SashMain.h"
#include "sash/gui/Toolkit.h"
#include "sash/gui/UiScript.h"
#include "sash/gui/View.h"

#include "support/QtApp.h"
#include "support/ReportCapture.h"

#include <gtest/gtest.h>

#include <QTimer>

#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

namespace
{
class AppTest : public testing::Test
{
protected:
    void SetUp() override
    {
        QtApp();
        CUiScript::Reset();
    }
    void TearDown() override
    {
        CUiScript::Reset();
        // Events still queued are handled here and not in the loop of a later test.
        ProcessEvents();
    }
};

// Records what the entry point did with it.
class CRecordingApp : public CTestApp
{
public:
    explicit CRecordingApp(bool bOpenResult) : m_bOpenResult(bOpenResult) {}

    bool OnOpen() override
    {
        m_vCalls.push_back("OnOpen");
        // Copied now because the entry point clears both again: after SashMain returns, CmdLine
        // and Title are empty.
        m_strCmdLineSeen = CmdLine().c_str();
        m_strTitleSeen = Title().c_str();
        // The timer can fire only once the loop is running, so a "Run" entry proves that the loop
        // was entered. The quit it posts is what lets SashMain return; a failed open needs none
        // from here.
        if (m_bOpenResult)
            QTimer::singleShot(0, [this] {
                m_vCalls.push_back("Run");
                MsgThread().PostQuitMessage(0);
            });
        return m_bOpenResult;
    }
    bool OnClose() override
    {
        m_vCalls.push_back("OnClose");
        return true;
    }

    bool m_bOpenResult;                  // what OnOpen answers
    std::vector<std::string> m_vCalls;   // the hooks called, in order
    std::string m_strCmdLineSeen;        // the command line OnOpen saw
    std::string m_strTitleSeen;          // the title OnOpen saw
};

// Calls the entry point as the system would call main. The arguments are taken by value because
// argv needs writable strings that live through the call; the closing null pointer is not counted
// in argc.
int RunMain(std::vector<std::string> vArgs)
{
    std::vector<char*> vArgv;
    for (std::string& strArg : vArgs)
        vArgv.push_back(strArg.data());
    vArgv.push_back(nullptr);
    return SashMain(static_cast<int>(vArgs.size()), vArgv.data());
}
}   // namespace

TEST_F(AppTest, OpenFailingStillClosesAndExitsWithZero)
{
    CRecordingApp oApp(false);
    EXPECT_EQ(RunMain({"pitchlore", "club.tbk"}), 0);
    EXPECT_EQ(oApp.m_vCalls, (std::vector<std::string>{"OnOpen", "OnClose"}));
    EXPECT_TRUE(oApp.MsgThread().QuitPosted()) << "a failed open posts the quit message";
    EXPECT_TRUE(oApp.Title().Empty());
    EXPECT_TRUE(oApp.CmdLine().Empty());
}

TEST_F(AppTest, OpenSucceedingRunsTheLoopUntilQuitThenCloses)
{
    CRecordingApp oApp(true);
    EXPECT_EQ(RunMain({"pitchlore"}), 0);
    EXPECT_EQ(oApp.m_vCalls, (std::vector<std::string>{"OnOpen", "Run", "OnClose"}));
}

TEST_F(AppTest, EntryPointJoinsTheArgumentsAndSetsTheTitleFromTheExecutable)
{
    CRecordingApp oApp(false);
    // The program's name is left out and the rest is joined with single spaces, so a path with a
    // space in it survives even when it arrives unquoted as two arguments.
    RunMain({"pitchlore", "/home/sec/My", "Club.tbk"});
    EXPECT_EQ(oApp.m_strCmdLineSeen, "/home/sec/My Club.tbk");
    // The title comes from the file that is really running, not from argv[0], which is "pitchlore"
    // here. The link is read through Linux's /proc.
    std::string strExe = std::filesystem::read_symlink("/proc/self/exe").filename().string();
    // toupper is undefined for negative values other than EOF, hence the step through unsigned
    // char.
    for (char& c : strExe)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_EQ(oApp.m_strTitleSeen, strExe) << "the executable's name, upper-cased";
    EXPECT_EQ(oApp.CmdShow(), SW_SHOWNORMAL);
}

// The minor number counts only when the major numbers are equal: 7.0 satisfies 6.4 although 0 is
// less than 4, and 3.99 does not satisfy 4.71.
TEST_F(AppTest, ToolkitVersionCheck)
{
    struct Case
    {
        unsigned nMajor, nMinor, nNeedMajor, nNeedMinor;
        bool bAccepted;
    };
    const Case aCases[] = {
        {4, 70, 4, 71, false}, {4, 71, 4, 71, true}, {4, 72, 4, 71, true}, {5, 80, 4, 71, true},
        {3, 99, 4, 71, false}, {6, 3, 6, 4, false},  {6, 4, 6, 4, true},   {7, 0, 6, 4, true},
    };
    for (const Case& c : aCases)
    {
        SCOPED_TRACE(std::to_string(c.nMajor) + "." + std::to_string(c.nMinor));
        EXPECT_EQ(CToolkit::VersionAtLeast(c.nMajor, c.nMinor, c.nNeedMajor, c.nNeedMinor), c.bAccepted);
    }
    const CToolkit oToolkit;
    EXPECT_TRUE(oToolkit.IsLoaded());
    EXPECT_TRUE(CToolkit::VersionAtLeast(oToolkit.Major(), oToolkit.Minor(), CToolkit::RequiredMajor(),
                                         CToolkit::RequiredMinor()))
        << "the run-time toolkit the tests use is the one the program was built for";
}

TEST_F(AppTest, MessageBoxesAreCaptionedFormattedAndAnsweredThroughTheScript)
{
    CTestApp oApp;
    CPopupWnd oWnd;
    struct Case
    {
        const char* pszName;
        // Takes both the application and the window, so one table can hold the calls of either. A
        // lambda converts to this plain pointer only while it captures nothing.
        int (*pfnShow)(CApp&, const CWnd&);
        CUiScript::MsgKind eKind;
        int nAnswer;
        const char* pszText;
    };
    const Case aCases[] = {
        {"application alert", [](CApp& r, const CWnd&) { return r.AlertMsg("Bad %s", "input"); },
         CUiScript::MsgKind::ALERT, IDOK, "Bad input"},
        {"application notify", [](CApp& r, const CWnd&) { return r.NotifyMsg("%d rows", 3); },
         CUiScript::MsgKind::NOTIFY, IDOK, "3 rows"},
        {"application query", [](CApp& r, const CWnd&) { return r.QueryMsg("Save changes to: %s?", "a.tbk"); },
         CUiScript::MsgKind::QUERY, IDNO, "Save changes to: a.tbk?"},
        {"application fatal", [](CApp& r, const CWnd&) { return r.FatalMsg("Failed %c", 'x'); },
         CUiScript::MsgKind::FATAL, IDOK, "Failed x"},
        {"window query cancelled",
         [](CApp&, const CWnd& w) {
             // The literal is split because 5 is a hex digit and would be read as part of the
             // escape. The byte 0xA3 alone is not valid UTF-8, yet it must come through the
             // formatting unchanged.
             return w.QueryMsg("Delete %s?", "\xA3"
                                             "5");
         },
         CUiScript::MsgKind::QUERY, IDCANCEL,
         "Delete \xA3"
         "5?"},
        {"window alert", [](CApp&, const CWnd& w) { return w.AlertMsg("You must select a printer."); },
         CUiScript::MsgKind::ALERT, IDOK, "You must select a printer."},
    };
    for (const Case& c : aCases)
    {
        SCOPED_TRACE(c.pszName);
        // Clears the previous case's record, so that exactly one message is expected below.
        CUiScript::Reset();
        // The answer must be queued before the box is shown, since the call returns it at once.
        // That no answer is pending afterwards shows that the box used it up.
        CUiScript::QueueMsgAnswer(c.nAnswer);
        EXPECT_EQ(c.pfnShow(oApp, oWnd), c.nAnswer);
        ASSERT_EQ(CUiScript::Messages().size(), 1u);
        const CUiScript::MsgRecord& rShown = CUiScript::Messages()[0];
        EXPECT_EQ(rShown.eKind, c.eKind);
        EXPECT_STREQ(rShown.strCaption, "Pitchlore");
        EXPECT_STREQ(rShown.strText, c.pszText);
        EXPECT_EQ(CUiScript::PendingMsgAnswers(), 0);
    }
}

TEST_F(AppTest, QueuedAnswersAreTakenInOrder)
{
    CTestApp oApp;
    CUiScript::QueueMsgAnswer(IDYES);
    CUiScript::QueueMsgAnswer(IDNO);
    EXPECT_EQ(oApp.QueryMsg("first"), IDYES);
    EXPECT_EQ(oApp.QueryMsg("second"), IDNO);
    ASSERT_EQ(CUiScript::Messages().size(), 2u);
    EXPECT_STREQ(CUiScript::Messages()[1].strText, "second");
    // The record of a message also keeps the answer it was given, so questions and answers can be
    // matched afterwards.
    EXPECT_EQ(CUiScript::Messages()[1].nAnswer, IDNO);
}

TEST_F(AppTest, CommandLinePathLosesOneQuoteAtEachEnd)
{
    // Null documents and views are enough here, because the test only sets the command line and
    // reads the path from it.
    class CSdi : public CSDIApp
    {
    public:
        CSdi() : CSDIApp(CTestApp::NoWindow()) {}
        std::unique_ptr<CSDIDoc> CreateDoc() override { return nullptr; }
        std::unique_ptr<CView> CreateView(CSDIDoc&) override { return nullptr; }
        // Descriptions and patterns alternate, each ended by a null. The literal's own terminator
        // adds the second null that closes the list.
        const char* FileExts() const override { return "Pitchlore Files (*.tbk)\0*.tbk\0"; }
        const char* DefFileExt() const override { return "tbk"; }
    };
    struct Case
    {
        const char* pszLine;
        // Each end loses at most one quote, whether or not the other end has one. A lone quote is
        // both first and last character but is removed only once, leaving an empty path, and ""a""
        // keeps its inner pair.
        const char* pszPath;
    };
    const Case aCases[] = {
        {"", ""},
        {"\"/data/My Club.tbk\"", "/data/My Club.tbk"},
        {"/data/My Club.tbk", "/data/My Club.tbk"},
        {"\"/data/club.tbk", "/data/club.tbk"},
        {"/data/club.tbk\"", "/data/club.tbk"},
        {"\"", ""},
        {"\"\"a\"\"", "\"a\""},
    };
    CSdi oApp;
    for (const Case& c : aCases)
    {
        SCOPED_TRACE(c.pszLine);
        oApp.CmdLine(c.pszLine);
        EXPECT_STREQ(oApp.CmdLinePath(), c.pszPath);
    }
}

TEST_F(AppTest, ErrorTextIsTrimmedSystemText)
{
    // The wording belongs to the system, so only its form is checked: some text, with no space at
    // either end.
    const CString strText = CApp::ErrorText(2);
    EXPECT_FALSE(strText.Empty());
    EXPECT_NE(strText[strText.Length() - 1], ' ');
    EXPECT_NE(strText[0], ' ');
}

TEST_F(AppTest, ThisIsTheOneApplicationWhileItLives)
{
    // Would fail if an earlier test had left an application behind. The inner block ends oApp's
    // life before the last two checks, which show that the module goes together with the
    // application.
    EXPECT_FALSE(CApp::Exists());
    {
        CTestApp oApp;
        EXPECT_EQ(&CApp::This(), &oApp);
        EXPECT_EQ(&CModule::This(), &oApp.Module());
    }
    EXPECT_FALSE(CApp::Exists());
    EXPECT_FALSE(CModule::Exists());
}

TEST_F(AppTest, ApplicationTimerReachesOnTimer)
{
    class CTimerApp : public CTestApp
    {
    public:
        void OnTimer(UINT nTimerID) override
        {
            m_nTimerID = nTimerID;
            // Stopped first so that it can't fire again; the quit then ends Run, which would
            // otherwise go on waiting.
            StopTimer(nTimerID);
            MsgThread().PostQuitMessage(0);
        }
        UINT m_nTimerID = 0;   // the timer that fired
    };
    CTimerApp oApp;
    oApp.StartTimer(42, 1);
    oApp.Run();
    EXPECT_EQ(oApp.m_nTimerID, 42u);
}

// The message loop and its filters.
namespace
{
class CRecordingFilter : public CMsgFilter
{
public:
    // The log is held by reference, so the vector must outlive the filter; the tests declare it
    // first.
    CRecordingFilter(const char* pszName, std::vector<std::string>& rvLog, UINT nConsume)
        : m_pszName(pszName), m_rvLog(rvLog), m_nConsume(nConsume)
    {
    }
    bool ProcessMsg(MSG& rMsg) override
    {
        // The subtraction is unsigned, so a message below WM_USER wraps round; the cast to int
        // turns WM_USER - 1 into "-1". The entry is made before the decision, so a consumed
        // message is logged too.
        m_rvLog.push_back(std::string(m_pszName) + ":" + std::to_string(static_cast<int>(rMsg.message - WM_USER)));
        return rMsg.message == m_nConsume;
    }

    const char* m_pszName;               // shown in the log
    std::vector<std::string>& m_rvLog;   // what every party saw
    // Zero serves as "consume nothing" in these tests, as no message with that number is posted.
    UINT m_nConsume;                     // the message it consumes
};

class CLoggingWnd : public CPopupWnd
{
public:
    explicit CLoggingWnd(std::vector<std::string>& rvLog) : m_rvLog(rvLog) {}
    void GetClassParams(ClassParams& rParams) override
    {
        // The base class fills in the parameters first, so that only the class name differs from
        // its own.
        CPopupWnd::GetClassParams(rParams);
        rParams.pszClassName = "LoggingWnd";
    }
    void OnUserMsg(UINT nMsg, WPARAM, LPARAM) override { m_rvLog.push_back("wnd:" + std::to_string(nMsg - WM_USER)); }

    std::vector<std::string>& m_rvLog;   // what every party saw
};

class CLoggingThread : public CMsgThread
{
public:
    explicit CLoggingThread(std::vector<std::string>& rvLog) : m_rvLog(rvLog) {}
    void OnThreadMsg(UINT nMsg, WPARAM, LPARAM) override
    {
        m_rvLog.push_back("thread:" + std::to_string(nMsg - WM_USER));
    }

    std::vector<std::string>& m_rvLog;   // what every party saw
};
}   // namespace

TEST_F(AppTest, FiltersAreAskedMostRecentFirstUntilOneConsumes)
{
    CTestApp oApp;
    std::vector<std::string> vLog;
    CLoggingWnd oWnd(vLog);
    ASSERT_TRUE(oWnd.Create());
    // A loop object apart from the application's own. Messages posted to the window pass through
    // the filters of the loop that is running.
    CLoggingThread oLoop(vLog);
    CRecordingFilter oFirst("first", vLog, WM_USER + 2);
    CRecordingFilter oSecond("second", vLog, WM_USER + 1);
    oLoop.AddFilter(oFirst);
    oLoop.AddFilter(oSecond);

    oWnd.PostMessage(WM_USER + 1);   // the second filter consumes it
    oWnd.PostMessage(WM_USER + 2);   // the first filter consumes it
    oWnd.PostMessage(WM_USER + 3);   // nobody consumes it: the window gets it
    // Posted from inside the loop: a zero timer can't fire before Run handles events.
    QTimer::singleShot(0, [&oLoop] { oLoop.PostQuitMessage(0); });
    oLoop.Run();

    // Message 1 stops at the second filter, which was added last and is asked first. Message 2
    // gets past it and stops at the first filter, so only message 3 is seen by all three parties.
    EXPECT_EQ(vLog, (std::vector<std::string>{"second:1", "second:2", "first:2", "second:3", "first:3", "wnd:3"}));
    oLoop.RemoveFilter(oSecond);
    EXPECT_FALSE(oLoop.HasFilter(oSecond));
    EXPECT_TRUE(oLoop.HasFilter(oFirst));
    // Locals are destroyed in reverse order, so the filters die before oLoop and must be taken out
    // of it first.
    oLoop.RemoveFilter(oFirst);
    oWnd.Destroy();
}

TEST_F(AppTest, ThreadMessagesFromUserRangeReachOnlyOnThreadMsg)
{
    std::vector<std::string> vLog;
    CLoggingThread oLoop(vLog);
    CRecordingFilter oFilter("filter", vLog, 0);
    oLoop.AddFilter(oFilter);
    oLoop.PostThreadMessage(WM_USER + 5);
    oLoop.PostThreadMessage(WM_USER - 1);   // below the user range: the filters see it
    QTimer::singleShot(0, [&oLoop] { oLoop.PostQuitMessage(0); });
    oLoop.Run();
    // The filter has no entry for message 5, which went straight to OnThreadMsg, and the thread
    // has none for the message below the user range.
    EXPECT_EQ(vLog, (std::vector<std::string>{"thread:5", "filter:-1"}));
    oLoop.RemoveFilter(oFilter);
}

TEST_F(AppTest, QuitPostedBeforeRunEndsRunAtOnce)
{
    CMsgThread oLoop;
    // The quit and its code are kept until Run looks for them. Nothing else here posts one, so Run
    // would never return if it forgot an earlier quit.
    oLoop.PostQuitMessage(3);
    oLoop.Run();
    EXPECT_TRUE(oLoop.QuitPosted()) << "the quit stays posted for any loop around this one";
    EXPECT_EQ(oLoop.ExitCode(), 3);
    EXPECT_FALSE(oLoop.Running());
}

TEST_F(AppTest, AddingAFilterTwiceIsReported)
{
    SKIP_WITHOUT_CHECKS();
    std::vector<std::string> vLog;
    CMsgThread oLoop;
    CRecordingFilter oFilter("filter", vLog, 0);
    oLoop.AddFilter(oFilter);
    {
        // The capture lives only in this block, so it takes in the failed check of the second
        // addition and nothing after it.
        CReportCapture oCapture;
        oLoop.AddFilter(oFilter);
        EXPECT_TRUE(oCapture.Failed("!HasFilter(rFilter)"));
    }
    // One removal is enough to leave the filter unknown to the loop, which shows that it was held
    // only once.
    oLoop.RemoveFilter(oFilter);
    EXPECT_FALSE(oLoop.HasFilter(oFilter)) << "the second addition was refused";
}
