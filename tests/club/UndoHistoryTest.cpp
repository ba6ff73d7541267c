// The steps of an open club: named, taken back and made again in turn, a
// new step letting the undone go, a command inside another joining its
// step, a change outside any step voiding them, and the limits on their
// number and on the bytes they keep, with what was let go said once.
#include "app/club/ClubCheck.h"
#include "app/club/TBKDB.h"
#include "app/club/UndoHistory.h"
#include "quire/Field.h"
#include "quire/Row.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
class UndoHistoryTest : public testing::Test
{
protected:
    void TearDown() override
    {
        const CStrArray vFaults = CClubCheck(m_oDB).Faults();
        for (int n = 0; n < vFaults.Size(); ++n)
            ADD_FAILURE() << vFaults[n].c_str();
    }

    // A referee added, as one step of the history.
    void AddReferee(CUndoHistory& rHistory, const char* pszSurname)
    {
        rHistory.Begin("Add");
        rHistory.Name(CString("Add Referee ") + pszSurname);
        Referee(pszSurname);
        rHistory.End();
    }
    void Referee(const char* pszSurname)
    {
        std::unique_ptr<CRow> pRow = m_oDB.m_oReferees.CreateRow();
        (*pRow)[CReferees::SURNAME] = pszSurname;
        m_oDB.m_oReferees.InsertRow(std::move(pRow), true);
    }
    std::string Names() const
    {
        std::string strNames;
        for (int n = 0; n < m_oDB.m_oReferees.RowCount(); ++n)
            strNames += std::string(m_oDB.m_oReferees.Row(n)[CReferees::SURNAME].GetString()) + " ";
        return strNames;
    }

    CTBKDB m_oDB;
};

TEST_F(UndoHistoryTest, StepsGoBackAndForwardByName)
{
    CUndoHistory oHistory(m_oDB);
    EXPECT_FALSE(oHistory.CanUndo());
    EXPECT_EQ(oHistory.UndoName(), "");
    AddReferee(oHistory, "Ames");
    AddReferee(oHistory, "Bell");
    EXPECT_EQ(Names(), "Ames Bell ");
    EXPECT_EQ(oHistory.UndoName(), "Add Referee Bell");
    ASSERT_TRUE(oHistory.Undo());
    EXPECT_EQ(Names(), "Ames ");
    EXPECT_EQ(oHistory.UndoName(), "Add Referee Ames");
    EXPECT_EQ(oHistory.RedoName(), "Add Referee Bell");
    ASSERT_TRUE(oHistory.Undo());
    EXPECT_FALSE(oHistory.Undo());
    EXPECT_EQ(Names(), "");
    EXPECT_FALSE(m_oDB.Modified());
    ASSERT_TRUE(oHistory.Redo());
    EXPECT_EQ(Names(), "Ames ");
    // A new step: the one taken back can no longer be made again.
    AddReferee(oHistory, "Cole");
    EXPECT_FALSE(oHistory.CanRedo());
    EXPECT_EQ(oHistory.DoneCount(), 2);
    EXPECT_EQ(Names(), "Ames Cole ");
}

// A step that changes nothing is none; a command run inside another
// belongs to its step, which takes the outer name.
TEST_F(UndoHistoryTest, EmptyStepsAreNoneAndInnerCommandsJoinTheOuterStep)
{
    CUndoHistory oHistory(m_oDB);
    oHistory.Begin("Print");
    EXPECT_FALSE(oHistory.End());
    EXPECT_FALSE(oHistory.CanUndo());
    oHistory.Begin("Outer");
    Referee("Ames");
    oHistory.Begin("Inner");
    EXPECT_FALSE(oHistory.CanUndo());
    Referee("Bell");
    EXPECT_FALSE(oHistory.End());
    oHistory.Name("Add Two Referees");
    EXPECT_TRUE(oHistory.End());
    EXPECT_EQ(oHistory.DoneCount(), 1);
    EXPECT_EQ(oHistory.UndoName(), "Add Two Referees");
    ASSERT_TRUE(oHistory.Undo());
    EXPECT_EQ(Names(), "");
}

