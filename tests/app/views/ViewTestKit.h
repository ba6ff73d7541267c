// What the record-list tests share: the running program over a club file
// with members, fixtures, opponents and referees entered out of order, and
// the means to read a list, its command states and the message boxes, and
// to drive a sheet or dialog through its controls.
#pragma once

#include "../RunningApp.h"
#include "DialogDriver.h"

#include "app/AppRsc.h"
#include "app/club/ClubCheck.h"
#include "app/club/ClubFile.h"
#include "app/views/lists/GridViewDlg.h"
#include "sash/core/File.h"
#include "sash/core/LocalCalendar.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include <vector>

using Texts = std::vector<std::string>;

class ViewTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_oApp.Start());
        Fill(m_oClub);
        m_strClub = m_oDir.File("club.tbk");
        CFile oFile;
        oFile.Create(m_strClub.c_str());
        CClubFile::Write(m_oClub, oFile);
        oFile.Close();
    }

    void TearDown() override
    {
        if (m_oApp.Doc() != nullptr)
        {
            const CStrArray vFaults = CClubCheck(DB()).Faults();
            for (int n = 0; n < vFaults.Size(); ++n)
                ADD_FAILURE() << vFaults[n].c_str();
        }
        EXPECT_EQ(CDialogScript::Pending(), 0);
        EXPECT_EQ(CUiScript::PendingMsgAnswers(), 0);
        EXPECT_EQ(CFileDialog::PendingAnswers(), 0);
    }

    static CRow& Add(CTable& rTable, const std::vector<std::pair<int, const char*>>& vTexts)
    {
        std::unique_ptr<CRow> pRow = rTable.CreateRow();
        for (const auto& [nColumn, pszText] : vTexts)
            (*pRow)[nColumn] = pszText;
        return *rTable.InsertRow(std::move(pRow), true);
    }
    static time_t Day(int nDay, int nMonth, int nYear)
    {
        return static_cast<time_t>(CLocalCalendar::ToTimeValue(CDate(nDay, nMonth, nYear)));
    }

    static constexpr int GOALS_TYPE = 3;   // "Goals", a member statistic type of a new club

    // Members, fixtures, opponents and referees, entered out of order.
    static void Fill(CTBKDB& rDB)
    {
        CRow& rSmith =
            Add(rDB.m_oMembers,
                {{CMembers::SURNAME, "Smith"}, {CMembers::FORENAME, "Ann"}, {CMembers::STD_PHONE, "01632 960001"}});
        rSmith[CMembers::IS_REGISTERED] = true;
        CRow& rAdams = Add(rDB.m_oMembers, {{CMembers::SURNAME, "adams"}, {CMembers::FORENAME, "Zoe"}});
        rAdams[CMembers::IS_AVAILABLE] = false;
        rAdams[CMembers::UNAVAIL_REASON] = 1;
        CRow& rBrown = Add(rDB.m_oMembers, {{CMembers::SURNAME, "Brown"}});
        rBrown[CMembers::IS_SENIOR] = true;
        rBrown[CMembers::IS_AVAILABLE] = false;
        // Ann Smith scored twice on the first day of the season.
        CRow& rGoals = *rDB.m_oMemStatTypes.SelectRow(CStatTypes::ID, CValue(GOALS_TYPE));
        std::unique_ptr<CRow> pStat = rDB.m_oMemStats.CreateRow();
        (*pStat)[CStats::OWNER_ID] = rSmith[CMembers::ID].GetInt();
        (*pStat)[CStats::DATE] = Day(6, 9, 2009);
        (*pStat)[CStats::TYPE_ID] = rGoals[CStatTypes::ID].GetInt();
        (*pStat)[CStats::VALUE] = 2.0;
        rDB.m_oMemStats.InsertRow(std::move(pStat), true);

        Add(rDB.m_oFixtures, {{CFixtures::HOME_TEAM, "Later FC"}})[CFixtures::DATE] = Day(20, 9, 2009);
        Add(rDB.m_oFixtures, {{CFixtures::HOME_TEAM, "Early FC"}, {CFixtures::RESULT, "2-1"}})[CFixtures::DATE] =
            Day(6, 9, 2009);

        Add(rDB.m_oOpponents,
            {{COpponents::NAME, "Rovers"}, {COpponents::SURNAME, "Hill"}, {COpponents::FORENAME, "Jo"}});
        Add(rDB.m_oOpponents, {{COpponents::NAME, "athletic"}});

        Add(rDB.m_oReferees,
            {{CReferees::SURNAME, "Young"}, {CReferees::FORENAME, "Ian"}, {CReferees::ALT_PHONE, "07700 900123"}});
        Add(rDB.m_oReferees, {{CReferees::SURNAME, "Adams"}, {CReferees::FORENAME, "Rob"}});
        Add(rDB.m_oReferees, {{CReferees::SURNAME, "Adams"}, {CReferees::FORENAME, "eve"}});
    }

    void Open()
    {
        ASSERT_TRUE(m_oApp.Cmds().OpenFile(m_strClub.c_str()));
        ProcessEvents();
    }
    // Another club with a referee of its own, in place of the open one
    // (whose changes are not saved).
    void OpenOtherClub()
    {
        CTBKDB oOther;
        Add(oOther.m_oReferees, {{CReferees::SURNAME, "Other"}, {CReferees::FORENAME, "Al"}});
        const std::string strPath = m_oDir.File("other.tbk");
        CFile oFile;
        oFile.Create(strPath.c_str());
        CClubFile::Write(oOther, oFile);
        oFile.Close();
        if (m_oApp.Doc()->Modified())
            CUiScript::QueueMsgAnswer(IDNO);
        ASSERT_TRUE(m_oApp.Cmds().OpenFile(strPath.c_str()));
        ProcessEvents();
        CUiScript::Reset();
    }
    // A new club: empty lists but for the TOTAL rows.
    void OpenNewClub()
    {
        CTBKDB oNew;
        const std::string strPath = m_oDir.File("new.tbk");
        CFile oFile;
        oFile.Create(strPath.c_str());
        CClubFile::Write(oNew, oFile);
        oFile.Close();
        const bool bAsk = (m_oApp.Doc() != nullptr) && m_oApp.Doc()->Modified();
        if (bAsk)
            CUiScript::QueueMsgAnswer(IDNO);
        ASSERT_TRUE(m_oApp.Cmds().OpenFile(strPath.c_str()));
        ProcessEvents();
        if (bAsk)
            CUiScript::Reset();
    }
    void Show(int nView) { m_oApp.Run(ID_VIEW_FIRST + nView); }
    CTBKDB& DB() { return m_oApp.Doc()->DB(); }
    CGridViewDlg& View(int nView) { return dynamic_cast<CGridViewDlg&>(m_oApp.Split().View(nView)); }

    // The texts of one list column, top to bottom.
    Texts Column(int nView, int nColumn)
    {
        Texts vTexts;
        CListView& rGrid = View(nView).Grid();
        for (int n = 0; n < rGrid.ItemCount(); ++n)
            vTexts.push_back(rGrid.ItemText(n, nColumn).c_str());
        return vTexts;
    }
    std::string Selected(int nView, int nColumn = 0)
    {
        CListView& rGrid = View(nView).Grid();
        const int nItem = rGrid.Selection();
        return nItem < 0 ? std::string("(none)") : std::string(rGrid.ItemText(nItem, nColumn).c_str());
    }
    void Select(int nView, const char* pszText)
    {
        View(nView).Grid().Select(View(nView).Grid().FindItem(pszText, false));
    }

    // Enabled state of the view commands ID_VIEWCMD_ADD to ID_VIEWCMD_EXPORT in the menu and, where
    // the tool bar has a button, on the tool bar; "1" or "0" for each.
    std::string MenuStates()
    {
        std::string strStates;
        for (int iCmdID = ID_VIEWCMD_ADD; iCmdID <= ID_VIEWCMD_EXPORT; ++iCmdID)
            strStates += m_oApp.Menu().IsItemEnabled(iCmdID) ? '1' : '0';
        return strStates;
    }
    std::string ButtonStates()
    {
        std::string strStates;
        for (int iCmdID : {ID_VIEWCMD_ADD, ID_VIEWCMD_EDIT, ID_VIEWCMD_DELETE, ID_VIEWCMD_PRINT, ID_VIEWCMD_IMPORT,
                           ID_VIEWCMD_EXPORT})
            strStates += m_oApp.Wnd().AppToolBar().IsCmdEnabled(iCmdID) ? '1' : '0';
        return strStates;
    }

    static std::vector<std::string> Messages()
    {
        std::vector<std::string> vTexts;
        for (const CUiScript::MsgRecord& rRecord : CUiScript::Messages())
            vTexts.push_back(rRecord.strText.c_str());
        return vTexts;
    }

    // A control of the page on screen of a sheet (of the dialog itself
    // when it has no tabs).
    static QWidget* Ctrl(QWidget* hDialog, int iID)
    {
        auto* pTabs = hDialog->findChild<QTabWidget*>();
        QWidget* hArea = pTabs != nullptr ? pTabs->currentWidget() : hDialog;
        for (QWidget* pChild : hArea->findChildren<QWidget*>())
            if (CWnd::CtrlID(pChild) == iID)
                return pChild;
        ADD_FAILURE() << "no control " << iID;
        return hDialog;
    }
    static void Click(QWidget* hDialog, int iID)
    {
        if (auto* pButton = qobject_cast<QAbstractButton*>(Ctrl(hDialog, iID)))
            pButton->click();
        else
            ADD_FAILURE() << "no button " << iID;
    }
    // The sheet's OK button (a sheet's buttons carry no control number).
    static void PressOk(QWidget* hSheet)
    {
        for (QAbstractButton* pButton : hSheet->findChildren<QAbstractButton*>())
            if (pButton->text() == "OK")
                return pButton->click();
        ADD_FAILURE() << "no OK button";
    }
    // Replaces a box's text by typing, so that the box's filter applies.
    static void Type(QWidget* hDialog, int iID, const char* pszText)
    {
        auto* pBox = qobject_cast<QLineEdit*>(Ctrl(hDialog, iID));
        ASSERT_NE(pBox, nullptr) << "no text box " << iID;
        pBox->setFocus();
        pBox->selectAll();
        QTest::keyClick(pBox, Qt::Key_Delete);
        DialogDriver::KeyIn(pBox, pszText);
    }
    // The rows of a page's or dialog's list, each as its texts joined by "|".
    static Texts ListRows(QWidget* hSheet, int iID)
    {
        Texts vRows;
        auto* pList = qobject_cast<QTreeWidget*>(Ctrl(hSheet, iID));
        for (int n = 0; (pList != nullptr) && (n < pList->topLevelItemCount()); ++n)
        {
            std::string strRow;
            for (int i = 0; i < pList->columnCount(); ++i)
                strRow += (i > 0 ? "|" : "") + pList->topLevelItem(n)->text(i).toStdString();
            vRows.push_back(strRow);
        }
        return vRows;
    }
    static void SelectLine(QWidget* hSheet, int iID, int nLine)
    {
        auto* pList = qobject_cast<QTreeWidget*>(Ctrl(hSheet, iID));
        ASSERT_NE(pList, nullptr);
        pList->setCurrentItem(pList->topLevelItem(nLine));
    }
    static void Cancel(QWidget* hDialog) { QTest::keyClick(hDialog, Qt::Key_Escape); }
    // Chooses the entry of a drop-down list as the user does.
    static void Choose(QWidget* hDialog, int iID, const char* pszText)
    {
        auto* pCombo = qobject_cast<QComboBox*>(Ctrl(hDialog, iID));
        ASSERT_NE(pCombo, nullptr);
        const int nEntry = pCombo->findText(pszText);
        ASSERT_GE(nEntry, 0) << pszText;
        pCombo->setCurrentIndex(nEntry);
    }
    static void ChooseTab(QWidget* hSheet, const char* pszLabel)
    {
        auto* pTabs = hSheet->findChild<QTabWidget*>();
        for (int n = 0; n < pTabs->count(); ++n)
            if (pTabs->tabText(n) == pszLabel)
                return pTabs->setCurrentIndex(n);
        ADD_FAILURE() << "no tab " << pszLabel;
    }

    CTempDir m_oDir;
    CRunningApp m_oApp{m_oDir.File("Pitchlore.ini")};
    CTBKDB m_oClub;          // what the club file holds
    std::string m_strClub;   // its path
};
