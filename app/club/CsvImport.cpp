#include "app/club/CsvImport.h"

#include "app/club/MemberCodes.h"
#include "app/club/TBKDB.h"
#include "quire/Field.h"
#include "quire/Row.h"
#include "quire/WhereCmp.h"
#include "quire/WhereExp.h"
#include "sash/core/CsvReader.h"
#include "sash/core/Date.h"
#include "sash/core/LocalCalendar.h"
#include "sash/core/Utf8.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <span>
#include <strings.h>

// How a column's text becomes a field's value.
enum class FieldKind
{
    TEXT,            // as it is, within the column's length
    BOOL,            // yes/no, true/false, 1/0
    NAME_REVERSED,   // "Surname, Forename" (or "Forename Surname") into two columns
    TEAM,            // a usual-team text
    POSITION,        // a usual-position text
    REASON,          // an unavailable reason's text
    AVAILABLE,       // yes/no, or the members list's reason text
    DATE,            // yyyy-mm-dd or day/month/year
    IGNORED          // known, and not taken
};

struct CCsvImport::Field
{
    const char* pszTitle;   // as the preview heads it
    FieldKind eKind;
    int nColumn;
    int nColumn2;             // NAME_REVERSED: the forename; AVAILABLE: the reason
    const char* pszAliases;   // the header names, folded (see Fold), '|' between
    const char* pszNote;      // IGNORED: why
};

