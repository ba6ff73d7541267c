// A CSV file the program wrote, read back as the program reads one, for the
// tests of the lists' exports: its records, each as its fields' texts in the
// program's UTF-8. A file that cannot be read fails the running test and
// reads as no records. Holds nothing.
#pragma once

#include <string>
#include <vector>

class CCsvFileReader
{
public:
    CCsvFileReader() = delete;

    static std::vector<std::vector<std::string>> Records(const std::string& strPath);
};
