// CBalanceSheetItemTypes: the kinds of balance-sheet item ("Other", "Match",
// "Training"). The item dialog stores a type as its list position plus one,
// so the three rows keep the IDs 1 to 3 in this order. The table owns its rows.
#pragma once

#include "quire/Table.h"

class CBalanceSheetItemTypes : public CTable
{
public:
    enum
    {
        ID,
        NAME
    };

    // The IDs of the default rows.
    enum
    {
        OTHER = 1,
        MATCH = 2,
        TRAINING = 3
    };

    explicit CBalanceSheetItemTypes(CQRDB& rDB);
    ~CBalanceSheetItemTypes() override;

    std::unique_ptr<CRow> CreateRow() override;

    // Adds a type as an unchanged row; for the default rows.
    // REQUIRES: pszName != nullptr
    void AddType(const char* pszName);
};
