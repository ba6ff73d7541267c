// CListPrinter: a record list laid out on printed pages as a table: on
// every page the heading (the club, the list's title, the date printed)
// and the footer "Page n of m", between them a header line of the column
// titles in bold, then as many rows as fit below it, one line each, a TOTAL
// row in bold with a rule above it. Each column is as wide as its title and
// texts need when the page has room for them all, the room left shared by
// the columns' weights; on a page too narrow, a column that needs less than
// its weight's share keeps what it needs and the others share the rest by
// their weights. Pages are turned sideways when a title would not fit its
// share of an upright page by weight. Each cell's text is aligned in its cell, centred on the
// line and cut to the cell ("…" marks a cut). The same painter serves the
// printer and the preview. Owns its copy of the columns; the cell texts
// come from the caller's function, which must outlive the printer.
#pragma once

#include "app/views/print/PrintColumn.h"
#include "sash/core/String.h"
#include "sash/gui/PageHeading.h"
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
    // Whether item nItem is a TOTAL row.
    using IsTotal = std::function<bool(int nItem)>;

    // REQUIRES: nItems >= 0
    CListPrinter(int nItems, CellText fnCellText);

    // The columns to print, in order.
    void Columns(std::vector<PrintColumn> vColumns) { m_vColumns = std::move(vColumns); }
    // The heading and footer of every page; none by default.
    void Heading(CPageHeading oHeading) { m_oHeading = std::move(oHeading); }
    // Which items are TOTAL rows; none by default.
    void TotalRows(IsTotal fnIsTotal) { m_fnIsTotal = std::move(fnIsTotal); }
    const std::vector<PrintColumn>& Columns() const { return m_vColumns; }

    // True when a column's title is wider than its cell on the page.
    bool Landscape(const CDC& rDC, const CRect& rcPage) override;
    // The line height is that of "Wy"; the rows go below the heading and
    // above the footer, and the first line there is the header, so a page
    // holds one row less than its body has lines.
    // REQUIRES: at least one column (for both)
    int Paginate(const CDC& rDC, const CRect& rcPage) override;
    void DrawPage(CDC& rDC, int nPage) override;

    // The last layout.
    int LineHeight() const { return m_nLineHeight; }
    int RowsPerPage() const { return m_nRowsPerPage; }
    int Pages() const { return m_nPages; }
    // Column widths in device units, in column order.
    const std::vector<int>& Widths() const { return m_vWidths; }

    // The widths of columns that need vNeeds and weigh vWeights on
    // nWidth, shared as the class comment says; they add up to nWidth.
    // REQUIRES: as many weights as needs
    static std::vector<int> Shared(const std::vector<int>& vNeeds, const std::vector<int>& vWeights, int nWidth);

private:
    // Page width shared by the weights, in column order.
    std::vector<int> ColumnWidths(int nPageWidth) const;
    // What each column's title (in bold) and texts (a TOTAL row's in bold)
    // need, with the space kept clear inside its sides.
    std::vector<int> Needs(const CDC& rDC) const;
    static int Pad(const CDC& rDC);
    // One line of cells at the top y, the text of column i being
    // fnText(i).
    void DrawLine(CDC& rDC, int y, const std::function<CString(int)>& fnText) const;
    // A TOTAL row: bold, with a rule across the table above it.
    void DrawTotalLine(CDC& rDC, int y, const std::function<CString(int)>& fnText) const;

    int m_nItems;            // rows of the list
    CellText m_fnCellText;   // the list's cell texts
    IsTotal m_fnIsTotal;     // its TOTAL rows, or empty
    std::vector<PrintColumn> m_vColumns;
    CPageHeading m_oHeading;   // every page's heading and footer

    CRect m_rcPage;   // the page laid out on, in device units
    CRect m_rcBody;   // where the lines go: the page less its heading and footer
    int m_nLineHeight = 0;
    int m_nRowsPerPage = 0;
    int m_nPages = 0;
    int m_nPad = 0;               // space kept clear inside each side of a cell
    std::vector<int> m_vWidths;   // of the columns, in device units
};
