// The team sheet dialog and its pitch, driven as the user does in the
// running program: the drawing sampled pixel by pixel, players dragged,
// double-clicked and deleted, the filters, the remembered size, and the
// printed sheet read back from its PDF.
#include "../DialogDriver.h"
#include "../ViewTestKit.h"

#include "app/club/Display.h"
#include "app/views/sheets/SheetRsc.h"
#include "app/views/team/PitchCtrl.h"
#include "app/views/team/TeamSelDlg.h"
#include "sash/gui/DC.h"
#include "sash/gui/MsgWnd.h"
#include "sash/gui/Printer.h"
#include "support/PdfReader.h"
#include "support/ReportCapture.h"

#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QDateTimeEdit>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrintPreviewWidget>

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string_view>

namespace
{
// The initialisers of SQUAD fill these fields by position, so their order is part of the table's
// meaning: surname first, then forename. The SIDE table of TeamSelNamesTest further down has its
// pairs the other way round, forename first.
struct MemberDef
{
    const char* pszSurname;
    const char* pszForename;
    int nTeam;       // UsualTeam: 0 any, 1 to 3
    int nPosition;   // UsualPosition: 0 any, 1 goalkeeper ... 4 attacker
};

// A squad with every team and position, the "any" codes among them.
constexpr MemberDef SQUAD[] = {
    {"Keeper", "Gary", 1, 1},    {"Back", "Alan", 1, 2},
    {"Stopper", "Bob", 2, 2},    {"Wingback", "Carl", 0, 2},
    {"Sweeper", "Dan", 1, 0},    {"Middleton", "Eric", 1, 3},
    {"Playmaker", "Fred", 3, 3}, {"Runner", "Gus", 0, 0},
    {"Striker", "Harry", 1, 4},  {"Poacher", "Ian", 2, 4},
    {"Target", "Jack", 1, 4},    {"Reserve", "Ken", 2, 1},
    {"Bench", "Leo", 3, 2},      {"Spare", "Mo", 1, 3},
    {"Cover", "Ned", 2, 0},      {"Wellington-Smythe", "Christopher", 1, 3},
};

#ifdef NDEBUG
// Tells SetPlayerRefusesAPlaceOrMemberThatIsNot whether a failed check is also reported. With
// NDEBUG defined the call must still be refused, but no report is expected; without it both are.
constexpr bool CHECKS_REPORT = false;
#else
constexpr bool CHECKS_REPORT = true;
#endif

// The colours are compared for equality with single sampled pixels, without a tolerance. A drawing
// in a slightly different green, or with softened edges at a sampled point, fails the tests that
// use them.
constexpr COLORREF GRASS = RGB(0, 127, 0);
constexpr COLORREF WHITE = RGB(255, 255, 255);
constexpr COLORREF BLACK = RGB(0, 0, 0);

// Base of all the tests here. A test opens the club, then hands RunDialog an action that works on
// the dialog through the static helpers below and closes it; afterwards the test reads the stored
// rows through DB(). The helpers are static and take the dialog as an argument, so actions that
// capture nothing can call them.
class TeamSelDlgTest : public ViewTest, protected DialogDriver
{
protected:
    // The squad goes into m_oClub before the test calls Open(). After that the tests read and
    // change the club's tables through DB().
    TeamSelDlgTest()
    {
        for (const MemberDef& rDef : SQUAD)
        {
            CRow& rMember =
                Add(m_oClub.m_oMembers, {{CMembers::SURNAME, rDef.pszSurname}, {CMembers::FORENAME, rDef.pszForename}});
            // Team and position are set separately, as codes. A member with 0 passes whatever
            // filter is chosen: Runner has 0 for both, so he appears in each filtered list that
            // FiltersKeepMembersOfAnyTeamOrPosition expects.
            rMember[CMembers::USUAL_TEAM] = rDef.nTeam;
            rMember[CMembers::USUAL_POSITION] = rDef.nPosition;
        }
        // Fixtures are matched against this name to find which side the club is on. A fixture with
        // Harbour Town as AWAY_TEAM is labelled "(Away)" and one with it as HOME_TEAM "(Home)", so
        // the fixtures added below have to spell it the same way.
        m_oClub.m_oClubDetails.Row(0)[CClubDetails::NAME] = "Harbour Town";
    }

    void OpenTeamSheets()
    {
        // The club has to be open before one of its views can be shown. A test that needs rows in
        // the view calls this first and adds them through DB() or the dialog.
        Open();
        Show(TEAMSELS_VIEW);
    }
    // Runs Add (or Edit of the selected sheet) with fnAction as the user.
    void RunDialog(int iCmdID, CDialogScript::Action fnAction)
    {
        // The action is queued first because the dialog runs inside the command: Run returns when
        // the dialog has closed, and the tests check the stored rows right after it. The action
        // therefore has to close the dialog itself, with OK, Cancel or a key that does the same.
        CDialogScript::Queue(std::move(fnAction));
        m_oApp.Run(iCmdID);
    }
    int IdOf(const char* pszSurname)
    {
        // A linear search by surname that gives the first match, so the surnames used with it
        // should be unique in the club.
        const CMembers& rMembers = DB().m_oMembers;
        for (int n = 0; n < rMembers.RowCount(); ++n)
            if (std::string(rMembers.Row(n)[CMembers::SURNAME].GetString()) == pszSurname)
                return rMembers.Row(n)[CMembers::ID].GetInt();
        // The failure is recorded here because -1 alone could pass unnoticed: it is also the value
        // for an empty place in StoredPlaces, and a misspelt surname would then compare equal to a
        // place with nobody on it.
        ADD_FAILURE() << "no member " << pszSurname;
        return -1;
    }
    // The stored places of the first sheet, -1 for an empty one.
    std::vector<int> StoredPlaces(int nSheet = 0)
    {
        std::vector<int> vIDs;
        // Element 0 of the result is column FIRST_PLACE, so the indexes are those of the pitch's
        // places. A null column becomes -1, the value CPitchCtrl::Player gives for an empty place,
        // which lets a test compare this list directly with the one from Places.
        const CRow& rSheet = DB().m_oTeamSels.Row(nSheet);
        for (int nPlace = CTeamSels::FIRST_PLACE; nPlace < CTeamSels::FIRST_PLACE + CTeamSels::NUM_PLACES; ++nPlace)
            vIDs.push_back(rSheet[nPlace].IsNull() ? -1 : rSheet[nPlace].GetInt());
        return vIDs;
    }

    // The selected sheet printed to a PDF file of the name, as its text.
    std::string PrintedText(const char* pszName)
    {
        const std::string strPdf = m_oDir.File(pszName);
        // The answer to the printer dialog must be waiting before the print command runs, since
        // the command asks for it while it runs. The same path is then read back, so each call in
        // a test should use its own file name.
        CUiScript::QueuePrinterAnswer({true, CPrinter::PDF_DRIVER, CPrinter::PDF_DRIVER, strPdf.c_str()});
        m_oApp.Run(ID_VIEWCMD_PRINT);
        return CPdfReader::Text(strPdf);
    }

    // The dialog's controls are driven as the sheets' are.
    using DialogDriver::Items;
    using DialogDriver::Press;
    using DialogDriver::Text;
    using DialogDriver::Type;
    using ViewTest::Ctrl;

