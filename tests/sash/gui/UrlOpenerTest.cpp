#include "sash/gui/UrlOpener.h"

#include "support/QtApp.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <QUrl>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>

namespace
{
// A PATH whose xdg-mime answers as a desktop without a mail program would
// (nothing, status 0), and writes down what it was asked.
class CDesktopWithoutMail
{
public:
    CDesktopWithoutMail()
    {
        const std::string strScript = m_oDir.File("xdg-mime");
        std::ofstream(strScript) << "#!/bin/sh\necho \"$@\" >> '" << Asked() << "'\n";
        chmod(strScript.c_str(), 0755);
        const char* pszPath = std::getenv("PATH");
        m_strOldPath = pszPath != nullptr ? pszPath : "";
        setenv("PATH", (m_oDir.Path() + ":" + m_strOldPath).c_str(), 1);
    }
    ~CDesktopWithoutMail() { setenv("PATH", m_strOldPath.c_str(), 1); }

    std::string Asked() const { return m_oDir.File("asked"); }
    std::string AskedText() const
    {
        std::ifstream oFile(Asked());
        std::stringstream oText;
        oText << oFile.rdbuf();
        return oText.str();
    }

private:
    CTempDir m_oDir;            // the fake program and its notes
    std::string m_strOldPath;   // put back at the end
};
}   // namespace

// With no mail program the desktop's opener is not started (it would fail
// only on standard error): the address is not opened, so the caller says so.
TEST(UrlOpenerTest, AMailAddressIsNotOpenedWithoutAMailProgram)
{
    QtApp();
    const CDesktopWithoutMail oDesktop;
    EXPECT_FALSE(CUrlOpener::Open(QUrl(QStringLiteral("mailto:sec@club.org.uk"))));
    EXPECT_EQ(oDesktop.AskedText(), "query default x-scheme-handler/mailto\n");
}
