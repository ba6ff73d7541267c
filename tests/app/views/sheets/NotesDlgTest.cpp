// The notes dialog: OK takes the edited notes, Cancel keeps the old ones,
// and the box holds no more than the limit.
#include "../SheetTestKit.h"

#include "app/views/sheets/NotesDlg.h"
#include "app/views/sheets/SheetRsc.h"
#include "support/ReportCapture.h"

namespace
{
// Runs the notes dialog modally with a lambda playing the user. The lambda handed to Run works the
// controls while the dialog is up; the returned button ID and Notes() are checked once Run is
// back. GoogleTest builds a new fixture for each test, so text and limit start afresh.
class NotesDlgTest : public SheetTest
{
protected:
    CNotesDlg m_oDlg;
};

TEST_F(NotesDlgTest, OkTakesTheEditedNotes)
{
    m_oDlg.Notes("Kick-off 3pm");
    m_oDlg.NotesLen(512);
    const int nResult = Run(m_oDlg, Parent(), [](QWidget* hDlg) {
        EXPECT_EQ(hDlg->windowTitle(), QStringLiteral("Additional Notes"));
        EXPECT_EQ(Text(hDlg, IDC_NOTES), "Kick-off 3pm");
        Type(hDlg, IDC_NOTES, "Bring the nets");
        Press(hDlg, IDOK);
    });
    EXPECT_EQ(nResult, IDOK);
    EXPECT_EQ(m_oDlg.Notes(), "Bring the nets");
}

TEST_F(NotesDlgTest, CancelKeepsTheOldNotes)
{
    m_oDlg.Notes("Kick-off 3pm");
    m_oDlg.NotesLen(512);
    const int nResult = Run(m_oDlg, Parent(), [](QWidget* hDlg) {
        Type(hDlg, IDC_NOTES, "Cancelled match");
        Press(hDlg, IDCANCEL);
    });
    EXPECT_EQ(nResult, IDCANCEL);
    EXPECT_EQ(m_oDlg.Notes(), "Kick-off 3pm");
}

TEST_F(NotesDlgTest, TypingStopsAtTheLimit)
{
    // Of the eight letters typed against a limit of 5, the first five are expected back.
    m_oDlg.NotesLen(5);
    Run(m_oDlg, Parent(), [](QWidget* hDlg) {
        Type(hDlg, IDC_NOTES, "abcdefgh");
        Press(hDlg, IDOK);
    });
    EXPECT_EQ(m_oDlg.Notes(), "abcde");
}

TEST_F(NotesDlgTest, ALimitMustBeGiven)
{
    SKIP_WITHOUT_CHECKS();
    CReportCapture oCapture;
    // NotesLen is left out on purpose, and the capture is created before Run to catch the failed
    // check.
    Run(m_oDlg, Parent(), [](QWidget* hDlg) { Press(hDlg, IDCANCEL); });
    EXPECT_TRUE(oCapture.Failed("m_nNotesLen > 0"));
}
}   // namespace
