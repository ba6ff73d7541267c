// The unique indexes: entering, finding and removing rows, duplicates, the
// text hash, sizing and emptying.
#include "TestTables.h"

#include "quire/IntMapIndex.h"
#include "quire/ResultSet.h"
#include "quire/StrMapIndex.h"
#include "support/ReportCapture.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <memory>
#include <vector>

namespace
{
// Free rows of the clubs table, each with its own number and name; the
// indexes under test are separate from the table's own.
class IndexTest : public testing::Test
{
protected:
    // Members are built in declaration order, so the database and the clubs table exist before the
    // two indexes that refer to them. Declaring an index above m_oClubs would hand it a table not
    // yet constructed.
    IndexTest() : m_oClubs(m_oDB), m_oIntIndex(m_oClubs, CClubs::ID), m_oStrIndex(m_oClubs, CClubs::NAME) {}

    // Creates a row through the table without inserting it, which lets a test make two rows with
    // the same number and name. The returned reference stays good while m_vRows grows, because
    // only the unique_ptr moves and the row stays where it is on the heap.
    CRow& Club(int iID, const char* pszName)
    {
        m_vRows.push_back(m_oClubs.CreateRow());
        CRow& oRow = *m_vRows.back();
        oRow[CClubs::ID] = iID;
        oRow[CClubs::NAME] = pszName;
        return oRow;
    }

    // One row goes into both indexes, so a refused duplicate gives two reports, one from each
    // index.
    void AddToBoth(CRow& rRow)
    {
        m_oIntIndex.AddRow(rRow);
        m_oStrIndex.AddRow(rRow);
    }

    CQRDB m_oDB;
    CClubs m_oClubs;
    std::vector<std::unique_ptr<CRow>> m_vRows;   // declared before the indexes: outlives them
    CIntMapIndex m_oIntIndex;
    CStrMapIndex m_oStrIndex;
};
}   // namespace

TEST_F(IndexTest, FindsEachRowByItsValue)
{
    CRow& oRovers = Club(1, "Rovers");
    CRow& oUnited = Club(7, "United");
    AddToBoth(oRovers);
    AddToBoth(oUnited);
    EXPECT_EQ(m_oIntIndex.RowCount(), 2);
    EXPECT_EQ(m_oStrIndex.RowCount(), 2);
    // Comparing addresses proves that the index hands back the very row entered, not an equal one.
    EXPECT_EQ(m_oIntIndex.FindRow(CValue(7)), &oUnited);
    EXPECT_EQ(m_oIntIndex.FindRow(CValue(1)), &oRovers);
    EXPECT_EQ(m_oIntIndex.FindRow(CValue(2)), nullptr);
    EXPECT_EQ(m_oStrIndex.FindRow(CValue("Rovers")), &oRovers);
    EXPECT_EQ(m_oStrIndex.FindRow(CValue("Athletic")), nullptr);
    EXPECT_EQ(&m_oIntIndex.Table(), &m_oClubs);
    EXPECT_EQ(m_oStrIndex.ColumnIndex(), CClubs::NAME);
}

TEST_F(IndexTest, TextIndexMatchesExactlyWhateverTheCaseRule)
{
    // The stored text is "Rovers"; the three lookups differ from it only in case or by one
    // trailing space, and each must miss.
    AddToBoth(Club(1, "Rovers"));
    EXPECT_EQ(m_oStrIndex.FindRow(CValue("rovers")), nullptr);
    EXPECT_EQ(m_oStrIndex.FindRow(CValue("ROVERS")), nullptr);
    EXPECT_EQ(m_oStrIndex.FindRow(CValue("Rovers ")), nullptr);
}

TEST_F(IndexTest, RemovedRowIsNoLongerFound)
{
    CRow& oRovers = Club(1, "Rovers");
    CRow& oUnited = Club(2, "United");
    AddToBoth(oRovers);
    AddToBoth(oUnited);
    m_oIntIndex.RemoveRow(oRovers);
    m_oStrIndex.RemoveRow(oRovers);
    EXPECT_EQ(m_oIntIndex.FindRow(CValue(1)), nullptr);
    EXPECT_EQ(m_oStrIndex.FindRow(CValue("Rovers")), nullptr);
    EXPECT_EQ(m_oIntIndex.FindRow(CValue(2)), &oUnited);
    EXPECT_EQ(m_oIntIndex.RowCount(), 1);
}

TEST_F(IndexTest, DuplicateKeyIsRefusedAndTheFirstRowKept)
{
    SKIP_WITHOUT_CHECKS();
    CRow& oFirst = Club(1, "Rovers");
    CRow& oSecond = Club(1, "Rovers");
    AddToBoth(oFirst);
    {
        // The capture begins after oFirst is in, so it holds just the reports for oSecond.
        // Expressions() joins them with "; ", here the same check from each index.
        CReportCapture oCapture;
        AddToBoth(oSecond);
        EXPECT_EQ(oCapture.Expressions(),
                  "FindRow(rRow[m_nColumn].GetValue()) == NULL; FindRow(rRow[m_nColumn].GetValue()) == NULL");
    }
    EXPECT_EQ(m_oIntIndex.RowCount(), 1);
    EXPECT_EQ(m_oStrIndex.RowCount(), 1);
    EXPECT_EQ(m_oIntIndex.FindRow(CValue(1)), &oFirst);
    EXPECT_EQ(m_oStrIndex.FindRow(CValue("Rovers")), &oFirst);

    // Removing the refused row leaves the first one's entry alone.
    m_oIntIndex.RemoveRow(oSecond);
    m_oStrIndex.RemoveRow(oSecond);
    // oSecond carries the same key as oFirst, so a removal that went by value alone would have
    // taken oFirst out. The entry must go only when it belongs to the row passed in.
    EXPECT_EQ(m_oIntIndex.FindRow(CValue(1)), &oFirst);
    EXPECT_EQ(m_oStrIndex.FindRow(CValue("Rovers")), &oFirst);
}

