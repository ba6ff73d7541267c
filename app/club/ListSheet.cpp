/*
 * Describes the club's lists as data and turns them into spreadsheet sheets. A list is a ListDef:
 * its names, its table, its order and an array of columns, where a column carries the function
 * that makes its cell from a row. The public methods look the definition up by kind through Def
 * and ColumnOf, so a list is changed in the arrays and not in the methods. The sheet, the text
 * shown on screen and the single cell all come from the same cell functions, which keeps them in
 * agreement.
 */
#include "app/club/ListSheet.h"

#include "app/club/Display.h"
#include "app/club/MemberCodes.h"
#include "app/club/Money.h"
#include "app/club/TBKDB.h"
#include "quire/Field.h"
#include "quire/Row.h"
#include "sash/core/Debug.h"
#include "sash/core/LocalCalendar.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <vector>

namespace
{
using Cell = CSheet::Cell;
using Kind = CListSheet::Kind;
constexpr CSheet::Kind TEXT = CSheet::Kind::TEXT;
constexpr CSheet::Kind MONEY = CSheet::Kind::MONEY;
constexpr CSheet::Kind DATE = CSheet::Kind::DATE;

// One column of a list: its title, its kind of cell and what a row puts in it.
struct ListColumn
{
    const char* pszTitle;
    CSheet::Kind eKind;
    // A plain function pointer, so a column can use a function, a template instance or a lambda
    // that captures nothing.
    Cell (*fnCell)(const CRow& rRow);
};

// ---- What a cell holds -------------------------------------------------------

template <int FIELD>
Cell TextOf(const CRow& rRow)
{
    return std::string(rRow[FIELD].GetString());
}

template <int FIELD>
Cell YesNoOf(const CRow& rRow)
{
    return std::string(rRow[FIELD].GetBool() ? "Yes" : "No");
}

template <int FIELD>
Cell MoneyOf(const CRow& rRow)
{
    // Widened to int64_t because a cell's type tells what it holds: ShownText recognises money by
    // finding an int64_t in it.
    return int64_t{rRow[FIELD].GetInt()};
}

// An amount of a kind the item has none of is no amount, not 0.00.
template <int TYPE_FIELD, int FIELD>
Cell AmountOf(const CRow& rRow)
{
    // The type field decides, not the amount: an item with a credit type and a total of 0 still
    // shows 0, while NO_AMOUNT gives an empty cell whatever the total is.
    return rRow[TYPE_FIELD].GetInt() == CBalSheet::NO_AMOUNT ? Cell() : MoneyOf<FIELD>(rRow);
}

template <int FIELD>
Cell DateOf(const CRow& rRow)
{
    // A date that was never set becomes an empty cell and is not converted.
    if (rRow[FIELD].IsNull())
        return Cell();
    return CLocalCalendar::ToDate(static_cast<int32_t>(rRow[FIELD].GetTimeT()));
}

// "Surname, Forename", or either alone.
template <int FORENAME, int SURNAME>
Cell NameOf(const CRow& rRow)
{
    return std::string(FormatName(rRow, FORENAME, SURNAME, true).c_str());
}

// The text of a member's status code, or nothing for a code no text is known for.
Cell CodeText(std::span<const char* const> vTexts, int nCode)
{
    // The code comes from a stored field, so it is checked against both ends: with five texts,
    // codes 0 to 4 have one, while -1 and 5 give an empty cell.
    return (nCode >= 0 && nCode < static_cast<int>(vTexts.size())) ? Cell(std::string(vTexts[nCode])) : Cell();
}

Cell AvailableOf(const CRow& rRow)
{
    // Joins the flag and the reason in one text for the short members list; the full list keeps
    // them in separate columns, through YesNoOf and ReasonOf.
    return std::string(
        CMemberCodes::AvailableText(rRow[CMembers::IS_AVAILABLE].GetBool(), rRow[CMembers::UNAVAIL_REASON].GetInt()));
}

// The reason a member gives for being unavailable; none reads as nothing
// rather than "(none)".
Cell ReasonOf(const CRow& rRow)
{
    const int nReason = rRow[CMembers::UNAVAIL_REASON].GetInt();
    return nReason == 0 ? Cell() : CodeText(CMemberCodes::Reasons(), nReason);
}

// "11 + 5": players on the pitch and substitutes.
Cell PlayersOf(const CRow& rRow)
{
    // Counts the places from nFirst up to but not including nEnd that hold a player. It relies on
    // the place columns being consecutive, PLAYER1 onwards and then SUBS1 to SUBS5.
    auto fnFilled = [&rRow](int nFirst, int nEnd) {
        int nFilled = 0;
        for (int nPlace = nFirst; nPlace < nEnd; ++nPlace)
            nFilled += rRow[nPlace].IsNull() ? 0 : 1;
        return nFilled;
    };
    // SUBS1 ends the first range and starts the second, so no place is counted twice; the + 1
    // takes SUBS5 in. Eleven players and three substitutes give "11 + 3".
    return std::to_string(fnFilled(CTeamSels::PLAYER1, CTeamSels::SUBS1)) + " + " +
           std::to_string(fnFilled(CTeamSels::SUBS1, CTeamSels::SUBS5 + 1));
}

// "✓" for a fixture that has a team sheet.
Cell TeamSheetOf(const CRow& rFixture)
{
    // A cell function receives only the row, so the club is reached through the row's table. A row
    // whose database is not a CTBKDB gives an empty cell.
    const auto* pClub = dynamic_cast<const CTBKDB*>(&rFixture.Table().DB());
    const bool bSheet = pClub != nullptr && pClub->m_oTeamSels.SheetFor(rFixture[CFixtures::ID].GetInt()) != nullptr;
    return bSheet ? Cell(std::string(CListSheet::HAS_TEAM_SHEET)) : Cell();
}

// ---- The lists ----------------------------------------------------------------

constexpr ListColumn s_aMembers[] = {
    {"Name", TEXT, NameOf<CMembers::FORENAME, CMembers::SURNAME>},
    {"Phone #1", TEXT, TextOf<CMembers::STD_PHONE>},
    {"Phone #2", TEXT, TextOf<CMembers::ALT_PHONE>},
    {"Registered?", TEXT, YesNoOf<CMembers::IS_REGISTERED>},
    {"Senior?", TEXT, YesNoOf<CMembers::IS_SENIOR>},
    {"Available?", TEXT, AvailableOf},
    {"Balance", MONEY, MoneyOf<CMembers::BALANCE>},
};

// The titles are the CSV import's, so that the file comes back in whole.
constexpr ListColumn s_aMembersFull[] = {
    {"Forename", TEXT, TextOf<CMembers::FORENAME>},
    {"Surname", TEXT, TextOf<CMembers::SURNAME>},
    {"Phone #1", TEXT, TextOf<CMembers::STD_PHONE>},
    {"Phone #2", TEXT, TextOf<CMembers::ALT_PHONE>},
    {"E-mail", TEXT, TextOf<CMembers::EMAIL_ADDR>},
    {"Address", TEXT, TextOf<CMembers::POSTAL_ADDR>},
    {"Registered", TEXT, YesNoOf<CMembers::IS_REGISTERED>},
    {"Senior", TEXT, YesNoOf<CMembers::IS_SENIOR>},
    {"Usual Team", TEXT,
     [](const CRow& rRow) { return CodeText(CMemberCodes::Teams(), rRow[CMembers::USUAL_TEAM].GetInt()); }},
    {"Usual Position", TEXT,
     [](const CRow& rRow) { return CodeText(CMemberCodes::Positions(), rRow[CMembers::USUAL_POSITION].GetInt()); }},
    {"Available", TEXT, YesNoOf<CMembers::IS_AVAILABLE>},
    {"Reason", TEXT, ReasonOf},
    {"Notes", TEXT, TextOf<CMembers::NOTES>},
    {"Balance", MONEY, MoneyOf<CMembers::BALANCE>},
};

constexpr ListColumn s_aFixtures[] = {
    {"Date", DATE, DateOf<CFixtures::DATE>},
    {"Type", TEXT, TextOf<CFixtures::TYPE>},
    {"Home Team", TEXT, TextOf<CFixtures::HOME_TEAM>},
    {"Result", TEXT, TextOf<CFixtures::RESULT>},
    {"Away Team", TEXT, TextOf<CFixtures::AWAY_TEAM>},
    {"Referee", TEXT, TextOf<CFixtures::REFEREE>},
    {"Team Sheet", TEXT, TeamSheetOf},
};

// The TOTAL row has no date.
constexpr ListColumn s_aBalanceSheet[] = {
    {"Item", TEXT, TextOf<CBalSheet::NAME>},
    {"Date", DATE,
     [](const CRow& rRow) { return CBalSheet::IsTotalRow(rRow) ? Cell() : DateOf<CBalSheet::DATE>(rRow); }},
    {"Credit", MONEY, AmountOf<CBalSheet::CREDIT_TYPE, CBalSheet::CREDIT_TOTAL>},
    {"Debit", MONEY, AmountOf<CBalSheet::DEBIT_TYPE, CBalSheet::DEBIT_TOTAL>},
    {"Balance", MONEY, MoneyOf<CBalSheet::BALANCE>},
};

constexpr ListColumn s_aAccounts[] = {
    {"Name", TEXT, TextOf<CAccounts::NAME>},
    {"Balance", MONEY, MoneyOf<CAccounts::BALANCE>},
};

// Players is worked out from the place columns when the cell is made; the other two are stored
// fields.
constexpr ListColumn s_aTeamSheets[] = {
    {"Date", DATE, DateOf<CTeamSels::DATE>},
    {"Opponents", TEXT, TextOf<CTeamSels::OPPONENTS>},
    {"Players", TEXT, PlayersOf},
};

constexpr ListColumn s_aOpponents[] = {
    {"Name", TEXT, TextOf<COpponents::NAME>},
    {"Ground", TEXT, TextOf<COpponents::GROUND>},
    {"Secretary", TEXT, NameOf<COpponents::FORENAME, COpponents::SURNAME>},
    {"Phone #1", TEXT, TextOf<COpponents::STD_PHONE>},
    {"Phone #2", TEXT, TextOf<COpponents::ALT_PHONE>},
};

constexpr ListColumn s_aReferees[] = {
    {"Name", TEXT, NameOf<CReferees::FORENAME, CReferees::SURNAME>},
    {"Phone #1", TEXT, TextOf<CReferees::STD_PHONE>},
    {"Phone #2", TEXT, TextOf<CReferees::ALT_PHONE>},
};

// ---- The lists' own orders ---------------------------------------------------

// Time values, earlier first.
int CompareTime(const CRow& rRow1, const CRow& rRow2, int nField)
{
    const time_t t1 = rRow1[nField].GetTimeT();
    const time_t t2 = rRow2[nField].GetTimeT();
    // Compared rather than subtracted, since the difference of two time_t values may not fit in an
    // int.
    return (t1 < t2) ? -1 : ((t1 > t2) ? 1 : 0);
}

int ByMemberName(const CRow& rRow1, const CRow& rRow2)
{
    // The surname is passed first here, the reverse of the order NameOf takes its fields in.
    return CompareNames(rRow1, rRow2, CMembers::SURNAME, CMembers::FORENAME);
}

// What the methods need to know about one list, so that they need no case for each kind.
struct ListDef
{
    Kind eKind;
    const char* pszName;
    const char* pszTitle;
    // Refers to one of the static column arrays above and owns nothing.
    std::span<const ListColumn> vColumns;
    const CTable& (*fnTable)(const CTBKDB& rDB);
    // Negative, zero or positive; zero leaves two rows in the order they already had when a whole
    // list is sorted.
    int (*fnCompare)(const CRow& rRow1, const CRow& rRow2);
};

// Must stay in the order of the Kind enumerators, because Def uses the kind's value as the index.
// MEMBERS and MEMBERS_FULL share a table and an order and differ in their columns.
const ListDef s_aLists[] = {
    {Kind::MEMBERS, "members", "Members", s_aMembers, [](const CTBKDB& rDB) -> const CTable& { return rDB.m_oMembers; },
     ByMemberName},
    {Kind::MEMBERS_FULL, "members-full", "Members", s_aMembersFull,
     [](const CTBKDB& rDB) -> const CTable& { return rDB.m_oMembers; }, ByMemberName},
    {Kind::FIXTURES, "fixtures", "Fixtures", s_aFixtures,
     [](const CTBKDB& rDB) -> const CTable& { return rDB.m_oFixtures; },
     [](const CRow& rRow1, const CRow& rRow2) { return CompareTime(rRow1, rRow2, CFixtures::DATE); }},
    {Kind::BALANCE_SHEET, "balance-sheet", "Balance Sheet", s_aBalanceSheet,
     [](const CTBKDB& rDB) -> const CTable& { return rDB.m_oBalanceSheet; },
     [](const CRow& rRow1, const CRow& rRow2) { return CompareTime(rRow1, rRow2, CBalSheet::DATE); }},
    {Kind::ACCOUNTS, "accounts", "Accounts", s_aAccounts,
     [](const CTBKDB& rDB) -> const CTable& { return rDB.m_oAccounts; },
     [](const CRow& rRow1, const CRow& rRow2) { return CompareNames(rRow1, rRow2, CAccounts::NAME); }},
    {Kind::TEAM_SHEETS, "team-sheets", "Team Sheets", s_aTeamSheets,
     [](const CTBKDB& rDB) -> const CTable& { return rDB.m_oTeamSels; },
     [](const CRow& rRow1, const CRow& rRow2) { return CompareTime(rRow1, rRow2, CTeamSels::DATE); }},
    {Kind::OPPONENTS, "opponents", "Opponents", s_aOpponents,
     [](const CTBKDB& rDB) -> const CTable& { return rDB.m_oOpponents; },
     [](const CRow& rRow1, const CRow& rRow2) { return CompareNames(rRow1, rRow2, COpponents::NAME); }},
    {Kind::REFEREES, "referees", "Referees", s_aReferees,
     [](const CTBKDB& rDB) -> const CTable& { return rDB.m_oReferees; },
     [](const CRow& rRow1, const CRow& rRow2) {
         return CompareNames(rRow1, rRow2, CReferees::SURNAME, CReferees::FORENAME);
     }},
};

// Kept beside s_aLists, so a new kind has to be added to both: without an entry here ParseKind
// would accept its name but Kinds would not offer it.
constexpr Kind s_aeKinds[] = {Kind::MEMBERS,  Kind::MEMBERS_FULL, Kind::FIXTURES,  Kind::BALANCE_SHEET,
                              Kind::ACCOUNTS, Kind::TEAM_SHEETS,  Kind::OPPONENTS, Kind::REFEREES};

const ListDef& Def(Kind eKind)
{
    const size_t nIndex = static_cast<size_t>(eKind);
    // Checks the range first, then that the entry found is really for this kind, which catches a
    // table out of step with the enumeration. ACCOUNTS has the value 4 and must find the fifth
    // entry. On failure the members list is used, so the reference returned is always valid.
    if (!CHECKED(nIndex < std::size(s_aLists) && s_aLists[nIndex].eKind == eKind))
        return s_aLists[0];
    return s_aLists[nIndex];
}

const ListColumn& ColumnOf(Kind eKind, int nColumn)
{
    const std::span<const ListColumn> vColumns = Def(eKind).vColumns;
    // A column out of range falls back to the first one, which exists because none of the column
    // arrays is empty.
    if (!CHECKED(nColumn >= 0 && nColumn < static_cast<int>(vColumns.size())))
        return vColumns[0];
    return vColumns[static_cast<size_t>(nColumn)];
}
}   // namespace

