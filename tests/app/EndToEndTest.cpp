// The built program itself, started as a user starts it (on the offscreen
// display) and driven by the test-only script that it honours only when the
// environment names one: every run must end with exit status 0 and without a
// sanitizer report, whichever way the window was closed.
#include "DemoClubFile.h"
#include "ProgramRun.h"

#include "app/AppRsc.h"
#include "app/club/ClubFile.h"
#include "app/club/CsvImport.h"
#include "app/club/Debtors.h"
#include "app/club/TBKDB.h"
#include "app/club/Ledger.h"
#include "app/views/money/MoneyRsc.h"
#include "app/views/print/PrintRsc.h"
#include "app/views/print/ReportRsc.h"
#include "app/views/sheets/SheetRsc.h"
#include "club/ClubTestData.h"
#include "quire/Field.h"
#include "quire/Row.h"
#include "sash/core/AppDirs.h"
#include "sash/core/File.h"
#include "sash/core/IniFile.h"
#include "sash/core/LocalCalendar.h"
#include "sash/gui/MRUList.h"
#include "support/BytesWritten.h"
#include "support/PdfReader.h"
#include "support/QtApp.h"
#include "support/ReadBytes.h"
#include "support/TempDir.h"
#include "support/Version1Clubs.h"
#include "support/XlsxReader.h"
#include "support/ZoneScope.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace
{
using Texts = std::vector<std::string>;

// The steps that end a run: the club saved with Ctrl+S, nothing left to
// save, and the program closed from its menu.
constexpr const char* SAVE_AND_EXIT = "key Ctrl+S\n"
                                      "expect-modified 0\n"
                                      "menu File>Exit\n";

class EndToEndTest : public ProgramTest
{
protected:
    // The steps that import a members CSV file through the menu, the
    // preview answered with its Import button, and count the members after.
    static std::string CsvImportSteps(const std::string& strCsv, int nMembersAfter)
    {
        return "file " + strCsv +
               "\n"
               "dialog ok\n"
               "menu Members>Import from CSV...\n"
               "expect-pending 0\n"
               "expect-members " +
               std::to_string(nMembersAfter) + "\n";
    }

    // Field nField of every member with the surname.
    static Texts FieldOfSurnamed(const CTBKDB& rDB, const char* pszSurname, int nField)
    {
        Texts vTexts;
        for (int n = 0; n < rDB.m_oMembers.RowCount(); ++n)
            if (std::string(rDB.m_oMembers.Row(n)[CMembers::SURNAME].GetString()) == pszSurname)
                vTexts.push_back(rDB.m_oMembers.Row(n)[nField].GetString());
        return vTexts;
    }
};

// Closing and exiting, with and without a club: the way the program ends
// must not matter.
TEST_F(EndToEndTest, EveryWayOfClosingEndsWithStatusZero)
{
    const std::string strClub = m_oDir.File("demo.tbk");
    const int nMembers = WriteDemoClub(strClub);
    struct Case
    {
        const char* pszName;
        bool bClub;             // started on the club file
        const char* pszClose;   // the last step
    };
    const Case aCases[] = {
        {"no file, window closed", false, "close"},
        {"no file, File > Exit", false, "menu File>Exit"},
        {"club file, window closed", true, "close"},
        {"club file, File > Exit", true, "menu File>Exit"},
    };
    for (const Case& rCase : aCases)
    {
        SCOPED_TRACE(rCase.pszName);
        const std::string strScript = std::string(rCase.bClub ? "expect-title Pitchlore - [" + strClub +
                                                                    "]\n"
                                                                    "expect-members " +
                                                                    std::to_string(nMembers) + "\n"
                                                              : "expect-title Pitchlore\n") +
                                      rCase.pszClose + "\n";
        const CProgramRun oRun =
            RunProgram(strScript, rCase.bClub ? QStringList{QString::fromStdString(strClub)} : QStringList{});
        ExpectClean(oRun, strScript);
    }
}

// The user's path through one club: Ctrl+O, Delete in the members list,
// Ctrl+S, Ctrl+F4, then Exit; the file holds the change and is sound.
TEST_F(EndToEndTest, OpenEditSaveAndCloseAClub)
{
    const std::string strClub = m_oDir.File("demo.tbk");
    const int nMembers = WriteDemoClub(strClub);
    const std::string strScript = "file " + strClub +
                                  "\n"
                                  "key Ctrl+O\n"
                                  "expect-title Pitchlore - [" +
                                  strClub +
                                  "]\n"
                                  "expect-modified 0\n"
                                  "answer YES\n"
                                  "key Delete\n"
                                  "expect-members " +
                                  std::to_string(nMembers - 1) +
                                  "\n"
                                  "expect-modified 1\n"
                                  "key Ctrl+S\n"
                                  "expect-modified 0\n"
                                  "key Ctrl+F4\n"
                                  "expect-title Pitchlore\n"
                                  "expect-pending 0\n"
                                  "menu File>Exit\n";
    ExpectClean(RunProgram(strScript), strScript);

    const std::unique_ptr<CTBKDB> pSaved = ReadClub(strClub);
    ASSERT_NE(pSaved, nullptr);
    EXPECT_EQ(pSaved->m_oMembers.RowCount(), nMembers - 1);
    ExpectSound(*pSaved);
    // The run kept its settings, the club among the recent files, in the folder it was given.
    const CIniFile oSettings(SettingsDir().c_str(), CAppDirs::SETTINGS_FILE);
    EXPECT_STREQ(oSettings.ReadWholeString(CMRUList::SECTION, "1", ""), strClub.c_str());
}

// The life of one command as the user lives it: Insert in the members list
// opens the member sheet, a name typed and OK add the member, Ctrl+S saves
// and Exit ends with status 0; the file holds the new member and is sound.
// The Members menu's Add, highlighted by Alt+M and run with Return, does the
// same: Return is the open menu's, never the list's Edit, so the member
// selected in the list keeps its name.
TEST_F(EndToEndTest, InsertOrTheMenusAddAddsAMemberThatCtrlSSaves)
{
    const struct
    {
        const char* pszFile;
        const char* pszAdd;   // the steps that add
    } aCases[] = {
        {"insert.tbk", "key Insert\n"},
        {"menu.tbk", "key Alt+M\n"
                     "expect-menu-item Add...\n"
                     "key Return\n"
                     "expect-menu-item no open menu item\n"},
    };
    for (const auto& c : aCases)
    {
        SCOPED_TRACE(c.pszAdd);
        const std::string strClub = m_oDir.File(c.pszFile);
        const int nMembers = WriteDemoClub(strClub);
        const std::unique_ptr<CTBKDB> pOld = ReadClub(strClub);
        ASSERT_NE(pOld, nullptr);
        const std::string strScript = "expect-members " + std::to_string(nMembers) + "\n" + "dialog ok " +
                                      std::to_string(IDC_LAST_NAME) + "=Newcome " + std::to_string(IDC_FIRST_NAME) +
                                      "=Nina\n" + c.pszAdd +
                                      "expect-pending 0\n"
                                      "expect-members " +
                                      std::to_string(nMembers + 1) +
                                      "\n"
                                      "expect-modified 1\n" +
                                      SAVE_AND_EXIT;
        ExpectClean(RunProgram(strScript, {QString::fromStdString(strClub)}), strScript);

        const std::unique_ptr<CTBKDB> pSaved = ReadClub(strClub);
        ASSERT_NE(pSaved, nullptr);
        EXPECT_EQ(pSaved->m_oMembers.RowCount(), nMembers + 1);
        EXPECT_EQ(FieldOfSurnamed(*pSaved, "Newcome", CMembers::FORENAME), Texts{"Nina"});
        for (int n = 0; n < nMembers; ++n)
        {
            const CRow& rOld = pOld->m_oMembers.Row(n);
            const CRow* pNow = pSaved->m_oMembers.SelectRow(CMembers::ID, rOld[CMembers::ID]);
            ASSERT_NE(pNow, nullptr);
            EXPECT_STREQ((*pNow)[CMembers::SURNAME].GetString(), rOld[CMembers::SURNAME].GetString());
        }
        ExpectSound(*pSaved);
    }
}

// A club file of version 1 in the program itself: Łukasz Wiśniewski typed
// into the member sheet and Antonín Dvořák brought in from a CSV file, then
// Ctrl+S, which asks once before it writes the new format (Yes); the file is
// of version 2 and holds both names as typed, and the old file's accented
// texts as they were.
TEST_F(EndToEndTest, AVersion1ClubTakesNamesOfAnyScriptAndIsSavedInTheNewFormat)
{
    const std::string strClub = m_oDir.File("accents.tbk");
    std::filesystem::copy_file(Version1Path("accents", ".tbk"), strClub);
    const std::unique_ptr<CTBKDB> pOld = ReadClub(strClub);
    ASSERT_NE(pOld, nullptr);
    const int nMembers = pOld->m_oMembers.RowCount();
    const std::string strCsv = m_oDir.File("names.csv");
    std::ofstream(strCsv, std::ios::binary) << "Surname,Forename\r\nDvořák,Antonín\r\n";
    const std::string strScript = "expect-modified 0\n"
                                  "dialog ok " +
                                  std::to_string(IDC_LAST_NAME) + "=Wiśniewski " + std::to_string(IDC_FIRST_NAME) +
                                  "=Łukasz\n"
                                  "key Insert\n"
                                  "expect-pending 0\n" +
                                  CsvImportSteps(strCsv, nMembers + 2) +
                                  "answer YES\n"
                                  "key Ctrl+S\n"
                                  "expect-pending 0\n"
                                  "expect-modified 0\n"
                                  "menu File>Exit\n";
    ExpectClean(RunProgram(strScript, {QString::fromStdString(strClub)}), strScript);

    std::ifstream oIn(strClub, std::ios::binary);
    char acHeader[6] = {};
    oIn.read(acHeader, sizeof acHeader);
    EXPECT_EQ(std::string(acHeader, sizeof acHeader), std::string("TBKF\x02\x0A", 6));
    const std::unique_ptr<CTBKDB> pSaved = ReadClub(strClub);
    ASSERT_NE(pSaved, nullptr);
    EXPECT_EQ(pSaved->m_oMembers.RowCount(), nMembers + 2);
    EXPECT_EQ(FieldOfSurnamed(*pSaved, "Wiśniewski", CMembers::FORENAME), Texts{"Łukasz"});
    EXPECT_EQ(FieldOfSurnamed(*pSaved, "Dvořák", CMembers::FORENAME), Texts{"Antonín"});
    for (int n = 0; n < nMembers; ++n)
        EXPECT_STREQ(pSaved->m_oMembers.Row(n)[CMembers::SURNAME].GetString(),
                     pOld->m_oMembers.Row(n)[CMembers::SURNAME].GetString());
    EXPECT_STREQ(pSaved->m_oClubDetails.Row(0)[CClubDetails::NAME].GetString(), "Café Rovers F.C. € Œ");
    ExpectSound(*pSaved);
}

// Enter in a list edits the chosen record (its dialog, cancelled, changes
// nothing); Ctrl+P is greyed without a club and with one opens the print
// dialog (cancelled, nothing changes); the tool bar holds its buttons in
// their order.
TEST_F(EndToEndTest, ListKeysPrintKeyAndToolBarOrder)
{
    const std::string strClub = m_oDir.File("demo.tbk");
    const int nMembers = WriteDemoClub(strClub);
    const std::string strScript = "expect-toolbar 101 102 103 151 152 401 402 403 405 406 407 901\n"
                                  "expect-enabled 405 0\n"
                                  "key Ctrl+P\n"
                                  "expect-title Pitchlore\n"
                                  "file " +
                                  strClub +
                                  "\n"
                                  "key Ctrl+O\n"
                                  "dialog cancel\n"
                                  "key Return\n"
                                  "expect-pending 0\n"
                                  "expect-modified 0\n"
                                  "dialog cancel\n"
                                  "key Ctrl+P\n"
                                  "expect-pending 0\n"
                                  "expect-title Pitchlore - [" +
                                  strClub +
                                  "]\n"
                                  "expect-members " +
                                  std::to_string(nMembers) +
                                  "\n"
                                  "expect-modified 0\n"
                                  "close\n";
    ExpectClean(RunProgram(strScript), strScript);
}

// A spreadsheet out through the menu, and another program's member list in
// through the menu, its unknown column pointed at a field by the choice the
// settings keep for its header: the program itself, ending with status 0.
TEST_F(EndToEndTest, ASpreadsheetOutAndAnotherProgramsListInThroughTheMenus)
{
    const std::string strClub = m_oDir.File("demo.tbk");
    const int nMembers = WriteDemoClub(strClub);
    const std::string strBook = m_oDir.File("members.xlsx");
    const std::string strCsv = m_oDir.File("squad.csv");
    const std::string strCsvText = "Squad 2025/26\r\nFirst name,Last name,Work Mobile\r\nNia,Quarrie,07700 900999\r\n";
    std::ofstream(strCsv, std::ios::binary) << strCsvText;
    // The choice an import of a file of that shape kept.
    CTBKDB oScratch;
    CCsvImport oShape(oScratch, CCsvImport::Kind::MEMBERS);
    ASSERT_TRUE(oShape.Prepare(strCsvText));
    std::filesystem::create_directories(SettingsDir());
    ASSERT_TRUE(CIniFile(SettingsDir().c_str(), CAppDirs::SETTINGS_FILE)
                    .WriteString("CsvColumns", oShape.HeaderKey().c_str(), "2=Phone #2"));

    const std::string strScript = "file " + strBook +
                                  "\n"
                                  "menu Members>Export as Spreadsheet...\n"
                                  "expect-pending 0\n" +
                                  CsvImportSteps(strCsv, nMembers + 1) + SAVE_AND_EXIT;
    ExpectClean(RunProgram(strScript, {QString::fromStdString(strClub)}), strScript);

    const std::unique_ptr<CTBKDB> pSaved = ReadClub(strClub);
    ASSERT_NE(pSaved, nullptr);
    EXPECT_EQ(FieldOfSurnamed(*pSaved, "Quarrie", CMembers::ALT_PHONE), Texts{"07700 900999"});
    ExpectSound(*pSaved);
    const std::string strMissing = CXlsxReader::Missing();
    if (!strMissing.empty())
        GTEST_SKIP() << strMissing;
    const std::vector<XlsxSheet> vSheets = CXlsxReader::Read(strBook);
    ASSERT_EQ(vSheets.size(), 1u);
    EXPECT_EQ(vSheets[0].strName, "Members");
    EXPECT_EQ(static_cast<int>(vSheets[0].vRows.size()), nMembers + 1);
    EXPECT_EQ(vSheets[0].At(1, 7).strValue, "Balance");
}
// The treasurer's month on the demo club, in the program itself: a bank
// statement imported into the bank account from its menu, the account
// reconciled on its sheet, a new season's subscriptions added for every
// senior member in one dialog, the income and expenditure printed, the club
// saved; the program ends with status 0.
TEST_F(EndToEndTest, ATreasurersMonthOfImportReconcileSubscriptionsAndReport)
{
    const std::string strClub = m_oDir.File("demo.tbk");
    WriteDemoClub(strClub);
    std::unique_ptr<CTBKDB> pBefore = ReadClub(strClub);
    ASSERT_NE(pBefore, nullptr);
    int nSeniors = 0;
    for (int n = 0; n < pBefore->m_oMembers.RowCount(); ++n)
        nSeniors += pBefore->m_oMembers.Row(n)[CMembers::IS_SENIOR].GetBool() ? 1 : 0;
    ASSERT_GT(nSeniors, 0);
    const std::string strCsv = m_oDir.File("january.csv");
    std::ofstream(strCsv, std::ios::binary) << "Date,Description,Paid in,Paid out,Balance\r\n"
                                               "12/01/2025,PAID IN AT HARTLEY BRANCH,90.00,,761.40\r\n"
                                               "14/01/2025,HARTLEY LEISURE DD,,40.00,721.40\r\n"
                                               "20/01/2025,HARTLEY COUNCIL PITCH HIRE,,70.00,651.40\r\n"
                                               "25/01/2025,FASTER PAYMENTS SUBS,45.00,,696.40\r\n";
    const std::string strPdf = m_oDir.File("income.pdf");
    const auto Id = [](int iID) { return std::to_string(iID); };
    const std::string strScript =
        "menu View>Accounts\n"
        "key Home\n"
        "file " + strCsv + "\n"
        "dialog ok\n"
        "menu Accounts>Import Statement...\n"
        "expect-pending 0\n"
        "expect-modified 1\n"
        "dialog ok click=" + Id(IDC_ACCT_RECONCILE) + "\n"
        "dialog ok " + Id(IDC_REC_STATEMENT) + "=696.40\n"
        "menu Accounts>Edit...\n"
        "expect-pending 0\n"
        "menu View>Balance Sheet\n"
        "dialog ok " + Id(IDC_ITEM_NAME) + "=Season_Subscriptions_2025/26 tab=Income click=" + Id(IDC_INC_PLAYERS) +
        " click=" + Id(IDC_INC_ADD_MEMBERS) + "\n"
        "dialog ok choose=" + Id(IDC_ADDM_AGE) + ":Seniors click=" + Id(IDC_ADDM_ALL) + " " + Id(IDC_ADDM_FEE) +
        "=150.00 " + Id(IDC_ADDM_PAID) + "=0\n"
        "menu Balance Sheet>Add...\n"
        "expect-pending 0\n"
        "printer " + strPdf + "\n"
        "dialog ok\n"
        "dialog cancel click=" + Id(IDC_REPORT_PRINT) + "\n"
        "dialog ok click=" + Id(IDC_SELECT_PRINTER) + "\n"
        "menu Reports>Income and Expenditure...\n"
        "expect-pending 0\n" +
        SAVE_AND_EXIT;
    ExpectClean(RunProgram(strScript, {QString::fromStdString(strClub)}), strScript);

    const std::unique_ptr<CTBKDB> pSaved = ReadClub(strClub);
    ASSERT_NE(pSaved, nullptr);
    ExpectSound(*pSaved);
    // The statement's two new lines came in cleared, its two others cleared
    // the account's lines; only the kit washing cheque is still outstanding.
    const CRow* pBank = pSaved->m_oAccounts.SelectRow(CAccounts::ID, pBefore->m_oAccounts.Row(1)[CAccounts::ID]);
    ASSERT_NE(pBank, nullptr);
    EXPECT_STREQ((*pBank)[CAccounts::NAME].GetString(), "Bank Current Account");
    EXPECT_EQ((*pBank)[CAccounts::BALANCE].GetInt(), 68540 - 7000 + 4500);
    const std::vector<CRow*> vLines = CLedger::Rows(pSaved->m_oAcctTrans, (*pBank)[CAccounts::ID].GetInt());
    EXPECT_EQ(vLines.size(), static_cast<size_t>(pBefore->m_oAcctTrans.RowCount() + 2));
    Texts vOutstanding;
    for (const CRow* pLine : vLines)
        if (!(*pLine)[CAcctTrans::CLEARED].GetBool())
            vOutstanding.push_back((*pLine)[CAcctTrans::DESCRIPTION].GetString());
    EXPECT_EQ(vOutstanding, Texts{"Cheque 100233 - Hartley Launderette, kit washing"});
    // One line for each senior member, 150.00 owed.
    const CRow* pItem = nullptr;
    for (int n = 0; n < pSaved->m_oBalanceSheet.RowCount(); ++n)
        if (std::string(pSaved->m_oBalanceSheet.Row(n)[CBalSheet::NAME].GetString()) == "Season Subscriptions 2025/26")
            pItem = &pSaved->m_oBalanceSheet.Row(n);
    ASSERT_NE(pItem, nullptr);
    int nLines = 0;
    for (int n = 0; n < pSaved->m_oSubs.RowCount(); ++n)
    {
        const CRow& rLine = pSaved->m_oSubs.Row(n);
        if (rLine[CSubs::ITEM_ID].GetInt() != (*pItem)[CBalSheet::ID].GetInt())
            continue;
        ++nLines;
        EXPECT_EQ(rLine[CSubs::FEE].GetInt(), 15000);
    }
    EXPECT_EQ(nLines, nSeniors);
    const std::string strText = CPdfReader::Text(strPdf, false);
    for (const char* pszText : {"Season Subscriptions 2024/25", "Season Subscriptions 2025/26", "Income less expenditure",
                                "Bank Current Account", "Not placed by the balance sheet"})
        EXPECT_NE(strText.find(pszText), std::string::npos) << pszText << "\n" << strText;
}

// Saturday's team sheet by keyboard only: made from its fixture (the date,
// the opponents and the fixture filled in), the side placed on the pitch
// with Enter and the arrows, the injured member placed only after the
// question, the sheet printed with its kick-off, ground and formation: the
// program itself, ending with status 0.
TEST_F(EndToEndTest, SaturdaysTeamSheetFromItsFixtureByKeyboardAndPrinted)
{
    const CZoneScope oZone("Europe/London");   // the program started inherits it
    const std::string strClub = m_oDir.File("saturday.tbk");
    const std::string strPdf = m_oDir.File("saturday.pdf");
    const time_t tKickOff = CLocalCalendar::ToTimeValue(CDateTime(CDate(12, 9, 2009), CTime(15, 0, 0)));
    {
        CTBKDB oDB;
        oDB.m_oClubDetails.Row(0)[CClubDetails::NAME] = "Harbour Town";
        const auto fnAdd = [](CTable& rTable, std::initializer_list<std::pair<int, const char*>> vTexts) -> CRow& {
            std::unique_ptr<CRow> pRow = rTable.CreateRow();
            for (const auto& [nColumn, pszText] : vTexts)
                (*pRow)[nColumn] = pszText;
            return *rTable.InsertRow(std::move(pRow), true);
        };
        fnAdd(oDB.m_oOpponents, {{COpponents::NAME, "Hartley Celtic"}, {COpponents::GROUND, "Victoria Park"}});
        fnAdd(oDB.m_oFixtures, {{CFixtures::HOME_TEAM, "Hartley Celtic"}, {CFixtures::AWAY_TEAM, "Harbour Town"}})
            [CFixtures::DATE] = tKickOff;
        // Holroyd, injured, comes first in the list once it shows him.
        CRow& rHolroyd = fnAdd(oDB.m_oMembers, {{CMembers::FORENAME, "Sam"}, {CMembers::SURNAME, "Holroyd"}});
        rHolroyd[CMembers::IS_AVAILABLE] = false;
        rHolroyd[CMembers::UNAVAIL_REASON] = 1;   // "Injured"
        for (const char* pszSurname :
             {"Ingham", "Jones", "Kay", "Lee", "Marsh", "Nolan", "Owen", "Parr", "Quinn", "Reid", "Shaw", "Todd"})
            fnAdd(oDB.m_oMembers, {{CMembers::FORENAME, "Al"}, {CMembers::SURNAME, pszSurname}});
        CFile oFile;
        oFile.Create(strClub.c_str());
        CClubFile::Write(oDB, oFile);
    }

    // The dialog opens on the fixture picker; six Tabs reach "Hide
    // unavailable", two more the pitch.
    std::string strScript = "menu View>Fixtures\n"
                            "key Home\n"
                            "menu Fixtures>New Team Sheet...\n";
    for (int n = 0; n < 6; ++n)
        strScript += "key Tab\n";
    strScript += "expect-focus " + std::to_string(IDC_TS_HIDE_UNAVAILABLE) +
                 "\n"
                 "key Space\n"
                 "key Tab\n"
                 "key Tab\n"
                 "expect-focus " +
                 std::to_string(IDC_PITCH) +
                 "\n"
                 "answer YES\n"
                 "key Return\n"
                 "expect-message Holroyd is marked Injured. Pick him anyway?\n";
    for (int n = 1; n < 11; ++n)
        strScript += "key Right\n"
                     "key Return\n";
    strScript += "key Tab\n"
                 "expect-focus " +
                 std::to_string(IDOK) +
                 "\n"
                 "key Space\n"
                 "expect-pending 0\n"
                 "menu View>Team Sheets\n"
                 "key Home\n"
                 "printer " +
                 strPdf +
                 "\n"
                 "key Ctrl+P\n"
                 "expect-pending 0\n"
                 "key Ctrl+S\n"
                 "expect-modified 0\n"
                 "close\n";
    ExpectClean(RunProgram(strScript, {QString::fromStdString(strClub)}), strScript);

    const std::unique_ptr<CTBKDB> pSaved = ReadClub(strClub);
    ASSERT_NE(pSaved, nullptr);
    ASSERT_EQ(pSaved->m_oTeamSels.RowCount(), 1);
    const CRow& rSheet = pSaved->m_oTeamSels.Row(0);
    EXPECT_EQ(rSheet[CTeamSels::FIXTURE_ID].GetInt(), pSaved->m_oFixtures.Row(0)[CFixtures::ID].GetInt());
    EXPECT_EQ(rSheet[CTeamSels::DATE].GetTimeT(), tKickOff);
    EXPECT_STREQ(rSheet[CTeamSels::OPPONENTS].GetString(), "Hartley Celtic");
    int nPlaced = 0;
    for (int nPlace = CTeamSels::PLAYER1; nPlace <= CTeamSels::PLAYER11; ++nPlace)
        nPlaced += rSheet[nPlace].IsNull() ? 0 : 1;
    EXPECT_EQ(nPlaced, 11);
    const CRow* pFirst = pSaved->m_oMembers.SelectRow(CMembers::ID, rSheet[CTeamSels::PLAYER1]);
    ASSERT_NE(pFirst, nullptr);
    EXPECT_STREQ((*pFirst)[CMembers::SURNAME].GetString(), "Holroyd");
    ExpectSound(*pSaved);

    const std::string strText = CPdfReader::Text(strPdf);
    EXPECT_NE(strText.find("Harbour Town v Hartley Celtic"), std::string::npos) << strText;
    EXPECT_NE(strText.find("Saturday 12/09/2009, kick-off 15:00"), std::string::npos) << strText;
    EXPECT_NE(strText.find("Away at Victoria Park, formation 4-4-2"), std::string::npos) << strText;
}
}   // namespace

