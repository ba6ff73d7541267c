/*
 * Checks which folder the settings and the trace log go to, by handing CAppDirs a made-up
 * environment and looking at the paths it returns and the folders on disk. The tests together fix
 * an order of choice: a folder named for the run, then a writable executable folder not called
 * "bin", then the user's config or state home, then the default place under the home folder, and
 * with none of these the executable folder after all. Each of these tests works in its own
 * temporary folder. The last test alone reads the environment of the real process.
 */
#include "sash/core/AppDirs.h"

#include "support/EnvScope.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <sys/stat.h>

namespace
{
bool IsDirectory(const std::string& strPath)
{
    // The word struct is needed, as the function stat hides the type of the same name.
    struct stat oInfo;
    // The mode is read only after stat succeeded, as oInfo is not filled in otherwise. A missing
    // path therefore counts as no directory.
    return stat(strPath.c_str(), &oInfo) == 0 && S_ISDIR(oInfo.st_mode);
}

// An executable directory that cannot be written: nothing exists there.
CAppDirs::Environment UnwritableExe(const CTempDir& rTemp, const char* pszConfig, const char* pszHome)
{
    // The run folder and the state home keep their defaults; a test that needs a state home sets
    // it afterwards.
    return {CPath(rTemp.File("no-such-dir").c_str()), pszConfig, pszHome};
}
}   // namespace

TEST(AppDirsTest, AWritableExecutableDirectoryHoldsTheSettings)
{
    CTempDir oTemp;
    // The members are, in order, the executable folder, config home, home, run folder and state
    // home. Config and state home are both given, to show that the writable executable folder wins
    // over them.
    const CAppDirs::Environment oEnv{CPath(oTemp.Path().c_str()), "/elsewhere", "/home/nobody", {}, "/elsewhere/state"};
    EXPECT_EQ(std::string(CAppDirs::SettingsDir(oEnv)), oTemp.Path());
    EXPECT_EQ(std::string(CAppDirs::SettingsFile(oEnv)), oTemp.File("Pitchlore.ini"));
    EXPECT_EQ(std::string(CAppDirs::TraceLogFile(oEnv)), oTemp.File("TraceLog.txt"));
    // The folders passed over must not be created on the way either.
    EXPECT_FALSE(IsDirectory("/elsewhere/Pitchlore"));
    EXPECT_FALSE(IsDirectory("/elsewhere/state/Pitchlore"));
}

// An installed program shares its "bin" folder with others; run by root,
// that folder is writable, and still no settings file belongs there.
TEST(AppDirsTest, AnInstalledProgramsWritableBinFolderIsNotItsOwn)
{
    CTempDir oTemp;
    const std::string strHome = oTemp.File("home");
    ASSERT_EQ(mkdir(oTemp.File("bin").c_str(), 0755), 0);
    // The trailing separator must not hide that the last part of the path is "bin".
    for (const std::string& strBin : {oTemp.File("bin"), oTemp.File("bin") + "/"})
    {
        SCOPED_TRACE(strBin);
        // With no config home and no state home, both paths fall back to their defaults under the
        // home folder.
        const CAppDirs::Environment oEnv{CPath(strBin.c_str()), "", strHome.c_str()};
        EXPECT_EQ(std::string(CAppDirs::SettingsDir(oEnv)), strHome + "/.config/Pitchlore");
        EXPECT_EQ(std::string(CAppDirs::TraceLogFile(oEnv)), strHome + "/.local/state/Pitchlore/TraceLog.txt");
    }
    // A writable folder of the program's own, even one holding "bin" higher up, stays.
    const std::string strOwn = oTemp.File("bin") + "/pitchlore";
    ASSERT_EQ(mkdir(strOwn.c_str(), 0755), 0);
    const CAppDirs::Environment oOwn{CPath(strOwn.c_str()), "", strHome.c_str()};
    EXPECT_EQ(std::string(CAppDirs::SettingsDir(oOwn)), strOwn);
}

TEST(AppDirsTest, OtherwiseTheUserConfigDirectoryIsUsedAndCreated)
{
    CTempDir oTemp;
    // Neither folder is made here, so the settings folder has to be created together with its
    // missing parents.
    const std::string strConfig = oTemp.File("config");
    const std::string strHome = oTemp.File("home");
    struct Case
    {
        const char* pszName;
        std::string strConfigHome;
        std::string strExpected;
    };
    // The second row expects the folder the first one created, and the fourth that of the third,
    // so a folder that already exists is covered too. A relative config home is treated as if it
    // were unset.
    const Case aCases[] = {
        {"config home set", strConfig, strConfig + "/Pitchlore"},
        {"config home with trailing separator", strConfig + "/", strConfig + "/Pitchlore"},
        {"config home unset", "", strHome + "/.config/Pitchlore"},
        {"relative config home ignored", "relative/config", strHome + "/.config/Pitchlore"},
    };
    for (const Case& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszName);
        const CAppDirs::Environment oEnv = UnwritableExe(oTemp, oCase.strConfigHome.c_str(), strHome.c_str());
        EXPECT_EQ(std::string(CAppDirs::SettingsDir(oEnv)), oCase.strExpected);
        // Looked at before SettingsFile is called, so it is SettingsDir itself that must have
        // created the folder.
        EXPECT_TRUE(IsDirectory(oCase.strExpected));
        EXPECT_EQ(std::string(CAppDirs::SettingsFile(oEnv)), oCase.strExpected + "/Pitchlore.ini");
    }
}

