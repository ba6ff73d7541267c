// CPlayersList: the players list of the team sheet dialog: members not yet
// on a place, surname first, each item's data word the member's row, each
// marked with the member's availability and status (a green mark, amber
// for a member not registered with the F.A., red with a bar for one who is
// unavailable) and a tool tip saying which, with the reason. A member is
// dragged from it onto a place of the pitch; Enter on a member is a
// double-click (the dialog puts him on the first empty place). The rows
// belong to the club and the pitch to the dialog; the list owns its marks.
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
    // Lists the member with his mark and tool tip; returns the item.
    // REQUIRES: rMember is a Members row; the list exists
    int AddMember(CRow& rMember);
    // REQUIRES: 0 <= iItem < Count() (for the three)
    CRow& Member(int iItem) const;
    int MemberID(int iItem) const;
    // The item's tool tip: "Available", or the reason ("Injured"), and
    // "Not registered with the F.A." on a line of its own when he is not.
    CString ItemTip(int iItem) const;

    // Why the member cannot play ("Injured", "Unavailable" for no reason
    // given), or empty when he can. REQUIRES: rMember is a Members row
    static CString Unavailability(const CRow& rMember);

    void OnCreate(const CRect& rcClient) override;

private:
    class Watcher;
    friend class Watcher;
    class Marks;

    // Mouse and key events of the list's widgets; true when taken.
    bool OnPress(const CPoint& ptList, int iItem);
    bool OnDrag(const CPoint& ptList, const CPoint& ptScreen);
    bool OnDrop(const CPoint& ptScreen);
    bool OnEnter();

    std::unique_ptr<Watcher> m_pWatcher;   // the event filter on the list's widgets
    std::unique_ptr<Marks> m_pMarks;       // the three marks, made with the list's window
    CPitchCtrl* m_pPitch;                  // the drop target, or null; not owned
    int m_iDragItem;                       // the item the button went down on, or -1
    CPoint m_ptPress;                      // where it went down, in the list's viewport
    bool m_bDragging;                      // moved far enough to be a drag
};
