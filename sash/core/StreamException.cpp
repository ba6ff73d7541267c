/*
 * Forwards the code and text to CException, adding nothing itself.
 */
#include "sash/core/StreamException.h"

CStreamException::CStreamException(int nErrCode, const CString& strErrText) : CException(nErrCode, strErrText)
{
}

CStreamException::~CStreamException() = default;
