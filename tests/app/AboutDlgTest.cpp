// The About box: the name, the version of this build, the maker's line, and
// the two link labels, which open the configured addresses with the
// desktop's handler.
#include "views/SheetTestKit.h"

#include "app/AboutDlg.h"
#include "app/views/sheets/SheetRsc.h"
#include "sash/gui/URLLabel.h"

#include <QLabel>
#include <QUrl>

namespace
{
// Static because RecordOpen has no object to store into; the list outlives each test, so SetUp
// empties it.
std::vector<std::string>& Opened()
{
    static std::vector<std::string> s_vOpened;   // what the desktop was asked to open
    return s_vOpened;
}

// Takes the place of the real opener, so a click is noted and nothing is launched.
bool RecordOpen(const QUrl& rUrl)
{
    Opened().push_back(rUrl.toString().toStdString());
    return true;
}

class AboutDlgTest : public SheetTest
{
protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        Opened().clear();
        // SetOpener hands back the opener it replaces, which TearDown needs to undo the swap.
        m_pfnOpener = CURLLabel::SetOpener(&RecordOpen);
    }
    void TearDown() override
    {
        // Without this, link clicks in later tests of the same process would still land in
        // Opened().
        CURLLabel::SetOpener(m_pfnOpener);
        SheetTest::TearDown();
    }

    static std::vector<std::string> Labels(QWidget* hDlg)
    {
        std::vector<std::string> vTexts;
        for (QLabel* pLabel : hDlg->findChildren<QLabel*>())
            vTexts.push_back(pLabel->text().toStdString());
        return vTexts;
    }

    CURLLabel::Opener m_pfnOpener = nullptr;   // the opener before the test
};

TEST_F(AboutDlgTest, ShowsTheNameVersionAndMaker)
{
#ifdef NDEBUG
    // The version is spelled out here, so a new version number means editing both branches.
    EXPECT_STREQ(CAboutDlg::VersionText(), "1.0~alpha3");
#else
    EXPECT_STREQ(CAboutDlg::VersionText(), "1.0~alpha3 [Debug]");
#endif
    CAboutDlg oDlg;
    const int nResult = Run(oDlg, Parent(), [](QWidget* hDlg) {
        const std::vector<std::string> vLabels = Labels(hDlg);
        // A label must equal the text whole; one that merely contains it does not count.
        for (const char* pszText : {"Pitchlore", CAboutDlg::VersionText(), PITCHLORE_MAKER, PITCHLORE_EMAIL})
            EXPECT_NE(std::find(vLabels.begin(), vLabels.end(), pszText), vLabels.end()) << pszText;
        Press(hDlg, IDOK);
    });
    EXPECT_EQ(nResult, IDOK);
}

TEST_F(AboutDlgTest, TheLinksOpenTheConfiguredAddresses)
{
    CAboutDlg oDlg;
    Run(oDlg, Parent(), [](QWidget* hDlg) {
        QTest::mouseClick(Ctrl(hDlg, IDC_MAIL_ADDR), Qt::LeftButton);
        QTest::mouseClick(Ctrl(hDlg, IDC_WEB_ADDR), Qt::LeftButton);
        Press(hDlg, IDOK);
    });
    // Comparing whole vectors checks the order of the clicks and fails on a missing, doubled or
    // extra opening.
    const std::vector<std::string> vExpected = {std::string("mailto:") + PITCHLORE_EMAIL, PITCHLORE_WEBSITE};
    EXPECT_EQ(Opened(), vExpected);
}
}   // namespace
