// CAppDirs: where the program keeps its settings file and its trace log.
// In the folder that PITCHLORE_SETTINGS_DIR names, when a run names one (a
// test, a second set of settings); otherwise beside the executable when that
// directory is writable (a portable install); otherwise the settings go to
// the user's configuration directory and the trace log, which is state
// rather than configuration, to the user's state directory, each created
// when needed. An executable in a folder named "bin" is an installed program
// sharing that folder with others (/usr/bin, ~/.local/bin): its files go to
// the user's directories even when the folder is writable, as /usr/bin is
// for root. Holds nothing: every answer is worked out afresh from an
// environment that tests can supply.
#pragma once

#include "sash/core/Path.h"

class CAppDirs
{
public:
    // What the decision depends on.
    struct Environment
    {
        CPath strExeDir;              // the executable's directory
        CString strConfigHome;        // $XDG_CONFIG_HOME (%APPDATA% on Windows), may be empty
        CString strHome;              // the user's home directory, may be empty
        CPath strRunDir = {};         // $PITCHLORE_SETTINGS_DIR made absolute, may be empty
        CString strStateHome = {};    // $XDG_STATE_HOME (%LOCALAPPDATA% on Windows), may be empty
    };

    static constexpr const char* SETTINGS_FILE = "Pitchlore.ini";
    static constexpr const char* SETTINGS_DIR_VARIABLE = "PITCHLORE_SETTINGS_DIR";
    static constexpr const char* TRACE_LOG_FILE = "TraceLog.txt";

    // The environment of the running process.
    static Environment SystemEnvironment();

    // The directory for the settings file: the run's folder when there is
    // one; otherwise, when the executable's directory is not writable, or is
    // a shared "bin" folder, the per-user configuration directory; either is
    // created here if it is missing (a failure to create it is left to the
    // writers, which fail silently).
    static CPath SettingsDir(const Environment& rEnv = SystemEnvironment());
    // The directory for the trace log, on the same terms with the per-user
    // state directory in place of the configuration directory.
    static CPath TraceLogDir(const Environment& rEnv = SystemEnvironment());
    // The per-user directory alone: $XDG_CONFIG_HOME/Pitchlore, or
    // ~/.config/Pitchlore when the variable is unset, empty or relative;
    // empty when there is no absolute home either.
    static CPath UserConfigDir(const Environment& rEnv);
    // The per-user state directory: $XDG_STATE_HOME/Pitchlore, or
    // ~/.local/state/Pitchlore, on the same terms.
    static CPath UserStateDir(const Environment& rEnv);

    static CPath SettingsFile(const Environment& rEnv = SystemEnvironment());
    static CPath TraceLogFile(const Environment& rEnv = SystemEnvironment());
};
