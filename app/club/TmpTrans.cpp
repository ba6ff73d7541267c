/*
 * Holds a working copy of one account's transactions, adds lines to it and sums it. Load fills it
 * from the stored table, and because both tables share their column order, the CAcctTrans column
 * numbers index the rows here too.
 */
#include "app/club/TmpTrans.h"

#include "app/club/AcctTrans.h"
#include "app/club/ClubDates.h"
#include "app/club/ClubRows.h"
#include "app/club/ColumnDef.h"
#include "quire/Field.h"
#include "quire/Row.h"

namespace
{
// As AcctTrans, but the ID is copied rather than issued and the account is a
// plain number.
const CColumnDef s_aColumns[] = {
    {"ID", QRCT_INT, 0, 0, CColumnDef::NO_FK},
    {"AccountID", QRCT_INT, 0, 0, CColumnDef::NO_FK},
    {"Date", QRCT_DATETIME, 0, 0, CColumnDef::NO_FK},
    {"Description", QRCT_FXDSTR, 100, 0, CColumnDef::NO_FK},
    {"Reference", QRCT_FXDSTR, 30, 0, CColumnDef::NO_FK},
    {"Amount", QRCT_INT, 0, 0, CColumnDef::NO_FK},
    {"Cleared", QRCT_BOOL, 0, 0, CColumnDef::NO_FK},
    {"Notes", QRCT_VARSTR, 512, 0, CColumnDef::NO_FK},
};
}   // namespace

CTmpTrans::CTmpTrans(CQRDB& rDB) : CTable(rDB, "#TmpTrans")
{
    CColumnDef::Add(*this, s_aColumns);
}

CTmpTrans::~CTmpTrans() = default;

std::unique_ptr<CRow> CTmpTrans::CreateRow()
{
    std::unique_ptr<CRow> pRow = CTable::CreateRow();
    (*pRow)[CAcctTrans::DATE] = CClubDates::Today();
    return pRow;
}

void CTmpTrans::Load(const CAcctTrans& rTrans, int iAccountID)
{
    for (int n = 0; n < rTrans.RowCount(); ++n)
    {
        const CRow& rLine = rTrans.Row(n);
        // Lines of other accounts are passed over; those kept stay in their stored order.
        if (rLine[CAcctTrans::ACCOUNT_ID].GetInt() != iAccountID)
            continue;
        // The base version is enough, as the copy overwrites each column, the date included.
        std::unique_ptr<CRow> pCopy = CTable::CreateRow();
        // Copies by position, so a column added to or moved in one table needs the same in the
        // other.
        for (int nColumn = 0; nColumn < ColumnCount(); ++nColumn)
            (*pCopy)[nColumn] = rLine[nColumn];
        InsertRow(std::move(pCopy), false);
    }
}

int64_t CTmpTrans::Sum() const
{
    return CClubRows::Sum(*this, CAcctTrans::AMOUNT);
}

int64_t CTmpTrans::ClearedSum() const
{
    // Added up in 64 bits, so that many int amounts do not overflow. Cleared lines of 500 and 300
    // with an uncleared -200 give 800, where Sum gives 600.
    int64_t nSum = 0;
    for (int n = 0; n < RowCount(); ++n)
        if (Row(n)[CAcctTrans::CLEARED].GetBool())
            nSum += Row(n)[CAcctTrans::AMOUNT].GetInt();
    return nSum;
}

void CTmpTrans::AddOpening(int nBalance)
{
    std::unique_ptr<CRow> pLine = CreateRow();
    (*pLine)[CAcctTrans::DESCRIPTION] = "Opening balance";
    (*pLine)[CAcctTrans::AMOUNT] = nBalance;
    (*pLine)[CAcctTrans::CLEARED] = true;
    // Inserted as a change, unlike the lines Load copies, so that saving picks it up.
    InsertRow(std::move(pLine), true);
}
