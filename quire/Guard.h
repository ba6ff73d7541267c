// Checks that refuse: the engine reports a broken precondition like any
// check, and then declines the operation, so that its tables, rows and
// indexes stay intact after a programming error. For the engine's sources
// only; a header of the engine never includes it.
#pragma once

#include "sash/core/Debug.h"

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
#define GUARD(expr, ...)                                              \
    do                                                                \
    {                                                                 \
        if (!::CheckedCondition((expr), #expr, __FILE__, __LINE__))   \
            return __VA_ARGS__;                                       \
    } while (false)
