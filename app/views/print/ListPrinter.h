// CListPrinter: a record list laid out on printed pages as a table: on
// every page a header line of the column titles in bold, then as many rows
// as fit below it, one line each; the columns share the page's width by
// their weights. Pages are turned sideways when a title would not fit its
// column on an upright page. Each cell's text is aligned in its cell, centred on the
// line and cut to the cell ("…" marks a cut). The same painter serves the
// printer and the preview. Owns its copy of the columns; the cell texts
// come from the caller's function, which must outlive the printer.
#pragma once

#include "app/views/print/PrintColumn.h"
#include "sash/core/String.h"
#include "sash/gui/PrintDoc.h"
#include "sash/gui/Rect.h"

#include <functional>
#include <vector>

class CListPrinter : public CPrintDoc
{
public:
    // The text of item nItem (from 0, in list order) in the view's list
    // column nListColumn, which shows field nField.
    using CellText = std::function<CString(int nItem, int nListColumn, int nField)>;

    // REQUIRES: nItems >= 0
    CListPrinter(int nItems, CellText fnCellText);

    // The columns to print, in order.
    void Columns(std::vector<PrintColumn> vColumns) { m_vColumns = std::move(vColumns); }
    const std::vector<PrintColumn>& Columns() const { return m_vColumns; }

    // True when a column's title is wider than its cell on the page.
    bool Landscape(const CDC& rDC, const CRect& rcPage) override;
    // The line height is that of "Wy"; the first line of each page is the
    // header, so a page holds one row less than it has lines.
    // REQUIRES: at least one column (for both)
    int Paginate(const CDC& rDC, const CRect& rcPage) override;
    void DrawPage(CDC& rDC, int nPage) override;

    // The last layout.
    int LineHeight() const { return m_nLineHeight; }
    int RowsPerPage() const { return m_nRowsPerPage; }
    int Pages() const { return m_nPages; }
    // Column widths in device units, in column order.
    const std::vector<int>& Widths() const { return m_vWidths; }

private:
    // Page width shared by the weights, in column order.
    std::vector<int> ColumnWidths(int nPageWidth) const;
    static int Pad(const CDC& rDC);
    // One line of cells at the top y, the text of column i being
    // fnText(i).
    void DrawLine(CDC& rDC, int y, const std::function<CString(int)>& fnText) const;

    int m_nItems;            // rows of the list
    CellText m_fnCellText;   // the list's cell texts
    std::vector<PrintColumn> m_vColumns;

    CRect m_rcPage;   // where the lines go, in device units
    int m_nLineHeight = 0;
    int m_nRowsPerPage = 0;
    int m_nPages = 0;
    int m_nPad = 0;               // space kept clear inside each side of a cell
    std::vector<int> m_vWidths;   // of the columns, in device units
};
