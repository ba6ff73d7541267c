// The club named at start arrives in two steps: its members list is shown as
// soon as the members are read, and the rest of the club comes before any
// command or message can touch it; a file that fails after its members is
// reported as any open reports it, and leaves no club open.
#include "RunningApp.h"
#include "app/club/ClubFile.h"
#include "app/club/ClubPreload.h"
#include "app/views/lists/GridViewDlg.h"
#include "club/ClubTestData.h"
#include "sash/core/File.h"
#include "support/Version1Clubs.h"
#include "tools/DemoClub.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <thread>

namespace
{
// Holds the thread that reads the club once the members are in, until
// released (from any thread).
class CMembersHold
{
public:
    CMembersHold()
    {
        CClubPreload::TEST_s_fnMembersRead = [oReleased = m_oReleased.get_future().share()] { oReleased.wait(); };
    }
    ~CMembersHold()
    {
        Release();
        CClubPreload::TEST_s_fnMembersRead = nullptr;
    }
    void Release()
    {
        std::call_once(m_oOnce, [this] { m_oReleased.set_value(); });
    }

private:
    std::promise<void> m_oReleased;
    std::once_flag m_oOnce;
};

std::string FileBytes(const std::string& strPath)
{
    std::ifstream oFile(strPath, std::ios::binary);
    return {std::istreambuf_iterator<char>(oFile), std::istreambuf_iterator<char>()};
}

class ClubArrivalTest : public testing::Test
{
protected:
    ClubArrivalTest() : m_strClub(m_oDir.File("demo.tbk"))
    {
        CDemoClub(m_oWhole).Build();
        CFile oFile;
        oFile.Create(m_strClub.c_str());
        CClubFile::Write(m_oWhole, oFile);
        oFile.Close();
    }
    std::string Settings() const { return m_oDir.File("Pitchlore.ini"); }
    static CGridViewDlg& View(CRunningApp& rApp, int nView)
    {
        return dynamic_cast<CGridViewDlg&>(rApp.Split().View(nView));
    }

    CTempDir m_oDir;
    CTBKDB m_oWhole;   // the club the file holds
    std::string m_strClub;
};

// The user's first action, a command or any message to a window, waits for
// the rest of the club, and then acts on all of it.
TEST_F(ClubArrivalTest, TheMembersAreListedFirstAndTheFirstActionWaitsForTheRest)
{
    struct Case
    {
        const char* pszName;
        void (*pfnAct)(CRunningApp& rApp);
    };
    const Case aCases[] = {
        {"a command", [](CRunningApp& rApp) { rApp.Run(ID_VIEW_FIRST + FIXTURES_VIEW); }},
        {"a message",
         [](CRunningApp& rApp) {
             rApp.Wnd().SendMessage(WM_COMMAND, ID_VIEW_FIRST + FIXTURES_VIEW);
             ProcessEvents();
         }},
    };
    for (const Case& c : aCases)
    {
        SCOPED_TRACE(c.pszName);
        CMembersHold oHold;
        CRunningApp oRun(Settings());
        ASSERT_TRUE(oRun.Start(SW_SHOWNORMAL, m_strClub.c_str(), false));
        ASSERT_NE(oRun.Doc(), nullptr);
        EXPECT_TRUE(oRun.Doc()->Reading());
        EXPECT_FALSE(oRun.Doc()->Modified());
        CGridViewDlg& rMembers = View(oRun, MEMBERS_VIEW);
        EXPECT_TRUE(rMembers.IsVisible());
        EXPECT_EQ(rMembers.Grid().ItemCount(), m_oWhole.m_oMembers.RowCount());
        // Released only once the action is under way, on the main thread.
        std::thread oReleaser([&oHold] {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            oHold.Release();
        });
        c.pfnAct(oRun);
        oReleaser.join();
        EXPECT_FALSE(oRun.Doc()->Reading());
        CGridViewDlg& rFixtures = View(oRun, FIXTURES_VIEW);
        EXPECT_TRUE(rFixtures.IsVisible());
        EXPECT_EQ(rFixtures.Grid().ItemCount(), m_oWhole.m_oFixtures.RowCount());
        for (int n = 0; n < m_oWhole.TableCount(); ++n)
            EXPECT_EQ(oRun.Doc()->DB().Table(n).RowCount(), m_oWhole.Table(n).RowCount()) << m_oWhole.Table(n).Name();
        EXPECT_FALSE(oRun.Doc()->Modified());
        ExpectSound(oRun.Doc()->DB());
        oRun.Stop();
        EXPECT_TRUE(CUiScript::Messages().empty()) << "closed without a question";
    }
}

// With nothing to do, the program learns by itself that the rest has come.
TEST_F(ClubArrivalTest, TheRestOfTheClubIsTakenInWhenItHasBeenRead)
{
    CMembersHold oHold;
    CRunningApp oRun(Settings());
    ASSERT_TRUE(oRun.Start(SW_SHOWNORMAL, m_strClub.c_str(), false));
    ASSERT_TRUE(oRun.Doc()->Reading());
    oHold.Release();
    for (int n = 0; n < 200 && oRun.Doc()->Reading(); ++n)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        ProcessEvents();
    }
    EXPECT_FALSE(oRun.Doc()->Reading());
    EXPECT_EQ(oRun.Doc()->DB().m_oSubs.RowCount(), m_oWhole.m_oSubs.RowCount());
    ExpectSound(oRun.Doc()->DB());
}

