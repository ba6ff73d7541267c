/*
 * Builds a fixed demo season in a new club from the constant tables below, using arithmetic on row
 * numbers in place of random choice. Build runs its steps in a set order, because later ones use
 * what earlier ones left: member IDs feed subscriptions, squads and training, and statistics look
 * up fixture rows. Dates, squads and the home-or-away rule are worked out anew from the match
 * number wherever needed, so fixtures, match items, team sheets and statistics agree.
 * Balance-sheet items and accounts are handed to CClubEditor; the other records are inserted
 * straight into their tables.
 */
#include "tools/DemoClub.h"

#include "app/club/ClubDates.h"
#include "app/club/ClubEditor.h"
#include "app/club/TBKDB.h"
#include "app/club/TmpExps.h"
#include "app/club/TmpSubs.h"
#include "app/club/TmpTrans.h"
#include "quire/Field.h"
#include "quire/ResultSet.h"
#include "quire/Row.h"
#include "sash/core/Date.h"
#include "sash/core/DateTime.h"
#include "sash/core/Debug.h"
#include "sash/core/LocalCalendar.h"
#include "sash/core/String.h"

#include <iterator>

namespace
{
// Written both in the club details and as the club's side of each fixture, so the two texts agree.
const char* const CLUB_NAME = "Riverside Rovers F.C.";

struct CMemberData
{
    const char* pszForename;
    const char* pszSurname;
    const char* pszAddress;
    const char* pszPhone;
    const char* pszEmail;
    bool bRegistered;
    bool bSenior;
    int nTeam;       // UsualTeam code
    int nPosition;   // UsualPosition code
    int nUnavail;    // 0 when available, else the UnavailReason code
};

// Order matters: the position decides who pays in AddSubscriptions and, among those available,
// whom Squad picks. Four of the 25 members have a reason code, which leaves 21 to pick from. At
// least eleven must stay available, because AddStatistics indexes the first eleven places of a
// squad without a check.
const CMemberData s_aMembers[] = {
    {"Dave", "Fletcher", "12 Mill Lane\r\nHartley\r\nHT3 4QP", "01632 960112", "dave.fletcher@example.org", true, true,
     1, 1, 0},
    {"Gary", "Nolan", "4 Church Row\r\nHartley\r\nHT1 2AB", "01632 960245", "gnolan@example.org", true, true, 1, 2, 0},
    {"Steve", "Marsh", "88 Station Road\r\nUpper Hartley\r\nHT2 7LD", "07700 900318", "steve.marsh@example.com", true,
     true, 1, 2, 0},
    {"Paul", "Hendry", "3 The Crescent\r\nHartley\r\nHT1 5RR", "07700 900427", "", true, true, 1, 2, 0},
    {"Mark", "O'Connell", "21 Brook Street\r\nHartley\r\nHT4 1EE", "01632 960533", "markoc@example.net", true, true, 1,
     2, 0},
    {"Lee", "Barrett", "9 Orchard Close\r\nLower Hartley\r\nHT5 3JT", "07700 900641", "lee.barrett@example.com", true,
     true, 1, 3, 0},
    {"Jason", "Whitlock", "140 Canal Side\r\nHartley\r\nHT3 9WW", "07700 900752", "", true, true, 1, 3, 0},
    {"Craig", "Dunmore", "7 Elm Grove\r\nHartley\r\nHT2 2GG", "01632 960864", "cdunmore@example.org", true, true, 1, 3,
     0},
    {"Ryan", "Pickering", "55 High Street\r\nHartley\r\nHT1 1HS", "07700 900975", "ryan.p@example.com", true, false, 1,
     3, 0},
    {"Tom", "Ashworth", "2 Weavers Yard\r\nHartley\r\nHT4 6WY", "07700 901086", "tom.ashworth@example.net", true, false,
     1, 4, 0},
    {"Kevin", "Lowe", "31 Park View\r\nUpper Hartley\r\nHT2 8PV", "01632 961197", "", true, true, 1, 4, 0},
    {"Darren", "Shaw", "16 Beck Road\r\nHartley\r\nHT5 4BR", "07700 901208", "darren.shaw@example.org", true, true, 1,
     4, 0},
    {"Neil", "Garside", "47 Moor Lane\r\nHartley\r\nHT3 3ML", "07700 901319", "ngarside@example.com", true, true, 2, 1,
     0},
    {"Andy", "Kershaw", "5 Chapel Walk\r\nLower Hartley\r\nHT5 1CW", "01632 961420", "", true, true, 2, 2, 2},
    {"Chris", "Bamford", "73 Victoria Street\r\nHartley\r\nHT1 9VS", "07700 901531", "chris.bamford@example.net", true,
     false, 2, 2, 0},
    {"Scott", "Ingham", "10 Lark Rise\r\nHartley\r\nHT4 5LR", "07700 901642", "scott.ingham@example.org", true, false,
     2, 3, 0},
    {"Matt", "Holroyd", "28 Quarry Hill\r\nUpper Hartley\r\nHT2 6QH", "07700 901753", "mholroyd@example.com", true,
     true, 2, 3, 1},
    {"Ian", "Crowther", "6 Bridge End\r\nHartley\r\nHT3 2BE", "01632 961864", "", true, true, 2, 3, 0},
    {"Jamie", "Sutcliffe", "91 Long Lane\r\nHartley\r\nHT5 7LL", "07700 901975", "jamie.s@example.net", true, false, 2,
     4, 0},
    {"Adam", "Haigh", "14 Fern Bank\r\nHartley\r\nHT1 4FB", "07700 902086", "adam.haigh@example.org", false, false, 2,
     4, 0},
    {"Rob", "Mitchell", "39 Wharf Street\r\nHartley\r\nHT4 8WS", "01632 962197", "rob.mitchell@example.com", true, true,
     0, 0, 0},
    {"Phil", "Greenwood", "3 Abbey Court\r\nLower Hartley\r\nHT5 2AC", "07700 902208", "", true, true, 0, 2, 3},
    {"Danny", "Firth", "60 Hollins Road\r\nHartley\r\nHT2 3HR", "07700 902319", "danny.firth@example.net", false, false,
     0, 3, 0},
    {"Sam", "Taylor", "8 Spring Gardens\r\nHartley\r\nHT3 5SG", "07700 902420", "sam.taylor@example.org", true, false,
     0, 4, 0},
    {"Luke", "Brear", "22 Mount Pleasant\r\nUpper Hartley\r\nHT2 9MP", "07700 902531", "luke.brear@example.com", false,
     false, 0, 0, 5},
};

struct COpponentData
{
    const char* pszName;
    const char* pszGround;
    const char* pszColours;
    const char* pszAltColours;
    const char* pszForename;
    const char* pszSurname;
    const char* pszAddress;
    const char* pszPhone;
    const char* pszEmail;
};

// Met in this order: match n is against entry n % 10, so matches 3 and 13 share an opponent.
// Adding or removing an entry shifts the pairings and the point where home and away swap.
const COpponentData s_aOpponents[] = {
    {"Hartley Celtic", "Victoria Park", "Green and white hoops", "All yellow", "Brian", "Walsh",
     "17 Low Street\r\nHartley\r\nHT1 3LS", "01632 963011", "secretary@hartleyceltic.example.org"},
    {"Red Lion Athletic", "Red Lion Field", "All red", "White and black", "Terry", "Booth",
     "The Red Lion\r\nMarket Place\r\nHartley HT1 1MP", "01632 963122", ""},
    {"Upper Hartley United", "Top Field", "Claret and blue", "All white", "Alan", "Sykes",
     "4 Hill Top\r\nUpper Hartley\r\nHT2 1HT", "01632 963233", "alan.sykes@example.com"},
    {"Canal Street Wanderers", "Canal Street Rec", "Black and white stripes", "All orange", "Martin", "Riley",
     "52 Canal Street\r\nHartley\r\nHT3 8CS", "07700 903344", "cswfc@example.net"},
    {"Moorside Rangers", "Moorside Playing Fields", "Royal blue", "Red and black", "Keith", "Haworth",
     "9 Moorside Avenue\r\nHartley\r\nHT4 2MA", "01632 963455", ""},
    {"St. Mary's Old Boys", "St. Mary's School", "Navy and gold", "All white", "Father", "Doyle",
     "St. Mary's Presbytery\r\nChurch Lane\r\nHartley HT1 6CL", "01632 963566", "stmarysob@example.org"},
    {"Lower Hartley Town", "Riverside Meadow", "Amber and black", "All green", "Gordon", "Firth",
     "33 Meadow Way\r\nLower Hartley\r\nHT5 6MW", "07700 903677", "lhtown@example.com"},
    {"Bridge Inn F.C.", "Bridge Inn Ground", "Sky blue", "All maroon", "Wayne", "Lister",
     "Bridge Inn\r\nBridge End\r\nHartley HT3 2BE", "01632 963788", ""},
    {"Hollins Park", "Hollins Park", "Red and white halves", "All blue", "Stuart", "Pearson",
     "71 Hollins Road\r\nHartley\r\nHT2 3HR", "07700 903899", "hollinspark@example.net"},
    {"Weavers Arms", "Mill Lane Field", "Purple and white", "All black", "Colin", "Armitage",
     "Weavers Arms\r\nMill Lane\r\nHartley HT3 4QP", "01632 963900", "weavers.arms@example.org"},
};

struct CRefereeData
{
    const char* pszForename;
    const char* pszSurname;
    const char* pszAddress;
    const char* pszPhone;
    const char* pszEmail;
};

// Handed out in turn: with six entries, matches 0, 6, 12 and 18 have the first referee.
const CRefereeData s_aReferees[] = {
    {"Graham", "Oldroyd", "5 Ash Grove\r\nHartley\r\nHT1 7AG", "01632 964011", "g.oldroyd@example.com"},
    {"Derek", "Hirst", "19 Windsor Road\r\nHartley\r\nHT4 3WR", "01632 964122", ""},
    {"Malcolm", "Kaye", "2 Poplar Street\r\nUpper Hartley\r\nHT2 4PS", "07700 904233", "mkaye@example.net"},
    {"Roy", "Senior", "88 Manor Drive\r\nHartley\r\nHT5 8MD", "01632 964344", "roy.senior@example.org"},
    {"Frank", "Dyson", "11 Clough Lane\r\nHartley\r\nHT3 6CL", "07700 904455", ""},
    {"Bernard", "Thwaite", "40 Oak Avenue\r\nLower Hartley\r\nHT5 5OA", "01632 964566", "bthwaite@example.com"},
};

// Seen from the club's side whatever the venue; AddFixtures turns the pair round for away matches.
struct CResultData
{
    int nFor;       // goals scored by the club
    int nAgainst;   // goals conceded
};

// The matches played so far; the later fixtures are still to come.
const CResultData s_aResults[] = {
    {3, 1}, {0, 2}, {2, 2}, {4, 0}, {1, 3}, {2, 1}, {5, 2}, {0, 0}, {1, 2}, {3, 3}, {2, 0}, {1, 1}, {4, 2}, {2, 3},
};

// Twice the number of opponents, so that each is met twice.
constexpr int NUM_FIXTURES = 20;
// Follows the length of the results table, 14 here. It must not exceed NUM_FIXTURES, since
// AddStatistics reads a fixture row for each result.
constexpr int NUM_PLAYED = static_cast<int>(std::size(s_aResults));
constexpr int SQUAD_SIZE = 14;   // eleven players and three substitutes
constexpr int TEAM_SIZE = 11;
constexpr int SEASON_SUBS = 4000;   // pence
constexpr int MATCH_FEE = 500;
constexpr int TRAINING_FEE = 300;
constexpr int CHRISTMAS_WEEKS = 2;   // no fixtures on the two Sundays after week 15
constexpr int LAST_WEEK_BEFORE_CHRISTMAS = 15;

// Expense types: Pitch Hire, Referees Fee, Clean Kit, with their usual costs.
enum
{
    // These IDs start at 1 while the array below starts at 0, hence the "- 1" where a cost is
    // looked up.
    PITCH_HIRE = 1,
    REFEREES_FEE = 2,
    CLEAN_KIT = 3
};
// In pence, ordered by the type IDs above: element 0 is the cost of type 1.
const int s_anExpenseDefaults[] = {3500, 2500, 800};

// Member statistic types and fixture statistic types of a new club.
enum
{
    // Two separate numberings: 1 is matches played for a member but goals for in a fixture, so an
    // ID has a meaning only together with the bMember flag of AddStat.
    STAT_PLAYED = 1,
    STAT_GOALS = 3,
    STAT_BOOKINGS = 5,
    STAT_GOALS_FOR = 1,
    STAT_GOALS_AGAINST = 2
};
}   // namespace

