// CListLayouts: how the user left each record list, one ListLayout per list.
// Read from the settings file at start-up and written back at shut-down, one
// section per list ("List.Members" ...); the lists read and change it
// through their host while they live, so one club's choices carry over to
// the next club and the next run. Holds its values; the settings file
// belongs to the application.
#pragma once

#include "app/views/ViewCmds.h"
#include "app/views/lists/ListLayout.h"

#include <array>

class CIniFile;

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