std::span<const Kind> CListSheet::Kinds()
{
    return s_aeKinds;
}

const char* CListSheet::KindName(Kind eKind)
{
    return Def(eKind).pszName;
}

bool CListSheet::ParseKind(const char* pszName, Kind& reKind)
{
    // The name must match exactly, including case. A null name matches nothing, and reKind keeps
    // its value when the result is false.
    for (const ListDef& rDef : s_aLists)
        if (pszName != nullptr && std::strcmp(pszName, rDef.pszName) == 0)
        {
            reKind = rDef.eKind;
            return true;
        }
    return false;
}

const char* CListSheet::Title(Kind eKind)
{
    return Def(eKind).pszTitle;
}

const CTable& CListSheet::TableOf(const CTBKDB& rDB, Kind eKind)
{
    return Def(eKind).fnTable(rDB);
}

int CListSheet::ColumnCount(Kind eKind)
{
    return static_cast<int>(Def(eKind).vColumns.size());
}

const char* CListSheet::ColumnTitle(Kind eKind, int nColumn)
{
    return ColumnOf(eKind, nColumn).pszTitle;
}

CSheet::Kind CListSheet::ColumnKind(Kind eKind, int nColumn)
{
    return ColumnOf(eKind, nColumn).eKind;
}

CSheet::Cell CListSheet::CellOf(Kind eKind, int nColumn, const CRow& rRow)
{
    return ColumnOf(eKind, nColumn).fnCell(rRow);
}

