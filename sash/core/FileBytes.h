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

    // Throws CStreamException: the file's own errors, and READ_FAILED for
    // one larger than nMaxBytes.
    static std::string Read(const char* pszPath, uint32_t nMaxBytes = MAX_CSV_BYTES);
};
