/*
 * Turns the bytes of a CSV file into rows for one of the club's tables, in two stages so that the
 * user can look before anything is added. Prepare finds the header and keeps the records after it;
 * PrepareRows then matches columns to fields and makes each record either a prepared row or a
 * refusal with its reason. A choice made by hand runs PrepareRows again over the kept records, so
 * matches, refusals and rows always belong to the same mapping. Apply puts the prepared rows into
 * the table and empties the list.
 */
#include "app/club/CsvImport.h"

#include "app/club/MemberCodes.h"
#include "app/club/TBKDB.h"
#include "quire/Field.h"
#include "quire/Row.h"
#include "quire/WhereCmp.h"
#include "quire/WhereExp.h"
#include "sash/core/CsvWriter.h"
#include "sash/core/Date.h"
#include "sash/core/LocalCalendar.h"
#include "sash/core/Utf8.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <iterator>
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
    ADDRESS,         // the whole address, on lines
    ADDRESS_PART,    // one part of an address split over columns (nColumn: its place)
    IGNORED          // known, and not taken
};

// One field a column can fill. The code compares fields by address, so each must be a single entry
// of the static tables below and not a copy. Except for an address part, nColumn is a column of
// the club table and is used directly as an index into the row.
struct CCsvImport::Field
{
    const char* pszTitle;   // as the preview heads it
    FieldKind eKind;
    int nColumn;              // ADDRESS_PART: the part's place in the address
    int nColumn2;             // NAME_REVERSED: the forename; AVAILABLE: the reason
    const char* pszAliases;   // the header names, folded (see Fold), '|' between
    const char* pszNote;      // IGNORED: why
};

namespace
{
using Field = CCsvImport::Field;

// The names other programs give the fields people have, folded.
constexpr const char* FORENAMES = "forename|first|firstname|givenname|christianname";
constexpr const char* SURNAMES = "surname|last|lastname|familyname";
constexpr const char* PHONES_1 = "phone1|phone|stdphone|telephone|tel|homephone|primaryphone|phonenumber|landline";
constexpr const char* PHONES_2 =
    "phone2|altphone|mobile|mobilephone|mobilenumber|cell|cellphone|cellnumber|workphone|secondaryphone";
constexpr const char* EMAILS = "email|emailaddress|emailaddr|mail|email1|emailaddress1";
constexpr const char* ADDRESSES = "address|postaladdress|postaladdr|homeaddress|fulladdress";

// Named takes the first entry that has the header's name, so an alias listed under two entries
// goes to the earlier one. The titles are also what Mapping writes and MapColumn looks up: after a
// title is changed, a mapping text made earlier no longer finds that field.
constexpr Field s_aMemberFields[] = {
    {"Forename", FieldKind::TEXT, CMembers::FORENAME, -1, FORENAMES, nullptr},
    {"Surname", FieldKind::TEXT, CMembers::SURNAME, -1, SURNAMES, nullptr},
    {"Name", FieldKind::NAME_REVERSED, CMembers::SURNAME, CMembers::FORENAME, "name|fullname|membername", nullptr},
    {"Phone #1", FieldKind::TEXT, CMembers::STD_PHONE, -1, PHONES_1, nullptr},
    {"Phone #2", FieldKind::TEXT, CMembers::ALT_PHONE, -1, PHONES_2, nullptr},
    {"E-mail", FieldKind::TEXT, CMembers::EMAIL_ADDR, -1, EMAILS, nullptr},
    {"Address", FieldKind::ADDRESS, CMembers::POSTAL_ADDR, -1, ADDRESSES, nullptr},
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
    {"Forename", FieldKind::TEXT, CReferees::FORENAME, -1, FORENAMES, nullptr},
    {"Surname", FieldKind::TEXT, CReferees::SURNAME, -1, SURNAMES, nullptr},
    {"Name", FieldKind::NAME_REVERSED, CReferees::SURNAME, CReferees::FORENAME, "name|fullname|referee", nullptr},
    {"Phone #1", FieldKind::TEXT, CReferees::STD_PHONE, -1, PHONES_1, nullptr},
    {"Phone #2", FieldKind::TEXT, CReferees::ALT_PHONE, -1, PHONES_2, nullptr},
    {"E-mail", FieldKind::TEXT, CReferees::EMAIL_ADDR, -1, EMAILS, nullptr},
    {"Address", FieldKind::ADDRESS, CReferees::POSTAL_ADDR, -1, ADDRESSES, nullptr},
    {"Notes", FieldKind::TEXT, CReferees::NOTES, -1, "notes", nullptr},
};

// A plain "name" is the club here, while "forename" and "surname" belong to its secretary.
// "Secretary" fills the same two columns from one text, so MatchHeader drops it when either name
// has a column of its own.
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
    {"Phone #1", FieldKind::TEXT, COpponents::STD_PHONE, -1, PHONES_1, nullptr},
    {"Phone #2", FieldKind::TEXT, COpponents::ALT_PHONE, -1, PHONES_2, nullptr},
    {"E-mail", FieldKind::TEXT, COpponents::EMAIL_ADDR, -1, EMAILS, nullptr},
    {"Address", FieldKind::ADDRESS, COpponents::POSTAL_ADDR, -1, ADDRESSES, nullptr},
    {"Notes", FieldKind::TEXT, COpponents::NOTES, -1, "notes", nullptr},
};

