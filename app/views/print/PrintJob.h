// CPrintJob: prints a list the way every list of the program prints: the
// print dialog over the program's current printer, with the list's print
// columns to tick and order, then the pages laid out by CListPrinter on the
// printer the dialog left current; a failure is said over the parent. The
// record lists and the report window share it. Holds nothing.
#pragma once

#include "app/views/print/ListPrinter.h"
#include "app/views/print/PrintColumn.h"

#include <vector>

class CPrinter;
class CString;
class CWnd;

class CPrintJob
{
public:
    // rPrinter: the program's current printer, which the dialog may
    // change; pszTitle: the list's title ("Members"); vColumns: its print
    // columns in list order; fnCellText: the texts of the nItems items that
    // print; strRange: what the dialog says of them when they are not the
    // whole list ("Printing 6 of 25 members"), or empty. False when the user
    // cancelled or the printing failed.
    // REQUIRES: !vColumns.empty(); nItems >= 0
    static bool Run(CWnd& rParent, CPrinter& rPrinter, const char* pszTitle, const std::vector<PrintColumn>& vColumns,
                    int nItems, CListPrinter::CellText fnCellText, const CString& strRange);
};
