// CTmpTrans: the working table "#TmpTrans" of the account sheet: one
// account's transactions while the sheet is open, in the columns and column
// order of AcctTrans, so that what reads or writes a transaction works on
// either table. Its ID column holds the transaction's AcctTrans ID (0 for a
// line added in the sheet), so that saving changes only what was changed.
// Never registered with the database, so never stored or dumped. Owns its
// rows; lives as long as the sheet that built it.
#pragma once

#include "quire/Table.h"

#include <cstdint>
#include <vector>

class CAcctTrans;

class CTmpTrans : public CTable
{
public:
    explicit CTmpTrans(CQRDB& rDB);
    ~CTmpTrans() override;

    // A new line is dated today, not cleared, with no AcctTrans ID.
    std::unique_ptr<CRow> CreateRow() override;

    // The account's transactions, copied without counting as changes, so
    // that an untouched sheet saves nothing.
    void Load(const CAcctTrans& rTrans, int iAccountID);

    // The sum of the lines' amounts, and of the cleared ones'.
    int64_t Sum() const;
    int64_t ClearedSum() const;

    // The line that keeps a balance typed for a fixed account when it
    // becomes transactional: "Opening balance", dated today, cleared.
    void AddOpening(int nBalance);
};
