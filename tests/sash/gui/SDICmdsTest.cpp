/*
 * Tests the file commands of a single-document application (New, Open, Save, Save As, Close and
 * recent files) on real files in a temporary folder. File dialogs and message boxes take their
 * answers from queues, so an answer has to be queued before the command that asks for it.
 * Afterwards the tests compare the bytes on disk, the window title, the recent list and the
 * messages shown. Saves that are cut short run in a child process that is killed, and a
 * parameterised suite repeats the main paths in folders with names beyond ASCII.
 */
#include "SDITestApp.h"

#include "sash/core/File.h"

#include "support/ChildEntry.h"
#include "support/ChildProcess.h"
#include "support/FolderNames.h"
#include "support/TempDir.h"
#include "support/Unprivileged.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace sditest;

namespace
{
class SDICmdsTest : public testing::Test
{
protected:
    // Runs after the test's own application object is gone, so that events it left posted are
    // handled here and not during the next test.
    void TearDown() override { ProcessEvents(); }

    // Makes the next file dialog return this path as if the user had chosen it; Cancel() makes it
    // return without one.
    static void Answer(const std::string& strPath) { CFileDialog::QueueAnswer({true, strPath.c_str()}); }
    static void Cancel() { CFileDialog::QueueAnswer({false, ""}); }

    // Read in binary, so that the comparison is exact. A file that cannot be opened gives an empty
    // string, which never equals a DocBytes() result, as that has at least 8 bytes.
    static std::string Bytes(const std::string& strPath)
    {
        std::ifstream oFile(strPath, std::ios::binary);
        std::stringstream oBytes;
        oBytes << oFile.rdbuf();
        return oBytes.str();
    }
    // The test document's layout: the letters TDOC, the text's length as 4 bytes in the machine's
    // own order, then the text. "v1" therefore makes a file of 4 + 4 + 2 = 10 bytes.
    static std::string DocBytes(const std::string& strText)
    {
        const auto nLength = static_cast<uint32_t>(strText.size());
        return std::string("TDOC") + std::string(reinterpret_cast<const char*>(&nLength), 4) + strText;
    }
    // The stream is a temporary, closed at the end of the statement, so the bytes are in the file
    // before the next line opens it.
    static void WriteDoc(const std::string& strPath, const std::string& strText)
    {
        std::ofstream(strPath, std::ios::binary) << DocBytes(strText);
    }
    // Gives an empty string when no message was shown, so a test that expects a text fails instead
    // of reading past the list.
    static std::string LastMessage()
    {
        const auto& vMessages = CUiScript::Messages();
        return vMessages.empty() ? std::string() : std::string(vMessages.back().strText.c_str());
    }
    // Goes through the global TheApp(), so a test may call it only while its CTestSDIApp exists.
    static std::string Title() { return TheApp().m_oFrame.Title().c_str(); }

    CTempDir m_oDir;   // the files of one test
};
}   // namespace

