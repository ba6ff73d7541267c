// CMemberCodes: the display texts of a member's status codes (usual team,
// usual position, the reason for being unavailable), where the stored value
// is the index of its text. The status page lists them and the members list
// shows them. Holds nothing; the texts are constant.
#pragma once

#include <span>

class CMemberCodes
{
public:
    CMemberCodes() = delete;

    // The texts in value order.
    static std::span<const char* const> Teams();
    static std::span<const char* const> Positions();
    // As the status page offers them: 0 is "(none)".
    static std::span<const char* const> Reasons();

    // The members list's "Available?" text: "Yes" when available, else the
    // reason (0 reads "Unavailable"); empty for a reason no text is known for.
    static const char* AvailableText(bool bAvailable, int nReason);
};
