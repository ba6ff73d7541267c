/*
 * Gets a path from the user through QFileDialog, or from a queue of prepared answers. Select notes
 * the start path, then asks NextAnswer; only when the queue is empty does it go on to RunDialog,
 * which sets the dialog up and waits for it. SelectToWrite builds on Select and adds the overwrite
 * question, which RunDialog turns off in the toolkit. The queue and the last start path are
 * static, so all callers in the program share them.
 */
#include "sash/gui/FileDialog.h"

#include "sash/core/Debug.h"
#include "sash/gui/QtText.h"
#include "sash/gui/Wnd.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>

#include <cstring>
#include <deque>

namespace
{
std::deque<CFileDialog::Answer>& Answers()
{
    static std::deque<CFileDialog::Answer> s_dqAnswers;   // for the next dialogs, first first
    return s_dqAnswers;
}

CPath& LastStartPath()
{
    static CPath s_strLastStart;   // what the last dialog started from
    return s_strLastStart;
}

// The dialog opens in the start folder, or in the start file's folder with
// its name proposed; a folder that is not there leaves the toolkit's choice.
void StartAt(QFileDialog& rDialog, const char* pszStart)
{
    if (pszStart == nullptr || *pszStart == '\0')
        return;
    const QFileInfo oStart(PathToQString(pszStart));
    // isDir is false for a path that does not exist, so the name of a new file still reaches the
    // second branch and is proposed as long as its folder is there.
    if (oStart.isDir())
        rDialog.setDirectory(oStart.absoluteFilePath());
    else if (oStart.absoluteDir().exists())
    {
        rDialog.setDirectory(oStart.absolutePath());
        rDialog.selectFile(oStart.fileName());
    }
}

// A description that names its patterns already keeps its text; the
// toolkit reads the patterns from the brackets.
QString FilterEntry(const char* pszText, const char* pszPattern)
{
    QString strEntry = ToQString(pszText);
    QString strPatterns = ToQString(pszPattern);
    strPatterns.replace(QLatin1Char(';'), QLatin1Char(' '));
    // Three cases: "Tables" with "*.csv;*.txt" becomes "Tables (*.csv *.txt)"; "Club Files
    // (*.tbk)" with "*.tbk" stays as it is; "Tables (*.csv;*.txt)" does not contain the spaced
    // patterns, so its bracket is cut off and written again with spaces.
    if (!strEntry.contains(QLatin1Char('(')))
        strEntry += QStringLiteral(" (") + strPatterns + QLatin1Char(')');
    else if (!strEntry.contains(strPatterns))
        strEntry = strEntry.left(strEntry.indexOf(QLatin1Char('('))).trimmed() + QStringLiteral(" (") + strPatterns +
                   QLatin1Char(')');
    return strEntry;
}

QString DialogFilter(const char* pszFilter)
{
    QStringList lstEntries;
    for (const char* p = pszFilter; p != nullptr && *p != '\0';)
    {
        const char* pszText = p;
        const char* pszPattern = pszText + std::strlen(pszText) + 1;
        // A description without a pattern ends the list here; stepping on from the empty pattern
        // would move p beyond the closing NUL.
        if (*pszPattern == '\0')
            break;
        lstEntries << FilterEntry(pszText, pszPattern);
        p = pszPattern + std::strlen(pszPattern) + 1;
    }
    return lstEntries.join(QStringLiteral(";;"));
}

bool RunDialog(QWidget* pParent, int nMode, const char* pszFilter, const char* pszDefExt, const char* pszStart,
               CPath& rPath)
{
    QFileDialog oDialog(pParent);
    oDialog.setNameFilter(DialogFilter(pszFilter));
    if (pszDefExt != nullptr && *pszDefExt != '\0')
    {
        oDialog.setDefaultSuffix(ToQString(pszDefExt));
        // A name typed without an extension gets the one of the type chosen
        // ("*.csv" after "*.xlsx"), where that type has one.
        QObject::connect(&oDialog, &QFileDialog::filterSelected, &oDialog, [&oDialog](const QString& strFilter) {
            // Captures the extension of the first pattern: "Tables (*.csv *.txt)" gives csv. "All
            // (*.*)" does not match, so the suffix set before stays.
            const QRegularExpressionMatch oMatch =
                QRegularExpression(QStringLiteral("\\(\\*\\.([A-Za-z0-9]+)[ );]")).match(strFilter);
            if (oMatch.hasMatch())
                oDialog.setDefaultSuffix(oMatch.captured(1));
        });
    }
    // The caller asks before a file is replaced.
    oDialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    if (nMode == CFileDialog::SAVE)
    {
        oDialog.setAcceptMode(QFileDialog::AcceptSave);
        oDialog.setFileMode(QFileDialog::AnyFile);
    }
    else
    {
        oDialog.setAcceptMode(QFileDialog::AcceptOpen);
        oDialog.setFileMode(nMode == CFileDialog::OPEN ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
        if (nMode == CFileDialog::SELECT)
            oDialog.setWindowTitle(QStringLiteral("Select"));
    }
    StartAt(oDialog, pszStart);
    if (oDialog.exec() != QDialog::Accepted || oDialog.selectedFiles().isEmpty())
        return false;
    rPath = PathFromQString(oDialog.selectedFiles().first());
    return true;
}
}   // namespace

bool CFileDialog::Select(const CWnd& rParent, int nMode, const char* pszFilter, const char* pszDefExt,
                         const char* pszStart, CPath& rPath)
{
    ASSERT((OPEN <= nMode) && (nMode <= SELECT));
    // Set before an answer is taken, since an empty answer falls back on it below. Null is kept as
    // an empty path.
    LastStartPath() = pszStart != nullptr ? pszStart : "";
    Answer oAnswer;
    if (NextAnswer(oAnswer))
    {
        // With no path in the answer and no start path there is nothing to return, so the
        // confirmation turns into a cancel.
        if (oAnswer.bConfirm && oAnswer.strPath.Empty())
            oAnswer.bConfirm = !LastStartPath().Empty();
        if (oAnswer.bConfirm)
            rPath = oAnswer.strPath.Empty() ? LastStartPath() : CPath(oAnswer.strPath);
        return oAnswer.bConfirm;
    }
    return RunDialog(rParent.Handle(), nMode, pszFilter, pszDefExt, pszStart, rPath);
}

bool CFileDialog::SelectToWrite(const CWnd& rParent, const char* pszFilter, const char* pszDefExt, const char* pszStart,
                                CPath& rPath)
{
    // Select fills a local path, so that a No to the question leaves rPath as it was.
    CPath strPath;
    if (!Select(rParent, SAVE, pszFilter, pszDefExt, pszStart, strPath))
        return false;
    if (strPath.Exists() &&
        rParent.QueryMsg("The file already exists:\n\n%s\n\nOverwrite?", strPath.DisplayText().c_str()) != IDYES)
        return false;
    rPath = strPath;
    return true;
}

const CPath& CFileDialog::LastStart()
{
    return LastStartPath();
}

CString CFileDialog::QtFilter(const char* pszFilter)
{
    return FromQString(DialogFilter(pszFilter));
}

void CFileDialog::QueueAnswer(const Answer& rAnswer)
{
    Answers().push_back(rAnswer);
}

int CFileDialog::PendingAnswers()
{
    return static_cast<int>(Answers().size());
}

// Drops the answers not yet taken; the last start path stays.
void CFileDialog::ResetAnswers()
{
    Answers().clear();
}

// Answers leave in the order they were queued. The front one is copied out before pop_front
// destroys it; with none queued rAnswer is untouched, and false sends Select to the real dialog.
bool CFileDialog::NextAnswer(Answer& rAnswer)
{
    if (Answers().empty())
        return false;
    rAnswer = Answers().front();
    Answers().pop_front();
    return true;
}
