// Small tables for the engine's tests: one with a column of every kind the
// field rules tell apart, and a referred / referring pair for foreign keys.
#pragma once

#include "quire/Column.h"
#include "quire/Field.h"
#include "quire/QRDB.h"
#include "quire/Row.h"
#include "quire/Table.h"

#include <memory>
#include <string>
#include <vector>

// Every column kind; the hook records each value it is shown.
class CKinds : public CTable
{
public:
    enum
    {
        ID,         // identity
        NUMBER,     // int
        AMOUNT,     // double
        INITIAL,    // char
        CODE,       // fixed text of 3
        NOTES,      // variable text of 20
        PAID,       // bool
        KICKOFF,    // date and time
        PLAYED,     // date
        START,      // time of day
        STAMP,      // timestamp
        ANY_PTR,    // void pointer, transient
        ROW_PTR,    // row pointer, transient
        SET_PTR,    // result-set pointer, transient
        OPTIONAL,   // nullable int
        SCRATCH,    // transient int
        FIXED,      // read-only int
        NAME,       // unique fixed text of 10
        EXACT,      // case-sensitive variable text of 10
        OPT_TEXT,   // nullable variable text of 10
        LAST        // int, last in the row: its slot ends the row's block
    };

    struct Hook
    {
        int nColumn;
        CValue oValue;
        bool bUpdate;
        std::string strBefore;   // the field's debug text when the hook ran
    };

    explicit CKinds(CQRDB& rDB) : CTable(rDB, "Kinds")
    {
        AddColumn("ID", QRCT_IDENTITY, 0, 0);
        AddColumn("Number", QRCT_INT, 0, 0);
        AddColumn("Amount", QRCT_DOUBLE, 0, 0);
        AddColumn("Initial", QRCT_CHAR, 0, 0);
        AddColumn("Code", QRCT_FXDSTR, 3, 0);
        AddColumn("Notes", QRCT_VARSTR, 20, 0);
        AddColumn("Paid", QRCT_BOOL, 0, 0);
        AddColumn("Kickoff", QRCT_DATETIME, 0, 0);
        AddColumn("Played", QRCT_DATE, 0, 0);
        AddColumn("Start", QRCT_TIME, 0, 0);
        AddColumn("Stamp", QRCT_TIMESTAMP, 0, 0);
        AddColumn("AnyPtr", QRCT_VOIDPTR, 0, CColumn::TRANSIENT);
        AddColumn("RowPtr", QRCT_ROWPTR, 0, CColumn::TRANSIENT);
        AddColumn("SetPtr", QRCT_ROWSETPTR, 0, CColumn::TRANSIENT);
        AddColumn("Optional", QRCT_INT, 0, CColumn::NULLABLE);
        AddColumn("Scratch", QRCT_INT, 0, CColumn::TRANSIENT);
        AddColumn("Fixed", QRCT_INT, 0, CColumn::READ_ONLY);
        AddColumn("Name", QRCT_FXDSTR, 10, CColumn::UNIQUE);
        AddColumn("Exact", QRCT_VARSTR, 10, CColumn::CASE_SENSITIVE);
        AddColumn("OptText", QRCT_VARSTR, 10, CColumn::NULLABLE);
        AddColumn("Last", QRCT_INT, 0, 0);
    }

    void ValidateValue(CRow& rRow, int nColumn, const CValue& rValue, bool bUpdate) override
    {
        m_vHooks.push_back({nColumn, rValue, bUpdate, rRow[nColumn].DebugText().c_str()});
    }

    // A row inserted without change tracking, holding a unique name.
    CRow& AddRow(const char* pszName)
    {
        std::unique_ptr<CRow> pRow = CreateRow();
        (*pRow)[NAME] = pszName;
        CRow& oRow = *pRow;
        InsertRow(std::move(pRow), false);
        m_vHooks.clear();
        return oRow;
    }

    std::vector<Hook> m_vHooks;   // what the hook saw, in order
};

// The referred table of a foreign key.
class CClubs : public CTable
{
public:
    enum
    {
        ID,
        NAME
    };
    explicit CClubs(CQRDB& rDB) : CTable(rDB, "Clubs")
    {
        AddColumn("ID", QRCT_IDENTITY, 0, 0);
        AddColumn("Name", QRCT_VARSTR, 30, CColumn::UNIQUE);
    }
    CRow& AddClub(const char* pszName)
    {
        std::unique_ptr<CRow> pRow = CreateRow();
        (*pRow)[NAME] = pszName;
        CRow& oRow = *pRow;
        InsertRow(std::move(pRow), false);
        return oRow;
    }
};

// The referring table: a plain and a unique foreign key.
class CFixtures : public CTable
{
public:
    enum
    {
        ID,
        CLUB,
        HOST
    };
    CFixtures(CQRDB& rDB, CClubs& rClubs) : CTable(rDB, "Fixtures")
    {
        AddColumn("ID", QRCT_IDENTITY, 0, 0);
        AddForeignKey("Club", rClubs, CClubs::ID, CColumn::FOREIGN_KEY);
        AddForeignKey("Host", rClubs, CClubs::ID, CColumn::FOREIGN_KEY | CColumn::UNIQUE);
    }
};
