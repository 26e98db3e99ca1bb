#include "uilib/ribbon/CExtRibbonGalleryWnd.h"

#include "uilib/painters/CExtPaintManager.h"

IMPLEMENT_DYNAMIC(CExtRibbonGalleryWnd, CExtToolBoxWnd)
IMPLEMENT_DYNAMIC(CExtRibbonGalleryInplaceScrollBar, CExtScrollBar)

// CExtRibbonGalleryWnd

CExtRibbonGalleryWnd::CExtRibbonGalleryWnd() : m_dwGalleryFlags(0), m_bPopupOpen(false) {}

CExtRibbonGalleryWnd::~CExtRibbonGalleryWnd() {}

bool CExtRibbonGalleryWnd::IsPopupOpenFromRibbon() const {
  return IsInplaceGallery() && m_bPopupOpen;
}

bool CExtRibbonGalleryWnd::IsInplaceGallery() const {
  return (m_dwGalleryFlags & FLAG_INPLACE) != 0;
}

HFONT CExtRibbonGalleryWnd::GetItemFont(TOOLBOX_ITEM_DATA* pItem) {
  HFONT hFont = g_PaintManagerHolder.GetManager()->GetGalleryItemStyle(this, LPARAM(pItem));
  return hFont != NULL ? hFont : CExtToolBoxWnd::GetItemFont(pItem);
}

// CExtRibbonGalleryInplaceScrollBar

CExtRibbonGalleryInplaceScrollBar::CExtRibbonGalleryInplaceScrollBar() {
  for (INT& nState : m_arrButtonStates) nState = STATE_DISABLED;
}

CExtRibbonGalleryInplaceScrollBar::~CExtRibbonGalleryInplaceScrollBar() {}

CRect CExtRibbonGalleryInplaceScrollBar::GetButtonRect(INT nButton) const {
  CRect rc(0, 0, 0, 0);
  if (nButton < 0 || nButton >= BUTTON_COUNT || GetSafeHwnd() == NULL) return rc;
  CRect rcClient;
  GetClientRect(&rcClient);
  const LONG nBand = rcClient.Height() / BUTTON_COUNT;
  rc = rcClient;
  rc.top = rcClient.top + nBand * nButton;
  if (nButton != BUTTON_COUNT - 1) rc.bottom = rc.top + nBand;
  return rc;
}

CExtRibbonGalleryWnd* CExtRibbonGalleryInplaceScrollBar::GetGallery() const {
  HWND hWnd = GetSafeHwnd();
  HWND hWndParent = hWnd != NULL ? ::GetParent(hWnd) : NULL;
  CWnd* pParent = hWndParent != NULL ? CWnd::FromHandlePermanent(hWndParent) : NULL;
  if (pParent == NULL || !pParent->IsKindOf(RUNTIME_CLASS(CExtRibbonGalleryWnd))) return NULL;
  return static_cast<CExtRibbonGalleryWnd*>(pParent);
}
