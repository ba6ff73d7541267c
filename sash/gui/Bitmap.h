// CBitmap: an image the drawing code can copy from and draw on (selected
// into a memory context). The object owns its image; making or loading a new
// one deletes the old. Images are loaded from the module's resources (see
// CModule::ResourcePath).
#pragma once

#include "sash/gui/Size.h"

#include <memory>

class CDC;
class QImage;

class CBitmap
{
public:
    CBitmap();
    CBitmap(const CBitmap&) = delete;
    CBitmap& operator=(const CBitmap&) = delete;
    ~CBitmap();

    // Loads bitmap nRscID of the module. REQUIRES: no image yet; the load succeeds
    void LoadRsc(unsigned nRscID);
    // A black-and-white bitmap, all black.
    void CreateMono(const CSize& rSize);
    // A colour bitmap that measures and draws like the context's device.
    void CreateCompatible(const CSize& rSize, const CDC& rDC);
    // Takes a copy of an image (for bitmaps made in code).
    void Create(const QImage& rImage);

    bool Exists() const { return m_pImage != nullptr; }
    QImage* Handle() const { return m_pImage.get(); }
    // REQUIRES: the bitmap exists
    CSize Size() const;
    bool Mono() const { return m_bMono; }

private:
    void Set(std::unique_ptr<QImage> pImage, bool bMono);

    std::unique_ptr<QImage> m_pImage;   // the image, or null
    bool m_bMono;                       // made with CreateMono: only black and white
};
