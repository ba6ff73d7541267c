// Reads comma-separated values from outside: RFC 4180 records (quoted
// fields, doubled quotes, line breaks inside quotes), the separator taken
// from the header line (a semicolon when it has more of them than commas, as
// spreadsheets in comma-decimal locales write), and the text in UTF-8, with
// or without a byte-order mark, or else in Windows-1252. Fields come out as
// the program's UTF-8 text, every character as it was written; a NUL, which
// the program's text cannot hold, is named in its record rather than
// silently dropped. The reader owns nothing once Read returns; the records
// belong to the caller.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CCsvReader
{
public:
    struct Record
    {
        int nLine = 0;                      // the line the record starts on, from 1
        std::vector<std::string> vFields;   // UTF-8
        std::optional<char32_t> oBadChar;   // the first character the program cannot hold (a NUL), if any
    };

    enum class Encoding
    {
        UTF8,
        WINDOWS_1252
    };

    struct Result
    {
        bool bOk = false;
        std::string strError;   // when !bOk: what is wrong, with its line
        Encoding eEncoding = Encoding::UTF8;
        char cSeparator = ',';
        std::vector<Record> vRecords;   // the header first; blank lines left out
    };

    // Reads a whole file's bytes, its fields split at cSeparator (',' or
    // ';'), or at the first line's when it is 0. Fails only on a quote left
    // open at the end.
    static Result Read(std::string_view svBytes, char cSeparator = 0);
};