// A file cut short after its members shows them, then says what an open of
// it from the menu says, and leaves no club open and the file as it was.
TEST_F(ClubArrivalTest, AFileThatFailsAfterItsMembersIsReportedAsAnyOpenReportsIt)
{
    std::filesystem::resize_file(m_strClub, std::filesystem::file_size(m_strClub) - 6);
    const std::string strBytes = FileBytes(m_strClub);
    CString strExpected;
    {
        CRunningApp oRun(Settings());
        ASSERT_TRUE(oRun.Start());
        CUiScript::QueueMsgAnswer(IDOK);
        EXPECT_FALSE(oRun.Cmds().OpenFile(CPath(m_strClub.c_str())));
        ASSERT_EQ(CUiScript::Messages().size(), 1u);
        strExpected = CUiScript::Messages()[0].strText;
        oRun.Stop();
    }
    ASSERT_FALSE(strExpected.Empty());

    CMembersHold oHold;
    CRunningApp oRun(Settings());
    ASSERT_TRUE(oRun.Start(SW_SHOWNORMAL, m_strClub.c_str(), false));
    ASSERT_NE(oRun.Doc(), nullptr);
    EXPECT_TRUE(oRun.Doc()->Reading());
    EXPECT_EQ(View(oRun, MEMBERS_VIEW).Grid().ItemCount(), m_oWhole.m_oMembers.RowCount());
    CUiScript::QueueMsgAnswer(IDOK);
    oHold.Release();
    for (int n = 0; n < 200 && oRun.Doc() != nullptr; ++n)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        ProcessEvents();
    }
    EXPECT_EQ(oRun.Doc(), nullptr);
    ASSERT_EQ(CUiScript::Messages().size(), 1u);
    EXPECT_STREQ(CUiScript::Messages()[0].strText, strExpected);
    EXPECT_EQ(FileBytes(m_strClub), strBytes);
    oRun.Stop();
}
// A club of a version-1 file arrives the same way, members first, and its
// first save still asks before it writes the new format (No keeps the file).
TEST_F(ClubArrivalTest, AVersion1ClubArrivesMembersFirstAndItsFirstSaveStillAsks)
{
    const std::string strOld = m_oDir.File("old.tbk");
    std::filesystem::copy_file(Version1Path("demo", ".tbk"), strOld);
    const std::string strBytes = FileBytes(strOld);
    CMembersHold oHold;
    CRunningApp oRun(Settings());
    ASSERT_TRUE(oRun.Start(SW_SHOWNORMAL, strOld.c_str(), false));
    ASSERT_NE(oRun.Doc(), nullptr);
    EXPECT_TRUE(oRun.Doc()->Reading());
    EXPECT_GT(View(oRun, MEMBERS_VIEW).Grid().ItemCount(), 0);
    oHold.Release();
    CUiScript::QueueMsgAnswer(IDNO);
    oRun.Run(ID_FILE_SAVE);
    EXPECT_FALSE(oRun.Doc()->Reading());
    EXPECT_EQ(oRun.Doc()->FileVersion(), CClubFile::VERSION_1);
    ASSERT_EQ(CUiScript::Messages().size(), 1u);
    EXPECT_STREQ(CUiScript::Messages()[0].strText, CTBKDoc::NEW_FORMAT_QUESTION);
    EXPECT_EQ(FileBytes(strOld), strBytes);
    ExpectSound(oRun.Doc()->DB());
    oRun.Stop();
}
}   // namespace
