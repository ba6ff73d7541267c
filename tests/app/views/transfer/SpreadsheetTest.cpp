// The lists and reports out to spreadsheets, and member lists of other
// programs in: the running program driven through its commands, with the
// file dialogs and the import's preview scripted, the workbooks read back
// with openpyxl.
#include "../DemoClubViewTest.h"

#include "app/club/DebtorsReport.h"
#include "app/club/ListSheet.h"
#include "app/views/print/ReportRsc.h"
#include "sash/core/IniFile.h"
#include "support/CsvFileReader.h"
#include "support/XlsxReader.h"

#include <QComboBox>
#include <QLabel>

#include <cstdlib>
#include <fstream>

namespace
{
// The list kinds of the views, in view order.
constexpr CListSheet::Kind s_aeLists[NUM_DATAVIEWS] = {
    CListSheet::Kind::MEMBERS,  CListSheet::Kind::FIXTURES,    CListSheet::Kind::BALANCE_SHEET,
    CListSheet::Kind::ACCOUNTS, CListSheet::Kind::TEAM_SHEETS, CListSheet::Kind::OPPONENTS,
    CListSheet::Kind::REFEREES,
};

// The headers of a list's columns, left to right.
Texts Headers(QTreeWidget* pList)
{
    Texts vHeaders;
    for (int n = 0; n < pList->columnCount(); ++n)
        vHeaders.push_back(pList->headerItem()->text(n).toStdString());
    return vHeaders;
}

void WriteFile(const std::string& strPath, const std::string& strBytes)
{
    std::ofstream(strPath, std::ios::binary) << strBytes;
}
}   // namespace

class SpreadsheetTest : public DemoClubViewTest
{
protected:
    void SetUp() override
    {
        DemoClubViewTest::SetUp();
        m_strMissing = CXlsxReader::Missing();
    }

    static QTreeWidget* List(QWidget* hDialog, int iID) { return qobject_cast<QTreeWidget*>(Ctrl(hDialog, iID)); }

    // The workbook written by the command, read back.
    XlsxSheet Exported(int iCmdID, const std::string& strPath)
    {
        CRunningApp::AnswerFile(strPath);
        m_oApp.Run(iCmdID);
        std::string strError;
        const std::vector<XlsxSheet> vSheets = CXlsxReader::Read(strPath, &strError);
        EXPECT_EQ(vSheets.size(), 1u) << strError;
        return vSheets.empty() ? XlsxSheet() : vSheets[0];
    }

    const CRow* FindMember(CTBKDB& rDB, const std::string& strForename, const std::string& strSurname)
    {
        for (int n = 0; n < rDB.m_oMembers.RowCount(); ++n)
        {
            const CRow& rRow = rDB.m_oMembers.Row(n);
            if (strForename == rRow[CMembers::FORENAME].GetString() &&
                strSurname == rRow[CMembers::SURNAME].GetString())
                return &rRow;
        }
        return nullptr;
    }

    std::string m_strMissing;   // why workbooks cannot be read back here, or empty
};

