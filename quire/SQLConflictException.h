// CSQLConflictException: a write that found a row changed by someone else
// since it was read: an update or delete naming the row's version changed
// nothing. Carries the table and the row's key; the text names both.
// Thrown by value from the engine's versioned writes.
#pragma once

#include "quire/SQLException.h"

class CTable;

class CSQLConflictException : public CSQLException
{
public:
    CSQLConflictException(const CTable& rTable, int iKey, const CString& strText)
        : CSQLException(CONFLICT_ERROR, strText), m_pTable(&rTable), m_iKey(iKey)
    {
    }

    const CTable& Table() const { return *m_pTable; }
    int Key() const { return m_iKey; }

private:
    const CTable* m_pTable;   // not owned
    int m_iKey;
};
