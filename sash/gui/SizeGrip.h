// CSizeGrip: the size grip drawn in the bottom-right corner of a resizable
// dialog and of the status bar: twelve diagonal one-pixel lines in the face,
// shadow, shadow and highlight colours, in turn. Holds nothing.
#pragma once

#include "sash/gui/Size.h"

class CDC;

class CSizeGrip
{
public:
    CSizeGrip() = delete;

    // Draws the grip into the corner of a client area of that size.
    static void Draw(CDC& rDC, const CSize& rClient);
};