namespace
{
using Field = CCsvImport::Field;

constexpr Field s_aMemberFields[] = {
    {"Forename", FieldKind::TEXT, CMembers::FORENAME, -1, "forename|first|firstname|givenname", nullptr},
    {"Surname", FieldKind::TEXT, CMembers::SURNAME, -1, "surname|last|lastname|familyname", nullptr},
    {"Name", FieldKind::NAME_REVERSED, CMembers::SURNAME, CMembers::FORENAME, "name|fullname|membername", nullptr},
    {"Phone #1", FieldKind::TEXT, CMembers::STD_PHONE, -1, "phone1|phone|stdphone|telephone|tel|homephone", nullptr},
    {"Phone #2", FieldKind::TEXT, CMembers::ALT_PHONE, -1, "phone2|altphone|mobile|mobilephone|workphone", nullptr},
    {"E-mail", FieldKind::TEXT, CMembers::EMAIL_ADDR, -1, "email|emailaddress|emailaddr|mail", nullptr},
    {"Address", FieldKind::TEXT, CMembers::POSTAL_ADDR, -1, "address|postaladdress|postaladdr", nullptr},
    {"Registered", FieldKind::BOOL, CMembers::IS_REGISTERED, -1, "registered|isregistered", nullptr},
    {"Senior", FieldKind::BOOL, CMembers::IS_SENIOR, -1, "senior|issenior", nullptr},
    {"Usual Team", FieldKind::TEAM, CMembers::USUAL_TEAM, -1, "usualteam|team", nullptr},
    {"Usual Position", FieldKind::POSITION, CMembers::USUAL_POSITION, -1, "usualposition|position", nullptr},
    {"Available", FieldKind::AVAILABLE, CMembers::IS_AVAILABLE, CMembers::UNAVAIL_REASON, "available|isavailable",
     nullptr},
    {"Reason", FieldKind::REASON, CMembers::UNAVAIL_REASON, -1, "unavailreason|reason|unavailablereason", nullptr},
    {"Notes", FieldKind::TEXT, CMembers::NOTES, -1, "notes", nullptr},
    {"Balance", FieldKind::IGNORED, CMembers::BALANCE, -1, "balance",
     "not imported: balances come from the balance sheet"},
};

constexpr Field s_aRefereeFields[] = {
    {"Forename", FieldKind::TEXT, CReferees::FORENAME, -1, "forename|first|firstname|givenname", nullptr},
    {"Surname", FieldKind::TEXT, CReferees::SURNAME, -1, "surname|last|lastname|familyname", nullptr},
    {"Name", FieldKind::NAME_REVERSED, CReferees::SURNAME, CReferees::FORENAME, "name|fullname|referee", nullptr},
    {"Phone #1", FieldKind::TEXT, CReferees::STD_PHONE, -1, "phone1|phone|stdphone|telephone|tel|homephone", nullptr},
    {"Phone #2", FieldKind::TEXT, CReferees::ALT_PHONE, -1, "phone2|altphone|mobile|mobilephone|workphone", nullptr},
    {"E-mail", FieldKind::TEXT, CReferees::EMAIL_ADDR, -1, "email|emailaddress|emailaddr|mail", nullptr},
    {"Address", FieldKind::TEXT, CReferees::POSTAL_ADDR, -1, "address|postaladdress|postaladdr", nullptr},
    {"Notes", FieldKind::TEXT, CReferees::NOTES, -1, "notes", nullptr},
};

constexpr Field s_aOpponentFields[] = {
    {"Name", FieldKind::TEXT, COpponents::NAME, -1, "name|club|clubname|opponent|opponents", nullptr},
    {"Ground", FieldKind::TEXT, COpponents::GROUND, -1, "ground|venue|pitch", nullptr},
    {"Colours", FieldKind::TEXT, COpponents::STD_COLOURS, -1, "colours|colors|stdcolours|standardcolours", nullptr},
    {"Alternate Colours", FieldKind::TEXT, COpponents::ALT_COLOURS, -1,
     "altcolours|alternatecolours|altcolors|alternatecolors|awaycolours", nullptr},
    {"Secretary", FieldKind::NAME_REVERSED, COpponents::SURNAME, COpponents::FORENAME, "secretary|secretaryname",
     nullptr},
    {"Secretary's Forename", FieldKind::TEXT, COpponents::FORENAME, -1, "secretaryforename|forename|firstname",
     nullptr},
    {"Secretary's Surname", FieldKind::TEXT, COpponents::SURNAME, -1, "secretarysurname|surname|lastname", nullptr},
    {"Phone #1", FieldKind::TEXT, COpponents::STD_PHONE, -1, "phone1|phone|stdphone|telephone|tel", nullptr},
    {"Phone #2", FieldKind::TEXT, COpponents::ALT_PHONE, -1, "phone2|altphone|mobile|mobilephone", nullptr},
    {"E-mail", FieldKind::TEXT, COpponents::EMAIL_ADDR, -1, "email|emailaddress|emailaddr|mail", nullptr},
    {"Address", FieldKind::TEXT, COpponents::POSTAL_ADDR, -1, "address|postaladdress|postaladdr", nullptr},
    {"Notes", FieldKind::TEXT, COpponents::NOTES, -1, "notes", nullptr},
};

constexpr Field s_aFixtureFields[] = {
    {"Date", FieldKind::DATE, CFixtures::DATE, -1, "date|matchdate|fixturedate", nullptr},
    {"Type", FieldKind::TEXT, CFixtures::TYPE, -1, "type|competition|matchtype", nullptr},
    {"Home Team", FieldKind::TEXT, CFixtures::HOME_TEAM, -1, "hometeam|home", nullptr},
    {"Away Team", FieldKind::TEXT, CFixtures::AWAY_TEAM, -1, "awayteam|away", nullptr},
    {"Referee", FieldKind::TEXT, CFixtures::REFEREE, -1, "referee|ref", nullptr},
    {"Result", FieldKind::TEXT, CFixtures::RESULT, -1, "result|score", nullptr},
    {"Notes", FieldKind::TEXT, CFixtures::NOTES, -1, "notes", nullptr},
};

std::span<const Field> FieldsOf(CCsvImport::Kind eKind)
{
    switch (eKind)
    {
    case CCsvImport::Kind::MEMBERS:
        return s_aMemberFields;
    case CCsvImport::Kind::OPPONENTS:
        return s_aOpponentFields;
    case CCsvImport::Kind::REFEREES:
        return s_aRefereeFields;
    case CCsvImport::Kind::FIXTURES:
        break;
    }
    return s_aFixtureFields;
}

CTable& TableOf(CTBKDB& rDB, CCsvImport::Kind eKind)
{
    switch (eKind)
    {
    case CCsvImport::Kind::MEMBERS:
        return rDB.m_oMembers;
    case CCsvImport::Kind::OPPONENTS:
        return rDB.m_oOpponents;
    case CCsvImport::Kind::REFEREES:
        return rDB.m_oReferees;
    case CCsvImport::Kind::FIXTURES:
        break;
    }
    return rDB.m_oFixtures;
}

// A header as it is compared: letters and digits only, in lower case, so that
// "E-mail", "e mail" and "EMAIL" are one name and "Phone #1" is "phone1".
std::string Fold(std::string_view sv)
{
    std::string str;
    for (const char c : sv)
        if (std::isalnum(static_cast<unsigned char>(c)))
            str += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return str;
}

bool HasAlias(const Field& rField, const std::string& strFolded)
{
    std::string_view sv = rField.pszAliases;
    while (!sv.empty())
    {
        const size_t nBar = sv.find('|');
        if (sv.substr(0, nBar) == strFolded)
            return true;
        if (nBar == std::string_view::npos)
            break;
        sv.remove_prefix(nBar + 1);
    }
    return false;
}

std::string Trim(const std::string& str)
{
    const size_t nFirst = str.find_first_not_of(" \t");
    if (nFirst == std::string::npos)
        return std::string();
    return str.substr(nFirst, str.find_last_not_of(" \t") - nFirst + 1);
}

bool EqualNoCase(const std::string& str, const char* psz)
{
    return strcasecmp(str.c_str(), psz) == 0;
}

// -1 when the text is none of the yes/no words.
int ParseYesNo(const std::string& str)
{
    for (const char* psz : {"yes", "y", "true", "1"})
        if (EqualNoCase(str, psz))
            return 1;
    for (const char* psz : {"no", "n", "false", "0"})
        if (EqualNoCase(str, psz))
            return 0;
    return -1;
}

int FindText(std::span<const char* const> vTexts, const std::string& str)
{
    for (size_t n = 0; n < vTexts.size(); ++n)
        if (EqualNoCase(str, vTexts[n]))
            return static_cast<int>(n);
    return -1;
}

// "yyyy-mm-dd" as the export writes it, or day/month/year with '/', '.' or
// '-' between and a two-digit year in this century.
bool ParseDate(const std::string& str, CDate& roDate)
{
    int aFields[3] = {0, 0, 0};
    int nFields = 0;
    size_t nStart = 0;
    std::vector<size_t> vLengths;
    for (size_t n = 0; n <= str.size(); ++n)
    {
        if (n < str.size() && std::isdigit(static_cast<unsigned char>(str[n])))
            continue;
        if (n < str.size() && std::strchr("/.-", str[n]) == nullptr)
            return false;
        if (n == nStart || n - nStart > 4 || nFields == 3)
            return false;
        aFields[nFields++] = std::atoi(str.substr(nStart, n - nStart).c_str());
        vLengths.push_back(n - nStart);
        nStart = n + 1;
    }
    if (nFields != 3)
        return false;
    int nDay = aFields[0], nMonth = aFields[1], nYear = aFields[2];
    if (vLengths[0] == 4)
    {
        nYear = aFields[0];
        nDay = aFields[2];
    }
    else if (vLengths[2] <= 2)
        nYear += 2000;
    else if (vLengths[2] != 4)
        return false;
    if (!CDate::IsValid(nDay, nMonth, nYear))
        return false;
    const CDate oDate(nDay, nMonth, nYear);
    if (oDate < CDate::Min() || oDate > CDate::Max())
        return false;
    roDate = oDate;
    return true;
}

// Multi-line texts keep the program's CR LF; a single-line one gets a blank
// for each line break.
std::string Lines(const std::string& str, bool bMultiLine)
{
    std::string strOut;
    for (size_t n = 0; n < str.size(); ++n)
    {
        const char c = str[n];
        if (c != '\r' && c != '\n')
        {
            strOut += c;
            continue;
        }
        if (c == '\r' && n + 1 < str.size() && str[n + 1] == '\n')
            ++n;
        strOut += bMultiLine ? "\r\n" : " ";
    }
    return strOut;
}

// The surname and forename columns of a member or a referee.
std::pair<int, int> NameColumns(CCsvImport::Kind eKind)
{
    if (eKind == CCsvImport::Kind::MEMBERS)
        return {CMembers::SURNAME, CMembers::FORENAME};
    return {CReferees::SURNAME, CReferees::FORENAME};
}

std::string Quoted(const std::string& str)
{
    return "\"" + str + "\"";
}

// A character by its code point, as "U+0141".
std::string CodePointName(char32_t cp)
{
    char sz[16];
    std::snprintf(sz, sizeof(sz), "U+%04X", static_cast<unsigned>(cp));
    return sz;
}
}   // namespace

