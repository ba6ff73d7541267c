// CTypedDate: what the user has typed into a date box so far, read as the
// day, the month and the year in that order, the way a date is written
// ("15/09/2025"; separators optional: "15092025"). A field ends when it is
// full (two digits, four for the year), when its first digit leaves no
// second ("4" for a day, "2" for a month) or at a separator ("/", ".", "-",
// a space); a separator in a field still empty is passed over, so "1/" and
// "01/" read alike. A plain value.
#pragma once

#include <array>
#include <string>

class CTypedDate
{
public:
    enum Field
    {
        DAY = 0,
        MONTH = 1,
        YEAR = 2
    };

    // Takes one typed character: a digit or a separator. False for any other
    // character, and for one that would go past the year, leaving the entry
    // as it was.
    bool Type(char cChar);
    // Takes back the last digit typed; false when nothing was typed.
    bool Backspace();

    bool Empty() const;
    // The year is full: nothing more can be typed.
    bool Complete() const;
    // The field the next digit goes to.
    Field Current() const { return m_eField; }
    // What the box shows while the user types: the fields so far with a
    // separator after each one that has ended ("15/09/2").
    std::string Text() const;

    // The date typed, a field not typed taken from the base date's; a
    // two-digit year is 1970 to 2069. False when the fields make no date
    // (31/09, a month 13, a one- or three-digit year).
    bool Result(int nBaseDay, int nBaseMonth, int nBaseYear, int& rDay, int& rMonth, int& rYear) const;

private:
    // Whether the current field can take no further digit.
    bool FieldFull() const;

    std::array<std::string, 3> m_aFields;   // the digits of the day, the month and the year
    Field m_eField = DAY;                   // the field being typed
};
