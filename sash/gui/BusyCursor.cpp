#include "sash/gui/BusyCursor.h"

#include <QCursor>
#include <QGuiApplication>

// The toolkit keeps a stack of override cursors, which is exactly the
// remember-and-put-back these objects need.
CBusyCursor::CBusyCursor()
{
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

CBusyCursor::~CBusyCursor()
{
    QGuiApplication::restoreOverrideCursor();
}
