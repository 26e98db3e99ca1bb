#include "uilib/ribbon/CExtRibbonGalleryPopupMenuWnd.h"

IMPLEMENT_DYNCREATE(CExtRibbonGalleryPopupMenuWnd, CExtPopupMenuWnd)

CExtRibbonGalleryPopupMenuWnd::CExtRibbonGalleryPopupMenuWnd()
    : m_sizeFixedContent(0, 0), m_hWndFixedContent(NULL) {}

CExtRibbonGalleryPopupMenuWnd::~CExtRibbonGalleryPopupMenuWnd() {}

void CExtRibbonGalleryPopupMenuWnd::SetFixedContent(const SIZE& sizeContent, HWND hWndContent) {
  m_sizeFixedContent = sizeContent;
  m_hWndFixedContent = hWndContent;
}

bool CExtRibbonGalleryPopupMenuWnd::QueryFixedContent(CSize& sizeContent,
                                                      HWND& hWndContent) const {
  sizeContent = m_sizeFixedContent;
  hWndContent = m_hWndFixedContent;
  return true;
}
