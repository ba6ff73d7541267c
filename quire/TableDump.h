// CTableDump: writes the fixed-width debug listing of a table's rows (or a
// result set's) to a stream. The listing is:
//   heading := for each column: its name cut or padded to w, one space; CR LF
//   rule    := for each column: w '=' characters, one space; CR LF
//   rows    := for each row: each field's debug text cut or padded to w,
//              one space; CR LF
//   end     := CR LF, so every listing ends with an empty line
// where w is the column's debug display width, at most 20, in characters. The object holds
// references to the table and the stream; both must outlive it.
#pragma once

#include <vector>

class CRow;
class CStream;
class CTable;

class CTableDump
{
public:
    // Writes the heading and the rule.
    CTableDump(const CTable& rTable, CStream& rStream);

    // REQUIRES: rRow has the table's columns
    void Row(const CRow& rRow);
    // Writes the closing empty line.
    void End();

    static constexpr int MAX_WIDTH = 20;   // widest column of the listing

private:
    void Cell(const char* pszText, int nWidth);
    void EndLine();

    const CTable& m_oTable;       // whose columns are listed
    CStream& m_oStream;           // where the text goes
    std::vector<int> m_vWidths;   // per column: its width in the listing
};
