#include "app/TBKApp.h"

#include "app/AppImages.h"
#include "app/AppMenus.h"
#include "app/AppRsc.h"
#include "app/AppView.h"
#include "app/TBKDoc.h"
#include "app/TestOnlyScript.h"
#include "app/club/Money.h"
#include "app/club/TBKDB.h"
#include "app/views/ViewDlg.h"
#include "quire/Field.h"
#include "quire/Row.h"
#include "sash/core/AppDirs.h"
#include "sash/core/Debug.h"
#include "sash/core/LocalCalendar.h"
#include "sash/gui/LongWork.h"
#include "sash/gui/MRUList.h"
#include "sash/gui/MsgWnd.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QObject>
#include <QWidget>

namespace
{
// Settings file sections and keys.
constexpr const char* MAIN_SECTION = "Main";
constexpr const char* TEAMDLG_SECTION = "TeamDlg";
constexpr const char* REPORTDLG_SECTION = "ReportDlg";
constexpr const char* CSV_COLUMNS_SECTION = "CsvColumns";
constexpr const char* LEFT_KEY = "Left";
constexpr const char* TOP_KEY = "Top";
constexpr const char* RIGHT_KEY = "Right";
constexpr const char* BOTTOM_KEY = "Bottom";
constexpr const char* WIDTH_KEY = "Width";
constexpr const char* HEIGHT_KEY = "Height";

// Whether the window manager has given the window its frame yet.
bool HasFrame(const CWnd& rWnd)
{
    return rWnd.Handle()->frameGeometry() != rWnd.Handle()->geometry();
}

// Watches a shown window until its frame arrives, then puts it once where it
// was asked to go, and ends. The window owns the watcher (its Qt parent), so
// a frame that never comes (an offscreen display) costs nothing.
class CFrameArrival : public QObject
{
public:
    CFrameArrival(CWnd& rWnd, const CRect& rcAsked) : QObject(rWnd.Handle()), m_rWnd(rWnd), m_rcAsked(rcAsked)
    {
        rWnd.Handle()->installEventFilter(this);
    }

    bool eventFilter(QObject* /*pWatched*/, QEvent* pEvent) override
    {
        // The frame comes with no event of its own: any event of the window
        // after it will do.
        if (pEvent->type() != QEvent::DeferredDelete && HasFrame(m_rWnd))
        {
            m_rWnd.Handle()->removeEventFilter(this);
            if (m_rWnd.Placement() != m_rcAsked)
                m_rWnd.Move(m_rcAsked, true);
            deleteLater();
        }
        return false;
    }

private:
    CWnd& m_rWnd;      // the window; not owned (it owns this watcher)
    CRect m_rcAsked;   // its outer rectangle as asked for
};

// One string of description and pattern pairs, each NUL-terminated, ended
// by an empty string (the literal's own NUL).
constexpr char FILE_EXTS[] = "Pitchlore Files (*.tbk)\0*.tbk\0All Files (*.*)\0*.*\0";
constexpr const char* DEF_FILE_EXT = "tbk";
}   // namespace

CTBKApp::CTBKApp(const CPath& strSettings)
    : CSDIApp(m_oAppWnd, m_oAppCmds), m_strSettings(strSettings), m_nTeamDlgWidth(TEAMDLG_NONE),
      m_nTeamDlgHeight(TEAMDLG_NONE)
{
}

// Everything the run set up ended in OnClose: the application object is
// static and ends after main returns, when the toolkit and the function-local
// registries may be gone.
CTBKApp::~CTBKApp() = default;

CTBKApp& CTBKApp::This()
{
    return static_cast<CTBKApp&>(CApp::This());
}

CTBKDoc* CTBKApp::ClubDoc() const
{
    return static_cast<CTBKDoc*>(Doc());
}

CAppView* CTBKApp::AppView() const
{
    return static_cast<CAppView*>(View());
}

bool CTBKApp::OnOpen()
{
    // A club named at start is read while the window is made, and shown as
    // soon as its members are in; the thread that reads the rest says when
    // it is done on the main thread, as a message would.
    if (const CPath strPath = CmdLinePath(); !strPath.Empty())
        CTBKDoc::Preload(strPath.c_str(), [] {
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [] { CApp::Exists() && This().AwaitClub(); }, Qt::QueuedConnection);
        });
    Title(TITLE);
    m_oStrings.Install();
    CAppMenus::Register();
    m_oAppCmds.CmdBmp().Create(CAppImages::CommandStrip());

    m_oIniFile = CIniFile(m_strSettings.Empty() ? CAppDirs::SettingsFile().c_str() : m_strSettings.c_str());
    m_oAppCmds.MRUList().Load(m_oIniFile);
    LoadConfig();

    if (!m_oAppWnd.Create())
        return false;
    PlaceMainWnd();
    ShowMainWnd();
    m_oAppCmds.UpdateUI();
    CLongWork::PaintNow();   // the window is on the screen before a big club is read into it
    OpenCmdLineFile();
    if (const std::string strScript = CTestOnlyScript::ScriptPath(); !strScript.empty())
        m_pTestOnlyScript = std::make_unique<CTestOnlyScript>(strScript);
    return true;
}

