// Names of folders that hold letters beyond ASCII, for the tests of paths:
// each as the file system holds it (UTF-8) and as the program's 8-bit text
// (Windows-1252) shows it, where a letter the text cannot hold is a '?'.
#pragma once

#include <string>

struct FolderName
{
    const char* pszTest;      // the name in a test's name: ASCII
    const char* pszName;      // in UTF-8, as the file system holds it
    const char* pszDisplay;   // as the program's text shows it
    bool bShownWhole;         // the program's text holds every letter
};

inline constexpr FolderName FOLDER_NAMES[] = {
    {"Zoe", "Zo\xC3\xAB", "Zo\xEB", true},                           // Zoë
    {"Aero", "\xC3\x86r\xC3\xB8", "\xC6r\xF8", true},                // Ærø
    {"Lodz", "\xC5\x81\xC3\xB3\x64\xC5\xBA", "?\xF3\x64?", false},   // Łódź: Ł and ź are not in the code page
    {"Nihon", "\xE6\x97\xA5\xE6\x9C\xAC", "??", false},              // 日本
};

// The test name of a folder name, for INSTANTIATE_TEST_SUITE_P.
template <typename Info>
std::string FolderTestName(const Info& rInfo)
{
    return rInfo.param.pszTest;
}