CCsvImport::CCsvImport(CTBKDB& rDB, Kind eKind) : m_rDB(rDB), m_eKind(eKind), m_rTable(TableOf(rDB, eKind))
{
}

CCsvImport::~CCsvImport() = default;

bool CCsvImport::ParseKind(const char* pszName, Kind& reKind)
{
    for (const Kind eKind : {Kind::MEMBERS, Kind::OPPONENTS, Kind::REFEREES, Kind::FIXTURES})
        if (pszName != nullptr && std::strcmp(pszName, KindName(eKind)) == 0)
        {
            reKind = eKind;
            return true;
        }
    return false;
}

const char* CCsvImport::KindName(Kind eKind)
{
    switch (eKind)
    {
    case Kind::MEMBERS:
        return "members";
    case Kind::OPPONENTS:
        return "opponents";
    case Kind::REFEREES:
        return "referees";
    case Kind::FIXTURES:
        break;
    }
    return "fixtures";
}

bool CCsvImport::Prepare(std::string_view svBytes)
{
    m_vColumnFields.clear();
    m_vMatches.clear();
    m_vRefusals.clear();
    m_vGood.clear();
    m_mapSeen.clear();
    m_strError.clear();
    const CCsvReader::Result oRead = CCsvReader::Read(svBytes);
    if (!oRead.bOk)
    {
        m_strError = oRead.strError;
        return false;
    }
    if (oRead.vRecords.empty())
    {
        m_strError = "The file is empty: it needs a header line naming its columns.";
        return false;
    }
    MatchHeader(oRead.vRecords.front().vFields);
    if (std::none_of(m_vColumnFields.begin(), m_vColumnFields.end(),
                     [](const Field* p) { return p != nullptr && p->eKind != FieldKind::IGNORED; }))
    {
        m_strError = "No column of the header line names a field of the " + std::string(KindName(m_eKind)) + ".";
        return false;
    }
    for (size_t n = 1; n < oRead.vRecords.size(); ++n)
    {
        const CCsvReader::Record& rRecord = oRead.vRecords[n];
        PrepareRecord(rRecord.nLine, rRecord.vFields, rRecord.oBadChar);
    }
    return true;
}