void CDemoClub::Build()
{
    // Members are the sign of a club already filled; a second run would add the whole season
    // again.
    ASSERT(m_oDB.m_oMembers.RowCount() == 0);
    AddClubDetails();
    // Has to come before the steps that use the ID lists: with them empty, Squad would return
    // nobody and AddOtherItems would take a remainder by zero.
    AddMembers();
    AddOpponents();
    AddReferees();
    AddFixtures();
    AddSubscriptions();
    AddMatchItems();
    AddOtherItems();
    AddAccounts();
    AddTeamSheets();
    AddStatistics();
}

CDate CDemoClub::FixtureDate(int nFixture)
{
    // Fixture 15 falls in week 15, on 15 December; fixture 16 moves to week 18, on 5 January,
    // which leaves out 22 and 29 December.
    const int nWeek = nFixture <= LAST_WEEK_BEFORE_CHRISTMAS ? nFixture : nFixture + CHRISTMAS_WEEKS;
    // The weeks become days and then seconds before they are added. Fixture 13 gives 13 * 7 = 91
    // days, which is 1 December 2024.
    return CDate(CDate(1, 9, 2024).Value() + nWeek * 7 * CDate::SECS_PER_DAY);   // Sundays from 1 September
}

// Used for team sheets, where the time of day matters; fixtures, balance-sheet items and
// statistics are dated at midnight instead.
time_t CDemoClub::At(const CDate& rDate, int iHours, int iMins)
{
    return CLocalCalendar::ToTimeValue(CDateTime(rDate, CTime(iHours, iMins, 0)));
}

