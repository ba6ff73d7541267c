// Printing the record lists inside the running program: the print dialog
// driven through its controls (ticks, Move Up and Move Down, the printer's
// Select, Preview, OK), the printer set to a PDF file, and the file read back
// with the poppler tools: pages, header lines, columns, their texts and
// where they stand on the page.
#include "../DemoClubViewTest.h"

#include "app/club/ClubFile.h"
#include "app/views/print/ListPrinter.h"
#include "app/views/print/PrintDlg.h"
#include "app/views/print/PrintRsc.h"
#include "sash/core/LocalCalendar.h"
#include "sash/gui/FileDialog.h"
#include "sash/gui/Printer.h"
#include "support/PdfReader.h"
#include "tools/DemoClub.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPrintPreviewWidget>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <regex>

namespace
{
using Lines = std::vector<std::string>;

// The day the lists are printed on.
const CDate PRINT_DAY(15, 9, 2025);
constexpr const char* PRINT_DAY_TEXT = "15/09/2025";

class PrintListTest : public DemoClubViewTest
{
protected:
    void SetUp() override
    {
        DemoClubViewTest::SetUp();
        CLocalCalendar::TestOnlyFixClock(CLocalCalendar::ToTimeValue(CDateTime(PRINT_DAY, CTime(14, 30, 0))));
    }
    void TearDown() override
    {
        CLocalCalendar::TestOnlyFixClock(std::nullopt);
        DemoClubViewTest::TearDown();
    }

    // A printed page's lines between its heading and its footer, once both
    // are seen to be there: the club's name with the day, the list's title,
    // and "Page n of m" at the foot.
    static Lines Body(const Lines& vPage, const std::string& strClub, const std::string& strTitle, int nPage,
                      int nPages)
    {
        if (vPage.size() < 3)
        {
            ADD_FAILURE() << "no heading and footer on page " << nPage + 1;
            return Lines();
        }
        EXPECT_EQ(vPage[0], strClub + " " + PRINT_DAY_TEXT);
        EXPECT_EQ(vPage[1], strTitle);
        EXPECT_EQ(vPage.back(), "Page " + std::to_string(nPage + 1) + " of " + std::to_string(nPages));
        return Lines(vPage.begin() + 2, vPage.end() - 1);
    }
    // The one page of a short list, between its heading and footer.
    Lines OnlyPage(const std::string& strTitle) const
    {
        const std::vector<Lines> vPages = CPdfReader::PageLines(Pdf());
        if (vPages.size() != 1)
        {
            ADD_FAILURE() << vPages.size() << " pages";
            return Lines();
        }
        return Body(vPages[0], CLUB, strTitle, 0, 1);
    }
    // Every page's body, in order, each checked for its heading and footer.
    std::vector<Lines> Bodies(const std::string& strTitle) const
    {
        const std::vector<Lines> vPages = CPdfReader::PageLines(Pdf());
        std::vector<Lines> vBodies;
        for (size_t n = 0; n < vPages.size(); ++n)
            vBodies.push_back(Body(vPages[n], CLUB, strTitle, static_cast<int>(n), static_cast<int>(vPages.size())));
        return vBodies;
    }
    // The name a new club has.
    static constexpr const char* CLUB = "Your Club F.C.";

    std::string Pdf() const { return m_oDir.File("list.pdf"); }
    CPrinter PdfPrinter() const { return CPrinter("PDF", CPrinter::PDF_DRIVER, Pdf().c_str()); }

    static QTreeWidget* ColumnList(QWidget* hDlg) { return qobject_cast<QTreeWidget*>(Ctrl(hDlg, IDC_PRINT_COLUMNS)); }
    // The columns of the dialog's list, top to bottom.
    static Texts Names(QWidget* hDlg)
    {
        Texts vNames;
        QTreeWidget* pList = ColumnList(hDlg);
        for (int n = 0; n < pList->topLevelItemCount(); ++n)
            vNames.push_back(pList->topLevelItem(n)->text(0).toStdString());
        return vNames;
    }
    // "1" for every ticked column, "0" for the others, top to bottom.
    static std::string Ticks(QWidget* hDlg)
    {
        std::string strTicks;
        QTreeWidget* pList = ColumnList(hDlg);
        for (int n = 0; n < pList->topLevelItemCount(); ++n)
            strTicks += pList->topLevelItem(n)->checkState(0) == Qt::Checked ? '1' : '0';
        return strTicks;
    }
    static QTreeWidgetItem* Item(QWidget* hDlg, const char* pszColumn)
    {
        const QList<QTreeWidgetItem*> vFound =
            ColumnList(hDlg)->findItems(QString::fromUtf8(pszColumn), Qt::MatchExactly);
        if (vFound.isEmpty())
        {
            ADD_FAILURE() << "no column " << pszColumn;
            return ColumnList(hDlg)->topLevelItem(0);
        }
        return vFound.front();
    }
    static void Tick(QWidget* hDlg, const char* pszColumn, bool bTicked)
    {
        Item(hDlg, pszColumn)->setCheckState(0, bTicked ? Qt::Checked : Qt::Unchecked);
    }
    static void SelectColumn(QWidget* hDlg, const char* pszColumn)
    {
        ColumnList(hDlg)->setCurrentItem(Item(hDlg, pszColumn));
    }
    static std::string Selected(QWidget* hDlg)
    {
        QTreeWidgetItem* pItem = ColumnList(hDlg)->currentItem();
        return pItem == nullptr ? "(none)" : pItem->text(0).toStdString();
    }
    static std::string Label(QWidget* hDlg, int iID)
    {
        auto* pLabel = qobject_cast<QLabel*>(Ctrl(hDlg, iID));
        return pLabel == nullptr ? "(no label)" : pLabel->text().toStdString();
    }
    // The printer chosen through the dialog's Select.
    void SelectPdf(QWidget* hDlg)
    {
        CUiScript::QueuePrinterAnswer({true, "PDF", CPrinter::PDF_DRIVER, Pdf().c_str()});
        Click(hDlg, IDC_SELECT_PRINTER);
    }

