// Statistics in the running program: the "Statistics" page of the record
// sheets (adding and deleting lines, kept only on OK), the statistic dialog,
// a new record's statistics under its new ID, and the statistic types
// dialog with its rules (a type in use stays; a new name shows at once).
#include "../ViewTestKit.h"

#include "app/views/lists/ViewRsc.h"
#include "app/views/sheets/SheetRsc.h"
#include "app/views/sheets/StatsPage.h"

#include <QListWidget>

namespace
{
class StatsPageTest : public ViewTest
{
protected:
    // The statistics of the member or referee (by ID), as "type:value".
    static std::vector<std::string> Stats(const CTable& rStats, int iOwnerID)
    {
        std::vector<std::string> vStats;
        for (int n = 0; n < rStats.RowCount(); ++n)
            if (rStats.Row(n)[CStats::OWNER_ID].GetInt() == iOwnerID)
                vStats.push_back(std::to_string(rStats.Row(n)[CStats::TYPE_ID].GetInt()) + ":" +
                                 rStats.Row(n)[CStats::VALUE].Format().c_str());
        return vStats;
    }
    int SmithID() { return DB().m_oMembers.Row(0)[CMembers::ID].GetInt(); }

    // Edits Ann Smith with fnSheet as the user of her sheet, on its
    // Statistics page.
    template <class F>
    void EditSmith(F fnSheet)
    {
        Show(MEMBERS_VIEW);
        Select(MEMBERS_VIEW, "Smith, Ann");
        CDialogScript::Queue([fnSheet](QWidget* hSheet) {
            ChooseTab(hSheet, "Statistics");
            fnSheet(hSheet);
        });
        m_oApp.Run(ID_VIEWCMD_EDIT);
    }
    // The statistic dialog's next run: the value typed, then OK.
    static void NextStat(const char* pszValue)
    {
        CDialogScript::Queue([pszValue](QWidget* hDialog) {
            Type(hDialog, IDC_STAT_VALUE, pszValue);
            Click(hDialog, IDOK);
        });
    }
    static QTreeWidget* StatsGrid(QWidget* hSheet) { return qobject_cast<QTreeWidget*>(Ctrl(hSheet, IDC_STATS_GRID)); }

