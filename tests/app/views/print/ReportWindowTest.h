// What the tests of the report window share: the demo club's view test kit
// with the desktop's URL opener replaced by one that records what would have
// opened (the mail program's mailto: addresses), and a list's rows as texts.
#pragma once

#include "../DemoClubViewTest.h"

#include "app/views/print/PrintRsc.h"
#include "app/views/print/ReportRsc.h"
#include "sash/gui/Printer.h"
#include "sash/gui/UrlOpener.h"

#include <QUrl>

#include <string>
#include <vector>

class ReportWindowTest : public DemoClubViewTest
{
protected:
    void SetUp() override
    {
        DemoClubViewTest::SetUp();
        Opened().clear();
        m_pfnOpener = CUrlOpener::Set(&RecordOpen);
    }
    void TearDown() override
    {
        CUrlOpener::Set(m_pfnOpener);
        DemoClubViewTest::TearDown();
    }

    // What the opener was given, fully encoded, in order.
    static std::vector<std::string>& Opened()
    {
        static std::vector<std::string> s_vOpened;
        return s_vOpened;
    }

    // Every row of a list, each as its cells' texts.
    static std::vector<Texts> Rows(QTreeWidget* pList)
    {
        std::vector<Texts> vRows;
        for (int n = 0; n < pList->topLevelItemCount(); ++n)
        {
            Texts vCells;
            for (int i = 0; i < pList->columnCount(); ++i)
                vCells.push_back(pList->topLevelItem(n)->text(i).toStdString());
            vRows.push_back(vCells);
        }
        return vRows;
    }

    // The report window's Print, to a PDF file, through the print dialog.
    static void PrintToPdf(QWidget* hDlg, const std::string& strPdf)
    {
        CDialogScript::Queue([strPdf](QWidget* hPrint) {
            CUiScript::QueuePrinterAnswer({true, "PDF", CPrinter::PDF_DRIVER, strPdf.c_str()});
            Click(hPrint, IDC_SELECT_PRINTER);
            Click(hPrint, IDOK);
        });
        Click(hDlg, IDC_REPORT_PRINT);
        ProcessEvents();
    }

private:
    static bool RecordOpen(const QUrl& rUrl)
    {
        Opened().push_back(rUrl.toString(QUrl::FullyEncoded).toStdString());
        return true;
    }

    CUrlOpener::Opener m_pfnOpener = nullptr;
};
