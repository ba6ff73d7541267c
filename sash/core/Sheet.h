// CSheet: one table as a spreadsheet is to hold it, built by the program and
// handed to a writer (CCsvWriter::AddSheet, CXlsxWriter): a name, columns
// with a title and a kind, rows of typed cells, and at most one total row,
// which is kept apart because it is a sum of the others. A text cell holds
// the program's UTF-8 text; a money cell whole pence; a number cell a
// double; a date cell a calendar day; any cell may be empty. The sheet owns
// its cells.
#pragma once

#include "sash/core/Date.h"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

class CSheet
{
public:
    enum class Kind
    {
        TEXT,     // std::string; yes/no answers and phone numbers too
        NUMBER,   // double
        MONEY,    // int64_t pence, shown as pounds
        DATE      // CDate
    };

    struct Column
    {
        std::string strTitle;
        Kind eKind;
    };

    using Cell = std::variant<std::monostate, std::string, double, int64_t, CDate>;
    using Cells = std::vector<Cell>;

    explicit CSheet(std::string strName) : m_strName(std::move(strName)) {}

    // REQUIRES: no row yet
    void AddColumn(std::string strTitle, Kind eKind);
    // One cell per column, each empty or of its column's kind.
    // REQUIRES: Fits(vCells)
    void AddRow(Cells vCells);
    // REQUIRES: Fits(vCells)
    void SetTotal(Cells vCells);

    const std::string& Name() const { return m_strName; }
    const std::vector<Column>& Columns() const { return m_vColumns; }
    const std::vector<Cells>& Rows() const { return m_vRows; }
    // The total row, when the sheet has one.
    const std::optional<Cells>& Total() const { return m_oTotal; }

    // Whether the cells are a row of this sheet: as many as its columns, each
    // empty or of its column's kind.
    bool Fits(const Cells& vCells) const;

    // A cell as a CSV file holds it: a text as it is, money as pounds with
    // two decimals ("-16.00"), a number in as few digits as keep it, a date
    // as yyyy-mm-dd (which a spreadsheet reads whatever its locale); an
    // empty cell as nothing.
    static std::string CsvText(const Cell& rCell);

private:
    std::string m_strName;
    std::vector<Column> m_vColumns;
    std::vector<Cells> m_vRows;
    std::optional<Cells> m_oTotal;
};
