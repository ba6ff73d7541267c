/*
 * Runs a modal tabbed sheet under a script and checks which of its pages' calls took place and in
 * which order. A test queues a lambda with CDialogScript and then calls RunModal, which blocks
 * while the lambda works on the live sheet; the lambda's last step presses a button or key that
 * closes the sheet, so that RunModal can return. The three fixture pages append entries such as
 * "A:init " to one shared string, so a single comparison covers both the calls and their order.
 */
#include "GuiTestApp.h"
#include "LogTestPages.h"

#include "sash/gui/DialogScript.h"
#include "sash/gui/DlgTemplates.h"
#include "sash/gui/EditBox.h"
#include "sash/gui/PropertyPage.h"
#include "sash/gui/PropertySheet.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateTimeEdit>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace testdlg;

namespace
{
class PropertySheetTest : public testing::Test
{
protected:
    void SetUp() override
    {
        GuiTestApp();
        // SetUp runs again for each test, so in one process the same templates are added more than
        // once.
        for (const DlgTemplate& rTemplate : PAGE_TEMPLATES)
            CDlgTemplates::Add(rTemplate);
        // An action left queued by an earlier test would otherwise run against this test's sheet.
        CDialogScript::Reset();
        // The pair of nulls ends the table, since SetPageTable is given no count. A page's place
        // in the table is its tab index: Name 0, Status 1, Notes 2.
        const CPropertySheet::PageEntry aPages[] = {
            {&m_oName, "Name"}, {&m_oStatus, "Status"}, {&m_oNotes, "Notes"}, {nullptr, nullptr}};
        m_oSheet.SetPageTable(aPages);
    }
    // An action still queued was never run, and the expectations inside it were never checked;
    // this makes that a failure instead of a silent pass.
    void TearDown() override { EXPECT_EQ(CDialogScript::Pending(), 0); }

    static QTabWidget* Tabs(QWidget* hSheet) { return hSheet->findChild<QTabWidget*>(); }
    static void Press(QWidget* hSheet, int iID)
    {
        // click() runs the connected slots before it returns, so the next line of a test already
        // sees the sheet's reaction. The ID has to be a button's, as the cast result is used
        // directly.
        qobject_cast<QAbstractButton*>(CWnd(hSheet).CtrlHandle(iID))->click();
    }

    int Run(CDialogScript::Action fnAction)
    {
        // Queued first, because RunModal does not return until the sheet is closed.
        CDialogScript::Queue(std::move(fnAction));
        return m_oSheet.RunModal(m_oParent.Wnd());
    }

