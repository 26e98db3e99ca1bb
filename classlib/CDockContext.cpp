// CDockContext: the most recently used docked and floating places of a bar.
#include "classlib/CDockContext.h"

#include "classlib/CControlBar.h"

CDockContext::CDockContext(CControlBar* pBar)
    : m_pBar(pBar), m_pDockSite(pBar != NULL ? pBar->m_pDockSite : NULL),
      m_uMRUDockID(0), m_rectMRUDockPos(0, 0, 0, 0), m_dwMRUFloatStyle(0),
      m_ptMRUFloatPos(0, 0), m_rectLast(0, 0, 0, 0), m_sizeLast(0, 0), m_sizeFloat(0, 0),
      m_dwDockStyle(pBar != NULL ? pBar->m_dwDockStyle : 0) {}

CDockContext::~CDockContext() {}
