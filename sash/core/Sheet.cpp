/*
 * Builds a typed table and turns single cells into CSV text. Columns come first, since AddRow and
 * SetTotal both pass their cells through Fits, which compares them with the columns by position
 * and kind. CsvText needs no column: it picks the format from the type the cell itself holds.
 */
#include "sash/core/Sheet.h"

#include "sash/core/Debug.h"

#include <cstdio>
#include <cstdlib>

namespace
{
template <class... Ts>
struct Overloaded : Ts...
{
    using Ts::operator()...;
};
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

// The alternative of a cell that a column of the kind holds.
size_t IndexOf(CSheet::Kind eKind)
{
    // DATE leaves the switch for the return below it, so every path returns an index.
    switch (eKind)
    {
    case CSheet::Kind::TEXT:
        return CSheet::Cell(std::string()).index();
    case CSheet::Kind::NUMBER:
        return CSheet::Cell(0.0).index();
    case CSheet::Kind::MONEY:
        return CSheet::Cell(int64_t{0}).index();
    case CSheet::Kind::DATE:
        break;
    }
    return CSheet::Cell(CDate()).index();
}

std::string PoundsText(int64_t nPence)
{
    // The sign is printed apart from the digits: -5 pence has 0 whole pounds, which alone would
    // lose the minus, and comes out as "-0.05". Negating as unsigned also keeps the lowest int64_t
    // in range, which has no positive counterpart.
    const uint64_t nAbs = nPence < 0 ? 0 - static_cast<uint64_t>(nPence) : static_cast<uint64_t>(nPence);
    char sz[32];
    std::snprintf(sz, sizeof(sz), "%s%llu.%02llu", nPence < 0 ? "-" : "", static_cast<unsigned long long>(nAbs / 100),
                  static_cast<unsigned long long>(nAbs % 100));
    return sz;
}

// The shortest of "%.1g" ... "%.17g" that reads back as the same double.
std::string NumberText(double d)
{
    char sz[40];
    // For 0.25 one digit gives "0.2", which reads back as another number, and two give "0.25",
    // which ends the loop. Seventeen digits are enough for any finite double.
    for (int nDigits = 1; nDigits <= 17; ++nDigits)
    {
        std::snprintf(sz, sizeof(sz), "%.*g", nDigits, d);
        if (std::strtod(sz, nullptr) == d)
            break;
    }
    return sz;
}
}   // namespace

void CSheet::AddColumn(std::string strTitle, Kind eKind)
{
    // A column added later would leave the stored rows and total one cell short.
    GUARD(m_vRows.empty() && !m_oTotal);
    m_vColumns.push_back({std::move(strTitle), eKind});
}

bool CSheet::Fits(const Cells& vCells) const
{
    // The sizes must match before the loop, which uses one index for both arrays.
    if (vCells.size() != m_vColumns.size())
        return false;
    // Index 0 is the empty alternative, which every kind of column takes.
    for (size_t n = 0; n < vCells.size(); ++n)
        if (vCells[n].index() != 0 && vCells[n].index() != IndexOf(m_vColumns[n].eKind))
            return false;
    return true;
}

void CSheet::AddRow(Cells vCells)
{
    GUARD(Fits(vCells));
    m_vRows.push_back(std::move(vCells));
}

void CSheet::SetTotal(Cells vCells)
{
    GUARD(Fits(vCells));
    m_oTotal = std::move(vCells);
}

std::string CSheet::CsvText(const Cell& rCell)
{
    return std::visit(Overloaded{
                          [](std::monostate) { return std::string(); },
                          [](const std::string& str) { return str; },
                          [](double d) { return NumberText(d); },
                          [](int64_t nPence) { return PoundsText(nPence); },
                          [](const CDate& rDate) {
                              int nDay = 0, nMonth = 0, nYear = 0;
                              rDate.Get(nDay, nMonth, nYear);
                              char sz[16];
                              std::snprintf(sz, sizeof(sz), "%04d-%02d-%02d", nYear, nMonth, nDay);
                              return std::string(sz);
                          },
                      },
                      rCell);
}
