// The treasurer's reports in the running program: the income and
// expenditure of a period (the season by default) in the report window,
// printed and put out as CSV; a member's statement from the members list and
// from who owes, and the messages it is mailed in (one each, with the
// statement as the text, or one to all in Bcc).
#include "ReportWindowTest.h"

#include "app/club/IncomeExpenditureReport.h"
#include "app/club/MemberStatementReport.h"
#include "app/club/Money.h"
#include "app/views/money/MoneyRsc.h"
#include "app/views/print/PrintRsc.h"
#include "app/views/print/ReportRsc.h"
#include "club/ClubTestData.h"
#include "sash/core/CsvReader.h"
#include "sash/core/FileBytes.h"
#include "sash/gui/Printer.h"
#include "sash/gui/UrlOpener.h"
#include "support/PdfReader.h"
#include "support/ZoneScope.h"

#include <QDateTimeEdit>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QUrl>

#include <fstream>

namespace
{
// The report window's buttons of its caller: who owes has a debtor's
// statement, an e-mail to him and e-mail to them all; a statement its
// e-mail.
constexpr int IDC_STATEMENT = IDC_REPORT_ACTION;
constexpr int IDC_MAIL_ONE = IDC_REPORT_ACTION + 1;
constexpr int IDC_MAIL_THEM = IDC_REPORT_ACTION + 2;
constexpr int IDC_MAIL_STATEMENT = IDC_REPORT_ACTION;

// A mailto: address taken apart: the recipient, and each header field
// decoded as UTF-8.
struct Mail
{
    std::string strTo;
    std::map<std::string, std::string> mapFields;
};

Mail Parse(const std::string& strUrl)
{
    Mail oMail;
    EXPECT_EQ(strUrl.rfind("mailto:", 0), 0u) << strUrl;
    const size_t nQuery = strUrl.find('?');
    oMail.strTo = strUrl.substr(7, nQuery - 7);
    std::string strRest = nQuery == std::string::npos ? "" : strUrl.substr(nQuery + 1);
    while (!strRest.empty())
    {
        const size_t nAmp = strRest.find('&');
        const std::string strField = strRest.substr(0, nAmp);
        const size_t nEquals = strField.find('=');
        oMail.mapFields[strField.substr(0, nEquals)] =
            QUrl::fromPercentEncoding(QByteArray::fromStdString(strField.substr(nEquals + 1))).toStdString();
        strRest = nAmp == std::string::npos ? "" : strRest.substr(nAmp + 1);
    }
    return oMail;
}

// A report's rows as the data model makes them, in the grid's UTF-8.
std::vector<Texts> RowsOf(const CReport& rReport)
{
    std::vector<Texts> vRows;
    for (int n = 0; n < rReport.Table().RowCount(); ++n)
    {
        Texts vCells;
        for (int i = 0; i < rReport.ColumnCount(); ++i)
            vCells.emplace_back(rReport.CellText(rReport.Table().Row(n), i).c_str());
        vRows.push_back(vCells);
    }
    return vRows;
}

}   // namespace

class TreasurerReportsTest : public ReportWindowTest
{
protected:
    static CDate PickedDate(QWidget* hDlg, int iID)
    {
        const QDate oDate = qobject_cast<QDateTimeEdit*>(Ctrl(hDlg, iID))->date();
        return CDate(oDate.day(), oDate.month(), oDate.year());
    }
    static QTreeWidget* Grid(QWidget* hDlg) { return qobject_cast<QTreeWidget*>(Ctrl(hDlg, IDC_REPORT_GRID)); }
    static bool Enabled(QWidget* hDlg, int iID) { return Ctrl(hDlg, iID)->isEnabled(); }

    // The fixture club with two items Ann Smith and Brown have lines on,
    // the club named and Ann's address stored.
    void OpenWithSubscriptions()
    {
        Open();
        CTBKDB& rDB = DB();
        rDB.m_oClubDetails.Row(0)[CClubDetails::NAME] = "Early FC";
        CRow& rAnn = Member("Smith");
        CRow& rBrown = Member("Brown");
        rAnn[CMembers::EMAIL_ADDR] = "ann@example.org";
        CClubTestData oData(rDB);
        oData.AddItem("Subs", CBalSheet::FROM_LINES, 0, {{&rAnn, 12000, 6000}})[CBalSheet::DATE] = Day(4, 8, 2024);
        oData.AddItem("Match", CBalSheet::FROM_LINES, 0, {{&rAnn, 500, 500}, {&rBrown, 500, 0}})[CBalSheet::DATE] =
            Day(29, 8, 2024);
        View(MEMBERS_VIEW).OnShow();
    }
    CRow& Member(const char* pszSurname)
    {
        for (int n = 0; n < DB().m_oMembers.RowCount(); ++n)
            if (CString(DB().m_oMembers.Row(n)[CMembers::SURNAME].GetString()) == pszSurname)
                return DB().m_oMembers.Row(n);
        ADD_FAILURE() << pszSurname;
        return DB().m_oMembers.Row(0);
    }
};