// An address split over columns, in the order its lines are joined; any kind
// with an address takes them.
constexpr Field s_aAddressParts[] = {
    {"Address line 1", FieldKind::ADDRESS_PART, 0, -1,
     "address1|addressline1|street|streetaddress|street1|address1street|addressstreet", nullptr},
    {"Address line 2", FieldKind::ADDRESS_PART, 1, -1,
     "address2|addressline2|street2|address2street|locality|address1extendedaddress", nullptr},
    {"Address line 3", FieldKind::ADDRESS_PART, 2, -1, "address3|addressline3|street3", nullptr},
    {"Town", FieldKind::ADDRESS_PART, 3, -1, "town|city|towncity|posttown|address1city", nullptr},
    {"County", FieldKind::ADDRESS_PART, 4, -1, "county|region|state|countystate|address1region", nullptr},
    {"Postcode", FieldKind::ADDRESS_PART, 5, -1, "postcode|postalcode|zip|zipcode|postcodezip|address1postalcode",
     nullptr},
};
// PrepareRecord sizes its array of parts by this and indexes it by nColumn, so the entries above
// must number their places from 0 without gaps: six entries, places 0 to 5.
constexpr size_t ADDRESS_PARTS = std::size(s_aAddressParts);
constexpr int FIRST_LINE_PART = 0;

// How far down the file a header is looked for: below it, a title is no title.
constexpr size_t MAX_HEADER_LINE = 10;

// There is no ADDRESS entry here, so AddressField gives null for fixtures and Candidates offers no
// address parts for them.
constexpr Field s_aFixtureFields[] = {
    {"Date", FieldKind::DATE, CFixtures::DATE, -1, "date|matchdate|fixturedate", nullptr},
    {"Type", FieldKind::TEXT, CFixtures::TYPE, -1, "type|competition|matchtype", nullptr},
    {"Home Team", FieldKind::TEXT, CFixtures::HOME_TEAM, -1, "hometeam|home", nullptr},
    {"Away Team", FieldKind::TEXT, CFixtures::AWAY_TEAM, -1, "awayteam|away", nullptr},
    {"Referee", FieldKind::TEXT, CFixtures::REFEREE, -1, "referee|ref", nullptr},
    {"Result", FieldKind::TEXT, CFixtures::RESULT, -1, "result|score", nullptr},
    {"Notes", FieldKind::TEXT, CFixtures::NOTES, -1, "notes", nullptr},
};

// The spans refer to static tables, so pointers to their entries stay valid for as long as the
// program runs. FIXTURES leaves the switch and is served by the last return.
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

