/*
 * Carries the sort order and column widths of the record lists between the settings file and
 * memory. Load and Save walk the same section table by view number, so each list finds its own
 * values again. Load turns unusable values into defaults, and Layout hands out a reference through
 * which the lists change the entries that Save later writes.
 */
#include "app/ListLayouts.h"

#include "sash/core/Debug.h"
#include "sash/core/IniFile.h"
#include "sash/core/StrArray.h"
#include "sash/core/StrCvt.h"

#include <cstdlib>

namespace
{
// The settings sections, in view-number order.
constexpr const char* s_apszSections[NUM_DATAVIEWS] = {
    "List.Members",    "List.Fixtures",  "List.BalanceSheet", "List.Accounts",
    "List.TeamSheets", "List.Opponents", "List.Referees",
};
constexpr const char* SORT_KEY = "SortColumn";
constexpr const char* DESCENDING_KEY = "Descending";
constexpr const char* WIDTHS_KEY = "Widths";
constexpr char WIDTH_SEP = ',';

constexpr int MAX_COLUMNS = 32;    // more than any list has
constexpr int MAX_WIDTH = 10000;   // pixels; wider than any screen

// The widths of a comma list; nothing at all when one of them is not a
// width a column can have.
std::vector<int> ReadWidths(const CIniFile& rFile, const char* pszSection)
{
    CStrArray astrWidths;
    rFile.ReadStrings(pszSection, WIDTHS_KEY, WIDTH_SEP, "", astrWidths);
    std::vector<int> vWidths;
    if (astrWidths.Size() > MAX_COLUMNS)
        return vWidths;
    for (int i = 0; i < astrWidths.Size(); ++i)
    {
        const char* pszWidth = astrWidths[i].c_str();
        char* pszEnd = nullptr;
        const long nWidth = std::strtol(pszWidth, &pszEnd, 10);
        // "80px" leaves pszEnd on the p and an empty entry leaves it at the start; either one
        // drops the whole list, as 0 and 10001 do. A number too big for long comes back as
        // LONG_MAX and fails the upper limit.
        if (pszEnd == pszWidth || *pszEnd != '\0' || nWidth <= 0 || nWidth > MAX_WIDTH)
            return {};
        vWidths.push_back(static_cast<int>(nWidth));
    }
    return vWidths;
}
}   // namespace

ListLayout& CListLayouts::Layout(int nList)
{
    ASSERT((nList > NO_VIEW) && (nList < NUM_DATAVIEWS));
    // A number out of range that gets past the ASSERT yields the Members entry, so the array is
    // not indexed outside its bounds.
    return m_aLayouts[((nList > NO_VIEW) && (nList < NUM_DATAVIEWS)) ? nList : MEMBERS_VIEW];
}

void CListLayouts::Load(const CIniFile& rFile)
{
    for (int n = 0; n < NUM_DATAVIEWS; ++n)
    {
        ListLayout& rLayout = m_aLayouts[n];
        const char* pszSection = s_apszSections[n];
        const int nColumn = rFile.ReadInt(pszSection, SORT_KEY, ListLayout::OWN_ORDER);
        // Columns 0 to 31 pass, even if this list has fewer; 32 or -5 becomes OWN_ORDER.
        rLayout.nSortColumn = ((nColumn >= 0) && (nColumn < MAX_COLUMNS)) ? nColumn : ListLayout::OWN_ORDER;
        rLayout.bDescending = rFile.ReadBool(pszSection, DESCENDING_KEY, false);
        rLayout.vWidths = ReadWidths(rFile, pszSection);
    }
}

void CListLayouts::Save(CIniFile& rFile) const
{
    for (int n = 0; n < NUM_DATAVIEWS; ++n)
    {
        const ListLayout& rLayout = m_aLayouts[n];
        const char* pszSection = s_apszSections[n];
        rFile.WriteInt(pszSection, SORT_KEY, rLayout.nSortColumn);
        rFile.WriteBool(pszSection, DESCENDING_KEY, rLayout.bDescending);
        CStrArray astrWidths;
        for (int nWidth : rLayout.vWidths)
            astrWidths.Add(CStrCvt::FormatInt(nWidth));
        rFile.WriteStrings(pszSection, WIDTHS_KEY, WIDTH_SEP, astrWidths);
    }
}
