// The resource numbers of the dialogs the club's officers added to the
// program's own set: importing from CSV, the statistics reports, who owes
// the club and the notice of a missing mail program. Numbered apart from the program's first dialogs (5000 on)
// so that neither set can take the other's numbers.
#pragma once

enum
{
    IDD_CSV_PREVIEW = 6001,   // what an import from CSV will add and refuse
    IDD_REPORT = 6002,        // a statistics report or who owes
    IDD_MAIL_NOTICE = 6003,   // no mail program: the addresses to copy

    IDC_REPORT_TITLE = 6101,   // the report's title line
    IDC_REPORT_GRID = 6102,    // the report's rows
    IDC_REPORT_PRINT = 6103,
    IDC_REPORT_CSV = 6104,
    IDC_REPORT_XLSX = 6106,
    IDC_REPORT_ACTION = 6107,    // the first of the caller's buttons (CReportDlg::MAX_ACTIONS)
    IDC_CSV_SUMMARY = 6111,      // "N members to import ..."
    IDC_CSV_COLUMNS = 6112,      // the file's columns and what they fill
    IDC_CSV_REFUSED = 6113,      // the refused lines
    IDC_CSV_ROWS = 6114,         // the records as they will be stored
    IDC_MAIL_ADDRESSES = 6121,   // the addresses a message was for
    IDC_MAIL_COPY = 6122         // Copy Addresses
};
