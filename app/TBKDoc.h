// CTBKDoc: the application's document, one open club. It owns the club
// database; views and commands reach the tables through DB(). The file is
// the club file: the header and the database image, read whole before it
// takes the place of the club in memory. A club read from a file of an older
// version is saved in the current one only once the user agrees.
#pragma once

#include "sash/gui/SDIDoc.h"

#include <cstdint>
#include <memory>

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
    // the current version for a new club.
    uint16_t FileVersion() const { return m_nFileVersion; }

    CTBKDB& DB() const { return *m_pDB; }

    // Starts reading the club file at pszPath on a thread of its own; the
    // next document to read that same, unchanged file takes the club read
    // there instead of reading it again. Forget ends the thread and drops a
    // club nobody took.
    static void Preload(const char* pszPath);
    static void ForgetPreload();

private:
    std::unique_ptr<CTBKDB> m_pDB;   // the club; never null
    bool m_bUnsaved;                 // a failed save left changes out of the file
    uint16_t m_nFileVersion;         // CClubFile's version of the file read or written
};
