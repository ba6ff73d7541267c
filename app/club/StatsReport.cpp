/*
 * Builds a report with one row per owner and one number column per statistic type, each cell
 * holding the sum of that owner's values of that type. The kind of report selects the tables, the
 * titles and the text columns that come first. The constructor adds the columns before it calls
 * AddOwners, which finds its cells by the text column count and the column total.
 */
#include "app/club/StatsReport.h"

#include "app/club/Display.h"
#include "app/club/TBKDB.h"
#include "quire/Field.h"
#include "quire/Row.h"

#include <algorithm>
#include <cstdint>
#include <map>

namespace
{
struct KindInfo
{
    const char* pszTitle;       // "Member Statistics"
    const char* pszNoun;        // "members"
    const char* apszTexts[3];   // the owner's text columns, null after the last
};

// The kind's numeric value is the index, so the entries must stand in the order of the Kind
// enumerators, and a new kind needs an entry here.
const KindInfo& InfoOf(CStatsReport::Kind eKind)
{
    static const KindInfo s_aInfo[] = {
        {"Member Statistics", "members", {"Name", nullptr, nullptr}},
        {"Fixture Statistics", "fixtures", {"Date", "Match", "Result"}},
        {"Opponent Statistics", "opponents", {"Name", nullptr, nullptr}},
        {"Referee Statistics", "referees", {"Name", nullptr, nullptr}},
    };
    return s_aInfo[static_cast<int>(eKind)];
}

struct Sources
{
    const CTable& rOwners;
    const CTable& rStats;
    const CTable& rTypes;
};

Sources SourcesOf(CTBKDB& rDB, CStatsReport::Kind eKind)
{
    switch (eKind)
    {
    case CStatsReport::Kind::MEMBERS:
        return {rDB.m_oMembers, rDB.m_oMemStats, rDB.m_oMemStatTypes};
    case CStatsReport::Kind::FIXTURES:
        return {rDB.m_oFixtures, rDB.m_oFixStats, rDB.m_oFixStatTypes};
    case CStatsReport::Kind::OPPONENTS:
        return {rDB.m_oOpponents, rDB.m_oOppStats, rDB.m_oOppStatTypes};
    // Referees leave the switch and take the final return, so every path yields a set of tables.
    case CStatsReport::Kind::REFEREES:
        break;
    }
    return {rDB.m_oReferees, rDB.m_oRefStats, rDB.m_oRefStatTypes};
}

// The owner's texts as its list shows them.
std::vector<CString> OwnerTexts(CStatsReport::Kind eKind, const CRow& rOwner)
{
    switch (eKind)
    {
    case CStatsReport::Kind::MEMBERS:
        return {FormatName(rOwner, CMembers::FORENAME, CMembers::SURNAME, true)};
    case CStatsReport::Kind::FIXTURES:
    {
        CString strMatch;
        strMatch.Format("%s v %s", rOwner[CFixtures::HOME_TEAM].GetString(), rOwner[CFixtures::AWAY_TEAM].GetString());
        return {FormatDate(rOwner, CFixtures::DATE), strMatch, rOwner[CFixtures::RESULT].GetString()};
    }
    case CStatsReport::Kind::OPPONENTS:
        return {rOwner[COpponents::NAME].GetString()};
    case CStatsReport::Kind::REFEREES:
        break;
    }
    return {FormatName(rOwner, CReferees::FORENAME, CReferees::SURNAME, true)};
}

// The order of the owner's list: members and referees by surname and
// forename, opponents by name, all as people read names; fixtures by date.
bool OwnerBefore(CStatsReport::Kind eKind, const CRow* pLeft, const CRow* pRight)
{
    if (eKind == CStatsReport::Kind::FIXTURES)
        return (*pLeft)[CFixtures::DATE].GetTimeT() < (*pRight)[CFixtures::DATE].GetTimeT();
    // Referees are sorted with the member column numbers too, so both tables must keep surname and
    // forename at the same positions.
    const int nFirst = eKind == CStatsReport::Kind::OPPONENTS ? static_cast<int>(COpponents::NAME)
                                                              : static_cast<int>(CMembers::SURNAME);
    // Opponents have a single name column, so -1 stands in for the second sort column.
    const int nThen = eKind == CStatsReport::Kind::OPPONENTS ? -1 : static_cast<int>(CMembers::FORENAME);
    return CompareNames(*pLeft, *pRight, nFirst, nThen) < 0;
}
}   // namespace

