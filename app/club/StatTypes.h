// CStatTypes: the layout of a table of user-defined statistic types, shared by
// the member, fixture, opponent and referee kinds; the derived classes fix the
// table name and add their default rows. The table owns its rows.
#pragma once

#include "quire/Table.h"

#include <initializer_list>

class CStatTypes : public CTable
{
public:
    enum
    {
        ID,
        NAME
    };

    // REQUIRES: pszName != nullptr
    CStatTypes(CQRDB& rDB, const char* pszName);
    ~CStatTypes() override;

    std::unique_ptr<CRow> CreateRow() override;

    // Adds a type as an unchanged row; for the default rows.
    // REQUIRES: pszName != nullptr
    void AddType(const char* pszName);

protected:
    void AddTypes(std::initializer_list<const char*> vNames);
};
