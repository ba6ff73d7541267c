/*
 * Lays out the table of opposing clubs: the constructor hands a fixed column list to
 * CColumnDef::Add, and rows come from the base table.
 */
#include "app/club/Opponents.h"

#include "app/club/ColumnDef.h"
#include "quire/Row.h"

namespace
{
// The order must follow the enum in Opponents.h, whose values are used as column positions: NOTES
// is 11 and "Notes" is the twelfth entry.
const CColumnDef s_aColumns[] = {
    {"ID", QRCT_IDENTITY, 0, 0, CColumnDef::NO_FK},        {"Ground", QRCT_FXDSTR, 50, 0, CColumnDef::NO_FK},
    {"StdColours", QRCT_FXDSTR, 25, 0, CColumnDef::NO_FK}, {"AltColours", QRCT_FXDSTR, 25, 0, CColumnDef::NO_FK},
    {"Name", QRCT_FXDSTR, 50, 0, CColumnDef::NO_FK},       {"Surname", QRCT_FXDSTR, 25, 0, CColumnDef::NO_FK},
    {"Forename", QRCT_FXDSTR, 25, 0, CColumnDef::NO_FK},   {"PostalAddr", QRCT_VARSTR, 100, 0, CColumnDef::NO_FK},
    {"StdPhone", QRCT_FXDSTR, 30, 0, CColumnDef::NO_FK},   {"AltPhone", QRCT_FXDSTR, 30, 0, CColumnDef::NO_FK},
    {"EmailAddr", QRCT_FXDSTR, 50, 0, CColumnDef::NO_FK},  {"Notes", QRCT_VARSTR, 512, 0, CColumnDef::NO_FK},
};
}   // namespace

COpponents::COpponents(CQRDB& rDB) : CTable(rDB, "Opponents")
{
    CColumnDef::Add(*this, s_aColumns);
}

COpponents::~COpponents() = default;

std::unique_ptr<CRow> COpponents::CreateRow()
{
    return CTable::CreateRow();
}
