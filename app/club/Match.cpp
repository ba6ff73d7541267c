/*
 * Settles everything about the fixture in the constructor, so the accessors only hand back copies.
 * The venue comes first, because it decides which typed name is the other side; that name is then
 * looked up among the league clubs. The ground is found by a separate search, with the home side's
 * name.
 */
#include "app/club/Match.h"

#include "app/club/TBKDB.h"
#include "quire/Field.h"
#include "quire/Row.h"
#include "sash/core/Debug.h"

namespace
{
bool SameName(const CString& strA, const CString& strB)
{
    // An empty name matches nothing, so a club with no name stored does not pair up with a blank
    // side.
    return !strA.Empty() && strA.Compare(strB, true) == 0;
}

// The league club of the name, or null.
const CRow* FindClub(const COpponents& rClubs, const CString& strName)
{
    for (int n = 0; n < rClubs.RowCount(); ++n)
        if (SameName(strName, rClubs.Row(n)[COpponents::NAME].GetString()))
            return &rClubs.Row(n);
    return nullptr;
}
}   // namespace

CMatch::CMatch(const CTBKDB& rDB, const CRow& rFixture) : m_eVenue(Venue::UNKNOWN)
{
    ASSERT(&rFixture.Table() == &rDB.m_oFixtures);
    const CString strClub =
        rDB.m_oClubDetails.RowCount() > 0 ? CString(rDB.m_oClubDetails.Row(0)[CClubDetails::NAME].GetString()) : "";
    const CString strHome = rFixture[CFixtures::HOME_TEAM].GetString();
    const CString strAway = rFixture[CFixtures::AWAY_TEAM].GetString();
    // With the club's name on both sides neither branch holds, and the venue stays UNKNOWN.
    if (SameName(strClub, strHome) && !SameName(strClub, strAway))
        m_eVenue = Venue::HOME;
    else if (SameName(strClub, strAway) && !SameName(strClub, strHome))
        m_eVenue = Venue::AWAY;
    const CString& strOther = m_eVenue == Venue::HOME   ? strAway
                              : m_eVenue == Venue::AWAY ? strHome
                              : strAway.Empty()         ? strHome
                                                        : strAway;
    const CRow* pOpponents = FindClub(rDB.m_oOpponents, strOther);
    // A side the league clubs do not list keeps its name as typed in the fixture.
    m_strOpponents = pOpponents != nullptr ? CString((*pOpponents)[COpponents::NAME].GetString()) : strOther;
    if (const CRow* pHome = FindClub(rDB.m_oOpponents, strHome))
        m_strGround = (*pHome)[COpponents::GROUND].GetString();
    m_oKickOff = CFixtures::KickOff(rFixture[CFixtures::DATE].GetTimeT());
}

const char* CMatch::VenueText() const
{
    switch (m_eVenue)
    {
    case Venue::HOME:
        return "Home";
    case Venue::AWAY:
        return "Away";
    case Venue::UNKNOWN:
        break;
    }
    return "";
}