// Ann Smith's statement on 15 September 2024, as the text of a message.
const char* const ANN_STATEMENT = "Dear Ann,\r\n\r\n"
                                  "Here is your statement of subscriptions with Early FC on 15/09/2024.\r\n\r\n"
                                  "Subs (04/08/2024): fee 120.00, paid 60.00, owed 60.00\r\n"
                                  "Match (29/08/2024): fee 5.00, paid 5.00\r\n\r\n"
                                  "Total owed: £"
                                  "60.00\r\n\r\n"
                                  "Please pay the treasurer when you can.\r\n\r\n"
                                  "Early FC\r\n";

// The season by default; the report window shows what the data model's
// report holds, in its own order (a header click does not sort it), prints
// with its title and puts out CSV.
TEST_F(TreasurerReportsTest, IncomeAndExpenditureOfTheSeason)
{
    OpenDemoClub();
    CDate oFrom;
    CDate oTo;
    CIncomeExpenditure::Season(DB(), oFrom, oTo);
    const CIncomeExpenditureReport oExpected(DB(), oFrom, oTo);
    const std::string strPdf = m_oDir.File("income.pdf");
    const std::string strCsv = m_oDir.File("income.csv");
    bool bShown = false;
    CDialogScript::Queue([&](QWidget* hPeriod) {
        EXPECT_EQ(hPeriod->windowTitle().toStdString(), "Income and Expenditure");
        EXPECT_EQ(PickedDate(hPeriod, IDC_PERIOD_FROM), oFrom);
        EXPECT_EQ(PickedDate(hPeriod, IDC_PERIOD_TO), oTo);
        Click(hPeriod, IDOK);
    });
    CDialogScript::Queue([&](QWidget* hDlg) {
        bShown = true;
        EXPECT_EQ(hDlg->windowTitle().toStdString(), oExpected.Title().c_str());
        QTreeWidget* pGrid = Grid(hDlg);
        EXPECT_EQ(Rows(pGrid), RowsOf(oExpected));
        EXPECT_FALSE(pGrid->header()->sectionsClickable());
        PrintToPdf(hDlg, strPdf);
        CRunningApp::AnswerFile(strCsv);
        Click(hDlg, IDC_REPORT_CSV);
        Click(hDlg, IDCANCEL);
    });
    m_oApp.Run(ID_REPORT_INCOME);
    EXPECT_TRUE(bShown);
    ASSERT_TRUE(std::ifstream(strPdf).good());
    EXPECT_EQ(CPdfReader::Info(strPdf, "Title").rfind("Pitchlore - Income and Expenditure", 0), 0u);
    const std::string strText = CPdfReader::Text(strPdf);
    const CIncomeExpenditure& rFigures = oExpected.Figures();
    size_t nAt = 0;
    for (const char* pszLine : {"Total income", "Total expenditure", rFigures.Surplus() < 0 ? "Deficit" : "Surplus",
                                "Total in the accounts", "Not placed by the balance sheet"})
    {
        const size_t nFound = strText.find(pszLine, nAt);
        ASSERT_NE(nFound, std::string::npos) << pszLine << " after " << nAt << " in " << strText;
        nAt = nFound;
    }
    const CCsvReader::Result oCsv = CCsvReader::Read(CFileBytes::Read(strCsv.c_str()));
    ASSERT_TRUE(oCsv.bOk);
    ASSERT_EQ(static_cast<int>(oCsv.vRecords.size()), oExpected.Table().RowCount() + 1);
    EXPECT_EQ(oCsv.vRecords[0].vFields, (Texts{"Section", "Item", "Amount", "Total"}));
    EXPECT_EQ(oCsv.vRecords.back().vFields[0], "Difference");
    EXPECT_EQ(oCsv.vRecords.back().vFields[3], CMoney::Format(CMoney::Clamp(rFigures.Difference())).c_str());
}

