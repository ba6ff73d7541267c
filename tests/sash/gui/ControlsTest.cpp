/*
 * Drives date and time boxes, address labels and an editable combo box in a live dialog, and
 * checks what the user's keys and clicks do to them. The fixture registers a dialog template,
 * replaces the function that opens addresses with a recording one, then runs the dialog modeless
 * so that a test can send it Qt events directly. Results are read through the program's own
 * control classes or from the Qt widget behind them, and a counter in the dialog tells the user's
 * changes from the program's.
 */
#include "GuiTestApp.h"

#include "sash/core/LocalCalendar.h"
#include "sash/gui/ComboBox.h"
#include "sash/gui/DateTimePicker.h"
#include "sash/gui/Dialog.h"
#include "sash/gui/DlgTemplates.h"
#include "sash/gui/URLLabel.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QTest>
#include <QUrl>

#include "support/ZoneScope.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

namespace
{
constexpr int IDC_DATE = 1014, IDC_TIME = 1015, IDC_EMAIL = 1047, IDC_WEB = 1048, IDC_CLUB = 1024;

// The date box comes directly before the time box, and the typing tests depend on it: they go back
// from the time box with Shift+Tab to reach the date box, and forward again with one Tab.
constexpr DlgItem ITEMS[] = {
    {DlgItemKind::DATE_PICKER, IDC_DATE, nullptr, 5, 5, 90, 15, 0, nullptr},
    {DlgItemKind::DATE_PICKER, IDC_TIME, nullptr, 100, 5, 60, 15, DTS_TIMEFORMAT, nullptr},
    {DlgItemKind::LABEL, IDC_EMAIL, "sec@club.org.uk", 5, 25, 100, 8, 0, nullptr},
    {DlgItemKind::LABEL, IDC_WEB, "www.club.org.uk", 5, 35, 100, 8, 0, nullptr},
    {DlgItemKind::COMBO_BOX, IDC_CLUB, nullptr, 5, 50, 100, 60, CBS_DROPDOWN, nullptr},
};
constexpr DlgTemplate TEMPLATE{9401, "Controls", 170, 80, 0, ITEMS};

std::vector<std::string> s_vOpened;   // what the URL labels opened

// Takes the place of the real opener and reports success. Its log lies at namespace scope because
// a plain function has no object to write to; SetUp empties it.
bool RecordOpen(const QUrl& rUrl)
{
    s_vOpened.push_back(rUrl.toString().toStdString());
    return true;
}

class CControlsDlg : public CDialog
{
public:
    CControlsDlg() : CDialog(TEMPLATE.iRscID)
    {
        const CtrlEntry aCtrls[] = {{IDC_DATE, &m_dtpDate}, {IDC_TIME, &m_dtpTime}, {IDC_EMAIL, &m_urlEmail},
                                    {IDC_WEB, &m_urlWeb},   {IDC_CLUB, &m_cbClub},  {0, nullptr}};
        SetCtrlTable(aCtrls);
        CtrlMsgTable(s_aMsgs);
    }
    void OnInitDialog() override
    {
        m_urlEmail.Protocol("mailto:");
        m_urlWeb.Protocol("http://");
    }
    LRESULT OnDateChanged(NMHDR&)
    {
        ++m_nDateChanges;
        return 0;
    }

    CDateTimePicker m_dtpDate;
    CDateTimePicker m_dtpTime;
    CURLLabel m_urlEmail;
    CURLLabel m_urlWeb;
    CComboBox m_cbClub;
    int m_nDateChanges = 0;

private:
    static const CtrlMsg s_aMsgs[];
};
// The date box alone is listed, so changes in the time box do not reach the counter.
const CMsgWnd::CtrlMsg CControlsDlg::s_aMsgs[] = {
    CtrlMsg::Notify(IDC_DATE, DTN_DATETIMECHANGE, &CControlsDlg::OnDateChanged),
    CtrlMsg::End(),
};

class ControlsTest : public testing::Test
{
protected:
    // The dialog was constructed with the template's number alone, so the template must be
    // registered before RunModeless needs it. A failed assertion here makes GoogleTest skip the
    // test body.
    void SetUp() override
    {
        GuiTestApp();
        CDlgTemplates::Add(TEMPLATE);
        m_pfnOldOpener = CURLLabel::SetOpener(&RecordOpen);
        s_vOpened.clear();
        ASSERT_TRUE(m_oDlg.RunModeless(m_oParent.Wnd()));
    }
    void TearDown() override { CURLLabel::SetOpener(m_pfnOldOpener); }