void CCsvImport::MatchHeader(const std::vector<std::string>& vHeader)
{
    for (const std::string& strHeader : vHeader)
    {
        const std::string strFolded = Fold(strHeader);
        const Field* pFound = nullptr;
        for (const Field& rField : FieldsOf(m_eKind))
            if (HasAlias(rField, strFolded))
            {
                pFound = &rField;
                break;
            }
        Match oMatch{strHeader, std::string(), std::string()};
        const bool bTaken = std::find(m_vColumnFields.begin(), m_vColumnFields.end(), pFound) != m_vColumnFields.end();
        if (pFound != nullptr && bTaken)
        {
            oMatch.strNote = "ignored: another column fills " + std::string(pFound->pszTitle);
            pFound = nullptr;
        }
        else if (pFound != nullptr)
        {
            oMatch.strField = pFound->pszTitle;
            if (pFound->pszNote != nullptr)
                oMatch.strNote = pFound->pszNote;
        }
        else
            oMatch.strNote = "ignored: unknown column";
        m_vColumnFields.push_back(pFound);
        m_vMatches.push_back(std::move(oMatch));
    }
}

bool CCsvImport::Store(const Field& rField, const std::string& strValue, CRow& rRow, std::string& rstrReason) const
{
    CField& rTarget = rRow[rField.nColumn];
    switch (rField.eKind)
    {
    case FieldKind::TEXT:
    {
        const CColumn& rColumn = rTarget.Column();
        const std::string strText = Lines(strValue, rColumn.ColType() == QRCT_VARSTR);
        if (CUtf8::Length(strText) > rColumn.Length())
        {
            rstrReason = std::string(rField.pszTitle) + " is longer than its " + std::to_string(rColumn.Length()) +
                         " characters.";
            return false;
        }
        rTarget = strText.c_str();
        return true;
    }
    case FieldKind::NAME_REVERSED:
    {
        std::string strSurname = strValue;
        std::string strForename;
        const size_t nComma = strValue.find(',');
        const size_t nSpace = strValue.rfind(' ');
        if (nComma != std::string::npos)
        {
            strSurname = Trim(strValue.substr(0, nComma));
            strForename = Trim(strValue.substr(nComma + 1));
        }
        else if (nSpace != std::string::npos)
        {
            strForename = Trim(strValue.substr(0, nSpace));
            strSurname = Trim(strValue.substr(nSpace + 1));
        }
        const Field oSurname{rField.pszTitle, FieldKind::TEXT, rField.nColumn, -1, "", nullptr};
        const Field oForename{rField.pszTitle, FieldKind::TEXT, rField.nColumn2, -1, "", nullptr};
        return Store(oSurname, strSurname, rRow, rstrReason) && Store(oForename, strForename, rRow, rstrReason);
    }
    case FieldKind::BOOL:
    {
        if (strValue.empty())
            return true;
        const int nYes = ParseYesNo(strValue);
        if (nYes < 0)
        {
            rstrReason = Quoted(strValue) + " is not yes or no for " + rField.pszTitle + ".";
            return false;
        }
        rTarget = nYes == 1;
        return true;
    }
    case FieldKind::TEAM:
    case FieldKind::POSITION:
    case FieldKind::REASON:
    {
        if (strValue.empty())
            return true;
        const std::span<const char* const> vTexts = rField.eKind == FieldKind::TEAM       ? CMemberCodes::Teams()
                                                    : rField.eKind == FieldKind::POSITION ? CMemberCodes::Positions()
                                                                                          : CMemberCodes::Reasons();
        int nCode = FindText(vTexts, strValue);
        if (nCode < 0 && rField.eKind == FieldKind::REASON && EqualNoCase(strValue, "Unavailable"))
            nCode = 0;
        if (nCode < 0)
        {
            rstrReason = Quoted(strValue) + " is not a " + rField.pszTitle + " the member sheet offers.";
            return false;
        }
        rTarget = nCode;
        return true;
    }
    case FieldKind::AVAILABLE:
    {
        if (strValue.empty())
            return true;
        const int nYes = ParseYesNo(strValue);
        int nReason = nYes >= 0 ? 0 : FindText(CMemberCodes::Reasons(), strValue);
        if (nYes < 0 && EqualNoCase(strValue, "Unavailable"))
            nReason = 0;
        else if (nYes < 0 && nReason <= 0)
        {
            rstrReason = Quoted(strValue) + " is neither yes, no nor a reason for being unavailable.";
            return false;
        }
        rTarget = nYes == 1;
        rRow[rField.nColumn2] = nYes == 1 ? 0 : nReason;
        return true;
    }
    case FieldKind::DATE:
    {
        CDate oDate;
        if (!ParseDate(strValue, oDate))
        {
            rstrReason = Quoted(strValue) + " is not a date (write it as 2026-08-29 or 29/08/2026).";
            return false;
        }
        rTarget = static_cast<time_t>(CLocalCalendar::ToTimeValue(oDate));
        return true;
    }
    case FieldKind::IGNORED:
        break;
    }
    return true;
}