TEST_F(SDICmdsTest, NewOpenSaveAndCloseWorkOnRealFiles)
{
    CTestSDIApp oApp;
    oApp.OpenFrame();
    EXPECT_EQ(Title(), "Pitchlore");
    // With no document open there is nothing to save, so the command is off until New or Open has
    // made one.
    EXPECT_FALSE(oApp.m_oFrame.Menu()->IsItemEnabled(CMD_SAVE));

    oApp.m_oCmds.Execute(CMD_NEW);
    ASSERT_NE(oApp.TestDoc(), nullptr);
    EXPECT_TRUE(oApp.TestDoc()->IsUntitled());
    EXPECT_EQ(Title(), "Pitchlore - [Untitled]");
    EXPECT_EQ(oApp.View(), oApp.TestDoc()->View());
    EXPECT_EQ(oApp.m_oFrame.View(), oApp.View());
    ASSERT_TRUE(oApp.View()->Exists());
    // The frame's view is recognised by its control ID, so a new document's view has to carry this
    // one.
    EXPECT_EQ(CWnd::CtrlID(oApp.View()->Handle()), CFrameWnd::VIEW_ID);
    EXPECT_TRUE(oApp.m_oFrame.Menu()->IsItemEnabled(CMD_SAVE));

    const std::string strPath = m_oDir.File("club.tst");
    oApp.TestDoc()->Edit("Kirkby Athletic");
    Answer(strPath);
    oApp.m_oCmds.Execute(CMD_SAVE);   // untitled: goes through Save As
    EXPECT_EQ(CFileDialog::PendingAnswers(), 0);
    EXPECT_EQ(Bytes(strPath), DocBytes("Kirkby Athletic"));
    EXPECT_FALSE(oApp.TestDoc()->Modified());
    EXPECT_EQ(Title(), "Pitchlore - [" + strPath + "]");
    EXPECT_EQ(oApp.m_oCmds.MRUList().Count(), 1);
    // The recent files start at item 6 of the first menu, numbered from &1 as their shortcut.
    EXPECT_STREQ(oApp.m_oFrame.Menu()->Popup(0).ItemText(6), ("&1 " + strPath).c_str());

    // The document was just saved, so closing it asks nothing; no answer is queued, and the
    // message list is still empty at the end.
    oApp.m_oCmds.Execute(CMD_CLOSE);
    EXPECT_EQ(oApp.Doc(), nullptr);
    EXPECT_EQ(oApp.View(), nullptr);
    EXPECT_EQ(oApp.m_oFrame.View(), nullptr);
    EXPECT_EQ(Title(), "Pitchlore");

    Answer(strPath);
    oApp.m_oCmds.Execute(CMD_OPEN);
    ASSERT_NE(oApp.TestDoc(), nullptr);
    EXPECT_EQ(oApp.TestDoc()->m_strText, "Kirkby Athletic");
    EXPECT_EQ(Title(), "Pitchlore - [" + strPath + "]");

    oApp.TestDoc()->Edit("Kirkby Athletic Reserves");
    oApp.m_oCmds.Execute(CMD_SAVE);   // titled: saved in place, no dialog
    EXPECT_EQ(Bytes(strPath), DocBytes("Kirkby Athletic Reserves"));
    // The hooks in the order of the commands above. The first New has no document to close, so
    // "closed" comes just once, from the Close command.
    EXPECT_EQ(oApp.m_oCmds.m_vHooks, (std::vector<std::string>{"new", "saved", "closed", "opened", "saved"}));
    EXPECT_TRUE(CUiScript::Messages().empty());
}

TEST_F(SDICmdsTest, ClosingAModifiedDocumentAsksAndFollowsTheAnswer)
{
    const std::string strPath = m_oDir.File("club.tst");
    WriteDoc(strPath, "before");
    struct Case
    {
        const char* pszName;
        int nAnswer;
        bool bClosed;
        const char* pszOnDisk;
    };
    // Of the three answers, Yes alone changes the file, and Cancel alone keeps the document.
    const Case aCases[] = {
        {"No discards the change and closes", IDNO, true, "before"},
        {"Yes saves and closes", IDYES, true, "after"},
        {"Cancel keeps the document open", IDCANCEL, false, "before"},
    };
    for (const Case& c : aCases)
    {
        SCOPED_TRACE(c.pszName);
        // The Yes case leaves "after" on the disk, so the file is set back before each case.
        WriteDoc(strPath, "before");
        CTestSDIApp oApp;
        oApp.OpenFrame();
        ASSERT_TRUE(oApp.m_oCmds.OpenFile(strPath.c_str()));
        oApp.TestDoc()->Edit("after");
        CUiScript::QueueMsgAnswer(c.nAnswer);
        EXPECT_EQ(oApp.m_oCmds.FileClose(), c.bClosed);
        // One message in each pass, although the loop shows three in all: the list starts afresh
        // with each application.
        ASSERT_EQ(CUiScript::Messages().size(), 1u);
        EXPECT_EQ(CUiScript::Messages()[0].eKind, CUiScript::MsgKind::QUERY);
        EXPECT_EQ(LastMessage(), "Save changes to: " + strPath + "?");
        EXPECT_EQ(oApp.Doc() == nullptr, c.bClosed);
        EXPECT_EQ(Bytes(strPath), DocBytes(c.pszOnDisk));
        // Handles what this pass left posted while its application still exists.
        ProcessEvents();
    }
}

