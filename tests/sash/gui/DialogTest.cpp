#include "GuiTestApp.h"
#include "MemberTestDlg.h"

#include "sash/gui/CheckBox.h"
#include "sash/gui/ComboBox.h"
#include "sash/gui/DateTimePicker.h"
#include "sash/gui/Dialog.h"
#include "sash/gui/DialogScript.h"
#include "sash/gui/DlgTemplates.h"
#include "sash/gui/DlgUnits.h"
#include "sash/gui/EditBox.h"
#include "sash/gui/ListView.h"
#include "sash/gui/RadioBtn.h"
#include "support/ReportCapture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

using namespace testdlg;

namespace
{
QAbstractButton* Button(QWidget* hDialog, int iID)
{
    // The cast gives null when the control with this ID is not a button, so callers must pass a
    // button's ID.
    return qobject_cast<QAbstractButton*>(CWnd(hDialog).CtrlHandle(iID));
}

class DialogTest : public testing::Test
{
protected:
    void SetUp() override
    {
        GuiTestApp();
        CDlgTemplates::Add(MEMBER_TEMPLATE);
        CDlgTemplates::Add(FIXED_TEMPLATE);
        // Drops scripts a previous test may have left, which would otherwise run in this test's
        // first dialog.
        CDialogScript::Reset();
    }
    // A script still waiting means that the dialog it was queued for never ran, and with it none
    // of the script's checks.
    void TearDown() override { EXPECT_EQ(CDialogScript::Pending(), 0); }

