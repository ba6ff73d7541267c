// The numbers the application's resources, commands and data views are known
// by: resource numbers of the icon, menus, accelerators and bitmaps, the
// command numbers every menu item, key and tool-bar button sends, and the
// view numbers of the seven data views. Holds nothing.
#pragma once

// Resources.
enum
{
    IDR_APPICON = 10,    // the program's icon
    IDR_APPMENU = 11,    // the menu bar
    IDR_APPACCEL = 12,   // the accelerator keys
    IDB_TOOLBAR = 13,    // the command images, 24 x 24 each
    IDB_VIEWBAR = 20,    // the icon bar's images, 32 x 32 each
    IDR_VIEWMENUS = 30   // one popup per data view
};

// Child window identifiers.
enum
{
    IDC_VIEW = 100,   // the document's view in the frame
    IDC_TOOLBAR = 101,
    IDC_STATUSBAR = 102,
    IDC_SPLITWND = 100,   // the split window inside the view
    IDC_VIEWBAR = 100     // the icon bar inside the split window
};

// Commands.
enum
{
    ID_FILE_NEW = 101,
    ID_FILE_OPEN = 102,
    ID_FILE_SAVE = 103,
    ID_FILE_SAVEAS = 104,
    ID_FILE_CLOSE = 105,
    ID_FILE_MRU_FIRST = 106,
    ID_FILE_MRU_LAST = 109,
    ID_FILE_EXIT = 110,

    ID_VIEW_FIRST = 201,   // ID_VIEW_FIRST + view number
    ID_VIEW_MEMBERS = 201,
    ID_VIEW_FIXTURES = 202,
    ID_VIEW_BALSHEET = 203,
    ID_VIEW_ACCOUNTS = 204,
    ID_VIEW_TEAMSELS = 205,
    ID_VIEW_OPPONENTS = 206,
    ID_VIEW_REFEREES = 207,
    ID_VIEW_LAST = 207,

    ID_CLUB_DETAILS = 301,

    ID_VIEWCMD_FIRST = 401,   // the commands of the visible data view
    ID_VIEWCMD_ADD = 401,
    ID_VIEWCMD_EDIT = 402,
    ID_VIEWCMD_DELETE = 403,
    ID_VIEWCMD_DELALL = 404,
    ID_VIEWCMD_PRINT = 405,
    ID_VIEWCMD_IMPORT = 406,
    ID_VIEWCMD_EXPORT = 407,
    ID_VIEWCMD_TYPES = 408,
    ID_VIEWCMD_MISC = 409,
    ID_VIEWCMD_FIND = 410,         // to the visible list's find box (Ctrl+F)
    ID_VIEWCMD_CSV_EXPORT = 411,   // the list as shown, as a spreadsheet's CSV file
    ID_VIEWCMD_CSV_IMPORT = 412,   // records added from a spreadsheet's CSV file
    ID_VIEWCMD_EMAIL = 413,        // a message to the people of the list
    ID_VIEWCMD_LAST = 490,

    ID_REPORT_MEMBERS = 501,
    ID_REPORT_FIXTURES = 502,
    ID_REPORT_OPPONENTS = 503,
    ID_REPORT_REFEREES = 504,
    ID_REPORT_DEBTORS = 505,   // who owes the club

    ID_DEBUG_DUMP_CLIP = 801,
    ID_DEBUG_DUMP_FILE = 802,

    ID_HELP_ABOUT = 901
};

// Menu bar positions of the popups the command states enable.
enum
{
    MENU_POS_FILE = 0,
    MENU_POS_VIEW = 1,
    MENU_POS_CLUB = 2,
    MENU_POS_DATA = 3,   // the visible data view's popup
    MENU_POS_REPORTS = 4,
    MENU_POS_DEBUG = 5,
    MENU_POS_HELP = 6
};

// The data views, in the order of the View menu, the icon bar and menu 30.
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

// The string numbers of the data views' command hints: the base of view n,
// plus the command number less 400 (0 for the view's popup).
constexpr int VIEW_HINT_BASE = 10000;
constexpr int VIEW_HINT_STEP = 100;