CStatsReport::CStatsReport(CTBKDB& rDB, Kind eKind) : CReport(rDB), m_eKind(eKind)
{
    const KindInfo& rInfo = InfoOf(eKind);
    const Sources oSources = SourcesOf(rDB, eKind);
    for (const char* pszText : rInfo.apszTexts)
        if (pszText != nullptr)
        {
            AddText(pszText);
            // Ends as 3 for fixtures and 1 for the other kinds, which is also the index of the
            // first statistic column.
            ++m_nTextColumns;
        }
    for (int n = 0; n < oSources.rTypes.RowCount(); ++n)
        AddNumber(oSources.rTypes.Row(n)[CStatTypes::NAME].GetString());
    m_strTitle = rInfo.pszTitle;
    // The list's own menu item makes the types.
    if (oSources.rTypes.RowCount() == 0)
        m_strNotice.Format("No statistic types are defined for %s: add them with Statistic Types...", rInfo.pszNoun);
    AddOwners(oSources.rOwners, oSources.rStats, oSources.rTypes);
    AddTotal();
}

void CStatsReport::AddOwners(const CTable& rOwners, const CTable& rStats, const CTable& rTypes)
{
    // The column of each type, and the sums by owner and column.
    std::map<int, int> mapTypeColumn;
    // Type columns follow the row order of the type table, as in the constructor. For fixtures,
    // with 3 text columns, the type in row 1 gets column 3 + 1 = 4.
    for (int n = 0; n < rTypes.RowCount(); ++n)
        mapTypeColumn[rTypes.Row(n)[CStatTypes::ID].GetInt()] = m_nTextColumns + n;
    std::map<std::pair<int, int>, double> mapSums;
    for (int n = 0; n < rStats.RowCount(); ++n)
    {
        const CRow& rStat = rStats.Row(n);
        const auto itColumn = mapTypeColumn.find(rStat[CStats::TYPE_ID].GetInt());
        // Values of a type not in the table are left out. The rest add up across dates: 2.0 and
        // 1.5 for one owner and type give 3.5.
        if (itColumn != mapTypeColumn.end())
            mapSums[{rStat[CStats::OWNER_ID].GetInt(), itColumn->second}] += rStat[CStats::VALUE].GetDouble();
    }

    std::vector<const CRow*> vOwners;
    for (int n = 0; n < rOwners.RowCount(); ++n)
        vOwners.push_back(&rOwners.Row(n));
    // The stable sort leaves owners that compare equal, such as two fixtures with the same date,
    // in table order.
    std::stable_sort(vOwners.begin(), vOwners.end(),
                     [this](const CRow* p1, const CRow* p2) { return OwnerBefore(m_eKind, p1, p2); });
    for (const CRow* pOwner : vOwners)
    {
        CRow& rRow = AddRow();
        const std::vector<CString> vTexts = OwnerTexts(m_eKind, *pOwner);
        // OwnerTexts must return at least as many texts as InfoOf names for the kind, or this
        // reads past the end.
        for (int n = 0; n < m_nTextColumns; ++n)
            rRow[n] = vTexts[n].c_str();
        const int iOwner = (*pOwner)[rOwners.IdentityColumn()].GetInt();
        for (int n = m_nTextColumns; n < ColumnCount(); ++n)
        {
            // An owner without values of this type has no entry, and the cell is left unwritten
            // instead of being set to 0.
            const auto itSum = mapSums.find({iOwner, n});
            if (itSum != mapSums.end())
                rRow[n] = itSum->second;
        }
    }
}
