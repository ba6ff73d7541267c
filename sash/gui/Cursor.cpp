/*
 * Fills a cursor object once, either from a pixmap found by resource number or from a table that
 * maps system cursor names to the toolkit's shapes. Load and IsSystemCursor share one table
 * search, so a name that passes the test is also one that Load finds.
 */
#include "sash/gui/Cursor.h"

#include "sash/core/Debug.h"
#include "sash/gui/Module.h"

#include <QCursor>
#include <QPixmap>

#include <cstring>

namespace
{
struct SystemCursor
{
    const char* pszID;
    Qt::CursorShape eShape;
};

constexpr SystemCursor s_aCursors[] = {
    {IDC_ARROW, Qt::ArrowCursor},        {IDC_IBEAM, Qt::IBeamCursor},     {IDC_WAIT, Qt::WaitCursor},
    {IDC_CROSS, Qt::CrossCursor},        {IDC_UPARROW, Qt::UpArrowCursor}, {IDC_SIZENWSE, Qt::SizeFDiagCursor},
    {IDC_SIZENESW, Qt::SizeBDiagCursor}, {IDC_SIZEWE, Qt::SizeHorCursor},  {IDC_SIZENS, Qt::SizeVerCursor},
    {IDC_SIZEALL, Qt::SizeAllCursor},    {IDC_NO, Qt::ForbiddenCursor},    {IDC_HAND, Qt::PointingHandCursor},
    {IDC_APPSTARTING, Qt::BusyCursor},
};

const SystemCursor* FindSystemCursor(const char* pszSystemID)
{
    if (pszSystemID == nullptr)
        return nullptr;
    // Names are compared by content, not by address, so a caller's own copy of "arrow" also finds
    // Qt::ArrowCursor.
    for (const SystemCursor& oCursor : s_aCursors)
        if (std::strcmp(oCursor.pszID, pszSystemID) == 0)
            return &oCursor;
    return nullptr;
}
}   // namespace

CCursor::CCursor() = default;
CCursor::~CCursor() = default;

void CCursor::LoadRsc(unsigned nRscID)
{
    ASSERT(!Loaded());
    const CString strPath = CModule::ResourcePath("cursor", nRscID);
    QPixmap oPixmap;
    const bool bLoaded = !strPath.Empty() && oPixmap.load(QString::fromLatin1(strPath.c_str()));
    GUARD(bLoaded);
    // A cursor already held is kept: replacing it would destroy the object behind pointers that
    // Handle has given out.
    if (!Loaded())
        m_pCursor = std::make_unique<QCursor>(oPixmap);
}

void CCursor::Load(const char* pszSystemID)
{
    GUARD(!Loaded());
    const SystemCursor* pCursor = FindSystemCursor(pszSystemID);
    GUARD(pCursor != nullptr);
    m_pCursor = std::make_unique<QCursor>(pCursor->eShape);
}

bool CCursor::IsSystemCursor(const char* pszSystemID)
{
    return FindSystemCursor(pszSystemID) != nullptr;
}
