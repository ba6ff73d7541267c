/*
 * Turns the bytes of a bank's CSV statement into lines to add to an account, and compares them
 * with the lines the account already holds. Prepare drives the work: it finds the header, gives
 * each column a meaning, reads the records, puts them in date order, matches them with the account
 * and checks the running balance. The steps share member lists, so MatchHeader has to run before
 * ReadLine, and MatchAccount before the cleared total is taken. The text methods at the end only
 * read what Prepare left behind.
 */
#include "app/club/StatementImport.h"

#include "app/club/Money.h"
#include "sash/core/CsvReader.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <map>
#include <tuple>

// ReadLine uses these values as indexes into an array sized by s_aFields, so they must run from 0
// without gaps and s_aFields needs a row for each: BALANCE is 6, and there are seven rows.
enum class CStatementImport::Field
{
    DATE,
    DESCRIPTION,
    REFERENCE,
    AMOUNT,
    PAID_IN,
    PAID_OUT,
    BALANCE
};

// A line with what is needed only while Prepare runs; just oLine goes on into m_vKept. oBalance
// stays empty when the cell is blank or cannot be read.
struct CStatementImport::Read
{
    Line oLine;
    std::optional<int64_t> oBalance;   // the balance column's, after the line
    bool bInAccount = false;           // the account holds it already
};

