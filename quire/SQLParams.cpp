/*
 * Looks up parameter descriptors; a bad index gets a shared blank one.
 */
#include "quire/SQLParams.h"

#include "sash/core/Debug.h"

#include <algorithm>

CSQLParam& CSQLParams::Param(int n)
{
    static CSQLParam s_oNone;
    GUARD((n >= 0) && (n < Count()), s_oNone = CSQLParam());
    return m_vParams[static_cast<size_t>(n)];
}
