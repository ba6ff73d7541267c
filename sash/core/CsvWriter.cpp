/*
 * Builds a CSV file in memory, starting from the byte-order mark and appending one record at a
 * time. AddSheet turns the titles and rows into lists of strings for AddRecord, which passes each
 * one through Field. Field guards first and quotes second, so the quotes enclose the apostrophe.
 * Unguarded undoes only the guard, and shares NeedsGuard with Field so that the two agree on which
 * texts carry one.
 */
#include "sash/core/CsvWriter.h"

#include "sash/core/Sheet.h"

#include <algorithm>
#include <cctype>

namespace
{
constexpr std::string_view UTF8_BOM = "\xEF\xBB\xBF";
constexpr std::string_view FORMULA_STARTS = "=+-@\t\r";
constexpr char GUARD_MARK = '\'';

bool NeedsQuotes(std::string_view sv)
{
    if (sv.empty())
        return false;
    if (sv.front() == ' ' || sv.back() == ' ' || sv.front() == '\t' || sv.back() == '\t')
        return true;
    return sv.find_first_of(",;\"\r\n") != std::string_view::npos;
}

// "-16.00", "12", "-3": what the program writes for amounts and counts, and
// what a spreadsheet should go on reading as a number.
bool IsPlainNumber(std::string_view sv)
{
    // One minus is allowed; "-" alone then fails because its whole part is empty, and "+5" fails
    // on its plus.
    if (!sv.empty() && sv.front() == '-')
        sv.remove_prefix(1);
    const size_t nPoint = sv.find('.');
    const std::string_view svWhole = sv.substr(0, nPoint);
    const std::string_view svFraction = nPoint == std::string_view::npos ? std::string_view() : sv.substr(nPoint + 1);
    auto bDigits = [](std::string_view s) {
        for (const char c : s)
            if (!std::isdigit(static_cast<unsigned char>(c)))
                return false;
        return !s.empty();
    };
    // With a point, digits are needed on both sides: "5." and ".5" fail, and "1.2.3" fails because
    // its fraction is "2.3".
    return bDigits(svWhole) && (nPoint == std::string_view::npos || bDigits(svFraction));
}

// A text a spreadsheet would evaluate, behind any number of apostrophes: the
// texts Field guards.
bool NeedsGuard(std::string_view sv)
{
    // A text of apostrophes only gives npos, which is capped to its size, so nothing is left and
    // no guard is needed.
    const size_t nMarks = std::min(sv.find_first_not_of(GUARD_MARK), sv.size());
    sv.remove_prefix(nMarks);
    return !sv.empty() && FORMULA_STARTS.find(sv.front()) != std::string_view::npos && !IsPlainNumber(sv);
}
}   // namespace

CCsvWriter::CCsvWriter() : m_strText(UTF8_BOM)
{
}

std::string_view CCsvWriter::Unguarded(std::string_view svField)
{
    // Judges what follows the first apostrophe: "''=x" gives "'=x", while "'tis" and "'-3" keep
    // theirs.
    if (!svField.empty() && svField.front() == GUARD_MARK && NeedsGuard(svField.substr(1)))
        svField.remove_prefix(1);
    return svField;
}

std::string CCsvWriter::Field(std::string_view svField)
{
    std::string strField(svField);
    if (NeedsGuard(svField))
        strField.insert(strField.begin(), GUARD_MARK);
    if (!NeedsQuotes(strField))
        return strField;
    std::string strQuoted = "\"";
    for (const char c : strField)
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

void CCsvWriter::AddSheet(const CSheet& rSheet)
{
    std::vector<std::string> vFields;
    for (const CSheet::Column& rColumn : rSheet.Columns())
        vFields.push_back(rColumn.strTitle);
    AddRecord(vFields);
    for (const CSheet::Cells& vRow : rSheet.Rows())
    {
        vFields.clear();
        for (const CSheet::Cell& rCell : vRow)
            vFields.push_back(CSheet::CsvText(rCell));
        AddRecord(vFields);
    }
}
