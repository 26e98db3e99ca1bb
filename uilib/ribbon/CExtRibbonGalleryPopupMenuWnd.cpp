#include "uilib/ribbon/CExtRibbonGalleryPopupMenuWnd.h"

IMPLEMENT_DYNCREATE(CExtRibbonGalleryPopupMenuWnd, CExtPopupMenuWnd)

CExtRibbonGalleryPopupMenuWnd::CExtRibbonGalleryPopupMenuWnd() {}
CExtRibbonGalleryPopupMenuWnd::~CExtRibbonGalleryPopupMenuWnd() {}
