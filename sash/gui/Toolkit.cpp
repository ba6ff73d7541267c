#include "sash/gui/Toolkit.h"

#include <QApplication>
#include <QtGlobal>

#include <clocale>
#include <cstdio>

CToolkit::CToolkit() : m_nMajor(0), m_nMinor(0)
{
    unsigned nPatch = 0;
    if (std::sscanf(qVersion(), "%u.%u.%u", &m_nMajor, &m_nMinor, &nPatch) < 2)
        m_nMajor = m_nMinor = 0;
}

bool CToolkit::IsLoaded() const
{
    return m_nMajor != 0;
}

unsigned CToolkit::RequiredMajor()
{
    return QT_VERSION_MAJOR;
}

unsigned CToolkit::RequiredMinor()
{
    return QT_VERSION_MINOR;
}

bool CToolkit::VersionAtLeast(unsigned nMajor, unsigned nMinor, unsigned nNeedMajor, unsigned nNeedMinor)
{
    return nMajor > nNeedMajor || (nMajor == nNeedMajor && nMinor >= nNeedMinor);
}

// The program ends when its main window posts the quit message, not when
// the toolkit sees the last window close. The toolkit sets the C library's
// locale from the environment when it starts; numbers are read and written
// with "." as the decimal point whatever the user's language, so the numeric
// part goes back to "C".
bool CToolkit::Initialise()
{
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr)
        return false;
    QApplication::setQuitOnLastWindowClosed(false);
    std::setlocale(LC_NUMERIC, "C");
    return true;
}
