/*
 * Checks CIniFile by putting a text on disk, calling the class, and comparing both its results and
 * the raw bytes left in the file. The fixture's Settings writes the text and returns an object for
 * that path, while Text and DirEntries look at the disk without the class, so stray changes and
 * leftover files show. The reading tests pin down how each type treats missing, empty and
 * malformed values. The later tests put something awkward at the path, such as a folder, a FIFO or
 * a file without read permission, and require a quiet refusal that changes nothing.
 */
#include "sash/core/IniFile.h"

#include "sash/core/AppDirs.h"
#include "sash/core/StrArray.h"
#include "sash/core/StrCvtException.h"
#include "support/ChildProcess.h"
#include "support/ReportCapture.h"
#include "support/TempDir.h"
#include "support/Unprivileged.h"

#include <gtest/gtest.h>

#include <climits>
#include <dirent.h>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace
{
// A missing or empty file gives an empty string. Bytes are taken as they are, so line ends and NUL
// bytes can be compared.
std::string ReadAll(const std::string& strPath)
{
    std::ifstream oFile(strPath, std::ios::binary);
    std::ostringstream oText;
    oText << oFile.rdbuf();
    return oText.str();
}

// The unnamed stream is destroyed at the end of the statement, so the file is complete and closed
// on return. Earlier contents are replaced.
void WriteAll(const std::string& strPath, const std::string& strText)
{
    std::ofstream(strPath, std::ios::binary) << strText;
}

// The order is whatever the system delivers, so callers compare a single name or the count. A
// directory that cannot be opened gives an empty list.
std::vector<std::string> DirEntries(const std::string& strDir)
{
    std::vector<std::string> vNames;
    if (DIR* pDir = opendir(strDir.c_str()))
    {
        while (const dirent* pEntry = readdir(pDir))
        {
            // Copied at once, because the entry may be overwritten by the next readdir.
            const std::string strName = pEntry->d_name;
            if (strName != "." && strName != "..")
                vNames.push_back(strName);
        }
        closedir(pDir);
    }
    return vNames;
}

// Copies the texts out of the pointers, so whole lists can be compared by content and printed on
// failure.
std::vector<std::string> Strings(const CStrArray& astr)
{
    std::vector<std::string> vStrings;
    for (const CString* pString : astr)
        vStrings.emplace_back(*pString);
    return vStrings;
}

// A settings file in a fresh directory, loaded with a given text.
class IniFileTest : public testing::Test
{
protected:
    // Replaces the file each time it is called, so loops over cases start from a known text.
    CIniFile Settings(const std::string& strText)
    {
        WriteAll(m_strPath, strText);
        return CIniFile(m_strPath.c_str());
    }
    std::string Text() const { return ReadAll(m_strPath); }

    // Must stay declared before m_strPath, which is built from it: members are initialised in the
    // order of declaration.
    CTempDir m_oTemp;                                              // removed after the test
    const std::string m_strPath = m_oTemp.File("Pitchlore.ini");   // the file under test
};
}   // namespace

// The object converts to its full path, while FileName gives just the last part. Directory and
// name are joined with a slash.
TEST_F(IniFileTest, DefaultFileIsTheProgramsSettingsFile)
{
    EXPECT_STREQ(CIniFile(), CAppDirs::SettingsFile());
    EXPECT_STREQ(CIniFile().FileName(), "Pitchlore.ini");
    EXPECT_STREQ(CIniFile("/etc", "club.ini"), "/etc/club.ini");
}

TEST_F(IniFileTest, AMissingFileReadsAsDefaultsAndIsNotCreated)
{
    CIniFile oIni(m_strPath.c_str());
    EXPECT_STREQ(oIni.ReadString("Settings", "Name", "none"), "none");
    EXPECT_EQ(oIni.ReadInt("Settings", "Count", 42), 42);
    EXPECT_EQ(oIni.ReadLong("Settings", "Count", -5L), -5L);
    EXPECT_TRUE(oIni.ReadBool("Settings", "Flag", true));
    EXPECT_FALSE(oIni.ReadBool("Settings", "Flag", false));
    CStrArray astr;
    EXPECT_EQ(oIni.ReadSectionNames(astr), 0);
    // Deleting what is not there counts as success, and none of the calls before the last check
    // may create the file.
    EXPECT_TRUE(oIni.DeleteEntry("Settings", "Name"));
    EXPECT_TRUE(oIni.DeleteSection("Settings"));
    EXPECT_FALSE(oIni.Exists());
}

