/*
 * Fills one string table from two constant sources and lends it to the framework. The first source
 * lists its hint numbers outright; the second is a grid of texts by data view and command, whose
 * numbers are worked out while the constructor runs. The two ranges must stay apart because both
 * go into the same table: the listed numbers run from 100 to 901 and from 61440 to 61744, while
 * the grid's start at 10000. Install passes out the address of the table inside the object, so the
 * object has to outlive that use, and the destructor withdraws the address if it is still the
 * installed one.
 */
#include "app/AppStrings.h"

#include "app/AppRsc.h"

namespace
{
// One row of the flat list below. Both fields are plain constants, so the list can be constexpr
// and needs no set-up before the constructor reads it. The rows may stand in any sequence, as 110
// after 113 shows, because each carries its own number.
struct StringEntry
{
    // For a command this equals the command number in app/AppRsc.h, but the list writes it as a
    // bare literal: 101 is ID_FILE_NEW and 505 is ID_REPORT_DEBTORS. Renumbering a command there
    // does not change the row here, so both have to be edited together. Popups have no command and
    // use a number just below their group, such as 150 for Edit, whose commands begin at 151.
    unsigned nID;          // hint number
    // The newline divides the two parts: 103 holds the hint "Save the current file" and the tool
    // tip "Save File (Ctrl+S)". A row without a newline, such as 104, has a hint and no tool tip.
    // Keys named in a tool tip are plain text, so a changed accelerator in app/AppMenus.cpp must
    // be changed here by hand.
    const char* pszText;   // hint, then "\n" and the tool tip when there is one
};

// The hints of the menu bar's popups and of every command outside the data
// views. Commands ID_FILE_MRU_FIRST to ID_FILE_MRU_LAST and ID_VIEW_ACCOUNTS have none; ID_VIEWCMD_MISC has
// a view's own where the view has the command.
constexpr StringEntry s_aStrings[] = {
    {100, "File options"},
    {101, "Create a new file\nNew File (Ctrl+N)"},
    {102, "Open an existing file\nOpen File (Ctrl+O)"},
    {103, "Save the current file\nSave File (Ctrl+S)"},
    {104, "Save the current file with a new name"},
    {105, "Close the current file"},
    {111, "Open a club kept in a database, shared with the club's other officers"},
    {112, "Keep the club in a database, where the club's other officers can open it too"},
    {113, "Bring in what the club's other officers saved to the database\nRefresh (F5)"},
    {110, "Exit Pitchlore"},
    {119, "Start next season's club from this one"},
    {150, "Edit options"},
    {151, "Take back the last change\nUndo (Ctrl+Z)"},
    {152, "Make the change taken back again\nRedo (Ctrl+Y)"},
    {200, "View options"},
    {201, "View the list of members"},
    {202, "View the list of fixtures"},
    {203, "View the balance sheet"},
    {205, "View the list of team sheets"},
    {206, "View the list of league clubs"},
    {207, "View the list of referees"},
    {300, "Club options"},
    {301, "Edit the clubs details"},
    {400, " "},   // the placeholder popup while no document is open
    {500, "Reports options"},
    {501, "Reports a summary of the member statistics"},
    {502, "Reports a summary of the fixture statistics"},
    {503, "Reports a summary of the opponent statistics"},
    {504, "Reports a summary of the referee statistics"},
    {505, "Lists the members who owe the club money, and what for\nWho Owes"},
    {506, "The income and expenditure of a period beside the accounts' balances\nIncome and Expenditure"},
    {800, "Debug options"},
    {801, "Dump the DB to the clipboard"},
    {802, "Dump the DB to a file"},
    {900, "Help options"},
    {901, "Show Pitchlore version\nAbout Pitchlore"},
    // The system menu's commands.
    {61440, "Resize the window"},
    {61456, "Move the window"},
    {61472, "Minimize the window"},
    {61488, "Maximize the window"},
    {61536, "Close the window"},
    {61728, "Restore the window size and position."},
    {61744, "Switch to another application"},
};

// The popup (0) and commands ID_VIEWCMD_ADD to ID_VIEWCMD_LAST_LIST (none for
// ID_VIEWCMD_FIND).
constexpr int NUM_VIEW_TEXTS = NUM_LIST_CMDS + 1;

// Shared by the members, fixtures, opponents and referees rows, the four views whose popups
// include the statistic types item. It stands at index 8 in each. The balance sheet has its own
// wording for expense types at that index, and the accounts and team sheets have null. There is no
// newline, so it brings no tool tip.
constexpr const char* STAT_TYPES = "Add, Edit and Delete the statistic types";

// The hints of each data view's popup and commands, by view number and by
// command number less VIEWCMD_POPUP; null where the view has no such command.
constexpr const char* s_aViewStrings[NUM_DATAVIEWS][NUM_VIEW_TEXTS] = {
    {
        "Members options",
        "Add a new member\nAdd Member (Insert)",
        "Edit the selected members' details\nEdit Member (Enter)",
        "Delete the selected member\nDelete Member (Delete)",
        "Delete all members\nDelete All",
        "Print the list of members\nPrint Member List (Ctrl+P)",
        "Import the members list from a file\nImport Member List",
        "Export the members list to a file\nExport Member List",
        STAT_TYPES,
        "Show, print or e-mail the selected member's statement of subscriptions\nMember Statement",
        nullptr,
        "Export the list of members as a CSV file for a spreadsheet\nExport as CSV",
        "Add members from a spreadsheet's CSV file\nImport Members from CSV",
        "E-mail the selected member, or every member with an address\nE-mail Members",
        "Export the list of members as a spreadsheet workbook (.xlsx)\nExport as Spreadsheet",
        "Export the members shown with every field, as a spreadsheet or CSV file\nExport Members (all fields)",
        nullptr,
        nullptr,
        nullptr,
    },
    {
        "Fixtures options",
        "Add a new fixture\nAdd Fixture (Insert)",
        "Edit the selected fixtures' details\nEdit Fixture (Enter)",
        "Delete the selected fixture\nDelete Fixture (Delete)",
        "Delete all fixtures\nDelete All",
        "Print the list of fixtures\nPrint Fixture List (Ctrl+P)",
        "Import the fixtures list from a file\nImport Fixture List",
        "Export the fixtures list to a file\nExport Fixture List",
        STAT_TYPES,
        nullptr,
        nullptr,
        "Export the list of fixtures as a CSV file for a spreadsheet\nExport as CSV",
        "Add fixtures from a spreadsheet's CSV file\nImport Fixtures from CSV",
        "E-mail the opposition's secretary and the referee of the selected fixture\nE-mail About Fixture",
        "Export the list of fixtures as a spreadsheet workbook (.xlsx)\nExport as Spreadsheet",
        nullptr,
        nullptr,
        "Make the team sheet for the selected fixture, its date and opponents filled in\nNew Team Sheet",
        "Open the team sheet of the selected fixture\nOpen Team Sheet",
    },
    {
        "Balance sheet options",
        "Add a new balance sheet item\nAdd Item (Insert)",
        "Edit the selected balance sheet item\nEdit Item (Enter)",
        "Delete the selected balance sheet item\nDelete Item (Delete)",
        "Delete all items\nDelete All",
        "Print the balance sheet\nPrint Balance Sheet (Ctrl+P)",
        nullptr,
        nullptr,
        "Add, Edit and Delete expense types",
        nullptr,
        nullptr,
        "Export the balance sheet as a CSV file for a spreadsheet\nExport as CSV",
        nullptr,
        nullptr,
        "Export the balance sheet as a spreadsheet workbook (.xlsx)\nExport as Spreadsheet",
        nullptr,
        nullptr,
        nullptr,
        nullptr,
    },
    {
        "Accounts options",
        "Add a new account\nAdd Account (Insert)",
        "Edit the selected accounts' details\nEdit Account (Enter)",
        "Delete the selected account\nDelete Account (Delete)",
        "Delete all accounts\nDelete All",
        "Print the accounts\nPrint Accounts (Ctrl+P)",
        nullptr,
        nullptr,
        nullptr,
        "Bring a bank statement's CSV file into the selected account\nImport Statement",
        nullptr,
        "Export the accounts as a CSV file for a spreadsheet\nExport as CSV",
        nullptr,
        nullptr,
        "Export the accounts as a spreadsheet workbook (.xlsx)\nExport as Spreadsheet",
        nullptr,
        nullptr,
        nullptr,
        nullptr,
    },
    {
        "Team sheet options",
        "Add a new team sheet\nAdd Team Sheet (Insert)",
        "Edit the selected team sheet\nEdit Team Sheet (Enter)",
        "Delete the selected team sheet\nDelete Team Sheet (Delete)",
        "Delete all team sheets\nDelete All",
        "Print the selected team sheet\nPrint Team Sheet (Ctrl+P)",
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        "Export the list of team sheets as a CSV file for a spreadsheet\nExport as CSV",
        nullptr,
        nullptr,
        "Export the list of team sheets as a spreadsheet workbook (.xlsx)\nExport as Spreadsheet",
        nullptr,
        "Show the selected team sheet as it will print\nPreview Team Sheet",
        nullptr,
        nullptr,
    },
    {
        "Opponents options",
        "Add a new opponent\nAdd Opponent (Insert)",
        "Edit the selected opponents' details\nEdit Opponent (Enter)",
        "Delete the selected opponent\nDelete Opponent (Delete)",
        "Delete all opponents\nDelete All",
        "Print the list of opponents\nPrint Opponent List (Ctrl+P)",
        "Import the opponents list from a file\nImport Opponent List",
        "Export the opponents list to a file\nExport Opponent List",
        STAT_TYPES,
        nullptr,
        nullptr,
        "Export the list of opponents as a CSV file for a spreadsheet\nExport as CSV",
        "Add opponents from a spreadsheet's CSV file\nImport Opponents from CSV",
        nullptr,
        "Export the list of opponents as a spreadsheet workbook (.xlsx)\nExport as Spreadsheet",
        nullptr,
        nullptr,
        nullptr,
        nullptr,
    },
    {
        "Referees options",
        "Add a new referee\nAdd Referee (Insert)",
        "Edit the selected referees' details\nEdit Referee (Enter)",
        "Delete the selected referee\nDelete Referee (Delete)",
        "Delete all referees\nDelete All",
        "Print the list of referees\nPrint Referee List (Ctrl+P)",
        "Import the referees list from a file\nImport Referee List",
        "Export the referees list to a file\nExport Referee List",
        STAT_TYPES,
        nullptr,
        nullptr,
        "Export the list of referees as a CSV file for a spreadsheet\nExport as CSV",
        "Add referees from a spreadsheet's CSV file\nImport Referees from CSV",
        nullptr,
        "Export the list of referees as a spreadsheet workbook (.xlsx)\nExport as Spreadsheet",
        nullptr,
        nullptr,
        nullptr,
        nullptr,
    },
};
}   // namespace

