// The everyday paths in the built program itself, as a new user walks them
// on the demo club: a widened members list coming back with its balances in
// sight after a restart, the keys going to the list the eyes are on, a date
// typed as written, a sheet's page changed with Ctrl+PageDown, a list
// printed at once (with no printer, to the PDF file proposed) under its
// heading and page numbers, mail without a mail program, and the names the
// file dialogs propose. Every run ends with status 0.
#include "DemoClubFile.h"
#include "ProgramRun.h"

#include "app/AppRsc.h"
#include "app/club/Display.h"
#include "app/views/ViewCmds.h"
#include "app/views/print/ReportRsc.h"
#include "app/views/sheets/SheetRsc.h"
#include "club/ClubTestData.h"
#include "quire/Field.h"
#include "quire/Row.h"
#include "sash/core/Date.h"
#include "sash/core/IniFile.h"
#include "sash/core/LocalCalendar.h"
#include "support/PdfReader.h"
#include "tools/DemoClub.h"

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <regex>
#include <vector>

namespace
{
class EverydayPathsTest : public ProgramTest
{
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        m_nMembers = WriteDemoClub(m_strClub);
        m_pDemo = ReadClub(m_strClub);
        ASSERT_NE(m_pDemo, nullptr);
    }

    // The demo club's members in the members list's order, as the list names them.
    std::vector<const CRow*> MembersListed() const
    {
        std::vector<const CRow*> vMembers;
        for (int n = 0; n < m_pDemo->m_oMembers.RowCount(); ++n)
            vMembers.push_back(&m_pDemo->m_oMembers.Row(n));
        std::sort(vMembers.begin(), vMembers.end(), [](const CRow* p1, const CRow* p2) {
            return CString(FormatName(*p1, CMembers::FORENAME, CMembers::SURNAME, true))
                       .Compare(FormatName(*p2, CMembers::FORENAME, CMembers::SURNAME, true), true) < 0;
        });
        return vMembers;
    }
    std::string ClubName() const { return m_pDemo->m_oClubDetails.Row(0)[CClubDetails::NAME].GetString(); }
    std::string Proposed(const std::string& strWhat) const { return m_oDir.File(ClubName() + " " + strWhat); }

    const std::string m_strClub = m_oDir.File("demo.tbk");
    int m_nMembers = 0;
    std::unique_ptr<CTBKDB> m_pDemo;   // the club as written
};

bool Exists(const std::string& strPath)
{
    struct stat oStat;
    return stat(strPath.c_str(), &oStat) == 0;
}

// The members list left with its names dragged wider than the window: on
// the next start every column is on the list and the balances are whole at
// its right edge; so too with the layout of the report.
TEST_F(EverydayPathsTest, AWidenedMembersListComesBackWithItsBalancesInSight)
{
    const QStringList lstClub{QString::fromStdString(m_strClub)};
    const std::string strWiden = "widen-column 0 480\nclose\n";
    ExpectClean(RunProgram(strWiden, lstClub), strWiden);
    const CIniFile oSettings(SettingsDir().c_str(), CAppDirs::SETTINGS_FILE);
    const std::string strWidths = oSettings.ReadWholeString("List.Members", "Widths", "").c_str();
    EXPECT_GE(std::atoi(strWidths.c_str()), 480) << strWidths;

    const std::string strCheck = "expect-columns-fit\nexpect-focus-list\nclose\n";
    ExpectClean(RunProgram(strCheck, lstClub), strCheck);

    CIniFile(SettingsDir().c_str(), CAppDirs::SETTINGS_FILE)
        .WriteString("List.Members", "Widths", "237,150,150,85,75,94,147");
    ExpectClean(RunProgram(strCheck, lstClub), strCheck);
}