    static CPitchCtrl& Pitch(QWidget* hDlg)
    {
        // Needs a dialog whose IDC_PITCH is a CPitchCtrl. The reference is to the control of the
        // open dialog, so use it inside the action and not after the dialog has closed.
        return *dynamic_cast<CPitchCtrl*>(CMsgWnd::FromHandle(Ctrl(hDlg, IDC_PITCH)));
    }
    static QListWidget* Players(QWidget* hDlg) { return qobject_cast<QListWidget*>(Ctrl(hDlg, IDC_PLAYERS)); }
    // The texts come in row order, so a comparison with a whole list checks the sorting as well as
    // who is in it.
    static Texts Listed(QWidget* hDlg)
    {
        Texts vTexts;
        QListWidget* pList = Players(hDlg);
        for (int n = 0; n < pList->count(); ++n)
            vTexts.push_back(pList->item(n)->text().toStdString());
        return vTexts;
    }
    // What the open dialog holds at this moment, as against StoredPlaces, which reads what OK has
    // written. A test that wants to compare the two has to call this before it presses OK.
    static std::vector<int> Places(QWidget* hDlg)
    {
        std::vector<int> vIDs;
        for (int nPos = 0; nPos < CPitchCtrl::MAX_PLAYERS; ++nPos)
            vIDs.push_back(Pitch(hDlg).Player(nPos));
        return vIDs;
    }
    static QPoint PlacePoint(QWidget* hDlg, int nPos)
    {
        // The centre is asked of the drawing on each call because it depends on the pitch's
        // present size and formation. A point kept from before a resize or a change of formation
        // may lie on another place or on grass. The result is in the pitch's own coordinates.
        const CPoint pt = Pitch(hDlg).Drawing().PlaceCentre(nPos);
        return QPoint(pt.x, pt.y);
    }
    // A mouse move with the left button held, as the toolkit delivers it
    // to the widget that has the mouse.
    static void MoveHeld(QWidget* pWidget, const QPoint& pt)
    {
        // A Qt move event names no button as its cause, hence NoButton, and carries the buttons
        // held down separately, hence LeftButton. That second value is what makes it a drag and
        // not a hover. The event is sent and not posted, so its effect can be checked on the next
        // line.
        QMouseEvent oMove(QEvent::MouseMove, QPointF(pt), QPointF(pWidget->mapToGlobal(pt)), Qt::NoButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(pWidget, &oMove);
    }
    // Drags a listed member onto a place of the pitch: every move and the
    // release go to the list, which has the mouse.
    static void DragToPlace(QWidget* hDlg, const char* pszItem, int nPos)
    {
        QListWidget* pList = Players(hDlg);
        const QList<QListWidgetItem*> vFound = pList->findItems(QString::fromLatin1(pszItem), Qt::MatchExactly);
        // The text must match one item exactly. A failed ASSERT leaves this helper but not the
        // action that called it; the same holds for the other helpers that use ASSERT.
        ASSERT_EQ(vFound.size(), 1) << pszItem;
        QWidget* pViewport = pList->viewport();
        // Mouse events of a list view arrive at its viewport, and visualItemRect is in viewport
        // coordinates, so the point needs no conversion.
        const QPoint ptItem = pList->visualItemRect(vFound[0]).center();
        QTest::mousePress(pViewport, Qt::LeftButton, Qt::NoModifier, ptItem);
        // A short first move starts the drag while the pointer is still near the item. Its 12
        // pixels are more than Qt's default drag distance of 10. Going straight from the press to
        // the pitch would leave out the moves that a real drag makes on its way.
        MoveHeld(pViewport, ptItem + QPoint(12, 0));
        QWidget* pPitch = Ctrl(hDlg, IDC_PITCH);
        // The drop point is known in the pitch's coordinates but the events go to the list, so it
        // is taken to the screen and from there to the viewport. The result lies outside the
        // viewport, as it does for a real mouse that is held by the list.
        const QPoint ptDrop = pViewport->mapFromGlobal(pPitch->mapToGlobal(PlacePoint(hDlg, nPos)));
        MoveHeld(pViewport, ptDrop);
        // Checked before the release, while the drag is still going on: the pitch has to mark the
        // place under the pointer although it is the list that receives the moves.
        EXPECT_EQ(Pitch(hDlg).Target(), nPos) << "drop target while dragging " << pszItem;
        QTest::mouseRelease(pViewport, Qt::LeftButton, Qt::NoModifier, ptDrop);
    }
    // Drags the player of a place to a point of the pitch (which may lie
    // outside it).
    static void DragOnPitch(QWidget* hDlg, int nFrom, const QPoint& ptTo)
    {
        QWidget* pPitch = Ctrl(hDlg, IDC_PITCH);
        const QPoint ptFrom = PlacePoint(hDlg, nFrom);
        QTest::mousePress(pPitch, Qt::LeftButton, Qt::NoModifier, ptFrom);
        // The first move of 8 across and 8 down is 16 in the sum of both directions, which is how
        // Qt measures a drag, and so again more than its default of 10. Here the pitch has the
        // mouse from press to release, and ptTo needs no conversion even when it is negative or
        // beyond the width.
        MoveHeld(pPitch, ptFrom + QPoint(8, 8));
        MoveHeld(pPitch, ptTo);
        QTest::mouseRelease(pPitch, Qt::LeftButton, Qt::NoModifier, ptTo);
    }
    static void ChooseItem(QWidget* hDlg, int iID, const char* pszText)
    {
        auto* pCombo = qobject_cast<QComboBox*>(Ctrl(hDlg, iID));
        ASSERT_NE(pCombo, nullptr);
        // findText matches the whole text, case included, and gives -1 when there is none. The
        // ASSERT keeps a misspelt item from becoming setCurrentIndex(-1), which would clear the
        // choice. Qt signals a change of index alone, so choosing the item that is already shown
        // has no effect.
        const int nItem = pCombo->findText(QString::fromLatin1(pszText));
        ASSERT_GE(nItem, 0) << pszText;
        pCombo->setCurrentIndex(nItem);   // as a choice from the drop-down, with its notification
    }
    // Selects a listed member and presses Enter, nTimes over.
    static void EnterFirstListed(QWidget* hDlg, int nTimes)
    {
        for (int n = 0; n < nTimes; ++n)
        {
            QListWidget* pList = Players(hDlg);
            pList->setFocus();
            // Row 0 is chosen afresh each time because the member just placed has left the list
            // and the next one has moved up. As Enter fills the first empty place, a call on an
            // empty pitch puts the list's first nTimes members on places 0 upwards in list order.
            pList->setCurrentRow(0);
            QTest::keyClick(pList, Qt::Key_Return);
        }
    }
    static QListWidgetItem* ListItem(QWidget* hDlg, const char* pszItem)
    {
        const QList<QListWidgetItem*> vFound = Players(hDlg)->findItems(QString::fromLatin1(pszItem), Qt::MatchExactly);
        // Serves as a check as well as a lookup: a text that is missing or listed twice is
        // recorded as a failure. On none the caller gets nullptr, on several the first.
        EXPECT_EQ(vFound.size(), 1) << pszItem;
        return vFound.empty() ? nullptr : vFound[0];
    }
    // Selects the listed member without taking the focus from where it is.
    static void SelectListed(QWidget* hDlg, const char* pszItem)
    {
        // When the item is missing, ListItem has already recorded the failure and the selection
        // stays as it was.
        if (QListWidgetItem* pItem = ListItem(hDlg, pszItem))
            Players(hDlg)->setCurrentItem(pItem);
    }
    // The dialog as the window the keys go to, so that its widgets can have the focus.
    static void Activate(QWidget* hDlg)
    {
        // Qt gives a widget the focus only in the active window, and the activation arrives as an
        // event. The events are processed here so that a setFocus after this call takes effect at
        // once.
        hDlg->activateWindow();
        ProcessEvents();
    }
    static void PitchKey(QWidget* hDlg, Qt::Key eKey, Qt::KeyboardModifiers eMods = Qt::NoModifier)
    {
        // The key is sent to the pitch itself, whichever widget has the focus. Tests of the focus
        // therefore set it or check it separately.
        QTest::keyClick(Ctrl(hDlg, IDC_PITCH), eKey, eMods);
    }
    // The listed member onto place nPos by keyboard only: the pitch takes
    // the focus, Home and Right go to the place, Enter puts him there.
    static void EnterOnPlace(QWidget* hDlg, const char* pszItem, int nPos)
    {
        SelectListed(hDlg, pszItem);
        Ctrl(hDlg, IDC_PITCH)->setFocus();
        // Home makes the walk independent of where the last one ended: from place 0, nPos steps to
        // the right reach place nPos, since Right follows the place numbers. For place 9 that is
        // Home and nine times Right.
        PitchKey(hDlg, Qt::Key_Home);
        for (int n = 0; n < nPos; ++n)
            PitchKey(hDlg, Qt::Key_Right);
        // Confirms the walk before Enter is pressed, so that a mistake in the arrow keys shows up
        // here and not as a member on the wrong place.
        ASSERT_EQ(Pitch(hDlg).Selected(), nPos);
        PitchKey(hDlg, Qt::Key_Return);
    }
    static int CountColour(const QImage& rImage, COLORREF cr)
    {
        // Looks at every pixel of the image, so the result proves two things at once: that a shape
        // is there in full and that its colour occurs nowhere else.
        int nCount = 0;
        for (int y = 0; y < rImage.height(); ++y)
            for (int x = 0; x < rImage.width(); ++x)
                nCount += Pixel(rImage, x, y) == cr ? 1 : 0;
        return nCount;
    }
    static COLORREF Pixel(const QImage& rImage, int x, int y)
    {
        // The alpha value is dropped, as a COLORREF has none, so the result can be compared with
        // the colour constants above.
        const QColor oColour = rImage.pixelColor(x, y);
        return RGB(oColour.red(), oColour.green(), oColour.blue());
    }
};

// ---- Painting --------------------------------------------------------------

// The lines and squares of the drawing at one size, pixel by pixel.
void ExpectDrawing(QWidget* pPitch, const CPitchCtrl& rPitch, int nFormation)
{
    // Only the trace uses nFormation; the places come from the control itself. The trace adds
    // formation and size to each failure, which matters because the same checks run at several
    // sizes.
    SCOPED_TRACE(testing::Message() << "formation " << nFormation << " at " << pPitch->width() << "x"
                                    << pPitch->height());
    // grab() has the widget paint itself into an image at its present size, so the picture always
    // belongs to the width and height read next.
    const QImage oImage = pPitch->grab().toImage();
    const int W = pPitch->width();
    const int H = pPitch->height();
    const auto fnPixel = [&oImage](int x, int y) {
        const QColor oColour = oImage.pixelColor(x, y);
        return RGB(oColour.red(), oColour.green(), oColour.blue());
    };
    // The pitch: the top 85 %, 3 % in on each side; the bench: the bottom
    // 15 %, 3 % in at the sides, the top and the bottom (at least 2 pixels),
    // so that its frame is whole inside the control.
    const int nPitchBottom = H * 85 / 100;
    const int nPitchLeft = W * 3 / 100;
    const int nPitchTop = nPitchBottom * 3 / 100;
    // The lower limit matters at small sizes: at a height of 300 the bench is 45 high, 3 % of that
    // rounds down to 1, and the margin becomes 2.
    const int nBenchMargin = std::max((H * 15 / 100) * 3 / 100, 2);
    // H less 15 % is not the same as 85 % of H once both are rounded. At a height of 301 the
    // pitch's part ends at 255 but the bench's begins at 301 - 45 = 256. At 300 both give 255, and
    // the bench's top line is at 257.
    const int nBenchTop = (H - H * 15 / 100) + nBenchMargin;
    EXPECT_EQ(fnPixel(2, H / 3), GRASS) << "grass outside the pitch";
    EXPECT_EQ(fnPixel(W * 10 / 100, H * 40 / 100), GRASS) << "grass inside the pitch";
    EXPECT_EQ(fnPixel(nPitchLeft, H * 40 / 100), WHITE) << "the pitch's left line";
    // The last column is W - 1, so the right line mirrors the left one: x 12 and x 387 at a width
    // of 400. The bottom lines are counted back by one for the same reason.
    EXPECT_EQ(fnPixel(W - 1 - nPitchLeft, H * 40 / 100), WHITE) << "the pitch's right line";
    EXPECT_EQ(fnPixel(W * 10 / 100, nPitchTop), WHITE) << "the pitch's top line";
    EXPECT_EQ(fnPixel(W * 10 / 100, nPitchBottom - nPitchTop - 1), WHITE) << "the pitch's bottom line";
    EXPECT_EQ(fnPixel(W * 10 / 100, nBenchTop), WHITE) << "the bench's top line";
    EXPECT_EQ(fnPixel(W * 10 / 100, nBenchTop - 2), GRASS) << "grass between pitch and bench";
    EXPECT_EQ(fnPixel(W * 10 / 100, H - 1 - nBenchMargin), WHITE) << "the bench's bottom line";
    EXPECT_EQ(fnPixel(W * 10 / 100, H - 1), GRASS) << "grass below the bench";
    // Samples a point 8 pixels right of where a penalty area half the pitch's width would begin,
    // at 10 % of the pitch's depth: (108, 31) at 400 by 300. Grass there means the area is an
    // outline and not a filled shape.
    EXPECT_EQ(fnPixel(W / 2 - W * 25 / 100 + 8, (nPitchTop + (nPitchBottom - nPitchTop) * 10 / 100)), GRASS)
        << "inside the penalty area";
    for (int nPos = 0; nPos < CPitchCtrl::MAX_PLAYERS; ++nPos)
    {
        const CPoint pt = rPitch.Drawing().PlaceCentre(nPos);
        EXPECT_EQ(fnPixel(pt.x, pt.y), BLACK) << "the square of place " << nPos;
        // The offset is 10 pixels at each size this function is called with, so the squares do not
        // grow with the pitch; only their centres move.
        EXPECT_EQ(fnPixel(pt.x - 10, pt.y), WHITE) << "the edge of the square of place " << nPos;
    }
}

TEST_F(TeamSelDlgTest, PitchIsDrawnAsItsFormationSaysAtEverySize)
{
    OpenTeamSheets();
    RunDialog(ID_VIEWCMD_ADD, [](QWidget* hDlg) {
        CPitchCtrl& rPitch = Pitch(hDlg);
        QWidget* pPitch = Ctrl(hDlg, IDC_PITCH);
        // Taken before the pitch is resized by hand. When the dialog grows later, the pitch is
        // expected to be this size plus the growth, not 400 by 300 plus the growth: the layout
        // works from the dialog and overrides the manual size.
        const QSize szTemplate = pPitch->size();
        // At this size one per cent is 4 pixels across and 3 down, which makes the expected
        // centres easy to derive: place 8 at (320, 150) is 80 % across and 50 % down, and place 15
        // at (328, 285) is 82 % and 95 %, both measured on the whole control.
        pPitch->resize(400, 300);
        ExpectDrawing(pPitch, rPitch, 0);
        // Expected centres, in per cent, of the 4-4-2 table.
        EXPECT_EQ(rPitch.Drawing().PlaceCentre(0), CPoint(200, 18));
        EXPECT_EQ(rPitch.Drawing().PlaceCentre(8), CPoint(320, 150));
        EXPECT_EQ(rPitch.Drawing().PlaceCentre(15), CPoint(328, 285));

        std::array<CPoint, CPitchCtrl::MAX_PLAYERS> aBefore;
        for (int nPos = 0; nPos < CPitchCtrl::MAX_PLAYERS; ++nPos)
            aBefore[static_cast<size_t>(nPos)] = rPitch.Drawing().PlaceCentre(nPos);
        ChooseItem(hDlg, IDC_FORMATION, "5-3-2");
        EXPECT_EQ(rPitch.Formation(), 1);
        ExpectDrawing(pPitch, rPitch, 1);
        const QImage oImage = pPitch->grab().toImage();
        for (int nPos = 0; nPos < CPitchCtrl::MAX_PLAYERS; ++nPos)
        {
            const CPoint& rBefore = aBefore[static_cast<size_t>(nPos)];
            // The two formations differ in places 1 to 8, the defenders and midfielders. The
            // goalkeeper on 0, the attackers on 9 and 10 and the bench from 11 to 15 must stay
            // exactly where they were.
            const bool bMoves = nPos >= 1 && nPos <= 8;
            EXPECT_EQ(rPitch.Drawing().PlaceCentre(nPos) != rBefore, bMoves) << "place " << nPos;
            // An old centre is looked at only when no place of the new formation covers it;
            // otherwise a black square there would be right.
            if (bMoves && rPitch.PlaceAt(rBefore) < 0)
            {
                EXPECT_NE(Pixel(oImage, rBefore.x, rBefore.y), BLACK) << "the old square of place " << nPos;
            }
        }
        // In the 5-3-2 table place 5 is the last defender: 83 % of 400 and 25 % of 300. In 4-4-2
        // the same number is the first midfielder.
        EXPECT_EQ(rPitch.Drawing().PlaceCentre(5), CPoint(332, 75));

        // Stretched with the dialog: the pitch takes the new room and the
        // bench stays the bottom 15 %.
        hDlg->resize(hDlg->width() + 200, hDlg->height() + 150);
        // The layout reacts to the resize through events, so the pitch's new size can be relied on
        // only after they have run.
        ProcessEvents();
        EXPECT_EQ(pPitch->size(), szTemplate + QSize(200, 150));
        ExpectDrawing(pPitch, rPitch, 1);
        ChooseItem(hDlg, IDC_FORMATION, "4-4-2");
        ExpectDrawing(pPitch, rPitch, 0);
        Cancel(hDlg);
    });
}

// Every name of a full side fits its room at the smallest size, and no two
// names' rooms meet.
TEST_F(TeamSelDlgTest, NamesOfAFullSideFitWithoutOverlapping)
{
    OpenTeamSheets();
    RunDialog(ID_VIEWCMD_ADD, [](QWidget* hDlg) {
        // Sixteen members on sixteen places: with the kit's own members 17 are listed at first, so
        // the list does not run dry.
        EnterFirstListed(hDlg, CPitchCtrl::MAX_PLAYERS);
        CPitchCtrl& rPitch = Pitch(hDlg);
        // -1 means that no place is empty, which shows that all sixteen presses of Enter placed
        // somebody.
        EXPECT_EQ(rPitch.FirstEmpty(), -1);
        for (const char* pszFormation : {"4-4-2", "5-3-2"})
        {
            SCOPED_TRACE(pszFormation);
            ChooseItem(hDlg, IDC_FORMATION, pszFormation);
            // The height of a name's room follows the font, so it is measured from the pitch's own
            // font and passed in; a guessed height would test other rectangles than those used on
            // screen.
            const int nTextHeight = QFontMetrics(Ctrl(hDlg, IDC_PITCH)->font()).height();
            const CPitchDrawing oDrawing = rPitch.Drawing();
            for (int a = 0; a < CPitchCtrl::MAX_PLAYERS; ++a)
            {
                const CRect rcA = oDrawing.NameRect(a, nTextHeight);
                EXPECT_GT(rcA.Width(), 40) << "room of place " << a;
                EXPECT_TRUE(rPitch.ClientRect().Contains(rcA.TopLeft())) << "place " << a;
                for (int b = a + 1; b < CPitchCtrl::MAX_PLAYERS; ++b)
                {
                    const CRect rcB = oDrawing.NameRect(b, nTextHeight);
                    const CRect rcSquare = oDrawing.SquareRect(b);
                    const bool bMeet =
                        rcA.left < rcB.right && rcB.left < rcA.right && rcA.top < rcB.bottom && rcB.top < rcA.bottom;
                    const bool bOnSquare = rcA.left < rcSquare.right && rcSquare.left < rcA.right &&
                                           rcA.top < rcSquare.bottom && rcSquare.top < rcA.bottom;
                    EXPECT_FALSE(bMeet) << "names of places " << a << " and " << b;
                    EXPECT_FALSE(bOnSquare) << "name of place " << a << " on square " << b;
                }
            }
        }
        Cancel(hDlg);
    });
}

TEST_F(TeamSelDlgTest, LongNamesAreShortenedToTheirRoom)
{
    OpenTeamSheets();
    RunDialog(ID_VIEWCMD_ADD, [](QWidget* hDlg) {
        QWidget* pPitch = Ctrl(hDlg, IDC_PITCH);
        // The image is never looked at; it exists so that a painter, and with it a CDC, can
        // measure text. Its size does not affect the widths, but the font does, so the pitch's
        // font is set before anything is measured.
        QImage oImage(10, 10, QImage::Format_RGB32);
        QPainter oPainter(&oImage);
        oPainter.setFont(pPitch->font());
        CDC oDC(oPainter);
        const CPitchDrawing::PlaceName oName{"Christopher Wellington-Smythe", "Christopher", "Wellington-Smythe"};
        const int nWhole = oDC.TextExtent(oName.strFull).cx;
        const int nInitial = oDC.TextExtent("C. Wellington-Smythe").cx;
        const int nSurname = oDC.TextExtent("Wellington-Smythe").cx;
        EXPECT_EQ(CPitchDrawing::FitName(oDC, oName, nWhole), oName.strFull);
        // Each step is forced by a room one pixel too narrow for the form before it: full name,
        // then initial and surname, then surname alone. The line above uses the exact width, which
        // shows that a name as wide as its room still counts as fitting.
        EXPECT_EQ(CPitchDrawing::FitName(oDC, oName, nWhole - 1), "C. Wellington-Smythe");
        EXPECT_EQ(CPitchDrawing::FitName(oDC, oName, nInitial - 1), "Wellington-Smythe");
        const CString strCut = CPitchDrawing::FitName(oDC, oName, nSurname - 1);
        EXPECT_TRUE(std::string_view(strCut.c_str()).ends_with("…")) << strCut.c_str();
        // The room must hold the ellipsis too, not just the letters before it.
        EXPECT_LE(oDC.TextExtent(strCut).cx, nSurname - 1);
        // The lower limit: in a room of one pixel nothing fits, yet one letter and the ellipsis
        // remain. Callers can thus get a text wider than the room they gave when the room is
        // extremely narrow.
        EXPECT_EQ(CPitchDrawing::FitName(oDC, {"Brown", "", "Brown"}, 1), "B…");
        // A name beyond ASCII is cut between characters, never inside one.
        const CPitchDrawing::PlaceName oPolish{"Łukasz Wiśniewski", "Łukasz", "Wiśniewski"};
        // The initial here takes two bytes in UTF-8. Taking one byte, as would do for an ASCII
        // name, would give half a character.
        EXPECT_EQ(CPitchDrawing::FitName(oDC, oPolish, oDC.TextExtent("Ł. Wiśniewski").cx), "Ł. Wiśniewski");
        EXPECT_EQ(CPitchDrawing::FitName(oDC, oPolish, oDC.TextExtent("Wiś…").cx), "Wiś…");
        EXPECT_EQ(CPitchDrawing::FitName(oDC, {"Śmigły", "", "Śmigły"}, 1), "Ś…");
        Cancel(hDlg);
    });
}

// ---- Placing ---------------------------------------------------------------

TEST_F(TeamSelDlgTest, DraggedMembersAreStoredInTheirPlacesColumns)
{
    OpenTeamSheets();
    RunDialog(ID_VIEWCMD_ADD, [](QWidget* hDlg) {
        EXPECT_EQ(hDlg->windowTitle(), QStringLiteral("Add A Team Selection"));
        // Three places are filled with gaps between them, two on the pitch and one on the bench. A
        // dialog that stored the players one after the other, without regard to the place, would
        // fail the comparison after OK.
        DragToPlace(hDlg, "Keeper, Gary", 0);
        DragToPlace(hDlg, "Back, Alan", 5);
        DragToPlace(hDlg, "Cover, Ned", 13);
        EXPECT_EQ(Pitch(hDlg).PlayerName(0), "Gary Keeper");
        EXPECT_EQ(Pitch(hDlg).PlayerName(13), "Ned Cover");
        const Texts vListed = Listed(hDlg);
        for (const char* pszPlaced : {"Keeper, Gary", "Back, Alan", "Cover, Ned"})
            EXPECT_EQ(std::count(vListed.begin(), vListed.end(), pszPlaced), 0) << pszPlaced << " still listed";
        // The list starts with 17: the 16 of SQUAD and one of the kit's members, the kit's other
        // two being hidden because they cannot play. Each member placed leaves it.
        EXPECT_EQ(vListed.size(), 17u - 3u) << "the two who cannot play are not listed";
        Press(hDlg, IDOK);
    });
    ASSERT_EQ(DB().m_oTeamSels.RowCount(), 1);
    std::vector<int> vExpected(CTeamSels::NUM_PLACES, -1);
    vExpected[0] = IdOf("Keeper");
    vExpected[5] = IdOf("Back");
    vExpected[13] = IdOf("Cover");
    EXPECT_EQ(StoredPlaces(), vExpected);
    // The column counts the players on places 0 to 10 and those on 11 to 15 separately. Places 0
    // and 5 give the 2, place 13 the 1.
    EXPECT_EQ(Column(TEAMSELS_VIEW, 2), (Texts{"2 + 1"}));
    EXPECT_TRUE(m_oApp.Doc()->Modified());
}

TEST_F(TeamSelDlgTest, ADropOnATakenPlaceSendsItsPlayerBackToTheList)
{
    OpenTeamSheets();
    RunDialog(ID_VIEWCMD_ADD, [](QWidget* hDlg) {
        DragToPlace(hDlg, "Striker, Harry", 9);
        // The pitch takes the new player and gives up the old one in a single drop. The counts
        // below check both halves: the old one is listed once, not lost and not doubled, and the
        // new one is no longer listed.
        DragToPlace(hDlg, "Poacher, Ian", 9);
        EXPECT_EQ(Pitch(hDlg).PlayerName(9), "Ian Poacher");
        const Texts vListed = Listed(hDlg);
        EXPECT_EQ(std::count(vListed.begin(), vListed.end(), "Striker, Harry"), 1);
        EXPECT_EQ(std::count(vListed.begin(), vListed.end(), "Poacher, Ian"), 0);
        // A drop beside every place puts nobody anywhere.
        QListWidget* pList = Players(hDlg);
        const int nBefore = pList->count();
        QWidget* pViewport = pList->viewport();
        const QPoint ptItem = pList->visualItemRect(pList->item(0)).center();
        // The drag is made by hand here because DragToPlace expects a place to be marked as the
        // target, and this one must end on none.
        QTest::mousePress(pViewport, Qt::LeftButton, Qt::NoModifier, ptItem);
        MoveHeld(pViewport, ptItem + QPoint(12, 0));
        const QPoint ptGrass = pViewport->mapFromGlobal(Ctrl(hDlg, IDC_PITCH)->mapToGlobal(QPoint(5, 60)));
        MoveHeld(pViewport, ptGrass);
        EXPECT_EQ(Pitch(hDlg).Target(), -1);
        QTest::mouseRelease(pViewport, Qt::LeftButton, Qt::NoModifier, ptGrass);
        // An unchanged count shows that the dragged member stayed in the list. The stored places
        // checked after OK show that he was not put on a place either.
        EXPECT_EQ(pList->count(), nBefore);
        Press(hDlg, IDOK);
    });
    std::vector<int> vExpected(CTeamSels::NUM_PLACES, -1);
    vExpected[9] = IdOf("Poacher");
    EXPECT_EQ(StoredPlaces(), vExpected);
}

TEST_F(TeamSelDlgTest, DoubleClickAndEnterFillTheFirstEmptyPlace)
{
    OpenTeamSheets();
    RunDialog(ID_VIEWCMD_ADD, [](QWidget* hDlg) {
        DragToPlace(hDlg, "Keeper, Gary", 0);
        // Place 2 is taken out of turn so that the first empty place is not simply the number of
        // players placed. The double click has to fill 1, and Enter then has to skip 2 and fill 3.
        DragToPlace(hDlg, "Target, Jack", 2);
        QListWidget* pList = Players(hDlg);
        const QList<QListWidgetItem*> vBack = pList->findItems("Back, Alan", Qt::MatchExactly);
        ASSERT_EQ(vBack.size(), 1);
        // The point is worked out while the member is still listed; once he is placed, the rows
        // below move up and the same point belongs to another one.
        const QPoint ptBack = pList->visualItemRect(vBack[0]).center();
        // A real double click begins with a single one, which selects the item and must not place
        // him by itself. Otherwise the double click would act on the next member.
        QTest::mouseClick(pList->viewport(), Qt::LeftButton, Qt::NoModifier, ptBack);
        QTest::mouseDClick(pList->viewport(), Qt::LeftButton, Qt::NoModifier, ptBack);
        EXPECT_EQ(Pitch(hDlg).PlayerName(1), "Alan Back");
        pList->setFocus();
        pList->setCurrentRow(static_cast<int>(pList->row(pList->findItems("Runner, Gus", Qt::MatchExactly)[0])));
        QTest::keyClick(pList, Qt::Key_Return);
        EXPECT_EQ(Pitch(hDlg).PlayerName(3), "Gus Runner");
        EXPECT_TRUE(hDlg->isVisible()) << "Enter on a player is no OK";
        Press(hDlg, IDOK);
    });
    const std::vector<int> vStored = StoredPlaces();
    EXPECT_EQ(vStored[1], IdOf("Back"));
    EXPECT_EQ(vStored[2], IdOf("Target"));
    EXPECT_EQ(vStored[3], IdOf("Runner"));
}

TEST_F(TeamSelDlgTest, PlacedPlayersMoveSwapAndLeave)
{
    OpenTeamSheets();
    RunDialog(ID_VIEWCMD_ADD, [](QWidget* hDlg) {
        CPitchCtrl& rPitch = Pitch(hDlg);
        DragToPlace(hDlg, "Keeper, Gary", 0);
        DragToPlace(hDlg, "Reserve, Ken", 11);
        // Onto an empty place: he moves, and is on one place only.
        DragOnPitch(hDlg, 0, PlacePoint(hDlg, 4));
        EXPECT_EQ(rPitch.Player(0), -1);
        EXPECT_EQ(rPitch.PlayerName(4), "Gary Keeper");
        // Onto a taken place: the two swap.
        DragOnPitch(hDlg, 4, PlacePoint(hDlg, 11));
        EXPECT_EQ(rPitch.PlayerName(4), "Ken Reserve");
        EXPECT_EQ(rPitch.PlayerName(11), "Gary Keeper");
        // A member dragged in again from the list leaves his old place.
        std::vector<int> vIDs = Places(hDlg);
        // His ID is counted over all sixteen places after a move and a swap. One is the only right
        // answer: the same member on two places would be stored in two columns.
        EXPECT_EQ(std::count(vIDs.begin(), vIDs.end(), rPitch.Player(11)), 1);
        // Off the pitch: the place empties and he is listed again.
        QWidget* pPitch = Ctrl(hDlg, IDC_PITCH);
        // A point 30 pixels beyond the right edge. The pitch still receives the release because it
        // has the mouse since the press, and it takes a drop outside as a removal.
        DragOnPitch(hDlg, 11, QPoint(pPitch->width() + 30, 40));
        EXPECT_EQ(rPitch.Player(11), -1);
        Texts vListed = Listed(hDlg);
        EXPECT_EQ(std::count(vListed.begin(), vListed.end(), "Keeper, Gary"), 1);
        // Selected and Delete: the place empties.
        QTest::mouseClick(pPitch, Qt::LeftButton, Qt::NoModifier, PlacePoint(hDlg, 4));
        EXPECT_EQ(rPitch.Selected(), 4);
        QTest::keyClick(pPitch, Qt::Key_Delete);
        EXPECT_EQ(rPitch.Player(4), -1);
        vListed = Listed(hDlg);
        EXPECT_EQ(std::count(vListed.begin(), vListed.end(), "Reserve, Ken"), 1);
        EXPECT_EQ(rPitch.FirstEmpty(), 0);
        Press(hDlg, IDOK);
    });
    // OK on an empty pitch is accepted: one sheet is stored with all of its places null.
    EXPECT_EQ(StoredPlaces(), std::vector<int>(CTeamSels::NUM_PLACES, -1));
}

TEST_F(TeamSelDlgTest, HoverMarksThePlaceAndItsTipGivesTheFullName)
{
    OpenTeamSheets();
    RunDialog(ID_VIEWCMD_ADD, [](QWidget* hDlg) {
        DragToPlace(hDlg, "Wellington-Smythe, Christopher", 7);
        QWidget* pPitch = Ctrl(hDlg, IDC_PITCH);
        const QPoint pt = PlacePoint(hDlg, 7);
        QTest::mouseMove(pPitch, pt);
        // The move is sent directly to the pitch, with no button held. That sets it apart from
        // MoveHeld: the mark must come from hovering, without a drag.
        QMouseEvent oMove(QEvent::MouseMove, QPointF(pt), QPointF(pPitch->mapToGlobal(pt)), Qt::NoButton, Qt::NoButton,
                          Qt::NoModifier);
        QApplication::sendEvent(pPitch, &oMove);
        EXPECT_EQ(Pitch(hDlg).Target(), 7);
        // The tool tip is asked for its text at a point in the pitch's coordinates. It must give
        // the whole name although a name this long may be drawn shortened in its room.
        EXPECT_EQ(Pitch(hDlg).ToolTip().ToolText(pPitch, CPoint(pt.x(), pt.y())), "Christopher Wellington-Smythe");
        // Leaving the widget brings no further move event, so the mark has to be removed by the
        // Leave event itself; without that the last place would stay marked.
        QEvent oLeave(QEvent::Leave);
        QApplication::sendEvent(pPitch, &oLeave);
        EXPECT_EQ(Pitch(hDlg).Target(), -1) << "the mark goes with the mouse";
        Cancel(hDlg);
    });
}

TEST_F(TeamSelDlgTest, OkStoresAllSixteenPlacesAndTheDialogShowsThemAgain)
{
    OpenTeamSheets();
    std::vector<int> vPlaced;
    RunDialog(ID_VIEWCMD_ADD, [&vPlaced](QWidget* hDlg) {
        EnterFirstListed(hDlg, CPitchCtrl::MAX_PLAYERS);
        // Read before OK, while the dialog's controls still exist, and kept outside the action for
        // the comparisons after it.
        vPlaced = Places(hDlg);
        ChooseItem(hDlg, IDC_TS_OPPONENTS, "Rovers");
        Press(hDlg, IDOK);
    });
    ASSERT_EQ(vPlaced.size(), 16u);
    EXPECT_EQ(std::count(vPlaced.begin(), vPlaced.end(), -1), 0);
    EXPECT_EQ(StoredPlaces(), vPlaced);
    // A full side: places 0 to 10 on the pitch and 11 to 15 on the bench.
    EXPECT_EQ(Column(TEAMSELS_VIEW, 2), (Texts{"11 + 5"}));
    EXPECT_STREQ(DB().m_oTeamSels.Row(0)[CTeamSels::OPPONENTS].GetString(), "Rovers");

    // Edit shows the same places and names; Cancel after changes keeps them.
    Select(TEAMSELS_VIEW, Column(TEAMSELS_VIEW, 0)[0].c_str());
    std::vector<std::string> vNames;
    RunDialog(ID_VIEWCMD_EDIT, [&](QWidget* hDlg) {
        EXPECT_EQ(hDlg->windowTitle(), QStringLiteral("Edit Team Selection"));
        EXPECT_EQ(Places(hDlg), vPlaced);
        for (int nPos = 0; nPos < CPitchCtrl::MAX_PLAYERS; ++nPos)
            vNames.push_back(Pitch(hDlg).PlayerName(nPos).c_str());
        EXPECT_EQ(Text(hDlg, IDC_TS_OPPONENTS), "Rovers");
        // The changes before Cancel cover three kinds: a player removed, two players swapped and a
        // text typed. The stored row has to show none of them.
        DragOnPitch(hDlg, 3, QPoint(-30, -30));
        DragOnPitch(hDlg, 0, PlacePoint(hDlg, 15));
        Type(hDlg, IDC_TS_OPPONENTS, "Someone Else");
        Cancel(hDlg);
    });
    EXPECT_EQ(StoredPlaces(), vPlaced);
    EXPECT_STREQ(DB().m_oTeamSels.Row(0)[CTeamSels::OPPONENTS].GetString(), "Rovers");
    ASSERT_EQ(vNames.size(), 16u);
    for (int nPos = 0; nPos < CPitchCtrl::MAX_PLAYERS; ++nPos)
    {
        const CRow* pMember = DB().m_oMembers.SelectRow(CMembers::ID, CValue(vPlaced[static_cast<size_t>(nPos)]));
        ASSERT_NE(pMember, nullptr);
        // The names were gathered while the dialog was open and are compared here with the
        // members' rows. This form is forename first, whereas the list shows the surname first.
        EXPECT_EQ(vNames[static_cast<size_t>(nPos)],
                  FormatName(*pMember, CMembers::FORENAME, CMembers::SURNAME, false).c_str());
    }
    // Enter sent the members on in the list's order, surname first, the
    // two who cannot play (Zoe adams, Brown) not listed.
    EXPECT_EQ(vNames[0], "Alan Back");
    EXPECT_EQ(vNames[1], "Leo Bench");
}

// The formation picked is stored on OK, shown when the sheet is opened
// again (also after the club is saved and opened again), kept by Cancel, and
// the printed sheet draws its pitch in it.
TEST_F(TeamSelDlgTest, TheFormationReopensAsStoredAndPrintsAsShown)
{
    OpenTeamSheets();
    RunDialog(ID_VIEWCMD_ADD, [](QWidget* hDlg) {
        EnterFirstListed(hDlg, CPitchCtrl::MAX_PLAYERS);
        ChooseItem(hDlg, IDC_FORMATION, "5-3-2");
        Press(hDlg, IDOK);
    });
    ASSERT_EQ(DB().m_oTeamSels.RowCount(), 1);
    EXPECT_EQ(DB().m_oTeamSels.Row(0)[CTeamSels::FORMATION].GetInt(), CTeamSels::FORMATION_532);

    // Opens the only sheet, notes what the list and the pitch show, then picks 4-4-2 and cancels.
    // Each call thus leaves behind a change that must not be stored, and the check and the call
    // after it would reveal it.
    const auto fnShown = [this] {
        Select(TEAMSELS_VIEW, Column(TEAMSELS_VIEW, 0)[0].c_str());
        std::string strShown;
        int nPitch = -1;
        RunDialog(ID_VIEWCMD_EDIT, [&](QWidget* hDlg) {
            strShown = qobject_cast<QComboBox*>(Ctrl(hDlg, IDC_FORMATION))->currentText().toStdString();
            nPitch = Pitch(hDlg).Formation();
            ChooseItem(hDlg, IDC_FORMATION, "4-4-2");
            Cancel(hDlg);
        });
        // The list and the pitch hold the formation separately and must agree when the dialog
        // opens: index 1 on the pitch for "5-3-2", 0 for "4-4-2".
        EXPECT_EQ(nPitch, strShown == "5-3-2" ? 1 : 0);
        return strShown;
    };
    EXPECT_EQ(fnShown(), "5-3-2");
    EXPECT_EQ(DB().m_oTeamSels.Row(0)[CTeamSels::FORMATION].GetInt(), CTeamSels::FORMATION_532) << "Cancel keeps it";

    m_oApp.Run(ID_FILE_SAVE);
    ASSERT_TRUE(m_oApp.Cmds().OpenFile(m_strClub.c_str()));
    ProcessEvents();
    // The view is shown anew after the club was opened again, since fnShown selects its row there.
    Show(TEAMSELS_VIEW);
    EXPECT_EQ(fnShown(), "5-3-2") << "after the club was saved and opened again";

    // Printed, the names stand where the sheet's formation puts them.
    const auto fnPrintedTops = [this](int nFormation) {
        // The formation is written straight to the row, so the two printouts differ in nothing
        // else. Each has its own file name, made from the formation's number, and neither run
        // overwrites the other's result.
        DB().m_oTeamSels.Row(0)[CTeamSels::FORMATION] = nFormation;
        const std::string strPdf = m_oDir.File("sheet" + std::to_string(nFormation) + ".pdf");
        CUiScript::QueuePrinterAnswer({true, CPrinter::PDF_DRIVER, CPrinter::PDF_DRIVER, strPdf.c_str()});
        m_oApp.Run(ID_VIEWCMD_PRINT);
        std::vector<double> vTops;
        // Only the height of each word on the page is compared. The words are the same in both
        // printouts apart from the formation's name, so different lists mean that names stand in
        // different places. The order in which the two calls are made does not matter, as each
        // sets its own formation.
        for (const PdfWord& rWord : CPdfReader::Words(strPdf))
            vTops.push_back(rWord.yMin);
        EXPECT_FALSE(vTops.empty()) << "printed";
        return vTops;
    };
    EXPECT_NE(fnPrintedTops(CTeamSels::FORMATION_442), fnPrintedTops(CTeamSels::FORMATION_532));
}

TEST_F(TeamSelDlgTest, CancelledAddStoresNothing)
{
    OpenTeamSheets();
    RunDialog(ID_VIEWCMD_ADD, [](QWidget* hDlg) {
        DragToPlace(hDlg, "Keeper, Gary", 0);
        Cancel(hDlg);
    });
    EXPECT_EQ(DB().m_oTeamSels.RowCount(), 0);
    // Cancel must not just drop the row but also leave the club unmodified, or the user would be
    // asked to save a change he did not make.
    EXPECT_FALSE(m_oApp.Doc()->Modified());
}

TEST_F(TeamSelDlgTest, SetPlayerRefusesAPlaceOrMemberThatIsNot)
{
    OpenTeamSheets();
    RunDialog(ID_VIEWCMD_ADD, [](QWidget* hDlg) {
        CPitchCtrl& rPitch = Pitch(hDlg);
        // Two bad places, just below 0 and just past 15, and two bad members: an ID below -1, and
        // one that no row has. -1 itself passes the check, as it stands for nobody. pszCheck has
        // to match the text of the control's own condition character for character.
        const struct
        {
            int nPos, nID;
            const char* pszCheck;
        } aCases[] = {
            {-1, 1, "(nPos >= 0) && (nPos < MAX_PLAYERS)"},
            {CPitchCtrl::MAX_PLAYERS, 1, "(nPos >= 0) && (nPos < MAX_PLAYERS)"},
            {3, -2, "nID >= -1"},
            {3, 999, "pMember != nullptr"},
        };
        for (const auto& c : aCases)
        {
            SCOPED_TRACE(c.pszCheck);
            // A new capture for each case, so that a report from the case before cannot be taken
            // for this one's.
            CReportCapture oCapture;
            rPitch.SetPlayer(c.nPos, c.nID);
            // A Release build refuses as well, without the report.
            EXPECT_EQ(oCapture.Failed(c.pszCheck), CHECKS_REPORT);
        }
        // The refused calls must have changed nothing: place 3 was free before the last two cases
        // and has to be free still.
        EXPECT_EQ(rPitch.Player(3), -1);
        EXPECT_EQ(rPitch.FirstEmpty(), 0);
        Cancel(hDlg);
    });
}

// ---- The fixture -------------------------------------------------------

// The picker offers the club's fixtures by date; choosing one fills the date
// and the opponents as the league clubs spell them and shows the kick-off,
// and OK dates the sheet at it. "(none)" leaves the boxes as they are.
TEST_F(TeamSelDlgTest, ChoosingTheFixtureFillsTheDateAndTheOpponents)
{
    OpenTeamSheets();
    // The name is in capitals on purpose. The picker and the opponents' box are expected to show
    // "Rovers", the spelling of the league club, so the fixture's own spelling must be replaced.
    CRow& rSaturday = Add(DB().m_oFixtures, {{CFixtures::HOME_TEAM, "ROVERS"}, {CFixtures::AWAY_TEAM, "Harbour Town"}});
    // The date column holds day and time together in seconds: 15 * 3600 = 54000 after midnight is
    // the kick-off.
    rSaturday[CFixtures::DATE] = Day(12, 9, 2009) + 15 * 3600;   // 15:00 on Saturday 12 September 2009
    RunDialog(ID_VIEWCMD_ADD, [](QWidget* hDlg) {
        // The Saturday fixture was added last but stands between the other two, so the picker
        // sorts by date and not by the order of the table.
        EXPECT_EQ(Items(hDlg, IDC_TS_FIXTURE), (Texts{"(none)", "Sun 06/09/2009 v Early FC",
                                                      "Sat 12/09/2009 v Rovers (Away)", "Sun 20/09/2009 v Later FC"}));
        EXPECT_EQ(Text(hDlg, IDC_TS_FIXTURE), "(none)");
        EXPECT_EQ(Text(hDlg, IDC_TS_KICKOFF), "");
        ChooseItem(hDlg, IDC_TS_FIXTURE, "Sat 12/09/2009 v Rovers (Away)");
        EXPECT_EQ(CtrlAs<QDateTimeEdit>(hDlg, IDC_FIX_DATE)->date(), QDate(2009, 9, 12));
        EXPECT_EQ(Text(hDlg, IDC_TS_OPPONENTS), "Rovers");
        EXPECT_EQ(Text(hDlg, IDC_TS_KICKOFF), "Kick-off 15:00");
        // No kick-off, no time; back to none keeps what was filled in.
        ChooseItem(hDlg, IDC_TS_FIXTURE, "Sun 20/09/2009 v Later FC");
        EXPECT_EQ(Text(hDlg, IDC_TS_OPPONENTS), "Later FC");
        EXPECT_EQ(Text(hDlg, IDC_TS_KICKOFF), "");
        ChooseItem(hDlg, IDC_TS_FIXTURE, "(none)");
        EXPECT_EQ(CtrlAs<QDateTimeEdit>(hDlg, IDC_FIX_DATE)->date(), QDate(2009, 9, 20));
        EXPECT_EQ(Text(hDlg, IDC_TS_OPPONENTS), "Later FC");
        // Typed, a league club's name completes.
        Type(hDlg, IDC_TS_OPPONENTS, "ROV");
        EXPECT_EQ(Text(hDlg, IDC_TS_OPPONENTS), "Rovers");
        // Typing on over the completion keeps what is typed.
        Type(hDlg, IDC_TS_OPPONENTS, "Rovers Reserves");
        EXPECT_EQ(Text(hDlg, IDC_TS_OPPONENTS), "Rovers Reserves");
        // Choosing the fixture again must replace the opponents just typed, which the stored row
        // confirms after OK.
        ChooseItem(hDlg, IDC_TS_FIXTURE, "Sat 12/09/2009 v Rovers (Away)");
        Press(hDlg, IDOK);
    });
    ASSERT_EQ(DB().m_oTeamSels.RowCount(), 1);
    const CRow& rSheet = DB().m_oTeamSels.Row(0);
    // The date box shows a day only, but the stored value includes the 15:00. OK must therefore
    // take the time from the fixture, not from the box alone.
    EXPECT_EQ(rSheet[CTeamSels::DATE].GetTimeT(), Day(12, 9, 2009) + 15 * 3600);
    EXPECT_STREQ(rSheet[CTeamSels::OPPONENTS].GetString(), "Rovers");
}

// Saturday's match away at a league club with a ground, kicking off at 15:00.
class FixtureSheetTest : public TeamSelDlgTest
{
protected:
    // The picker's text for the fixture that OpenFixtures adds. It depends on that fixture's date,
    // on the opponents' name and on which side the club plays, so a change to one means a change
    // here.
    static constexpr const char* SATURDAY = "Sat 12/09/2009 v Hartley Celtic (Away)";