    // Members are destroyed in reverse order, so the dialog goes before the parent window it was
    // run on.
    CTestParent m_oParent;
    CControlsDlg m_oDlg;
    CURLLabel::Opener m_pfnOldOpener = nullptr;
};

TEST_F(ControlsTest, PickerRangeAndValues)
{
    CDateTime oMin, oMax;
    m_oDlg.m_dtpDate.GetRange(oMin, oMax);
    EXPECT_EQ(oMin, CDateTime::Min());
    EXPECT_EQ(oMax, CDateTime::Max());
    m_oDlg.m_dtpDate.Date(CDate(31, 12, 1969 + 1));
    EXPECT_EQ(m_oDlg.m_dtpDate.Date(), CDate(31, 12, 1970));
    m_oDlg.m_dtpDate.DateTime(CDateTime(CDate(1, 6, 1965), CTime()));   // before the range: held at its start
    EXPECT_EQ(m_oDlg.m_dtpDate.DateTime(), CDateTime::Min());
    m_oDlg.m_dtpTime.Time(CTime(21, 5, 7));
    EXPECT_EQ(m_oDlg.m_dtpTime.Time(), CTime(21, 5, 7));
    // No date was given to this box; it reports the one a new QDateTimeEdit starts with.
    EXPECT_EQ(m_oDlg.m_dtpTime.Date(), CDate(1, 1, 2000));
    EXPECT_EQ(m_oDlg.m_nDateChanges, 0);   // the program's own settings do not notify
}

TEST_F(ControlsTest, DisplayFormat)
{
    m_oDlg.m_dtpDate.Format("ddd' 'dd'/'MM'/'yyyy");
    m_oDlg.m_dtpDate.Date(CDate(5, 3, 2005));
    EXPECT_EQ(qobject_cast<QDateTimeEdit*>(m_oDlg.m_dtpDate.Handle())->text(), QStringLiteral("Sat 05/03/2005"));
}

TEST_F(ControlsTest, UserChangeNotifies)
{
    m_oDlg.m_dtpDate.Date(CDate(5, 3, 2005));
    auto* pEdit = qobject_cast<QDateTimeEdit*>(m_oDlg.m_dtpDate.Handle());
    pEdit->setFocus();
    pEdit->setCurrentSection(QDateTimeEdit::DaySection);
    QTest::keyClick(pEdit, Qt::Key_Up);
    EXPECT_EQ(m_oDlg.m_dtpDate.Date(), CDate(6, 3, 2005));
    EXPECT_EQ(m_oDlg.m_nDateChanges, 1);
}

// The date box as the user types into it: the focus comes in by Tab, the
// keys go to the box, and the date changes only to a whole valid date.
class DateTypingTest : public ControlsTest
{
protected:
    void SetUp() override
    {
        ControlsTest::SetUp();
        m_oDlg.m_dtpDate.Format("ddd' 'dd'/'MM'/'yyyy");
        m_pEdit = qobject_cast<QDateTimeEdit*>(m_oDlg.m_dtpDate.Handle());
        ASSERT_NE(m_pEdit, nullptr);
        // A widget gets the keyboard focus only while its window is active, and without it the
        // assertion in Enter would fail.
        m_oDlg.Handle()->activateWindow();
        QApplication::setActiveWindow(m_oDlg.Handle());
    }
    // The focus comes into the box the way Shift+Tab from the next field
    // brings it: the toolkit's own choice there is the last part, the year.
    void Enter(const CDate& rFrom)
    {
        // The date is set and the counter zeroed before the focus moves, so each case starts from
        // a known date and counts the changes it makes itself.
        m_oDlg.m_dtpDate.Date(rFrom);
        m_oDlg.m_nDateChanges = 0;
        m_oDlg.m_dtpTime.Handle()->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(m_oDlg.m_dtpTime.Handle(), Qt::Key_Backtab, Qt::ShiftModifier);
        ASSERT_TRUE(m_pEdit->hasFocus());
    }

