#include "sash/core/CsvWriter.h"

namespace
{
constexpr std::string_view UTF8_BOM = "\xEF\xBB\xBF";

bool NeedsQuotes(std::string_view sv)
{
    if (sv.empty())
        return false;
    if (sv.front() == ' ' || sv.back() == ' ' || sv.front() == '\t' || sv.back() == '\t')
        return true;
    return sv.find_first_of(",;\"\r\n") != std::string_view::npos;
}
}   // namespace

CCsvWriter::CCsvWriter() : m_strText(UTF8_BOM)
{
}

std::string CCsvWriter::Field(std::string_view svField)
{
    if (!NeedsQuotes(svField))
        return std::string(svField);
    std::string strQuoted = "\"";
    for (const char c : svField)
    {
        if (c == '"')
            strQuoted += '"';
        strQuoted += c;
    }
    strQuoted += '"';
    return strQuoted;
}

void CCsvWriter::AddRecord(const std::vector<std::string>& vFields)
{
    for (size_t n = 0; n < vFields.size(); ++n)
    {
        if (n > 0)
            m_strText += ',';
        m_strText += Field(vFields[n]);
    }
    m_strText += "\r\n";
}
