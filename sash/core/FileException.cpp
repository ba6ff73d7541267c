/*
 * Builds the exceptions raised for disk files, each carrying a code and finished message text. An
 * error on an open file takes its wording from a table keyed by code and its path from the file
 * itself. The size refusal formats its own text, because it also names a limit and has no open
 * file to ask. Both routes put the path through the same display conversion.
 */
#include "sash/core/FileException.h"

#include "sash/core/Debug.h"
#include "sash/core/File.h"

namespace
{
struct ErrorFormat
{
    int nErrCode;
    const char* pszFormat;   // one %s: the path
};

// Looked up by code, not by position, since the codes have gaps. TOO_LARGE has no row because its
// text needs a number as well as the path.
const ErrorFormat s_aFormats[] = {
    {CFileException::OPEN_FAILED, "Failed to open file:\n\n%s"},
    {CFileException::CREATE_FAILED, "Failed to create file:\n\n%s"},
    {CFileException::READ_FAILED, "An error occured reading from:\n\n%s"},
    {CFileException::WRITE_FAILED, "An error occured writing to:\n\n%s"},
    {CFileException::SEEK_FAILED, "An error occured seeking in:\n\n%s"},
    {CFileException::BAD_FORMAT, "The file format is incorrect for:\n\n%s"},
    {CFileException::BAD_VERSION, "The file version is unsupported for:\n\n%s"},
    {CFileException::READ_ONLY, "Failed to open file:\n\n%s\n\nThe file is read-only"},
    {CFileException::NOT_FOUND, "Failed to open file:\n\n%s\n\nThe file does not exist"},
    {CFileException::NO_MEMORY, "There is not enough memory to open: %s"},
};

const char* FormatOf(int nErrCode)
{
    for (const ErrorFormat& oFormat : s_aFormats)
        if (oFormat.nErrCode == nErrCode)
            return oFormat.pszFormat;
    return nullptr;
}
}   // namespace

CFileException::CFileException(int nErrCode, const CFile& rFile)
    : CStreamException(nErrCode, Message(nErrCode, rFile.Path()))
{
}

CFileException::CFileException(int nErrCode, const CString& strErrText) : CStreamException(nErrCode, strErrText)
{
}

CFileException::~CFileException() = default;

CFileException CFileException::TooLarge(const char* pszPath, uint32_t nMaxBytes)
{
    CString strText;
    // The shift turns bytes into whole MB, rounding down: 67108864 >> 20 gives 64.
    strText.Format("The file is larger than the %u MB the program reads: %s", nMaxBytes >> 20,
                   CPath::DisplayText(pszPath).c_str());
    return CFileException(TOO_LARGE, strText);
}

CString CFileException::Message(int nErrCode, const char* pszPath)
{
    const char* pszFormat = FormatOf(nErrCode);
    CString strText;
    // An unknown code leaves strText empty, so no null format reaches Format.
    if (CHECKED(pszFormat != nullptr))
        strText.Format(pszFormat, CPath::DisplayText(pszPath).c_str());
    return strText;
}
