// CPageHeading: the heading and the footer of every printed page of a list
// or a report: the owner's name (the club's) in bold on the first line with
// the date printed on its right, the title of what is printed below it and a
// rule under both; "Page n of m" centred on the last line of the page. The
// page's body lies between them. Holds copies of its three texts.
#pragma once

#include "sash/core/String.h"
#include "sash/gui/Rect.h"

class CDC;

class CPageHeading
{
public:
    CPageHeading() = default;
    // Any text may be empty; an empty heading takes no room.
    CPageHeading(const char* pszOwner, const char* pszTitle, const char* pszDate);

    bool Empty() const { return m_strOwner.Empty() && m_strTitle.Empty() && m_strDate.Empty(); }

    // Where the body of a page goes in rcPage, in the context's units: below
    // the heading and above the footer (the whole page without a heading).
    CRect Body(const CDC& rDC, const CRect& rcPage) const;
    // The heading and the footer of page nPage (from 0) of nPages.
    void Draw(CDC& rDC, const CRect& rcPage, int nPage, int nPages) const;

    // "Page 2 of 3".
    static CString PageText(int nPage, int nPages);

private:
    static int LineHeight(const CDC& rDC);

    CString m_strOwner;   // first line, bold
    CString m_strTitle;   // second line
    CString m_strDate;    // right of the first line
};
