// CTableStep: what one step did to one table, recorded as the step goes and
// kept so that the step can be taken back and made again (CUndoStep).
//
// A table keeps its rows in the order they came in, new rows at the end, so
// whatever a step does, the table ends as the rows it started with that
// stayed, in their order, followed by the rows the step added. A step
// therefore keeps three things: the rows it removed, with their places
// among the rows it found; the rows it added; and for every row that stayed
// and changed, an image of its other values. Taking the step back removes
// the added rows from the end, trades each image's values back and puts the
// removed rows back in their places; making it again does the opposite.
// A change that puts the rows in an order of its own (a list read over the
// table) has the step keep the whole order as found and as left instead.
// The rows themselves go out of the table and back in (they are the same
// objects throughout), so that every row keeps its address and identity.
//
// The change state (the table's counts, the identity counter, the deleted
// rows' keys, each row's own state and modified fields) is put back with the
// rows, so that taking back a change nobody saved leaves the table as if it
// had never been made: an insertion taken back counts no deletion, an
// update taken back is no longer counted, and the identity counter gives
// the identity back (the next insertion is issued it again). Once the
// change state has moved on without the step (a save, a reset), the step
// goes as ordinary changes do instead: the rows it removes are counted
// deleted, those it puts back counted inserted (keeping their identities,
// which the counter is never lowered below), the values it trades counted
// updated.
//
// While the step records, the table calls the recording functions before
// (or, for an insertion, after) each change; the record owns every row the
// table let go and every image. The table must outlive the record.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class CRow;
class CTable;

class CTableStep
{
public:
    // The table's first change in the step: its change state as found.
    explicit CTableStep(CTable& rTable);
    CTableStep(const CTableStep&) = delete;
    CTableStep& operator=(const CTableStep&) = delete;
    ~CTableStep();

    CTable& Table() const { return m_rTable; }

    // ---- Recording, called by the table.

    // A field of rRow, one of the table's rows, is about to change.
    void RowChanging(const CRow& rRow);
    // rRow has just been appended.
    void RowInserted(const CRow& rRow);
    // A row is about to leave the table.
    void RowsLeaving();
    // rRow has left the table (out of its rows and indexes); the record
    // owns it from now on.
    void RowLeft(CRow& rRow);
    // The table is about to take its rows in an order of its own (a list
    // read over it, each row paired by its key): the step keeps the whole
    // order as found and as left, instead of only the rows removed and
    // added. Called before any row changes or leaves.
    void RowsReordering();
    // The change counts and deleted keys are about to be cleared.
    void ChangesClearing();
    // The rows' own change states were reset behind the step's back: it
    // cannot put them back exactly, and goes as ordinary changes do.
    void RowStatesReset();
    // Ends the recording and works out what the step did; false when the
    // table holds what it held at the start, whose change state is then
    // put back too where the record knows it.
    bool Finish();

    // ---- Taking back and making again.

    // Whether the table is as Undo (bUndo) or Redo expects it.
    bool Fits(bool bUndo) const;
    // REQUIRES: Fits(bUndo)
    void Apply(bool bUndo);
    // The bytes of the rows, images and keys the record keeps.
    size_t Bytes() const { return m_nBytes; }
    // The rows in the table on its present side that the step brought in
    // or changed: after Undo those it had removed and those it changed,
    // after Redo (and once recorded) those it added and those it changed.
    // Adds them to rvRows, those brought in first.
    void AddRowsShown(std::vector<const CRow*>& rvRows) const;

private:
    // A row out of the table while its side is not the table's, with the
    // state it had in the table.
    struct CHeld
    {
        CRow* pRow;                   // the row, in the table or held
        std::unique_ptr<CRow> pOut;   // the row while out of the table, else null
        int nStatus;                  // its state while last in the table
    };
    // A row removed by the step, at its place among the rows it found.
    struct CRemoved
    {
        int nPlace;
        CHeld oRow;
    };
    // A row that stayed and changed: its image holds the other side's values.
    struct CChanged
    {
        CRow* pRow;                     // in the table; not owned
        std::unique_ptr<CRow> pImage;   // out of any table
        int nStatus;                    // the other side's state of the row
    };
    // What a side of the step counts (see CTable's members).
    struct CCounts
    {
        int nInserts;
        int nUpdates;
        int nDeletes;
        int nIdentValue;
        uint64_t nEra;
    };

    CCounts Counts() const;
    void SetCounts(const CCounts& rCounts);
    // Trades the table's deleted keys after the common ones with the other side's.
    void SwapKeys();
    void SwapImages(bool bCounted);
    // The rows of the step's other side leave or come in.
    void Leave(CHeld& rHeld, bool bCounted);
    void Enter(CHeld& rHeld, bool bCounted);
    void TakeBack(bool bCounted);
    void MakeAgain(bool bCounted);
    // The table's rows as the step found them.
    std::vector<CRow*> RowsFound() const;
    // The table's rows become these, in this order.
    void SetRows(const std::vector<CRow*>& vRows);
    // SetRows, vEntered (rows just put back) into the indexes, and the
    // table changed.
    void TakeRows(const std::vector<CRow*>& vRows, const std::vector<CRow*>& vEntered, bool bRowsGone);
    // Finish's walk of a step that kept the whole order: the rows found
    // that are not the table's were removed, the table's not found added.
    void SortOutWholeOrder(const std::vector<CRow*>& vFound);
    // A row found and kept joins the changed ones when its values differ
    // from its image; a row found and gone joins the removed, at nPlace.
    void KeepChanged(CRow* pRow);
    void RemoveFound(int nPlace, CRow* pRow);
    void TakeBackWholeOrder(bool bCounted);
    void MakeAgainWholeOrder(bool bCounted);
    void AddBytes();

    CTable& m_rTable;   // the table; not owned

    // While recording.
    int m_nRowsFound;                                          // the table's rows when first changed
    std::vector<CRow*> m_vFound;                               // those rows, once one has left
    bool m_bFoundTaken = false;                                // m_vFound holds them
    std::unordered_set<const CRow*> m_setAdded;                // rows the step inserted
    std::unordered_map<const CRow*, CChanged> m_mapImages;     // rows found and changed: their first values
    std::unordered_map<const CRow*, CHeld> m_mapLeft;          // rows the table let go
    size_t m_nKeysFound;                                       // deleted keys when first changed
    bool m_bKeysTaken = false;                                 // the keys found were cleared: m_vOtherKeys has them

    // What the step did.
    bool m_bWholeOrder = false;         // the rows' order as found and as left is kept whole
    std::vector<CRow*> m_vOrderFound;   // with m_bWholeOrder: the table's rows as found
    std::vector<CRow*> m_vOrderLeft;    // with m_bWholeOrder: the table's rows as left
    std::vector<CRemoved> m_vRemoved;   // rows found and removed, by place, ascending
    std::vector<CHeld> m_vAdded;        // rows added, in table order
    std::vector<CChanged> m_vChanged;   // rows found, kept and changed

    // The other side's change state.
    CCounts m_oOther;                                  // its counts
    size_t m_nKeysShared = 0;                          // deleted keys both sides begin with
    std::vector<std::unique_ptr<CRow>> m_vOtherKeys;   // the other side's keys after those; owned
    bool m_bOtherExact = true;                         // the other side's state is known exactly
    uint64_t m_nEra = 0;                               // the table's era when it took its present side
    bool m_bDone = true;                               // the table is on the step's side
    size_t m_nBytes = 0;                               // see Bytes
};
