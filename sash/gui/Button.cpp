/*
 * Checks, queries and clicks a toolkit button through the window handle. A handle that is not a
 * button is reported, then treated as unchecked and left alone.
 */
#include "sash/gui/Button.h"

#include "sash/core/Debug.h"

#include <QAbstractButton>
#include <QButtonGroup>

namespace
{
QAbstractButton* ButtonOf(QWidget* hWnd)
{
    auto* pButton = qobject_cast<QAbstractButton*>(hWnd);
    ASSERT(pButton != nullptr);
    return pButton;
}
}   // namespace

void CButton::Check(bool bChecked)
{
    QAbstractButton* pButton = ButtonOf(m_hWnd);
    if (pButton == nullptr)
        return;
    // An exclusive group will not clear its checked button, so it stops
    // being exclusive while it does.
    QButtonGroup* pGroup = pButton->group();
    // Both settings are saved before being switched off, so the button's grouping is unchanged
    // afterwards.
    const bool bGroupExclusive = pGroup && pGroup->exclusive();
    const bool bAutoExclusive = pButton->autoExclusive();
    if (!bChecked)
    {
        if (pGroup)
            pGroup->setExclusive(false);
        pButton->setAutoExclusive(false);
    }
    pButton->setChecked(bChecked);
    // Restored only after setChecked; earlier, the group would refuse to clear its button.
    if (pGroup)
        pGroup->setExclusive(bGroupExclusive);
    pButton->setAutoExclusive(bAutoExclusive);
}

bool CButton::IsChecked() const
{
    QAbstractButton* pButton = ButtonOf(m_hWnd);
    return pButton && pButton->isChecked();
}

void CButton::Click()
{
    // Acts like a user's click, emitting the button's signals; a disabled button ignores it.
    if (QAbstractButton* pButton = ButtonOf(m_hWnd))
        pButton->click();
}
