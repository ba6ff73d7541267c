// CMatch: a fixture as the club plays it: the opponents (the side that is
// not the club, as the league clubs' list spells it), whether the club is
// at home or away, the ground (the home side's, from the league clubs,
// where the club itself may stand), and the kick-off when the fixture has
// one. Sides and clubs are matched by name without regard to case, as the
// fixture holds them only as typed names. Holds copies of what it found.
#pragma once

#include "sash/core/String.h"
#include "sash/core/Time.h"

#include <optional>

class CRow;
class CTBKDB;

class CMatch
{
public:
    enum class Venue
    {
        HOME,
        AWAY,
        UNKNOWN   // neither side is the club's name
    };

    // REQUIRES: rFixture is a row of rDB's Fixtures
    CMatch(const CTBKDB& rDB, const CRow& rFixture);

    // The side that is not the club; when neither side is the club, the
    // away side, else the home side, whichever is not empty.
    const CString& Opponents() const { return m_strOpponents; }
    Venue Where() const { return m_eVenue; }
    // "Home", "Away", or empty when not known.
    const char* VenueText() const;
    // The home side's ground, or empty when the league clubs do not list it.
    const CString& Ground() const { return m_strGround; }
    const std::optional<CTime>& KickOff() const { return m_oKickOff; }

private:
    CString m_strOpponents;
    Venue m_eVenue;
    CString m_strGround;
    std::optional<CTime> m_oKickOff;
};
