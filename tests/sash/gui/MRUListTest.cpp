/*
 * Checks the recent-files list along its three routes: paths added in memory, paths written into
 * the items of a frame menu, and paths saved to and loaded from the [MRU] section of a settings
 * file. The newest path stands at the front, which is index 0, the first path item of the menu and
 * key 1 in the file. Menu tests build a real menu from one shared table. Settings tests work on a
 * file in a temporary directory and compare both the list loaded back and, where the layout
 * matters, the exact text on disk.
 */
#include "sash/gui/MRUList.h"
#include "sash/core/IniFile.h"
#include "sash/gui/FrameMenu.h"
#include "sash/gui/Resources.h"

#include "support/QtApp.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// Copies the list out front first, so that one comparison covers the count, the order and the
// spelling of the paths.
std::vector<std::string> Paths(const CMRUList& rList)
{
    std::vector<std::string> vPaths;
    for (int i = 0; i < rList.Count(); ++i)
        vPaths.emplace_back(rList.Path(i).c_str());
    return vPaths;
}

using Item = CResources::MenuItem;
// The path items run from 106 to 109 without a gap, because UpdateMenu is given only the first id
// and path i belongs to 106 + i. "&New" takes position 0 of the popup, so path i is found at
// position i + 1.
const Item FILE_MENU[] = {
    {Item::POPUP, 0, "&File", 0}, {Item::ITEM, 101, "&New", 0}, {Item::ITEM, 106, "&1.", 0},
    {Item::ITEM, 107, "&2.", 0},  {Item::ITEM, 108, "&3.", 0},  {Item::ITEM, 109, "&4.", 0},
    {Item::END, 0, nullptr, 0},   {Item::END, 0, nullptr, 0},
};

// Reads from the disk, not through CIniFile, so a test sees what Save really left there. A file
// that cannot be opened gives an empty string.
std::string ReadText(const std::string& strPath)
{
    std::ifstream oFile(strPath);
    std::stringstream oText;
    oText << oFile.rdbuf();
    return oText.str();
}
}   // namespace

TEST(MRUListTest, AddMovesToFrontIgnoringCaseAndKeepsFour)
{
    struct Case
    {
        const char* pszName;
        std::vector<const char*> vAdds;
        std::vector<std::string> vExpected;
    };
    // With four places, adding E pushes out A. Adding C again takes it from behind D and leaves E,
    // D, B in their order. A path already at the front keeps its old spelling (E stays E after e),
    // while one found further down takes the new spelling.
    const Case aCases[] = {
        {"five into four drops the oldest", {"A", "B", "C", "D", "E"}, {"E", "D", "C", "B"}},
        {"a path further down moves to the front", {"A", "B", "C", "D", "E", "C"}, {"C", "E", "D", "B"}},
        {"the first path again changes nothing", {"A", "B", "C", "D", "E", "E"}, {"E", "D", "C", "B"}},
        {"case alone does not make a new path", {"A", "B", "C", "D", "E", "e"}, {"E", "D", "C", "B"}},
        {"a path found down the list moves up as last given",
         {"/x/a.tbk", "/x/b.tbk", "/X/A.TBK"},
         {"/X/A.TBK", "/x/b.tbk"}},
    };
    for (const Case& c : aCases)
    {
        SCOPED_TRACE(c.pszName);
        CMRUList oList(4);
        for (const char* pszPath : c.vAdds)
            oList.Add(pszPath);
        EXPECT_EQ(Paths(oList), c.vExpected);
    }
}