// The rows a list selects after Undo or Redo are those of the step just
// taken, while the club is as it left them.
TEST_F(UndoHistoryTest, TheRowsShownAreTheLastStepTakensWhileTheyFit)
{
    CUndoHistory oHistory(m_oDB);
    AddReferee(oHistory, "Ames");
    const CRow* pAmes = &m_oDB.m_oReferees.Row(0);
    oHistory.Begin("Delete");
    m_oDB.m_oReferees.DeleteRow(0);
    oHistory.End();
    EXPECT_TRUE(oHistory.RowsShown().empty()) << "before any Undo";
    ASSERT_TRUE(oHistory.Undo());
    EXPECT_EQ(oHistory.RowsShown(), std::vector<const CRow*>{pAmes});
    ASSERT_TRUE(oHistory.Undo());
    EXPECT_TRUE(oHistory.RowsShown().empty()) << "an insertion taken back brings in nothing";
    ASSERT_TRUE(oHistory.Redo());
    EXPECT_EQ(oHistory.RowsShown(), std::vector<const CRow*>{pAmes});
    AddReferee(oHistory, "Bell");
    EXPECT_TRUE(oHistory.RowsShown().empty()) << "a new step";
    ASSERT_TRUE(oHistory.Undo());
    ASSERT_EQ(oHistory.RowsShown().size(), 0u);
    ASSERT_TRUE(oHistory.Redo());
    ASSERT_EQ(oHistory.RowsShown().size(), 1u);
    Referee("Cole");
    EXPECT_TRUE(oHistory.RowsShown().empty()) << "a change outside any step";
}

// A change no step saw leaves the steps no longer fitting the club: none
// is offered, and the next step starts a history of its own.
TEST_F(UndoHistoryTest, AChangeOutsideAnyStepVoidsTheSteps)
{
    CUndoHistory oHistory(m_oDB);
    AddReferee(oHistory, "Ames");
    AddReferee(oHistory, "Bell");
    ASSERT_TRUE(oHistory.Undo());
    Referee("Cole");
    EXPECT_FALSE(oHistory.CanUndo());
    EXPECT_FALSE(oHistory.CanRedo());
    EXPECT_FALSE(oHistory.Undo());
    EXPECT_EQ(Names(), "Ames Cole ");
    AddReferee(oHistory, "Dean");
    EXPECT_EQ(oHistory.DoneCount(), 1);
    EXPECT_EQ(oHistory.UndoneCount(), 0);
    ASSERT_TRUE(oHistory.Undo());
    EXPECT_EQ(Names(), "Ames Cole ");
}

TEST_F(UndoHistoryTest, PastTheNumberOfStepsTheOldestGoAndAreSaidOnce)
{
    CUndoHistory oHistory(m_oDB, {3, CUndoHistory::DEFAULT_LIMITS.nBytes});
    for (const char* pszName : {"Ames", "Bell", "Cole", "Dean", "Eyre"})
        AddReferee(oHistory, pszName);
    EXPECT_EQ(oHistory.DoneCount(), 3);
    int nDropped = 0;
    EXPECT_EQ(oHistory.TakeDropped(nDropped), "Add Referee Bell");
    EXPECT_EQ(nDropped, 2);
    EXPECT_EQ(oHistory.TakeDropped(nDropped), "");
    EXPECT_EQ(nDropped, 0);
    while (oHistory.Undo())
        ;
    EXPECT_EQ(Names(), "Ames Bell ");
}

// The bytes the steps keep are bounded, but the newest step stays whatever
// it keeps: a mistaken Delete All of a big list can always be taken back.
TEST_F(UndoHistoryTest, PastTheBytesTheOldestGoButTheNewestStays)
{
    for (int n = 0; n < 200; ++n)
        Referee(("R" + std::to_string(n)).c_str());
    const std::string strAll = Names();
    CUndoHistory oHistory(m_oDB, {100, 4096});
    AddReferee(oHistory, "Ames");
    AddReferee(oHistory, "Bell");
    EXPECT_EQ(oHistory.DoneCount(), 2);
    EXPECT_LE(oHistory.Bytes(), 4096u);
    oHistory.Begin("Delete All Referees");
    m_oDB.m_oReferees.Truncate();
    ASSERT_TRUE(oHistory.End());
    EXPECT_GT(oHistory.Bytes(), 4096u);
    EXPECT_EQ(oHistory.DoneCount(), 1);
    int nDropped = 0;
    EXPECT_EQ(oHistory.TakeDropped(nDropped), "Add Referee Bell");
    EXPECT_EQ(nDropped, 2);
    ASSERT_TRUE(oHistory.Undo());
    EXPECT_EQ(Names(), strAll + "Ames Bell ");
}

TEST_F(UndoHistoryTest, AHistoryGoneWithAStepOpenKeepsItsChanges)
{
    {
        CUndoHistory oHistory(m_oDB);
        oHistory.Begin("Add");
        Referee("Ames");
    }
    EXPECT_FALSE(m_oDB.StepOpen());
    EXPECT_EQ(Names(), "Ames ");
}
}   // namespace
