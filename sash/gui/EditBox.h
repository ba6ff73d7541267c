// CEditBox: a text box. Text crosses into the widget as Windows-1252; the
// box lets in only characters that code page holds, up to its limit, and,
// once a character filter exists, only the characters the filter allows
// (typed, pasted or dropped alike). The filter is a table of 256 flags
// indexed by the character's 8-bit value, made on first use with every flag
// clear except backspace; the box owns it.
#pragma once

#include "sash/gui/StdCtrl.h"

#include <array>
#include <memory>

class CEditWidget;

class CEditBox : public CStdCtrl
{
public:
    CEditBox();
    ~CEditBox() override;

    // REQUIRES (for all but FilterKey): the box exists
    CString Text() const;
    void Text(const char* pszText);
    void Text(int nValue);
    void LimitText(int nChars);
    // nStart -1 removes the selection; nEnd -1 is the end of the text.
    void Select(int nStart, int nEnd);
    void Selection(int& nStart, int& nEnd) const;
    void ReplaceSel(const char* pszText);
    // Moves the selection to the end and replaces it.
    void Append(const char* pszText);

    // REQUIRES: pszChars != nullptr
    void Filter(const char* pszChars, bool bAllow);
    void Filter(char cChar, bool bAllow);
    bool HasFilter() const { return m_pFilter != nullptr; }

    // Whether a typed character may go in; without a filter every one may.
    virtual bool FilterKey(char cChar);

protected:
    DlgItemKind Kind() const override { return DlgItemKind::EDIT; }
    UINT KindStyle() const override { return ES_MULTILINE | ES_AUTOVSCROLL | WS_VSCROLL; }
    const char* ClassName() const override { return "EDIT"; }

    CEditWidget* Edit() const;

private:
    std::unique_ptr<std::array<bool, 256>> m_pFilter;   // allowed characters, null for no filter
};
