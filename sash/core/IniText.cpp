/*
 * Holds INI text as a list of lines, each with its own line ending, so that Text gives back what
 * Load took except where a change was made. No parsed form is kept: a lookup parses line after
 * line to find the section's header, then searches up to the next header. The line indexes it
 * yields hold only until a line is inserted or erased. Where a section or key occurs more than
 * once, Find and Set use the first, while the deletions repeat until no match is left.
 */
#include "sash/core/IniText.h"

#include <algorithm>

namespace
{
constexpr size_t NPOS = std::string::npos;

// '\n' is not listed because Load splits there, so a loaded line holds none. A stray '\r' that is
// not part of a line ending is trimmed like a space.
bool IsBlank(char cChar)
{
    return cChar == ' ' || cChar == '\t' || cChar == '\r' || cChar == '\v' || cChar == '\f';
}

std::string_view TrimBlanks(std::string_view strText)
{
    while (!strText.empty() && IsBlank(strText.front()))
        strText.remove_prefix(1);
    while (!strText.empty() && IsBlank(strText.back()))
        strText.remove_suffix(1);
    return strText;
}

// Folds ASCII letters only, whatever the locale; other bytes, such as those of UTF-8 letters, must
// match exactly.
char FoldCase(char cChar)
{
    return (cChar >= 'A' && cChar <= 'Z') ? static_cast<char>(cChar - 'A' + 'a') : cChar;
}

bool HasAny(std::string_view strText, std::string_view strChars)
{
    return strText.find_first_of(strChars) != std::string_view::npos;
}

// Parse trims the names it reads, so a name with blanks at its ends could be written but never
// found again.
bool IsTrimmedName(std::string_view strName)
{
    return !strName.empty() && TrimBlanks(strName).size() == strName.size();
}
}   // namespace

void CIniText::Load(std::string_view strText)
{
    m_vLines.clear();
    while (!strText.empty())
    {
        const size_t nFeed = strText.find('\n');
        // A last line without a line feed keeps an empty ending, which Text needs to reproduce it
        // and InsertLine looks for. "a\r\nb" gives "a" with "\r\n" and "b" with none; "a\n" gives
        // one line, not a second empty one.
        if (nFeed == std::string_view::npos)
        {
            m_vLines.push_back({std::string(strText), std::string()});
            break;
        }
        const bool bCarriage = nFeed > 0 && strText[nFeed - 1] == '\r';
        const size_t nTextEnd = bCarriage ? nFeed - 1 : nFeed;
        m_vLines.push_back({std::string(strText.substr(0, nTextEnd)), bCarriage ? "\r\n" : "\n"});
        strText.remove_prefix(nFeed + 1);
    }
}

std::string CIniText::Text() const
{
    std::string strText;
    for (const Line& oLine : m_vLines)
        strText.append(oLine.strText).append(oLine.strEnd);
    return strText;
}

// Sorts a line into header, entry or neither; in the last case eKind keeps its initial value. "[
// Main ] x" is the section "Main", as text after the bracket is ignored. "Key = a=b" is the entry
// "Key" with the value "a=b", and in "Key=1 ; note" the whole of "1 ; note" is the value.
CIniText::Parsed CIniText::Parse(const std::string& strLine)
{
    Parsed oParsed;
    const std::string_view strTrimmed = TrimBlanks(strLine);
    if (strTrimmed.empty() || strTrimmed.front() == ';' || strTrimmed.front() == '#')
        return oParsed;
    if (strTrimmed.front() == '[')
    {
        const size_t nClose = strTrimmed.find(']');
        if (nClose == std::string_view::npos)
            return oParsed;   // an unclosed header is junk
        oParsed.eKind = Kind::SECTION;
        // The text starts with '[', so nClose is at least 1 and the length cannot wrap; "[]" gives
        // an empty name.
        oParsed.strName = TrimBlanks(strTrimmed.substr(1, nClose - 1));
        return oParsed;
    }
    const size_t nEquals = strTrimmed.find('=');
    if (nEquals == std::string_view::npos)
        return oParsed;
    oParsed.strName = TrimBlanks(strTrimmed.substr(0, nEquals));
    // A line such as "=5" returns before eKind is set, so no search takes it for an entry.
    if (oParsed.strName.empty())
        return oParsed;
    oParsed.eKind = Kind::ENTRY;
    oParsed.strValue = TrimBlanks(strTrimmed.substr(nEquals + 1));
    return oParsed;
}

