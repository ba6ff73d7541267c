// CCsvImport: brings the records of one list (members, opponents, referees
// or fixtures) in from a spreadsheet's CSV file, the program's own or
// another program's. Prepare reads the file, finds its header (the first
// line that names at least two fields; title lines above it are skipped and
// said so), matches the header's columns to the record's fields by their
// names and the other names programs give them ("Mobile", "E-mail 1 -
// Value", "Given Name"...), joins an address split over columns ("Address
// 1", "Town", "Postcode"...) into the address on lines, turns each line into
// a row as it will be stored and refuses, with its line and a reason, every
// line the record sheet would refuse and every record the club or the file
// already holds. A column no name is known for can be pointed at a field by
// hand (MapColumn); the choices are a text the caller can keep for the next
// file with the same header. Nothing in the club changes until Apply adds
// the good rows as one change. The import owns the file's records and the
// rows it prepared until Apply hands them to the table; the club is the
// caller's.
#pragma once

#include "sash/core/CsvReader.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class CDate;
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
    // column nothing fills, and strNote says why ("unknown column",
    // "another column fills Name", "balances come from the balance sheet").
    struct Match
    {
        std::string strHeader;
        std::string strField;
        std::string strNote;
        bool bUnknown = false;   // no name of a field; MapColumn can point it at one
        bool bByHand = false;    // MapColumn chose what it fills
    };

    struct Refusal
    {
        int nLine;
        std::string strReason;   // the program's text (UTF-8)
    };

    // The text MapColumn takes for a column that fills nothing.
    static constexpr const char* IGNORE = "(ignore)";

    CCsvImport(CTBKDB& rDB, Kind eKind);
    ~CCsvImport();

    // "members", "opponents", "referees" or "fixtures"; false for any other.
    static bool ParseKind(const char* pszName, Kind& reKind);
    // The plural noun of the kind ("members").
    static const char* KindName(Kind eKind);
    // The day of a date read from a file, when it is a real day that a date
    // column holds (CDate::Min to Max); false for any other.
    static bool DayOf(int nDay, int nMonth, int nYear, CDate& roDate);

    // Reads the file's bytes and prepares its rows. False when the file
    // itself cannot be taken (no header, a quote left open, no line near the
    // top that names a field); Error() says why.
    bool Prepare(std::string_view svBytes);

    Kind TheKind() const { return m_eKind; }
    const std::string& Error() const { return m_strError; }
    const std::vector<Match>& Columns() const { return m_vMatches; }
    const std::vector<Refusal>& Refusals() const { return m_vRefusals; }
    int GoodCount() const { return static_cast<int>(m_vGood.size()); }
    // The header's line, from 1; the lines above it were skipped.
    int HeaderLine() const { return m_nHeaderLine; }
    // "Line 1 above the header was skipped." or "Lines 1 to 3 ..."; empty
    // when the header is the first line.
    std::string SkippedNote() const;

    // What a column can be pointed at by hand: IGNORE, then the title of
    // every field of the kind.
    std::vector<std::string> FieldChoices() const;
    // Points column nColumn at the field titled strField (IGNORE: at
    // nothing) and prepares the rows again; the field's other column, if
    // any, then fills nothing. False for a column or a title there is not.
    bool MapColumn(int nColumn, const std::string& strField);
    // The choices made by hand, as a text ("3=E-mail;5=(ignore)"), and
    // that text taken back (for the same header; a part that fits no column
    // or field is passed over). Empty when none was made.
    std::string Mapping() const;
    void ApplyMapping(const std::string& strMapping);
    // A name for the header's shape, under which its mapping can be kept:
    // the kind and a hash of the header's column names.
    std::string HeaderKey() const;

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
    // How the columns were matched, a line each, for a terminal.
    static std::string ColumnsText(const std::vector<Match>& vMatches);

    struct Field;   // one field a column can fill (the kind's table)

private:
    struct Prepared
    {
        std::unique_ptr<CRow> pRow;
        int nLine;
    };

    // The fields a column of this kind can fill, by name or by hand.
    std::vector<const Field*> Candidates() const;
    // The field a header names, or null.
    const Field* Named(const std::string& strHeader) const;
    // The fields the preview shows, an address from parts as one.
    std::vector<const Field*> PreviewFields() const;
    // How many fields the line's texts name.
    int NamedFields(const std::vector<std::string>& vHeader) const;
    void MatchHeader();
    void PrepareRows();
    void PrepareRecord(const CCsvReader::Record& rRecord);
    bool Store(const Field& rField, const std::string& strValue, CRow& rRow, std::string& rstrReason) const;
    std::string Key(const CRow& rRow) const;
    bool KeyInClub(const CRow& rRow) const;
    std::string Describe(const CRow& rRow) const;
    void Refuse(int nLine, const std::string& strReason);

    CTBKDB& m_rDB;
    Kind m_eKind;
    CTable& m_rTable;                             // the table the rows go to
    std::vector<CCsvReader::Record> m_vRecords;   // the file's lines after the header
    std::vector<std::string> m_vHeader;           // the header's texts
    int m_nHeaderLine = 0;
    std::map<int, const Field*> m_mapByHand;     // column -> field chosen by hand (null: nothing)
    std::vector<const Field*> m_vColumnFields;   // per file column: what it fills, or null
    std::vector<Match> m_vMatches;
    std::vector<Refusal> m_vRefusals;
    std::vector<Prepared> m_vGood;
    std::unordered_map<std::string, int> m_mapSeen;   // the keys of good rows and their lines
    std::unordered_set<std::string> m_setInClub;      // fixtures: the keys of the club's
    std::string m_strError;
};