TEST(MRUListTest, MenuOfAnEmptyListShowsTheNumbersAloneAllDisabled)
{
    QtApp();
    // The table has to be registered under 50 before LoadRsc(50) can find it.
    CResources::AddMenu(50, FILE_MENU);
    CFrameMenu oMenu;
    oMenu.LoadRsc(50);
    CMRUList oList(4);
    oList.UpdateMenu(oMenu, 106);
    const CMenu oFile = oMenu.Popup(0);
    for (int i = 0; i < 4; ++i)
    {
        SCOPED_TRACE(i);
        // The text "&1." of the table is replaced as a whole: the dot goes, and a blank follows
        // the number even with no path after it.
        EXPECT_EQ(std::string(oFile.ItemText(i + 1)), "&" + std::to_string(i + 1) + " ");
        EXPECT_FALSE(oMenu.IsItemEnabled(106 + i));
    }
    // An item outside 106 to 109 must keep its state.
    EXPECT_TRUE(oMenu.IsItemEnabled(101));
}

TEST(MRUListTest, MenuShowsEachPathAfterItsNumberAndEnablesOnlyThose)
{
    QtApp();
    CResources::AddMenu(50, FILE_MENU);
    CFrameMenu oMenu;
    oMenu.LoadRsc(50);
    CMRUList oList(4);
    oList.Add("/clubs/old.tbk");
    oList.Add("/clubs/new.tbk");
    oList.UpdateMenu(oMenu, 106);
    const CMenu oFile = oMenu.Popup(0);
    EXPECT_STREQ(oFile.ItemText(1), "&1 /clubs/new.tbk");
    EXPECT_STREQ(oFile.ItemText(2), "&2 /clubs/old.tbk");
    EXPECT_STREQ(oFile.ItemText(3), "&3 ");
    EXPECT_TRUE(oMenu.IsItemEnabled(106));
    EXPECT_TRUE(oMenu.IsItemEnabled(107));
    EXPECT_FALSE(oMenu.IsItemEnabled(108));
    EXPECT_FALSE(oMenu.IsItemEnabled(109));
}

// The menu shows a path as the program's text shows it, every '&' of it as
// itself; the list keeps the file system's bytes.
TEST(MRUListTest, MenuShowsThePathDecodedWithItsAmpersands)
{
    QtApp();
    CResources::AddMenu(50, FILE_MENU);
    CFrameMenu oMenu;
    oMenu.LoadRsc(50);
    CMRUList oList(4);
    oList.Add("/clubs/Smith & Sons/club.tbk");
    oList.Add("/clubs/Zo\xC3\xAB/\xE6\x97\xA5\xE6\x9C\xAC.tbk");   // Zoë/日本.tbk
    oList.UpdateMenu(oMenu, 106);
    const CMenu oFile = oMenu.Popup(0);
    EXPECT_STREQ(oFile.ItemText(1), "&1 /clubs/Zoë/日本.tbk");
    // A single '&' in a menu text marks the access key, so the one in the path is doubled, while
    // the one before the 2 stays single.
    EXPECT_STREQ(oFile.ItemText(2), "&2 /clubs/Smith && Sons/club.tbk");
    EXPECT_STREQ(oList.Path(0), "/clubs/Zo\xC3\xAB/\xE6\x97\xA5\xE6\x9C\xAC.tbk");
}

TEST(MRUListTest, SavedPathsLoadBackInOrderAndWhole)
{
    CTempDir oDir;
    CIniFile oIni(oDir.File("Pitchlore.ini").c_str());
    // Longer than the 127 characters that ReadString returns, so a load that used it would cut the
    // path.
    const std::string strLong = oDir.Path() + "/" + std::string(200, 'k') + ".tbk";
    // The d is written as \x64 because a hex escape takes in every hex digit that follows: a plain
    // d after \xB3 would be read as part of that escape.
    const std::string strFar = "/clubs/\xC5\x81\xC3\xB3\x64\xC5\xBA/\xE6\x97\xA5\xE6\x9C\xAC.tbk";   // Łódź/日本.tbk
    CMRUList oList(4);
    oList.Add("/clubs/b.tbk");
    oList.Add(strFar.c_str());
    oList.Add(strLong.c_str());
    oList.Save(oIni);

    CMRUList oLoaded(4);
    oLoaded.Load(oIni);
    EXPECT_EQ(Paths(oLoaded), (std::vector<std::string>{strLong, strFar, "/clubs/b.tbk"}));
    // Other entries keep their limit.
    EXPECT_EQ(std::string(oIni.ReadString("MRU", "1", "")).size(), 127u);
    // The longest path was added last, so it is under key 1.
    EXPECT_EQ(std::string(oIni.ReadWholeString("MRU", "1", "")), strLong);
}