TEST_F(SDICmdsTest, CancellingTheCloseAbortsNewOpenAndExit)
{
    CTestSDIApp oApp;
    oApp.OpenFrame();
    oApp.m_oCmds.FileNew();
    CTestDoc* pDoc = oApp.TestDoc();
    pDoc->Edit("unsaved");

    CUiScript::QueueMsgAnswer(IDCANCEL);
    EXPECT_FALSE(oApp.m_oCmds.FileNew());
    // File dialogs and message boxes have separate queues, so the order of these two lines does
    // not matter.
    Answer(m_oDir.File("other.tst"));
    CUiScript::QueueMsgAnswer(IDCANCEL);
    EXPECT_FALSE(oApp.m_oCmds.FileOpen());
    CUiScript::QueueMsgAnswer(IDCANCEL);
    // A close message goes through the same question, so Cancel keeps the frame itself alive, not
    // just the document.
    oApp.m_oFrame.SendMessage(WM_CLOSE);
    EXPECT_TRUE(oApp.m_oFrame.Exists());
    CUiScript::QueueMsgAnswer(IDCANCEL);
    // 0 refuses the end of the session and 1, below, agrees to it.
    EXPECT_EQ(oApp.m_oFrame.SendMessage(WM_QUERYENDSESSION), 0);

    // The same pointer as before: none of the four refused commands replaced the document with a
    // new one.
    EXPECT_EQ(oApp.TestDoc(), pDoc);
    EXPECT_EQ(pDoc->m_strText, "unsaved");
    // One question each for New, Open, closing the frame and ending the session.
    EXPECT_EQ(CUiScript::Messages().size(), 4u);

    CUiScript::QueueMsgAnswer(IDNO);
    // Agreeing also closes the document, already during the query.
    EXPECT_EQ(oApp.m_oFrame.SendMessage(WM_QUERYENDSESSION), 1);
    EXPECT_EQ(oApp.Doc(), nullptr);
}

TEST_F(SDICmdsTest, SaveAsOntoAnExistingFileAnsweredNoLeavesTheDocumentUntitled)
{
    const std::string strPath = m_oDir.File("taken.tst");
    WriteDoc(strPath, "theirs");
    CTestSDIApp oApp;
    oApp.OpenFrame();
    oApp.m_oCmds.FileNew();
    oApp.TestDoc()->Edit("mine");

    Answer(strPath);
    CUiScript::QueueMsgAnswer(IDNO);
    // An untitled document has no path to save to, so Save asks for one as Save As does, and a No
    // to overwriting makes the whole save fail.
    EXPECT_FALSE(oApp.m_oCmds.FileSave());
    EXPECT_EQ(LastMessage(), "The file already exists:\n\n" + strPath + "\n\nOverwrite?");
    EXPECT_TRUE(oApp.TestDoc()->IsUntitled());
    EXPECT_TRUE(oApp.TestDoc()->Modified());
    EXPECT_EQ(Bytes(strPath), DocBytes("theirs"));
    EXPECT_EQ(Title(), "Pitchlore - [Untitled]");

    // The same path again, now answered Yes: the earlier refusal left the document in a state that
    // can still be saved.
    Answer(strPath);
    CUiScript::QueueMsgAnswer(IDYES);
    EXPECT_TRUE(oApp.m_oCmds.FileSaveAs());
    EXPECT_EQ(Bytes(strPath), DocBytes("mine"));

    Cancel();
    // False means that nothing was saved by this call; the document keeps the path it got from the
    // save before.
    EXPECT_FALSE(oApp.m_oCmds.FileSaveAs());
    EXPECT_EQ(std::string(oApp.TestDoc()->Path()), strPath);
}

TEST_F(SDICmdsTest, SaveThatCannotCreateTheFileReportsItAndKeepsEverything)
{
    const std::string strOld = m_oDir.File("club.tst");
    WriteDoc(strOld, "saved once");
    // The folder "missing" is never made, so a file cannot be created in it.
    const std::string strBad = m_oDir.File("missing/club.tst");
    CTestSDIApp oApp;
    oApp.OpenFrame();
    ASSERT_TRUE(oApp.m_oCmds.OpenFile(strOld.c_str()));
    oApp.TestDoc()->Edit("changed");

    Answer(strBad);
    CUiScript::QueueMsgAnswer(IDOK);
    EXPECT_FALSE(oApp.m_oCmds.FileSaveAs());
    ASSERT_EQ(CUiScript::Messages().size(), 1u);
    EXPECT_EQ(CUiScript::Messages()[0].eKind, CUiScript::MsgKind::ALERT);
    EXPECT_EQ(LastMessage(), "Failed to create file:\n\n" + strBad);
    EXPECT_TRUE(oApp.TestDoc()->Modified());
    // Path, title, modified mark and recent list all stay with the old file, as a failed save must
    // not make the document look as if it had moved.
    EXPECT_EQ(std::string(oApp.TestDoc()->Path()), strOld);
    EXPECT_EQ(Title(), "Pitchlore - [" + strOld + "]");
    EXPECT_EQ(Bytes(strOld), DocBytes("saved once"));
    EXPECT_EQ(oApp.m_oCmds.MRUList().Count(), 1);
}

