// The report window, who owes the club, the lists out to CSV and back in,
// and e-mail: the running program driven through its commands, with the
// file dialogs, message boxes, modal dialogs and the URL opener scripted.
#include "ReportWindowTest.h"

#include "app/club/ClubFile.h"
#include "app/club/DebtorsReport.h"
#include "app/club/Display.h"
#include "app/club/MailTo.h"
#include "app/club/StatsReport.h"
#include "app/views/print/PrintRsc.h"
#include "app/views/print/ReportDlg.h"
#include "app/views/print/ReportRsc.h"
#include "sash/core/FileBytes.h"
#include "sash/gui/Printer.h"
#include "sash/gui/UrlOpener.h"
#include "support/ClipboardInstalled.h"
#include "support/CsvFileReader.h"
#include "support/PdfReader.h"
#include "tools/DemoClub.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QUrl>

#include <algorithm>
#include <fstream>
#include <strings.h>

namespace
{
// Who owes' buttons: a debtor's statement, an e-mail to him, e-mail to them all.
constexpr int IDC_MAIL_THEM = IDC_REPORT_ACTION + 2;

// A click on the item of the list whose first text is pszText, with the keys held.
void ClickItem(CListView& rGrid, const char* pszText, Qt::KeyboardModifiers eMods)
{
    auto* pList = qobject_cast<QTreeWidget*>(rGrid.Handle());
    QTreeWidgetItem* pItem = pList->topLevelItem(rGrid.FindItem(pszText, false));
    pList->scrollToItem(pItem);
    QTest::mouseClick(pList->viewport(), Qt::LeftButton, eMods, pList->visualItemRect(pItem).center());
}

void ClickHeader(QTreeWidget* pList, int nColumn)
{
    // A column right of the view is scrolled to first, as the user would.
    pList->scrollTo(pList->model()->index(0, nColumn));
    QHeaderView* pHeader = pList->header();
    ASSERT_LT(pHeader->sectionViewportPosition(nColumn), pHeader->viewport()->width());
    QTest::mouseClick(pHeader->viewport(), Qt::LeftButton, {},
                      QPoint(pHeader->sectionViewportPosition(nColumn) + 4, pHeader->height() / 2));
}

}   // namespace

class ReportsTest : public ReportWindowTest
{
protected:
    // Runs a report command; fnRead sees the report window's grid before
    // the window is closed.
    void RunReport(int iCmdID, const std::function<void(QWidget*, QTreeWidget*)>& fnRead)
    {
        bool bShown = false;
        CDialogScript::Queue([&](QWidget* hDlg) {
            bShown = true;
            fnRead(hDlg, List(hDlg, IDC_REPORT_GRID));
            Click(hDlg, IDCANCEL);
        });
        m_oApp.Run(iCmdID);
        EXPECT_TRUE(bShown);
    }

    void AddStat(CTable& rStats, const CRow& rOwner, int nOwnerIDField, int iType, double dValue)
    {
        std::unique_ptr<CRow> pStat = rStats.CreateRow();
        (*pStat)[CStats::OWNER_ID] = rOwner[nOwnerIDField].GetInt();
        (*pStat)[CStats::DATE] = Day(1, 10, 2009);
        (*pStat)[CStats::TYPE_ID] = iType;
        (*pStat)[CStats::VALUE] = dValue;
        rStats.InsertRow(std::move(pStat), true);
    }

    static QTreeWidget* List(QWidget* hDialog, int iID) { return qobject_cast<QTreeWidget*>(Ctrl(hDialog, iID)); }

    // The first row whose text field is strText.
    static CRow& Find(CTable& rTable, int nField, const std::string& strText)
    {
        for (int n = 0; n < rTable.RowCount(); ++n)
            if (strText == rTable.Row(n)[nField].GetString())
                return rTable.Row(n);
        ADD_FAILURE() << "no row " << strText;
        return rTable.Row(0);
    }
};

