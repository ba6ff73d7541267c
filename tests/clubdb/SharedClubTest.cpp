// A club shared through SQLite and PostgreSQL by two officers, each with a
// program (here a connection and a club) of their own: different records
// saved by both are both kept; the same record refuses the second save whole,
// naming it, with nothing lost, and a reload lets the save through; rows
// added at once get distinct identities, their references following; a
// delete meets an update; a save cut off half-way leaves the database as it
// was and the club as it was edited; what others saved comes in on a
// refresh; money both changed adds up.
#include "app/clubdb/SharedClub.h"

#include "app/club/ClubEditor.h"
#include "app/club/TBKDB.h"
#include "app/clubdb/ClubConflicts.h"
#include "club/ClubTestData.h"
#include "quire/Field.h"
#include "quire/Row.h"
#include "quire/SQLCursor.h"
#include "quire/SQLException.h"
#include "quire/SQLSource.h"
#include "quire/sql/postgres/PostgresSource.h"
#include "support/BytesWritten.h"
#include "support/FailingSource.h"
#include "support/SQLTestDatabase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace
{
// One officer: a program of their own with the club open from the database.
struct COfficer
{
    explicit COfficer(std::unique_ptr<CSQLSource> pSource) : m_oShared(std::move(pSource)) { m_oShared.Open(); }
    // Over a connection the test keeps.
    explicit COfficer(CSQLSource& rSource) : m_oShared(rSource) { m_oShared.Open(); }

    CRow& Member(const char* pszSurname) const
    {
        for (int n = 0; n < Club().m_oMembers.RowCount(); ++n)
            if (std::strcmp(Club().m_oMembers.Row(n)[CMembers::SURNAME].GetString(), pszSurname) == 0)
                return Club().m_oMembers.Row(n);
        ADD_FAILURE() << "no member " << pszSurname;
        return Club().m_oMembers.NullRow();
    }
    const char* Phone(const char* pszSurname) const { return Member(pszSurname)[CMembers::STD_PHONE].GetString(); }

    CTBKDB& Club() const { return *m_oShared.Club(); }

    // A save another officer's change refuses: the records it names (none
    // after a failure when it went through).
    CClubConflicts RefusedSave()
    {
        try
        {
            m_oShared.Save();
            ADD_FAILURE() << "the save went through";
        }
        catch (const CClubConflictException& e)
        {
            return e.Conflicts();
        }
        return CClubConflicts();
    }

    CSharedClub m_oShared;   // the connection, the club and its versions
};

class CSharedClubTest : public testing::TestWithParam<EBackend>
{
protected:
    CSharedClubTest() : m_oDatabase(GetParam()) {}

    // The club both officers open: three members, an item of subscriptions,
    // an account, a team sheet.
    void SetUp() override
    {
        if (m_oDatabase.Target().empty())
            return;
        CTBKDB oClub;
        CClubTestData oData(oClub);
        CRow& rTom = oData.AddMember("Tom", "Bamford");
        CRow& rAnn = oData.AddMember("Ann", "Ashworth");
        oData.AddMember("Cid", "Crowther");
        oData.AddItem("Summer Tour", CBalSheet::FROM_LINES, 0, {{&rTom, 2500, 1000}});
        oData.AddItem("Kit", CBalSheet::FROM_LINES, 0, {{&rAnn, 1500, 0}});
        oData.AddAccount("Bank", 10000);
        oData.AddTeamSheet({&rTom, &rAnn});
        oData.AddStat(oClub.m_oMemStats, 1, 1, 2.0);
        CSharedClub::ExportCopy(oClub, *m_oDatabase.Open());
    }

    std::unique_ptr<COfficer> Officer() const { return std::make_unique<COfficer>(m_oDatabase.Open()); }

    // What a third program opening the club now reads.
    std::unique_ptr<COfficer> Fresh() const { return Officer(); }

    static void SetPhone(COfficer& rOfficer, const char* pszSurname, const char* pszPhone)
    {
        rOfficer.Member(pszSurname)[CMembers::STD_PHONE] = pszPhone;
    }

    static CRow& Item(COfficer& rOfficer, const char* pszName)
    {
        CBalSheet& rItems = rOfficer.Club().m_oBalanceSheet;
        for (int n = 0; n < rItems.RowCount(); ++n)
            if (std::strcmp(rItems.Row(n)[CBalSheet::NAME].GetString(), pszName) == 0)
                return rItems.Row(n);
        ADD_FAILURE() << "no item " << pszName;
        return rItems.NullRow();
    }

    static CRow& AddMember(COfficer& rOfficer, const char* pszForename, const char* pszSurname)
    {
        return CClubTestData(rOfficer.Club()).AddMember(pszForename, pszSurname);
    }

    CSQLTestDatabase m_oDatabase;
};

TEST_P(CSharedClubTest, DifferentRecordsChangedByTwoAreBothKept)
{
    SKIP_WITHOUT(m_oDatabase);
    auto pSecretary = Officer();
    auto pTreasurer = Officer();
    SetPhone(*pSecretary, "Bamford", "01632 960001");
    SetPhone(*pTreasurer, "Ashworth", "01632 960002");
    pSecretary->m_oShared.Save();
    pTreasurer->m_oShared.Save();
    EXPECT_FALSE(pTreasurer->Club().Modified());
    // The second saver brought the first one's change in on the way.
    EXPECT_STREQ(pTreasurer->Phone("Bamford"), "01632 960001");

    auto pFresh = Fresh();
    EXPECT_STREQ(pFresh->Phone("Bamford"), "01632 960001");
    EXPECT_STREQ(pFresh->Phone("Ashworth"), "01632 960002");
    EXPECT_EQ(DumpOf(pFresh->Club()), DumpOf(pTreasurer->Club()));
    ExpectSound(pFresh->Club());
}

TEST_P(CSharedClubTest, TheSameRecordRefusesTheSecondSaveWholeNamingItAndAReloadLetsItThrough)
{
    SKIP_WITHOUT(m_oDatabase);
    auto pSecretary = Officer();
    auto pTreasurer = Officer();
    SetPhone(*pSecretary, "Bamford", "01632 960001");
    SetPhone(*pTreasurer, "Bamford", "07700 900999");
    SetPhone(*pTreasurer, "Crowther", "07700 900123");   // another change of the treasurer's
    pSecretary->m_oShared.Save();
    const std::string strBefore = DumpOf(Fresh()->Club());

    const CClubConflicts oConflicts = pTreasurer->RefusedSave();
    EXPECT_STREQ(oConflicts.Text(), "The member Bamford, Tom was changed by someone else since you opened the club.");
    ASSERT_EQ(oConflicts.Count(), 1);
    // Refused whole: the treasurer's other change is not in the database...
    EXPECT_EQ(DumpOf(Fresh()->Club()), strBefore);
    // ...and nothing of it is lost in the treasurer's program.
    EXPECT_TRUE(pTreasurer->Club().Modified());
    EXPECT_STREQ(pTreasurer->Phone("Bamford"), "07700 900999");
    EXPECT_STREQ(pTreasurer->Phone("Crowther"), "07700 900123");

    // The record is taken back from the database, the other change kept.
    EXPECT_TRUE(pTreasurer->m_oShared.Reload(oConflicts).Empty());
    EXPECT_STREQ(pTreasurer->Phone("Bamford"), "01632 960001");
    EXPECT_STREQ(pTreasurer->Phone("Crowther"), "07700 900123");
    pTreasurer->m_oShared.Save();

    auto pFresh = Fresh();
    EXPECT_STREQ(pFresh->Phone("Bamford"), "01632 960001");
    EXPECT_STREQ(pFresh->Phone("Crowther"), "07700 900123");
    ExpectSound(pFresh->Club());
}

// Both officers add a member at once: each program gives its new member the
// next key it knows of, and the database's keys make them distinct; the
// team sheet, subscription line and statistic of the second saver's new
// member follow it to its key.
TEST_P(CSharedClubTest, RowsAddedAtOnceGetDistinctIdentitiesAndTheirReferencesFollow)
{
    SKIP_WITHOUT(m_oDatabase);
    auto pSecretary = Officer();
    auto pTreasurer = Officer();
    const int iProvisional = AddMember(*pSecretary, "Dan", "Dyson")[CMembers::ID].GetInt();
    CRow& rEve = AddMember(*pTreasurer, "Eve", "Ellis");
    EXPECT_EQ(rEve[CMembers::ID].GetInt(), iProvisional);   // the same key in both programs, for now
    CClubTestData oData(pTreasurer->Club());
    oData.AddTeamSheet({&rEve});
    oData.AddItem("Presentation Night", CBalSheet::FROM_LINES, 0, {{&rEve, 1200, 600}});
    oData.AddStat(pTreasurer->Club().m_oMemStats, iProvisional, 3, 1.0);
    pSecretary->m_oShared.Save();
    pTreasurer->m_oShared.Save();

    auto pFresh = Fresh();
    const int iDan = pFresh->Member("Dyson")[CMembers::ID].GetInt();
    const int iEve = pFresh->Member("Ellis")[CMembers::ID].GetInt();
    EXPECT_EQ(iDan, iProvisional);
    EXPECT_NE(iEve, iDan);
    EXPECT_EQ(pTreasurer->Member("Ellis")[CMembers::ID].GetInt(), iEve);
    const CTBKDB& rClub = pFresh->Club();
    const CRow& rSheet = rClub.m_oTeamSels.Row(rClub.m_oTeamSels.RowCount() - 1);
    EXPECT_EQ(rSheet[CTeamSels::FIRST_PLACE].GetInt(), iEve);
    const CRow& rLine = rClub.m_oSubs.Row(rClub.m_oSubs.RowCount() - 1);
    EXPECT_EQ(rLine[CSubs::MEMBER_ID].GetInt(), iEve);
    const CRow& rStat = rClub.m_oMemStats.Row(rClub.m_oMemStats.RowCount() - 1);
    EXPECT_EQ(rStat[CStats::OWNER_ID].GetInt(), iEve);
    EXPECT_EQ(pFresh->Member("Ellis")[CMembers::BALANCE].GetInt(), -600);
    ExpectSound(rClub);
    // The database's own counter is past both keys, for whoever adds next.
    std::unique_ptr<CSQLSource> pSource = m_oDatabase.Open();
    pSource->BeginWrite();
    EXPECT_GT(CClubSchema::Issue(rClub.m_oMembers, *pSource, 1).front(), std::max(iDan, iEve));
    pSource->Rollback();
}

TEST_P(CSharedClubTest, ADeleteMeetsAnUpdate)
{
    SKIP_WITHOUT(m_oDatabase);
    struct CCase
    {
        const char* pszName;
        bool bDeleterFirst;
        const char* pszRefusal;
    };
    const CCase aCases[] = {
        {"deleted, then changed", true, "The member Crowther, Cid was deleted by someone else since you opened the club."},
        {"changed, then deleted", false,
         "The member Crowther, Cid, which you deleted, was changed by someone else since you opened the club."},
    };
    for (const CCase& rCase : aCases)
    {
        SCOPED_TRACE(rCase.pszName);
        SetUp();   // the club as it began
        auto pSecretary = Officer();
        auto pTreasurer = Officer();
        CClubEditor(pSecretary->Club()).DeleteMember(pSecretary->Member("Crowther"));
        SetPhone(*pTreasurer, "Crowther", "07700 900555");
        COfficer& rFirst = rCase.bDeleterFirst ? *pSecretary : *pTreasurer;
        COfficer& rSecond = rCase.bDeleterFirst ? *pTreasurer : *pSecretary;
        rFirst.m_oShared.Save();
        const CClubConflicts oConflicts = rSecond.RefusedSave();
        EXPECT_STREQ(oConflicts.Text(), rCase.pszRefusal);
        // Taking the database's side gives the first saver's result.
        EXPECT_TRUE(rSecond.m_oShared.Reload(oConflicts).Empty());
        rSecond.m_oShared.Save();
        auto pFresh = Fresh();
        EXPECT_EQ(DumpOf(pFresh->Club()), DumpOf(rSecond.Club()));
        EXPECT_EQ(DumpOf(pFresh->Club()), DumpOf(rFirst.Club()));
        ExpectSound(pFresh->Club());
    }
}

// The connection lost (PostgreSQL: the server ends it; SQLite: the disk
// refuses) after part of the save was written: the database is as it was,
// the club keeps every change, and a save on a new connection writes them.
TEST_P(CSharedClubTest, ASaveCutOffHalfWayLeavesTheDatabaseAsItWasAndTheClubChanged)
{
    SKIP_WITHOUT(m_oDatabase);
    const std::string strBefore = DumpOf(Fresh()->Club());
    std::unique_ptr<CSQLSource> pReal = m_oDatabase.Open();
    std::function<void()> fnCut;
    if (GetParam() == EBackend::POSTGRES)
    {
        std::string strPid;
        {
            std::unique_ptr<CSQLCursor> pCursor = pReal->ExecQuery("SELECT pg_backend_pid()");
            int64_t nPid = 0;
            ASSERT_TRUE(pCursor->Fetch() && pCursor->GetInteger(0, nPid));
            strPid = std::to_string(nPid);
        }
        fnCut = [this, strPid] {
            m_oDatabase.Open()->ExecQuery(("SELECT pg_terminate_backend(" + strPid + ")").c_str());
        };
    }
    CFailingSource oFailing(*pReal, 3, fnCut);
    COfficer oOfficer(oFailing);
    SetPhone(oOfficer, "Bamford", "01632 960001");
    SetPhone(oOfficer, "Ashworth", "01632 960002");
    AddMember(oOfficer, "Dan", "Dyson");
    const std::string strEdited = DumpOf(oOfficer.Club());
    EXPECT_THROW(oOfficer.m_oShared.Save(), CSQLException);
    EXPECT_TRUE(oFailing.Failed());
    EXPECT_EQ(DumpOf(Fresh()->Club()), strBefore);
    EXPECT_TRUE(oOfficer.Club().Modified());
    EXPECT_EQ(DumpOf(oOfficer.Club()), strEdited);
    ExpectSound(oOfficer.Club());
}

TEST_P(CSharedClubTest, ARefreshBringsInWhatOthersSavedAndLeavesTheClubUnchanged)
{
    SKIP_WITHOUT(m_oDatabase);
    auto pSecretary = Officer();
    auto pTreasurer = Officer();
    SetPhone(*pSecretary, "Bamford", "01632 960001");
    AddMember(*pSecretary, "Dan", "Dyson");
    CClubEditor(pSecretary->Club()).DeleteMember(pSecretary->Member("Crowther"));
    pSecretary->m_oShared.Save();
    EXPECT_TRUE(pTreasurer->m_oShared.Refresh().Empty());
    EXPECT_FALSE(pTreasurer->Club().Modified());
    EXPECT_EQ(DumpOf(pTreasurer->Club()), DumpOf(pSecretary->Club()));
    ExpectSound(pTreasurer->Club());
    // A change of the treasurer's own to a record saved since is kept and named.
    SetPhone(*pTreasurer, "Ashworth", "07700 900111");
    SetPhone(*pSecretary, "Ashworth", "01632 960111");
    pSecretary->m_oShared.Save();
    const CClubConflicts oConflicts = pTreasurer->m_oShared.Refresh();
    ASSERT_EQ(oConflicts.Count(), 1);
    EXPECT_STREQ(oConflicts.Texts()[0], "The member Ashworth, Ann was changed by someone else since you opened the club.");
    EXPECT_STREQ(pTreasurer->Phone("Ashworth"), "07700 900111");
}

// Money both officers changed on different items: each item's lines are its
// own, and the TOTAL row and the balances, worked out from the rows, add up
// to both; a payment both changed on the same item is a conflict of its lines.
TEST_P(CSharedClubTest, MoneyChangedOnDifferentItemsAddsUpAndOnTheSameItemConflicts)
{
    SKIP_WITHOUT(m_oDatabase);
    auto pSecretary = Officer();
    auto pTreasurer = Officer();
    CClubTestData(pSecretary->Club()).AddItem("Raffle", CBalSheet::FIXED_AMOUNT, 4000, {});
    CClubTestData(pTreasurer->Club()).PayTowards(Item(*pTreasurer, "Summer Tour"), pTreasurer->Member("Bamford"), 2500);
    pSecretary->m_oShared.Save();
    pTreasurer->m_oShared.Save();
    auto pFresh = Fresh();
    const CRow* pTotal = pFresh->Club().m_oBalanceSheet.TotalRow();
    ASSERT_NE(pTotal, nullptr);
    EXPECT_EQ((*pTotal)[CBalSheet::CREDIT_TOTAL].GetInt(), 4000 + 2500 + 0);
    EXPECT_EQ(pFresh->Member("Bamford")[CMembers::BALANCE].GetInt(), 0);
    EXPECT_EQ(DumpOf(pFresh->Club()), DumpOf(pTreasurer->Club()));
    ExpectSound(pFresh->Club());

    pSecretary->m_oShared.Refresh();
    CClubTestData(pSecretary->Club()).PayTowards(Item(*pSecretary, "Kit"), pSecretary->Member("Ashworth"), 100);
    CClubTestData(pTreasurer->Club()).PayTowards(Item(*pTreasurer, "Kit"), pTreasurer->Member("Ashworth"), 200);
    pTreasurer->m_oShared.Save();
    EXPECT_STREQ(pSecretary->RefusedSave().Text(),
                 "The balance-sheet item Kit was changed by someone else since you opened the club.\n"
                 "The subscription lines of the balance-sheet item Kit were changed by someone else "
                 "since you opened the club.");
    ExpectSound(pSecretary->Club());
}

// The ledger's transactions and a team sheet's formation and fixture are
// records like any other: saved by one and brought in by the other, and the
// same transaction changed by both is named by its description.
TEST_P(CSharedClubTest, TransactionsAndTeamSheetsFormationsAreSharedLikeEveryRecord)
{
    SKIP_WITHOUT(m_oDatabase);
    auto pSecretary = Officer();
    auto pTreasurer = Officer();
    CTBKDB& rClub = pSecretary->Club();
    auto pTrans = rClub.m_oAcctTrans.CreateRow();
    (*pTrans)[CAcctTrans::ACCOUNT_ID] = rClub.m_oAccounts.Row(1)[CAccounts::ID].GetInt();
    (*pTrans)[CAcctTrans::DESCRIPTION] = "Pitch hire";
    (*pTrans)[CAcctTrans::AMOUNT] = -4550;
    ASSERT_NE(rClub.m_oAcctTrans.InsertRow(std::move(pTrans), true), nullptr);
    CRow& rSheet = rClub.m_oTeamSels.Row(0);
    rSheet[CTeamSels::FORMATION] = static_cast<int>(CTeamSels::FORMATION_532);
    pSecretary->m_oShared.Save();

    EXPECT_TRUE(pTreasurer->m_oShared.Refresh().Empty());
    CTBKDB& rTheirs = pTreasurer->Club();
    ASSERT_EQ(rTheirs.m_oAcctTrans.RowCount(), 1);
    EXPECT_EQ(rTheirs.m_oAcctTrans.Row(0)[CAcctTrans::AMOUNT].GetInt(), -4550);
    EXPECT_EQ(CTeamSels::FormationOf(rTheirs.m_oTeamSels.Row(0)), CTeamSels::FORMATION_532);

    rClub.m_oAcctTrans.Row(0)[CAcctTrans::AMOUNT] = -4600;
    rTheirs.m_oAcctTrans.Row(0)[CAcctTrans::AMOUNT] = -4500;
    pSecretary->m_oShared.Save();
    EXPECT_STREQ(pTreasurer->RefusedSave().Text(),
                 "The account transaction Pitch hire was changed by someone else since you opened the club.");
    auto pFresh = Fresh();
    EXPECT_EQ(pFresh->Club().m_oAcctTrans.Row(0)[CAcctTrans::AMOUNT].GetInt(), -4600);
    ExpectSound(pFresh->Club());
}

INSTANTIATE_TEST_SUITE_P(Databases, CSharedClubTest, testing::Values(EBackend::SQLITE, EBackend::POSTGRES),
                         [](const testing::TestParamInfo<EBackend>& rInfo) { return BackendName(rInfo.param); });
}   // namespace
