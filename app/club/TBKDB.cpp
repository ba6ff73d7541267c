/*
 * Builds one club's tables, registers them with the base database and ties each statistics table
 * to the table whose rows own its values. The pairing is written once, in StatsPairs; StatsOwners
 * searches it by statistics table and OnRenumbered by owner table.
 */
#include "app/club/TBKDB.h"

#include "quire/Field.h"
#include "quire/Row.h"

#include <iterator>

// Members are built in the order the class declares them, whatever order this list has, so a table
// moved in the header must stay below those passed to its constructor.
CTBKDB::CTBKDB()
    : m_oClubDetails(*this), m_oMembers(*this), m_oFixtures(*this), m_oBalanceSheetItemTypes(*this),
      m_oBalanceSheet(*this, m_oBalanceSheetItemTypes), m_oSubs(*this, m_oBalanceSheet, m_oMembers),
      m_oExpenseTypes(*this), m_oExpenses(*this, m_oBalanceSheet, m_oExpenseTypes), m_oAccounts(*this),
      m_oAcctTrans(*this, m_oAccounts), m_oTeamSels(*this, m_oMembers, m_oFixtures), m_oOpponents(*this),
      m_oReferees(*this), m_oMemStatTypes(*this), m_oMemStats(*this, m_oMemStatTypes), m_oFixStatTypes(*this),
      m_oFixStats(*this, m_oFixStatTypes), m_oOppStatTypes(*this), m_oOppStats(*this, m_oOppStatTypes),
      m_oRefStatTypes(*this), m_oRefStats(*this, m_oRefStatTypes)
{
    CTable* const apTables[] = {
        &m_oClubDetails,  &m_oMembers,      &m_oFixtures,     &m_oBalanceSheetItemTypes,
        &m_oBalanceSheet, &m_oSubs,         &m_oExpenseTypes, &m_oExpenses,
        &m_oAccounts,     &m_oAcctTrans,    &m_oTeamSels,     &m_oOpponents,
        &m_oReferees,     &m_oMemStatTypes, &m_oMemStats,     &m_oFixStatTypes,
        &m_oFixStats,     &m_oOppStatTypes, &m_oOppStats,     &m_oRefStatTypes,
        &m_oRefStats,
    };
    // Checks the length of the list only; its order has to be kept by hand.
    static_assert(std::size(apTables) == NUM_TABLES);
    for (CTable* pTable : apTables)
        AddTable(*pTable);
}

// The tables go in reverse order of declaration; the registry, destroyed
// after them, only drops its pointers.
CTBKDB::~CTBKDB() = default;

std::pair<CStats*, CTable*> CTBKDB::StatsPairs(int n)
{
    switch (n)
    {
    case 0:
        return {&m_oMemStats, &m_oMembers};
    case 1:
        return {&m_oFixStats, &m_oFixtures};
    case 2:
        return {&m_oOppStats, &m_oOpponents};
    // Whatever is not 0 to 2 lands here, so callers keep n below NUM_STATS.
    default:
        return {&m_oRefStats, &m_oReferees};
    }
}

CTable* CTBKDB::StatsOwners(const CTable& rStats)
{
    for (int n = 0; n < NUM_STATS; ++n)
        if (StatsPairs(n).first == &rStats)
            return StatsPairs(n).second;
    return nullptr;
}

void CTBKDB::OnRenumbered(CTable& rTable, int iOld, int iNew)
{
    for (int n = 0; n < NUM_STATS; ++n)
    {
        const auto [pStats, pOwners] = StatsPairs(n);
        // A table that owns no statistics matches no pair, and nothing is rewritten.
        if (pOwners != &rTable)
            continue;
        // When owner 5 becomes 9, each value with OwnerID 5 gets 9.
        for (int i = 0; i < pStats->RowCount(); ++i)
            if (pStats->Row(i)[CStats::OWNER_ID].GetInt() == iOld)
                pStats->Row(i)[CStats::OWNER_ID] = iNew;
    }
}
