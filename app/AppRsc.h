// The numbers the application's resources, commands and data views are known
// by: resource numbers of the icon, menus, accelerators and bitmaps, the
// command numbers every menu item, key and tool-bar button sends (the data
// views' own and their view numbers come from the views). Holds nothing.
#pragma once

#include "app/views/ViewCmds.h"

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

// The New Season dialog and its controls.
enum
{
    IDD_NEW_SEASON = 5032,
    IDC_NS_PATH = 6201,         // the new club's file
    IDC_NS_BROWSE = 6202,       // Browse...
    IDC_NS_CARRIED = 6203,      // what carries and what stays behind
    IDC_NS_REGISTERED = 6204,   // only the registered members
    IDC_NS_STATS = 6205         // the statistics too
};

// Commands.
constexpr int ID_FILE_NEW = 101;
constexpr int ID_FILE_OPEN = 102;
constexpr int ID_FILE_SAVE = 103;
constexpr int ID_FILE_SAVEAS = 104;
constexpr int ID_FILE_CLOSE = 105;
constexpr int ID_FILE_MRU_FIRST = 106;
constexpr int ID_FILE_MRU_LAST = 109;
constexpr int ID_FILE_EXIT = 110;
// A club kept in an SQL database.
constexpr int ID_FILE_OPEN_DB = 111;   // Open Database...
constexpr int ID_FILE_SAVE_DB = 112;   // Save To Database...
constexpr int ID_FILE_REFRESH = 113;   // what others saved to the database, brought in

// The shell's dialogs and their controls.
constexpr int IDD_OPEN_DATABASE = 5030;
constexpr int IDD_SAVE_DATABASE = 5031;
constexpr int IDC_DB_TARGET = 1100;   // the database's URI, service or file
constexpr int IDC_DB_BROWSE = 1101;

constexpr int ID_FILE_NEW_SEASON = 119;   // next season's club from this one

constexpr int ID_EDIT_UNDO = 151;   // takes back the newest step
constexpr int ID_EDIT_REDO = 152;   // makes the step taken back again

constexpr int ID_VIEW_FIRST = 201;   // ID_VIEW_FIRST + view number
constexpr int ID_VIEW_MEMBERS = 201;
constexpr int ID_VIEW_FIXTURES = 202;
constexpr int ID_VIEW_BALSHEET = 203;
constexpr int ID_VIEW_ACCOUNTS = 204;
constexpr int ID_VIEW_TEAMSELS = 205;
constexpr int ID_VIEW_OPPONENTS = 206;
constexpr int ID_VIEW_REFEREES = 207;
constexpr int ID_VIEW_LAST = 207;

constexpr int ID_CLUB_DETAILS = 301;

// ID_VIEWCMD_FIRST to ID_VIEWCMD_LAST: the visible data view's (app/views/ViewCmds.h)

constexpr int ID_REPORT_MEMBERS = 501;
constexpr int ID_REPORT_FIXTURES = 502;
constexpr int ID_REPORT_OPPONENTS = 503;
constexpr int ID_REPORT_REFEREES = 504;
constexpr int ID_REPORT_DEBTORS = 505;   // who owes the club
constexpr int ID_REPORT_INCOME = 506;    // the income and expenditure of a period

constexpr int ID_DEBUG_DUMP_CLIP = 801;
constexpr int ID_DEBUG_DUMP_FILE = 802;

constexpr int ID_HELP_ABOUT = 901;

// Menu bar positions of the popups the command states enable.
enum
{
    MENU_POS_FILE = 0,
    MENU_POS_EDIT = 1,
    MENU_POS_VIEW = 2,
    MENU_POS_CLUB = 3,
    MENU_POS_DATA = 4,   // the visible data view's popup
    MENU_POS_REPORTS = 5,
    MENU_POS_DEBUG = 6,
    MENU_POS_HELP = 7
};

// The hint number of the data views' pop-up itself, just below their
// commands (ID_VIEWCMD_FIRST to ID_VIEWCMD_LAST).
constexpr int VIEWCMD_POPUP = 400;

// The string numbers of the data views' command hints: the base of view n,
// plus the command number less VIEWCMD_POPUP (0 for the view's popup).
constexpr int VIEW_HINT_BASE = 10000;
constexpr int VIEW_HINT_STEP = 100;
