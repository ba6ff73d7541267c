// CLedger: the rules of an account's transactions, over any table with the
// columns of AcctTrans (AcctTrans itself, or the account sheet's working
// "#TmpTrans"): their order (by day, a day's in the order entered, newest
// last) with the running balance, the lines as the statement import reads
// them, a prepared statement applied, and the sheet's working lines saved
// into AcctTrans changing only what changed. A transactional account's
// Balance is the sum of its transactions (CAccounts::UpdateBalances). Holds
// nothing; the tables are the caller's.
#pragma once

#include "app/club/StatementImport.h"

#include <cstdint>
#include <vector>

class CAccounts;
class CAcctTrans;
class CRow;
class CTable;
class CTmpTrans;

class CLedger
{
public:
    CLedger() = delete;

    // The rows of account iAccountID (every row of a working table, which
    // holds one account's: ALL_ROWS), in the ledger's order.
    static constexpr int ALL_ROWS = -1;
    static std::vector<CRow*> Rows(const CTable& rTrans, int iAccountID);
    // The balance after each of the rows, in their order.
    static std::vector<int64_t> RunningBalances(const std::vector<CRow*>& vRows);

    // The rows as the statement import matches them.
    static std::vector<CStatementImport::Line> Lines(const std::vector<CRow*>& vRows);
    // Applies a statement prepared against vRows (in that order): its kept
    // lines added to rTrans as cleared transactions of the account, each a
    // change, and the rows it shows cleared. Returns how many were added.
    static int Apply(CTable& rTrans, int iAccountID, const std::vector<CRow*>& vRows,
                     const CStatementImport& rImport);

    // The account's transactions made what the sheet's working lines are,
    // when they hold any change: a line the sheet deleted is deleted, a line
    // it changed is updated, a line it added is inserted; otherwise the
    // transactions are left as they are.
    // REQUIRES: the account exists
    static void Save(CAcctTrans& rTrans, int iAccountID, const CTmpTrans& rLines);

    // A transactional account with a balance but no transactions, as a club
    // made before transactions were kept holds it, gets an "Opening balance"
    // line of that balance, dated today and cleared, so that its balance is
    // the sum of its lines and stays. Not counted as a change.
    static void OpenStoredBalances(const CAccounts& rAccounts, CAcctTrans& rTrans);
};
