/*
 * Collects the members with a negative balance, attaches the items each has not paid in full, and
 * puts the result in order. The constructor does all the work in three passes: over the members,
 * over the subs lines, then over the debtors found. The amount owed comes from the member's
 * balance, not from the items, so the two need not agree.
 */
#include "app/club/Debtors.h"

#include "app/club/Display.h"
#include "app/club/Money.h"
#include "app/club/TBKDB.h"
#include "quire/Field.h"
#include "quire/Row.h"

#include <algorithm>
#include <cstdint>
#include <map>

CDebtors::CDebtors(const CTBKDB& rDB)
{
    std::map<int, Debtor> mapDebtors;   // by member ID
    for (int n = 0; n < rDB.m_oMembers.RowCount(); ++n)
    {
        const CRow& rMember = rDB.m_oMembers.Row(n);
        const int nBalance = rMember[CMembers::BALANCE].GetInt();
        // A balance of -750 becomes 750 owed; zero or more makes no debtor.
        if (nBalance < 0)
            mapDebtors[rMember[CMembers::ID].GetInt()] = Debtor{&rMember, -nBalance, {}};
    }
    for (int n = 0; n < rDB.m_oSubs.RowCount(); ++n)
    {
        const CRow& rLine = rDB.m_oSubs.Row(n);
        const auto itDebtor = mapDebtors.find(rLine[CSubs::MEMBER_ID].GetInt());
        // Lines of members not in debt are passed over, as are those paid in full or overpaid: a
        // fee of 1000 with 400 paid stays, one with 1000 paid does not.
        if (itDebtor == mapDebtors.end() || rLine[CSubs::FEE].GetInt() <= rLine[CSubs::PAID].GetInt())
            continue;
        const CRow* pItem = rDB.m_oBalanceSheet.SelectRow(CBalSheet::ID, CValue(rLine[CSubs::ITEM_ID].GetInt()));
        if (pItem == nullptr)
            continue;
        itDebtor->second.vItems.push_back({(*pItem)[CBalSheet::NAME].GetString(),
                                           static_cast<int32_t>((*pItem)[CBalSheet::DATE].GetTimeT()),
                                           rLine[CSubs::FEE].GetInt(), rLine[CSubs::PAID].GetInt()});
    }
    // Summed in 64 bits so that many debts cannot overflow before CMoney::Clamp makes an int of
    // the sum.
    int64_t nTotal = 0;
    for (auto& [iMember, rDebtor] : mapDebtors)
    {
        std::stable_sort(rDebtor.vItems.begin(), rDebtor.vItems.end(),
                         [](const Item& r1, const Item& r2) { return r1.tDate < r2.tDate; });
        nTotal += rDebtor.nOwed;
        m_vDebtors.push_back(std::move(rDebtor));
    }
    // Equal debts in the order of the members' names, as a reader looks them up.
    std::stable_sort(m_vDebtors.begin(), m_vDebtors.end(), [](const Debtor& r1, const Debtor& r2) {
        if (r1.nOwed != r2.nOwed)
            return r1.nOwed > r2.nOwed;
        return CompareNames(*r1.pMember, *r2.pMember, CMembers::SURNAME, CMembers::FORENAME) < 0;
    });
    m_nTotalOwed = CMoney::Clamp(nTotal);
}
