/*
 * Keeps the constant texts behind the stored member codes and turns availability and reason into
 * one text.
 */
#include "app/club/MemberCodes.h"

#include <array>

namespace
{
// A stored code is an index into its array, so reordering or inserting texts would change the
// meaning of saved values; new ones belong at the end.
constexpr std::array<const char*, 4> TEAMS = {"Any", "1st Team", "2nd Team", "3rd Team"};
constexpr std::array<const char*, 5> POSITIONS = {"Any", "Goalkeeper", "Defender", "Midfielder", "Attacker"};
constexpr std::array<const char*, 6> REASONS = {"(none)",      "Injured",  "On Holiday",
                                                "Transferred", "Resigned", "Uncontactable"};
// The list says why a member is not available; "(none)" would read as if he were.
constexpr const char* NO_REASON_TEXT = "Unavailable";
}   // namespace

std::span<const char* const> CMemberCodes::Teams()
{
    return TEAMS;
}

std::span<const char* const> CMemberCodes::Positions()
{
    return POSITIONS;
}

std::span<const char* const> CMemberCodes::Reasons()
{
    return REASONS;
}

const char* CMemberCodes::AvailableText(bool bAvailable, int nReason)
{
    if (bAvailable)
        return "Yes";
    if (nReason == 0)
        return NO_REASON_TEXT;
    // A code outside the array, such as -1 or 6, gives an empty text instead of reading past it.
    return (nReason > 0 && nReason < static_cast<int>(REASONS.size())) ? REASONS[nReason] : "";
}
