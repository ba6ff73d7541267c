/*
 * Reads a PDF by running command-line tools through the shell and parsing what they produce:
 * pdfinfo for properties, pdftotext for text and word boxes, pdftohtml for bold text, pdftoppm for
 * a drawn page. Output collects printed text and DrawnPage an image; the public methods work on
 * these and keep no state between calls. The tools' error messages are discarded, so a missing
 * tool shows only as a result without content, such as a page count of -1.
 */
#include "support/PdfReader.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>

namespace
{
// What the command writes on its standard output.
std::string Output(const std::string& strCommand)
{
    std::string strOut;
    FILE* pPipe = popen(strCommand.c_str(), "r");
    if (pPipe == nullptr)
        return strOut;
    char acBuffer[4096];
    size_t nRead;
    while ((nRead = fread(acBuffer, 1, sizeof(acBuffer), pPipe)) > 0)
        strOut.append(acBuffer, nRead);
    pclose(pPipe);
    return strOut;
}

std::string Quoted(const std::string& strPath)
{
    return "'" + strPath + "'";
}

// The fonts print "ff", "fi", "fl"... as one glyph, which the text gives
// back as one character (U+FB00 to U+FB06); the tests read the letters.
std::string Unligated(std::string strText)
{
    // No replacement contains a ligature, so the search can resume at the place just replaced.
    const std::pair<const char*, const char*> aLigatures[] = {{"\uFB00", "ff"},  {"\uFB01", "fi"},  {"\uFB02", "fl"},
                                                              {"\uFB03", "ffi"}, {"\uFB04", "ffl"}, {"\uFB05", "st"},
                                                              {"\uFB06", "st"}};
    for (const auto& [pszLigature, pszLetters] : aLigatures)
        for (size_t n = strText.find(pszLigature); n != std::string::npos; n = strText.find(pszLigature, n))
            strText.replace(n, std::char_traits<char>::length(pszLigature), pszLetters);
    return strText;
}

std::string Unescaped(std::string strText)
{
    const std::pair<const char*, const char*> aEntities[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
    // The ampersand entity comes last, so that &amp;lt; becomes &lt; and is not decoded a second
    // time. For the same reason the search resumes after the character just put in: &amp;amp;
    // gives &amp;.
    for (const auto& [pszEntity, pszChar] : aEntities)
        for (size_t n = strText.find(pszEntity); n != std::string::npos; n = strText.find(pszEntity, n + 1))
            strText.replace(n, std::char_traits<char>::length(pszEntity), pszChar);
    return strText;
}
}   // namespace

std::string CPdfReader::Info(const std::string& strPdf, const std::string& strKey)
{
    std::istringstream oReport(Output("pdfinfo " + Quoted(strPdf) + " 2>/dev/null"));
    // The colon makes the key match whole: Page does not find the Pages line.
    const std::string strPrefix = strKey + ":";
    for (std::string strLine; std::getline(oReport, strLine);)
        if (strLine.rfind(strPrefix, 0) == 0)
        {
            // The report pads its values with spaces, so "Pages:   3" gives "3".
            const size_t nStart = strLine.find_first_not_of(' ', strPrefix.size());
            return nStart == std::string::npos ? std::string() : strLine.substr(nStart);
        }
    return std::string();
}

int CPdfReader::Pages(const std::string& strPdf)
{
    const std::string strPages = Info(strPdf, "Pages");
    return strPages.empty() ? -1 : std::atoi(strPages.c_str());
}

std::string CPdfReader::Text(const std::string& strPdf, bool bLayout)
{
    return Unligated(
        Output(std::string("pdftotext ") + (bLayout ? "-layout " : "") + Quoted(strPdf) + " - 2>/dev/null"));
}

std::vector<PdfWord> CPdfReader::Words(const std::string& strPdf)
{
    std::vector<PdfWord> vWords;
    const std::string strHtml = Output("pdftotext -bbox " + Quoted(strPdf) + " - 2>/dev/null");
    // Page tags are matched along with the words to keep both in document order, which is how each
    // word gets its page, from 0. An angle bracket inside a word is printed as an entity, so the
    // text group can stop at the first one.
    const std::regex rxLine(
        R"rx(<page |<word xMin="([-0-9.]+)" yMin="([-0-9.]+)" xMax="([-0-9.]+)" yMax="([-0-9.]+)">([^<]*)</word>)rx");
    int nPage = -1;
    for (auto it = std::sregex_iterator(strHtml.begin(), strHtml.end(), rxLine); it != std::sregex_iterator(); ++it)
    {
        const std::smatch& m = *it;
        if (m.str(0) == "<page ")
        {
            ++nPage;
            continue;
        }
        vWords.push_back({nPage, std::stod(m.str(1)), std::stod(m.str(2)), std::stod(m.str(3)), std::stod(m.str(4)),
                          Unligated(Unescaped(m.str(5)))});
    }
    return vWords;
}

std::vector<std::vector<std::string>> CPdfReader::PageLines(const std::string& strPdf)
{
    // Starts with one page, so a document without text gives a single page with no lines.
    std::vector<std::vector<std::string>> vPages(1);
    const std::string strText = Text(strPdf);
    std::string strLine;
    // Runs of spaces shrink to one and the ends are trimmed, so "  a   b " is kept as "a b"; a
    // blank line is dropped.
    auto fnEndLine = [&]() {
        const std::string strOne = std::regex_replace(strLine, std::regex(" +"), " ");
        const size_t nStart = strOne.find_first_not_of(' ');
        if (nStart != std::string::npos)
            vPages.back().push_back(strOne.substr(nStart, strOne.find_last_not_of(' ') - nStart + 1));
        strLine.clear();
    };
    for (const char c : strText)
    {
        if (c == '\n')
            fnEndLine();
        else if (c == '\f')
        {
            fnEndLine();
            vPages.emplace_back();
        }
        else
            strLine += c;
    }
    fnEndLine();
    // The text ends with a form feed after the last page.
    if (vPages.size() > 1 && vPages.back().empty())
        vPages.pop_back();
    return vPages;
}

std::vector<std::string> CPdfReader::BoldTexts(const std::string& strPdf)
{
    std::vector<std::string> vBold;
    const std::string strXml = Output("pdftohtml -xml -i -stdout " + Quoted(strPdf) + " 2>/dev/null");
    // Matches only text that is bold as a whole: an element with unbolded text beside the bold
    // part is passed over.
    const std::regex rxBold(R"rx(<text [^>]*><b>([^<]*)</b></text>)rx");
    for (auto it = std::sregex_iterator(strXml.begin(), strXml.end(), rxBold); it != std::sregex_iterator(); ++it)
        vBold.push_back(Unescaped((*it).str(1)));
    return vBold;
}

namespace
{
// A page drawn in grey at twice the points' resolution, so that a thin rule
// darkens a whole row of dots: one byte a dot, dark below 128.
struct GreyPage
{
    int nWidth = 0;
    int nHeight = 0;
    std::vector<unsigned char> vDots;