    // The rows are added after Open() and before the view is shown, so the view lists the new
    // match from the start. The opponents' row supplies the ground, which is found by the club's
    // name: both rows have to spell it alike.
    void OpenFixtures()
    {
        Open();
        Add(DB().m_oOpponents, {{COpponents::NAME, "Hartley Celtic"}, {COpponents::GROUND, "Victoria Park"}});
        CRow& rSaturday =
            Add(DB().m_oFixtures, {{CFixtures::HOME_TEAM, "Hartley Celtic"}, {CFixtures::AWAY_TEAM, "Harbour Town"}});
        rSaturday[CFixtures::DATE] = Day(12, 9, 2009) + 15 * 3600;
        // The ID is kept because the tests later need to find the match, and its sheet, after
        // other fixtures have been added or deleted.
        m_iSaturday = rSaturday[CFixtures::ID].GetInt();
        Show(FIXTURES_VIEW);
    }
    // The fixtures' "Team Sheet" column, in date order.
    Texts Ticks() { return Column(FIXTURES_VIEW, 6); }
    // Gives nullptr when no sheet carries the fixture's ID. The deletion test relies on this to
    // show that a sheet has gone.
    const CRow* SheetOf(int iFixtureID) { return DB().m_oTeamSels.SheetFor(iFixtureID); }

