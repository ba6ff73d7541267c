// GridColumn: one column of a record list, as the views define their lists
// in constant tables: its header, its width, its alignment and the table
// column whose value it normally shows. The same record serves a print
// column set, where the width is a relative weight and Included says
// whether the column starts ticked. Holds pointers to constant texts only.
#pragma once

struct GridColumn
{
    const char* pszTitle;   // the column header
    int nWidth;             // pixels (a relative weight in a print column set)
    int iFormat;            // LVCFMT_LEFT, LVCFMT_RIGHT or LVCFMT_CENTER
    int nField;             // the table column shown; unused where the view makes the text
    bool bIncluded;         // print column sets only: ticked at first
};
