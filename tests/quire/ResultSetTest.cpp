/*
 * Checks what a result set does with the rows it refers to: sorting, sums, extremes, distinct
 * values, grouping, further selection and the reports on misuse. Each test puts rows into one
 * members table through Member, takes a set with Select and compares texts or values with what
 * went in. Sorting and emptying a set leave the table's own rows as they were. Sorts share the
 * global g_pSortOrder, which has to be null when one begins and is null again afterwards.
 */
#include "MemberTables.h"

#include "quire/ResultSet.h"
#include "quire/SortOrder.h"
#include "quire/WhereCmp.h"
#include "sash/core/Collation.h"
#include "support/ReportCapture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace
{
class ResultSetTest : public testing::Test
{
protected:
    // Adds a member whose first and last names may be null.
    CRow& Member(std::optional<const char*> oFirst, std::optional<const char*> oLast, std::optional<int> oBalance = 0,
                 double dRating = 0.0)
    {
        // The row count before the insertion serves as the code, "0", "1" and so on, which keeps
        // the unique Code column free of duplicates as long as no test deletes rows. The other
        // fields are set once the row is in the table.
        CRow& oRow = m_oMembers.Add(std::to_string(m_oMembers.RowCount()).c_str());
        SetText(oRow[CMembers::FIRST], oFirst);
        SetText(oRow[CMembers::LAST], oLast);
        if (oBalance)
            oRow[CMembers::BALANCE] = *oBalance;
        else
            oRow[CMembers::BALANCE] = null;
        oRow[CMembers::RATING] = dRating;
        return oRow;
    }

    // Null is asked for with std::nullopt; a nullptr argument would make an optional that holds a
    // value and would be assigned as text.
    static void SetText(CField& rField, std::optional<const char*> oText)
    {
        if (oText)
            rField = *oText;
        else
            rField = null;
    }

    // The column's texts in set order, "(null)" for a null field.
    static std::vector<std::string> Texts(const CResultSet& rSet, int nColumn)
    {
        std::vector<std::string> vTexts;
        for (int i = 0; i < rSet.Count(); ++i)
            vTexts.push_back(rSet[i][nColumn].DebugText().c_str());
        return vTexts;
    }

    void TearDown() override { ExpectSound(m_oMembers); }

    CQRDB m_oDB;
    CMembers m_oMembers{m_oDB};
};

TEST_F(ResultSetTest, TextSortPutsNullsFirstAndIgnoresCase)
{
    Member("b", "x");
    Member("A", "x");
    Member(std::nullopt, "x");
    Member("c", "x");
    CResultSet oSet = m_oMembers.Select();
    oSet.OrderBy(CMembers::FIRST, CSortOrder::ASCENDING);
    EXPECT_EQ(Texts(oSet, CMembers::FIRST), (std::vector<std::string>{"(null)", "A", "b", "c"}));
    // Descending is the exact reverse, so the null moves to the end.
    oSet.OrderBy(CMembers::FIRST, CSortOrder::DESCENDING);
    EXPECT_EQ(Texts(oSet, CMembers::FIRST), (std::vector<std::string>{"c", "b", "A", "(null)"}));
    EXPECT_EQ(g_pSortOrder, nullptr);
    // The table keeps its own order.
    EXPECT_STREQ(m_oMembers.Row(0)[CMembers::FIRST].GetString(), "b");
}

// Names sort as people read them: case and accents set aside, so that "Ó"
// is among the O's and "é" among the e's, not after the Z's.
TEST_F(ResultSetTest, TextSortSetsCaseAndAccentsAsideFirst)
{
    // By plain UTF-8 bytes the order would be Evans, Oakes, Whitlock, zoe, Ó Súilleabháin, émile.
    for (const char* pszLast : {"Whitlock", "Ó Súilleabháin", "Oakes", "émile", "Evans", "zoe"})
        Member("x", pszLast);
    CResultSet oSet = m_oMembers.Select();
    oSet.OrderBy(CMembers::LAST, CSortOrder::ASCENDING);
    // With accents aside, "Ó Súilleabháin" still comes before "Oakes" because its space sorts
    // ahead of the "a".
    EXPECT_EQ(Texts(oSet, CMembers::LAST),
              (std::vector<std::string>{"émile", "Evans", "Ó Súilleabháin", "Oakes", "Whitlock", "zoe"}));
}

TEST_F(ResultSetTest, SecondKeyOrdersOnlyWithinTheFirst)
{
    Member("Ann", "Lee");
    Member("Cy", "Ash");
    Member("Bob", "lee");
    Member("Al", "Ash");
    // "Lee" and "lee" must tie on the first key for the second to decide: Ash gives Cy, Al and Lee
    // gives Bob, Ann. If case counted, the two Lees would be split and their first names never
    // compared.
    CSortOrder oOrder;
    oOrder.Add(CMembers::LAST, CSortOrder::ASCENDING);
    oOrder.Add(CMembers::FIRST, CSortOrder::DESCENDING);
    CResultSet oSet = m_oMembers.Select();
    oSet.OrderBy(oOrder);
    EXPECT_EQ(Texts(oSet, CMembers::FIRST), (std::vector<std::string>{"Cy", "Al", "Bob", "Ann"}));
}

TEST_F(ResultSetTest, NestedSortIsRefusedAndLeavesTheOuterSortAlone)
{
    SKIP_WITHOUT_CHECKS();
    Member("b", "x");
    Member("a", "x");
    CResultSet oSet = m_oMembers.Select();
    const CSortOrder oOuter(CMembers::LAST, CSortOrder::ASCENDING);
    g_pSortOrder = &oOuter;   // as if a sort were in progress
    {
        CReportCapture oCapture;
        oSet.OrderBy(CMembers::FIRST, CSortOrder::ASCENDING);
        EXPECT_TRUE(oCapture.Failed("g_pSortOrder == NULL"));
    }
    // A refused sort must not touch the pointer, or the sort in progress would lose its keys.
    EXPECT_EQ(g_pSortOrder, &oOuter);
    EXPECT_EQ(Texts(oSet, CMembers::FIRST), (std::vector<std::string>{"b", "a"}));
    // The global outlives this test and oOuter does not. Left set, it would dangle and have later
    // sorts refused.
    g_pSortOrder = nullptr;
}

TEST_F(ResultSetTest, SortByMissingColumnIsRefused)
{
    SKIP_WITHOUT_CHECKS();
    Member("b", "x");
    Member("a", "x");
    CResultSet oSet = m_oMembers.Select();
    CReportCapture oCapture;
    // The table has eight columns, 0 to 7.
    oSet.OrderBy(99, CSortOrder::ASCENDING);
    EXPECT_TRUE(oCapture.Failed("(nColumn >= 0) && (nColumn < pTable->ColumnCount())"));
    EXPECT_EQ(Texts(oSet, CMembers::FIRST), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(g_pSortOrder, nullptr);
}

TEST_F(ResultSetTest, SumLeavesNullsOut)
{
    SKIP_WITHOUT_CHECKS();
    Member("a", "x", 5, 1.5);
    Member("b", "x", std::nullopt, 2.25);
    Member("c", "x", 7, 0.0);
    const CResultSet oAll = m_oMembers.Select();
    // The sum takes the column's type: 5 + 7 is the int 12 with b's null left out, and 1.5 + 2.25
    // + 0.0 is the double 3.75.
    const CValue oInt = oAll.Sum(CMembers::BALANCE);
    EXPECT_EQ(oInt.m_eType, QRST_INT);
    EXPECT_EQ(oInt.m_iValue, 12);
    const CValue oDouble = oAll.Sum(CMembers::RATING);
    EXPECT_EQ(oDouble.m_eType, QRST_DOUBLE);
    EXPECT_DOUBLE_EQ(oDouble.m_dValue, 3.75);

    // The sum of no rows is a zero that is not null, whereas Min and Max of no rows are null.
    const CValue oEmpty = CResultSet(m_oMembers).Sum(CMembers::BALANCE);
    EXPECT_FALSE(oEmpty.m_bNull);
    EXPECT_EQ(oEmpty.m_eType, QRST_INT);
    EXPECT_EQ(oEmpty.m_iValue, 0);

    CReportCapture oCapture;
    oAll.Sum(CMembers::FIRST);
    EXPECT_TRUE(oCapture.Failed("(eType == QRST_INT) || (eType == QRST_DOUBLE)"));
}

TEST_F(ResultSetTest, MinAndMaxSkipNullsAndKeepTheFirstTie)
{
    EXPECT_TRUE(CResultSet(m_oMembers).Max(CMembers::RATING).m_bNull);
    Member("Zed", "x", std::nullopt, 1.2);
    // A set whose values are all null gives null too, just as an empty one does.
    EXPECT_TRUE(m_oMembers.Select().Min(CMembers::BALANCE).m_bNull);
    Member("abc", "x", 3, 1.9);
    Member("ABC", "x", -4, 1.5);
    const CResultSet oAll = m_oMembers.Select();
    // The ratings 1.2, 1.9 and 1.5 share their whole part. A comparison cut down to int would see
    // ties and keep the first, 1.2, as the maximum.
    EXPECT_DOUBLE_EQ(oAll.Max(CMembers::RATING).m_dValue, 1.9);
    EXPECT_DOUBLE_EQ(oAll.Min(CMembers::RATING).m_dValue, 1.2);
    EXPECT_EQ(oAll.Min(CMembers::BALANCE).m_iValue, -4);
    EXPECT_EQ(oAll.Max(CMembers::BALANCE).m_iValue, 3);
    // "abc" and "ABC" tie without regard to case, and the earlier row wins. The case-sensitive
    // EXPECT_STREQ tells them apart.
    EXPECT_STREQ(oAll.Min(CMembers::FIRST).m_pszValue, "abc");
    EXPECT_STREQ(oAll.Max(CMembers::FIRST).m_pszValue, "Zed");
}

TEST_F(ResultSetTest, DistinctFoldsCaseAndSortsNullFirst)
{
    EXPECT_TRUE(CResultSet(m_oMembers).Distinct(CMembers::FIRST).empty());
    Member("Played", "x");
    Member("Goals", "x");
    Member("played", "x");
    Member(std::nullopt, "x");
    Member("Played", "x");
    // The set is a temporary, gone by the next line, while the values are still read after it.
    const CValueArray vValues = m_oMembers.Select().Distinct(CMembers::FIRST);
    ASSERT_EQ(vValues.size(), 3u);
    EXPECT_TRUE(vValues[0].m_bNull);
    EXPECT_STREQ(vValues[1].m_pszValue, "Goals");
    // Which spelling stands for the value is left open, so case is ignored here.
    EXPECT_STRCASEEQ(vValues[2].m_pszValue, "played");
}

// Texts that differ only in case, of any script, stay together under the
// sort, with texts that differ in an accent beside them (the column's own
// equality keeps accents): each is counted once.
TEST_F(ResultSetTest, DistinctKeepsTheColumnsOwnEquality)
{
    // Three spellings without the accent alternate with four that have it. If the sort left them
    // mixed like this, comparing neighbours would count more than two values.
    for (const char* pszFirst : {"Played", "Plàyed", "played", "PlÀyed", "PLAYED", "plàyed", "PLÀYED"})
        Member(pszFirst, "x");
    const CValueArray vValues = m_oMembers.Select().Distinct(CMembers::FIRST);
    ASSERT_EQ(vValues.size(), 2u);
    EXPECT_STRCASEEQ(vValues[0].m_pszValue, "played");
    EXPECT_EQ(CCollation::CompareIgnoringCase(vValues[1].m_pszValue, "plàyed"), 0);
}

TEST_F(ResultSetTest, GroupByCutsRunsOfEqualValues)
{
    // No rows make no groups, rather than one empty group.
    EXPECT_TRUE(CResultSet(m_oMembers).GroupBy(CMembers::LAST).empty());
    Member("a", "Lee");
    const CResultSetArray vOne = m_oMembers.Select().GroupBy(CMembers::LAST);
    ASSERT_EQ(vOne.size(), 1u);
    EXPECT_EQ(vOne[0].Count(), 1);

    Member("b", "Ash");
    Member("c", "LEE");
    Member("d", "Ray");
    // Inserted as Lee, Ash, LEE, Ray, no two equal names are neighbours. Grouping therefore has to
    // bring them together first: Ash, then both Lees, then Ray, hence the sizes 1, 2, 1.
    const CResultSetArray vGroups = m_oMembers.Select().GroupBy(CMembers::LAST);
    ASSERT_EQ(vGroups.size(), 3u);
    std::vector<int> vSizes;
    for (const CResultSet& oGroup : vGroups)
    {
        vSizes.push_back(oGroup.Count());
        EXPECT_EQ(oGroup.Table(), &m_oMembers);
    }
    EXPECT_EQ(vSizes, (std::vector<int>{1, 2, 1}));
    EXPECT_STRCASEEQ(vGroups[1][0][CMembers::LAST].GetString(), "lee");
    EXPECT_STRCASEEQ(vGroups[1][1][CMembers::LAST].GetString(), "lee");
}

TEST_F(ResultSetTest, SelectKeepsOrderAndTable)
{
    const CResultSet oEmpty = CResultSet(m_oMembers).Select(CWhereCmp(CMembers::BALANCE, CWhereCmp::EQUALS, 0));
    EXPECT_EQ(oEmpty.Count(), 0);
    EXPECT_EQ(oEmpty.Table(), &m_oMembers);

    Member("a", "x", 1);
    Member("b", "x", 2);
    Member("c", "x", 3);
    CResultSet oSet = m_oMembers.Select();
    oSet.OrderBy(CMembers::FIRST, CSortOrder::DESCENDING);
    const CWhereCmp oOdd(CMembers::BALANCE, CWhereCmp::NOT_EQUALS, 2);
    // Balances 3 and 1 pass. Selecting from a set follows the set's order, here descending, and
    // not the table's.
    const CResultSet oOdds = oSet.Select(oOdd);
    EXPECT_EQ(Texts(oOdds, CMembers::FIRST), (std::vector<std::string>{"c", "a"}));
    EXPECT_EQ(oOdds.Table(), &m_oMembers);
    EXPECT_TRUE(oSet.Exists(oOdd));
    // Exists looks only within the set: member b with balance 2 is still in the table but not
    // among the odds.
    EXPECT_FALSE(oOdds.Exists(CWhereCmp(CMembers::BALANCE, CWhereCmp::EQUALS, 2)));
}

TEST_F(ResultSetTest, ConstructorsAndMisuse)
{
    SKIP_WITHOUT_CHECKS();
    CRow& oRow = Member("a", "x");
    EXPECT_EQ(CResultSet(m_oMembers, &oRow).Count(), 1);
    // A null row pointer gives an empty set, not a set holding a null.
    EXPECT_EQ(CResultSet(m_oMembers, nullptr).Count(), 0);
    EXPECT_EQ(CResultSet().Table(), nullptr);

    CResultSet oSet = m_oMembers.Select();
    CResultSet oCopy;
    // The target starts without a table and takes over the source's along with its rows.
    oCopy = oSet;
    EXPECT_EQ(oCopy.Count(), 1);
    EXPECT_EQ(oCopy.Table(), &m_oMembers);

    CReportCapture oCapture;
    oSet = *&oSet;
    EXPECT_TRUE(oCapture.Failed("this != &rRHS"));
    EXPECT_EQ(oSet.Count(), 1);
    // Position 1 is one past the end of this set of one; the access is reported and yields the
    // table's null row.
    EXPECT_TRUE(m_oMembers.IsNullRow(oSet[1]));
    EXPECT_TRUE(oCapture.Failed("(n >= 0) && (n < Count())"));
    oSet.RemoveAll();
    EXPECT_EQ(oSet.Count(), 0);
    EXPECT_EQ(m_oMembers.RowCount(), 1);
}
}   // namespace