    // Stays -1 until OpenFixtures has added the match, so a test has to call that before using it.
    int m_iSaturday = -1;   // the match's fixture
};

// "New Team Sheet" on the fixture: the dialog comes with the match chosen,
// its date and opponents filled; OK stores the sheet for the fixture, whose
// row is ticked, and the fixtures view opens it again (both commands then).
// The sheet prints the kick-off, the ground, "Away" and the formation.
TEST_F(FixtureSheetTest, ASheetMadeFromItsFixtureCarriesItAndReopensFromTheFixtures)
{
    OpenFixtures();
    // Two of the dates are the kit's own fixtures. The ticks below are compared by position, so
    // this order is what gives each of them its match.
    EXPECT_EQ(Column(FIXTURES_VIEW, 0), (Texts{"06/09/09", "12/09/09", "20/09/09"}));
    EXPECT_EQ(Ticks(), (Texts{"", "", ""}));
    Select(FIXTURES_VIEW, "12/09/09");
    RunDialog(ID_VIEWCMD_NEW_TEAMSHEET, [](QWidget* hDlg) {
        EXPECT_EQ(hDlg->windowTitle().toStdString(), "Add A Team Selection");
        EXPECT_EQ(Text(hDlg, IDC_TS_FIXTURE), SATURDAY);
        EXPECT_EQ(CtrlAs<QDateTimeEdit>(hDlg, IDC_FIX_DATE)->date(), QDate(2009, 9, 12));
        EXPECT_EQ(Text(hDlg, IDC_TS_OPPONENTS), "Hartley Celtic");
        EXPECT_EQ(Text(hDlg, IDC_TS_KICKOFF), "Kick-off 15:00");
        // Eleven members fill places 0 to 10 and leave the bench empty, so the comparison of
        // places below also covers empty ones.
        EnterFirstListed(hDlg, 11);
        ChooseItem(hDlg, IDC_FORMATION, "5-3-2");
        Press(hDlg, IDOK);
    });
    ASSERT_EQ(DB().m_oTeamSels.RowCount(), 1);
    const CRow& rSheet = DB().m_oTeamSels.Row(0);
    // The link between the two tables is this ID on the sheet. The tick in the fixtures view, the
    // lookup by fixture and the printed venue all depend on it.
    EXPECT_EQ(rSheet[CTeamSels::FIXTURE_ID].GetInt(), m_iSaturday);
    EXPECT_EQ(rSheet[CTeamSels::DATE].GetTimeT(), Day(12, 9, 2009) + 15 * 3600);
    EXPECT_STREQ(rSheet[CTeamSels::OPPONENTS].GetString(), "Hartley Celtic");
    EXPECT_EQ(rSheet[CTeamSels::FORMATION].GetInt(), CTeamSels::FORMATION_532);
    EXPECT_EQ(Ticks(), (Texts{"", "✓", ""}));
    EXPECT_EQ(Selected(FIXTURES_VIEW), "12/09/09");
    const std::vector<int> vPlaces = StoredPlaces();

    // Opened from the fixture, by either command, the one sheet is edited.
    for (int iCmdID : {ID_VIEWCMD_TEAMSHEET, ID_VIEWCMD_NEW_TEAMSHEET})
    {
        SCOPED_TRACE(iCmdID);
        std::vector<int> vShown;
        RunDialog(iCmdID, [&vShown](QWidget* hDlg) {
            EXPECT_EQ(hDlg->windowTitle().toStdString(), "Edit Team Selection");
            EXPECT_EQ(Text(hDlg, IDC_TS_FIXTURE), SATURDAY);
            EXPECT_EQ(Text(hDlg, IDC_FORMATION), "5-3-2");
            vShown = Places(hDlg);
            Cancel(hDlg);
        });
        EXPECT_EQ(vShown, vPlaces);
        EXPECT_EQ(DB().m_oTeamSels.RowCount(), 1);
    }
    // A fixture with no sheet has none to open.
    Select(FIXTURES_VIEW, "20/09/09");
    // The message box waits for an answer while the command runs, so the answer is queued before
    // it. No dialog action is queued, as the command is expected to end with the message.
    CUiScript::QueueMsgAnswer(IDOK);
    m_oApp.Run(ID_VIEWCMD_TEAMSHEET);
    EXPECT_EQ(m_oApp.LastMessage(), "The fixture has no team sheet yet: New Team Sheet makes one.");

    // Another sheet is not offered the match that has one.
    Show(TEAMSELS_VIEW);
    RunDialog(ID_VIEWCMD_ADD, [](QWidget* hDlg) {
        // The match is left out because its sheet exists. When that sheet itself is edited the
        // match is still shown, as the loop above has checked; otherwise opening the sheet would
        // lose its fixture.
        EXPECT_EQ(Items(hDlg, IDC_TS_FIXTURE),
                  (Texts{"(none)", "Sun 06/09/2009 v Early FC", "Sun 20/09/2009 v Later FC"}));
        Cancel(hDlg);
    });

    const std::string strText = PrintedText("saturday.pdf");
    // The club stands first in the heading although it plays away; the venue is told by the line
    // with "Away at" instead.
    EXPECT_NE(strText.find("Harbour Town v Hartley Celtic"), std::string::npos) << strText;
    EXPECT_NE(strText.find("Saturday 12/09/2009, kick-off 15:00"), std::string::npos) << strText;
    EXPECT_NE(strText.find("Away at Victoria Park, formation 5-3-2"), std::string::npos) << strText;
}

// A sheet of no fixture prints no kick-off, venue or ground, only its
// formation; choosing "(none)" for a sheet of a fixture frees the fixture.
TEST_F(FixtureSheetTest, ASheetOfNoFixturePrintsItsFormationAlone)
{
    OpenFixtures();
    Select(FIXTURES_VIEW, "12/09/09");
    // The fixture fills in all that is needed, so OK can be pressed straight away. The sheet has
    // no players, which is allowed.
    RunDialog(ID_VIEWCMD_NEW_TEAMSHEET, [](QWidget* hDlg) { Press(hDlg, IDOK); });
    Show(TEAMSELS_VIEW);
    Select(TEAMSELS_VIEW, "12/09/09");
    RunDialog(ID_VIEWCMD_EDIT, [](QWidget* hDlg) {
        EXPECT_EQ(Text(hDlg, IDC_TS_FIXTURE), SATURDAY);
        ChooseItem(hDlg, IDC_TS_FIXTURE, "(none)");
        EXPECT_EQ(Text(hDlg, IDC_TS_OPPONENTS), "Hartley Celtic") << "what was filled in stays";
        Press(hDlg, IDOK);
    });
    // Null, and not some number for none, is what marks a sheet of no fixture. The deletion test
    // counts such sheets the same way.
    EXPECT_TRUE(DB().m_oTeamSels.Row(0)[CTeamSels::FIXTURE_ID].IsNull());
    const std::string strText = PrintedText("none.pdf");
    // The line break directly after the date shows that nothing follows it on that line, where the
    // sheet of a fixture has its kick-off.
    EXPECT_NE(strText.find("Saturday 12/09/2009\n"), std::string::npos) << strText;
    // With no venue before it the formation begins the line, hence the capital letter that the
    // other sheet's "formation 5-3-2" does not have.
    EXPECT_NE(strText.find("Formation 4-4-2"), std::string::npos) << strText;
    EXPECT_EQ(strText.find("kick-off"), std::string::npos) << strText;
    EXPECT_EQ(strText.find("Victoria Park"), std::string::npos) << strText;
    Show(FIXTURES_VIEW);
    EXPECT_EQ(Ticks(), (Texts{"", "", ""}));
}

// "New Team Sheet..." on the fixture sheet stores the fixture as OK does,
// then the team sheet dialog makes its sheet: for a fixture edited and for
// one just added.
TEST_F(FixtureSheetTest, TheFixtureSheetsButtonStoresTheFixtureAndMakesItsSheet)
{
    OpenFixtures();
    Select(FIXTURES_VIEW, "12/09/09");
    RunDialog(ID_VIEWCMD_EDIT, [](QWidget* hSheet) {
        Type(hSheet, IDC_FIX_RESULT, "1-3");
        // The second dialog opens out of the first, while the first action is still running, so
        // its action has to be queued in here before the button is clicked. Queued outside, it
        // would have to wait its turn behind the first.
        CDialogScript::Queue([](QWidget* hDlg) {
            EXPECT_EQ(Text(hDlg, IDC_TS_FIXTURE), SATURDAY);
            Press(hDlg, IDOK);
        });
        // The action ends here without pressing OK or Cancel: the button itself has to store the
        // fixture and end its dialog. The result typed above is checked afterwards to prove that
        // it was stored.
        Click(hSheet, IDC_FIX_NEW_TEAMSHEET);
    });
    const CRow* pSaturday = DB().m_oFixtures.SelectRow(CFixtures::ID, CValue(m_iSaturday));
    ASSERT_NE(pSaturday, nullptr);
    EXPECT_STREQ((*pSaturday)[CFixtures::RESULT].GetString(), "1-3");
    ASSERT_NE(SheetOf(m_iSaturday), nullptr);
    EXPECT_EQ(Ticks(), (Texts{"", "✓", ""}));

    // For a fixture not yet in the table the order inside the button's command matters: it must be
    // stored, and so have an ID, before the team sheet dialog can offer it and link a sheet to it.
    RunDialog(ID_VIEWCMD_ADD, [](QWidget* hSheet) {
        CtrlAs<QDateTimeEdit>(hSheet, IDC_FIX_DATE)->setDate(QDate(2009, 9, 26));
        CtrlAs<QComboBox>(hSheet, IDC_FIX_HOME)->setEditText("Harbour Town");
        CtrlAs<QComboBox>(hSheet, IDC_FIX_AWAY)->setEditText("Rovers");
        CDialogScript::Queue([](QWidget* hDlg) {
            EXPECT_EQ(Text(hDlg, IDC_TS_FIXTURE), "Sat 26/09/2009 v Rovers (Home)");
            EXPECT_EQ(Text(hDlg, IDC_TS_OPPONENTS), "Rovers");
            Press(hDlg, IDOK);
        });
        Click(hSheet, IDC_FIX_NEW_TEAMSHEET);
    });
    // The kit's two, the Saturday match and the one just added. With its date of 26 September the
    // new one comes last in the view, as its tick does.
    ASSERT_EQ(DB().m_oFixtures.RowCount(), 4);
    EXPECT_EQ(Ticks(), (Texts{"", "✓", "", "✓"}));
    EXPECT_EQ(DB().m_oTeamSels.RowCount(), 2);
}

// Deleting a fixture with a team sheet asks what becomes of the sheet: Yes
// keeps it for no fixture, No deletes it too, Cancel deletes nothing; a
// fixture with none is only asked about once. Delete All asks the same.
TEST_F(FixtureSheetTest, DeletingAFixtureAsksWhetherToKeepItsTeamSheet)
{
    OpenFixtures();
    for (const char* pszDay : {"06/09/09", "12/09/09", "20/09/09"})
    {
        Select(FIXTURES_VIEW, pszDay);
        RunDialog(ID_VIEWCMD_NEW_TEAMSHEET, [](QWidget* hDlg) { Press(hDlg, IDOK); });
    }
    // A fourth fixture without a sheet, for the case with one question. Add returns the new row,
    // so its date can be set in the same statement.
    Add(DB().m_oFixtures, {{CFixtures::HOME_TEAM, "No Sheet FC"}})[CFixtures::DATE] = Day(3, 10, 2009);
    // The row was added behind the view's back. Going to another view and returning makes the
    // fixtures view list it, which the ticks on the next line confirm.
    Show(TEAMSELS_VIEW);
    Show(FIXTURES_VIEW);
    ASSERT_EQ(Ticks(), (Texts{"✓", "✓", "✓", ""}));
    const std::string strKeep = "The fixture has a team sheet.\n\nKeep the team sheet, for no fixture? No deletes it "
                                "with the fixture.";

    Select(FIXTURES_VIEW, "12/09/09");
    // Two questions follow each other and take the answers in the order they were queued: first
    // whether to delete the fixture, then what becomes of its sheet. Cancel at the second must
    // undo the Yes to the first.
    CUiScript::QueueMsgAnswer(IDYES);
    CUiScript::QueueMsgAnswer(IDCANCEL);
    m_oApp.Run(ID_VIEWCMD_DELETE);
    EXPECT_EQ(m_oApp.LastMessage(), strKeep);
    EXPECT_EQ(DB().m_oFixtures.RowCount(), 4) << "Cancel deletes nothing";
    EXPECT_EQ(DB().m_oTeamSels.RowCount(), 3);

    CUiScript::QueueMsgAnswer(IDYES);
    // Now Yes to both. The fixture is still selected because the cancelled deletion left the view
    // as it was.
    CUiScript::QueueMsgAnswer(IDYES);
    m_oApp.Run(ID_VIEWCMD_DELETE);
    EXPECT_EQ(Column(FIXTURES_VIEW, 0), (Texts{"06/09/09", "20/09/09", "03/10/09"}));
    ASSERT_EQ(DB().m_oTeamSels.RowCount(), 3) << "Yes keeps the sheet";
    // All three sheets are still there, so the count of those without a fixture shows that exactly
    // the deleted match's sheet was cut loose and the others kept theirs.
    int nWithout = 0;
    for (int n = 0; n < DB().m_oTeamSels.RowCount(); ++n)
        nWithout += DB().m_oTeamSels.Row(n)[CTeamSels::FIXTURE_ID].IsNull() ? 1 : 0;
    EXPECT_EQ(nWithout, 1);

    Select(FIXTURES_VIEW, "20/09/09");
    // The ID has to be found before the deletion, as there is no row to read it from afterwards.
    // The comparison with the bare day works because this fixture has no kick-off time.
    int iLater = -1;
    for (int n = 0; n < DB().m_oFixtures.RowCount(); ++n)
        if (DB().m_oFixtures.Row(n)[CFixtures::DATE].GetTimeT() == Day(20, 9, 2009))
            iLater = DB().m_oFixtures.Row(n)[CFixtures::ID].GetInt();
    ASSERT_NE(SheetOf(iLater), nullptr);
    CUiScript::QueueMsgAnswer(IDYES);
    CUiScript::QueueMsgAnswer(IDNO);
    m_oApp.Run(ID_VIEWCMD_DELETE);
    EXPECT_EQ(DB().m_oTeamSels.RowCount(), 2) << "No deletes it with the fixture";
    EXPECT_EQ(SheetOf(iLater), nullptr);

    // One question for a fixture without a sheet.
    Select(FIXTURES_VIEW, "03/10/09");
    CUiScript::QueueMsgAnswer(IDYES);
    // The number of messages so far is kept, so that the difference shows how many questions this
    // one command asked. A second question would make it 2.
    const size_t nAsked = CUiScript::Messages().size();
    m_oApp.Run(ID_VIEWCMD_DELETE);
    EXPECT_EQ(CUiScript::Messages().size(), nAsked + 1);
    EXPECT_EQ(Column(FIXTURES_VIEW, 0), (Texts{"06/09/09"}));

    // Delete All: Cancel, then No with the sheets.
    CUiScript::QueueMsgAnswer(IDYES);
    CUiScript::QueueMsgAnswer(IDCANCEL);
    m_oApp.Run(ID_VIEWCMD_DELALL);
    EXPECT_EQ(m_oApp.LastMessage(), "Some of the fixtures have team sheets.\n\nKeep the team sheets, for no fixture? "
                                    "No deletes them with the fixtures.");
    EXPECT_EQ(DB().m_oFixtures.RowCount(), 1);
    CUiScript::QueueMsgAnswer(IDYES);
    CUiScript::QueueMsgAnswer(IDNO);
    m_oApp.Run(ID_VIEWCMD_DELALL);
    EXPECT_EQ(DB().m_oFixtures.RowCount(), 0);
    // Three sheets were made: the one of 20 September went with its fixture, the one of 6
    // September goes now, and the one of 12 September has belonged to no fixture since the first
    // deletion. Delete All must not touch it.
    ASSERT_EQ(DB().m_oTeamSels.RowCount(), 1) << "the sheet of no fixture stays";
    EXPECT_TRUE(DB().m_oTeamSels.Row(0)[CTeamSels::FIXTURE_ID].IsNull());
    Show(TEAMSELS_VIEW);
    EXPECT_EQ(Column(TEAMSELS_VIEW, 0), (Texts{"12/09/09"}));
}

TEST_F(TeamSelDlgTest, TheViewDeletesSheetsAfterAskingAndPrintsThem)
{
    OpenTeamSheets();
    for (int n = 0; n < 2; ++n)
        RunDialog(ID_VIEWCMD_ADD, [](QWidget* hDlg) { Press(hDlg, IDOK); });
    // Both sheets were made with the same default date, so they are given different ones here: the
    // view selects by the date's text and the deletion's question quotes it.
    DB().m_oTeamSels.Row(0)[CTeamSels::DATE] = Day(6, 9, 2009);
    DB().m_oTeamSels.Row(1)[CTeamSels::DATE] = Day(13, 9, 2009);
    // The dates were changed directly in the rows. Leaving the view and coming back makes it read
    // them again.
    Show(MEMBERS_VIEW);
    Show(TEAMSELS_VIEW);
    EXPECT_EQ(Column(TEAMSELS_VIEW, 0), (Texts{"06/09/09", "13/09/09"}));
    EXPECT_EQ(MenuStates(), "1111100");
    Select(TEAMSELS_VIEW, "13/09/09");
    // Each question is first answered No with the row count checked, then Yes, so a command that
    // deleted before asking would be found out.
    CUiScript::QueueMsgAnswer(IDNO);
    m_oApp.Run(ID_VIEWCMD_DELETE);
    EXPECT_EQ(m_oApp.LastMessage(), "Delete the team selection for: 13/09/09?");
    EXPECT_EQ(DB().m_oTeamSels.RowCount(), 2);
    CUiScript::QueueMsgAnswer(IDYES);
    m_oApp.Run(ID_VIEWCMD_DELETE);
    EXPECT_EQ(Column(TEAMSELS_VIEW, 0), (Texts{"06/09/09"}));
    CUiScript::QueueMsgAnswer(IDNO);
    m_oApp.Run(ID_VIEWCMD_DELALL);
    EXPECT_EQ(m_oApp.LastMessage(), "Delete ALL team selections?");
    EXPECT_EQ(DB().m_oTeamSels.RowCount(), 1);
    CUiScript::QueueMsgAnswer(IDYES);
    m_oApp.Run(ID_VIEWCMD_DELALL);
    EXPECT_EQ(DB().m_oTeamSels.RowCount(), 0);
    EXPECT_EQ(MenuStates(), "1000000");
}

// ---- The keyboard on the pitch ------------------------------------------

// The places a step leads to from each place, in both formations: Left and
// Right in the drawing's order, Up and Down to the nearest place of the next
// line (the left one of two as near), nowhere past the ends.
TEST_F(TeamSelDlgTest, ArrowsFollowTheDrawingsOrderAndItsLines)
{
    OpenTeamSheets();
    RunDialog(ID_VIEWCMD_ADD, [](QWidget* hDlg) {
        CPitchCtrl& rPitch = Pitch(hDlg);
        QWidget* pPitch = Ctrl(hDlg, IDC_PITCH);
        Activate(hDlg);
        // The pitch is the focus stop after the formation list.
        Ctrl(hDlg, IDC_FORMATION)->setFocus();
        // The key goes to whichever widget really has the focus and not to the formation list by
        // name. If the list had not taken it, the step to the pitch would fail.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), pPitch);
        EXPECT_EQ(rPitch.Selected(), 0) << "tabbing in lands on the goalkeeper";
        std::vector<int> vWalked{rPitch.Selected()};
        // Sixteen steps from place 0 are one more than there are places ahead. The last one has to
        // stay on 15, which is why that number stands twice at the end of the expected walk.
        for (int n = 0; n < CPitchCtrl::MAX_PLAYERS; ++n)
        {
            PitchKey(hDlg, Qt::Key_Right);
            vWalked.push_back(rPitch.Selected());
        }
        EXPECT_EQ(vWalked, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 15}));
        PitchKey(hDlg, Qt::Key_Left);
        EXPECT_EQ(rPitch.Selected(), 14);
        PitchKey(hDlg, Qt::Key_Home);
        EXPECT_EQ(rPitch.Selected(), 0);
        PitchKey(hDlg, Qt::Key_Left);
        EXPECT_EQ(rPitch.Selected(), 0);
        PitchKey(hDlg, Qt::Key_End);
        EXPECT_EQ(rPitch.Selected(), 15);

        struct Case
        {
            const char* pszFormation;
            int nFrom;
            Qt::Key eKey;
            int nTo;
        };
        // The numbers follow the lines. In 4-4-2 these are 0, 1 to 4, 5 to 8, 9 and 10, then the
        // bench from 11. Down from 0 gives 2, as 2 and 3 are equally near and the left one wins.
        // In 5-3-2 the defenders are 1 to 5, so the same step gives the middle one, 3. Down from
        // 12 stays, the bench being the last line.
        const Case aCases[] = {
            {"4-4-2", 0, Qt::Key_Down, 2},   {"4-4-2", 2, Qt::Key_Down, 6},   {"4-4-2", 6, Qt::Key_Down, 9},
            {"4-4-2", 9, Qt::Key_Down, 12},  {"4-4-2", 12, Qt::Key_Down, 12}, {"4-4-2", 12, Qt::Key_Up, 9},
            {"4-4-2", 9, Qt::Key_Up, 6},     {"4-4-2", 4, Qt::Key_Up, 0},     {"4-4-2", 0, Qt::Key_Up, 0},
            {"4-4-2", 10, Qt::Key_Down, 14}, {"5-3-2", 0, Qt::Key_Down, 3},   {"5-3-2", 3, Qt::Key_Down, 7},
            {"5-3-2", 5, Qt::Key_Down, 8},   {"5-3-2", 8, Qt::Key_Down, 10},  {"5-3-2", 6, Qt::Key_Up, 1},
            {"5-3-2", 15, Qt::Key_Up, 10},
        };
        for (const Case& c : aCases)
        {
            SCOPED_TRACE(testing::Message() << c.pszFormation << " from " << c.nFrom << " key " << c.eKey);
            ChooseItem(hDlg, IDC_FORMATION, c.pszFormation);
            pPitch->setFocus();
            // Each case starts from place 0 and walks to its own starting place, so the cases do
            // not depend on one another or on the place the last one ended on.
            PitchKey(hDlg, Qt::Key_Home);
            for (int n = 0; n < c.nFrom; ++n)
                PitchKey(hDlg, Qt::Key_Right);
            PitchKey(hDlg, c.eKey);
            EXPECT_EQ(rPitch.Selected(), c.nTo);
        }
        // Tab moves on to OK; Escape on the pitch cancels the dialog.
        QTest::keyClick(pPitch, Qt::Key_Tab);
        EXPECT_EQ(CWnd::CtrlID(QApplication::focusWidget()), IDOK);
        pPitch->setFocus();
        // Escape has to reach the dialog although the pitch handles other keys itself. It closes
        // the dialog, so the action needs no Cancel at its end.
        QTest::keyClick(pPitch, Qt::Key_Escape);
        EXPECT_FALSE(hDlg->isVisible());
    });
    EXPECT_EQ(DB().m_oTeamSels.RowCount(), 0);
}

