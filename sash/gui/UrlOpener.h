// CUrlOpener: the one way the program hands an address to the desktop (a
// mail program for mailto:, the browser for http:), so that a test can
// replace the desktop with a function that records what would have opened.
// Holds only the function in use.
#pragma once

class QUrl;

class CUrlOpener
{
public:
    // Returns whether the address opened: false too for a mail address when
    // the desktop has no mail program set up (the caller says so).
    using Opener = bool (*)(const QUrl& rUrl);

    static bool Open(const QUrl& rUrl);

    // Installs pfnOpener (null: the desktop's own handler again) and returns
    // the one it replaces.
    static Opener Set(Opener pfnOpener);
};
