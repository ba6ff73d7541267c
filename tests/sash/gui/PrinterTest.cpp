/*
 * Prints small documents to PDF files in a temporary folder and reads them back with pdftotext,
 * pdfinfo or CPdfReader to check what reached which page. A document runs Start, then StartPage
 * and EndPage around each page's text, then End; Print does the whole of this for a CPrintDoc,
 * which lays out in Paginate and then draws page by page. Dialogs do not wait for a user: a test
 * queues its answers before the call that opens one. Other tests cover aborted, unwritable and
 * unfinished documents, choosing a printer, page orientation and the preview.
 */
#include "sash/gui/Printer.h"
#include "sash/gui/DialogScript.h"
#include "sash/gui/FileDialog.h"
#include "sash/gui/PageHeading.h"
#include "sash/gui/PrintDoc.h"
#include "sash/gui/PrintPreview.h"
#include "sash/gui/PrinterDC.h"
#include "sash/gui/UiScript.h"
#include "sash/gui/Wnd.h"

#include "support/FolderNames.h"
#include "support/PdfReader.h"
#include "support/QtApp.h"
#include "support/ReportCapture.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace
{
// Queued answers live outside the tests, so TearDown clears them; one left over could otherwise
// answer a dialog of the next test.
class PrinterTest : public testing::Test
{
protected:
    void SetUp() override { QtApp(); }
    void TearDown() override
    {
        CUiScript::Reset();
        CDialogScript::Reset();
    }

    CTempDir m_oDir;   // where the PDF files go
};

bool FileExists(const std::string& strPath)
{
    struct stat oStat;
    return stat(strPath.c_str(), &oStat) == 0;
}

// The text of a PDF file, pages separated by form feeds.
std::string PdfText(const std::string& strPdf)
{
    // The tool writes a text file beside the PDF, which is then read whole. If it cannot run, the
    // returned message holds none of the texts looked for, so a test that searches for them fails.
    const std::string strText = strPdf + ".txt";
    const std::string strCommand = "pdftotext -layout '" + strPdf + "' '" + strText + "'";
    if (std::system(strCommand.c_str()) != 0)
        return "pdftotext failed";
    std::ifstream oFile(strText);
    std::stringstream oContent;
    oContent << oFile.rdbuf();
    return oContent.str();
}

int Count(const std::string& strText, char cChar)
{
    int n = 0;
    for (const char c : strText)
        n += c == cChar;
    return n;
}
}   // namespace

TEST_F(PrinterTest, LinesPrintedToAPdfFileArriveOnTheirPages)
{
    const std::string strPdf = m_oDir.File("members.pdf");
    CPrinterDC oDC(CPrinter("PDF", CPrinter::PDF_DRIVER, strPdf.c_str()));
    const CRect rcPage = oDC.PageRect();
    const CRect rcPrintable = oDC.PrintableRect();
    // The line height sets the distance between the lines below, so it has to be measurable before
    // Start.
    const int nLine = oDC.TextExtent("Wy").cy;
    ASSERT_GT(nLine, 0) << "text is measured before the document starts";
    EXPECT_GT(rcPage.Width(), 0);
    EXPECT_EQ(rcPage.TopLeft(), CPoint());
    EXPECT_EQ(rcPrintable.left - rcPage.left, rcPage.right - rcPrintable.right);
    EXPECT_EQ(rcPrintable.top - rcPage.top, rcPage.bottom - rcPrintable.bottom);

    ASSERT_TRUE(oDC.Start("Members"));
    ASSERT_TRUE(oDC.StartPage());
    oDC.TextOut(rcPrintable.left, rcPrintable.top, "Name");
    oDC.TextOut(rcPrintable.left, rcPrintable.top + nLine, "Smith, John");
    oDC.TextOut(rcPrintable.left, rcPrintable.top + 2 * nLine, "Balance £12.50, Łukasz Wiśniewski");
    EXPECT_TRUE(oDC.EndPage());
    ASSERT_TRUE(oDC.StartPage());
    oDC.TextOut(rcPrintable.left, rcPrintable.top, "Jones, Ann");
    EXPECT_TRUE(oDC.EndPage());
    EXPECT_EQ(oDC.Pages(), 2);
    EXPECT_TRUE(oDC.End());

    const std::string strText = PdfText(strPdf);
    EXPECT_NE(strText.find("Smith, John"), std::string::npos) << strText;
    EXPECT_NE(strText.find("Balance £12.50, Łukasz Wiśniewski"), std::string::npos) << strText;
    // pdftotext ends each page with a form feed, the last one too, so the first marks the end of
    // page one and two pages give a count of two.
    const size_t nPageBreak = strText.find('\f');
    ASSERT_NE(nPageBreak, std::string::npos);
    EXPECT_LT(strText.find("Name"), nPageBreak);
    EXPECT_GT(strText.find("Jones, Ann"), nPageBreak);
    EXPECT_EQ(Count(strText, '\f'), 2) << "two pages";
}

