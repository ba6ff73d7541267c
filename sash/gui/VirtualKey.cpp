/*
 * Translates key codes in both directions by the same steps: letters and digits keep their number,
 * function keys move by a fixed distance, and the rest are searched for in one shared table.
 */
#include "sash/gui/VirtualKey.h"

#include <Qt>

namespace
{
struct KeyPair
{
    UINT nVKey;
    int iQtKey;
};

// Both directions read these pairs and take the first match, so a code repeated on either side
// would hide the later pair.
constexpr KeyPair s_aKeys[] = {
    {VK_BACK, Qt::Key_Backspace}, {VK_TAB, Qt::Key_Tab},         {VK_RETURN, Qt::Key_Return},
    {VK_SHIFT, Qt::Key_Shift},    {VK_CONTROL, Qt::Key_Control}, {VK_MENU, Qt::Key_Alt},
    {VK_PAUSE, Qt::Key_Pause},    {VK_ESCAPE, Qt::Key_Escape},   {VK_SPACE, Qt::Key_Space},
    {VK_PRIOR, Qt::Key_PageUp},   {VK_NEXT, Qt::Key_PageDown},   {VK_END, Qt::Key_End},
    {VK_HOME, Qt::Key_Home},      {VK_LEFT, Qt::Key_Left},       {VK_UP, Qt::Key_Up},
    {VK_RIGHT, Qt::Key_Right},    {VK_DOWN, Qt::Key_Down},       {VK_INSERT, Qt::Key_Insert},
    {VK_DELETE, Qt::Key_Delete},  {VK_ADD, Qt::Key_Plus},        {VK_SUBTRACT, Qt::Key_Minus},
};
}   // namespace

UINT VKeyFromQtKey(int iQtKey)
{
    if ((iQtKey >= Qt::Key_A && iQtKey <= Qt::Key_Z) || (iQtKey >= Qt::Key_0 && iQtKey <= Qt::Key_9))
        return static_cast<UINT>(iQtKey);   // the toolkit uses the same ASCII codes
    // One way only: the keypad's Enter becomes VK_RETURN, which translates back to Key_Return.
    if (iQtKey == Qt::Key_Enter)
        return VK_RETURN;
    // F5 is Key_F1 + 4 and so becomes 0x70 + 4 = 0x74.
    if (iQtKey >= Qt::Key_F1 && iQtKey <= Qt::Key_F24)
        return VK_F1 + static_cast<UINT>(iQtKey - Qt::Key_F1);
    for (const KeyPair& oPair : s_aKeys)
        if (oPair.iQtKey == iQtKey)
            return oPair.nVKey;
    return 0;
}

int QtKeyFromVKey(UINT nVKey)
{
    if ((nVKey >= 'A' && nVKey <= 'Z') || (nVKey >= '0' && nVKey <= '9'))
        return static_cast<int>(nVKey);
    // The upper bound is exclusive: 0x70 to 0x87 are F1 to F24.
    if (nVKey >= VK_F1 && nVKey < VK_F1 + 24)
        return Qt::Key_F1 + static_cast<int>(nVKey - VK_F1);
    for (const KeyPair& oPair : s_aKeys)
        if (oPair.nVKey == nVKey)
            return oPair.iQtKey;
    return 0;
}