void CCsvImport::Refuse(int nLine, const std::string& strReason)
{
    m_vRefusals.push_back({nLine, "Line " + std::to_string(nLine) + ": " + strReason});
}

void CCsvImport::PrepareRecord(int nLine, const std::vector<std::string>& vFields, std::optional<char32_t> oBadChar)
{
    if (oBadChar)
    {
        Refuse(nLine, "a character the program cannot store (" + CodePointName(*oBadChar) + ").");   // a NUL
        return;
    }
    std::unique_ptr<CRow> pRow = m_rTable.CreateRow();
    for (size_t n = 0; n < m_vColumnFields.size(); ++n)
    {
        const Field* pField = m_vColumnFields[n];
        if (pField == nullptr)
            continue;
        std::string strReason;
        const std::string strValue = n < vFields.size() ? Trim(vFields[n]) : std::string();
        if (!Store(*pField, strValue, *pRow, strReason))
        {
            Refuse(nLine, strReason);
            return;
        }
    }
    const std::string strKey = Key(*pRow);
    if (m_eKind != Kind::FIXTURES && strKey.empty())
    {
        Refuse(nLine, m_eKind == Kind::OPPONENTS ? "there is no club name." : "there is no first or last name.");
        return;
    }
    if (KeyInClub(*pRow))
    {
        Refuse(nLine, Describe(*pRow) + " is already in the club.");
        return;
    }
    if (m_eKind != Kind::FIXTURES)
    {
        const auto [itSeen, bNew] = m_mapSeen.emplace(strKey, nLine);
        if (!bNew)
        {
            Refuse(nLine, Describe(*pRow) + " is on line " + std::to_string(itSeen->second) + " already.");
            return;
        }
    }
    m_vGood.push_back({std::move(pRow), nLine});
}

