#include "ImageTables.h"
#include "MemberTables.h"

#include "quire/ResultSet.h"
#include "quire/WhereCmp.h"
#include "quire/UndoStep.h"

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace
{
// What the tables hold and how they count it: the listing of every row in
// order, and for each table its counts, its identity counter, the keys it
// remembers deleting and every row's own state and modified fields.
std::string StateOf(const CQRDB& rDB)
{
    std::string strState = DumpOf(rDB);
    for (int n = 0; n < rDB.TableCount(); ++n)
    {
        const CTable& rTable = rDB.Table(n);
        strState += std::string(rTable.Name()) + " inserts " + std::to_string(rTable.Inserts()) + " updates " +
                    std::to_string(rTable.Updates()) + " deletes " + std::to_string(rTable.Deletes()) + " identity " +
                    std::to_string(rTable.IdentityValue()) + " keys " + std::to_string(rTable.DeletedKeyCount()) +
                    "\n";
        for (int i = 0; i < rTable.RowCount(); ++i)
        {
            strState += " " + std::to_string(rTable.Row(i).Status()) + ":";
            for (int k = 0; k < rTable.ColumnCount(); ++k)
                strState += rTable.Row(i)[k].Modified() ? "m" : "-";
        }
        strState += "\n";
    }
    return strState;
}

// Members A to E, A with three subscriptions and C with one, and a
// transient scratch table, registered; a saved start (nothing counted),
// with one member deleted and one changed since, so that the counts a
// step starts from are not all zero.
class UndoStepTest : public testing::Test
{
protected:
    void SetUp() override
    {
        m_oDB.AddTable(m_oMembers);
        m_oDB.AddTable(m_oSubs);
        m_oDB.AddTable(m_oScratch);
        for (const char* pszCode : {"A", "B", "C", "D", "E", "F"})
            m_oMembers.Add(pszCode, "First", "Last", 100);
        const int aSubs[][2] = {{1, 10}, {3, 30}, {1, 11}, {1, 12}};   // member, amount
        for (const auto& aSub : aSubs)
            m_oSubs.Add(aSub[0], aSub[1]);
        m_oScratch.Add("scratch");
        ImageOf(m_oDB);   // saved
        m_oMembers.DeleteRow(*Member("F"));
        (*Member("E"))[CMembers::BALANCE] = 50;
    }

    void TearDown() override
    {
        for (int n = 0; n < m_oDB.TableCount(); ++n)
            ExpectSound(m_oDB.Table(n));
    }

    CRow* Member(const char* pszCode) const { return m_oMembers.SelectRow(CMembers::CODE, CValue(pszCode)); }

    // The changes fChange makes, as one step.
    std::unique_ptr<CUndoStep> Step(const std::function<void()>& fChange)
    {
        m_oDB.BeginStep();
        fChange();
        return m_oDB.EndStep();
    }

    CQRDB m_oDB;
    CMembers m_oMembers{m_oDB};
    CSubs m_oSubs{m_oDB, m_oMembers};
    CTotals m_oScratch{m_oDB, "Scratch", CTable::TRANSIENT};
};

struct Change
{
    const char* pszName;
    std::function<void(UndoStepTest&, CMembers&, CSubs&)> fChange;
};

class UndoStepChangeTest : public UndoStepTest, public testing::WithParamInterface<Change>
{
};

// Every kind of change a command makes, alone and together.
const Change s_aChanges[] = {
    {"InsertOne", [](UndoStepTest&, CMembers& rMembers, CSubs&) { rMembers.Add("G", "Gil"); }},
    {"InsertWithLines",
     [](UndoStepTest&, CMembers& rMembers, CSubs& rSubs) {
         const int iNew = rMembers.Add("G", "Gil")[CMembers::ID].GetInt();
         rSubs.Add(iNew, 5);
         rSubs.Add(iNew, 6);
     }},
    {"UpdateTextsNumbersAndNulls",
     [](UndoStepTest&, CMembers& rMembers, CSubs&) {
         CRow& rRow = *rMembers.SelectRow(CMembers::CODE, CValue("B"));
         rRow[CMembers::FIRST] = "A much longer first name here";
         rRow[CMembers::LAST] = null;
         rRow[CMembers::BALANCE] = -250;
         rRow[CMembers::RATING] = 4.5;
         rRow[CMembers::ACTIVE] = true;
         rRow[CMembers::NOTE] = 7;
     }},
    {"UpdateTwiceAndAnotherRow",
     [](UndoStepTest&, CMembers& rMembers, CSubs& rSubs) {
         CRow& rRow = *rMembers.SelectRow(CMembers::CODE, CValue("C"));
         rRow[CMembers::FIRST] = "One";
         rRow[CMembers::FIRST] = "Two";
         rSubs.Row(1)[CSubs::AMOUNT] = 31;
     }},
    {"DeleteWithLines",
     [](UndoStepTest&, CMembers& rMembers, CSubs& rSubs) {
         CRow& rMember = *rMembers.SelectRow(CMembers::CODE, CValue("A"));
         rSubs.DeleteRows(rSubs.Select(CWhereCmp(CSubs::MEMBER, CWhereCmp::EQUALS, rMember[CMembers::ID].GetValue())));
         rMembers.DeleteRow(rMember);
     }},
    {"DeleteScatteredThenInsert",
     [](UndoStepTest&, CMembers& rMembers, CSubs&) {
         rMembers.DeleteRow(*rMembers.SelectRow(CMembers::CODE, CValue("D")));
         rMembers.DeleteRow(*rMembers.SelectRow(CMembers::CODE, CValue("B")));
         rMembers.Add("H", "Hal");
         rMembers.DeleteRow(2);   // E
         rMembers.Add("I", "Ida");
     }},
    {"ChangeThenDelete",
     [](UndoStepTest&, CMembers& rMembers, CSubs&) {
         CRow& rRow = *rMembers.SelectRow(CMembers::CODE, CValue("E"));
         rRow[CMembers::LAST] = "Changed first";
         rMembers.DeleteRow(rRow);
     }},
    {"InsertChangeAndDeleteTheNewRow",
     [](UndoStepTest&, CMembers& rMembers, CSubs&) {
         CRow& rNew = rMembers.Add("G", "Gil");
         rNew[CMembers::BALANCE] = 3;
         rMembers.Add("H", "Hal");
         rMembers.DeleteRow(rNew);
     }},
    {"TruncateAndMarkModified",
     [](UndoStepTest&, CMembers&, CSubs& rSubs) {
         rSubs.Truncate();
         rSubs.SetModified(true);
     }},
    {"ReadAnotherImage",
     [](UndoStepTest&, CMembers&, CSubs& rSubs) {
         CQRDB oOtherDB;
         CMembers oMembers(oOtherDB);
         oMembers.Add("A");
         oMembers.Add("C");
         CSubs oOther(oOtherDB, oMembers);
         oOther.Add(1, 70);
         oOther.Add(2, 80);
         oOther.Add(2, 90);
         ReadImage(rSubs, ImageOf(oOther));
         rSubs.RaiseIdentity(20);
         rSubs.SetModified(true);
     }},
    // A list read over the table: rows paired by key keep their objects and
    // take the values read, the others go or come, all in the list's order.
    {"ReplaceRowsInTheListsOrder",
     [](UndoStepTest&, CMembers& rMembers, CSubs&) {
         CQRDB oOtherDB;
         CMembers oRead(oOtherDB);
         const auto Put = [&oRead](int iID, const char* pszCode, const char* pszFirst, int nBalance) {
             std::unique_ptr<CRow> pRow = oRead.CreateRow();
             (*pRow)[CMembers::ID] = iID;
             (*pRow)[CMembers::CODE] = pszCode;
             (*pRow)[CMembers::FIRST] = pszFirst;
             (*pRow)[CMembers::LAST] = "Last";
             (*pRow)[CMembers::BALANCE] = nBalance;
             ASSERT_NE(oRead.InsertKeepingIdentity(std::move(pRow), true), nullptr) << pszCode;
         };
         Put(5, "E", "First", 7);
         Put(1, "A", "First", 100);
         Put(9, "G", "Gil", 0);
         Put(3, "C", "Cy", 100);
         rMembers.ReplaceRows(oRead);
     }},
    {"EveryRowDeletedOneByOne",
     [](UndoStepTest&, CMembers& rMembers, CSubs& rSubs) {
         rSubs.Truncate();
         while (rMembers.RowCount() > 0)
             rMembers.DeleteRow(0);
     }},
    {"ManyRowsAdded",
     [](UndoStepTest&, CMembers& rMembers, CSubs& rSubs) {
         for (int n = 0; n < 2000; ++n)
         {
             const int iNew = rMembers.Add(("N" + std::to_string(n)).c_str())[CMembers::ID].GetInt();
             rSubs.Add(iNew, n);
         }
     }},
};

INSTANTIATE_TEST_SUITE_P(Changes, UndoStepChangeTest, testing::ValuesIn(s_aChanges),
                         [](const testing::TestParamInfo<Change>& rInfo) { return rInfo.param.pszName; });

// Taken back, the tables are as before, counts and all (nothing was saved
// in between); made again, as after; and again and again.
TEST_P(UndoStepChangeTest, UndoPutsBackEverythingAndRedoMakesItAgain)
{
    const std::string strBefore = StateOf(m_oDB);
    std::unique_ptr<CUndoStep> pStep = Step([this] { GetParam().fChange(*this, m_oMembers, m_oSubs); });
    ASSERT_NE(pStep, nullptr);
    const std::string strAfter = StateOf(m_oDB);
    ASSERT_NE(strAfter, strBefore);
    EXPECT_GT(pStep->Bytes(), 0u);
    for (int nRound = 0; nRound < 2; ++nRound)
    {
        SCOPED_TRACE(nRound);
        ASSERT_TRUE(pStep->Undo());
        EXPECT_EQ(StateOf(m_oDB), strBefore);
        ExpectSound(m_oMembers);
        ExpectSound(m_oSubs);
        ASSERT_TRUE(pStep->Redo());
        EXPECT_EQ(StateOf(m_oDB), strAfter);
        ExpectSound(m_oMembers);
        ExpectSound(m_oSubs);
    }
}

// After a save the step goes as ordinary changes: the tables hold what
// they held before the step, counted as changes to save; made again, the
// tables are as saved and unmodified.
TEST_P(UndoStepChangeTest, UndoAfterASaveIsCountedAndRedoReturnsToTheSave)
{
    const std::string strBefore = DumpOf(m_oDB);
    std::unique_ptr<CUndoStep> pStep = Step([this] { GetParam().fChange(*this, m_oMembers, m_oSubs); });
    ASSERT_NE(pStep, nullptr);
    ImageOf(m_oDB);   // saved
    const std::string strSaved = StateOf(m_oDB);
    ASSERT_FALSE(m_oDB.Modified());
    ASSERT_TRUE(pStep->Undo());
    EXPECT_EQ(DumpOf(m_oDB), strBefore);
    EXPECT_TRUE(m_oDB.Modified());
    ExpectSound(m_oMembers);
    ExpectSound(m_oSubs);
    ASSERT_TRUE(pStep->Redo());
    EXPECT_EQ(StateOf(m_oDB), strSaved);
    EXPECT_FALSE(m_oDB.Modified());
}

TEST_F(UndoStepTest, ATakenBackInsertionCountsNothingAndItsIdentityIsIssuedAgain)
{
    const int nInserts = m_oMembers.Inserts();
    const int nKeys = m_oMembers.DeletedKeyCount();
    std::unique_ptr<CUndoStep> pStep = Step([this] { m_oMembers.Add("G"); });
    const int iIssued = (*Member("G"))[CMembers::ID].GetInt();
    ASSERT_TRUE(pStep->Undo());
    EXPECT_EQ(m_oMembers.Inserts(), nInserts);
    EXPECT_EQ(m_oMembers.DeletedKeyCount(), nKeys);
    pStep.reset();
    EXPECT_EQ(m_oMembers.Add("H")[CMembers::ID].GetInt(), iIssued);
}

TEST_F(UndoStepTest, AfterASaveATakenBackInsertionIsADeletionAndItsIdentityIsNotIssuedAgain)
{
    std::unique_ptr<CUndoStep> pStep = Step([this] { m_oMembers.Add("G"); });
    const int iIssued = (*Member("G"))[CMembers::ID].GetInt();
    ImageOf(m_oDB);
    ASSERT_TRUE(pStep->Undo());
    EXPECT_EQ(m_oMembers.Deletes(), 1);
    EXPECT_EQ(m_oMembers.DeletedKeyCount(), 1);
    EXPECT_EQ(m_oMembers.Inserts(), 0);
    EXPECT_GT(m_oMembers.Add("H")[CMembers::ID].GetInt(), iIssued);
}

// An update taken back before a save leaves the row as it was, uncounted;
// after a save the values it restores are counted changes of the row.
TEST_F(UndoStepTest, ATakenBackUpdateRestoresTheRowsStateOrCountsItAfterASave)
{
    CRow& rRow = *Member("B");
    std::unique_ptr<CUndoStep> pStep = Step([&rRow] { rRow[CMembers::BALANCE] = 1; });
    ASSERT_TRUE(rRow.Updated());
    ASSERT_TRUE(pStep->Undo());
    EXPECT_FALSE(rRow.Updated());
    EXPECT_FALSE(rRow[CMembers::BALANCE].Modified());
    ASSERT_TRUE(pStep->Redo());
    ImageOf(m_oDB);
    rRow.ResetModified();
    ASSERT_TRUE(pStep->Undo());
    EXPECT_EQ(rRow[CMembers::BALANCE].GetInt(), 100);
    EXPECT_TRUE(rRow.Updated());
    EXPECT_TRUE(rRow[CMembers::BALANCE].Modified());
    EXPECT_FALSE(rRow[CMembers::FIRST].Modified());
    EXPECT_EQ(m_oMembers.Updates(), 1);
}

// Steps go back in the order they were made and forward again.
TEST_F(UndoStepTest, StepsGoBackAndForwardInTurn)
{
    std::vector<std::string> vStates = {StateOf(m_oDB)};
    std::vector<std::unique_ptr<CUndoStep>> vSteps;
    vSteps.push_back(Step([this] { m_oMembers.Add("G"); }));
    vStates.push_back(StateOf(m_oDB));
    vSteps.push_back(Step([this] { (*Member("G"))[CMembers::FIRST] = "Gil"; }));
    vStates.push_back(StateOf(m_oDB));
    vSteps.push_back(Step([this] { m_oSubs.Add((*Member("G"))[CMembers::ID].GetInt(), 9); }));
    vStates.push_back(StateOf(m_oDB));
    vSteps.push_back(Step([this] {
        m_oSubs.DeleteRow(m_oSubs.RowCount() - 1);
        m_oMembers.DeleteRow(*Member("G"));
    }));
    vStates.push_back(StateOf(m_oDB));
    for (size_t n = vSteps.size(); n-- > 0;)
    {
        ASSERT_TRUE(vSteps[n]->Undo()) << n;
        EXPECT_EQ(StateOf(m_oDB), vStates[n]) << n;
    }
    for (size_t n = 0; n < vSteps.size(); ++n)
    {
        ASSERT_TRUE(vSteps[n]->Redo()) << n;
        EXPECT_EQ(StateOf(m_oDB), vStates[n + 1]) << n;
    }
}

// A step shows the rows it brought into the tables or changed, each once:
// after Undo the rows it had removed, after Redo the rows it added, and the
// rows it changed either way; never a row out of its table.
TEST_F(UndoStepTest, TheRowsShownAreTheOnesTheStepBroughtInOrChanged)
{
    CRow* pB = Member("B");
    CRow* pC = Member("C");
    CRow* pSub = &m_oSubs.Row(0);   // A's first subscription
    CRow* pG = nullptr;
    std::unique_ptr<CUndoStep> pStep = Step([&] {
        m_oMembers.DeleteRow(*pB);
        m_oSubs.DeleteRow(*pSub);
        (*pC)[CMembers::FIRST] = "Cy";
        (*pC)[CMembers::LAST] = "Cole";
        pG = &m_oMembers.Add("G");
    });
    using Rows = std::multiset<const CRow*>;
    const auto Shown = [&pStep] {
        const std::vector<const CRow*> vRows = pStep->RowsShown();
        return Rows(vRows.begin(), vRows.end());
    };
    EXPECT_EQ(Shown(), (Rows{pG, pC}));
    ASSERT_TRUE(pStep->Undo());
    EXPECT_EQ(Shown(), (Rows{pB, pSub, pC}));
    ASSERT_TRUE(pStep->Redo());
    EXPECT_EQ(Shown(), (Rows{pG, pC}));
}

TEST_F(UndoStepTest, AStepThatChangesNothingIsNoneAndLeavesTheCountsAsTheyWere)
{
    const std::string strBefore = StateOf(m_oDB);
    const struct
    {
        const char* pszName;
        std::function<void()> fChange;
    } aCases[] = {
        {"nothing", [] {}},
        {"a value changed and changed back",
         [this] {
             (*Member("B"))[CMembers::LAST] = "Other";
             (*Member("B"))[CMembers::LAST] = "Last";
         }},
        {"a row added and deleted", [this] { m_oMembers.DeleteRow(m_oMembers.Add("G")); }},
        {"marked modified", [this] { m_oSubs.SetModified(true); }},
    };
    for (const auto& rCase : aCases)
    {
        SCOPED_TRACE(rCase.pszName);
        EXPECT_EQ(Step(rCase.fChange), nullptr);
        EXPECT_EQ(StateOf(m_oDB), strBefore);
    }
    // A transient table is no part of any step.
    EXPECT_EQ(Step([this] { m_oScratch.Add("more"); }), nullptr);
    EXPECT_EQ(m_oScratch.RowCount(), 2);
}

// Written out, the rows' own states are reset (each image leaves its row
// unchanged since the save), which no step puts back: what the step does
// is no step, and the counts stay as the write left them.
TEST_F(UndoStepTest, AListWrittenOutInAStepIsNoStep)
{
    const std::string strListing = DumpOf(m_oDB);
    EXPECT_EQ(Step([this] {
                  ImageOf(m_oMembers);
                  m_oMembers.SetModified(true);
              }),
              nullptr);
    EXPECT_EQ(DumpOf(m_oDB), strListing);
    EXPECT_TRUE(m_oMembers.Modified());
}

// A change no step saw leaves the tables where a step does not fit them:
// the step refuses and changes nothing.
TEST_F(UndoStepTest, AStepRefusesTablesChangedBehindItsBack)
{
    std::unique_ptr<CUndoStep> pStep = Step([this] {
        m_oMembers.Add("G");
        m_oSubs.Add(1, 99);
    });
    m_oMembers.Add("H");
    const std::string strNow = StateOf(m_oDB);
    EXPECT_FALSE(pStep->Undo());
    EXPECT_EQ(StateOf(m_oDB), strNow);
    EXPECT_TRUE(pStep->Done());
}

TEST_F(UndoStepTest, OnlyTheDatabasesOwnTablesAreRecorded)
{
    CMembers oLoose(m_oDB);   // made for the database, in no registry
    oLoose.Add("X");
    m_oDB.BeginStep();
    oLoose.Add("Y");
    oLoose.DeleteRow(0);
    EXPECT_EQ(m_oDB.EndStep(), nullptr);
    EXPECT_EQ(oLoose.RowCount(), 1);
}

// A database that goes while it records lets the step go first.
TEST(UndoStepEndTest, ADatabaseGoneWithAStepOpenLeavesNothingBehind)
{
    auto pDB = std::make_unique<CQRDB>();
    auto pMembers = std::make_unique<CMembers>(*pDB);
    pDB->AddTable(*pMembers);
    pMembers->Add("A");
    pDB->BeginStep();
    pMembers->Add("B");
    pMembers->DeleteRow(0);
    pMembers.reset();
    EXPECT_FALSE(pDB->StepOpen());
    pDB.reset();
}
}   // namespace
