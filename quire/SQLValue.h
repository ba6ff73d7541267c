// CSQLValue: one value on its way between a field and an SQL database, in a
// form every source can bind or fetch: an integer, a real, a truth value, a
// UTF-8 text, an instant (seconds since 1970-01-01 00:00:00 UTC), a date
// without a time, a calendar timestamp, or null. The conversion to and from
// the field lives here, so that every source reads and writes the same
// values: texts are UTF-8 in a field and in the database alike (a char
// column's one byte is a Windows-1252 character); a date-only column
// (CColumn::DateOnly) goes out as the local day of its value and comes back
// as local midnight of that day; every other date and time column keeps the
// instant its time_t names. A plain value; it owns its text.
#pragma once

#include "quire/TimeStamp.h"

#include <cstdint>
#include <string>
#include <string_view>

class CField;
class CMidnightCache;

class CSQLValue
{
public:
    enum class EKind
    {
        NUL,       // SQL NULL
        INTEGER,   // m_nInt
        REAL,      // m_dReal
        BOOL,      // m_nInt, 0 or 1
        TEXT,      // m_strText, UTF-8
        INSTANT,   // m_nInt, seconds since 1970-01-01 00:00:00 UTC
        DATE,      // m_nInt, days since 1970-01-01: a calendar day without a time or zone
        STAMP      // m_oStamp, calendar fields without a zone
    };

    // The value of a field, by its column type: DATE for a date-only column.
    static CSQLValue FromField(const CField& rField);

    // A text the database holds for field rField, read from the database's
    // own buffer. One longer than a text column holds is refused
    // (CSQLException VALUE_ERROR, with its length and the column's) from its
    // length alone, before a byte of it is copied. Any other column reads a
    // text only as a date and time, which is never longer than
    // LONGEST_DATE_TEXT: of a longer text only that much is kept, which is no
    // date either and is refused by StoreIn as the whole would be.
    static CSQLValue Text(const CField& rField, std::string_view svUtf8);
    static constexpr size_t LONGEST_DATE_TEXT = 64;

    // Stores the value into a field of a row that is not in a table yet.
    // Throws CSQLException (VALUE_ERROR) naming the table and column when the
    // field cannot hold it: null in a column that needs a value, a number
    // out of range or not finite (an infinity, not a number), a text that is
    // not UTF-8 or longer than the column in characters, a foreign key to no
    // row, a value of the wrong kind, a date whose local midnight no time
    // value holds. A DATE becomes local midnight of its day through
    // rMidnights, which a read keeps for all its values; the form without it
    // makes a cache of its own.
    void StoreIn(CField& rField, CMidnightCache& rMidnights) const;
    void StoreIn(CField& rField) const;

    // The texts of a database that keeps dates and times as text (SQLite).
    // An instant as the local date and time with the zone's offset,
    // "YYYY-MM-DD HH:MM:SS+HH:MM" (what SQLite's date functions read).
    static std::string LocalText(int64_t nSeconds);
    // A day as "YYYY-MM-DD".
    static std::string DateText(int64_t nDays);
    // An instant from "YYYY-MM-DD HH:MM:SS" with an offset ("+HH:MM",
    // "-HH:MM", "+HHMM" or "Z") or without one, which is UTC (as older
    // exports wrote every date); a "T" may stand for the space. False when
    // the text is not one.
    static bool ParseInstantText(std::string_view svText, int64_t& nSeconds);
    // A day from "YYYY-MM-DD"; false when the text is not one.
    static bool ParseDateText(std::string_view svText, int64_t& nDays);
    // A timestamp's calendar fields as "YYYY-MM-DD HH:MM:SS[.fffffffff]"
    // (the fraction as nine digits when not 0), and back: a fraction of up
    // to nine digits, held in nanoseconds.
    static std::string StampText(const CTimeStamp& rStamp);
    static bool ParseStampText(std::string_view svText, CTimeStamp& rStamp);

    EKind m_eKind = EKind::NUL;
    int64_t m_nInt = 0;
    double m_dReal = 0.0;
    std::string m_strText;
    CTimeStamp m_oStamp = {};
};