TEST_F(IniFileTest, WritesCreateTheFileAndReadBackWithoutCase)
{
    CIniFile oIni(m_strPath.c_str());
    EXPECT_TRUE(oIni.WriteString("Settings", "Name", "Kirkby Athletic"));
    EXPECT_TRUE(oIni.WriteInt("Settings", "Count", -17));
    EXPECT_TRUE(oIni.WriteLong("Numbers", "Big", 1234567890123L));
    EXPECT_TRUE(oIni.WriteBool("Numbers", "On", true));
    EXPECT_TRUE(oIni.WriteBool("Numbers", "Off", false));
    // A section is created by the first entry written to it, and later entries follow in the order
    // of writing. Flags are stored as the words True and False.
    EXPECT_EQ(Text(), "[Settings]\nName=Kirkby Athletic\nCount=-17\n"
                      "[Numbers]\nBig=1234567890123\nOn=True\nOff=False\n");
    EXPECT_STREQ(oIni.ReadString("SETTINGS", "name", ""), "Kirkby Athletic");
    EXPECT_EQ(oIni.ReadInt("settings", "COUNT", 0), -17);
    EXPECT_EQ(oIni.ReadLong("numbers", "big", 0), 1234567890123L);
    EXPECT_TRUE(oIni.ReadBool("Numbers", "on", false));
    EXPECT_FALSE(oIni.ReadBool("Numbers", "off", true));
}

TEST_F(IniFileTest, AWriteKeepsTheRestOfTheFileByteForByte)
{
    const std::string strBefore = "; written by hand\r\n"
                                  "[Settings]\r\n"
                                  "Width = 640\r\n"
                                  "garbage line\r\n"
                                  "\r\n"
                                  "[Plugin]\r\n"
                                  "Colour=blue\r\n";
    // Three kinds of write are tried on a file with CRLF line ends. Width is replaced in its line,
    // losing the blanks round the sign but keeping the spelling found in the file. Height is new
    // and goes right after the section's last entry, before the garbage line. MRU is a new section
    // and goes at the end, with the same line ends.
    CIniFile oIni = Settings(strBefore);
    EXPECT_TRUE(oIni.WriteInt("settings", "width", 800));
    EXPECT_TRUE(oIni.WriteString("Settings", "Height", "480"));
    EXPECT_TRUE(oIni.WriteString("MRU", "File1", "/data/club.tbk"));
    EXPECT_EQ(Text(), "; written by hand\r\n"
                      "[Settings]\r\n"
                      "Width=800\r\n"
                      "Height=480\r\n"
                      "garbage line\r\n"
                      "\r\n"
                      "[Plugin]\r\n"
                      "Colour=blue\r\n"
                      "[MRU]\r\n"
                      "File1=/data/club.tbk\r\n");
    // Only the settings file may be in the directory, so a write must not leave a helper file
    // behind.
    EXPECT_EQ(DirEntries(m_oTemp.Path()), std::vector<std::string>{"Pitchlore.ini"});
}

// The limit of 127 applies to the default as well as to a value from the file; ReadWholeString is
// used elsewhere for a full value.
TEST_F(IniFileTest, ReadStringReturnsAtMost127Characters)
{
    const std::string strLong(200, 'a');
    CIniFile oIni = Settings("[s]\nk=" + strLong + "\n");
    EXPECT_EQ(std::string(oIni.ReadString("s", "k", "")), strLong.substr(0, 127));
    EXPECT_EQ(std::string(oIni.ReadString("s", "missing", strLong.c_str())), strLong.substr(0, 127));
    EXPECT_STREQ(oIni.ReadString("s", "missing", "short"), "short");
}

// A key that is present with nothing after the sign gives an empty string; the default is for
// missing keys.
TEST_F(IniFileTest, AnEmptyValueIsNotTheDefault)
{
    CIniFile oIni = Settings("[s]\nk=\n");
    EXPECT_STREQ(oIni.ReadString("s", "k", "default"), "");
}

