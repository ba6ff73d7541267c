// TRecordView: the record lists whose records carry statistics and can be
// exported and imported (members, fixtures, opponents, referees). TDlg is
// the record's sheet, TDlg(CTBKDB&, CRow&, bool bEdit) with Run and
// Inserted; TTable the listed table's class, of which an import reads a
// scratch copy. The derived view gives the columns, the texts, the order
// and the delete question. The kind and the column table are constant
// data that outlive the view; the tables belong to the club.
#pragma once

#include "app/club/Stats.h"
#include "app/club/TBKDB.h"
#include "app/views/lists/GridViewDlg.h"
#include "app/views/lists/RecordKind.h"
#include "app/views/lists/ViewRsc.h"
#include "app/views/sheets/StatTypesDlg.h"
#include "app/views/transfer/ListFile.h"

template <class TDlg, class TTable>
class TRecordView : public CGridViewDlg
{
public:
    TRecordView(CViewHost& rHost, CTBKDB& rDB, TTable& rTable, int nColumns, const GridColumn* pColumns,
                const RecordKind& rKind)
        : CGridViewDlg(IDD_GRID_VIEW, rHost, rDB, rTable, rKind.eList, nColumns, pColumns), m_rKind(rKind)
    {
    }

    const RecordKind& Kind() const { return m_rKind; }

    void OnAdd() override { AddRecord<TDlg>(); }
    void OnEdit() override { EditRecord<TDlg>(); }
    void OnDelete() override { DeleteRecord(); }
    void OnDeleteAll() override { DeleteAllRecords(m_rKind.pszDeleteAll); }
    void OnPrint() override { Print(m_rKind.pszTitle, m_rKind.nPrintColumns, m_rKind.pPrintColumns); }
    // The statistics of the records the import replaced go with them.
    void OnImport() override
    {
        if (Import(m_rKind.pszMagic, CListFile::VERSION))
            m_rKind.pfnStats(*m_pDB).DeleteOrphans(*m_pTable);
    }
    void OnExport() override { Export(m_rKind.pszMagic, CListFile::VERSION); }
    void OnTypes() override
    {
        CStatTypesDlg::Run(*this, m_rKind.pszNoun, m_rKind.pfnTypes(*m_pDB), m_rKind.pfnStats(*m_pDB));
    }

protected:
    std::unique_ptr<CTable> NewScratchTable() const override { return std::make_unique<TTable>(*m_pDB); }

private:
    const RecordKind& m_rKind;   // the list's kind; constant data
};