// The kind's whole address, which the parts of a split one are joined into;
// null for a kind without an address.
const Field* AddressField(CCsvImport::Kind eKind)
{
    for (const Field& rField : FieldsOf(eKind))
        if (rField.eKind == FieldKind::ADDRESS)
            return &rField;
    return nullptr;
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

// Contact programs head a value's column "Phone 1 - Value" and a whole
// address's "Address 1 - Formatted"; the name is what stands before.
// bFormatted says the second.
std::string WithoutSuffix(std::string_view sv, bool& bFormatted)
{
    bFormatted = false;
    for (const char* pszSuffix : {"value", "formatted"})
    {
        const size_t nDash = sv.rfind('-');
        // Only a last dash followed by one of the two words counts. "Phone 1 - Value" gives "Phone
        // 1 ", which Fold later makes "phone1"; "E-mail" is kept whole because "mail" is no
        // suffix, and "- Value" is kept because nothing would be left of it.
        if (nDash == std::string_view::npos || Fold(sv.substr(nDash + 1)) != pszSuffix ||
            Fold(sv.substr(0, nDash)).empty())
            continue;
        bFormatted = std::strcmp(pszSuffix, "formatted") == 0;
        return std::string(sv.substr(0, nDash));
    }
    return std::string(sv);
}

bool HasAlias(const Field& rField, const std::string& strFolded)
{
    std::string_view sv = rField.pszAliases;
    while (!sv.empty())
    {
        const size_t nBar = sv.find('|');
        // Whole aliases are compared, so "phone" does not match "phone1". For the last alias find
        // gives npos, and substr then takes all that is left. A header without letters or digits
        // folds to an empty text, which equals none of the aliases.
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
    // Only blanks and tabs are cut; line breaks at the ends stay, for Lines to deal with. A text
    // of nothing but blanks becomes empty.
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

// Returns the text's position in the list, which Store keeps as the code. The list's order is
// therefore part of the stored data.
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
    // Collects three numbers and their digit counts; the counts decide below which number is the
    // year.
    int aFields[3] = {0, 0, 0};
    int nFields = 0;
    size_t nStart = 0;
    std::vector<size_t> vLengths;
    // Runs one step past the last character, so that the end of the text closes the last number as
    // a separator would.
    for (size_t n = 0; n <= str.size(); ++n)
    {
        if (n < str.size() && std::isdigit(static_cast<unsigned char>(str[n])))
            continue;
        if (n < str.size() && std::strchr("/.-", str[n]) == nullptr)
            return false;
        // Refuses an empty number, one of more than four digits and a fourth number; the last test
        // also keeps aFields from being written past its end. An empty text fails here as well, at
        // the first step.
        if (n == nStart || n - nStart > 4 || nFields == 3)
            return false;
        aFields[nFields++] = std::atoi(str.substr(nStart, n - nStart).c_str());
        vLengths.push_back(n - nStart);
        nStart = n + 1;
    }
    if (nFields != 3)
        return false;
    int nDay = aFields[0], nMonth = aFields[1], nYear = aFields[2];
    // Four digits in front mean year first: "2026-08-29" gives year 2026, month 8, day 29.
    // Otherwise the day leads: "29/8/26" gives 29, 8 and 26 + 2000 = 2026, while a three-digit
    // year is refused.
    if (vLengths[0] == 4)
    {
        nYear = aFields[0];
        nDay = aFields[2];
    }
    else if (vLengths[2] <= 2)
        nYear += 2000;
    else if (vLengths[2] != 4)
        return false;
    return CCsvImport::DayOf(nDay, nMonth, nYear, roDate);
}

// Multi-line texts keep the program's CR LF; a single-line one gets a blank
// for each line break.
std::string Lines(const std::string& str, bool bMultiLine)
{
    // CR LF counts as one break, and a lone CR or LF as one each, so "a\r\nb" becomes "a b" on a
    // single line. For a multi-line text a lone LF grows to two characters, which is why Store
    // measures the length after this call.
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
    // Anything but MEMBERS gets the referees' columns, so callers must deal with opponents and
    // fixtures first, as Key, KeyInClub and Describe do.
    if (eKind == CCsvImport::Kind::MEMBERS)
        return {CMembers::SURNAME, CMembers::FORENAME};
    return {CReferees::SURNAME, CReferees::FORENAME};
}

std::string Quoted(const std::string& str)
{
    return "\"" + str + "\"";
}

// Letters in lower case, for names compared without regard to case.
std::string Lower(std::string str)
{
    // Goes byte by byte through unsigned char, because tolower is undefined for a negative char,
    // which a byte of a UTF-8 letter may be.
    for (char& c : str)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return str;
}

// The 64-bit FNV-1a hash of the text, in hexadecimal.
std::string HashText(std::string_view sv)
{
    // A fixed algorithm gives the same text for the same header in every run, which std::hash does
    // not promise.
    uint64_t nHash = 14695981039346656037ull;
    for (const char c : sv)
    {
        nHash ^= static_cast<unsigned char>(c);
        nHash *= 1099511628211ull;
    }
    // Sixteen hexadecimal digits and the closing NUL fit in 20.
    char sz[20];
    std::snprintf(sz, sizeof(sz), "%016llx", static_cast<unsigned long long>(nHash));
    return sz;
}

// A date column's day as the record sheet shows it, "29/08/2026".
std::string DayText(time_t t)
{
    return CLocalCalendar::ToDate(static_cast<int32_t>(t))
        .Format(CDate::FMT_DAY | CDate::FMT_MONTH | CDate::FMT_LONG_YEAR)
        .c_str();
}

// A character by its code point, as "U+0141".
std::string CodePointName(char32_t cp)
{
    // At least four digits are written, so code point 0 becomes "U+0000".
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
    // Compares with the very names KindName gives, case included, so a new kind must be added to
    // this list as well. A null or unknown name returns false and leaves reKind as it was.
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

bool CCsvImport::DayOf(int nDay, int nMonth, int nYear, CDate& roDate)
{
    // The calendar check comes before a CDate is made from the numbers, and the range check after
    // it. roDate is written only when both pass, so 31/02/2026 leaves the caller's date unchanged.
    if (!CDate::IsValid(nDay, nMonth, nYear))
        return false;
    const CDate oDate(nDay, nMonth, nYear);
    if (oDate < CDate::Min() || oDate > CDate::Max())
        return false;
    roDate = oDate;
    return true;
}

// ---- The header ----------------------------------------------------------------

std::vector<const Field*> CCsvImport::Candidates() const
{
    // The kind's own fields come before the address parts, so they have the first claim on a name
    // in Named. The order is also the one FieldChoices shows.
    std::vector<const Field*> vFields;
    for (const Field& rField : FieldsOf(m_eKind))
        vFields.push_back(&rField);
    if (AddressField(m_eKind) != nullptr)
        for (const Field& rPart : s_aAddressParts)
            vFields.push_back(&rPart);
    return vFields;
}

const Field* CCsvImport::Named(const std::string& strHeader) const
{
    bool bFormatted = false;
    // "Address 1 - Formatted" loses its suffix, folds to "address1" and is taken as the whole
    // address because of bFormatted. Plain "Address 1" folds to the same text but goes by its
    // alias to the first line. "Address 1 - City" has no known suffix and folds to "address1city",
    // an alias of Town.
    const std::string strFolded = Fold(WithoutSuffix(strHeader, bFormatted));
    for (const Field* pField : Candidates())
    {
        // "Address 1 - Formatted" is a whole address, "Address 1" its first line.
        if (bFormatted && pField->eKind == FieldKind::ADDRESS && strFolded.rfind("address", 0) == 0)
            return pField;
        if (HasAlias(*pField, strFolded))
            return pField;
    }
    return nullptr;
}

// Counts different fields, not columns: "Phone" and "Tel" both name Phone #1 and count once. A
// column that is known but not taken, such as Balance, does not help to make a line a header.
int CCsvImport::NamedFields(const std::vector<std::string>& vHeader) const
{
    std::vector<const Field*> vNamed;
    for (const std::string& strHeader : vHeader)
    {
        const Field* pField = Named(strHeader);
        if (pField != nullptr && pField->eKind != FieldKind::IGNORED &&
            std::find(vNamed.begin(), vNamed.end(), pField) == vNamed.end())
            vNamed.push_back(pField);
    }
    return static_cast<int>(vNamed.size());
}

bool CCsvImport::Prepare(std::string_view svBytes)
{
    // Everything from an earlier file goes first, the choices by hand too, since their column
    // numbers mean nothing in another header. Each failure below still calls PrepareRows: with an
    // empty header it clears the old matches, refusals and rows and prepares nothing.
    m_vRecords.clear();
    m_vHeader.clear();
    m_nHeaderLine = 0;
    m_mapByHand.clear();
    m_strError.clear();
    CCsvReader::Result oRead = CCsvReader::Read(svBytes);
    if (!oRead.bOk)
    {
        m_strError = oRead.strError;
        PrepareRows();
        return false;
    }
    if (oRead.vRecords.empty())
    {
        m_strError = "The file is empty: it needs a header line naming its columns.";
        PrepareRows();
        return false;
    }
    // The header: the first line naming two fields, or else one.
    const size_t nLook = std::min(oRead.vRecords.size(), MAX_HEADER_LINE);
    std::optional<size_t> oHeader;
    for (const int nAtLeast : {2, 1})
        for (size_t n = 0; n < nLook && !oHeader; ++n)
            if (NamedFields(oRead.vRecords[n].vFields) >= nAtLeast)
                oHeader = n;
    if (!oHeader)
    {
        m_strError = "No column of the header line names a field of the " + std::string(KindName(m_eKind)) + ".";
        PrepareRows();
        return false;
    }
    m_vHeader = oRead.vRecords[*oHeader].vFields;
    m_nHeaderLine = oRead.vRecords[*oHeader].nLine;
    // The records are kept, not used up, because each choice by hand prepares them all again.
    // PrepareRecord must therefore leave them as they are.
    m_vRecords.assign(std::make_move_iterator(oRead.vRecords.begin() + static_cast<std::ptrdiff_t>(*oHeader) + 1),
                      std::make_move_iterator(oRead.vRecords.end()));
    PrepareRows();
    return true;
}

std::string CCsvImport::SkippedNote() const
{
    if (m_nHeaderLine <= 1)
        return std::string();
    if (m_nHeaderLine == 2)
        return "Line 1 above the header was skipped.";
    return "Lines 1 to " + std::to_string(m_nHeaderLine - 1) + " above the header were skipped.";
}

// Fills m_vColumnFields with one field per header column, null where the column is not taken, and
// m_vMatches with the same result in words. The steps depend on their order: choices by hand, then
// names, then the address, then whole names, each seeing what the earlier ones left. Columns
// settled by hand are not changed by the later steps.
void CCsvImport::MatchHeader()
{
    m_vColumnFields.assign(m_vHeader.size(), nullptr);
    m_vMatches.clear();
    std::vector<bool> vUnknown(m_vHeader.size(), false);
    // Columns not yet given a field hold null, so asking this about null would nearly always say
    // yes; that is why the loop below tests for null first.
    auto fnTaken = [this](const Field* pField) {
        return std::find(m_vColumnFields.begin(), m_vColumnFields.end(), pField) != m_vColumnFields.end();
    };
    // The choices by hand first: they win over any name.
    for (const auto& [nColumn, pField] : m_mapByHand)
        if (nColumn < static_cast<int>(m_vHeader.size()) && (pField == nullptr || !fnTaken(pField)))
            m_vColumnFields[nColumn] = pField;
    std::vector<std::string> vNotes(m_vHeader.size());
    for (size_t n = 0; n < m_vHeader.size(); ++n)
    {
        const Field* pNamed = Named(m_vHeader[n]);
        vUnknown[n] = pNamed == nullptr;
        // This covers a column ignored by hand too: its field is null, but its name must not bring
        // the field back.
        if (m_mapByHand.count(static_cast<int>(n)) != 0)
            continue;
        if (pNamed == nullptr)
            vNotes[n] = "ignored: unknown column";
        else if (fnTaken(pNamed))
            vNotes[n] = "ignored: another column fills " + std::string(pNamed->pszTitle);
        else
            m_vColumnFields[n] = pNamed;
    }
    auto fnAny = [this](auto fnTest) {
        return std::any_of(m_vColumnFields.begin(), m_vColumnFields.end(),
                           [&fnTest](const Field* p) { return p != nullptr && fnTest(*p); });
    };
    // "Address" beside "Town" and "Postcode" is the first line of the
    // address; beside an address in one column, its parts are not wanted.
    const bool bParts = fnAny([](const Field& r) { return r.eKind == FieldKind::ADDRESS_PART; });
    const bool bFirstLine =
        fnAny([](const Field& r) { return r.eKind == FieldKind::ADDRESS_PART && r.nColumn == FIRST_LINE_PART; });
    for (size_t n = 0; n < m_vHeader.size(); ++n)
        if (bParts && !bFirstLine && m_vColumnFields[n] != nullptr && m_vColumnFields[n]->eKind == FieldKind::ADDRESS &&
            m_mapByHand.count(static_cast<int>(n)) == 0 && Fold(m_vHeader[n]) == "address")
            m_vColumnFields[n] = &s_aAddressParts[FIRST_LINE_PART];
    const bool bWhole = fnAny([](const Field& r) { return r.eKind == FieldKind::ADDRESS; });
    for (size_t n = 0; n < m_vHeader.size(); ++n)
        if (bWhole && m_vColumnFields[n] != nullptr && m_vColumnFields[n]->eKind == FieldKind::ADDRESS_PART &&
            m_mapByHand.count(static_cast<int>(n)) == 0)
        {
            vNotes[n] = "ignored: another column fills Address";
            m_vColumnFields[n] = nullptr;
        }
    // A whole name beside the forename or the surname in columns of their own.
    for (size_t n = 0; n < m_vHeader.size(); ++n)
    {
        const Field* pField = m_vColumnFields[n];
        if (pField == nullptr || pField->eKind != FieldKind::NAME_REVERSED || m_mapByHand.count(static_cast<int>(n)))
            continue;
        // Looks for a plain text field that writes to either of the two columns the whole name
        // would fill. With "Name, Surname" the Name column is dropped, even though no column then
        // gives the forename.
        if (fnAny([pField](const Field& r) {
                return r.eKind == FieldKind::TEXT && (r.nColumn == pField->nColumn || r.nColumn == pField->nColumn2);
            }))
        {
            vNotes[n] = "ignored: the names come from their own columns";
            m_vColumnFields[n] = nullptr;
        }
    }
    for (size_t n = 0; n < m_vHeader.size(); ++n)
    {
        Match oMatch{m_vHeader[n], std::string(), vNotes[n], vUnknown[n], m_mapByHand.count(static_cast<int>(n)) != 0};
        if (const Field* pField = m_vColumnFields[n])
        {
            oMatch.strField = pField->pszTitle;
            // Replaces any earlier note by the field's own, which only an IGNORED field has.
            // Balance is thus shown as matched to its field, with the reason why nothing is taken
            // from it.
            oMatch.strNote = pField->pszNote != nullptr ? pField->pszNote : "";
        }
        else if (oMatch.bByHand)
            oMatch.strNote = "ignored";
        m_vMatches.push_back(std::move(oMatch));
    }
}

// ---- Choices by hand ---------------------------------------------------------------

std::vector<std::string> CCsvImport::FieldChoices() const
{
    // These texts are the ones MapColumn accepts. Fields that are never taken are left out, and
    // MapColumn refuses them as well.
    std::vector<std::string> vChoices = {IGNORE};
    for (const Field* pField : Candidates())
        if (pField->eKind != FieldKind::IGNORED)
            vChoices.push_back(pField->pszTitle);
    return vChoices;
}

bool CCsvImport::MapColumn(int nColumn, const std::string& strField)
{
    if (nColumn < 0 || nColumn >= static_cast<int>(m_vHeader.size()))
        return false;
    // Null stands for a column ignored by hand, which differs from a column without an entry in
    // the map: that one is matched by its name.
    const Field* pChosen = nullptr;
    if (strField != IGNORE)
    {
        const std::vector<const Field*> vFields = Candidates();
        const auto it = std::find_if(vFields.begin(), vFields.end(), [&strField](const Field* p) {
            return p->eKind != FieldKind::IGNORED && strField == p->pszTitle;
        });
        if (it == vFields.end())
            return false;
        pChosen = *it;
    }
    // The field's other column chosen by hand gives it up.
    for (auto it = m_mapByHand.begin(); it != m_mapByHand.end();)
        it = (pChosen != nullptr && it->second == pChosen && it->first != nColumn) ? m_mapByHand.erase(it) : ++it;
    // If Town moves from column 2 to column 5, the entry for column 2 has just been erased, and
    // that column goes back to being matched by name. Should its name be Town again, MatchHeader
    // finds the field taken and ignores the column. The rows are prepared anew because any record
    // may now pass or fail differently.
    m_mapByHand[nColumn] = pChosen;
    PrepareRows();
    return true;
}

std::string CCsvImport::Mapping() const
{
    // Writes the choices as text for ApplyMapping, such as "2=Town;5=Surname", with columns
    // counted from 0. A field title must not contain ';', since the text is split there.
    std::string str;
    for (const auto& [nColumn, pField] : m_mapByHand)
    {
        if (!str.empty())
            str += ';';
        str += std::to_string(nColumn) + "=" + (pField != nullptr ? pField->pszTitle : IGNORE);
    }
    return str;
}

void CCsvImport::ApplyMapping(const std::string& strMapping)
{
    // Adds to the choices already made instead of clearing them. A damaged part is passed over,
    // and so is one that MapColumn refuses because the column or the title does not exist; the
    // other parts still count.
    std::string_view sv = strMapping;
    while (!sv.empty())
    {
        const size_t nEnd = std::min(sv.find(';'), sv.size());
        const std::string_view svPart = sv.substr(0, nEnd);
        // Limited to what is left: the last part has no ';' after it, and removing more than the
        // view holds is undefined.
        sv.remove_prefix(std::min(nEnd + 1, sv.size()));
        const size_t nEquals = svPart.find('=');
        const std::string strColumn(svPart.substr(0, nEquals));
        // At most four digits are let through, so atoi gets no more than 9999 and cannot overflow.
        if (nEquals == std::string_view::npos || strColumn.empty() || strColumn.size() > 4 ||
            strColumn.find_first_not_of("0123456789") != std::string::npos)
            continue;
        MapColumn(std::atoi(strColumn.c_str()), std::string(svPart.substr(nEquals + 1)));
    }
}

std::string CCsvImport::HeaderKey() const
{
    // The names are folded, so "E-mail" and "EMAIL" give the same key. The separator after each
    // keeps "ab", "c" apart from "a", "bc", and it cannot occur inside a name because Fold leaves
    // only letters and digits.
    std::string strNames;
    for (const std::string& strHeader : m_vHeader)
        strNames += Fold(strHeader) + '\x1f';
    return std::string(KindName(m_eKind)) + "-" + HashText(strNames);
}

// ---- The rows ----------------------------------------------------------------

void CCsvImport::PrepareRows()
{
    // Rebuilds everything derived from the header, the records and the choices by hand, so it must
    // run after each change to any of them. The column matching has to come before the records,
    // which are read through it.
    m_vRefusals.clear();
    m_vGood.clear();
    m_mapSeen.clear();
    m_setInClub.clear();
    MatchHeader();
    if (m_vHeader.empty())
        return;
    // The keys of the fixtures in the club are gathered once, because Key ignores the case of the
    // team names and each record is then a single lookup. The other kinds ask the table itself in
    // KeyInClub, so their set stays empty.
    if (m_eKind == Kind::FIXTURES)
        for (int n = 0; n < m_rTable.RowCount(); ++n)
            m_setInClub.insert(Key(m_rTable.Row(n)));
    for (const CCsvReader::Record& rRecord : m_vRecords)
        PrepareRecord(rRecord);
}

bool CCsvImport::Store(const Field& rField, const std::string& strValue, CRow& rRow, std::string& rstrReason) const
{
    // Taken before the kind is looked at, so nColumn must be a column of the table. That is not so
    // for an address part, and PrepareRecord therefore never passes one here but joins the parts
    // and stores the whole address.
    CField& rTarget = rRow[rField.nColumn];
    switch (rField.eKind)
    {
    case FieldKind::TEXT:
    case FieldKind::ADDRESS:
    {
        const CColumn& rColumn = rTarget.Column();
        // Only a QRCT_VARSTR column keeps line breaks. The length is then measured in characters,
        // not bytes, and a text that is too long refuses the record instead of being cut.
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
        // With a comma, "Smith, John" gives surname Smith and forename John. Without one the last
        // blank divides: "Mary Ann Smith" gives forename Mary Ann and surname Smith. A single word
        // is a surname, and the forename is stored empty.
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
        // Each half goes through the TEXT case as a field of its own, so both get the length check
        // and a refusal names the column's title. If the second half fails the first is already in
        // the row, which does no harm because the caller drops the row.
        const Field oSurname{rField.pszTitle, FieldKind::TEXT, rField.nColumn, -1, "", nullptr};
        const Field oForename{rField.pszTitle, FieldKind::TEXT, rField.nColumn2, -1, "", nullptr};
        return Store(oSurname, strSurname, rRow, rstrReason) && Store(oForename, strForename, rRow, rstrReason);
    }
    case FieldKind::BOOL:
    {
        // An empty text leaves the value the new row was created with; it does not mean no.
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
        // The code is the text's position in the list. For a reason, the word "Unavailable" is
        // accepted as well and means code 0.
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
        // "yes" and "no" both get reason 0. Any other text must be a reason whose code is above 0:
        // one at position 2 makes the member unavailable with reason 2. The text at position 0 is
        // refused here, and "Unavailable" is the way to give that code.
        int nReason = nYes >= 0 ? 0 : FindText(CMemberCodes::Reasons(), strValue);
        if (nYes < 0 && EqualNoCase(strValue, "Unavailable"))
            nReason = 0;
        else if (nYes < 0 && nReason <= 0)
        {
            rstrReason = Quoted(strValue) + " is neither yes, no nor a reason for being unavailable.";
            return false;
        }
        rTarget = nYes == 1;
        // Writes the reason column as well, which is why PrepareRecord stores a separate reason
        // column after this one.
        rRow[rField.nColumn2] = nYes == 1 ? 0 : nReason;
        return true;
    }
    case FieldKind::DATE:
    {
        // Unlike the yes/no and list fields, an empty text is not passed over: ParseDate refuses
        // it, and with it the record.
        CDate oDate;
        if (!ParseDate(strValue, oDate))
        {
            rstrReason = Quoted(strValue) + " is not a date (write it as 2026-08-29 or 29/08/2026).";
            return false;
        }
        rTarget = static_cast<time_t>(CLocalCalendar::ToTimeValue(oDate));
        return true;
    }
    case FieldKind::ADDRESS_PART:
    case FieldKind::IGNORED:
        break;
    }
    return true;
}

void CCsvImport::Refuse(int nLine, const std::string& strReason)
{
    m_vRefusals.push_back({nLine, "Line " + std::to_string(nLine) + ": " + strReason});
}

// Makes one record into either one entry of m_vGood or one refusal, since the first failure ends
// the work on it. The row is created by the table but not inserted, so a refusal just lets it go.
void CCsvImport::PrepareRecord(const CCsvReader::Record& rRecord)
{
    const int nLine = rRecord.nLine;
    if (rRecord.oBadChar)
    {
        Refuse(nLine, "a character the program cannot store (" + CodePointName(*rRecord.oBadChar) + ").");   // a NUL
        return;
    }
    std::unique_ptr<CRow> pRow = m_rTable.CreateRow();
    std::array<std::string, ADDRESS_PARTS> aParts;
    bool bParts = false;
    // A record shorter than the header gives empty texts for its missing columns, and values
    // beyond the header are never asked for. The result is copied into a string because the
    // trimmed text it comes from is a temporary.
    auto fnValue = [&rRecord](size_t n) {
        return n < rRecord.vFields.size() ? std::string(CCsvWriter::Unguarded(Trim(rRecord.vFields[n])))
                                          : std::string();
    };
    // A reason given in its own column is stored after what "Available" says.
    for (const bool bReasons : {false, true})
        for (size_t n = 0; n < m_vColumnFields.size(); ++n)
        {
            const Field* pField = m_vColumnFields[n];
            // The first round takes every field but the reasons, the second only the reasons. In
            // file order, a Reason column before an Available column saying "no" would have its
            // code overwritten with 0. An empty reason changes nothing, so what Available stored
            // remains.
            if (pField == nullptr || (pField->eKind == FieldKind::REASON) != bReasons)
                continue;
            if (pField->eKind == FieldKind::ADDRESS_PART)
            {
                // Filed by its place in the address and not by the order of the columns, so a file
                // with Postcode before Town still gets the town first.
                aParts[static_cast<size_t>(pField->nColumn)] = fnValue(n);
                bParts = true;
                continue;
            }
            std::string strReason;
            if (!Store(*pField, fnValue(n), *pRow, strReason))
            {
                Refuse(nLine, strReason);
                return;
            }
        }
    if (bParts)
    {
        std::string strAddress;
        for (const std::string& strPart : aParts)
            if (!strPart.empty())
                strAddress += (strAddress.empty() ? "" : "\r\n") + strPart;
        const Field* pAddress = AddressField(m_eKind);
        std::string strReason;
        if (pAddress != nullptr && !Store(*pAddress, strAddress, *pRow, strReason))
        {
            Refuse(nLine, strReason);
            return;
        }
    }
    // Taken from the filled row and not from the file's text, so names are compared as they would
    // be stored, whether they came from one column or two.
    const std::string strKey = Key(*pRow);
    // A fixture's key always holds a day and its separators, so it is never empty and the test
    // leaves fixtures out.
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
    const auto [itSeen, bNew] = m_mapSeen.emplace(strKey, nLine);
    if (!bNew)
    {
        Refuse(nLine, Describe(*pRow) + " is on line " + std::to_string(itSeen->second) + " already.");
        return;
    }
    m_vGood.push_back({std::move(pRow), nLine});
}

// What makes a record unique: the club name of an opponent, the surname and
// forename of a member or referee (as their sheets check them), the day and
// the two teams of a fixture (without regard to case).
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
        // One name is enough for a key. The line break between the two keeps a lone surname,
        // "Smith\n", apart from a lone forename, "\nSmith".
        return (strSurname.empty() && strForename.empty()) ? std::string() : strSurname + '\n' + strForename;
    }
    case Kind::FIXTURES:
        break;
    }
    // The date goes in as day text, so a time of day in the stored value makes no difference. A
    // key looks like "29/08/2026", "reds" and "blues" with line breaks between; with home and away
    // exchanged it is another fixture.
    return DayText(rRow[CFixtures::DATE].GetTimeT()) + '\n' + Lower(rRow[CFixtures::HOME_TEAM].GetString()) + '\n' +
           Lower(rRow[CFixtures::AWAY_TEAM].GetString());
}