// Only a normal start takes the stored rectangle: a minimised or maximised
// start keeps the created one as the window's normal position. A rectangle
// stored on a larger screen (or at a smaller scale) is brought onto this one.
void CTBKApp::PlaceMainWnd()
{
    if (CmdShow() == SW_SHOWNORMAL && !m_rcMainWnd.Empty())
        m_oAppWnd.Move(CWnd::OnScreen(m_rcMainWnd, m_oAppWnd.Handle()), true);
}

// A window's outer rectangle is exact only once it has its frame: a normal
// start puts the window where it was asked for again after showing it, and
// again when a window manager gives it its frame only later (or every start
// would save a rectangle one frame larger than the one it was given).
void CTBKApp::ShowMainWnd()
{
    const CRect rcAsked = m_oAppWnd.Placement();
    m_oAppWnd.Show(CmdShow());
    if (CmdShow() != SW_SHOWNORMAL)
        return;
    if (m_oAppWnd.Placement() != rcAsked)
        m_oAppWnd.Move(rcAsked, true);
    if (!HasFrame(m_oAppWnd))
        new CFrameArrival(m_oAppWnd, rcAsked);
}

// Whatever becomes of the file, the program runs on.
void CTBKApp::OpenCmdLineFile()
{
    const CPath strPath = CmdLinePath();
    if (!strPath.Empty())
        m_oAppCmds.OpenFile(strPath);
    if (ClubDoc() != nullptr && ClubDoc()->Reading())
        CMsgWnd::Gate(&CTBKApp::PassClubGate);
}

bool CTBKApp::PassClubGate()
{
    return This().AwaitClub();
}

bool CTBKApp::AwaitClub()
{
    if (m_bPartClub)
        return false;
    CTBKDoc* pDoc = ClubDoc();
    if (pDoc == nullptr || !pDoc->Reading())
        return true;
    const bool bWhole = pDoc->FinishReading();
    m_bPartClub = !bWhole;
    if (bWhole)
    {
        CMsgWnd::Gate(nullptr);
        m_oAppCmds.UpdateUI();
    }
    else
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [this] { ReopenPartClub(); }, Qt::QueuedConnection);
    return bWhole;
}

// A club the file could not give whole goes, and the file is opened as any
// other, which meets what is wrong with it and says so.
void CTBKApp::ReopenPartClub()
{
    CMsgWnd::Gate(nullptr);
    m_bPartClub = false;
    if (CTBKDoc* pDoc = ClubDoc())
        m_oAppCmds.OpenFile(CPath(pDoc->Path()));
}

bool CTBKApp::OnClose()
{
    CMsgWnd::Gate(nullptr);   // a club still being read is waited for as its document ends
    m_oAppCmds.MRUList().Save(m_oIniFile);
    SaveConfig();
    CSDIApp::OnClose();
    // The menu and the tables it was built from end here, while the toolkit
    // runs and the registry exists, in that order.
    m_oAppWnd.AppMenu().Destroy();
    CAppMenus::Unregister();
    m_pTestOnlyScript.reset();
    CTBKDoc::ForgetPreload();
    return true;
}

void CTBKApp::LoadConfig()
{
    m_rcMainWnd =
        CRect(m_oIniFile.ReadInt(MAIN_SECTION, LEFT_KEY, 0), m_oIniFile.ReadInt(MAIN_SECTION, TOP_KEY, 0),
              m_oIniFile.ReadInt(MAIN_SECTION, RIGHT_KEY, 0), m_oIniFile.ReadInt(MAIN_SECTION, BOTTOM_KEY, 0));
    m_nTeamDlgWidth = m_oIniFile.ReadInt(TEAMDLG_SECTION, WIDTH_KEY, TEAMDLG_NONE);
    m_nTeamDlgHeight = m_oIniFile.ReadInt(TEAMDLG_SECTION, HEIGHT_KEY, TEAMDLG_NONE);
    m_oListLayouts.Load(m_oIniFile);
    m_nReportDlgWidth = m_oIniFile.ReadInt(REPORTDLG_SECTION, WIDTH_KEY, TEAMDLG_NONE);
    m_nReportDlgHeight = m_oIniFile.ReadInt(REPORTDLG_SECTION, HEIGHT_KEY, TEAMDLG_NONE);
}

void CTBKApp::SaveConfig()
{
    m_oIniFile.WriteInt(MAIN_SECTION, LEFT_KEY, m_rcMainWnd.left);
    m_oIniFile.WriteInt(MAIN_SECTION, TOP_KEY, m_rcMainWnd.top);
    m_oIniFile.WriteInt(MAIN_SECTION, RIGHT_KEY, m_rcMainWnd.right);
    m_oIniFile.WriteInt(MAIN_SECTION, BOTTOM_KEY, m_rcMainWnd.bottom);
    m_oIniFile.WriteInt(TEAMDLG_SECTION, WIDTH_KEY, m_nTeamDlgWidth);
    m_oIniFile.WriteInt(TEAMDLG_SECTION, HEIGHT_KEY, m_nTeamDlgHeight);
    m_oListLayouts.Save(m_oIniFile);
    m_oIniFile.WriteInt(REPORTDLG_SECTION, WIDTH_KEY, m_nReportDlgWidth);
    m_oIniFile.WriteInt(REPORTDLG_SECTION, HEIGHT_KEY, m_nReportDlgHeight);
}

