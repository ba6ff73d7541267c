/*
 * Passes text and selection calls on to the widget behind m_hWnd, but keeps the character filter
 * in the box itself. The filter can therefore be set before the widget exists; FilterKey reads it
 * for each character.
 */
#include "sash/gui/EditBox.h"

#include "sash/core/Debug.h"
#include "sash/core/StrCvt.h"
#include "sash/gui/EditWidget.h"

CEditBox::CEditBox() = default;

CEditBox::~CEditBox() = default;

CEditWidget* CEditBox::Edit() const
{
    CEditWidget* pEdit = CEditWidget::Of(m_hWnd);
    ASSERT(pEdit != nullptr);
    return pEdit;
}

CString CEditBox::Text() const
{
    CEditWidget* pEdit = Edit();
    return pEdit ? pEdit->Text() : CString();
}

void CEditBox::Text(const char* pszText)
{
    if (CEditWidget* pEdit = Edit())
        pEdit->Text(pszText);
}

void CEditBox::Text(int nValue)
{
    Text(CStrCvt::FormatInt(nValue));
}

void CEditBox::LimitText(int nChars)
{
    if (CEditWidget* pEdit = Edit())
        pEdit->LimitText(nChars);
}

void CEditBox::Select(int nStart, int nEnd)
{
    if (CEditWidget* pEdit = Edit())
        pEdit->Select(nStart, nEnd);
}

void CEditBox::Selection(int& nStart, int& nEnd) const
{
    nStart = nEnd = 0;
    if (CEditWidget* pEdit = Edit())
        pEdit->Selection(nStart, nEnd);
}

void CEditBox::ReplaceSel(const char* pszText)
{
    if (CEditWidget* pEdit = Edit())
        pEdit->ReplaceSel(pszText);
}

void CEditBox::Append(const char* pszText)
{
    // The length counts a line break as two characters, as Select does, so nEnd is the true end.
    const int nEnd = Text().Length();
    Select(nEnd, nEnd);
    ReplaceSel(pszText);
}

void CEditBox::Filter(const char* pszChars, bool bAllow)
{
    ASSERT(pszChars != nullptr);
    for (const char* p = pszChars; p != nullptr && *p != '\0'; ++p)
        Filter(*p, bAllow);
}

// The first call shuts out every character but backspace, even when bAllow is false.
// Filter("0123456789", true) on a new box thus allows digits and backspace alone.
void CEditBox::Filter(char cChar, bool bAllow)
{
    if (!m_pFilter)
    {
        m_pFilter = std::make_unique<std::array<bool, 256>>();
        m_pFilter->fill(false);
        (*m_pFilter)['\b'] = true;
    }
    if (cChar != '\b')
        (*m_pFilter)[static_cast<unsigned char>(cChar)] = bAllow;
}

bool CEditBox::FilterKey(char cChar)
{
    // The cast matters where char is signed: a character above 127 would otherwise give a negative
    // index.
    return !m_pFilter || (*m_pFilter)[static_cast<unsigned char>(cChar)];
}
