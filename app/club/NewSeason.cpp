#include "app/club/NewSeason.h"

#include "app/club/AcctTrans.h"
#include "app/club/ClubDates.h"
#include "app/club/ClubEditor.h"
#include "app/club/Money.h"
#include "app/club/TBKDB.h"
#include "app/club/TmpExps.h"
#include "app/club/TmpSubs.h"
#include "quire/Field.h"
#include "quire/ResultSet.h"
#include "quire/Row.h"
#include "sash/core/LocalCalendar.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace
{
// Copies a row into a new row of rTo, which keeps its identity; returns the
// new row, or null when the table refused it.
CRow* CopyRow(const CRow& rFrom, CTable& rTo)
{
    std::unique_ptr<CRow> pRow = rTo.CreateRow();
    for (int k = 0; k < rTo.ColumnCount(); ++k)
        (*pRow)[k] = rFrom[k];
    return rTo.InsertKeepingIdentity(std::move(pRow), true);
}

// Copies the rows fKeep keeps; returns how many were copied. The new table
// issues identities above every one the old table did.
int CopyRows(const CTable& rFrom, CTable& rTo, const std::function<bool(const CRow&)>& fKeep)
{
    int nCopied = 0;
    for (int n = 0; n < rFrom.RowCount(); ++n)
        if (fKeep(rFrom.Row(n)) && CopyRow(rFrom.Row(n), rTo) != nullptr)
            ++nCopied;
    rTo.RaiseIdentity(rFrom.IdentityValue());
    return nCopied;
}

int CopyAll(const CTable& rFrom, CTable& rTo)
{
    return CopyRows(rFrom, rTo, [](const CRow&) { return true; });
}

// A types table comes whole, in place of the new club's default types.
void ReplaceTypes(const CTable& rFrom, CTable& rTo)
{
    rTo.Truncate();
    CopyAll(rFrom, rTo);
}

// The statistics of the owners the new club holds.
void CopyStats(const CStats& rFrom, CStats& rTo, const CTable& rOwners)
{
    CopyRows(rFrom, rTo, [&rOwners](const CRow& rStat) {
        return rOwners.SelectRow(rOwners.IdentityColumn(), CValue(rStat[CStats::OWNER_ID].GetInt())) != nullptr;
    });
}
}   // namespace

CNewSeason::CNewSeason(const CTBKDB& rOld) : m_rOld(rOld)
{
    const int nOldStart = CClubDetails::SeasonStartYear(LatestDate(rOld));
    m_strOldSeason = SeasonName(nOldStart);
    m_strNewSeason = SeasonName(nOldStart + 1);
    m_oFirstDay = CDate(1, 7, nOldStart + 1);
}

CString CNewSeason::SeasonName(int nStartYear)
{
    CString strName;
    strName.Format("%d-%02d", nStartYear, (nStartYear + 1) % 100);
    return strName;
}

CDate CNewSeason::LatestDate(const CTBKDB& rDB)
{
    bool bAny = false;
    time_t tLatest = 0;
    const auto Take = [&](const CTable& rTable, int nDate, const std::function<bool(const CRow&)>& fCounts) {
        for (int n = 0; n < rTable.RowCount(); ++n)
        {
            const CField& rDate = rTable.Row(n)[nDate];
            if (rDate.IsNull() || !fCounts(rTable.Row(n)))
                continue;
            tLatest = bAny ? std::max(tLatest, rDate.GetTimeT()) : rDate.GetTimeT();
            bAny = true;
        }
    };
    Take(rDB.m_oFixtures, CFixtures::DATE, [](const CRow&) { return true; });
    Take(rDB.m_oBalanceSheet, CBalSheet::DATE, [](const CRow& rItem) { return !CBalSheet::IsTotalRow(rItem); });
    return bAny ? CLocalCalendar::ToDate(static_cast<int32_t>(tLatest)) : CDate::Today();
}

CString CNewSeason::BroughtForwardName() const
{
    return CBalSheet::BroughtForwardName(m_strOldSeason);
}

