// CIniText: the text of a settings file in the INI format, held as its lines
// so that a change touches only the lines it must and leaves every other byte
// as it was: comments, unknown sections, junk, and each line's own line end.
// Owns a copy of the text it was loaded from.
//
// Reading rules: "[name]" starts a section; "key=value" (split at the first
// "=", both sides trimmed of blanks) is an entry of the section above it;
// lines starting with ";" or "#", lines without "=" and entries before the
// first section are ignored. Section and key names compare without regard to
// (ASCII) case, and where one occurs twice the first one counts. Lines end in
// LF or CR LF; any byte, NUL included, may appear in a line.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CIniText
{
public:
    CIniText() = default;
    explicit CIniText(std::string_view strText) { Load(strText); }

    void Load(std::string_view strText);
    // The whole text, lines and line ends exactly as they stand.
    std::string Text() const;

    // The value of the entry, or nothing when the section or entry is missing.
    std::optional<std::string> Find(std::string_view strSection, std::string_view strKey) const;

    // Sets the entry, adding the section and the entry as needed. Returns
    // false and changes nothing for a name or value that cannot be written
    // back and read again as the same (see the IsValid functions).
    bool Set(std::string_view strSection, std::string_view strKey, std::string_view strValue);
    // Removes every entry of that name from the first section of that name.
    void DeleteKey(std::string_view strSection, std::string_view strKey);
    // Removes every section of that name with all its lines.
    void DeleteSection(std::string_view strSection);

    // The section names in file order, each name once (first spelling).
    std::vector<std::string> SectionNames() const;
    // The entries of the first section of that name, each as "key=value".
    std::vector<std::string> SectionEntries(std::string_view strSection) const;

    // A section name is non-empty, has no blanks at either end and holds no
    // "]", CR or LF.
    static bool IsValidSection(std::string_view strSection);
    // A key is non-empty, has no blanks at either end, does not start with
    // "[", ";" or "#", and holds no "=", CR or LF.
    static bool IsValidKey(std::string_view strKey);
    // A value holds no CR or LF (which would end its line) and has no blanks
    // at either end (which reading trims, so it would come back another value;
    // quoting it instead would change how existing files read).
    static bool IsValidValue(std::string_view strValue);

private:
    struct Line
    {
        std::string strText;   // the line without its line end
        std::string strEnd;    // "\n", "\r\n", or empty for a last line without one
    };

    enum class Kind
    {
        OTHER,     // blank, comment or junk
        SECTION,   // "[name]"
        ENTRY      // "key=value"
    };

    struct Parsed
    {
        Kind eKind = Kind::OTHER;
        std::string_view strName;    // section name or key, trimmed
        std::string_view strValue;   // an entry's value, trimmed
    };

    static Parsed Parse(const std::string& strLine);
    static bool SameName(std::string_view strLeft, std::string_view strRight);

    // The header line of the first section of that name, or npos.
    size_t FindSection(std::string_view strSection) const;
    // The line after the section that starts at nHeader (the next header or the end).
    size_t SectionEnd(size_t nHeader) const;
    // The first entry of that name in the section starting at nHeader, or npos.
    size_t FindKey(size_t nHeader, std::string_view strKey) const;
    // Inserts a line before nPos, giving the line before it a line end if it had none.
    void InsertLine(size_t nPos, std::string strText);
    // The line end for new lines: the file's own, else the platform's.
    std::string NewLineEnd() const;

    std::vector<Line> m_vLines;   // the text, line by line
};