// Each statistics report shows what the report of the data model holds, row
// for row, with its Total row last.
TEST_F(ReportsTest, StatisticsReportsShowTheClubsSums)
{
    OpenDemoClub();
    const std::pair<int, CStatsReport::Kind> aReports[] = {
        {ID_REPORT_MEMBERS, CStatsReport::Kind::MEMBERS},
        {ID_REPORT_FIXTURES, CStatsReport::Kind::FIXTURES},
        {ID_REPORT_OPPONENTS, CStatsReport::Kind::OPPONENTS},
        {ID_REPORT_REFEREES, CStatsReport::Kind::REFEREES},
    };
    for (const auto& [iCmdID, eKind] : aReports)
    {
        SCOPED_TRACE(iCmdID);
        CStatsReport oExpected(DB(), eKind);
        RunReport(iCmdID, [&](QWidget* hDlg, QTreeWidget* pGrid) {
            EXPECT_EQ(hDlg->windowTitle().toStdString(), oExpected.Title().c_str());
            const std::vector<Texts> vRows = Rows(pGrid);
            ASSERT_EQ(static_cast<int>(vRows.size()), oExpected.Table().RowCount());
            for (int n = 0; n < oExpected.Table().RowCount(); ++n)
                for (int i = 0; i < oExpected.ColumnCount(); ++i)
                    EXPECT_EQ(vRows[n][i], oExpected.CellText(oExpected.Table().Row(n), i).c_str());
            EXPECT_EQ(vRows.back()[0], "Total");
        });
    }
}

// Two statistics of one type add up; a type nobody has leaves empty cells;
// a header click sorts numbers by value (2 before 10), again the other way,
// and the Total row stays last.
TEST_F(ReportsTest, MemberStatsSumAndSortByValue)
{
    Open();
    CTBKDB& rDB = DB();
    const auto Member = [&](const char* pszSurname) -> const CRow& {
        return Find(rDB.m_oMembers, CMembers::SURNAME, pszSurname);
    };
    // Ann Smith has 2 goals already; Brown scores 4 and 6, adams 1.
    AddStat(rDB.m_oMemStats, Member("Brown"), CMembers::ID, GOALS_TYPE, 4.0);
    AddStat(rDB.m_oMemStats, Member("Brown"), CMembers::ID, GOALS_TYPE, 6.0);
    AddStat(rDB.m_oMemStats, Member("adams"), CMembers::ID, GOALS_TYPE, 1.0);
    CStatsReport oReport(rDB, CStatsReport::Kind::MEMBERS);
    int nGoals = -1;
    for (int n = 0; n < oReport.ColumnCount(); ++n)
        if (oReport.Titles()[n] == "Goals")
            nGoals = n;
    ASSERT_GE(nGoals, 0);
    const int nUnused = (nGoals + 1 < oReport.ColumnCount()) ? nGoals + 1 : nGoals - 1;
    ASSERT_TRUE(oReport.Numeric(nUnused));

    RunReport(ID_REPORT_MEMBERS, [&](QWidget*, QTreeWidget* pGrid) {
        const auto GoalsColumn = [&] {
            Texts vTexts;
            for (const Texts& vRow : Rows(pGrid))
                vTexts.push_back(vRow[0] + "=" + vRow[nGoals]);
            return vTexts;
        };
        ClickHeader(pGrid, nGoals);
        const Texts vUp = GoalsColumn();
        ASSERT_EQ(vUp.size(), 4u);
        EXPECT_EQ(vUp[0].substr(0, 5), "adams");
        EXPECT_EQ(vUp[1].substr(0, 5), "Smith");
        EXPECT_EQ(vUp[2].substr(0, 5), "Brown");
        EXPECT_NE(vUp[2].find("=10"), std::string::npos) << vUp[2];
        EXPECT_EQ(vUp[3].substr(0, 6), "Total=");
        ClickHeader(pGrid, nGoals);
        const Texts vDown = GoalsColumn();
        EXPECT_EQ(vDown[0].substr(0, 5), "Brown");
        EXPECT_EQ(vDown[2].substr(0, 5), "adams");
        EXPECT_EQ(vDown[3].substr(0, 6), "Total=");
        for (const Texts& vRow : Rows(pGrid))
            EXPECT_EQ(vRow[nUnused], "") << vRow[0];
        // 2 + 10 + 1
        EXPECT_EQ(Rows(pGrid).back()[nGoals].substr(0, 2), "13");
    });
}