// A PDF file's path is the file system's bytes: the file goes where they say,
// and the port shows them decoded.
TEST_F(PrinterTest, APdfFileIsPrintedIntoAFolderOfAnyName)
{
    for (const FolderName& rFolder : FOLDER_NAMES)
    {
        SCOPED_TRACE(rFolder.pszTest);
        const std::string strFolder = m_oDir.File(rFolder.pszName);
        ASSERT_EQ(mkdir(strFolder.c_str(), 0755), 0);
        const std::string strPdf = strFolder + "/" + rFolder.pszName + ".pdf";
        const CPrinter oPrinter("PDF", CPrinter::PDF_DRIVER, strPdf.c_str());
        // The port is text for showing: where a name's bytes and its display form differ, it is
        // not the path of the file, so the PDF is read back through strPdf.
        EXPECT_EQ(std::string(oPrinter.Port()),
                  m_oDir.Path() + "/" + rFolder.pszDisplay + "/" + rFolder.pszDisplay + ".pdf");
        CPrinterDC oDC(oPrinter);
        ASSERT_TRUE(oDC.Start("Members"));
        ASSERT_TRUE(oDC.StartPage());
        oDC.TextOut(oDC.PrintableRect().left, oDC.PrintableRect().top, "Smith, John");
        EXPECT_TRUE(oDC.EndPage());
        EXPECT_TRUE(oDC.End());
        EXPECT_NE(PdfText(strPdf).find("Smith, John"), std::string::npos);
    }
}

TEST_F(PrinterTest, AbortedDocumentLeavesNoFile)
{
    const std::string strPdf = m_oDir.File("aborted.pdf");
    {
        // The scope ends the context before the file is looked for. Without Abort the same ending
        // would finish the document and keep the file, as a later test shows.
        CPrinterDC oDC(CPrinter("PDF", CPrinter::PDF_DRIVER, strPdf.c_str()));
        ASSERT_TRUE(oDC.Start("Aborted"));
        ASSERT_TRUE(oDC.StartPage());
        oDC.TextOut(0, 0, "half a page");
        oDC.Abort();
    }
    EXPECT_FALSE(FileExists(strPdf));
}

TEST_F(PrinterTest, AbortOnADeviceOfSomeoneElseLeavesItsFileToItsOwner)
{
    const std::string strPdf = m_oDir.File("theirs.pdf");
    QPrinter oTheirs(QPrinter::HighResolution);
    oTheirs.setOutputFormat(QPrinter::PdfFormat);
    oTheirs.setOutputFileName(QString::fromStdString(strPdf));
    {
        // The context is built on a QPrinter that the test owns, not on a CPrinter as above. There
        // Abort leaves no file behind; here the file has to stay.
        CPrinterDC oDC(oTheirs);
        ASSERT_TRUE(oDC.Start("Theirs"));
        ASSERT_TRUE(oDC.StartPage());
        oDC.Abort();
    }
    EXPECT_TRUE(FileExists(strPdf));
}