void CDemoClub::AddClubDetails()
{
    // Relies on a new club already having this row: it is filled in place and none is inserted.
    CRow& oRow = m_oDB.m_oClubDetails.Row(0);
    oRow[CClubDetails::NAME] = CLUB_NAME;
    oRow[CClubDetails::SEASON] = "2024/25";
    oRow[CClubDetails::LEAGUE] = "Hartley & District Sunday League";
}

void CDemoClub::AddMembers()
{
    int nMember = 0;
    for (const CMemberData& oData : s_aMembers)
    {
        auto pRow = m_oDB.m_oMembers.CreateRow();
        CRow& oRow = *pRow;
        oRow[CMembers::FORENAME] = oData.pszForename;
        oRow[CMembers::SURNAME] = oData.pszSurname;
        oRow[CMembers::POSTAL_ADDR] = oData.pszAddress;
        oRow[CMembers::STD_PHONE] = oData.pszPhone;
        oRow[CMembers::EMAIL_ADDR] = oData.pszEmail;
        oRow[CMembers::IS_REGISTERED] = oData.bRegistered;
        oRow[CMembers::IS_SENIOR] = oData.bSenior;
        oRow[CMembers::USUAL_TEAM] = oData.nTeam;
        oRow[CMembers::USUAL_POSITION] = oData.nPosition;
        // Availability and reason come from the same number, so the two columns cannot disagree.
        oRow[CMembers::IS_AVAILABLE] = oData.nUnavail == 0;
        oRow[CMembers::UNAVAIL_REASON] = oData.nUnavail;
        if (++nMember == 1)
            oRow[CMembers::NOTES] = "Club captain.\r\nHolds the spare kit bag.";
        // InsertRow takes over the row, so the ID is read from the row it returns and not through
        // pRow. If it returns null, the member joins neither list and no later step refers to it.
        if (CRow* pMember = m_oDB.m_oMembers.InsertRow(std::move(pRow), true))
        {
            m_vMembers.push_back((*pMember)[CMembers::ID].GetInt());
            // Kept in the order of the data table, which is what makes the squads the same on each
            // run.
            if (oData.nUnavail == 0)
                m_vAvailable.push_back((*pMember)[CMembers::ID].GetInt());
        }
    }
}

