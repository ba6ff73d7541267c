#include "sash/core/IniFile.h"

#include "sash/core/AppDirs.h"
#include "sash/core/Debug.h"
#include "sash/core/IniText.h"
#include "sash/core/StrArray.h"
#include "sash/core/StrCvt.h"
#include "sash/core/StrTok.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
namespace fs = std::filesystem;

// Windows reads profile values through fixed buffers; these are their sizes.
constexpr size_t STRING_BUFFER = 128;
constexpr size_t LONG_BUFFER = 20;
constexpr size_t BOOL_BUFFER = 10;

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
    if (hFile < 0)
        return (errno == ENOENT || errno == ENOTDIR) ? ReadResult::MISSING : ReadResult::FAILED;
    struct stat oStat;
    bool bFailed = ::fstat(hFile, &oStat) != 0 || !S_ISREG(oStat.st_mode);
    char acChunk[8192];
    while (!bFailed)
    {
        const ssize_t nRead = ::read(hFile, acChunk, sizeof acChunk);
        if (nRead < 0 && errno == EINTR)
            continue;
        if (nRead <= 0)
        {
            bFailed = nRead < 0;
            break;
        }
        strText.append(acChunk, static_cast<size_t>(nRead));
    }
    ::close(hFile);
    return bFailed ? ReadResult::FAILED : ReadResult::OK;
}

// Writes the whole text to a new file; false if any step fails.
bool WriteNewFile(const fs::path& oPath, const std::string& strText)
{
    std::FILE* pFile = std::fopen(oPath.string().c_str(), "wbx");
    if (pFile == nullptr)
        return false;
    bool bOk = std::fwrite(strText.data(), 1, strText.size(), pFile) == strText.size();
    bOk = std::fflush(pFile) == 0 && bOk;
    bOk = bOk && fsync(fileno(pFile)) == 0;
    bOk = std::fclose(pFile) == 0 && bOk;
    return bOk;
}

fs::path TempPathBeside(const fs::path& oTarget)
{
    static std::atomic<unsigned> s_nCounter{0};  // keeps names unique within the process
    const int nProcess = static_cast<int>(getpid());
    fs::path oTemp = oTarget;
    oTemp += ".tmp" + std::to_string(nProcess) + "-" + std::to_string(s_nCounter++);
    return oTemp;
}

// Replaces the file at oTarget by one holding strText through a temporary
// beside it, keeping the old file's permissions. The old file stays as it was
// unless the new one is complete.
bool ReplaceFile(fs::path oTarget, const std::string& strText)
{
    std::error_code oError;
    if (fs::is_symlink(oTarget, oError))
    {
        oTarget = fs::canonical(oTarget, oError);  // write through the link, keep the link
        if (oError)
            return false;
    }
    const fs::file_status oStatus = fs::status(oTarget, oError);
    const bool bExists = fs::exists(oStatus);
    if (bExists && !fs::is_regular_file(oStatus))
        return false;

    fs::path oTemp = TempPathBeside(oTarget);
    for (int nTry = 0; nTry < 10 && fs::exists(oTemp, oError); ++nTry)
        oTemp = TempPathBeside(oTarget);
    if (!WriteNewFile(oTemp, strText))
    {
        fs::remove(oTemp, oError);
        return false;
    }
    if (bExists)
        fs::permissions(oTemp, oStatus.permissions(), oError);
    if (!oError)
        fs::rename(oTemp, oTarget, oError);
    if (oError)
    {
        std::error_code oIgnored;
        fs::remove(oTemp, oIgnored);
        return false;
    }
    return true;
}

// An optional sign, then the decimal digits that follow, clamped to int.
int LeadingInt(const std::string& strValue)
{
    size_t nPos = 0;
    const bool bNegative = !strValue.empty() && strValue[0] == '-';
    if (!strValue.empty() && (strValue[0] == '-' || strValue[0] == '+'))
        ++nPos;
    const long long nLimit = bNegative ? -static_cast<long long>(INT_MIN) : INT_MAX;
    long long nMagnitude = 0;
    for (; nPos < strValue.size() && strValue[nPos] >= '0' && strValue[nPos] <= '9'; ++nPos)
        nMagnitude = std::min(nLimit, nMagnitude * 10 + (strValue[nPos] - '0'));
    return static_cast<int>(bNegative ? -nMagnitude : nMagnitude);
}