// "Export as Spreadsheet" writes what each list shows, narrowed by the find
// box: texts as texts, money as numbers in pounds, dates as dates, and the
// TOTAL row last in bold.
TEST_F(SpreadsheetTest, EveryListGoesOutAsTheWorkbookOfWhatItShows)
{
    if (!m_strMissing.empty())
        GTEST_SKIP() << m_strMissing;
    OpenDemoClub();
    for (int nView = 0; nView < NUM_DATAVIEWS; ++nView)
    {
        SCOPED_TRACE(nView);
        Show(nView);
        if (nView == MEMBERS_VIEW)
            View(nView).FindBox().Text("Ba");
        const CListSheet::Kind eList = s_aeLists[nView];
        const XlsxSheet oSheet =
            Exported(ID_VIEWCMD_XLSX_EXPORT, m_oDir.File("list" + std::to_string(nView) + ".xlsx"));
        EXPECT_EQ(oSheet.strName, CListSheet::Title(eList));
        CListView& rGrid = View(nView).Grid();
        std::vector<int> vShown;
        for (int n = 0; n < rGrid.ItemCount(); ++n)
            if (!rGrid.ItemHidden(n))
                vShown.push_back(n);
        ASSERT_FALSE(vShown.empty());
        const bool bTotal = nView == BALSHEET_VIEW || nView == ACCOUNTS_VIEW;
        if (nView == MEMBERS_VIEW)
        {
            EXPECT_LT(static_cast<int>(vShown.size()), rGrid.ItemCount());
        }
        // The header, the rows, and an empty row and the total where there is one.
        ASSERT_EQ(oSheet.vRows.size(), 1 + vShown.size() + (bTotal ? 1 : 0));
        for (size_t n = 0; n < vShown.size(); ++n)
        {
            const int nRow = static_cast<int>(n) + 2 + ((bTotal && n + 1 == vShown.size()) ? 1 : 0);
            for (int i = 0; i < rGrid.ColumnCount(); ++i)
            {
                SCOPED_TRACE(std::to_string(n) + ", " + std::to_string(i));
                if (n == 0)
                {
                    EXPECT_EQ(oSheet.At(1, i + 1).strValue, CListSheet::ColumnTitle(eList, i));
                }
                const XlsxCell& rCell = oSheet.At(nRow, i + 1);
                const std::string strShown = rGrid.ItemText(vShown[n], i).c_str();
                EXPECT_EQ(rCell.bBold, bTotal && n + 1 == vShown.size());
                if (strShown.empty())
                {
                    EXPECT_EQ(rCell.strValue, "");
                }
                else if (CListSheet::ColumnKind(eList, i) == CSheet::Kind::MONEY)
                {
                    EXPECT_EQ(rCell.cType, 'n');
                    EXPECT_DOUBLE_EQ(std::strtod(rCell.strValue.c_str(), nullptr),
                                     std::strtod(strShown.c_str(), nullptr));
                }
                else if (CListSheet::ColumnKind(eList, i) == CSheet::Kind::DATE)
                {
                    EXPECT_EQ(rCell.cType, 'd');
                    const std::string& strIso = rCell.strValue;
                    EXPECT_EQ(strIso.substr(8, 2) + "/" + strIso.substr(5, 2) + "/" + strIso.substr(2, 2), strShown);
                }
                else
                {
                    EXPECT_EQ(rCell.cType, 's');
                    EXPECT_EQ(rCell.strValue, strShown);
                }
            }
        }
        if (bTotal)
        {
            EXPECT_EQ(oSheet.At(static_cast<int>(oSheet.vRows.size()), 1).strValue, "TOTAL");
        }
    }
}

// "Export Members (all fields)" writes every field of the members shown, as
// a workbook or, by its name, a CSV file that comes back into a new club
// whole (but for the balances, which the balance sheet makes).
TEST_F(SpreadsheetTest, TheMembersGoOutWithEveryFieldAndComeBackWhole)
{
    OpenDemoClub();
    Show(MEMBERS_VIEW);
    EXPECT_TRUE(m_oApp.Menu().IsItemEnabled(ID_VIEWCMD_FULL_EXPORT));
    const std::string strCsv = m_oDir.File("members.csv");
    CRunningApp::AnswerFile(strCsv);
    m_oApp.Run(ID_VIEWCMD_FULL_EXPORT);
    const std::vector<Texts> vRecords = CCsvFileReader::Records(strCsv);
    ASSERT_EQ(static_cast<int>(vRecords.size()), DB().m_oMembers.RowCount() + 1);
    EXPECT_EQ(vRecords[0],
              (Texts{"Forename", "Surname", "Phone #1", "Phone #2", "E-mail", "Address", "Registered", "Senior",
                     "Usual Team", "Usual Position", "Available", "Reason", "Notes", "Balance"}));
    if (m_strMissing.empty())
    {
        const XlsxSheet oSheet = Exported(ID_VIEWCMD_FULL_EXPORT, m_oDir.File("members.xlsx"));
        for (int i = 0; i < static_cast<int>(vRecords[0].size()); ++i)
            EXPECT_EQ(oSheet.At(1, i + 1).strValue, vRecords[0][static_cast<size_t>(i)]);
        EXPECT_EQ(oSheet.vRows.size(), vRecords.size());
    }

    CTBKDB oDemo;
    CDemoClub(oDemo).Build();
    OpenNewClub();
    Show(MEMBERS_VIEW);
    CRunningApp::AnswerFile(strCsv);
    CDialogScript::Queue([](QWidget* hDlg) { Click(hDlg, IDOK); });
    m_oApp.Run(ID_VIEWCMD_CSV_IMPORT);
    ASSERT_EQ(DB().m_oMembers.RowCount(), oDemo.m_oMembers.RowCount());
    for (int n = 0; n < oDemo.m_oMembers.RowCount(); ++n)
    {
        const CRow& rWas = oDemo.m_oMembers.Row(n);
        const CRow* pNow = FindMember(DB(), rWas[CMembers::FORENAME].GetString(), rWas[CMembers::SURNAME].GetString());
        ASSERT_NE(pNow, nullptr) << rWas[CMembers::SURNAME].GetString();
        for (int nColumn = 0; nColumn < oDemo.m_oMembers.ColumnCount(); ++nColumn)
        {
            if (nColumn == CMembers::ID || nColumn == CMembers::BALANCE)
                continue;
            EXPECT_EQ(std::string((*pNow)[nColumn].Format()), std::string(rWas[nColumn].Format()))
                << oDemo.m_oMembers.Column(nColumn).Name();
        }
    }
}

