#include "sash/core/CsvReader.h"

#include "sash/core/CodePage.h"

namespace
{
constexpr std::string_view UTF8_BOM = "\xEF\xBB\xBF";

// The separator of the first line, counted outside quotes.
char DetectSeparator(std::string_view sv)
{
    int nCommas = 0;
    int nSemicolons = 0;
    bool bQuoted = false;
    for (const char c : sv)
    {
        if (c == '"')
            bQuoted = !bQuoted;
        else if (!bQuoted && (c == '\n' || c == '\r'))
            break;
        else if (!bQuoted && c == ',')
            ++nCommas;
        else if (!bQuoted && c == ';')
            ++nSemicolons;
    }
    return nSemicolons > nCommas ? ';' : ',';
}

// Splits the raw bytes into records of raw fields; quotes are resolved here,
// the text's encoding later.
class CSplitter
{
public:
    CSplitter(std::string_view sv, char cSeparator) : m_sv(sv), m_cSeparator(cSeparator) {}

    bool Split(std::vector<CCsvReader::Record>& rvRecords, std::string& rstrError)
    {
        while (m_n < m_sv.size())
        {
            CCsvReader::Record oRecord;
            oRecord.nLine = m_nLine;
            if (!ReadRecord(oRecord.vFields))
            {
                rstrError = "Line " + std::to_string(oRecord.nLine) + ": a quoted field is not closed.";
                return false;
            }
            if (!IsBlank(oRecord.vFields))
                rvRecords.push_back(std::move(oRecord));
        }
        return true;
    }

private:
    static bool IsBlank(const std::vector<std::string>& v) { return v.size() == 1 && v[0].empty(); }

    // Consumes one line break (CR LF, LF or a lone CR) at m_n, if there is one.
    bool EatLineBreak()
    {
        if (m_sv[m_n] == '\r')
        {
            ++m_n;
            if (m_n < m_sv.size() && m_sv[m_n] == '\n')
                ++m_n;
        }
        else if (m_sv[m_n] == '\n')
            ++m_n;
        else
            return false;
        ++m_nLine;
        return true;
    }

    bool ReadRecord(std::vector<std::string>& rvFields)
    {
        std::string strField;
        bool bQuoted = false;
        bool bWasQuoted = false;
        while (m_n < m_sv.size())
        {
            const char c = m_sv[m_n];
            if (bQuoted)
            {
                if (c == '"')
                {
                    if (m_n + 1 < m_sv.size() && m_sv[m_n + 1] == '"')
                    {
                        strField += '"';
                        m_n += 2;
                        continue;
                    }
                    bQuoted = false;
                    ++m_n;
                    continue;
                }
                if (c == '\r' || c == '\n')
                {
                    const size_t nStart = m_n;
                    EatLineBreak();
                    strField += m_sv.substr(nStart, m_n - nStart);
                    continue;
                }
                strField += c;
                ++m_n;
                continue;
            }
            if (c == '"' && strField.empty() && !bWasQuoted)
            {
                bQuoted = bWasQuoted = true;
                ++m_n;
                continue;
            }
            if (c == m_cSeparator)
            {
                rvFields.push_back(std::move(strField));
                strField.clear();
                bWasQuoted = false;
                ++m_n;
                continue;
            }
            if (EatLineBreak())
                break;
            strField += c;   // a quote inside an unquoted field is taken as it is
            ++m_n;
        }
        rvFields.push_back(std::move(strField));
        return !bQuoted;
    }

    std::string_view m_sv;   // the bytes, without a byte-order mark
    char m_cSeparator;
    size_t m_n = 0;    // the next byte
    int m_nLine = 1;   // the line of the next byte
};

// Turns the record's fields into the program's UTF-8 and names a NUL, which
// would end the program's text early. A file with a byte-order mark may
// still hold a stray Windows-1252 byte: it is taken as that code page's.
void Decode(CCsvReader::Record& rRecord, bool bUtf8)
{
    for (std::string& strField : rRecord.vFields)
    {
        strField = bUtf8 ? CCodePage::ReadUtf8(strField) : CCodePage::ToUtf8(strField);
        if (strField.find('\0') != std::string::npos && !rRecord.oBadChar)
            rRecord.oBadChar = U'\0';
    }
}
}   // namespace

CCsvReader::Result CCsvReader::Read(std::string_view svBytes, char cSeparator)
{
    Result oResult;
    const bool bBom = svBytes.substr(0, UTF8_BOM.size()) == UTF8_BOM;
    if (bBom)
        svBytes.remove_prefix(UTF8_BOM.size());
    oResult.eEncoding = (bBom || CCodePage::IsUtf8(svBytes)) ? Encoding::UTF8 : Encoding::WINDOWS_1252;
    oResult.cSeparator = cSeparator != 0 ? cSeparator : DetectSeparator(svBytes);
    CSplitter oSplitter(svBytes, oResult.cSeparator);
    if (!oSplitter.Split(oResult.vRecords, oResult.strError))
    {
        oResult.vRecords.clear();
        return oResult;
    }
    for (Record& rRecord : oResult.vRecords)
        Decode(rRecord, oResult.eEncoding == Encoding::UTF8);
    oResult.bOk = true;
    return oResult;
}
