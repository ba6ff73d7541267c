// CTBKDoc: the application's document, one open club. It owns the club
// database; views and commands reach the tables through DB(). The file is
// the club file: the header and the database image, read whole before it
// takes the place of the club in memory. A club read from a file of an older
// version is saved in the current one only once the user agrees. A club may
// live in an SQL database instead (its path is then the database's target,
// never with a password): the document owns the shared club (CSharedClub)
// that holds the club and its connection, saves only what changed, never
// over another officer's change, and brings in what others saved.
#pragma once

#include "sash/gui/SDIDoc.h"

#include <cstdint>
#include <memory>

class CClubConflicts;
class CSharedClub;
class CTBKDB;

class CTBKDoc : public CSDIDoc
{
public:
    // A new club: every table with its default rows, path "Untitled".
    CTBKDoc();
    ~CTBKDoc() override;

    // True while the club holds changes that are not in its file: rows
    // inserted, changed or deleted since the last read or write, and
    // changes a failed save did not store.
    bool Modified() const override;
    // True when the path is exactly "Untitled".
    bool IsUntitled() const override;
    // Reads a whole club file; only a file read completely replaces the
    // club, so a failure leaves the club in memory as it was.
    void Read(CStream& rStream) override;
    void Write(CStream& rStream) override;
    // Saving clears the tables' change counts as it writes them; a save that
    // fails keeps the document modified all the same. A club read from a
    // version-1 file asks first whether to save it in the new format; No
    // saves nothing (false) and leaves the club as modified as it was.
    bool Save() override;

    // The question before a club of an older file version is first saved.
    static constexpr const char* NEW_FORMAT_QUESTION =
        "This club file will be saved in the new format, which older versions of Pitchlore cannot open. Save?";

    // The version of the file the club was read from, or of the last save;
    // the current version for a new club and one kept in a database.
    uint16_t FileVersion() const { return m_nFileVersion; }

    CTBKDB& DB() const;

    // A club file or a database: a read opens the one its path names (a
    // server's URI or service, an SQLite file by its first bytes).
    bool Load() override;
    // A database's club: "user@server/database" or the SQLite file.
    CString DisplayName() const override;
    // Whether the club is kept in a database and shared from there.
    bool Shared() const;
    // Writes the club into the database the target names, replacing the club
    // it held, and keeps it there from now on; false after the failure has
    // been shown (a club kept in another database until then is left
    // untitled and unsaved).
    bool ExportTo(const char* pszTarget);
    // Brings in what others saved; the records changed here and there are
    // named and, when the user says so, taken from the database. False after
    // a failure has been shown. REQUIRES: Shared()
    bool Refresh();

    // Starts reading the club file at pszPath on a thread of its own; the
    // next document to read that same, unchanged file takes the club read
    // there instead of reading it again. Forget ends the thread and drops a
    // club nobody took.
    static void Preload(const char* pszPath);
    static void ForgetPreload();

private:
    bool LoadDatabase();
    bool SaveToDatabase();
    // Offers to take the conflicting records from the database; true when
    // they were.
    bool OfferReload(const CClubConflicts& rConflicts);
    // The club goes on as a club file: the shared club lets it go.
    void Unshare();

    std::unique_ptr<CTBKDB> m_pDB;              // the club of a club file; null while shared
    std::unique_ptr<CSharedClub> m_pShared;     // the club kept in a database, or null
    bool m_bUnsaved;                            // a failed save left changes out of the file
    uint16_t m_nFileVersion;                    // CClubFile's version of the file read or written
};