TEST(MRUListTest, LoadSkipsEmptyEntriesAndSaveWritesExactlyTheList)
{
    CTempDir oDir;
    const std::string strIni = oDir.File("Pitchlore.ini");
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // CIniFile is given the path.
    std::ofstream(strIni) << "[MRU]\n1=/a.tbk\n2=\n3=/c.tbk\n4=/d.tbk\n";
    CIniFile oIni(strIni.c_str());
    CMRUList oList(4);
    oList.Load(oIni);
    EXPECT_EQ(Paths(oList), (std::vector<std::string>{"/a.tbk", "/c.tbk", "/d.tbk"}));

    // A shorter list takes the section's place whole: no older key is left to
    // come back at the next start.
    CMRUList oShort(4);
    oShort.Add("/z.tbk");
    oShort.Save(oIni);
    CMRUList oAgain(4);
    oAgain.Load(oIni);
    EXPECT_EQ(Paths(oAgain), (std::vector<std::string>{"/z.tbk"}));
    // Keys 2 to 4 of the earlier file must be gone, the empty one included.
    EXPECT_EQ(ReadText(strIni), "[MRU]\n1=/z.tbk\n");
}

// What is read is what is written back, and reading that again gives the
// same list: a gap, a path listed twice, a path the settings cannot hold.
TEST(MRUListTest, RecentFilesRoundTripThroughTheSettings)
{
    const struct
    {
        const char* pszName;
        const char* pszSection;            // the settings file as found
        std::vector<std::string> vAdded;   // then opened, oldest first
        std::vector<std::string> vList;    // the list, read and read back
        const char* pszWritten;            // the settings file after Save
    } aCases[] = {
        {"an empty first entry before a path", "[MRU]\n1=\n2=/x.tbk\n", {}, {"/x.tbk"}, "[MRU]\n1=/x.tbk\n"},
        {"one path twice, once in other case",
         "[MRU]\n1=/a.tbk\n2=/b.tbk\n3=/A.TBK\n",
         {},
         {"/a.tbk", "/b.tbk"},
         "[MRU]\n1=/a.tbk\n2=/b.tbk\n"},
        {"a path with a blank at its end", "", {"/b.tbk", "/clubs/club.tbk "}, {"/b.tbk"}, "[MRU]\n1=/b.tbk\n"},
        {"a path with a blank at its start", "[MRU]\n1=/b.tbk\n", {" /lead.tbk"}, {"/b.tbk"}, "[MRU]\n1=/b.tbk\n"},
    };
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszName);
        CTempDir oDir;
        const std::string strIni = oDir.File("Pitchlore.ini");
        std::ofstream(strIni) << oCase.pszSection;
        CIniFile oIni(strIni.c_str());
        CMRUList oList(4);
        oList.Load(oIni);
        // The last path added would come first in the file, so a path left out must not leave key
        // 1 empty: /b.tbk takes it.
        for (const std::string& strPath : oCase.vAdded)
            oList.Add(strPath.c_str());
        oList.Save(oIni);
        EXPECT_EQ(ReadText(strIni), oCase.pszWritten);

        CMRUList oLoaded(4);
        oLoaded.Load(oIni);
        EXPECT_EQ(Paths(oLoaded), oCase.vList);
        // Saving the loaded list must give the same text, or the file would change from one start
        // to the next.
        oLoaded.Save(oIni);
        EXPECT_EQ(ReadText(strIni), oCase.pszWritten);
    }
}

TEST(MRUListTest, MissingSettingsFileGivesAnEmptyList)
{
    CTempDir oDir;
    CIniFile oIni(oDir.File("none.ini").c_str());
    CMRUList oList(4);
    oList.Load(oIni);
    EXPECT_EQ(oList.Count(), 0);
}
