// Names of every script along the whole of a user's path in the running
// program: typed into the member sheet or brought in from a CSV file, shown
// and sorted in the members list, printed to PDF, exported to CSV, and kept
// by a save and a reopening, each exactly as typed.
#include "../ViewTestKit.h"

#include "app/views/print/PrintRsc.h"
#include "app/views/print/ReportRsc.h"
#include "app/views/sheets/SheetRsc.h"
#include "sash/gui/Printer.h"
#include "support/CsvFileReader.h"
#include "support/PdfReader.h"

#include <fstream>

namespace
{
// How Łukasz Wiśniewski comes into the club.
enum class Way
{
    SHEET,
    CSV
};

// The others, all from the CSV file.
constexpr const char* OTHERS_CSV = "Surname,Forename\r\n"
                                   "Dvořák,Antonín\r\n"
                                   "Şahin,Emre\r\n"
                                   "Popescu,Ștefan\r\n"
                                   "Παπαδόπουλος,Γιώργος\r\n"
                                   "Кузнецов,Дмитрий\r\n"
                                   "山田,太郎\r\n"
                                   "Smile,😀\r\n";

// The members list in its order, worked out by hand: the test club's three
// members among the new ones, the Latin letters read without their accents
// ("Şahin" as "sahin", before "Smile"), then Greek, Cyrillic and Han by their
// letters.
const Texts s_vListed = {
    "adams, Zoe", "Brown",      "Dvořák, Antonín",    "Popescu, Ștefan",       "Şahin, Emre",
    "Smile, 😀",   "Smith, Ann", "Wiśniewski, Łukasz", "Παπαδόπουλος, Γιώργος", "Кузнецов, Дмитрий",
    "山田, 太郎",
};

// What a PDF's text holds of a name printed with the fonts the tests have
// (DejaVu: Latin, Greek, Cyrillic): a character the font has no glyph for,
// Han or an emoji, leaves no text behind.
std::string Printed(const std::string& strName)
{
    std::string strPrinted;
    for (const char32_t cp : QString::fromStdString(strName).toUcs4())
        if (cp < 0x2000)
            strPrinted += QString::fromUcs4(&cp, 1).toStdString();
    return strPrinted;
}

class NamesOfEveryScriptTest : public ViewTest, public testing::WithParamInterface<Way>
{
protected:
    void Import(const std::string& strCsv)
    {
        const std::string strPath = m_oDir.File("names.csv");
        std::ofstream(strPath, std::ios::binary) << strCsv;
        int nRefused = -1;
        CRunningApp::AnswerFile(strPath);
        CDialogScript::Queue([&](QWidget* hDlg) {
            nRefused = qobject_cast<QTreeWidget*>(Ctrl(hDlg, IDC_CSV_REFUSED))->topLevelItemCount();
            Click(hDlg, IDOK);
        });
        m_oApp.Run(ID_VIEWCMD_CSV_IMPORT);
        EXPECT_EQ(nRefused, 0);
    }
};

TEST_P(NamesOfEveryScriptTest, ANameGoesInAsTypedAndComesBackAfterSaveAndReopen)
{
    Open();
    Show(MEMBERS_VIEW);
    if (GetParam() == Way::SHEET)
    {
        CDialogScript::Queue([](QWidget* hSheet) {
            Type(hSheet, IDC_LAST_NAME, "Wiśniewski");
            Type(hSheet, IDC_FIRST_NAME, "Łukasz");
            PressOk(hSheet);
        });
        m_oApp.Run(ID_VIEWCMD_ADD);
        Import(OTHERS_CSV);
    }
    else
        Import(std::string(OTHERS_CSV) + "Wiśniewski,Łukasz\r\n");

    // Shown and sorted.
    EXPECT_EQ(Column(MEMBERS_VIEW, 0), s_vListed);

    // Printed.
    const std::string strPdf = m_oDir.File("members.pdf");
    CDialogScript::Queue([&](QWidget* hDlg) {
        CUiScript::QueuePrinterAnswer({true, "PDF", CPrinter::PDF_DRIVER, strPdf.c_str()});
        Click(hDlg, IDC_SELECT_PRINTER);
        Click(hDlg, IDOK);
    });
    m_oApp.Run(ID_VIEWCMD_PRINT);
    const std::vector<std::vector<std::string>> vPages = CPdfReader::PageLines(strPdf);
    ASSERT_EQ(vPages.size(), 1u);
    // The heading (the club with the day printed, the list's title), the
    // column titles, a line a member, and the footer.
    const std::vector<std::string>& vLines = vPages[0];
    ASSERT_EQ(vLines.size(), s_vListed.size() + 4);
    EXPECT_EQ(vLines[1], "Members");
    EXPECT_EQ(vLines[2].rfind("Name", 0), 0u) << vLines[2];
    EXPECT_EQ(vLines.back(), "Page 1 of 1");
    for (size_t n = 0; n < s_vListed.size(); ++n)
        EXPECT_EQ(vLines[n + 3].rfind(Printed(s_vListed[n]), 0), 0u) << vLines[n + 3];

    // Exported.
    const std::string strCsv = m_oDir.File("members.csv");
    CRunningApp::AnswerFile(strCsv);
    m_oApp.Run(ID_VIEWCMD_CSV_EXPORT);
    const std::vector<Texts> vRecords = CCsvFileReader::Records(strCsv);
    ASSERT_EQ(vRecords.size(), s_vListed.size() + 1);
    for (size_t n = 0; n < s_vListed.size(); ++n)
        EXPECT_EQ(vRecords[n + 1][0], s_vListed[n]);

    // Saved, closed and opened again.
    m_oApp.Run(ID_FILE_SAVE);
    EXPECT_FALSE(m_oApp.Doc()->Modified());
    m_oApp.Run(ID_FILE_CLOSE);
    ASSERT_EQ(m_oApp.Doc(), nullptr);
    Open();
    Show(MEMBERS_VIEW);
    EXPECT_EQ(Column(MEMBERS_VIEW, 0), s_vListed);
    int nLukasz = 0;
    for (int n = 0; n < DB().m_oMembers.RowCount(); ++n)
        if (std::string(DB().m_oMembers.Row(n)[CMembers::SURNAME].GetString()) == "Wiśniewski")
        {
            EXPECT_STREQ(DB().m_oMembers.Row(n)[CMembers::FORENAME].GetString(), "Łukasz");
            ++nLukasz;
        }
    EXPECT_EQ(nLukasz, 1);
    // The sheet shows it as it was typed.
    std::string strShown;
    Select(MEMBERS_VIEW, "Wiśniewski, Łukasz");
    CDialogScript::Queue([&](QWidget* hSheet) {
        strShown = DialogDriver::Text(hSheet, IDC_LAST_NAME) + "/" + DialogDriver::Text(hSheet, IDC_FIRST_NAME);
        Cancel(hSheet);
    });
    m_oApp.Run(ID_VIEWCMD_EDIT);
    EXPECT_EQ(strShown, "Wiśniewski/Łukasz");
}

INSTANTIATE_TEST_SUITE_P(Ways, NamesOfEveryScriptTest, testing::Values(Way::SHEET, Way::CSV),
                         [](const testing::TestParamInfo<Way>& rInfo) {
                             return rInfo.param == Way::SHEET ? "ThroughTheMemberSheet" : "ThroughTheCsvImport";
                         });
}   // namespace
