// A small single-document program for the frame and file-command suites: a
// document of a few bytes, a view, a frame with menu, accelerators, tool
// bar and status bar, and a command object with the file commands in its
// table. One application object per test, made after the toolkit's.
#pragma once

#include "sash/core/FileException.h"
#include "sash/core/Stream.h"
#include "sash/core/StringTable.h"
#include "sash/gui/Accel.h"
#include "sash/gui/App.h"
#include "sash/gui/CmdButton.h"
#include "sash/gui/FileDialog.h"
#include "sash/gui/FrameMenu.h"
#include "sash/gui/MRUList.h"
#include "sash/gui/Resources.h"
#include "sash/gui/SDIApp.h"
#include "sash/gui/SDICmds.h"
#include "sash/gui/SDIDoc.h"
#include "sash/gui/SDIFrame.h"
#include "sash/gui/StatusBar.h"
#include "sash/gui/ToolBar.h"
#include "sash/gui/UiScript.h"
#include "sash/gui/View.h"
#include "sash/gui/VirtualKey.h"

#include "support/QtApp.h"

#include <QImage>

#include <functional>
#include <new>

#include <string>
#include <vector>

namespace sditest
{
enum
{
    // Ids shared by the menu, the accelerators, the command table and the hint texts, so a changed
    // number has to fit all four. The recent files take the unbroken run 106 to 109, which lets a
    // handler turn an id into an index by subtraction.
    MENU_ID = 11,
    ACCEL_ID = 12,
    CMD_NEW = 101,
    CMD_OPEN = 102,
    CMD_SAVE = 103,
    CMD_SAVEAS = 104,
    CMD_CLOSE = 105,
    CMD_MRU1 = 106,
    CMD_MRU4 = 109,
    CMD_COUNT = 203,   // counts how often it ran
    CMD_OTHER = 204
};

using Item = CResources::MenuItem;
// A flat list that nests by position: each POPUP runs to its own END, and the last END closes the
// whole menu. The text after a tab only names a shortcut; the keys are bound in ACCELS.
inline const Item MENU[] = {
    {Item::POPUP, 0, "&File", 0},
    {Item::ITEM, CMD_NEW, "&New...\tCtrl+N", 0},
    {Item::ITEM, CMD_OPEN, "&Open...\tCtrl+O", 0},
    {Item::ITEM, CMD_SAVE, "&Save\tCtrl+S", 0},
    {Item::ITEM, CMD_SAVEAS, "Save &As...", 0},
    {Item::ITEM, CMD_CLOSE, "&Close\tCtrl+F4", 0},
    {Item::SEPARATOR, 0, nullptr, 0},
    {Item::ITEM, 106, "&1.", 0},
    {Item::ITEM, 107, "&2.", 0},
    {Item::ITEM, 108, "&3.", 0},
    {Item::ITEM, 109, "&4.", 0},
    {Item::END, 0, nullptr, 0},
    {Item::POPUP, 0, "&View", 0},
    {Item::ITEM, CMD_COUNT, "&Count\tCtrl+Shift+B", 0},
    {Item::ITEM, CMD_OTHER, "&Other", MF_GRAYED},
    {Item::END, 0, nullptr, 0},
    {Item::POPUP, 0, "&Empty", 0},
    {Item::SEPARATOR, 0, nullptr, 0},
    {Item::END, 0, nullptr, 0},
    {Item::END, 0, nullptr, 0},
};

// CMD_COUNT has two keys, one with modifiers and one without. The all-zero entry ends the table,
// so new keys go above it.
inline const CResources::AccelEntry ACCELS[] = {
    {FVIRTKEY | FCONTROL, 'N', CMD_NEW},
    {FVIRTKEY | FCONTROL, 'S', CMD_SAVE},
    {FVIRTKEY | FCONTROL | FSHIFT, 'B', CMD_COUNT},
    {FVIRTKEY, VK_INSERT, CMD_COUNT},
    {0, 0, 0},
};

// Pairs of label and pattern, each ended by a zero byte. The written \0 ends the pattern and the
// literal's own terminator adds the empty string that closes the list.
inline const char FILE_EXTS[] = "Test Files (*.tst)\0*.tst\0";

// The hint texts, installed for the whole test program.
inline void InstallStrings()
{
    // Static because Install is given its address and the table has to outlive this call. Every
    // CTestSDIApp runs this function again, adding the same ids to the same table.
    static CStringTable s_oTable;
    s_oTable.Add(100, "File options");
    s_oTable.Add(CMD_NEW, "Create a new file\nNew File (Ctrl+N)");
    s_oTable.Add(CMD_SAVE, "Save the current file\nSave File (Ctrl+S)");
    s_oTable.Add(CMD_CLOSE, "Close the current file");
    s_oTable.Add(200, "View options");
    s_oTable.Add(CMD_COUNT, "Count a command");
    CStringTable::Install(&s_oTable);
    CResources::AddMenu(MENU_ID, MENU);
    CResources::AddAccel(ACCEL_ID, ACCELS);
}

// "TDOC", a 32-bit length, the text.
class CTestDoc : public CSDIDoc
{
public:
    bool Modified() const override { return m_bModified; }
    void Read(CStream& rStream) override
    {
        char acMagic[4];
        rStream.Read(acMagic, 4);
        // The buffer has no terminating zero, so the string is built with an explicit length of 4.
        if (std::string(acMagic, 4) != "TDOC")
            rStream.Throw(CFileException::BAD_FORMAT);
        uint32_t nLength = 0;
        rStream.Read(&nLength, 4);
        // Thrown before m_strText is touched, so a document that runs out of memory here keeps the
        // text it had.
        if (s_bNoMemory)
            throw std::bad_alloc();
        // The text goes into a local string first; if the stream throws part way, m_strText still
        // holds its old content.
        std::string strText(nLength, '\0');
        rStream.Read(strText.data(), nLength);
        m_strText = strText;
    }
    void Write(CStream& rStream) override
    {
        // The text "abc" gives 4 + 4 + 3 = 11 bytes. The length is written as it lies in memory
        // and read back the same way.
        rStream.Write("TDOC", 4);
        const auto nLength = static_cast<uint32_t>(m_strText.size());
        rStream.Write(&nLength, 4);
        // By now the header is on the stream, so a failure leaves a partial file behind, and
        // m_bModified stays as it was.
        if (m_bFailWrite)
            rStream.Throw(CFileException::WRITE_FAILED);
        // The callback must leave m_strText alone, since nLength was taken before it runs and is
        // used again after it.
        if (m_fnMidWrite)
            m_fnMidWrite();
        rStream.Write(m_strText.data(), nLength);
        // Cleared last, so a write that throws leaves the document marked as changed.
        m_bModified = false;
    }

