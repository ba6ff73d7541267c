// A printed PDF file read back with the poppler tools: its page count and
// title, its text (pages separated by form feeds) and its words with their
// boxes, for tests that print. Holds nothing; paths are the caller's.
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
    // With bLayout the text keeps its places on the line.
    static std::string Text(const std::string& strPdf, bool bLayout = true);
    static std::vector<PdfWord> Words(const std::string& strPdf);
    // The lines of the text of every page with runs of blanks made one
    // space, empty lines left out; one list per page.
    static std::vector<std::vector<std::string>> PageLines(const std::string& strPdf);
};
