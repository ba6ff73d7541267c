#include "app/club/StatsReport.h"

#include "app/club/Display.h"
#include "app/club/TBKDB.h"
#include "quire/Column.h"
#include "quire/Field.h"
#include "quire/Row.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <strings.h>

namespace
{
constexpr int TEXT_LENGTH = 128;   // "home v away" of two 50-character names fits

struct KindInfo
{
    const char* pszTitle;          // "Member Statistics"
    const char* pszNoun;           // "member"
    const char* apszTexts[3];      // the owner's text columns, null after the last
};

const KindInfo& InfoOf(CStatsReport::Kind eKind)
{
    static const KindInfo s_aInfo[] = {
        {"Member Statistics", "member", {"Name", nullptr, nullptr}},
        {"Fixture Statistics", "fixture", {"Date", "Match", "Result"}},
        {"Opponent Statistics", "opponent", {"Name", nullptr, nullptr}},
        {"Referee Statistics", "referee", {"Name", nullptr, nullptr}},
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
// forename, opponents by name, all without regard to case; fixtures by date.
bool OwnerBefore(CStatsReport::Kind eKind, const CRow* pLeft, const CRow* pRight)
{
    if (eKind == CStatsReport::Kind::FIXTURES)
        return (*pLeft)[CFixtures::DATE].GetTimeT() < (*pRight)[CFixtures::DATE].GetTimeT();
    const int nFirst = eKind == CStatsReport::Kind::OPPONENTS ? static_cast<int>(COpponents::NAME)
                                                              : static_cast<int>(CMembers::SURNAME);
    int nOrder = strcasecmp((*pLeft)[nFirst].GetString(), (*pRight)[nFirst].GetString());
    if (nOrder == 0 && eKind != CStatsReport::Kind::OPPONENTS)
        nOrder = strcasecmp((*pLeft)[CMembers::FORENAME].GetString(), (*pRight)[CMembers::FORENAME].GetString());
    return nOrder < 0;
}
}   // namespace

CStatsReport::CStatsReport(CTBKDB& rDB, Kind eKind)
    : m_eKind(eKind)
    , m_pTable(std::make_unique<CTable>(rDB, "#Report", CTable::TRANSIENT))
{
    const KindInfo& rInfo = InfoOf(eKind);
    const Sources oSources = SourcesOf(rDB, eKind);
    m_nTextColumns = 0;
    for (const char* pszText : rInfo.apszTexts)
        if (pszText != nullptr)
        {
            m_vTitles.emplace_back(pszText);
            m_pTable->AddColumn(pszText, QRCT_VARSTR, TEXT_LENGTH, 0);
            ++m_nTextColumns;
        }
    for (int n = 0; n < oSources.rTypes.RowCount(); ++n)
    {
        CString strColumn;
        strColumn.Format("Type%d", n);
        m_vTitles.emplace_back(oSources.rTypes.Row(n)[CStatTypes::NAME].GetString());
        m_pTable->AddColumn(strColumn, QRCT_DOUBLE, 0, CColumn::NULLABLE);
    }
    m_strTitle = rInfo.pszTitle;
    if (oSources.rTypes.RowCount() == 0)
        m_strTitle.Format("%s: no %s statistic types are defined", rInfo.pszTitle, rInfo.pszNoun);
    AddOwners(oSources.rOwners, oSources.rStats, oSources.rTypes);
    AddTotal();
}

CStatsReport::~CStatsReport() = default;

void CStatsReport::AddOwners(const CTable& rOwners, const CTable& rStats, const CTable& rTypes)
{
    // The column of each type, and the sums by owner and column.
    std::map<int, int> mapTypeColumn;
    for (int n = 0; n < rTypes.RowCount(); ++n)
        mapTypeColumn[rTypes.Row(n)[CStatTypes::ID].GetInt()] = m_nTextColumns + n;
    std::map<std::pair<int, int>, double> mapSums;
    for (int n = 0; n < rStats.RowCount(); ++n)
    {
        const CRow& rStat = rStats.Row(n);
        const auto itColumn = mapTypeColumn.find(rStat[CStats::TYPE_ID].GetInt());
        if (itColumn != mapTypeColumn.end())
            mapSums[{rStat[CStats::OWNER_ID].GetInt(), itColumn->second}] += rStat[CStats::VALUE].GetDouble();
    }

    std::vector<const CRow*> vOwners;
    for (int n = 0; n < rOwners.RowCount(); ++n)
        vOwners.push_back(&rOwners.Row(n));
    std::stable_sort(vOwners.begin(), vOwners.end(),
                     [this](const CRow* p1, const CRow* p2) { return OwnerBefore(m_eKind, p1, p2); });
    const int nColumns = static_cast<int>(m_vTitles.size());
    for (const CRow* pOwner : vOwners)
    {
        std::unique_ptr<CRow> pRow = m_pTable->CreateRow();
        const std::vector<CString> vTexts = OwnerTexts(m_eKind, *pOwner);
        for (int n = 0; n < m_nTextColumns; ++n)
            (*pRow)[n] = vTexts[n].c_str();
        const int iOwner = (*pOwner)[rOwners.IdentityColumn()].GetInt();
        for (int n = m_nTextColumns; n < nColumns; ++n)
        {
            const auto itSum = mapSums.find({iOwner, n});
            if (itSum == mapSums.end())
                (*pRow)[n] = null;
            else
                (*pRow)[n] = itSum->second;
        }
        m_pTable->InsertRow(std::move(pRow), false);
    }
}

void CStatsReport::AddTotal()
{
    std::unique_ptr<CRow> pTotal = m_pTable->CreateRow();
    (*pTotal)[0] = "Total";
    const int nColumns = static_cast<int>(m_vTitles.size());
    for (int n = m_nTextColumns; n < nColumns; ++n)
    {
        bool bAny = false;
        double dSum = 0.0;
        for (int nRow = 0; nRow < m_pTable->RowCount(); ++nRow)
        {
            const CField& rField = m_pTable->Row(nRow)[n];
            if (!rField.IsNull())
            {
                bAny = true;
                dSum += rField.GetDouble();
            }
        }
        if (bAny)
            (*pTotal)[n] = dSum;
        else
            (*pTotal)[n] = null;
    }
    m_pTotal = m_pTable->InsertRow(std::move(pTotal), false);
}

CString CStatsReport::SumText(const CRow& rRow, int nColumn)
{
    const CField& rField = rRow[nColumn];
    return rField.IsNull() ? CString() : rField.Format();
}
