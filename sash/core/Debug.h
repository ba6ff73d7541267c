// Checks and traces: the precondition check ASSERT, the trace function TRACE,
// and the one report hook that every report passes through before the normal
// handling (a line on standard error). Checks are on in the Debug build and
// compiled out in Release (NDEBUG). A failed check never throws: it is
// reported and execution goes on.
#pragma once

enum class ReportType
{
    REPORT_WARN,    // a trace
    REPORT_ERROR,   // an error report
    REPORT_ASSERT   // a failed check
};

// One report as the hooks see it. File, line and expression are set for a
// failed check only; the text is always the whole composed report.
struct DebugReport
{
    ReportType  eType;
    const char* pszFile;    // source file of a failed check, else nullptr
    int         nLine;      // its line, else 0
    const char* pszExpr;    // the expression text of a failed check, else nullptr
    const char* pszText;    // the composed text, ending in a line feed
};

// A hook returns true to stop the normal handling (only a test sink does).
using ReportHook = bool (*)(const DebugReport& oReport);

// Installs a hook and returns the one it replaces (which the new hook may chain to).
ReportHook SetReportHook(ReportHook pfnHook);
ReportHook GetReportHook();

// Passes a report through the hook, then (unless the hook stopped it) to standard error.
void RaiseReport(const DebugReport& oReport);

// Composes "<file>(<line>) : Assertion failed: <expr>\n" and raises it.
void CheckFailed(const char* pszExpr, const char* pszFile, int nLine);

// Formats like printf and raises a warning-type report with no file and line.
void Trace(const char* pszFormat, ...) __attribute__((format(printf, 1, 2)));

#ifndef NDEBUG
#define ASSERT(expr) ((expr) ? (void)0 : ::CheckFailed(#expr, __FILE__, __LINE__))
#define TRACE(...) ::Trace(__VA_ARGS__)
#else
#define ASSERT(expr) ((void)sizeof(!(expr)))
#define TRACE(...) ((void)0)
#endif
