// CAppMenus: the program's menus and accelerator keys as resource tables:
// the menu bar (menu 11), the popups of the seven data views (menu 30, one
// popup per view in view order) and the accelerator table (12). The tables
// are static and live for the whole run; registering hands the framework
// pointers to them.
#pragma once

class CAppMenus
{
public:
    CAppMenus() = delete;

    // Registers menus 11 and 30 and accelerator table 12.
    static void Register();
    static void Unregister();
};