// Builds the whole table up front, so it is complete before Install can be called on the object.
// Nothing is installed here: constructing the object alone does not change which table the program
// reads.
CAppStrings::CAppStrings()
{
    // These entries go in under the numbers they carry, with no offset. The texts are string
    // literals, which last for the whole run.
    for (const StringEntry& rEntry : s_aStrings)
        m_oTable.Add(rEntry.nID, rEntry.pszText);
    // The number is the base, plus 100 for each view, plus the column. Print is column 5, so for
    // the fixtures, view 1, its hint goes in as 10000 + 100 + 5 = 10105, and the referees' popup,
    // view 6 and column 0, gets 10600. A null cell adds nothing, so that number stays absent from
    // this table. The column count must not exceed VIEW_HINT_STEP, or one view's last texts would
    // run into the numbers of the next. Rows must follow view order, since the row index is the
    // view number.
    for (int nView = 0; nView < NUM_DATAVIEWS; ++nView)
        for (int k = 0; k < NUM_VIEW_TEXTS; ++k)
            if (const char* pszText = s_aViewStrings[nView][k])
                m_oTable.Add(VIEW_HINT_BASE + VIEW_HINT_STEP * nView + k, pszText);
}

// The table is a member and is destroyed after this body has run, so its address must be withdrawn
// here, while it is still valid. Otherwise the framework would keep a pointer to a dead object.
CAppStrings::~CAppStrings()
{
    // Compares addresses, not contents. If another table has been installed since, or this one
    // never was, the condition is false and the current table stays in place.
    if (CStringTable::Installed() == &m_oTable)
        CStringTable::Install(nullptr);
}

// Can be const because it changes no member; what changes is the framework's shared choice of
// table. A later Install on another object takes over from this one, and this object's destructor
// then leaves that choice alone.
void CAppStrings::Install() const
{
    // Passes the address of the member itself, which is what the destructor later compares with.
    CStringTable::Install(&m_oTable);
}
