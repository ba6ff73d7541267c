// Rows: the zero-filled layout, null rows and the change state.
#include "TestTables.h"

#include "quire/RowLayout.h"
#include "sash/core/Buffer.h"
#include "sash/core/MemStream.h"
#include "support/ReportCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{
// m_oDB is declared before m_oKinds because members are built in order of declaration: the table
// needs a live database object in its constructor, and goes before it on destruction.
class RowTest : public testing::Test
{
protected:
    RowTest() : m_oKinds(m_oDB) {}

    CQRDB m_oDB;
    CKinds m_oKinds;
};
}   // namespace

TEST_F(RowTest, NewRowHoldsTheZeroValueOfEveryType)
{
    const std::unique_ptr<CRow> pRow = CRow::Create(m_oKinds);
    const CRow& oRow = *pRow;
    EXPECT_EQ(&oRow.Table(), &m_oKinds);
    EXPECT_EQ(oRow.ColumnCount(), m_oKinds.ColumnCount());
    EXPECT_FALSE(oRow.InTable());
    EXPECT_EQ(oRow.Status(), 0);
    for (int n = 0; n < oRow.ColumnCount(); ++n)
    {
        SCOPED_TRACE(m_oKinds.Column(n).Name());
        EXPECT_FALSE(oRow[n].IsNull());
        EXPECT_FALSE(oRow[n].Modified());
        EXPECT_EQ(&oRow[n].Row(), &oRow);
        EXPECT_EQ(&oRow[n].Column(), &m_oKinds.Column(n));
        EXPECT_EQ(oRow[n].ColumnIndex(), n);
    }
    EXPECT_EQ(oRow[CKinds::NUMBER].GetInt(), 0);
    EXPECT_EQ(oRow[CKinds::AMOUNT].GetDouble(), 0.0);
    EXPECT_EQ(oRow[CKinds::INITIAL].GetChar(), '\0');
    EXPECT_STREQ(oRow[CKinds::CODE].GetString(), "");
    EXPECT_STREQ(oRow[CKinds::NOTES].GetString(), "");
    EXPECT_FALSE(oRow[CKinds::PAID].GetBool());
    EXPECT_EQ(oRow[CKinds::PLAYED].GetTimeT(), 0);
    EXPECT_EQ(oRow[CKinds::STAMP].GetTimeStamp(), CTimeStamp{});
    EXPECT_EQ(oRow[CKinds::ANY_PTR].GetPtr(), nullptr);
    EXPECT_EQ(oRow[CKinds::ROW_PTR].GetRowPtr(), nullptr);
    EXPECT_EQ(oRow[CKinds::SET_PTR].GetRowSetPtr(), nullptr);
}

TEST_F(RowTest, SlotsFollowEachOtherWithoutOverlap)
{
    // Every slot filled to its last byte; reading each back finds its own value.
    const std::unique_ptr<CRow> pRow = CRow::Create(m_oKinds);
    CRow& oRow = *pRow;
    oRow[CKinds::ID] = -1;
    oRow[CKinds::NUMBER] = 0x7F7F7F7F;
    oRow[CKinds::AMOUNT] = -1e300;
    oRow[CKinds::INITIAL] = '\xFF';
    oRow[CKinds::CODE] = "abc";
    oRow[CKinds::PAID] = true;
    oRow[CKinds::KICKOFF] = static_cast<time_t>(-2);
    oRow[CKinds::PLAYED] = static_cast<time_t>(2147483647);
    oRow[CKinds::START] = static_cast<time_t>(-3);
    oRow[CKinds::STAMP] = CTimeStamp{-1, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFFFFFF};
    oRow[CKinds::OPTIONAL] = -4;
    oRow[CKinds::SCRATCH] = -5;
    oRow[CKinds::FIXED] = -6;
    oRow[CKinds::NAME] = "0123456789";
    oRow[CKinds::LAST] = -7;

    EXPECT_EQ(oRow[CKinds::ID].GetInt(), -1);
    EXPECT_EQ(oRow[CKinds::NUMBER].GetInt(), 0x7F7F7F7F);
    EXPECT_EQ(oRow[CKinds::AMOUNT].GetDouble(), -1e300);
    EXPECT_EQ(oRow[CKinds::INITIAL].GetChar(), '\xFF');
    EXPECT_STREQ(oRow[CKinds::CODE].GetString(), "abc");
    EXPECT_TRUE(oRow[CKinds::PAID].GetBool());
    EXPECT_EQ(oRow[CKinds::KICKOFF].GetTimeT(), -2);
    EXPECT_EQ(oRow[CKinds::PLAYED].GetTimeT(), 2147483647);
    EXPECT_EQ(oRow[CKinds::START].GetTimeT(), -3);
    EXPECT_EQ(oRow[CKinds::STAMP].GetTimeStamp().m_nFraction, 0xFFFFFFFFu);
    EXPECT_EQ(oRow[CKinds::OPTIONAL].GetInt(), -4);
    EXPECT_EQ(oRow[CKinds::SCRATCH].GetInt(), -5);
    EXPECT_EQ(oRow[CKinds::FIXED].GetInt(), -6);
    EXPECT_STREQ(oRow[CKinds::NAME].GetString(), "0123456789");
    EXPECT_EQ(oRow[CKinds::LAST].GetInt(), -7);
}

