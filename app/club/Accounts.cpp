/*
 * Keeps account balances in step with the transactions and sums them into one TOTAL row that lives
 * in the same table. UpdateBalances recomputes the transactional accounts first and ends with
 * UpdateTotal, because the total reads the balances just written. Any loop over the rows has to
 * tell the TOTAL row apart by its ID.
 */
#include "app/club/Accounts.h"

#include "app/club/AcctTrans.h"
#include "app/club/ClubRows.h"
#include "app/club/ColumnDef.h"
#include "app/club/Money.h"
#include "quire/Field.h"
#include "quire/Row.h"
#include "sash/core/Debug.h"

#include <cstdint>

namespace
{
// The order must match the column enum in the class, whose values index the row.
const CColumnDef s_aColumns[] = {
    {"ID", QRCT_IDENTITY, 0, 0, CColumnDef::NO_FK},    {"Name", QRCT_FXDSTR, 50, 0, CColumnDef::NO_FK},
    {"Type", QRCT_INT, 0, 0, CColumnDef::NO_FK},       {"Balance", QRCT_INT, 0, 0, CColumnDef::NO_FK},
    {"Notes", QRCT_VARSTR, 512, 0, CColumnDef::NO_FK},
};
}   // namespace

CAccounts::CAccounts(CQRDB& rDB) : CTable(rDB, "Accounts")
{
    CColumnDef::Add(*this, s_aColumns);
    std::unique_ptr<CRow> pTotal = CreateRow();
    (*pTotal)[NAME] = "TOTAL";
    // This is the table's first row, and the other methods count on its identity being TOTAL_ID.
    InsertRow(std::move(pTotal), false);
}

CAccounts::~CAccounts() = default;

std::unique_ptr<CRow> CAccounts::CreateRow()
{
    return CTable::CreateRow();
}

CRow* CAccounts::TotalRow() const
{
    return SelectRow(ID, CValue(TOTAL_ID));
}

bool CAccounts::IsTotalRow(const CRow& rRow)
{
    return rRow[ID].GetInt() == TOTAL_ID;
}

void CAccounts::UpdateTotal()
{
    // Summed in 64 bits, so many large balances cannot overflow before the clamp.
    int64_t nSum = 0;
    CRow* pTotal = nullptr;
    for (int n = 0; n < RowCount(); ++n)
    {
        CRow& oRow = Row(n);
        if (IsTotalRow(oRow))
            pTotal = &oRow;
        else
            nSum += oRow[BALANCE].GetInt();
    }
    GUARD(pTotal != nullptr);
    (*pTotal)[BALANCE] = CMoney::Clamp(nSum);
}

void CAccounts::UpdateBalances(const CAcctTrans& rTrans)
{
    const auto mapSums = CClubRows::SumBy(rTrans, CAcctTrans::ACCOUNT_ID, CAcctTrans::AMOUNT);
    for (int n = 0; n < RowCount(); ++n)
    {
        CRow& rAccount = Row(n);
        // Fixed accounts keep the balance typed in.
        if (IsTotalRow(rAccount) || rAccount[TYPE].GetInt() != TRANSACTIONAL)
            continue;
        const auto it = mapSums.find(rAccount[ID].GetInt());
        // An account without transactions gets 0, which also clears a balance left from deleted
        // ones.
        const int nSum = CMoney::Clamp(it != mapSums.end() ? it->second : 0);
        if (rAccount[BALANCE].GetInt() != nSum)
            rAccount[BALANCE] = nSum;
    }
    UpdateTotal();
}