// The trace log is state, not configuration: an installed program keeps it
// in the user's state directory, on the same terms as the settings.
TEST(AppDirsTest, AnInstalledProgramsTraceLogGoesToTheUserStateDirectory)
{
    CTempDir oTemp;
    const std::string strState = oTemp.File("state");
    const std::string strHome = oTemp.File("home");
    const std::string strConfig = oTemp.File("config");
    struct Case
    {
        const char* pszName;
        std::string strStateHome;
        std::string strExpected;
    };
    const Case aCases[] = {
        {"state home set", strState, strState + "/Pitchlore"},
        {"state home with trailing separator", strState + "/", strState + "/Pitchlore"},
        {"state home unset", "", strHome + "/.local/state/Pitchlore"},
        {"relative state home ignored", "relative/state", strHome + "/.local/state/Pitchlore"},
    };
    for (const Case& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszName);
        CAppDirs::Environment oEnv = UnwritableExe(oTemp, strConfig.c_str(), strHome.c_str());
        // Set by name, since UnwritableExe takes only the config home and the home.
        oEnv.strStateHome = oCase.strStateHome.c_str();
        EXPECT_EQ(std::string(CAppDirs::TraceLogDir(oEnv)), oCase.strExpected);
        EXPECT_TRUE(IsDirectory(oCase.strExpected));
        EXPECT_EQ(std::string(CAppDirs::TraceLogFile(oEnv)), oCase.strExpected + "/TraceLog.txt");
        // The settings stay under the config home whatever the state home is, so the two folders
        // are chosen independently.
        EXPECT_EQ(std::string(CAppDirs::SettingsFile(oEnv)), strConfig + "/Pitchlore/Pitchlore.ini");
    }
}

TEST(AppDirsTest, WithoutAnyHomeTheExecutableDirectoryStays)
{
    CTempDir oTemp;
    // With config home, home and state home all empty there is nowhere else to go, so the
    // executable folder is returned even though it does not exist.
    const CAppDirs::Environment oEnv = UnwritableExe(oTemp, "", "");
    EXPECT_EQ(std::string(CAppDirs::SettingsDir(oEnv)), oTemp.File("no-such-dir"));
    EXPECT_EQ(std::string(CAppDirs::TraceLogDir(oEnv)), oTemp.File("no-such-dir"));
}

// A run that names a folder for its settings (a test, a second set of
// settings) keeps them there, whatever else the environment offers.
TEST(AppDirsTest, TheRunsOwnFolderComesBeforeEveryOther)
{
    CTempDir oTemp;
    // Two levels deep with neither present, so the parent "run" has to be created as well.
    const std::string strRun = oTemp.File("run/settings");
    // The first environment has a writable executable folder, the second an unwritable one with a
    // config home and a home. Each would lead elsewhere if the run folder did not come first.
    for (const CAppDirs::Environment& rEnv :
         {CAppDirs::Environment{CPath(oTemp.Path().c_str()), "", "", CPath(strRun.c_str())},
          CAppDirs::Environment{CPath(oTemp.File("no-such-dir").c_str()), oTemp.File("config").c_str(),
                                oTemp.File("home").c_str(), CPath(strRun.c_str())}})
    {
        SCOPED_TRACE(rEnv.strExeDir.c_str());
        EXPECT_EQ(std::string(CAppDirs::SettingsFile(rEnv)), strRun + "/Pitchlore.ini");
        EXPECT_EQ(std::string(CAppDirs::TraceLogFile(rEnv)), strRun + "/TraceLog.txt");
        EXPECT_TRUE(IsDirectory(strRun));
    }
    // The second environment named these two; being passed over, they must not have been created.
    EXPECT_FALSE(IsDirectory(oTemp.File("config")));
    EXPECT_FALSE(IsDirectory(oTemp.File("home")));
}

TEST(AppDirsTest, SystemEnvironmentReadsTheProcess)
{
    // A relative run folder is expected back as an absolute path, resolved against the current
    // folder: "relative/run" becomes that folder followed by "/relative/run".
    const std::string strCurrent = std::filesystem::current_path().string();
    const struct
    {
        const char* pszRunDir;   // PITCHLORE_SETTINGS_DIR, or null for unset
        std::string strExpected;
    } aCases[] = {
        {nullptr, ""},
        {"", ""},
        {"/runs/one", "/runs/one"},
        {"relative/run", strCurrent + "/relative/run"},   // the folder it names at the start
    };
    const CEnvScope oConfig("XDG_CONFIG_HOME", "/cfg/here");
    const CEnvScope oState("XDG_STATE_HOME", "/state/here");
    for (const auto& rCase : aCases)
    {
        SCOPED_TRACE(rCase.pszRunDir != nullptr ? rCase.pszRunDir : "unset");
        // Has to be in place before SystemEnvironment is called, and lives for one case only. An
        // empty value gives the same result as an unset one.
        const CEnvScope oRunDir(CAppDirs::SETTINGS_DIR_VARIABLE, rCase.pszRunDir);
        const CAppDirs::Environment oEnv = CAppDirs::SystemEnvironment();
        EXPECT_STREQ(oEnv.strConfigHome, "/cfg/here");
        EXPECT_STREQ(oEnv.strStateHome, "/state/here");
        EXPECT_STREQ(oEnv.strExeDir, CPath::ApplicationDir());
        // The test sets no home of its own, so it can only ask that one was found, not which.
        EXPECT_FALSE(oEnv.strHome.Empty());
        EXPECT_EQ(std::string(oEnv.strRunDir), rCase.strExpected);
    }
}