// Who owes lists exactly the members whose balance is below zero, largest
// debt first and equal debts by name, with the whole debt in the Total row;
// "E-mail Them", one message to all, writes to those with an address, in Bcc.
TEST_F(ReportsTest, WhoOwesListsTheDebtorsLargestFirst)
{
    OpenDemoClub();
    std::vector<std::pair<int, const CRow*>> vDebtors;
    int nTotal = 0;
    const CMembers& rMembers = DB().m_oMembers;
    for (int n = 0; n < rMembers.RowCount(); ++n)
    {
        const CRow& rMember = rMembers.Row(n);
        const int nBalance = rMember[CMembers::BALANCE].GetInt();
        if (nBalance < 0)
        {
            vDebtors.emplace_back(nBalance, &rMember);
            nTotal -= nBalance;
        }
    }
    ASSERT_GE(vDebtors.size(), 2u) << "the demo club has debtors";
    // Equal debts by name: the demo club's names are ASCII, where the
    // order people read them in is the byte order without regard to case.
    std::sort(vDebtors.begin(), vDebtors.end(), [](const auto& a, const auto& b) {
        if (a.first != b.first)
            return a.first < b.first;
        for (const int nField : {CMembers::SURNAME, CMembers::FORENAME})
            if (const int nOrder = strcasecmp((*a.second)[nField].GetString(), (*b.second)[nField].GetString()))
                return nOrder < 0;
        return false;
    });
    std::vector<std::pair<int, std::string>> vOwing;
    for (const auto& [nBalance, pMember] : vDebtors)
        vOwing.emplace_back(nBalance, FormatName(*pMember, CMembers::FORENAME, CMembers::SURNAME, true).c_str());
    CDebtorsReport oReport(DB());
    RunReport(ID_REPORT_DEBTORS, [&](QWidget* hDlg, QTreeWidget* pGrid) {
        const std::vector<Texts> vRows = Rows(pGrid);
        ASSERT_EQ(vRows.size(), vOwing.size() + 1);
        for (size_t n = 0; n < vOwing.size(); ++n)
        {
            SCOPED_TRACE(vOwing[n].second);
            EXPECT_EQ(vRows[n][0], vOwing[n].second);
            EXPECT_EQ(vRows[n][1], FormatMoney(-vOwing[n].first).c_str());
        }
        EXPECT_EQ(vRows.back()[0], "Total");
        EXPECT_EQ(vRows.back()[1], FormatMoney(nTotal).c_str());
        EXPECT_TRUE(Ctrl(hDlg, IDC_MAIL_THEM)->isVisible());
        CUiScript::QueueMsgAnswer(IDNO);   // one message to all
        CUiScript::QueueMsgAnswer(IDOK);   // the notice of those without an address, if any
        Click(hDlg, IDC_MAIL_THEM);
    });
    CUiScript::Reset();
    ASSERT_EQ(Opened().size(), 1u);
    for (const CDebtors::Debtor& rDebtor : oReport.Debtors().Debtors())
    {
        const std::string strAddress = (*rDebtor.pMember)[CMembers::EMAIL_ADDR].GetString();
        if (CMailTo::IsAddress(strAddress))
        {
            EXPECT_NE(Opened()[0].find(CMailTo::Encode(strAddress)), std::string::npos) << strAddress;
        }
    }
}

