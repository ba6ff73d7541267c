/*
 * Reads and changes a settings file through its path alone, keeping no text in memory between
 * calls. Each read loads and parses the whole file again, so it sees what is on the disk at that
 * moment. Each change goes through Modify, which reads the file, edits the parsed text and saves
 * it only if the text came out different. Reads treat an unreadable file like an absent one and
 * fall back to defaults, while changes refuse to touch it. The typed readers and writers are thin
 * conversions over the string ones.
 */
#include "sash/core/IniFile.h"

#include "sash/core/AppDirs.h"
#include "sash/core/Debug.h"
#include "sash/core/IniText.h"
#include "sash/core/SafeSave.h"
#include "sash/core/StrArray.h"
#include "sash/core/StrCvt.h"
#include "sash/core/StrTok.h"
#include "sash/core/Stream.h"
#include "sash/core/StreamException.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// Windows reads profile values through fixed buffers; these are their sizes.
constexpr size_t STRING_BUFFER = 128;
// The sizes count the terminating NUL, so 20 here keeps 19 characters of a value and 10 below
// keeps 9.
constexpr size_t LONG_BUFFER = 20;
constexpr size_t BOOL_BUFFER = 10;

// Reads may treat MISSING and FAILED alike, but Modify must tell them apart: taking FAILED for
// empty would replace existing settings with just the one new entry.
enum class ReadResult
{
    OK,
    MISSING,   // nothing at the path: reads as an empty file
    FAILED     // something is there but cannot be read: never overwrite it
};

// Only a regular file is read: a FIFO would block the program before its
// window appears and a device may never end, so the open itself never waits
// and anything else counts as unreadable.
ReadResult ReadWholeFile(const char* pszPath, std::string& strText)
{
    strText.clear();
    const int hFile = ::open(pszPath, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    // ENOTDIR means that a parent in the path is not a folder, so the file cannot exist. Other
    // errors, such as a refused permission, leave open that it does.
    if (hFile < 0)
        return (errno == ENOENT || errno == ENOTDIR) ? ReadResult::MISSING : ReadResult::FAILED;
    struct stat oStat;
    bool bFailed = ::fstat(hFile, &oStat) != 0 || !S_ISREG(oStat.st_mode);
    char acChunk[8192];
    while (!bFailed)
    {
        const ssize_t nRead = ::read(hFile, acChunk, sizeof acChunk);
        // A signal interrupted the read before it brought any data, so it is simply tried again.
        if (nRead < 0 && errno == EINTR)
            continue;
        if (nRead <= 0)
        {
            // Zero is the end of the file and a success; a negative count is an error. After an
            // error strText may hold the part read so far, which the callers discard.
            bFailed = nRead < 0;
            break;
        }
        strText.append(acChunk, static_cast<size_t>(nRead));
    }
    ::close(hFile);
    return bFailed ? ReadResult::FAILED : ReadResult::OK;
}

// An optional sign, then the decimal digits that follow, clamped to int.
int LeadingInt(const std::string& strValue)
{
    size_t nPos = 0;
    const bool bNegative = !strValue.empty() && strValue[0] == '-';
    if (!strValue.empty() && (strValue[0] == '-' || strValue[0] == '+'))
        ++nPos;
    // The negative side reaches one further: 2147483648 against 2147483647. The magnitude is kept
    // in long long because the larger one does not fit an int.
    const long long nLimit = bNegative ? -static_cast<long long>(INT_MIN) : INT_MAX;
    long long nMagnitude = 0;
    // Clamping at each digit keeps the product far inside long long however many digits follow.
    // "-12abc" gives -12, "99999999999" gives 2147483647, and a text without leading digits gives
    // 0.
    for (; nPos < strValue.size() && strValue[nPos] >= '0' && strValue[nPos] <= '9'; ++nPos)
        nMagnitude = std::min(nLimit, nMagnitude * 10 + (strValue[nPos] - '0'));
    return static_cast<int>(bNegative ? -nMagnitude : nMagnitude);
}

// What a fixed buffer of nBuffer bytes holds of a text: the text up to its
// first NUL, cut to nBuffer - 1 characters.
CString Buffered(const std::string& strText, size_t nBuffer)
{
    // c_str() is what ends the text at its first NUL. With nBuffer 128 a value of 200 characters
    // keeps 127; with npos the cut lies beyond any length. nBuffer must not be 0, since the
    // subtraction would wrap and cut nothing.
    return CString(strText.substr(0, nBuffer - 1).c_str());
}
}   // namespace

