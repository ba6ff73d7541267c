/*
 * Checks at destruction that the view was detached first.
 */
#include "sash/gui/SDIDoc.h"

#include "sash/core/Debug.h"

CSDIDoc::~CSDIDoc()
{
    ASSERT(m_pView == nullptr);
}