TEST_F(IndexTest, FindRowWithAValueOfAnotherTypeIsReported)
{
    SKIP_WITHOUT_CHECKS();
    AddToBoth(Club(1, "Rovers"));
    CReportCapture oCapture;
    // The type is checked before any search: the text "1" does not match the number 1, and a null
    // value fails the same check. Each call reports once and returns nullptr, so the expected text
    // follows the order of the calls.
    EXPECT_EQ(m_oIntIndex.FindRow(CValue("1")), nullptr);
    EXPECT_EQ(m_oStrIndex.FindRow(CValue(1)), nullptr);
    EXPECT_EQ(m_oIntIndex.FindRow(CValue(null)), nullptr);
    EXPECT_EQ(oCapture.Expressions(),
              "rValue.m_eType == QRST_INT; rValue.m_eType == QRST_STRING; rValue.m_eType == QRST_INT");
}

TEST_F(IndexTest, IndexNeedsAUniqueColumn)
{
    SKIP_WITHOUT_CHECKS();
    CTable oTable(m_oDB, "Plain");
    oTable.AddColumn("Number", QRCT_INT, 0, 0);
    // Set up after the column is added, so that only what the index constructor reports is
    // captured.
    CReportCapture oCapture;
    const CIntMapIndex oIndex(oTable, 0);
    EXPECT_EQ(oCapture.Expressions(), "m_oTable.Column(m_nColumn).Unique()");
}

TEST_F(IndexTest, FindRowsGivesASetOfTheRowOrEmpty)
{
    CRow& oRovers = Club(1, "Rovers");
    AddToBoth(oRovers);
    // A unique column can match at most one row, so the set holds one row or none.
    const CResultSet oFound = m_oIntIndex.FindRows(CValue(1));
    ASSERT_EQ(oFound.Count(), 1);
    EXPECT_EQ(&oFound.Row(0), &oRovers);
    EXPECT_EQ(oFound.Table(), &m_oClubs);
    EXPECT_EQ(m_oStrIndex.FindRows(CValue("Nobody")).Count(), 0);
}

TEST_F(IndexTest, TruncateEmptiesAndAllowsReservingAgain)
{
    EXPECT_EQ(m_oIntIndex.Buckets(), 3);
    AddToBoth(Club(1, "Rovers"));
    AddToBoth(Club(2, "United"));
    m_oIntIndex.Truncate();
    m_oStrIndex.Truncate();
    EXPECT_EQ(m_oIntIndex.RowCount(), 0);
    EXPECT_EQ(m_oStrIndex.RowCount(), 0);
    EXPECT_EQ(m_oIntIndex.FindRow(CValue(1)), nullptr);
    EXPECT_EQ(m_oStrIndex.FindRow(CValue("United")), nullptr);

    // Reserve() picks a bucket count from the row count rather than using it as given: 100 rows
    // give 31 buckets, and 0 rows give 7, still more than the 3 of an index never reserved. It is
    // allowed here because Truncate() has left both indexes empty.
    m_oIntIndex.Reserve(100);
    m_oStrIndex.Reserve(0);
    EXPECT_EQ(m_oIntIndex.Buckets(), 31);
    EXPECT_EQ(m_oStrIndex.Buckets(), 7);
    AddToBoth(Club(3, "City"));
    EXPECT_EQ(m_oIntIndex.FindRow(CValue(3)), m_oStrIndex.FindRow(CValue("City")));
}

TEST_F(IndexTest, ReserveOnlyWhileEmpty)
{
    SKIP_WITHOUT_CHECKS();
    AddToBoth(Club(1, "Rovers"));
    CReportCapture oCapture;
    // Refused with a report while a row is entered: the bucket count stays at 3 and the existing
    // entry can still be found.
    m_oIntIndex.Reserve(1000);
    EXPECT_EQ(oCapture.Expressions(), "RowCount() == 0");
    EXPECT_EQ(m_oIntIndex.Buckets(), 3);
    EXPECT_NE(m_oIntIndex.FindRow(CValue(1)), nullptr);
}

TEST_F(IndexTest, HugeRowCountIsSizedToTheLargestMap)
{
    // A row count read from a damaged file must not trip the map's limit.
    m_oIntIndex.Reserve(INT_MAX);
    EXPECT_EQ(m_oIntIndex.Buckets(), 65537);
}

TEST_F(IndexTest, ManyRowsInAFewBucketsAreAllFound)
{
    // An index that was never reserved keeps its 3 buckets.
    char szName[16];
    // 500 rows over 3 buckets average about 167 to a bucket, so most lookups must pass over other
    // rows that share the bucket. The largest key, 500 * 7919 = 3959500, fits an int.
    for (int i = 1; i <= 500; ++i)
    {
        // The buffer is overwritten on every pass, so the later lookups by name work only if each
        // row keeps its own copy of the text.
        std::snprintf(szName, sizeof(szName), "Club %d", i);
        AddToBoth(Club(i * 7919, szName));
    }
    EXPECT_EQ(m_oIntIndex.Buckets(), 3);
    for (int i = 1; i <= 500; ++i)
    {
        std::snprintf(szName, sizeof(szName), "Club %d", i);
        CRow* pRow = m_oIntIndex.FindRow(CValue(i * 7919));
        // Stops the test on a miss; otherwise two failed lookups would compare equal as null
        // pointers below.
        ASSERT_NE(pRow, nullptr) << i;
        EXPECT_EQ(m_oStrIndex.FindRow(CValue(szName)), pRow) << i;
    }
}
