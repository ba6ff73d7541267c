#include "sash/gui/BusyCursor.h"

#include <QCursor>
#include <QGuiApplication>

// The toolkit keeps a stack of override cursors, which is exactly the
// remember-and-put-back these objects need.
CBusyCursor::CBusyCursor() : m_bShown(qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr)
{
    if (m_bShown)
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

CBusyCursor::~CBusyCursor()
{
    if (m_bShown && QCoreApplication::instance() != nullptr)
        QGuiApplication::restoreOverrideCursor();
}