bool CCsvImport::KeyInClub(const CRow& rRow) const
{
    // Relies on PrepareRows having filled the set before the first record is prepared.
    if (m_eKind == Kind::FIXTURES)
        return m_setInClub.count(Key(rRow)) != 0;
    if (m_eKind == Kind::OPPONENTS)
        return m_rTable.Exists(
            CWhereCmp(COpponents::NAME, CWhereCmp::EQUALS, CValue(rRow[COpponents::NAME].GetString())));
    // Surname and forename must match in the same row; an empty forename is looked for as an empty
    // one, not as any.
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
        // The blank is added only when both names are there, so a lone name is quoted without a
        // stray blank.
        if (!strName.empty() && *rRow[nSurname].GetString() != '\0')
            strName += ' ';
        strName += rRow[nSurname].GetString();
        return (m_eKind == Kind::MEMBERS ? "a member named " : "a referee named ") + Quoted(strName);
    }
    case Kind::FIXTURES:
        break;
    }
    return "the fixture of " + DayText(rRow[CFixtures::DATE].GetTimeT()) + ", " +
           rRow[CFixtures::HOME_TEAM].GetString() + " v " + rRow[CFixtures::AWAY_TEAM].GetString() + ",";
}

// ---- The preview ---------------------------------------------------------------