TEST_F(TeamSelDlgTest, EnterPicksDeleteClearsAndCtrlArrowsSwapByKeyboardOnly)
{
    OpenTeamSheets();
    RunDialog(ID_VIEWCMD_ADD, [](QWidget* hDlg) {
        CPitchCtrl& rPitch = Pitch(hDlg);
        QWidget* pPitch = Ctrl(hDlg, IDC_PITCH);
        Activate(hDlg);
        // The list starts on its first member: Enter on the first place
        // puts him there.
        pPitch->setFocus();
        PitchKey(hDlg, Qt::Key_Return);
        EXPECT_EQ(rPitch.PlayerName(0), "Alan Back");
        // Enter on a place puts the list's selected member there (the one
        // who was there goes back to the list) and the list moves on to the
        // next member, at the same place in the list.
        EnterOnPlace(hDlg, "Keeper, Gary", 0);
        EXPECT_NE(ListItem(hDlg, "Back, Alan"), nullptr);
        EXPECT_EQ(rPitch.PlayerName(0), "Gary Keeper");
        EXPECT_TRUE(hDlg->isVisible()) << "Enter on the pitch is no OK";
        // Before this Enter the list read Back placed, then Bench, Cover, Keeper, with Keeper
        // third. He leaves and Back returns at the top: Back, Bench, Cover. The third row is now
        // Cover, so keeping the row number is what selects him.
        EXPECT_EQ(Players(hDlg)->currentItem()->text(), QStringLiteral("Cover, Ned"));
        PitchKey(hDlg, Qt::Key_Right);
        PitchKey(hDlg, Qt::Key_Return);
        EXPECT_EQ(rPitch.PlayerName(1), "Ned Cover");
        EnterOnPlace(hDlg, "Striker, Harry", 9);
        // Enter on a taken place puts the new member there; the other goes
        // back to the list.
        EnterOnPlace(hDlg, "Poacher, Ian", 9);
        EXPECT_EQ(rPitch.PlayerName(9), "Ian Poacher");
        EXPECT_NE(ListItem(hDlg, "Striker, Harry"), nullptr);

        // Ctrl+Right swaps with the next place, the current place going along.
        PitchKey(hDlg, Qt::Key_Home);
        // Place 0 holds Keeper and 1 holds Cover. After the swap Keeper is on 1, and so is the
        // current place, which lets the user press the keys again and carry the same player on.
        PitchKey(hDlg, Qt::Key_Right, Qt::ControlModifier);
        EXPECT_EQ(rPitch.Selected(), 1);
        EXPECT_EQ(rPitch.PlayerName(0), "Ned Cover");
        EXPECT_EQ(rPitch.PlayerName(1), "Gary Keeper");
        // Ctrl+Down moves him onto the empty place below; Ctrl+Up back.
        PitchKey(hDlg, Qt::Key_Down, Qt::ControlModifier);
        EXPECT_EQ(rPitch.Selected(), 5);
        EXPECT_EQ(rPitch.Player(1), -1);
        EXPECT_EQ(rPitch.PlayerName(5), "Gary Keeper");
        PitchKey(hDlg, Qt::Key_Up, Qt::ControlModifier);
        EXPECT_EQ(rPitch.PlayerName(1), "Gary Keeper");
        // Ctrl+Left at the first place has no neighbour: nothing moves.
        PitchKey(hDlg, Qt::Key_Home);
        PitchKey(hDlg, Qt::Key_Left, Qt::ControlModifier);
        EXPECT_EQ(rPitch.PlayerName(0), "Ned Cover");

        // Delete empties the current place and lists its member again.
        PitchKey(hDlg, Qt::Key_Right);
        PitchKey(hDlg, Qt::Key_Delete);
        EXPECT_EQ(rPitch.Player(1), -1);
        EXPECT_NE(ListItem(hDlg, "Keeper, Gary"), nullptr);
        // Delete on an empty place changes nothing.
        PitchKey(hDlg, Qt::Key_Delete);
        // The second Delete met an empty place. It must not have fallen on a neighbour, and the
        // pitch must have kept the focus.
        EXPECT_EQ(rPitch.Player(0) >= 0, true);
        EXPECT_EQ(pPitch, QApplication::focusWidget());
        Press(hDlg, IDOK);
    });
    std::vector<int> vExpected(CTeamSels::NUM_PLACES, -1);
    vExpected[0] = IdOf("Cover");
    vExpected[9] = IdOf("Poacher");
    EXPECT_EQ(StoredPlaces(), vExpected);
}

