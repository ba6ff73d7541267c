/*
 * Checks a database as an ordered container of tables: lookup by name, change state, dumps, images
 * and joins. The fixture registers a parent table, a table referring to it and a transient one,
 * and Fill gives them fixed rows whose IDs the tests use as literals. Images written from there
 * are read into a CopyDB, which has the same tables in the same order, and the two are compared.
 * The last test makes the same round trip through files with a table of its own.
 */
#include "ImageTables.h"
#include "LargeMembers.h"
#include "MemberTables.h"
#include "support/TempDir.h"

#include "quire/Join.h"
#include "quire/JoinedSet.h"
#include "quire/ResultSet.h"
#include "support/ReportCapture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace
{
// Members, their subscriptions (referring to them) and a transient scratch
// table, registered in that order.
class QRDBTest : public testing::Test
{
protected:
    void SetUp() override
    {
        EXPECT_EQ(m_oDB.AddTable(m_oMembers), 0);
        EXPECT_EQ(m_oDB.AddTable(m_oSubs), 1);
        EXPECT_EQ(m_oDB.AddTable(m_oScratch), 2);
    }

    void TearDown() override
    {
        // Goes by registration, so a table merely constructed on m_oDB is not checked here.
        for (int n = 0; n < m_oDB.TableCount(); ++n)
            ExpectSound(m_oDB.Table(n));
    }

    // Members A (three subscriptions), B (none) and C (one).
    void Fill()
    {
        // The identity column numbers these 1, 2 and 3 in order of insertion, which is why the
        // subscriptions below can name A as 1 and C as 3.
        m_oMembers.Add("A", "Ann");
        m_oMembers.Add("B", "Bob");
        m_oMembers.Add("C", "Cy");
        // C's row stands between A's, so a join that merely followed the order of this table would
        // not give A's three children in a run.
        const int aSubs[][2] = {{1, 10}, {3, 30}, {1, 11}, {1, 12}};   // member, amount
        for (const auto& aSub : aSubs)
            m_oSubs.Add(aSub[0], aSub[1]);
        m_oScratch.Add("scratch");
    }

    // The order of declaration matters: each table's constructor takes the database, and the
    // subscriptions' takes the members too. Destruction runs the other way, so the database goes
    // last.
    CQRDB m_oDB;
    CMembers m_oMembers{m_oDB};
    CSubs m_oSubs{m_oDB, m_oMembers};
    CTotals m_oScratch{m_oDB, "Scratch", CTable::TRANSIENT};
};

// The same tables in another database.
struct CopyDB
{
    CopyDB()
    {
        // An image is the table images one after another in registration order, so this order has
        // to match the fixture's.
        oDB.AddTable(oMembers);
        oDB.AddTable(oSubs);
        oDB.AddTable(oScratch);
    }
    CQRDB oDB;
    CMembers oMembers{oDB};
    CSubs oSubs{oDB, oMembers};
    CTotals oScratch{oDB, "Scratch", CTable::TRANSIENT};
};

TEST_F(QRDBTest, TablesKeepTheirRegistrationOrder)
{
    ASSERT_EQ(m_oDB.TableCount(), 3);
    EXPECT_EQ(&m_oDB.Table(0), &m_oMembers);
    EXPECT_EQ(&m_oDB[1], &m_oSubs);
    EXPECT_EQ(&m_oDB.Table(2), &m_oScratch);
    struct Case
    {
        const char* pszName;
        int nExpected;
    };
    // A name matches only as a whole and in its exact case.
    const Case aCases[] = {{"Members", 0}, {"Subs", 1}, {"Scratch", 2}, {"members", -1}, {"Member", -1}, {"", -1}};
    for (const Case& c : aCases)
        EXPECT_EQ(m_oDB.FindTable(c.pszName), c.nExpected) << '"' << c.pszName << '"';
}

TEST_F(QRDBTest, SecondTableOfTheSameNameIsRefused)
{
    SKIP_WITHOUT_CHECKS();
    // Constructing a second table of the name on the same database is allowed; it is AddTable that
    // refuses it.
    CMembers oOther(m_oDB);
    CReportCapture oCapture;
    EXPECT_EQ(m_oDB.AddTable(oOther), -1);
    // The text is that of the checked expression itself, so rewording the check means changing it
    // here too.
    EXPECT_TRUE(oCapture.Failed("FindTable(rTable.Name()) == -1"));
    EXPECT_EQ(m_oDB.TableCount(), 3);
    EXPECT_EQ(&m_oDB.Table(0), &m_oMembers);
}

TEST_F(QRDBTest, CreatedTableIsEmptyAndNotRegistered)
{
    // The caller owns the new table; the database does not find it by name until it is added.
    std::unique_ptr<CTable> pTable = m_oDB.CreateTable("Extra");
    ASSERT_NE(pTable, nullptr);
    EXPECT_STREQ(pTable->Name(), "Extra");
    EXPECT_EQ(&pTable->DB(), &m_oDB);
    EXPECT_FALSE(pTable->Transient());
    EXPECT_FALSE(pTable->ReadOnly());
    EXPECT_EQ(pTable->ColumnCount(), 0);
    EXPECT_EQ(m_oDB.FindTable("Extra"), -1);
}

TEST_F(QRDBTest, ModifiedWhileAnyTableIsAndResetClearsAll)
{
    EXPECT_FALSE(m_oDB.Modified());
    m_oScratch.Add("not counted");
    EXPECT_FALSE(m_oDB.Modified()) << "a transient table is never modified";
    m_oMembers.Add("A");
    // Leaves the first table unmodified, so that Modified() has to look past it to see the change
    // in the second.
    m_oMembers.ResetModified();
    EXPECT_FALSE(m_oDB.Modified());
    m_oSubs.Add(1, 5);
    EXPECT_TRUE(m_oDB.Modified()) << "the second table alone";
    m_oDB.ResetModified();
    EXPECT_FALSE(m_oDB.Modified());
    EXPECT_EQ(m_oSubs.Row(0).Status(), CRow::EXISTING);
    m_oMembers.Row(0)[CMembers::BALANCE] = 9;
    EXPECT_TRUE(m_oDB.Modified());
    // Called only for its side effect; the image itself is dropped.
    ImageOf(m_oDB);
    EXPECT_FALSE(m_oDB.Modified()) << "writing leaves no table modified";
}

TEST_F(QRDBTest, DumpListsEveryTableOneAfterAnother)
{
    Fill();
    const std::string strDump = DumpOf(m_oDB);
    EXPECT_EQ(strDump, DumpOf(m_oMembers) + DumpOf(m_oSubs) + DumpOf(m_oScratch));
    EXPECT_NE(DumpOf(m_oScratch).find("scratch"), std::string::npos) << "a transient table is listed too";
}

TEST_F(QRDBTest, ImageIsTheTableImagesInOrderAndReadsBack)
{
    Fill();
    // 1 is the row's position, not its ID, which is 2. Members 1 and 3 remain, so the image has a
    // gap in its IDs.
    m_oMembers.DeleteRow(1);   // B, who has no subscription
    const std::string strImage = ImageOf(m_oDB);
    EXPECT_EQ(strImage, ImageOf(m_oMembers) + ImageOf(m_oSubs)) << "the transient table adds nothing";

    CopyDB oCopy;
    // Rows already in the copy must be replaced, not added to. The scratch table is emptied as
    // well, though the image holds nothing of it.
    oCopy.oMembers.Add("Z");
    oCopy.oScratch.Add("emptied by reading");
    ReadImage(oCopy.oDB, strImage);
    EXPECT_EQ(RowTexts(oCopy.oMembers), RowTexts(m_oMembers));
    EXPECT_EQ(RowTexts(oCopy.oSubs), RowTexts(m_oSubs));
    EXPECT_EQ(oCopy.oScratch.RowCount(), 0);
    EXPECT_FALSE(oCopy.oDB.Modified());
    // Numbering goes on after the IDs that were read: members 1 and 3 give 4, four subscriptions
    // give 5.
    EXPECT_EQ(oCopy.oMembers.Add("D")[CMembers::ID].GetInt(), 4);
    EXPECT_EQ(oCopy.oSubs.Add(4, 40)[CSubs::ID].GetInt(), 5);
    // TearDown sees only the fixture's database, so the copy's tables are checked here.
    for (int n = 0; n < oCopy.oDB.TableCount(); ++n)
        ExpectSound(oCopy.oDB.Table(n));
}

TEST_F(QRDBTest, BrokenForeignKeyIsReportedAndStillLoaded)
{
    SKIP_WITHOUT_CHECKS();
    Fill();
    // Members without C, whom a subscription refers to.
    CQRDB oOtherDB;
    CMembers oTwoMembers(oOtherDB);
    oTwoMembers.Add("A");
    oTwoMembers.Add("B");
    // Joining two table images makes a database image. These members have IDs 1 and 2, so
    // subscription {3, 30} finds no parent.
    const std::string strImage = ImageOf(oTwoMembers) + ImageOf(m_oSubs);

    CopyDB oCopy;
    CReportCapture oCapture;
    ReadImage(oCopy.oDB, strImage);
    EXPECT_TRUE(oCapture.Failed("pFKTable->SelectRow(nFKColumn, rRow[k]) != NULL")) << oCapture.Expressions();
    EXPECT_EQ(RowTexts(oCopy.oSubs), RowTexts(m_oSubs));
}

TEST_F(QRDBTest, JoinRepeatsAParentPerChildAndPadsAnOuterOne)
{
    Fill();
    struct Case
    {
        const char* pszName;
        int eType;
        std::vector<std::string> vCombinations;
    };
    const Case aCases[] = {
        {"inner", 0, {"A 10", "A 11", "A 12", "C 30"}},
        {"outer", CJoin::OUTER, {"A 10", "A 11", "A 12", "B -", "C 30"}},
    };
    for (const Case& c : aCases)
    {
        SCOPED_TRACE(c.pszName);
        CJoin oQuery;
        oQuery.Add(0, -1, 0, CMembers::ID);
        oQuery.Add(1, CMembers::ID, c.eType, CSubs::MEMBER);
        const CJoinedSet oSet = m_oDB.Join(oQuery);
        ASSERT_EQ(oSet.TableCount(), 2);
        const CResultSet& oParents = oSet.ResultSet(0);
        const CResultSet& oChildren = oSet.ResultSet(1);
        // The sets run in parallel: position k in both makes up one combination. A parent without
        // a child is paired with the null row of the subscriptions table, shown as "-".
        ASSERT_EQ(oChildren.Count(), oParents.Count());
        std::vector<std::string> vCombinations;
        for (int k = 0; k < oParents.Count(); ++k)
        {
            const CRow& oChild = oChildren[k];
            vCombinations.push_back(std::string(oParents[k][CMembers::CODE].GetString()) + " " +
                                    (m_oSubs.IsNullRow(oChild) ? "-" : oChild[CSubs::AMOUNT].Format().c_str()));
        }
        EXPECT_EQ(vCombinations, c.vCombinations);
        EXPECT_EQ(&oParents[0], &oParents[2]) << "the same parent row three times";
    }
}

// The bytes of a file.
std::string FileBytes(const std::string& strPath)
{
    // Binary mode keeps line-end translation from altering the bytes.
    std::ifstream oFile(strPath, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(oFile), std::istreambuf_iterator<char>());
}

TEST(LargeImageTest, HundredThousandRowsRoundTripThroughAFile)
{
    constexpr int NUM_ROWS = 100000;
    CQRDB oDB;
    CLargeMembers oMembers(oDB);
    oMembers.Fill(NUM_ROWS);
    oDB.AddTable(oMembers);
    const CTempDir oDir;
    WriteToFile(oDir.File("large.tbk"), oDB);

    CQRDB oCopyDB;
    CLargeMembers oCopy(oCopyDB);
    oCopyDB.AddTable(oCopy);
    ReadFromFile(oDir.File("large.tbk"), oCopyDB);
    ASSERT_EQ(oCopy.RowCount(), NUM_ROWS);
    EXPECT_FALSE(oCopyDB.Modified());
    WriteToFile(oDir.File("again.tbk"), oCopyDB);
    const std::string strImage = FileBytes(oDir.File("large.tbk"));
    // The bound comes to 8,000,012 bytes.
    EXPECT_GE(strImage.size(), 12u + 80u * NUM_ROWS) << "every row is at least 80 bytes";
    // Compared inside EXPECT_TRUE, so that a failure does not print both images.
    EXPECT_TRUE(FileBytes(oDir.File("again.tbk")) == strImage) << "the same rows in the same order";
    EXPECT_STREQ(oCopy.Row(NUM_ROWS - 1)[CLargeMembers::NOTES].GetString(),
                 oMembers.Row(NUM_ROWS - 1)[CLargeMembers::NOTES].GetString());
    // IDs start at 1 and positions at 0, so ID 50,000 is at row 49,999.
    EXPECT_EQ(oCopy.SelectRow(CLargeMembers::ID, CValue(NUM_ROWS / 2)), &oCopy.Row(NUM_ROWS / 2 - 1));
    EXPECT_EQ(oCopy.InsertRow(oCopy.CreateRow(), true)->operator[](CLargeMembers::ID).GetInt(), NUM_ROWS + 1);
    ExpectSound(oCopy);
}
}   // namespace