// What makes a record unique, as its sheet checks it: the club name of an
// opponent, the surname and forename of a member or referee.
std::string CCsvImport::Key(const CRow& rRow) const
{
    switch (m_eKind)
    {
    case Kind::OPPONENTS:
        return rRow[COpponents::NAME].GetString();
    case Kind::MEMBERS:
    case Kind::REFEREES:
    {
        const auto [nSurname, nForename] = NameColumns(m_eKind);
        const std::string strSurname = rRow[nSurname].GetString();
        const std::string strForename = rRow[nForename].GetString();
        return (strSurname.empty() && strForename.empty()) ? std::string() : strSurname + '\n' + strForename;
    }
    case Kind::FIXTURES:
        break;
    }
    return std::string();
}

bool CCsvImport::KeyInClub(const CRow& rRow) const
{
    if (m_eKind == Kind::FIXTURES)
        return false;
    if (m_eKind == Kind::OPPONENTS)
        return m_rTable.Exists(
            CWhereCmp(COpponents::NAME, CWhereCmp::EQUALS, CValue(rRow[COpponents::NAME].GetString())));
    const auto [nSurname, nForename] = NameColumns(m_eKind);
    const CWhereCmp oSurname(nSurname, CWhereCmp::EQUALS, CValue(rRow[nSurname].GetString()));
    const CWhereCmp oForename(nForename, CWhereCmp::EQUALS, CValue(rRow[nForename].GetString()));
    return m_rTable.Exists(oSurname && oForename);
}

std::string CCsvImport::Describe(const CRow& rRow) const
{
    switch (m_eKind)
    {
    case Kind::OPPONENTS:
        return "the club " + Quoted(rRow[COpponents::NAME].GetString());
    case Kind::MEMBERS:
    case Kind::REFEREES:
    {
        const auto [nSurname, nForename] = NameColumns(m_eKind);
        std::string strName = rRow[nForename].GetString();
        if (!strName.empty() && *rRow[nSurname].GetString() != '\0')
            strName += ' ';
        strName += rRow[nSurname].GetString();
        return (m_eKind == Kind::MEMBERS ? "a member named " : "a referee named ") + Quoted(strName);
    }
    case Kind::FIXTURES:
        break;
    }
    return "the fixture";
}

