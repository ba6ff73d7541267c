// CDataViews: makes the data view of each view number for a club, handing
// it the views' host. The caller owns each view it gets; the views reach
// their tables through the database, and the shell through the host, which
// must outlive them.
#pragma once

#include <memory>

class CTBKDB;
class CViewDlg;
class CViewHost;

class CDataViews
{
public:
    CDataViews() = delete;

    // The data view of view n over the club.
    // REQUIRES: (n >= 0) && (n < NUM_DATAVIEWS)
    static std::unique_ptr<CViewDlg> Create(int n, CTBKDB& rDB, CViewHost& rHost);
};
