/*
 * Tests a member row against three independent choices, all of which must hold. Team and age can
 * only reject a row; one that passes both is decided by the status.
 */
#include "app/club/MemberFilter.h"

#include "app/club/Members.h"
#include "quire/Field.h"
#include "quire/Row.h"
#include "sash/core/Debug.h"

#include <array>

namespace
{
// The position of a text is the value of its Age or Status, so both arrays must keep the order of
// the enumerations.
constexpr std::array<const char*, 3> s_aAgeTexts = {"Seniors and juniors", "Seniors", "Juniors"};
constexpr std::array<const char*, 5> s_aStatusTexts = {"Any status", "Registered", "Not registered", "Available",
                                                       "Unavailable"};
}   // namespace

bool CMemberFilter::Matches(const CRow& rMember) const
{
    ASSERT(dynamic_cast<const CMembers*>(&rMember.Table()) != nullptr);
    if (m_nTeam != ANY_TEAM && rMember[CMembers::USUAL_TEAM].GetInt() != m_nTeam)
        return false;
    const bool bSenior = rMember[CMembers::IS_SENIOR].GetBool();
    // Age::ANY meets neither half of the condition, so it lets seniors and juniors through alike.
    if ((m_eAge == Age::SENIOR && !bSenior) || (m_eAge == Age::JUNIOR && bSenior))
        return false;
    const bool bRegistered = rMember[CMembers::IS_REGISTERED].GetBool();
    const bool bAvailable = rMember[CMembers::IS_AVAILABLE].GetBool();
    switch (m_eStatus)
    {
    case Status::REGISTERED:
        return bRegistered;
    case Status::NOT_REGISTERED:
        return !bRegistered;
    case Status::AVAILABLE:
        return bAvailable;
    case Status::UNAVAILABLE:
        return !bAvailable;
    case Status::ANY:
        break;
    }
    return true;
}

std::span<const char* const> CMemberFilter::AgeTexts()
{
    return s_aAgeTexts;
}

std::span<const char* const> CMemberFilter::StatusTexts()
{
    return s_aStatusTexts;
}
