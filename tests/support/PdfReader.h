// A printed PDF file read back with the poppler tools: its page count and
// title, its text (pages separated by form feeds), its words with their
// boxes, its bold texts and its rules, for tests that print. Holds nothing; paths are the caller's.
#pragma once

#include <string>
#include <vector>

struct PdfWord
{
    int nPage;                       // from 0
    double xMin, yMin, xMax, yMax;   // in points from the page's top left
    std::string strText;             // UTF-8
};

class CPdfReader
{
public:
    // An entry of pdfinfo's report ("Pages", "Title"); empty when missing.
    static std::string Info(const std::string& strPdf, const std::string& strKey);
    static int Pages(const std::string& strPdf);
    // With bLayout the text keeps its places on the line. A ligature reads
    // as its letters ("ﬀ" as "ff"), in the words too.
    static std::string Text(const std::string& strPdf, bool bLayout = true);
    static std::vector<PdfWord> Words(const std::string& strPdf);
    // The lines of the text of every page with runs of blanks made one
    // space, empty lines left out; one list per page.
    static std::vector<std::vector<std::string>> PageLines(const std::string& strPdf);
    // The runs of text set in a bold font, in the order they print.
    static std::vector<std::string> BoldTexts(const std::string& strPdf);
    // Where page nPage (from 0) has a rule: the rows of points from the
    // page's top with an unbroken dark run at least half the page's width.
    static std::vector<int> Rules(const std::string& strPdf, int nPage);
    // How many dark dots (two a point) page nPage has straight down at dX
    // points from its left, from dTop to dBottom points from its top: how
    // thick the lines that cross there are.
    static int DarkDots(const std::string& strPdf, int nPage, double dX, double dTop, double dBottom);
};
