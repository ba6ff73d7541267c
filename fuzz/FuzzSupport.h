// What the harnesses share: the input as a NUL-terminated text, a scratch
// file of the running process for the readers that take a path, and the
// verdict on a property that must hold for every input.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

namespace fuzz
{
inline std::string Text(const uint8_t* pData, size_t nSize)
{
    return std::string(reinterpret_cast<const char*>(pData), nSize);
}

// A file of this process under the temporary folder, holding exactly the input.
inline const std::string& ScratchFile(const uint8_t* pData, size_t nSize, const char* pszExt)
{
    static const std::string s_strPath = "/tmp/pitchlore-fuzz-" + std::to_string(::getpid()) + pszExt;
    std::ofstream(s_strPath, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(pData), static_cast<std::streamsize>(nSize));
    return s_strPath;
}

// A property every input must keep: a breach is a finding, reported as a crash.
inline void Require(bool bHolds, const char* pszWhat)
{
    if (!bHolds)
    {
        std::fprintf(stderr, "property broken: %s\n", pszWhat);
        std::abort();
    }
}
}   // namespace fuzz