// The current place is framed while the pitch has the focus, and only then.
TEST_F(TeamSelDlgTest, TheFocusedPlaceIsDrawnFramed)
{
    OpenTeamSheets();
    RunDialog(ID_VIEWCMD_ADD, [](QWidget* hDlg) {
        constexpr COLORREF FOCUS = RGB(255, 170, 0);
        CPitchCtrl& rPitch = Pitch(hDlg);
        QWidget* pPitch = Ctrl(hDlg, IDC_PITCH);
        Activate(hDlg);
        pPitch->setFocus();
        PitchKey(hDlg, Qt::Key_Right);
        PitchKey(hDlg, Qt::Key_Right);
        // The later rectangle is that of place 2, so the test is worth nothing unless the walk has
        // ended there.
        ASSERT_EQ(rPitch.Selected(), 2);
        const QImage oFocused = pPitch->grab().toImage();
        // PlaceRect takes the text height because it covers the name as well as the square. The
        // frame lies 2 pixels outside it, so the rectangle is enlarged by as much before its edges
        // are sampled.
        CRect rcPlace = rPitch.Drawing().PlaceRect(2, QFontMetrics(pPitch->font()).height());
        rcPlace.Inflate(2, 2);
        EXPECT_EQ(Pixel(oFocused, rcPlace.left, rcPlace.top + rcPlace.Height() / 2), FOCUS);
        EXPECT_EQ(Pixel(oFocused, rcPlace.left + rcPlace.Width() / 2, rcPlace.top), FOCUS);
        // The number of pixels in an outline one pixel wide: both widths and both heights, less
        // the four corners that were counted twice. A rectangle of 10 by 6 has 2 * 16 - 4 = 28. A
        // thicker line, a gap or a second frame would change the count.
        EXPECT_EQ(CountColour(oFocused, FOCUS), 2 * (rcPlace.Width() + rcPlace.Height()) - 4)
            << "one frame, round place 2 only";
        Players(hDlg)->setFocus();
        // The pitch is drawn afresh for this check. No pixel of the colour may remain, although
        // the place is still the selected one.
        EXPECT_EQ(CountColour(pPitch->grab().toImage(), FOCUS), 0);
        EXPECT_EQ(rPitch.Selected(), 2) << "the place stays current without the focus";
        Cancel(hDlg);
    });
}

// ---- Members who cannot play ---------------------------------------------