    QDateTimeEdit* m_pEdit = nullptr;
};

TEST_F(DateTypingTest, DatesTypedAsWrittenAreTaken)
{
    struct Case
    {
        const char* pszName;
        CDate oFrom;
        const char* pszTyped;
        bool bLeave;    // Tab out after typing
        CDate oDate;    // what the box holds then
        int nChanges;   // notifications sent
    };
    const CDate oSept10(10, 9, 2025);
    // A date is judged whole. "31102025" starts from September, which has 30 days, and still
    // becomes 31 October; 29 February is taken from 2023 once 2024 is typed. In "472025" no
    // two-digit day starts with 4, so 4 is the day, and likewise 7 the month. A year of two digits
    // could still grow to four, so "7/3/25" counts when the focus leaves. An accepted date gives
    // one notification, not one for each digit.
    const Case aCases[] = {
        {"with separators", oSept10, "15/09/2025", false, CDate(15, 9, 2025), 1},
        {"without separators", oSept10, "15092025", false, CDate(15, 9, 2025), 1},
        {"a day the shown month lacks", oSept10, "31102025", false, CDate(31, 10, 2025), 1},
        {"one-digit day and month", oSept10, "3/1/2025", false, CDate(3, 1, 2025), 1},
        {"a first digit that leaves no second", oSept10, "472025", false, CDate(4, 7, 2025), 1},
        {"a leap day from another year", CDate(1, 3, 2023), "29022024", false, CDate(29, 2, 2024), 1},
        {"a two-digit year, taken on leaving", oSept10, "7/3/25", true, CDate(7, 3, 2025), 1},
        {"day and month only, the year kept", oSept10, "1/2", true, CDate(1, 2, 2025), 1},
        {"no such day: the date stays", oSept10, "31/09/2025", false, oSept10, 0},
        {"before the range: the date stays", oSept10, "01/01/1969", false, oSept10, 0},
        {"a three-digit year: the date stays", oSept10, "1/1/202", true, oSept10, 0},
        {"letters are not typed", oSept10, "x1y5/09/2025", false, CDate(15, 9, 2025), 1},
    };
    for (const Case& c : aCases)
    {
        SCOPED_TRACE(c.pszName);
        Enter(c.oFrom);
        QTest::keyClicks(m_pEdit, c.pszTyped);
        if (c.bLeave)
            QTest::keyClick(m_pEdit, Qt::Key_Tab);
        EXPECT_EQ(m_oDlg.m_dtpDate.Date(), c.oDate);
        EXPECT_EQ(m_oDlg.m_nDateChanges, c.nChanges);
        // The expected text is built from the expected date, weekday included, so a refused entry
        // must also bring back the old display: "31/09/2025" ends as "Wed 10/09/2025".
        int nDay = 0, nMonth = 0, nYear = 0;
        c.oDate.Get(nDay, nMonth, nYear);
        EXPECT_EQ(m_pEdit->text(), QLocale(QLocale::English, QLocale::UnitedKingdom)
                                       .toString(QDate(nYear, nMonth, nDay), QStringLiteral("ddd dd/MM/yyyy")));
    }
}

TEST_F(DateTypingTest, TheBoxShowsWhatIsTypedAndEscapePutsTheDateBack)
{
    Enter(CDate(10, 9, 2025));
    // The slash after 15 is put in by the box. Two Backspaces lead from "15/0" to "1", so the
    // added slash does not cost a key of its own.
    QTest::keyClicks(m_pEdit, "150");
    EXPECT_EQ(m_pEdit->text(), QStringLiteral("15/0"));
    QTest::keyClick(m_pEdit, Qt::Key_Backspace);
    QTest::keyClick(m_pEdit, Qt::Key_Backspace);
    EXPECT_EQ(m_pEdit->text(), QStringLiteral("1"));
    QTest::keyClick(m_pEdit, Qt::Key_Escape);
    EXPECT_EQ(m_pEdit->text(), QStringLiteral("Wed 10/09/2025"));
    EXPECT_EQ(m_oDlg.m_nDateChanges, 0);
    // Typing starts at the day again.
    QTest::keyClicks(m_pEdit, "2");
    EXPECT_EQ(m_pEdit->text(), QStringLiteral("2"));
}

// The focus lands on the day's digits, not on the weekday's name, however
// it comes in, and again after a date is typed.
TEST_F(DateTypingTest, TheFocusLandsOnTheDay)
{
    Enter(CDate(10, 9, 2025));
    // The selected text is what the next typed digit replaces, which is why it has to be the day
    // and not the weekday.
    EXPECT_EQ(m_pEdit->findChild<QLineEdit*>()->selectedText(), QStringLiteral("10"));
    EXPECT_EQ(m_pEdit->currentSection(), QDateTimeEdit::DaySection);
    QTest::keyClicks(m_pEdit, "15092025");
    EXPECT_EQ(m_pEdit->findChild<QLineEdit*>()->selectedText(), QStringLiteral("15"));
    m_oDlg.m_dtpTime.Handle()->setFocus(Qt::OtherFocusReason);
    m_pEdit->setFocus(Qt::ActiveWindowFocusReason);
    EXPECT_EQ(m_pEdit->findChild<QLineEdit*>()->selectedText(), QStringLiteral("15"));
}

TEST_F(DateTypingTest, TabLeavesTheBoxInOneStop)
{
    Enter(CDate(10, 9, 2025));
    // Qt's own date box lets Tab walk through its sections first; here a single Tab must leave it.
    QTest::keyClick(m_pEdit, Qt::Key_Tab);
    EXPECT_TRUE(m_oDlg.m_dtpTime.Handle()->hasFocus());
    EXPECT_EQ(m_oDlg.m_dtpDate.Date(), CDate(10, 9, 2025));
}

TEST_F(DateTypingTest, ArrowsStillStepTheDay)
{
    Enter(CDate(10, 9, 2025));
    QTest::keyClick(m_pEdit, Qt::Key_Up);
    EXPECT_EQ(m_oDlg.m_dtpDate.Date(), CDate(11, 9, 2025));
}

TEST_F(DateTypingTest, CtrlPageDownIsLeftToTheWindow)
{
    Enter(CDate(10, 9, 2025));
    for (const Qt::Key eKey : {Qt::Key_PageDown, Qt::Key_PageUp})
    {
        // An event built by hand can be asked afterwards whether it was accepted. Qt offers a key
        // that a widget ignores to its parent widgets, which is how the window gets to handle it.
        QKeyEvent oPress(QEvent::KeyPress, eKey, Qt::ControlModifier);
        QApplication::sendEvent(m_pEdit, &oPress);
        EXPECT_FALSE(oPress.isAccepted());
    }
    EXPECT_EQ(m_oDlg.m_dtpDate.Date(), CDate(10, 9, 2025));
}

TEST_F(DateTypingTest, AltDownOpensTheCalendar)
{
    Enter(CDate(10, 9, 2025));
    QTest::keyClick(m_pEdit, Qt::Key_Down, Qt::AltModifier);
    QWidget* pPopup = QApplication::activePopupWidget();
    ASSERT_NE(pPopup, nullptr);
    auto* pCalendar = pPopup->findChild<QCalendarWidget*>();
    ASSERT_NE(pCalendar, nullptr);
    EXPECT_EQ(pCalendar->selectedDate(), QDate(2025, 9, 10));
    // A day picked in the calendar is the box's date.
    pCalendar->setFocus();
    // The keys go to the widget that holds the focus inside the calendar. Right moves from the
    // 10th to the 11th and Return picks it; the two keys together make one notification.
    QTest::keyClick(pCalendar->focusWidget(), Qt::Key_Right);
    QTest::keyClick(pCalendar->focusWidget(), Qt::Key_Return);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(m_oDlg.m_dtpDate.Date(), CDate(11, 9, 2025));
    EXPECT_EQ(m_oDlg.m_nDateChanges, 1);
}

// A picked date is stored as local midnight and comes back as the same day.
TEST_F(ControlsTest, DateValueIsLocalMidnightInEveryZone)
{
    // The zones lie on both sides of UTC, one of them with a half-hour offset. East of Greenwich,
    // midnight on 1 January 1970 comes before the epoch, so the value is negative: in Kolkata, 5
    // hours 30 minutes ahead, it is -19800. British clocks changed on the two days of 2006, and 1
    // January 2038 lies a few days below the limit of a signed 32-bit time.
    for (const char* pszTz : {"UTC", "Europe/London", "America/New_York", "Pacific/Auckland", "Asia/Kolkata"})
    {
        SCOPED_TRACE(pszTz);
        const CZoneScope oZone(pszTz);
        for (const CDate& oDay : {CDate(1, 1, 1970), CDate(26, 3, 2006), CDate(29, 10, 2006), CDate(1, 1, 2038)})
        {
            m_oDlg.m_dtpDate.Date(oDay);
            const int32_t tValue = m_oDlg.m_dtpDate.DateValue();
            EXPECT_EQ(tValue, CLocalCalendar::ToTimeValue(oDay));
            m_oDlg.m_dtpDate.DateValue(tValue);
            EXPECT_EQ(m_oDlg.m_dtpDate.Date(), oDay);
        }
    }
}

TEST_F(ControlsTest, UrlLabelsOpenOnlyTheirOwnKindOfAddress)
{
    struct Case
    {
        const char* pszName;
        const char* pszProtocol;
        const char* pszText;
        const char* pszOpened;   // null: nothing opened
    };
    const Case aCases[] = {
        {"mail address", "mailto:", "sec@club.org.uk", "mailto:sec@club.org.uk"},
        {"web address", "http://", "www.club.org.uk", "http://www.club.org.uk"},
        {"secure web address", "https://", "club.org.uk/fixtures", "https://club.org.uk/fixtures"},
        {"empty text", "mailto:", "", nullptr},
        {"text that changes the kind", "http://", "x@evil\nfile:///etc/passwd", nullptr},
        {"program prefix not a web or mail kind", "file://", "/etc/passwd", nullptr},
        {"spaces are no address", "http://", "www.club .org", nullptr},
    };
    for (const Case& c : aCases)
    {
        SCOPED_TRACE(c.pszName);
        s_vOpened.clear();
        m_oDlg.m_urlWeb.Protocol(c.pszProtocol);
        m_oDlg.m_urlWeb.Text(c.pszText);
        QTest::mouseClick(m_oDlg.m_urlWeb.Handle(), Qt::LeftButton);
        if (c.pszOpened == nullptr)
            EXPECT_TRUE(s_vOpened.empty());
        else
            EXPECT_EQ(s_vOpened, std::vector<std::string>{c.pszOpened});
    }
    EXPECT_EQ(m_oDlg.m_urlEmail.Handle()->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_TRUE(m_oDlg.m_urlEmail.Handle()->font().underline());
}

TEST_F(ControlsTest, EditableComboBox)
{
    CComboBox& rClub = m_oDlg.m_cbClub;
    EXPECT_EQ(rClub.Add("Rovers"), 0);
    EXPECT_EQ(rClub.Add("Athletic"), 1);   // not sorted
    rClub.ItemData(1, 77);
    EXPECT_EQ(rClub.ItemData(1), 77);
    // The case of the letters does not matter, but the whole text must match: "Rove" does not find
    // "Rovers".
    EXPECT_EQ(rClub.FindExact("ROVERS"), 0);
    EXPECT_EQ(rClub.FindExact("Rove"), -1);
    rClub.LimitText(5);
    auto* pCombo = qobject_cast<QComboBox*>(rClub.Handle());
    // Qt makes the first item added to an empty combo box the current one, so the edit line can
    // already hold a name that would use up the limit of 5.
    pCombo->lineEdit()->clear();
    QTest::keyClicks(pCombo->lineEdit(), "United FC");
    EXPECT_EQ(rClub.Text(), "Unite");
}
}   // namespace