// What a fixed buffer of nBuffer bytes holds of a text: the text up to its
// first NUL, cut to nBuffer - 1 characters.
CString Buffered(const std::string& strText, size_t nBuffer)
{
    return CString(strText.substr(0, nBuffer - 1).c_str());
}
}  // namespace

CIniFile::CIniFile()
    : CPath(CAppDirs::SettingsFile())
{
}

CIniFile::CIniFile(const char* pszPath)
    : CPath(pszPath)
{
}

CIniFile::CIniFile(const char* pszDir, const char* pszFile)
    : CPath(pszDir, pszFile)
{
}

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

bool CIniFile::SaveText(const std::string& strText) const
{
    return ReplaceFile(fs::path(c_str()), strText);
}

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
    return strNew == strOld || SaveText(strNew);
}

std::optional<std::string> CIniFile::ReadValue(const char* pszSection, const char* pszEntry) const
{
    ASSERT(pszSection != nullptr);
    GUARD(pszEntry != nullptr, std::nullopt);
    if (pszSection == nullptr)
        return std::nullopt;
    return Load().Find(pszSection, pszEntry);
}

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
    return ReadBuffered(pszSection, pszEntry, pszDefault, std::string::npos);
}

bool CIniFile::WriteString(const char* pszSection, const char* pszEntry, const char* pszValue)
{
    ASSERT(pszSection != nullptr);
    ASSERT(pszEntry != nullptr);
    GUARD(pszValue != nullptr, false);
    if (pszSection == nullptr || pszEntry == nullptr)
        return false;
    ASSERT(CIniText::IsValidSection(pszSection));
    ASSERT(CIniText::IsValidKey(pszEntry));
    return Modify([&](CIniText& oText) { return oText.Set(pszSection, pszEntry, pszValue); });
}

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
    return strValue[0] == 'T' || strValue[0] == 't';
}

bool CIniFile::WriteBool(const char* pszSection, const char* pszEntry, bool bValue)
{
    return WriteString(pszSection, pszEntry, bValue ? "True" : "False");
}

bool CIniFile::DeleteEntry(const char* pszSection, const char* pszEntry)
{
    ASSERT(pszSection != nullptr);
    GUARD(pszEntry != nullptr, false);
    if (pszSection == nullptr)
        return false;
    return Modify([&](CIniText& oText) {
        oText.DeleteKey(pszSection, pszEntry);
        return true;
    });
}

bool CIniFile::DeleteSection(const char* pszSection)
{
    GUARD(pszSection != nullptr, false);
    return Modify([&](CIniText& oText) {
        oText.DeleteSection(pszSection);
        return true;
    });
}

// The whole value, not a buffer's worth: a cut would silently change the last item.
int CIniFile::ReadStrings(const char* pszSection, const char* pszEntry, char cSep, const char* pszDefault,
                          CStrArray& astrValues) const
{
    ASSERT(pszDefault != nullptr);
    const std::optional<std::string> strValue = ReadValue(pszSection, pszEntry);
    const std::string strText = strValue ? *strValue : std::string(pszDefault != nullptr ? pszDefault : "");
    return CStrTok::Split(strText.c_str(), cSep, astrValues);
}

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

int CIniFile::ReadSection(const char* pszSection, CStrArray& astrKeys, CStrArray& astrValues) const
{
    GUARD(pszSection != nullptr, 0);
    int nCount = 0;
    for (const std::string& strLine : Load().SectionEntries(pszSection))
    {
        const size_t nEquals = strLine.find('=');
        if (nEquals == std::string::npos || nEquals == 0 || nEquals + 1 == strLine.size())
            continue;  // keys and values stay paired: an entry without a value is left out
        astrKeys.Add(strLine.substr(0, nEquals).c_str());
        astrValues.Add(strLine.substr(nEquals + 1).c_str());
        ++nCount;
    }
    return nCount;
}
