#pragma once
// CExtRibbonGalleryPopupMenuWnd: the popup that shows a ribbon gallery. Its
// separators span the popup's content width.
//
// As a ribbon application menu it holds a content window of a fixed size,
// which its sub-menus cover.
//
// FIXME: only the run-time class and the fixed content stand yet; the
// gallery popup comes with the ribbon work.

#include "uilib/menus/CExtPopupMenuWnd.h"

class CExtRibbonGalleryPopupMenuWnd : public CExtPopupMenuWnd {
  DECLARE_DYNCREATE(CExtRibbonGalleryPopupMenuWnd)

 public:
  CExtRibbonGalleryPopupMenuWnd();
  virtual ~CExtRibbonGalleryPopupMenuWnd();

// Attributes
  void SetFixedContent(const SIZE& sizeContent, HWND hWndContent);

// CExtPopupMenuWnd overrides
  bool QueryFixedContent(CSize& sizeContent, HWND& hWndContent) const override;

 private:
  CSize m_sizeFixedContent;
  HWND m_hWndFixedContent;
};
