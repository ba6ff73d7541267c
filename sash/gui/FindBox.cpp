/*
 * Takes Escape and Enter from the line edit through an event filter, before the edit handles them.
 * Attach installs the filter and the clear button, and both are left out when the widget is not a
 * QLineEdit. The filter reads m_pTarget at the moment Enter is pressed, so the target may be set
 * or changed after Attach.
 */
#include "sash/gui/FindBox.h"

#include "sash/gui/QtText.h"

#include <QKeyEvent>
#include <QLineEdit>

// Escape and Enter, seen before the box's own handling.
class CFindBox::CKeys : public QObject
{
public:
    CKeys(CFindBox& rBox, QLineEdit* pEdit) : QObject(pEdit), m_rBox(rBox), m_pEdit(pEdit) {}

    bool eventFilter(QObject* pWatched, QEvent* pEvent) override
    {
        if (pWatched != m_pEdit || pEvent->type() != QEvent::KeyPress)
            return false;
        const int iKey = static_cast<const QKeyEvent*>(pEvent)->key();
        // In an empty box Escape is not consumed and goes on to its usual handling.
        if (iKey == Qt::Key_Escape && !m_pEdit->text().isEmpty())
        {
            m_pEdit->clear();
            return true;
        }
        if ((iKey == Qt::Key_Return || iKey == Qt::Key_Enter) && m_rBox.m_pTarget != nullptr &&
            m_rBox.m_pTarget->Exists())
        {
            m_rBox.m_pTarget->Focus();
            return true;
        }
        return false;
    }

private:
    CFindBox& m_rBox;     // the box; owns the window that owns this
    QLineEdit* m_pEdit;   // the box's window
};

CFindBox::CFindBox() : m_pTarget(nullptr)
{
}

CFindBox::~CFindBox() = default;

void CFindBox::Attach(CWnd& rParent, int iID, QWidget* hWnd)
{
    CEditBox::Attach(rParent, iID, hWnd);
    if (auto* pEdit = qobject_cast<QLineEdit*>(hWnd))
    {
        pEdit->setClearButtonEnabled(true);
        // No pointer is kept here: the edit is the filter's parent and deletes it.
        pEdit->installEventFilter(new CKeys(*this, pEdit));
    }
}

void CFindBox::Cue(const char* pszCue)
{
    if (auto* pEdit = qobject_cast<QLineEdit*>(m_hWnd))
        pEdit->setPlaceholderText(ToQString(pszCue));
}
