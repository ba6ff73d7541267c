// CPrintJob: prints a list the way every list of the program prints: the
// print dialog over the application's current printer, with the list's
// print columns to tick and order, then the pages laid out by CListPrinter
// on the printer the dialog left current; a failure is said over the
// parent. The record lists and the report window share it. Holds nothing.
#pragma once

#include "app/views/print/ListPrinter.h"
#include "app/views/print/PrintColumn.h"

#include <vector>

class CWnd;

class CPrintJob
{
public:
    // pszTitle: the list's title ("Members"); vColumns: its print columns in
    // list order; fnCellText: the texts of its nItems items. False when the
    // user cancelled or the printing failed.
    // REQUIRES: !vColumns.empty(); nItems >= 0
    static bool Run(CWnd& rParent, const char* pszTitle, const std::vector<PrintColumn>& vColumns, int nItems,
                    CListPrinter::CellText fnCellText);
};
