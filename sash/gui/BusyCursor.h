// CBusyCursor: shows the wait cursor for as long as the object lives and
// then puts back whatever cursor was showing. Objects nest. Without a
// toolkit application that has a screen (a QGuiApplication) there is no
// cursor, and the object does nothing.
#pragma once

class CBusyCursor
{
public:
    CBusyCursor();
    CBusyCursor(const CBusyCursor&) = delete;
    CBusyCursor& operator=(const CBusyCursor&) = delete;
    ~CBusyCursor();

private:
    bool m_bShown;   // the wait cursor was put up by this object
};
