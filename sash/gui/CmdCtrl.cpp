/*
 * Runs commands by looking their numbers up in a static table and calling the member function
 * found there. The same lookup yields the image for drawing, while the texts come from the string
 * table without it. The constructor registers the object as the command source and the destructor
 * withdraws it.
 */
#include "sash/gui/CmdCtrl.h"

#include "sash/core/Debug.h"
#include "sash/gui/App.h"
#include "sash/gui/FrameWnd.h"

namespace
{
// The part of a command's string before (bTip false) or after its first line feed.
CString CmdStringPart(int iStringID, bool bTip)
{
    CString strText;
    strText.LoadRsc(static_cast<unsigned>(iStringID));
    // "Opens a file\nOpen" gives the hint "Opens a file" and the tip "Open".
    const int iFeed = strText.Find('\n');
    if (iFeed < 0)
        return bTip ? CString() : strText;
    return bTip ? strText.Mid(iFeed + 1, strText.Length() - iFeed - 1) : strText.Left(iFeed);
}
}   // namespace

CCmdControl::CCmdControl(const CmdEntry* pCmdTable) : m_pCmdTable(pCmdTable)
{
    ASSERT(pCmdTable != nullptr);
    CCmdSource::Install(this);
}

CCmdControl::~CCmdControl()
{
    // If another controller has been installed since, its registration stays.
    if (CCmdSource::Installed() == this)
        CCmdSource::Install(nullptr);
}

const CCmdControl::CmdEntry* CCmdControl::FindEntry(int iCmdID) const
{
    if (m_pCmdTable == nullptr)
        return nullptr;
    // The scan stops only at the entry of type 0. Where ranges overlap, the earlier entry wins, so
    // a special case must stand before the range around it.
    for (const CmdEntry* pEntry = m_pCmdTable; pEntry->nType != 0; ++pEntry)
        if (pEntry->iFirst <= iCmdID && iCmdID <= pEntry->iLast)
            return pEntry;
    return nullptr;
}

void CCmdControl::Execute(int iCmdID)
{
    const CmdEntry* pEntry = FindEntry(iCmdID);
    if (pEntry == nullptr)
        return;
    // Handlers were cast from a derived class's members, so this object must be of that class for
    // the call to be valid.
    if (pEntry->nType == RANGE && pEntry->pfnRange != nullptr)
        (this->*pEntry->pfnRange)(iCmdID);
    else if (pEntry->nType == SINGLE && pEntry->pfnCmd != nullptr)
        (this->*pEntry->pfnCmd)();
}

void CCmdControl::UpdateUI()
{
    // A function named in several entries runs once for each of them.
    for (const CmdEntry* pEntry = m_pCmdTable; pEntry != nullptr && pEntry->nType != 0; ++pEntry)
        if (pEntry->pfnUpdate != nullptr)
            (this->*pEntry->pfnUpdate)();
    if (!CApp::Exists())
        return;
    if (auto* pFrame = dynamic_cast<CFrameWnd*>(&CApp::This().MainWnd()))
        pFrame->DrawMenuBar();
}

void CCmdControl::DrawCmd(int iCmdID, CDC& rDC, const CRect& rcDst, bool bEnabled)
{
    const int iImage = CmdBmpIndex(iCmdID);
    GUARD(iImage >= 0);
    m_oCmdBmp.Draw(iImage, rDC, rcDst, bEnabled);
}

int CCmdControl::CmdBmpIndex(int iCmdID)
{
    const CmdEntry* pEntry = FindEntry(iCmdID);
    // -1 stands both for an unknown command and for one without an image. All commands of a range
    // share one image.
    return pEntry != nullptr ? pEntry->iImage : -1;
}

int CCmdControl::CmdHintID(int iCmdID)
{
    return iCmdID;
}

int CCmdControl::CmdToolTipID(int iCmdID)
{
    return iCmdID;
}

CString CCmdControl::CmdHintStr(int iCmdID)
{
    return CmdStringPart(CmdHintID(iCmdID), false);
}

CString CCmdControl::CmdToolTipStr(int iCmdID)
{
    return CmdStringPart(CmdToolTipID(iCmdID), true);
}
