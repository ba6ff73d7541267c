/*
 * Carries out the edits that touch several tables of the club and then brings the amounts derived
 * from them up to date. A deletion also removes the rows that depend on the deleted ones, or
 * empties the references to them. Edits of items and members end with the balance sheet's totals
 * and then the members' balances, and hand the resulting set of members to the caller. Edits of
 * accounts end with the account balances or, after a deletion, with just the TOTAL row. Deletions
 * of several rows gather the IDs first, because the rows that hold them go on the way.
 */
#include "app/club/ClubEditor.h"

#include "app/club/ClubRows.h"
#include "app/club/Ledger.h"
#include "app/club/Money.h"
#include "app/club/TBKDB.h"
#include "quire/Field.h"
#include "quire/Row.h"
#include "sash/core/Debug.h"

namespace
{
// Tells whether a reference points into the set; a null refers to nothing and so is never in it.
bool Contains(const std::unordered_set<int>& setIDs, const CField& rField)
{
    return !rField.IsNull() && setIDs.count(rField.GetInt()) != 0;
}
}   // namespace

CRow* CClubEditor::AddItem(std::unique_ptr<CRow> pNewItem, const CTmpSubs& rSubs, const CTmpExps& rExps,
                           CResultSet& rChanged)
{
    GUARD((pNewItem != nullptr) && (&pNewItem->Table() == &m_oDB.m_oBalanceSheet), nullptr);
    // The item goes in before its lines, because SaveItem stores them under the item's ID. If the
    // insertion yields no row, no lines are saved and rChanged stays as it was.
    CRow* pItem = m_oDB.m_oBalanceSheet.InsertRow(std::move(pNewItem), true);
    if (pItem != nullptr)
        SaveItem(*pItem, rSubs, rExps, rChanged);
    return pItem;
}

// Stores only the lines; the item's own CreditTotal, DebitTotal and Balance must already be set,
// since the totals are added up from them as they stand.
void CClubEditor::SaveItem(CRow& rItem, const CTmpSubs& rSubs, const CTmpExps& rExps, CResultSet& rChanged)
{
    ASSERT((&rItem.Table() == &m_oDB.m_oBalanceSheet) && rItem.InTable());
    const int iItemID = rItem[CBalSheet::ID].GetInt();
    m_oDB.m_oSubs.SaveLines(iItemID, rSubs);
    m_oDB.m_oExpenses.SaveLines(iItemID, rExps);
    rChanged = ItemChanged();
}

CResultSet CClubEditor::ItemChanged()
{
    m_oDB.m_oBalanceSheet.UpdateTotals();
    return UpdateBalances();
}

CRow* CClubEditor::AddAccount(std::unique_ptr<CRow> pNewAccount)
{
    GUARD((pNewAccount != nullptr) && (&pNewAccount->Table() == &m_oDB.m_oAccounts), nullptr);
    CRow* pAccount = m_oDB.m_oAccounts.InsertRow(std::move(pNewAccount), true);
    m_oDB.m_oAccounts.UpdateBalances(m_oDB.m_oAcctTrans);
    return pAccount;
}

CRow* CClubEditor::AddAccount(std::unique_ptr<CRow> pNewAccount, const CTmpTrans& rTrans)
{
    // The account is inserted first, because its transactions are saved under its ID.
    CRow* pAccount = AddAccount(std::move(pNewAccount));
    if (pAccount != nullptr)
        SaveAccount(*pAccount, rTrans);
    return pAccount;
}

void CClubEditor::SaveAccount(CRow& rAccount, const CTmpTrans& rTrans)
{
    ASSERT((&rAccount.Table() == &m_oDB.m_oAccounts) && rAccount.InTable());
    const int iAccountID = rAccount[CAccounts::ID].GetInt();
    CLedger::Save(m_oDB.m_oAcctTrans, iAccountID, rTrans);
    // A fixed account keeps its typed balance and holds no transactions.
    if (rAccount[CAccounts::TYPE].GetInt() != CAccounts::TRANSACTIONAL)
        CClubRows::DeleteWhere(m_oDB.m_oAcctTrans, [iAccountID](const CRow& rLine) {
            return rLine[CAcctTrans::ACCOUNT_ID].GetInt() == iAccountID;
        });
    // Comes last, so that the balances reflect the transactions that remain after the save and the
    // removal above.
    m_oDB.m_oAccounts.UpdateBalances(m_oDB.m_oAcctTrans);
}

