// CPrintJob: prints a list the way every list of the program prints: the
// print dialog over the program's current printer, with the list's print
// columns to tick and order, then the pages laid out by CListPrinter under
// the heading of the club, the list's title and the date printed. OK prints
// at once on the current printer; with no printer at all the user names a
// PDF file to print into ("<club> members.pdf" proposed in the club's
// folder). A failure is said over the parent. The record lists and the
// report window share it. Holds nothing.
#pragma once

#include "app/views/print/ListPrinter.h"
#include "app/views/print/PrintColumn.h"

#include <vector>

class CDate;
class CViewHost;
class CWnd;

class CPrintJob
{
public:
    // What one list prints.
    struct List
    {
        const char* pszTitle;                // "Members": the dialog's, the heading's and the job's
        const char* pszFileWord;             // what a PDF file of it is named after: "members"
        std::vector<PrintColumn> vColumns;   // its print columns, in list order
        int nItems;                          // the rows that print
        CListPrinter::CellText fnCellText;   // their texts
        CListPrinter::IsTotal fnIsTotal;     // which are TOTAL rows; may be empty
        CString strRange;                    // "Printing 6 of 25 members" when not all print, else empty
    };

    // On rHost's printer, which the dialog may change; the heading names
    // rHost's club. False when the user cancelled or the printing failed.
    // REQUIRES: !rList.vColumns.empty(); rList.nItems >= 0
    static bool Run(CWnd& rParent, CViewHost& rHost, const List& rList);

    // The heading a list prints under on the day: the club's name, the title
    // and the date ("02/01/2027").
    static CPageHeading Heading(const CViewHost& rHost, const char* pszTitle, const CDate& rToday);
};