TEST_F(PrinterTest, DocumentThatCannotBeWrittenDoesNotStart)
{
    SKIP_WITHOUT_CHECKS();
    const std::string strPdf = m_oDir.File("missing/dir/out.pdf");
    CPrinterDC oDC(CPrinter("PDF", CPrinter::PDF_DRIVER, strPdf.c_str()));
    EXPECT_FALSE(oDC.Start("Nowhere"));
    // Set up only after Start has failed, so the report it catches is the one from StartPage,
    // which needs a document that was started.
    CReportCapture oCapture;
    EXPECT_FALSE(oDC.StartPage());
    EXPECT_TRUE(oCapture.Failed("m_bStarted"));
}

TEST_F(PrinterTest, DocumentLeftOpenIsEndedWithItsContext)
{
    const std::string strPdf = m_oDir.File("open.pdf");
    {
        CPrinterDC oDC(CPrinter("PDF", CPrinter::PDF_DRIVER, strPdf.c_str()));
        ASSERT_TRUE(oDC.Start("Open"));
        ASSERT_TRUE(oDC.StartPage());
        oDC.TextOut(0, 0, "kept");
    }
    // Neither EndPage nor End was called, so the context has to finish the document as it is
    // destroyed, before the file is read here.
    EXPECT_NE(PdfText(strPdf).find("kept"), std::string::npos);
}

TEST_F(PrinterTest, NoConfiguredPrinterGivesThreeEmptyTexts)
{
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        GTEST_SKIP() << "this machine has a printer";
    const CPrinter oPrinter;
    EXPECT_TRUE(oPrinter.Device().Empty());
    EXPECT_TRUE(oPrinter.Driver().Empty());
    EXPECT_TRUE(oPrinter.Port().Empty());
}

TEST_F(PrinterTest, SelectTakesTheScriptedChoiceOrKeepsThePrinter)
{
    CPrinter oPrinter("Office", "CUPS", "Back room");
    const CWnd oNoParent;
    // The first field says whether the dialog was confirmed. A refusal leaves the printer as it
    // was, a confirmation replaces its texts.
    CUiScript::QueuePrinterAnswer({false, "", "", ""});
    EXPECT_FALSE(oPrinter.Select(oNoParent));
    EXPECT_STREQ(oPrinter.Device(), "Office");
    EXPECT_STREQ(oPrinter.Port(), "Back room");

    CUiScript::QueuePrinterAnswer({true, "PDF", CPrinter::PDF_DRIVER, "/tmp/list.pdf"});
    EXPECT_TRUE(oPrinter.Select(oNoParent));
    EXPECT_STREQ(oPrinter.Device(), "PDF");
    EXPECT_TRUE(oPrinter.IsPdf());
    EXPECT_STREQ(oPrinter.Port(), "/tmp/list.pdf");
    EXPECT_EQ(CUiScript::PendingPrinterAnswers(), 0);
}

