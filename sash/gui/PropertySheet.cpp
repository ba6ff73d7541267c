#include "sash/gui/PropertySheet.h"

#include "sash/core/Debug.h"
#include "sash/gui/CtrlDefs.h"
#include "sash/gui/DialogScript.h"
#include "sash/gui/DialogWidget.h"
#include "sash/gui/DlgBuilder.h"
#include "sash/gui/DlgTemplates.h"
#include "sash/gui/PropertyPage.h"
#include "sash/gui/QtText.h"

#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>

namespace
{
constexpr int MARGIN_DU = 4;       // around the tabs and the buttons, dialog units
constexpr int BUTTON_CX_DU = 50;   // OK and Cancel
constexpr int BUTTON_CY_DU = 14;
constexpr int TAB_FRAME = 2;   // the tab pane's frame, pixels

// The largest page, in pixels.
CSize LargestPage(const std::vector<CPropertySheet::PageEntry>& vPages, const CDlgUnits& rUnits)
{
    CSize szMax;
    for (const CPropertySheet::PageEntry& rEntry : vPages)
        if (const DlgTemplate* pTemplate = CDlgTemplates::Find(rEntry.m_pPage->RscID()))
        {
            const CSize sz = CDlgBuilder::ClientSize(*pTemplate, rUnits);
            szMax = CSize(std::max(szMax.cx, sz.cx), std::max(szMax.cy, sz.cy));
        }
    return szMax;
}

// The sheet's client size around its largest page: the margins, the tab
// row (nTabRow pixels) and the pane's frame, and the buttons below.
CSize SheetSize(const CSize& szPage, const CDlgUnits& rUnits, int nTabRow)
{
    const int nMarginX = rUnits.ToPixelsX(MARGIN_DU);
    const int nMarginY = rUnits.ToPixelsY(MARGIN_DU);
    return CSize(nMarginX + szPage.cx + 2 * TAB_FRAME + nMarginX,
                 nMarginY + nTabRow + szPage.cy + 2 * TAB_FRAME + nMarginY + rUnits.ToPixelsY(BUTTON_CY_DU) + nMarginY);
}

// The first control of the page that the Tab key reaches, or null.
QWidget* FirstField(QWidget* pPage)
{
    constexpr int MAX_STEPS = 1000;   // a chain that never comes back is no reason to hang
    QWidget* pWidget = pPage->nextInFocusChain();
    for (int n = 0; (n < MAX_STEPS) && (pWidget != nullptr) && (pWidget != pPage); ++n)
    {
        if (pPage->isAncestorOf(pWidget) && ((pWidget->focusPolicy() & Qt::TabFocus) != 0) && pWidget->isEnabled() &&
            pWidget->isVisibleTo(pPage))
            return pWidget;
        pWidget = pWidget->nextInFocusChain();
    }
    return nullptr;
}

// The focus goes to the field as the Tab key takes it there: a text box's
// text is selected whole, shown from its start.
void FocusField(QWidget* pField)
{
    pField->setFocus(Qt::TabFocusReason);
    if (auto* pEdit = qobject_cast<QLineEdit*>(pField))
    {
        const int nLength = static_cast<int>(pEdit->text().length());
        pEdit->setSelection(nLength, -nLength);
    }
}

// The page step of a key that changes the sheet's page wherever the focus
// is in it: +1 for Ctrl+PageDown, -1 for Ctrl+PageUp, else 0.
int PageStep(const QEvent& rEvent)
{
    if (rEvent.type() != QEvent::KeyPress && rEvent.type() != QEvent::ShortcutOverride)
        return 0;
    const auto& rKey = static_cast<const QKeyEvent&>(rEvent);
    if ((rKey.modifiers() & ~Qt::KeypadModifier) != Qt::ControlModifier)
        return 0;
    return rKey.key() == Qt::Key_PageDown ? 1 : rKey.key() == Qt::Key_PageUp ? -1 : 0;
}

QPushButton* NewButton(QWidget* pParent, int iID, const char* pszText, const CRect& rcPos)
{
    auto* pButton = new QPushButton(ToQString(pszText), pParent);
    CWnd::CtrlID(pButton, iID);
    pButton->setGeometry(rcPos.left, rcPos.top, rcPos.Width(), rcPos.Height());
    return pButton;
}
}   // namespace

// Sees the keys of the whole program while the sheet runs, before the
// control with the focus does (a date box, a text box would take them).
class CPropertySheet::CPageKeys : public QObject
{
public:
    // REQUIRES: the sheet's window exists, and outlives this filter
    explicit CPageKeys(CPropertySheet& rSheet) : m_rSheet(rSheet) { qApp->installEventFilter(this); }