int CClubEditor::ImportStatement(CRow& rAccount, const std::vector<CRow*>& vRows, const CStatementImport& rImport)
{
    ASSERT((&rAccount.Table() == &m_oDB.m_oAccounts) && rAccount.InTable());
    // Only a transactional account takes a statement, since SaveAccount removes the transactions
    // of any other type.
    GUARD(rAccount[CAccounts::TYPE].GetInt() == CAccounts::TRANSACTIONAL, 0);
    const int nAdded = CLedger::Apply(m_oDB.m_oAcctTrans, rAccount[CAccounts::ID].GetInt(), vRows, rImport);
    m_oDB.m_oAccounts.UpdateBalances(m_oDB.m_oAcctTrans);
    return nAdded;
}

CResultSet CClubEditor::DeleteMember(CRow& rMember)
{
    ASSERT(&rMember.Table() == &m_oDB.m_oMembers);
    return DeleteMembers(CResultSet(m_oDB.m_oMembers, &rMember));
}

CResultSet CClubEditor::DeleteAllMembers()
{
    return DeleteMembers(m_oDB.m_oMembers.Select());
}

// Removes the members with their statistics and subscription lines, and empties their places on
// the team sheets. The items that lost lines then get their income again, before the totals that
// add it up.
CResultSet CClubEditor::DeleteMembers(const CResultSet& rMembers)
{
    CIDSet setMembers;
    for (int n = 0; n < rMembers.Count(); ++n)
        setMembers.insert(rMembers[n][CMembers::ID].GetInt());

    CClubRows::DeleteWhere(m_oDB.m_oMemStats,
                           [&](const CRow& rStat) { return Contains(setMembers, rStat[CStats::OWNER_ID]); });

    CIDSet setItems;   // the items the deleted lines belonged to
    CClubRows::DeleteWhere(m_oDB.m_oSubs, [&](const CRow& rLine) {
        if (!Contains(setMembers, rLine[CSubs::MEMBER_ID]))
            return false;
        // Noted while the line still exists, because afterwards nothing tells which items it
        // belonged to. The set keeps an item once however many of its lines go.
        setItems.insert(rLine[CSubs::ITEM_ID].GetInt());
        return true;
    });

    CTeamSels& oTeamSels = m_oDB.m_oTeamSels;
    for (int n = 0; n < oTeamSels.RowCount(); ++n)
    {
        CRow& oSheet = oTeamSels.Row(n);
        // Only the place is emptied; the sheet and its other players stay.
        for (int nPlace = CTeamSels::FIRST_PLACE; nPlace < CTeamSels::FIRST_PLACE + CTeamSels::NUM_PLACES; ++nPlace)
            if (Contains(setMembers, oSheet[nPlace]))
                oSheet[nPlace] = null;
    }

    CClubRows::DeleteWhere(m_oDB.m_oMembers,
                           [&](const CRow& rMember) { return Contains(setMembers, rMember[CMembers::ID]); });

    // Only the items that lost a line are worked out again, and expenditure is left alone because
    // expense lines are not deleted here.
    for (int iItemID : setItems)
        if (CRow* pItem = m_oDB.m_oBalanceSheet.SelectRow(CBalSheet::ID, CValue(iItemID)))
            RecomputeIncome(*pItem);
    m_oDB.m_oBalanceSheet.UpdateTotals();
    return UpdateBalances();
}

bool CClubEditor::DeleteItem(CRow& rItem, CResultSet& rChanged)
{
    ASSERT(&rItem.Table() == &m_oDB.m_oBalanceSheet);
    if (CBalSheet::IsTotalRow(rItem))
        return false;
    rChanged = DeleteItems(CResultSet(m_oDB.m_oBalanceSheet, &rItem));
    return true;
}

CResultSet CClubEditor::DeleteAllItems()
{
    CResultSet oItems(m_oDB.m_oBalanceSheet);
    for (int n = 0; n < m_oDB.m_oBalanceSheet.RowCount(); ++n)
        if (!CBalSheet::IsTotalRow(m_oDB.m_oBalanceSheet.Row(n)))
            oItems.Add(&m_oDB.m_oBalanceSheet.Row(n));
    return DeleteItems(oItems);
}

CResultSet CClubEditor::DeleteItems(const CResultSet& rItems)
{
    CIDSet setItems;
    for (int n = 0; n < rItems.Count(); ++n)
        setItems.insert(rItems[n][CBalSheet::ID].GetInt());
    // The TOTAL row must outlive its items, as UpdateTotals needs it, so its ID is dropped even if
    // the caller's set includes it.
    setItems.erase(CBalSheet::TOTAL_ID);

    CClubRows::DeleteWhere(m_oDB.m_oSubs, [&](const CRow& rLine) { return Contains(setItems, rLine[CSubs::ITEM_ID]); });
    CClubRows::DeleteWhere(m_oDB.m_oExpenses,
                           [&](const CRow& rLine) { return Contains(setItems, rLine[CExpenses::ITEM_ID]); });
    CClubRows::DeleteWhere(m_oDB.m_oBalanceSheet,
                           [&](const CRow& rItem) { return Contains(setItems, rItem[CBalSheet::ID]); });

    m_oDB.m_oBalanceSheet.UpdateTotals();
    return UpdateBalances();
}