// Without a printer, printing asks for a PDF file (proposing one), which
// becomes the printer; a printer named already is used without a question.
TEST_F(PrinterTest, ReadyAsksForAPdfFileOnlyWhenThereIsNoPrinter)
{
    const CWnd oNoParent;
    // TearDown does not clear the file dialog's answers, so the test starts by doing it.
    CFileDialog::ResetAnswers();
    const std::string strProposed = m_oDir.File("Rovers members.pdf");

    CPrinter oOffice("Office", "CUPS", "Back room");
    EXPECT_TRUE(oOffice.Ready(oNoParent, strProposed.c_str()));
    EXPECT_STREQ(oOffice.Device(), "Office");

    CPrinter oNone("", "", "");
    EXPECT_TRUE(oNone.None());
    CFileDialog::QueueAnswer({false, ""});
    EXPECT_FALSE(oNone.Ready(oNoParent, strProposed.c_str()));
    EXPECT_TRUE(oNone.None());

    CFileDialog::QueueAnswer({true, ""});   // Save on the name proposed
    EXPECT_TRUE(oNone.Ready(oNoParent, strProposed.c_str()));
    EXPECT_TRUE(oNone.IsPdf());
    EXPECT_EQ(std::string(oNone.Port()), strProposed);
    EXPECT_EQ(std::string(CFileDialog::LastStart()), strProposed);

    // A file that is there is replaced only on Yes.
    std::ofstream(strProposed) << "old";
    // The stream above is a temporary that closes at the end of its statement, so the file exists
    // before Ready looks. This time the file dialog is confirmed, but No to the overwrite question
    // makes Ready fail and the printer stay empty.
    CPrinter oAgain("", "", "");
    CFileDialog::QueueAnswer({true, ""});
    CUiScript::QueueMsgAnswer(IDNO);
    EXPECT_FALSE(oAgain.Ready(oNoParent, strProposed.c_str()));
    EXPECT_TRUE(oAgain.None());
    // Stops here unless exactly one message came, as the next line reads it.
    ASSERT_EQ(CUiScript::Messages().size(), 1u);
    EXPECT_EQ(std::string(CUiScript::Messages()[0].strText),
              "The file already exists:\n\n" + strProposed + "\n\nOverwrite?");
    EXPECT_EQ(CFileDialog::PendingAnswers(), 0);
}

namespace
{
// A document of nPages pages, "Page 1" ... at the top left of each, that
// records what the printer asked of it.
class CPagesDoc : public CPrintDoc
{
public:
    CPagesDoc(int nPages, bool bLandscape) : m_nPages(nPages), m_bLandscape(bLandscape) {}

    bool Landscape(const CDC& /*rDC*/, const CRect& rcPage) override
    {
        m_rcAsked = rcPage;
        return m_bLandscape;
    }
    // Keeps the rectangle for DrawPage, which places its text by it, so pagination has to run
    // before the first page is drawn.
    int Paginate(const CDC& /*rDC*/, const CRect& rcPage) override
    {
        m_rcLaidOut = rcPage;
        return m_nPages;
    }
    // Page numbers start at 0 here and at 1 on paper: page 0 draws "Page 1".
    void DrawPage(CDC& rDC, int nPage) override
    {
        m_vDrawn.push_back(nPage);
        rDC.TextOut(m_rcLaidOut.left, m_rcLaidOut.top, ("Page " + std::to_string(nPage + 1)).c_str());
    }

    int m_nPages;
    bool m_bLandscape;
    // The rectangle handed to Landscape, while the page is still upright; m_rcLaidOut is the one
    // Paginate got.
    CRect m_rcAsked;
    CRect m_rcLaidOut;
    std::vector<int> m_vDrawn;
};

std::string PdfInfo(const std::string& strPdf)
{
    const std::string strInfo = strPdf + ".info";
    if (std::system(("pdfinfo '" + strPdf + "' > '" + strInfo + "'").c_str()) != 0)
        return "pdfinfo failed";
    std::ifstream oFile(strInfo);
    std::stringstream oContent;
    oContent << oFile.rdbuf();
    return oContent.str();
}
}   // namespace

