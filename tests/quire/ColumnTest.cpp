// Column definitions and the column set: sizes, flags, foreign keys, display
// widths, invariants and ownership of the index.
#include "quire/Column.h"
#include "quire/ColumnSet.h"
#include "quire/Index.h"
#include "quire/QRDB.h"
#include "quire/ResultSet.h"
#include "quire/Table.h"
#include "support/ReportCapture.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
// An index that only tells when it is destroyed.
class CProbeIndex : public CIndex
{
public:
    // The counter is held by reference, so a test must declare it before the column or set that
    // owns the probe: locals are destroyed in reverse order, and the destructor still writes to
    // the counter.
    CProbeIndex(CTable& rTable, int& nDestroyed) : CIndex(rTable, 0), m_nDestroyed(nDestroyed) {}
    ~CProbeIndex() override { ++m_nDestroyed; }
    int RowCount() const override { return 0; }
    void AddRow(CRow&) override {}
    void RemoveRow(CRow&) override {}
    void Truncate() override {}
    // No lookup takes place: the result is built from the table alone, whatever value is asked
    // for.
    CResultSet FindRows(const CValue&) const override { return CResultSet(m_oTable); }
    void Reserve(int) override {}

private:
    int& m_nDestroyed;   // the test's counter
};

class ColumnTest : public testing::Test
{
protected:
    ColumnTest() : m_oTable(m_oDB, "Columns") {}

    // An ordinary column with the length and raw size its type gives.
    std::unique_ptr<CColumn> Make(QRColType eType, int nLength = 0, int nFlags = 0, const char* pszName = "C")
    {
        // Length and raw size both come from the type helpers, so a case names only the type and
        // its declared length. Tests that need an invalid type or name construct CColumn directly
        // instead.
        return std::make_unique<CColumn>(m_oTable, pszName, eType, ColTypeLength(eType, nLength),
                                         ColTypeRawSize(eType, nLength), nFlags);
    }

    // Declared before the table because members are constructed in this order and the table's
    // constructor takes the database; the table is also destroyed first.
    CQRDB m_oDB;
    CTable m_oTable;
};
}   // namespace

TEST_F(ColumnTest, AllocationSizeIsTheRawSizeRoundedToFour)
{
    // Fixed strings show the rounding: length 50 takes 52 bytes, 25 takes 28 and 10 takes 12.
    // Length 0 still takes 4, so its raw size cannot be zero. A variable string adds nothing,
    // whatever its length.
    const struct
    {
        QRColType eType;
        int nLength;
        int nAllocSize;
    } aCases[] = {
        {QRCT_FXDSTR, 50, 52}, {QRCT_FXDSTR, 25, 28}, {QRCT_FXDSTR, 10, 12}, {QRCT_FXDSTR, 3, 4},
        {QRCT_FXDSTR, 0, 4},   {QRCT_CHAR, 0, 4},     {QRCT_BOOL, 0, 4},     {QRCT_INT, 0, 4},
        {QRCT_IDENTITY, 0, 4}, {QRCT_DOUBLE, 0, 8},   {QRCT_DATE, 0, 4},     {QRCT_TIMESTAMP, 0, 16},
        {QRCT_VARSTR, 50, 0},
    };
    for (const auto& c : aCases)
    {
        SCOPED_TRACE(testing::Message() << "type " << c.eType << " length " << c.nLength);
        EXPECT_EQ(Make(c.eType, c.nLength)->AllocSize(), c.nAllocSize);
    }
    // Pointer types get the TRANSIENT flag because the constructor reports a pointer column
    // without it.
    for (QRColType eType : {QRCT_VOIDPTR, QRCT_ROWPTR, QRCT_ROWSETPTR})
        EXPECT_EQ(Make(eType, 0, CColumn::TRANSIENT)->AllocSize(), 0);
}

TEST_F(ColumnTest, ConstructorKeepsWhatItIsGiven)
{
    const std::unique_ptr<CColumn> pColumn =
        Make(QRCT_VARSTR, 30, CColumn::UNIQUE | CColumn::CASE_SENSITIVE, "Surname");
    EXPECT_EQ(&pColumn->Table(), &m_oTable);
    EXPECT_STREQ(pColumn->Name(), "Surname");
    EXPECT_EQ(pColumn->ColType(), QRCT_VARSTR);
    EXPECT_EQ(pColumn->StgType(), QRST_STRING);
    EXPECT_EQ(pColumn->Length(), 30);
    EXPECT_EQ(pColumn->Flags(), CColumn::UNIQUE | CColumn::CASE_SENSITIVE);
    EXPECT_TRUE(pColumn->Unique());
    EXPECT_TRUE(pColumn->CaseSensitive());
    EXPECT_FALSE(pColumn->Nullable());
    EXPECT_FALSE(pColumn->ForeignKey());
    EXPECT_EQ(pColumn->FKTable(), nullptr);
    // No foreign key is shown by -1, since 0 is a valid column index.
    EXPECT_EQ(pColumn->FKColumn(), -1);
    EXPECT_EQ(pColumn->Index(), nullptr);
}

