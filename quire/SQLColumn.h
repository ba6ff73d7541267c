// CSQLColumn: the descriptor of one result column of an SQL query. The source
// fills the name, the type, the size and the flags from what the database
// declares; for a table read the engine then sets the table column position,
// type and size of the matching table column, and the cursor converts each
// value into that column. A plain value.
#pragma once

#include "quire/Value.h"
#include "sash/core/String.h"

class CSQLColumn
{
public:
    int m_nColumn = -1;                   // the row's field that takes the value; -1 for none
    CString m_strName;                    // the result column's name
    QRColType m_eColType = QRCT_VARSTR;   // the column type the value is read as
    int m_nSize = 0;                      // size in characters (declared text length), 0 if none
    int m_nFlags = 0;                     // CColumn flags the database declares (NULLABLE)
};
