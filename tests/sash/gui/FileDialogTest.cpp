/*
 * Tests the file dialog class in two ways. Scripted answers are queued first and then used up by
 * Select or SelectToWrite; with no answer queued, a real QFileDialog runs modally, and a
 * zero-delay timer set before the call works it from inside its event loop. The answer queue is
 * static and outlives a test, so the tests that select files empty it at their start. The results
 * are checked through the return value and the path passed in, which a refused selection must
 * leave as it was.
 */
#include "sash/gui/FileDialog.h"
#include "sash/gui/UiScript.h"
#include "sash/gui/Wnd.h"

#include "support/FolderNames.h"
#include "support/QtApp.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QTimer>

#include <fstream>
#include <string>
#include <vector>
#include <sys/stat.h>

// QtFilter walks description and pattern strings lying one after the other, joins the pairs with
// ";;" and turns the ";" between patterns into a blank. So "Lists", "*.dat;*.lst" gives "Lists
// (*.dat *.lst)", and a description without brackets gets its pattern added in brackets.
TEST(FileDialogTest, FilterPairsBecomeTheToolkitsFilter)
{
    struct Case
    {
        const char* pszName;
        const char* pszPairs;   // as the program writes them, ending in an empty string
        const char* pszFilter;
    };
    // The compiler's own terminator after the written \0 forms the empty string that ends the
    // list. Without the last \0 in the literal the list would have no end mark.
    static const char CLUB[] = "Pitchlore Files (*.tbk)\0*.tbk\0";
    static const char TWO[] = "Text Files (*.txt)\0*.txt\0All Files\0*.*\0";
    static const char LIST[] = "Lists\0*.dat;*.lst\0";
    static const char WRONG[] = "Old (*.old)\0*.tbk\0";
    const Case aCases[] = {
        {"description naming its pattern", CLUB, "Pitchlore Files (*.tbk)"},
        {"two pairs, the second without brackets", TWO, "Text Files (*.txt);;All Files (*.*)"},
        {"several patterns", LIST, "Lists (*.dat *.lst)"},
        {"brackets that disagree take the pattern", WRONG, "Old (*.tbk)"},
        {"empty", "", ""},
    };
    for (const Case& c : aCases)
    {
        SCOPED_TRACE(c.pszName);
        EXPECT_STREQ(CFileDialog::QtFilter(c.pszPairs), c.pszFilter);
    }
}

TEST(FileDialogTest, ScriptedAnswersAreTakenInOrder)
{
    QtApp();
    CFileDialog::ResetAnswers();
    CFileDialog::QueueAnswer({true, "/clubs/a.tbk"});
    CFileDialog::QueueAnswer({false, ""});
    // Queueing alone uses nothing up; the two Select calls below take one answer each, bringing
    // the count to 0.
    EXPECT_EQ(CFileDialog::PendingAnswers(), 2);

    CPath strPath("/unchanged");
    EXPECT_TRUE(CFileDialog::Select(CWnd(), CFileDialog::OPEN, "A\0*.a\0", "a", nullptr, strPath));
    EXPECT_STREQ(strPath, "/clubs/a.tbk");
    // The path still holds the first answer here, so the check after this call shows that a
    // cancelled dialog neither clears nor overwrites it.
    EXPECT_FALSE(CFileDialog::Select(CWnd(), CFileDialog::SAVE, "A\0*.a\0", "a", nullptr, strPath));
    EXPECT_STREQ(strPath, "/clubs/a.tbk");
    EXPECT_EQ(CFileDialog::PendingAnswers(), 0);
}

// A file to write: a new one is taken as it is; an existing one only with
// Yes to the question, which names it.
TEST(FileDialogTest, AnExistingFileToWriteIsTakenOnlyWithTheUsersWord)
{
    QtApp();
    CTempDir oDir;
    const std::string strOld = oDir.File("old.a");
    // The unnamed stream is destroyed at the end of the statement, so the file is closed and on
    // disk before the dialog code looks for it.
    std::ofstream(strOld) << "kept";
    // This makes a path and no file, which is what lets the first case count as new.
    const std::string strNew = oDir.File("new.a");
    struct Case
    {
        const char* pszName;
        // A reference to one of the strings above, which outlive the table.
        const std::string& strPath;
        int nAnswer;   // to the question; 0: none is asked
        bool bWrite;
    };
    const Case aCases[] = {
        {"a new file", strNew, 0, true},
        {"an existing file, Yes", strOld, IDYES, true},
        {"an existing file, No", strOld, IDNO, false},
    };
    for (const Case& c : aCases)
    {
        SCOPED_TRACE(c.pszName);
        // Clears the answers and recorded messages of the previous case. The second and third
        // cases each expect exactly one message, which would not hold if records piled up.
        CUiScript::Reset();
        CFileDialog::ResetAnswers();
        CFileDialog::QueueAnswer({true, c.strPath.c_str()});
        // An answer is queued just where a question is expected. A question that fails to come
        // then leaves an answer pending, and the count of recorded messages shows one that should
        // not have come.
        if (c.nAnswer != 0)
            CUiScript::QueueMsgAnswer(c.nAnswer);
        CPath strPath;
        EXPECT_EQ(CFileDialog::SelectToWrite(CWnd(), "A\0*.a\0", "a", nullptr, strPath), c.bWrite);
        EXPECT_EQ(CUiScript::PendingMsgAnswers(), 0);
        const std::vector<CUiScript::MsgRecord>& vAsked = CUiScript::Messages();
        ASSERT_EQ(vAsked.size(), c.nAnswer != 0 ? 1u : 0u);
        if (!vAsked.empty())
        {
            EXPECT_EQ(std::string(vAsked[0].strText.c_str()),
                      "The file already exists:\n\n" + strOld + "\n\nOverwrite?");
        }
    }
    // No message answer goes with this one: a cancelled dialog yields no file to ask about.
    CFileDialog::QueueAnswer({false, ""});
    CPath strPath;
    EXPECT_FALSE(CFileDialog::SelectToWrite(CWnd(), "A\0*.a\0", "a", nullptr, strPath)) << "cancelled";
    // The script state is shared by the whole process, so it is left empty for the tests that
    // follow.
    CUiScript::Reset();
}

