// What the record-sheet tests share: a club in memory, the application
// object whose title captions the alerts, a parent window, and the means to
// drive a running dialog or sheet through its controls: find a control of
// the page on screen, type into a box, choose a tab, press a button.
#pragma once

#include "DialogDriver.h"

#include "app/club/ClubCheck.h"
#include "app/club/TBKDB.h"
#include "quire/Field.h"
#include "quire/Row.h"
#include "sash/gui/DialogScript.h"
#include "sash/gui/UiScript.h"
#include "sash/gui/Wnd.h"

#include "support/QtApp.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

class SheetTest : public testing::Test, protected DialogDriver
{
protected:
    SheetTest() : m_oParentWidget(std::make_unique<QWidget>()), m_oParent(m_oParentWidget.get()) {}

    void SetUp() override
    {
        CUiScript::Reset();
        CDialogScript::Reset();
    }
    void TearDown() override
    {
        EXPECT_EQ(CDialogScript::Pending(), 0);
        EXPECT_EQ(CUiScript::PendingMsgAnswers(), 0);
        CUiScript::Reset();
        CDialogScript::Reset();
        ProcessEvents();
    }

    // Runs a dialog or sheet with fnAction as the user.
    template <class TDialog>
    static auto Run(TDialog& rDialog, CWnd& rParent, CDialogScript::Action fnAction)
    {
        CDialogScript::Queue(std::move(fnAction));
        return rDialog.RunModal(rParent);
    }

    // Chooses a tab as the user does; a page that refuses keeps him.
    static void ChooseTab(QWidget* hSheet, int nPage) { Tabs(hSheet)->setCurrentIndex(nPage); }
    static int CurrentTab(QWidget* hSheet) { return Tabs(hSheet)->currentIndex(); }

    static void Click(QWidget* hDialog, int iID)
    {
        if (auto* pButton = CtrlAs<QAbstractButton>(hDialog, iID))
            pButton->click();
    }

    // The alert the next OK meets, answered; its text afterwards.
    static void ExpectAlert() { CUiScript::QueueMsgAnswer(IDOK); }
    static std::vector<std::string> Alerts()
    {
        std::vector<std::string> vTexts;
        for (const CUiScript::MsgRecord& rRecord : CUiScript::Messages())
            vTexts.push_back(rRecord.strText.c_str());
        return vTexts;
    }

    // A row inserted as the views insert one.
    static CRow& Insert(CTable& rTable, const std::vector<std::pair<int, const char*>>& vTexts)
    {
        std::unique_ptr<CRow> pRow = rTable.CreateRow();
        for (const auto& [nColumn, pszText] : vTexts)
            (*pRow)[nColumn] = pszText;
        CRow* pInserted = rTable.InsertRow(std::move(pRow), true);
        EXPECT_NE(pInserted, nullptr);
        return *pInserted;
    }

    // Runs a record sheet as its view does: over an edited row, or over a new
    // row of rTable that is inserted after OK (and then handed to the sheet
    // so its statistics take the new ID). The row edited or added; null when
    // the sheet was cancelled.
    template <class TSheet>
    CRow* RunRecordSheet(CTable& rTable, CRow* pEdited, CDialogScript::Action fnAction)
    {
        std::unique_ptr<CRow> pNew = pEdited ? nullptr : rTable.CreateRow();
        TSheet oDlg(m_oDB, pEdited ? *pEdited : *pNew, pEdited != nullptr);
        CDialogScript::Queue(std::move(fnAction));
        if (!oDlg.Run(Parent()))
            return nullptr;
        if (pEdited != nullptr)
            return pEdited;
        CRow* pAdded = rTable.InsertRow(std::move(pNew), true);
        if (pAdded != nullptr)
            oDlg.Inserted(*pAdded);
        return pAdded;
    }

    void ExpectSound() const
    {
        const CStrArray vFaults = CClubCheck(m_oDB).Faults();
        for (int n = 0; n < vFaults.Size(); ++n)
            ADD_FAILURE() << vFaults[n].c_str();
    }

    CWnd& Parent() { return m_oParent; }

    QApplication& m_rToolkit = QtApp();         // made before any window
    CTestApp m_oApp;                            // captions the alerts "Pitchlore"
    std::unique_ptr<QWidget> m_oParentWidget;   // the window the dialogs run over
    CWnd m_oParent;                             // its wrapper
    CTBKDB m_oDB;                               // the club
};
