// CAppStrings: the program's string table, the status-bar hint and tool-bar
// tool tip of every command (hint, then "\n" and the tool tip where a button
// shows one), keyed by hint number. The object owns the table it fills; the
// program installs it for CString::LoadRsc while it runs.
#pragma once

#include "sash/core/StringTable.h"

class CAppStrings
{
public:
    // Fills the table with every text.
    CAppStrings();
    CAppStrings(const CAppStrings&) = delete;
    CAppStrings& operator=(const CAppStrings&) = delete;
    // Uninstalls the table if it is the one installed.
    ~CAppStrings();

    // Makes this the table every CString::LoadRsc reads.
    void Install() const;
    const CStringTable& Table() const { return m_oTable; }

private:
    CStringTable m_oTable;   // every hint and tool tip
};
