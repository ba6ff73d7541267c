// CUndoStep: what one step changed in a database's registered tables (one
// CTableStep per table it changed, in the order it first changed them),
// which it can take back and make again, any number of times, as long as
// the tables are changed only through steps in between and in order: a
// step is taken back only while the tables are as it left them, and made
// again only while they are as it found them. The database records it
// between CQRDB::BeginStep and EndStep and hands it over; it owns its table
// records, which hold rows of the tables (see CTableStep), and refers to
// the tables, which must outlive it.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

class CRow;
class CTable;
class CTableStep;

class CUndoStep
{
public:
    CUndoStep();
    CUndoStep(const CUndoStep&) = delete;
    CUndoStep& operator=(const CUndoStep&) = delete;
    ~CUndoStep();

    // Puts every table it changed back as it found them, or makes its
    // changes again; false, with nothing changed, when a table is not in
    // the state the step expects (a change no step recorded).
    // REQUIRES: Done() for Undo, !Done() for Redo
    bool Undo();
    bool Redo();
    // Whether the tables hold the step's changes: true when it is handed
    // over, false after Undo.
    bool Done() const { return m_bDone; }
    // The bytes of the rows, values and keys the step keeps.
    size_t Bytes() const;
    // The rows in the tables that the step, as it now stands, brought in
    // or changed (those it put back and those it changed after Undo, those
    // it added and those it changed after Redo), for a list to select;
    // table by table in the order first changed, each table's brought in
    // first.
    std::vector<const CRow*> RowsShown() const;
    // The tables it changed, in the order it first changed them.
    int TableCount() const { return static_cast<int>(m_vTables.size()); }
    CTable& Table(int n) const;

private:
    friend class CQRDB;
    // The record of a table, made at the table's first change.
    CTableStep& Record(CTable& rTable);
    // Ends the recording; false when no table changed.
    bool Finish();
    // Ends the recording, keeping no record, the tables as they are.
    void Abandon();
    bool Apply(bool bUndo);

    std::vector<std::unique_ptr<CTableStep>> m_vTables;   // in the order first changed; owned
    bool m_bDone = true;                                   // the tables hold the step's changes
};
