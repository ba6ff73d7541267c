/*
 * Defines the transactions table, tying each row to an account, and dates new rows today.
 */
#include "app/club/AcctTrans.h"

#include "app/club/Accounts.h"
#include "app/club/ClubDates.h"
#include "app/club/ColumnDef.h"
#include "quire/Field.h"
#include "quire/Row.h"

namespace
{
enum
{
    // Position 0 in the list of referred tables given to CColumnDef::Add; the two must agree.
    FK_ACCOUNTS
};

const CColumnDef s_aColumns[] = {
    {"ID", QRCT_IDENTITY, 0, 0, CColumnDef::NO_FK},       {"AccountID", QRCT_INT, 0, 0, FK_ACCOUNTS},
    {"Date", QRCT_DATETIME, 0, CColumn::DATE_ONLY, CColumnDef::NO_FK}, {"Description", QRCT_FXDSTR, 100, 0, CColumnDef::NO_FK},
    {"Reference", QRCT_FXDSTR, 30, 0, CColumnDef::NO_FK}, {"Amount", QRCT_INT, 0, 0, CColumnDef::NO_FK},
    {"Cleared", QRCT_BOOL, 0, 0, CColumnDef::NO_FK},      {"Notes", QRCT_VARSTR, 512, 0, CColumnDef::NO_FK},
};
}   // namespace

CAcctTrans::CAcctTrans(CQRDB& rDB, CAccounts& rAccounts) : CTable(rDB, "AcctTrans")
{
    CColumnDef::Add(*this, s_aColumns, {&rAccounts});
}

CAcctTrans::~CAcctTrans() = default;

std::unique_ptr<CRow> CAcctTrans::CreateRow()
{
    // The base class makes the row; only the date is set here, so the caller must still fill in
    // AccountID.
    std::unique_ptr<CRow> pRow = CTable::CreateRow();
    (*pRow)[DATE] = CClubDates::Today();
    return pRow;
}
