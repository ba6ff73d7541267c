/*
 * Builds a dialog from its template, runs it modally or modelessly, and moves its controls when it
 * is resized. Both ways of running create a widget and hand it to InitDialog, which builds and
 * binds it, attaches the control table, records the gravity table's starting places and then calls
 * OnCreate. A modal run continues in a script or an event loop until EndDialog stores the result,
 * and destroys the widget only afterwards. The two tables must be set before the run, because
 * InitDialog reads them once.
 */
#include "sash/gui/Dialog.h"

#include "sash/core/Debug.h"
#include "sash/gui/CtrlWnd.h"
#include "sash/gui/DC.h"
#include "sash/gui/DialogScript.h"
#include "sash/gui/DialogWidget.h"
#include "sash/gui/DlgBuilder.h"
#include "sash/gui/DlgTemplates.h"
#include "sash/gui/QtText.h"
#include "sash/gui/SizeGrip.h"

#include <QEventLoop>

namespace
{
// Copies a table up to and including its zero entry.
template <class T>
std::vector<T> CopyTable(const T* pTable)
{
    // The zero entry is copied too, since the gravity loops stop at it: three controls give four
    // entries. A null table gives an empty vector.
    std::vector<T> vTable;
    for (const T* p = pTable; p != nullptr; ++p)
    {
        vTable.push_back(*p);
        if (p->iID == 0)
            break;
    }
    return vTable;
}

// The new place of an edge: it keeps its distance from the far side when
// its gravity says so.
int MoveEdge(int nEdge, int iGravity, int nDelta)
{
    // When a dialog grows from 300 to 340 wide, nDelta is 40: a right edge at 290 moves to 330
    // with RIGHT_EDGE and stays at 290 otherwise.
    return iGravity == CDialog::RIGHT_EDGE ? nEdge + nDelta : nEdge;
}
}   // namespace

CDialog::CDialog(int iRscID)
    : m_iRscID(iRscID), m_bModal(false), m_pParentWnd(nullptr), m_nResult(-1), m_bEnded(false), m_pLoop(nullptr)
{
}

CDialog::~CDialog()
{
    // The widget's command callback holds this object's address, so the widget must not outlive
    // it.
    DestroyWidget();
}

const DlgTemplate* CDialog::Template() const
{
    return CDlgTemplates::Find(m_iRscID);
}

void CDialog::SetCtrlTable(const CtrlEntry* pTable)
{
    GUARD(pTable != nullptr);
    GUARD(m_vCtrlTable.empty());
    m_vCtrlTable = CopyTable(pTable);
}

void CDialog::SetGravTable(const GravEntry* pTable)
{
    GUARD(pTable != nullptr);
    GUARD(m_vGravTable.empty());
    m_vGravTable = CopyTable(pTable);
}

int CDialog::RunModal(CWnd& rParent)
{
    const DlgTemplate* pTemplate = Template();
    GUARD(rParent.Exists(), IDCANCEL);
    GUARD(pTemplate != nullptr, IDCANCEL);
    if (m_hWnd != nullptr)
        return IDCANCEL;
    // These are reset before InitDialog because OnInitDialog may already call EndDialog, which
    // needs m_bModal and whose result a later reset would wipe out.
    m_bModal = true;
    m_pParentWnd = &rParent;
    m_nResult = -1;
    m_bEnded = false;
    auto* pWidget = new CDialogWidget(rParent.Handle(), [this](int iCmd) {
        SendMessage(WM_COMMAND, static_cast<WPARAM>(iCmd), reinterpret_cast<LPARAM>(CtrlHandle(iCmd)));
    });
    m_pOwnWidget = pWidget;
    pWidget->setWindowModality(Qt::ApplicationModal);
    InitDialog(pWidget);
    // A dialog that ended itself during OnInitDialog is not shown at all.
    if (!m_bEnded)
        pWidget->show();
    RunScriptOrLoop();
    DestroyWidget();
    m_bModal = false;
    ASSERT(m_nResult != -1);
    // -1 stands for "no result", so it cannot be passed to the caller as a result of its own.
    return m_nResult == -1 ? IDCANCEL : m_nResult;
}

// A scripted dialog runs its script, which ends it; any other waits for the
// user in a loop of its own.
void CDialog::RunScriptOrLoop()
{
    // The order of the tests matters: a dialog that has already ended must not start its script.
    if (!m_bEnded && CDialogScript::Run(m_hWnd))
    {
        if (!CHECKED(m_bEnded))   // a script must end its dialog
            EndDialog(IDCANCEL);
    }
    if (m_bEnded)
        return;
    QEventLoop oLoop;
    // EndDialog leaves the loop through this pointer. It points to a local object and must be null
    // again before this method returns.
    m_pLoop = &oLoop;
    oLoop.exec(QEventLoop::DialogExec);
    m_pLoop = nullptr;
    if (!m_bEnded)   // the program quit under the dialog
        m_nResult = IDCANCEL;
}