CIniFile::CIniFile() : CPath(CAppDirs::SettingsFile())
{
}

CIniFile::CIniFile(const char* pszPath) : CPath(pszPath)
{
}

CIniFile::CIniFile(const char* pszDir, const char* pszFile) : CPath(pszDir, pszFile)
{
}

// Returns nullopt both for a missing and for an unreadable file; a caller that must know which
// uses ReadWholeFile, as Modify does.
std::optional<std::string> CIniFile::LoadText() const
{
    std::string strText;
    if (ReadWholeFile(*this, strText) != ReadResult::OK)
        return std::nullopt;
    return strText;
}

CIniText CIniFile::Load() const
{
    return CIniText(LoadText().value_or(std::string()));
}

// Saved as a document is: the old file stays as it was unless the new one
// is complete, and nothing is left beside it.
bool CIniFile::SaveText(const std::string& strText) const
{
    try
    {
        CSafeSave::Write(c_str(), [&strText](CStream& rStream) {
            rStream.Write(strText.data(), static_cast<uint32_t>(strText.size()));
        });
        return true;
    }
    catch (const CStreamException&)
    {
        // Only stream failures become false; other exceptions pass through to the caller.
        return false;
    }
}

// fnChange edits the parsed text and returns false to abandon the change with nothing written. A
// missing file starts as empty text, so the first setting stored creates it.
template <typename Change>
bool CIniFile::Modify(Change fnChange)
{
    std::string strOld;
    if (ReadWholeFile(*this, strOld) == ReadResult::FAILED)
        return false;
    CIniText oText(strOld);
    if (!fnChange(oText))
        return false;
    const std::string strNew = oText.Text();
    // An unchanged text counts as success without a save, so storing the value already there
    // leaves the file alone.
    return strNew == strOld || SaveText(strNew);
}

std::optional<std::string> CIniFile::ReadValue(const char* pszSection, const char* pszEntry) const
{
    GUARD(pszSection != nullptr, std::nullopt);
    GUARD(pszEntry != nullptr, std::nullopt);
    return Load().Find(pszSection, pszEntry);
}

// The default stands in only for an absent entry; an entry present with an empty value returns an
// empty string. The default is cut to the buffer just as a value is.
CString CIniFile::ReadBuffered(const char* pszSection, const char* pszEntry, const char* pszDefault,
                               size_t nBuffer) const
{
    ASSERT(pszDefault != nullptr);
    const std::optional<std::string> strValue = ReadValue(pszSection, pszEntry);
    if (strValue)
        return Buffered(*strValue, nBuffer);
    return Buffered(pszDefault != nullptr ? pszDefault : "", nBuffer);
}

CString CIniFile::ReadString(const char* pszSection, const char* pszEntry, const char* pszDefault) const
{
    return ReadBuffered(pszSection, pszEntry, pszDefault, STRING_BUFFER);
}

CString CIniFile::ReadWholeString(const char* pszSection, const char* pszEntry, const char* pszDefault) const
{
    // npos lifts the length limit, but the value still ends at its first NUL.
    return ReadBuffered(pszSection, pszEntry, pszDefault, std::string::npos);
}

bool CIniFile::WriteString(const char* pszSection, const char* pszEntry, const char* pszValue)
{
    GUARD(pszSection != nullptr, false);
    GUARD(pszEntry != nullptr, false);
    GUARD(pszValue != nullptr, false);
    ASSERT(CIniText::IsValidSection(pszSection));
    ASSERT(CIniText::IsValidKey(pszEntry));
    // When Set refuses the entry, its false makes Modify return before saving.
    return Modify([&](CIniText& rText) { return rText.Set(pszSection, pszEntry, pszValue); });
}

// An empty value counts as absent here, unlike in ReadString. A value that is not a number, such
// as "abc", gives 0 and not nDefault.
int CIniFile::ReadInt(const char* pszSection, const char* pszEntry, int nDefault) const
{
    const std::optional<std::string> strValue = ReadValue(pszSection, pszEntry);
    if (!strValue || strValue->empty())
        return nDefault;
    return LeadingInt(*strValue);
}

bool CIniFile::WriteInt(const char* pszSection, const char* pszEntry, int nValue)
{
    return WriteString(pszSection, pszEntry, CStrCvt::FormatInt(nValue));
}

long CIniFile::ReadLong(const char* pszSection, const char* pszEntry, long nDefault) const
{
    // The empty default folds a missing entry and an empty value into one case, and both give
    // nDefault.
    const CString strValue = ReadBuffered(pszSection, pszEntry, "", LONG_BUFFER);
    if (strValue.Empty())
        return nDefault;
    return CStrCvt::ParseLong(strValue);
}

