// CListFileTransfer: a record list out to and in from a ".dat" list file the
// user chooses: the file dialog, the question before an existing file is
// overwritten or before the list's rows are replaced, and a failure shown
// with its own text over the parent. The file itself is CListFile's. Holds
// nothing.
#pragma once

#include <cstdint>

class CTable;
class CWnd;

class CListFileTransfer
{
public:
    CListFileTransfer() = delete;

    // The table's rows out to a list file; false when cancelled or failed.
    // pszStart: what the file dialog proposes (CFileDialog::Select).
    static bool Export(CWnd& rParent, CTable& rTable, const char* pszMagic, int32_t nVersion, const char* pszStart);
    // A list file the user chooses, read whole into rScratch (an empty table
    // of rTable's layout). True when it was read and, if rTable has rows,
    // the user said Yes to replacing them (pszNoun: what they are called);
    // the caller then replaces them (CListFile::Replace). False when
    // cancelled, refused or failed: rTable is untouched either way.
    static bool Read(CWnd& rParent, const CTable& rTable, CTable& rScratch, const char* pszNoun, const char* pszMagic,
                     int32_t nVersion, const char* pszStart);
};
