// PrintColumn: one column of a list on paper: how it prints (a column of
// the view's print column set: title, relative weight, alignment, field and
// whether it is ticked) and the view's list column it stands for, which
// makes its cell texts (names, "Yes"/"No", money, dates) whatever place the
// user gave it and whichever columns were left out. Holds pointers to
// constant texts only.
#pragma once

#include "app/views/lists/GridColumn.h"

struct PrintColumn
{
    GridColumn oColumn;   // title, weight, alignment, field, ticked
    int nListColumn;      // the view's column whose cell texts it prints
};
