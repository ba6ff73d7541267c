// A Members-like table and a table of subscriptions referring to it, for the
// table, result-set, where-expression and join tests; and the soundness
// check that every test changing data ends with.
#pragma once

#include "quire/Field.h"
#include "quire/QRDB.h"
#include "quire/Row.h"
#include "quire/Table.h"

#include <gtest/gtest.h>

#include <memory>

class CMembers : public CTable
{
public:
    enum
    {
        ID,
        CODE,
        FIRST,
        LAST,
        BALANCE,
        RATING,
        ACTIVE,
        NOTE
    };

    explicit CMembers(CQRDB& rDB, int nFlags = 0) : CTable(rDB, "Members", nFlags)
    {
        AddColumn("ID", QRCT_IDENTITY, 0, 0);
        AddColumn("Code", QRCT_FXDSTR, 8, CColumn::UNIQUE);
        AddColumn("First", QRCT_VARSTR, 30, CColumn::NULLABLE);
        AddColumn("Last", QRCT_VARSTR, 30, CColumn::NULLABLE);
        AddColumn("Balance", QRCT_INT, 0, CColumn::NULLABLE);
        AddColumn("Rating", QRCT_DOUBLE, 0, 0);
        AddColumn("Active", QRCT_BOOL, 0, 0);
        AddColumn("Note", QRCT_INT, 0, CColumn::TRANSIENT);
    }

    // Inserts a member with change tracking; returns it.
    CRow& Add(const char* pszCode, const char* pszFirst = "", const char* pszLast = "", int nBalance = 0)
    {
        std::unique_ptr<CRow> pRow = CreateRow();
        (*pRow)[CODE] = pszCode;
        (*pRow)[FIRST] = pszFirst;
        (*pRow)[LAST] = pszLast;
        (*pRow)[BALANCE] = nBalance;
        CRow* pInserted = InsertRow(std::move(pRow), true);
        EXPECT_NE(pInserted, nullptr) << pszCode;
        return *pInserted;
    }
};

class CSubs : public CTable
{
public:
    enum
    {
        ID,
        MEMBER,
        AMOUNT,
        SPONSOR
    };

    CSubs(CQRDB& rDB, CMembers& rMembers) : CTable(rDB, "Subs")
    {
        AddColumn("ID", QRCT_IDENTITY, 0, 0);
        AddForeignKey("Member", rMembers, CMembers::ID, CColumn::FOREIGN_KEY);
        AddColumn("Amount", QRCT_INT, 0, 0);
        AddForeignKey("Sponsor", rMembers, CMembers::ID, CColumn::FOREIGN_KEY | CColumn::NULLABLE);
    }

    CRow& Add(int iMember, int nAmount)
    {
        std::unique_ptr<CRow> pRow = CreateRow();
        (*pRow)[MEMBER] = iMember;
        (*pRow)[AMOUNT] = nAmount;
        (*pRow)[SPONSOR] = null;
        return *InsertRow(std::move(pRow), true);
    }
};

// Every index holds the rows it should and every row passes its checks.
inline void ExpectSound(CTable& rTable)
{
    EXPECT_TRUE(rTable.CheckIndexes()) << rTable.Name();
    for (int i = 0; i < rTable.RowCount(); ++i)
        EXPECT_TRUE(rTable.CheckRow(rTable.Row(i), false)) << rTable.Name() << " row " << i;
}
