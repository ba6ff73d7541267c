/*
 * Takes a toolkit font apart into plain fields that can be edited, and builds a QFont from them
 * again. Construction copies the source font and fills the fields from that copy; ToQFont starts
 * from the copy and lays the fields over it, so attributes without a field, such as letter
 * spacing, come through unchanged.
 */
#include "sash/gui/LogFont.h"

#include "sash/core/Debug.h"
#include "sash/gui/Font.h"
#include "sash/gui/QtText.h"

#include <QFont>
#include <QFontInfo>

namespace
{
int32_t LogWeight(int iQtWeight)
{
    return iQtWeight >= QFont::Bold ? FW_BOLD : FW_NORMAL;
}

QFont::Weight QtWeight(int32_t nWeight)
{
    return nWeight >= 600 ? QFont::Bold : QFont::Normal;
}
}   // namespace

CLogFont::CLogFont(const CFont& rFont)
    : lfHeight(0), lfWeight(FW_NORMAL), lfItalic(false), lfUnderline(false), lfStrikeOut(false),
      m_pBase(std::make_unique<QFont>()), m_nBaseHeight(0)
{
    GUARD(rFont.Handle() != nullptr);
    *m_pBase = *rFont.Handle();
    const QFontInfo oInfo(*m_pBase);
    // QFontInfo gives pixels even for a font sized in points, where QFont::pixelSize() is -1; 16
    // pixels read as -16.
    lfHeight = -oInfo.pixelSize();
    lfWeight = LogWeight(m_pBase->weight());
    lfItalic = m_pBase->italic();
    lfUnderline = m_pBase->underline();
    lfStrikeOut = m_pBase->strikeOut();
    lfFaceName = FromQString(m_pBase->family());
    m_nBaseHeight = lfHeight;
}

CLogFont::CLogFont(const CLogFont& rOther)
    : lfHeight(rOther.lfHeight), lfWeight(rOther.lfWeight), lfItalic(rOther.lfItalic), lfUnderline(rOther.lfUnderline),
      lfStrikeOut(rOther.lfStrikeOut), lfFaceName(rOther.lfFaceName), m_pBase(std::make_unique<QFont>(*rOther.m_pBase)),
      m_nBaseHeight(rOther.m_nBaseHeight)
{
}

CLogFont& CLogFont::operator=(const CLogFont& rOther)
{
    if (this != &rOther)
    {
        lfHeight = rOther.lfHeight;
        lfWeight = rOther.lfWeight;
        lfItalic = rOther.lfItalic;
        lfUnderline = rOther.lfUnderline;
        lfStrikeOut = rOther.lfStrikeOut;
        lfFaceName = rOther.lfFaceName;
        *m_pBase = *rOther.m_pBase;
        m_nBaseHeight = rOther.m_nBaseHeight;
    }
    return *this;
}

// Defined here because unique_ptr needs the complete QFont to delete it, and the header only
// declares the class.
CLogFont::~CLogFont() = default;

QFont CLogFont::ToQFont() const
{
    // With a height read as -16, a value of -16 or 0 keeps the base size, while -20 and 20 both
    // give 20 pixels.
    QFont oFont(*m_pBase);
    // The size changes only when asked: the original may be in points.
    if (lfHeight != m_nBaseHeight && lfHeight != 0)
        oFont.setPixelSize(lfHeight < 0 ? -lfHeight : lfHeight);
    oFont.setWeight(QtWeight(lfWeight));
    oFont.setItalic(lfItalic);
    oFont.setUnderline(lfUnderline);
    oFont.setStrikeOut(lfStrikeOut);
    if (!lfFaceName.Empty())
        oFont.setFamily(ToQString(lfFaceName));
    return oFont;
}
