// Writes comma-separated values as RFC 4180 has them: CR LF between records,
// a field quoted when it holds the separator, a quote, a line break or
// leading or trailing blanks, and quotes inside doubled. A field a
// spreadsheet would evaluate (one that begins with "=", "+", "-", "@", a tab
// or a carriage return, other than a plain number such as "-16.00") is
// written behind an apostrophe, which spreadsheets take as "this is text"
// (and so is a text that already looks guarded, "'=x", so that Unguarded,
// which takes one apostrophe off again for a reader, gives back every text).
// Fields are the program's UTF-8 text and are written as they are, behind a
// byte-order mark, so that spreadsheets read "£" right. The writer owns the
// text it builds.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class CSheet;

class CCsvWriter
{
public:
    CCsvWriter();

    void AddRecord(const std::vector<std::string>& vFields);
    // The sheet's column titles, then its rows; its total row is left out,
    // being a sum a spreadsheet makes itself.
    void AddSheet(const CSheet& rSheet);

    // The whole file so far, byte-order mark first.
    const std::string& Text() const { return m_strText; }

    // One field as it is written (without the separator).
    static std::string Field(std::string_view svField);
    // A field read back: without the apostrophe Field put before it; any
    // other text as it is.
    static std::string_view Unguarded(std::string_view svField);

private:
    std::string m_strText;   // the file's bytes
};
