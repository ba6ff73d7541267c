// CListLayouts: how the user left each record list: the column it is sorted
// by and which way, and the widths he gave its columns. Read from the
// settings file at start-up and written back at shut-down, one section per
// list ("List.Members" ...); the lists read and change it while they live,
// so one club's choices carry over to the next club and the next run.
// Holds its values; the settings file belongs to the application.
#pragma once

#include "app/AppRsc.h"

#include <array>
#include <vector>

class CIniFile;

struct ListLayout
{
    static constexpr int OWN_ORDER = -1;   // no column chosen: the list's own order

    int nSortColumn = OWN_ORDER;   // the column sorted by, or OWN_ORDER
    bool bDescending = false;      // the other way
    std::vector<int> vWidths;      // pixels per column; empty until the user sets one
};

class CListLayouts
{
public:
    // Values that a file could hold but no list can use (negative or huge
    // widths, a missing column) read as nothing stored.
    void Load(const CIniFile& rFile);
    void Save(CIniFile& rFile) const;

    // REQUIRES: (nList > NO_VIEW) && (nList < NUM_DATAVIEWS)
    ListLayout& Layout(int nList);

private:
    std::array<ListLayout, NUM_DATAVIEWS> m_aLayouts;   // in view-number order
};
