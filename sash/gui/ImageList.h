// CImageList: a strip of equal-width images for list views and the like,
// with the mask colour made transparent. The handle is a list of pixmaps; the
// wrapper deletes it only when it owns it (a list view that takes the list
// over deletes it itself).
#pragma once

#include "sash/gui/Colour.h"

#include <QList>
#include <QPixmap>

class CBitmap;

using HIMAGELIST = QList<QPixmap>*;

class CImageList
{
public:
    CImageList() : m_hImageList(nullptr), m_bOwner(false) {}
    CImageList(const CImageList&) = delete;
    CImageList& operator=(const CImageList&) = delete;
    ~CImageList();

    // Loads bitmap nRscID and cuts it into images nImgWidth wide; pixels of
    // crMask (CLR_NONE for none) become transparent.
    // REQUIRES: the list is empty; the load succeeds
    void LoadRsc(unsigned nRscID, int nImgWidth, COLORREF crMask, bool bOwner);
    // The same from a bitmap in memory. REQUIRES: the list is empty
    void Create(const CBitmap& rStrip, int nImgWidth, COLORREF crMask, bool bOwner);

    HIMAGELIST Handle() const { return m_hImageList; }
    bool Owner() const { return m_bOwner; }
    // Gives up the handle (and ownership) to whoever takes it.
    HIMAGELIST Detach();

private:
    HIMAGELIST m_hImageList;   // the images, or null
    bool m_bOwner;             // delete m_hImageList with the object
};
