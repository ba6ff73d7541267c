// The start probe: a module that start_bench loads into a fresh process
// (LD_PRELOAD), the real program or the bare peer alike, so that both are
// timed by the same code and the program itself carries nothing for it.
// When START_PROBE_ROWS is set it watches every event of the application
// and, once a list view holding at least that many rows has been painted and
// the window flushed, prints "painted" on standard output and closes the
// program's windows, as a user closing it would. START_PROBE_DUMP names a
// file to write that list's header, rows (every cell's text, tab-separated,
// tabs, newlines and backslashes escaped) and size to, for the bare peer.
#include <QAbstractItemView>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QHeaderView>
#include <QPointer>
#include <QTextStream>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

namespace
{
QString Escaped(QString strText)
{
    return strText.replace('\\', "\\\\").replace('\t', "\\t").replace('\n', "\\n").replace('\r', "\\r");
}

void Dump(const QAbstractItemView& rView, const char* pszPath)
{
    QFile oFile(QString::fromLocal8Bit(pszPath));
    if (!oFile.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    QTextStream oOut(&oFile);
    const QAbstractItemModel& rModel = *rView.model();
    oOut << rView.width() << ' ' << rView.height() << '\n';
    for (int n = 0; n < rModel.columnCount(); ++n)
        oOut << (n ? "\t" : "") << Escaped(rModel.headerData(n, Qt::Horizontal).toString());
    oOut << '\n';
    for (int nRow = 0; nRow < rModel.rowCount(); ++nRow)
    {
        for (int n = 0; n < rModel.columnCount(); ++n)
            oOut << (n ? "\t" : "") << Escaped(rModel.index(nRow, n).data().toString());
        oOut << '\n';
    }
}

class CStartProbe : public QObject
{
public:
    explicit CStartProbe(int nRows) : m_nRows(nRows) {}

    bool eventFilter(QObject* pObject, QEvent* pEvent) override
    {
        if (pEvent->type() != QEvent::Paint || m_pPainted != nullptr)
            return false;
        auto* pView = qobject_cast<QAbstractItemView*>(pObject->parent());
        if (pView == nullptr || qobject_cast<QHeaderView*>(pView) != nullptr || pView->viewport() != pObject ||
            pView->model() == nullptr ||
            pView->model()->rowCount() < m_nRows)
            return false;
        // The window is flushed in the same pass as its paint events, so the
        // next turn of the loop comes after the rows are on screen.
        m_pPainted = pView;
        QTimer::singleShot(0, this, &CStartProbe::Report);
        return false;
    }

private:
    void Report()
    {
        std::printf("painted\n");
        std::fflush(stdout);
        if (const char* pszDump = std::getenv("START_PROBE_DUMP"); pszDump != nullptr && m_pPainted != nullptr)
            Dump(*m_pPainted, pszDump);
        for (QWidget* pWindow : QApplication::topLevelWidgets())
            if (pWindow->isVisible())
                pWindow->close();
    }

    int m_nRows;
    QPointer<QAbstractItemView> m_pPainted;   // the list that was painted full
};

void InstallProbe()
{
    const char* pszRows = std::getenv("START_PROBE_ROWS");
    if (pszRows == nullptr)
        return;
    QCoreApplication::instance()->installEventFilter(new CStartProbe(std::atoi(pszRows)));
}
}   // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallProbe)
