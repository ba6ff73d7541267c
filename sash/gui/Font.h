// CFont: a font handle and whether this object owns it. A font made from a
// CLogFont is owned; a wrapped existing font (a window's, the application's
// default) is owned only when the caller says so.
#pragma once

class CLogFont;
class QFont;

class CFont
{
public:
    CFont() : m_hFont(nullptr), m_bOwner(false) {}
    explicit CFont(const CLogFont& rLogFont);
    CFont(const QFont* hFont, bool bOwner) : m_hFont(hFont), m_bOwner(bOwner) {}
    CFont(CFont&& rOther) noexcept;
    CFont& operator=(CFont&& rOther) noexcept;
    CFont(const CFont&) = delete;
    CFont& operator=(const CFont&) = delete;
    ~CFont();

    // Makes a new font, deleting an owned one first.
    void Create(const CLogFont& rLogFont);

    const QFont* Handle() const { return m_hFont; }
    bool Owner() const { return m_bOwner; }

private:
    void Release();

    const QFont* m_hFont;   // the font, or null
    bool m_bOwner;          // delete m_hFont with the object
};
