// CPitchCtrl: the drawing of the pitch in the team sheet dialog, a control of
// its own window class ("PitchCtrl"), with the sixteen places of the chosen
// formation and the name of the member on each, every name in the one form
// that fits them all. The user picks a place up and drops it on another to
// swap the two, drops it off the pitch or selects it and presses Delete to
// empty it; the players list drops members on it from outside. By keyboard
// the places are one stop: the arrows move the current place (Left and
// Right in the drawing's order, Up and Down to the nearest place of the
// line above or below, Home and End to the first and the last), Ctrl with
// an arrow swaps the current place with that neighbour, Delete empties it
// and Enter asks the parent to fill it (PCN_CHOOSE); while the pitch has
// the focus the current place is framed. Each change the user makes is told
// to the parent as a PCN_CHANGED notification. Holds the member IDs and
// names of the places; the members table belongs to the club.
#pragma once

#include "app/views/team/PitchDrawing.h"
#include "sash/gui/CtrlWnd.h"
#include "sash/gui/ToolTip.h"

#include <array>
#include <functional>
#include <memory>

class CTable;

class CPitchCtrl : public CCtrlWnd
{
public:
    static constexpr int MAX_PLAYERS = CPitchDrawing::MAX_PLAYERS;
    // The notification codes: a change the user made to the places; Enter
    // on the current place (Selected()), which the parent fills.
    static constexpr int PCN_CHANGED = 1;
    static constexpr int PCN_CHOOSE = 2;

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
    // it is marked as the drop target; DropPlayer puts him there, when the
    // parent's question allows (MayPlace), and says whether there was a
    // place; DragLeave clears the mark.
    void DragOver(const CPoint& ptScreen);
    bool DropPlayer(const CPoint& ptScreen, int nID);
    void DragLeave();
    // Asked before a member dropped from outside goes on a place; without
    // it every member may.
    void MayPlace(std::function<bool(int nID)> fnMayPlace) { m_fnMayPlace = std::move(fnMayPlace); }

    // The drawing at the current client size.
    CPitchDrawing Drawing() const;
    // The place under a client point, or -1.
    int PlaceAt(const CPoint& ptClient) const;
    // The marked places, -1 for none: the current place (clicked last or
    // moved to by the keyboard), the place under the mouse or a drag.
    int Selected() const { return m_nSelected; }
    int Target() const { return m_nTarget; }
    // Makes the place the current one. REQUIRES: nPos is a place or -1
    void Select(int nPos);
    const CToolTip& ToolTip() const { return m_oToolTip; }
    // What the last paint showed: the names' form and a place's name in it.
    const CPitchDrawing::NameForm& PaintedForm() const { return m_oPaintedForm; }
    CString PaintedName(int nPos) const;

    void OnCreate(const CRect& rcClient) override;
    void OnPaint(CDC& rDC) override;
    void OnResize(int iFlag, const CSize& rNewSize) override;
    void OnLeftButtonDown(const CPoint& rPoint, UINT nKeys) override;
    void OnMouseMove(const CPoint& rPoint, UINT nKeys) override;
    void OnLeftButtonUp(const CPoint& rPoint, UINT nKeys) override;
    // The pitch's own keys are taken before these (with their modifiers);
    // every other key is left to the toolkit, so that Tab moves on and
    // Escape reaches the dialog.
    void OnKeyDown(UINT nVKey, UINT nFlags) override;
    void OnChar(char cChar, UINT nFlags) override;
    // The frame of the current place comes and goes with the focus.
    void OnFocus() override;
    void OnBlur() override;
    // The tool tip's question: the full name of the place under the mouse.
    LRESULT OnCtrlMsg(NMHDR& rNMHdr) override;
    using CCtrlWnd::OnCtrlMsg;

protected:
    const char* ClassName() const override { return "PitchCtrl"; }

private:
    class Watcher;

    static bool ValidPos(int nPos) { return (nPos >= 0) && (nPos < MAX_PLAYERS); }
    int TextHeight() const;
    void Mark(int& rnMark, int nPos);
    void Notify(int nCode);
    void NotifyChanged() { Notify(PCN_CHANGED); }
    // A key pressed while the pitch has the focus; true when it is the pitch's.
    bool OnKey(UINT nVKey, bool bCtrl);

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
    CPitchDrawing::NameForm m_oPaintedForm;                       // the names' form in the last paint
    std::function<bool(int)> m_fnMayPlace;                        // asked before a drop from outside, or empty
    std::unique_ptr<Watcher> m_pWatcher;                          // the keys, and the mouse leaving
};
