// CTmpExps: the working table "#TmpExps" of the balance-sheet item dialog: the
// Expenses lines of one item, with the item's date and name for display.
// Never registered with the database, so never stored or dumped. Owns its
// rows; lives as long as the dialog that built it.
#pragma once

#include "quire/Table.h"

class CExpenseTypes;

class CTmpExps : public CTable
{
public:
    enum
    {
        ITEM_ID,
        TYPE_ID,
        PAID,
        ITEM_DATE,
        ITEM_NAME
    };

    CTmpExps(CQRDB& rDB, CExpenseTypes& rTypes);
    ~CTmpExps() override;

    std::unique_ptr<CRow> CreateRow() override;

    // The sum of Paid over the lines, as the item's various expenses.
    int SumPaid() const;
};