// A period of one's own; a last day before the first is refused.
TEST_F(TreasurerReportsTest, IncomeAndExpenditureOfAPeriodChosen)
{
    OpenWithSubscriptions();
    CDialogScript::Queue([&](QWidget* hPeriod) {
        qobject_cast<QDateTimeEdit*>(Ctrl(hPeriod, IDC_PERIOD_FROM))->setDate(QDate(2024, 8, 10));
        qobject_cast<QDateTimeEdit*>(Ctrl(hPeriod, IDC_PERIOD_TO))->setDate(QDate(2024, 8, 9));
        CUiScript::QueueMsgAnswer(IDOK);
        Click(hPeriod, IDOK);
        EXPECT_EQ(CRunningApp::LastMessage(), "The last day comes before the first.");
        qobject_cast<QDateTimeEdit*>(Ctrl(hPeriod, IDC_PERIOD_TO))->setDate(QDate(2024, 8, 31));
        Click(hPeriod, IDOK);
    });
    std::vector<Texts> vRows;
    CDialogScript::Queue([&](QWidget* hDlg) {
        vRows = Rows(Grid(hDlg));
        EXPECT_EQ(hDlg->windowTitle().toStdString(), "Income and Expenditure, 10/08/2024 to 31/08/2024");
        Click(hDlg, IDCANCEL);
    });
    m_oApp.Run(ID_REPORT_INCOME);
    ASSERT_FALSE(vRows.empty());
    EXPECT_EQ(vRows[0], (Texts{"Income", "Match (29/08/24)", "5.00", ""}));
    EXPECT_EQ(vRows[1], (Texts{"", "Total income", "", "5.00"}));
}

// "Statement..." on a member shows his items with fee, paid and balance and
// the total he owes; its E-mail writes to him with the statement as the
// text and a subject naming the club.
TEST_F(TreasurerReportsTest, MemberStatementShownAndMailed)
{
    const CZoneScope oZone("Europe/London", 1726401600);   // 2024-09-15 12:00 UTC
    OpenWithSubscriptions();
    Show(MEMBERS_VIEW);
    Select(MEMBERS_VIEW, "Smith, Ann");
    EXPECT_TRUE(m_oApp.Menu().IsItemEnabled(ID_VIEWCMD_MISC));
    bool bShown = false;
    CDialogScript::Queue([&](QWidget* hDlg) {
        bShown = true;
        EXPECT_EQ(hDlg->windowTitle().toStdString(), "Statement for Ann Smith: owes £"
                                                     "60.00");
        EXPECT_EQ(Rows(Grid(hDlg)), (std::vector<Texts>{{"Subs", "04/08/2024", "120.00", "60.00", "-60.00"},
                                                        {"Match", "29/08/2024", "5.00", "5.00", "0.00"},
                                                        {"Total", "", "125.00", "65.00", "-60.00"}}));
        EXPECT_EQ(qobject_cast<QAbstractButton*>(Ctrl(hDlg, IDC_MAIL_STATEMENT))->text().toStdString(), "&E-mail...");
        EXPECT_TRUE(Ctrl(hDlg, IDC_REPORT_ACTION + 1)->isHidden());
        Click(hDlg, IDC_MAIL_STATEMENT);
        Click(hDlg, IDCANCEL);
    });
    m_oApp.Run(ID_VIEWCMD_MISC);
    EXPECT_TRUE(bShown);
    ASSERT_EQ(Opened().size(), 1u);
    // The pound sign goes as UTF-8, a line break as CR LF.
    EXPECT_NE(Opened()[0].find("%C2%A360.00%0D%0A"), std::string::npos) << Opened()[0];
    const Mail oMail = Parse(Opened()[0]);
    EXPECT_EQ(oMail.strTo, "ann%40example.org");
    EXPECT_EQ(oMail.mapFields.at("subject"), "Subscriptions owed to Early FC");
    EXPECT_EQ(oMail.mapFields.at("body"), ANN_STATEMENT);
    EXPECT_EQ(oMail.mapFields.size(), 2u);
}