    void Edit(const std::string& strText)
    {
        m_strText = strText;
        m_bModified = true;
    }

    std::string m_strText;                    // the document's content
    bool m_bModified = false;                 // changed since loaded or saved
    bool m_bFailWrite = false;                // writing fails after the header
    std::function<void()> m_fnMidWrite;       // run between the header and the text
    // Static so that a test can set it before CreateDoc has made the document that will be read.
    // Nothing here resets it, so a test that sets it has to clear it.
    static inline bool s_bNoMemory = false;   // reading runs out of memory after the header
};

class CTestView : public CView
{
};

class CTestCmds : public CSDICmds
{
public:
    // Table() runs before the base is constructed, which works because it is static and touches no
    // member.
    CTestCmds() : CSDICmds(Table()) {}

    static const CmdEntry* Table()
    {
        // UpdateFile hangs on CMD_NEW alone yet sets the state of Save, Save As and Close as well.
        // CMD_OTHER has no entry, and End() has to stay last.
        static const CmdEntry s_aTable[] = {
            CmdEntry::Cmd<CTestCmds>(CMD_NEW, &CTestCmds::OnNew, &CTestCmds::UpdateFile, 0),
            CmdEntry::Cmd<CTestCmds>(CMD_OPEN, &CTestCmds::OnOpen, nullptr, 1),
            CmdEntry::Cmd<CTestCmds>(CMD_SAVE, &CTestCmds::OnSave, nullptr, 2),
            CmdEntry::Cmd<CTestCmds>(CMD_SAVEAS, &CTestCmds::OnSaveAs),
            CmdEntry::Cmd<CTestCmds>(CMD_CLOSE, &CTestCmds::OnClose),
            CmdEntry::Range<CTestCmds>(CMD_MRU1, CMD_MRU4, &CTestCmds::OnMRU, &CTestCmds::UpdateMRU),
            CmdEntry::Cmd<CTestCmds>(CMD_COUNT, &CTestCmds::OnCount),
            CmdEntry::End(),
        };
        return s_aTable;
    }

    void OnNew() { FileNew(); }
    void OnOpen() { FileOpen(); }
    void OnSave() { FileSave(); }
    void OnSaveAs() { FileSaveAs(); }
    void OnClose() { FileClose(); }
    // Command 108 opens the entry at index 108 - 106 = 2.
    void OnMRU(int iCmdID) { OpenMRUFile(iCmdID - CMD_MRU1); }
    void OnCount() { ++m_nCount; }
    void UpdateFile();
    void UpdateMRU();

    void OnFileNew(CSDIDoc& /*rDoc*/) override { m_vHooks.push_back("new"); }
    void OnFileOpened(CSDIDoc& /*rDoc*/) override { m_vHooks.push_back("opened"); }
    void OnFileSaved(CSDIDoc& /*rDoc*/) override { m_vHooks.push_back("saved"); }
    void OnFileClosed(CSDIDoc& /*rDoc*/) override { m_vHooks.push_back("closed"); }

    int m_nCount = 0;                    // runs of CMD_COUNT
    std::vector<std::string> m_vHooks;   // the hooks called, in order
};

class CTestFrame : public CSDIFrame
{
public:
    CTestFrame() : CSDIFrame(0), m_oStatusBar(true)
    {
        // A null button with -1 is the separator; a null button with 0 ends the list, which is why
        // three visible places need four entries.
        m_aButtons[0] = {&m_btnNew, CMD_NEW};
        m_aButtons[1] = {nullptr, -1};
        m_aButtons[2] = {&m_btnSave, CMD_SAVE};
        m_aButtons[3] = {nullptr, 0};
    }

