#include "app/AppMenus.h"

#include "app/AppRsc.h"
#include "sash/gui/MenuLink.h"
#include "sash/gui/Resources.h"
#include "sash/gui/VirtualKey.h"

#include <cstddef>
#include <iterator>
#include <span>
#include <vector>

namespace
{
using MenuItem = CResources::MenuItem;

// Opens a nesting level: the entries that follow belong to this popup until its matching End(). It
// carries command 0.
constexpr MenuItem Popup(const char* pszText)
{
    return {MenuItem::POPUP, 0, pszText, 0};
}
constexpr MenuItem Item(int iCmdID, const char* pszText, UINT nFlags = 0)
{
    return {MenuItem::ITEM, iCmdID, pszText, nFlags};
}
constexpr MenuItem Separator()
{
    return {MenuItem::SEPARATOR, 0, nullptr, 0};
}
// Closes the innermost open popup, or the whole table when none is open. The menu bar with its
// seven popups therefore needs eight of these, the last two in a row.
constexpr MenuItem End()
{
    return {MenuItem::END, 0, nullptr, 0};
}

// Menu 11, the menu bar, indented as the menus nest.
// clang-format off
constexpr MenuItem s_aAppMenu[] = {
    Popup("&File"),
        Item(ID_FILE_NEW, "&New...\tCtrl+N"),
        Item(ID_FILE_OPEN, "&Open...\tCtrl+O"),
        Item(ID_FILE_SAVE, "&Save\tCtrl+S"),
        Item(ID_FILE_SAVEAS, "Save &As..."),
        Item(ID_FILE_NEW_SEASON, "Ne&w Season..."),
        Item(ID_FILE_CLOSE, "&Close\tCtrl+F4"),
        Separator(),
        Item(ID_FILE_OPEN_DB, "Open &Database..."),
        Item(ID_FILE_SAVE_DB, "Save &To Database..."),
        Item(ID_FILE_REFRESH, "&Refresh\tF5"),
        Separator(),
        Item(ID_FILE_MRU_FIRST, "&1."),
        Item(ID_FILE_MRU_FIRST + 1, "&2."),
        Item(ID_FILE_MRU_FIRST + 2, "&3."),
        Item(ID_FILE_MRU_LAST, "&4."),
        Separator(),
        Item(ID_FILE_EXIT, "E&xit\tAlt+F4"),
    End(),
    // The items' texts name the steps they would take.
    Popup("&Edit"),
        Item(ID_EDIT_UNDO, "&Undo\tCtrl+Z"),
        Item(ID_EDIT_REDO, "&Redo\tCtrl+Y"),
    End(),
    Popup("&View"),
        Item(ID_VIEW_MEMBERS, "&Members\tCtrl+Shift+M"),
        Item(ID_VIEW_FIXTURES, "&Fixtures\tCtrl+Shift+F"),
        Item(ID_VIEW_BALSHEET, "&Balance Sheet\tCtrl+Shift+B"),
        Item(ID_VIEW_ACCOUNTS, "&Accounts\tCtrl+Shift+A"),
        Item(ID_VIEW_TEAMSELS, "&Team Sheets\tCtrl+Shift+T"),
        Item(ID_VIEW_OPPONENTS, "&Opponents\tCtrl+Shift+O"),
        Item(ID_VIEW_REFEREES, "&Referees\tCtrl+Shift+R"),
    End(),
    Popup("&Club"),
        Item(ID_CLUB_DETAILS, "&Details..."),
    End(),
    // A placeholder: the visible data view's popup takes its place.
    Popup("&Members"),
        Item(ID_VIEWCMD_ADD, "(none)", MF_GRAYED),
    End(),
    Popup("Re&ports"),
        Item(ID_REPORT_MEMBERS, "&Member Stats..."),
        Item(ID_REPORT_FIXTURES, "&Fixture Stats..."),
        Item(ID_REPORT_OPPONENTS, "&Opponent Stats..."),
        Item(ID_REPORT_REFEREES, "&Referee Stats..."),
        Separator(),
        Item(ID_REPORT_DEBTORS, "&Who Owes..."),
        Item(ID_REPORT_INCOME, "&Income and Expenditure..."),
    End(),
    Popup("&Debug"),
        Item(ID_DEBUG_DUMP_FILE, "Dump To &File..."),
        Item(ID_DEBUG_DUMP_CLIP, "Dump To &Clipboard"),
    End(),
    Popup("&Help"),
        Item(ID_HELP_ABOUT, "&About Pitchlore"),
    End(),
    End(),
};
// clang-format on

// What every data view's popup starts with.
constexpr MenuItem s_aViewCommon[] = {
    Item(ID_VIEWCMD_ADD, "&Add...\tIns"),
    Item(ID_VIEWCMD_EDIT, "&Edit...\tRet"),
    Item(ID_VIEWCMD_DELETE, "&Delete\tDel"),
    Item(ID_VIEWCMD_DELALL, "Dele&te All"),
    Separator(),
    Item(ID_VIEWCMD_PRINT, "&Print...\tCtrl+P"),
};

// Every list goes out to a spreadsheet.
constexpr MenuItem s_aCsvExport[] = {
    Separator(),
    Item(ID_VIEWCMD_CSV_EXPORT, "Export as &CSV..."),
    Item(ID_VIEWCMD_XLSX_EXPORT, "Export as Sp&readsheet..."),
};

// The members go out with every field too.
constexpr MenuItem s_aFullExport[] = {
    Item(ID_VIEWCMD_FULL_EXPORT, "Export Members (all &fields)..."),
};

// The further items of the lists that are exchanged with files and keep
// statistics.
constexpr MenuItem s_aListExtras[] = {
    Separator(),
    Item(ID_VIEWCMD_IMPORT, "&Import..."),
    Item(ID_VIEWCMD_EXPORT, "E&xport..."),
    Item(ID_VIEWCMD_CSV_IMPORT, "Import from CS&V..."),
    Separator(),
    Item(ID_VIEWCMD_TYPES, "&Statistic Types..."),
};

// The lists of people one writes to.
constexpr MenuItem s_aEmail[] = {
    Item(ID_VIEWCMD_EMAIL, "E-&mail..."),
};

// A member's statement of what he owes, after E-mail.
constexpr MenuItem s_aMemberTail[] = {
    Item(ID_VIEWCMD_MISC, "Stateme&nt..."),
};

// The fixture's team sheet, made or opened.
constexpr MenuItem s_aFixtureExtras[] = {
    Separator(),
    Item(ID_VIEWCMD_NEW_TEAMSHEET, "&New Team Sheet..."),
    Item(ID_VIEWCMD_TEAMSHEET, "Open Team S&heet..."),
};

// The team sheet's page before it prints.
constexpr MenuItem s_aTeamSheetExtras[] = {
    Item(ID_VIEWCMD_PREVIEW, "Pre&view..."),
};

// Uses the same command number as the statistic types in s_aListExtras under another caption; a
// popup takes one extras table, so the two never meet in one popup.
constexpr MenuItem s_aBalSheetExtras[] = {
    Separator(),
    Item(ID_VIEWCMD_TYPES, "E&xpense Types..."),
};

// A bank statement brought into the selected account.
constexpr MenuItem s_aAccountExtras[] = {
    Separator(),
    Item(ID_VIEWCMD_MISC, "Import &Statement..."),
};

struct ViewPopup
{
    const char* pszText;                 // the popup's name
    std::span<const MenuItem> vExtras;   // the items after the common ones
    bool bEmail;                         // the exports are followed by E-mail
    bool bFullExport;                    // the exports end with the members' every field
    std::span<const MenuItem> vTail;     // the items that end the popup
};

// Menu 30, in view order.
constexpr ViewPopup s_aViewPopups[NUM_DATAVIEWS] = {
    {"&Members", s_aListExtras, true, true, s_aMemberTail},
    {"Fi&xtures", s_aListExtras, true, false, s_aFixtureExtras},
    {"&Balance Sheet", s_aBalSheetExtras, false, false, {}},
    {"&Accounts", s_aAccountExtras, false, false, {}},
    {"&Team Sheets", s_aTeamSheetExtras, false, false, {}},
    {"&Opponents", s_aListExtras, false, false, {}},
    {"&Referees", s_aListExtras, false, false, {}},
};

// Menu 30 as one table, put together once from the parts above.
const std::vector<MenuItem>& ViewMenu()
{
    static const std::vector<MenuItem> s_vMenu = [] {
        std::vector<MenuItem> vMenu;
        for (const ViewPopup& rPopup : s_aViewPopups)
        {
            vMenu.push_back(Popup(rPopup.pszText));
            vMenu.insert(vMenu.end(), std::begin(s_aViewCommon), std::end(s_aViewCommon));
            vMenu.insert(vMenu.end(), rPopup.vExtras.begin(), rPopup.vExtras.end());
            vMenu.insert(vMenu.end(), std::begin(s_aCsvExport), std::end(s_aCsvExport));
            if (rPopup.bFullExport)
                vMenu.insert(vMenu.end(), std::begin(s_aFullExport), std::end(s_aFullExport));
            if (rPopup.bEmail)
                vMenu.insert(vMenu.end(), std::begin(s_aEmail), std::end(s_aEmail));
            vMenu.insert(vMenu.end(), rPopup.vTail.begin(), rPopup.vTail.end());
            vMenu.push_back(End());
        }
        vMenu.push_back(End());
        return vMenu;
    }();
    return s_vMenu;
}

constexpr UINT CTRL = FVIRTKEY | FCONTROL;
// Some letters serve twice and are told apart by FSHIFT alone: Ctrl+O opens a file, Ctrl+Shift+O
// shows the opponents.
constexpr UINT CTRL_SHIFT = FVIRTKEY | FCONTROL | FSHIFT;

// Accelerator table 12.
constexpr CResources::AccelEntry s_aAccel[] = {
    {CTRL, 'N', ID_FILE_NEW},
    {CTRL, 'O', ID_FILE_OPEN},
    {CTRL, 'S', ID_FILE_SAVE},
    {CTRL, VK_F1 + 3, ID_FILE_CLOSE},
    {CTRL, 'Z', ID_EDIT_UNDO},
    {CTRL, 'Y', ID_EDIT_REDO},
    {CTRL_SHIFT, 'Z', ID_EDIT_REDO},
    {FVIRTKEY, VK_F1 + 4, ID_FILE_REFRESH},
    {FVIRTKEY, VK_INSERT, ID_VIEWCMD_ADD},
    {FVIRTKEY, VK_RETURN, ID_VIEWCMD_EDIT},
    {FVIRTKEY, VK_DELETE, ID_VIEWCMD_DELETE},
    {CTRL, 'P', ID_VIEWCMD_PRINT},
    {CTRL, 'F', ID_VIEWCMD_FIND},
    {CTRL_SHIFT, 'M', ID_VIEW_MEMBERS},
    {CTRL_SHIFT, 'F', ID_VIEW_FIXTURES},
    {CTRL_SHIFT, 'B', ID_VIEW_BALSHEET},
    {CTRL_SHIFT, 'A', ID_VIEW_ACCOUNTS},
    {CTRL_SHIFT, 'T', ID_VIEW_TEAMSELS},
    {CTRL_SHIFT, 'O', ID_VIEW_OPPONENTS},
    {CTRL_SHIFT, 'R', ID_VIEW_REFEREES},
    {0, 0, 0},
};
}   // namespace

void CAppMenus::Register()
{
    CResources::AddMenu(IDR_APPMENU, s_aAppMenu);
    CResources::AddMenu(IDR_VIEWMENUS, ViewMenu().data());
    CResources::AddAccel(IDR_APPACCEL, s_aAccel);
}

// Takes away the same three numbers that Register adds; a resource added there needs its line here
// too.
void CAppMenus::Unregister()
{
    CResources::RemoveMenu(IDR_APPMENU);
    CResources::RemoveMenu(IDR_VIEWMENUS);
    CResources::RemoveAccel(IDR_APPACCEL);
}
