/*
 * Turns the error code into its message while the base class is being constructed, since
 * CException takes both together.
 */
#include "sash/core/StrCvtException.h"

#include "sash/core/Debug.h"

namespace
{
CString MessageOf(int nErrCode)
{
    ASSERT(nErrCode == CStrCvtException::INVALID_FORMAT);
    return CString(nErrCode == CStrCvtException::INVALID_FORMAT ? "Invalid format" : "");
}
}   // namespace

CStrCvtException::CStrCvtException(int nErrCode) : CException(nErrCode, MessageOf(nErrCode))
{
}

CStrCvtException::~CStrCvtException() = default;