namespace
{
// A member deleted by mistake comes back with Ctrl+Z, his subscription
// lines and balance with him: the club dumped afterwards is the club as it
// was opened, to the byte; Ctrl+Y, and Ctrl+Shift+Z, delete him again.
TEST_F(EndToEndTest, AMemberDeletedByMistakeComesBackWithCtrlZ)
{
    const std::string strClub = m_oDir.File("demo.tbk");
    const int nMembers = WriteDemoClub(strClub);
    const std::string strDump = m_oDir.File("dump.txt");
    const std::string strScript = "expect-enabled 151 0\n"
                                  "answer YES\n"
                                  "key Delete\n"
                                  "expect-pending 0\n"
                                  "expect-members " +
                                  std::to_string(nMembers - 1) +
                                  "\n"
                                  "expect-modified 1\n"
                                  "expect-item 151 Undo Delete Member Ashworth, Tom\n"
                                  "key Ctrl+Z\n"
                                  "expect-members " +
                                  std::to_string(nMembers) +
                                  "\n"
                                  "expect-modified 0\n"
                                  "expect-item 152 Redo Delete Member Ashworth, Tom\n"
                                  "key Ctrl+Y\n"
                                  "expect-members " +
                                  std::to_string(nMembers - 1) +
                                  "\n"
                                  "key Ctrl+Z\n"
                                  "key Ctrl+Shift+Z\n"
                                  "expect-members " +
                                  std::to_string(nMembers - 1) +
                                  "\n"
                                  "key Ctrl+Z\n"
                                  "file " +
                                  strDump +
                                  "\n"
                                  "menu Debug>Dump To File...\n"
                                  "expect-pending 0\n"
                                  "close\n";
    ExpectClean(RunProgram(strScript, {QString::fromStdString(strClub)}), strScript);
    const std::unique_ptr<CTBKDB> pDemo = ReadClub(strClub);
    ASSERT_NE(pDemo, nullptr);
    EXPECT_EQ(ReadBytes(strDump), DumpOf(*pDemo));
}
}   // namespace

