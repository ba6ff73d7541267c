/*
 * Reads a workbook by running a Python script through the shell and parsing what it prints. Each
 * line is a record of tab-separated fields, the first naming its kind; a "sheet" record starts a
 * sheet and the records after it fill that sheet. When the command's status is not 0, its output
 * becomes the error text and no sheets are returned.
 */
#include "support/XlsxReader.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace
{
constexpr const char* PYTHON = "/usr/bin/python3";

// What the command writes on standard output and its exit status.
int Run(const std::string& strCommand, std::string& rstrOut)
{
    rstrOut.clear();
    FILE* pPipe = popen(strCommand.c_str(), "r");
    if (pPipe == nullptr)
        return -1;
    char acBuffer[4096];
    size_t nRead;
    while ((nRead = fread(acBuffer, 1, sizeof(acBuffer), pPipe)) > 0)
        rstrOut.append(acBuffer, nRead);
    // A wait status, not the bare exit code: on Linux an exit with 1 comes back as 256, so callers
    // only compare it with 0.
    return pclose(pPipe);
}

// Makes the text one shell word in single quotes. A quote inside closes the string, adds an
// escaped quote and opens it again: it's becomes 'it'\''s'.
std::string Quoted(const std::string& strText)
{
    std::string strQuoted = "'";
    for (const char c : strText)
        strQuoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return strQuoted + "'";
}

// Works in one pass from the left, so an escaped backslash followed by n gives a backslash and an
// n, not a line break. A lone backslash at the end stays.
std::string Unescaped(const std::string& strText)
{
    std::string strOut;
    for (size_t n = 0; n < strText.size(); ++n)
    {
        if (strText[n] != '\\' || n + 1 == strText.size())
        {
            strOut += strText[n];
            continue;
        }
        const char c = strText[++n];
        strOut += c == 'n' ? '\n' : c == 't' ? '\t' : c == 'r' ? '\r' : c;
    }
    return strOut;
}

// Empty fields are kept, so the counts Read checks hold for cells without a value; an empty line
// gives one empty field, which makes v[0] valid for every line.
std::vector<std::string> Fields(const std::string& strLine)
{
    std::vector<std::string> vFields;
    size_t nStart = 0;
    for (size_t nTab = strLine.find('\t'); nTab != std::string::npos; nTab = strLine.find('\t', nStart))
    {
        vFields.push_back(strLine.substr(nStart, nTab - nStart));
        nStart = nTab + 1;
    }
    vFields.push_back(strLine.substr(nStart));
    return vFields;
}
}   // namespace

const XlsxCell& XlsxSheet::At(int nRow, int nColumn) const
{
    // Static, so that the reference returned outlives the call.
    static const XlsxCell s_oEmpty;
    if (nRow < 1 || nRow > static_cast<int>(vRows.size()))
        return s_oEmpty;
    const std::vector<XlsxCell>& vRow = vRows[static_cast<size_t>(nRow - 1)];
    return (nColumn < 1 || nColumn > static_cast<int>(vRow.size())) ? s_oEmpty : vRow[static_cast<size_t>(nColumn - 1)];
}

std::string CXlsxReader::Missing()
{
    std::string strOut;
    if (Run(std::string(PYTHON) + " -c 'import openpyxl' 2>/dev/null", strOut) != 0)
        return std::string(PYTHON) + " cannot import openpyxl (Debian's python3-openpyxl)";
    return std::string();
}

std::vector<XlsxSheet> CXlsxReader::Read(const std::string& strPath, std::string* pstrError)
{
    std::string strOut;
    const std::string strCommand =
        std::string(PYTHON) + " " + Quoted(PITCHLORE_READ_XLSX_PY) + " " + Quoted(strPath) + " 2>&1";
    std::vector<XlsxSheet> vSheets;
    if (Run(strCommand, strOut) != 0)
    {
        if (pstrError != nullptr)
            *pstrError = strOut;
        return vSheets;
    }
    std::istringstream oLines(strOut);
    for (std::string strLine; std::getline(oLines, strLine);)
    {
        const std::vector<std::string> v = Fields(strLine);
        if (v[0] == "sheet" && v.size() == 2)
            vSheets.push_back({Unescaped(v[1]), "", "", {}, {}});
        else if (vSheets.empty())
            continue;
        else if (v[0] == "freeze" && v.size() == 2)
            vSheets.back().strFreeze = v[1];
        else if (v[0] == "filter" && v.size() == 2)
            vSheets.back().strFilter = v[1];
        else if (v[0] == "width" && v.size() == 3)
            vSheets.back().mapWidths[v[1]] = std::atof(v[2].c_str());
        else if (v[0] == "cell" && v.size() == 7)
        {
            const size_t nRow = static_cast<size_t>(std::atoi(v[1].c_str()));
            const size_t nColumn = static_cast<size_t>(std::atoi(v[2].c_str()));
            std::vector<std::vector<XlsxCell>>& vRows = vSheets.back().vRows;
            if (nRow < 1 || nColumn < 1)
                continue;
            // Rows grow only as cells arrive, so they may differ in length; At covers the gaps.
            if (vRows.size() < nRow)
                vRows.resize(nRow);
            if (vRows[nRow - 1].size() < nColumn)
                vRows[nRow - 1].resize(nColumn);
            vRows[nRow - 1][nColumn - 1] = {v[3].empty() ? 'n' : v[3][0], v[4] == "1", Unescaped(v[5]),
                                            Unescaped(v[6])};
        }
    }
    return vSheets;
}
