#include "sash/core/AppDirs.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#ifndef _WIN32
#include <pwd.h>
#include <unistd.h>
#endif

namespace
{
const char* const APP_DIR_NAME = "Pitchlore";

CString EnvText(const char* pszName)
{
    const char* pszValue = std::getenv(pszName);
    return CString(pszValue != nullptr ? pszValue : "");
}

// A relative base would make the place of the settings depend on the
// current directory, so it counts as unset.
bool IsAbsolute(const CString& strPath)
{
    return !strPath.Empty() && std::filesystem::path(strPath.c_str()).is_absolute();
}
// The program's own folder: one it may write its files into. A "bin"
// folder belongs to every program installed there.
bool IsOwnFolder(const CPath& strDir)
{
    if (strDir.Empty() || strDir.ReadOnly())
        return false;
    std::filesystem::path oDir(strDir.c_str());
    if (!oDir.has_filename())
        oDir = oDir.parent_path();   // a trailing separator
    return oDir.filename() != "bin";
}
}   // namespace

CAppDirs::Environment CAppDirs::SystemEnvironment()
{
    Environment oEnv;
    oEnv.strExeDir = CPath::ApplicationDir();
    if (const CString strRunDir = EnvText(SETTINGS_DIR_VARIABLE); !strRunDir.Empty())
    {
        std::error_code oError;
        oEnv.strRunDir = std::filesystem::absolute(strRunDir.c_str(), oError).string().c_str();
    }
#ifdef _WIN32
    oEnv.strConfigHome = EnvText("APPDATA");
    oEnv.strHome = EnvText("USERPROFILE");
#else
    oEnv.strConfigHome = EnvText("XDG_CONFIG_HOME");
    oEnv.strHome = EnvText("HOME");
    if (oEnv.strHome.Empty())
    {
        if (const passwd* pUser = getpwuid(getuid()); pUser != nullptr && pUser->pw_dir != nullptr)
            oEnv.strHome = pUser->pw_dir;
    }
#endif
    return oEnv;
}

CPath CAppDirs::UserConfigDir(const Environment& oEnv)
{
    CPath oBase;
    if (IsAbsolute(oEnv.strConfigHome))
        oBase = oEnv.strConfigHome;
    else if (IsAbsolute(oEnv.strHome))
        oBase = CPath(oEnv.strHome, ".config");
    else
        return CPath();
    return oBase.Join(APP_DIR_NAME);
}

CPath CAppDirs::SettingsDir(const Environment& oEnv)
{
    CPath oDir = oEnv.strRunDir;
    if (oDir.Empty())
    {
        if (IsOwnFolder(oEnv.strExeDir))
            return oEnv.strExeDir;
        oDir = UserConfigDir(oEnv);
        if (oDir.Empty())
            return oEnv.strExeDir;   // nowhere better: the writers will fail silently
    }
    std::error_code oError;
    std::filesystem::create_directories(oDir.c_str(), oError);
    return oDir;
}

CPath CAppDirs::SettingsFile(const Environment& oEnv)
{
    return SettingsDir(oEnv).Join(SETTINGS_FILE);
}

CPath CAppDirs::TraceLogFile(const Environment& oEnv)
{
    return SettingsDir(oEnv).Join(TRACE_LOG_FILE);
}
