// CClubFile: the club file on any stream. Owns nothing; a club read from a
// stream belongs to the caller.
//
// club file := magic: uint32 = 0x464B4254 ("TBKF")
//              version: uint16 = 0x0A02 (0x0A01 is read too)
//              database image: the table image of every table of CTBKDB in
//              registration order; nothing follows the last table
//
// Version 2 (written) holds UTF-8 texts whose lengths count characters; a
// fixed text too long in bytes for its slot follows its row's data block.
// Version 1 (read only) holds Windows-1252 texts, which are converted, and
// lacks the columns version 2 added (TeamSels' Formation and FixtureID, every
// AcctTrans column but its ID), which are given their new-row values.
//
// Reading refuses a wrong magic with the stream's format error (code 5) before
// it looks at the version, and another version with code 6. It reads into a
// fresh database, so a file that fails part-way (too short, ending inside the
// image, malformed) leaves the caller's club as it was. doc/FileFormat.md
// describes both versions byte by byte.
#pragma once

#include "quire/ImageForm.h"

#include <cstdint>
#include <functional>
#include <memory>

class CStream;
class CTable;
class CTBKDB;

class CClubFile
{
public:
    static constexpr uint32_t MAGIC = 0x464B4254;   // "TBKF" as little-endian bytes
    static constexpr uint16_t VERSION_1 = 0x0A01;   // Windows-1252 texts; read, never written
    static constexpr uint16_t VERSION = 0x0A02;     // the version written

    CClubFile() = delete;

    // Writes the header and the database image in the current version;
    // afterwards no table of the club is modified.
    static void Write(CTBKDB& rDB, CStream& rStream);

    // Reads a whole club file of either version into a new database; the
    // version it was is put in pnVersion when that is given. A failure
    // raises the stream's exception and nothing is returned.
    static std::unique_ptr<CTBKDB> Read(CStream& rStream, uint16_t* pnVersion = nullptr);
    // Reads a whole club file of either version into rDB, a fresh database,
    // calling fnTableRead (when given) as each table has been read, in file
    // order; returns the file's version. A transactional account kept with a
    // balance and no transactions gets that balance as its opening line
    // (CLedger::OpenStoredBalances). After a failure, which raises the
    // stream's exception, rDB holds part of the file and is only good for
    // dropping.
    static uint16_t ReadInto(CStream& rStream, CTBKDB& rDB, const std::function<void(const CTable&)>& fnTableRead);
    // Reads a whole club file and, only once it has been read completely,
    // puts it in place of pDB. A failure raises the stream's exception and
    // leaves pDB as it was.
    static void Read(CStream& rStream, std::unique_ptr<CTBKDB>& pDB, uint16_t* pnVersion = nullptr);

    // Whether a version is one that is read.
    static bool IsKnownVersion(uint32_t nVersion) { return nVersion == VERSION_1 || nVersion == VERSION; }
    // How a table image of the version holds its texts (the same for a list
    // file of that version).
    static ImageForm::Text TextOf(uint32_t nVersion);
    // The form of a table's image in a file of the version; its columns are
    // also those an SQL export of a club of that version holds.
    static ImageForm FormOf(const CTBKDB& rDB, const CTable& rTable, uint16_t nVersion);

private:
    static uint16_t ReadHeader(CStream& rStream);
};