// No IDs are kept from these rows: fixtures, team sheets and match items copy the name from
// s_aOpponents, so a name changed there changes in all of them.
void CDemoClub::AddOpponents()
{
    for (const COpponentData& oData : s_aOpponents)
    {
        auto pRow = m_oDB.m_oOpponents.CreateRow();
        CRow& oRow = *pRow;
        oRow[COpponents::NAME] = oData.pszName;
        oRow[COpponents::GROUND] = oData.pszGround;
        oRow[COpponents::STD_COLOURS] = oData.pszColours;
        oRow[COpponents::ALT_COLOURS] = oData.pszAltColours;
        oRow[COpponents::FORENAME] = oData.pszForename;
        oRow[COpponents::SURNAME] = oData.pszSurname;
        oRow[COpponents::POSTAL_ADDR] = oData.pszAddress;
        oRow[COpponents::STD_PHONE] = oData.pszPhone;
        oRow[COpponents::EMAIL_ADDR] = oData.pszEmail;
        m_oDB.m_oOpponents.InsertRow(std::move(pRow), true);
    }
}

void CDemoClub::AddReferees()
{
    for (const CRefereeData& oData : s_aReferees)
    {
        auto pRow = m_oDB.m_oReferees.CreateRow();
        CRow& oRow = *pRow;
        oRow[CReferees::FORENAME] = oData.pszForename;
        oRow[CReferees::SURNAME] = oData.pszSurname;
        oRow[CReferees::POSTAL_ADDR] = oData.pszAddress;
        oRow[CReferees::STD_PHONE] = oData.pszPhone;
        oRow[CReferees::EMAIL_ADDR] = oData.pszEmail;
        m_oDB.m_oReferees.InsertRow(std::move(pRow), true);
    }
}

