/*
 * Runs a command table against a controller that logs what it calls, and checks the pictures made
 * from a strip of command images. The one table decides which handler runs for a number, which
 * state functions an update calls and which image belongs to a command. Hints and tips come from a
 * string table installed beforehand. The drawing test joins both halves: the command's number
 * picks an image, and that square of the strip is copied to the target.
 */
#include "sash/core/StringTable.h"
#include "sash/gui/CmdBmp.h"
#include "sash/gui/CmdCtrl.h"
#include "sash/gui/Colour.h"
#include "sash/gui/DC.h"

#include "support/QtApp.h"
#include "support/ReportCapture.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <string>
#include <vector>

namespace
{
class CRecordingCmds : public CCmdControl
{
public:
    CRecordingCmds() : CCmdControl(Table()) {}

    static const CmdEntry* Table()
    {
        // Number 107 lies in the range 106 to 109 and also has its own entry further down, so the
        // order of these rows is what the tests measure. Swapping them would send 107 to
        // OnShadowed and give it image 5. The range and 901 have no state function, which leaves
        // two for an update to call.
        static const CmdEntry s_aTable[] = {
            CmdEntry::Cmd<CRecordingCmds>(101, &CRecordingCmds::OnNew, &CRecordingCmds::UpdateFirst, 0),
            CmdEntry::Range<CRecordingCmds>(106, 109, &CRecordingCmds::OnRecent, nullptr, -1),
            CmdEntry::Cmd<CRecordingCmds>(107, &CRecordingCmds::OnShadowed, &CRecordingCmds::UpdateSecond, 5),
            CmdEntry::Cmd<CRecordingCmds>(901, &CRecordingCmds::OnAbout, nullptr, 1),
            CmdEntry::End(),
        };
        return s_aTable;
    }

    void OnNew() { m_vLog.push_back("new"); }
    void OnRecent(int iCmdID) { m_vLog.push_back("recent " + std::to_string(iCmdID)); }
    void OnShadowed() { m_vLog.push_back("shadowed"); }
    void OnAbout() { m_vLog.push_back("about"); }
    void UpdateFirst() { m_vLog.push_back("update first"); }
    void UpdateSecond() { m_vLog.push_back("update second"); }

    std::vector<std::string> m_vLog;   // what ran, in order
};

void InstallStrings()
{
    // Install takes the table's address, so the table is static and outlives this function.
    static CStringTable s_oTable;
    s_oTable.Add(101, "Create a new file\nNew File (Ctrl+N)");
    s_oTable.Add(104, "Save the current file with a new name");
    s_oTable.Add(105, "\nOnly a tip");
    s_oTable.Add(106, "Two\nline\nfeeds");
    CStringTable::Install(&s_oTable);
}

// Pixels as the disabled images draw them.
QRgb Face()
{
    return CColour::ToQColor(CColour::Sys(COLOR_BTNFACE)).rgb();
}
QRgb Highlight()
{
    return CColour::ToQColor(CColour::Sys(COLOR_BTNHIGHLIGHT)).rgb();
}
QRgb Shadow()
{
    return CColour::ToQColor(CColour::Sys(COLOR_BTNSHADOW)).rgb();
}

// Two 4 x 4 images: a dark pixel at (1, 1) and a white one at (2, 2) in the
// first, a red pixel at (3, 3) in the second; light grey elsewhere.
QImage Strip()
{
    QImage oStrip(8, 4, QImage::Format_RGB32);
    oStrip.fill(qRgb(192, 192, 192));
    oStrip.setPixel(1, 1, qRgb(0, 0, 128));
    oStrip.setPixel(2, 2, qRgb(255, 255, 255));
    // The second image starts at x = 4, so its pixel (3, 3) is strip pixel (7, 3).
    oStrip.setPixel(7, 3, qRgb(255, 0, 0));
    return oStrip;
}
}   // namespace

TEST(CmdControlTest, ExecuteRunsTheFirstEntryHoldingTheNumber)
{
    CRecordingCmds oCmds;
    oCmds.Execute(101);
    oCmds.Execute(106);
    oCmds.Execute(107);   // in the range before its own entry
    oCmds.Execute(109);
    oCmds.Execute(110);   // in no entry
    oCmds.Execute(0);
    oCmds.Execute(901);
    EXPECT_EQ(oCmds.m_vLog, (std::vector<std::string>{"new", "recent 106", "recent 107", "recent 109", "about"}));
}

TEST(CmdControlTest, UpdateUICallsEveryStateFunctionInTableOrder)
{
    CRecordingCmds oCmds;
    oCmds.UpdateUI();
    // The state function of 107's own entry runs even though Execute does not reach its handler:
    // an update goes through the table row by row instead of looking a number up.
    EXPECT_EQ(oCmds.m_vLog, (std::vector<std::string>{"update first", "update second"}));
}

TEST(CmdControlTest, ImageIndexIsThatOfTheFirstEntryHoldingTheNumber)
{
    CRecordingCmds oCmds;
    EXPECT_EQ(oCmds.CmdBmpIndex(101), 0);
    // The range entry answers for 107 with its -1, and not the later entry with its 5. For 555 the
    // same -1 means that no entry holds the number.
    EXPECT_EQ(oCmds.CmdBmpIndex(107), -1);
    EXPECT_EQ(oCmds.CmdBmpIndex(901), 1);
    EXPECT_EQ(oCmds.CmdBmpIndex(555), -1);
}

