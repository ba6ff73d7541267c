// CTestOnlyScript: a test-only driver of the running program. It is honoured
// only when the environment variable PITCHLORE_TEST_ONLY_SCRIPT names a script
// file, which the end-to-end tests set when they start the built program on
// an offscreen display; a user's run never has it. The script presses keys,
// picks menu items and closes the window along the user's own paths, answers
// the message boxes, file dialogs and modal dialogs in advance through the
// framework's test seams, and checks what the window shows. Each step and
// each failed check is written to standard error ("test-only script: ...").
//
// One step per line, blank lines and "#" lines skipped; the script is UTF-8,
// a path in it is the file system's bytes and a text is compared with what
// the window shows:
//   key SEQUENCE         a key with its modifiers ("Ctrl+O", "Return", "Alt+M") to
//                        the shortcuts, then to the focus (an open menu's; in a
//                        modal dialog, made the active window)
//   menu TOP>ITEM        the menu bar item, by its texts without "&" and key
//   close                the window's close request
//   file PATH | file = | file -
//                        the next file dialog returns PATH, the path it
//                        proposes, or is cancelled
//   answer ID            the next message box returns ID (OK, YES, NO, CANCEL)
//   dialog ok|cancel|ID [STEP]...
//                        the next modal dialog's button (OK, Cancel or the
//                        button ID) is pressed, after its steps, in order:
//                        ID=TEXT gives the text box ID of its page on screen
//                        that text (a date box has it typed, key by key; '_'
//                        for a space), click=ID clicks the button ID there,
//                        tab=LABEL shows a sheet's page, choose=ID:TEXT picks
//                        that entry of a drop-down, key:SEQUENCE presses the
//                        keys; a click that opens a dialog runs the next
//                        dialog step on it
//   printer PATH         the next printer chosen is a PDF file at PATH
//   widen-column N PX    the visible list's column N dragged PX pixels wider
//   select TEXT          the row of the visible list whose first column reads TEXT
//                        is selected, as a click on it selects it
//   signal PATH          makes the file PATH (another program's script waits for it)
//   wait-for PATH        waits, the program running on, until the file PATH exists
//                        (a minute at most), so that two programs take turns
//   expect-title TEXT    the main window's title
//   expect-path PATH     the open club is the file at PATH
//   expect-recent N PATH the recent files' entry N (from 1) is PATH
//   expect-enabled N 0|1 the menu item of command N is greyed (0) or enabled (1)
//   expect-item N TEXT   the menu item of command N reads TEXT (without "&" and key)
//   expect-focus ID      the control ID has the keyboard focus
//   expect-modified 0|1  the open club is modified or not
//   expect-members N     the open club has N members
//   expect-pending N     N queued answers (dialogs, files, boxes, printers) are left unused
//   expect-toolbar N...  the tool bar's buttons, left to right, by command
//   expect-menu-item TEXT the item highlighted in the open menu, by its text
//                        without "&" and key
//   expect-message TEXT  the last message box a script answered began so
//   expect-file-start P  the last file dialog started from P (its folder or proposed file)
//   expect-clipboard TEXT the clipboard holds TEXT
//   expect-focus-list    the visible list has the main window's keyboard focus
//   expect-columns-fit   every column of the visible list is on it, the last whole
//
// The application object owns the one driver; it ends when the program closes.
#pragma once

#include <QObject>

#include <string>
#include <vector>

class CTestOnlyScript : public QObject
{
public:
    static constexpr const char* ENV_VAR = "PITCHLORE_TEST_ONLY_SCRIPT";

    // The path the environment names, or empty when the program runs for a user.
    static std::string ScriptPath();

    // Reads the script; the steps start once the message loop runs.
    explicit CTestOnlyScript(const std::string& strPath);

private:
    void RunNext();
    // True when the step handed control to the program (a key, a menu item, a close).
    bool RunStep(const std::string& strVerb, const std::string& strArgs);
    // The checks, "expect-...".
    void RunCheck(const std::string& strVerb, const std::string& strArgs);
    void Expect(bool bHeld, const std::string& strWhat, const std::string& strGot);
    void Log(const std::string& strText) const;

    std::vector<std::string> m_vLines;   // the script
    size_t m_nNext;                      // the line to run next
    int m_nWaits = 0;                    // the turns a wait-for has waited so far
};
