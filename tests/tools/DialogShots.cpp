// dialog_shots DIR: photographs the window layer's template dialogs for a
// person to look at, as the program's toolkit draws them: the member dialog
// (dialog.png) and the first two pages of a property sheet (sheet-name.png,
// sheet-status.png). Runs on the offscreen platform unless a display is set.
// Exit status 0 when every photograph was written, 1 when one was not, 2 for
// a wrong command line.
#include "sash/gui/LogTestPages.h"
#include "sash/gui/MemberTestDlg.h"

#include "sash/gui/DialogScript.h"
#include "sash/gui/EditBox.h"
#include "sash/gui/PropertySheet.h"
#include "sash/gui/Wnd.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QTabWidget>
#include <QTest>

#include <clocale>
#include <cstdio>
#include <cstdlib>

using namespace testdlg;

namespace
{
bool s_bFailed = false;   // a photograph was not written

void Photograph(QWidget* hWnd, const QDir& rDir, const char* pszName)
{
    QTest::qWait(200);
    const QString strPath = rDir.filePath(pszName);
    if (hWnd->grab().save(strPath))
        std::printf("%s\n", qPrintable(strPath));
    else
    {
        std::fprintf(stderr, "dialog_shots: cannot write %s\n", qPrintable(strPath));
        s_bFailed = true;
    }
}

void Press(QWidget* hDlg, int iID)
{
    qobject_cast<QAbstractButton*>(CWnd(hDlg).CtrlHandle(iID))->click();
}

void MemberDialog(CWnd& rParent, const QDir& rDir)
{
    CDlgTemplates::Add(MEMBER_TEMPLATE);
    CMemberDlg oDlg;
    oDlg.m_strFirst = "Ann";
    CDialogScript::Queue([&](QWidget* hDlg) {
        hDlg->activateWindow();
        Photograph(hDlg, rDir, "dialog.png");
        Press(hDlg, IDOK);
    });
    oDlg.RunModal(rParent);
}

void PropertySheet(CWnd& rParent, const QDir& rDir)
{
    for (const DlgTemplate& rTemplate : PAGE_TEMPLATES)
        CDlgTemplates::Add(rTemplate);
    std::string strLog;
    CLogPage oName{9101, 'A', strLog}, oStatus{9102, 'B', strLog}, oNotes{9103, 'C', strLog};
    CPropertySheet oSheet{"Edit Member"};
    const CPropertySheet::PageEntry aPages[] = {
        {&oName, "Name"}, {&oStatus, "Status"}, {&oNotes, "Notes"}, {nullptr, nullptr}};
    oSheet.SetPageTable(aPages);
    CDialogScript::Queue([&](QWidget* hSheet) {
        hSheet->activateWindow();
        QTest::keyClicks(CWnd(oName.Handle()).CtrlHandle(IDC_NAME), "Rovers");
        Photograph(hSheet, rDir, "sheet-name.png");
        hSheet->findChild<QTabWidget*>()->setCurrentIndex(1);
        Photograph(hSheet, rDir, "sheet-status.png");
        Press(hSheet, IDOK);
    });
    oSheet.RunModal(rParent);
}
}   // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: dialog_shots DIR\n");
        return 2;
    }
    if (std::getenv("QT_QPA_PLATFORM") == nullptr && std::getenv("DISPLAY") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    int nArgs = 1;
    QApplication oApp(nArgs, argv);
    std::setlocale(LC_NUMERIC, "C");
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    const QDir oDir(QString::fromLocal8Bit(argv[1]));
    if (!oDir.exists() && !QDir().mkpath(oDir.path()))
    {
        std::fprintf(stderr, "dialog_shots: cannot make %s\n", argv[1]);
        return 1;
    }
    QWidget oParentWidget;
    oParentWidget.resize(400, 300);
    CWnd oParent(&oParentWidget);
    MemberDialog(oParent, oDir);
    PropertySheet(oParent, oDir);
    return s_bFailed ? 1 : 0;
}