// Who owes: a debtor's statement and e-mail act on the selected row (not
// the Total row); "E-mail Them" asks, and Yes writes one message to each
// debtor with his own statement, naming those without an address; No writes
// one message to all in Bcc with a general text.
TEST_F(TreasurerReportsTest, WhoOwesMailsEachDebtorHisStatement)
{
    const CZoneScope oZone("Europe/London", 1726401600);   // 2024-09-15 12:00 UTC
    OpenWithSubscriptions();
    bool bShown = false;
    CDialogScript::Queue([&](QWidget* hDlg) {
        bShown = true;
        QTreeWidget* pGrid = Grid(hDlg);
        ASSERT_EQ(Rows(pGrid).size(), 3u);   // Ann owes 60.00, Brown 5.00, the Total row
        pGrid->setCurrentItem(pGrid->topLevelItem(2));
        EXPECT_FALSE(Enabled(hDlg, IDC_STATEMENT));
        EXPECT_FALSE(Enabled(hDlg, IDC_MAIL_ONE));
        EXPECT_TRUE(Enabled(hDlg, IDC_MAIL_THEM));
        pGrid->setCurrentItem(pGrid->topLevelItem(0));
        EXPECT_TRUE(Enabled(hDlg, IDC_STATEMENT));
        CDialogScript::Queue([](QWidget* hStatement) {
            EXPECT_EQ(hStatement->windowTitle().toStdString(), "Statement for Ann Smith: owes £"
                                                               "60.00");
            Click(hStatement, IDCANCEL);
        });
        Click(hDlg, IDC_STATEMENT);
        Click(hDlg, IDC_MAIL_ONE);
        ASSERT_EQ(Opened().size(), 1u);
        EXPECT_EQ(Parse(Opened()[0]).mapFields["body"], ANN_STATEMENT);

        // Each his own: Brown has no address and is named.
        Opened().clear();
        CUiScript::QueueMsgAnswer(IDYES);
        CUiScript::QueueMsgAnswer(IDOK);
        Click(hDlg, IDC_MAIL_THEM);
        EXPECT_EQ(Messages().back(), "No e-mail address is stored for:\n\nBrown");
        ASSERT_EQ(Opened().size(), 1u);
        EXPECT_EQ(Parse(Opened()[0]).strTo, "ann%40example.org");

        // Brown given an address: two messages, each with its own figures.
        Member("Brown")[CMembers::EMAIL_ADDR] = "brown@example.net";
        Opened().clear();
        CUiScript::QueueMsgAnswer(IDYES);
        Click(hDlg, IDC_MAIL_THEM);
        ASSERT_EQ(Opened().size(), 2u);
        const Mail oBrown = Parse(Opened()[1]);
        EXPECT_EQ(oBrown.strTo, "brown%40example.net");
        EXPECT_EQ(oBrown.mapFields.at("subject"), "Subscriptions owed to Early FC");
        EXPECT_NE(oBrown.mapFields.at("body").find("Match (29/08/2024): fee 5.00, paid 0.00, owed 5.00\r\n"),
                  std::string::npos);
        EXPECT_EQ(oBrown.mapFields.at("body").find("Subs"), std::string::npos);

        // One to all, in Bcc: no one's figures in it.
        Opened().clear();
        CUiScript::QueueMsgAnswer(IDNO);
        Click(hDlg, IDC_MAIL_THEM);
        ASSERT_EQ(Opened().size(), 1u);
        const Mail oAll = Parse(Opened()[0]);
        EXPECT_EQ(oAll.strTo, "");
        EXPECT_EQ(oAll.mapFields.at("bcc"), "ann@example.org,brown@example.net");
        EXPECT_EQ(oAll.mapFields.at("subject"), "Subscriptions owed to Early FC");
        EXPECT_EQ(oAll.mapFields.at("body"),
                  "Dear members,\r\n\r\nOur records show that you owe Early FC subscriptions. Please pay the "
                  "treasurer when you can, or ask for a statement of what you owe.\r\n\r\nEarly FC\r\n");

        // No mail program: the first message does not open, and the
        // addresses are offered for copying.
        Opened().clear();
        const CUrlOpener::Opener pfnRecorder = CUrlOpener::Set([](const QUrl& rUrl) {
            Opened().push_back(rUrl.toString(QUrl::FullyEncoded).toStdString());
            return false;
        });
        std::string strOffered;
        CDialogScript::Queue([&strOffered](QWidget* hNotice) {
            const auto* pBox = qobject_cast<QPlainTextEdit*>(Ctrl(hNotice, IDC_MAIL_ADDRESSES));
            strOffered = pBox != nullptr ? pBox->toPlainText().toStdString() : "(no addresses)";
            Click(hNotice, IDCANCEL);
        });
        CUiScript::QueueMsgAnswer(IDYES);
        Click(hDlg, IDC_MAIL_THEM);
        CUrlOpener::Set(pfnRecorder);
        EXPECT_EQ(Opened().size(), 1u);
        EXPECT_EQ(strOffered, "ann@example.org, brown@example.net");

        // Cancel writes nothing.
        Opened().clear();
        CUiScript::QueueMsgAnswer(IDCANCEL);
        Click(hDlg, IDC_MAIL_THEM);
        EXPECT_TRUE(Opened().empty());
        Click(hDlg, IDCANCEL);
    });
    m_oApp.Run(ID_REPORT_DEBTORS);
    EXPECT_TRUE(bShown);
    CUiScript::Reset();
}