// The members, balance-sheet and fixtures lists go out as CSV that reads
// back into the cells the lists show (dates as yyyy-mm-dd) under the club's
// list titles, the TOTAL row left out; a name with a comma, a quote and a
// pound sign comes back whole.
TEST_F(ReportsTest, ListsExportAsCsvThatReadsBack)
{
    Open();
    Add(DB().m_oMembers, {{CMembers::SURNAME, "O'Neil, \"Jr\""}, {CMembers::FORENAME, "£uke"}});
    View(MEMBERS_VIEW).OnShow();
    const std::pair<int, std::vector<std::string>> aLists[] = {
        {MEMBERS_VIEW, {"Name", "Phone #1", "Phone #2", "Registered?", "Senior?", "Available?", "Balance"}},
        {BALSHEET_VIEW, {"Item", "Date", "Credit", "Debit", "Balance"}},
        {FIXTURES_VIEW, {"Date", "Type", "Home Team", "Result", "Away Team", "Referee", "Team Sheet"}},
    };
    for (const auto& [nView, vTitles] : aLists)
    {
        SCOPED_TRACE(nView);
        Show(nView);
        const std::string strPath = m_oDir.File("list" + std::to_string(nView) + ".csv");
        CRunningApp::AnswerFile(strPath);
        m_oApp.Run(ID_VIEWCMD_CSV_EXPORT);
        const std::vector<Texts> vRecords = CCsvFileReader::Records(strPath);
        CListView& rGrid = View(nView).Grid();
        // The balance sheet's TOTAL row, listed last, stays out of the file.
        const int nRows = rGrid.ItemCount() - (nView == BALSHEET_VIEW ? 1 : 0);
        ASSERT_EQ(static_cast<int>(vRecords.size()), nRows + 1);
        EXPECT_EQ(vRecords[0], vTitles);
        for (int n = 0; n < nRows; ++n)
            for (int i = 0; i < rGrid.ColumnCount(); ++i)
            {
                const std::string strShown = rGrid.ItemText(n, i).c_str();
                const std::string& strCsv = vRecords[n + 1][i];
                if (vTitles[i] == "Date" && !strShown.empty())
                {
                    // dd/mm/yy shown, yyyy-mm-dd written
                    ASSERT_EQ(strCsv.size(), 10u) << strCsv;
                    EXPECT_EQ(strCsv.substr(8, 2) + "/" + strCsv.substr(5, 2) + "/" + strCsv.substr(2, 2), strShown);
                }
                else
                    EXPECT_EQ(strCsv, strShown);
            }
    }
    EXPECT_EQ(View(BALSHEET_VIEW).Grid().ItemText(View(BALSHEET_VIEW).Grid().ItemCount() - 1, 0), CString("TOTAL"));
    // The file is UTF-8: the pound sign is two bytes there.
    const std::string strBytes = CFileBytes::Read(m_oDir.File("list0.csv").c_str());
    EXPECT_NE(strBytes.find("\"O'Neil, \"\"Jr\"\", \xC2\xA3uke\""), std::string::npos);
    EXPECT_EQ(strBytes.rfind("\xEF\xBB\xBF", 0), 0u);
}

// E-mail with no member selected writes to every member with an address, in
// Bcc, and nothing else; those without one, or with a text that is not one
// address, are named in a notice, the second with the reason.
TEST_F(ReportsTest, EmailToMembersPutsEveryAddressInBcc)
{
    Open();
    const char* aszAddresses[] = {"ann@example.org", "zoe+club@example.org", "bob@example.net"};
    CMembers& rMembers = DB().m_oMembers;
    for (int n = 0; n < 3; ++n)
        rMembers.Row(n)[CMembers::EMAIL_ADDR] = aszAddresses[n];
    Add(rMembers, {{CMembers::SURNAME, "Nomail"}, {CMembers::FORENAME, "Ned"}});
    Add(rMembers, {{CMembers::SURNAME, "Smith"}, {CMembers::FORENAME, "Ed"}, {CMembers::EMAIL_ADDR, "evil@x.org,a"}});
    Show(MEMBERS_VIEW);
    View(MEMBERS_VIEW).OnShow();
    View(MEMBERS_VIEW).Grid().ItemState(View(MEMBERS_VIEW).Grid().Selection(), 0, LVIS_SELECTED);
    CUiScript::QueueMsgAnswer(IDOK);
    m_oApp.Run(ID_VIEWCMD_EMAIL);
    ASSERT_EQ(Opened().size(), 1u);
    const std::string& strUrl = Opened()[0];
    ASSERT_EQ(strUrl.rfind("mailto:?bcc=", 0), 0u) << strUrl;
    std::string strExpected;
    std::vector<std::string> vGot;
    std::string strRest = strUrl.substr(12);
    for (size_t nComma; (nComma = strRest.find(',')) != std::string::npos; strRest = strRest.substr(nComma + 1))
        vGot.push_back(strRest.substr(0, nComma));
    vGot.push_back(strRest);
    std::vector<std::string> vWant;
    for (const char* pszAddress : aszAddresses)
        vWant.push_back(CMailTo::Encode(pszAddress));
    std::sort(vGot.begin(), vGot.end());
    std::sort(vWant.begin(), vWant.end());
    EXPECT_EQ(vGot, vWant);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_NE(Messages()[0].find("No e-mail address is stored for:\n\nNed Nomail"), std::string::npos) << Messages()[0];
    EXPECT_NE(Messages()[0].find("The e-mail address of Ed Smith is not valid: it holds a comma."), std::string::npos)
        << Messages()[0];
    CUiScript::Reset();

    // The selected member alone.
    Opened().clear();
    Select(MEMBERS_VIEW, "Smith, Ann");
    m_oApp.Run(ID_VIEWCMD_EMAIL);
    ASSERT_EQ(Opened().size(), 1u);
    const std::string strAnn = Find(rMembers, CMembers::SURNAME, "Smith")[CMembers::EMAIL_ADDR].GetString();
    EXPECT_EQ(Opened()[0], "mailto:" + CMailTo::Encode(strAnn));
}

