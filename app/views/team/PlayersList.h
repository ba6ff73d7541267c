// CPlayersList: the players list of the team sheet dialog: members not yet
// on a place, surname first, each item's data word the member's row. A
// member is dragged from it onto a place of the pitch; Enter on a member
// is a double-click (the dialog puts him on the first empty place). The
// rows belong to the club and the pitch to the dialog.
#pragma once

#include "sash/gui/ListBox.h"

#include <memory>

class CPitchCtrl;
class CRow;

class CPlayersList : public CListBox
{
public:
    CPlayersList();
    ~CPlayersList() override;

    // Where members are dropped. REQUIRES: the pitch outlives the list
    void DropTarget(CPitchCtrl& rPitch) { m_pPitch = &rPitch; }
    // REQUIRES: 0 <= iItem < Count() (for both)
    CRow& Member(int iItem) const;
    int MemberID(int iItem) const;

    void OnCreate(const CRect& rcClient) override;

private:
    class Watcher;
    friend class Watcher;

    // Mouse and key events of the list's widgets; true when taken.
    bool OnPress(const CPoint& ptList, int iItem);
    bool OnDrag(const CPoint& ptList, const CPoint& ptScreen);
    bool OnDrop(const CPoint& ptScreen);
    bool OnEnter();

    std::unique_ptr<Watcher> m_pWatcher;   // the event filter on the list's widgets
    CPitchCtrl* m_pPitch;                  // the drop target, or null; not owned
    int m_iDragItem;                       // the item the button went down on, or -1
    CPoint m_ptPress;                      // where it went down, in the list's viewport
    bool m_bDragging;                      // moved far enough to be a drag
};