bool CClubEditor::DeleteAccount(CRow& rAccount)
{
    ASSERT(&rAccount.Table() == &m_oDB.m_oAccounts);
    if (CAccounts::IsTotalRow(rAccount))
        return false;
    // The transactions go while the row can still give its ID. The other accounts keep theirs, so
    // only the TOTAL row has to be worked out again.
    DeleteTransactions({rAccount[CAccounts::ID].GetInt()});
    m_oDB.m_oAccounts.DeleteRow(rAccount);
    m_oDB.m_oAccounts.UpdateTotal();
    return true;
}

void CClubEditor::DeleteAllAccounts()
{
    CIDSet setAccounts;
    for (int n = 0; n < m_oDB.m_oAccounts.RowCount(); ++n)
        setAccounts.insert(m_oDB.m_oAccounts.Row(n)[CAccounts::ID].GetInt());
    setAccounts.erase(CAccounts::TOTAL_ID);
    DeleteTransactions(setAccounts);
    // Keeps the TOTAL row, which UpdateTotal then brings into line with a table without accounts.
    CClubRows::DeleteWhere(m_oDB.m_oAccounts, [](const CRow& rAccount) { return !CAccounts::IsTotalRow(rAccount); });
    m_oDB.m_oAccounts.UpdateTotal();
}

void CClubEditor::DeleteTransactions(const CIDSet& setAccounts)
{
    CClubRows::DeleteWhere(m_oDB.m_oAcctTrans,
                           [&](const CRow& rLine) { return Contains(setAccounts, rLine[CAcctTrans::ACCOUNT_ID]); });
}

void CClubEditor::DeleteFixture(CRow& rFixture, TeamSheets eSheets)
{
    ASSERT(&rFixture.Table() == &m_oDB.m_oFixtures);
    if (eSheets == TeamSheets::DELETE_TOO)
    {
        // The ID is copied out before the fixture's row is deleted.
        const int iFixtureID = rFixture[CFixtures::ID].GetInt();
        CClubRows::DeleteWhere(m_oDB.m_oTeamSels,
                               [iFixtureID](const CRow& rSheet) { return CTeamSels::IsFor(rSheet, iFixtureID); });
    }
    m_oDB.m_oFixtures.DeleteRow(rFixture);
    ForgetMissingFixtures();
}

void CClubEditor::DeleteAllFixtures(TeamSheets eSheets)
{
    // A sheet without a fixture belongs to none of those deleted and is kept even when the sheets
    // go too.
    if (eSheets == TeamSheets::DELETE_TOO)
        CClubRows::DeleteWhere(m_oDB.m_oTeamSels,
                               [](const CRow& rSheet) { return !rSheet[CTeamSels::FIXTURE_ID].IsNull(); });
    CClubRows::DeleteWhere(m_oDB.m_oFixtures, [](const CRow&) { return true; });
    ForgetMissingFixtures();
}

// Sets the fixture of a team sheet to null when no row has that ID any longer, so that a sheet
// kept after its fixture is deleted does not refer to a missing row.
void CClubEditor::ForgetMissingFixtures()
{
    CTeamSels& rTeamSels = m_oDB.m_oTeamSels;
    for (int n = 0; n < rTeamSels.RowCount(); ++n)
    {
        CField& rFixture = rTeamSels.Row(n)[CTeamSels::FIXTURE_ID];
        if (!rFixture.IsNull() && m_oDB.m_oFixtures.SelectRow(CFixtures::ID, rFixture) == nullptr)
            rFixture = null;
    }
}

void CClubEditor::RecomputeIncome(CRow& rItem)
{
    if (rItem[CBalSheet::CREDIT_TYPE] != CBalSheet::FROM_LINES)
        return;   // a fixed or no income does not depend on the lines
    // The sum is clamped to fit the column. With lines of 500 and 300 paid, losing the 300 leaves
    // a CreditTotal of 500, and the Balance has to follow it at once because UpdateTotals adds up
    // both columns.
    rItem[CBalSheet::CREDIT_TOTAL] =
        CMoney::Clamp(CClubRows::SumWhere(m_oDB.m_oSubs, CSubs::PAID, CSubs::ITEM_ID, rItem[CBalSheet::ID].GetInt()));
    CBalSheet::UpdateBalance(rItem);
}

CResultSet CClubEditor::UpdateBalances()
{
    CResultSet oChanged(m_oDB.m_oMembers);
    m_oDB.m_oMembers.UpdateBalances(m_oDB.m_oSubs, oChanged);
    return oChanged;
}
