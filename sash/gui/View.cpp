/*
 * Draws an edge along the whole client rectangle at each paint.
 */
#include "sash/gui/View.h"

#include "sash/gui/DC.h"

void CView::OnPaint(CDC& rDC)
{
    rDC.Draw3DEdge(ClientRect(), false, true);
}