// The members selected are written to, several of them at once; with one
// selected, the find box's text means the members it shows.
TEST_F(ReportsTest, EmailGoesToTheSelectedMembersOrToThoseTheFindBoxShows)
{
    Open();
    CMembers& rMembers = DB().m_oMembers;
    for (int n = 0; n < rMembers.RowCount(); ++n)
    {
        CRow& rMember = rMembers.Row(n);
        rMember[CMembers::EMAIL_ADDR] = (std::string(rMember[CMembers::SURNAME].GetString()) + "@club.example").c_str();
    }
    Show(MEMBERS_VIEW);
    CGridViewDlg& rView = View(MEMBERS_VIEW);
    const auto MailedTo = [&] {
        Opened().clear();
        m_oApp.Run(ID_VIEWCMD_EMAIL);
        return Opened().size() == 1 ? Opened()[0] : std::string("(nothing opened)");
    };
    ClickItem(rView.Grid(), "Smith, Ann", Qt::NoModifier);
    ClickItem(rView.Grid(), "Brown", Qt::ControlModifier);
    EXPECT_EQ(rView.Grid().SelectedItems().size(), 2u);
    EXPECT_EQ(MailedTo(),
              "mailto:?bcc=" + CMailTo::Encode("Brown@club.example") + "," + CMailTo::Encode("Smith@club.example"));

    ClickItem(rView.Grid(), "Smith, Ann", Qt::NoModifier);
    EXPECT_EQ(MailedTo(), "mailto:" + CMailTo::Encode("Smith@club.example"));

    // Ann Smith and Zoe adams.
    rView.FindBox().Text("a");
    ProcessEvents();
    std::string strShown;
    for (int nItem = 0; nItem < rView.Grid().ItemCount(); ++nItem)
        if (!rView.Grid().ItemHidden(nItem))
            strShown +=
                (strShown.empty() ? "" : ",") + CMailTo::Encode(rView.Row(nItem)[CMembers::EMAIL_ADDR].GetString());
    ASSERT_EQ(rView.Grid().SelectedItems().size(), 1u);
    ASSERT_NE(strShown.find(','), std::string::npos) << "the find box shows more than one member";
    EXPECT_EQ(MailedTo(), "mailto:?bcc=" + strShown);
}

// With no mail program the user is told so and offered the addresses: in
// a box to select from, and on the clipboard at one press.
TEST_F(ReportsTest, WithoutAMailProgramTheAddressesAreOfferedForCopying)
{
    Open();
    const CClipboardInstalled oClipboard;
    // A desktop with no mail program: nothing opens.
    CUrlOpener::Set([](const QUrl& rUrl) {
        Opened().push_back(rUrl.toString(QUrl::FullyEncoded).toStdString());
        return false;
    });
    CMembers& rMembers = DB().m_oMembers;
    Find(rMembers, CMembers::SURNAME, "Smith")[CMembers::EMAIL_ADDR] = "ann@example.org";
    Find(rMembers, CMembers::SURNAME, "Brown")[CMembers::EMAIL_ADDR] = "bob@example.net";
    Show(MEMBERS_VIEW);
    View(MEMBERS_VIEW).Grid().ItemState(View(MEMBERS_VIEW).Grid().Selection(), 0, LVIS_SELECTED);
    QGuiApplication::clipboard()->clear();
    bool bShown = false;
    CDialogScript::Queue([&](QWidget* hDlg) {
        bShown = true;
        std::vector<std::string> vLabels;
        for (const QLabel* pLabel : hDlg->findChildren<QLabel*>())
            vLabels.push_back(pLabel->text().toStdString());
        EXPECT_NE(std::find(vLabels.begin(), vLabels.end(), "No e-mail program is set up on this computer."),
                  vLabels.end());
        // In the list's order: Brown, then Ann Smith.
        const auto* pBox = qobject_cast<QPlainTextEdit*>(Ctrl(hDlg, IDC_MAIL_ADDRESSES));
        EXPECT_TRUE(pBox != nullptr && pBox->isReadOnly());
        EXPECT_EQ(pBox != nullptr ? pBox->toPlainText() : QString(),
                  QStringLiteral("bob@example.net, ann@example.org"));
        Click(hDlg, IDC_MAIL_COPY);
    });
    CUiScript::QueueMsgAnswer(IDOK);   // the members without an address
    m_oApp.Run(ID_VIEWCMD_EMAIL);
    EXPECT_TRUE(bShown);
    EXPECT_EQ(Opened().size(), 1u);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("bob@example.net, ann@example.org"));
}