bool CDialog::RunModeless(CWnd& rParent)
{
    const DlgTemplate* pTemplate = Template();
    GUARD(rParent.Exists(), false);
    GUARD(pTemplate != nullptr, false);
    if (m_hWnd != nullptr)
        return false;
    m_bModal = false;
    m_pParentWnd = &rParent;
    QWidget* pWidget = nullptr;
    if ((pTemplate->nStyle & WS_CHILD) != 0)
    {
        pWidget = new QWidget(rParent.Handle());
        // A plain child widget would otherwise let its parent's background show through.
        pWidget->setAutoFillBackground(true);
    }
    else
        pWidget = new CDialogWidget(rParent.Handle(), [this](int iCmd) {
            SendMessage(WM_COMMAND, static_cast<WPARAM>(iCmd), reinterpret_cast<LPARAM>(CtrlHandle(iCmd)));
        });
    m_pOwnWidget = pWidget;
    InitDialog(pWidget);
    // OnInitDialog may have destroyed the window. m_hWnd shows that, while the local pWidget would
    // still look valid.
    if (m_hWnd != nullptr)
        pWidget->show();
    return m_hWnd != nullptr;
}

void CDialog::InitDialog(QWidget* hWnd)
{
    const DlgTemplate* pTemplate = Template();
    GUARD(pTemplate != nullptr);
    // A window too big for the screen is built with a smaller font; a child
    // (a page, a view) takes the font of the window it is in.
    if (hWnd->isWindow())
    {
        const QFont oFont = CDlgUnits::FittingFont(hWnd->parentWidget(), [pTemplate](const CDlgUnits& rUnits) {
            return CDlgBuilder::ClientSize(*pTemplate, rUnits);
        });
        if (oFont != hWnd->font())
            hWnd->setFont(oFont);
    }
    // The units are taken after the font is settled, because the layout and the client size both
    // follow from it.
    const CDlgUnits oUnits(hWnd->font());
    CDlgBuilder::Build(*pTemplate, hWnd, oUnits);
    const CSize szClient = CDlgBuilder::ClientSize(*pTemplate, oUnits);
    if (hWnd->isWindow())
    {
        hWnd->setWindowTitle(ToQString(pTemplate->pszCaption));
        if ((pTemplate->nStyle & WS_THICKFRAME) != 0)
            hWnd->resize(szClient.cx, szClient.cy);
        else
            hWnd->setFixedSize(szClient.cx, szClient.cy);
    }
    else
        hWnd->resize(szClient.cx, szClient.cy);
    Bind(hWnd);
    if (m_bModal)
        Centre();
    // Attach requires a handle, so each identifier in the table must exist in the template.
    // Attaching comes before OnCreate so that OnInitDialog can already use the controls.
    for (const CtrlEntry& rEntry : m_vCtrlTable)
        if (rEntry.iID != 0 && rEntry.pCtrl != nullptr)
            rEntry.pCtrl->Attach(*this, rEntry.iID, CtrlHandle(rEntry.iID));
    PrepareGravity();
    OnCreate(ClientRect());
}

void CDialog::PrepareGravity()
{
    if (m_vGravTable.empty())
        return;
    // Sizes and places are recorded before OnInitDialog can change them; OnResize measures each
    // later size against these.
    m_szInit = ClientRect().Size();
    for (GravEntry& rEntry : m_vGravTable)
    {
        if (rEntry.iID == 0)
            break;
        rEntry.hWnd = CtrlHandle(rEntry.iID);
        ASSERT(rEntry.hWnd != nullptr);
        // A control that was not found gets an empty place here and is skipped by OnResize.
        rEntry.rcInit = rEntry.hWnd ? ChildRect(CWnd(rEntry.hWnd)) : CRect();
    }
}

void CDialog::DestroyWidget()
{
    if (m_hWnd != nullptr)
        Destroy();
    delete m_pOwnWidget.data();
}

void CDialog::OnInitDialog()
{
}

bool CDialog::OnOk()
{
    // Returning true lets the dialog end with IDOK; an override that returns false keeps it open.
    return true;
}

bool CDialog::OnCancel()
{
    return true;
}

