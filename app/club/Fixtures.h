// CFixtures: the club's matches, one row each. The opponents and the referee
// are held as copied names, not as keys; a match's Date holds its kick-off
// time when it has one, else local midnight of the day. The table owns its
// rows.
#pragma once

#include "quire/Table.h"
#include "sash/core/Time.h"

#include <optional>

class CDate;

class CFixtures : public CTable
{
public:
    enum
    {
        ID,
        DATE,
        TYPE,
        HOME_TEAM,
        AWAY_TEAM,
        REFEREE,
        RESULT,
        PITCH_CFMD,
        OPPONENTS_CFMD,
        REFEREE_CFMD,
        NOTES
    };

    explicit CFixtures(CQRDB& rDB);
    ~CFixtures() override;

    // A new fixture is dated today, with no time of day.
    std::unique_ptr<CRow> CreateRow() override;

    // The kick-off a Date holds: its local time of day, none at the day's
    // first instant (midnight).
    static std::optional<CTime> KickOff(time_t tDate);
    // The Date of a match on the day, at the kick-off if it has one.
    static time_t MatchDate(const CDate& rDay, const std::optional<CTime>& rKickOff);

    // The date of the latest fixture up to tUntil that the club named
    // played in (home or away), or that the referee named (forename, space,
    // surname, as fixtures hold it) refereed; 0 when there is none. Names
    // compare exactly; an empty name has no fixtures.
    time_t LastDateWithSide(const char* pszClub, time_t tUntil) const;
    time_t LastDateWithReferee(const char* pszReferee, time_t tUntil) const;

private:
    // The latest date up to tUntil of a fixture whose one of the columns
    // holds the name exactly.
    time_t LastDateWith(const char* pszName, std::initializer_list<int> vColumns, time_t tUntil) const;
};
