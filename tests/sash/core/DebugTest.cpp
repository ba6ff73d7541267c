/*
 * Checks how ASSERT and TRACE reports reach a CReportCapture, which collects them while it exists
 * so that the other tests can look for an expected failure.
 */
#include "sash/core/Debug.h"
#include "support/ReportCapture.h"

#include <gtest/gtest.h>

TEST(DebugTest, FailedCheckIsCapturedWithItsExpression)
{
    SKIP_WITHOUT_CHECKS();
    CReportCapture oCapture;
    const int nIndex = 5;
    ASSERT((nIndex >= 0) && (nIndex < 3));
    // This condition holds and must add nothing, which is why one report is expected after two
    // checks.
    ASSERT(nIndex == 5);
    ASSERT_EQ(oCapture.Count(), 1);
    EXPECT_TRUE(oCapture.Failed("(nIndex >= 0) && (nIndex < 3)"));
    EXPECT_NE(oCapture.Reports()[0].strText.find("Assertion failed: (nIndex >= 0) && (nIndex < 3)"), std::string::npos);
    EXPECT_NE(oCapture.Reports()[0].strText.find("DebugTest.cpp("), std::string::npos);
}

TEST(DebugTest, TraceFormatsAWarningWithoutFileOrLine)
{
    SKIP_WITHOUT_CHECKS();
    CReportCapture oCapture;
    TRACE("%d items in %s\n", 3, "list");
    ASSERT_EQ(oCapture.Count(), 1);
    EXPECT_EQ(oCapture.Reports()[0].eType, ReportType::REPORT_WARN);
    EXPECT_EQ(oCapture.Reports()[0].strText, "3 items in list\n");
    EXPECT_TRUE(oCapture.Reports()[0].strFile.empty());
}

TEST(DebugTest, CapturesNestAndRestore)
{
    SKIP_WITHOUT_CHECKS();
    CReportCapture oOuter;
    {
        CReportCapture oInner;
        ASSERT(1 == 2);
        EXPECT_EQ(oInner.Count(), 1);
    }
    // The inner capture alone received its report; once it is gone, reports go to the outer one
    // again.
    EXPECT_EQ(oOuter.Count(), 0);
    ASSERT(2 == 3);
    EXPECT_TRUE(oOuter.Failed("2 == 3"));
}