TEST_F(ColumnTest, FlagAccessorsReadTheirBits)
{
    const struct
    {
        int nFlag;
        bool (CColumn::*pfnAccessor)() const;
    } aCases[] = {
        {CColumn::NULLABLE, &CColumn::Nullable},      {CColumn::UNIQUE, &CColumn::Unique},
        {CColumn::PRIMARY_KEY, &CColumn::PrimaryKey}, {CColumn::READ_ONLY, &CColumn::ReadOnly},
        {CColumn::TRANSIENT, &CColumn::Transient},    {CColumn::CASE_SENSITIVE, &CColumn::CaseSensitive},
    };
    // FOREIGN_KEY appears only in this mask and not in the table above, because the ordinary
    // constructor reports that flag. Seven flags give the seven set bits of 0x13F, so giving a
    // flag a different bit changes the value.
    EXPECT_EQ(CColumn::NULLABLE | CColumn::UNIQUE | CColumn::FOREIGN_KEY | CColumn::PRIMARY_KEY | CColumn::READ_ONLY |
                  CColumn::TRANSIENT | CColumn::CASE_SENSITIVE,
              0x13F);
    for (const auto& c : aCases)
    {
        SCOPED_TRACE(c.nFlag);
        const std::unique_ptr<CColumn> pColumn = Make(QRCT_INT, 0, c.nFlag);
        // Every accessor is tried against each single-flag column, so one that reads a
        // neighbouring bit fails as well as one that misses its own.
        for (const auto& d : aCases)
            EXPECT_EQ(((*pColumn).*d.pfnAccessor)(), d.nFlag == c.nFlag) << d.nFlag;
    }
}

TEST_F(ColumnTest, ForeignKeyToIdentityIsAPlainInteger)
{
    const std::unique_ptr<CColumn> pIdentity = Make(QRCT_IDENTITY, 0, 0x1A);
    // The key's type comes from the column object passed in, with IDENTITY turned into INT. The
    // index 3 is simply kept: the fixture adds no columns to the table.
    const CColumn oKey(m_oTable, "MemberID", m_oTable, 3, *pIdentity, CColumn::FOREIGN_KEY | CColumn::NULLABLE);
    EXPECT_EQ(oKey.ColType(), QRCT_INT);
    EXPECT_EQ(oKey.StgType(), QRST_INT);
    EXPECT_EQ(oKey.Length(), 0);
    EXPECT_EQ(oKey.AllocSize(), 4);
    EXPECT_EQ(oKey.FKTable(), &m_oTable);
    EXPECT_EQ(oKey.FKColumn(), 3);
    EXPECT_TRUE(oKey.ForeignKey());
    EXPECT_TRUE(oKey.Nullable());
}

TEST_F(ColumnTest, ForeignKeyToTextTakesItsSize)
{
    const std::unique_ptr<CColumn> pCode = Make(QRCT_FXDSTR, 10, CColumn::UNIQUE);
    // Unlike an identity, a text column hands its type on unchanged, and its length too: 10
    // characters, again rounded to 12 bytes.
    const CColumn oKey(m_oTable, "Code", m_oTable, 0, *pCode, CColumn::FOREIGN_KEY);
    EXPECT_EQ(oKey.ColType(), QRCT_FXDSTR);
    EXPECT_EQ(oKey.Length(), 10);
    EXPECT_EQ(oKey.AllocSize(), 12);
}