    CTestParent m_oParent;
};

TEST_F(DialogTest, DialogUnitsOfTheDefaultFont)
{
    const CDlgUnits oUnits;
    // A dialog unit is a quarter of BaseX across and an eighth of BaseY down. Thus x 50 gives
    // 87.5, rounded to 88, and y 7 gives 12.25, rounded to 12. The right edge at 130 gives 227.5,
    // so 228, and the bottom at 21 gives 36.75, so 37.
    EXPECT_EQ(oUnits.BaseX(), 7);
    EXPECT_EQ(oUnits.BaseY(), 14);
    EXPECT_EQ(oUnits.ToPixels(50, 7, 80, 14), CRect(88, 12, 228, 37));
}

TEST_F(DialogTest, ControlsSitWhereTheTemplatePutsThem)
{
    CMemberDlg oDlg;
    const CDlgUnits oUnits;
    // Queued before RunModal, which blocks. The captured locals are still alive when the script
    // runs, since the test function is waiting inside that call.
    CDialogScript::Queue([&](QWidget* hDialog) {
        for (const DlgItem& rItem : MEMBER_ITEMS)
        {
            // Labels and the group box share the ID -1 and cannot be found by it.
            if (rItem.iID <= 0)
                continue;
            SCOPED_TRACE(rItem.iID);
            QWidget* hCtrl = CWnd(hDialog).CtrlHandle(rItem.iID);
            ASSERT_NE(hCtrl, nullptr);
            const CRect rc = oUnits.ToPixels(rItem.x, rItem.y, rItem.cx, rItem.cy);
            // A combo box's template height includes the dropped list, so the closed control takes
            // its own natural height instead.
            const int nHeight = rItem.eKind == DlgItemKind::COMBO_BOX ? hCtrl->sizeHint().height() : rc.Height();
            EXPECT_EQ(hCtrl->geometry(), QRect(rc.left, rc.top, rc.Width(), nHeight));
        }
        // The template size is that of the client area: 200 by 156 units become 350 by 273 pixels.
        const CSize szClient = oUnits.ToPixels(CSize(200, 156));
        EXPECT_EQ(hDialog->size(), QSize(szClient.cx, szClient.cy));
        EXPECT_EQ(hDialog->windowTitle(), QStringLiteral("Member Details"));
        Button(hDialog, IDCANCEL)->click();
    });
    EXPECT_EQ(oDlg.RunModal(m_oParent.Wnd()), IDCANCEL);
}

TEST_F(DialogTest, ModalRunShowsTheValuesAndOkKeepsTheEdits)
{
    CMemberDlg oDlg;
    oDlg.m_strFirst = "Ann";
    CDialogScript::Queue([&](QWidget* hDialog) {
        EXPECT_TRUE(oDlg.IsModal());
        EXPECT_EQ(oDlg.m_ebFirst.Text(), "Ann");
        EXPECT_EQ(oDlg.m_cbTeam.ItemText(0), "First Team");   // sorted
        EXPECT_EQ(oDlg.m_cbTeam.CurSel(), 0);
        EXPECT_EQ(oDlg.m_dtpDate.Date(), CDate(5, 3, 2005));
        EXPECT_TRUE(oDlg.m_rbNone.IsChecked());
        oDlg.m_rbFixed.Check(true);
        EXPECT_FALSE(oDlg.m_rbNone.IsChecked());   // one group
        // Changes the control and not m_strFirst, so the later check proves that OnOk copied the
        // text.
        oDlg.m_ebFirst.Text("Bob");
        Button(hDialog, IDOK)->click();
    });
    EXPECT_EQ(oDlg.RunModal(m_oParent.Wnd()), IDOK);
    EXPECT_EQ(oDlg.m_strFirst, "Bob");
    EXPECT_FALSE(oDlg.IsModal());
    // The window and its controls are gone, while the dialog object and its copied values remain.
    EXPECT_FALSE(oDlg.Exists());
    EXPECT_FALSE(oDlg.m_ebFirst.Exists());
}

TEST_F(DialogTest, OkRefusedKeepsTheDialogOpen)
{
    CMemberDlg oDlg;
    CDialogScript::Queue([&](QWidget* hDialog) {
        // The name is empty, so OnOk returns false. click() runs the handler before it returns,
        // which is why the count can be checked on the next line.
        Button(hDialog, IDOK)->click();
        EXPECT_EQ(oDlg.m_nOks, 1);
        EXPECT_TRUE(hDialog->isVisible());
        EXPECT_TRUE(oDlg.Exists());
        // Fills the name so that the second attempt is accepted. Return pressed in the edit box
        // reaches OK because that button has BS_DEFPUSHBUTTON.
        QTest::keyClicks(CWnd(hDialog).CtrlHandle(IDC_FIRST), "Cy");
        QTest::keyClick(CWnd(hDialog).CtrlHandle(IDC_FIRST), Qt::Key_Return);   // the default button
    });
    EXPECT_EQ(oDlg.RunModal(m_oParent.Wnd()), IDOK);
    EXPECT_EQ(oDlg.m_nOks, 2);
    EXPECT_EQ(oDlg.m_strFirst, "Cy");
}

TEST_F(DialogTest, EscapeCancelsAndTheDialogRunsAgain)
{
    CMemberDlg oDlg;
    for (int nRun = 1; nRun <= 2; ++nRun)
    {
        // A script serves one run, so it is queued again for the second. The counters keep adding
        // up because the same dialog object is used, which shows that OnInitDialog and OnCancel
        // are called once per run.
        CDialogScript::Queue([](QWidget* hDialog) { QTest::keyClick(hDialog, Qt::Key_Escape); });
        EXPECT_EQ(oDlg.RunModal(m_oParent.Wnd()), IDCANCEL);
        EXPECT_EQ(oDlg.m_nCancels, nRun);
        EXPECT_EQ(oDlg.m_nInits, nRun);
    }
}

TEST_F(DialogTest, GravityMovesAndStretchesEdges)
{
    CMemberDlg oDlg;
    CDialogScript::Queue([&](QWidget* hDialog) {
        QWidget* hOk = CWnd(hDialog).CtrlHandle(IDOK);
        QWidget* hList = CWnd(hDialog).CtrlHandle(IDC_LIST);
        // The starting geometry is kept because both checks below measure from it.
        const QRect rcOk = hOk->geometry(), rcList = hList->geometry();
        const QSize sz0 = hDialog->size();

        hDialog->resize(sz0.width() + 50, sz0.height());
        EXPECT_EQ(hOk->geometry(), rcOk.translated(50, 0));
        EXPECT_EQ(hList->geometry(), rcList.adjusted(0, 0, 50, 0));

        // The width goes from 50 above the starting size to 30 below it. The expected shift is -30
        // from the start, not -80, so gravity must work from the original layout and not add up
        // rounding or clamping between steps.
        hDialog->resize(sz0.width() - 30, sz0.height() + 20);
        EXPECT_EQ(hOk->geometry(), rcOk.translated(-30, 0));   // left of where it started
        EXPECT_EQ(hList->geometry(), rcList.adjusted(0, 0, -30, 20));
        Button(hDialog, IDCANCEL)->click();
    });
    oDlg.RunModal(m_oParent.Wnd());
}

TEST_F(DialogTest, GripIsDrawnInTheCornerAndAnswersTheHitTest)
{
    CMemberDlg oDlg;
    CDialogScript::Queue([&](QWidget* hDialog) {
        hDialog->grab();   // paints
        const int w = hDialog->width(), h = hDialog->height();
        // The grip is a square of 13 pixels in the bottom right corner.
        EXPECT_EQ(oDlg.GripRect(), CRect(w - 13, h - 13, w, h));
        // WM_NCHITTEST takes screen coordinates, hence the mapping. A point 2 pixels from the
        // right edge is inside the grip; one 20 pixels from it is to the left of the grip.
        const QPoint ptIn = hDialog->mapToGlobal(QPoint(w - 2, h - 2));
        const QPoint ptOut = hDialog->mapToGlobal(QPoint(w - 20, h - 2));
        EXPECT_EQ(oDlg.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(ptIn.x(), ptIn.y())), HTBOTTOMRIGHT);
        EXPECT_NE(oDlg.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(ptOut.x(), ptOut.y())), HTBOTTOMRIGHT);
        Button(hDialog, IDCANCEL)->click();
    });
    oDlg.RunModal(m_oParent.Wnd());
}