// From another view back to the members with its key, the arrows move the
// list's selection and Delete asks about the member moved to: the third.
TEST_F(EverydayPathsTest, DownDownDeleteNamesTheThirdMember)
{
    const std::vector<const CRow*> vListed = MembersListed();
    ASSERT_GE(vListed.size(), 3u);
    const std::string strThird = FormatName(*vListed[2], CMembers::FORENAME, CMembers::SURNAME, false).c_str();
    const std::string strScript = "key Ctrl+Shift+T\n"
                                  "key Ctrl+Shift+M\n"
                                  "expect-focus-list\n"
                                  "key Down\n"
                                  "key Down\n"
                                  "answer NO\n"
                                  "key Delete\n"
                                  "expect-message Delete the member: " +
                                  strThird +
                                  "?\n"
                                  "expect-members " +
                                  std::to_string(m_nMembers) +
                                  "\n"
                                  "expect-focus-list\n"
                                  "close\n";
    ExpectClean(RunProgram(strScript, {QString::fromStdString(m_strClub)}), strScript);
}

// A team sheet dated by typing the date as it is written, and an opponent's
// secretary reached with Ctrl+PageDown: both as typed in the saved club.
TEST_F(EverydayPathsTest, ATypedDateAndCtrlPageDownInASheet)
{
    const std::string strScript = "key Ctrl+Shift+T\n"
                                  "dialog ok " +
                                  std::to_string(IDC_FIX_DATE) +
                                  "=15/09/2025\n"
                                  "key Insert\n"
                                  "key Ctrl+Shift+O\n"
                                  "dialog ok key:Ctrl+PgDown " +
                                  std::to_string(IDC_EMAIL_ADDR) +
                                  "=secretary@page.two\n"
                                  "key Return\n"
                                  "expect-pending 0\n"
                                  "key Ctrl+S\n"
                                  "expect-modified 0\n"
                                  "close\n";
    ExpectClean(RunProgram(strScript, {QString::fromStdString(m_strClub)}), strScript);
    const std::unique_ptr<CTBKDB> pSaved = ReadClub(m_strClub);
    ASSERT_NE(pSaved, nullptr);
    ASSERT_EQ(pSaved->m_oTeamSels.RowCount(), m_pDemo->m_oTeamSels.RowCount() + 1);
    const time_t tTyped = CLocalCalendar::ToTimeValue(CDate(15, 9, 2025));
    int nTyped = 0;
    for (int n = 0; n < pSaved->m_oTeamSels.RowCount(); ++n)
        nTyped += pSaved->m_oTeamSels.Row(n)[CTeamSels::DATE].GetTimeT() == tTyped;
    EXPECT_EQ(nTyped, 1) << "the team sheet dated 15/09/2025";
    int nSecretaries = 0;
    for (int n = 0; n < pSaved->m_oOpponents.RowCount(); ++n)
        nSecretaries +=
            std::string(pSaved->m_oOpponents.Row(n)[COpponents::EMAIL_ADDR].GetString()) == "secretary@page.two";
    EXPECT_EQ(nSecretaries, 1) << "typed on the sheet's second page";
    ExpectSound(*pSaved);
}

