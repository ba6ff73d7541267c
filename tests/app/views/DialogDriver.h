// Driving a running dialog or sheet through its controls as the user does:
// find a control of the page on screen, type into a box, read a box or a
// list, press a button. Shared by the record-sheet and the record-list
// tests. Holds nothing.
#pragma once

#include "sash/gui/Wnd.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>
#include <QWidget>

#include <string>
#include <vector>

struct DialogDriver
{
    // The sheet's tabs.
    static QTabWidget* Tabs(QWidget* hSheet) { return hSheet->findChild<QTabWidget*>(); }
    // A control of the page on screen (of the dialog itself when it has no tabs).
    static QWidget* Ctrl(QWidget* hDialog, int iID)
    {
        QWidget* hArea = Tabs(hDialog) != nullptr ? Tabs(hDialog)->currentWidget() : hDialog;
        for (QWidget* pChild : hArea->findChildren<QWidget*>())
            if (CWnd::CtrlID(pChild) == iID)
                return pChild;
        ADD_FAILURE() << "no control " << iID;
        return nullptr;
    }
    template <class TWidget>
    static TWidget* CtrlAs(QWidget* hDialog, int iID)
    {
        auto* pWidget = qobject_cast<TWidget*>(Ctrl(hDialog, iID));
        EXPECT_NE(pWidget, nullptr) << "control " << iID;
        return pWidget;
    }

    // Replaces a box's text by typing (UTF-8), so that the box's limits
    // apply.
    static void Type(QWidget* hDialog, int iID, const char* pszText)
    {
        QWidget* pBox = Ctrl(hDialog, iID);
        if (auto* pCombo = qobject_cast<QComboBox*>(pBox))
            pBox = pCombo->lineEdit();
        pBox->setFocus();
        if (auto* pEdit = qobject_cast<QLineEdit*>(pBox))
            pEdit->selectAll();
        else if (auto* pText = qobject_cast<QPlainTextEdit*>(pBox))
            pText->selectAll();
        QTest::keyClick(pBox, Qt::Key_Delete);
        KeyIn(pBox, pszText);
    }
    // Types UTF-8 text into the box with the focus. A character beyond ASCII
    // comes as a keyboard or an input method hands it over: one key event
    // carrying it (two UTF-16 units for one beyond the basic plane).
    static void KeyIn(QWidget* pBox, const char* pszText)
    {
        for (const char32_t cp : QString::fromUtf8(pszText).toUcs4())
        {
            if (cp < 0x80)
            {
                QTest::keyClick(pBox, static_cast<char>(cp));
                continue;
            }
            const QString strChar = QString::fromUcs4(&cp, 1);
            QKeyEvent oPress(QEvent::KeyPress, 0, Qt::NoModifier, strChar);
            QApplication::sendEvent(pBox, &oPress);
            QKeyEvent oRelease(QEvent::KeyRelease, 0, Qt::NoModifier, strChar);
            QApplication::sendEvent(pBox, &oRelease);
        }
    }
    static std::string Text(QWidget* hDialog, int iID)
    {
        QWidget* pBox = Ctrl(hDialog, iID);
        if (auto* pEdit = qobject_cast<QLineEdit*>(pBox))
            return pEdit->text().toStdString();
        if (auto* pEdit = qobject_cast<QPlainTextEdit*>(pBox))
            return pEdit->toPlainText().toStdString();
        if (auto* pCombo = qobject_cast<QComboBox*>(pBox))
            return pCombo->currentText().toStdString();
        if (auto* pLabel = qobject_cast<QLabel*>(pBox))
            return pLabel->text().toStdString();
        ADD_FAILURE() << "control " << iID << " holds no text";
        return {};
    }
    static std::vector<std::string> Items(QWidget* hDialog, int iID)
    {
        std::vector<std::string> vItems;
        if (auto* pCombo = CtrlAs<QComboBox>(hDialog, iID))
            for (int n = 0; n < pCombo->count(); ++n)
                vItems.push_back(pCombo->itemText(n).toStdString());
        return vItems;
    }
    static void Press(QWidget* hDialog, int iID)
    {
        auto* pButton = qobject_cast<QAbstractButton*>(CWnd(hDialog).CtrlHandle(iID));
        ASSERT_NE(pButton, nullptr) << "button " << iID;
        pButton->click();
    }
};
