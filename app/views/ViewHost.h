// CViewHost: what the shell offers the views: the status bar's text, the
// layouts the lists are kept in, the program's printer, the sizes the
// resizable dialogs are remembered at, which data view is the visible one,
// the states of the commands in the menu bar and the tool bar, and the open
// club's file and name. The shell
// implements it and hands it to each data view (and to each dialog that
// needs it) when it makes it, so that no view reaches up into the shell;
// the host outlives what it is handed to. Holds nothing.
#pragma once

#include "sash/core/Path.h"
#include "sash/gui/Size.h"

#include <string>

class CPrinter;
class CViewDlg;
struct ListLayout;

class CViewHost
{
public:
    // The dialogs that open at the size they last had.
    enum class SizedDlg
    {
        TEAM_SHEET,   // the team sheet dialog
        REPORT        // the report window
    };

    // The status bar's text while no hint covers it.
    virtual void IdleText(const CString& strText) = 0;
    // How the user left list nList (its view number); null for a number
    // that is no list's.
    virtual ListLayout* Layout(int nList) = 0;
    // The program's current printer; a print dialog may change it.
    virtual CPrinter& Printer() = 0;
    // The outer size the dialog last had; (0, 0) for none.
    virtual CSize DlgSize(SizedDlg eDlg) const = 0;
    virtual void DlgSize(SizedDlg eDlg, const CSize& szOuter) = 0;
    // Whether the main window shows the view now.
    virtual bool IsVisibleView(const CViewDlg& rView) const = 0;
    // The data view of view number n beside the caller, or null while no
    // club is shown.
    virtual CViewDlg* DataView(int n) const = 0;
    // Every command's state again in the menu bar and the tool bar; the
    // visible view is asked for its own (CViewDlg::UpdateUI).
    virtual void RefreshCmds() = 0;
    // Enables or greys a command's menu item and tool-bar button; one that
    // has neither changes nothing.
    virtual void EnableCmd(int iCmdID, bool bEnable) = 0;
    // The open club's file, empty while it has none (a new club) or no club
    // is open: where the file dialogs start.
    virtual CPath ClubPath() const = 0;
    // The open club's name as its details give it, else its file's name
    // without the extension; empty with no club open. Printed lists carry
    // it, and the files saved from it are named after it.
    virtual CString ClubName() const = 0;
    // The columns of a CSV file pointed at fields by hand, as CCsvImport
    // gives them (Mapping), kept under the key of the file's header
    // (HeaderKey) for the next file with the same header; empty when none
    // is kept. Keeping an empty text forgets the key's.
    virtual std::string CsvMapping(const std::string& strHeaderKey) const = 0;
    virtual void CsvMapping(const std::string& strHeaderKey, const std::string& strMapping) = 0;

protected:
    ~CViewHost() = default;
};
