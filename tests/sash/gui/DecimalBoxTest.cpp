#include "GuiTestApp.h"

#include "sash/core/StrCvtException.h"
#include "sash/gui/DecimalBox.h"
#include "sash/gui/Dialog.h"
#include "sash/gui/DlgTemplates.h"
#include "support/ReportCapture.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace
{
constexpr int IDC_AMOUNT = 1037, IDC_SIGNED = 1038, IDC_WHOLE = 1039, IDC_NAME = 1034, IDC_NOTES = 1040;

constexpr DlgItem ITEMS[] = {
    {DlgItemKind::EDIT, IDC_AMOUNT, "", 5, 5, 40, 14, 0, nullptr},
    {DlgItemKind::EDIT, IDC_SIGNED, "", 5, 25, 40, 14, 0, nullptr},
    {DlgItemKind::EDIT, IDC_WHOLE, "", 5, 45, 40, 14, 0, nullptr},
    {DlgItemKind::EDIT, IDC_NAME, "", 5, 65, 80, 14, 0, nullptr},
    {DlgItemKind::EDIT, IDC_NOTES, "", 5, 85, 80, 40, ES_MULTILINE, nullptr},
};
// The dialog refers to this template by its ID alone, so it must be registered before the dialog
// is run.
constexpr DlgTemplate TEMPLATE{9201, "Numbers", 100, 130, 0, ITEMS};

// A modeless dialog holding the boxes, so that keys can be typed into them.
class CNumbersDlg : public CDialog
{
public:
    CNumbersDlg() : CDialog(TEMPLATE.iRscID)
    {
        // Ties the template's control IDs to the member boxes; the entry with ID 0 ends the table.
        const CtrlEntry aCtrls[] = {{IDC_AMOUNT, &m_dbAmount}, {IDC_SIGNED, &m_dbSigned}, {IDC_WHOLE, &m_dbWhole},
                                    {IDC_NAME, &m_ebName},     {IDC_NOTES, &m_ebNotes},   {0, nullptr}};
        SetCtrlTable(aCtrls);
    }
    // The arguments are whether a sign is allowed, the integer digits and the decimal digits. One
    // and two digits plus the point give at most four characters, as in 9.87.
    CDecimalBox m_dbAmount{false, 1, 2};
    // TRIM_ZEROS drops trailing zeros when a value is formatted: 2.5 shows as 2.5 here but as 2.50
    // in the amount box.
    CDecimalBox m_dbSigned{true, 3, 2, CDecimalBox::TRIM_ZEROS};
    CDecimalBox m_dbWhole{true, 4, 0};
    CEditBox m_ebName;
    CEditBox m_ebNotes;
};

class DecimalBoxTest : public testing::Test
{
protected:
    void SetUp() override
    {
        GuiTestApp();
        CDlgTemplates::Add(TEMPLATE);
        // A failed assertion here keeps the test body from running, since the boxes would have no
        // widgets to receive keys.
        ASSERT_TRUE(m_oDlg.RunModeless(m_oParent.Wnd()));
    }
    static QLineEdit* Line(CWnd& rBox) { return qobject_cast<QLineEdit*>(rBox.Handle()); }
    // Types each character as its own key press; \x01 is the Home key.
    static void Type(CWnd& rBox, const char* pszKeys) { Type(rBox, QString::fromUtf8(pszKeys)); }
    static void Type(CWnd& rBox, const QString& strKeys)
    {
        for (QChar ch : strKeys)
        {
            // Home produces no text, so it has to be sent as a real key code.
            if (ch == u'\x01')
            {
                QTest::keyClick(rBox.Handle(), Qt::Key_Home);
                continue;
            }
            // The event carries the character as text with key code 0, so characters without a Qt
            // key constant can be typed too. sendEvent delivers before it returns, which lets both
            // events live on the stack and the text be checked straight away.
            QKeyEvent oPress(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
            QKeyEvent oRelease(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
            QCoreApplication::sendEvent(rBox.Handle(), &oPress);
            QCoreApplication::sendEvent(rBox.Handle(), &oRelease);
        }
    }

    CTestParent m_oParent;
    CNumbersDlg m_oDlg;
};

TEST_F(DecimalBoxTest, TypedKeysFollowTheNumberRules)
{
    struct Case
    {
        const char* pszName;
        int iBox;   // 0 amount (1 + 2, unsigned), 1 signed (3 + 2), 2 whole signed (4 + 0)
        const char* pszKeys;
        const char* pszShown;
    };
    // For -12345.678 the signed box takes the minus and 123, refuses 4 and 5, takes the point and
    // 67, then refuses 8. In the case with Home, a point before 123 would leave three decimals
    // where two are allowed, so it is refused.
    const Case aCases[] = {
        {"at most four characters", 0, "1.25", "1.25"},
        {"no digit past the decimals", 0, "1.257", "1.25"},
        {"letters and signs refused", 0, "a-1+b", "1"},
        {"one point only", 0, "1..2", "1.2"},
        {"integer digits limited", 0, "1234", "1"},
        {"integer digits limited when signed", 1, "-12345.678", "-123.67"},
        {"point refused before too many digits", 1, "123\x01.", "123"},
        {"sign at the start", 1, "-12.5", "-12.5"},
        {"sign refused later", 1, "12-", "12"},
        {"second sign refused", 1, "-+1", "-1"},
        {"whole numbers have no point", 2, "12.3", "123"},
        {"whole number length", 2, "-123456", "-1234"},
    };
    // The order must match the iBox numbers in the cases.
    CDecimalBox* apBoxes[] = {&m_oDlg.m_dbAmount, &m_oDlg.m_dbSigned, &m_oDlg.m_dbWhole};
    for (const Case& c : aCases)
    {
        SCOPED_TRACE(c.pszName);
        CDecimalBox& rBox = *apBoxes[c.iBox];
        // The cases share the boxes, so text left by the previous case has to go first.
        rBox.Text("");
        Type(rBox, c.pszKeys);
        EXPECT_EQ(rBox.Text(), c.pszShown);
    }
}

TEST_F(DecimalBoxTest, SelectedDigitIsReplacedPastTheDecimals)
{
    CDecimalBox& rBox = m_oDlg.m_dbAmount;
    Type(rBox, "1.25");
    // Selects the 5. The box is already full, so the 7 fits only because it takes the place of the
    // selected digit.
    rBox.Select(3, 4);
    Type(rBox, "7");
    EXPECT_EQ(rBox.Text(), "1.27");
    // A refused key must not delete the selection either: the 1 is still there after the minus.
    rBox.Select(0, 1);
    Type(rBox, "-");
    EXPECT_EQ(rBox.Text(), "1.27");
}

TEST_F(DecimalBoxTest, SignOnlyWithTheCaretAtTheStart)
{
    CDecimalBox& rBox = m_oDlg.m_dbSigned;
    Type(rBox, "12");
    rBox.Select(0, 0);
    Type(rBox, "-");
    EXPECT_EQ(rBox.Text(), "-12");
    // The caret is at the start again, but the text already has a sign, so the plus is refused.
    rBox.Select(0, 0);
    Type(rBox, "+");
    EXPECT_EQ(rBox.Text(), "-12");
}

namespace
{
// Chooses the item of the box's context menu whose text begins with the
// toolkit's own "Paste", as a user does with the mouse.
void PasteFromContextMenu(QWidget* pBox)
{
    // Shared, because the timer outlives this call if no menu opens.
    auto pChosen = std::make_shared<bool>(false);
    QTimer::singleShot(0, [pChosen] {
        auto* pMenu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (pMenu == nullptr)
            return;
        for (QAction* pAction : pMenu->actions())
            if (!*pChosen && pAction->text().section(u'\t', 0, 0) == QLineEdit::tr("&Paste"))
            {
                pAction->trigger();
                *pChosen = true;
            }
        pMenu->close();
    });
    const QPoint ptAt(2, 2);
    QContextMenuEvent oEvent(QContextMenuEvent::Mouse, ptAt, pBox->mapToGlobal(ptAt));
    QApplication::sendEvent(pBox, &oEvent);
    EXPECT_TRUE(*pChosen) << "the context menu had no Paste item";
}
}   // namespace

TEST_F(DecimalBoxTest, EveryPasteObeysTheSameRulesAsTyping)
{
    const struct
    {
        const char* pszHow;
        void (*pfnPaste)(QWidget*);
    } aPastes[] = {
        {"the paste keys", [](QWidget* pBox) { QTest::keySequence(pBox, QKeySequence::Paste); }},
        {"the context menu", PasteFromContextMenu},
    };
    for (const auto& rPaste : aPastes)
    {
        SCOPED_TRACE(rPaste.pszHow);
        CDecimalBox& rBox = m_oDlg.m_dbAmount;
        rBox.Text("");
        QGuiApplication::clipboard()->setText(QStringLiteral("x9.8765"));
        rPaste.pfnPaste(rBox.Handle());
        EXPECT_EQ(rBox.Text(), "9.87");

        CEditBox& rName = m_oDlg.m_ebName;
        rName.Text("");
        rName.LimitText(4);
        QGuiApplication::clipboard()->setText(QString::fromUtf8("Łukasz"));
        rPaste.pfnPaste(rName.Handle());
        EXPECT_STREQ(rName.Text(), "Łuka");
    }
}

TEST_F(DecimalBoxTest, ValueParsesAndFormats)
{
    CDecimalBox& rAmount = m_oDlg.m_dbAmount;
    CDecimalBox& rSigned = m_oDlg.m_dbSigned;
    rAmount.Value(2.5);
    EXPECT_EQ(rAmount.Text(), "2.50");
    EXPECT_DOUBLE_EQ(rAmount.Value(), 2.5);
    rSigned.Value(2.5);
    EXPECT_EQ(rSigned.Text(), "2.5");
    rSigned.Value(3.0);
    EXPECT_EQ(rSigned.Text(), "3");
    rSigned.Value(-0.25);
    EXPECT_EQ(rSigned.Text(), "-0.25");
    m_oDlg.m_dbWhole.Text("-42");
    EXPECT_EQ(m_oDlg.m_dbWhole.IntValue(), -42);
}

TEST_F(DecimalBoxTest, TextThatIsNoNumberThrows)
{
    SKIP_WITHOUT_CHECKS();
    // None of these texts holds a digit. They are set through Text, so the parsing is tested
    // without depending on the typing rules.
    for (const char* pszText : {"-", ".", "+."})
    {
        SCOPED_TRACE(pszText);
        m_oDlg.m_dbSigned.Text(pszText);
        EXPECT_THROW(m_oDlg.m_dbSigned.Value(), CStrCvtException);
    }
    m_oDlg.m_dbWhole.Text("-");
    EXPECT_THROW(m_oDlg.m_dbWhole.IntValue(), CStrCvtException);
    // The capture must exist before the failing call. The text 1 is a valid integer, so the
    // failure comes from the box having two decimals, which IntValue does not accept.
    CReportCapture oCapture;
    m_oDlg.m_dbAmount.Text("1");
    m_oDlg.m_dbAmount.IntValue();
    EXPECT_TRUE(oCapture.Failed("m_nDecDigits == 0"));
}

TEST_F(DecimalBoxTest, FilterKeepsBackspace)
{
    CEditBox& rName = m_oDlg.m_ebName;
    // With true, the listed characters are the ones let through, so the c is dropped.
    rName.Filter("ab", true);
    Type(rName, "abcab");
    EXPECT_EQ(rName.Text(), "abab");
    QTest::keyClick(rName.Handle(), Qt::Key_Backspace);
    QTest::keyClick(rName.Handle(), Qt::Key_Backspace);
    EXPECT_EQ(rName.Text(), "ab");
    rName.Filter('\b', false);   // backspace cannot be refused
    QTest::keyClick(rName.Handle(), Qt::Key_Backspace);
    EXPECT_EQ(rName.Text(), "a");
    // The box's number rules answer here: a digit passes, and a point does not because the box has
    // no decimals.
    EXPECT_TRUE(m_oDlg.m_dbWhole.FilterKey('5'));
    EXPECT_FALSE(m_oDlg.m_dbWhole.FilterKey('.'));
}

// The limit counts characters, whatever their bytes or UTF-16 units.
TEST_F(DecimalBoxTest, LimitCountsCharacters)
{
    CEditBox& rName = m_oDlg.m_ebName;
    rName.LimitText(4);
    Type(rName, "£€Ωab");
    EXPECT_STREQ(rName.Text(), "£€Ωa");
    QGuiApplication::clipboard()->setText(QString::fromUtf8("😀yz"));
    rName.Select(1, 2);
    QTest::keySequence(rName.Handle(), QKeySequence::Paste);
    EXPECT_STREQ(rName.Text(), "£😀Ωa") << "a character of two UTF-16 units in place of the one selected";
    rName.Select(0, -1);
    QGuiApplication::clipboard()->setText(QString::fromUtf8("😀😀😀😀😀"));
    QTest::keySequence(rName.Handle(), QKeySequence::Paste);
    EXPECT_STREQ(rName.Text(), "😀😀😀😀");
}

TEST_F(DecimalBoxTest, NotesCountLineBreaksAsTwo)
{
    CEditBox& rNotes = m_oDlg.m_ebNotes;
    // The letters a and b, the line break as two and the c make five, so the d is refused.
    rNotes.LimitText(5);
    QTest::keyClicks(rNotes.Handle(), "ab");
    QTest::keyClick(rNotes.Handle(), Qt::Key_Return);
    QTest::keyClicks(rNotes.Handle(), "cd");
    EXPECT_EQ(rNotes.Text(), "ab\r\nc");
    int nStart = 0, nEnd = 0;
    // Caret positions count the break as two as well: the caret after the c is at 5, not 4.
    rNotes.Selection(nStart, nEnd);
    EXPECT_EQ(nStart, 5);
    rNotes.Text("x\r\ny");
    EXPECT_EQ(rNotes.Text(), "x\r\ny");
}
}   // namespace
