// Helpers for the image, dump and database tests: the table whose one row is
// the worked example of the row image, images as byte strings carried through
// a memory stream or a real file, and a table's content as comparable text.
#pragma once

#include "quire/Column.h"
#include "quire/Field.h"
#include "quire/QRDB.h"
#include "quire/Row.h"
#include "quire/Table.h"
#include "sash/core/Buffer.h"
#include "sash/core/File.h"
#include "sash/core/MemStream.h"
#include "support/BytesWritten.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// An identity, a fixed text of 50, a nullable bool and a variable text of 512.
class CTotals : public CTable
{
public:
    enum
    {
        ID,
        NAME,
        PAID,
        NOTES
    };

    explicit CTotals(CQRDB& rDB, const char* pszName = "Totals", int nFlags = 0) : CTable(rDB, pszName, nFlags)
    {
        AddColumn("ID", QRCT_IDENTITY, 0, 0);
        AddColumn("Name", QRCT_FXDSTR, 50, 0);
        AddColumn("Paid", QRCT_BOOL, 0, CColumn::NULLABLE);
        AddColumn("Notes", QRCT_VARSTR, 512, 0);
    }

    // Inserts a row as new; returns it.
    CRow& Add(const char* pszName, bool bPaid = false, const char* pszNotes = "")
    {
        std::unique_ptr<CRow> pRow = CreateRow();
        (*pRow)[NAME] = pszName;
        (*pRow)[PAID] = bPaid;
        (*pRow)[NOTES] = pszNotes;
        return *InsertRow(std::move(pRow), true);
    }
};

// The four little-endian bytes of a signed 32-bit value.
inline std::string Int32(int32_t nValue)
{
    std::string strBytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        strBytes[i] = static_cast<char>(static_cast<uint32_t>(nValue) >> (8 * i));
    return strBytes;
}

// The image with the four bytes at nAt replaced by nValue.
inline std::string WithInt32(std::string strImage, size_t nAt, int32_t nValue)
{
    return strImage.replace(nAt, 4, Int32(nValue));
}

// The image of a table or a database.
template <class T>
std::string ImageOf(T& rSource)
{
    return BytesWritten([&rSource](CStream& rStream) { rSource.Write(rStream); });
}

// Reads the image into a table or a database through a memory stream.
template <class T>
void ReadImage(T& rTarget, const std::string& strImage)
{
    CBuffer oBuffer(strImage.data(), static_cast<uint32_t>(strImage.size()));
    CMemStream oStream(oBuffer);
    oStream.Open();
    rTarget.Read(oStream);
}

template <class T>
void WriteToFile(const std::string& strPath, T& rSource)
{
    CFile oFile;
    oFile.Create(strPath.c_str());
    rSource.Write(oFile);
    oFile.Close();
}

template <class T>
void ReadFromFile(const std::string& strPath, T& rTarget)
{
    CFile oFile;
    oFile.Open(strPath.c_str(), CStream::GENERIC_READ);
    rTarget.Read(oFile);
}

// Stores raw bytes as a file, for images made by hand.
inline void StoreFile(const std::string& strPath, const std::string& strBytes)
{
    CFile oFile;
    oFile.Create(strPath.c_str());
    oFile.Write(strBytes.data(), static_cast<uint32_t>(strBytes.size()));
    oFile.Close();
}

// Every row as the debug texts of its fields, in table order. Pointer
// columns are left out: an address is never stored.
inline std::vector<std::string> RowTexts(const CTable& rTable)
{
    std::vector<std::string> vRows;
    for (int i = 0; i < rTable.RowCount(); ++i)
    {
        std::string strRow;
        for (int k = 0; k < rTable.ColumnCount(); ++k)
            if (rTable.Column(k).StgType() != QRST_POINTER)
                strRow += std::string(rTable.Row(i)[k].DebugText().c_str()) + "|";
        vRows.push_back(strRow);
    }
    return vRows;
}