    // Declared before the pages that write to it, so it is constructed before them and destroyed
    // after them.
    std::string m_strLog;
    CLogPage m_oName{9101, 'A', m_strLog};
    CLogPage m_oStatus{9102, 'B', m_strLog};
    CLogPage m_oNotes{9103, 'C', m_strLog};
    // Its table holds pointers to the pages above; declared after them, the sheet is destroyed
    // first.
    CPropertySheet m_oSheet{"Edit Member"};
    CTestParent m_oParent;
};

TEST_F(PropertySheetTest, PagesAreMadeWhenFirstShown)
{
    const int nResult = Run([&](QWidget* hSheet) {
        EXPECT_EQ(hSheet->windowTitle(), QStringLiteral("Edit Member"));
        EXPECT_EQ(Tabs(hSheet)->count(), 3);
        EXPECT_TRUE(m_oName.Exists());
        EXPECT_FALSE(m_oStatus.Exists());
        EXPECT_FALSE(m_oNotes.Exists());
        // Goes from tab 0 straight to 2, so that Status is passed over and must stay unmade.
        Tabs(hSheet)->setCurrentIndex(2);
        EXPECT_TRUE(m_oNotes.Exists());
        EXPECT_FALSE(m_oStatus.Exists());
        EXPECT_EQ(m_oSheet.CurPage(), 2);
        Press(hSheet, IDCANCEL);
    });
    // Cancel makes RunModal return 0, where OK returns IDOK.
    EXPECT_EQ(nResult, 0);
    // Leaving A validates it, then switches it off, and only then is C made and shown. The cancel
    // reaches C alone, the current page, although A had been made too.
    EXPECT_EQ(m_strLog, "A:init A:on A:validate A:off C:init C:on C:cancel ");
    EXPECT_FALSE(m_oName.Exists());
    EXPECT_FALSE(m_oNotes.Exists());
}

TEST_F(PropertySheetTest, RefusedValidationKeepsTheUserOnThePage)
{
    m_oName.m_bValid = false;
    Run([&](QWidget* hSheet) {
        // QTabWidget reports a change after it has made it, so a refusal has to put the index
        // back; both the widget's index and the sheet's own are checked.
        Tabs(hSheet)->setCurrentIndex(1);
        EXPECT_EQ(Tabs(hSheet)->currentIndex(), 0);
        EXPECT_EQ(m_oSheet.CurPage(), 0);
        EXPECT_FALSE(m_oStatus.Exists());
        m_oName.m_bValid = true;
        Tabs(hSheet)->setCurrentIndex(1);
        EXPECT_EQ(m_oSheet.CurPage(), 1);
        Press(hSheet, IDCANCEL);
    });
    // Two validations for two attempts: the refused one is followed by no "A:off", and putting the
    // tab back adds no entry of its own.
    EXPECT_EQ(m_strLog, "A:init A:on A:validate A:validate A:off B:init B:on B:cancel ");
}

TEST_F(PropertySheetTest, OkAppliesOnlyShownPagesInPageOrder)
{
    const int nResult = Run([&](QWidget* hSheet) {
        // Visiting Notes and coming back leaves a page that is made but not current when OK is
        // pressed.
        Tabs(hSheet)->setCurrentIndex(2);
        Tabs(hSheet)->setCurrentIndex(0);
        m_strLog.clear();
        Press(hSheet, IDOK);
    });
    EXPECT_EQ(nResult, IDOK);
    // The current page is validated and switched off first; then the pages that were made are
    // applied in table order. C is applied though it is hidden, and B, never made, is passed over.
    EXPECT_EQ(m_strLog, "A:validate A:off A:apply C:apply ");
    EXPECT_FALSE(m_oStatus.Exists());
}

TEST_F(PropertySheetTest, OkRefusedByAPageKeepsTheSheetOpenOnIt)
{
    m_oNotes.m_bApply = false;
    const int nResult = Run([&](QWidget* hSheet) {
        Tabs(hSheet)->setCurrentIndex(2);
        Tabs(hSheet)->setCurrentIndex(0);
        m_strLog.clear();
        Press(hSheet, IDOK);
        EXPECT_TRUE(hSheet->isVisible());
        EXPECT_EQ(Tabs(hSheet)->currentIndex(), 2);
        EXPECT_EQ(m_oSheet.CurPage(), 2);
        // A has already been applied when C refuses, and nothing in the log takes that back. C
        // then gets "on" without "init", as it was made earlier.
        EXPECT_EQ(m_strLog, "A:validate A:off A:apply C:apply C:on ");
        Press(hSheet, IDCANCEL);
    });
    EXPECT_EQ(nResult, 0);
}

TEST_F(PropertySheetTest, OkRefusedByValidationAppliesNothing)
{
    m_oName.m_bValid = false;
    Run([&](QWidget* hSheet) {
        Press(hSheet, IDOK);
        EXPECT_TRUE(hSheet->isVisible());
        // Escape acts as Cancel: the log gains "A:cancel" with no second validation, so a page
        // that refuses cannot hold the user in the sheet.
        QTest::keyClick(hSheet, Qt::Key_Escape);
    });
    EXPECT_EQ(m_strLog, "A:init A:on A:validate A:cancel ");
}

TEST_F(PropertySheetTest, PagesKeepTheirControlsAcrossTabChanges)
{
    CEditBox ebName;
    CEditBox ebNotes;
    const int nResult = Run([&](QWidget* hSheet) {
        QTest::keyClicks(CWnd(m_oName.Handle()).CtrlHandle(IDC_NAME), "Rovers");
        Tabs(hSheet)->setCurrentIndex(2);
        QWidget* hNotes = CWnd(m_oNotes.Handle()).CtrlHandle(IDC_NOTES);
        QTest::keyClicks(hNotes, "a");
        QTest::keyClick(hNotes, Qt::Key_Return);
        QTest::keyClicks(hNotes, "b");
        // The Name page is hidden by now; its control still exists and holds what was typed before
        // the tab changed.
        ebName.Attach(m_oName, IDC_NAME, CWnd(m_oName.Handle()).CtrlHandle(IDC_NAME));
        ebNotes.Attach(m_oNotes, IDC_NOTES, hNotes);
        EXPECT_EQ(ebName.Text(), "Rovers");
        // The Return key is read back as a carriage return and a line feed, so three keys give
        // four characters.
        EXPECT_EQ(ebNotes.Text(), "a\r\nb");
        Press(hSheet, IDOK);
    });
    EXPECT_EQ(nResult, IDOK);
}
// Ctrl+PageDown and Ctrl+PageUp change the page from any field, a date box
// too (which would step its year), round the ends, and the page left may
// keep the user as a click on a tab lets it.
TEST_F(PropertySheetTest, CtrlPageKeysChangeThePageWhereverTheFocusIs)
{
    Run([&](QWidget* hSheet) {
        hSheet->activateWindow();
        // focusWidget() and hasFocus() answer for the active window, so the sheet has to be that
        // window before any focus is checked.
        QApplication::setActiveWindow(hSheet);
        auto* pBorn = qobject_cast<QDateTimeEdit*>(CWnd(m_oName.Handle()).CtrlHandle(IDC_BORN));
        ASSERT_NE(pBorn, nullptr);
        // Kept to show that the key changed the page without also reaching the date box.
        const QDate oBorn = pBorn->date();
        pBorn->setFocus(Qt::TabFocusReason);
        QTest::keyClick(pBorn, Qt::Key_PageDown, Qt::ControlModifier);
        EXPECT_EQ(m_oSheet.CurPage(), 1);
        EXPECT_EQ(pBorn->date(), oBorn);
        // The focus goes into the page shown.
        QWidget* pFocus = QApplication::focusWidget();
        ASSERT_NE(pFocus, nullptr);
        EXPECT_TRUE(m_oStatus.Handle()->isAncestorOf(pFocus));
        QTest::keyClick(pFocus, Qt::Key_PageDown, Qt::ControlModifier);
        EXPECT_EQ(m_oSheet.CurPage(), 2);
        QWidget* hNotes = CWnd(m_oNotes.Handle()).CtrlHandle(IDC_NOTES);
        EXPECT_TRUE(hNotes->hasFocus());
        // The third PageDown goes round from page 2 to 0, and the PageUp after it from 0 back to
        // 2.
        QTest::keyClick(hNotes, Qt::Key_PageDown, Qt::ControlModifier);
        EXPECT_EQ(m_oSheet.CurPage(), 0);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp, Qt::ControlModifier);
        EXPECT_EQ(m_oSheet.CurPage(), 2);
        m_oNotes.m_bValid = false;
        QTest::keyClick(hNotes, Qt::Key_PageUp, Qt::ControlModifier);
        EXPECT_EQ(m_oSheet.CurPage(), 2);
        EXPECT_EQ(Tabs(hSheet)->currentIndex(), 2);
        m_oNotes.m_bValid = true;
        Press(hSheet, IDCANCEL);
    });
}

