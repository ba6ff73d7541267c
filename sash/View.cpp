/*
 * Paints a view as just a 3D edge around its client rectangle.
 */
#include "sash/View.h"

#include "sash/DC.h"

void CView::OnPaint(CDC& rDC)
{
    rDC.Draw3DEdge(ClientRect(), false, true);
}
