/*
 * A document must have lost its view before it is destroyed.
 */
#include "sash/SDIDoc.h"

#include "sash/Debug.h"

CSDIDoc::~CSDIDoc()
{
    ASSERT(m_pView == nullptr);
}