// The sizes are compared first because std::equal takes the right side's length on trust.
bool CIniText::SameName(std::string_view strLeft, std::string_view strRight)
{
    return strLeft.size() == strRight.size() &&
           std::equal(strLeft.begin(), strLeft.end(), strRight.begin(),
                      [](char cLeft, char cRight) { return FoldCase(cLeft) == FoldCase(cRight); });
}

size_t CIniText::FindSection(std::string_view strSection) const
{
    for (size_t nLine = 0; nLine < m_vLines.size(); ++nLine)
    {
        const Parsed oParsed = Parse(m_vLines[nLine].strText);
        if (oParsed.eKind == Kind::SECTION && SameName(oParsed.strName, strSection))
            return nLine;
    }
    return NPOS;
}

// Gives the index one past the section's last line: the next header, or the number of lines when
// none follows. Comments, blank lines and junk in between belong to the section.
size_t CIniText::SectionEnd(size_t nHeader) const
{
    size_t nLine = nHeader + 1;
    while (nLine < m_vLines.size() && Parse(m_vLines[nLine].strText).eKind != Kind::SECTION)
        ++nLine;
    return nLine;
}

size_t CIniText::FindKey(size_t nHeader, std::string_view strKey) const
{
    const size_t nEnd = SectionEnd(nHeader);
    for (size_t nLine = nHeader + 1; nLine < nEnd; ++nLine)
    {
        const Parsed oParsed = Parse(m_vLines[nLine].strText);
        if (oParsed.eKind == Kind::ENTRY && SameName(oParsed.strName, strKey))
            return nLine;
    }
    return NPOS;
}

std::optional<std::string> CIniText::Find(std::string_view strSection, std::string_view strKey) const
{
    const size_t nHeader = FindSection(strSection);
    if (nHeader == NPOS)
        return std::nullopt;
    const size_t nKey = FindKey(nHeader, strKey);
    if (nKey == NPOS)
        return std::nullopt;
    return std::string(Parse(m_vLines[nKey].strText).strValue);
}

bool CIniText::Set(std::string_view strSection, std::string_view strKey, std::string_view strValue)
{
    // Tested before any line is touched, so a refused call leaves the text as it was.
    if (!IsValidSection(strSection) || !IsValidKey(strKey) || !IsValidValue(strValue))
        return false;
    const std::string strEntry = std::string(strKey) + "=" + std::string(strValue);
    const size_t nHeader = FindSection(strSection);
    if (nHeader == NPOS)
    {
        std::string strHeader(1, '[');
        strHeader.append(strSection).push_back(']');
        InsertLine(m_vLines.size(), std::move(strHeader));
        InsertLine(m_vLines.size(), strEntry);
        return true;
    }
    const size_t nKey = FindKey(nHeader, strKey);
    if (nKey != NPOS)
    {
        // Keep the file's own spelling of the key.
        std::string& strLine = m_vLines[nKey].strText;
        // The new line is built in full before it replaces the one the name is read from. Blanks
        // around '=' are lost: setting 4 turns "Size = 3" into "Size=4".
        strLine = std::string(Parse(strLine).strName) + "=" + std::string(strValue);
        return true;
    }
    // After the section's last entry, so that comments and blank lines that
    // lead into the next section stay with it.
    size_t nAfter = nHeader + 1;
    const size_t nEnd = SectionEnd(nHeader);
    // With the header at 0, entries at 1 and 2, a blank line at 3 and the next header at 4, nAfter
    // ends as 3. In a section without entries it stays just below the header.
    for (size_t nLine = nHeader + 1; nLine < nEnd; ++nLine)
    {
        if (Parse(m_vLines[nLine].strText).eKind == Kind::ENTRY)
            nAfter = nLine + 1;
    }
    InsertLine(nAfter, strEntry);
    return true;
}

