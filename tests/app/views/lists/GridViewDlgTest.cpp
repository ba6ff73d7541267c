// The record lists inside the running program: what each list shows and in
// what order, which commands it enables, and the add, delete, delete-all,
// export and import protocols driven through the commands, the message
// boxes, the file dialogs and the record sheets.
#include "../ViewTestKit.h"

#include "app/views/sheets/SheetRsc.h"

namespace
{
using GridViewDlgTest = ViewTest;

// Each expected list is given in display order, and the names show that sorting ignores case:
// "adams, Zoe" comes before "Brown", and "Adams, eve" before "Adams, Rob". A reordered or renamed
// record in the test club changes several rows of this table at once.
TEST_F(GridViewDlgTest, ListsShowTheirRowsInTheirOrder)
{
    Open();
    struct Case
    {
        int nView;
        int nColumn;
        Texts vTexts;
    } aCases[] = {
        {MEMBERS_VIEW, 0, {"adams, Zoe", "Brown", "Smith, Ann"}},
        {MEMBERS_VIEW, 1, {"", "", "01632 960001"}},
        {MEMBERS_VIEW, 3, {"No", "No", "Yes"}},
        {MEMBERS_VIEW, 4, {"No", "Yes", "No"}},
        {MEMBERS_VIEW, 5, {"Injured", "Unavailable", "Yes"}},
        {MEMBERS_VIEW, 6, {"0.00", "0.00", "0.00"}},
        {FIXTURES_VIEW, 0, {"06/09/09", "20/09/09"}},
        {FIXTURES_VIEW, 2, {"Early FC", "Later FC"}},
        {FIXTURES_VIEW, 3, {"2-1", ""}},
        {BALSHEET_VIEW, 0, {"TOTAL"}},
        {BALSHEET_VIEW, 1, {""}},
        {BALSHEET_VIEW, 4, {"0.00"}},
        {ACCOUNTS_VIEW, 1, {"0.00"}},
        {TEAMSELS_VIEW, 0, {}},
        {OPPONENTS_VIEW, 0, {"athletic", "Rovers"}},
        {OPPONENTS_VIEW, 2, {"", "Hill, Jo"}},
        {REFEREES_VIEW, 0, {"Adams, eve", "Adams, Rob", "Young, Ian"}},
    };
    for (const Case& c : aCases)
    {
        SCOPED_TRACE(testing::Message() << "view " << c.nView << " column " << c.nColumn);
        Show(c.nView);
        EXPECT_EQ(Column(c.nView, c.nColumn), c.vTexts);
        // The first item is selected when there is one.
        EXPECT_EQ(View(c.nView).Grid().Selection(), c.vTexts.empty() ? -1 : 0);
    }
}

TEST_F(GridViewDlgTest, EmptyListsEnableOnlyAddAndImport)
{
    OpenNewClub();
    // Add, Edit, Delete, Delete All, Print, Import, Export in the menu;
    // Add, Edit, Delete, Print, Import, Export on the tool bar.
    struct Case
    {
        // One digit stands for each command, in the order given above, with 1 for enabled.
        // "1000010" is therefore Add and Import in the menu, and "100010" the same pair on the
        // tool bar, which has no Delete All. Balance sheet, accounts and team selections have no
        // import, so only their first digit is set.
        int nView;
        const char* pszMenu;
        const char* pszButtons;
    } aCases[] = {
        {MEMBERS_VIEW, "1000010", "100010"},  {FIXTURES_VIEW, "1000010", "100010"},
        {BALSHEET_VIEW, "1000000", "100000"}, {ACCOUNTS_VIEW, "1000000", "100000"},
        {TEAMSELS_VIEW, "1000000", "100000"}, {OPPONENTS_VIEW, "1000010", "100010"},
        {REFEREES_VIEW, "1000010", "100010"},
    };
    for (const Case& c : aCases)
    {
        SCOPED_TRACE(c.nView);
        Show(c.nView);
        EXPECT_EQ(MenuStates(), c.pszMenu);
        EXPECT_EQ(ButtonStates(), c.pszButtons);
        // Balance sheet and accounts hold their TOTAL row, which selects.
        const bool bTotal = (c.nView == BALSHEET_VIEW) || (c.nView == ACCOUNTS_VIEW);
        // Even with an item to select, those two lists leave Edit and Delete off in the strings
        // above, so a selected TOTAL does not count as a record.
        EXPECT_EQ(View(c.nView).Grid().ItemCount(), bTotal ? 1 : 0);
    }
}

TEST_F(GridViewDlgTest, ListsWithRowsEnableTheirCommands)
{
    Open();
    struct Case
    {
        int nView;
        const char* pszMenu;
        const char* pszButtons;
    } aCases[] = {
        // Members: no import while any member exists.
        {MEMBERS_VIEW, "1111101", "111101"},
        {FIXTURES_VIEW, "1111111", "111111"},
        {OPPONENTS_VIEW, "1111111", "111111"},
        {REFEREES_VIEW, "1111111", "111111"},
    };
    for (const Case& c : aCases)
    {
        SCOPED_TRACE(c.nView);
        Show(c.nView);
        EXPECT_EQ(MenuStates(), c.pszMenu);
        EXPECT_EQ(ButtonStates(), c.pszButtons);
    }
    // An import asked for anyway reads nothing: no file is even asked for.
    Show(MEMBERS_VIEW);
    // The file answer is queued as bait: the import would take it if it opened its dialog. One
    // answer still pending after the command proves that it stopped before asking.
    m_oApp.AnswerFile(m_strClub);
    m_oApp.Run(ID_VIEWCMD_IMPORT);
    EXPECT_EQ(CFileDialog::PendingAnswers(), 1);
    // The unused answer has to go, or it would be left waiting for whichever file dialog opens
    // next.
    CFileDialog::ResetAnswers();
    EXPECT_EQ(DB().m_oMembers.RowCount(), 3);
}

TEST_F(GridViewDlgTest, AddSelectsTheNewItemWhereItSorts)
{
    Open();
    Show(REFEREES_VIEW);
    // The script is queued before the command runs, because the sheet opens and closes inside Run
    // and control returns here only afterwards.
    CDialogScript::Queue([](QWidget* hSheet) {
        QTest::keyClicks(Ctrl(hSheet, IDC_LAST_NAME), "Moss");
        PressOk(hSheet);
    });
    m_oApp.Run(ID_VIEWCMD_ADD);
    EXPECT_EQ(Column(REFEREES_VIEW, 0), (Texts{"Adams, eve", "Adams, Rob", "Moss", "Young, Ian"}));
    // The selection follows the record and not the position: "Moss" sorts to index 2, between
    // "Adams, Rob" and "Young, Ian", although it was the last one added.
    EXPECT_EQ(Selected(REFEREES_VIEW), "Moss");
    EXPECT_EQ(DB().m_oReferees.RowCount(), 4);
    EXPECT_TRUE(m_oApp.Doc()->Modified());
    EXPECT_TRUE(m_oApp.Menu().IsItemEnabled(ID_FILE_SAVE));
}

TEST_F(GridViewDlgTest, CancelledAddLeavesTheList)
{
    Open();
    Show(REFEREES_VIEW);
    CDialogScript::Queue([](QWidget* hSheet) { QTest::keyClick(hSheet, Qt::Key_Escape); });
    m_oApp.Run(ID_VIEWCMD_ADD);
    EXPECT_EQ(Column(REFEREES_VIEW, 0), (Texts{"Adams, eve", "Adams, Rob", "Young, Ian"}));
    EXPECT_EQ(DB().m_oReferees.RowCount(), 3);
    // Opening the add sheet and leaving it must not mark the club as changed, so no row may be
    // inserted before OK is pressed.
    EXPECT_FALSE(m_oApp.Doc()->Modified());
}

TEST_F(GridViewDlgTest, OnlyYesDeletes)
{
    Open();
    Show(REFEREES_VIEW);
    struct Case
    {
        const char* pszName;
        int nAnswer;
        int nLeft;
    } aCases[] = {{"No keeps", IDNO, 3}, {"Cancel keeps as No does", IDCANCEL, 3}, {"Yes deletes", IDYES, 2}};
    // The cases share one club and build on each other. Both refusals must come first, while all 3
    // referees are there; Yes comes last and leaves 2, which the checks after the loop rely on.
    for (const Case& c : aCases)
    {
        SCOPED_TRACE(c.pszName);
        Select(REFEREES_VIEW, "Adams, Rob");
        CUiScript::QueueMsgAnswer(c.nAnswer);
        m_oApp.Run(ID_VIEWCMD_DELETE);
        EXPECT_EQ(m_oApp.LastMessage(), "Delete the referee: Rob Adams?");
        // Table and grid are checked separately, since a delete could reach one and not the other.
        EXPECT_EQ(DB().m_oReferees.RowCount(), c.nLeft);
        EXPECT_EQ(View(REFEREES_VIEW).Grid().ItemCount(), c.nLeft);
    }
    EXPECT_EQ(Column(REFEREES_VIEW, 0), (Texts{"Adams, eve", "Young, Ian"}));
    // A delete does not move the selection to a neighbouring row, so a second Delete cannot hit a
    // record the user never picked.
    EXPECT_EQ(Selected(REFEREES_VIEW), "(none)");
    EXPECT_TRUE(m_oApp.Doc()->Modified());
}

TEST_F(GridViewDlgTest, DeleteQuestionsNameTheRecord)
{
    Open();
    struct Case
    {
        int nView;
        const char* pszItem;
        const char* pszQuestion;
    } aCases[] = {
        {MEMBERS_VIEW, "Smith, Ann",
         "Delete the member: Ann Smith?\n\nThis will also delete their stats, any\n"
         "income and their place in any team sheets."},
        // The Date field's own text, with its time of day.
        {FIXTURES_VIEW, "20/09/09", "Delete the fixture: 20/09/09 00:00:00"},
        {OPPONENTS_VIEW, "Rovers", "Delete the opponent: Rovers?"},
        {BALSHEET_VIEW, "TOTAL", "You cannot delete the 'TOTAL' item."},
        {ACCOUNTS_VIEW, "TOTAL", "You cannot delete the 'TOTAL' item."},
    };
    for (const Case& c : aCases)
    {
        SCOPED_TRACE(c.pszQuestion);
        Show(c.nView);
        Select(c.nView, c.pszItem);
        // The count is taken before the command and compared with itself afterwards, so the same
        // check serves every table, whatever its size.
        const int nRows = View(c.nView).Table().RowCount();
        // The answer is No in every case. For the TOTAL rows it merely closes a box that refuses
        // the delete, so the row count must hold there as well.
        CUiScript::QueueMsgAnswer(IDNO);
        m_oApp.Run(ID_VIEWCMD_DELETE);
        EXPECT_EQ(m_oApp.LastMessage(), c.pszQuestion);
        EXPECT_EQ(View(c.nView).Table().RowCount(), nRows);
    }
}

TEST_F(GridViewDlgTest, DeleteAllEmptiesAndMarksModified)
{
    Open();
    Show(OPPONENTS_VIEW);
    // The refusal runs first on the untouched club, because the check that nothing is marked
    // modified would mean nothing once the Yes below has emptied the list.
    CUiScript::QueueMsgAnswer(IDNO);
    m_oApp.Run(ID_VIEWCMD_DELALL);
    EXPECT_EQ(m_oApp.LastMessage(), "Delete ALL opponents?");
    EXPECT_EQ(DB().m_oOpponents.RowCount(), 2);
    EXPECT_FALSE(m_oApp.Doc()->Modified());

    CUiScript::QueueMsgAnswer(IDYES);
    m_oApp.Run(ID_VIEWCMD_DELALL);
    EXPECT_EQ(DB().m_oOpponents.RowCount(), 0);
    EXPECT_EQ(View(OPPONENTS_VIEW).Grid().ItemCount(), 0);
    EXPECT_TRUE(m_oApp.Doc()->Modified());
    EXPECT_TRUE(m_oApp.Menu().IsItemEnabled(ID_FILE_SAVE));
    EXPECT_EQ(MenuStates(), "1000010");
}

TEST_F(GridViewDlgTest, DeleteAllMembersTakesWhatReferredToThem)
{
    Open();
    // There is no Show call before this: the members list is the one in view after opening, as the
    // question expected below confirms.
    CUiScript::QueueMsgAnswer(IDYES);
    m_oApp.Run(ID_VIEWCMD_DELALL);
    EXPECT_EQ(m_oApp.LastMessage(),
              "Delete ALL members?\n\nThis will also delete their stats, any\nincome and their places in team sheets.");
    EXPECT_EQ(DB().m_oMembers.RowCount(), 0);
    EXPECT_TRUE(m_oApp.Doc()->Modified());
    // An empty members list may be imported again.
    EXPECT_EQ(MenuStates(), "1000010");
}

// A team sheet for a fixture stays when the fixture is deleted, for no
// fixture; the club stays sound (the test's end checks it).
TEST_F(GridViewDlgTest, DeletingFixturesKeepsTheirTeamSheetsForNoFixture)
{
    Open();
    // Adds a team sheet for the fixture with the given home team and returns the row. The ID is
    // found by scanning the table and stays -1 if no fixture matches; with several matches the
    // last one wins.
    const auto fnSheetFor = [this](const char* pszHomeTeam) {
        const CFixtures& rFixtures = DB().m_oFixtures;
        int iFixtureID = -1;
        for (int n = 0; n < rFixtures.RowCount(); ++n)
            if (std::string(rFixtures.Row(n)[CFixtures::HOME_TEAM].GetString()) == pszHomeTeam)
                iFixtureID = rFixtures.Row(n)[CFixtures::ID].GetInt();
        // The table takes ownership of the row on insertion, and the returned pointer is only
        // borrowed. It stays usable below because deleting a fixture keeps its sheets.
        std::unique_ptr<CRow> pSheet = DB().m_oTeamSels.CreateRow();
        (*pSheet)[CTeamSels::FIXTURE_ID] = iFixtureID;
        return DB().m_oTeamSels.InsertRow(std::move(pSheet), true);
    };
    // "Later FC" plays on 20/09/09, the fixture deleted first, and "Early FC" on 06/09/09. With
    // one sheet for each, the test can tell clearing the right reference from clearing them all.
    CRow* pLater = fnSheetFor("Later FC");
    CRow* pEarly = fnSheetFor("Early FC");
    Show(FIXTURES_VIEW);
    Select(FIXTURES_VIEW, "20/09/09");
    // Yes to the deletion, and Yes to keeping the sheet.
    CUiScript::QueueMsgAnswer(IDYES);
    CUiScript::QueueMsgAnswer(IDYES);
    m_oApp.Run(ID_VIEWCMD_DELETE);
    ASSERT_EQ(DB().m_oFixtures.RowCount(), 1);
    // This has to stop the test on failure: if a sheet had been deleted, the pointers read next
    // would dangle.
    ASSERT_EQ(DB().m_oTeamSels.RowCount(), 2);
    EXPECT_TRUE((*pLater)[CTeamSels::FIXTURE_ID].IsNull());
    EXPECT_FALSE((*pEarly)[CTeamSels::FIXTURE_ID].IsNull());
    // Delete All asks the same two questions in the same order, so it needs two answers again,
    // although only one sheet still refers to a fixture.
    CUiScript::QueueMsgAnswer(IDYES);
    CUiScript::QueueMsgAnswer(IDYES);
    m_oApp.Run(ID_VIEWCMD_DELALL);
    EXPECT_EQ(DB().m_oFixtures.RowCount(), 0);
    EXPECT_TRUE((*pEarly)[CTeamSels::FIXTURE_ID].IsNull());
    EXPECT_EQ(DB().m_oTeamSels.RowCount(), 2);
}

TEST_F(GridViewDlgTest, ExportThenImportRoundTripsTheReferees)
{
    Open();
    Show(REFEREES_VIEW);
    // A deleted last referee leaves the identity counter ahead of the IDs.
    Select(REFEREES_VIEW, "Adams, eve");
    CUiScript::QueueMsgAnswer(IDYES);
    m_oApp.Run(ID_VIEWCMD_DELETE);
    const int nIdentity = DB().m_oReferees.IdentityValue();
    // The rest of the test depends on this gap: two referees remain, while the counter still
    // stands at 3. Without it, the identity check after the import could pass by counting the
    // rows.
    ASSERT_EQ(nIdentity, 3);
    const std::string strList = m_oDir.File("referees.dat");
    m_oApp.AnswerFile(strList);
    m_oApp.Run(ID_VIEWCMD_EXPORT);
    ASSERT_EQ(CRunningApp::Bytes(strList).substr(0, 4), "TBKR");

    // Into another club, over referees it had.
    OpenOtherClub();
    Show(REFEREES_VIEW);
    EXPECT_EQ(Column(REFEREES_VIEW, 0), (Texts{"Other, Al"}));
    m_oApp.AnswerFile(strList);
    CUiScript::QueueMsgAnswer(IDYES);
    m_oApp.Run(ID_VIEWCMD_IMPORT);
    EXPECT_EQ(Column(REFEREES_VIEW, 0), (Texts{"Adams, Rob", "Young, Ian"}));
    EXPECT_EQ(Selected(REFEREES_VIEW), "Adams, Rob");
    // The counter travels with the list. The file brings 2 referees but a counter of 3, and 3 is
    // what the table holds afterwards, so the ID of the deleted referee is not issued again.
    EXPECT_EQ(DB().m_oReferees.IdentityValue(), nIdentity);
    // Imported records keep the IDs they had in the file instead of being numbered afresh.
    EXPECT_EQ(DB().m_oReferees.Row(0)[CReferees::ID].GetInt(), 1);
    EXPECT_TRUE(m_oApp.Doc()->Modified());
    EXPECT_EQ(Messages(), (std::vector<std::string>{"Replace the 1 referees in the list with the 2 in referees.dat?"}));
}

TEST_F(GridViewDlgTest, ImportAnsweredNoLeavesTheList)
{
    Open();
    Show(REFEREES_VIEW);
    const std::string strList = m_oDir.File("referees.dat");
    m_oApp.AnswerFile(strList);
    m_oApp.Run(ID_VIEWCMD_EXPORT);
    Select(REFEREES_VIEW, "Young, Ian");
    const Texts vBefore = Column(REFEREES_VIEW, 0);
    for (int nAnswer : {IDNO, IDCANCEL})
    {
        SCOPED_TRACE(nAnswer);
        // Reset empties the message log, so that each pass can expect exactly one question. It has
        // to come before the answer is queued, or it would discard that too.
        CUiScript::Reset();
        m_oApp.AnswerFile(strList);
        CUiScript::QueueMsgAnswer(nAnswer);
        m_oApp.Run(ID_VIEWCMD_IMPORT);
        EXPECT_EQ(Messages(),
                  (std::vector<std::string>{"Replace the 3 referees in the list with the 3 in referees.dat?"}));
        EXPECT_EQ(Column(REFEREES_VIEW, 0), vBefore);
        // A refused import must not even rebuild the list in a way that loses the selection.
        // "Young, Ian" is the last row, so falling back to the first would show.
        EXPECT_EQ(Selected(REFEREES_VIEW), "Young, Ian");
        EXPECT_EQ(DB().m_oReferees.RowCount(), 3);
        EXPECT_FALSE(m_oApp.Doc()->Modified());
    }
}

TEST_F(GridViewDlgTest, ExportAsksBeforeReplacingAFile)
{
    Open();
    Show(REFEREES_VIEW);
    const std::string strList = m_oDir.File("referees.dat");
    {
        // The inner scope closes the stream, so the text is on disk before the export looks for
        // the file.
        std::ofstream oFile(strList);
        oFile << "keep me";
    }
    m_oApp.AnswerFile(strList);
    CUiScript::QueueMsgAnswer(IDNO);
    m_oApp.Run(ID_VIEWCMD_EXPORT);
    EXPECT_EQ(m_oApp.LastMessage(), "The file already exists:\n\n" + strList + "\n\nOverwrite?");
    // The old text must survive a No, which means the file may not be opened for writing until the
    // question has been answered.
    EXPECT_EQ(CRunningApp::Bytes(strList), "keep me");

    m_oApp.AnswerFile(strList);
    CUiScript::QueueMsgAnswer(IDYES);
    m_oApp.Run(ID_VIEWCMD_EXPORT);
    EXPECT_EQ(CRunningApp::Bytes(strList).substr(0, 4), "TBKR");
    // Writing a list is not saving the club.
    EXPECT_FALSE(m_oApp.Doc()->Modified());
}

TEST_F(GridViewDlgTest, ImportRefusesAnotherListsFile)
{
    Open();
    Show(FIXTURES_VIEW);
    const std::string strList = m_oDir.File("fixtures.dat");
    m_oApp.AnswerFile(strList);
    m_oApp.Run(ID_VIEWCMD_EXPORT);

    Show(REFEREES_VIEW);
    const Texts vBefore = Column(REFEREES_VIEW, 0);
    m_oApp.AnswerFile(strList);
    // IDOK closes the error box. As the log below holds that one message alone, the format is
    // checked before the user is asked about replacing anything.
    CUiScript::QueueMsgAnswer(IDOK);
    m_oApp.Run(ID_VIEWCMD_IMPORT);
    EXPECT_EQ(Messages(), (std::vector<std::string>{"The file format is incorrect for:\n\n" + strList}));
    EXPECT_EQ(Column(REFEREES_VIEW, 0), vBefore);
    EXPECT_EQ(DB().m_oReferees.RowCount(), 3);
    EXPECT_FALSE(m_oApp.Doc()->Modified());
}

TEST_F(GridViewDlgTest, ImportOfTruncatedFileKeepsTheList)
{
    Open();
    Show(REFEREES_VIEW);
    const std::string strList = m_oDir.File("referees.dat");
    m_oApp.AnswerFile(strList);
    m_oApp.Run(ID_VIEWCMD_EXPORT);
    const std::string strBytes = CRunningApp::Bytes(strList);
    {
        // The file is rewritten without its last 30 bytes, in binary mode so that the rest stays
        // byte for byte the same. The export has to be longer than 30 bytes: the size is unsigned,
        // and a shorter file would wrap round and be written back whole.
        std::ofstream oFile(strList, std::ios::binary | std::ios::trunc);
        oFile << strBytes.substr(0, strBytes.size() - 30);
    }
    Select(REFEREES_VIEW, "Adams, Rob");
    const Texts vBefore = Column(REFEREES_VIEW, 0);
    const int nIdentity = DB().m_oReferees.IdentityValue();
    m_oApp.AnswerFile(strList);
    CUiScript::QueueMsgAnswer(IDOK);
    m_oApp.Run(ID_VIEWCMD_IMPORT);
    // One message means the error came without a replace question before it. The assertion also
    // guards the index on the next line.
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_NE(Messages()[0].find(strList), std::string::npos) << Messages()[0];
    EXPECT_EQ(Column(REFEREES_VIEW, 0), vBefore);
    EXPECT_EQ(Selected(REFEREES_VIEW), "Adams, Rob");
    EXPECT_EQ(DB().m_oReferees.RowCount(), 3);
    // The counter is part of what a failed import must leave alone, along with the rows and the
    // selection; a half-read file may not advance or lower it.
    EXPECT_EQ(DB().m_oReferees.IdentityValue(), nIdentity);
    EXPECT_FALSE(m_oApp.Doc()->Modified());
}

// Export a list, add a record with a statistic, import the export, add
// another record: the replaced record's statistic went with it, no identity
// is issued twice, and the new record has no statistics.
TEST_F(GridViewDlgTest, RecordAddedAfterAnImportDoesNotInheritAnOldStatistic)
{
    Open();
    struct Case
    {
        // The references bind to the tables of the club that is open now, so no other club may be
        // opened while the cases are in use.
        int nView;
        CTable& rList;
        CStats& rStats;
        CStatTypes& rTypes;
        int nNameColumn;
        const char* pszFile;
    };
    const Case aCases[] = {
        {FIXTURES_VIEW, DB().m_oFixtures, DB().m_oFixStats, DB().m_oFixStatTypes, CFixtures::HOME_TEAM, "fixtures.dat"},
        {OPPONENTS_VIEW, DB().m_oOpponents, DB().m_oOppStats, DB().m_oOppStatTypes, COpponents::NAME, "opponents.dat"},
        {REFEREES_VIEW, DB().m_oReferees, DB().m_oRefStats, DB().m_oRefStatTypes, CReferees::SURNAME, "referees.dat"},
    };
    // Counts the statistics belonging to one record by walking the whole table; an ID without
    // statistics gives 0.
    const auto StatsOf = [](const CStats& rStats, int nOwnerID) {
        int nCount = 0;
        for (int n = 0; n < rStats.RowCount(); ++n)
            nCount += rStats.Row(n)[CStats::OWNER_ID].GetInt() == nOwnerID ? 1 : 0;
        return nCount;
    };
    for (const Case& c : aCases)
    {
        SCOPED_TRACE(c.pszFile);
        Show(c.nView);
        const std::string strList = m_oDir.File(c.pszFile);
        m_oApp.AnswerFile(strList);
        // The export comes before the new record is added, so the file does not contain it and the
        // import has to drop it.
        m_oApp.Run(ID_VIEWCMD_EXPORT);

        const int nIDColumn = c.rList.IdentityColumn();
        // The ID is copied out at once, because the import below removes the row it was read from.
        const int nAddedID = Add(c.rList, {{c.nNameColumn, "Added"}})[nIDColumn].GetInt();
        // A statistic needs a type to refer to. One is added only if the club has none, so the
        // first row can be used below in either case.
        if (c.rTypes.RowCount() == 0)
            Add(c.rTypes, {{CStatTypes::NAME, "Caps"}});
        std::unique_ptr<CRow> pStat = c.rStats.CreateRow();
        (*pStat)[CStats::OWNER_ID] = nAddedID;
        (*pStat)[CStats::TYPE_ID] = c.rTypes.Row(0)[CStatTypes::ID].GetInt();
        (*pStat)[CStats::VALUE] = 1.0;
        c.rStats.InsertRow(std::move(pStat), true);
        // Counted with the new statistic included. The import should then leave exactly one fewer,
        // so the statistics of records that come back under their old IDs are kept.
        const int nStats = c.rStats.RowCount();

        m_oApp.AnswerFile(strList);
        CUiScript::QueueMsgAnswer(IDYES);   // replace the list's records
        m_oApp.Run(ID_VIEWCMD_IMPORT);
        EXPECT_EQ(StatsOf(c.rStats, nAddedID), 0);
        EXPECT_EQ(c.rStats.RowCount(), nStats - 1);
        // The counter never goes backwards. If the file was written at 3 and the added record took
        // 4, the table stays at 4 after the import, and the next record gets a higher ID than the
        // one that was dropped.
        EXPECT_EQ(c.rList.IdentityValue(), nAddedID);

        const int nNextID = Add(c.rList, {{c.nNameColumn, "Next"}})[nIDColumn].GetInt();
        EXPECT_GT(nNextID, nAddedID);
        EXPECT_EQ(StatsOf(c.rStats, nNextID), 0);
    }
    EXPECT_TRUE(m_oApp.Doc()->Modified());
    // None of the three exports asks about overwriting, as each writes a file name not used before
    // in this test.
    EXPECT_EQ(Messages().size(), std::size(aCases));   // only the replace questions
}

TEST_F(GridViewDlgTest, ImportedMembersOweNothingHere)
{
    // Members exported with a balance from their own club's subscriptions.
    Open();
    // The balance is set directly in the row, with no subscription lines behind it, so it goes
    // into the file as a stored figure that the other club cannot account for.
    DB().m_oMembers.Row(0)[CMembers::BALANCE] = -1600;
    const std::string strList = m_oDir.File("members.dat");
    m_oApp.AnswerFile(strList);
    m_oApp.Run(ID_VIEWCMD_EXPORT);

    OpenNewClub();
    // No answer is queued for a replace question, since the new club has no members to replace.
    m_oApp.AnswerFile(strList);
    m_oApp.Run(ID_VIEWCMD_IMPORT);
    EXPECT_EQ(Column(MEMBERS_VIEW, 0), (Texts{"adams, Zoe", "Brown", "Smith, Ann"}));
    // The new club has no subscription lines: nobody owes anything.
    EXPECT_EQ(Column(MEMBERS_VIEW, 6), (Texts{"0.00", "0.00", "0.00"}));
    // The import has filled the list, so Import is off again while the other commands are on.
    EXPECT_EQ(MenuStates(), "1111101");
}

TEST_F(GridViewDlgTest, DoubleClickEditsTheItem)
{
    Open();
    Show(REFEREES_VIEW);
    bool bOpened = false;
    // The script captures the flag by reference and may run as late as the event processing below,
    // so the flag has to be a local of the test itself.
    CDialogScript::Queue([&](QWidget* hSheet) {
        bOpened = true;
        QTest::keyClick(hSheet, Qt::Key_Escape);
    });
    // The cast gives null if the grid is not built on a tree widget, and the assertion stops the
    // test before the pointer is used.
    auto* pTree = qobject_cast<QTreeWidget*>(View(REFEREES_VIEW).Grid().Handle());
    ASSERT_NE(pTree, nullptr);
    // The rectangle is in viewport coordinates, which is why the clicks go to the viewport and not
    // to the tree. Index 1 is "Adams, Rob", not the row selected by default.
    const QRect rcItem = pTree->visualItemRect(pTree->topLevelItem(1));
    // The press of a double-click's first click picks the item.
    QTest::mouseClick(pTree->viewport(), Qt::LeftButton, {}, rcItem.center());
    QTest::mouseDClick(pTree->viewport(), Qt::LeftButton, {}, rcItem.center());
    ProcessEvents();
    EXPECT_TRUE(bOpened);
}
}   // namespace