CNewSeason::Carried CNewSeason::Build(CTBKDB& rNew, const Options& rOptions) const
{
    Carried oCarried;
    CarryDetailsAndTypes(rNew);
    CarryPeople(rNew, rOptions, oCarried);
    oCarried.nAccounts = CarryAccounts(rNew);
    oCarried.nBroughtForward = BringBalancesForward(rNew);
    return oCarried;
}

void CNewSeason::CarryDetailsAndTypes(CTBKDB& rNew) const
{
    const CRow& rOldDetails = m_rOld.m_oClubDetails.Row(0);
    CRow& rDetails = rNew.m_oClubDetails.Row(0);
    rDetails[CClubDetails::NAME] = rOldDetails[CClubDetails::NAME];
    rDetails[CClubDetails::LEAGUE] = rOldDetails[CClubDetails::LEAGUE];
    rDetails[CClubDetails::SEASON] = CClubDetails::Season(m_oFirstDay);

    ReplaceTypes(m_rOld.m_oBalanceSheetItemTypes, rNew.m_oBalanceSheetItemTypes);
    ReplaceTypes(m_rOld.m_oExpenseTypes, rNew.m_oExpenseTypes);
    ReplaceTypes(m_rOld.m_oMemStatTypes, rNew.m_oMemStatTypes);
    ReplaceTypes(m_rOld.m_oFixStatTypes, rNew.m_oFixStatTypes);
    ReplaceTypes(m_rOld.m_oOppStatTypes, rNew.m_oOppStatTypes);
    ReplaceTypes(m_rOld.m_oRefStatTypes, rNew.m_oRefStatTypes);
}

void CNewSeason::CarryPeople(CTBKDB& rNew, const Options& rOptions, Carried& rCarried) const
{
    rCarried.nMembers = CopyRows(m_rOld.m_oMembers, rNew.m_oMembers, [&rOptions](const CRow& rMember) {
        return !rOptions.bRegisteredOnly || rMember[CMembers::IS_REGISTERED].GetBool();
    });
    rCarried.nOpponents = CopyAll(m_rOld.m_oOpponents, rNew.m_oOpponents);
    rCarried.nReferees = CopyAll(m_rOld.m_oReferees, rNew.m_oReferees);
    if (!rOptions.bKeepStats)
        return;
    CopyStats(m_rOld.m_oMemStats, rNew.m_oMemStats, rNew.m_oMembers);
    CopyStats(m_rOld.m_oOppStats, rNew.m_oOppStats, rNew.m_oOpponents);
    CopyStats(m_rOld.m_oRefStats, rNew.m_oRefStats, rNew.m_oReferees);
}

int CNewSeason::CarryAccounts(CTBKDB& rNew) const
{
    const int nCarried = CopyRows(m_rOld.m_oAccounts, rNew.m_oAccounts,
                                  [](const CRow& rAccount) { return !CAccounts::IsTotalRow(rAccount); });
    for (int n = 0; n < rNew.m_oAccounts.RowCount(); ++n)
    {
        const CRow& rAccount = rNew.m_oAccounts.Row(n);
        if (!CAccounts::IsTotalRow(rAccount) && rAccount[CAccounts::TYPE].GetInt() == CAccounts::TRANSACTIONAL)
            OpenLedger(rNew, rAccount);
    }
    rNew.m_oAccounts.UpdateBalances(rNew.m_oAcctTrans);
    return nCarried;
}

