// CBusyCursor: shows the wait cursor for as long as the object lives and
// then puts back whatever cursor was showing. Objects nest.
#pragma once

class CBusyCursor
{
public:
    CBusyCursor();
    CBusyCursor(const CBusyCursor&) = delete;
    CBusyCursor& operator=(const CBusyCursor&) = delete;
    ~CBusyCursor();
};