void CDemoClub::AddFixtures()
{
    const int nOpponents = static_cast<int>(std::size(s_aOpponents));
    const int nReferees = static_cast<int>(std::size(s_aReferees));
    for (int n = 0; n < NUM_FIXTURES; ++n)
    {
        const char* pszOpponent = s_aOpponents[n % nOpponents].pszName;
        // In the first ten matches the even numbers are at home, in the second ten the odd ones.
        // Match 0 is at home and match 10, against the same opponent, away; match 1 is away and
        // match 11 at home. This needs an even number of opponents: with nine, matches 0 and 9
        // would both be at home.
        const bool bHome = (n % 2 == 0) == (n < nOpponents);   // home and away once each
        const CRefereeData& oReferee = s_aReferees[n % nReferees];
        CString strReferee;
        // The fixture holds the referee's name as text, forename first, and not the ID of a
        // referee row.
        strReferee.Format("%s %s", oReferee.pszForename, oReferee.pszSurname);

        auto pRow = m_oDB.m_oFixtures.CreateRow();
        CRow& oRow = *pRow;
        oRow[CFixtures::DATE] = CClubDates::Midnight(FixtureDate(n));
        oRow[CFixtures::TYPE] = (n == 6 || n == 15) ? "Cup" : (n == 11 ? "Friendly" : "League");
        oRow[CFixtures::HOME_TEAM] = bHome ? CLUB_NAME : pszOpponent;
        oRow[CFixtures::AWAY_TEAM] = bHome ? pszOpponent : CLUB_NAME;
        oRow[CFixtures::REFEREE] = static_cast<const char*>(strReferee);
        // Later fixtures have no entry in s_aResults, so their RESULT stays as CreateRow left it.
        if (n < NUM_PLAYED)
        {
            const CResultData& oResult = s_aResults[n];
            // The score is written with the home side first. Match 1 is away with 0 for and 2
            // against, so nHome is 2, nAway is 0 and the result reads 2-0.
            const int nHome = bHome ? oResult.nFor : oResult.nAgainst;
            const int nAway = bHome ? oResult.nAgainst : oResult.nFor;
            CString strResult;
            strResult.Format("%d-%d", nHome, nAway);
            oRow[CFixtures::RESULT] = static_cast<const char*>(strResult);
        }
        if (n == 4)
            oRow[CFixtures::NOTES] = "Kick-off moved to 11:00.";
        m_oDB.m_oFixtures.InsertRow(std::move(pRow), true);
    }
}

std::vector<int> CDemoClub::Squad(int nFixture) const
{
    std::vector<int> vSquad;
    const int nMembers = static_cast<int>(m_vAvailable.size());
    // Starts three members further on for each match and wraps round. With 21 available, match 6
    // begins at index 18 and takes 18, 19 and 20, then 0 to 10. As 14 is less than 21, nobody is
    // picked twice. With fewer than 14 available the squad is just shorter, and with none the loop
    // ends before the remainder is taken.
    for (int k = 0; k < SQUAD_SIZE && k < nMembers; ++k)
        vSquad.push_back(m_vAvailable[(nFixture * 3 + k) % nMembers]);
    return vSquad;
}

// Fee and payment are both in pence and kept apart, so a line can show a member who was charged
// but paid less or nothing.
void CDemoClub::AddSubsLine(CTmpSubs& rSubs, int iMemberID, int nFee, int nPaid)
{
    auto pLine = rSubs.CreateRow();
    (*pLine)[CTmpSubs::MEMBER_ID] = iMemberID;
    (*pLine)[CTmpSubs::FEE] = nFee;
    (*pLine)[CTmpSubs::PAID] = nPaid;
    rSubs.InsertRow(std::move(pLine), true);
}

void CDemoClub::AddExpenseLine(CTmpExps& rExps, int iTypeID, int nPaid)
{
    auto pLine = rExps.CreateRow();
    (*pLine)[CTmpExps::TYPE_ID] = iTypeID;
    (*pLine)[CTmpExps::PAID] = nPaid;
    rExps.InsertRow(std::move(pLine), true);
}

void CDemoClub::AddItem(const char* pszName, const CDate& rDate, int iTypeID, int nCreditType, int nCredit, CTmpSubs& rSubs,
                        int nDebitType, int nDebit, CTmpExps& rExps)
{
    auto pItem = m_oDB.m_oBalanceSheet.CreateRow();
    CRow& oItem = *pItem;
    oItem[CBalSheet::NAME] = pszName;
    oItem[CBalSheet::DATE] = CClubDates::Midnight(rDate);   // an item is dated by the day
    oItem[CBalSheet::TYPE_ID] = iTypeID;
    // Income and expenses are set while the item is still held here. The editor's AddItem takes
    // ownership of it below, after which oItem must not be used.
    CBalSheet::ApplyIncome(oItem, nCreditType, nCredit, rSubs);
    CBalSheet::ApplyExpenses(oItem, nDebitType, nDebit, rExps);
    // Passed because the editor's AddItem asks for it; nothing here reads it afterwards.
    CResultSet oChanged(m_oDB.m_oMembers);
    CClubEditor(m_oDB).AddItem(std::move(pItem), rSubs, rExps, oChanged);
}