void CIniText::DeleteKey(std::string_view strSection, std::string_view strKey)
{
    const size_t nHeader = FindSection(strSection);
    if (nHeader == NPOS)
        return;
    // Removes repeated keys too, since otherwise Find would bring up the next one. Each erase
    // shifts the lines after it, so the search starts again; nHeader stays right because the
    // erased lines lie below it.
    for (size_t nKey = FindKey(nHeader, strKey); nKey != NPOS; nKey = FindKey(nHeader, strKey))
        m_vLines.erase(m_vLines.begin() + static_cast<std::ptrdiff_t>(nKey));
}

void CIniText::DeleteSection(std::string_view strSection)
{
    // Takes out each section of that name with everything up to the next header, comments
    // included, and searches anew because the indexes have moved.
    for (size_t nHeader = FindSection(strSection); nHeader != NPOS; nHeader = FindSection(strSection))
    {
        m_vLines.erase(m_vLines.begin() + static_cast<std::ptrdiff_t>(nHeader),
                       m_vLines.begin() + static_cast<std::ptrdiff_t>(SectionEnd(nHeader)));
    }
}

std::vector<std::string> CIniText::SectionNames() const
{
    std::vector<std::string> vNames;
    for (const Line& oLine : m_vLines)
    {
        const Parsed oParsed = Parse(oLine.strText);
        if (oParsed.eKind != Kind::SECTION)
            continue;
        // "[Main]" and "[MAIN]" are listed once, in the first spelling, as a lookup by either name
        // reaches the same section.
        const bool bSeen = std::any_of(vNames.begin(), vNames.end(),
                                       [&](const std::string& strName) { return SameName(strName, oParsed.strName); });
        if (!bSeen)
            vNames.emplace_back(oParsed.strName);
    }
    return vNames;
}

std::vector<std::string> CIniText::SectionEntries(std::string_view strSection) const
{
    std::vector<std::string> vEntries;
    const size_t nHeader = FindSection(strSection);
    if (nHeader == NPOS)
        return vEntries;
    const size_t nEnd = SectionEnd(nHeader);
    for (size_t nLine = nHeader + 1; nLine < nEnd; ++nLine)
    {
        const Parsed oParsed = Parse(m_vLines[nLine].strText);
        // Rebuilt from the trimmed parts, so "Key = 1" comes out as "Key=1". Repeated keys are all
        // listed, although Find sees only the first.
        if (oParsed.eKind == Kind::ENTRY)
            vEntries.push_back(std::string(oParsed.strName) + "=" + std::string(oParsed.strValue));
    }
    return vEntries;
}

bool CIniText::IsValidSection(std::string_view strSection)
{
    // A ']' would end the header early. The explicit length of 4 makes the NUL part of the set.
    return IsTrimmedName(strSection) && !HasAny(strSection, std::string_view("]\r\n\0", 4));
}

bool CIniText::IsValidKey(std::string_view strKey)
{
    // One of these characters in front would make Parse read the line as a header or a comment,
    // and an '=' within the key would move the split. front() needs the non-empty name that
    // IsTrimmedName has just ensured.
    return IsTrimmedName(strKey) && strKey.front() != '[' && strKey.front() != ';' && strKey.front() != '#' &&
           !HasAny(strKey, std::string_view("=\r\n\0", 4));
}

// An empty value is valid.
bool CIniText::IsValidValue(std::string_view strValue)
{
    return TrimBlanks(strValue).size() == strValue.size() && !HasAny(strValue, std::string_view("\r\n\0", 3));
}

void CIniText::InsertLine(size_t nPos, std::string strText)
{
    const std::string strEnd = NewLineEnd();
    // A last line without an ending gets one first; otherwise "a=1" and a new "b=2" would run
    // together as "a=1b=2".
    if (nPos > 0 && m_vLines[nPos - 1].strEnd.empty())
        m_vLines[nPos - 1].strEnd = strEnd;
    m_vLines.insert(m_vLines.begin() + static_cast<std::ptrdiff_t>(nPos), {std::move(strText), strEnd});
}

// Follows the first line ending in the text, so added lines match the file; the platform's own is
// used only when no line has one.
std::string CIniText::NewLineEnd() const
{
    for (const Line& oLine : m_vLines)
    {
        if (!oLine.strEnd.empty())
            return oLine.strEnd;
    }
#ifdef _WIN32
    return "\r\n";
#else
    return "\n";
#endif
}
