/*
 * Joins two or three small tables and checks which rows are combined and in what order. A test
 * describes the query as entries in a CJoin, builds a CJoinedSet from it over m_vTables, and reads
 * the outcome back as strings through Combinations(). The joined set keeps one result set per
 * table, and the rows at the same position in each make up one combination. The last tests cover
 * moving a joined set and the reports that faulty definitions raise.
 */
#include "MemberTables.h"

#include "quire/Join.h"
#include "quire/JoinedSet.h"
#include "support/ReportCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Members A (three subscriptions), B (none) and C (one), and a table of
// payments made against subscriptions.
class JoinTest : public testing::Test
{
protected:
    // Positions in m_vTables, given to CJoin::Add() as the table number; the two orders must stay
    // the same.
    enum
    {
        MEMBERS,
        SUBS,
        PAYMENTS
    };

    void SetUp() override
    {
        m_oMembers.Add("A");
        m_oMembers.Add("B");
        m_oMembers.Add("C");
        // The first argument is the member's ID, so 1 is A and 3 is C. The subscriptions get IDs 1
        // to 4 in this order, with C's placed between A's, so a join cannot rely on a member's
        // rows lying together.
        m_oSubs.Add(1, 10);
        m_oSubs.Add(3, 30);
        m_oSubs.Add(1, 11);
        m_oSubs.Add(1, 12);
        m_oPayments.AddColumn("ID", QRCT_IDENTITY, 0, 0);
        m_oPayments.AddColumn("Sub", QRCT_INT, 0, 0);
        // Payments 1 and 2 go to subscription 2 (C, 30) and payment 3 to subscription 4 (A, 12).
        // The ID column is not set here; the expected strings rely on numbering in order of
        // insertion.
        for (int iSub : {2, 2, 4})
        {
            std::unique_ptr<CRow> pRow = m_oPayments.CreateRow();
            (*pRow)[1] = iSub;
            m_oPayments.InsertRow(std::move(pRow), true);
        }
    }

    void TearDown() override
    {
        ExpectSound(m_oMembers);
        ExpectSound(m_oSubs);
    }

    // Each combination as the codes, amounts and payment IDs it joins; "-"
    // for a null row.
    std::vector<std::string> Combinations(const CJoinedSet& rSet) const
    {
        std::vector<std::string> vRows;
        const int nLength = rSet.ResultSet(0).Count();
        for (int t = 1; t < rSet.TableCount(); ++t)
            EXPECT_EQ(rSet.ResultSet(t).Count(), nLength) << "set " << t;
        for (int k = 0; k < nLength; ++k)
        {
            std::string strRow;
            for (int t = 0; t < rSet.TableCount(); ++t)
            {
                const CRow& oRow = rSet.ResultSet(t)[k];
                // The column shown depends on the table's position in the set, so a query must add
                // members, subscriptions and payments in that order for the strings to make sense.
                const int nColumn = (t == 0) ? CMembers::CODE : (t == 1) ? CSubs::AMOUNT : 0;
                // Only the displayed column is tested for null, so "-" alone does not prove a null
                // row; the outer join test also asks IsNullRow().
                strRow += (t ? " " : "") + std::string(oRow[nColumn].IsNull() ? "-" : oRow[nColumn].Format().c_str());
            }
            vRows.push_back(strRow);
        }
        return vRows;
    }

    // Order matters: the tables need the database, m_oSubs needs m_oMembers, and m_vTables takes
    // the addresses of all three.
    CQRDB m_oDB;
    CMembers m_oMembers{m_oDB};
    CSubs m_oSubs{m_oDB, m_oMembers};
    CTable m_oPayments{m_oDB, "Payments"};
    std::vector<CTable*> m_vTables{&m_oMembers, &m_oSubs, &m_oPayments};
};

TEST_F(JoinTest, InnerJoinRepeatsAParentPerChildAndDropsAChildlessOne)
{
    CJoin oQuery;
    // The arguments are the table, the column matched in the preceding table, the join type (0 for
    // inner) and the table's own column. The first entry has nothing before it, hence -1.
    oQuery.Add(MEMBERS, -1, 0, CMembers::ID);
    oQuery.Add(SUBS, CMembers::ID, 0, CSubs::MEMBER);
    const CJoinedSet oSet(oQuery, m_vTables);
    EXPECT_EQ(Combinations(oSet), (std::vector<std::string>{"A 10", "A 11", "A 12", "C 30"}));
    EXPECT_EQ(oSet.ResultSet(0).Table(), &m_oMembers);
    EXPECT_EQ(oSet.ResultSet(1).Table(), &m_oSubs);
    // The same parent row, not copies of it.
    EXPECT_EQ(&oSet.ResultSet(0)[0], &oSet.ResultSet(0)[2]);
}

