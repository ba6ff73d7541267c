// Files in folders whose names hold letters beyond ASCII: the path's bytes
// are the file system's (UTF-8), every file of the foundation opens, writes
// and reads there, and a path is shown decoded into the program's text.
#include "sash/core/AppDirs.h"
#include "sash/core/Debug.h"
#include "sash/core/File.h"
#include "sash/core/FileBytes.h"
#include "sash/core/FileException.h"
#include "sash/core/IniFile.h"
#include "sash/core/Path.h"
#include "sash/core/SafeSave.h"
#include "sash/core/TraceLog.h"

#include "support/FolderNames.h"
#include "support/ReadBytes.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <sys/stat.h>

namespace
{
class FileNamesTest : public testing::TestWithParam<FolderName>
{
protected:
    void SetUp() override { ASSERT_EQ(mkdir(m_strDir.c_str(), 0755), 0); }

    CTempDir m_oTemp;
    const std::string m_strDir = m_oTemp.File(GetParam().pszName);   // the folder under test
};
}   // namespace

TEST_P(FileNamesTest, APathIsShownDecoded)
{
    const CPath strPath(CPath(m_strDir.c_str(), "club.tbk"));
    EXPECT_EQ(std::string(strPath.DisplayText()), m_oTemp.Path() + "/" + GetParam().pszDisplay + "/club.tbk");
    EXPECT_EQ(std::string(strPath.Directory()), m_strDir + "/");
    EXPECT_EQ(std::string(strPath.FileTitle()), "club");
}

// A name in the program's text (a club's name) becomes the file system's
// bytes for it, and shows as it was.
TEST_P(FileNamesTest, AShownNameBecomesAPathAndBack)
{
    const CPath strPath = CPath::FromText(GetParam().pszDisplay);
    EXPECT_EQ(std::string(strPath), GetParam().pszName);
    EXPECT_EQ(std::string(strPath.DisplayText()), GetParam().pszDisplay);
}

TEST_P(FileNamesTest, AFileIsWrittenAndReadBack)
{
    const CPath strPath(CPath(m_strDir.c_str(), GetParam().pszName).Join("club.tbk"));
    ASSERT_EQ(mkdir(CPath(m_strDir.c_str(), GetParam().pszName), 0755), 0);
    CFile oOut;
    oOut.Create(strPath);
    oOut.Write(uint32_t{0x46424B54});
    oOut.Close();
    EXPECT_TRUE(strPath.Exists());
    CFile oIn;
    oIn.Open(strPath, CStream::GENERIC_READ);
    uint32_t nMagic = 0;
    oIn.Read(nMagic);
    oIn.Close();
    EXPECT_EQ(nMagic, 0x46424B54u);
    EXPECT_EQ(ReadBytes(strPath.c_str()), "TKBF");
}

TEST_P(FileNamesTest, ASafeSaveReplacesTheFileThere)
{
    const std::string strPath = m_strDir + "/club.tbk";
    std::ofstream(strPath) << "old";
    CSafeSave::Write(strPath.c_str(), [](CStream& rStream) { rStream.Write("new", 3); });
    EXPECT_EQ(ReadBytes(strPath), "new");
    EXPECT_EQ(CFileBytes::Read(strPath.c_str()), "new");
}

TEST_P(FileNamesTest, AMissingFileIsNamedAsTheProgramShowsIt)
{
    const CPath strPath(CPath(m_strDir.c_str(), "missing.tbk"));
    CFile oFile;
    try
    {
        oFile.Open(strPath, CStream::GENERIC_READ);
        FAIL() << "opened a missing file";
    }
    catch (const CFileException& e)
    {
        EXPECT_EQ(e.ErrorCode(), CFileException::NOT_FOUND);
        const std::string strShown = std::string(strPath.DisplayText());
        EXPECT_NE(std::string(e.ErrorText()).find(strShown), std::string::npos) << e.ErrorText();
        EXPECT_NE(strShown.find(GetParam().pszDisplay), std::string::npos);
    }
}

// The settings file lives in such a folder and keeps such a path (a recent
// file) byte for byte.
TEST_P(FileNamesTest, TheSettingsFileThereKeepsAPathThere)
{
    CAppDirs::Environment oEnv{CPath(m_oTemp.File("no-such-dir").c_str()), m_strDir.c_str(), ""};
    const CPath strSettings = CAppDirs::SettingsFile(oEnv);
    EXPECT_EQ(std::string(strSettings), m_strDir + "/Pitchlore/Pitchlore.ini");
    const std::string strRecent = m_strDir + "/" + GetParam().pszName + ".tbk";
    {
        CIniFile oIni(strSettings);
        ASSERT_TRUE(oIni.WriteString("MRU", "1", strRecent.c_str()));
    }
    EXPECT_EQ(std::string(CIniFile(strSettings).ReadWholeString("MRU", "1", "")), strRecent);
}

TEST_P(FileNamesTest, TheTraceLogIsKeptThere)
{
    CAppDirs::Environment oEnv{CPath(m_oTemp.File("no-such-dir").c_str()), "", "", {}, m_strDir.c_str()};
    const CPath strLog = CAppDirs::TraceLogFile(oEnv);
    EXPECT_EQ(std::string(strLog), m_strDir + "/Pitchlore/TraceLog.txt");
    CTraceLog::Reset();
    CTraceLog::SetPath(strLog);
    CTraceLog::Install();
    RaiseReport({ReportType::REPORT_WARN, nullptr, 0, nullptr, "a report\n"});
    CTraceLog::Uninstall();
    CTraceLog::Reset();
    EXPECT_NE(ReadBytes(strLog.c_str()).find("a report\n"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Folders, FileNamesTest, testing::ValuesIn(FOLDER_NAMES),
                         FolderTestName<testing::TestParamInfo<FolderName>>);
