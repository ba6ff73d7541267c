// TableGridColumn: one column of a table grid, as the pages describe their
// grids in constant tables: header, width, alignment, the field of the
// shown table and the text format of that field. Holds pointers to constant
// texts only.
#pragma once

struct TableGridColumn
{
    const char* pszTitle;    // the column header
    int nWidth;              // pixels
    int iFormat;             // LVCFMT_LEFT, LVCFMT_RIGHT or LVCFMT_CENTER
    int nField;              // the column of the shown table
    const char* pszFormat;   // the field's text format; null for its type's default
};
