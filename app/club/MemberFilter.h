// CMemberFilter: which members a list offers when lines are made for many
// at once: those of one usual team (or any), seniors or juniors (or both),
// and of one status (registered or not, available or not, or any). The
// choices are indexes into the texts the dialogs offer, so a filter is what
// its three drop-down lists show. Holds only the three choices.
#pragma once

#include <span>

class CRow;

class CMemberFilter
{
public:
    enum class Age
    {
        ANY,
        SENIOR,
        JUNIOR
    };
    enum class Status
    {
        ANY,
        REGISTERED,
        NOT_REGISTERED,
        AVAILABLE,
        UNAVAILABLE
    };
    static constexpr int ANY_TEAM = -1;

    CMemberFilter() = default;
    // nTeam: a usual-team code (CMemberCodes::Teams()) or ANY_TEAM.
    CMemberFilter(int nTeam, Age eAge, Status eStatus) : m_nTeam(nTeam), m_eAge(eAge), m_eStatus(eStatus) {}

    // REQUIRES: rMember is a row of Members
    bool Matches(const CRow& rMember) const;

    // The texts of the choices, in enumeration order.
    static std::span<const char* const> AgeTexts();
    static std::span<const char* const> StatusTexts();

private:
    int m_nTeam = ANY_TEAM;
    Age m_eAge = Age::ANY;
    Status m_eStatus = Status::ANY;
};
