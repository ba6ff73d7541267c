// CCsvTransfer: a record list out to and in from a spreadsheet's CSV file.
// Out: the list's column titles, then the rows it shows, each cell as the
// list shows it but a date as yyyy-mm-dd, so that a spreadsheet reads it
// whatever its locale. In: records added from a file the user chooses,
// after a preview, to the lists whose records have an import from CSV
// (members, fixtures, opponents, referees). Holds nothing.
#pragma once

#include "app/club/CsvImport.h"
#include "sash/core/CsvWriter.h"
#include "sash/core/String.h"

#include <functional>
#include <vector>

class CRow;
class CTBKDB;
class CTable;
class CWnd;
struct GridColumn;

class CCsvTransfer
{
public:
    // The text list column nColumn shows for the row (field nField).
    using CellText = std::function<CString(int nColumn, const CRow& rRow, int nField)>;

    CCsvTransfer() = delete;

    // The title line of the nColumns columns, then a line for each row,
    // in the order given.
    // REQUIRES: nColumns > 0; pColumns != nullptr
    static CCsvWriter Write(const GridColumn* pColumns, int nColumns, const std::vector<const CRow*>& vRows,
                            const CellText& fnShown);
    // What a cell holds in a CSV file: the text shown, but a date as
    // yyyy-mm-dd.
    static CString CellIn(const CString& strShown, const CRow& rRow, int nField);

    // Which records of the club a table holds, for an import from CSV;
    // false for a table that has none.
    static bool KindOf(const CTBKDB& rDB, const CTable& rTable, CCsvImport::Kind& reKind);
    // Records of the kind added from a CSV file the user chooses, once the
    // preview is accepted; false when cancelled or when the file cannot be
    // imported (which is said over rParent), the club untouched.
    static bool Import(CWnd& rParent, CTBKDB& rDB, CCsvImport::Kind eKind);
};
