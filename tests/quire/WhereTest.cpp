/*
 * Runs row filters against a small member table and compares the codes of the matching rows. A
 * filter is built from single comparisons, joined where needed into and/or expressions, and Codes
 * turns its result set into a plain list that a test can check at once. Where a filter is misused
 * on purpose, a report capture shows whether a check failed, and so whether that operand was
 * evaluated at all.
 */
#include "MemberTables.h"

#include "quire/ResultSet.h"
#include "quire/WhereCmp.h"
#include "quire/WhereExp.h"
#include "support/ReportCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
class WhereTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The code carries the balance, so M5 is the row with 5 and an expected list reads as its
        // own explanation.
        for (int nBalance : {3, 5, 7})
            m_oMembers.Add(("M" + std::to_string(nBalance)).c_str(), "Ann", "Lee", nBalance);
        m_oMembers.Row(0)[CMembers::FIRST] = "Bob";
        m_oMembers.Add("MNULL", "Cy", "Ray")[CMembers::BALANCE] = null;
    }
    void TearDown() override { ExpectSound(m_oMembers); }

    // The codes of the matching rows, in table order.
    std::vector<std::string> Codes(const CWhere& rWhere) const
    {
        std::vector<std::string> vCodes;
        const CResultSet oSet = m_oMembers.Select(rWhere);
        for (int i = 0; i < oSet.Count(); ++i)
            vCodes.push_back(oSet[i][CMembers::CODE].GetString());
        return vCodes;
    }

    // Declared before the table, which is constructed with it and so must also be destroyed first.
    CQRDB m_oDB;
    CMembers m_oMembers{m_oDB};
};

TEST_F(WhereTest, ComparisonOperatorsOrderNullsFirst)
{
    struct Case
    {
        const char* pszName;
        int eOperator;
        std::vector<std::string> vCodes;
    };
    // All compare with 5. The null balance sorts below every number here, so MNULL is less than 5
    // and also not equal to it.
    const Case aCases[] = {
        {"equals", CWhereCmp::EQUALS, {"M5"}},
        {"not equals matches a null", CWhereCmp::NOT_EQUALS, {"M3", "M7", "MNULL"}},
        {"greater than", CWhereCmp::GREATER_THAN, {"M7"}},
        {"less than matches a null", CWhereCmp::LESS_THAN, {"M3", "MNULL"}},
    };
    for (const Case& c : aCases)
    {
        SCOPED_TRACE(c.pszName);
        EXPECT_EQ(Codes(CWhereCmp(CMembers::BALANCE, c.eOperator, 5)), c.vCodes);
    }
    EXPECT_EQ(Codes(CWhereCmp(CMembers::BALANCE, CWhereCmp::EQUALS, null)), (std::vector<std::string>{"MNULL"}));
}

TEST_F(WhereTest, TextsCompareWithoutCase)
{
    EXPECT_EQ(Codes(CWhereCmp(CMembers::FIRST, CWhereCmp::EQUALS, "aNN")), (std::vector<std::string>{"M5", "M7"}));
    // Were case to count, "Lee" would come after "LEE" and all four rows would match; without case
    // they are equal and only "Ray" is greater.
    EXPECT_EQ(Codes(CWhereCmp(CMembers::LAST, CWhereCmp::GREATER_THAN, "LEE")), (std::vector<std::string>{"MNULL"}));
}

TEST_F(WhereTest, UnknownOperatorMatchesNothing)
{
    SKIP_WITHOUT_CHECKS();
    CReportCapture oCapture;
    EXPECT_TRUE(Codes(CWhereCmp(CMembers::BALANCE, 4, 5)).empty());
    EXPECT_TRUE(oCapture.Failed("FALSE"));
    // Emptied so that the next failure found can only come from the expression, not from the
    // comparison above.
    oCapture.Clear();
    // Matches every row, the null included, so the empty result below is due to the unknown
    // operator 2 and not to the operands.
    const CWhereCmp oAny(CMembers::BALANCE, CWhereCmp::NOT_EQUALS, 0);
    EXPECT_TRUE(Codes(CWhereExp(oAny, 2, oAny)).empty());
    EXPECT_TRUE(oCapture.Failed("FALSE"));
}

TEST_F(WhereTest, AndAndOrSkipTheRightOperandWhenTheLeftDecides)
{
    SKIP_WITHOUT_CHECKS();
    // Comparing an integer column with a text fails a check whenever it runs.
    const CWhereCmp oBroken(CMembers::BALANCE, CWhereCmp::EQUALS, "five");
    const CWhereCmp oNever(CMembers::CODE, CWhereCmp::EQUALS, "none");
    const CWhereCmp oAlways(CMembers::CODE, CWhereCmp::NOT_EQUALS, "none");
    {
        CReportCapture oCapture;
        EXPECT_TRUE(Codes(oNever && oBroken).empty());
        // All four rows pass on the left operand alone.
        EXPECT_EQ(Codes(CWhereExp(oAlways, CWhereExp::OR, oBroken)).size(), 4u);
        EXPECT_EQ(oCapture.Count(), 0) << oCapture.Expressions();
    }
    // The broken operand does fail when it is reached.
    CReportCapture oCapture;
    // The rows found don't matter here, only that the right operand ran.
    Codes(oAlways && oBroken);
    EXPECT_GT(oCapture.Count(), 0);
}

TEST_F(WhereTest, ChainedAndFindsAnotherMemberOfTheSameName)
{
    // Row 1 is M5, Ann Lee. M7 has the same name, while M3 was renamed to Bob, so leaving out M5's
    // own ID must find M7 alone.
    const CRow& oOwn = m_oMembers.Row(1);
    const int iOwnID = oOwn[CMembers::ID].GetInt();
    const CWhereExp oSameName = CWhereCmp(CMembers::LAST, CWhereCmp::EQUALS, "Lee") &&
                                CWhereCmp(CMembers::FIRST, CWhereCmp::EQUALS, "Ann") &&
                                CWhereCmp(CMembers::ID, CWhereCmp::NOT_EQUALS, iOwnID);
    // Built from temporaries: the expression owns its copies.
    EXPECT_EQ(Codes(oSameName), (std::vector<std::string>{"M7"}));
    EXPECT_TRUE(m_oMembers.Exists(oSameName));

    const CWhereExp oCopy(oSameName);
    const std::unique_ptr<CWhere> pClone = oCopy.Clone();
    EXPECT_EQ(Codes(*pClone), (std::vector<std::string>{"M7"}));
    // Renames M7, the only match. The clone is evaluated against the table's present values, so it
    // now finds nothing.
    m_oMembers.Row(2)[CMembers::FIRST] = "Dee";
    EXPECT_FALSE(m_oMembers.Exists(*pClone));
}
}   // namespace
