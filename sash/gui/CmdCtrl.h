// CCmdControl: the command controller. Its table maps every command number
// to the member function that runs it, the function that updates its menu
// and tool-bar state, and its tool-bar image; it also gives each command's
// hint and tool-tip texts, both kept in one string of the string table and
// split at the first line feed. A program derives its command object from
// it and hands in a static table; the table is held, not owned. While the
// controller exists it is the tool bar's command source.
#pragma once

#include "sash/gui/CmdBmp.h"
#include "sash/gui/CmdSource.h"

class CCmdControl : public CCmdSource
{
public:
    using CmdFn = void (CCmdControl::*)();           // a single command
    using CmdRangeFn = void (CCmdControl::*)(int);   // a range: gets the command number
    using UpdateFn = void (CCmdControl::*)();        // sets the state of the command's items

    // One entry of a command table; the table ends with an entry of type 0.
    struct CmdEntry
    {
        int nType;             // SINGLE, RANGE, or 0 for the end
        int iFirst;            // first command of the entry
        int iLast;             // last command (iFirst for SINGLE)
        CmdFn pfnCmd;          // the handler of a SINGLE entry
        CmdRangeFn pfnRange;   // the handler of a RANGE entry
        UpdateFn pfnUpdate;    // the state function, or null
        int iImage;            // the image in the tool-bar strip, or -1

        template <class T>
        static CmdEntry Cmd(int iCmdID, void (T::*pfn)(), void (T::*pfnUpdate)() = nullptr, int iImage = -1)
        {
            return {SINGLE, iCmdID, iCmdID, static_cast<CmdFn>(pfn), nullptr, static_cast<UpdateFn>(pfnUpdate), iImage};
        }
        template <class T>
        static CmdEntry Range(int iFirst, int iLast, void (T::*pfn)(int), void (T::*pfnUpdate)() = nullptr,
                              int iImage = -1)
        {
            return {RANGE, iFirst, iLast, nullptr, static_cast<CmdRangeFn>(pfn), static_cast<UpdateFn>(pfnUpdate),
                    iImage};
        }
        static CmdEntry End() { return {0, 0, 0, nullptr, nullptr, nullptr, -1}; }
    };

    static constexpr int SINGLE = 1;
    static constexpr int RANGE = 2;

    // REQUIRES: pCmdTable != nullptr, ending with an entry of type 0
    explicit CCmdControl(const CmdEntry* pCmdTable);
    CCmdControl(const CCmdControl&) = delete;
    CCmdControl& operator=(const CCmdControl&) = delete;
    ~CCmdControl() override;

    // Runs the handler of the first entry that holds the number; a number
    // in no entry does nothing.
    virtual void Execute(int iCmdID);
    // Every state function in table order, then the main window's menu bar
    // is redrawn.
    virtual void UpdateUI();
    // REQUIRES: the command has an image in the strip
    void DrawCmd(int iCmdID, CDC& rDC, const CRect& rcDst, bool bEnabled) override;
    // The image of the first entry that holds the number, -1 when none.
    virtual int CmdBmpIndex(int iCmdID);
    // The string-table numbers of the texts; the command number itself.
    virtual int CmdHintID(int iCmdID);
    virtual int CmdToolTipID(int iCmdID);
    // The hint string up to its first line feed (all of it without one).
    CString CmdHintStr(int iCmdID) override;
    // The tool-tip string after its first line feed; empty without one.
    CString CmdToolTipStr(int iCmdID) override;

    CCmdBmp& CmdBmp() { return m_oCmdBmp; }

protected:
    // The first entry holding the number, or null.
    const CmdEntry* FindEntry(int iCmdID) const;

    const CmdEntry* m_pCmdTable;   // the command table; not owned
    CCmdBmp m_oCmdBmp;             // the tool-bar images
};