    bool eventFilter(QObject* pWatched, QEvent* pEvent) override
    {
        const int nStep = PageStep(*pEvent);
        auto* pTarget = nStep != 0 ? qobject_cast<QWidget*>(pWatched) : nullptr;
        if (pTarget == nullptr || pTarget->window() != m_rSheet.Handle())
            return false;
        // The override only says the key is the sheet's; the press acts.
        pEvent->accept();
        if (pEvent->type() == QEvent::KeyPress)
            m_rSheet.StepPage(nStep);
        return true;
    }

private:
    CPropertySheet& m_rSheet;   // the sheet that runs; outlives this filter
};

CPropertySheet::CPropertySheet(const char* pszTitle)
    : m_strTitle(pszTitle), m_nPages(0), m_iCurPage(-1), m_nResult(0), m_bEnded(false), m_bSwitching(false),
      m_pLoop(nullptr), m_pTabs(nullptr)
{
}

CPropertySheet::~CPropertySheet()
{
    delete m_pWidget.data();
}

void CPropertySheet::SetPageTable(const PageEntry* pTable)
{
    GUARD(pTable != nullptr);
    GUARD(m_vPageTable.empty());
    for (const PageEntry* p = pTable; p->m_pPage != nullptr; ++p)
    {
        ASSERT(p->m_pszLabel != nullptr);
        m_vPageTable.push_back(*p);
    }
    m_nPages = static_cast<int>(m_vPageTable.size());
}

int CPropertySheet::CurPage() const
{
    return m_iCurPage;
}

QWidget* CPropertySheet::Handle() const
{
    return m_pWidget.data();
}

int CPropertySheet::RunModal(CWnd& rParent)
{
    GUARD(rParent.Exists(), 0);
    GUARD(m_nPages > 0, 0);
    if (m_pWidget)
        return 0;
    m_nResult = 0;
    m_bEnded = false;
    m_vShown.assign(m_vPageTable.size(), false);
    Build(rParent);
    m_iCurPage = 0;
    ShowPage(0);
    m_pWidget->show();
    // The user types into the first field at once, not into the tabs.
    if (QWidget* pPage = m_vPageTable[0].m_pPage->Handle())
        if (QWidget* pFirst = FirstField(pPage))
            FocusField(pFirst);
    {
        const CPageKeys oPageKeys(*this);
        if (CDialogScript::Run(m_pWidget))
        {
            if (!CHECKED(m_bEnded))   // a script must end its sheet
                End(0);
        }
        if (!m_bEnded)
        {
            QEventLoop oLoop;
            m_pLoop = &oLoop;
            oLoop.exec(QEventLoop::DialogExec);
            m_pLoop = nullptr;
        }
    }
    // The pages' windows go with the sheet's, which tells their objects.
    delete m_pWidget.data();
    m_pTabs = nullptr;
    m_iCurPage = -1;
    return m_bEnded ? m_nResult : 0;
}

void CPropertySheet::Build(CWnd& rParent)
{
    m_pWidget = new CDialogWidget(rParent.Handle(), [this](int iCmd) {
        if (iCmd == IDOK)
            OnOkButton();
        else
            OnCancelButton();
    });
    // A sheet too big for the screen is built, pages and all, with a smaller font.
    // The tab row is a line of text with room around it.
    m_pWidget->setFont(CDlgUnits::FittingFont(rParent.Handle(), [this](const CDlgUnits& rUnits) {
        return SheetSize(LargestPage(m_vPageTable, rUnits), rUnits, rUnits.BaseY() + 12);
    }));
    const CDlgUnits oUnits(m_pWidget->font());
    m_pWidget->setWindowTitle(ToQString(m_strTitle));
    m_pWidget->setWindowModality(Qt::ApplicationModal);
    const CSize szPage = LargestPage(m_vPageTable, oUnits);
    m_pTabs = new QTabWidget(m_pWidget);
    for (const PageEntry& rEntry : m_vPageTable)
    {
        auto* pHost = new QWidget();
        pHost->setMinimumSize(szPage.cx, szPage.cy);
        m_pTabs->addTab(pHost, ToQString(rEntry.m_pszLabel));
    }
    const int nMarginX = oUnits.ToPixelsX(MARGIN_DU);
    const int nMarginY = oUnits.ToPixelsY(MARGIN_DU);
    // The tabs hold the largest page with the tab row above it and a frame around.
    const QSize szTabs(szPage.cx + 2 * TAB_FRAME, szPage.cy + m_pTabs->tabBar()->sizeHint().height() + 2 * TAB_FRAME);
    m_pTabs->setGeometry(nMarginX, nMarginY, szTabs.width(), szTabs.height());
    const CSize szButton(oUnits.ToPixelsX(BUTTON_CX_DU), oUnits.ToPixelsY(BUTTON_CY_DU));
    const int nButtonsTop = nMarginY + szTabs.height() + nMarginY;
    const int nRight = nMarginX + szTabs.width();
    const CRect rcCancel(nRight - szButton.cx, nButtonsTop, nRight, nButtonsTop + szButton.cy);
    const CRect rcOk(rcCancel.left - nMarginX - szButton.cx, nButtonsTop, rcCancel.left - nMarginX, rcCancel.bottom);
    QPushButton* pOk = NewButton(m_pWidget, IDOK, "OK", rcOk);
    pOk->setDefault(true);
    QPushButton* pCancel = NewButton(m_pWidget, IDCANCEL, "Cancel", rcCancel);
    QObject::connect(pOk, &QPushButton::clicked, m_pWidget, [this] { OnOkButton(); });
    QObject::connect(pCancel, &QPushButton::clicked, m_pWidget, [this] { OnCancelButton(); });
    const CSize szSheet = SheetSize(szPage, oUnits, m_pTabs->tabBar()->sizeHint().height());
    m_pWidget->setFixedSize(szSheet.cx, szSheet.cy);
    QObject::connect(m_pTabs, &QTabWidget::currentChanged, m_pWidget, [this](int iPage) { OnTabChange(iPage); });
    CWnd(m_pWidget).Centre();
}