    // Runs the statistic types dialog of the visible view with fnDialog as
    // the user, who ends it with Close.
    template <class F>
    void EditTypes(F fnDialog)
    {
        CDialogScript::Queue([fnDialog](QWidget* hDialog) {
            fnDialog(hDialog);
            Click(hDialog, IDCANCEL);
        });
        m_oApp.Run(ID_VIEWCMD_TYPES);
    }
    static QListWidget* TypeList(QWidget* hDialog) { return qobject_cast<QListWidget*>(Ctrl(hDialog, IDC_TYPES)); }
    // Clicks the type in the list as the user does.
    static void ChooseType(QWidget* hDialog, const char* pszName)
    {
        QListWidget* pList = TypeList(hDialog);
        const QList<QListWidgetItem*> vFound = pList->findItems(pszName, Qt::MatchExactly);
        ASSERT_EQ(vFound.size(), 1) << pszName;
        QTest::mouseClick(pList->viewport(), Qt::LeftButton, {}, pList->visualItemRect(vFound[0]).center());
    }
    static bool Enabled(QWidget* hDialog, int iID) { return Ctrl(hDialog, iID)->isEnabled(); }
};

TEST_F(StatsPageTest, LinesAreStoredOnlyOnOk)
{
    Open();
    const std::string strGoal = std::to_string(GOALS_TYPE) + ":2.00";
    // "Bookings" is the first type of the sorted list.
    const std::string strBooking = std::to_string(DB().m_oMemStatTypes.Row(4)[CStatTypes::ID].GetInt()) + ":3.00";
    struct Case
    {
        const char* pszName;
        bool bAdd;   // else the first line is deleted
        bool bOk;    // else the sheet is cancelled
        std::vector<std::string> vAfter;
    } aCases[] = {
        {"added, cancelled", true, false, {strGoal}},
        {"added, OK", true, true, {strGoal, strBooking}},
        {"deleted, cancelled", false, false, {strGoal, strBooking}},
        {"deleted, OK", false, true, {strBooking}},
    };
    for (const Case& c : aCases)
    {
        SCOPED_TRACE(c.pszName);
        EditSmith([&c](QWidget* hSheet) {
            if (c.bAdd)
            {
                NextStat("3");
                Click(hSheet, IDC_ADD);
            }
            else
            {
                StatsGrid(hSheet)->setCurrentItem(StatsGrid(hSheet)->topLevelItem(0));
                Click(hSheet, IDC_DELETE);
            }
            c.bOk ? PressOk(hSheet) : Cancel(hSheet);
        });
        EXPECT_EQ(Stats(DB().m_oMemStats, SmithID()), c.vAfter);
    }
}

TEST_F(StatsPageTest, UntouchedPageStoresNothing)
{
    Open();
    DB().ResetModified();
    EditSmith([](QWidget* hSheet) {
        // The line is there, with its type's name and its value.
        QTreeWidget* pGrid = StatsGrid(hSheet);
        ASSERT_EQ(pGrid->topLevelItemCount(), 1);
        EXPECT_EQ(pGrid->topLevelItem(0)->text(0).toStdString(), "06/09/09");
        EXPECT_EQ(pGrid->topLevelItem(0)->text(1).toStdString(), "Goals");
        EXPECT_EQ(pGrid->topLevelItem(0)->text(2).toStdString(), "2");   // a count
        PressOk(hSheet);
    });
    EXPECT_FALSE(DB().m_oMemStats.Modified());
    EXPECT_EQ(Stats(DB().m_oMemStats, SmithID()), (std::vector<std::string>{std::to_string(GOALS_TYPE) + ":2.00"}));
}

TEST_F(StatsPageTest, NewRecordsStatisticsCarryItsID)
{
    Open();
    Show(REFEREES_VIEW);
    EditTypes([](QWidget* hDialog) {
        EXPECT_EQ(CWnd(hDialog).Title(), "Referee Statistic Types");
        CDialogScript::Queue([](QWidget* hType) {
            Type(hType, IDC_TYPE_NAME, "Cautions");
            Click(hType, IDOK);
        });
        Click(hDialog, IDC_ADD);
        ASSERT_EQ(TypeList(hDialog)->count(), 1);
        EXPECT_EQ(TypeList(hDialog)->currentRow(), 0);
    });
    ASSERT_EQ(DB().m_oRefStatTypes.RowCount(), 1);
    const int iTypeID = DB().m_oRefStatTypes.Row(0)[CStatTypes::ID].GetInt();

    CDialogScript::Queue([](QWidget* hSheet) {
        QTest::keyClicks(Ctrl(hSheet, IDC_LAST_NAME), "Moss");
        ChooseTab(hSheet, "Statistics");
        NextStat("4");
        Click(hSheet, IDC_ADD);
        PressOk(hSheet);
    });
    m_oApp.Run(ID_VIEWCMD_ADD);
    const CRow* pMoss = nullptr;
    for (int n = 0; n < DB().m_oReferees.RowCount(); ++n)
        if (CString(DB().m_oReferees.Row(n)[CReferees::SURNAME].GetString()) == "Moss")
            pMoss = &DB().m_oReferees.Row(n);
    ASSERT_NE(pMoss, nullptr);
    const int iMossID = (*pMoss)[CReferees::ID].GetInt();
    EXPECT_NE(iMossID, 0);
    EXPECT_EQ(Stats(DB().m_oRefStats, iMossID), (std::vector<std::string>{std::to_string(iTypeID) + ":4.00"}));
    EXPECT_TRUE(Stats(DB().m_oRefStats, 0).empty());
}

TEST_F(StatsPageTest, StatisticWithoutAnyTypeIsRefused)
{
    Open();
    Show(REFEREES_VIEW);
    ASSERT_EQ(DB().m_oRefStatTypes.RowCount(), 0);
    bool bStayed = false;
    CDialogScript::Queue([&bStayed](QWidget* hSheet) {
        QTest::keyClicks(Ctrl(hSheet, IDC_LAST_NAME), "Moss");
        ChooseTab(hSheet, "Statistics");
        CDialogScript::Queue([&bStayed](QWidget* hDialog) {
            CUiScript::QueueMsgAnswer(IDOK);
            Click(hDialog, IDOK);
            bStayed = hDialog->isVisible();
            Cancel(hDialog);
        });
        Click(hSheet, IDC_ADD);
        EXPECT_EQ(StatsGrid(hSheet)->topLevelItemCount(), 0);
        PressOk(hSheet);
    });
    m_oApp.Run(ID_VIEWCMD_ADD);
    EXPECT_TRUE(bStayed);
    EXPECT_EQ(Messages(), (std::vector<std::string>{"There is no statistic type to choose.\n\nAdd "
                                                    "one with \"Statistic Types...\" first."}));
    EXPECT_EQ(DB().m_oReferees.RowCount(), 4);
    EXPECT_EQ(DB().m_oRefStats.RowCount(), 0);
}

TEST_F(StatsPageTest, TypeInUseCannotBeDeleted)
{
    Open();
    EditTypes([](QWidget* hDialog) {
        EXPECT_EQ(CWnd(hDialog).Title(), "Member Statistic Types");
        EXPECT_EQ(TypeList(hDialog)->item(0)->text().toStdString(), "Bookings");   // sorted
        ChooseType(hDialog, "Goals");
        EXPECT_TRUE(Enabled(hDialog, IDC_EDIT));
        EXPECT_FALSE(Enabled(hDialog, IDC_DELETE));
        QTest::mouseClick(Ctrl(hDialog, IDC_DELETE), Qt::LeftButton);
        EXPECT_EQ(TypeList(hDialog)->count(), 8);

        ChooseType(hDialog, "Trained");
        EXPECT_TRUE(Enabled(hDialog, IDC_DELETE));
        Click(hDialog, IDC_DELETE);
        EXPECT_EQ(TypeList(hDialog)->count(), 7);
        EXPECT_TRUE(TypeList(hDialog)->findItems("Trained", Qt::MatchExactly).isEmpty());
        // The same place stays selected: the last, as "Trained" was last.
        EXPECT_EQ(TypeList(hDialog)->currentItem()->text().toStdString(), "Substitutions");
    });
    EXPECT_NE(DB().m_oMemStatTypes.SelectRow(CStatTypes::ID, CValue(GOALS_TYPE)), nullptr);
    EXPECT_EQ(DB().m_oMemStatTypes.RowCount(), 7);
}

TEST_F(StatsPageTest, RenamedTypeShowsOnTheNextPage)
{
    Open();
    EditTypes([](QWidget* hDialog) {
        ChooseType(hDialog, "Goals");
        CDialogScript::Queue([](QWidget* hType) {
            EXPECT_EQ(CWnd(hType).Title(), "Statistic Properties");
            // A name is required.
            Type(hType, IDC_TYPE_NAME, "");
            CUiScript::QueueMsgAnswer(IDOK);
            Click(hType, IDOK);
            EXPECT_TRUE(hType->isVisible());
            Type(hType, IDC_TYPE_NAME, "Goals Scored");
            Click(hType, IDOK);
        });
        Click(hDialog, IDC_EDIT);
        EXPECT_FALSE(TypeList(hDialog)->findItems("Goals Scored", Qt::MatchExactly).isEmpty());
    });
    EXPECT_EQ(Messages(), (std::vector<std::string>{"You must provide a name."}));
    EditSmith([](QWidget* hSheet) {
        EXPECT_EQ(StatsGrid(hSheet)->topLevelItem(0)->text(1).toStdString(), "Goals Scored");
        Cancel(hSheet);
    });
}
}   // namespace