std::vector<const Field*> CCsvImport::PreviewFields() const
{
    // Lists each field once, in the order of the file's columns. Address parts appear as the
    // single Address field, at the place of the first part. PreviewHeaders and PreviewCells both
    // walk this list, so cell i always belongs to header i.
    std::vector<const Field*> vFields;
    for (const Field* pField : m_vColumnFields)
    {
        if (pField == nullptr || pField->eKind == FieldKind::IGNORED)
            continue;
        if (pField->eKind == FieldKind::ADDRESS_PART)
            pField = AddressField(m_eKind);
        if (pField != nullptr && std::find(vFields.begin(), vFields.end(), pField) == vFields.end())
            vFields.push_back(pField);
    }
    return vFields;
}

std::vector<std::string> CCsvImport::PreviewHeaders() const
{
    std::vector<std::string> vHeaders;
    for (const Field* pField : PreviewFields())
        vHeaders.push_back(pField->pszTitle);
    return vHeaders;
}

std::vector<std::string> CCsvImport::PreviewCells(int nRow) const
{
    // A row number out of range gives no cells at all, not a row of empty ones.
    std::vector<std::string> vCells;
    if (nRow < 0 || nRow >= GoodCount())
        return vCells;
    const CRow& rRow = *m_vGood[nRow].pRow;
    for (const Field* pField : PreviewFields())
    {
        const CField& rValue = rRow[pField->nColumn];
        switch (pField->eKind)
        {
        case FieldKind::BOOL:
            vCells.push_back(rValue.GetBool() ? "Yes" : "No");
            break;
        case FieldKind::TEAM:
            // The code is used as a position in the list without a check; here it is either one
            // Store found in that list or the value a new row starts with.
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
            // The surname leads, in a form Store can read back: "Smith, John". A comma is written
            // only when both names are there.
            std::string strName = rValue.GetString();
            const std::string strForename = rRow[pField->nColumn2].GetString();
            if (!strForename.empty())
                strName = strName.empty() ? strForename : strName + ", " + strForename;
            vCells.push_back(strName);
            break;
        }
        case FieldKind::DATE:
            vCells.push_back(DayText(rValue.GetTimeT()));
            break;
        default:
            // Texts and the address are shown as they were stored, so an address may contain line
            // breaks.
            vCells.push_back(rValue.GetString());
            break;
        }
    }
    return vCells;
}

