// CDialog: a dialog run from a template resource, modal or modeless. A
// control table binds template controls to control objects that the
// derived dialog declares (it owns them; the table only points at them); a
// gravity table moves or stretches each control edge with the dialog's
// size, and a dialog with one shows a size grip in its corner. OK and Cancel
// of a modal dialog end it when OnOk or OnCancel agree. The dialog keeps
// copies of both tables for its whole life; the window it runs in is made
// for each run and goes when the run ends (or with the object).
#pragma once

#include "sash/gui/DlgTemplate.h"
#include "sash/gui/MsgWnd.h"

#include <QPointer>

#include <vector>

class CCtrlWnd;
class QEventLoop;

class CDialog : public CMsgWnd
{
public:
    // Edge gravities: an edge keeps its distance from the dialog's left or
    // top side, or from its right or bottom side.
    enum
    {
        LEFT_EDGE = 0,
        TOP_EDGE = 0,
        RIGHT_EDGE = 1,
        BOTTOM_EDGE = 1
    };

    // The caller's tables end with an entry whose identifier is 0.
    struct CtrlEntry
    {
        int iID;           // the template control
        CCtrlWnd* pCtrl;   // the object that takes it over; not owned
    };
    struct GravEntry
    {
        int iID;         // the template control
        QWidget* hWnd;   // filled in by the dialog
        int iLeft;       // LEFT_EDGE or RIGHT_EDGE
        int iTop;        // TOP_EDGE or BOTTOM_EDGE
        int iRight;      // LEFT_EDGE or RIGHT_EDGE
        int iBottom;     // TOP_EDGE or BOTTOM_EDGE
        CRect rcInit;    // the control's first rectangle; filled in by the dialog
    };

    // The size of the grip square.
    static constexpr int GRIP_SIZE = 13;

    explicit CDialog(int iRscID);
    ~CDialog() override;

    int RscID() const { return m_iRscID; }
    bool IsModal() const { return m_bModal; }
    CWnd* ParentWnd() const { return m_pParentWnd; }
    const CRect& GripRect() const { return m_rcGrip; }

    // Runs until EndDialog and returns its result (IDOK or IDCANCEL for the
    // standard buttons). REQUIRES: the parent exists; the template exists
    int RunModal(CWnd& rParent);
    // Makes and shows the dialog (inside the parent for a child template).
    // REQUIRES: the parent exists; the template exists
    bool RunModeless(CWnd& rParent);

    // Called from the derived constructor, once each.
    // REQUIRES: pTable != nullptr and no table set yet (for both)
    void SetCtrlTable(const CtrlEntry* pTable);
    void SetGravTable(const GravEntry* pTable);

    virtual void OnInitDialog();
    virtual bool OnOk();
    virtual bool OnCancel();
    // REQUIRES: the dialog runs modally
    virtual void EndDialog(int nResult);

    void WndProc(QWidget* hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) override;
    // Leaves the message to the widget.
    void DefaultWndProc(QWidget* hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) override;
    void OnCreate(const CRect& rcClient) override;
    void OnPaint(CDC& rDC) override;
    void OnResize(int iFlag, const CSize& rNewSize) override;
    void OnHitTest(const CPoint& rPoint) override;
    void OnSetCursor(QWidget* hWnd, UINT nHitTest, UINT nMsg) override;

protected:
    // What the dialog procedure does when the dialog is made: builds the
    // template into hWnd, binds the dialog, centres it when modal, attaches
    // the controls, prepares the gravity and calls OnCreate.
    // REQUIRES: the template exists
    void InitDialog(QWidget* hWnd);
    const DlgTemplate* Template() const;

private:
    bool OkCancel(WPARAM wParam);
    void PrepareGravity();
    void RunScriptOrLoop();
    void DestroyWidget();

    int m_iRscID;                          // the template's resource number
    bool m_bModal;                         // true while run modally
    std::vector<CtrlEntry> m_vCtrlTable;   // owned copy of the control table, with its zero entry
    std::vector<GravEntry> m_vGravTable;   // owned copy of the gravity table, with its zero entry
    CSize m_szInit;                        // the client size when the gravity was prepared
    CWnd* m_pParentWnd;                    // the window the dialog was run for; not owned
    CRect m_rcGrip;                        // the grip as last drawn
    int m_nResult;                         // what EndDialog was given; -1 until then
    bool m_bEnded;                         // EndDialog was called in this run
    QEventLoop* m_pLoop;                   // the modal loop while it runs; not owned
    QPointer<QWidget> m_pOwnWidget;        // the window this object made for the run
};
