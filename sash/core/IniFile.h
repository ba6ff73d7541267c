// CIniFile: a settings file in the INI text format, named by its path (the
// CPath text; no other members), with typed reads and writes of its entries.
// Every call reads the file afresh, and every write rewrites it whole as
// CSafeSave writes, so a failed write never damages the old one.
//
// Nothing here reports an error: a missing or unreadable file reads as all
// defaults, a write that fails returns false and leaves the file as it was.
// Only a regular file is read or written: a FIFO, device or directory at the
// path is unreadable (nothing waits on it) and is never replaced.
// ReadLong alone can throw (CStrCvtException) for a value that is not a number.
//
// REQUIRES (every member): section, entry, value and default texts are not
// null; the section and entry names of a write are valid INI names
// (CIniText::IsValidSection, CIniText::IsValidKey).
#pragma once

#include "sash/core/Path.h"

#include <optional>
#include <string>

class CIniText;
class CStrArray;

class CIniFile : public CPath
{
public:
    // The program's own settings file, "Pitchlore.ini" in the settings directory.
    CIniFile();
    CIniFile(const char* pszPath);
    CIniFile(const char* pszDir, const char* pszFile);

    // The entry's text, or the default when it is missing; at most 127 characters.
    CString ReadString(const char* pszSection, const char* pszEntry, const char* pszDefault) const;
    // The same without the 127-character limit: for values that must come
    // back whole, such as paths, which a cut would turn into another path.
    CString ReadWholeString(const char* pszSection, const char* pszEntry, const char* pszDefault) const;
    // Writes the entry, creating the file, section and entry as needed. A value
    // that would not read back the same is refused (false): one holding a
    // line break, which would split the line, or blanks at either end.
    bool WriteString(const char* pszSection, const char* pszEntry, const char* pszValue);

    // The value's leading decimal digits after an optional sign (0 when there
    // are none; out-of-range values clamp), or the default for a missing or
    // empty entry.
    int ReadInt(const char* pszSection, const char* pszEntry, int nDefault) const;
    bool WriteInt(const char* pszSection, const char* pszEntry, int nValue);

    // The default for a missing or empty value, else the value parsed as a
    // whole (at most 19 characters of it). Throws CStrCvtException for a value
    // that is not a number.
    long ReadLong(const char* pszSection, const char* pszEntry, long nDefault) const;
    bool WriteLong(const char* pszSection, const char* pszEntry, long nValue);

    // True exactly when the value starts with T or t; the default for a
    // missing or empty value.
    bool ReadBool(const char* pszSection, const char* pszEntry, bool bDefault) const;
    // Writes "True" or "False".
    bool WriteBool(const char* pszSection, const char* pszEntry, bool bValue);

    bool DeleteEntry(const char* pszSection, const char* pszEntry);
    bool DeleteSection(const char* pszSection);

    // One value split at every cSep (runs are not merged), appended to
    // astrValues; the default is split when the entry is missing. Returns the
    // array's size.
    int ReadStrings(const char* pszSection, const char* pszEntry, char cSep, const char* pszDefault,
                    CStrArray& astrValues) const;
    bool WriteStrings(const char* pszSection, const char* pszEntry, char cSep, const CStrArray& astrValues);

    // Each returns the number of items appended.
    int ReadSectionNames(CStrArray& astrNames) const;
    // Each entry of the section as its whole "key=value" line.
    int ReadSection(const char* pszSection, CStrArray& astrLines) const;
    // The entries with a non-empty value, keys and values at the same indexes.
    int ReadSection(const char* pszSection, CStrArray& astrKeys, CStrArray& astrValues) const;

private:
    // The file's text: nothing when it is missing or cannot be read.
    std::optional<std::string> LoadText() const;
    CIniText Load() const;
    // The raw value of an entry, or nothing when it is missing.
    std::optional<std::string> ReadValue(const char* pszSection, const char* pszEntry) const;
    // The entry's value, or the default, cut to fit a buffer of nBuffer bytes.
    CString ReadBuffered(const char* pszSection, const char* pszEntry, const char* pszDefault, size_t nBuffer) const;
    // Applies a change to the file's text and writes it back when it changed.
    template <typename Change>
    bool Modify(Change fnChange);
    bool SaveText(const std::string& strText) const;
};
