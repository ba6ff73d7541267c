// CExpenseTypes: the kinds of expense, each with the amount offered when an
// expense of that kind is added. The table owns its rows.
#pragma once

#include "quire/Table.h"

class CExpenseTypes : public CTable
{
public:
    enum
    {
        ID,
        NAME,
        DEFAULT
    };

    explicit CExpenseTypes(CQRDB& rDB);
    ~CExpenseTypes() override;

    std::unique_ptr<CRow> CreateRow() override;

    // Adds a type as an unchanged row; for the default rows.
    // REQUIRES: pszName != nullptr
    void AddType(const char* pszName, int nDefault);
};
