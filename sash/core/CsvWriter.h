// Writes comma-separated values as RFC 4180 has them: CR LF between records,
// a field quoted when it holds the separator, a quote, a line break or
// leading or trailing blanks, and quotes inside doubled. Fields are the
// program's UTF-8 text and are written as they are, behind a byte-order
// mark, so that spreadsheets read "£" right. The writer owns the text it
// builds.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class CCsvWriter
{
public:
    CCsvWriter();

    void AddRecord(const std::vector<std::string>& vFields);

    // The whole file so far, byte-order mark first.
    const std::string& Text() const { return m_strText; }

    // One field as it is written (without the separator).
    static std::string Field(std::string_view svField);

private:
    std::string m_strText;   // the file's bytes
};
