// CReport: the rows of one report as a working table of its own ("#Report",
// never registered, never stored): a title, one column per report column
// with its title, and a last "Total" row that sorting leaves last (a report
// laid out as a statement has none, and is read in its own order only). A
// cell shows a text column as it is, a number column (double) as the
// statistics pages show numbers, without decimals when every value of the
// column is whole, and a money column (integer pence) as pounds; a null
// number or amount is an empty cell. A report goes out to a spreadsheet as a
// CSheet. The report owns its table and rows; the kinds of report fill them
// from the club when they are made.
#pragma once

#include "quire/Table.h"
#include "sash/core/Sheet.h"
#include "sash/core/String.h"

#include <memory>
#include <span>
#include <vector>

class CQRDB;

class CReport
{
public:
    // The most characters a text cell holds: room for a debtor's unpaid items.
    static constexpr int TEXT_LENGTH = 512;

    virtual ~CReport();

    const CString& Title() const { return m_strTitle; }
    // The title's words before any figures: "Who Owes" of "Who Owes: 3
    // members owe the club ..."; what the sheet and the files saved from
    // the report are named after.
    CString ShortTitle() const;
    // What the reader should know before the rows (how to make the report
    // say something), or empty.
    const CString& Notice() const { return m_strNotice; }
    const std::vector<CString>& Titles() const { return m_vTitles; }
    int ColumnCount() const { return static_cast<int>(m_vTitles.size()); }
    CTable& Table() { return *m_pTable; }
    const CTable& Table() const { return *m_pTable; }
    // The "Total" row, or null for a report that has none.
    const CRow* TotalRow() const { return m_pTotal; }
    // Whether a click on a column header may sort the rows.
    bool Sortable() const { return m_bSortable; }

    // Whether the column holds numbers (sorted by value, right-aligned).
    bool Numeric(int nColumn) const;

    // What a cell shows: a number column whose every value is whole shows
    // them without decimals ("8", not "8.00").
    CString CellText(const CRow& rRow, int nColumn) const;

    // The rows given, in the order given, as a spreadsheet's sheet named
    // after the title's words before a colon ("Who Owes"): text, number and
    // money cells, the money titles without their "£ "; the "Total" row,
    // given or not, is the sheet's total.
    CSheet Sheet(std::span<const CRow* const> vRows) const;
    // Every row, in the order they were added.
    CSheet Sheet() const;

protected:
    explicit CReport(CQRDB& rDB);

    // The columns, made before any row: text, a number (nullable double) or
    // money (pence; with bBlanks a cell may be left empty).
    void AddText(const char* pszTitle);
    void AddNumber(const char* pszTitle);
    void AddMoney(const char* pszTitle, bool bBlanks = false);
    // A row of the report, in the order rows are added.
    CRow& AddRow();
    // The "Total" row, with the sum of every number and money column; a
    // number column nobody has a value in stays empty.
    void AddTotal();

    CString m_strTitle;
    bool m_bSortable = true;   // false: the rows' order is the report's sense
    CString m_strNotice;

private:
    void AddColumn(const char* pszTitle, QRColType eType, int nLength, int nFlags);

    std::vector<CString> m_vTitles;
    std::vector<bool> m_vWhole;         // per column: no value with a fraction (set by AddTotal)
    std::unique_ptr<CTable> m_pTable;   // the rows
    CRow* m_pTotal = nullptr;           // the last row, in m_pTable
};