TEST_F(TeamSelDlgTest, MembersWhoCannotPlayAreMarkedHiddenAndPickedOnlyWhenTheUserSaysSo)
{
    OpenTeamSheets();
    // SQUAD registers nobody, so one member is registered here before the dialog opens. He
    // supplies the case of an available member whose tip has no second line.
    CRow* pKeeper = DB().m_oMembers.SelectRow(CMembers::ID, CValue(IdOf("Keeper")));
    ASSERT_NE(pKeeper, nullptr);
    (*pKeeper)[CMembers::IS_REGISTERED] = true;
    RunDialog(ID_VIEWCMD_ADD, [](QWidget* hDlg) {
        CPitchCtrl& rPitch = Pitch(hDlg);
        auto* pHide = qobject_cast<QAbstractButton*>(Ctrl(hDlg, IDC_TS_HIDE_UNAVAILABLE));
        ASSERT_NE(pHide, nullptr);
        EXPECT_TRUE(pHide->isChecked());
        Texts vListed = Listed(hDlg);
        EXPECT_EQ(vListed.size(), 17u);
        EXPECT_EQ(std::count(vListed.begin(), vListed.end(), "adams, Zoe"), 0);
        EXPECT_EQ(std::count(vListed.begin(), vListed.end(), "Brown"), 0);
        Press(hDlg, IDC_TS_HIDE_UNAVAILABLE);
        vListed = Listed(hDlg);
        // The two hidden members return beside the 17 others: 16 of SQUAD and three of the kit's
        // own.
        EXPECT_EQ(vListed.size(), 19u);

        // Each marked, the reason and the registration in the tool tip.
        const struct
        {
            const char* pszItem;
            const char* pszTip;
            COLORREF crMark;
        } aMarks[] = {
            {"adams, Zoe", "Injured\nNot registered with the F.A.", RGB(200, 30, 30)},
            {"Brown", "Unavailable\nNot registered with the F.A.", RGB(200, 30, 30)},
            {"Smith, Ann", "Available", RGB(40, 160, 40)},
            {"Keeper, Gary", "Available", RGB(40, 160, 40)},
            {"Back, Alan", "Available\nNot registered with the F.A.", RGB(230, 160, 0)},
        };
        for (const auto& c : aMarks)
        {
            SCOPED_TRACE(c.pszItem);
            QListWidgetItem* pItem = ListItem(hDlg, c.pszItem);
            ASSERT_NE(pItem, nullptr);
            EXPECT_EQ(pItem->toolTip().toStdString(), c.pszTip);
            const QImage oMark = pItem->icon().pixmap(Players(hDlg)->iconSize()).toImage();
            ASSERT_FALSE(oMark.isNull());
            // Above the middle the mark's colour; in the middle the white
            // bar across the mark of one who cannot play.
            EXPECT_EQ(Pixel(oMark, oMark.width() / 2, oMark.height() * 3 / 10), c.crMark);
            // Two yes-or-no answers are compared: the middle must be white when the mark is red
            // and must not be white otherwise. One line thus checks that the bar is there and that
            // it is absent.
            EXPECT_EQ(Pixel(oMark, oMark.width() / 2, oMark.height() / 2) == WHITE, c.crMark == RGB(200, 30, 30));
        }

        // Enter in the list, answered No: nobody placed, he stays listed.
        SelectListed(hDlg, "adams, Zoe");
        CUiScript::QueueMsgAnswer(IDNO);
        QTest::keyClick(Players(hDlg), Qt::Key_Return);
        // Asked of the class and not of m_oApp, because this action captures nothing and so cannot
        // reach the test's members.
        EXPECT_EQ(CRunningApp::LastMessage(), "adams is marked Injured. Pick him anyway?");
        EXPECT_EQ(rPitch.FirstEmpty(), 0);
        EXPECT_NE(ListItem(hDlg, "adams, Zoe"), nullptr);
        // Answered Yes: he goes on.
        CUiScript::QueueMsgAnswer(IDYES);
        // He is still the selected one, as the No left the list alone. The question has to be
        // asked again; an earlier answer is not remembered.
        QTest::keyClick(Players(hDlg), Qt::Key_Return);
        EXPECT_EQ(rPitch.PlayerName(0), "Zoe adams");

        // Dragged, answered No; then Enter on the place, answered Yes.
        CUiScript::QueueMsgAnswer(IDNO);
        // The question comes at the release, when he is dropped. DragToPlace still expects place 5
        // to be marked before that, so a member who cannot play is dragged like any other.
        DragToPlace(hDlg, "Brown", 5);
        EXPECT_EQ(CRunningApp::LastMessage(), "Brown is marked Unavailable. Pick him anyway?");
        EXPECT_EQ(rPitch.Player(5), -1);
        CUiScript::QueueMsgAnswer(IDYES);
        EnterOnPlace(hDlg, "Brown", 5);
        EXPECT_EQ(rPitch.PlayerName(5), "Brown");
        // A member who can play is placed without a question.
        const size_t nAsked = CUiScript::Messages().size();
        EnterOnPlace(hDlg, "Smith, Ann", 6);
        DragToPlace(hDlg, "Keeper, Gary", 7);
        EXPECT_EQ(CUiScript::Messages().size(), nAsked);
        Press(hDlg, IDOK);
    });
    const std::vector<int> vStored = StoredPlaces();
    EXPECT_EQ(vStored[0], IdOf("adams"));
    EXPECT_EQ(vStored[5], IdOf("Brown"));
    EXPECT_EQ(vStored[6], IdOf("Smith"));
    EXPECT_EQ(vStored[7], IdOf("Keeper"));
}

// ---- One name form -------------------------------------------------------

class TeamSelNamesTest : public TeamSelDlgTest
{
protected:
    // The side of a match day: a full pitch and bench of everyday names.
    static constexpr std::array<std::pair<const char*, const char*>, CPitchCtrl::MAX_PLAYERS> SIDE = {{
        {"Dave", "Fletcher"},
        {"Gary", "Nolan"},
        {"Steve", "Marsh"},
        {"Paul", "Hendry"},
        {"Mark", "O'Connell"},
        {"Lee", "Barrett"},
        {"Jason", "Whitlock"},
        {"Craig", "Dunmore"},
        {"Ryan", "Pickering"},
        {"Tom", "Ashworth"},
        {"Kevin", "Lowe"},
        {"Darren", "Shaw"},
        {"Neil", "Garside"},
        {"Phil", "Greenwood"},
        {"Jamie", "Sutcliffe"},
        {"Ian", "Crowther"},
    }};

    // The side joins the squad that the base constructor has already added, so the list holds
    // both. Its surnames differ from those of SQUAD and can be looked up by their texts.
    TeamSelNamesTest()
    {
        for (const auto& [pszForename, pszSurname] : SIDE)
            Add(m_oClub.m_oMembers, {{CMembers::SURNAME, pszSurname}, {CMembers::FORENAME, pszForename}});
    }

    static void PlaceTheSide(QWidget* hDlg)
    {
        for (int nPos = 0; nPos < CPitchCtrl::MAX_PLAYERS; ++nPos)
        {
            // Puts together the list's form, surname, comma and forename, from a pair that has the
            // forename first. Member n of SIDE goes to place n, which is why the tests can compare
            // names and places by the same index.
            const std::string strItem =
                std::string(SIDE[static_cast<size_t>(nPos)].second) + ", " + SIDE[static_cast<size_t>(nPos)].first;
            EnterOnPlace(hDlg, strItem.c_str(), nPos);
        }
    }
    // The names as the pitch painted them at its size now; each must fit
    // its room in the pitch's font and lie inside the pitch.
    static std::vector<std::string> Painted(QWidget* hDlg)
    {
        QWidget* pPitch = Ctrl(hDlg, IDC_PITCH);
        // PaintedName and PaintedForm tell what the last painting used. The grab forces one at the
        // present size; without it they could still describe the size before a resize.
        pPitch->grab();
        const CPitchCtrl& rPitch = Pitch(hDlg);
        QImage oImage(10, 10, QImage::Format_RGB32);
        QPainter oPainter(&oImage);
        oPainter.setFont(pPitch->font());
        CDC oDC(oPainter);
        const int nTextHeight = QFontMetrics(pPitch->font()).height();
        std::vector<std::string> vNames;
        for (int nPos = 0; nPos < CPitchCtrl::MAX_PLAYERS; ++nPos)
        {
            const CString strName = rPitch.PaintedName(nPos);
            const CRect rcRoom = rPitch.Drawing().NameRect(nPos, nTextHeight);
            // The width is measured with the same font the pitch paints with. It applies to each
            // form, the cut names with their ellipsis included.
            EXPECT_LE(oDC.TextExtent(strName).cx, rcRoom.Width()) << strName.c_str() << " at place " << nPos;
            // The far corner is compared with <= because right and bottom lie one past the last
            // pixel: a room may end exactly at the pitch's edge.
            EXPECT_TRUE(rPitch.ClientRect().Contains(rcRoom.TopLeft()) && rcRoom.bottom <= rPitch.ClientRect().bottom &&
                        rcRoom.right <= rPitch.ClientRect().right)
                << "the room of place " << nPos;
            vNames.push_back(strName.c_str());
        }
        return vNames;
    }
};

TEST_F(TeamSelNamesTest, EveryNameTakesTheOneFormThatFitsThemAllAtTheSizeShown)
{
    OpenTeamSheets();
    RunDialog(ID_VIEWCMD_ADD, [](QWidget* hDlg) {
        PlaceTheSide(hDlg);
        CPitchCtrl& rPitch = Pitch(hDlg);
        // At the dialog's first size: the surnames, each whole, the bench's too.
        std::vector<std::string> vNames = Painted(hDlg);
        // The full names and the initials do not fit for all sixteen at this size, so surnames are
        // used for all. One long name thus decides the form of the others, even where a short name
        // has room for more.
        EXPECT_EQ(rPitch.PaintedForm().eStyle, CPitchDrawing::NameStyle::SURNAME);
        for (int nPos = 0; nPos < CPitchCtrl::MAX_PLAYERS; ++nPos)
            EXPECT_EQ(vNames[static_cast<size_t>(nPos)], SIDE[static_cast<size_t>(nPos)].second);

        // Larger: the initial and the surname, for every place.
        hDlg->resize(hDlg->width() + 600, hDlg->height() + 200);
        ProcessEvents();
        vNames = Painted(hDlg);
        EXPECT_EQ(rPitch.PaintedForm().eStyle, CPitchDrawing::NameStyle::INITIAL);
        for (int nPos = 0; nPos < CPitchCtrl::MAX_PLAYERS; ++nPos)
        {
            const auto& [pszForename, pszSurname] = SIDE[static_cast<size_t>(nPos)];
            EXPECT_EQ(vNames[static_cast<size_t>(nPos)], std::string(1, pszForename[0]) + ". " + pszSurname);
        }

        // Smaller than the dialog lets it be: every surname cut to the same
        // length, the short ones whole.
        Ctrl(hDlg, IDC_PITCH)->resize(300, 300);
        vNames = Painted(hDlg);
        const CPitchDrawing::NameForm oForm = rPitch.PaintedForm();
        ASSERT_EQ(oForm.eStyle, CPitchDrawing::NameStyle::CUT);
        EXPECT_GE(oForm.nChars, 3);
        // The longest surnames of the side have 9 letters, so a limit of 9 or more would cut
        // nobody. The lower bound of 3 keeps the names recognisable.
        EXPECT_LT(oForm.nChars, 9);
        for (int nPos = 0; nPos < CPitchCtrl::MAX_PLAYERS; ++nPos)
        {
            const std::string strSurname = SIDE[static_cast<size_t>(nPos)].second;
            // The expected text for the common limit. With 5, "Fletcher" becomes "Fletc…" and
            // "Nolan", which has exactly 5, stays whole. Cutting by bytes is right here because
            // all these names are ASCII.
            const std::string strExpected = static_cast<int>(strSurname.size()) <= oForm.nChars
                                                ? strSurname
                                                : strSurname.substr(0, static_cast<size_t>(oForm.nChars)) + "…";
            EXPECT_EQ(vNames[static_cast<size_t>(nPos)], strExpected) << "place " << nPos;
        }
        // The full name is the tool tip's, whatever the form.
        QWidget* pPitch = Ctrl(hDlg, IDC_PITCH);
        // Place 13 is on the bench, and its name is one of those cut at this size, so the tip
        // cannot be a copy of what is painted.
        const QPoint pt = PlacePoint(hDlg, 13);
        QMouseEvent oMove(QEvent::MouseMove, QPointF(pt), QPointF(pPitch->mapToGlobal(pt)), Qt::NoButton, Qt::NoButton,
                          Qt::NoModifier);
        QApplication::sendEvent(pPitch, &oMove);
        EXPECT_EQ(rPitch.ToolTip().ToolText(pPitch, CPoint(pt.x(), pt.y())), "Phil Greenwood");
        Cancel(hDlg);
    });
}

// ---- Filters ---------------------------------------------------------------

TEST_F(TeamSelDlgTest, FiltersKeepMembersOfAnyTeamOrPosition)
{
    OpenTeamSheets();
    RunDialog(ID_VIEWCMD_ADD, [](QWidget* hDlg) {
        EXPECT_EQ(Items(hDlg, IDC_TEAM_FILTER), (Texts{"Any", "1st Team", "2nd Team", "3rd Team"}));
        EXPECT_EQ(Items(hDlg, IDC_POS_FILTER), (Texts{"All", "Goalkeepers", "Defenders", "Midfielders", "Attackers"}));
        EXPECT_EQ(Items(hDlg, IDC_FORMATION), (Texts{"4-4-2", "5-3-2"}));
        // Every member, those who cannot play too.
        Press(hDlg, IDC_TS_HIDE_UNAVAILABLE);
        EXPECT_EQ(Listed(hDlg).size(), 19u);
        ChooseItem(hDlg, IDC_TEAM_FILTER, "1st Team");
        // Those of team 1 and those with 0: Wingback and Runner have no usual team and stay
        // listed. The order ignores case, or "adams" would come after all the capitals.
        EXPECT_EQ(Listed(hDlg), (Texts{"adams, Zoe", "Back, Alan", "Brown", "Keeper, Gary", "Middleton, Eric",
                                       "Runner, Gus", "Smith, Ann", "Spare, Mo", "Striker, Harry", "Sweeper, Dan",
                                       "Target, Jack", "Wellington-Smythe, Christopher", "Wingback, Carl"}));
        // Reset first, so that the next list shows the effect of the position filter alone.
        ChooseItem(hDlg, IDC_TEAM_FILTER, "Any");
        ChooseItem(hDlg, IDC_POS_FILTER, "Defenders");
        EXPECT_EQ(Listed(hDlg), (Texts{"adams, Zoe", "Back, Alan", "Bench, Leo", "Brown", "Cover, Ned", "Runner, Gus",
                                       "Smith, Ann", "Stopper, Bob", "Sweeper, Dan", "Wingback, Carl"}));
        ChooseItem(hDlg, IDC_TEAM_FILTER, "2nd Team");
        // Both filters apply together. Stopper has team 2 and position 2, Cover 2 and 0, Wingback
        // 0 and 2, Runner 0 and 0. Poacher is of the second team but an attacker, so he drops out.
        EXPECT_EQ(Listed(hDlg), (Texts{"adams, Zoe", "Brown", "Cover, Ned", "Runner, Gus", "Smith, Ann", "Stopper, Bob",
                                       "Wingback, Carl"}));
        Cancel(hDlg);
    });
}

