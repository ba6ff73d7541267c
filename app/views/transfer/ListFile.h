// CListFile: the ".dat" file a record list is exported to and imported from:
// a header naming the list and one table image. Reading goes into a scratch
// table of the list's layout and is checked there, so that only a file read
// whole and sound ever replaces a list. Owns nothing; the tables and the
// streams belong to the caller.
//
// list file := magic: 4 ASCII bytes, "TBKM" members, "TBKX" fixtures,
//                     "TBKO" opponents, "TBKR" referees
//              version: int32 = 2562 (0x0A02), or 2561 (0x0A01) read too
//              table image: the one table exactly as a club file of that
//                     version holds it (column count, rows, the last
//                     identity issued): UTF-8 texts, or Windows-1252 ones
//                     in version 1, converted as they are read
#pragma once

#include "app/club/ClubFile.h"

#include <cstdint>

class CStream;
class CTable;

class CListFile
{
public:
    static constexpr int MAGIC_SIZE = 4;                         // bytes of the magic
    static constexpr int32_t VERSION = CClubFile::VERSION;       // the version written
    static constexpr int32_t VERSION_1 = CClubFile::VERSION_1;   // read too

    CListFile() = delete;

    // Writes the header and the table's image. The table stays as modified
    // as it was: a list written out is not the club saved.
    // REQUIRES: pszMagic holds MAGIC_SIZE characters
    static void Write(CTable& rTable, const char* pszMagic, int32_t nVersion, CStream& rStream);

    // Reads a whole list file of the magic and of the version, or of version 1, into rScratch,
    // which gets the file's rows and identity counter. A wrong magic raises the stream's format
    // error (5) before the version is read, another version the version error (6); an image the
    // table cannot read (a text that is not UTF-8 or too long for its column among them) raises the
    // stream's own error, running out of memory the stream's NO_MEMORY (12) with nothing kept,
    // and an image that reads but would not make a sound table (a duplicate key, a missing
    // required value, a reference to no row) the format error. REQUIRES: pszMagic
    // holds MAGIC_SIZE characters; rScratch has the list's layout
    static void Read(CStream& rStream, const char* pszMagic, int32_t nVersion, CTable& rScratch);

    // Puts the rows and identity counter of rRead in place of rTable's,
    // keeping rTable's counter when it is higher, each row that differs
    // counted as a change (CTable::ReplaceRows); the table then counts as
    // modified.
    // REQUIRES: rRead was filled by Read and has rTable's layout
    static void Replace(CTable& rTable, CTable& rRead);

private:
    // Returns the version the file has.
    static int32_t ReadHeader(CStream& rStream, const char* pszMagic, int32_t nVersion);
    // True when every index holds every row, every required value is there
    // and every reference finds its row. Reports nothing.
    static bool Sound(const CTable& rTable);
};