TEST_F(SDICmdsTest, WriteFailurePartWayLeavesTheOldFileByteIdentical)
{
    const std::string strPath = m_oDir.File("club.tst");
    WriteDoc(strPath, "the good copy");
    CTestSDIApp oApp;
    oApp.OpenFrame();
    ASSERT_TRUE(oApp.m_oCmds.OpenFile(strPath.c_str()));
    oApp.TestDoc()->Edit("a much longer text that never reaches the disk");
    // Makes the document's own writing fail after the save has begun, unlike the test above, where
    // the file cannot even be created.
    oApp.TestDoc()->m_bFailWrite = true;

    CUiScript::QueueMsgAnswer(IDOK);
    EXPECT_FALSE(oApp.m_oCmds.FileSave());
    EXPECT_EQ(LastMessage(), "An error occured writing to:\n\n" + strPath);
    EXPECT_EQ(CUiScript::Messages().size(), 1u);
    EXPECT_EQ(Bytes(strPath), DocBytes("the good copy"));
    EXPECT_TRUE(oApp.TestDoc()->Modified());
    // Nothing is left behind beside it.
    int nFiles = 0;
    // A partly written new file left beside the old one would make this count 2.
    for (const auto& rEntry : std::filesystem::directory_iterator(m_oDir.Path()))
        nFiles += rEntry.is_regular_file() ? 1 : 0;
    EXPECT_EQ(nFiles, 1);

    // The same document saves once the failure is gone, so the failed attempt did no harm to what
    // it holds in memory.
    oApp.TestDoc()->m_bFailWrite = false;
    EXPECT_TRUE(oApp.m_oCmds.FileSave());
    EXPECT_EQ(Bytes(strPath), DocBytes("a much longer text that never reaches the disk"));
}

