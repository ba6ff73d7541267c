// CClubFile: the club file on any stream. Owns nothing; a club read from a
// stream belongs to the caller.
//
// club file := magic: uint32 = 0x464B4254 ("TBKF")
//              version: uint16 = 0x0A01
//              database image: the table image of every table of CTBKDB in
//              registration order; nothing follows the last table
//
// Reading refuses a wrong magic with the stream's format error (code 5) before
// it looks at the version, and a wrong version with code 6. It reads into a
// fresh database, so a file that fails part-way (too short, ending inside the
// image, malformed) leaves the caller's club as it was.
#pragma once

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
    static constexpr uint16_t VERSION = 0x0A01;     // the only version written or read

    CClubFile() = delete;

    // Writes the header and the database image; afterwards no table of the
    // club is modified.
    static void Write(CTBKDB& rDB, CStream& rStream);

    // Reads a whole club file into a new database. A failure raises the
    // stream's exception and nothing is returned.
    static std::unique_ptr<CTBKDB> Read(CStream& rStream);
    // Reads a whole club file into rDB, a fresh database, calling
    // fnTableRead (when given) as each table has been read, in file order.
    // After a failure, which raises the stream's exception, rDB holds part of
    // the file and is only good for dropping.
    static void ReadInto(CStream& rStream, CTBKDB& rDB, const std::function<void(const CTable&)>& fnTableRead);
    // Reads a whole club file and, only once it has been read completely,
    // puts it in place of pDB. A failure raises the stream's exception and
    // leaves pDB as it was.
    static void Read(CStream& rStream, std::unique_ptr<CTBKDB>& pDB);

private:
    static void ReadHeader(CStream& rStream);
};
