// Names of folders that hold letters beyond ASCII, for the tests of paths:
// each as the file system holds it (UTF-8) and as the program's text, UTF-8
// too, shows it.
#pragma once

#include <string>

struct FolderName
{
    const char* pszTest;      // the name in a test's name: ASCII
    const char* pszName;      // in UTF-8, as the file system holds it
    const char* pszDisplay;   // as the program's text shows it
};

inline constexpr FolderName FOLDER_NAMES[] = {
    {"Zoe", "Zoë", "Zoë"},
    {"Aero", "Ærø", "Ærø"},
    {"Lodz", "Łódź", "Łódź"},
    {"Nihon", "日本", "日本"},
};

// The test name of a folder name, for INSTANTIATE_TEST_SUITE_P.
template <typename Info>
std::string FolderTestName(const Info& rInfo)
{
    return rInfo.param.pszTest;
}