void CTBKApp::TeamDlgSize(int nWidth, int nHeight)
{
    m_nTeamDlgWidth = nWidth;
    m_nTeamDlgHeight = nHeight;
}

void CTBKApp::ReportDlgSize(int nWidth, int nHeight)
{
    m_nReportDlgWidth = nWidth;
    m_nReportDlgHeight = nHeight;
}

std::unique_ptr<CSDIDoc> CTBKApp::CreateDoc()
{
    return std::make_unique<CTBKDoc>();
}

std::unique_ptr<CView> CTBKApp::CreateView(CSDIDoc& rDoc)
{
    return std::make_unique<CAppView>(static_cast<CTBKDoc&>(rDoc), *this);
}

// ---- The views' host --------------------------------------------------------

void CTBKApp::IdleText(const CString& strText)
{
    m_oAppWnd.AppStatusBar().IdleText(strText);
}

ListLayout* CTBKApp::Layout(int nList)
{
    return ((nList > NO_VIEW) && (nList < NUM_DATAVIEWS)) ? &m_oListLayouts.Layout(nList) : nullptr;
}

CPrinter& CTBKApp::Printer()
{
    return CApp::Printer();
}

CSize CTBKApp::DlgSize(SizedDlg eDlg) const
{
    return (eDlg == SizedDlg::TEAM_SHEET) ? CSize(m_nTeamDlgWidth, m_nTeamDlgHeight)
                                          : CSize(m_nReportDlgWidth, m_nReportDlgHeight);
}

void CTBKApp::DlgSize(SizedDlg eDlg, const CSize& szOuter)
{
    if (eDlg == SizedDlg::TEAM_SHEET)
        TeamDlgSize(szOuter.cx, szOuter.cy);
    else
        ReportDlgSize(szOuter.cx, szOuter.cy);
}

std::string CTBKApp::CsvMapping(const std::string& strHeaderKey) const
{
    return m_oIniFile.ReadWholeString(CSV_COLUMNS_SECTION, strHeaderKey.c_str(), "").c_str();
}

void CTBKApp::CsvMapping(const std::string& strHeaderKey, const std::string& strMapping)
{
    if (strMapping.empty())
    {
        // A file whose columns were all known leaves the settings as they are.
        if (!CsvMapping(strHeaderKey).empty())
            m_oIniFile.DeleteEntry(CSV_COLUMNS_SECTION, strHeaderKey.c_str());
    }
    else
        m_oIniFile.WriteString(CSV_COLUMNS_SECTION, strHeaderKey.c_str(), strMapping.c_str());
}

bool CTBKApp::IsVisibleView(const CViewDlg& rView) const
{
    const CAppView* pView = AppView();
    return (pView != nullptr) && (pView->SplitWnd().VisibleView() == &rView);
}

CPath CTBKApp::ClubPath() const
{
    const CTBKDoc* pDoc = ClubDoc();
    return (pDoc != nullptr && !pDoc->IsUntitled()) ? pDoc->Path() : CPath();
}

CString CTBKApp::ClubName() const
{
    const CTBKDoc* pDoc = ClubDoc();
    if (pDoc == nullptr)
        return CString();
    const CClubDetails& rDetails = pDoc->DB().m_oClubDetails;
    const CField* pName = rDetails.RowCount() > 0 ? &rDetails.Row(0)[CClubDetails::NAME] : nullptr;
    const CString strName = (pName != nullptr && !pName->IsNull()) ? CString(pName->GetString()) : CString();
    return strName.Empty() && !pDoc->IsUntitled() ? CPath::DisplayText(pDoc->Path().FileTitle()) : strName;
}

CViewDlg* CTBKApp::DataView(int n) const
{
    const CAppView* pView = AppView();
    return ((pView != nullptr) && (n > NO_VIEW) && (n < NUM_DATAVIEWS)) ? &pView->SplitWnd().View(n) : nullptr;
}

void CTBKApp::RefreshCmds()
{
    m_oAppCmds.UpdateUI();
}

void CTBKApp::EnableCmd(int iCmdID, bool bEnable)
{
    if (m_oAppWnd.AppMenu().Exists())
        m_oAppWnd.AppMenu().EnableItem(iCmdID, bEnable);
    m_oAppWnd.AppToolBar().EnableCmd(iCmdID, bEnable);
}

const char* CTBKApp::FileExts() const
{
    return FILE_EXTS;
}

const char* CTBKApp::DefFileExt() const
{
    return DEF_FILE_EXT;
}
