#include "app/club/TBKDB.h"

#include <iterator>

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
    static_assert(std::size(apTables) == NUM_TABLES);
    for (CTable* pTable : apTables)
        AddTable(*pTable);
}

// The tables go in reverse order of declaration; the registry, destroyed
// after them, only drops its pointers.
CTBKDB::~CTBKDB() = default;
