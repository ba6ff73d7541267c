// The numbers the shell and the data views share: the view numbers of the
// seven data views and the commands of the visible one, which the menu bar's
// data pop-up, the keys and the tool bar send and the shell routes to it.
// Holds nothing.
#pragma once

// The data views, in the order of the View menu, the icon bar and the data
// views' pop-ups.
enum
{
    NO_VIEW = -1,
    MEMBERS_VIEW = 0,
    FIXTURES_VIEW = 1,
    BALSHEET_VIEW = 2,
    ACCOUNTS_VIEW = 3,
    TEAMSELS_VIEW = 4,
    OPPONENTS_VIEW = 5,
    REFEREES_VIEW = 6,
    NUM_DATAVIEWS = 7
};

// The commands of the visible data view.
constexpr int ID_VIEWCMD_FIRST = 401;   // the range the shell routes to the visible view
constexpr int ID_VIEWCMD_ADD = 401;
constexpr int ID_VIEWCMD_EDIT = 402;
constexpr int ID_VIEWCMD_DELETE = 403;
constexpr int ID_VIEWCMD_DELALL = 404;
constexpr int ID_VIEWCMD_PRINT = 405;
constexpr int ID_VIEWCMD_IMPORT = 406;
constexpr int ID_VIEWCMD_EXPORT = 407;
constexpr int ID_VIEWCMD_TYPES = 408;
constexpr int ID_VIEWCMD_MISC = 409;
constexpr int ID_VIEWCMD_FIND = 410;            // to the visible list's find box (Ctrl+F)
constexpr int ID_VIEWCMD_CSV_EXPORT = 411;      // the list as shown, as a spreadsheet's CSV file
constexpr int ID_VIEWCMD_CSV_IMPORT = 412;      // records added from a spreadsheet's CSV file
constexpr int ID_VIEWCMD_EMAIL = 413;           // a message to the people of the list
constexpr int ID_VIEWCMD_XLSX_EXPORT = 414;     // the list as shown, as a spreadsheet's own file (.xlsx)
constexpr int ID_VIEWCMD_FULL_EXPORT = 415;     // the members shown with every field, as either
constexpr int ID_VIEWCMD_PREVIEW = 416;         // the selected team sheet's page as it will print
constexpr int ID_VIEWCMD_NEW_TEAMSHEET = 417;   // a team sheet made from the selected fixture
constexpr int ID_VIEWCMD_TEAMSHEET = 418;       // the selected fixture's team sheet, opened
constexpr int ID_VIEWCMD_LAST = 490;

// The commands a record list has: ID_VIEWCMD_ADD to ID_VIEWCMD_LAST_LIST.
constexpr int ID_VIEWCMD_LAST_LIST = ID_VIEWCMD_TEAMSHEET;
constexpr int NUM_LIST_CMDS = ID_VIEWCMD_LAST_LIST - ID_VIEWCMD_ADD + 1;