// Reading stops at the first character that is no decimal digit, so 3.9 gives 3 and 0x10 gives 0.
// Text without leading digits gives 0 and not the default, and numbers too large for an int stop
// at its limits.
TEST_F(IniFileTest, ReadIntTakesTheLeadingDigits)
{
    struct Case
    {
        const char* pszValue;
        int nExpected;
    };
    const Case aCases[] = {
        {"12", 12},
        {"12abc", 12},
        {"3.9", 3},
        {"-7", -7},
        {"+5", 5},
        {"  42  ", 42},
        {"abc", 0},
        {"-", 0},
        {"0x10", 0},
        {"007", 7},
        {"2147483647", INT_MAX},
        {"99999999999999999999", INT_MAX},
        {"-2147483648", INT_MIN},
        {"-99999999999999999999", INT_MIN},
        {"", 99},   // an empty value gives the default
    };
    for (const Case& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszValue);
        CIniFile oIni = Settings(std::string("[s]\nk=") + oCase.pszValue + "\n");
        EXPECT_EQ(oIni.ReadInt("s", "k", 99), oCase.nExpected);
    }
    EXPECT_EQ(CIniFile(m_strPath.c_str()).ReadInt("s", "missing", 99), 99);
}

TEST_F(IniFileTest, ReadBoolLooksAtTheFirstCharacter)
{
    struct Case
    {
        const char* pszValue;
        bool bExpected;
    };
    const Case aCases[] = {
        {"true", true},   {"T", true},    {"Tomato", true}, {"t", true},
        {"False", false}, {"yes", false}, {"1", false},     {" x", false},
    };
    for (const Case& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszValue);
        CIniFile oIni = Settings(std::string("[s]\nk=") + oCase.pszValue + "\n");
        // The default is the opposite of the expected result, so falling back to it would fail the
        // case.
        EXPECT_EQ(oIni.ReadBool("s", "k", !oCase.bExpected), oCase.bExpected);
    }
    CIniFile oIni = Settings("[s]\nempty=\n");
    EXPECT_TRUE(oIni.ReadBool("s", "empty", true));
    EXPECT_FALSE(oIni.ReadBool("s", "missing", false));
}

// Stricter than ReadInt: 12abc gives 12 there but raises an exception here. Hexadecimal is
// accepted, 0x1F being 31, and an empty value still gives the default.
TEST_F(IniFileTest, ReadLongParsesTheWholeValue)
{
    CIniFile oIni = Settings("[s]\nbig=-9876543210\nhex=0x1F\nbad=12abc\nempty=\n");
    EXPECT_EQ(oIni.ReadLong("s", "big", 0), -9876543210L);
    EXPECT_EQ(oIni.ReadLong("s", "hex", 0), 31L);
    EXPECT_EQ(oIni.ReadLong("s", "empty", 8), 8L);
    EXPECT_THROW(oIni.ReadLong("s", "bad", 0), CStrCvtException);
}

TEST_F(IniFileTest, StringsSplitAndJoinAtTheSeparator)
{
    CIniFile oIni = Settings("[s]\nlist=a,b,,c\ntrail=x,y,\n");
    CStrArray astr;
    // The empty item between two separators counts, giving four, but a separator at the very end
    // adds none, so x,y, gives two.
    EXPECT_EQ(oIni.ReadStrings("s", "list", ',', "", astr), 4);
    EXPECT_EQ(Strings(astr), (std::vector<std::string>{"a", "b", "", "c"}));
    astr.DeleteAll();
    EXPECT_EQ(oIni.ReadStrings("s", "trail", ',', "", astr), 2);
    astr.DeleteAll();
    // The default is split at the separator just like a stored value, so p;q arrives as two
    // strings.
    EXPECT_EQ(oIni.ReadStrings("s", "missing", ';', "p;q", astr), 2);
    EXPECT_EQ(Strings(astr), (std::vector<std::string>{"p", "q"}));

    EXPECT_TRUE(oIni.WriteStrings("s", "out", '|', astr));
    EXPECT_STREQ(oIni.ReadString("s", "out", ""), "p|q");
}

