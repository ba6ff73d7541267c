// CPen: a pen handle and whether this object owns it. A made pen is owned
// and deleted with the object; a stock pen is shared and never deleted.
#pragma once

#include "sash/gui/Colour.h"

class QPen;

// Pen styles.
constexpr int PS_SOLID = 0;
constexpr int PS_DASH = 1;
constexpr int PS_DOT = 2;
constexpr int PS_DASHDOT = 3;
constexpr int PS_DASHDOTDOT = 4;
constexpr int PS_NULL = 5;

enum class StockPen
{
    WHITE_PEN,
    BLACK_PEN,
    NULL_PEN
};

class CPen
{
public:
    CPen() : m_hPen(nullptr), m_bOwner(false) {}
    // A width of 0 or 1 is one pixel whatever the mapping.
    CPen(int iStyle, int iWidth, COLORREF cr);
    explicit CPen(StockPen eStock);
    CPen(const CPen&) = delete;
    CPen& operator=(const CPen&) = delete;
    ~CPen();

    // Makes a new pen, deleting an owned one first.
    void Create(int iStyle, int iWidth, COLORREF cr);

    const QPen* Handle() const { return m_hPen; }
    bool Owner() const { return m_bOwner; }

private:
    void Release();

    const QPen* m_hPen;   // the pen, or null
    bool m_bOwner;        // delete m_hPen with the object
};
