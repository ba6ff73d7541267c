// CFileBytes: the whole of a small file from outside (a spreadsheet's CSV
// file), read at once, refusing one larger than its reader can sensibly
// take. The bytes are the caller's.
#pragma once

#include <cstdint>
#include <string>

class CFileBytes
{
public:
    // A CSV file larger than this is surely no club's list.
    static constexpr uint32_t MAX_CSV_BYTES = 64u << 20;

    // Throws CFileException: the file's own errors, and TOO_LARGE, naming
    // the limit, for one larger than nMaxBytes (a whole number of MB),
    // however large it is.
    static std::string Read(const char* pszPath, uint32_t nMaxBytes = MAX_CSV_BYTES);
};