// A fixture's e-mail goes to the secretary of the opposition (not the club
// itself) and to its referee.
TEST_F(ReportsTest, EmailAboutAFixtureReachesOppositionAndReferee)
{
    Open();
    CTBKDB& rDB = DB();
    rDB.m_oClubDetails.Row(0)[CClubDetails::NAME] = "Early FC";
    Find(rDB.m_oOpponents, COpponents::NAME, "Rovers")[COpponents::EMAIL_ADDR] = "sec@rovers.example";
    CRow& rFixture = Find(rDB.m_oFixtures, CFixtures::HOME_TEAM, "Early FC");
    rFixture[CFixtures::AWAY_TEAM] = "Rovers";
    rFixture[CFixtures::REFEREE] = "Ian Young";
    Find(rDB.m_oReferees, CReferees::SURNAME, "Young")[CReferees::EMAIL_ADDR] = "ian@refs.example";
    Show(FIXTURES_VIEW);
    View(FIXTURES_VIEW).OnShow();
    View(FIXTURES_VIEW).Grid().Select(View(FIXTURES_VIEW).Grid().FindItem(reinterpret_cast<LPARAM>(&rFixture)));
    m_oApp.Run(ID_VIEWCMD_EMAIL);
    ASSERT_EQ(Opened().size(), 1u);
    EXPECT_EQ(Opened()[0], "mailto:?bcc=sec%40rovers.example,ian%40refs.example");
}

// A messy spreadsheet export: the preview shows the refused lines with
// their line numbers; Import adds the good members as one change, and they
// are in the list. Cancel changes nothing; a file that cannot be read is
// refused with its reason.
TEST_F(ReportsTest, ImportFromCsvPreviewsThenAdds)
{
    Open();
    const std::string strPath = m_oDir.File("squad.csv");
    {
        std::ofstream oOut(strPath, std::ios::binary);
        oOut << "\xEF\xBB\xBFSurname;Forename;E-mail;Senior?\r\n"
                "Baker;\"Tom \"\"Tucker\"\"\";tom@example.org;yes\r\n"
                ";;nobody@example.org;no\r\n"
                "Smith;Ann;;no\r\n"
                "\"Lee; Jr\";\"Sam\nSecond line\";;maybe\r\n"
                "Khan;Aisha;;1\r\n";
    }
    const auto Names = [&] { return Column(MEMBERS_VIEW, 0); };
    const Texts vBefore = Names();
    const bool bWasModified = m_oApp.Doc()->Modified();

    // Cancel first.
    CRunningApp::AnswerFile(strPath);
    CDialogScript::Queue([](QWidget* hDlg) { Click(hDlg, IDCANCEL); });
    m_oApp.Run(ID_VIEWCMD_CSV_IMPORT);
    EXPECT_EQ(Names(), vBefore);
    EXPECT_EQ(m_oApp.Doc()->Modified(), bWasModified);

    std::vector<Texts> vRefused;
    std::string strButton;
    CRunningApp::AnswerFile(strPath);
    CDialogScript::Queue([&](QWidget* hDlg) {
        vRefused = Rows(List(hDlg, IDC_CSV_REFUSED));
        strButton = qobject_cast<QAbstractButton*>(Ctrl(hDlg, IDOK))->text().toStdString();
        // The lists have room for their texts: every column shows them whole.
        for (const int iList : {IDC_CSV_COLUMNS, IDC_CSV_REFUSED, IDC_CSV_ROWS})
        {
            QTreeWidget* pList = List(hDlg, iList);
            const QAbstractItemView* pView = pList;   // the tree view hides the measure
            for (int n = 0; n < pList->columnCount(); ++n)
                EXPECT_GE(pList->columnWidth(n), pView->sizeHintForColumn(n)) << iList << " column " << n;
            EXPECT_LE(pList->header()->length(), pList->viewport()->width()) << iList;
        }
        Click(hDlg, IDOK);
    });
    m_oApp.Run(ID_VIEWCMD_CSV_IMPORT);
    ASSERT_EQ(vRefused.size(), 3u);
    EXPECT_NE(vRefused[0][0].find('3'), std::string::npos) << vRefused[0][0];
    EXPECT_NE(vRefused[1][0].find('4'), std::string::npos) << vRefused[1][0];
    EXPECT_NE(vRefused[2][0].find('5'), std::string::npos) << vRefused[2][0];
    EXPECT_EQ(strButton, "&Import 2 records");
    const Texts vAfter = Names();
    EXPECT_EQ(vAfter.size(), vBefore.size() + 2);
    EXPECT_NE(std::find(vAfter.begin(), vAfter.end(), "Baker, Tom \"Tucker\""), vAfter.end());
    EXPECT_NE(std::find(vAfter.begin(), vAfter.end(), "Khan, Aisha"), vAfter.end());
    EXPECT_TRUE(m_oApp.Doc()->Modified());
    EXPECT_TRUE(m_oApp.Menu().IsItemEnabled(ID_FILE_SAVE));

    // A file that is not there.
    CRunningApp::AnswerFile(m_oDir.File("missing.csv"));
    CUiScript::QueueMsgAnswer(IDOK);
    m_oApp.Run(ID_VIEWCMD_CSV_IMPORT);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_NE(Messages()[0].find("missing.csv"), std::string::npos) << Messages()[0];
    CUiScript::Reset();
    EXPECT_EQ(Names(), vAfter);
}