void CDemoClub::AddSubscriptions()
{
    CTmpSubs oSubs(m_oDB, m_oDB.m_oMembers, true);
    CTmpExps oExps(m_oDB, m_oDB.m_oExpenseTypes);
    // Repeats over the members in groups of five: three pay in full, one pays half and one
    // nothing. A group pays 14000 pence, so the 25 members pay 70000 of the 100000 due.
    const int anPaid[] = {SEASON_SUBS, SEASON_SUBS, SEASON_SUBS / 2, 0, SEASON_SUBS};
    // Walks m_vMembers and not m_vAvailable, so members who cannot play are charged as well.
    for (size_t k = 0; k < m_vMembers.size(); ++k)
        AddSubsLine(oSubs, m_vMembers[k], SEASON_SUBS, anPaid[k % std::size(anPaid)]);
    AddItem("Season Subscriptions 2024/25", CDate(4, 8, 2024), CBalanceSheetItemTypes::OTHER,
            CBalSheet::FROM_LINES, 0, oSubs, CBalSheet::NO_AMOUNT, 0, oExps);
}

void CDemoClub::AddMatchItems()
{
    // Relies on the new club's first three expense types standing in rows 0 to 2 in the order of
    // their IDs.
    for (int n = 0; n < static_cast<int>(std::size(s_anExpenseDefaults)); ++n)
        m_oDB.m_oExpenseTypes.Row(n)[CExpenseTypes::DEFAULT] = s_anExpenseDefaults[n];

    const int nOpponents = static_cast<int>(std::size(s_aOpponents));
    for (int n = 0; n < NUM_PLAYED; ++n)
    {
        // Fresh line tables for each match; shared ones would carry the lines of earlier matches
        // into this item.
        CTmpSubs oSubs(m_oDB, m_oDB.m_oMembers, true);
        CTmpExps oExps(m_oDB, m_oDB.m_oExpenseTypes);
        int k = 0;
        // n + k is a multiple of 7 for two of the 14 players, who pay nothing: places 0 and 7 in
        // match 0, places 6 and 13 in match 1. The other twelve pay 12 * 500 = 6000 pence.
        for (int iMemberID : Squad(n))
            AddSubsLine(oSubs, iMemberID, MATCH_FEE, ((n + k++) % 7 == 0) ? 0 : MATCH_FEE);
        // Must stay the same rule as in AddFixtures, or pitch hire would be charged for the wrong
        // matches. The costs come to 6800 pence at home and 3300 away.
        const bool bHome = (n % 2 == 0) == (n < nOpponents);
        if (bHome)
            AddExpenseLine(oExps, PITCH_HIRE, s_anExpenseDefaults[PITCH_HIRE - 1]);
        AddExpenseLine(oExps, REFEREES_FEE, s_anExpenseDefaults[REFEREES_FEE - 1]);
        AddExpenseLine(oExps, CLEAN_KIT, s_anExpenseDefaults[CLEAN_KIT - 1]);

        CString strName;
        strName.Format("Match v %s", s_aOpponents[n % nOpponents].pszName);
        AddItem(strName, FixtureDate(n), CBalanceSheetItemTypes::MATCH, CBalSheet::FROM_LINES, 0, oSubs,
                CBalSheet::FROM_LINES, 0, oExps);
    }
}

void CDemoClub::AddOtherItems()
{
    // Stay empty and serve all three items below, whose amounts are either fixed or absent.
    CTmpSubs oNoSubs(m_oDB, m_oDB.m_oMembers, true);
    CTmpExps oNoExps(m_oDB, m_oDB.m_oExpenseTypes);
    AddItem("Sponsorship - The Red Lion", CDate(15, 8, 2024), CBalanceSheetItemTypes::OTHER,
            CBalSheet::FIXED_AMOUNT, 25000, oNoSubs, CBalSheet::NO_AMOUNT, 0, oNoExps);
    AddItem("League Registration", CDate(20, 8, 2024), CBalanceSheetItemTypes::OTHER, CBalSheet::NO_AMOUNT,
            0, oNoSubs, CBalSheet::FIXED_AMOUNT, 8500, oNoExps);
    AddItem("New Home Kit", CDate(28, 8, 2024), CBalanceSheetItemTypes::OTHER, CBalSheet::NO_AMOUNT, 0,
            oNoSubs, CBalSheet::FIXED_AMOUNT, 32000, oNoExps);

    // All four are Tuesdays, as the item name says, and each has a payment of the same 4000 pence
    // on the same date in s_aBankLines, so the two lists should change together.
    const CDate aTraining[] = {CDate(10, 9, 2024), CDate(8, 10, 2024), CDate(12, 11, 2024), CDate(14, 1, 2025)};
    int nEvening = 0;
    for (const CDate& oDate : aTraining)
    {
        CTmpSubs oSubs(m_oDB, m_oDB.m_oMembers, true);
        CTmpExps oExps(m_oDB, m_oDB.m_oExpenseTypes);
        // Moves on by five members each evening: the fourth starts at index 15, runs to 24 and
        // wraps to 0 and 1. The list is m_vMembers, so unavailable members can appear too. The
        // fifth and tenth of the twelve pay nothing, which leaves 10 * 300 = 3000 pence of income
        // against a cost of 4000.
        for (int k = 0; k < 12; ++k)
            AddSubsLine(oSubs, m_vMembers[(nEvening * 5 + k) % m_vMembers.size()], TRAINING_FEE,
                        (k % 5 == 4) ? 0 : TRAINING_FEE);
        ++nEvening;
        AddItem("Training - Tuesday evening", oDate, CBalanceSheetItemTypes::TRAINING, CBalSheet::FROM_LINES,
                0, oSubs, CBalSheet::FIXED_AMOUNT, 4000, oExps);
    }
}

