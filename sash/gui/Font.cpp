/*
 * Creates, moves and deletes a QFont together with the flag that says whether to delete it;
 * Release is the one place that deletes, and Create, move assignment and the destructor go through
 * it.
 */
#include "sash/gui/Font.h"

#include "sash/gui/LogFont.h"

#include <QFont>

#include <utility>

CFont::CFont(const CLogFont& rLogFont) : m_hFont(nullptr), m_bOwner(false)
{
    Create(rLogFont);
}

CFont::CFont(CFont&& rOther) noexcept
    : m_hFont(std::exchange(rOther.m_hFont, nullptr)), m_bOwner(std::exchange(rOther.m_bOwner, false))
{
}

CFont& CFont::operator=(CFont&& rOther) noexcept
{
    // Without this test a self-move would delete the very font it is to keep.
    if (this != &rOther)
    {
        Release();
        m_hFont = std::exchange(rOther.m_hFont, nullptr);
        m_bOwner = std::exchange(rOther.m_bOwner, false);
    }
    return *this;
}

CFont::~CFont()
{
    Release();
}

void CFont::Create(const CLogFont& rLogFont)
{
    Release();
    m_hFont = new QFont(rLogFont.ToQFont());
    m_bOwner = true;
}

void CFont::Release()
{
    if (m_bOwner)
        delete m_hFont;
    m_hFont = nullptr;
    m_bOwner = false;
}