TEST_F(RowTest, NullRowStartsWithEveryFieldNull)
{
    const std::unique_ptr<CRow> pRow = CRow::Create(m_oKinds, true);
    const CRow& oRow = *pRow;
    for (int n = 0; n < oRow.ColumnCount(); ++n)
        EXPECT_TRUE(oRow[n] == null) << m_oKinds.Column(n).Name();
}

TEST_F(RowTest, RowOfATableWithoutColumns)
{
    CTable oEmpty(m_oDB, "Empty");
    const std::unique_ptr<CRow> pRow = CRow::Create(oEmpty);
    const CRow& oRow = *pRow;
    EXPECT_EQ(oRow.ColumnCount(), 0);
}

// No field is the nearest: the position is reported and a spare null field,
// of no row of the table, is all it reaches; what is written there is gone
// at the next use.
TEST_F(RowTest, FieldOfARowWithoutColumnsIsRefused)
{
    SKIP_WITHOUT_CHECKS();
    CTable oEmpty(m_oDB, "Empty");
    const std::unique_ptr<CRow> pRow = CRow::Create(oEmpty);
    const CRow& oRow = *pRow;
    CReportCapture oCapture;
    for (int n : {0, -1, 1})
    {
        SCOPED_TRACE(n);
        CField& rField = oRow[n];
        EXPECT_TRUE(rField == null);
        EXPECT_NE(&rField.Row(), &oRow);
        rField = 5;
    }
    EXPECT_EQ(oCapture.Count(), 3) << oCapture.Expressions();
    EXPECT_TRUE(oCapture.Failed("(n >= 0) && (n < m_nColumns)"));
    EXPECT_EQ(oEmpty.Updates(), 0);
}

TEST_F(RowTest, ChangeStateFollowsInsertionChangeAndReset)
{
    // InsertRow takes over the row from CreateRow and returns a plain pointer to it. With true the
    // row counts as new and gets INSERTED, while false further down brings it in as EXISTING.
    CRow* pNew = m_oKinds.InsertRow(m_oKinds.CreateRow(), true);
    ASSERT_NE(pNew, nullptr);
    EXPECT_TRUE(pNew->InTable());
    EXPECT_EQ(pNew->Status(), CRow::INSERTED);
    EXPECT_TRUE(pNew->Inserted());
    EXPECT_FALSE(pNew->Updated());

    (*pNew)[CKinds::NUMBER] = 3;
    // The states are bits: changing a new row adds UPDATED and leaves INSERTED set.
    EXPECT_EQ(pNew->Status(), CRow::INSERTED | CRow::UPDATED);
    EXPECT_TRUE(pNew->Updated());

    // The reset turns a new row into an existing one and also clears the mark on each changed
    // field.
    pNew->ResetModified();
    EXPECT_EQ(pNew->Status(), CRow::EXISTING);
    EXPECT_FALSE((*pNew)[CKinds::NUMBER].Modified());

    std::unique_ptr<CRow> pOld = m_oKinds.CreateRow();
    (*pOld)[CKinds::NAME] = "Old";
    // The name was set while the row was still free, and that leaves no UPDATED bit behind after
    // the insertion.
    CRow* pExisting = m_oKinds.InsertRow(std::move(pOld), false);
    ASSERT_NE(pExisting, nullptr);
    EXPECT_EQ(pExisting->Status(), CRow::EXISTING);
    EXPECT_FALSE(pExisting->Inserted());
}

TEST_F(RowTest, StateOperationsSetExactlyTheirBits)
{
    const std::unique_ptr<CRow> pRow = CRow::Create(m_oKinds);
    CRow& oRow = *pRow;
    oRow.SetInserted();
    oRow.SetUpdated();
    EXPECT_EQ(oRow.Status(), CRow::INSERTED | CRow::UPDATED);
    oRow.SetExisting();
    EXPECT_EQ(oRow.Status(), CRow::EXISTING);
    oRow.SetUpdated();
    EXPECT_EQ(oRow.Status(), CRow::EXISTING | CRow::UPDATED);
    oRow.ResetModified();
    EXPECT_EQ(oRow.Status(), CRow::EXISTING);
}

TEST_F(RowTest, FieldPositionOutsideTheRowIsReported)
{
    SKIP_WITHOUT_CHECKS();
    const std::unique_ptr<CRow> pRow = CRow::Create(m_oKinds);
    const CRow& oRow = *pRow;
    CReportCapture oCapture;
    // A misplaced position reaches the nearest field, never past the block.
    EXPECT_EQ(&oRow[CKinds::LAST + 1], &oRow[CKinds::LAST]);
    EXPECT_EQ(oCapture.Expressions(), "(n >= 0) && (n < m_nColumns)");
    oCapture.Clear();
    EXPECT_EQ(&oRow[-1], &oRow[0]);
    EXPECT_EQ(oCapture.Expressions(), "(n >= 0) && (n < m_nColumns)");
}