// Every label of the dialog has its key: Alt and the letter takes the focus
// to the control it names; no two share a letter.
TEST_F(TeamSelDlgTest, EveryLabelHasAKeyToItsControl)
{
    OpenTeamSheets();
    RunDialog(ID_VIEWCMD_ADD, [](QWidget* hDlg) {
        // Alt shortcuts work in the active window only, so the dialog is made active before the
        // first key.
        hDlg->activateWindow();
        QApplication::setActiveWindow(hDlg);
        const struct
        {
            Qt::Key eKey;
            int iCtrl;
        } aKeys[] = {
            {Qt::Key_F, IDC_TEAM_FILTER}, {Qt::Key_P, IDC_POS_FILTER}, {Qt::Key_L, IDC_PLAYERS},
            {Qt::Key_M, IDC_FORMATION},   {Qt::Key_D, IDC_FIX_DATE},   {Qt::Key_O, IDC_TS_OPPONENTS},
        };
        for (const auto& k : aKeys)
        {
            SCOPED_TRACE(k.iCtrl);
            // The key goes to the widget that has the focus, as it would for a user, and to the
            // dialog when none has it. Each key therefore starts from the control the one before
            // led to.
            QTest::keyClick(QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : hDlg, k.eKey,
                            Qt::AltModifier);
            QWidget* pCtrl = Ctrl(hDlg, k.iCtrl);
            ASSERT_NE(pCtrl, nullptr);
            QWidget* pFocus = QApplication::focusWidget();
            // A compound control such as an editable list hands the focus to the edit field inside
            // it, so a focus within the control counts as well.
            EXPECT_TRUE(pFocus == pCtrl || (pFocus != nullptr && pCtrl->isAncestorOf(pFocus)));
        }
        std::vector<QChar> vLetters;
        for (const QLabel* pLabel : hDlg->findChildren<QLabel*>())
        {
            const QString strText = pLabel->text();
            const qsizetype nAmp = strText.indexOf(u'&');
            // A text ending in a colon is taken as the label of a control. It needs both a letter
            // marked with & and a buddy, since Qt passes the focus to the buddy when the key is
            // pressed.
            if (strText.endsWith(u':'))
            {
                EXPECT_GE(nAmp, 0) << strText.toStdString() << " has no key";
                EXPECT_NE(pLabel->buddy(), nullptr) << strText.toStdString();
            }
            // The letter follows the &. The bound guards a text that ends with it, and lower case
            // makes F and f count as the same key.
            if (nAmp >= 0 && nAmp + 1 < strText.size())
                vLetters.push_back(strText.at(nAmp + 1).toLower());
        }
        // Sorting brings equal letters together, so one look at neighbours finds a repeated one.
        std::sort(vLetters.begin(), vLetters.end());
        EXPECT_EQ(std::adjacent_find(vLetters.begin(), vLetters.end()), vLetters.end()) << "a letter twice";
        Cancel(hDlg);
    });
}

// ---- Size and notes --------------------------------------------------------

TEST_F(TeamSelDlgTest, TheDialogComesBackAtItsLastSize)
{
    OpenTeamSheets();
    QSize szTemplate;
    QSize szOuter;
    QSize szGrown;
    RunDialog(ID_VIEWCMD_ADD, [&](QWidget* hDlg) {
        szTemplate = hDlg->size();
        // Larger, still within the screen (the test's screen leaves the
        // dialog little room across).
        const QSize szRoom =
            QGuiApplication::primaryScreen()->availableGeometry().size() - hDlg->frameGeometry().size();
        szGrown = QSize(std::min(40, szRoom.width()), std::min(30, szRoom.height()));
        ASSERT_GT(szGrown.width(), 0);
        ASSERT_GT(szGrown.height(), 0);
        hDlg->resize(hDlg->size() + szGrown);
        ProcessEvents();
        // Two sizes are followed from here: the program keeps the size with the frame, while the
        // check on reopening uses the size without it. The conversion between them is what the
        // test covers.
        szOuter = hDlg->frameGeometry().size();
        Cancel(hDlg);
    });
    const QSize szResized = szTemplate + szGrown;
    EXPECT_EQ(m_oApp.App().TeamDlgWidth(), szOuter.width());
    EXPECT_EQ(m_oApp.App().TeamDlgHeight(), szOuter.height());
    // Opened twice, because a slip such as adding the frame anew each time could pass on the first
    // run and make the dialog grow on the next.
    for (int nRun = 0; nRun < 2; ++nRun)
        RunDialog(ID_VIEWCMD_ADD, [&](QWidget* hDlg) {
            SCOPED_TRACE(nRun);
            EXPECT_EQ(hDlg->size(), szResized);
            // Centred over the view it was opened from, as far as the screen
            // lets it: it stays whole on the screen.
            const QWidget* pView = hDlg->parentWidget();
            const QRect rcMain(pView->mapToGlobal(QPoint(0, 0)), pView->size());
            const QRect rcRoom = QGuiApplication::primaryScreen()->availableGeometry();
            const QSize szFrame = hDlg->frameGeometry().size();
            // QRect::right() is the last column, so right() + 1 - width is the furthest left edge
            // that keeps the frame on the screen. For a screen from 0 to 799 and a frame of 700
            // that is 100. The same goes for the height.
            const int xCentred = std::clamp(rcMain.center().x() - szFrame.width() / 2, rcRoom.left(),
                                            rcRoom.right() + 1 - szFrame.width());
            const int yCentred = std::clamp(rcMain.center().y() - szFrame.height() / 2, rcRoom.top(),
                                            rcRoom.bottom() + 1 - szFrame.height());
            // One pixel either way is allowed, as halving an odd size can round up or down.
            EXPECT_LE(std::abs(hDlg->frameGeometry().left() - xCentred), 1);
            EXPECT_LE(std::abs(hDlg->frameGeometry().top() - yCentred), 1);
            EXPECT_TRUE(rcRoom.contains(hDlg->frameGeometry()));
            Cancel(hDlg);
        });
    // Smaller than its template it does not go: the names are laid out for that.
    RunDialog(ID_VIEWCMD_ADD, [&](QWidget* hDlg) {
        hDlg->resize(100, 100);
        // The size is compared with the one from the first opening, before anything was resized,
        // which is also the smallest allowed.
        EXPECT_EQ(hDlg->size(), szTemplate);
        Cancel(hDlg);
    });
}

TEST_F(TeamSelDlgTest, NotesAreEditedInTheNotesDialog)
{
    OpenTeamSheets();
    RunDialog(ID_VIEWCMD_ADD, [](QWidget* hDlg) {
        // The notes dialog opens inside the press below, so its action has to be queued first.
        // IDC_NOTES is the button in the team sheet dialog and the text field in the notes dialog.
        CDialogScript::Queue([](QWidget* hNotes) {
            EXPECT_EQ(hNotes->windowTitle(), QStringLiteral("Additional Notes"));
            Type(hNotes, IDC_NOTES, "Meet at 1.30");
            Press(hNotes, IDOK);
        });
        Press(hDlg, IDC_NOTES);
        CDialogScript::Queue([](QWidget* hNotes) {
            // The text is back although the sheet has not been stored yet: the team sheet dialog
            // holds the notes itself between the two openings. The second one is cancelled, so
            // what OK stores must be the first text.
            EXPECT_EQ(Text(hNotes, IDC_NOTES), "Meet at 1.30");
            Type(hNotes, IDC_NOTES, "Thrown away");
            Press(hNotes, IDCANCEL);
        });
        Press(hDlg, IDC_NOTES);
        Press(hDlg, IDOK);
    });
    EXPECT_STREQ(DB().m_oTeamSels.Row(0)[CTeamSels::NOTES].GetString(), "Meet at 1.30");
}

// ---- Printing --------------------------------------------------------------

TEST_F(TeamSelDlgTest, APrintedSheetHoldsTheMatchAndEveryPlacedName)
{
    OpenTeamSheets();
    RunDialog(ID_VIEWCMD_ADD, [](QWidget* hDlg) {
        EnterFirstListed(hDlg, CPitchCtrl::MAX_PLAYERS);
        ChooseItem(hDlg, IDC_TS_OPPONENTS, "Rovers");
        CDialogScript::Queue([](QWidget* hNotes) {
            Type(hNotes, IDC_NOTES, "Kick-off 3pm, meet at the ground at 2pm sharp.");
            Press(hNotes, IDOK);
        });
        Press(hDlg, IDC_NOTES);
        Press(hDlg, IDOK);
    });
    CRow& rSheet = DB().m_oTeamSels.Row(0);
    // A fixed day in place of the default, so that the printed weekday and date are known.
    rSheet[CTeamSels::DATE] = Day(12, 9, 2009);
    // The steps of PrintedText are written out here because the path is needed again below, for
    // the number of pages and for the printer's port.
    const std::string strPdf = m_oDir.File("sheet.pdf");
    CUiScript::QueuePrinterAnswer({true, CPrinter::PDF_DRIVER, CPrinter::PDF_DRIVER, strPdf.c_str()});
    m_oApp.Run(ID_VIEWCMD_PRINT);
    // None pending means the print command did ask for the printer and used the answer; a leftover
    // would be taken by the next printing.
    EXPECT_EQ(CUiScript::PendingPrinterAnswers(), 0);
    const std::string strText = CPdfReader::Text(strPdf);
    EXPECT_NE(strText.find("Harbour Town v Rovers"), std::string::npos) << strText;
    EXPECT_NE(strText.find("Saturday 12/09/2009"), std::string::npos) << strText;
    // The end of the notes is looked for, which shows that the text was not cut short.
    EXPECT_NE(strText.find("meet at the ground at 2pm sharp."), std::string::npos) << strText;
    for (int nPlace = CTeamSels::FIRST_PLACE; nPlace < CTeamSels::FIRST_PLACE + CTeamSels::NUM_PLACES; ++nPlace)
    {
        // Each place must hold a member, since the sheet was filled completely, and his name must
        // be on the page in full, forename first, although the pitch on the screen may show a
        // shorter form.
        const CRow* pMember = DB().m_oMembers.SelectRow(CMembers::ID, rSheet[nPlace]);
        ASSERT_NE(pMember, nullptr);
        const std::string strName = FormatName(*pMember, CMembers::FORENAME, CMembers::SURNAME, false).c_str();
        EXPECT_NE(strText.find(strName), std::string::npos) << strName << " not printed";
    }
    // One page, on the printer the program keeps for what it prints next.
    EXPECT_EQ(CPdfReader::Pages(strPdf), 1);
    EXPECT_EQ(std::string(m_oApp.App().Printer().Port().c_str()), strPdf);
}

TEST_F(TeamSelDlgTest, APrintThatFailsSaysSo)
{
    OpenTeamSheets();
    RunDialog(ID_VIEWCMD_ADD, [](QWidget* hDlg) { Press(hDlg, IDOK); });
    // The folder does not exist, so the file cannot be created and the printing has to fail. The
    // message must name the path, which tells the user where it was meant to go.
    const std::string strPdf = m_oDir.File("no such folder/sheet.pdf");
    CUiScript::QueuePrinterAnswer({true, CPrinter::PDF_DRIVER, CPrinter::PDF_DRIVER, strPdf.c_str()});
    CUiScript::QueueMsgAnswer(IDOK);
    m_oApp.Run(ID_VIEWCMD_PRINT);
    EXPECT_EQ(m_oApp.LastMessage(), "The team sheet could not be printed on:\n\n" + strPdf);
}

// A heading too wide for the page goes on two lines and loses nothing.
TEST_F(TeamSelDlgTest, ALongHeadingIsPrintedWhole)
{
    OpenTeamSheets();
    // Changed in the open club, as the name from the constructor is short enough for one line.
    DB().m_oClubDetails.Row(0)[CClubDetails::NAME] = "Harbour Town Athletic Football & Social Club";
    const char* pszOpponents = "Upper Hartley and District Wanderers Reserves";
    RunDialog(ID_VIEWCMD_ADD, [pszOpponents](QWidget* hDlg) {
        Type(hDlg, IDC_TS_OPPONENTS, pszOpponents);
        Press(hDlg, IDOK);
    });
    const std::string strText = PrintedText("long.pdf");
    // The line break right behind the club's name shows where the heading is divided; the second
    // line begins with the "v".
    EXPECT_NE(strText.find("Harbour Town Athletic Football & Social Club\n"), std::string::npos) << strText;
    EXPECT_NE(strText.find(std::string("v ") + pszOpponents), std::string::npos) << strText;
}

// Preview shows the one page, from the list and from the dialog, where it
// shows what the dialog holds without storing it.
TEST_F(TeamSelDlgTest, PreviewShowsTheSheetsPageFromTheListAndTheDialog)
{
    OpenTeamSheets();
    EXPECT_FALSE(m_oApp.Menu().IsItemEnabled(ID_VIEWCMD_PREVIEW)) << "no sheet to show";
    // Starts at a value no preview can give, so a preview that never opened, or one without its
    // page widget, cannot pass for one page.
    int nPages = -1;
    std::string strTitle;
    const auto fnPreview = [&nPages, &strTitle](QWidget* hPreview) {
        strTitle = hPreview->windowTitle().toStdString();
        if (auto* pPages = hPreview->findChild<QPrintPreviewWidget*>())
            nPages = pPages->pageCount();
        // The preview is a dialog of its own and has to be closed by its action, or the command
        // that opened it would not come back.
        qobject_cast<QDialog*>(hPreview)->reject();
    };
    RunDialog(ID_VIEWCMD_ADD, [&fnPreview](QWidget* hDlg) {
        // Three players are placed but not stored, so the preview has to draw from the dialog's
        // contents: there is no row yet that it could read.
        EnterFirstListed(hDlg, 3);
        CDialogScript::Queue(fnPreview);
        Press(hDlg, IDC_TS_PREVIEW);
        EXPECT_TRUE(hDlg->isVisible()) << "the dialog stays open";
        Cancel(hDlg);
    });
    EXPECT_EQ(nPages, 1);
    EXPECT_EQ(strTitle, "Pitchlore - Team Sheet");
    EXPECT_EQ(DB().m_oTeamSels.RowCount(), 0) << "a preview stores nothing";
    EXPECT_FALSE(m_oApp.Doc()->Modified());

    RunDialog(ID_VIEWCMD_ADD, [](QWidget* hDlg) { Press(hDlg, IDOK); });
    EXPECT_TRUE(m_oApp.Menu().IsItemEnabled(ID_VIEWCMD_PREVIEW));
    // Set back so that the count of the first preview cannot stand in for the second.
    nPages = -1;
    CDialogScript::Queue(fnPreview);
    m_oApp.Run(ID_VIEWCMD_PREVIEW);
    EXPECT_EQ(nPages, 1);
    // Shows that the queued action was used up and the preview did open from the list as well.
    EXPECT_EQ(CDialogScript::Pending(), 0);
}

TEST_F(TeamSelDlgTest, ACancelledPrinterChoicePrintsNothing)
{
    OpenTeamSheets();
    RunDialog(ID_VIEWCMD_ADD, [](QWidget* hDlg) { Press(hDlg, IDOK); });
    // The first value says that the user cancelled the printer dialog; the other fields are empty,
    // as nothing was chosen.
    CUiScript::QueuePrinterAnswer({false, "", "", ""});
    m_oApp.Run(ID_VIEWCMD_PRINT);
    EXPECT_EQ(CUiScript::PendingPrinterAnswers(), 0);
    // No message may appear: cancelling is the user's choice and must not be reported like the
    // failed printing above.
    EXPECT_TRUE(CUiScript::Messages().empty());
}
}   // namespace