// A sheet whose pages are larger than the screen is built, pages and all,
// with a smaller font, so that OK and Cancel are on the screen.
TEST_F(PropertySheetTest, ASheetLargerThanTheScreenShrinksToFitIt)
{
    // The second box ends at 400 + 14 = 414 of the page's 420 units, so if it is visible, nearly
    // the whole height is. Static storage keeps the items and the template alive after the test,
    // as their registration is not undone here.
    static constexpr DlgItem aItems[] = {
        {DlgItemKind::EDIT, IDC_NAME, "", 5, 5, 150, 14, 0, nullptr},
        {DlgItemKind::EDIT, IDC_NOTES, "", 5, 400, 150, 14, 0, nullptr},
    };
    static constexpr DlgTemplate oTall{9104, "", 400, 420, WS_CHILD, aItems};
    CDlgTemplates::Add(oTall);
    CLogPage oPage(9104, 'T', m_strLog);
    CPropertySheet oSheet("Tall");
    const CPropertySheet::PageEntry aPages[] = {{&oPage, "Tall"}, {nullptr, nullptr}};
    oSheet.SetPageTable(aPages);
    const QRect rcRoom = QGuiApplication::primaryScreen()->availableGeometry();
    CDialogScript::Queue([&](QWidget* hSheet) {
        EXPECT_LT(hSheet->font().pointSizeF(), QApplication::font().pointSizeF());
        EXPECT_TRUE(rcRoom.contains(hSheet->geometry()));
        QWidget* hLast = CWnd(oPage.Handle()).CtrlHandle(IDC_NOTES);
        // The same font on a page's control shows that the page was built at the reduced size too,
        // not just the sheet round it.
        EXPECT_EQ(hLast->font(), hSheet->font());
        // The control's own position is relative to its parent, so its origin is mapped into the
        // sheet's coordinates before the two are compared.
        EXPECT_TRUE(hSheet->rect().contains(QRect(hLast->mapTo(hSheet, QPoint()), hLast->size())));
        EXPECT_TRUE(hSheet->rect().contains(CWnd(hSheet).CtrlHandle(IDCANCEL)->geometry()));
        Press(hSheet, IDCANCEL);
    });
    EXPECT_EQ(oSheet.RunModal(m_oParent.Wnd()), 0);
}

}   // namespace
