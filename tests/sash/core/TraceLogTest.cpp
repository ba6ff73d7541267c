/*
 * Checks the log that CTraceLog writes from raised reports: where a stamp goes, when a line stays
 * open and how the report hooks are chained. The fixture installs the log's hook and directs it to
 * a file in a temporary directory; a test raises reports through Warn, reads the file back and
 * matches it with ExpectLog. CTraceLog is used through static calls, so its state would carry over
 * from test to test without the resets in SetUp and TearDown.
 */
#include "sash/core/TraceLog.h"

#include "sash/core/AppDirs.h"
#include "support/EnvScope.h"
#include "support/ReportCapture.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

namespace
{
// Only the shape is checked, two digits per field and one space after the bracket, so the pattern
// holds at any time of day.
const char* const STAMP = R"(\[\d\d/\d\d/\d\d \d\d:\d\d:\d\d\] )";

// Binary mode keeps "\r" and "\n" as they were written. A file that can't be opened gives an empty
// string.
std::string ReadAll(const std::string& strPath)
{
    std::ifstream oFile(strPath, std::ios::binary);
    std::ostringstream oText;
    oText << oFile.rdbuf();
    return oText.str();
}

// The whole log must match this pattern, in which "@" stands for one stamp.
void ExpectLog(const std::string& strLog, const std::string& strPattern)
{
    // Characters special to a regex are escaped, so "(12)" becomes "\(12\)" and matches only
    // itself. regex_match has to cover the whole text, so a surplus line or stamp fails too.
    std::string strRegex;
    for (char cChar : strPattern)
    {
        if (cChar == '@')
            strRegex += STAMP;
        else if (std::string("\\^$.|?*+()[]{}").find(cChar) != std::string::npos)
            strRegex += std::string("\\") + cChar;
        else
            strRegex += cChar;
    }
    EXPECT_TRUE(std::regex_match(strLog, std::regex(strRegex))) << "log: " << strLog;
}

void Warn(const char* pszText)
{
    RaiseReport({ReportType::REPORT_WARN, nullptr, 0, nullptr, pszText});
}

// The fixture does not clear this, so a test sets it to zero before it counts.
int s_nSeen = 0;   // reports that reached the counting hook

bool CountingHook(const DebugReport&)
{
    ++s_nSeen;
    return false;
}

// The log installed and directed to a fresh file; taken out and forgotten after.
class TraceLogTest : public testing::Test
{
protected:
    void SetUp() override
    {
        CTraceLog::Reset();
        CTraceLog::SetPath(m_strLog.c_str());
        CTraceLog::Install();
    }
    void TearDown() override
    {
        CTraceLog::Uninstall();
        CTraceLog::Reset();
    }
    std::string Log() const { return ReadAll(m_strLog); }

    CTempDir m_oTemp;                                            // holds the log
    // Must stay below m_oTemp: members are initialised in the order of declaration, and this one
    // calls m_oTemp.File.
    const std::string m_strLog = m_oTemp.File("TraceLog.txt");   // the log under test
};
}   // namespace

TEST_F(TraceLogTest, EachEndedReportIsAStampedLine)
{
    Warn("first report\n");
    Warn("second report\n");
    ExpectLog(Log(), "@first report\n@second report\n");
}

TEST_F(TraceLogTest, AReportWithoutALineEndIsContinued)
{
    Warn("3 items");
    Warn(" in list\n");
    ExpectLog(Log(), "@3 items in list\n");
}