bool CIniFile::WriteLong(const char* pszSection, const char* pszEntry, long nValue)
{
    return WriteString(pszSection, pszEntry, CStrCvt::FormatLong(nValue));
}

bool CIniFile::ReadBool(const char* pszSection, const char* pszEntry, bool bDefault) const
{
    const CString strValue = ReadBuffered(pszSection, pszEntry, "", BOOL_BUFFER);
    if (strValue.Empty())
        return bDefault;
    // The first letter alone decides: "True", "true" and "t" are true. Any other value that is not
    // empty, "1" and "yes" included, is false whatever bDefault says.
    return strValue[0] == 'T' || strValue[0] == 't';
}

bool CIniFile::WriteBool(const char* pszSection, const char* pszEntry, bool bValue)
{
    return WriteString(pszSection, pszEntry, bValue ? "True" : "False");
}

// Succeeds also when there was no such entry, because the result of DeleteKey is not looked at;
// false means a null name or a file that could not be read or saved.
bool CIniFile::DeleteEntry(const char* pszSection, const char* pszEntry)
{
    GUARD(pszSection != nullptr, false);
    GUARD(pszEntry != nullptr, false);
    return Modify([&](CIniText& rText) {
        rText.DeleteKey(pszSection, pszEntry);
        return true;
    });
}

bool CIniFile::DeleteSection(const char* pszSection)
{
    GUARD(pszSection != nullptr, false);
    return Modify([&](CIniText& rText) {
        rText.DeleteSection(pszSection);
        return true;
    });
}

// The whole value, not a buffer's worth: a cut would silently change the last item.
int CIniFile::ReadStrings(const char* pszSection, const char* pszEntry, char cSep, const char* pszDefault,
                          CStrArray& astrValues) const
{
    ASSERT(pszDefault != nullptr);
    const std::optional<std::string> strValue = ReadValue(pszSection, pszEntry);
    // An entry present but empty is split as it is; the default serves only when the entry is
    // absent.
    const std::string strText = strValue ? *strValue : std::string(pszDefault != nullptr ? pszDefault : "");
    return CStrTok::Split(strText.c_str(), cSep, astrValues);
}

// Separators go between items only, so a, b and c with ',' become "a,b,c". Nothing escapes cSep,
// so an item must not contain it if the list is to read back the same.
bool CIniFile::WriteStrings(const char* pszSection, const char* pszEntry, char cSep, const CStrArray& astrValues)
{
    CString strJoined;
    for (int i = 0; i < astrValues.Size(); ++i)
    {
        if (i > 0)
            strJoined += cSep;
        strJoined += astrValues.At(i);
    }
    return WriteString(pszSection, pszEntry, strJoined);
}

// Names are added after whatever astrNames already holds; the count returned covers only those
// added here.
int CIniFile::ReadSectionNames(CStrArray& astrNames) const
{
    const std::vector<std::string> vNames = Load().SectionNames();
    for (const std::string& strName : vNames)
        astrNames.Add(strName.c_str());
    return static_cast<int>(vNames.size());
}

int CIniFile::ReadSection(const char* pszSection, CStrArray& astrLines) const
{
    GUARD(pszSection != nullptr, 0);
    const std::vector<std::string> vLines = Load().SectionEntries(pszSection);
    for (const std::string& strLine : vLines)
        astrLines.Add(strLine.c_str());
    return static_cast<int>(vLines.size());
}

// Splits each entry at its first '=', so "A=b=c" gives key "A" and value "b=c". The two arrays
// grow together, and matching indexes stay a pair provided they had equal sizes on entry.
int CIniFile::ReadSection(const char* pszSection, CStrArray& astrKeys, CStrArray& astrValues) const
{
    GUARD(pszSection != nullptr, 0);
    int nCount = 0;
    for (const std::string& strLine : Load().SectionEntries(pszSection))
    {
        const size_t nEquals = strLine.find('=');
        // The three tests skip an entry without '=', one with an empty key such as "=x", and one
        // with an empty value such as "A=".
        if (nEquals == std::string::npos || nEquals == 0 || nEquals + 1 == strLine.size())
            continue;   // keys and values stay paired: an entry without a value is left out
        astrKeys.Add(strLine.substr(0, nEquals).c_str());
        astrValues.Add(strLine.substr(nEquals + 1).c_str());
        ++nCount;
    }
    return nCount;
}