TEST_F(PrinterTest, DocumentPrintsEveryPageInOrderOnThePrintableRectangle)
{
    const std::string strPdf = m_oDir.File("doc.pdf");
    CPagesDoc oDoc(3, false);
    CPrinterDC oDC(CPrinter("PDF", CPrinter::PDF_DRIVER, strPdf.c_str()));
    const CRect rcPrintable = oDC.PrintableRect();
    ASSERT_TRUE(oDC.Print("Three pages", oDoc));
    EXPECT_EQ(oDC.Pages(), 3);
    EXPECT_EQ(oDoc.m_rcLaidOut, rcPrintable);
    EXPECT_EQ(oDoc.m_vDrawn, (std::vector<int>{0, 1, 2}));
    const std::string strText = PdfText(strPdf);
    EXPECT_LT(strText.find("Page 1"), strText.find('\f'));
    EXPECT_LT(strText.find("Page 2"), strText.find("Page 3"));
    EXPECT_EQ(Count(strText, '\f'), 3);
    EXPECT_NE(PdfInfo(strPdf).find("Three pages"), std::string::npos) << "the job's name is the document's title";
}

namespace
{
// Pages under a heading, each body holding a line at its top.
class CHeadedDoc : public CPrintDoc
{
public:
    explicit CHeadedDoc(int nPages) : m_nPages(nPages), m_oHeading("Kirkby Rovers", "Members", "02/01/2027") {}

    // Works out the body as the part of the page that the heading leaves free. Both rectangles are
    // kept, because DrawPage gives the full page to the heading and the body's corner to the text.
    int Paginate(const CDC& rDC, const CRect& rcPage) override
    {
        m_rcPage = rcPage;
        m_rcBody = m_oHeading.Body(rDC, rcPage);
        return m_nPages;
    }
    void DrawPage(CDC& rDC, int nPage) override
    {
        // Takes the page's number from 0 and the count of all pages, so page 0 of 2 is marked
        // "Page 1 of 2".
        m_oHeading.Draw(rDC, m_rcPage, nPage, m_nPages);
        rDC.TextOut(m_rcBody.left, m_rcBody.top, "Body");
    }

    int m_nPages;
    CPageHeading m_oHeading;
    CRect m_rcPage, m_rcBody;
};
}   // namespace

// Every page carries the owner, the title and the date above its body and
// "Page n of m" below it; the date sits at the page's right edge.
TEST_F(PrinterTest, EveryPageHasTheHeadingAndItsNumberOfAll)
{
    const std::string strPdf = m_oDir.File("headed.pdf");
    CHeadedDoc oDoc(2);
    CPrinterDC oDC(CPrinter("PDF", CPrinter::PDF_DRIVER, strPdf.c_str()));
    ASSERT_TRUE(oDC.Print("Members", oDoc));
    EXPECT_LT(oDoc.m_rcPage.top, oDoc.m_rcBody.top);
    EXPECT_GT(oDoc.m_rcPage.bottom, oDoc.m_rcBody.bottom);
    const std::vector<std::vector<std::string>> vPages = CPdfReader::PageLines(strPdf);
    ASSERT_EQ(vPages.size(), 2u);
    for (int nPage = 0; nPage < 2; ++nPage)
    {
        SCOPED_TRACE(nPage);
        const std::vector<std::string>& vLines = vPages[static_cast<size_t>(nPage)];
        // Five texts make four lines, because the owner and the date stand side by side on the
        // first one.
        ASSERT_EQ(vLines.size(), 4u);
        EXPECT_EQ(vLines[0], "Kirkby Rovers 02/01/2027");
        EXPECT_EQ(vLines[1], "Members");
        EXPECT_EQ(vLines[2], "Body");
        EXPECT_EQ(vLines[3], "Page " + std::to_string(nPage + 1) + " of 2");
    }
    // The owner starts at the body's left, the date ends at its right, and
    // the page's number is centred between them, as is "Body" left-aligned.
    double xOwner = -1, xDateEnd = -1, xPageStart = -1, xPageEnd = -1, xBody = -1;
    // Only the first page is measured. A word that is not found leaves its position at -1. The "2"
    // can only be the end of "Page 1 of 2", since the date is one word and is compared whole.
    for (const PdfWord& rWord : CPdfReader::Words(strPdf))
        if (rWord.nPage == 0)
        {
            if (rWord.strText == "Kirkby")
                xOwner = rWord.xMin;
            else if (rWord.strText == "02/01/2027")
                xDateEnd = rWord.xMax;
            else if (rWord.strText == "Page")
                xPageStart = rWord.xMin;
            else if (rWord.strText == "2")
                xPageEnd = rWord.xMax;
            else if (rWord.strText == "Body")
                xBody = rWord.xMin;
        }
    EXPECT_NEAR(xOwner, xBody, 1.0);
    EXPECT_GT(xDateEnd, 500.0) << "at the right of an A4 page";
    EXPECT_NEAR((xPageStart + xPageEnd) / 2, (xOwner + xDateEnd) / 2, 2.0);
}

