// CDlgTemplates: the program's table of dialog templates, keyed by resource
// number, as a module's resources are. The program adds its templates at
// start-up; the table holds pointers to them and never owns them, so a
// template must live as long as the run (they are constant tables).
#pragma once

#include "sash/gui/DlgTemplate.h"

class CDlgTemplates
{
public:
    CDlgTemplates() = delete;

    // Adding a number again replaces its template (tests reuse numbers).
    // REQUIRES: rTemplate.iRscID != 0
    static void Add(const DlgTemplate& rTemplate);
    static void Remove(int iRscID);
    // The template of the number, or null when there is none.
    static const DlgTemplate* Find(int iRscID);
};