namespace
{
// Answers the file dialog that is about to run with a typed name.
void AnswerDialog(const QString& strName, QString* pstrTitle = nullptr)
{
    // Must be called before Select, which blocks until the dialog closes: the timer fires once the
    // dialog's own event loop runs. A title pointer has to stay valid until then.
    QTimer::singleShot(0, [strName, pstrTitle] {
        auto* pDialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        // A failed ASSERT leaves this callback, not the test that set it up.
        ASSERT_NE(pDialog, nullptr);
        if (pstrTitle != nullptr)
            *pstrTitle = pDialog->windowTitle();
        pDialog->selectFile(strName);
        // accept is protected in QFileDialog, so it is called by name through the meta-object.
        QMetaObject::invokeMethod(pDialog, "accept");
    });
}
}   // namespace

TEST(FileDialogTest, RealDialogsReturnTheChosenPath)
{
    QtApp();
    // A leftover scripted answer would be used in place of the real dialog, and the timer would
    // then find no dialog to act on.
    CFileDialog::ResetAnswers();
    CTempDir oDir;
    const std::string strExisting = oDir.File("club.tst");
    std::ofstream(strExisting) << "x";
    static const char FILTER[] = "Test Files (*.tst)\0*.tst\0";
    const QString strDir = QString::fromStdString(oDir.Path());

    CPath strPath;
    AnswerDialog(QString::fromStdString(strExisting));
    EXPECT_TRUE(CFileDialog::Select(CWnd(), CFileDialog::OPEN, FILTER, "tst", oDir.Path().c_str(), strPath));
    EXPECT_EQ(std::string(strPath), strExisting);

    // A typed name without extension gets the default one.
    AnswerDialog(strDir + QStringLiteral("/new"));
    EXPECT_TRUE(CFileDialog::Select(CWnd(), CFileDialog::SAVE, FILTER, "tst", oDir.Path().c_str(), strPath));
    EXPECT_EQ(std::string(strPath), oDir.File("new.tst"));

    QString strTitle;
    // The title is copied out while the dialog is open, since it cannot be read after Select has
    // returned.
    AnswerDialog(QString::fromStdString(strExisting), &strTitle);
    EXPECT_TRUE(CFileDialog::Select(CWnd(), CFileDialog::SELECT, FILTER, nullptr, oDir.Path().c_str(), strPath));
    EXPECT_EQ(strTitle, QStringLiteral("Select"));

    // Here the user cancels. reject is public and can be called directly, unlike accept.
    QTimer::singleShot(0, [] {
        if (auto* pDialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget()))
            pDialog->reject();
    });
    // Replaces the path chosen above, so that an untouched path can be told from one written
    // again.
    strPath = "/unchanged";
    EXPECT_FALSE(CFileDialog::Select(CWnd(), CFileDialog::OPEN, FILTER, "tst", nullptr, strPath));
    EXPECT_STREQ(strPath, "/unchanged");
}

