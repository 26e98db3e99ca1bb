#pragma once
// CExtRibbonGalleryPopupMenuWnd: the popup that shows a ribbon gallery. Its
// separators span the popup's content width.
//
// FIXME: only the run-time class stands yet; the gallery popup comes with
// the ribbon work.

#include "uilib/menus/CExtPopupMenuWnd.h"

class CExtRibbonGalleryPopupMenuWnd : public CExtPopupMenuWnd {
  DECLARE_DYNCREATE(CExtRibbonGalleryPopupMenuWnd)

 public:
  CExtRibbonGalleryPopupMenuWnd();
  virtual ~CExtRibbonGalleryPopupMenuWnd();
};