TEST_F(DialogTest, WithoutGravityTableNoGripAndResizingLeavesControls)
{
    CMemberDlg oDlg(DLG_FIXED, false);
    CDialogScript::Queue([&](QWidget* hDialog) {
        QWidget* hOk = CWnd(hDialog).CtrlHandle(IDOK);
        const QRect rcOk = hOk->geometry();
        // setFixedSize moves the size limits along with the size, so it works on a window whose
        // size is fixed, where resize would be held to the old limits.
        hDialog->setFixedSize(hDialog->width() + 50, hDialog->height());
        EXPECT_EQ(hOk->geometry(), rcOk);
        hDialog->grab();
        // Checked after painting, so an empty rectangle means that no grip was drawn.
        EXPECT_TRUE(oDlg.GripRect().Empty());
        const QPoint ptCorner = hDialog->mapToGlobal(QPoint(hDialog->width() - 2, hDialog->height() - 2));
        EXPECT_NE(oDlg.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(ptCorner.x(), ptCorner.y())), HTBOTTOMRIGHT);
        Button(hDialog, IDCANCEL)->click();
    });
    oDlg.RunModal(m_oParent.Wnd());
}

TEST_F(DialogTest, TablesAreSetOnceAndAScriptMustEndItsDialog)
{
    SKIP_WITHOUT_CHECKS();
    CMemberDlg oDlg;
    // An empty table is enough: the constructor has already set one, and it is the second call
    // that fails the check.
    const CDialog::CtrlEntry aAgain[] = {{0, nullptr}};
    {
        // The inner block ends this capture before the next one is created.
        CReportCapture oCapture;
        oDlg.SetCtrlTable(aAgain);
        EXPECT_TRUE(oCapture.Failed("m_vCtrlTable.empty()"));
    }
    // This script leaves the dialog open. RunModal then reports the failed check and returns
    // IDCANCEL instead of waiting for input.
    CDialogScript::Queue([](QWidget*) {});
    CReportCapture oCapture;
    EXPECT_EQ(oDlg.RunModal(m_oParent.Wnd()), IDCANCEL);
    EXPECT_TRUE(oCapture.Failed("m_bEnded"));
}

// A dialog larger than the screen is built with a smaller font, so that the
// whole of it, its last button too, is on the screen.
TEST_F(DialogTest, ADialogLargerThanTheScreenShrinksToFitIt)
{
    static constexpr DlgItem aItems[] = {
        {DlgItemKind::LABEL, -1, "&Name:", 5, 7, 40, 8, 0, nullptr},
        {DlgItemKind::EDIT, IDC_FIRST, "", 50, 5, 150, 14, 0, nullptr},
        {DlgItemKind::BUTTON, IDOK, "OK", 480, 540, 50, 14, BS_DEFPUSHBUTTON, nullptr},
        {DlgItemKind::BUTTON, IDCANCEL, "Cancel", 540, 540, 50, 14, 0, nullptr},
    };
    static constexpr DlgTemplate oHuge{9004, "Huge", 600, 560, 0, aItems};
    CDlgTemplates::Add(oHuge);
    const QRect rcRoom = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_GT(CDlgUnits().ToPixelsY(560), rcRoom.height()) << "the test needs a dialog taller than the screen";
    CDialog oDlg(9004);
    CDialogScript::Queue([&](QWidget* hDialog) {
        EXPECT_LT(hDialog->font().pointSizeF(), QApplication::font().pointSizeF());
        EXPECT_GE(hDialog->font().pointSizeF(), CDlgUnits::MIN_POINTS);
        EXPECT_TRUE(rcRoom.contains(hDialog->geometry()))
            << hDialog->geometry().width() << "x" << hDialog->geometry().height();
        QWidget* hCancel = CWnd(hDialog).CtrlHandle(IDCANCEL);
        EXPECT_TRUE(hDialog->rect().contains(hCancel->geometry()));
        // The controls are laid out in the smaller font's units and take it.
        const CDlgUnits oUnits(hDialog->font());
        const CRect rc = oUnits.ToPixels(540, 540, 50, 14);
        EXPECT_EQ(hCancel->geometry(), QRect(rc.left, rc.top, rc.Width(), rc.Height()));
        EXPECT_EQ(hCancel->font(), hDialog->font());
        Button(hDialog, IDCANCEL)->click();
    });
    EXPECT_EQ(oDlg.RunModal(m_oParent.Wnd()), IDCANCEL);
}

// A modeless child dialog lives inside its parent until destroyed.
TEST_F(DialogTest, ModelessChildDialog)
{
    static constexpr DlgItem aItems[] = {
        {DlgItemKind::LIST_VIEW, IDC_LIST, nullptr, 0, 0, 200, 100, LVS_REPORT, nullptr}};
    static constexpr DlgTemplate oChild{9003, "", 200, 101, WS_CHILD, aItems};
    CDlgTemplates::Add(oChild);
    CDialog oDlg(9003);
    ASSERT_TRUE(oDlg.RunModeless(m_oParent.Wnd()));
    EXPECT_FALSE(oDlg.IsModal());
    EXPECT_EQ(oDlg.Handle()->parentWidget(), m_oParent.Widget());
    EXPECT_NE(oDlg.CtrlHandle(IDC_LIST), nullptr);
}
}   // namespace