namespace
{
// The bank account's season, as the bank's statements showed it (most lines
// were brought in from them) and as the treasurer entered what the bank has
// not shown yet (not cleared).
struct DemoTransaction
{
    int nDay, nMonth, nYear;
    const char* pszDescription;
    const char* pszReference;
    // Positive for money paid in, negative for money paid out.
    int nAmount;   // pence
    bool bCleared;
};

// The 18 cleared lines add up to 67140 pence, and the three uncleared ones bring the total to
// 68540. Several lines mirror balance-sheet items, such as the sponsorship of 25000 and the
// payments of 8500 and 32000, so an amount changed there needs changing here.
constexpr DemoTransaction s_aBankLines[] = {
    {1, 8, 2024, "Opening balance", "", 21240, true},
    {6, 8, 2024, "PAID IN AT HARTLEY BRANCH", "100471", 42000, true},
    {15, 8, 2024, "RED LION HARTLEY SPONSORSHIP", "BGC", 25000, true},
    {22, 8, 2024, "CHQ 100231", "100231", -8500, true},
    {30, 8, 2024, "CHQ 100232", "100232", -32000, true},
    {2, 9, 2024, "FASTER PAYMENTS SUBS", "FPI", 28000, true},
    {5, 9, 2024, "HARTLEY SPORTS KIT ORDER", "CARD", -20100, true},
    {10, 9, 2024, "HARTLEY LEISURE DD", "DD", -4000, true},
    {30, 9, 2024, "HARTLEY COUNCIL PITCH HIRE", "SO", -7000, true},
    {30, 9, 2024, "PAID IN AT HARTLEY BRANCH", "100480", 18000, true},
    {8, 10, 2024, "HARTLEY LEISURE DD", "DD", -4000, true},
    {31, 10, 2024, "HARTLEY COUNCIL PITCH HIRE", "SO", -7000, true},
    {31, 10, 2024, "PAID IN AT HARTLEY BRANCH", "100485", 12000, true},
    {12, 11, 2024, "HARTLEY LEISURE DD", "DD", -4000, true},
    {30, 11, 2024, "HARTLEY COUNCIL PITCH HIRE", "SO", -7000, true},
    {30, 11, 2024, "PAID IN AT HARTLEY BRANCH", "100488", 12000, true},
    {31, 12, 2024, "HARTLEY COUNCIL PITCH HIRE", "SO", -3500, true},
    {31, 12, 2024, "PAID IN AT HARTLEY BRANCH", "100490", 6000, true},
    {12, 1, 2025, "PAID IN AT HARTLEY BRANCH", "100492", 9000, false},
    {13, 1, 2025, "Cheque 100233 - Hartley Launderette, kit washing", "100233", -3600, false},
    {14, 1, 2025, "HARTLEY LEISURE DD", "DD", -4000, false},
};
}   // namespace

void CDemoClub::AddAccounts()
{
    // The bank account's balance is what its transactions add up to.
    CTmpTrans oBank(m_oDB);
    for (const DemoTransaction& rLine : s_aBankLines)
    {
        auto pLine = oBank.CreateRow();
        (*pLine)[CAcctTrans::DATE] = CClubDates::Midnight(CDate(rLine.nDay, rLine.nMonth, rLine.nYear));
        (*pLine)[CAcctTrans::DESCRIPTION] = rLine.pszDescription;
        (*pLine)[CAcctTrans::REFERENCE] = rLine.pszReference;
        (*pLine)[CAcctTrans::AMOUNT] = rLine.nAmount;
        (*pLine)[CAcctTrans::CLEARED] = rLine.bCleared;
        oBank.InsertRow(std::move(pLine), true);
    }
    // BALANCE is not set on this row, unlike the cash box below, which has no transactions to add
    // up and so is given its figure.
    auto pBank = m_oDB.m_oAccounts.CreateRow();
    (*pBank)[CAccounts::NAME] = "Bank Current Account";
    (*pBank)[CAccounts::TYPE] = static_cast<int>(CAccounts::TRANSACTIONAL);
    // The lines must be complete by now, since they are handed over together with the account.
    CClubEditor(m_oDB).AddAccount(std::move(pBank), oBank);

    auto pCash = m_oDB.m_oAccounts.CreateRow();
    (*pCash)[CAccounts::NAME] = "Cash Box";
    (*pCash)[CAccounts::TYPE] = static_cast<int>(CAccounts::FIXED);
    (*pCash)[CAccounts::BALANCE] = 4250;
    CClubEditor(m_oDB).AddAccount(std::move(pCash));
}