// The old season settled a transaction dated before the first day that the
// bank has shown (cleared); one not yet cleared, or of the new season, is
// still open and comes as it is, to be reconciled in the new season. The
// opening balance is the balance less the open transactions, so that the
// account's balance, the sum of its transactions, stays what it was. In the
// ledger's order (by day, then as entered) it comes first on its day.
void CNewSeason::OpenLedger(CTBKDB& rNew, const CRow& rAccount) const
{
    const int iAccountID = rAccount[CAccounts::ID].GetInt();
    const time_t tFirstDay = CClubDates::Midnight(m_oFirstDay);
    const CAcctTrans& rOld = m_rOld.m_oAcctTrans;
    std::vector<const CRow*> vOpen;
    int64_t nOpening = rAccount[CAccounts::BALANCE].GetInt();
    for (int n = 0; n < rOld.RowCount(); ++n)
    {
        const CRow& rLine = rOld.Row(n);
        if (rLine[CAcctTrans::ACCOUNT_ID].GetInt() != iAccountID)
            continue;
        if (rLine[CAcctTrans::DATE].GetTimeT() >= tFirstDay || !rLine[CAcctTrans::CLEARED].GetBool())
        {
            vOpen.push_back(&rLine);
            nOpening -= rLine[CAcctTrans::AMOUNT].GetInt();
        }
    }
    std::stable_sort(vOpen.begin(), vOpen.end(), [](const CRow* p1, const CRow* p2) {
        const time_t t1 = (*p1)[CAcctTrans::DATE].GetTimeT(), t2 = (*p2)[CAcctTrans::DATE].GetTimeT();
        return t1 != t2 ? t1 < t2 : (*p1)[CAcctTrans::ID].GetInt() < (*p2)[CAcctTrans::ID].GetInt();
    });

    // Nothing settled, no line: as the ledger opens a stored balance.
    CAcctTrans& rTrans = rNew.m_oAcctTrans;
    if (nOpening != 0)
    {
        std::unique_ptr<CRow> pOpening = rTrans.CreateRow();
        (*pOpening)[CAcctTrans::ACCOUNT_ID] = iAccountID;
        (*pOpening)[CAcctTrans::DATE] = tFirstDay;
        (*pOpening)[CAcctTrans::DESCRIPTION] = OPENING_BALANCE;
        (*pOpening)[CAcctTrans::AMOUNT] = CMoney::Clamp(nOpening);
        (*pOpening)[CAcctTrans::CLEARED] = true;
        rTrans.InsertRow(std::move(pOpening), true);
    }
    // The open ones as entered again, after it: nothing refers to a
    // transaction by its identity.
    for (const CRow* pLine : vOpen)
    {
        std::unique_ptr<CRow> pCopy = rTrans.CreateRow();
        for (int k = 0; k < rTrans.ColumnCount(); ++k)
            if (k != CAcctTrans::ID)
                (*pCopy)[k] = (*pLine)[k];
        rTrans.InsertRow(std::move(pCopy), true);
    }
}

// A member who owes has a line of the debt; one owed, a line of the credit
// as paid; the balances come out of the lines as before.
int CNewSeason::BringBalancesForward(CTBKDB& rNew) const
{
    CTmpSubs oLines(rNew, rNew.m_oMembers, true);
    for (int n = 0; n < rNew.m_oMembers.RowCount(); ++n)
    {
        const CRow& rMember = rNew.m_oMembers.Row(n);
        const int nBalance = rMember[CMembers::BALANCE].GetInt();
        if (nBalance == 0)
            continue;
        std::unique_ptr<CRow> pLine = oLines.CreateRow();
        (*pLine)[CTmpSubs::MEMBER_ID] = rMember[CMembers::ID].GetInt();
        (*pLine)[CTmpSubs::FEE] = std::max(-nBalance, 0);
        (*pLine)[CTmpSubs::PAID] = std::max(nBalance, 0);
        oLines.InsertRow(std::move(pLine), true);
    }
    if (oLines.RowCount() == 0)
        return 0;
    std::unique_ptr<CRow> pItem = rNew.m_oBalanceSheet.CreateRow();
    (*pItem)[CBalSheet::NAME] = BroughtForwardName().c_str();
    (*pItem)[CBalSheet::DATE] = CClubDates::Midnight(m_oFirstDay);
    (*pItem)[CBalSheet::TYPE_ID] = static_cast<int>(CBalanceSheetItemTypes::OTHER);
    const CTmpExps oNoExpenses(rNew, rNew.m_oExpenseTypes);
    CBalSheet::ApplyIncome(*pItem, CBalSheet::FROM_LINES, 0, oLines);
    CBalSheet::ApplyExpenses(*pItem, CBalSheet::NO_AMOUNT, 0, oNoExpenses);
    CResultSet oChanged(rNew.m_oMembers);
    CClubEditor(rNew).AddItem(std::move(pItem), oLines, oNoExpenses, oChanged);
    return oLines.RowCount();
}
