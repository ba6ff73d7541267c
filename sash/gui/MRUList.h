// CMRUList: the recently used files, most recent first, at most m_nMaxFiles
// of them; kept in section "MRU" of the settings file under the keys "1"
// upwards and shown as the numbered commands of the File menu. Owns its
// copies of the paths, which are the file system's bytes, kept and stored
// as they are and decoded only for the menu.
#pragma once

#include "sash/core/StrArray.h"

class CIniFile;
class CMenu;

class CMRUList
{
public:
    static constexpr const char* SECTION = "MRU";

    // REQUIRES: nMaxFiles > 0
    explicit CMRUList(int nMaxFiles);

    int MaxFiles() const { return m_nMaxFiles; }
    int Count() const { return m_astrFiles.Size(); }
    // REQUIRES: 0 <= i < Count()
    const CString& Path(int i) const;

    // Moves the path to the front (paths that differ only in case are the
    // same path), dropping the oldest beyond the limit.
    // REQUIRES: pszPath != nullptr
    void Add(const char* pszPath);

    // Commands iFirstCmdID onwards get "&1 " ... with their paths, enabled
    // exactly when they have one.
    void UpdateMenu(CMenu& rMenu, int iFirstCmdID) const;

    // Appends the non-empty entries "1" ... of the section, each read whole
    // and each path once.
    void Load(const CIniFile& rIniFile);
    // Writes the entries under "1" ... so that Load reads back this list:
    // keys beyond them are removed, and a path the settings would not give
    // back unchanged is left out.
    void Save(CIniFile& rIniFile) const;

private:
    int m_nMaxFiles;         // how many paths are kept
    CStrArray m_astrFiles;   // the paths, most recent first
};
