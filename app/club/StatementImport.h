// CStatementImport: a bank statement brought into a transactional account,
// the one engine of the account sheet, the accounts list and pitchlore-cli.
// Prepare reads a spreadsheet's CSV file (the CSV import's reader), finds
// its header (above it a bank's title lines are skipped), matches the
// columns by their names (the date; the description, details or payee; the
// reference; one signed amount, or separate paid-in and paid-out (credit and
// debit) columns; the balance, read and checked when there is one), and
// reads each line's day (day/month/year or year-month-day, a month by name
// too) and amount ("£1,250.00", "-45.00", "(45.00)"). A line that cannot be
// read is refused with its reason. A line the account holds already (the
// same day, amount and description) is skipped and said so, and the
// account's line marked cleared: each account line matches one statement
// line at most, so two like lines of one statement are both kept when the
// account holds one (two payments of one amount on one day are common). The
// statement's closing balance, where it has one, is compared with the
// account's cleared balance after the import. Nothing changes until the
// caller applies what was prepared: the kept lines added as cleared, the
// matched lines cleared. Holds copies of everything it read.
#pragma once

#include "app/club/CsvImport.h"
#include "sash/core/CsvReader.h"
#include "sash/core/Date.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CStatementImport
{
public:
    // A transaction as the matching sees it, of the account or of the
    // statement.
    struct Line
    {
        CDate oDate;
        std::string strDescription;   // the program's text
        std::string strReference;
        int nAmount = 0;   // pence: paid in above zero, paid out below
        bool bCleared = false;
        int nLine = 0;   // the statement's line (from 1); 0 for the account's
    };

    // One column of the file and what it is read as ("Date", "Paid in"), or
    // why it is not (strField empty), as the CSV import has it.
    using Match = CCsvImport::Match;
    // A line not added, with its reason ("Line 7: there is no amount.").
    using Refusal = CCsvImport::Refusal;

    // The longest description and reference an account's line holds.
    static constexpr int DESCRIPTION_LENGTH = 100;
    static constexpr int REFERENCE_LENGTH = 30;

    // Reads the file's bytes against the lines the account holds. False when
    // the file itself cannot be taken (a quote left open, no header naming
    // a date and an amount); Error() says why.
    bool Prepare(std::string_view svBytes, const std::vector<Line>& vAccount);

    const std::string& Error() const { return m_strError; }
    const std::vector<Match>& Columns() const { return m_vMatches; }
    // The lines above the header, skipped ("Lines 1 to 3 ... were skipped"),
    // or empty.
    const std::string& TitleNote() const { return m_strTitleNote; }
    // Refused and skipped lines, in the file's order.
    const std::vector<Refusal>& Refusals() const { return m_vRefusals; }
    int RefusedCount() const { return m_nRefused; }
    int SkippedCount() const { return static_cast<int>(m_vMatched.size()); }
    // What the balance column says against the amounts ("Line 9: the
    // balance ... does not follow ..."), in date order.
    const std::vector<std::string>& BalanceFaults() const { return m_vBalanceFaults; }

    // The lines to add, by date (and the file's order within a day), each
    // cleared.
    const std::vector<Line>& Kept() const { return m_vKept; }
    // The account lines (indexes into the lines Prepare was given) the
    // statement shows and that are not yet cleared.
    const std::vector<int>& ToClear() const { return m_vToClear; }

    // The statement's balance after its last line, when it has a balance
    // column.
    const std::optional<int64_t>& ClosingBalance() const { return m_oClosing; }
    // The account's cleared balance once the import is applied.
    int64_t ClearedBalance() const { return m_nCleared; }
    // The closing balance less the cleared balance, when there is a closing
    // balance: 0 when the account agrees with the bank.
    std::optional<int64_t> Difference() const;

    // "12 lines to add, 1 already in the account, 2 refused."
    std::string Summary() const;
    // "The statement's closing balance is ...; the account's cleared
    // balance after the import is ...: a difference of ...", or that the
    // file has no balance column.
    std::string BalanceText() const;
    // The whole preview as text, for a terminal: columns, title lines,
    // refusals, balance faults, the first nRows lines to add and the
    // balances.
    std::string Report(int nRows) const;

    // The preview's headings and a kept line's cells, as the account sheet
    // shows them.
    static std::vector<std::string> PreviewHeaders();
    std::vector<std::string> PreviewCells(int nKept) const;

    // Reads a day as a bank writes it: "2025-09-03", "03/09/2025", "3/9/25",
    // "03.09.2025", "03-Sep-2025", "3 September 2025". False for anything
    // else or a day outside what a date column holds.
    static bool ParseDay(std::string_view svText, CDate& roDate);

    enum class Field;   // what a column of the file is read as

private:
    struct Read;   // a line read from the file

    // The first record near the top that names a date and an amount.
    static bool FindHeader(const std::vector<CCsvReader::Record>& vRecords, size_t& rnHeader);
    void MatchHeader(const std::vector<std::string>& vHeader);
    bool ReadLine(int nLine, const std::vector<std::string>& vFields, Read& rRead);
    void MatchAccount(std::vector<Read>& vRead, const std::vector<Line>& vAccount);
    void CheckBalances(const std::vector<Read>& vRead);
    void Refuse(int nLine, const std::string& strReason);

    std::vector<int> m_vColumnFields;   // per file column: the Field it is read as, as int, or -1
    std::vector<Match> m_vMatches;
    std::string m_strTitleNote;
    std::vector<Refusal> m_vRefusals;
    int m_nRefused = 0;
    std::vector<int> m_vMatched;   // account lines the statement shows
    std::vector<std::string> m_vBalanceFaults;
    std::vector<Line> m_vKept;
    std::vector<int> m_vToClear;
    std::optional<int64_t> m_oClosing;
    int64_t m_nCleared = 0;
    std::string m_strError;
};
