// The one place where the program's text (UTF-8) and the file system's
// names of files meet the toolkit's Unicode strings. Every
// widget text passes through ToQString and FromQString; every path that a
// file dialog, a drop or a printer's file hands over, or that is handed to
// the toolkit to open, passes through PathToQString and PathFromQString.
#pragma once

#include "sash/core/Path.h"

class QString;

// Decodes the program's UTF-8 text; null gives an empty string.
QString ToQString(const char* pszText);
// Encodes into UTF-8: every character comes through, but a NUL, which would
// end the program's text early, becomes '?' (and so does half a surrogate
// pair, which stands for no character).
CString FromQString(const QString& strText);

// A path's bytes decoded as the toolkit reads names of files (UTF-8 on
// Linux); null gives an empty string.
QString PathToQString(const char* pszPath);
// The toolkit's name of a file as the file system's bytes: every
// character survives, whether or not the program's text could hold it.
CPath PathFromQString(const QString& strPath);
