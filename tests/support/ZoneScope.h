// Switches the process to a time zone (TZ) for one scope and back to what
// it was, set or unset, afterwards; for tests that read local time.
#pragma once

#include <optional>
#include <string>

class CZoneScope
{
public:
    explicit CZoneScope(const char* pszZone);
    ~CZoneScope();
    CZoneScope(const CZoneScope&) = delete;
    CZoneScope& operator=(const CZoneScope&) = delete;

private:
    std::optional<std::string> m_strOld;   // TZ as it was, if set
};