// The last character of a report decides: "a\nb" leaves its line open, so "c\n" joins it as "bc".
// An empty report has no last character and leaves the state as it was, so after "a\n" both it and
// the following "b\n" are stamped, giving "@@b".
TEST_F(TraceLogTest, LineEndsDecideTheNextStamp)
{
    struct Case
    {
        const char* pszName;
        std::vector<const char*> vReports;
        const char* pszPattern;
    };
    const Case aCases[] = {
        {"carriage return ends a line", {"a\r", "b\n"}, "@a\r@b\n"},
        {"CR LF", {"a\r\n", "b\r\n"}, "@a\r\n@b\r\n"},
        {"empty text keeps an open line open", {"a", "", "b\n"}, "@ab\n"},
        // An empty report still opens a line with its stamp, and leaves it open.
        {"empty text after an ended line", {"a\n", "", "b\n"}, "@a\n@@b\n"},
        {"empty first report still stamps", {""}, "@"},
        {"line end inside the text only", {"a\nb", "c\n"}, "@a\nbc\n"},
    };
    for (const Case& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszName);
        // SetUp runs once for the whole table, so each case removes the file and resets the log
        // itself. Otherwise a line left open by one case would cost the next its first stamp.
        std::remove(m_strLog.c_str());
        CTraceLog::Reset();
        CTraceLog::SetPath(m_strLog.c_str());
        for (const char* pszReport : oCase.vReports)
            Warn(pszReport);
        ExpectLog(Log(), oCase.pszPattern);
    }
}

TEST_F(TraceLogTest, ARemovedLogIsCreatedAfresh)
{
    Warn("ended\n");
    ASSERT_EQ(std::remove(m_strLog.c_str()), 0);
    Warn("open");
    ExpectLog(Log(), "@open");
    ASSERT_EQ(std::remove(m_strLog.c_str()), 0);
    // Whether a line is open is remembered apart from the file: "open" had no line end, so the new
    // file begins without a stamp.
    Warn(" continued\n");
    ExpectLog(Log(), " continued\n");
}

TEST_F(TraceLogTest, AFailedCheckIsLoggedAndStillHandled)
{
    SKIP_WITHOUT_CHECKS();
    // The log is taken out and put back so that its hook sits above the capture's and has to pass
    // the report on.
    CTraceLog::Uninstall();
    CReportCapture oCapture;   // the normal handling, as far as the log can tell
    CTraceLog::Install();
    // Holds the line of the ASSERT, so nothing may be inserted between these two statements.
    const int nLine = __LINE__ + 1;
    ASSERT(1 + 1 == 3);
    CTraceLog::Uninstall();
    EXPECT_TRUE(oCapture.Failed("1 + 1 == 3"));
    ExpectLog(Log(), "@" + std::string(__FILE__) + "(" + std::to_string(nLine) + ") : Assertion failed: 1 + 1 == 3\n");
}

TEST_F(TraceLogTest, AnUnopenableLogIsSilentAndChangesNothing)
{
    CTraceLog::Uninstall();
    const ReportHook pfnOuter = SetReportHook(&CountingHook);
    CTraceLog::Install();
    s_nSeen = 0;
    CTraceLog::SetPath(m_oTemp.File("missing-dir/TraceLog.txt").c_str());
    Warn("lost, without a line end");
    EXPECT_EQ(s_nSeen, 1);

    CTraceLog::SetPath(m_strLog.c_str());
    Warn("kept\n");
    EXPECT_EQ(s_nSeen, 2);
    ExpectLog(Log(), "@kept\n");   // the lost report did not leave a line open

    CTraceLog::Uninstall();
    // SetReportHook returns the hook it replaces. Getting CountingHook shows that Uninstall
    // restored what Install had found, and the same call puts the outer hook back.
    EXPECT_EQ(SetReportHook(pfnOuter), &CountingHook);
}

TEST_F(TraceLogTest, InstallingTwiceLogsOnce)
{
    CTraceLog::Install();
    Warn("once\n");
    ExpectLog(Log(), "@once\n");
    // One call undoes both installations, the fixture's and the one above.
    CTraceLog::Uninstall();
    EXPECT_NE(GetReportHook(), &CTraceLog::Report);
}

TEST_F(TraceLogTest, TheFirstReportWorksOutThePathInTheSettingsDirectory)
{
    const std::string strSettings = m_oTemp.File("settings");
    const CEnvScope oSettings(CAppDirs::SETTINGS_DIR_VARIABLE, strSettings.c_str());
    // Drops the path given in SetUp, so that the next report has to work one out from the variable
    // set above.
    CTraceLog::Reset();
    EXPECT_TRUE(CTraceLog::Path().Empty());
    Warn("where am I\n");
    EXPECT_EQ(std::string(CTraceLog::Path()), strSettings + "/TraceLog.txt");
    ExpectLog(ReadAll(strSettings + "/TraceLog.txt"), "@where am I\n");
}
