// CExpenses: the expense lines of the balance-sheet items, each of one kind
// of expense. The table owns its rows.
#pragma once

#include "quire/Table.h"

class CBalSheet;
class CExpenseTypes;
class CTmpExps;

class CExpenses : public CTable
{
public:
    enum
    {
        ITEM_ID,
        TYPE_ID,
        PAID
    };

    CExpenses(CQRDB& rDB, CBalSheet& rBalSheet, CExpenseTypes& rTypes);
    ~CExpenses() override;

    std::unique_ptr<CRow> CreateRow() override;

    // Replaces the item's lines by the working lines, each inserted as a
    // change, when the working table holds any change; otherwise leaves the
    // item's lines untouched.
    // REQUIRES: the item exists
    void SaveLines(int iItemID, const CTmpExps& rLines);
};
