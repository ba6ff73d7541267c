// CListSheet: each of the club's lists as the rows of a spreadsheet: which
// table it lists, its columns with their titles and the kind of cell each
// holds (a text, money, a date), what a row's cells hold, and the list's own
// order. The desktop program's lists export what they show through it, and
// pitchlore-cli exports whole lists through it, so both write the same
// files. The TOTAL row of the balance sheet and the accounts becomes the
// sheet's total row, which is kept last. Holds nothing; the sheets it makes
// are the caller's.
#pragma once

#include "sash/core/Sheet.h"

#include <span>

class CRow;
class CTable;
class CTBKDB;

class CListSheet
{
public:
    CListSheet() = delete;

    enum class Kind
    {
        MEMBERS,
        MEMBERS_FULL,   // every field of a member, under the titles the CSV import reads
        FIXTURES,
        BALANCE_SHEET,
        ACCOUNTS,
        TEAM_SHEETS,
        OPPONENTS,
        REFEREES
    };

    // What the fixtures' "Team Sheet" column holds for a fixture that has one.
    static constexpr const char* HAS_TEAM_SHEET = "✓";

    // Every kind, in the order above.
    static std::span<const Kind> Kinds();
    // "members", "members-full", "fixtures", "balance-sheet", "accounts",
    // "team-sheets", "opponents", "referees": the names pitchlore-cli takes.
    static const char* KindName(Kind eKind);
    // False for a name that is none of them.
    static bool ParseKind(const char* pszName, Kind& reKind);
    // The sheet's name: "Members", "Balance Sheet"...
    static const char* Title(Kind eKind);

    // The table the kind lists.
    static const CTable& TableOf(const CTBKDB& rDB, Kind eKind);
    static int ColumnCount(Kind eKind);
    // REQUIRES: (nColumn >= 0) && (nColumn < ColumnCount(eKind))
    static const char* ColumnTitle(Kind eKind, int nColumn);
    static CSheet::Kind ColumnKind(Kind eKind, int nColumn);
    // What column nColumn holds for the row: a text, pence, a date, or nothing.
    static CSheet::Cell CellOf(Kind eKind, int nColumn, const CRow& rRow);
    // The same as the list shows it: money as pounds with two decimals, a
    // date as day/month/two-digit year.
    static CString ShownText(Kind eKind, int nColumn, const CRow& rRow);
    // The list's own order of two rows: negative, zero or positive.
    static int Compare(Kind eKind, const CRow& rRow1, const CRow& rRow2);
    // Whether the row is the TOTAL row of the kind's table (the balance
    // sheet's and the accounts' have one).
    static bool IsTotal(Kind eKind, const CRow& rRow);

    // The rows given, in the order given, as a sheet; a TOTAL row among them
    // becomes the sheet's total.
    static CSheet Make(Kind eKind, std::span<const CRow* const> vRows);
    // Every row of the kind's table, in the list's own order.
    static CSheet Make(const CTBKDB& rDB, Kind eKind);
};