// The new commands are in the menus with their hints; without a club the
// Reports popup, and so Who Owes, is greyed.
TEST_F(ReportsTest, NewCommandsHaveTextsHintsAndStates)
{
    EXPECT_FALSE(m_oApp.Menu().IsPopupEnabled(MENU_POS_REPORTS));
    Open();
    EXPECT_TRUE(m_oApp.Menu().IsPopupEnabled(MENU_POS_REPORTS));
    EXPECT_EQ(m_oApp.Cmds().CmdHintStr(ID_REPORT_DEBTORS),
              CString("Lists the members who owe the club money, and what for"));
    for (int nView = 0; nView < NUM_DATAVIEWS; ++nView)
    {
        SCOPED_TRACE(nView);
        Show(nView);
        EXPECT_EQ(m_oApp.Cmds().CmdToolTipStr(ID_VIEWCMD_CSV_EXPORT), CString("Export as CSV"));
    }
    Show(MEMBERS_VIEW);
    EXPECT_EQ(m_oApp.Cmds().CmdHintStr(ID_VIEWCMD_EMAIL),
              CString("E-mail the selected member, or every member with an address"));
}

// A report prints through the lists' print dialog, in the order the window
// shows, its Total row last.
TEST_F(ReportsTest, ReportPrintsItsRowsAsShown)
{
    OpenDemoClub();
    const std::string strPdf = m_oDir.File("report.pdf");
    CDebtorsReport oReport(DB());
    RunReport(ID_REPORT_DEBTORS, [&](QWidget* hDlg, QTreeWidget* pGrid) {
        ClickHeader(pGrid, 0);   // by name
        PrintToPdf(hDlg, strPdf);
    });
    ASSERT_TRUE(std::ifstream(strPdf).good());
    EXPECT_EQ(CPdfReader::Info(strPdf, "Title").rfind("Pitchlore - Who Owes", 0), 0u);
    const std::string strText = CPdfReader::Text(strPdf);
    std::vector<std::string> vNames;
    for (const CDebtors::Debtor& rDebtor : oReport.Debtors().Debtors())
        vNames.push_back(FormatName(*rDebtor.pMember, CMembers::FORENAME, CMembers::SURNAME, true).c_str());
    std::sort(vNames.begin(), vNames.end(), [](const std::string& a, const std::string& b) {
        return CString(a.c_str()).Compare(b.c_str(), true) < 0;
    });
    size_t nAt = 0;
    for (const std::string& strName : vNames)
    {
        // The first letters: the PDF's text joins "ff" into one glyph.
        const size_t nFound = strText.find(strName.substr(0, 5), nAt);
        ASSERT_NE(nFound, std::string::npos) << strName << " after " << nAt << " in " << strText;
        nAt = nFound;
    }
    EXPECT_NE(strText.find("Total", nAt), std::string::npos);
}

