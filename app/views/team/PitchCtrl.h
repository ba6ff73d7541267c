// CPitchCtrl: the drawing of the pitch in the team sheet dialog, a control of
// its own window class ("PitchCtrl"), with the sixteen places of the chosen
// formation and the name of the member on each. The user picks a place up
// and drops it on another to swap the two, drops it off the pitch or selects
// it and presses Delete to empty it; the players list drops members on it
// from outside. Each change the user makes is told to the parent as a
// PCN_CHANGED notification. Holds the member IDs and names of the places;
// the members table belongs to the club.
#pragma once

#include "app/views/team/PitchDrawing.h"
#include "sash/gui/CtrlWnd.h"
#include "sash/gui/ToolTip.h"

#include <array>
#include <memory>

class CTable;

class CPitchCtrl : public CCtrlWnd
{
public:
    static constexpr int MAX_PLAYERS = CPitchDrawing::MAX_PLAYERS;
    // The notification code of a change the user made to the places.
    static constexpr int PCN_CHANGED = 1;

    // REQUIRES: rMembers is the club's Members table
    explicit CPitchCtrl(const CTable& rMembers);
    ~CPitchCtrl() override;

    // Stores the member at the place (-1 empties it) and shows his name
    // forename first. REQUIRES: (nPos >= 0) && (nPos < MAX_PLAYERS);
    // nID >= -1; a member nID exists
    void SetPlayer(int nPos, int nID);
    // REQUIRES: n is FORMATION_442 or FORMATION_532 of CPitchDrawing
    void SetFormation(int nFormation);

    // REQUIRES: (nPos >= 0) && (nPos < MAX_PLAYERS) (for both)
    int Player(int nPos) const;
    const CString& PlayerName(int nPos) const;
    int Formation() const { return m_nFormation; }
    // The first empty place in the order 0 to 15, or -1 when all are taken.
    int FirstEmpty() const;
    // Whether the member is on a place.
    bool IsPlaced(int nID) const;

    // What the user does, each told to the parent. PutPlayer takes the
    // member off any other place first; MovePlayer swaps two places.
    // REQUIRES: valid places; nID >= 0 for PutPlayer
    void PutPlayer(int nPos, int nID);
    void MovePlayer(int nFrom, int nTo);
    void EmptyPlace(int nPos);

    // A member dragged from outside over the screen point: the place under
    // it is marked as the drop target; DropPlayer puts him there and says
    // whether there was a place; DragLeave clears the mark.
    void DragOver(const CPoint& ptScreen);
    bool DropPlayer(const CPoint& ptScreen, int nID);
    void DragLeave();

    // The drawing at the current client size.
    CPitchDrawing Drawing() const;
    // The place under a client point, or -1.
    int PlaceAt(const CPoint& ptClient) const;
    // The marked places, -1 for none.
    int Selected() const { return m_nSelected; }
    int Target() const { return m_nTarget; }
    const CToolTip& ToolTip() const { return m_oToolTip; }

    void OnCreate(const CRect& rcClient) override;
    void OnPaint(CDC& rDC) override;
    void OnResize(int iFlag, const CSize& rNewSize) override;
    void OnLeftButtonDown(const CPoint& rPoint, UINT nKeys) override;
    void OnMouseMove(const CPoint& rPoint, UINT nKeys) override;
    void OnLeftButtonUp(const CPoint& rPoint, UINT nKeys) override;
    void OnKeyDown(UINT nVKey, UINT nFlags) override;
    // The tool tip's question: the full name of the place under the mouse.
    LRESULT OnCtrlMsg(NMHDR& rNMHdr) override;
    using CCtrlWnd::OnCtrlMsg;

protected:
    const char* ClassName() const override { return "PitchCtrl"; }

private:
    class LeaveWatcher;

    static bool ValidPos(int nPos) { return (nPos >= 0) && (nPos < MAX_PLAYERS); }
    int TextHeight() const;
    void Mark(int& rnMark, int nPos);
    void NotifyChanged();

    std::array<int, MAX_PLAYERS> m_anIDs;                         // member at each place, -1 for none
    std::array<CPitchDrawing::PlaceName, MAX_PLAYERS> m_aNames;   // the names shown
    const CTable* m_pMembers;                                     // where IDs are looked up; not owned
    int m_nFormation;                                             // FORMATION_442 or FORMATION_532
    int m_nSelected;                                              // the place the user clicked last, or -1
    int m_nTarget;                                                // the place under the mouse or a drag, or -1
    int m_nPicked;                                                // the place a drag started from, or -1
    CPoint m_ptPicked;                                            // where that drag started
    bool m_bDragging;                                             // the mouse moved far enough with the place picked up
    CToolTip m_oToolTip;                                          // the full names
    std::unique_ptr<LeaveWatcher> m_pLeaveWatcher;                // clears the mark when the mouse leaves
};
