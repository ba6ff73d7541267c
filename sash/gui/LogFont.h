// CLogFont: the description of a font, read from an existing font so that a
// modified copy can be made (an underlined version of a control's font). It
// keeps the font it was read from, so what is not changed carries over
// exactly (the size stays in points on any device).
#pragma once

#include "sash/core/String.h"

#include <cstdint>
#include <memory>

class CFont;
class QFont;

// Weights.
constexpr int32_t FW_NORMAL = 400;
constexpr int32_t FW_BOLD = 700;

class CLogFont
{
public:
    // REQUIRES: the font has a handle
    explicit CLogFont(const CFont& rFont);
    CLogFont(const CLogFont& rOther);
    CLogFont& operator=(const CLogFont& rOther);
    ~CLogFont();

    // The font described (the original with the fields below applied).
    QFont ToQFont() const;

    int32_t lfHeight;     // character height in pixels, negative (as read)
    int32_t lfWeight;     // FW_NORMAL, FW_BOLD, ...
    bool lfItalic;        // italic
    bool lfUnderline;     // underlined
    bool lfStrikeOut;     // struck out
    CString lfFaceName;   // the family

private:
    std::unique_ptr<QFont> m_pBase;   // the font read, owned
    int32_t m_nBaseHeight;            // lfHeight as read, to tell a change
};