TEST_F(IniFileTest, SectionsAreListedAndSplit)
{
    // Section names are compared without case, so [one] repeats [One] and is listed once, in the
    // first spelling. Reading the section takes the first block only, which is why c=3 is absent.
    // The junk line is skipped and the blanks round the sign in b = 2 are dropped.
    CIniFile oIni = Settings("[One]\na=1\nempty=\nb = 2\njunk\n[Two]\n[one]\nc=3\n");
    CStrArray astrNames;
    EXPECT_EQ(oIni.ReadSectionNames(astrNames), 2);
    EXPECT_EQ(Strings(astrNames), (std::vector<std::string>{"One", "Two"}));

    CStrArray astrLines;
    EXPECT_EQ(oIni.ReadSection("ONE", astrLines), 3);
    EXPECT_EQ(Strings(astrLines), (std::vector<std::string>{"a=1", "empty=", "b=2"}));

    CStrArray astrKeys;
    CStrArray astrValues;
    // The overload with separate keys and values leaves out the entry with an empty value, so it
    // finds two where the one above finds three.
    EXPECT_EQ(oIni.ReadSection("one", astrKeys, astrValues), 2);
    EXPECT_EQ(Strings(astrKeys), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(Strings(astrValues), (std::vector<std::string>{"1", "2"}));
}

TEST_F(IniFileTest, DeletesRemoveEntriesAndSections)
{
    CIniFile oIni = Settings("[a]\nx=1\ny=2\n[b]\nz=3\n");
    EXPECT_TRUE(oIni.DeleteEntry("A", "X"));
    EXPECT_EQ(Text(), "[a]\ny=2\n[b]\nz=3\n");
    // The header goes together with the entries below it, and nothing of the other section
    // changes.
    EXPECT_TRUE(oIni.DeleteSection("b"));
    EXPECT_EQ(Text(), "[a]\ny=2\n");
    EXPECT_EQ(oIni.ReadInt("b", "z", -1), -1);
}

TEST_F(IniFileTest, ABrokenFileNeverCrashesAndKeepsItsBytes)
{
    struct Case
    {
        const char* pszName;
        std::string strText;
    };
    // The first text has its length given, because a plain literal would end at its first NUL
    // byte. Its 20 characters include the NULs inside a section name and a key.
    const Case aCases[] = {
        {"NUL bytes", std::string("\0\0[s\0]\n\0=\0\n[x]\nk\0=1\n", 20)},
        {"binary", "\x89PNG\r\n\x1a\n\xff\xfe\xfd[[[]]]==="},
        {"100 kB line", std::string(100 * 1024, 'q') + "\n[x]\nk=1\n"},
        {"100 kB of line ends", std::string(100 * 1024, '\n')},
        {"CR only", "[s]\r[x]\rk=1\r"},
    };
    for (const Case& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszName);
        CIniFile oIni = Settings(oCase.strText);
        EXPECT_STREQ(oIni.ReadString("Settings", "Name", "dflt"), "dflt");
        EXPECT_EQ(oIni.ReadInt("Settings", "Count", 3), 3);
        ASSERT_TRUE(oIni.WriteString("Settings", "Name", "new"));
        EXPECT_STREQ(oIni.ReadString("Settings", "Name", ""), "new");
        const std::string strAfter = Text();
        // The new section is added behind the old text, so the file must still begin with exactly
        // the bytes it had, even those that make no sense as settings.
        EXPECT_EQ(strAfter.substr(0, oCase.strText.size()), oCase.strText);
    }
}

TEST_F(IniFileTest, AValueThatWouldReadBackOtherwiseIsRefused)
{
    const std::string strBefore = "[s]\nk=1\n";
    CIniFile oIni = Settings(strBefore);
    // The first value would bring a section of its own into the file through its line breaks. The
    // others have blanks at an end, which reading drops, so the value would come back changed.
    // Both replacing a key and adding one must refuse them.
    for (const char* pszValue : {"evil\n[Settings]\nx=1", "club.tbk ", " club.tbk", "club.tbk\t"})
    {
        SCOPED_TRACE(pszValue);
        EXPECT_FALSE(oIni.WriteString("s", "k", pszValue));
        EXPECT_FALSE(oIni.WriteString("s", "new", pszValue));
        EXPECT_EQ(Text(), strBefore);
    }
    // Blanks inside a value are kept, and what is written reads back the same.
    EXPECT_TRUE(oIni.WriteString("s", "k", "my club.tbk"));
    EXPECT_STREQ(oIni.ReadWholeString("s", "k", ""), "my club.tbk");
}

