// A test sink for reports: while an object lives, every report (failed checks
// and traces) is recorded here instead of reaching the normal handling, so a
// test can assert that a misuse was reported and with which expression.
// Captures nest; the innermost one records.
#pragma once

#include "sash/core/Debug.h"

#include <string>
#include <vector>

class CReportCapture
{
public:
    struct Entry
    {
        ReportType eType;
        std::string strFile;
        int nLine;
        std::string strExpr;   // empty for a trace
        std::string strText;
    };

    CReportCapture();
    ~CReportCapture();
    CReportCapture(const CReportCapture&) = delete;
    CReportCapture& operator=(const CReportCapture&) = delete;

    const std::vector<Entry>& Reports() const { return m_vReports; }
    int Count() const { return static_cast<int>(m_vReports.size()); }
    // True when a failed check with exactly this expression text was recorded.
    bool Failed(const std::string& strExpr) const;
    // The expressions of the failed checks, in order, joined by "; " (for messages).
    std::string Expressions() const;
    void Clear() { m_vReports.clear(); }

private:
    static bool Hook(const DebugReport& rReport);

    std::vector<Entry> m_vReports;   // what was reported while installed
    ReportHook m_pfnPrevious;        // the hook to restore
    CReportCapture* m_pOuter;        // the capture this one hides
};

// Checks are compiled out of a Release build (NDEBUG), so nothing is
// reported there: a test that expects a failed check, or behaviour that only
// a check brings, starts with this and skips itself in such a build.
#ifdef NDEBUG
#define SKIP_WITHOUT_CHECKS() GTEST_SKIP() << "checks are compiled out of this build (NDEBUG)"
#else
#define SKIP_WITHOUT_CHECKS() static_cast<void>(0)
#endif