CString CListSheet::ShownText(Kind eKind, int nColumn, const CRow& rRow)
{
    const Cell oCell = CellOf(eKind, nColumn, rRow);
    // The cell's own type chooses the format, not the column's declared kind, so an empty cell in
    // a money or date column goes on to the last line. Narrowing to int loses nothing, as MoneyOf
    // made the value from an int.
    if (const int64_t* pPence = std::get_if<int64_t>(&oCell))
        return CMoney::Format(static_cast<int>(*pPence));
    if (const CDate* pDate = std::get_if<CDate>(&oCell))
        return pDate->Format(CDate::FMT_DAY | CDate::FMT_MONTH | CDate::FMT_SHORT_YEAR);
    return CSheet::CsvText(oCell).c_str();
}

int CListSheet::Compare(Kind eKind, const CRow& rRow1, const CRow& rRow2)
{
    return Def(eKind).fnCompare(rRow1, rRow2);
}

bool CListSheet::IsTotal(Kind eKind, const CRow& rRow)
{
    // The kind is tested before the row, so a row is examined only by the class whose columns it
    // has.
    if (eKind == Kind::BALANCE_SHEET)
        return CBalSheet::IsTotalRow(rRow);
    return eKind == Kind::ACCOUNTS && CAccounts::IsTotalRow(rRow);
}

