// CClubEditor: the changes that reach across the club's tables: saving a
// balance-sheet item with its lines, an account with its transactions, a bank
// statement brought in, and the deletions, so that no row is left referring
// to a deleted one and no stored sum disagrees with the lines it is the sum
// of. The views call these instead of changing the tables themselves. Refers to the club's database without
// owning it; each operation returns the members whose Balance it changed, for the members view to refresh.
#pragma once

#include "quire/ResultSet.h"

#include <memory>
#include <unordered_set>
#include <vector>

class CRow;
class CStatementImport;
class CTBKDB;
class CTmpExps;
class CTmpSubs;
class CTmpTrans;

class CClubEditor
{
public:
    explicit CClubEditor(CTBKDB& rDB) : m_oDB(rDB) {}

    // After the item dialog ended with OK on a new item: inserts it as a
    // change, saves its lines from the working tables, recomputes the TOTAL
    // row and every member balance (the members whose Balance changed are
    // put in rChanged). Returns the row now in the table, or nullptr when the
    // table refused it.
    // REQUIRES: pNewItem is a free row of BalanceSheet
    CRow* AddItem(std::unique_ptr<CRow> pNewItem, const CTmpSubs& rSubs, const CTmpExps& rExps, CResultSet& rChanged);
    // The same after an edit of an item already in the table.
    // REQUIRES: the row is a row of BalanceSheet, in the table
    void SaveItem(CRow& rItem, const CTmpSubs& rSubs, const CTmpExps& rExps, CResultSet& rChanged);
    // After an item's amounts or lines changed (its sheet's OK and the
    // saving of its lines): the TOTAL row and every member balance again.
    // Returns the members whose Balance changed.
    CResultSet ItemChanged();
    // After the account dialog ended with OK on a new account: inserts it as
    // a change, saves its transactions from the working table and recomputes
    // its balance (a transactional account's is their sum) and the TOTAL
    // row. Returns the row now in the table, or nullptr when refused.
    // REQUIRES: pNewAccount is a free row of Accounts
    CRow* AddAccount(std::unique_ptr<CRow> pNewAccount, const CTmpTrans& rTrans);
    // The same for an account that has no transactions (a fixed one).
    CRow* AddAccount(std::unique_ptr<CRow> pNewAccount);
    // The same after an edit of an account already in the table; an account
    // made fixed loses its transactions (the sheet asked first).
    // REQUIRES: the row is a row of Accounts, in the table
    void SaveAccount(CRow& rAccount, const CTmpTrans& rTrans);
    // A bank statement prepared against the account's transactions vRows
    // (CLedger::Rows, in that order) brought into AcctTrans: its new lines
    // added as cleared, the lines it shows cleared; the balances again.
    // Returns how many lines were added.
    // REQUIRES: the row is a transactional account in the table
    int ImportStatement(CRow& rAccount, const std::vector<CRow*>& vRows, const CStatementImport& rImport);

    // Deletes a member with their statistics, their subscription lines and
    // their places on team sheets; the income of the items they paid towards,
    // the balance-sheet TOTAL and every member balance are recomputed.
    // REQUIRES: the row is a row of Members
    CResultSet DeleteMember(CRow& rMember);
    // The same for every member at once.
    CResultSet DeleteAllMembers();

    // Deletes a balance-sheet item with its Subs and Expenses lines, then
    // recomputes the TOTAL row and the member balances. The TOTAL row is
    // refused (false, nothing deleted).
    // REQUIRES: the row is a row of BalanceSheet
    bool DeleteItem(CRow& rItem, CResultSet& rChanged);
    // Deletes every item but the TOTAL row, with their lines, then
    // recomputes the TOTAL row (all zero) and the member balances.
    CResultSet DeleteAllItems();

    // Deletes an account with its transactions and recomputes the TOTAL row;
    // the TOTAL row itself is refused (false).
    // REQUIRES: the row is a row of Accounts
    bool DeleteAccount(CRow& rAccount);
    // Deletes every account but the TOTAL row, with their transactions, and
    // recomputes the TOTAL row (0).
    void DeleteAllAccounts();

    // What becomes of the team sheets of deleted fixtures: they stay, for
    // no fixture, or go with them.
    enum class TeamSheets
    {
        KEEP,
        DELETE_TOO
    };
    // Deletes a fixture, and its team sheets or not.
    // REQUIRES: the row is a row of Fixtures
    void DeleteFixture(CRow& rFixture, TeamSheets eSheets = TeamSheets::KEEP);
    // The same for every fixture at once.
    void DeleteAllFixtures(TeamSheets eSheets = TeamSheets::KEEP);
    // After the fixtures were replaced (an import): a team sheet whose
    // fixture is gone stays, for no fixture.
    void ForgetMissingFixtures();

private:
    using CIDSet = std::unordered_set<int>;

    CResultSet DeleteMembers(const CResultSet& rMembers);
    void DeleteTransactions(const CIDSet& setAccounts);
    CResultSet DeleteItems(const CResultSet& rItems);
    // An item whose income is given by its lines: CreditTotal again from the
    // lines left, and its Balance.
    void RecomputeIncome(CRow& rItem);
    CResultSet UpdateBalances();

    CTBKDB& m_oDB;   // the club; not owned
};
