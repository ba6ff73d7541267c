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
    ReportType eType;
    const char* pszFile;   // source file of a failed check, else nullptr
    int nLine;             // its line, else 0
    const char* pszExpr;   // the expression text of a failed check, else nullptr
    const char* pszText;   // the composed text, ending in a line feed
};

// A hook returns true to stop the normal handling (only a test sink does).
using ReportHook = bool (*)(const DebugReport& rReport);

// Installs a hook and returns the one it replaces (which the new hook may chain to).
ReportHook SetReportHook(ReportHook pfnHook);
ReportHook GetReportHook();

// Passes a report through the hook, then (unless the hook stopped it) to standard error.
void RaiseReport(const DebugReport& rReport);

// Composes "<file>(<line>) : Assertion failed: <expr>\n" and raises it.
void CheckFailed(const char* pszExpr, const char* pszFile, int nLine);

// Formats like printf and raises a warning-type report with no file and line.
void Trace(const char* pszFormat, ...) __attribute__((format(printf, 1, 2)));

// Whether a failed check is reported: work done only so that a check can
// report may be left out where it is not.
#ifndef NDEBUG
inline constexpr bool CHECKS_REPORT = true;
#else
inline constexpr bool CHECKS_REPORT = false;
#endif

#ifndef NDEBUG
#define ASSERT(expr) ((expr) ? (void)0 : ::CheckFailed(#expr, __FILE__, __LINE__))
#define TRACE(...) ::Trace(__VA_ARGS__)
#else
#define ASSERT(expr) ((void)sizeof(!(expr)))
#define TRACE(...) ((void)0)
#endif

// Checks that refuse: a broken precondition is reported like any check, and
// then the operation is declined, so that the structures it would have
// touched stay intact after a programming error. The condition is written
// once: GUARD(c, result), never ASSERT(c) followed by if (!c) return result.
//
// Evaluates the condition once; reports it by its text when false (in a
// checked build) and yields it.
inline bool CheckedCondition(bool bCondition, const char* pszExpr, const char* pszFile, int nLine)
{
#ifndef NDEBUG
    if (!bCondition)
        ::CheckFailed(pszExpr, pszFile, nLine);
#else
    (void)pszExpr;
    (void)pszFile;
    (void)nLine;
#endif
    return bCondition;
}

#define CHECKED(expr) ::CheckedCondition((expr), #expr, __FILE__, __LINE__)

// GUARD(expr) in a void function, GUARD(expr, result) elsewhere: returns
// (with the result) when the reported condition is false.
// (The text is taken here, not through CHECKED, so that NULL in it stays NULL.)
#define GUARD(expr, ...)                                                                                               \
    do                                                                                                                 \
    {                                                                                                                  \
        if (!::CheckedCondition((expr), #expr, __FILE__, __LINE__))                                                    \
            return __VA_ARGS__;                                                                                        \
    } while (false)