TEST(CmdControlTest, HintAndToolTipAreTheStringSplitAtItsFirstLineFeed)
{
    InstallStrings();
    CRecordingCmds oCmds;
    struct Case
    {
        const char* pszName;
        int iCmdID;
        const char* pszHint;
        const char* pszTip;
    };
    // 108 is a command of the table without a string. EXPECT_STREQ tells a null pointer from an
    // empty string, so both functions must return "" here.
    const Case aCases[] = {
        {"both parts", 101, "Create a new file", "New File (Ctrl+N)"},
        {"no line feed: empty tip", 104, "Save the current file with a new name", ""},
        {"line feed first: empty hint", 105, "", "Only a tip"},
        {"only the first line feed splits", 106, "Two", "line\nfeeds"},
        {"no string at all", 108, "", ""},
    };
    for (const Case& c : aCases)
    {
        SCOPED_TRACE(c.pszName);
        EXPECT_STREQ(oCmds.CmdHintStr(c.iCmdID), c.pszHint);
        EXPECT_STREQ(oCmds.CmdToolTipStr(c.iCmdID), c.pszTip);
    }
    EXPECT_EQ(oCmds.CmdHintID(101), 101);
    EXPECT_EQ(oCmds.CmdToolTipID(101), 101);
}

TEST(CmdControlTest, ControllerIsTheToolBarsCommandSourceWhileItLives)
{
    {
        CRecordingCmds oCmds;
        EXPECT_EQ(CCmdSource::Installed(), &oCmds);
    }
    EXPECT_EQ(CCmdSource::Installed(), nullptr);
}

TEST(CmdBmpTest, EnabledImagesAreTheStripOverTheFaceColour)
{
    QtApp();
    CCmdBmp oBmp;
    oBmp.Create(Strip());
    ASSERT_EQ(oBmp.ImageSize(), 4);
    EXPECT_EQ(oBmp.ImageCount(), 2);
    const QImage& rImage = *oBmp.Enabled().Handle();
    // The strip's light grey gives way to the face colour; the other pixels checked keep theirs,
    // white included.
    EXPECT_EQ(rImage.pixel(0, 0), Face());
    EXPECT_EQ(rImage.pixel(1, 1), qRgb(0, 0, 128));
    EXPECT_EQ(rImage.pixel(2, 2), qRgb(255, 255, 255));
    EXPECT_EQ(rImage.pixel(7, 3), qRgb(255, 0, 0));
}

TEST(CmdBmpTest, DisabledImagesAreTheShapeEmbossedInHighlightAndShadow)
{
    QtApp();
    CCmdBmp oBmp;
    oBmp.Create(Strip());
    const QImage& rImage = *oBmp.Disabled().Handle();
    EXPECT_EQ(rImage.pixel(1, 1), Shadow());      // the shape itself
    EXPECT_EQ(rImage.pixel(2, 2), Highlight());   // its shift right and down; white is no shape
    EXPECT_EQ(rImage.pixel(0, 0), Face());
    EXPECT_EQ(rImage.pixel(3, 3), Face());     // white casts no highlight
    EXPECT_EQ(rImage.pixel(7, 3), Shadow());   // at the edge the shift falls off the strip
    EXPECT_EQ(rImage.pixel(6, 2), Face());
}

TEST(CmdBmpTest, DrawCmdCopiesTheCommandsSquareEnabledOrDisabled)
{
    SKIP_WITHOUT_CHECKS();
    QtApp();
    CRecordingCmds oCmds;
    oCmds.CmdBmp().Create(Strip());
    QImage oTarget(8, 4, QImage::Format_RGB32);
    oTarget.fill(Qt::black);
    {
        // The block ends this painter before the second one below begins on the same image, as Qt
        // allows a paint device one active painter at a time.
        QPainter oPainter(&oTarget);
        CDC oDC(oPainter);
        oCmds.DrawCmd(901, oDC, CRect(0, 0, 4, 4), true);    // image 1
        // Image 0 moves right by 4 here: its shadow pixel (1, 1) lands at (5, 1) and its highlight
        // (2, 2) at (6, 2).
        oCmds.DrawCmd(101, oDC, CRect(4, 0, 8, 4), false);   // image 0, disabled
    }
    EXPECT_EQ(oTarget.pixel(3, 3), qRgb(255, 0, 0));
    EXPECT_EQ(oTarget.pixel(0, 0), Face());
    EXPECT_EQ(oTarget.pixel(5, 1), Shadow());
    EXPECT_EQ(oTarget.pixel(6, 2), Highlight());

    // 107 has image -1 through the range entry, so drawing it must fail the check on the image
    // index. The capture is set up first to receive that report.
    CReportCapture oCapture;
    QPainter oPainter(&oTarget);
    CDC oDC(oPainter);
    oCmds.DrawCmd(107, oDC, CRect(0, 0, 4, 4), true);
    EXPECT_TRUE(oCapture.Failed("iImage >= 0"));
}