std::vector<std::string> CCsvImport::PreviewHeaders() const
{
    std::vector<std::string> vHeaders;
    for (const Field* pField : m_vColumnFields)
        if (pField != nullptr && pField->eKind != FieldKind::IGNORED)
            vHeaders.push_back(pField->pszTitle);
    return vHeaders;
}

std::vector<std::string> CCsvImport::PreviewCells(int nRow) const
{
    std::vector<std::string> vCells;
    if (nRow < 0 || nRow >= GoodCount())
        return vCells;
    const CRow& rRow = *m_vGood[nRow].pRow;
    for (const Field* pField : m_vColumnFields)
    {
        if (pField == nullptr || pField->eKind == FieldKind::IGNORED)
            continue;
        const CField& rValue = rRow[pField->nColumn];
        switch (pField->eKind)
        {
        case FieldKind::BOOL:
            vCells.push_back(rValue.GetBool() ? "Yes" : "No");
            break;
        case FieldKind::TEAM:
            vCells.push_back(CMemberCodes::Teams()[rValue.GetInt()]);
            break;
        case FieldKind::POSITION:
            vCells.push_back(CMemberCodes::Positions()[rValue.GetInt()]);
            break;
        case FieldKind::REASON:
            vCells.push_back(CMemberCodes::Reasons()[rValue.GetInt()]);
            break;
        case FieldKind::AVAILABLE:
            vCells.push_back(CMemberCodes::AvailableText(rValue.GetBool(), rRow[pField->nColumn2].GetInt()));
            break;
        case FieldKind::NAME_REVERSED:
        {
            std::string strName = rValue.GetString();
            const std::string strForename = rRow[pField->nColumn2].GetString();
            if (!strForename.empty())
                strName = strName.empty() ? strForename : strName + ", " + strForename;
            vCells.push_back(strName);
            break;
        }
        case FieldKind::DATE:
            vCells.push_back(CLocalCalendar::ToDate(static_cast<int32_t>(rValue.GetTimeT()))
                                 .Format(CDate::FMT_DAY | CDate::FMT_MONTH | CDate::FMT_LONG_YEAR)
                                 .c_str());
            break;
        default:
            vCells.push_back(rValue.GetString());
            break;
        }
    }
    return vCells;
}

int CCsvImport::PreviewLine(int nRow) const
{
    return (nRow >= 0 && nRow < GoodCount()) ? m_vGood[nRow].nLine : 0;
}

int CCsvImport::Apply()
{
    int nAdded = 0;
    for (Prepared& rPrepared : m_vGood)
        if (m_rTable.InsertRow(std::move(rPrepared.pRow), true) != nullptr)
            ++nAdded;
    m_vGood.clear();
    m_mapSeen.clear();
    return nAdded;
}

std::string CCsvImport::Report(int nRows) const
{
    std::string str = "Columns:\n";
    for (const Match& rMatch : m_vMatches)
    {
        str += "  " + Quoted(rMatch.strHeader);
        if (!rMatch.strField.empty())
            str += " -> " + rMatch.strField;
        if (!rMatch.strNote.empty())
            str += " (" + rMatch.strNote + ")";
        str += "\n";
    }
    str += std::to_string(GoodCount()) + " " + KindName(m_eKind) + " to import, " + std::to_string(m_vRefusals.size()) +
           " lines refused.\n";
    for (const Refusal& rRefusal : m_vRefusals)
        str += "  " + rRefusal.strReason + "\n";
    const std::vector<std::string> vHeaders = PreviewHeaders();
    for (int n = 0; n < std::min(nRows, GoodCount()); ++n)
    {
        const std::vector<std::string> vCells = PreviewCells(n);
        str += "  line " + std::to_string(PreviewLine(n)) + ":";
        for (size_t i = 0; i < vCells.size(); ++i)
            if (!vCells[i].empty())
                str += " " + vHeaders[i] + "=" + Quoted(Lines(vCells[i], false));
        str += "\n";
    }
    return str;
}
