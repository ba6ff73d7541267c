// ListLayout: how the user left one record list: the column it is sorted by
// and which way, and the widths he gave its columns. The list reads and
// changes it through its host, which keeps it from one club and one run to
// the next. Plain data.
#pragma once

#include <vector>

struct ListLayout
{
    static constexpr int OWN_ORDER = -1;   // no column chosen: the list's own order

    int nSortColumn = OWN_ORDER;   // the column sorted by, or OWN_ORDER
    bool bDescending = false;      // the other way
    std::vector<int> vWidths;      // pixels per column; empty until the user sets one
};