namespace
{
// Every field of the row names the row, its own position and the table's
// column at that position.
void ExpectFieldsFindTheirPlace(const CRow& rRow)
{
    for (int n = 0; n < rRow.ColumnCount(); ++n)
    {
        SCOPED_TRACE(n);
        const CField& rField = rRow[n];
        EXPECT_EQ(&rField.Row(), &rRow);
        EXPECT_EQ(rField.ColumnIndex(), n);
        EXPECT_EQ(&rField.Column(), &rRow.Table().Column(n));
    }
}

// The table refuses the free row, reporting the check where checks report;
// the row stays with the caller.
void ExpectRefused(CTable& rTable, CRow& rRow, const char* pszCheck)
{
    CReportCapture oCapture;
    const int nRows = rTable.RowCount();
    rTable.InsertRow(rRow, true);
    EXPECT_FALSE(rRow.InTable());
    EXPECT_EQ(rTable.RowCount(), nRows);
    if (CHECKS_REPORT)
    {
        EXPECT_TRUE(oCapture.Failed(pszCheck)) << oCapture.Expressions();
    }
}
}   // namespace

TEST_F(RowTest, EachFieldFindsItsRowAndColumnFromItsPlace)
{
    std::unique_ptr<CRow> pFree = m_oKinds.CreateRow();
    ExpectFieldsFindTheirPlace(*pFree);
    (*pFree)[CKinds::NAME] = "first";
    CRow* pInTable = m_oKinds.InsertRow(std::move(pFree), true);
    ASSERT_NE(pInTable, nullptr);
    ExpectFieldsFindTheirPlace(*pInTable);
    ExpectFieldsFindTheirPlace(m_oKinds.NullRow());
    // Rows side by side in the table's pool each find their own.
    for (const char* pszName : {"second", "third"})
    {
        std::unique_ptr<CRow> pRow = m_oKinds.CreateRow();
        (*pRow)[CKinds::NAME] = pszName;
        m_oKinds.InsertRow(std::move(pRow), true);
    }
    for (int i = 0; i < m_oKinds.RowCount(); ++i)
        ExpectFieldsFindTheirPlace(m_oKinds.Row(i));
}

// A free row keeps the columns it was made for when the table's columns
// change under it: it reads and frees what it holds by its own layout, and
// the table refuses it.
TEST_F(RowTest, AFreeRowMadeBeforeAColumnChangeKeepsItsColumns)
{
    CTable oTable(m_oDB, "Changing");
    oTable.AddColumn("Code", QRCT_FXDSTR, 5, 0);
    std::unique_ptr<CRow> pOld = oTable.CreateRow();
    (*pOld)[0] = "abc";
    oTable.AddColumn("Notes", QRCT_VARSTR, 20, 0);   // a text of its own at position 1, where no field was
    EXPECT_EQ(pOld->ColumnCount(), 1);
    EXPECT_STREQ((*pOld)[0].Column().Name(), "Code");
    EXPECT_STREQ((*pOld)[0].GetString(), "abc");
    (*pOld)[0] = "xyz";
    EXPECT_STREQ((*pOld)[0].GetString(), "xyz");

    ExpectRefused(oTable, *pOld, "rRow.ColumnCount() == m_vColumns.Count()");
    // Its image is that of its own columns: one null flag and the code's slot
    // (its text, its NUL and the slot's padding).
    CBuffer oImage;
    CMemStream oStream(oImage);
    oStream.Create();
    pOld->Write(oStream);
    oStream.Close();
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(oImage.Buffer()), oImage.Size()),
              std::string("\0xyz\0\0\0\0\0", 9));

    std::unique_ptr<CRow> pNew = oTable.CreateRow();
    (*pNew)[1] = "a new text";
    ASSERT_NE(oTable.InsertRow(std::move(pNew), true), nullptr);
    EXPECT_STREQ(oTable.Row(0)[1].GetString(), "a new text");
}

// A row made before an index was added is laid out by the old layout: the
// table takes only rows of its current one, whose blocks it can let go of
// together.
TEST_F(RowTest, ARowMadeBeforeAnIndexChangeIsRefused)
{
    CTable oTable(m_oDB, "Indexed");
    oTable.AddColumn("Number", QRCT_INT, 0, CColumn::UNIQUE);
    oTable.DropIndex(0);
    std::unique_ptr<CRow> pOld = oTable.CreateRow();
    (*pOld)[0] = 5;
    oTable.AddIndex(0);
    ExpectRefused(oTable, *pOld, "&CRowLayout::Of(rRow) == &RowLayout()");
    std::unique_ptr<CRow> pNew = oTable.CreateRow();
    (*pNew)[0] = 5;
    ASSERT_NE(oTable.InsertRow(std::move(pNew), true), nullptr);
    EXPECT_NE(oTable.SelectRow(0, CValue(5)), nullptr);
}