// The real dialog, opened in a folder of each name, hands back the file
// system's own bytes of the file chosen there.
TEST(FileDialogTest, RealDialogsInFoldersOfAnyNameReturnTheFileSystemsBytes)
{
    QtApp();
    CFileDialog::ResetAnswers();
    CTempDir oDir;
    static const char FILTER[] = "Test Files (*.tst)\0*.tst\0";
    for (const FolderName& rFolder : FOLDER_NAMES)
    {
        SCOPED_TRACE(rFolder.pszTest);
        const std::string strFolder = oDir.File(rFolder.pszName);
        ASSERT_EQ(mkdir(strFolder.c_str(), 0755), 0);
        // The odd name serves for both folder and file, so both parts of the path go through the
        // conversion.
        const std::string strExisting = strFolder + "/" + rFolder.pszName + ".tst";
        std::ofstream(strExisting) << "x";

        CPath strPath;
        // Qt works with QString, so the bytes are decoded by Qt's file name rules on the way in;
        // the comparison of plain bytes below checks the way back.
        AnswerDialog(QFile::decodeName(strExisting.c_str()));
        EXPECT_TRUE(CFileDialog::Select(CWnd(), CFileDialog::OPEN, FILTER, "tst", strFolder.c_str(), strPath));
        EXPECT_EQ(std::string(strPath), strExisting);

        // A name typed in the folder the dialog opened in.
        QString strDirShown;
        QTimer::singleShot(0, [&strDirShown] {
            auto* pDialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(pDialog, nullptr);
            strDirShown = pDialog->directory().absolutePath();
            // A bare name is resolved against the folder the dialog shows, so the path returned
            // also proves where it opened.
            pDialog->selectFile(QStringLiteral("new"));
            QMetaObject::invokeMethod(pDialog, "accept");
        });
        EXPECT_TRUE(CFileDialog::Select(CWnd(), CFileDialog::SAVE, FILTER, "tst", strFolder.c_str(), strPath));
        EXPECT_EQ(strDirShown, QFile::decodeName(strFolder.c_str()));
        EXPECT_EQ(std::string(strPath), strFolder + "/new.tst");
    }
}

// A dialog given a file's path opens in its folder with its name proposed,
// so pressing Save takes it; given a folder, it opens there.
TEST(FileDialogTest, TheStartPathGivesTheFolderAndTheProposedName)
{
    QtApp();
    CFileDialog::ResetAnswers();
    CTempDir oDir;
    static const char FILTER[] = "CSV Files (*.csv)\0*.csv\0";
    // Not created on disk: a proposed name need not exist.
    const std::string strProposed = oDir.File("Rovers members.csv");
    QString strShownDir, strShownName;
    // Accepts without selecting anything, so the name returned can come only from the start path.
    // The inner callback refers to the test's variables, which are still there when it runs after
    // this helper has returned.
    auto fnSaveAsProposed = [&] {
        QTimer::singleShot(0, [&] {
            auto* pDialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(pDialog, nullptr);
            strShownDir = pDialog->directory().absolutePath();
            const QStringList lstSelected = pDialog->selectedFiles();
            // first() must not be called on an empty list, so no selection is reported as an empty
            // name.
            strShownName = lstSelected.isEmpty() ? QString() : QFileInfo(lstSelected.first()).fileName();
            QMetaObject::invokeMethod(pDialog, "accept");
        });
    };
    CPath strPath;
    fnSaveAsProposed();
    EXPECT_TRUE(CFileDialog::Select(CWnd(), CFileDialog::SAVE, FILTER, "csv", strProposed.c_str(), strPath));
    EXPECT_EQ(strShownDir, QString::fromStdString(oDir.Path()));
    EXPECT_EQ(strShownName, QStringLiteral("Rovers members.csv"));
    EXPECT_EQ(std::string(strPath), strProposed);
    // LastStart gives back the start path of the latest Select, name included.
    EXPECT_EQ(std::string(CFileDialog::LastStart()), strProposed);

    QTimer::singleShot(0, [&] {
        auto* pDialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(pDialog, nullptr);
        strShownDir = pDialog->directory().absolutePath();
        pDialog->reject();
    });
    EXPECT_FALSE(CFileDialog::Select(CWnd(), CFileDialog::OPEN, FILTER, "csv", oDir.Path().c_str(), strPath));
    EXPECT_EQ(strShownDir, QString::fromStdString(oDir.Path()));
}

// An accepted answer with an empty path stands for pressing Save on what is proposed. It therefore
// depends on the start path: with one, that path is returned; with null, Select returns false
// although the answer said yes.
TEST(FileDialogTest, AScriptedEmptyAnswerTakesTheProposedPath)
{
    QtApp();
    CFileDialog::ResetAnswers();
    static const char FILTER[] = "PDF Files (*.pdf)\0*.pdf\0";
    CFileDialog::QueueAnswer({true, ""});
    CFileDialog::QueueAnswer({true, ""});
    CPath strPath("/unchanged");
    EXPECT_TRUE(CFileDialog::Select(CWnd(), CFileDialog::SAVE, FILTER, "pdf", "/clubs/Rovers members.pdf", strPath));
    EXPECT_STREQ(strPath, "/clubs/Rovers members.pdf");
    // Nothing proposed: nothing to take.
    strPath = "/unchanged";
    EXPECT_FALSE(CFileDialog::Select(CWnd(), CFileDialog::SAVE, FILTER, "pdf", nullptr, strPath));
    EXPECT_STREQ(strPath, "/unchanged");
    // The null start is recorded as an empty string, replacing the path of the call before.
    EXPECT_STREQ(CFileDialog::LastStart(), "");
}
