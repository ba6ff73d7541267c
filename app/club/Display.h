// The display helpers every list and dialog formats its cells with: a name
// from two columns, money, a date and a number, as texts the caller owns;
// and the order in which lists, prints and reports put names.
// Kept apart from the application object so that a view formatting a cell
// needs only the row it formats.
#pragma once

#include "sash/core/String.h"

class CRow;

// The texts of two columns joined: "first second", or reversed
// "second, first"; either alone when the other is empty.
CString FormatName(const CRow& rRow, int nFirst, int nSecond, bool bReversed);

// Pence as pounds with two decimals ("-1.50"; no currency sign).
CString FormatMoney(const CRow& rRow, int nColumn);
CString FormatMoney(int nPence);

// A date column as day/month/two-digit year, through the local calendar.
CString FormatDate(const CRow& rRow, int nColumn);

// A double column with nDigits decimals.
CString FormatNumber(const CRow& rRow, int nColumn, int nDigits);

// The order of two rows by the text of column nFirst, then of nThen (none
// when negative), as people read names (CCollation): less than, equal to or
// greater than 0.
int CompareNames(const CRow& rRow1, const CRow& rRow2, int nFirst, int nThen = -1);

// The order of two rows by one column as a list sorts it: a text as people
// read names, any other value as the engine orders it.
int CompareField(const CRow& rRow1, const CRow& rRow2, int nField);