void CDialog::EndDialog(int nResult)
{
    GUARD(m_bModal);
    m_nResult = nResult;
    m_bEnded = true;
    // The widget is hidden, not destroyed, so the handler that called this can still read its
    // controls. RunModal destroys it once the loop has returned.
    if (m_hWnd != nullptr)
        m_hWnd->hide();
    if (m_pLoop != nullptr)
        m_pLoop->exit(0);
}

void CDialog::WndProc(QWidget* hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    // Modal OK and Cancel are tried first, with or without a button. If OnOk or OnCancel refuses,
    // or the dialog is modeless, a command with a button (lParam not 0) goes on to the base class,
    // and one without stops at the next test.
    if (nMsg == WM_COMMAND && m_bModal && OkCancel(wParam))
    {
        MsgHandled(true);
        return;
    }
    if (nMsg == WM_COMMAND && lParam == 0 && (wParam == IDOK || wParam == IDCANCEL))
    {
        MsgHandled(true);   // a refused OK or Cancel without button is no menu command
        return;
    }
    CMsgWnd::WndProc(hWnd, nMsg, wParam, lParam);
}

// True when OK or Cancel ended the dialog.
bool CDialog::OkCancel(WPARAM wParam)
{
    if (wParam == IDOK && OnOk())
        EndDialog(IDOK);
    else if (wParam == IDCANCEL && OnCancel())
        EndDialog(IDCANCEL);
    else
        return false;
    return true;
}

void CDialog::DefaultWndProc(QWidget* /*hWnd*/, UINT /*nMsg*/, WPARAM /*wParam*/, LPARAM /*lParam*/)
{
    MsgHandled(false);
    MsgResult(0);
}

void CDialog::OnCreate(const CRect& rcClient)
{
    CMsgWnd::OnCreate(rcClient);
    OnInitDialog();
}

void CDialog::OnResize(int /*iFlag*/, const CSize& rNewSize)
{
    if (m_vGravTable.empty())
        return;
    const int dx = rNewSize.cx - m_szInit.cx;
    const int dy = rNewSize.cy - m_szInit.cy;
    for (const GravEntry& rEntry : m_vGravTable)
    {
        if (rEntry.iID == 0)
            break;
        if (rEntry.hWnd == nullptr)
            continue;
        const CRect& rc = rEntry.rcInit;
        // Each place is worked out from the starting rectangle, not the current one, so repeated
        // resizing adds up no error and returning to the first size restores the layout.
        const CRect rcNew(MoveEdge(rc.left, rEntry.iLeft, dx), MoveEdge(rc.top, rEntry.iTop, dy),
                          MoveEdge(rc.right, rEntry.iRight, dx), MoveEdge(rc.bottom, rEntry.iBottom, dy));
        rEntry.hWnd->setGeometry(rcNew.left, rcNew.top, rcNew.Width(), rcNew.Height());
    }
    const CRect rcNewGrip(rNewSize.cx - 12, rNewSize.cy - 12, rNewSize.cx + 1, rNewSize.cy + 1);
    Invalidate(&rcNewGrip, true);
    // m_rcGrip still holds the place painted last; without this the old grip could stay visible
    // inside an enlarged dialog.
    Invalidate(&m_rcGrip, true);
}

void CDialog::OnPaint(CDC& rDC)
{
    if (m_vGravTable.empty())
        return;
    const CSize sz = ClientRect().Size();
    CSizeGrip::Draw(rDC, sz);
    // Kept for OnHitTest, which compares the mouse with the grip as it was last painted.
    m_rcGrip = CRect(sz.cx - GRIP_SIZE, sz.cy - GRIP_SIZE, sz.cx, sz.cy);
}

void CDialog::OnHitTest(const CPoint& rPoint)
{
    if (!m_vGravTable.empty() && m_hWnd != nullptr)
    {
        // The point arrives in screen coordinates, while m_rcGrip is in client coordinates.
        const QPoint ptClient = m_hWnd->mapFromGlobal(QPoint(rPoint.x, rPoint.y));
        if (m_rcGrip.Contains(CPoint(ptClient.x(), ptClient.y())))
        {
            MsgResult(HTBOTTOMRIGHT);
            return;
        }
    }
    MsgResult(HTCLIENT);
}

void CDialog::OnSetCursor(QWidget* hWnd, UINT nHitTest, UINT /*nMsg*/)
{
    // A cursor request for a child control is left alone, so the dialog changes just its own
    // cursor.
    if (hWnd != m_hWnd || m_hWnd == nullptr)
        return;
    if (nHitTest == static_cast<UINT>(HTBOTTOMRIGHT))
        m_hWnd->setCursor(Qt::SizeFDiagCursor);
    else
        m_hWnd->unsetCursor();
}
