// CCsvExport: puts a list out as a spreadsheet's CSV file: the file chosen
// by the user ("CSV Files (*.csv)"), an existing one replaced only when the
// user agrees, and written as the club file is, so that a failure leaves an
// old file as it was. Holds nothing.
#pragma once

class CCsvWriter;
class CWnd;

class CCsvExport
{
public:
    static constexpr const char* FILTER = "CSV Files (*.csv)\0*.csv\0";
    static constexpr const char* DEF_EXT = "csv";

    // False when the user cancelled or the file could not be written (that
    // is shown with its own text over rParent).
    static bool Save(const CWnd& rParent, const CCsvWriter& rCsv);
};
