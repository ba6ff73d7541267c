// The program with its clubs and its settings in folders whose names hold
// letters beyond ASCII, through its keys, menus and command line: every path
// reaches the file system as its own bytes, and is shown decoded.
#include "DemoClubFile.h"
#include "RunningApp.h"
#include "support/EventLoop.h"
#include "support/FolderNames.h"

#include "app/AppRsc.h"
#include "app/views/ViewCmds.h"
#include "club/ClubTestData.h"
#include "sash/gui/MRUList.h"
#include "sash/gui/MenuLink.h"

#include <gtest/gtest.h>

#include <QAction>

#include <fstream>
#include <memory>
#include <string>
#include <sys/stat.h>

namespace
{
// Runs each test once per entry of FOLDER_NAMES, with club and settings files in a fresh folder of
// that name. A test starts CRunningApp on those settings, drives it, then compares the document
// path with the raw name and the titles or messages with the display name. Answers to file dialogs
// and message boxes are queued before the command that asks for them, because the command waits on
// its dialog.
class FileNamesTest : public testing::TestWithParam<FolderName>
{
protected:
    // A fatal failure here makes googletest skip the test body, so no test runs without its
    // folder. Success also shows that the folder was not there before.
    void SetUp() override { ASSERT_EQ(mkdir(m_strFolder.c_str(), 0755), 0); }

    // The settings file lives in the folder too.
    std::string Settings() const { return m_strFolder + "/Pitchlore.ini"; }
    // A path in the folder, and the same as the program shows it.
    std::string InFolder(const std::string& strName) const { return m_strFolder + "/" + strName; }
    // Only the folder part is swapped for its display form. A file name that itself holds the
    // folder's name must be passed in with pszDisplay, while InFolder takes it with pszName.
    std::string Shown(const std::string& strName) const
    {
        return m_oDir.Path() + "/" + GetParam().pszDisplay + "/" + strName;
    }

    // Reads the file from disk, apart from the running program's document, so a check on the
    // result proves what was really saved.
    static std::unique_ptr<CTBKDB> ReadClub(const std::string& strPath)
    {
        CFile oFile;
        oFile.Open(strPath.c_str(), CStream::GENERIC_READ);
        return CClubFile::Read(oFile);
    }
    // The menu item of a command, clicked.
    static void Click(CRunningApp& rRun, int iCmdID)
    {
        QAction* pItem = CMenuLink::FindCmd(rRun.Menu().Popup(MENU_POS_FILE).Handle(), iCmdID);
        // A failed ASSERT leaves only Click, not the test that called it; it keeps the null item
        // from being triggered.
        ASSERT_NE(pItem, nullptr);
        pItem->trigger();
        ProcessEvents();
    }

    CTempDir m_oDir;                                                   // the test's files
    // Must stay declared after m_oDir: members are initialised in declaration order, and this one
    // calls it.
    const std::string m_strFolder = m_oDir.File(GetParam().pszName);   // the folder of any name
};
}   // namespace

