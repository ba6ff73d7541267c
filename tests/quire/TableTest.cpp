/*
 * Drives a table of rows through inserts, deletes, replaces, lookups, loads and truncation, then
 * checks its identities, change counters, indexes, hooks and the pool its rows live in. Tests on
 * the fixture get a new database and an empty member table each time, so identities start at 1 in
 * each of them. Tests that provoke a misuse begin with SKIP_WITHOUT_CHECKS, catch the reports in a
 * CReportCapture and look for the exact text of the failed condition, so rewording such a
 * condition breaks them. A misuse must also leave row counts, counters and lookups as they were,
 * which is checked afterwards, often with ExpectSound.
 */
#include "ImageTables.h"
#include "MemberTables.h"

#include "quire/IntMapIndex.h"
#include "quire/ResultSet.h"
#include "quire/RowLayout.h"
#include "quire/WhereCmp.h"
#include "sash/core/Buffer.h"
#include "sash/core/MemStream.h"
#include "support/ReportCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace
{
class TableTest : public testing::Test
{
protected:
    // The database must stay declared before the table: members are built in this order and
    // destroyed in reverse, and the table is constructed from a reference to the database.
    CQRDB m_oDB;
    CMembers m_oMembers{m_oDB};
};

// Reads column 0 of each row in table order, so it fits only tables whose identity column comes
// first. Comparing the result checks the order of the rows as well as their numbers.
std::vector<int> Identities(const CTable& rTable)
{
    std::vector<int> vIDs;
    for (int i = 0; i < rTable.RowCount(); ++i)
        vIDs.push_back(rTable.Row(i)[0].GetInt());
    return vIDs;
}

TEST_F(TableTest, IdentitiesAreIssuedAfterDeleteAndTruncate)
{
    // The identity is set by the insert: the 77 put in each row is overwritten, and the three rows
    // come out as 1, 2 and 3.
    for (const char* pszCode : {"A", "B", "C"})
    {
        std::unique_ptr<CRow> pRow = m_oMembers.CreateRow();
        (*pRow)[CMembers::ID] = 77;   // whatever the caller put there
        (*pRow)[CMembers::CODE] = pszCode;
        m_oMembers.InsertRow(std::move(pRow), true);
    }
    EXPECT_EQ(Identities(m_oMembers), (std::vector<int>{1, 2, 3}));

    // The argument is a position, not an identity: position 2 is row C, whose identity is 3. The
    // next row gets 4, because a number once issued is not used again, even when it was the last
    // one.
    m_oMembers.DeleteRow(2);
    m_oMembers.Add("D");
    EXPECT_EQ(Identities(m_oMembers), (std::vector<int>{1, 2, 4}));
    EXPECT_EQ(m_oMembers.SelectRow(CMembers::ID, 3), nullptr);
    EXPECT_EQ(m_oMembers.SelectRow(CMembers::ID, 99), nullptr);

    // The counters are cleared first so that Modified() being false after the truncation shows
    // that Truncate itself leaves no change behind, unlike DeleteRow.
    m_oMembers.ResetModified();
    m_oMembers.Truncate();
    EXPECT_EQ(m_oMembers.RowCount(), 0);
    EXPECT_FALSE(m_oMembers.Modified());
    EXPECT_EQ(m_oMembers.SelectRow(CMembers::ID, 1), nullptr);
    // The counter outlives the truncation: 4 was the last number issued, so the first row of the
    // emptied table is 5.
    CRow& oRow = m_oMembers.Add("A");
    EXPECT_EQ(oRow[CMembers::ID].GetInt(), 5);
    EXPECT_EQ(m_oMembers.SelectRow(CMembers::ID, 5), &oRow);
    ExpectSound(m_oMembers);
}

TEST_F(TableTest, CountersFollowInsertsUpdatesAndDeletes)
{
    std::unique_ptr<CRow> pRow = m_oMembers.CreateRow();
    (*pRow)[CMembers::CODE] = "OLD";
    // With false the row goes in as one that is already stored: its status is EXISTING and no
    // insert is counted. With true, as elsewhere here, it is INSERTED and counted.
    CRow& oOld = *m_oMembers.InsertRow(std::move(pRow), false);
    EXPECT_FALSE(m_oMembers.Modified());
    EXPECT_EQ(oOld.Status(), CRow::EXISTING);

    CRow& oNew = m_oMembers.Add("NEW", "Ann", "Lee", 10);
    EXPECT_TRUE(m_oMembers.Modified());
    EXPECT_EQ(m_oMembers.Inserts(), 1);
    EXPECT_EQ(oNew.Status(), CRow::INSERTED);

    m_oMembers.ResetModified();
    EXPECT_FALSE(m_oMembers.Modified());
    EXPECT_EQ(oNew.Status(), CRow::EXISTING);

    oOld[CMembers::BALANCE] = 0;   // the value it holds: not counted
    oOld[CMembers::NOTE] = 42;     // a transient column: not counted
    EXPECT_EQ(oOld[CMembers::NOTE].GetInt(), 42);
    EXPECT_FALSE(m_oMembers.Modified());
    EXPECT_EQ(oOld.Status(), CRow::EXISTING);

    // Updates are counted per changed value, not per row or column: 0 to 5, 5 to 6 and the new
    // first name make 3, though only two columns of one row were touched.
    oOld[CMembers::BALANCE] = 5;
    oOld[CMembers::BALANCE] = 6;
    oOld[CMembers::FIRST] = "Bob";
    EXPECT_EQ(m_oMembers.Updates(), 3);
    EXPECT_TRUE(oOld.Updated());

    m_oMembers.DeleteRow(oNew);
    EXPECT_EQ(m_oMembers.Deletes(), 1);
    EXPECT_EQ(m_oMembers.RowCount(), 1);

    // SetModified(true) leaves each of the three counters at 1 whatever it held earlier; Updates
    // stood at 3 before these calls. It only says that something changed, not how much.
    m_oMembers.SetModified(false);
    EXPECT_FALSE(m_oMembers.Modified());
    m_oMembers.SetModified(true);
    EXPECT_EQ(m_oMembers.Inserts(), 1);
    EXPECT_EQ(m_oMembers.Updates(), 1);
    EXPECT_EQ(m_oMembers.Deletes(), 1);
    ExpectSound(m_oMembers);
}

// Another copy of the table (a list file read into a scratch table) put in
// its place: each difference is the table's own change, as a save to a
// database must see it.
TEST_F(TableTest, ReplaceRowsCountsEachDifferenceAsAChangeOfTheTable)
{
    for (const char* pszCode : {"A", "B", "C"})
        m_oMembers.Add(pszCode, "First", "Last", 10);
    m_oMembers.ResetModified();
    m_oMembers.Row(1)[CMembers::LAST] = "Edited";   // a change here before the replace

    CQRDB oOtherDB;
    CMembers oFrom(oOtherDB);
    oFrom.Add("A", "First", "Last", 10);
    oFrom.Add("B", "First", "Last", 25);   // another balance, the name as it was
    CRow& rC = oFrom.Add("C", "First", "Last", 10);
    rC[CMembers::NOTE] = 7;   // a transient value differs
    oFrom.Add("D", "New", "Member", 0);
    // This removes A, so the other table holds identities 2, 3 and 4 against 1, 2 and 3 here. Rows
    // are matched by identity: 1 is deleted, 2 and 3 are compared value by value, and 4 is
    // inserted.
    oFrom.DeleteRow(0);
    // Clearing the source's own counters here lets the check at the end show that ReplaceRows did
    // not change the source.
    oFrom.ResetModified();

    m_oMembers.ReplaceRows(oFrom);

    EXPECT_EQ(Identities(m_oMembers), (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(m_oMembers.Inserts(), 1);
    // Putting LAST back from "Edited" to "Last" adds nothing to the count, but the earlier edit
    // stays counted and the column stays marked as modified.
    EXPECT_EQ(m_oMembers.Updates(), 2);   // the edit before and the balance
    EXPECT_EQ(m_oMembers.Deletes(), 1);
    EXPECT_EQ(m_oMembers.DeletedKeyCount(), 1);

    const CRow& rB = m_oMembers.Row(0);
    EXPECT_EQ(rB.Status(), CRow::EXISTING | CRow::UPDATED);
    EXPECT_EQ(rB[CMembers::BALANCE].GetInt(), 25);
    EXPECT_TRUE(rB[CMembers::BALANCE].Modified());
    EXPECT_STREQ(rB[CMembers::LAST].GetString(), "Last");
    EXPECT_TRUE(rB[CMembers::LAST].Modified());   // still to be written
    EXPECT_FALSE(rB[CMembers::FIRST].Modified());

    // C differs only in a transient column. The value is taken over, yet neither the row nor the
    // column is marked, so a save has nothing to write for it.
    const CRow& rSameC = m_oMembers.Row(1);
    EXPECT_EQ(rSameC.Status(), CRow::EXISTING);
    EXPECT_EQ(rSameC[CMembers::NOTE].GetInt(), 7);
    EXPECT_FALSE(rSameC[CMembers::NOTE].Modified());

    const CRow& rD = m_oMembers.Row(2);
    EXPECT_EQ(rD.Status(), CRow::INSERTED);
    EXPECT_STREQ(rD[CMembers::LAST].GetString(), "Member");
    // The indexes hold the rows as they now are.
    EXPECT_EQ(m_oMembers.SelectRow(CMembers::ID, 4), &rD);
    EXPECT_EQ(m_oMembers.SelectRow(CMembers::ID, 1), nullptr);
    EXPECT_EQ(m_oMembers.SelectRow(CMembers::CODE, CValue("D")), &rD);
    // rFrom is left as it was.
    EXPECT_EQ(Identities(oFrom), (std::vector<int>{2, 3, 4}));
    EXPECT_FALSE(oFrom.Modified());
    ExpectSound(m_oMembers);
    ExpectSound(oFrom);
}

TEST_F(TableTest, ReplaceRowsNeverLowersTheIdentityCounter)
{
    struct Case
    {
        int nOwnIssued;
        int nFromIssued;
        int nExpected;
    };
    // The expected counter is the larger of the two: 9 against 2 stays 9, and 1 against 12 rises
    // to 12. The row added afterwards then gets 10, 13 and 3 in turn, so no number issued by
    // either table comes up a second time.
    const Case aCases[] = {{9, 2, 9}, {1, 12, 12}, {2, 2, 2}};
    for (const Case& c : aCases)
    {
        SCOPED_TRACE(testing::Message() << c.nOwnIssued << " " << c.nFromIssued);
        CQRDB oDB;
        CMembers oTable(oDB);
        oTable.Add("A");
        oTable.RaiseIdentity(c.nOwnIssued);
        CMembers oFrom(oDB);
        oFrom.Add("A");
        oFrom.Add("B");
        oFrom.RaiseIdentity(c.nFromIssued);
        oTable.ReplaceRows(oFrom);
        EXPECT_EQ(oTable.IdentityValue(), c.nExpected);
        EXPECT_EQ(oTable.Add("C")[CMembers::ID].GetInt(), c.nExpected + 1);
        ExpectSound(oTable);
    }
}

TEST(TableFlags, TransientAndReadOnlyTablesAreNeverModified)
{
    struct Case
    {
        const char* pszName;
        int nFlags;
        int nColumnFlag;
    };
    const Case aCases[] = {
        {"transient", CTable::TRANSIENT, CColumn::TRANSIENT},
        {"read-only", CTable::READ_ONLY, CColumn::READ_ONLY},
    };
    for (const Case& c : aCases)
    {
        SCOPED_TRACE(c.pszName);
        CQRDB oDB;
        CMembers oTable(oDB, c.nFlags);
        oTable.Add("A");
        // Inserts are still counted in such a table; only Modified() ignores them. Code that asks
        // whether there is something to save must therefore use Modified() and not the counters.
        EXPECT_GT(oTable.Inserts(), 0);
        EXPECT_FALSE(oTable.Modified());
        // The table's flag is handed on to its ordinary columns as the matching column flag.
        EXPECT_TRUE(oTable.Column(CMembers::BALANCE).Flags() & c.nColumnFlag);
        // The identity column keeps its own fixed flags.
        EXPECT_EQ(oTable.Column(CMembers::ID).Flags(), 0x1A);
        ExpectSound(oTable);
    }
}

TEST_F(TableTest, IdentityColumnIsAlwaysUniqueKeyAndIndexed)
{
    CTable oTable(m_oDB, "T");
    // The flags given for an identity column are not kept: NULLABLE is asked for here, and the
    // column ends up with its fixed set instead. Its index is there without a call to create one.
    const int n = oTable.AddColumn("ID", QRCT_IDENTITY, 0, CColumn::NULLABLE);
    ASSERT_EQ(n, 0);
    EXPECT_EQ(oTable.IdentityColumn(), 0);
    EXPECT_EQ(oTable.Column(n).Flags(), CColumn::UNIQUE | CColumn::PRIMARY_KEY | CColumn::READ_ONLY);
    EXPECT_NE(oTable.Column(n).Index(), nullptr);
}

// Each misuse is reported by its condition and leaves the table as it was.
TEST_F(TableTest, ColumnMisuseIsReportedAndRefused)
{
    SKIP_WITHOUT_CHECKS();
    CTable oPlain(m_oDB, "Plain");
    oPlain.AddColumn("Number", QRCT_INT, 0, 0);
    struct Case
    {
        const char* pszName;
        // Makes the wrong call and returns the column number it gave, which must be -1. The
        // lambdas capture by reference, so the tables they use have to outlive the loop below.
        std::function<int()> fnMisuse;
        std::vector<std::string> vChecks;
    };
    // The first case needs a member table that already holds a row, because adding a column is
    // refused only then.
    m_oMembers.Add("A");
    const Case aCases[] = {
        {"column added to a table with rows",
         [&] { return m_oMembers.AddColumn("More", QRCT_INT, 0, 0); },
         {"m_vRows.Count() == 0"}},
        {"column name taken",
         [&] { return oPlain.AddColumn("Number", QRCT_INT, 0, 0); },
         {"FindColumn(pszName) == -1"}},
        {"second identity",
         [&] {
             // A table of its own, since the second identity can only be refused once a first has
             // been accepted, and that first column would spoil the count of oPlain's columns
             // checked after each case.
             CTable oTable(m_oDB, "T");
             oTable.AddColumn("ID", QRCT_IDENTITY, 0, 0);
             return oTable.AddColumn("ID2", QRCT_IDENTITY, 0, 0);
         },
         {"!((eType == QRCT_IDENTITY) && (m_nIdentCol != -1))"}},
        {"unknown column type",
         [&] { return oPlain.AddColumn("Bad", static_cast<QRColType>(14), 0, 0); },
         {"FALSE", "pColumn != NULL"}},
        {"foreign key to a column that is not unique",
         [&] { return oPlain.AddForeignKey("FK", oPlain, 0, CColumn::FOREIGN_KEY); },
         {"rFKTable.m_vColumns[nFKColumn].Unique()"}},
        {"foreign key without its flag",
         [&] { return oPlain.AddForeignKey("FK", m_oMembers, CMembers::ID, 0); },
         {"nFlags & CColumn::FOREIGN_KEY"}},
        {"foreign key to a missing column",
         [&] { return oPlain.AddForeignKey("FK", m_oMembers, 99, CColumn::FOREIGN_KEY); },
         {"(nFKColumn >= 0) && (nFKColumn < rFKTable.ColumnCount())"}},
    };
    for (const Case& c : aCases)
    {
        SCOPED_TRACE(c.pszName);
        const int nBefore = oPlain.ColumnCount();
        // A new capture for each case, so that a report from one misuse cannot satisfy the check
        // of the next.
        CReportCapture oCapture;
        EXPECT_EQ(c.fnMisuse(), -1);
        for (const std::string& strCheck : c.vChecks)
            EXPECT_TRUE(oCapture.Failed(strCheck)) << oCapture.Expressions();
        EXPECT_EQ(oPlain.ColumnCount(), nBefore);
    }
    EXPECT_EQ(m_oMembers.ColumnCount(), 8);
    {
        CReportCapture oCapture;
        m_oMembers.DropIndex(CMembers::ID);
        EXPECT_TRUE(oCapture.Failed("m_vColumns[nColumn].ColType() != QRCT_IDENTITY"));
    }
    EXPECT_NE(m_oMembers.Column(CMembers::ID).Index(), nullptr);
    ExpectSound(m_oMembers);
}

TEST_F(TableTest, RowIsInsertedOnlyOnce)
{
    SKIP_WITHOUT_CHECKS();
    CRow& oRow = m_oMembers.Add("A");
    {
        CReportCapture oCapture;
        // The row is refused before anything is touched: no second entry, no further insert
        // counted, and its identity and the table's counter both stay at 1.
        m_oMembers.InsertRow(oRow, true);
        EXPECT_TRUE(oCapture.Failed("rRow.InTable() == false"));
    }
    EXPECT_EQ(m_oMembers.RowCount(), 1);
    EXPECT_EQ(m_oMembers.Inserts(), 1);
    EXPECT_EQ(oRow[CMembers::ID].GetInt(), 1);
    EXPECT_EQ(m_oMembers.IdentityValue(), 1);

    CMembers oOther(m_oDB);
    {
        CReportCapture oCapture;
        // A row belongs to the table that created it. Another table refuses it even though both
        // are of the same class and have the same columns.
        EXPECT_EQ(oOther.InsertRow(m_oMembers.CreateRow(), true), nullptr);
        EXPECT_TRUE(oCapture.Failed("&rRow.Table() == this"));
    }
    {
        CReportCapture oCapture;
        m_oMembers.InsertRow(m_oMembers.NullRow(), true);
        EXPECT_TRUE(oCapture.Failed("!IsNullRow(rRow)"));
    }
    EXPECT_EQ(oOther.RowCount(), 0);
    EXPECT_EQ(m_oMembers.RowCount(), 1);
    ExpectSound(m_oMembers);
}

// The last identity a table can issue has been issued: a further row is
// refused rather than numbered past the top.
TEST_F(TableTest, CounterAtTheTopRefusesFurtherRows)
{
    SKIP_WITHOUT_CHECKS();
    m_oMembers.Add("A");
    // Raising the counter to the largest int reaches the limit without inserting rows up to it.
    // One more identity would overflow, so InsertRow returns null and leaves both the rows and the
    // counter alone.
    m_oMembers.RaiseIdentity(std::numeric_limits<int>::max());
    {
        CReportCapture oCapture;
        EXPECT_EQ(m_oMembers.InsertRow(m_oMembers.CreateRow(), true), nullptr);
        EXPECT_TRUE(oCapture.Failed("m_nIdentCol == -1 || m_nIdentValue < std::numeric_limits<int>::max()"))
            << oCapture.Expressions();
    }
    EXPECT_EQ(m_oMembers.RowCount(), 1);
    EXPECT_EQ(m_oMembers.IdentityValue(), std::numeric_limits<int>::max());
    // The counter never goes back.
    m_oMembers.RaiseIdentity(1);
    EXPECT_EQ(m_oMembers.IdentityValue(), std::numeric_limits<int>::max());
    ExpectSound(m_oMembers);
}

TEST_F(TableTest, DuplicateKeyKeepsTheIndexConsistent)
{
    SKIP_WITHOUT_CHECKS();
    CRow& oFirst = m_oMembers.Add("SAME");
    {
        CReportCapture oCapture;
        // A duplicate key is reported but the row is still inserted, so the table has two rows
        // with the same code. The index goes on answering with the first one.
        m_oMembers.Add("SAME");
        EXPECT_TRUE(oCapture.Failed("FindRow(rRow[m_nColumn].GetValue()) == NULL")) << oCapture.Expressions();
    }
    EXPECT_EQ(m_oMembers.RowCount(), 2);
    CRow& oSecond = m_oMembers.Row(1);
    EXPECT_EQ(m_oMembers.SelectRow(CMembers::CODE, "SAME"), &oFirst);
    ExpectSound(m_oMembers);

    // Enough rows to make the indexes grow past their first size.
    for (int i = 0; i < 100; ++i)
        m_oMembers.Add(std::to_string(i).c_str());
    EXPECT_EQ(m_oMembers.SelectRow(CMembers::CODE, "SAME"), &oFirst);
    ExpectSound(m_oMembers);

    // The second row shares its key with the first but is not the one the index answers with.
    // Removing it must not take away the first row's entry, which a removal by key alone would do.
    m_oMembers.DeleteRow(oSecond);
    EXPECT_EQ(m_oMembers.SelectRow(CMembers::CODE, "SAME"), &oFirst);
    ExpectSound(m_oMembers);
    m_oMembers.DeleteRow(oFirst);
    EXPECT_EQ(m_oMembers.SelectRow(CMembers::CODE, "SAME"), nullptr);
    ExpectSound(m_oMembers);
}

TEST_F(TableTest, LookupsStayInTheHashMapAsTheTableGrows)
{
    const int nRows = 5000;
    for (int i = 0; i < nRows; ++i)
        m_oMembers.Add(("M" + std::to_string(i)).c_str());
    const auto* pIndex = dynamic_cast<const CIntMapIndex*>(m_oMembers.Column(CMembers::ID).Index());
    // The cast gives null if the column has another kind of index, so the test has to stop here
    // before using the pointer.
    ASSERT_NE(pIndex, nullptr);
    // Four rows to a bucket at most: a lookup never walks a long chain.
    EXPECT_GE(pIndex->Buckets() * 4, nRows);
    for (int i = 0; i < nRows; ++i)
    {
        // Identities start at 1 while the loop starts at 0: the row with code "M0" has identity 1,
        // and the one with "M4999" has 5000.
        CRow* pRow = m_oMembers.SelectRow(CMembers::ID, i + 1);
        ASSERT_NE(pRow, nullptr) << i;
        EXPECT_STREQ((*pRow)[CMembers::CODE].GetString(), ("M" + std::to_string(i)).c_str());
    }
    ExpectSound(m_oMembers);
}

TEST_F(TableTest, SelectRowMisuseFindsNothing)
{
    SKIP_WITHOUT_CHECKS();
    m_oMembers.Add("A");
    struct Case
    {
        const char* pszName;
        int nColumn;
        CValue oValue;
        const char* pszCheck;
    };
    // The key 1 exists in the ID column, so the text "1" would find a row if SelectRow converted
    // it. It does not: the value must already have the column's storage type.
    const Case aCases[] = {
        {"null value", CMembers::ID, CValue(null), "rValue.m_bNull == false"},
        {"column not unique", CMembers::BALANCE, CValue(0), "m_vColumns[nColumn].Unique()"},
        {"wrong value type", CMembers::ID, CValue("1"), "rValue.m_eType == m_vColumns[nColumn].StgType()"},
        {"no such column", 42, CValue(1), "(nColumn >= 0) && (nColumn < m_vColumns.Count())"},
    };
    for (const Case& c : aCases)
    {
        SCOPED_TRACE(c.pszName);
        CReportCapture oCapture;
        EXPECT_EQ(m_oMembers.SelectRow(c.nColumn, c.oValue), nullptr);
        EXPECT_TRUE(oCapture.Failed(c.pszCheck)) << oCapture.Expressions();
    }
    CReportCapture oCapture;
    // Dropping this index is allowed, unlike the identity's. The column stays but can no longer be
    // looked up: SelectRow reports the absent index and returns null, and does not fall back on
    // searching the rows.
    m_oMembers.DropIndex(CMembers::CODE);
    EXPECT_EQ(m_oMembers.SelectRow(CMembers::CODE, "A"), nullptr);
    EXPECT_TRUE(oCapture.Failed("m_vColumns[nColumn].Index() != NULL"));
}

TEST_F(TableTest, ForeignKeysAreCheckedButNeverCascade)
{
    SKIP_WITHOUT_CHECKS();
    CSubs oSubs(m_oDB, m_oMembers);
    CRow& oMember = m_oMembers.Add("A");
    m_oMembers.Add("B");
    CRow& oSub = oSubs.Add(1, 500);
    // A foreign key to an identity column is stored as a plain int: it refers to a number issued
    // elsewhere and must not be numbered itself.
    EXPECT_EQ(oSubs.Column(CSubs::MEMBER).ColType(), QRCT_INT);

    // The check is made on a free row too.
    std::unique_ptr<CRow> pFree = oSubs.CreateRow();
    {
        CReportCapture oCapture;
        (*pFree)[CSubs::MEMBER] = 9;
        EXPECT_TRUE(oCapture.Failed("pFKTable->SelectRow(nFKColumn, iValue) != NULL")) << oCapture.Expressions();
    }
    (*pFree)[CSubs::MEMBER] = 2;
    (*pFree)[CSubs::SPONSOR] = null;   // a null foreign key needs no row
    EXPECT_TRUE(oSubs.CheckRow(*pFree, false));

    // Deleting a member leaves the subscription row pointing at 1, which no longer exists. The
    // dangling key comes to light only when CheckRow is called on that row.
    m_oMembers.DeleteRow(oMember);
    EXPECT_EQ(m_oMembers.RowCount(), 1);
    EXPECT_EQ(oSub[CSubs::MEMBER].GetInt(), 1);
    {
        CReportCapture oCapture;
        EXPECT_FALSE(oSubs.CheckRow(oSub, false));
        EXPECT_TRUE(oCapture.Failed("pFKTable->SelectRow(nFKColumn, rRow[k]) != NULL"));
    }
    ExpectSound(m_oMembers);
}

TEST_F(TableTest, CheckRowReportsANullInAColumnThatIsNotNullable)
{
    SKIP_WITHOUT_CHECKS();
    // The null row holds null in all its columns, which makes it a ready example of a row that
    // breaks the rule for columns that are not nullable.
    CRow& oNull = m_oMembers.NullRow();
    CReportCapture oCapture;
    EXPECT_FALSE(m_oMembers.CheckRow(oNull, false));
    EXPECT_TRUE(oCapture.Failed("!(!bCanBeNull && bIsNull)"));
}

TEST_F(TableTest, NullRowIsOneRowOfNullsOutsideTheTable)
{
    m_oMembers.Add("A");
    CRow& oNull = m_oMembers.NullRow();
    EXPECT_EQ(&m_oMembers.NullRow(), &oNull);
    EXPECT_TRUE(m_oMembers.IsNullRow(oNull));
    EXPECT_FALSE(m_oMembers.IsNullRow(m_oMembers.Row(0)));
    for (int k = 0; k < m_oMembers.ColumnCount(); ++k)
        EXPECT_TRUE(oNull[k].IsNull()) << k;
    EXPECT_EQ(m_oMembers.RowCount(), 1);

    m_oMembers.DeleteRow(oNull);   // not one of the rows: nothing happens
    CMembers oOther(m_oDB);
    CRow& oForeign = oOther.Add("A");
    // This row has the same contents as the one in m_oMembers, identity 1 and code "A". DeleteRow
    // goes by the row itself, not by its key, so neither table loses anything.
    m_oMembers.DeleteRow(oForeign);
    EXPECT_EQ(m_oMembers.RowCount(), 1);
    EXPECT_EQ(oOther.RowCount(), 1);
    EXPECT_EQ(m_oMembers.Deletes(), 0);
    ExpectSound(m_oMembers);
}

TEST_F(TableTest, InsertRowsCopiesEveryRowWithNewIdentities)
{
    SKIP_WITHOUT_CHECKS();
    CMembers oSource(m_oDB);
    oSource.Add("A", "Ann", "Lee", 10);
    oSource.Add("B", "Bob", "Ray", 20);
    m_oMembers.Add("X");
    // The copies do not keep their source identities: X already has 1, so the source's 1 and 2
    // become 2 and 3. Each copy counts as an insert, which with X makes 3.
    m_oMembers.InsertRows(oSource);
    ASSERT_EQ(m_oMembers.RowCount(), 3);
    EXPECT_EQ(Identities(m_oMembers), (std::vector<int>{1, 2, 3}));
    EXPECT_STREQ(m_oMembers.Row(2)[CMembers::FIRST].GetString(), "Bob");
    EXPECT_EQ(m_oMembers.Row(2)[CMembers::BALANCE].GetInt(), 20);
    EXPECT_EQ(m_oMembers.Inserts(), 3);

    // One column against the eight of the member table: the whole copy is refused, and no row is
    // inserted in part.
    CTable oNarrow(m_oDB, "Narrow");
    oNarrow.AddColumn("N", QRCT_INT, 0, 0);
    CReportCapture oCapture;
    m_oMembers.InsertRows(oNarrow);
    EXPECT_TRUE(oCapture.Failed("ColumnCount() == rTable.ColumnCount()"));
    EXPECT_EQ(m_oMembers.RowCount(), 3);
    ExpectSound(m_oMembers);
}

TEST_F(TableTest, InsertRowsFromItselfCopiesEachRowOnce)
{
    // A table without a unique text column is needed here, as copying members onto themselves
    // would repeat their codes and report duplicate keys.
    CTable oTable(m_oDB, "Scores");
    oTable.AddColumn("ID", QRCT_IDENTITY, 0, 0);
    oTable.AddColumn("Score", QRCT_INT, 0, 0);
    for (int i = 0; i < 3; ++i)
    {
        std::unique_ptr<CRow> pRow = oTable.CreateRow();
        (*pRow)[1] = 10 * i;
        oTable.InsertRow(std::move(pRow), true);
    }
    // The table grows while it is being read, so the copying has to stop at the three rows present
    // at the start. Going on to the current end would never finish. Position 5 is the copy of
    // position 2, with score 20.
    oTable.InsertRows(oTable);
    EXPECT_EQ(oTable.RowCount(), 6);
    EXPECT_EQ(oTable.Row(5)[1].GetInt(), 20);
    EXPECT_EQ(Identities(oTable), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    ExpectSound(oTable);
}

TEST_F(TableTest, SelectAndExistsFollowTableOrder)
{
    m_oMembers.Add("A", "Ann", "Lee", 5);
    m_oMembers.Add("B", "Bob", "Ray", 7);
    m_oMembers.Add("C", "Cy", "Lee", 9);
    const CResultSet oAll = m_oMembers.Select();
    ASSERT_EQ(oAll.Count(), 3);
    EXPECT_EQ(oAll.Table(), &m_oMembers);
    // Text is compared without regard to case: "LEE" finds both rows with "Lee".
    const CResultSet oLees = m_oMembers.Select(CWhereCmp(CMembers::LAST, CWhereCmp::EQUALS, "LEE"));
    ASSERT_EQ(oLees.Count(), 2);
    EXPECT_EQ(&oLees[0], &m_oMembers.Row(0));
    EXPECT_EQ(&oLees[1], &m_oMembers.Row(2));
    EXPECT_TRUE(m_oMembers.Exists(CWhereCmp(CMembers::BALANCE, CWhereCmp::GREATER_THAN, 8)));
    EXPECT_FALSE(m_oMembers.Exists(CWhereCmp(CMembers::BALANCE, CWhereCmp::GREATER_THAN, 9)));

    // The result set refers to the table's own rows, not to copies. Once they are deleted, neither
    // oLees nor oAll may be used to reach them.
    m_oMembers.DeleteRows(oLees);
    ASSERT_EQ(m_oMembers.RowCount(), 1);
    EXPECT_STREQ(m_oMembers.Row(0)[CMembers::CODE].GetString(), "B");
    EXPECT_EQ(m_oMembers.Deletes(), 2);
    ExpectSound(m_oMembers);
}

TEST_F(TableTest, RowOutOfRangeIsReportedAndGivesTheNullRow)
{
    SKIP_WITHOUT_CHECKS();
    m_oMembers.Add("A");
    CReportCapture oCapture;
    EXPECT_TRUE(m_oMembers.IsNullRow(m_oMembers.Row(1)));
    EXPECT_TRUE(oCapture.Failed("(n >= 0) && (n < m_vRows.Count())"));
    // A negative position is refused as well, and nothing is deleted. The capture above is still
    // in force, so its report does not fail the test.
    m_oMembers.DeleteRow(-1);
    EXPECT_EQ(m_oMembers.RowCount(), 1);
}

// Records the hooks in the order they run.
class CHookedTable : public CTable
{
public:
    explicit CHookedTable(CQRDB& rDB) : CTable(rDB, "Hooked")
    {
        AddColumn("ID", QRCT_IDENTITY, 0, 0);
        AddColumn("Name", QRCT_VARSTR, 10, 0);
    }
    void OnBeforeInsert(CRow& rRow) override { Log("before insert", rRow); }
    void OnAfterInsert(CRow& rRow) override { Log("after insert", rRow); }
    void OnBeforeDelete(CRow& rRow) override { Log("before delete", rRow); }
    void OnAfterDelete(CRow& rRow) override { Log("after delete", rRow); }
    // Logs the column, the value and whether it came from an update or an insert. The table has
    // one int and one text column, so two forms are enough; a column of another storage type would
    // need its own branch, as whatever is not an int is read as text.
    void ValidateValue(CRow&, int nColumn, const CValue& rValue, bool bUpdate) override
    {
        std::string strValue =
            rValue.m_eType == QRST_INT ? std::to_string(rValue.m_iValue) : std::string(rValue.m_pszValue);
        m_vLog.push_back("validate " + std::to_string(nColumn) + "=" + strValue + (bUpdate ? " update" : " insert"));
    }

    std::vector<std::string> m_vLog;

private:
    // Adds whether the row is in the table and how many rows there are at that moment, which shows
    // on which side of the change a hook ran.
    void Log(const char* pszWhat, const CRow& rRow)
    {
        m_vLog.push_back(std::string(pszWhat) + (rRow.InTable() ? " in" : " free") + " rows " +
                         std::to_string(RowCount()));
    }
};

TEST(TableHooks, RunInOrderAroundInsertDeleteAndUpdate)
{
    CQRDB oDB;
    CHookedTable oTable(oDB);
    // Setting a value in a free row calls no hook: the log begins with the insert, which then
    // checks all the columns. Once the row is in the table, each assignment is checked at once.
    std::unique_ptr<CRow> pRow = oTable.CreateRow();
    (*pRow)[1] = "Ann";
    CRow& oRow = *oTable.InsertRow(std::move(pRow), true);
    oRow[1] = "Bo";
    oTable.DeleteRow(0);
    // The identity is already issued when the values are checked, hence "0=1". After a delete the
    // count has dropped to 0, but the row handed to the hook still exists and still says it is in
    // the table.
    const std::vector<std::string> vExpected = {
        "before insert free rows 0", "validate 0=1 insert",     "validate 1=Ann insert",  "after insert in rows 1",
        "validate 1=Bo update",      "before delete in rows 1", "after delete in rows 0",
    };
    EXPECT_EQ(oTable.m_vLog, vExpected);
}

// A load checks every value through the hook of a table that has one, and
// makes no value at all for a table that keeps the one doing nothing.
TEST(TableHooks, ALoadValidatesOnlyWhereATableHasItsOwnHook)
{
    CQRDB oDB;
    CHookedTable oHooked(oDB);
    std::unique_ptr<CRow> pRow = oHooked.CreateRow();
    (*pRow)[1] = "Ann";
    oHooked.InsertRow(std::move(pRow), true);
    CBuffer oImage;
    CMemStream oStream(oImage);
    oStream.Create();
    oHooked.Write(oStream);
    oStream.Close();
    // Drops what the insert above logged, so that only the load is seen. A load checks the values
    // as an insert does but runs none of the insert or delete hooks, although it replaces a row
    // already there.
    oHooked.m_vLog.clear();
    oStream.Open();
    oHooked.Read(oStream);
    EXPECT_EQ(oHooked.m_vLog, (std::vector<std::string>{"validate 0=1 insert", "validate 1=Ann insert"}));
    EXPECT_TRUE(oHooked.RowLayout().Validates());

    CTable oPlain(oDB, "Plain");
    oPlain.AddColumn("ID", QRCT_IDENTITY, 0, 0);
#if defined(__GNUC__) && !defined(__clang__)
    // Checked on GCC alone; elsewhere a plain table that validates its values during a load does
    // not fail this test.
    EXPECT_FALSE(oPlain.OverridesValidateValue());
    EXPECT_FALSE(oPlain.RowLayout().Validates());
#endif
}
}   // namespace

// ---- The rows' blocks --------------------------------------------------------

namespace
{
CRow& AddTotal(CTotals& rTotals, const char* pszName)
{
    return rTotals.Add(pszName, true, "a note of its own");
}
}   // namespace

// Rows that are every block their pool lent out go back with the pool whole;
// a free row still out keeps them to one at a time, and it lives on.
TEST(TableRowBlocksTest, RowsGoBackWholeUnlessAFreeRowIsOut)
{
    CQRDB oDB;
    CTotals oTotals(oDB);
    for (int i = 0; i < 3000; ++i)
        AddTotal(oTotals, "row");
    const CBlockPool& rPool = oTotals.RowLayout().RowPool();
    // More than one slab has to be in use, or the release below would not show that all of them
    // are given back.
    EXPECT_GT(rPool.SlabCount(), 1);
    oTotals.Truncate();
    EXPECT_EQ(oTotals.RowCount(), 0);
    EXPECT_EQ(rPool.SlabCount(), 0);
    EXPECT_EQ(rPool.BlocksInUse(), 0);

    for (int i = 0; i < 3000; ++i)
        AddTotal(oTotals, "again");
    std::unique_ptr<CRow> pFree = oTotals.CreateRow();
    (*pFree)[CTotals::NAME] = "free";
    (*pFree)[CTotals::NOTES] = "still here";
    oTotals.Truncate();
    EXPECT_EQ(oTotals.RowCount(), 0);
    // 3001 blocks were out: 3000 rows of the table and one free row. Only the free row's block
    // stays, with its text intact, and the row can still be inserted after the truncation.
    EXPECT_EQ(rPool.BlocksInUse(), 1);
    EXPECT_STREQ((*pFree)[CTotals::NOTES].GetString(), "still here");
    ASSERT_NE(oTotals.InsertRow(std::move(pFree), true), nullptr);
    EXPECT_STREQ(oTotals.Row(0)[CTotals::NAME].GetString(), "free");
}

// A load takes the room for all its rows at once: as many slabs as the rows
// fill, and every row read back as written.
TEST(TableRowBlocksTest, ALoadTakesTheRoomForItsRowsAtOnce)
{
    CQRDB oDB;
    CTotals oSource(oDB, "Source");
    const int nRows = 7000;
    for (int i = 0; i < nRows; ++i)
        oSource.Add(("row " + std::to_string(i)).c_str(), i % 2 == 0, i % 3 == 0 ? "" : "noted");
    CTotals oTarget(oDB, "Target");
    ReadImage(oTarget, ImageOf(oSource));
    ASSERT_EQ(oTarget.RowCount(), nRows);
    const CBlockPool& rPool = oTarget.RowLayout().RowPool();
    const size_t nPerSlab = rPool.BlocksPerSlab();
    // The division rounds up. With 3000 blocks to a slab, for example, 7000 rows would give (7000
    // + 2999) / 3000 = 3: two full slabs and one holding 1000.
    EXPECT_EQ(static_cast<size_t>(rPool.SlabCount()), (nRows + nPerSlab - 1) / nPerSlab);
    EXPECT_EQ(RowTexts(oTarget), RowTexts(oSource));
    // Read again over its own rows: the old ones go whole, the new ones take
    // the same room.
    ReadImage(oTarget, ImageOf(oSource));
    EXPECT_EQ(static_cast<size_t>(rPool.SlabCount()), (nRows + nPerSlab - 1) / nPerSlab);
    EXPECT_EQ(RowTexts(oTarget), RowTexts(oSource));
}

// The stamp of rows leaving moves only when rows go: not at an insertion or
// a changed value, but at a deletion, a truncation and a read over rows.
TEST(TableRowBlocksTest, RowsRemovedAtMovesOnlyWhenRowsGo)
{
    CQRDB oDB;
    CTotals oTotals(oDB);
    EXPECT_EQ(oTotals.RowsRemovedAt(), 0u);
    CRow& rFirst = AddTotal(oTotals, "first");
    AddTotal(oTotals, "second");
    rFirst[CTotals::NOTES] = "changed";
    EXPECT_EQ(oTotals.RowsRemovedAt(), 0u);

    oTotals.DeleteRow(rFirst);
    const uint64_t nDeleted = oTotals.RowsRemovedAt();
    EXPECT_GT(nDeleted, 0u);
    // The image holds the one row left, "second". The table has two rows by the time it is read
    // back, so the read has rows to remove and must move the stamp.
    const std::string strImage = ImageOf(oTotals);
    oTotals.Row(0)[CTotals::NOTES] = "changed again";
    AddTotal(oTotals, "third");
    EXPECT_EQ(oTotals.RowsRemovedAt(), nDeleted);

    ReadImage(oTotals, strImage);
    const uint64_t nRead = oTotals.RowsRemovedAt();
    // Only the order of the stamps is checked, not the size of a step, so code using them may rely
    // on a later removal giving a larger value and on nothing more.
    EXPECT_GT(nRead, nDeleted);
    oTotals.Truncate();
    EXPECT_GT(oTotals.RowsRemovedAt(), nRead);
    const uint64_t nTruncated = oTotals.RowsRemovedAt();
    oTotals.Truncate();   // nothing left to go
    // The table is empty here, so the read has no rows to remove and the stamp stays where the
    // first truncation left it.
    ReadImage(oTotals, ImageOf(oTotals));
    EXPECT_EQ(oTotals.RowsRemovedAt(), nTruncated);
}