    // The dots lie row by row: at a width of 100, dot (3, 2) is at index 203. Callers must keep x
    // and y inside the page.
    bool Dark(int x, int y) const { return vDots[static_cast<size_t>(y) * nWidth + x] < 128; }
};

GreyPage DrawnPage(const std::string& strPdf, int nPage)
{
    // Stays 0 by 0 unless the whole image is read, so the callers find no dots in a page that
    // failed.
    GreyPage oPage;
    // nPage counts from 0, pdftoppm from 1.
    const std::string strPage = std::to_string(nPage + 1);
    const std::string strImage = strPdf + ".grey";
    // At 144 dots an inch, a point (1/72 inch) is two dots. The -singlefile option keeps the page
    // number out of the image's name, which is opened below.
    if (std::system(("pdftoppm -gray -r 144 -singlefile -f " + strPage + " -l " + strPage + " " + Quoted(strPdf) + " " +
                     Quoted(strImage) + " 2>/dev/null")
                        .c_str()) != 0)
        return oPage;
    // A binary grey map: "P5", the width and height, the largest value, then a byte a dot.
    std::ifstream oImage(strImage + ".pgm", std::ios::binary);
    std::string strMagic;
    int nWidth = 0, nHeight = 0, nMax = 0;
    oImage >> strMagic >> nWidth >> nHeight >> nMax;
    // Skips the one white-space byte between header and dots; left in, it would shift the dots by
    // one.
    oImage.get();
    if (strMagic == "P5" && nWidth > 0 && nHeight > 0 && nMax == 255)
    {
        oPage.vDots.resize(static_cast<size_t>(nWidth) * nHeight);
        if (oImage.read(reinterpret_cast<char*>(oPage.vDots.data()), static_cast<std::streamsize>(oPage.vDots.size())))
        {
            oPage.nWidth = nWidth;
            oPage.nHeight = nHeight;
        }
        else
            oPage.vDots.clear();
    }
    std::remove((strImage + ".pgm").c_str());
    return oPage;
}
}   // namespace

std::vector<int> CPdfReader::Rules(const std::string& strPdf, int nPage)
{
    std::vector<int> vRules;
    const GreyPage oPage = DrawnPage(strPdf, nPage);
    for (int y = 0; y < oPage.nHeight; ++y)
    {
        // The longest run of dark dots: a rule broken anywhere is no rule.
        int nRun = 0, nLongest = 0;
        for (int x = 0; x < oPage.nWidth; ++x)
        {
            nRun = oPage.Dark(x, y) ? nRun + 1 : 0;
            nLongest = std::max(nLongest, nRun);
        }
        // A run of half the width is enough: 595 dots on a page 1190 wide. Dot rows 200 and 201
        // both give point 100, listed once.
        if (2 * nLongest >= oPage.nWidth && (vRules.empty() || vRules.back() != y / 2))
            vRules.push_back(y / 2);
    }
    return vRules;
}

int CPdfReader::DarkDots(const std::string& strPdf, int nPage, double dX, double dTop, double dBottom)
{
    const GreyPage oPage = DrawnPage(strPdf, nPage);
    const int x = static_cast<int>(dX * 2.0);
    // A page that could not be drawn has width 0 and leaves here.
    if (x < 0 || x >= oPage.nWidth)
        return 0;
    int nDark = 0;
    // Both ends are included and cut to the page: 10 to 12 points covers rows 20 to 24, so at most
    // 5 dots.
    for (int y = std::max(static_cast<int>(dTop * 2.0), 0);
         y <= std::min(static_cast<int>(dBottom * 2.0), oPage.nHeight - 1); ++y)
        nDark += oPage.Dark(x, y);
    return nDark;
}
