// The numbers of the print dialog's template and of its controls, shared by
// the dialog, its template and the tests that drive it. Holds nothing.
#pragma once

enum
{
    IDD_PRINT = 5011   // printing a record list
};

enum
{
    IDC_SELECT_PRINTER = 3,   // the printer choice
    IDC_MOVE_UP = 4,          // moving the selected column
    IDC_MOVE_DOWN = 5,
    IDC_PRINTER_NAME = 1047,   // the printer's name and port
    IDC_PRINTER_PORT = 1048,
    IDC_PRINT_COLUMNS = 1068,   // the columns, each with its tick
    IDC_PREVIEW = 1069,         // the pages as they will print
    IDC_PRINT_RANGE = 1070      // which rows print, when not every row of the list
};
