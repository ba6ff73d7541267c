#include "sash/gui/Printer.h"
#include "sash/gui/PrinterDC.h"
#include "sash/gui/UiScript.h"
#include "sash/gui/Wnd.h"

#include "support/ReportCapture.h"
#include "support/QtApp.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <QPrinterInfo>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
class PrinterTest : public testing::Test
{
protected:
    void SetUp() override { QtApp(); }
    void TearDown() override { CUiScript::Reset(); }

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
}  // namespace

TEST_F(PrinterTest, LinesPrintedToAPdfFileArriveOnTheirPages)
{
    const std::string strPdf = m_oDir.File("members.pdf");
    CPrinterDC oDC(CPrinter("PDF", CPrinter::PDF_DRIVER, strPdf.c_str()));
    const CRect rcPage = oDC.PageRect();
    const CRect rcPrintable = oDC.PrintableRect();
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
    oDC.TextOut(rcPrintable.left, rcPrintable.top + 2 * nLine, "Balance \xA3" "12.50");
    EXPECT_TRUE(oDC.EndPage());
    ASSERT_TRUE(oDC.StartPage());
    oDC.TextOut(rcPrintable.left, rcPrintable.top, "Jones, Ann");
    EXPECT_TRUE(oDC.EndPage());
    EXPECT_EQ(oDC.Pages(), 2);
    EXPECT_TRUE(oDC.End());

    const std::string strText = PdfText(strPdf);
    EXPECT_NE(strText.find("Smith, John"), std::string::npos) << strText;
    EXPECT_NE(strText.find("Balance \xC2\xA3" "12.50"), std::string::npos) << strText;
    const size_t nPageBreak = strText.find('\f');
    ASSERT_NE(nPageBreak, std::string::npos);
    EXPECT_LT(strText.find("Name"), nPageBreak);
    EXPECT_GT(strText.find("Jones, Ann"), nPageBreak);
    EXPECT_EQ(Count(strText, '\f'), 2) << "two pages";
}

TEST_F(PrinterTest, AbortedDocumentLeavesNoFile)
{
    const std::string strPdf = m_oDir.File("aborted.pdf");
    {
        CPrinterDC oDC(CPrinter("PDF", CPrinter::PDF_DRIVER, strPdf.c_str()));
        ASSERT_TRUE(oDC.Start("Aborted"));
        ASSERT_TRUE(oDC.StartPage());
        oDC.TextOut(0, 0, "half a page");
        oDC.Abort();
    }
    EXPECT_FALSE(FileExists(strPdf));
}

TEST_F(PrinterTest, DocumentThatCannotBeWrittenDoesNotStart)
{
    const std::string strPdf = m_oDir.File("missing/dir/out.pdf");
    CPrinterDC oDC(CPrinter("PDF", CPrinter::PDF_DRIVER, strPdf.c_str()));
    EXPECT_FALSE(oDC.Start("Nowhere"));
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