TEST_P(FileNamesTest, OpenSaveSaveAsAndRecentFilesThroughKeysAndMenus)
{
    const std::string strClub = InFolder("Club.tbk");
    const std::string strCopy = InFolder(std::string(GetParam().pszName) + " copy.tbk");
    const int nMembers = WriteDemoClub(strClub);
    {
        // The inner block ends this run before the second one starts on the same settings file.
        CRunningApp oRun(Settings());
        ASSERT_TRUE(oRun.Start());
        CRunningApp::AnswerFile(strClub);
        InLoop([&oRun] {
            QWidget* pFrame = oRun.Wnd().Handle();
            // Qt delivers window shortcuts only to the active window, so this comes before the
            // first key.
            pFrame->activateWindow();
            PressKey(pFrame, Qt::Key_O, Qt::ControlModifier);
            ASSERT_NE(oRun.Doc(), nullptr);
            oRun.AddMember("Whitlock");
            // A disabled QAction ignores its shortcut, so the commands are brought up to date with
            // the new member before Ctrl+S.
            oRun.Cmds().UpdateUI();
            PressKey(oRun.Wnd().Handle(), Qt::Key_S, Qt::ControlModifier);
        });
        // Asked again because the ASSERT inside the lambda returns from the lambda alone.
        ASSERT_NE(oRun.Doc(), nullptr);
        EXPECT_STREQ(oRun.Doc()->Path(), strClub.c_str());
        EXPECT_FALSE(oRun.Doc()->Modified());
        EXPECT_EQ(oRun.Title(), "Pitchlore - [" + Shown("Club.tbk") + "]");
        std::unique_ptr<CTBKDB> pSaved = ReadClub(strClub);
        EXPECT_EQ(pSaved->m_oMembers.RowCount(), nMembers + 1);
        ExpectSound(*pSaved);

        CRunningApp::AnswerFile(strCopy);
        Click(oRun, ID_FILE_SAVEAS);
        EXPECT_STREQ(oRun.Doc()->Path(), strCopy.c_str());
        // The folder's name occurs twice in this path, as folder and in the file name, and both
        // must be shown decoded.
        EXPECT_EQ(oRun.Title(), "Pitchlore - [" + Shown(std::string(GetParam().pszDisplay) + " copy.tbk") + "]");
        pSaved = ReadClub(strCopy);
        EXPECT_EQ(pSaved->m_oMembers.RowCount(), nMembers + 1);
        ExpectSound(*pSaved);
        // Save As put the copy first in the list, so the original club is now the second item,
        // with the mnemonic 2.
        EXPECT_EQ(std::string(oRun.Menu().Popup(MENU_POS_FILE).ItemText(FIRST_RECENT + 1)), "&2 " + Shown("Club.tbk"));
        EXPECT_TRUE(CUiScript::Messages().empty());
        oRun.Stop();
    }

    // The next start reads the recent files back from the settings in the
    // folder, and the second one reopens the club from its menu item.
    CRunningApp oRun(Settings());
    ASSERT_TRUE(oRun.Start());
    const CMRUList& rRecent = oRun.Cmds().MRUList();
    ASSERT_EQ(rRecent.Count(), 2);
    EXPECT_STREQ(rRecent.Path(0), strCopy.c_str());
    EXPECT_STREQ(rRecent.Path(1), strClub.c_str());
    // Recent file commands count from zero: FIRST + 1 is entry 1, the original club.
    Click(oRun, ID_FILE_MRU_FIRST + 1);
    ASSERT_NE(oRun.Doc(), nullptr);
    EXPECT_STREQ(oRun.Doc()->Path(), strClub.c_str());
    EXPECT_EQ(oRun.Doc()->DB().m_oMembers.RowCount(), nMembers + 1);
    // Reopening moves the entry to the front; rRecent refers to the live list, so it shows the new
    // order.
    EXPECT_STREQ(rRecent.Path(0), strClub.c_str());
}

TEST_P(FileNamesTest, TheCommandLineOpensAClubThere)
{
    const std::string strClub = InFolder("My Club.tbk");
    WriteDemoClub(strClub);
    CRunningApp oRun(Settings());
    // The quotes keep the space in "My Club.tbk" from splitting the path into two arguments.
    ASSERT_TRUE(oRun.Start(SW_SHOWNORMAL, ("\"" + strClub + "\"").c_str()));
    ASSERT_NE(oRun.Doc(), nullptr);
    EXPECT_STREQ(oRun.Doc()->Path(), strClub.c_str());
    EXPECT_EQ(oRun.Title(), "Pitchlore - [" + Shown("My Club.tbk") + "]");
    EXPECT_STREQ(oRun.Cmds().MRUList().Path(0), strClub.c_str());
}

TEST_P(FileNamesTest, AClubThatIsNotThereIsNamedAsItIsShown)
{
    CRunningApp oRun(Settings());
    // Queued before Start, since the message comes up while the command line is handled. Start
    // still succeeds, with no document open.
    CUiScript::QueueMsgAnswer(IDOK);
    ASSERT_TRUE(oRun.Start(SW_SHOWNORMAL, InFolder("missing.tbk").c_str()));
    EXPECT_EQ(oRun.Doc(), nullptr);
    EXPECT_EQ(CRunningApp::LastMessage(),
              "Failed to open file:\n\n" + Shown("missing.tbk") + "\n\nThe file does not exist");
}

TEST_P(FileNamesTest, TheDumpIsWrittenThereAndAsksBeforeReplacing)
{
    const std::string strClub = InFolder("Club.tbk");
    const std::string strDump = InFolder(std::string(GetParam().pszName) + ".txt");
    WriteDemoClub(strClub);
    CRunningApp oRun(Settings());
    ASSERT_TRUE(oRun.Start());
    ASSERT_TRUE(oRun.Cmds().OpenFile(strClub.c_str()));
    // No message answer is queued for the first dump, as the file does not exist yet; the second
    // dump needs one.
    CRunningApp::AnswerFile(strDump);
    oRun.Run(ID_DEBUG_DUMP_FILE);
    EXPECT_NE(CRunningApp::Bytes(strDump).find("Riverside Rovers"), std::string::npos);
    CRunningApp::AnswerFile(strDump);
    CUiScript::QueueMsgAnswer(IDNO);
    oRun.Run(ID_DEBUG_DUMP_FILE);
    EXPECT_EQ(CRunningApp::LastMessage(),
              "The file already exists:\n\n" + Shown(std::string(GetParam().pszDisplay) + ".txt") + "\n\nOverwrite?");
}