namespace
{
using Field = CStatementImport::Field;

// An alias with a capital, a blank or punctuation could never match, because a header is reduced
// to lower-case letters and digits before the comparison.
struct FieldName
{
    Field eField;
    const char* pszTitle;     // as the preview heads it
    const char* pszAliases;   // the header names, as HeaderKey makes them, '|' between
};

// What banks and their spreadsheets call the columns.
constexpr FieldName s_aFields[] = {
    {Field::DATE, "Date", "date|transactiondate|postingdate|posteddate|valuedate|bookingdate|transdate|dateposted"},
    {Field::DESCRIPTION, "Description",
     "description|details|payee|narrative|memo|transactiondescription|transactiondetails|particulars|name|"
     "payeepayer|counterparty"},
    {Field::REFERENCE, "Reference",
     "reference|ref|refno|chequenumber|chequeno|cheque|checknumber|transactionreference|paymentreference"},
    {Field::AMOUNT, "Amount", "amount|value|transactionamount|amountgbp|net|signedamount"},
    {Field::PAID_IN, "Paid in", "paidin|moneyin|in|credit|credits|creditamount|deposit|deposits|receipts"},
    {Field::PAID_OUT, "Paid out",
     "paidout|moneyout|out|debit|debits|debitamount|withdrawal|withdrawals|payments|payment"},
    {Field::BALANCE, "Balance", "balance|runningbalance|balancegbp|accountbalance"},
};

// How far down the file a header is looked for: below it, a title is no title.
constexpr size_t MAX_HEADER_RECORD = 10;

constexpr unsigned DAY_FORMAT = CDate::FMT_DAY | CDate::FMT_MONTH | CDate::FMT_LONG_YEAR;

constexpr const char* s_apszMonths[] = {"jan", "feb", "mar", "apr", "may", "jun",
                                        "jul", "aug", "sep", "oct", "nov", "dec"};

// A column's name as it is compared: its ASCII letters and digits in lower
// case ("Paid in (£)" is "paidin").
std::string HeaderKey(std::string_view sv)
{
    std::string strKey;
    for (const char c : sv)
    {
        const unsigned char u = static_cast<unsigned char>(c);
        // Bytes from 0x80 up are dropped, so every byte of a multi-byte "£" goes. The cast to
        // unsigned char matters too: isalnum is undefined for a negative char.
        if (u < 0x80 && std::isalnum(u))
            strKey += static_cast<char>(std::tolower(u));
    }
    return strKey;
}

// The whole key must equal an alias: "Paid in (£)" gives "paidin" and is found, "Paid into" gives
// "paidinto" and is not. The first row that has the alias wins, so an alias should stand in one
// row only. Null means the column is unknown; a blank header ends there too, as no alias is empty.
const FieldName* FieldOf(const std::string& strHeader)
{
    const std::string strKey = HeaderKey(strHeader);
    for (const FieldName& rName : s_aFields)
    {
        std::string_view svAliases = rName.pszAliases;
        for (size_t nStart = 0; nStart <= svAliases.size();)
        {
            // For the last alias find returns npos, and min turns that into the text's length;
            // nStart then becomes the length plus one, which ends the loop.
            const size_t nBar = std::min(svAliases.find('|', nStart), svAliases.size());
            if (svAliases.substr(nStart, nBar - nStart) == strKey)
                return &rName;
            nStart = nBar + 1;
        }
    }
    return nullptr;
}

std::string Trimmed(std::string_view sv)
{
    const size_t nFirst = sv.find_first_not_of(" \t");
    if (nFirst == std::string_view::npos)
        return std::string();
    return std::string(sv.substr(nFirst, sv.find_last_not_of(" \t") - nFirst + 1));
}

// One line of text: a line break in a quoted field becomes a blank.
std::string OneLine(std::string_view sv)
{
    // The ends are trimmed first, then each '\r' and '\n' becomes a blank of its own, so "\r\n"
    // inside a field leaves two. Comparable folds such runs when descriptions are compared.
    std::string str = Trimmed(sv);
    std::replace_if(str.begin(), str.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    return str;
}

// A description as two are compared: blanks at either end and between words
// do not count, nor the case of ASCII letters.
std::string Comparable(const std::string& str)
{
    std::string strOut;
    // A blank is held back until another character follows, so a run of them yields one: "Pitch
    // HIRE " becomes "pitch hire".
    bool bBlank = false;
    for (const char c : Trimmed(str))
    {
        if (c == ' ' || c == '\t')
        {
            bBlank = true;
            continue;
        }
        if (bBlank)
            strOut += ' ';
        bBlank = false;
        strOut += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return strOut;
}

std::string Quoted(const std::string& str)
{
    return "\"" + str + "\"";
}

std::string Pounds(int64_t nPence)
{
    // Sums are kept in 64 bits but Format takes an int, so a figure beyond the int range is shown
    // as the nearest amount that fits.
    return CMoney::Format(CMoney::Clamp(nPence)).c_str();
}

std::string DayText(const CDate& rDate)
{
    return rDate.Format(DAY_FORMAT).c_str();
}

std::string Plural(int n, const char* pszOne, const char* pszMany)
{
    return std::to_string(n) + " " + (n == 1 ? pszOne : pszMany);
}

// A month by its name or its first three letters; 0 for none.
int MonthNamed(const std::string& strText)
{
    // Only the first three letters are compared, in lower case, so "Sept" and "SEPTEMBER" both
    // give 9.
    std::string strLower;
    for (const char c : strText)
        strLower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (strLower.size() < 3)
        return 0;
    for (int n = 0; n < 12; ++n)
        if (strLower.compare(0, 3, s_apszMonths[n]) == 0)
            return n + 1;
    return 0;
}

bool AllDigits(const std::string& str)
{
    // The limit of four digits and the test for empty text are what let ParseDay call std::stoi
    // without it throwing.
    return !str.empty() && str.size() <= 4 &&
           std::all_of(str.begin(), str.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}
}   // namespace

// A first part of four digits means year, month, day; otherwise the day comes first, so
// "03/09/2025" is 3 September. The month may be a name only in the day-first form: "3 Sep 25"
// gives 3, 9 and 2025. A time after the date makes a fourth part or more, and the text is turned
// down.
bool CStatementImport::ParseDay(std::string_view svText, CDate& roDate)
{
    // Three parts between runs of '/', '.', '-' or blanks.
    std::vector<std::string> vParts(1);
    // A separator opens a new part only when the current one has text, so leading and repeated
    // separators add nothing: "3. Sep 2025" still has three parts.
    for (const char c : svText)
    {
        if (std::string_view("/.- \t").find(c) == std::string_view::npos)
            vParts.back() += c;
        else if (!vParts.back().empty())
            vParts.emplace_back();
    }
    // A separator at the end leaves an empty last part, which must not be counted. Empty text
    // loses its only part here and fails the count below.
    if (vParts.back().empty())
        vParts.pop_back();
    if (vParts.size() != 3)
        return false;
    int nDay = 0;
    int nMonth = 0;
    int nYear = 0;
    if (AllDigits(vParts[0]) && vParts[0].size() == 4)
    {
        if (!AllDigits(vParts[1]) || !AllDigits(vParts[2]) || vParts[1].size() > 2 || vParts[2].size() > 2)
            return false;
        nYear = std::stoi(vParts[0]);
        nMonth = std::stoi(vParts[1]);
        nDay = std::stoi(vParts[2]);
    }
    else
    {
        if (!AllDigits(vParts[0]) || vParts[0].size() > 2 || !AllDigits(vParts[2]))
            return false;
        nDay = std::stoi(vParts[0]);
        nMonth = AllDigits(vParts[1]) && vParts[1].size() <= 2 ? std::stoi(vParts[1]) : MonthNamed(vParts[1]);
        const size_t nYearDigits = vParts[2].size();
        if (nYearDigits != 2 && nYearDigits != 4)
            return false;
        // Two digits are taken as 20xx, so "25" is 2025 and "99" is 2099. Years of one or three
        // digits were turned down above.
        nYear = std::stoi(vParts[2]) + (nYearDigits == 2 ? 2000 : 0);
    }
    // No ranges are checked here: a day of 31 in month 2, or month 0 from an unknown name, is
    // passed on and DayOf's answer is returned.
    return CCsvImport::DayOf(nDay, nMonth, nYear, roDate);
}

void CStatementImport::Refuse(int nLine, const std::string& strReason)
{
    // The number is stored beside the text so that Prepare can sort by it. MatchAccount also comes
    // through here, for lines that are skipped and not faulty.
    m_vRefusals.push_back({nLine, "Line " + std::to_string(nLine) + ": " + strReason});
}

// Starts from a fresh object, so nothing of an earlier file remains and the member lists that the
// steps append to are empty. False means that the file as a whole could not be used and m_strError
// says why; a bad record only adds a refusal, and the result is still true.
bool CStatementImport::Prepare(std::string_view svBytes, const std::vector<Line>& vAccount)
{
    *this = CStatementImport();
    CCsvReader::Result oRead = CCsvReader::Read(svBytes);
    if (!oRead.bOk)
    {
        m_strError = oRead.strError;
        return false;
    }
    // FindHeader writes nHeader only when it succeeds. If both readings fail, nHeader is set to
    // the number of records, which stands for "no header" in the test further down.
    size_t nHeader = 0;
    if (!FindHeader(oRead.vRecords, nHeader))
    {
        // A bank's title line may be split by the other separator than
        // its transactions are.
        CCsvReader::Result oOther = CCsvReader::Read(svBytes, oRead.cSeparator == ',' ? ';' : ',');
        if (oOther.bOk && FindHeader(oOther.vRecords, nHeader))
            oRead = std::move(oOther);
        else
            nHeader = oRead.vRecords.size();
    }
    if (nHeader == oRead.vRecords.size())
    {
        m_strError = "No line at the top of the file names both a date column and an amount column (an amount, or "
                     "paid in and paid out).";
        return false;
    }
    if (nHeader > 0)
        m_strTitleNote = (nHeader == 1 ? "Line 1" : "Lines 1 to " + std::to_string(oRead.vRecords[nHeader - 1].nLine)) +
                         " above the header " + (nHeader == 1 ? "was" : "were") + " skipped.";
    // Must come before the first ReadLine, which finds its cells through the column list made
    // here.
    MatchHeader(oRead.vRecords[nHeader].vFields);

    std::vector<Read> vRead;
    for (size_t n = nHeader + 1; n < oRead.vRecords.size(); ++n)
    {
        const CCsvReader::Record& rRecord = oRead.vRecords[n];
        // Such a record is refused whole, before its fields are looked at, and the rest of the
        // file is still read.
        if (rRecord.oBadChar)
        {
            char szCode[16];
            std::snprintf(szCode, sizeof(szCode), "U+%04X", static_cast<unsigned>(*rRecord.oBadChar));
            Refuse(rRecord.nLine, std::string("a character the program cannot store (") + szCode + ").");
            continue;
        }
        Read oLine;
        if (ReadLine(rRecord.nLine, rRecord.vFields, oLine))
            vRead.push_back(std::move(oLine));
    }
    // Counted now because MatchAccount adds its skipped lines to the same list, and those are not
    // refused lines.
    m_nRefused = static_cast<int>(m_vRefusals.size());

    // Banks list the newest first as often as the oldest: the lines are
    // taken by date, a day's in the order they happened.
    if (!vRead.empty() && vRead.back().oLine.oDate < vRead.front().oLine.oDate)
        std::reverse(vRead.begin(), vRead.end());
    // The sort has to be stable, as CheckBalances adds up line by line. With a file of 3 Sep B, 3
    // Sep A, 1 Sep C, the reversal gives C, A, B, and the sort leaves A before B. When the first
    // and last dates are equal, the file's order is kept.
    std::stable_sort(vRead.begin(), vRead.end(),
                     [](const Read& r1, const Read& r2) { return r1.oLine.oDate < r2.oLine.oDate; });

    // Both calls need the date order. The balance check takes in the lines the account already
    // has, since the bank's running balance counts them too.
    MatchAccount(vRead, vAccount);
    CheckBalances(vRead);
    // Adds up what will be cleared after the import, so m_vToClear must be filled by now. With
    // 100.00 cleared, a matched line of -20.00 to clear and a new line of 5.00, the total is 10000
    // - 2000 + 500 = 8500 pence.
    for (size_t n = 0; n < vAccount.size(); ++n)
        if (vAccount[n].bCleared || std::find(m_vToClear.begin(), m_vToClear.end(), n) != m_vToClear.end())
            m_nCleared += vAccount[n].nAmount;
    // A line on the bank's statement has been through the bank, so a new one is entered as
    // cleared. The kept lines stay in date order.
    for (const Read& rRead : vRead)
        if (!rRead.bInAccount)
        {
            m_vKept.push_back(rRead.oLine);
            m_vKept.back().bCleared = true;
            m_nCleared += rRead.oLine.nAmount;
        }
    // Refusals from reading come first in the list and those from matching after them, in date
    // order; this brings both into the order of the file.
    std::stable_sort(m_vRefusals.begin(), m_vRefusals.end(),
                     [](const Refusal& r1, const Refusal& r2) { return r1.nLine < r2.nLine; });
    return true;
}

// One record must name both a date and some amount, so a title line holding just the word "Date"
// does not pass; a balance column does not count as an amount. The first record that qualifies
// wins, and rnHeader is left alone when none does.
bool CStatementImport::FindHeader(const std::vector<CCsvReader::Record>& vRecords, size_t& rnHeader)
{
    for (size_t n = 0; n < std::min(vRecords.size(), MAX_HEADER_RECORD); ++n)
    {
        bool bDate = false;
        bool bAmount = false;
        for (const std::string& strHeader : vRecords[n].vFields)
            if (const FieldName* pName = FieldOf(strHeader))
            {
                bDate = bDate || pName->eField == Field::DATE;
                bAmount = bAmount || pName->eField == Field::AMOUNT || pName->eField == Field::PAID_IN ||
                          pName->eField == Field::PAID_OUT;
            }
        if (bDate && bAmount)
        {
            rnHeader = n;
            return true;
        }
    }
    return false;
}

// Adds one entry per header column to both lists, with -1 for an ignored one, so that index n is
// also the position of the cell in each record. Of two columns with the same meaning the left one
// is used.
void CStatementImport::MatchHeader(const std::vector<std::string>& vHeader)
{
    // Looks only at the columns already handled, which is how a later duplicate is told from the
    // first.
    const auto Has = [this](Field eField) {
        return std::find(m_vColumnFields.begin(), m_vColumnFields.end(), static_cast<int>(eField)) !=
               m_vColumnFields.end();
    };
    // This needs a pass of its own, because an Amount column may stand to the right of the others:
    // in "Date, Paid in, Amount" the "Paid in" column is already to be ignored when it is reached.
    bool bSigned = false;
    for (const std::string& strHeader : vHeader)
        if (const FieldName* pName = FieldOf(strHeader))
            bSigned = bSigned || pName->eField == Field::AMOUNT;
    for (const std::string& strHeader : vHeader)
    {
        const FieldName* pName = FieldOf(strHeader);
        Match oMatch{strHeader, std::string(), std::string()};
        int nField = -1;
        if (pName == nullptr)
            oMatch.strNote = "ignored: unknown column";
        else if (Has(pName->eField))
            oMatch.strNote = std::string("ignored: another column gives the ") + pName->pszTitle;
        else if (bSigned && (pName->eField == Field::PAID_IN || pName->eField == Field::PAID_OUT))
            oMatch.strNote = "ignored: the Amount column gives the amounts";
        else
        {
            oMatch.strField = pName->pszTitle;
            nField = static_cast<int>(pName->eField);
            if (pName->eField == Field::BALANCE)
                oMatch.strNote = "checked, not stored";
        }
        m_vColumnFields.push_back(nField);
        m_vMatches.push_back(std::move(oMatch));
    }
}

// Fills rRead and returns true, or records one refusal with the first reason found and returns
// false. A faulty balance does not refuse the line.
bool CStatementImport::ReadLine(int nLine, const std::vector<std::string>& vFields, Read& rRead)
{
    // No value means the file lacks the column; an empty string means the cell is blank or the
    // record is too short to reach it. The choice between the Amount column and the paid in and
    // out pair rests on this difference.
    std::optional<std::string> aTexts[std::size(s_aFields)];   // by Field, for the columns the file has
    for (size_t n = 0; n < m_vColumnFields.size(); ++n)
        if (m_vColumnFields[n] >= 0)
            aTexts[m_vColumnFields[n]] = n < vFields.size() ? OneLine(vFields[n]) : std::string();
    // For callers that need not tell a missing column from a blank cell: both give an empty
    // string.
    const auto Text = [&aTexts](Field eField) { return aTexts[static_cast<int>(eField)].value_or(std::string()); };
    const auto Amount = [&](Field eField, int& rnPence) {
        if (CMoney::ParseWritten(Text(eField), rnPence))
            return true;
        Refuse(nLine, Quoted(Text(eField)) + " is not an amount.");
        return false;
    };

    Line& rLine = rRead.oLine;
    rLine.nLine = nLine;
    if (Text(Field::DATE).empty())
    {
        Refuse(nLine, "there is no date.");
        return false;
    }
    if (!ParseDay(Text(Field::DATE), rLine.oDate))
    {
        Refuse(nLine, Quoted(Text(Field::DATE)) + " is not a date (write it as 2025-09-03 or 03/09/2025).");
        return false;
    }
    rLine.strDescription = Text(Field::DESCRIPTION);
    rLine.strReference = Text(Field::REFERENCE);
    // Text that is too long refuses the line and is never cut to fit.
    if (static_cast<int>(rLine.strDescription.size()) > DESCRIPTION_LENGTH)
    {
        Refuse(nLine, "the description is longer than its " + std::to_string(DESCRIPTION_LENGTH) + " characters.");
        return false;
    }
    if (static_cast<int>(rLine.strReference.size()) > REFERENCE_LENGTH)
    {
        Refuse(nLine, "the reference is longer than its " + std::to_string(REFERENCE_LENGTH) + " characters.");
        return false;
    }

    // Asks whether the column exists, not whether the cell has text, so a blank Amount cell
    // refuses the line. MatchHeader has ignored any paid in and paid out columns in this case.
    if (aTexts[static_cast<int>(Field::AMOUNT)])
    {
        if (Text(Field::AMOUNT).empty())
        {
            Refuse(nLine, "there is no amount.");
            return false;
        }
        if (!Amount(Field::AMOUNT, rLine.nAmount))
            return false;
    }
    else
    {
        const bool bIn = !Text(Field::PAID_IN).empty();
        const bool bOut = !Text(Field::PAID_OUT).empty();
        int nIn = 0;
        int nOut = 0;
        if (!bIn && !bOut)
        {
            Refuse(nLine, "there is no amount.");
            return false;
        }
        // Only cells with text are parsed, so a blank on one side is no fault.
        if ((bIn && !Amount(Field::PAID_IN, nIn)) || (bOut && !Amount(Field::PAID_OUT, nOut)))
            return false;
        // Compares values and not texts, since a bank may write "0.00" on the unused side: "0.00"
        // in and "25.00" out gives -2500, and so does "-25.00" out. Only a value of zero or more
        // is negated below, so the sign change cannot overflow.
        if (nIn != 0 && nOut != 0)
        {
            Refuse(nLine, "it has both an amount paid in and an amount paid out.");
            return false;
        }
        // Some banks write what was paid out with a minus, some without.
        rLine.nAmount = nIn != 0 ? nIn : (nOut < 0 ? nOut : -nOut);
    }

    // A balance that cannot be read is noted and oBalance stays empty; the line itself is still
    // imported.
    const std::string strBalance = Text(Field::BALANCE);
    int nBalance = 0;
    if (!strBalance.empty() && CMoney::ParseWritten(strBalance, nBalance))
        rRead.oBalance = nBalance;
    else if (!strBalance.empty())
        m_vBalanceFaults.push_back("Line " + std::to_string(nLine) + ": " + Quoted(strBalance) +
                                   " is not a balance; it is not checked.");
    return true;
}

// Pairs each line of the file with at most one line of the account. If the file has two equal
// payments on a day and the account has one, the first is skipped and the second is added. The
// reference is not part of the key, so a different reference does not prevent a match.
void CStatementImport::MatchAccount(std::vector<Read>& vRead, const std::vector<Line>& vAccount)
{
    // The account's lines by day, amount and description, each to be matched once.
    using Key = std::tuple<int32_t, int, std::string>;
    // The indexes under a key are in ascending order, as they are added in the account's order.
    std::map<Key, std::vector<int>> mapAccount;
    for (size_t n = 0; n < vAccount.size(); ++n)
    {
        const Line& rLine = vAccount[n];
        mapAccount[{rLine.oDate.Value(), rLine.nAmount, Comparable(rLine.strDescription)}].push_back(
            static_cast<int>(n));
    }
    for (Read& rRead : vRead)
    {
        const Line& rLine = rRead.oLine;
        const auto it = mapAccount.find({rLine.oDate.Value(), rLine.nAmount, Comparable(rLine.strDescription)});
        // A key whose lines have all been used stays in the map with an empty list, so both tests
        // are needed before front().
        if (it == mapAccount.end() || it->second.empty())
            continue;
        const int nAccount = it->second.front();
        it->second.erase(it->second.begin());
        rRead.bInAccount = true;
        // The numbers in m_vMatched and m_vToClear are positions in the caller's vAccount, and
        // mean something only while that list keeps its order.
        m_vMatched.push_back(nAccount);
        const bool bClear = !vAccount[nAccount].bCleared;
        if (bClear)
            m_vToClear.push_back(nAccount);
        Refuse(rLine.nLine, "already in the account (" + DayText(rLine.oDate) + ", " +
                                Quoted(rLine.strDescription) + ", " + Pounds(rLine.nAmount) + "): skipped" +
                                (bClear ? ", and marked cleared." : "."));
    }
}

// Tests each stated balance against the one before it plus the line's amount: after 100.00, a line
// of -20.00 should state 80.00. Nothing is tested until a first balance is known, so the opening
// figure is taken as given.
void CStatementImport::CheckBalances(const std::vector<Read>& vRead)
{
    std::optional<int64_t> oRunning;   // the balance after the line before, when known
    for (const Read& rRead : vRead)
    {
        if (oRunning && rRead.oBalance && *oRunning + rRead.oLine.nAmount != *rRead.oBalance)
            m_vBalanceFaults.push_back("Line " + std::to_string(rRead.oLine.nLine) + ": the balance " +
                                       Pounds(*rRead.oBalance) + " is not the balance before it, " +
                                       Pounds(*oRunning) + ", with its amount, " + Pounds(rRead.oLine.nAmount) + ".");
        // The file's own figure takes over even after a fault, so one gap in the amounts is
        // reported once and not again on every later line. A line without a balance moves the
        // known one on by its amount.
        if (rRead.oBalance)
            oRunning = rRead.oBalance;
        else if (oRunning)
            *oRunning += rRead.oLine.nAmount;
    }
    // The closing balance stays empty when no line had a readable balance.
    m_oClosing = oRunning;
}

// No value means there is no closing balance to compare, which is not the same as 0, where both
// agree. The result is positive when the statement has more than the account: 9000 against 8500
// gives 500.
std::optional<int64_t> CStatementImport::Difference() const
{
    if (!m_oClosing)
        return std::nullopt;
    return *m_oClosing - m_nCleared;
}

std::string CStatementImport::Summary() const
{
    // The refused figure is the count taken before matching, so it can be smaller than the number
    // of reasons Report lists.
    return Plural(static_cast<int>(m_vKept.size()), "line", "lines") + " to add, " +
           std::to_string(SkippedCount()) + " already in the account, " + std::to_string(m_nRefused) + " refused.";
}

std::string CStatementImport::BalanceText() const
{
    const std::string strCleared = "£" + Pounds(m_nCleared);
    if (!m_oClosing)
        return "The file has no balance column: the account's cleared balance after the import is " + strCleared +
               ".";
    const int64_t nDifference = *m_oClosing - m_nCleared;
    return "The statement's closing balance is £" + Pounds(*m_oClosing) +
           "; the account's cleared balance after the import is " + strCleared +
           (nDifference == 0 ? ": they agree." : ": a difference of £" + Pounds(nDifference) + ".");
}

// The order must be that of PreviewCells, as Report pairs the two by position.
std::vector<std::string> CStatementImport::PreviewHeaders()
{
    return {"Date", "Description", "Reference", "£ Amount"};
}

std::vector<std::string> CStatementImport::PreviewCells(int nKept) const
{
    // An index out of range gives no cells at all, where a kept line gives four, some perhaps
    // empty.
    if (nKept < 0 || nKept >= static_cast<int>(m_vKept.size()))
        return {};
    const Line& rLine = m_vKept[nKept];
    return {DayText(rLine.oDate), rLine.strDescription, rLine.strReference, Pounds(rLine.nAmount)};
}

// nRows limits only the preview lines, and zero or less shows none; refusals and balance faults
// are listed in full.
std::string CStatementImport::Report(int nRows) const
{
    std::string str = CCsvImport::ColumnsText(m_vMatches);
    if (!m_strTitleNote.empty())
        str += m_strTitleNote + "\n";
    str += Summary() + "\n";
    for (const Refusal& rRefusal : m_vRefusals)
        str += "  " + rRefusal.strReason + "\n";
    for (const std::string& strFault : m_vBalanceFaults)
        str += "  " + strFault + "\n";
    const std::vector<std::string> vHeaders = PreviewHeaders();
    for (int n = 0; n < std::min(nRows, static_cast<int>(m_vKept.size())); ++n)
    {
        const std::vector<std::string> vCells = PreviewCells(n);
        // This is the line's number in the file, so the numbers need not rise: the kept lines are
        // in date order.
        str += "  line " + std::to_string(m_vKept[n].nLine) + ":";
        for (size_t i = 0; i < vCells.size(); ++i)
            if (!vCells[i].empty())
                str += " " + vHeaders[i] + "=" + Quoted(vCells[i]);
        str += "\n";
    }
    return str + BalanceText() + "\n";
}