namespace
{
// Who owes, as "surname, forename owed" lines in the report's order.
std::vector<std::string> DebtorsOf(const CTBKDB& rDB)
{
    std::vector<std::string> vLines;
    const CDebtors oDebtors(rDB);
    for (const CDebtors::Debtor& rDebtor : oDebtors.Debtors())
        vLines.push_back(std::string((*rDebtor.pMember)[CMembers::SURNAME].GetString()) + ", " +
                         (*rDebtor.pMember)[CMembers::FORENAME].GetString() + " " + std::to_string(rDebtor.nOwed));
    return vLines;
}

// The demo club turns into next season's through File > New Season... with
// the dialog's proposal: the new club opens in its place with nothing to
// undo, its Who Owes lists the same debtors with the same amounts, it is
// sound, and the old file is as it was to the byte.
TEST_F(EndToEndTest, TheDemoClubTurnsIntoNextSeasonWithTheSameDebtors)
{
    const std::string strClub = m_oDir.File("demo.tbk");
    const int nMembers = WriteDemoClub(strClub);
    const std::string strOldBytes = ReadBytes(strClub);
    const std::unique_ptr<CTBKDB> pOld = ReadClub(strClub);
    ASSERT_NE(pOld, nullptr);
    const std::string strNew = m_oDir.File("Riverside Rovers F.C. 2025-26.tbk");
    const std::string strScript = "dialog ok\n"
                                  "menu File>New Season...\n"
                                  "expect-pending 0\n"
                                  "expect-path " +
                                  strNew +
                                  "\n"
                                  "expect-members " +
                                  std::to_string(nMembers) +
                                  "\n"
                                  "expect-modified 0\n"
                                  "expect-enabled 151 0\n"
                                  "close\n";
    ExpectClean(RunProgram(strScript, {QString::fromStdString(strClub)}), strScript);
    EXPECT_EQ(ReadBytes(strClub), strOldBytes);
    const std::unique_ptr<CTBKDB> pNew = ReadClub(strNew);
    ASSERT_NE(pNew, nullptr);
    EXPECT_EQ(DebtorsOf(*pNew), DebtorsOf(*pOld));
    EXPECT_FALSE(DebtorsOf(*pOld).empty());
    EXPECT_EQ(pNew->m_oFixtures.RowCount(), 0);
    ExpectSound(*pNew);
}
}   // namespace