    void OnCreate(const CRect& rcClient) override
    {
        m_oMenu.LoadRsc(MENU_ID);
        Menu(&m_oMenu);
        m_oAccel.LoadRsc(ACCEL_ID);
        Accel(&m_oAccel);
        m_oToolBar.Buttons(m_aButtons);
        m_oToolBar.Create(*this, 101, CRect(0, 0, 100, CToolBar::HEIGHT));
        ToolBar(&m_oToolBar);
        m_oStatusBar.Create(*this, 102, CRect(0, 0, 100, CStatusBar::Height()));
        StatusBar(&m_oStatusBar);
        // The base comes last, so it runs with the menu, accelerators and both bars already
        // attached.
        CSDIFrame::OnCreate(rcClient);
    }
    bool OnQueryClose() override;

    CFrameMenu m_oMenu;                    // the menu bar
    CAccel m_oAccel;                       // the accelerators
    CToolBar m_oToolBar;                   // New and Save
    CCmdButton m_btnNew;                   // command 101
    CCmdButton m_btnSave;                  // command 103
    CToolBar::ButtonEntry m_aButtons[4];   // New, a separator, Save
    CStatusBar m_oStatusBar;               // the hints
};

class CTestSDIApp : public CSDIApp
{
public:
    CTestSDIApp() : CSDIApp(m_oFrame, m_oCmds)
    {
        QtApp();
        InstallStrings();
        Title("Pitchlore");
        // The scripted answers are shared by the whole program; clearing them here and in the
        // destructor keeps one test's leftovers out of the next.
        CUiScript::Reset();
        CFileDialog::ResetAnswers();
        // A plain grey strip with a dark blue line along row 8, from column 2 to 45, so that the
        // command images have something visible to draw.
        QImage oStrip(48, 16, QImage::Format_RGB32);
        oStrip.fill(qRgb(192, 192, 192));
        for (int x = 2; x < 46; ++x)
            oStrip.setPixel(x, 8, qRgb(0, 0, 128));
        m_oCmds.CmdBmp().Create(oStrip);
    }
    ~CTestSDIApp() override
    {
        // A test may end with a document still open. The queued IDNO answers a question about
        // saving changes; if none is asked, the Reset below drops the answer. This has to happen
        // in the destructor's body, while the frame and the commands still exist.
        if (Doc() != nullptr)
        {
            CUiScript::QueueMsgAnswer(IDNO);
            m_oCmds.FileClose();
        }
        CUiScript::Reset();
        CFileDialog::ResetAnswers();
    }

    // Creates and shows the frame at a known size.
    void OpenFrame()
    {
        // The window comes first because UpdateFile and UpdateMRU return without effect until its
        // menu exists. The rectangle makes it 600 by 400.
        m_oFrame.Create();
        m_oFrame.Move(CRect(50, 50, 650, 450));
        m_oFrame.Show(SW_SHOW);
        m_oCmds.UpdateUI();
        m_oFrame.UpdateTitle();
        ProcessEvents();
    }

    std::unique_ptr<CSDIDoc> CreateDoc() override { return std::make_unique<CTestDoc>(); }
    std::unique_ptr<CView> CreateView(CSDIDoc& /*rDoc*/) override { return std::make_unique<CTestView>(); }
    const char* FileExts() const override { return FILE_EXTS; }
    const char* DefFileExt() const override { return "tst"; }

    // The cast holds because CreateDoc makes nothing but CTestDoc; with no document open the
    // result is null.
    CTestDoc* TestDoc() const { return static_cast<CTestDoc*>(Doc()); }

    // The base holds both by reference only, before they are made.
    CTestFrame m_oFrame;   // the main window
    CTestCmds m_oCmds;     // the commands
};

inline CTestSDIApp& TheApp()
{
    // Valid only while the current application is a CTestSDIApp.
    return static_cast<CTestSDIApp&>(CApp::This());
}

inline void CTestCmds::UpdateFile()
{
    // Defined down here, like the next two functions, because the body needs the complete
    // CTestSDIApp. Without a menu there is nothing to enable yet.
    CFrameMenu* pMenu = TheApp().m_oFrame.Menu();
    if (pMenu == nullptr || !pMenu->Exists())
        return;
    const bool bDoc = TheApp().Doc() != nullptr;
    pMenu->EnableItem(CMD_SAVE, bDoc);
    pMenu->EnableItem(CMD_SAVEAS, bDoc);
    pMenu->EnableItem(CMD_CLOSE, bDoc);
}

inline void CTestCmds::UpdateMRU()
{
    // CMD_MRU1 is the same base that OnMRU subtracts, so the item shown for an entry and the file
    // it opens stay in step.
    if (CFrameMenu* pMenu = TheApp().m_oFrame.Menu(); pMenu != nullptr && pMenu->Exists())
        TheApp().m_oCmds.MRUList().UpdateMenu(*pMenu, CMD_MRU1);
}

inline bool CTestFrame::OnQueryClose()
{
    return TheApp().m_oCmds.FileClose();
}
}   // namespace sditest