// Does no sorting of its own, so a list on screen is exported as the user has it ordered.
CSheet CListSheet::Make(Kind eKind, std::span<const CRow* const> vRows)
{
    CSheet oSheet(Title(eKind));
    const std::span<const ListColumn> vColumns = Def(eKind).vColumns;
    for (const ListColumn& rColumn : vColumns)
        oSheet.AddColumn(rColumn.pszTitle, rColumn.eKind);
    for (const CRow* pRow : vRows)
    {
        CSheet::Cells vCells;
        // Cells are added in the same column order as the titles above, which is what lines them
        // up.
        for (const ListColumn& rColumn : vColumns)
            vCells.push_back(rColumn.fnCell(*pRow));
        // The total row leaves the ordinary rows here, so its position in vRows does not matter.
        if (IsTotal(eKind, *pRow))
            oSheet.SetTotal(std::move(vCells));
        else
            oSheet.AddRow(std::move(vCells));
    }
    return oSheet;
}

CSheet CListSheet::Make(const CTBKDB& rDB, Kind eKind)
{
    const CTable& rTable = TableOf(rDB, eKind);
    // Pointers are sorted rather than rows, so the club's table keeps its own order.
    std::vector<const CRow*> vRows;
    for (int n = 0; n < rTable.RowCount(); ++n)
        vRows.push_back(&rTable.Row(n));
    const auto fnCompare = Def(eKind).fnCompare;
    // Testing for less than 0 gives the strict order the sort requires. Being stable, it keeps two
    // fixtures at the same time in table order, so repeated exports of an unchanged club list them
    // alike. The TOTAL row is sorted with the rest and set apart afterwards by the other Make.
    std::stable_sort(vRows.begin(), vRows.end(),
                     [fnCompare](const CRow* p1, const CRow* p2) { return fnCompare(*p1, *p2) < 0; });
    return Make(eKind, vRows);
}