// A report goes out as a workbook with its Total row last, and as CSV
// without it.
TEST_F(SpreadsheetTest, AReportGoesOutWithItsTotalLastOrLeftOut)
{
    OpenDemoClub();
    const CDebtorsReport oReport(DB());
    const int nDebtors = static_cast<int>(oReport.Debtors().Debtors().size());
    ASSERT_GT(nDebtors, 0);
    const std::string strCsv = m_oDir.File("owed.csv");
    const std::string strBook = m_oDir.File("owed.xlsx");
    CDialogScript::Queue([&](QWidget* hDlg) {
        CRunningApp::AnswerFile(strCsv);
        Click(hDlg, IDC_REPORT_CSV);
        CRunningApp::AnswerFile(strBook);
        Click(hDlg, IDC_REPORT_XLSX);
        Click(hDlg, IDCANCEL);
    });
    m_oApp.Run(ID_REPORT_DEBTORS);
    const std::vector<Texts> vRecords = CCsvFileReader::Records(strCsv);
    ASSERT_EQ(static_cast<int>(vRecords.size()), nDebtors + 1);
    for (const Texts& vRecord : vRecords)
        EXPECT_NE(vRecord.at(0), "Total");
    if (!m_strMissing.empty())
        GTEST_SKIP() << m_strMissing;
    const std::vector<XlsxSheet> vSheets = CXlsxReader::Read(strBook);
    ASSERT_EQ(vSheets.size(), 1u);
    const XlsxSheet& rSheet = vSheets[0];
    ASSERT_EQ(static_cast<int>(rSheet.vRows.size()), nDebtors + 3);
    EXPECT_EQ(rSheet.At(nDebtors + 3, 1).strValue, "Total");
    EXPECT_TRUE(rSheet.At(nDebtors + 3, 1).bBold);
    EXPECT_EQ(rSheet.At(nDebtors + 3, 2).cType, 'n');
    EXPECT_DOUBLE_EQ(std::strtod(rSheet.At(nDebtors + 3, 2).strValue.c_str(), nullptr),
                     oReport.Debtors().TotalOwed() / 100.0);
}