// Opened the first time, the report window is as wide as its texts need, as
// far as the screen has room: each column shows its texts whole, the
// debtors' unpaid items too, when the screen is wide enough for them all,
// and the window stays on the screen whatever.
TEST_F(ReportsTest, TheReportWindowOpensAsWideAsItsTexts)
{
    OpenDemoClub();
    const CRect rcRoom = CWnd::ScreenArea(nullptr);
    RunReport(ID_REPORT_DEBTORS, [&](QWidget* hDlg, QTreeWidget* pGrid) {
        ProcessEvents();
        EXPECT_LE(hDlg->frameGeometry().width(), rcRoom.Width());
        // The item view's measure of a column's texts; the tree view hides it.
        const QAbstractItemView* pView = pGrid;
        int nTexts = 0;
        for (int n = 0; n < pGrid->columnCount(); ++n)
            nTexts += std::max(pView->sizeHintForColumn(n), pGrid->header()->sectionSizeHint(n));
        if (nTexts + 40 < rcRoom.Width())
        {
            for (int n = 0; n < pGrid->columnCount(); ++n)
                EXPECT_GE(pGrid->columnWidth(n), pView->sizeHintForColumn(n)) << n;
        }
        else
            EXPECT_GE(hDlg->frameGeometry().width(), rcRoom.Width() - 2) << "as wide as the screen allows";
        EXPECT_LE(pGrid->header()->length(), pGrid->viewport()->width()) << "every column on the list";
    });
}

// The window's size is kept for the next report, and in the settings.
TEST_F(ReportsTest, ReportWindowKeepsItsSize)
{
    Open();
    QSize szSet;
    RunReport(ID_REPORT_MEMBERS, [&](QWidget* hDlg, QTreeWidget*) {
        // Between the template's size, the least, and the screen's.
        hDlg->resize(hDlg->minimumWidth() + 30, hDlg->height() + 80);
        szSet = hDlg->frameGeometry().size();
    });
    EXPECT_EQ(m_oApp.App().ReportDlgWidth(), szSet.width());
    EXPECT_EQ(m_oApp.App().ReportDlgHeight(), szSet.height());
    RunReport(ID_REPORT_DEBTORS, [&](QWidget* hDlg, QTreeWidget*) {
        EXPECT_EQ(hDlg->frameGeometry().size(), szSet);
        EXPECT_FALSE(Ctrl(hDlg, IDC_MAIL_THEM)->isHidden());
    });
    RunReport(ID_REPORT_REFEREES,
              [&](QWidget* hDlg, QTreeWidget*) { EXPECT_TRUE(Ctrl(hDlg, IDC_MAIL_THEM)->isHidden()); });
}

// What the members list exports imports back: the demo club's members, into
// a new club, show the same cells (names, phones, the Yes/No flags, the
// reason a member is unavailable) but their balances, which come from
// subscription lines and which the preview says it leaves out.
TEST_F(ReportsTest, AnExportedMembersListImportsBack)
{
    OpenDemoClub();
    Show(MEMBERS_VIEW);
    const std::string strPath = m_oDir.File("members.csv");
    CRunningApp::AnswerFile(strPath);
    m_oApp.Run(ID_VIEWCMD_CSV_EXPORT);
    std::vector<Texts> vBefore;
    for (int i = 0; i < 6; ++i)
        vBefore.push_back(Column(MEMBERS_VIEW, i));
    OpenNewClub();
    Show(MEMBERS_VIEW);
    ASSERT_EQ(View(MEMBERS_VIEW).Grid().ItemCount(), 0);
    int nRefused = -1;
    std::vector<Texts> vColumns;
    CRunningApp::AnswerFile(strPath);
    CDialogScript::Queue([&](QWidget* hDlg) {
        nRefused = List(hDlg, IDC_CSV_REFUSED)->topLevelItemCount();
        vColumns = Rows(List(hDlg, IDC_CSV_COLUMNS));
        Click(hDlg, IDOK);
    });
    m_oApp.Run(ID_VIEWCMD_CSV_IMPORT);
    EXPECT_EQ(nRefused, 0);
    ASSERT_EQ(vColumns.size(), 7u);
    EXPECT_EQ(vColumns.back(), (Texts{"Balance", "Balance (not imported: balances come from the balance sheet)"}));
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(Column(MEMBERS_VIEW, i), vBefore[i]) << "column " << i;
    for (const std::string& strBalance : Column(MEMBERS_VIEW, 6))
        EXPECT_EQ(strBalance, "0.00");
}
