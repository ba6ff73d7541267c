/*
 * Sends failed checks and traces down one path: each is composed into a text and handed to
 * RaiseReport, which offers it to the installed hook and prints it unless the hook returns true.
 */
#include "sash/core/Debug.h"

#include "sash/core/String.h"

#include <cstdarg>
#include <cstdio>

namespace
{
ReportHook s_pfnHook = nullptr;   // the installed hook, or none
}

ReportHook SetReportHook(ReportHook pfnHook)
{
    ReportHook pfnOld = s_pfnHook;
    s_pfnHook = pfnHook;
    return pfnOld;
}

ReportHook GetReportHook()
{
    return s_pfnHook;
}

void RaiseReport(const DebugReport& rReport)
{
    if (s_pfnHook != nullptr && s_pfnHook(rReport))
        return;
    std::fputs(rReport.pszText, stderr);
}

void CheckFailed(const char* pszExpr, const char* pszFile, int nLine)
{
    CString strText;
    strText.Format("%s(%d) : Assertion failed: %s\n", pszFile, nLine, pszExpr);
    // The report only points into strText, which is gone on return, so a hook that keeps the text
    // must copy it.
    RaiseReport({ReportType::REPORT_ASSERT, pszFile, nLine, pszExpr, strText});
}

void Trace(const char* pszFormat, ...)
{
    va_list args;
    va_start(args, pszFormat);
    CString strText;
    strText.FormatV(pszFormat, args);
    va_end(args);
    RaiseReport({ReportType::REPORT_WARN, nullptr, 0, nullptr, strText});
}