TEST_F(JoinTest, OuterJoinPadsAChildlessParentWithNullRows)
{
    CJoin oQuery;
    oQuery.Add(MEMBERS, -1, 0, CMembers::ID);
    oQuery.Add(SUBS, CMembers::ID, CJoin::OUTER, CSubs::MEMBER);
    const CJoinedSet oSet(oQuery, m_vTables);
    EXPECT_EQ(Combinations(oSet), (std::vector<std::string>{"A 10", "A 11", "A 12", "B -", "C 30"}));
    // Position 3 is B's, after the three combinations of A.
    EXPECT_TRUE(m_oSubs.IsNullRow(oSet.ResultSet(1)[3]));
}

TEST_F(JoinTest, ThreeTablesNestInTableOrder)
{
    struct Case
    {
        const char* pszName;
        int eSubsType;
        int ePaymentsType;
        std::vector<std::string> vCombinations;
    };
    // With two inner joins, "A 10" and "A 11" drop out for want of a payment. An outer second join
    // keeps them but not B, already lost in the first; with both outer, B's null subscription is
    // itself padded, giving "B - -".
    const Case aCases[] = {
        {"inner, inner", 0, 0, {"A 12 3", "C 30 1", "C 30 2"}},
        {"inner, outer", 0, CJoin::OUTER, {"A 10 -", "A 11 -", "A 12 3", "C 30 1", "C 30 2"}},
        {"outer, outer", CJoin::OUTER, CJoin::OUTER, {"A 10 -", "A 11 -", "A 12 3", "B - -", "C 30 1", "C 30 2"}},
    };
    for (const Case& c : aCases)
    {
        SCOPED_TRACE(c.pszName);
        CJoin oQuery;
        oQuery.Add(MEMBERS, -1, 0, CMembers::ID);
        oQuery.Add(SUBS, CMembers::ID, c.eSubsType, CSubs::MEMBER);
        oQuery.Add(PAYMENTS, CSubs::ID, c.ePaymentsType, 1);
        const CJoinedSet oSet(oQuery, m_vTables);
        EXPECT_EQ(Combinations(oSet), c.vCombinations);
    }
}

TEST_F(JoinTest, MovingTransfersTheSets)
{
    SKIP_WITHOUT_CHECKS();
    CJoin oQuery;
    oQuery.Add(MEMBERS, -1, 0, CMembers::ID);
    oQuery.Add(SUBS, CMembers::ID, 0, CSubs::MEMBER);
    CJoinedSet oFirst(oQuery, m_vTables);
    const CJoinedSet oSecond(std::move(oFirst));
    EXPECT_EQ(oSecond.ResultSet(1).Count(), 4);
    CReportCapture oCapture;
    // The sets now belong to oSecond; asking the emptied object reports the check and still yields
    // an empty set.
    EXPECT_EQ(oFirst.ResultSet(0).Count(), 0);   // NOLINT: the moved-from set is checked on purpose
    EXPECT_TRUE(oCapture.Failed("m_pResSets != NULL"));
}

TEST_F(JoinTest, BrokenDefinitionsAreReported)
{
    SKIP_WITHOUT_CHECKS();
    struct Case
    {
        const char* pszName;
        std::vector<int> vEntries;   // four integers per entry
        const char* pszCheck;
    };
    // Table 7 is beyond the three in m_vTables and column 9 beyond those of the subscriptions.
    const Case aCases[] = {
        {"one entry", {MEMBERS, -1, 0, 0}, "rQuery.Count() > 1"},
        {"no such table", {MEMBERS, -1, 0, 0, 7, 0, 0, 1}, "(oEntry.iTable >= 0) && (oEntry.iTable < nTables)"},
        {"no such column",
         {MEMBERS, -1, 0, 0, SUBS, 0, 0, 9},
         "(oEntry.nColumn >= 0) && (oEntry.nColumn < oTable.ColumnCount())"},
        {"columns of different types",
         {MEMBERS, CMembers::CODE, 0, 0, SUBS, CMembers::CODE, 0, 1},
         "oTable.Column(oEntry.nColumn).StgType() == oParent.Column(oEntry.nParentColumn).StgType()"},
    };
    for (const Case& c : aCases)
    {
        SCOPED_TRACE(c.pszName);
        CJoin oQuery;
        // Takes four integers at a time: 4 values make one entry and 8 make two. Adding 3 to i,
        // instead of subtracting it from the unsigned size, avoids wrapping round on a short list.
        for (size_t i = 0; i + 3 < c.vEntries.size(); i += 4)
            oQuery.Add(c.vEntries[i], c.vEntries[i + 1], c.vEntries[i + 2], c.vEntries[i + 3]);
        CReportCapture oCapture;
        const CJoinedSet oSet(oQuery, m_vTables);
        EXPECT_TRUE(oCapture.Failed(c.pszCheck)) << oCapture.Expressions();
    }
    CJoin oEmpty;
    CReportCapture oCapture;
    // An index outside the entries is reported and answered with an entry whose table is -1.
    EXPECT_EQ(oEmpty[0].iTable, -1);
    EXPECT_TRUE(oCapture.Failed("(n >= 0) && (n < Count())"));
}
}   // namespace
