// CColumnFit: keeps the columns of a list (a QTreeWidget in report mode)
// on the list's width. Given the widths wanted, each column but the last
// gets its wanted width while they all fit, and the last column fills what
// is left; when they would not fit, the columns before the last are
// narrowed together, in proportion and never below what their titles need,
// until the last keeps its own wanted width: a layout that would push a
// column off the list is scaled back, never hidden. The fit is made again
// whenever the list's width changes (not its height: the scroll bar across
// that a user's own wide columns bring leaves them as he set them). A column that changes width by any
// other hand than the fit's (the user's drag, the program's call) makes the
// widths now shown the wanted ones, and is told to the list's parent as
// HDN_ENDTRACK; the fit's own changes are not. Without wanted widths the
// columns are left as they are. It is a child object of its list, made with
// it by the control factory, and goes with it.
#pragma once

#include <QObject>

#include <vector>

class QTreeWidget;

class CColumnFit : public QObject
{
public:
    explicit CColumnFit(QTreeWidget& rList);

    // The fit of a list the control factory made; null for another widget.
    static CColumnFit* Of(const QTreeWidget* pList);

    // One width per column, in pixels (the last one that column's least);
    // fitted at once and whenever the list's width changes. Empty: no fit.
    void Wanted(std::vector<int> vWanted);
    const std::vector<int>& Wanted() const { return m_vWanted; }

    // The widths of the columns before the last for the width nRoom: the
    // wanted ones, or, when they and nLastWanted do not fit, narrowed in
    // proportion, none below its floor (its title's width, or its wanted
    // width when that is smaller).
    static std::vector<int> Fitted(const std::vector<int>& vWanted, const std::vector<int>& vFloors, int nLastWanted,
                                   int nRoom);

    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    void Fit();
    void OnSectionResized(int iColumn);

    QTreeWidget& m_rList;         // the list; owns this object
    QObject* m_pViewport;         // the list's viewport, whose width is fitted; not owned
    std::vector<int> m_vWanted;   // the widths wanted, one per column, or none
    bool m_bFitting = false;      // the fit itself is changing widths
    int m_nFittedTo = -1;         // the list's width the last fit was made for
};
