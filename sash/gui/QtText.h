// The one place where the program's 8-bit text (Windows-1252) meets the
// toolkit's Unicode strings. Every widget text passes through these two.
#pragma once

#include "sash/core/String.h"

class QString;

// Decodes Windows-1252 text; null gives an empty string.
QString ToQString(const char* pszText);
// Encodes into Windows-1252; a character the code page cannot hold becomes '?'.
CString FromQString(const QString& strText);