// The user chose another tab: the page he leaves may keep him.
void CPropertySheet::OnTabChange(int iNewPage)
{
    if (m_bSwitching || iNewPage == m_iCurPage || iNewPage < 0)
        return;
    if (NotifyPage(m_iCurPage, PSN_KILLACTIVE) != 0)
    {
        const QSignalBlocker oBlock(m_pTabs);
        m_pTabs->setCurrentIndex(m_iCurPage);
        return;
    }
    m_iCurPage = iNewPage;
    ShowPage(iNewPage);
}

// Ctrl+PageDown and Ctrl+PageUp: the next or previous page, round the
// end, as a click on its tab would choose it; the focus goes into it.
void CPropertySheet::StepPage(int nStep)
{
    if (m_pTabs == nullptr || m_nPages < 2 || m_iCurPage < 0)
        return;
    const int iWanted = (m_iCurPage + nStep + m_nPages) % m_nPages;
    m_pTabs->setCurrentIndex(iWanted);
    if (m_iCurPage != iWanted)
        return;
    if (QWidget* pPage = m_vPageTable[iWanted].m_pPage->Handle())
        if (QWidget* pFirst = FirstField(pPage))
            FocusField(pFirst);
}

// Makes the page the first time and activates it.
bool CPropertySheet::ShowPage(int iPage)
{
    CPropertyPage* pPage = m_vPageTable[iPage].m_pPage;
    if (!m_vShown[iPage])
    {
        pPage->CreatePage(m_pTabs->widget(iPage));
        m_vShown[iPage] = true;
    }
    if (m_pTabs->currentIndex() != iPage)
    {
        m_bSwitching = true;
        m_pTabs->setCurrentIndex(iPage);
        m_bSwitching = false;
    }
    return NotifyPage(iPage, PSN_SETACTIVE) == 0;
}

LRESULT CPropertySheet::NotifyPage(int iPage, int iCode) const
{
    CPropertyPage* pPage = m_vPageTable[iPage].m_pPage;
    if (!m_vShown[iPage] || pPage->Handle() == nullptr)
        return 0;
    NMHDR oHdr{m_pWidget.data(), 0, iCode};
    return CMsgWnd::WindowProc(pPage->Handle(), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&oHdr));
}

// OK: the page on screen must be valid, then every page that was shown
// applies in page order; a page that refuses is brought to the screen.
void CPropertySheet::OnOkButton()
{
    if (m_bEnded || NotifyPage(m_iCurPage, PSN_KILLACTIVE) != 0)
        return;
    for (int iPage = 0; iPage < m_nPages; ++iPage)
        if (m_vShown[iPage] && NotifyPage(iPage, PSN_APPLY) != PSNRET_NOERROR)
        {
            if (iPage != m_iCurPage)
            {
                m_iCurPage = iPage;
                ShowPage(iPage);
            }
            return;
        }
    End(IDOK);
}

bool CPropertySheet::PressOk()
{
    OnOkButton();
    return m_bEnded && m_nResult == IDOK;
}

void CPropertySheet::OnCancelButton()
{
    if (m_bEnded)
        return;
    NotifyPage(m_iCurPage, PSN_QUERYCANCEL);
    End(0);
}

void CPropertySheet::End(int nResult)
{
    m_nResult = nResult;
    m_bEnded = true;
    if (m_pWidget)
        m_pWidget->hide();
    if (m_pLoop != nullptr)
        m_pLoop->exit(0);
}
