// The fixture sheet driven through its controls: the lists it offers, a
// stored name that is no longer in them, free texts, the picked date in
// several time zones, and texts limited to their columns.
#include "../SheetTestKit.h"

#include "app/views/sheets/FixtureDlg.h"
#include "app/views/sheets/SheetRsc.h"
#include "support/ZoneScope.h"

#include <QDateTimeEdit>

#include <cstdlib>
#include <ctime>

namespace
{
using CTexts = std::vector<std::string>;

class FixtureDlgTest : public SheetTest
{
protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        Insert(m_oDB.m_oOpponents, {{COpponents::NAME, "Rovers"}});
        Insert(m_oDB.m_oOpponents, {{COpponents::NAME, "Athletic"}});
        Insert(m_oDB.m_oReferees, {{CReferees::FORENAME, "Bob"}, {CReferees::SURNAME, "Smith"}});
        Insert(m_oDB.m_oReferees, {{CReferees::SURNAME, "Solo"}});
    }

    // Runs the sheet as the fixtures view does; a new fixture is inserted
    // after OK and returned, an edited one returned as it is.
    CRow* RunSheet(CRow* pEdited, CDialogScript::Action fnAction)
    {
        return RunRecordSheet<CFixtureDlg>(m_oDB.m_oFixtures, pEdited, std::move(fnAction));
    }

    static void Choose(QWidget* hSheet, int iID, const char* pszText)
    {
        auto* pList = CtrlAs<QComboBox>(hSheet, iID);
        const int nItem = pList->findText(QString::fromLatin1(pszText), Qt::MatchFixedString | Qt::MatchCaseSensitive);
        ASSERT_GE(nItem, 0) << pszText;
        pList->setCurrentIndex(nItem);
    }
    static std::string Value(const CRow& rRow, int nColumn) { return rRow[nColumn].GetString(); }
};

TEST_F(FixtureDlgTest, ANewFixtureIsOfferedTheClubsRefereesAndTypes)
{
    // Two in the morning of 1 July on Kiritimati, still 30 June in most of the world.
    const CZoneScope oZone("Pacific/Kiritimati", 1719748800);   // 2024-06-30 12:00 UTC
    CRow* pAdded = RunSheet(nullptr, [](QWidget* hSheet) {
        EXPECT_EQ(Items(hSheet, IDC_FIX_TYPE), (CTexts{"", "Cup", "Friendly", "League"}));
        // The club's own name first, then its opponents; the fixture's empty side last.
        EXPECT_EQ(Items(hSheet, IDC_FIX_HOME), (CTexts{"Your Club F.C.", "Athletic", "Rovers", ""}));
        EXPECT_EQ(Items(hSheet, IDC_FIX_AWAY), (CTexts{"Your Club F.C.", "Athletic", "Rovers", ""}));
        // The space stands between the names even when the forename is empty.
        EXPECT_EQ(Items(hSheet, IDC_FIX_REFEREE), (CTexts{"", " Solo", "Bob Smith"}));
        for (int iID : {IDC_FIX_TYPE, IDC_FIX_HOME, IDC_FIX_AWAY, IDC_FIX_REFEREE, IDC_FIX_RESULT})
            EXPECT_EQ(Text(hSheet, iID), "") << iID;
        Choose(hSheet, IDC_FIX_TYPE, "Cup");
        Choose(hSheet, IDC_FIX_HOME, "Rovers");
        Type(hSheet, IDC_FIX_AWAY, "Town Reserves");   // not in the list: taken as typed
        Choose(hSheet, IDC_FIX_REFEREE, "Bob Smith");
        Type(hSheet, IDC_FIX_RESULT, "2-1");
        Press(hSheet, IDOK);
    });
    ASSERT_NE(pAdded, nullptr);
    EXPECT_EQ(Value(*pAdded, CFixtures::TYPE), "Cup");
    EXPECT_EQ(Value(*pAdded, CFixtures::HOME_TEAM), "Rovers");
    EXPECT_EQ(Value(*pAdded, CFixtures::AWAY_TEAM), "Town Reserves");
    EXPECT_EQ(Value(*pAdded, CFixtures::REFEREE), "Bob Smith");
    EXPECT_EQ(Value(*pAdded, CFixtures::RESULT), "2-1");
    EXPECT_EQ((*pAdded)[CFixtures::DATE].GetTimeT(), 1719741600);   // local midnight of 1 July, 10:00 UTC
    ExpectSound();
}