TEST_F(SDICmdsTest, SavingKeepsTheFilesPermissions)
{
    const std::string strPath = m_oDir.File("club.tst");
    WriteDoc(strPath, "v1");
    // Narrower than what a new file gets under the usual umask, so a save that put a file with
    // default permissions in its place would show.
    std::filesystem::permissions(strPath, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    CTestSDIApp oApp;
    oApp.OpenFrame();
    ASSERT_TRUE(oApp.m_oCmds.OpenFile(strPath.c_str()));
    oApp.TestDoc()->Edit("v2");
    ASSERT_TRUE(oApp.m_oCmds.FileSave());
    EXPECT_EQ(std::filesystem::status(strPath).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST_F(SDICmdsTest, OpeningAMissingOrBadFileReportsItAndLeavesNoDocument)
{
    const std::string strBad = m_oDir.File("bad.tst");
    // Eight bytes, as long as the header of a real document, but without the letters TDOC at the
    // start.
    std::ofstream(strBad) << "XXXXXXXX";
    struct Case
    {
        const char* pszName;
        std::string strPath;
        std::string strMessage;
    };
    const Case aCases[] = {
        {"missing", m_oDir.File("none.tst"),
         "Failed to open file:\n\n" + m_oDir.File("none.tst") + "\n\nThe file does not exist"},
        {"not our format", strBad, "The file format is incorrect for:\n\n" + strBad},
    };
    for (const Case& c : aCases)
    {
        SCOPED_TRACE(c.pszName);
        CTestSDIApp oApp;
        oApp.OpenFrame();
        CUiScript::QueueMsgAnswer(IDOK);
        EXPECT_FALSE(oApp.m_oCmds.OpenFile(c.strPath.c_str()));
        EXPECT_EQ(LastMessage(), c.strMessage);
        EXPECT_EQ(oApp.Doc(), nullptr);
        EXPECT_EQ(oApp.View(), nullptr);
        // A file that failed to open is not added to the recent list.
        EXPECT_EQ(oApp.m_oCmds.MRUList().Count(), 0);
        EXPECT_EQ(Title(), "Pitchlore");
        ProcessEvents();
    }
}

TEST_F(SDICmdsTest, RecentFilesReopenFromTheirMenuCommands)
{
    const std::string strA = m_oDir.File("a.tst");
    const std::string strB = m_oDir.File("b.tst");
    WriteDoc(strA, "A");
    WriteDoc(strB, "B");
    CTestSDIApp oApp;
    oApp.OpenFrame();
    ASSERT_TRUE(oApp.m_oCmds.OpenFile(strA.c_str()));
    // Opening the second file closes the first, which is unmodified, so no answer has to be
    // queued.
    ASSERT_TRUE(oApp.m_oCmds.OpenFile(strB.c_str()));
    // The newest comes first: b.tst at item 6, a.tst at item 7. The third slot has no file, so its
    // command is disabled.
    EXPECT_STREQ(oApp.m_oFrame.Menu()->Popup(0).ItemText(6), ("&1 " + strB).c_str());
    EXPECT_STREQ(oApp.m_oFrame.Menu()->Popup(0).ItemText(7), ("&2 " + strA).c_str());
    EXPECT_FALSE(oApp.m_oFrame.Menu()->IsItemEnabled(CMD_MRU1 + 2));

    // The commands count from CMD_MRU1, so + 1 is the second entry, a.tst; reopening it moves it
    // to the front.
    oApp.m_oCmds.Execute(CMD_MRU1 + 1);
    EXPECT_EQ(oApp.TestDoc()->m_strText, "A");
    EXPECT_STREQ(oApp.m_oCmds.MRUList().Path(0), strA.c_str());
    EXPECT_STREQ(oApp.m_oFrame.Menu()->Popup(0).ItemText(6), ("&1 " + strA).c_str());

    Cancel();
    // Cancelling the dialog leaves the open document as it was.
    EXPECT_FALSE(oApp.m_oCmds.FileOpen());
    EXPECT_EQ(oApp.TestDoc()->m_strText, "A");
}

TEST_F(SDICmdsTest, ReadOnlyFileIsNotReplacedBySaving)
{
    // Permission bits do not hold root back, so under root the save would go through; the test is
    // then run again without those rights.
    if (CUnprivileged::AsRoot())
        return CUnprivileged::RerunThisTest();
    const std::string strPath = m_oDir.File("locked.tst");
    WriteDoc(strPath, "keep me");
    CTestSDIApp oApp;
    oApp.OpenFrame();
    ASSERT_TRUE(oApp.m_oCmds.OpenFile(strPath.c_str()));
    // Locked after opening, so that it is the save that meets the read-only file. Renaming a new
    // file over it needs rights on the folder alone, so the refusal has to come from looking at
    // the file itself.
    std::filesystem::permissions(strPath, std::filesystem::perms::owner_read);
    oApp.TestDoc()->Edit("changed");
    CUiScript::QueueMsgAnswer(IDOK);
    EXPECT_FALSE(oApp.m_oCmds.FileSave());
    EXPECT_EQ(LastMessage(), "Failed to open file:\n\n" + strPath + "\n\nThe file is read-only");
    EXPECT_EQ(Bytes(strPath), DocBytes("keep me"));
    std::filesystem::permissions(strPath, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

// The catch site for a document too big for the memory left: the reader
// runs out part-way, which a real club shows only under a memory limit.
TEST_F(SDICmdsTest, RunningOutOfMemoryWhileOpeningIsRefusedWithItsMessage)
{
    const std::string strPath = m_oDir.File("huge.tst");
    WriteDoc(strPath, "more than there is memory for");
    CTestSDIApp oApp;
    oApp.OpenFrame();
    // The flag is static and would hit later documents too, so it is cleared straight after the
    // call and before any check; the result is kept in a variable for that reason.
    CTestDoc::s_bNoMemory = true;
    CUiScript::QueueMsgAnswer(IDOK);
    const bool bOpened = oApp.m_oCmds.OpenFile(strPath.c_str());
    CTestDoc::s_bNoMemory = false;
    EXPECT_FALSE(bOpened);
    EXPECT_EQ(LastMessage(), "There is not enough memory to open: " + strPath);
    EXPECT_EQ(CUiScript::Messages().size(), 1u);
    EXPECT_EQ(oApp.Doc(), nullptr);
    EXPECT_EQ(oApp.m_oCmds.MRUList().Count(), 0);
    EXPECT_EQ(Title(), "Pitchlore");

    // With the memory back the same file opens.
    ASSERT_TRUE(oApp.m_oCmds.OpenFile(strPath.c_str()));
    EXPECT_EQ(oApp.TestDoc()->m_strText, "more than there is memory for");
}

namespace
{
// Lists whatever is in the folder, subfolders included. A directory is read in no fixed order, so
// the names are sorted before they are compared.
std::vector<std::string> Names(const std::string& strDir)
{
    std::vector<std::string> vNames;
    for (const auto& rEntry : std::filesystem::directory_iterator(strDir))
        vNames.push_back(rEntry.path().filename().string());
    std::sort(vNames.begin(), vNames.end());
    return vNames;
}

// The number of a process that has ended.
pid_t DeadProcessNumber()
{
    // A child that has ended keeps its number until it is waited for, so Wait comes before the
    // number is used as a dead one.
    CChildProcess oChild({"/bin/true"});
    EXPECT_EQ(oChild.Wait(), 0);
    return oChild.Number();
}

// The child's part of a save killed part-way: the document at the path
// (the first argument) opened, changed and saved, the save stopping in the
// middle of its text after it says so on the descriptor (the second).
const CChildEntry s_oSaveThatStops("SaveThatStopsPartWay", [](const std::vector<std::string>& rArgs) {
    // The number means something here because the child inherits the parent's open descriptor.
    const int hSignal = std::stoi(rArgs.at(1));
    CTestSDIApp oApp;
    oApp.OpenFrame();
    // The exit codes tell the cases apart: 2 when the file did not open, 1 when the save failed, 0
    // when it ran to its end.
    if (!oApp.m_oCmds.OpenFile(rArgs.at(0).c_str()))
        return 2;
    // Much longer than the parent's "the good copy", so writing over the old file in place would
    // be plain to see.
    oApp.TestDoc()->Edit(std::string(300000, 'n'));
    oApp.TestDoc()->m_fnMidWrite = [hSignal] {
        const char cWriting = 'w';
        // Once the byte is sent, pause() holds the save in the middle of its text until a signal
        // comes. If it cannot be sent, the save runs on, and the parent finds out from the pipe.
        if (::write(hSignal, &cWriting, 1) == 1)
            ::pause();
    };
    return oApp.m_oCmds.FileSave() ? 0 : 1;
});
}   // namespace

// A save killed part-way (as by the system out of memory, or a power cut)
// keeps the old file and leaves nothing beside it.
TEST_F(SDICmdsTest, SaveKilledPartWayLeavesTheOldFileAndNothingBesideIt)
{
    const std::string strPath = m_oDir.File("club.tst");
    WriteDoc(strPath, "the good copy");
    int aPipe[2];
    ASSERT_EQ(::pipe(aPipe), 0);
    {
        // The child is given the path and the number of the pipe's writing end.
        CChildProcess oChild = CChildProcess::Entry("SaveThatStopsPartWay", {strPath, std::to_string(aPipe[1])});
        ::close(aPipe[1]);
        char cSeen = 0;
        // Blocks until the child is in the middle of its text. The parent has closed its own
        // writing end first; otherwise a child that ended without writing would leave this read
        // waiting for ever instead of returning 0.
        const bool bMidWrite = ::read(aPipe[0], &cSeen, 1) == 1;
        ::close(aPipe[0]);
        // SIGKILL cannot be caught, so no clean-up code in the child gets to run.
        oChild.Kill();
        // A child ended by a signal is reported as that signal's number, negated.
        EXPECT_EQ(oChild.Wait(), -SIGKILL);
        // Checked after the kill and the wait, so that a failure here does not leave the child
        // behind.
        ASSERT_TRUE(bMidWrite) << "the save never reached its text";
    }

    EXPECT_EQ(Names(m_oDir.Path()), std::vector<std::string>{"club.tst"});
    EXPECT_EQ(Bytes(strPath), DocBytes("the good copy"));
    // A fresh application saves the same file in full, so the killed save left nothing that stands
    // in the way of the next one.
    CTestSDIApp oApp;
    oApp.OpenFrame();
    ASSERT_TRUE(oApp.m_oCmds.OpenFile(strPath.c_str()));
    oApp.TestDoc()->Edit(std::string(300000, 'n'));
    EXPECT_TRUE(oApp.m_oCmds.FileSave());
    EXPECT_EQ(Bytes(strPath), DocBytes(std::string(300000, 'n')));
    EXPECT_EQ(Names(m_oDir.Path()), std::vector<std::string>{"club.tst"});
}

// Where a save's new file has a name while it is written, a save that died
// leaves it behind; the next save of that file removes such files, and only
// those: not a living process's, not one still being written, not others.
TEST_F(SDICmdsTest, SavingRemovesTheNewFilesThatDeadSavesLeftBesideIt)
{
    const std::string strPath = m_oDir.File("club.tst");
    WriteDoc(strPath, "v1");
    const std::string strDead = std::to_string(DeadProcessNumber());
    // The parent of the test process: certainly alive, and not the process that does the saving.
    const std::string strLiving = std::to_string(::getppid());
    // The pattern is the file's name, ".save", the writer's process number, a dash and a counter.
    // Of these eight, the dead process's -0 and -17 are to go. The rest stay: -1 is locked below,
    // and the others have a living writer, no counter, another file's name, something after the
    // counter, or no ".save" part at all.
    for (const std::string& strName :
         {"club.tst.save" + strDead + "-0", "club.tst.save" + strDead + "-17", "club.tst.save" + strDead + "-1",
          "club.tst.save" + strLiving + "-0", "club.tst.save" + strDead, "other.tst.save" + strDead + "-0",
          "club.tst.save" + strDead + "-0.bak", std::string("club.tst.notes")})
        std::ofstream(m_oDir.File(strName)) << "left";
    // Another machine's save, perhaps: its writer's number means nothing here.
    const int hWriting = ::open(m_oDir.File("club.tst.save" + strDead + "-1").c_str(), O_RDONLY);
    ASSERT_GE(hWriting, 0);
    // The lock marks the file as still being written, although the number in its name is a dead
    // one. Such a lock belongs to the open descriptor, so it also holds against a second open in
    // this same process. It is kept until the save is over.
    ASSERT_EQ(::flock(hWriting, LOCK_EX), 0);

    CTestSDIApp oApp;
    oApp.OpenFrame();
    ASSERT_TRUE(oApp.m_oCmds.OpenFile(strPath.c_str()));
    oApp.TestDoc()->Edit("v2");
    EXPECT_TRUE(oApp.m_oCmds.FileSave());
    ::close(hWriting);

    std::vector<std::string> vKept{"club.tst",
                                   "club.tst.notes",
                                   "club.tst.save" + strDead,
                                   "club.tst.save" + strDead + "-0.bak",
                                   "club.tst.save" + strDead + "-1",
                                   "club.tst.save" + strLiving + "-0",
                                   "other.tst.save" + strDead + "-0"};
    // Process numbers differ from run to run, and with them the order of the dead and living
    // names, so the list is sorted just as Names() sorts.
    std::sort(vKept.begin(), vKept.end());
    EXPECT_EQ(Names(m_oDir.Path()), vKept);
    EXPECT_EQ(Bytes(strPath), DocBytes("v2"));
}

// The file dialogs start where the user's file is: the open document's
// folder, with Save As proposing its name; without one, the folder of the
// most recent file.
TEST_F(SDICmdsTest, FileDialogsStartInTheFilesFolder)
{
    CTestSDIApp oApp;
    oApp.OpenFrame();
    const std::string strPath = m_oDir.File("club.tst");
    WriteDoc(strPath, "Kirkby Athletic");
    Answer(strPath);
    // Opening the file also puts it on the recent list, which the last step depends on.
    oApp.m_oCmds.Execute(CMD_OPEN);
    ASSERT_NE(oApp.TestDoc(), nullptr);

    // A cancelled dialog still records where it started and leaves the document alone, so each
    // start can be checked in turn.
    Cancel();
    oApp.m_oCmds.Execute(CMD_SAVEAS);
    // Save As starts from the full path, which proposes the name; Open, below, gets just the
    // folder with its closing slash.
    EXPECT_EQ(std::string(CFileDialog::LastStart()), strPath);
    Cancel();
    oApp.m_oCmds.Execute(CMD_OPEN);
    EXPECT_EQ(std::string(CFileDialog::LastStart()), m_oDir.Path() + "/");

    // The new document is untitled and has no folder of its own, so Save As falls back on the
    // folder of the most recent file and proposes no name.
    oApp.m_oCmds.Execute(CMD_NEW);
    Cancel();
    oApp.m_oCmds.Execute(CMD_SAVEAS);
    EXPECT_EQ(std::string(CFileDialog::LastStart()), m_oDir.Path() + "/");
    EXPECT_EQ(CFileDialog::PendingAnswers(), 0);
}

namespace
{
// A document in a folder whose name holds letters beyond ASCII.
class SDIFolderTest : public SDICmdsTest, public testing::WithParamInterface<FolderName>
{
protected:
    // The base fixture has no SetUp of its own, so none is skipped here. If the folder cannot be
    // made, the assertion keeps the test body from running.
    void SetUp() override { ASSERT_EQ(mkdir(m_strFolder.c_str(), 0755), 0); }

    // Built from m_oDir, which belongs to the base class and so exists already. pszName is what
    // the folder is called on disk, pszDisplay what the user sees; the tests keep the two apart.
    const std::string m_strFolder = m_oDir.File(GetParam().pszName);                    // the folder
    const std::string m_strShown = m_oDir.Path() + "/" + GetParam().pszDisplay + "/";   // as it is shown
};
}   // namespace

TEST_P(SDIFolderTest, OpenSaveSaveAsAndRecentFilesKeepThePathsBytes)
{
    const std::string strPath = m_strFolder + "/club.tst";
    // The copy carries the special name twice, as folder and as file, so both parts of a path are
    // covered.
    const std::string strCopy = m_strFolder + "/" + GetParam().pszName + ".tst";
    WriteDoc(strPath, "Kirkby Athletic");
    CTestSDIApp oApp;
    oApp.OpenFrame();

    Answer(strPath);
    oApp.m_oCmds.Execute(CMD_OPEN);
    ASSERT_NE(oApp.TestDoc(), nullptr);
    EXPECT_EQ(oApp.TestDoc()->m_strText, "Kirkby Athletic");
    // The title takes the shown form, while Path(), below, has to keep the exact bytes.
    EXPECT_EQ(Title(), "Pitchlore - [" + m_strShown + "club.tst]");

    oApp.TestDoc()->Edit("Kirkby Athletic Reserves");
    oApp.m_oCmds.Execute(CMD_SAVE);
    EXPECT_EQ(Bytes(strPath), DocBytes("Kirkby Athletic Reserves"));

    Answer(strCopy);
    oApp.m_oCmds.Execute(CMD_SAVEAS);
    EXPECT_EQ(Bytes(strCopy), DocBytes("Kirkby Athletic Reserves"));
    EXPECT_STREQ(oApp.TestDoc()->Path(), strCopy.c_str());
    EXPECT_EQ(Title(), "Pitchlore - [" + m_strShown + GetParam().pszDisplay + ".tst]");

    // Both are listed as the file system names them and reopen from the menu.
    ASSERT_EQ(oApp.m_oCmds.MRUList().Count(), 2);
    // The list stores the bytes on disk and the menu text the shown form; reopening has to use the
    // former, as the shown form need not name a file that exists.
    EXPECT_STREQ(oApp.m_oCmds.MRUList().Path(0), strCopy.c_str());
    EXPECT_STREQ(oApp.m_oCmds.MRUList().Path(1), strPath.c_str());
    EXPECT_STREQ(oApp.m_oFrame.Menu()->Popup(0).ItemText(7), ("&2 " + m_strShown + "club.tst").c_str());
    // The second entry is club.tst, which was saved before the copy was made, so it holds the same
    // text.
    oApp.m_oCmds.Execute(CMD_MRU1 + 1);
    EXPECT_STREQ(oApp.TestDoc()->Path(), strPath.c_str());
    EXPECT_EQ(oApp.TestDoc()->m_strText, "Kirkby Athletic Reserves");
    EXPECT_TRUE(CUiScript::Messages().empty());
}

TEST_P(SDIFolderTest, MessagesNameThePathAsItIsShown)
{
    WriteDoc(m_strFolder + "/club.tst", "A");
    CTestSDIApp oApp;
    oApp.OpenFrame();
    CUiScript::QueueMsgAnswer(IDOK);
    EXPECT_FALSE(oApp.m_oCmds.OpenFile((m_strFolder + "/none.tst").c_str()));
    // The message uses the shown folder, though the path passed in was the one on disk.
    EXPECT_EQ(LastMessage(), "Failed to open file:\n\n" + m_strShown + "none.tst\n\nThe file does not exist");

    ASSERT_TRUE(oApp.m_oCmds.OpenFile((m_strFolder + "/club.tst").c_str()));
    // Save As onto the document's own file exists too, so it asks like any other; the No leaves
    // the document open under its path.
    Answer(m_strFolder + "/club.tst");
    CUiScript::QueueMsgAnswer(IDNO);
    oApp.m_oCmds.Execute(CMD_SAVEAS);
    EXPECT_EQ(LastMessage(), "The file already exists:\n\n" + m_strShown + "club.tst\n\nOverwrite?");
    // The change is what makes Close ask; No then discards it.
    oApp.TestDoc()->Edit("B");
    CUiScript::QueueMsgAnswer(IDNO);
    oApp.m_oCmds.Execute(CMD_CLOSE);
    EXPECT_EQ(LastMessage(), "Save changes to: " + m_strShown + "club.tst?");
}

// Runs both tests above for each entry of FOLDER_NAMES. GoogleTest allows just letters, digits and
// underscores in the name of a case, so FolderTestName supplies one instead of the folder's own
// name.
INSTANTIATE_TEST_SUITE_P(Folders, SDIFolderTest, testing::ValuesIn(FOLDER_NAMES),
                         FolderTestName<testing::TestParamInfo<FolderName>>);
