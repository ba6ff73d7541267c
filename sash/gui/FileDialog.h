// CFileDialog: the file dialogs behind path selection (open, save, select),
// over the toolkit's file dialog, and the seam through which a test answers
// them: a test queues which path the next dialog returns, or that it is
// cancelled, and each dialog takes the next queued answer instead of
// showing itself; the path each dialog started from is kept for the test
// to read. With nothing queued the real dialog is shown. Holds no state
// besides that queue and that path.
#pragma once

#include "sash/core/Path.h"

class CWnd;

class CFileDialog
{
public:
    enum
    {
        OPEN = 0,    // an existing file
        SAVE = 1,    // a file to write; the caller asks before replacing one
        SELECT = 2   // any file in an existing folder, titled "Select"
    };

    // One scripted answer: confirmed with this path (empty: the path the
    // dialog proposed), or cancelled.
    struct Answer
    {
        bool bConfirm;
        CString strPath;   // in the file system's bytes
    };

    // Shows the dialog owned by rParent. pszFilter holds pairs of
    // NUL-terminated description and pattern ("Club Files (*.tbk)\0*.tbk\0")
    // ending with an empty string; pszDefExt is the extension without its
    // dot that a typed name without one gets (null: none); pszStart is the
    // folder the dialog opens in, or a file in a folder, which the dialog
    // opens in with the file's name proposed ("/clubs/Rovers members.csv"),
    // as the file system names it; null or empty for the toolkit's own
    // choice. On confirmation rPath gets the chosen path, in the file
    // system's bytes, and the result is true; on cancel rPath is unchanged.
    // REQUIRES: OPEN <= nMode <= SELECT
    static bool Select(const CWnd& rParent, int nMode, const char* pszFilter, const char* pszDefExt,
                       const char* pszStart, CPath& rPath);

    // The SAVE dialog, then, when the file chosen exists, the question "The
    // file already exists: ... Overwrite?" over rParent: true for a path the
    // caller may write (a new file, or Yes to the question); No is a cancel,
    // leaving rPath unchanged. Arguments as for Select.
    static bool SelectToWrite(const CWnd& rParent, const char* pszFilter, const char* pszDefExt, const char* pszStart,
                              CPath& rPath);

    // The toolkit's filter text of a pair list: "Club Files (*.tbk)" ...
    // each description with its patterns in brackets, ";;" between them.
    static CString QtFilter(const char* pszFilter);

    static void QueueAnswer(const Answer& rAnswer);
    static int PendingAnswers();
    static void ResetAnswers();
    // What the last dialog, shown or scripted, was given as pszStart.
    static const CPath& LastStart();

private:
    static bool NextAnswer(Answer& rAnswer);
};