void CDemoClub::AddTeamSheets()
{
    const int nOpponents = static_cast<int>(std::size(s_aOpponents));
    // With 14 matches played this covers n = 11 to 14. Numbering starts at 0, so NUM_PLAYED itself
    // is the first match without a result.
    for (int n = NUM_PLAYED - 3; n <= NUM_PLAYED; ++n)   // the last three matches and the next one
    {
        auto pRow = m_oDB.m_oTeamSels.CreateRow();
        CRow& oRow = *pRow;
        oRow[CTeamSels::DATE] = At(FixtureDate(n), 10, 30);
        oRow[CTeamSels::OPPONENTS] = s_aOpponents[n % nOpponents].pszName;
        // The places are consecutive columns from FIRST_PLACE on, so the order of the squad
        // becomes the order on the sheet. A squad larger than the number of places would run into
        // the columns after them.
        int nPlace = CTeamSels::FIRST_PLACE;
        for (int iMemberID : Squad(n))
            oRow[nPlace++] = iMemberID;
        if (n == NUM_PLAYED)
            oRow[CTeamSels::NOTES] = "Meet at the ground 9:45.";
        m_oDB.m_oTeamSels.InsertRow(std::move(pRow), true);
    }
}

void CDemoClub::AddStat(bool bMember, int iOwnerID, time_t tDate, int iTypeID, double dValue)
{
    // Both tables are reached through their common base. The cast gives the two branches one type,
    // and the reference makes the row go into the club's own table.
    CStats& oStats = bMember ? static_cast<CStats&>(m_oDB.m_oMemStats) : m_oDB.m_oFixStats;
    auto pRow = oStats.CreateRow();
    (*pRow)[CStats::OWNER_ID] = iOwnerID;
    (*pRow)[CStats::DATE] = tDate;
    (*pRow)[CStats::TYPE_ID] = iTypeID;
    (*pRow)[CStats::VALUE] = dValue;
    oStats.InsertRow(std::move(pRow), true);
}

void CDemoClub::AddStatistics()
{
    for (int n = 0; n < NUM_PLAYED; ++n)
    {
        const time_t tDate = CClubDates::Midnight(FixtureDate(n));
        // Relies on AddFixtures having added the matches in order, so that row n is match n.
        const int iFixtureID = m_oDB.m_oFixtures.Row(n)[CFixtures::ID].GetInt();
        const CResultData& oResult = s_aResults[n];
        // Not turned round for away matches: these count goals for and against the club, while the
        // RESULT text puts the home side first.
        AddStat(false, iFixtureID, tDate, STAT_GOALS_FOR, oResult.nFor);
        AddStat(false, iFixtureID, tDate, STAT_GOALS_AGAINST, oResult.nAgainst);

        // The same call as for the team sheets and match fees, so those who play here are those
        // who were picked and charged.
        const std::vector<int> vSquad = Squad(n);
        // The three substitutes after the first eleven get no appearance.
        for (int k = 0; k < TEAM_SIZE; ++k)
            AddStat(true, vSquad[k], tDate, STAT_PLAYED, 1.0);
        // Goals go round the last four of the eleven, indexes 10 down to 7, with one entry for
        // each goal. Match 6 has five: (6 + nGoal) % 4 runs 2, 3, 0, 1, 2, so the scorers are
        // indexes 8, 7, 10, 9 and 8 again. The members' goals for a match thus add up to the
        // club's score.
        for (int nGoal = 0; nGoal < oResult.nFor; ++nGoal)
            AddStat(true, vSquad[TEAM_SIZE - 1 - (n + nGoal) % 4], tDate, STAT_GOALS, 1.0);
        // Matches 1, 4, 7, 10 and 13 have one booking each, for squad indexes 3, 6, 4, 2 and 5.
        // The index stays between 2 and 6, so the booked member is one of the eleven who played.
        if (n % 3 == 1)
            AddStat(true, vSquad[2 + n % 5], tDate, STAT_BOOKINGS, 1.0);
    }
}