TEST_F(IniFileTest, AnUnwritableFileFailsQuietlyAndLosesNothing)
{
    // A path below a regular file cannot be created, not even by root.
    WriteAll(m_oTemp.File("plain"), "x");
    CIniFile oBelowFile(m_oTemp.File("plain/Pitchlore.ini").c_str());
    EXPECT_FALSE(oBelowFile.WriteString("s", "k", "v"));
    EXPECT_EQ(ReadAll(m_oTemp.File("plain")), "x");

    // Something that is not a file is neither read nor replaced.
    ASSERT_EQ(mkdir(m_strPath.c_str(), 0755), 0);
    CIniFile oDir(m_strPath.c_str());
    EXPECT_STREQ(oDir.ReadString("s", "k", "dflt"), "dflt");
    EXPECT_FALSE(oDir.WriteString("s", "k", "v"));
    struct stat oInfo;
    ASSERT_EQ(stat(m_strPath.c_str(), &oInfo), 0);
    EXPECT_TRUE(S_ISDIR(oInfo.st_mode));
    EXPECT_EQ(DirEntries(m_oTemp.Path()).size(), 2u);   // no temporary left behind
}

// A FIFO has no writer, so opening it to read would wait forever: the
// program would hang before its window appears. The reads run in a child
// process, so a wait shows as a failure instead of a hung suite.
TEST_F(IniFileTest, AFifoIsNeitherWaitedOnNorReplaced)
{
    ASSERT_EQ(mkfifo(m_strPath.c_str(), 0600), 0);
    // The child's answer comes back as its exit status, since a failed expectation inside another
    // process would not reach this one. The last argument bounds the wait, and running out of time
    // gives TIMED_OUT instead of a result.
    const int nResult = CChildProcess::Run(
        [&] {
            CIniFile oIni(m_strPath.c_str());
            const bool bDefaults = oIni.ReadInt("s", "k", 7) == 7 && std::string(oIni.ReadString("s", "k", "d")) == "d";
            const bool bRefused = !oIni.WriteString("s", "k", "v") && !oIni.DeleteSection("s");
            return bDefaults && bRefused ? 0 : 1;
        },
        20);
    EXPECT_EQ(nResult, 0) << "1: read or written; " << CChildProcess::TIMED_OUT << ": waited on the FIFO";
    struct stat oInfo;
    // lstat looks at the entry without opening it, so the check itself cannot wait on the FIFO.
    ASSERT_EQ(lstat(m_strPath.c_str(), &oInfo), 0);
    EXPECT_TRUE(S_ISFIFO(oInfo.st_mode));
    EXPECT_EQ(DirEntries(m_oTemp.Path()), std::vector<std::string>{"Pitchlore.ini"});
}

// Root could read the file regardless, so the test needs an ordinary user. With mode 0200 the file
// can be written but not read: treating it as empty would save only the new entry and lose k=1.
TEST_F(IniFileTest, AnUnreadableFileIsNotOverwritten)
{
    if (CUnprivileged::AsRoot())
        return CUnprivileged::RerunThisTest();
    CIniFile oIni = Settings("[s]\nk=1\n");
    ASSERT_EQ(chmod(m_strPath.c_str(), 0200), 0);
    EXPECT_EQ(oIni.ReadInt("s", "k", 7), 7);
    EXPECT_FALSE(oIni.WriteString("s", "other", "2"));
    // Reading is allowed again before Text looks at the file, which it could not open otherwise.
    ASSERT_EQ(chmod(m_strPath.c_str(), 0600), 0);
    EXPECT_EQ(Text(), "[s]\nk=1\n");
}