TEST_F(FixtureDlgTest, AStoredNameNoLongerListedIsStillShown)
{
    // The home club was deleted; the away club renamed to a different case.
    CRow& rFixture = Insert(m_oDB.m_oFixtures, {{CFixtures::TYPE, "Testimonial"},
                                                {CFixtures::HOME_TEAM, "Old Club"},
                                                {CFixtures::AWAY_TEAM, "rovers"},
                                                {CFixtures::REFEREE, "Ann Gone"},
                                                {CFixtures::RESULT, "0-0"}});
    m_oDB.ResetModified();
    EXPECT_NE(
        RunSheet(
            &rFixture,
            [](QWidget* hSheet) {
                EXPECT_EQ(Text(hSheet, IDC_FIX_TYPE), "Testimonial");
                EXPECT_EQ(Text(hSheet, IDC_FIX_HOME), "Old Club");
                EXPECT_EQ(Items(hSheet, IDC_FIX_HOME), (CTexts{"Your Club F.C.", "Athletic", "Old Club", "Rovers"}));
                EXPECT_EQ(Text(hSheet, IDC_FIX_AWAY), "rovers");
                EXPECT_EQ(Items(hSheet, IDC_FIX_AWAY), (CTexts{"Your Club F.C.", "Athletic", "Rovers", "rovers"}));
                EXPECT_EQ(Text(hSheet, IDC_FIX_REFEREE), "Ann Gone");
                EXPECT_EQ(Text(hSheet, IDC_FIX_RESULT), "0-0");
                Press(hSheet, IDOK);
            }),
        nullptr);
    EXPECT_EQ(Value(rFixture, CFixtures::HOME_TEAM), "Old Club");
    EXPECT_EQ(Value(rFixture, CFixtures::AWAY_TEAM), "rovers");
    EXPECT_FALSE(m_oDB.Modified());   // OK with nothing changed changes nothing
}

TEST_F(FixtureDlgTest, TextsAreLimitedToTheirColumns)
{
    Insert(m_oDB.m_oReferees,
           {{CReferees::FORENAME, std::string(25, 'f').c_str()}, {CReferees::SURNAME, std::string(25, 's').c_str()}});
    const std::string strLong(60, 'x');
    CRow* pAdded = RunSheet(nullptr, [&](QWidget* hSheet) {
        for (int iID : {IDC_FIX_TYPE, IDC_FIX_HOME, IDC_FIX_AWAY, IDC_FIX_RESULT})
            Type(hSheet, iID, strLong.c_str());
        // Two full names and the space make one more than the column holds.
        Choose(hSheet, IDC_FIX_REFEREE, (std::string(25, 'f') + " " + std::string(25, 's')).c_str());
        Press(hSheet, IDOK);
    });
    ASSERT_NE(pAdded, nullptr);
    EXPECT_EQ(Value(*pAdded, CFixtures::TYPE), std::string(30, 'x'));
    EXPECT_EQ(Value(*pAdded, CFixtures::HOME_TEAM), std::string(50, 'x'));
    EXPECT_EQ(Value(*pAdded, CFixtures::AWAY_TEAM), std::string(50, 'x'));
    EXPECT_EQ(Value(*pAdded, CFixtures::RESULT), std::string(30, 'x'));
    EXPECT_EQ(Value(*pAdded, CFixtures::REFEREE), std::string(25, 'f') + " " + std::string(24, 's'));
    ExpectSound();
}