int CCsvImport::PreviewLine(int nRow) const
{
    // Gives the record's line in the file, for pointing the user back to it; 0 means there is no
    // such row.
    return (nRow >= 0 && nRow < GoodCount()) ? m_vGood[nRow].nLine : 0;
}

int CCsvImport::Apply()
{
    int nAdded = 0;
    // Each row is handed over to the table, and one the table turns down is not counted, so the
    // result may be lower than the number of rows prepared.
    for (Prepared& rPrepared : m_vGood)
        if (m_rTable.InsertRow(std::move(rPrepared.pRow), true) != nullptr)
            ++nAdded;
    // The entries have given their rows away and must not be shown or inserted again. A second
    // Apply adds nothing until the records are prepared anew, and they are then compared with the
    // club as it has become.
    m_vGood.clear();
    m_mapSeen.clear();
    return nAdded;
}

std::string CCsvImport::ColumnsText(const std::vector<Match>& vMatches)
{
    // One line per column of the file: "Tel" filling a field reads "Tel" -> Phone #1, and a column
    // not taken has only its note, as in "Foo" (ignored: unknown column).
    std::string str = "Columns:\n";
    for (const Match& rMatch : vMatches)
    {
        str += "  " + Quoted(rMatch.strHeader);
        if (!rMatch.strField.empty())
            str += " -> " + rMatch.strField;
        if (!rMatch.strNote.empty())
            str += " (" + rMatch.strNote + ")";
        str += "\n";
    }
    return str;
}

std::string CCsvImport::Report(int nRows) const
{
    std::string str;
    if (!SkippedNote().empty())
        str += SkippedNote() + "\n";
    str += ColumnsText(m_vMatches);
    str += std::to_string(GoodCount()) + " " + KindName(m_eKind) + " to import, " + std::to_string(m_vRefusals.size()) +
           " lines refused.\n";
    // Every refusal is listed; nRows limits only the prepared rows shown after them, and 0 shows
    // none.
    for (const Refusal& rRefusal : m_vRefusals)
        str += "  " + rRefusal.strReason + "\n";
    const std::vector<std::string> vHeaders = PreviewHeaders();
    for (int n = 0; n < std::min(nRows, GoodCount()); ++n)
    {
        const std::vector<std::string> vCells = PreviewCells(n);
        str += "  line " + std::to_string(PreviewLine(n)) + ":";
        // Empty cells are left out, and line breaks become blanks so that each row stays on one
        // line of the report.
        for (size_t i = 0; i < vCells.size(); ++i)
            if (!vCells[i].empty())
                str += " " + vHeaders[i] + "=" + Quoted(Lines(vCells[i], false));
        str += "\n";
    }
    return str;
}