// The file itself is still writable, so the refusal comes from the directory: a write needs to
// make a new entry beside the file, and must not fall back to changing it in place.
TEST_F(IniFileTest, AReadOnlyDirectoryFailsTheWriteAndKeepsTheFile)
{
    if (CUnprivileged::AsRoot())
        return CUnprivileged::RerunThisTest();
    CIniFile oIni = Settings("[s]\nk=1\n");
    ASSERT_EQ(chmod(m_oTemp.Path().c_str(), 0555), 0);
    EXPECT_FALSE(oIni.WriteString("s", "k", "2"));
    // Restored before the checks, and also so that the temporary directory can be emptied
    // afterwards.
    ASSERT_EQ(chmod(m_oTemp.Path().c_str(), 0755), 0);
    EXPECT_EQ(Text(), "[s]\nk=1\n");
    EXPECT_EQ(DirEntries(m_oTemp.Path()), std::vector<std::string>{"Pitchlore.ini"});
}

// Writing through a symbolic link must change the file it points to. Replacing the link itself by
// a new file would leave the old text in place and turn the link into a regular file. The mode
// 0640 has to be carried over to whatever holds the new text.
TEST_F(IniFileTest, AWriteKeepsPermissionsAndLinks)
{
    CIniFile oIni = Settings("[s]\nk=1\n");
    ASSERT_EQ(chmod(m_strPath.c_str(), 0640), 0);
    const std::string strLink = m_oTemp.File("link.ini");
    ASSERT_EQ(symlink(m_strPath.c_str(), strLink.c_str()), 0);

    CIniFile oThroughLink(strLink.c_str());
    EXPECT_TRUE(oThroughLink.WriteString("s", "k", "2"));
    struct stat oInfo;
    // lstat examines the link itself, while stat would follow it to the file. The mask 07777 below
    // removes the file type bits and leaves the permissions.
    ASSERT_EQ(lstat(strLink.c_str(), &oInfo), 0);
    EXPECT_TRUE(S_ISLNK(oInfo.st_mode));
    ASSERT_EQ(stat(m_strPath.c_str(), &oInfo), 0);
    EXPECT_EQ(oInfo.st_mode & 07777, 0640u);
    EXPECT_EQ(Text(), "[s]\nk=2\n");
}

// Each null argument is reported as a failed check, and the call still returns something usable:
// the default, an empty string when the default itself is null, or false for a write. The
// condition is matched by its text, so renaming a parameter in the class changes what is expected
// here.
TEST_F(IniFileTest, NullTextsAreProgrammingErrors)
{
    SKIP_WITHOUT_CHECKS();
    CIniFile oIni = Settings("[s]\nk=1\n");
    CReportCapture oCapture;
    EXPECT_STREQ(oIni.ReadString(nullptr, "k", "d"), "d");
    EXPECT_TRUE(oCapture.Failed("pszSection != nullptr"));
    EXPECT_EQ(oIni.ReadInt("s", nullptr, 4), 4);
    EXPECT_TRUE(oCapture.Failed("pszEntry != nullptr"));
    EXPECT_STREQ(oIni.ReadString("s", "missing", nullptr), "");
    EXPECT_TRUE(oCapture.Failed("pszDefault != nullptr"));
    EXPECT_FALSE(oIni.WriteString("s", "k", nullptr));
    EXPECT_TRUE(oCapture.Failed("pszValue != nullptr"));
    EXPECT_EQ(Text(), "[s]\nk=1\n");
}

// A closing bracket would end the section name early, and an equals sign would split the key: a=b
// with the value v would read back as a with the value b=v. Both are reported and refused before
// the file changes.
TEST_F(IniFileTest, InvalidNamesAreProgrammingErrors)
{
    SKIP_WITHOUT_CHECKS();
    CIniFile oIni = Settings("[s]\nk=1\n");
    CReportCapture oCapture;
    EXPECT_FALSE(oIni.WriteString("a]b", "k", "v"));
    EXPECT_TRUE(oCapture.Failed("CIniText::IsValidSection(pszSection)"));
    EXPECT_FALSE(oIni.WriteString("s", "a=b", "v"));
    EXPECT_TRUE(oCapture.Failed("CIniText::IsValidKey(pszEntry)"));
    EXPECT_EQ(Text(), "[s]\nk=1\n");
}