// A member list from another program, a title line above its header and a
// column no name is known for: the preview says the title was skipped; the
// column is pointed at a field in its drop-down, the preview shows the
// records again with it, and the choice is kept for the next file with the
// same header, whose preview offers it already.
TEST_F(SpreadsheetTest, AColumnPointedAtAFieldIsKeptForTheNextFileOfThatShape)
{
    Open();
    Show(MEMBERS_VIEW);
    const std::string strFirst = m_oDir.File("squad.csv");
    const std::string strSecond = m_oDir.File("squad2.csv");
    WriteFile(strFirst,
              "Riverside squad 2025/26\r\nFirst name,Last name,Work Mobile,Shirt\r\nNia,Nolan,07700 900999,M\r\n");
    WriteFile(strSecond,
              "Riverside squad 2026/27\r\nFirst name,Last name,Work Mobile,Shirt\r\nOwen,Orr,07700 900888,L\r\n");

    std::string strSummary;
    Texts vBefore, vAfter, vChoices;
    std::vector<std::string> vCells;
    CRunningApp::AnswerFile(strFirst);
    CDialogScript::Queue([&](QWidget* hDlg) {
        strSummary = qobject_cast<QLabel*>(Ctrl(hDlg, IDC_CSV_SUMMARY))->text().toStdString();
        QTreeWidget* pColumns = List(hDlg, IDC_CSV_COLUMNS);
        QTreeWidget* pRows = List(hDlg, IDC_CSV_ROWS);
        vBefore = Headers(pRows);
        EXPECT_EQ(pColumns->itemWidget(pColumns->topLevelItem(0), 1), nullptr);   // a known column
        auto* pMobile = qobject_cast<QComboBox*>(pColumns->itemWidget(pColumns->topLevelItem(2), 1));
        auto* pShirt = qobject_cast<QComboBox*>(pColumns->itemWidget(pColumns->topLevelItem(3), 1));
        ASSERT_NE(pMobile, nullptr);
        ASSERT_NE(pShirt, nullptr);
        EXPECT_EQ(pMobile->currentText(), "(ignore)");
        for (int n = 0; n < pMobile->count(); ++n)
            vChoices.push_back(pMobile->itemText(n).toStdString());
        pMobile->setCurrentIndex(pMobile->findText("Phone #2"));
        vAfter = Headers(pRows);
        for (int n = 0; n < pRows->columnCount(); ++n)
            vCells.push_back(pRows->topLevelItem(0)->text(n).toStdString());
        EXPECT_EQ(pShirt->currentText(), "(ignore)");
        Click(hDlg, IDOK);
    });
    m_oApp.Run(ID_VIEWCMD_CSV_IMPORT);
    EXPECT_NE(strSummary.find("squad.csv: 1 members to import, 0 lines refused."), std::string::npos) << strSummary;
    EXPECT_NE(strSummary.find("Line 1 above the header was skipped."), std::string::npos) << strSummary;
    EXPECT_EQ(vBefore, (Texts{"Line", "Forename", "Surname"}));
    EXPECT_EQ(vAfter, (Texts{"Line", "Forename", "Surname", "Phone #2"}));
    EXPECT_EQ(vCells, (Texts{"3", "Nia", "Nolan", "07700 900999"}));
    ASSERT_FALSE(vChoices.empty());
    EXPECT_EQ(vChoices.front(), "(ignore)");
    EXPECT_NE(std::find(vChoices.begin(), vChoices.end(), "Town"), vChoices.end());
    const CRow* pNia = FindMember(DB(), "Nia", "Nolan");
    ASSERT_NE(pNia, nullptr);
    EXPECT_STREQ((*pNia)[CMembers::ALT_PHONE].GetString(), "07700 900999");

    // Kept in the settings under the header's key.
    CStrArray vKeys, vValues;
    CIniFile(m_oDir.File("Pitchlore.ini").c_str()).ReadSection("CsvColumns", vKeys, vValues);
    ASSERT_EQ(vValues.Size(), 1);
    EXPECT_STREQ(vValues[0].c_str(), "2=Phone #2");

    std::string strOffered;
    CRunningApp::AnswerFile(strSecond);
    CDialogScript::Queue([&](QWidget* hDlg) {
        QTreeWidget* pColumns = List(hDlg, IDC_CSV_COLUMNS);
        auto* pMobile = qobject_cast<QComboBox*>(pColumns->itemWidget(pColumns->topLevelItem(2), 1));
        ASSERT_NE(pMobile, nullptr);
        strOffered = pMobile->currentText().toStdString();
        Click(hDlg, IDOK);
    });
    m_oApp.Run(ID_VIEWCMD_CSV_IMPORT);
    EXPECT_EQ(strOffered, "Phone #2");
    const CRow* pOwen = FindMember(DB(), "Owen", "Orr");
    ASSERT_NE(pOwen, nullptr);
    EXPECT_STREQ((*pOwen)[CMembers::ALT_PHONE].GetString(), "07700 900888");
}
