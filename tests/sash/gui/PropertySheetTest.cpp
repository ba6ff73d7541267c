#include "GuiTestApp.h"
#include "LogTestPages.h"

#include "sash/gui/DialogScript.h"
#include "sash/gui/DlgTemplates.h"
#include "sash/gui/EditBox.h"
#include "sash/gui/PropertyPage.h"
#include "sash/gui/PropertySheet.h"

#include <QAbstractButton>
#include <QDir>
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
        for (const DlgTemplate& rTemplate : PAGE_TEMPLATES)
            CDlgTemplates::Add(rTemplate);
        CDialogScript::Reset();
        const CPropertySheet::PageEntry aPages[] = {
            {&m_oName, "Name"}, {&m_oStatus, "Status"}, {&m_oNotes, "Notes"}, {nullptr, nullptr}};
        m_oSheet.SetPageTable(aPages);
    }
    void TearDown() override { EXPECT_EQ(CDialogScript::Pending(), 0); }

    static QTabWidget* Tabs(QWidget* hSheet) { return hSheet->findChild<QTabWidget*>(); }
    static void Press(QWidget* hSheet, int iID)
    {
        qobject_cast<QAbstractButton*>(CWnd(hSheet).CtrlHandle(iID))->click();
    }

    int Run(CDialogScript::Action fnAction)
    {
        CDialogScript::Queue(std::move(fnAction));
        return m_oSheet.RunModal(m_oParent.Wnd());
    }

    std::string m_strLog;
    CLogPage m_oName{9101, 'A', m_strLog};
    CLogPage m_oStatus{9102, 'B', m_strLog};
    CLogPage m_oNotes{9103, 'C', m_strLog};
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
        Tabs(hSheet)->setCurrentIndex(2);
        EXPECT_TRUE(m_oNotes.Exists());
        EXPECT_FALSE(m_oStatus.Exists());
        EXPECT_EQ(m_oSheet.CurPage(), 2);
        Press(hSheet, IDCANCEL);
    });
    EXPECT_EQ(nResult, 0);
    EXPECT_EQ(m_strLog, "A:init A:on A:validate A:off C:init C:on C:cancel ");
    EXPECT_FALSE(m_oName.Exists());
    EXPECT_FALSE(m_oNotes.Exists());
}

TEST_F(PropertySheetTest, RefusedValidationKeepsTheUserOnThePage)
{
    m_oName.m_bValid = false;
    Run([&](QWidget* hSheet) {
        Tabs(hSheet)->setCurrentIndex(1);
        EXPECT_EQ(Tabs(hSheet)->currentIndex(), 0);
        EXPECT_EQ(m_oSheet.CurPage(), 0);
        EXPECT_FALSE(m_oStatus.Exists());
        m_oName.m_bValid = true;
        Tabs(hSheet)->setCurrentIndex(1);
        EXPECT_EQ(m_oSheet.CurPage(), 1);
        Press(hSheet, IDCANCEL);
    });
    EXPECT_EQ(m_strLog, "A:init A:on A:validate A:validate A:off B:init B:on B:cancel ");
}

TEST_F(PropertySheetTest, OkAppliesOnlyShownPagesInPageOrder)
{
    const int nResult = Run([&](QWidget* hSheet) {
        Tabs(hSheet)->setCurrentIndex(2);
        Tabs(hSheet)->setCurrentIndex(0);
        m_strLog.clear();
        Press(hSheet, IDOK);
    });
    EXPECT_EQ(nResult, IDOK);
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
        ebName.Attach(m_oName, IDC_NAME, CWnd(m_oName.Handle()).CtrlHandle(IDC_NAME));
        ebNotes.Attach(m_oNotes, IDC_NOTES, hNotes);
        EXPECT_EQ(ebName.Text(), "Rovers");
        EXPECT_EQ(ebNotes.Text(), "a\r\nb");
        Press(hSheet, IDOK);
    });
    EXPECT_EQ(nResult, IDOK);
}
}   // namespace