// With no printer, OK prints at once to the PDF file proposed in the club's
// folder; every page carries the club, the list and the day, and "Page n of
// m"; the balances stand right-aligned, each ending where its title ends.
TEST_F(EverydayPathsTest, AMembersListPrintsUnderItsHeadingWithPageNumbers)
{
    // Members enough for two pages.
    {
        CTBKDB oDB;
        CDemoClub(oDB).Build();
        CClubTestData oData(oDB);
        for (int n = 0; n < 60; ++n)
            oData.AddMember("Al", ("Zz" + std::to_string(100 + n)).c_str());
        CFile oFile;
        oFile.Create(m_strClub.c_str());
        CClubFile::Write(oDB, oFile);
        oFile.Close();
    }
    const std::string strPdf = Proposed("members.pdf");
    const std::string strScript = "dialog ok\n"
                                  "file =\n"
                                  "key Ctrl+P\n"
                                  "expect-pending 0\n"
                                  "expect-file-start " +
                                  strPdf +
                                  "\n"
                                  "close\n";
    const CDate oBefore = CDate::Today();
    ExpectClean(RunProgram(strScript, {QString::fromStdString(m_strClub)}), strScript);
    const CDate oAfter = CDate::Today();
    ASSERT_TRUE(Exists(strPdf));
    const std::vector<std::vector<std::string>> vPages = CPdfReader::PageLines(strPdf);
    ASSERT_EQ(vPages.size(), 2u);
    for (size_t n = 0; n < vPages.size(); ++n)
    {
        SCOPED_TRACE(n);
        ASSERT_GE(vPages[n].size(), 4u);
        const std::string& strFirst = vPages[n][0];
        const std::string strDay = strFirst.substr(strFirst.rfind(' ') + 1);
        EXPECT_EQ(strFirst.substr(0, strFirst.rfind(' ')), ClubName());
        EXPECT_TRUE(strDay == oBefore.Format(CDate::FMT_DAY | CDate::FMT_MONTH | CDate::FMT_LONG_YEAR).c_str() ||
                    strDay == oAfter.Format(CDate::FMT_DAY | CDate::FMT_MONTH | CDate::FMT_LONG_YEAR).c_str())
            << strDay;
        EXPECT_EQ(vPages[n][1], "Members");
        EXPECT_EQ(vPages[n].back(), "Page " + std::to_string(n + 1) + " of 2");
    }
    // Every amount ends where the balance column's title ends.
    const std::vector<PdfWord> vWords = CPdfReader::Words(strPdf);
    const auto itTitle = std::find_if(vWords.begin(), vWords.end(), [](const PdfWord& rWord) {
        return rWord.nPage == 0 && rWord.strText == "Balance";
    });
    ASSERT_NE(itTitle, vWords.end());
    const std::regex rxMoney(R"(-?\d+\.\d\d)");
    int nAmounts = 0;
    for (const PdfWord& rWord : vWords)
        if (rWord.nPage == 0 && std::regex_match(rWord.strText, rxMoney))
        {
            ++nAmounts;
            EXPECT_NEAR(rWord.xMax, itTitle->xMax, 0.5) << rWord.strText;
        }
    EXPECT_GT(nAmounts, 20);
}

// No mail program on the desktop: E-mail says so and offers the selected
// member's address, which Copy Addresses puts on the clipboard.
TEST_F(EverydayPathsTest, WithoutAMailProgramTheAddressIsOfferedForCopying)
{
    // A desktop that names no program for mail addresses.
    const std::string strBin = m_oDir.File("bin");
    ASSERT_EQ(mkdir(strBin.c_str(), 0755), 0);
    std::ofstream(strBin + "/xdg-mime") << "#!/bin/sh\nexit 0\n";
    chmod((strBin + "/xdg-mime").c_str(), 0755);
    QProcessEnvironment oMore;
    oMore.insert("PATH", QString::fromStdString(strBin) + ":" + qEnvironmentVariable("PATH"));

    const std::string strAddress = (*MembersListed()[0])[CMembers::EMAIL_ADDR].GetString();
    ASSERT_FALSE(strAddress.empty());
    const std::string strScript = "dialog " + std::to_string(IDC_MAIL_COPY) +
                                  "\n"
                                  "menu Members>E-mail...\n"
                                  "expect-pending 0\n"
                                  "expect-clipboard " +
                                  strAddress +
                                  "\n"
                                  "expect-focus-list\n"
                                  "close\n";
    ExpectClean(RunProgram(strScript, {QString::fromStdString(m_strClub)}, oMore), strScript);
}

// The CSV and list-file dialogs start in the club file's folder and propose
// "<club> members.csv" and the like; Save on the name proposed writes there.
TEST_F(EverydayPathsTest, FileDialogsProposeTheClubsNames)
{
    const std::string strCsv = Proposed("members.csv");
    const std::string strDat = Proposed("members.dat");
    const std::string strScript = "file =\n"
                                  "menu Members>Export as CSV...\n"
                                  "expect-file-start " +
                                  strCsv +
                                  "\n"
                                  "file =\n"
                                  "menu Members>Export...\n"
                                  "expect-file-start " +
                                  strDat +
                                  "\n"
                                  "file -\n"
                                  "menu File>Open...\n"
                                  "expect-file-start " +
                                  m_oDir.Path() +
                                  "/\n"
                                  "expect-pending 0\n"
                                  "close\n";
    ExpectClean(RunProgram(strScript, {QString::fromStdString(m_strClub)}), strScript);
    EXPECT_TRUE(Exists(strCsv));
    EXPECT_TRUE(Exists(strDat));
}
}   // namespace
