// CGridCallbacks: what a page tells its table grid when the grid's own cell
// texts and row order will not do: how two rows are ordered and the text of
// one field of a row, and which rows stay last whatever the sort (a
// report's Total row). The page implements it and keeps it alive as long as
// its grid; the grid only refers to it.
#pragma once

class CRow;
class CString;

class CGridCallbacks
{
public:
    virtual ~CGridCallbacks() = default;

    // Negative, zero or positive as rRow1 goes before, with or after rRow2.
    virtual int Compare(const CRow& rRow1, const CRow& rRow2) = 0;
    // The text shown for field nField of the row.
    virtual void GetCellText(CString& rText, const CRow& rRow, int nField) = 0;
    // True for a row that stays at the end, whichever column the grid is
    // sorted by; none by default.
    virtual bool IsPinned(const CRow& /*rRow*/) { return false; }
};
