/*
 * Defines the members table and keeps its stored Balance column in step with the subscription
 * lines. The balance is a derived value: it is right only after UpdateBalances() has run on the
 * current lines, and the caller learns from rChanged which rows were altered.
 */
#include "app/club/Members.h"

#include "app/club/ClubRows.h"
#include "app/club/ColumnDef.h"
#include "app/club/Money.h"
#include "app/club/Subs.h"
#include "quire/Field.h"
#include "quire/ResultSet.h"
#include "quire/Row.h"
#include "sash/core/Debug.h"

namespace
{
// The entries stand in the order of the enumeration in CMembers, which is used to index the
// fields; a column added to one must be added at the same place in the other.
const CColumnDef s_aColumns[] = {
    {"ID", QRCT_IDENTITY, 0, 0, CColumnDef::NO_FK},       {"Surname", QRCT_FXDSTR, 25, 0, CColumnDef::NO_FK},
    {"Forename", QRCT_FXDSTR, 25, 0, CColumnDef::NO_FK},  {"PostalAddr", QRCT_VARSTR, 100, 0, CColumnDef::NO_FK},
    {"StdPhone", QRCT_FXDSTR, 30, 0, CColumnDef::NO_FK},  {"AltPhone", QRCT_FXDSTR, 30, 0, CColumnDef::NO_FK},
    {"EmailAddr", QRCT_FXDSTR, 50, 0, CColumnDef::NO_FK}, {"IsRegistered", QRCT_BOOL, 0, 0, CColumnDef::NO_FK},
    {"IsSenior", QRCT_BOOL, 0, 0, CColumnDef::NO_FK},     {"UsualTeam", QRCT_INT, 0, 0, CColumnDef::NO_FK},
    {"UsualPosition", QRCT_INT, 0, 0, CColumnDef::NO_FK}, {"IsAvailable", QRCT_BOOL, 0, 0, CColumnDef::NO_FK},
    {"UnavailReason", QRCT_INT, 0, 0, CColumnDef::NO_FK}, {"Notes", QRCT_VARSTR, 512, 0, CColumnDef::NO_FK},
    {"Balance", QRCT_INT, 0, 0, CColumnDef::NO_FK},
};
}   // namespace

CMembers::CMembers(CQRDB& rDB) : CTable(rDB, "Members")
{
    CColumnDef::Add(*this, s_aColumns);
}

CMembers::~CMembers() = default;

std::unique_ptr<CRow> CMembers::CreateRow()
{
    // The base class makes the row; only the availability is then set, so a new member starts as
    // available.
    std::unique_ptr<CRow> pRow = CTable::CreateRow();
    (*pRow)[IS_AVAILABLE] = true;
    return pRow;
}

void CMembers::UpdateBalances(const CSubs& rSubs, CResultSet& rChanged)
{
    ASSERT(rChanged.Table() == this);

    // One pass over the lines instead of one selection per member: the sums
    // are the same and a large club stays fast.
    const auto mapBalances = CClubRows::NetBy(rSubs, CSubs::MEMBER_ID, CSubs::PAID, CSubs::FEE);
    for (int n = 0; n < RowCount(); ++n)
    {
        CRow& oMember = Row(n);
        const auto it = mapBalances.find(oMember[ID].GetInt());
        // A member without lines is not in the map and gets 0, which also clears a balance left
        // from lines since removed.
        const int nBalance = CMoney::Clamp((it != mapBalances.end()) ? it->second : 0);
        // Only a real difference is written and reported, so a second run over the same lines adds
        // nothing to rChanged.
        if (oMember[BALANCE].GetInt() != nBalance)
        {
            oMember[BALANCE] = nBalance;
            rChanged.Add(&oMember);
        }
    }
}