    // Prints the view's list: the print dialog chooses the PDF printer,
    // then fnColumns works on it, then OK.
    void Print(int nView, const std::function<void(QWidget*)>& fnColumns = {})
    {
        Show(nView);
        CDialogScript::Queue([this, fnColumns](QWidget* hDlg) {
            SelectPdf(hDlg);
            if (fnColumns)
                fnColumns(hDlg);
            Click(hDlg, IDOK);
        });
        m_oApp.Run(ID_VIEWCMD_PRINT);
    }

    // Referees enough to fill more than one page of the PDF printer.
    static constexpr int LONG_LIST = 150;

    // The rows a full page holds, as a long list prints them; the club is
    // opened afresh afterwards, without the referees added for it.
    int PrintedRowsPerPage()
    {
        RefereesUpTo(LONG_LIST);
        Print(REFEREES_VIEW);
        const std::vector<Lines> vPages = CPdfReader::PageLines(Pdf());
        std::remove(Pdf().c_str());
        CUiScript::QueueMsgAnswer(IDNO);   // the added referees are not kept
        Open();
        CUiScript::Reset();
        return vPages.size() > 1 ? static_cast<int>(vPages[0].size()) - 4 : 0;   // less heading, header and footer
    }
    // The list's rows as a page's lines read: the cells' texts, one space between.
    Lines ListLines(int nView)
    {
        Lines vLines;
        CListView& rGrid = View(nView).Grid();
        for (int nItem = 0; nItem < rGrid.ItemCount(); ++nItem)
        {
            std::string strLine;
            for (int nColumn = 0; nColumn < rGrid.ColumnCount(); ++nColumn)
                if (const std::string strText = rGrid.ItemText(nItem, nColumn).c_str(); !strText.empty())
                    strLine += (strLine.empty() ? "" : " ") + strText;
            vLines.push_back(strLine);
        }
        return vLines;
    }
    // The page's height in points, as the PDF gives its size ("595 x 842 pts (A4)").
    double PageHeight() const
    {
        const std::string strSize = CPdfReader::Info(Pdf(), "Page size");
        const size_t nBy = strSize.find(" x ");
        return nBy == std::string::npos ? 0.0 : std::stod(strSize.substr(nBy + 3));
    }
    // Referees until there are nCount.
    void RefereesUpTo(int nCount)
    {
        for (int n = DB().m_oReferees.RowCount(); n < nCount; ++n)
        {
            char szName[16];
            std::snprintf(szName, sizeof(szName), "Ref%03d", n);
            Add(DB().m_oReferees, {{CReferees::SURNAME, szName}, {CReferees::FORENAME, "Al"}});
        }
        View(REFEREES_VIEW).OnShow();
    }
    static bool Exists(const std::string& strPath) { return std::ifstream(strPath).good(); }
};

TEST_F(PrintListTest, MembersPrintAsATableUnderTheJobsName)
{
    Open();
    Print(MEMBERS_VIEW);
    ASSERT_TRUE(Exists(Pdf()));
    EXPECT_EQ(CPdfReader::Info(Pdf(), "Title"), "Pitchlore - Members");
    EXPECT_EQ(CPdfReader::Pages(Pdf()), 1);
    // The list's order and its own texts: names surname first, "Yes"/"No",
    // the reason a member is unavailable, money.
    EXPECT_EQ(OnlyPage("Members"), (Lines{
                                       "Name Phone #1 Phone #2 Registered? Senior? Available? \xC2\xA3 Balance",
                                       "adams, Zoe No No Injured 0.00",
                                       "Brown No Yes Unavailable 0.00",
                                       "Smith, Ann 01632 960001 Yes No Yes 0.00",
                                   }));
    // The printer chosen stays the program's printer.
    EXPECT_STREQ(m_oApp.App().Printer().Port(), Pdf().c_str());
}

// Printed to a PDF file in a folder whose name the program's text cannot
// show: the file goes where its path's bytes say, the dialog shows the path
// as the program shows one, and the names print in the order people read
// them.
TEST_F(PrintListTest, AListPrintsIntoAFolderOfAnyNameInTheOrderNamesAreRead)
{
    Open();
    for (const char* pszSurname : {"Whitlock", "Ó Súilleabháin", "Évans"})
        Add(DB().m_oMembers, {{CMembers::SURNAME, pszSurname}});
    View(MEMBERS_VIEW).OnShow();
    const std::string strFolder = m_oDir.File("\xE6\x97\xA5\xE6\x9C\xAC");   // 日本
    ASSERT_TRUE(std::filesystem::create_directory(strFolder));
    const std::string strPdf = strFolder + "/list.pdf";
    std::string strPortShown;
    Show(MEMBERS_VIEW);
    CDialogScript::Queue([&](QWidget* hDlg) {
        CUiScript::QueuePrinterAnswer({true, "PDF", CPrinter::PDF_DRIVER, strPdf.c_str()});
        Click(hDlg, IDC_SELECT_PRINTER);
        strPortShown = Label(hDlg, IDC_PRINTER_PORT);
        Click(hDlg, IDOK);
    });
    m_oApp.Run(ID_VIEWCMD_PRINT);
    EXPECT_EQ(strPortShown, strPdf);   // the folder's name shown as it is
    ASSERT_TRUE(Exists(strPdf));
    const std::vector<Lines> vPages = CPdfReader::PageLines(strPdf);
    ASSERT_EQ(vPages.size(), 1u);
    const Lines vBody = Body(vPages[0], CLUB, "Members", 0, 1);
    const Lines vNames = {"adams, Zoe", "Brown",   "\xC3\x89vans", "\xC3\x93 S\xC3\xBAilleabh\xC3\xA1in",
                          "Smith, Ann", "Whitlock"};
    ASSERT_EQ(vBody.size(), vNames.size() + 1);
    for (size_t n = 0; n < vNames.size(); ++n)
        EXPECT_EQ(vBody[n + 1].rfind(vNames[n], 0), 0u) << vBody[n + 1];
}

// A list the find box narrows prints the rows it shows, and the dialog says
// how many of how many; a pinned row (the TOTAL) prints whatever the find
// box says and is not counted. Cleared, the box lets the whole list print
// again, and the dialog says nothing of it.
TEST_F(PrintListTest, ANarrowedListPrintsTheRowsItShowsAndSaysSo)
{
    struct Case
    {
        int nView;
        const char* pszTitle;
        const char* pszFind;
        const char* pszRange;
        Lines vRows;   // the rows printed below the header line
    };
    const Case aCases[] = {
        {MEMBERS_VIEW, "Members", "smi", "Printing 1 of 3 members", {"Smith, Ann 01632 960001 Yes No Yes 0.00"}},
        {REFEREES_VIEW, "Referees", "adams", "Printing 2 of 3 referees", {"Adams, eve", "Adams, Rob"}},
        {ACCOUNTS_VIEW, "Accounts", "no such account", "Printing 0 of 0 accounts", {"TOTAL 0.00"}},
    };
    Open();
    for (const Case& c : aCases)
    {
        SCOPED_TRACE(c.pszFind);
        Show(c.nView);
        auto* pFind = qobject_cast<QLineEdit*>(View(c.nView).FindBox().Handle());
        ASSERT_NE(pFind, nullptr);
        QTest::keyClicks(pFind, c.pszFind);
        ProcessEvents();
        std::string strRange;
        Print(c.nView, [&strRange](QWidget* hDlg) { strRange = Label(hDlg, IDC_PRINT_RANGE); });
        EXPECT_EQ(strRange, c.pszRange);
        const Lines vBody = OnlyPage(c.pszTitle);
        ASSERT_FALSE(vBody.empty());
        EXPECT_EQ(Lines(vBody.begin() + 1, vBody.end()), c.vRows);
        pFind->clear();
        ProcessEvents();
    }
    std::string strRange = "(not run)";
    Print(MEMBERS_VIEW, [&strRange](QWidget* hDlg) { strRange = Label(hDlg, IDC_PRINT_RANGE); });
    EXPECT_EQ(strRange, "");
    EXPECT_EQ(OnlyPage("Members").size(), 4u) << "the header and every member";
}

TEST_F(PrintListTest, UntickedColumnsAreLeftOutAndMovedOnesKeepTheirTexts)
{
    Open();
    Print(MEMBERS_VIEW, [](QWidget* hDlg) {
        Tick(hDlg, "Phone #1", false);
        Tick(hDlg, "Phone #2", false);
        SelectColumn(hDlg, "Available?");
        for (int n = 0; n < 5; ++n)
            Click(hDlg, IDC_MOVE_UP);
        SelectColumn(hDlg, "Name");
        Click(hDlg, IDC_MOVE_DOWN);
        EXPECT_EQ(Names(hDlg),
                  (Texts{"Available?", "Phone #1", "Name", "Phone #2", "Registered?", "Senior?", "\xC2\xA3 Balance"}));
        EXPECT_EQ(Ticks(hDlg), "1010111") << "the ticks move with their columns";
        EXPECT_EQ(Selected(hDlg), "Name") << "the moved column stays selected";
    });
    EXPECT_EQ(OnlyPage("Members"), (Lines{
                                       "Available? Name Registered? Senior? \xC2\xA3 Balance",
                                       "Injured adams, Zoe No No 0.00",
                                       "Unavailable Brown No Yes 0.00",
                                       "Yes Smith, Ann Yes No 0.00",
                                   }));
    // The view's own column set is untouched: the next print starts afresh.
    Show(MEMBERS_VIEW);
    CDialogScript::Queue([](QWidget* hDlg) {
        EXPECT_EQ(Names(hDlg)[0], "Name");
        EXPECT_EQ(Ticks(hDlg), "1111111");
        Cancel(hDlg);
    });
    m_oApp.Run(ID_VIEWCMD_PRINT);
}

// A long list runs down each page as far as its rows fit: the lowest row of
// a full page ends above the printable bottom (as far above the page's foot
// as the header starts below its head), with no room for another row, and
// the next page goes on with the next item; every row once, in the list's
// order. All of it measured on the printed pages.
TEST_F(PrintListTest, RowsRunDownToThePrintableBottomAndGoOnWithTheNextItem)
{
    Open();
    RefereesUpTo(LONG_LIST);
    Print(REFEREES_VIEW);
    const std::vector<Lines> vPages = CPdfReader::PageLines(Pdf());
    ASSERT_GE(vPages.size(), 2u);
    Lines vPrinted;
    for (const Lines& vLines : Bodies("Referees"))
    {
        ASSERT_FALSE(vLines.empty());
        EXPECT_EQ(vLines[0], "Name Phone #1 Phone #2") << "every page starts with the header";
        vPrinted.insert(vPrinted.end(), vLines.begin() + 1, vLines.end());
    }
    EXPECT_EQ(vPrinted, ListLines(REFEREES_VIEW));

    const double dPageHeight = PageHeight();
    ASSERT_GT(dPageHeight, 500.0);
    const std::vector<PdfWord> vWords = CPdfReader::Words(Pdf());
    for (int nPage = 0; nPage < static_cast<int>(vPages.size()); ++nPage)
    {
        SCOPED_TRACE("page " + std::to_string(nPage + 1));
        std::vector<double> vTops;   // of the page's lines, top to bottom
        double dBottom = 0.0;        // of its lowest row
        for (const PdfWord& rWord : vWords)
            if (rWord.nPage == nPage)
            {
                if (std::none_of(vTops.begin(), vTops.end(), [&](double d) { return std::abs(d - rWord.yMin) < 0.5; }))
                    vTops.push_back(rWord.yMin);
                dBottom = std::max(dBottom, rWord.yMax);
            }
        std::sort(vTops.begin(), vTops.end());
        ASSERT_EQ(vTops.size(), vPages[nPage].size());
        ASSERT_GE(vTops.size(), 5u);   // two heading lines, the header, a row, the footer
        const double dPrintableBottom = dPageHeight - vTops[0];
        const double dStep = vTops[3] - vTops[2];   // from one line of the table to the next
        const double dFooterTop = vTops.back();
        const double dLastRowTop = vTops[vTops.size() - 2];
        EXPECT_LE(dBottom, dPrintableBottom) << "the footer below the printable bottom";
        // The rows end half a line above the footer...
        EXPECT_LE(dLastRowTop + 1.5 * dStep, dFooterTop + 0.5) << "a row too near the footer";
        // ... and a full page has no room for one more.
        if (nPage + 1 < static_cast<int>(vPages.size()))
        {
            EXPECT_GT(dLastRowTop + 2.5 * dStep, dFooterTop - 0.5) << "room left for the next row";
        }
    }
}

TEST_F(PrintListTest, OnePagesWorthOfRowsIsOnePageAndOneMoreIsTwo)
{
    Open();
    const int nRows = PrintedRowsPerPage();
    ASSERT_GT(nRows, 10);
    struct Case
    {
        int nReferees;
        int nPages;
    } aCases[] = {{nRows, 1}, {nRows + 1, 2}, {2 * nRows, 2}, {2 * nRows + 1, 3}};
    for (const Case& c : aCases)
    {
        SCOPED_TRACE(c.nReferees);
        RefereesUpTo(c.nReferees);
        Print(REFEREES_VIEW);
        ASSERT_EQ(CPdfReader::Pages(Pdf()), c.nPages);
        const std::vector<Lines> vPages = Bodies("Referees");
        ASSERT_EQ(static_cast<int>(vPages.size()), c.nPages);
        size_t nPrinted = 0;
        for (const Lines& vLines : vPages)
        {
            ASSERT_FALSE(vLines.empty());
            EXPECT_EQ(vLines[0], "Name Phone #1 Phone #2") << "every page starts with the header";
            nPrinted += vLines.size() - 1;
        }
        EXPECT_EQ(nPrinted, static_cast<size_t>(c.nReferees));
        EXPECT_EQ(vPages[0][1], "Adams, eve") << "in the list's order";
        EXPECT_EQ(static_cast<int>(vPages[0].size()), std::min(c.nReferees, nRows) + 1);
    }
}

// Money stands right-aligned in every printed list, figures under figures:
// each amount ends where its column's header ends, whatever its width, in
// the balance sheet and in the members list alike (whose print columns
// would set it left).
TEST_F(PrintListTest, MoneyIsRightAlignedInEveryList)
{
    struct Case
    {
        int nView;
        const char* pszJob;
        std::vector<const char*> vHeaders;   // the money columns' header words
    };
    const Case aCases[] = {
        {BALSHEET_VIEW, "Pitchlore - Balance Sheet", {"Credit", "Debit", "Balance"}},
        {MEMBERS_VIEW, "Pitchlore - Members", {"Balance"}},
    };
    OpenDemoClub();
    const std::regex rxMoney(R"(-?\d+\.\d\d)");
    for (const Case& c : aCases)
    {
        SCOPED_TRACE(c.pszJob);
        Print(c.nView);
        ASSERT_EQ(CPdfReader::Info(Pdf(), "Title"), c.pszJob);
        const std::vector<PdfWord> vWords = CPdfReader::Words(Pdf());
        // The header line is the third of the page, below the heading's two.
        std::vector<double> vTops;
        for (const PdfWord& rWord : vWords)
            if (rWord.nPage == 0 &&
                std::none_of(vTops.begin(), vTops.end(), [&](double d) { return std::abs(d - rWord.yMin) < 0.5; }))
                vTops.push_back(rWord.yMin);
        std::sort(vTops.begin(), vTops.end());
        ASSERT_GE(vTops.size(), 3u);
        const double yHeader = vTops[2];
        int nAmounts = 0, nPlaced = 0;
        for (const PdfWord& rWord : vWords)
            nAmounts += (rWord.nPage == 0) && std::regex_match(rWord.strText, rxMoney);
        for (const char* pszHeader : c.vHeaders)
        {
            SCOPED_TRACE(pszHeader);
            const auto itHeader = std::find_if(vWords.begin(), vWords.end(), [&](const PdfWord& rWord) {
                return rWord.nPage == 0 && rWord.strText == pszHeader && std::abs(rWord.yMin - yHeader) < 0.5;
            });
            ASSERT_NE(itHeader, vWords.end());
            std::vector<double> vLefts;
            for (const PdfWord& rWord : vWords)
                if ((rWord.nPage == 0) && std::regex_match(rWord.strText, rxMoney) &&
                    (std::abs(rWord.xMax - itHeader->xMax) < 0.5))
                    vLefts.push_back(rWord.xMin);
            nPlaced += static_cast<int>(vLefts.size());
            ASSERT_GE(vLefts.size(), 2u);
            EXPECT_GT(*std::max_element(vLefts.begin(), vLefts.end()) - *std::min_element(vLefts.begin(), vLefts.end()),
                      1.0)
                << "amounts of different widths start at different places";
        }
        EXPECT_GT(nAmounts, 10);
        EXPECT_EQ(nPlaced, nAmounts) << "no amount stands anywhere else";
    }
}

// The TOTAL row is set off: in bold, with a rule across the table above it
// that its own texts leave whole; the rows above it are not.
TEST_F(PrintListTest, TheTotalRowPrintsInBoldUnderARule)
{
    OpenDemoClub();
    Print(BALSHEET_VIEW);
    const std::vector<std::string> vBold = CPdfReader::BoldTexts(Pdf());
    const auto IsBold = [&vBold](const std::string& strStart) {
        return std::any_of(vBold.begin(), vBold.end(),
                           [&strStart](const std::string& strText) { return strText.rfind(strStart, 0) == 0; });
    };
    EXPECT_TRUE(IsBold("TOTAL")) << "bold: " << ::testing::PrintToString(vBold);
    const std::vector<PdfWord> vWords = CPdfReader::Words(Pdf());
    const auto itTotal =
        std::find_if(vWords.begin(), vWords.end(), [](const PdfWord& rWord) { return rWord.strText == "TOTAL"; });
    ASSERT_NE(itTotal, vWords.end());
    // The row above it: the last line that starts before it.
    double dAbove = 0.0;
    for (const PdfWord& rWord : vWords)
        if (rWord.nPage == itTotal->nPage && rWord.yMax < itTotal->yMin)
            dAbove = std::max(dAbove, rWord.yMax);
    for (const PdfWord& rWord : vWords)
    {
        if (rWord.nPage == itTotal->nPage && std::abs(rWord.yMax - dAbove) < 0.5)
        {
            EXPECT_FALSE(IsBold(rWord.strText)) << rWord.strText;
        }
    }
    const std::vector<int> vRules = CPdfReader::Rules(Pdf(), itTotal->nPage);
    const auto itRule = std::find_if(vRules.begin(), vRules.end(),
                                     [&](int y) { return y >= dAbove - 1.0 && y <= itTotal->yMin + 1.0; });
    ASSERT_NE(itRule, vRules.end()) << "no rule between the line above (" << dAbove << ") and the TOTAL ("
                                    << itTotal->yMin << "): " << ::testing::PrintToString(vRules);
    // The TOTAL row's own texts leave the rule whole: it is as thick over
    // each of them as over the row's empty Date cell.
    const auto itDate =
        std::find_if(vWords.begin(), vWords.end(), [](const PdfWord& rWord) { return rWord.strText == "Date"; });
    ASSERT_NE(itDate, vWords.end());
    const double dTop = *itRule - 1.0, dBottom = *itRule + 1.5;
    const int nThick = CPdfReader::DarkDots(Pdf(), itTotal->nPage, itDate->xMin + 1.0, dTop, dBottom);
    EXPECT_GT(nThick, 0);
    int nTexts = 0;
    for (const PdfWord& rWord : vWords)
    {
        if (rWord.nPage == itTotal->nPage && std::abs(rWord.yMax - itTotal->yMax) < 0.5)
        {
            ++nTexts;
            EXPECT_GE(CPdfReader::DarkDots(Pdf(), itTotal->nPage, (rWord.xMin + rWord.xMax) / 2.0, dTop, dBottom),
                      nThick)
                << "the rule is broken over " << rWord.strText;
        }
    }
    EXPECT_GE(nTexts, 4) << "TOTAL and its three amounts";
}

// The page's width goes first to what each column's texts need: with room
// for them all, what is left is shared by the weights; without, a column
// needing less than its weight's share keeps its need and the others share
// the rest by weight. The widths always make up the page.
TEST(ListPrinterShares, ThePageGoesFirstToWhatTheTextsNeed)
{
    using Widths = std::vector<int>;
    EXPECT_EQ(CListPrinter::Shared({50, 100, 30}, {1, 1, 2}, 260), (Widths{70, 120, 70}));
    EXPECT_EQ(CListPrinter::Shared({40, 300, 200}, {1, 1, 1}, 300), (Widths{40, 130, 130}));
    EXPECT_EQ(CListPrinter::Shared({40, 300, 200}, {1, 2, 1}, 300), (Widths{40, 173, 87}));
    // A short column fixed frees room that lets the next keep its need too.
    EXPECT_EQ(CListPrinter::Shared({10, 110, 400}, {1, 1, 1}, 300), (Widths{10, 110, 180}));
    EXPECT_EQ(CListPrinter::Shared({10, 10}, {0, 0}, 40), (Widths{20, 20}));
    EXPECT_EQ(CListPrinter::Shared({}, {}, 100), Widths{});
}

// A name longer than its share of a page too narrow for every text is cut
// inside its cell.
TEST_F(PrintListTest, LongTextIsCutInsideItsCell)
{
    Open();
    Add(DB().m_oMembers, {{CMembers::SURNAME, "WOLSTENHOLME-WORTHINGTON"},
                          {CMembers::FORENAME, "MAXIMILIAN WOLF WOLFGANG"},
                          {CMembers::STD_PHONE, "01632 960002 (home, evenings)"},
                          {CMembers::ALT_PHONE, "07700 900002 (work, weekdays)"}});
    View(MEMBERS_VIEW).OnShow();
    Print(MEMBERS_VIEW);
    // The name's words and then the phone's on the member's line.
    const std::vector<PdfWord> vWords = CPdfReader::Words(Pdf());
    const auto itFirst = std::find_if(vWords.begin(), vWords.end(),
                                      [](const PdfWord& rWord) { return rWord.strText.rfind("WOLSTENHOLME", 0) == 0; });
    ASSERT_NE(itFirst, vWords.end());
    const auto itPhone =
        std::find_if(itFirst, vWords.end(), [](const PdfWord& rWord) { return rWord.strText == "01632"; });
    ASSERT_NE(itPhone, vWords.end());
    ASSERT_NE(itPhone, itFirst);
    EXPECT_NEAR(itPhone->yMin, itFirst->yMin, 0.5) << "one line";
    for (auto it = itFirst; it != itPhone; ++it)
        EXPECT_LT(it->xMax, itPhone->xMin) << it->strText << " stays out of the phone's cell";
    const std::string strLast = std::prev(itPhone)->strText;
    const std::string strEllipsis = "\xE2\x80\xA6";
    ASSERT_GT(strLast.size(), strEllipsis.size());
    EXPECT_EQ(strLast.substr(strLast.size() - strEllipsis.size()), strEllipsis) << strLast;
    EXPECT_EQ(CPdfReader::Text(Pdf()).find("WOLFGANG"), std::string::npos);
}

TEST_F(PrintListTest, OpponentsStartWithTheSecondPhoneUnticked)
{
    Open();
    Print(OPPONENTS_VIEW, [](QWidget* hDlg) {
        EXPECT_EQ(Names(hDlg), (Texts{"Name", "Ground", "Secretary", "Phone #1", "Phone #2"}));
        EXPECT_EQ(Ticks(hDlg), "11110");
    });
    EXPECT_EQ(OnlyPage("Opponents"), (Lines{"Name Ground Secretary Phone #1", "athletic", "Rovers Hill, Jo"}));
}

TEST_F(PrintListTest, DialogShowsItsListAndPrinter)
{
    Open();
    Show(FIXTURES_VIEW);
    m_oApp.App().Printer() = CPrinter("Office", "CUPS", "Back room");
    CDialogScript::Queue([this](QWidget* hDlg) {
        EXPECT_EQ(hDlg->windowTitle().toStdString(), "Print Fixtures");
        EXPECT_EQ(Label(hDlg, IDC_PRINTER_NAME), "Office");
        EXPECT_EQ(Label(hDlg, IDC_PRINTER_PORT), "Back room");
        EXPECT_EQ(Names(hDlg), (Texts{"Date", "Type", "Home Team", "Result", "Away Team", "Referee", "Team Sheet"}));
        EXPECT_EQ(Selected(hDlg), "Date");
        // A cancelled choice keeps the printer; a confirmed one shows.
        CUiScript::QueuePrinterAnswer({false, "", "", ""});
        Click(hDlg, IDC_SELECT_PRINTER);
        EXPECT_EQ(Label(hDlg, IDC_PRINTER_NAME), "Office");
        SelectPdf(hDlg);
        EXPECT_EQ(Label(hDlg, IDC_PRINTER_NAME), "PDF");
        EXPECT_EQ(Label(hDlg, IDC_PRINTER_PORT), Pdf());
        Cancel(hDlg);
    });
    m_oApp.Run(ID_VIEWCMD_PRINT);
    EXPECT_FALSE(Exists(Pdf())) << "Cancel prints nothing";
}

TEST_F(PrintListTest, MovingPastEitherEndDoesNothing)
{
    Open();
    Show(REFEREES_VIEW);
    CDialogScript::Queue([](QWidget* hDlg) {
        const Texts vStart = Names(hDlg);
        Click(hDlg, IDC_MOVE_UP);
        EXPECT_EQ(Names(hDlg), vStart);
        EXPECT_EQ(Selected(hDlg), "Name");
        SelectColumn(hDlg, "Phone #2");
        Click(hDlg, IDC_MOVE_DOWN);
        EXPECT_EQ(Names(hDlg), vStart);
        EXPECT_EQ(Selected(hDlg), "Phone #2");
        Cancel(hDlg);
    });
    m_oApp.Run(ID_VIEWCMD_PRINT);
}

// Without a printer OK prints at once to a PDF file, which it asks for,
// proposing "<club> members.pdf" in the club's folder; the program's printer
// stays none, so the next print asks again. Without a ticked column OK is
// refused, the user's ticks kept as they were.
TEST_F(PrintListTest, OkWithoutAPrinterAsksForAPdfFileAndWithoutAColumnRefuses)
{
    Open();
    Show(MEMBERS_VIEW);
    m_oApp.App().Printer() = CPrinter("", "", "");
    CDialogScript::Queue([](QWidget* hDlg) {
        EXPECT_EQ(Label(hDlg, IDC_PRINTER_NAME), CPrintDlg::NO_PRINTER_NAME);
        EXPECT_EQ(Label(hDlg, IDC_PRINTER_PORT), CPrintDlg::NO_PRINTER_PORT);
        Click(hDlg, IDOK);
    });
    CFileDialog::QueueAnswer({true, ""});   // Save on the name proposed
    m_oApp.Run(ID_VIEWCMD_PRINT);
    const std::string strProposed = m_oDir.File(std::string(CLUB) + " members.pdf");
    EXPECT_EQ(std::string(CFileDialog::LastStart()), strProposed);
    EXPECT_TRUE(Exists(strProposed));
    EXPECT_EQ(CPdfReader::Info(strProposed, "Title"), "Pitchlore - Members");
    EXPECT_TRUE(Messages().empty());
    EXPECT_TRUE(m_oApp.App().Printer().None());

    CDialogScript::Queue([](QWidget* hDlg) {
        for (const std::string& strName : Names(hDlg))
            Tick(hDlg, strName.c_str(), false);
        CUiScript::QueueMsgAnswer(IDOK);
        Click(hDlg, IDOK);
        EXPECT_EQ(Messages(), (std::vector<std::string>{"You must include at least one column."}));
        EXPECT_EQ(Ticks(hDlg), "0000000");
        EXPECT_TRUE(hDlg->isVisible());
        Cancel(hDlg);
    });
    m_oApp.Run(ID_VIEWCMD_PRINT);
    EXPECT_EQ(CFileDialog::PendingAnswers(), 0);
}

// The name proposed holds the club's name as the file system spells it,
// which the heading prints as written; a club without a name of its own is
// named by its file.
TEST_F(PrintListTest, TheNameProposedSpellsTheClubAsTheFileSystemDoes)
{
    Open();
    m_oApp.App().Printer() = CPrinter("", "", "");
    DB().m_oClubDetails.Row(0)[CClubDetails::NAME] = "Zoë FC";
    Show(MEMBERS_VIEW);
    CDialogScript::Queue([](QWidget* hDlg) { Click(hDlg, IDOK); });
    CFileDialog::QueueAnswer({true, ""});
    m_oApp.Run(ID_VIEWCMD_PRINT);
    const std::string strZoe = m_oDir.File("Zoë FC members.pdf");
    EXPECT_EQ(std::string(CFileDialog::LastStart()), strZoe);
    ASSERT_TRUE(Exists(strZoe));
    const std::vector<Lines> vPages = CPdfReader::PageLines(strZoe);
    ASSERT_FALSE(vPages.empty());
    ASSERT_FALSE(vPages[0].empty());
    EXPECT_EQ(vPages[0][0], std::string("Zoë FC ") + PRINT_DAY_TEXT);

    const std::string strLodz = m_oDir.File("Łódź.tbk");
    DB().m_oClubDetails.Row(0)[CClubDetails::NAME] = "";
    CFileDialog::QueueAnswer({true, strLodz.c_str()});
    ASSERT_TRUE(m_oApp.Cmds().FileSaveAs());
    Show(MEMBERS_VIEW);
    CDialogScript::Queue([](QWidget* hDlg) { Click(hDlg, IDOK); });
    CFileDialog::QueueAnswer({true, ""});
    m_oApp.Run(ID_VIEWCMD_PRINT);
    const std::string strProposed = m_oDir.File("Łódź members.pdf");
    EXPECT_EQ(std::string(CFileDialog::LastStart()), strProposed);
    EXPECT_TRUE(Exists(strProposed));
    EXPECT_TRUE(Messages().empty());
}

TEST_F(PrintListTest, PrintThatFailsSaysSo)
{
    Open();
    Show(REFEREES_VIEW);
    const std::string strNowhere = m_oDir.File("missing/list.pdf");
    CDialogScript::Queue([&strNowhere](QWidget* hDlg) {
        CUiScript::QueuePrinterAnswer({true, "PDF", CPrinter::PDF_DRIVER, strNowhere.c_str()});
        Click(hDlg, IDC_SELECT_PRINTER);
        Click(hDlg, IDOK);
    });
    CUiScript::QueueMsgAnswer(IDOK);
    m_oApp.Run(ID_VIEWCMD_PRINT);
    EXPECT_EQ(Messages(), (std::vector<std::string>{"The list could not be printed on:\n\n" + strNowhere}));
    EXPECT_FALSE(Exists(strNowhere));
}

TEST_F(PrintListTest, PreviewShowsThePagesAsTheyWillPrint)
{
    Open();
    const int nRows = PrintedRowsPerPage();
    RefereesUpTo(nRows + 1);
    Show(REFEREES_VIEW);
    int nPreviewPages = -1;
    std::string strPreviewTitle;
    CDialogScript::Queue([&](QWidget* hDlg) {
        SelectPdf(hDlg);
        CDialogScript::Queue([&](QWidget* hPreview) {
            strPreviewTitle = hPreview->windowTitle().toStdString();
            if (auto* pPages = hPreview->findChild<QPrintPreviewWidget*>())
                nPreviewPages = pPages->pageCount();
            qobject_cast<QDialog*>(hPreview)->reject();
        });
        Click(hDlg, IDC_PREVIEW);
        EXPECT_TRUE(hDlg->isVisible()) << "the print dialog stays open";
        Cancel(hDlg);
    });
    m_oApp.Run(ID_VIEWCMD_PRINT);
    EXPECT_EQ(nPreviewPages, 2);
    EXPECT_EQ(strPreviewTitle, "Pitchlore - Referees");
    EXPECT_FALSE(Exists(Pdf())) << "a preview prints nothing";
}
}   // namespace
