/*
 * Reads the whole file into memory, parses it with CCsvReader and keeps only each record's fields.
 */
#include "support/CsvFileReader.h"

#include "sash/core/CsvReader.h"
#include "sash/core/FileBytes.h"
#include "sash/core/StreamException.h"

#include <gtest/gtest.h>

std::vector<std::vector<std::string>> CCsvFileReader::Records(const std::string& strPath)
{
    std::vector<std::vector<std::string>> vRecords;
    try
    {
        const CCsvReader::Result oResult = CCsvReader::Read(CFileBytes::Read(strPath.c_str()));
        // EXPECT_TRUE notes the failure without leaving, so whatever records a failed parse holds
        // are still returned.
        EXPECT_TRUE(oResult.bOk) << strPath << ": " << oResult.strError;
        for (const CCsvReader::Record& rRecord : oResult.vRecords)
            vRecords.push_back(rRecord.vFields);
    }
    catch (const CStreamException& e)
    {
        ADD_FAILURE() << e.ErrorText().c_str();
    }
    return vRecords;
}
