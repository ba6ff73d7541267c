#include "sash/core/MemStreamException.h"

#include "sash/core/Debug.h"

namespace
{
const char* const s_apszMessages[] = {
    "An error occured opening a memory stream",
    "An error occured creating a memory stream",
    "An error occured reading from a memory stream",
    "An error occured writing to a memory stream",
    "An error occured seeking to a memory stream position",
    // A reader of a format raises these through the stream, as it does on a
    // file; without them a bad image in memory would fail with no message.
    "The data format is incorrect in a memory stream",
    "The data version is unsupported in a memory stream",
};

const char* MessageOf(int nErrCode)
{
    const int nCount = static_cast<int>(sizeof(s_apszMessages) / sizeof(s_apszMessages[0]));
    return (nErrCode >= 0 && nErrCode < nCount) ? s_apszMessages[nErrCode] : nullptr;
}
}   // namespace

CMemStreamException::CMemStreamException(int nErrCode) : CStreamException(nErrCode, Message(nErrCode))
{
}

CMemStreamException::~CMemStreamException() = default;

CString CMemStreamException::Message(int nErrCode)
{
    const char* pszMessage = MessageOf(nErrCode);
    ASSERT(pszMessage != nullptr);
    return CString(pszMessage != nullptr ? pszMessage : "");
}
