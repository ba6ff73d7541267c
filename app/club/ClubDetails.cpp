/*
 * Sets up the club's details: the constructor adds the columns and then inserts the single row,
 * filled by CreateRow with placeholder names and the current season.
 */
#include "app/club/ClubDetails.h"

#include "app/club/ClubRows.h"
#include "app/club/ColumnDef.h"
#include "quire/Field.h"
#include "quire/Row.h"
#include "sash/core/Date.h"

namespace
{
const CColumnDef s_aColumns[] = {
    {"Name", QRCT_FXDSTR, 50, 0, CColumnDef::NO_FK},
    {"Season", QRCT_FXDSTR, 10, 0, CColumnDef::NO_FK},
    {"League", QRCT_FXDSTR, 50, 0, CColumnDef::NO_FK},
};

constexpr int FIRST_MONTH_OF_SEASON = 7;   // July
}   // namespace

CClubDetails::CClubDetails(CQRDB& rDB) : CTable(rDB, "ClubDetails")
{
    CColumnDef::Add(*this, s_aColumns);
    // The columns must exist before CreateRow fills them by position.
    InsertRow(CreateRow(), false);
}

CClubDetails::~CClubDetails() = default;

std::unique_ptr<CRow> CClubDetails::CreateRow()
{
    std::unique_ptr<CRow> pRow = CTable::CreateRow();
    CRow& oRow = *pRow;
    oRow[NAME] = "Your Club F.C.";
    oRow[SEASON] = Season(CDate::Today());
    oRow[LEAGUE] = "Your League";
    return pRow;
}

CString CClubDetails::Season(const CDate& rDate)
{
    int iDay = 0, iMonth = 0, iYear = 0;
    rDate.Get(iDay, iMonth, iYear);
    // August 2003 and March 2004 both give 2003 as the first year, hence "2003/04". The remainder
    // keeps the second year at two digits: 1999 gives "1999/00".
    const int iFirstYear = (iMonth >= FIRST_MONTH_OF_SEASON) ? iYear : iYear - 1;
    CString strSeason;
    strSeason.Format("%04d/%02d", iFirstYear, (iFirstYear + 1) % 100);
    return strSeason;
}
