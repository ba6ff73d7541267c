#include "sash/gui/MRUList.h"

#include "sash/core/Debug.h"
#include "sash/core/IniFile.h"
#include "sash/core/Path.h"
#include "sash/gui/Menu.h"

namespace
{
CString Key(int nNumber)
{
    CString strKey;
    strKey.Format("%d", nNumber);
    return strKey;
}
}   // namespace

CMRUList::CMRUList(int nMaxFiles) : m_nMaxFiles(nMaxFiles)
{
    ASSERT(nMaxFiles > 0);
}

const CString& CMRUList::Path(int i) const
{
    ASSERT((0 <= i) && (i < Count()));
    return m_astrFiles[i];
}

void CMRUList::Add(const char* pszPath)
{
    GUARD(pszPath != nullptr);
    const int iFound = m_astrFiles.Find(pszPath, true);
    if (iFound == 0)
        return;
    if (iFound > 0)
        m_astrFiles.Delete(iFound);
    m_astrFiles.Insert(0, pszPath);
    if (m_astrFiles.Size() > m_nMaxFiles)
        m_astrFiles.Delete(m_astrFiles.Size() - 1);
}

void CMRUList::UpdateMenu(CMenu& rMenu, int iFirstCmdID) const
{
    for (int i = 0; i < m_nMaxFiles; ++i)
    {
        CString strText;
        strText.Format("&%d ", i + 1);
        const bool bHasPath = i < Count();
        if (bHasPath)
        {
            // A '&' of the path is shown, not taken as the item's key.
            CString strShown = CPath::DisplayText(m_astrFiles[i]);
            strShown.Replace('&', "&&");
            strText += strShown;
        }
        rMenu.ItemText(iFirstCmdID + i, strText);
        rMenu.EnableItem(iFirstCmdID + i, bHasPath);
    }
}

// A path listed twice (or spelt twice in other cases) counts once, at its
// first place, as Add would have kept it.
void CMRUList::Load(const CIniFile& rIniFile)
{
    for (int i = 1; i <= m_nMaxFiles && Count() < m_nMaxFiles; ++i)
    {
        const CString strPath = rIniFile.ReadWholeString(SECTION, Key(i), "");
        if (!strPath.Empty() && m_astrFiles.Find(strPath, true) < 0)
            m_astrFiles.Add(strPath);
    }
}

// The section ends up holding exactly the list that Load reads back: the
// paths under "1" upwards without gaps, and no key of an older, longer list
// left behind. A path the settings cannot hold as it is (blanks at an end)
// is left out rather than read back as another path.
void CMRUList::Save(CIniFile& rIniFile) const
{
    int nKey = 1;
    for (int i = 0; i < Count(); ++i)
        if (!m_astrFiles[i].Empty() && rIniFile.WriteString(SECTION, Key(nKey), m_astrFiles[i]))
            ++nKey;
    for (; nKey <= m_nMaxFiles; ++nKey)
        rIniFile.DeleteEntry(SECTION, Key(nKey));
}
