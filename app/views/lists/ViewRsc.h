// The numbers of the record lists' and the statistics dialogs' templates and
// of the controls on them, shared by the dialogs, their templates and the
// tests that drive them. Holds nothing.
#pragma once

// Dialog templates.
enum
{
    IDD_STAT_TYPES = 230,    // a kind's statistic types
    IDD_STAT_TYPE = 231,     // one statistic type
    IDD_GRID_VIEW = 5001,    // a record list
    IDD_STATS_PAGE = 5014,   // a record's statistics
    IDD_STAT_DLG = 5020      // one statistic
};

// Controls.
enum
{
    IDC_STATS_GRID = 1011,   // the statistics page's list
    IDC_STAT_DATE = 1014,    // the statistic's date
    IDC_GRID = 1033,         // a record list
    IDC_FIND = 1035,         // the find box above it
    IDC_TYPE_NAME = 1034,    // a statistic type's name
    IDC_ADD = 1064,          // the Add, Edit and Delete buttons of the
    IDC_EDIT = 1065,         // statistics page and the types dialog
    IDC_DELETE = 1066,
    IDC_STAT_VALUE = 1065,   // the statistic's value
    IDC_STAT_TYPE = 1066,    // the statistic's type
    IDC_TYPES = 1078         // the types dialog's list
};
