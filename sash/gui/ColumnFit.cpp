#include "sash/gui/ColumnFit.h"

#include "sash/gui/CtrlDefs.h"
#include "sash/gui/CtrlFactory.h"

#include <QHeaderView>
#include <QResizeEvent>
#include <QTreeWidget>

#include <algorithm>
#include <numeric>

CColumnFit::CColumnFit(QTreeWidget& rList) : QObject(&rList), m_rList(rList), m_pViewport(rList.viewport())
{
    m_pViewport->installEventFilter(this);
    QObject::connect(rList.header(), &QHeaderView::sectionResized, this,
                     [this](int iColumn) { OnSectionResized(iColumn); });
}

CColumnFit* CColumnFit::Of(const QTreeWidget* pList)
{
    if (pList == nullptr)
        return nullptr;
    // The class has no meta-object of its own for the toolkit's casts.
    for (QObject* pChild : pList->children())
        if (auto* pFit = dynamic_cast<CColumnFit*>(pChild))
            return pFit;
    return nullptr;
}

void CColumnFit::Wanted(std::vector<int> vWanted)
{
    m_vWanted = std::move(vWanted);
    Fit();
}

std::vector<int> CColumnFit::Fitted(const std::vector<int>& vWanted, const std::vector<int>& vFloors, int nLastWanted,
                                    int nRoom)
{
    std::vector<int> vWidths = vWanted;
    const int nFirst = std::accumulate(vWanted.begin(), vWanted.end(), 0);
    const int nSpare = nRoom - nLastWanted;
    if (nFirst <= nSpare)
        return vWidths;
    // The columns held at their floors give up nothing more; the others
    // share what is left in proportion to their wishes.
    std::vector<bool> vHeld(vWanted.size(), false);
    for (bool bChanged = true; bChanged;)
    {
        bChanged = false;
        int nHeld = 0, nFree = 0;
        for (size_t i = 0; i < vWanted.size(); ++i)
        {
            if (vHeld[i])
                nHeld += vWidths[i];
            else
                nFree += vWanted[i];
        }
        const double dScale = nFree > 0 ? std::max(0.0, double(nSpare - nHeld) / nFree) : 0.0;
        for (size_t i = 0; i < vWanted.size(); ++i)
        {
            if (vHeld[i])
                continue;
            const int nFloor = std::min(vFloors[i], vWanted[i]);
            vWidths[i] = static_cast<int>(vWanted[i] * dScale);
            if (vWidths[i] < nFloor)
            {
                vWidths[i] = nFloor;
                vHeld[i] = true;
                bChanged = true;
            }
        }
    }
    return vWidths;
}

void CColumnFit::Fit()
{
    const int nColumns = m_rList.columnCount();
    if (m_vWanted.empty() || static_cast<int>(m_vWanted.size()) != nColumns || nColumns == 0)
        return;
    QHeaderView* pHeader = m_rList.header();
    std::vector<int> vFloors;
    for (int i = 0; i + 1 < nColumns; ++i)
        vFloors.push_back(pHeader->sectionSizeHint(i));
    const std::vector<int> vFirst(m_vWanted.begin(), m_vWanted.end() - 1);
    m_nFittedTo = m_rList.viewport()->width();
    const std::vector<int> vWidths = Fitted(vFirst, vFloors, m_vWanted.back(), m_nFittedTo);
    m_bFitting = true;
    for (int i = 0; i + 1 < nColumns; ++i)
        m_rList.setColumnWidth(i, vWidths[static_cast<size_t>(i)]);
    // The last column has its wanted width, or fills what the others leave.
    const int nLeft = m_nFittedTo - std::accumulate(vWidths.begin(), vWidths.end(), 0);
    m_rList.setColumnWidth(nColumns - 1,
                           pHeader->stretchLastSection() ? std::max(m_vWanted.back(), nLeft) : m_vWanted.back());
    m_bFitting = false;
}

void CColumnFit::OnSectionResized(int iColumn)
{
    if (m_bFitting)
        return;
    const int nColumns = m_rList.columnCount();
    if (!m_vWanted.empty() && static_cast<int>(m_vWanted.size()) == nColumns && iColumn + 1 < nColumns)
        for (int i = 0; i + 1 < nColumns; ++i)
            m_vWanted[static_cast<size_t>(i)] = m_rList.columnWidth(i);
    NMLISTVIEW oInfo{};
    oInfo.hdr.code = HDN_ENDTRACK;
    oInfo.iItem = -1;
    oInfo.iSubItem = iColumn;
    CCtrlFactory::Notify(&m_rList, oInfo.hdr);
}

bool CColumnFit::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    // Compared by address: the list may be going when its viewport is.
    // A scroll bar across, which the user's own widths may bring, changes
    // only the height: that is no reason to undo them.
    if (pWatched == m_pViewport && pEvent->type() == QEvent::Resize &&
        static_cast<const QResizeEvent*>(pEvent)->size().width() != m_nFittedTo)
        Fit();
    return false;
}
