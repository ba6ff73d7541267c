// The error code of the memory-stream exception an action raises, or -1
// when it raises none; for tests of what the streams refuse.
#pragma once

#include "sash/core/MemStreamException.h"

#include <functional>

inline int MemStreamErrorCode(const std::function<void()>& fnAction)
{
    try
    {
        fnAction();
    }
    catch (const CMemStreamException& e)
    {
        return e.ErrorCode();
    }
    return -1;
}
