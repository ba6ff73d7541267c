// CTBKDoc: the application's document, one open club. It owns the club
// database; views and commands reach the tables through DB(). The file is
// the club file: the header and the database image, read whole before it
// takes the place of the club in memory. A club read from a file of an older
// version is saved in the current one only once the user agrees. A club may
// live in an SQL database instead (its path is then the database's target,
// never with a password): the document owns the shared club (CSharedClub)
// that holds the club and its connection, saves only what changed, never
// over another officer's change, and brings in what others saved. The club
// named at start may come in two steps: its members first, while the thread
// that reads it reads on (Reading), and the rest before anything else of it
// is touched (FinishReading).
#pragma once

#include "sash/gui/SDIDoc.h"

#include <cstdint>
#include <functional>
#include <memory>

class CClubConflicts;
class CClubPreload;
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
    // changes a failed save did not store. A club still being read has none,
    // nor has one that could not be read whole.
    bool Modified() const override;
    // True when the path is exactly "Untitled".
    bool IsUntitled() const override;
    // Reads a whole club file; only a file read completely replaces the
    // club, so a failure leaves the club in memory as it was. The club
    // preloaded from the same file is taken instead, as soon as its members
    // are read: then the document is Reading until FinishReading.
    void Read(CStream& rStream) override;
    // REQUIRES: !Reading()
    void Write(CStream& rStream) override;
    // Saving clears the tables' change counts as it writes them; a save that
    // fails keeps the document modified all the same. A club read from a
    // version-1 file asks first whether to save it in the new format; No
    // saves nothing (false) and leaves the club as modified as it was. A club
    // only partly read is never saved.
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
    // there instead of reading it again, as soon as its members are in.
    // fnRestRead is called on that thread when the rest of a club taken so
    // has been read (or failed to be). Forget ends the thread and drops a
    // club nobody took.
    static void Preload(const char* pszPath, std::function<void()> fnRestRead = {});
    static void ForgetPreload();

    // Whether the thread still reads the club's later tables: until
    // FinishReading, only the members table may be touched.
    bool Reading() const { return m_pReading != nullptr; }
    // Waits for the rest of the club. False when it could not be read whole
    // (or its file changed meanwhile): then the club is only part of the file,
    // and the document is to be closed and the file opened again, which
    // meets the failure and reports it.
    bool FinishReading();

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
    std::unique_ptr<CClubPreload> m_pReading;   // what reads the club's later tables, while it does; ends before m_pDB
    bool m_bUnsaved;                            // a failed save left changes out of the file
    uint16_t m_nFileVersion;                    // CClubFile's version of the file read or written
    bool m_bPartial = false;                    // FinishReading failed: the club is part of its file
};
