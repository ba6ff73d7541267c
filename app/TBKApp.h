// CTBKApp: the application object. It owns the main window, the command
// object, the program's string table and the settings file, remembers
// where the main window was, how large the team-sheet dialog and the report
// window were and how the user left each record list (sort and column
// widths), and makes each document and its view (which the file commands
// then own). It is the views' host: the data views and the dialogs that
// need the shell reach it only as their CViewHost.
#pragma once

#include "app/AppStrings.h"
#include "app/AppWnd.h"
#include "app/ListLayouts.h"
#include "app/TBKCmds.h"
#include "app/views/ViewHost.h"
#include "sash/core/IniFile.h"
#include "sash/gui/Rect.h"
#include "sash/gui/SDIApp.h"

#include <memory>

class CAppView;
class CRow;
class CTBKDoc;
class CTestOnlyScript;

class CTBKApp : public CSDIApp, public CViewHost
{
public:
    static constexpr const char* TITLE = "Pitchlore";
    static constexpr int TEAMDLG_NONE = 0;   // no team-sheet dialog size recorded

    // strSettings: the settings file to use; empty for the program's own
    // ("Pitchlore.ini" where the program keeps its settings).
    explicit CTBKApp(const CPath& strSettings = CPath());
    ~CTBKApp() override;

    // REQUIRES: the application object exists
    static CTBKApp& This();

    bool OnOpen() override;
    bool OnClose() override;

    // The club named at start is shown as soon as its members are read;
    // every command, and every message but painting, first waits here for
    // the rest of it. True when the club is whole (or none is being read).
    // A club that could not be read whole is closed, without a question,
    // once the message in hand is dropped (false), and its file opened again,
    // which reports the failure as any open does.
    bool AwaitClub();
    std::unique_ptr<CSDIDoc> CreateDoc() override;
    std::unique_ptr<CView> CreateView(CSDIDoc& rDoc) override;
    const char* FileExts() const override;
    const char* DefFileExt() const override;

    CAppWnd& AppWnd() { return m_oAppWnd; }
    CTBKCmds& AppCmds() { return m_oAppCmds; }
    const CIniFile& IniFile() const { return m_oIniFile; }
    // The open club and its view, or null.
    CTBKDoc* ClubDoc() const;
    CAppView* AppView() const;

    // The main window's normal rectangle (all zero until read or recorded).
    const CRect& MainWndRect() const { return m_rcMainWnd; }
    void MainWndRect(const CRect& rcWnd) { m_rcMainWnd = rcWnd; }
    // The team-sheet dialog's last size; TEAMDLG_NONE for none.
    int TeamDlgWidth() const { return m_nTeamDlgWidth; }
    int TeamDlgHeight() const { return m_nTeamDlgHeight; }
    void TeamDlgSize(int nWidth, int nHeight);
    // The record lists' sorts and column widths.
    CListLayouts& ListLayouts() { return m_oListLayouts; }
    // The report window's last size, the same way.
    int ReportDlgWidth() const { return m_nReportDlgWidth; }
    int ReportDlgHeight() const { return m_nReportDlgHeight; }
    void ReportDlgSize(int nWidth, int nHeight);

    // The views' host.
    void IdleText(const CString& strText) override;
    ListLayout* Layout(int nList) override;
    CPrinter& Printer() override;
    CSize DlgSize(SizedDlg eDlg) const override;
    void DlgSize(SizedDlg eDlg, const CSize& szOuter) override;
    bool IsVisibleView(const CViewDlg& rView) const override;
    CViewDlg* DataView(int n) const override;
    void RefreshCmds() override;
    void EnableCmd(int iCmdID, bool bEnable) override;
    CPath ClubPath() const override;
    CString ClubName() const override;
    // Kept in the settings file at once, section "CsvColumns".
    std::string CsvMapping(const std::string& strHeaderKey) const override;
    void CsvMapping(const std::string& strHeaderKey, const std::string& strMapping) override;

private:
    void LoadConfig();
    void SaveConfig();
    void PlaceMainWnd();
    void ShowMainWnd();
    void OpenCmdLineFile();
    static bool PassClubGate();
    void ReopenPartClub();

    CAppStrings m_oStrings;   // the hints and tool tips
    CAppWnd m_oAppWnd;        // the main window
    CTBKCmds m_oAppCmds;      // the commands
    CPath m_strSettings;      // the settings file asked for at construction, or empty
    CIniFile m_oIniFile;      // the settings file in use
    CRect m_rcMainWnd;        // the main window's normal position
    int m_nTeamDlgWidth;      // the team-sheet dialog's last size, or 0
    int m_nTeamDlgHeight;
    CListLayouts m_oListLayouts;            // the record lists' sorts and widths
    int m_nReportDlgWidth = TEAMDLG_NONE;   // the report window's last size, or 0
    int m_nReportDlgHeight = TEAMDLG_NONE;
    std::unique_ptr<CTestOnlyScript> m_pTestOnlyScript;   // the end-to-end tests' driver, or null
    bool m_bPartClub = false;                             // the club's rest failed to come: it is to be opened again
};