TEST_F(ColumnTest, BrokenInvariantsAreReported)
{
    SKIP_WITHOUT_CHECKS();
    const struct
    {
        const char* pszName;
        QRColType eType;
        int nFlags;
        // The text of the failed condition as the library reports it, so rewording a check in
        // CColumn means changing it here too.
        const char* pszExpr;
    } aCases[] = {
        {"nullable and unique", QRCT_INT, CColumn::NULLABLE | CColumn::UNIQUE, "!(Nullable() && Unique())"},
        {"nullable and primary key", QRCT_INT, CColumn::NULLABLE | CColumn::PRIMARY_KEY,
         "!(Nullable() && PrimaryKey())"},
        {"foreign-key flag", QRCT_INT, CColumn::FOREIGN_KEY, "!ForeignKey()"},
        {"pointer not transient", QRCT_ROWPTR, 0, "!((m_eStgType == QRST_POINTER) && (!Transient()))"},
        {"unknown type", static_cast<QRColType>(14), 0, "m_eStgType != QRST_NULL"},
    };
    for (const auto& c : aCases)
    {
        SCOPED_TRACE(c.pszName);
        CReportCapture oCapture;
        // Built without the helper so that the unknown type 14 reaches the constructor with a
        // plain length of 0 and size of 4.
        const CColumn oColumn(m_oTable, "C", c.eType, 0, 4, c.nFlags);
        EXPECT_TRUE(oCapture.Failed(c.pszExpr)) << oCapture.Expressions();
        EXPECT_EQ(oColumn.Flags(), c.nFlags);   // construction completes
    }
    CReportCapture oCapture;
    const CColumn oNoName(m_oTable, nullptr, QRCT_INT, 0, 4, 0);
    // An exact comparison: the missing name must be the only thing reported, and the column then
    // carries an empty name rather than a null one.
    EXPECT_EQ(oCapture.Expressions(), "pszName != NULL");
    EXPECT_STREQ(oNoName.Name(), "");
}

TEST_F(ColumnTest, ForeignKeyInvariantsAreReported)
{
    SKIP_WITHOUT_CHECKS();
    const std::unique_ptr<CColumn> pId = Make(QRCT_IDENTITY, 0, 0x1A);
    {
        // The inner scope ends this capture before the next one starts, keeping the two sets of
        // reports apart.
        CReportCapture oCapture;
        const CColumn oKey(m_oTable, "K", m_oTable, 0, *pId, 0);
        EXPECT_EQ(oCapture.Expressions(), "ForeignKey()");
    }
    const std::unique_ptr<CColumn> pPtr = Make(QRCT_VOIDPTR, 0, CColumn::TRANSIENT);
    CReportCapture oCapture;
    // A pointer column has an allocation size of 0, so referring to one breaks two rules at once:
    // the storage type and the size.
    const CColumn oKey(m_oTable, "K", m_oTable, 0, *pPtr, CColumn::FOREIGN_KEY);
    EXPECT_TRUE(oCapture.Failed("m_eStgType != QRST_POINTER"));
    EXPECT_TRUE(oCapture.Failed("m_nAllocSize > 0"));
}

TEST_F(ColumnTest, DisplayWidthByStorageTypeForTheDump)
{
    // With the debug argument a nullable column is at least 5 wide: a fixed string of 3 goes from
    // 3 to 5, while one of 30 stays at 30. Dates and times take 17 there but 8 in a list, and
    // pointers take 10 against 8.
    const struct
    {
        QRColType eType;
        int nLength;
        int nFlags;
        int nDebug;
        int nList;
    } aCases[] = {
        {QRCT_INT, 0, 0, 10, 10},
        {QRCT_IDENTITY, 0, 0, 10, 10},
        {QRCT_DOUBLE, 0, 0, 15, 15},
        {QRCT_CHAR, 0, 0, 1, 1},
        {QRCT_CHAR, 0, CColumn::NULLABLE, 5, 1},
        {QRCT_FXDSTR, 3, CColumn::NULLABLE, 5, 3},
        {QRCT_FXDSTR, 30, CColumn::NULLABLE, 30, 30},
        {QRCT_VARSTR, 40, 0, 40, 40},
        {QRCT_BOOL, 0, 0, 1, 1},
        {QRCT_BOOL, 0, CColumn::NULLABLE, 5, 1},
        {QRCT_DATETIME, 0, 0, 17, 17},
        {QRCT_DATE, 0, 0, 17, 8},
        {QRCT_TIME, 0, 0, 17, 8},
        {QRCT_TIMESTAMP, 0, 0, 17, 17},
        {QRCT_VOIDPTR, 0, CColumn::TRANSIENT, 10, 8},
        {QRCT_ROWSETPTR, 0, CColumn::TRANSIENT, 10, 8},
    };
    for (const auto& c : aCases)
    {
        SCOPED_TRACE(testing::Message() << "type " << c.eType << " flags " << c.nFlags);
        const std::unique_ptr<CColumn> pColumn = Make(c.eType, c.nLength, c.nFlags);
        EXPECT_EQ(pColumn->DisplayWidth(true), c.nDebug);
        EXPECT_EQ(pColumn->DisplayWidth(false), c.nList);
    }
}

TEST_F(ColumnTest, DisplayWidthOfAnUnknownTypeIsReported)
{
    SKIP_WITHOUT_CHECKS();
    CReportCapture oCapture;
    const CColumn oColumn(m_oTable, "C", static_cast<QRColType>(20), 0, 4, 0);
    // Constructing the column already reports its unknown type; clearing that leaves only what the
    // two width calls report, one FALSE each.
    oCapture.Clear();
    EXPECT_EQ(oColumn.DisplayWidth(true), -1);
    EXPECT_EQ(oColumn.DisplayWidth(false), -1);
    EXPECT_EQ(oCapture.Expressions(), "FALSE; FALSE");
}

