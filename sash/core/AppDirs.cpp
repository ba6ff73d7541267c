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

// $XDG_..._HOME/Pitchlore, or the home's own folder for it.
CPath UserDir(const CString& strBase, const CString& strHome, const char* pszInHome)
{
    CPath oBase;
    if (IsAbsolute(strBase))
        oBase = strBase;
    else if (IsAbsolute(strHome))
        oBase = CPath(strHome, pszInHome);
    else
        return CPath();
    return oBase.Join(APP_DIR_NAME);
}

// The run's folder, else the executable's own folder, else the user's
// folder; the run's or the user's is created.
CPath RunOwnOrUserDir(const CAppDirs::Environment& rEnv, const CPath& strUserDir)
{
    CPath oDir = rEnv.strRunDir;
    if (oDir.Empty())
    {
        if (IsOwnFolder(rEnv.strExeDir))
            return rEnv.strExeDir;
        oDir = strUserDir;
        if (oDir.Empty())
            return rEnv.strExeDir;   // nowhere better: the writers will fail silently
    }
    std::error_code oError;
    std::filesystem::create_directories(oDir.c_str(), oError);
    return oDir;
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
    oEnv.strStateHome = EnvText("LOCALAPPDATA");
#else
    oEnv.strStateHome = EnvText("XDG_STATE_HOME");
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

CPath CAppDirs::UserConfigDir(const Environment& rEnv)
{
    return UserDir(rEnv.strConfigHome, rEnv.strHome, ".config");
}

CPath CAppDirs::UserStateDir(const Environment& rEnv)
{
#ifdef _WIN32
    return UserDir(rEnv.strStateHome, rEnv.strHome, "AppData\\Local");
#else
    return UserDir(rEnv.strStateHome, rEnv.strHome, ".local/state");
#endif
}

CPath CAppDirs::SettingsDir(const Environment& rEnv)
{
    return RunOwnOrUserDir(rEnv, UserConfigDir(rEnv));
}

CPath CAppDirs::TraceLogDir(const Environment& rEnv)
{
    return RunOwnOrUserDir(rEnv, UserStateDir(rEnv));
}

CPath CAppDirs::SettingsFile(const Environment& rEnv)
{
    return SettingsDir(rEnv).Join(SETTINGS_FILE);
}

CPath CAppDirs::TraceLogFile(const Environment& rEnv)
{
    return TraceLogDir(rEnv).Join(TRACE_LOG_FILE);
}
