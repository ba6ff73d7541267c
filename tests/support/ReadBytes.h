// A whole file's bytes as a test reads them, without the program's own
// readers; empty for a file that is not there.
#pragma once

#include <fstream>
#include <sstream>
#include <string>

inline std::string ReadBytes(const std::string& strPath)
{
    std::ifstream oFile(strPath, std::ios::binary);
    std::ostringstream oBytes;
    oBytes << oFile.rdbuf();
    return oBytes.str();
}
