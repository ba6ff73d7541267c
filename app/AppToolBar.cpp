/*
 * Builds the main window's tool bar from one constant table of command IDs and switches its
 * buttons by command. The constructor turns the table into layout entries that point at the bar's
 * own buttons. Later lookups search those entries by command ID, so a caller needs no button
 * position.
 */
#include "app/AppToolBar.h"

#include "app/AppRsc.h"

#include <algorithm>

namespace
{
constexpr int SEPARATOR_ID = -1;

// The commands of the layout, in order; -1 is a separator, 0 the end.
constexpr int s_aiLayout[CAppToolBar::NUM_BUTTONS + 3] = {
    ID_FILE_NEW,
    ID_FILE_OPEN,
    ID_FILE_SAVE,
    SEPARATOR_ID,
    ID_VIEWCMD_ADD,
    ID_VIEWCMD_EDIT,
    ID_VIEWCMD_DELETE,
    ID_VIEWCMD_PRINT,
    ID_VIEWCMD_IMPORT,
    ID_VIEWCMD_EXPORT,
    SEPARATOR_ID,
    ID_HELP_ABOUT,
    0,
};
}   // namespace

CAppToolBar::CAppToolBar()
{
    // Only real commands take a button, so the two positions drift apart: ID_VIEWCMD_ADD is layout
    // entry 4 but button 3, after one separator.
    auto itButton = m_aButtons.begin();
    for (size_t n = 0; n < m_aLayout.size(); ++n)
    {
        const int iCmdID = s_aiLayout[n];
        const bool bButton = iCmdID != SEPARATOR_ID && iCmdID != 0;
        m_aLayout[n] = {bButton ? &*itButton++ : nullptr, iCmdID};
    }
    Buttons(m_aLayout.data());
}

int CAppToolBar::ButtonIndex(int iCmdID) const
{
    // Entries without a button are passed over, so asking for -1 or 0 finds nothing instead of a
    // separator or the end.
    auto it = std::find_if(m_aLayout.begin(), m_aLayout.end(),
                           [iCmdID](const ButtonEntry& r) { return r.pButton != nullptr && r.iCmdID == iCmdID; });
    return it != m_aLayout.end() ? static_cast<int>(it->pButton - m_aButtons.data()) : -1;
}

CCmdButton* CAppToolBar::FindButton(int iCmdID)
{
    const int n = ButtonIndex(iCmdID);
    return n >= 0 ? &m_aButtons[static_cast<size_t>(n)] : nullptr;
}

const CCmdButton* CAppToolBar::FindButton(int iCmdID) const
{
    const int n = ButtonIndex(iCmdID);
    return n >= 0 ? &m_aButtons[static_cast<size_t>(n)] : nullptr;
}

void CAppToolBar::EnableCmd(int iCmdID, bool bEnable)
{
    CCmdButton* pButton = FindButton(iCmdID);
    // A state that already matches is left alone, which spares a repaint.
    if (pButton != nullptr && pButton->Exists() && pButton->IsEnabled() != bEnable)
    {
        pButton->Enable(bEnable);
        pButton->Invalidate();
    }
}

bool CAppToolBar::IsCmdEnabled(int iCmdID) const
{
    const CCmdButton* pButton = FindButton(iCmdID);
    return pButton != nullptr && pButton->Exists() && pButton->IsEnabled();
}
