// CCsvTransfer: records added to a list from a spreadsheet's CSV file, the
// program's own or another program's: the file the user chooses, a preview
// in which a column the import does not know can be pointed at a field, and
// only then the records added, to the lists whose records have an import
// from CSV (members, fixtures, opponents, referees). The choices made in the
// preview are kept through the host for the next file with the same header.
// The lists go out to CSV and spreadsheet files through CListSheet and
// CSheetExport. Holds nothing.
#pragma once

#include "app/club/CsvImport.h"

class CTBKDB;
class CTable;
class CViewHost;
class CWnd;

class CCsvTransfer
{
public:
    CCsvTransfer() = delete;

    // Which records of the club a table holds, for an import from CSV;
    // false for a table that has none.
    static bool KindOf(const CTBKDB& rDB, const CTable& rTable, CCsvImport::Kind& reKind);
    // Records of the kind added from a CSV file the user chooses, once the
    // preview is accepted; false when cancelled or when the file cannot be
    // imported (which is said over rParent), the club untouched. The file
    // dialog starts in the club's folder.
    static bool Import(CWnd& rParent, CViewHost& rHost, CTBKDB& rDB, CCsvImport::Kind eKind);
};