// A list goes out to a list file and the members to a CSV file there, and
// both come back in through the lists' commands; the question before the
// list is replaced names the file as it is shown.
TEST_P(FileNamesTest, ListFilesAndCsvGoOutAndComeBackThere)
{
    const std::string strClub = InFolder("Club.tbk");
    const int nMembers = WriteDemoClub(strClub);
    const std::string strList = InFolder(std::string(GetParam().pszName) + ".dat");
    const std::string strCsv = InFolder(std::string(GetParam().pszName) + ".csv");
    CRunningApp oRun(Settings());
    ASSERT_TRUE(oRun.Start(SW_SHOWNORMAL, strClub.c_str()));
    const int nReferees = oRun.Doc()->DB().m_oReferees.RowCount();

    oRun.Run(ID_VIEW_REFEREES);
    CRunningApp::AnswerFile(strList);
    oRun.Run(ID_VIEWCMD_EXPORT);
    EXPECT_EQ(CRunningApp::Bytes(strList).substr(0, 4), "TBKR");
    CRunningApp::AnswerFile(strList);
    CUiScript::QueueMsgAnswer(IDYES);
    oRun.Run(ID_VIEWCMD_IMPORT);
    // Both counts are equal because the list being imported was exported from this same club. The
    // question gives the file name alone, without its folder.
    EXPECT_EQ(CRunningApp::LastMessage(), "Replace the " + std::to_string(nReferees) +
                                              " referees in the list with the " + std::to_string(nReferees) + " in " +
                                              GetParam().pszDisplay + ".dat?");
    // An import that appended instead of replacing would double this count.
    EXPECT_EQ(oRun.Doc()->DB().m_oReferees.RowCount(), nReferees);
    EXPECT_EQ(CFileDialog::PendingAnswers(), 0);

    oRun.Run(ID_VIEW_MEMBERS);
    CRunningApp::AnswerFile(strCsv);
    oRun.Run(ID_VIEWCMD_CSV_EXPORT);
    // rfind from position 0 matches only at the start, so the file must begin with the UTF-8 byte
    // order mark.
    EXPECT_EQ(CRunningApp::Bytes(strCsv).rfind("\xEF\xBB\xBF", 0), 0u);
    const std::string strSquad = InFolder("squad.csv");
    std::ofstream(strSquad, std::ios::binary) << "Surname,Forename\nNewcombe,\xC3\x89mile\n";   // Émile
    CRunningApp::AnswerFile(strSquad);
    // Queued ahead of the import, whose dialog it accepts; the Pending check below proves that the
    // dialog came up.
    CDialogScript::Queue([](QWidget* hDlg) {
        if (auto* pOk = qobject_cast<QAbstractButton*>(CWnd(hDlg).CtrlHandle(IDOK)))
            pOk->click();
    });
    oRun.Run(ID_VIEWCMD_CSV_IMPORT);
    EXPECT_EQ(CDialogScript::Pending(), 0);
    // The header line is not taken as a member: two lines in the file add one row.
    EXPECT_EQ(oRun.Doc()->DB().m_oMembers.RowCount(), nMembers + 1);
    const CMembers& rMembers = oRun.Doc()->DB().m_oMembers;
    bool bFound = false;
    for (int n = 0; n < rMembers.RowCount(); ++n)
        bFound = bFound || std::string(rMembers.Row(n)[CMembers::FORENAME].GetString()) == "Émile";
    EXPECT_TRUE(bFound) << "the member of the CSV file, his name in the program's text";
    ExpectSound(oRun.Doc()->DB());
    // The imports changed the club without saving it, so No stands ready for the question about
    // saving as the program closes.
    CUiScript::QueueMsgAnswer(IDNO);
}

// Googletest allows only ASCII letters, digits and underscores in test names, so FolderTestName
// supplies the suffix rather than the folder's raw name.
INSTANTIATE_TEST_SUITE_P(Folders, FileNamesTest, testing::ValuesIn(FOLDER_NAMES),
                         FolderTestName<testing::TestParamInfo<FolderName>>);
