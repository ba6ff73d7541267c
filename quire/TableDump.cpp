/*
 * Column widths are settled once, in the constructor, which prints the heading with them; Row
 * reuses them so its cells line up, and End must be called explicitly, as no destructor writes the
 * closing line.
 */
#include "quire/TableDump.h"

#include "quire/Column.h"
#include "quire/Field.h"
#include "quire/Row.h"
#include "quire/Table.h"
#include "sash/core/Debug.h"
#include "sash/core/Stream.h"
#include "sash/core/Utf8.h"

#include <algorithm>
#include <cstring>
#include <string>

CTableDump::CTableDump(const CTable& rTable, CStream& rStream) : m_oTable(rTable), m_oStream(rStream)
{
    const int nColumns = rTable.ColumnCount();
    m_vWidths.reserve(nColumns);
    for (int n = 0; n < nColumns; ++n)
    {
        const CColumn& oColumn = rTable.Column(n);
        // A negative width becomes 0, since it later sizes strings; 35 becomes 20.
        const int nWidth = std::clamp(oColumn.DisplayWidth(true), 0, MAX_WIDTH);
        m_vWidths.push_back(nWidth);
        Cell(oColumn.Name(), nWidth);
    }
    EndLine();
    for (int nWidth : m_vWidths)
        Cell(std::string(nWidth, '=').c_str(), nWidth);
    EndLine();
}

void CTableDump::Row(const CRow& rRow)
{
    ASSERT(&rRow.Table() == &m_oTable);
    // The smaller count keeps both the field and the width index in range.
    const int nColumns = std::min(rRow.ColumnCount(), static_cast<int>(m_vWidths.size()));
    for (int n = 0; n < nColumns; ++n)
        Cell(rRow[n].DebugText(), m_vWidths[n]);
    EndLine();
}

void CTableDump::End()
{
    EndLine();
}

// Widths count characters: a text is cut between two of them, never inside one.
void CTableDump::Cell(const char* pszText, int nWidth)
{
    std::string strCell(CUtf8::Left(pszText, nWidth));
    // Padding counts characters, not bytes: "né" is three bytes but two characters, so width 5
    // adds three spaces; a negative length counts as 0.
    strCell.append(static_cast<size_t>(nWidth - std::max(CUtf8::Length(strCell), 0)), ' ');
    strCell += ' ';
    m_oStream.Write(strCell.data(), static_cast<uint32_t>(strCell.size()));
}

void CTableDump::EndLine()
{
    m_oStream.Write("\r\n", 2);
}
