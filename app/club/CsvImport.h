// CCsvImport: brings the records of one list (members, opponents, referees
// or fixtures) in from a spreadsheet's CSV file. Prepare reads the file,
// matches its header to the record's fields, turns each line into a row as
// it will be stored and refuses, with its line and a reason, every line the
// record sheet itself would refuse; nothing in the club changes until Apply
// adds the good rows as one change. The import owns the rows it prepared
// until Apply hands them to the table; the club is the caller's.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class CRow;
class CTable;
class CTBKDB;

class CCsvImport
{
public:
    enum class Kind
    {
        MEMBERS,
        OPPONENTS,
        REFEREES,
        FIXTURES
    };

    // One column of the file and the field it fills; strField is empty for a
    // column nothing is known for, and strNote says why a known one is not
    // taken ("duplicate", "balances come from the balance sheet").
    struct Match
    {
        std::string strHeader;
        std::string strField;
        std::string strNote;
    };

    struct Refusal
    {
        int nLine;
        std::string strReason;   // the program's text (UTF-8)
    };

    CCsvImport(CTBKDB& rDB, Kind eKind);
    ~CCsvImport();

    // "members", "opponents", "referees" or "fixtures"; false for any other.
    static bool ParseKind(const char* pszName, Kind& reKind);
    // The plural noun of the kind ("members").
    static const char* KindName(Kind eKind);

    // Reads the file's bytes and prepares its rows. False when the file
    // itself cannot be taken (no header, a quote left open, no column that
    // names a field); Error() says why.
    bool Prepare(std::string_view svBytes);

    Kind TheKind() const { return m_eKind; }
    const std::string& Error() const { return m_strError; }
    const std::vector<Match>& Columns() const { return m_vMatches; }
    const std::vector<Refusal>& Refusals() const { return m_vRefusals; }
    int GoodCount() const { return static_cast<int>(m_vGood.size()); }

    // The titles of the fields the file fills, and a prepared row's values
    // under them, as the record sheet would show them.
    std::vector<std::string> PreviewHeaders() const;
    std::vector<std::string> PreviewCells(int nRow) const;
    int PreviewLine(int nRow) const;

    // Adds every good row to its table with change tracking, each with its
    // new ID; returns how many. The prepared rows are gone afterwards.
    int Apply();

    // The whole preview as text, for a terminal: matching, refusals, and the
    // first nRows rows.
    std::string Report(int nRows) const;

    struct Field;   // one field a column can fill (the kind's table)

private:
    struct Prepared
    {
        std::unique_ptr<CRow> pRow;
        int nLine;
    };

    void MatchHeader(const std::vector<std::string>& vHeader);
    void PrepareRecord(int nLine, const std::vector<std::string>& vFields, std::optional<char32_t> oBadChar);
    bool Store(const Field& rField, const std::string& strValue, CRow& rRow, std::string& rstrReason) const;
    std::string Key(const CRow& rRow) const;
    bool KeyInClub(const CRow& rRow) const;
    std::string Describe(const CRow& rRow) const;
    void Refuse(int nLine, const std::string& strReason);

    CTBKDB& m_rDB;
    Kind m_eKind;
    CTable& m_rTable;                            // the table the rows go to
    std::vector<const Field*> m_vColumnFields;   // per file column: what it fills, or null
    std::vector<Match> m_vMatches;
    std::vector<Refusal> m_vRefusals;
    std::vector<Prepared> m_vGood;
    std::unordered_map<std::string, int> m_mapSeen;   // the keys of good rows and their lines
    std::string m_strError;
};