TEST_F(FixtureDlgTest, APickedDateIsStoredAsLocalMidnightAndShownAgain)
{
    // Local midnight of 30 March 2025, the day the clocks went forward in Europe.
    const struct
    {
        const char* pszZone;
        time_t tMidnight;
    } aZones[] = {
        {"UTC", 1743292800},
        {"Europe/London", 1743292800},
        {"America/New_York", 1743307200},
        {"Australia/Sydney", 1743253200},
        {"Pacific/Kiritimati", 1743242400},
    };
    for (const auto& rZone : aZones)
    {
        SCOPED_TRACE(rZone.pszZone);
        const CZoneScope oZone(rZone.pszZone);
        CRow* pAdded = RunSheet(nullptr, [](QWidget* hSheet) {
            CtrlAs<QDateTimeEdit>(hSheet, IDC_FIX_DATE)->setDate(QDate(2025, 3, 30));
            Press(hSheet, IDOK);
        });
        ASSERT_NE(pAdded, nullptr);
        EXPECT_EQ((*pAdded)[CFixtures::DATE].GetTimeT(), rZone.tMidnight);
        RunSheet(pAdded, [](QWidget* hSheet) {
            EXPECT_EQ(CtrlAs<QDateTimeEdit>(hSheet, IDC_FIX_DATE)->date(), QDate(2025, 3, 30));
            EXPECT_EQ(CtrlAs<QDateTimeEdit>(hSheet, IDC_FIX_DATE)->text(), QStringLiteral("Sun 30/03/2025"));
            Press(hSheet, IDCANCEL);
        });
    }
    ExpectSound();
}

// A kick-off is kept with the date when ticked, and only then; an edit
// keeps it, and clearing the tick leaves the day alone.
TEST_F(FixtureDlgTest, AKickOffIsStoredWithTheDateWhenTicked)
{
    const CZoneScope oZone("Europe/London");
    CRow* pAdded = RunSheet(nullptr, [](QWidget* hSheet) {
        EXPECT_FALSE(CtrlAs<QAbstractButton>(hSheet, IDC_FIX_KICKOFF_SET)->isChecked());
        EXPECT_FALSE(Ctrl(hSheet, IDC_FIX_KICKOFF)->isEnabled());
        CtrlAs<QDateTimeEdit>(hSheet, IDC_FIX_DATE)->setDate(QDate(2025, 3, 29));
        CtrlAs<QAbstractButton>(hSheet, IDC_FIX_KICKOFF_SET)->click();
        EXPECT_TRUE(Ctrl(hSheet, IDC_FIX_KICKOFF)->isEnabled());
        CtrlAs<QDateTimeEdit>(hSheet, IDC_FIX_KICKOFF)->setTime(QTime(14, 30));
        Press(hSheet, IDOK);
    });
    ASSERT_NE(pAdded, nullptr);
    // 14:30 GMT on Saturday 29 March 2025.
    EXPECT_EQ((*pAdded)[CFixtures::DATE].GetTimeT(), 1743258600);
    RunSheet(pAdded, [](QWidget* hSheet) {
        EXPECT_TRUE(CtrlAs<QAbstractButton>(hSheet, IDC_FIX_KICKOFF_SET)->isChecked());
        EXPECT_EQ(CtrlAs<QDateTimeEdit>(hSheet, IDC_FIX_KICKOFF)->text(), QStringLiteral("14:30"));
        // Moved to the Sunday, after the clocks went forward: 14:30 BST.
        CtrlAs<QDateTimeEdit>(hSheet, IDC_FIX_DATE)->setDate(QDate(2025, 3, 30));
        Press(hSheet, IDOK);
    });
    EXPECT_EQ((*pAdded)[CFixtures::DATE].GetTimeT(), 1743341400);
    RunSheet(pAdded, [](QWidget* hSheet) {
        CtrlAs<QAbstractButton>(hSheet, IDC_FIX_KICKOFF_SET)->click();
        EXPECT_FALSE(Ctrl(hSheet, IDC_FIX_KICKOFF)->isEnabled());
        Press(hSheet, IDOK);
    });
    EXPECT_EQ((*pAdded)[CFixtures::DATE].GetTimeT(), 1743292800) << "midnight of the Sunday";
    ExpectSound();
}

}   // namespace