TEST_F(PrinterTest, DocumentAskingForLandscapeIsTurnedSideways)
{
    for (const bool bLandscape : {false, true})
    {
        SCOPED_TRACE(bLandscape);
        const std::string strPdf = m_oDir.File(bLandscape ? "wide.pdf" : "tall.pdf");
        CPagesDoc oDoc(1, bLandscape);
        CPrinterDC oDC(CPrinter("PDF", CPrinter::PDF_DRIVER, strPdf.c_str()));
        // Asks the document with the page upright and turns the device if it says so. This comes
        // before Print, so Paginate already gets the turned rectangle: wider than high for
        // landscape.
        oDC.Orient(oDoc);
        EXPECT_LT(oDoc.m_rcAsked.Width(), oDoc.m_rcAsked.Height()) << "asked with the page upright";
        ASSERT_TRUE(oDC.Print("Turned", oDoc));
        EXPECT_EQ(oDoc.m_rcLaidOut.Width() > oDoc.m_rcLaidOut.Height(), bLandscape);
        // pdfinfo gives the size in points, in which an upright A4 page is 595 x 842.
        const std::string strInfo = PdfInfo(strPdf);
        EXPECT_NE(strInfo.find(bLandscape ? "842 x 595" : "595 x 842"), std::string::npos) << strInfo;
    }
}

TEST_F(PrinterTest, DocumentThatCannotStartDrawsNothing)
{
    CPagesDoc oDoc(2, false);
    CPrinterDC oDC(CPrinter("PDF", CPrinter::PDF_DRIVER, m_oDir.File("missing/dir/doc.pdf").c_str()));
    EXPECT_FALSE(oDC.Print("Nowhere", oDoc));
    // Pages are drawn only once the document has started, so with no folder to write to the list
    // stays empty.
    EXPECT_TRUE(oDoc.m_vDrawn.empty());
}

TEST_F(PrinterTest, PreviewShowsTheDocumentsPagesAndPrintsNothing)
{
    const std::string strPdf = m_oDir.File("preview.pdf");
    CPagesDoc oDoc(3, false);
    // Stays -1 if no preview widget is found, which tells that apart from a preview with no pages.
    int nShown = -1;
    std::string strTitle;
    // Queued before Show, because Show comes back only when the preview is closed, and it is this
    // function that closes it. The captured locals are still alive then, as it runs inside Show.
    CDialogScript::Queue([&](QWidget* hPreview) {
        strTitle = hPreview->windowTitle().toStdString();
        if (auto* pPages = hPreview->findChild<QPrintPreviewWidget*>())
            nShown = pPages->pageCount();
        hPreview->close();
    });
    const CWnd oNoParent;
    CPrintPreview::Show(oNoParent, CPrinter("PDF", CPrinter::PDF_DRIVER, strPdf.c_str()), "Pitchlore - Members", oDoc);
    EXPECT_EQ(CDialogScript::Pending(), 0);
    EXPECT_EQ(nShown, 3);
    EXPECT_EQ(strTitle, "Pitchlore - Members");
    // At least three, not exactly: a preview may draw a page more than once.
    EXPECT_GE(oDoc.m_vDrawn.size(), 3u) << "the preview draws through the document";
    EXPECT_FALSE(FileExists(strPdf));
}