namespace
{
// The page shows a value as a count ("2", not "2.00") when every value of
// its type is whole, and with its decimals when one of them is not, even
// another member's.
TEST_F(StatsPageTest, CountsShowWithoutDecimals)
{
    Open();
    const auto StatOf = [this](int iOwner, int iType, double dValue) {
        std::unique_ptr<CRow> pStat = DB().m_oMemStats.CreateRow();
        (*pStat)[CStats::OWNER_ID] = iOwner;
        (*pStat)[CStats::TYPE_ID] = iType;
        (*pStat)[CStats::VALUE] = dValue;
        (*pStat)[CStats::DATE] = Day(13, 9, 2009);
        DB().m_oMemStats.InsertRow(std::move(pStat), true);
    };
    const int iPlayed = DB().m_oMemStatTypes.Row(0)[CStatTypes::ID].GetInt();
    int iBrown = 0;
    for (int n = 0; n < DB().m_oMembers.RowCount(); ++n)
        if (std::string(DB().m_oMembers.Row(n)[CMembers::SURNAME].GetString()) == "Brown")
            iBrown = DB().m_oMembers.Row(n)[CMembers::ID].GetInt();
    ASSERT_NE(iBrown, 0);
    StatOf(SmithID(), iPlayed, 1);
    StatOf(iBrown, GOALS_TYPE, 0.5);   // not Ann's, but a half of a goal all the same
    std::vector<std::string> vValues;
    EditSmith([&vValues](QWidget* hSheet) {
        QTreeWidget* pGrid = StatsGrid(hSheet);
        for (int n = 0; n < pGrid->topLevelItemCount(); ++n)
            vValues.push_back((pGrid->topLevelItem(n)->text(1) + "=" + pGrid->topLevelItem(n)->text(2)).toStdString());
        Cancel(hSheet);
    });
    EXPECT_EQ(vValues, (std::vector<std::string>{"Goals=2.00", "Played=1"}));
}
}   // namespace