TEST_F(ColumnTest, ColumnOwnsItsIndex)
{
    int nDestroyed = 0;
    {
        std::unique_ptr<CColumn> pColumn = Make(QRCT_INT, 0, CColumn::UNIQUE);
        pColumn->SetIndex(std::make_unique<CProbeIndex>(m_oTable, nDestroyed));
        // Good only until the next SetIndex, which destroys the index it points to.
        CIndex* pFirst = pColumn->Index();
        EXPECT_NE(pFirst, nullptr);
        pColumn->SetIndex(std::make_unique<CProbeIndex>(m_oTable, nDestroyed));
        EXPECT_EQ(nDestroyed, 1);   // replaced
        EXPECT_NE(pColumn->Index(), nullptr);
    }
    EXPECT_EQ(nDestroyed, 2);   // destroyed with the column
    std::unique_ptr<CColumn> pColumn = Make(QRCT_INT, 0, CColumn::UNIQUE);
    pColumn->SetIndex(std::make_unique<CProbeIndex>(m_oTable, nDestroyed));
    // Setting null drops the index at once, while the column lives on: the count goes from 2 to 3.
    pColumn->SetIndex(nullptr);
    EXPECT_EQ(nDestroyed, 3);
    EXPECT_EQ(pColumn->Index(), nullptr);
}

TEST_F(ColumnTest, ColumnSetKeepsOrderAndSizes)
{
    CColumnSet vColumns;
    EXPECT_EQ(vColumns.Add(Make(QRCT_IDENTITY, 0, 0x1A, "ID")), 0);
    EXPECT_EQ(vColumns.Add(Make(QRCT_FXDSTR, 25, 0, "Surname")), 1);
    EXPECT_EQ(vColumns.Add(Make(QRCT_VARSTR, 100, 0, "Notes")), 2);
    EXPECT_EQ(vColumns.Add(Make(QRCT_DOUBLE, 0, 0, "Fee")), 3);
    EXPECT_EQ(vColumns.Count(), 4);
    // The 25-character surname counts as 28 and the notes as nothing, 40 in all.
    EXPECT_EQ(vColumns.AllocSize(), 4 + 28 + 0 + 8);
    EXPECT_EQ(vColumns.FindColumn("Notes"), 2);
    // Names match by exact case, and -1 means not found.
    EXPECT_EQ(vColumns.FindColumn("notes"), -1);
    EXPECT_EQ(vColumns.FindColumn("id"), -1);
    EXPECT_EQ(vColumns.FindColumn("ID"), 0);

    // Later columns move down, Notes from 2 to 1 and Fee from 3 to 2, so indexes noted earlier no
    // longer hold. The size falls by the surname's 28, from 40 to 12.
    vColumns.Delete(1);
    EXPECT_EQ(vColumns.Count(), 3);
    EXPECT_STREQ(vColumns[1].Name(), "Notes");
    EXPECT_EQ(vColumns.FindColumn("Fee"), 2);
    EXPECT_EQ(vColumns.AllocSize(), 12);

    vColumns.DeleteAll();
    EXPECT_EQ(vColumns.Count(), 0);
    EXPECT_EQ(vColumns.AllocSize(), 0);
}

TEST_F(ColumnTest, ColumnSetDestroysItsColumnsAndTheirIndexes)
{
    int nDestroyed = 0;
    {
        CColumnSet vColumns;
        vColumns.Add(Make(QRCT_INT, 0, CColumn::UNIQUE));
        vColumns[0].SetIndex(std::make_unique<CProbeIndex>(m_oTable, nDestroyed));
        vColumns.Add(Make(QRCT_INT, 0, CColumn::UNIQUE));
        vColumns[1].SetIndex(std::make_unique<CProbeIndex>(m_oTable, nDestroyed));
        // Deleting a column destroys its index immediately; the other probe goes when the set
        // leaves scope, taking the count to 2.
        vColumns.Delete(0);
        EXPECT_EQ(nDestroyed, 1);
    }
    EXPECT_EQ(nDestroyed, 2);
}

TEST_F(ColumnTest, FindColumnWithoutNameIsReported)
{
    SKIP_WITHOUT_CHECKS();
    CColumnSet vColumns;
    CReportCapture oCapture;
    // A null name gives the same -1 as an unknown one, and only the report tells them apart.
    EXPECT_EQ(vColumns.FindColumn(nullptr), -1);
    EXPECT_EQ(oCapture.Expressions(), "pszName != NULL");
}
