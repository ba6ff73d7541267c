#include "app/views/transfer/ListFile.h"

#include "quire/Column.h"
#include "quire/Field.h"
#include "quire/Index.h"
#include "quire/Row.h"
#include "quire/Table.h"
#include "sash/core/Debug.h"
#include "sash/core/FileException.h"
#include "sash/core/Stream.h"

#include <cstring>
#include <new>

void CListFile::Write(CTable& rTable, const char* pszMagic, int32_t nVersion, CStream& rStream)
{
    ASSERT(std::strlen(pszMagic) == MAGIC_SIZE);
    rStream.Write(pszMagic, MAGIC_SIZE);
    rStream.Write(nVersion);
    // Writing an image clears the table's change counts, as saving the club
    // does; an export must leave the club as unsaved as it was.
    const bool bModified = rTable.Modified();
    rTable.Write(rStream);
    if (bModified)
        rTable.SetModified(true);
}

int32_t CListFile::ReadHeader(CStream& rStream, const char* pszMagic, int32_t nVersion)
{
    // The magic is judged before the version is read, so a short foreign
    // file is refused as a foreign file rather than as a failed read.
    char szMagic[MAGIC_SIZE] = {};
    rStream.Read(szMagic, MAGIC_SIZE);
    if (std::memcmp(szMagic, pszMagic, MAGIC_SIZE) != 0)
        rStream.Throw(CFileException::BAD_FORMAT);
    int32_t nRead = 0;
    rStream.Read(nRead);
    if (nRead != nVersion && nRead != VERSION_1)
        rStream.Throw(CFileException::BAD_VERSION);
    return nRead;
}

void CListFile::Read(CStream& rStream, const char* pszMagic, int32_t nVersion, CTable& rScratch)
{
    ASSERT(std::strlen(pszMagic) == MAGIC_SIZE);
    const int32_t nRead = ReadHeader(rStream, pszMagic, nVersion);
    try
    {
        // An older list holds the same columns with the texts of its version.
        if (nRead == nVersion)
            rScratch.Read(rStream);
        else
            rScratch.ReadImage(rStream,
                               ImageForm{CClubFile::TextOf(static_cast<uint32_t>(nRead)), ImageForm::ALL_COLUMNS});
    }
    catch (const std::bad_alloc&)
    {
        rScratch.Truncate();   // what was read is freed before the message is made
        rStream.Throw(CFileException::NO_MEMORY);
    }
    if (!Sound(rScratch))
        rStream.Throw(CFileException::BAD_FORMAT);
}

void CListFile::Replace(CTable& rTable, CTable& rRead)
{
    ASSERT(rTable.ColumnCount() == rRead.ColumnCount());
    // The table takes the rows read with their own identities and the
    // file's identity counter, but never a counter below the one it had: an
    // identity once issued is not issued again. What differs is counted as
    // the table's changes, so that a club kept in a database saves them.
    rTable.ReplaceRows(rRead);
    rTable.SetModified(true);
}

bool CListFile::Sound(const CTable& rTable)
{
    for (int k = 0; k < rTable.ColumnCount(); ++k)
    {
        const CColumn& rColumn = rTable.Column(k);
        // A row the index refused (a duplicate key) is in the table but not
        // in its index.
        if (rColumn.Index() != nullptr && rColumn.Index()->RowCount() != rTable.RowCount())
            return false;
        for (int n = 0; n < rTable.RowCount(); ++n)
        {
            const CField& rField = rTable.Row(n)[k];
            if (rField.IsNull())
            {
                if (!rColumn.Nullable())
                    return false;
            }
            else if (rColumn.ForeignKey() && (rColumn.FKTable() == nullptr ||
                                              rColumn.FKTable()->SelectRow(rColumn.FKColumn(), rField) == nullptr))
                return false;
        }
    }
    return true;
}
