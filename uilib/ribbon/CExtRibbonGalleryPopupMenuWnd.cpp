#include "uilib/ribbon/CExtRibbonGalleryPopupMenuWnd.h"

#include "uilib/menus/CExtMenuTrackingState.h"
#include "uilib/menus/CExtPopupOpenTimes.h"
#include "uilib/ribbon/CExtRibbonButtonGallery.h"
#include "uilib/ribbon/CExtRibbonPage.h"
#include "uilib/ribbon/CExtRibbonPopupMenuWnd.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CExtRibbonGalleryPopupMenuWnd, CExtPopupControlMenuWnd)

namespace {

// The page object behind a window handle, when it is a live ribbon page.
CExtRibbonPage* PageOf(HWND hWnd) {
  if (hWnd == NULL || !::IsWindow(hWnd)) return NULL;
  CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
  if (pWnd == NULL || !pWnd->IsKindOf(RUNTIME_CLASS(CExtRibbonPage))) return NULL;
  return static_cast<CExtRibbonPage*>(pWnd);
}

}  // namespace

CExtRibbonGalleryPopupMenuWnd::CExtRibbonGalleryPopupMenuWnd(HWND hWndPage,
                                                             CExtRibbonButtonGallery* pButton)
    : CExtHookSpy(false),
      m_hWndPage(hWndPage),
      m_nGalleryFlags(GALLERY_HAS_FOCUS),
      m_pGalleryButton(pButton),
      m_nOpeningIndex(-1) {}

CExtRibbonGalleryPopupMenuWnd::~CExtRibbonGalleryPopupMenuWnd() { UnregisterSpy(); }

CExtRibbonPage* CExtRibbonGalleryPopupMenuWnd::GetGalleryMainPage() const {
  CExtRibbonPage* pPage = PageOf(m_hWndPage);
  if (pPage == NULL) return NULL;
  if ((pPage->m_nRibbonPageFlags & CExtRibbonPage::FLAG_POPUP_COPY) == 0) return pPage;
  // A popup copy: the page that its ribbon popup was opened from.
  const HWND hWndParent = ::GetParent(pPage->GetSafeHwnd());
  CWnd* pParent = hWndParent != NULL ? CWnd::FromHandlePermanent(hWndParent) : NULL;
  if (pParent == NULL || !pParent->IsKindOf(RUNTIME_CLASS(CExtRibbonPopupMenuWnd))) return NULL;
  CExtRibbonPage* pMain = PageOf(pPage->m_hWndParentPage);
  return pMain != NULL && (pMain->m_nRibbonPageFlags & CExtRibbonPage::FLAG_POPUP_COPY) == 0
             ? pMain
             : NULL;
}

// The inner gallery -------------------------------------------------------------------------

HWND CExtRibbonGalleryPopupMenuWnd::CreateInnerControl(const RECT* prcControl) {
  if (m_wndGallery.GetSafeHwnd() != NULL) return m_wndGallery.GetSafeHwnd();
  const CRect rc = prcControl != NULL ? CRect(*prcControl) : CRect(0, 0, 0, 0);
  // The gallery throws when its parts cannot be made; this runs inside the
  // popup's creation, so a failure only leaves the popup without a gallery.
  try {
    if (!m_wndGallery.Create(this, rc, GALLERY_ID, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS |
                                                        WS_CLIPCHILDREN,
                             CExtRibbonGalleryWnd::STYLE_GALLERY))
      return NULL;
  } catch (CException* e) {
    e->Delete();
    return NULL;
  }
  if (CWnd* pPage = CWnd::FromHandle(m_hWndPage)) {
    CWnd* pOwner = pPage->GetOwner();
    if (pOwner == NULL) pOwner = pPage->GetParent();
    if (pOwner != NULL) m_wndGallery.SetOwner(pOwner);
  }
  if (m_pGalleryButton != NULL)
    m_pGalleryButton->OnInitGalleryContent(m_wndGallery, this);
  else if (CExtRibbonPage* pMain = GetGalleryMainPage())
    pMain->OnInitGalleryContent(m_wndGallery, this, NULL);
  LayOutGallery(true);
  return m_wndGallery.GetSafeHwnd();
}

void CExtRibbonGalleryPopupMenuWnd::LayOutGallery(bool bFirst) {
  const CExtPopupOpenTimes::CPartClock clock(CExtPopupOpenTimes::PART_LAYOUT);
  // The tool box lays out only when shown (UpdateToolBox), and the popup is
  // not shown yet when its gallery is made: its first paint would lay out,
  // show the bar and paint again. Laid out here, the first paint finds it done.
  m_wndGallery.UpdateToolBox(false, false);
  // The bars follow the last layout's content; a gallery just made has had
  // none, and the layout shows the bar itself when its content needs it.
  if (!bFirst && (m_wndGallery.GetToolBoxStyle() & CExtToolBoxWnd::STYLE_TREE_SCROLL_BAR) != 0)
    m_wndGallery.UpdateScrollBars();
  m_wndGallery.RecalcLayout(true, 0);
}

void CExtRibbonGalleryPopupMenuWnd::GetContentMargins(RECT& rcMargins) const {
  CExtPopupMenuWnd::GetContentMargins(rcMargins);
  if ((m_nGalleryFlags & GALLERY_AT_RIGHT) != 0)
    rcMargins.right += m_sizeControl.cx;
  else
    rcMargins.top += m_sizeControl.cy;
}

CRect CExtRibbonGalleryPopupMenuWnd::GetControlRect() const {
  CRect rc = CExtPopupControlMenuWnd::GetControlRect();
  if ((m_nGalleryFlags & GALLERY_AT_RIGHT) == 0) {
    rc.OffsetRect(0, -m_sizeControl.cy);
    return rc;
  }
  CRect rcClient(0, 0, 0, 0);
  if (GetSafeHwnd() != NULL) GetClientRect(&rcClient);
  CRect rcMargins(0, 0, 0, 0);
  CExtPopupMenuWnd::GetContentMargins(rcMargins);
  const LONG nRight = rcClient.right - GetShadowSize() - rcMargins.right;
  rc.OffsetRect(nRight - rc.right, 0);
  return rc;
}

CSize CExtRibbonGalleryPopupMenuWnd::CalcWindowSize() const {
  CSize size = CExtPopupMenuWnd::CalcWindowSize();
  CRect rcMargins(0, 0, 0, 0);
  GetContentMargins(rcMargins);
  const INT nShadow = GetShadowSize();
  CSize& sizeControl = const_cast<CSize&>(m_sizeControl);
  if ((m_nGalleryFlags & GALLERY_AT_RIGHT) == 0) {
    size.cx = std::max<LONG>(size.cx, sizeControl.cx + rcMargins.left + rcMargins.right + nShadow);
    sizeControl.cx = size.cx - rcMargins.left - rcMargins.right - nShadow;
  } else {
    size.cy = std::max<LONG>(size.cy, sizeControl.cy + rcMargins.top + rcMargins.bottom + nShadow);
  }
  return size;
}

void CExtRibbonGalleryPopupMenuWnd::RecalcClientLayout() {
  CExtPopupControlMenuWnd::RecalcClientLayout();
  if (m_wndGallery.GetSafeHwnd() == NULL) return;
  m_wndGallery.SetRedraw(FALSE);
  LayOutGallery(false);
  m_wndGallery.SetRedraw(TRUE);
  m_wndGallery.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

bool CExtRibbonGalleryPopupMenuWnd::QueryFixedContent(CSize& sizeContent,
                                                      HWND& hWndContent) const {
  sizeContent = m_sizeControl;
  hWndContent = m_wndGallery.GetSafeHwnd();
  return true;
}

// Closing ------------------------------------------------------------------------------------

void CExtRibbonGalleryPopupMenuWnd::NotifyButtonClosed() {
  CExtRibbonButtonGallery* pButton = m_pGalleryButton;
  m_pGalleryButton = NULL;
  if (pButton == NULL) return;
  CExtRibbonPage* pMain = GetGalleryMainPage();
  if (pMain != NULL && pMain->ButtonAt(m_nOpeningIndex) == pButton) pButton->SetPopupOpen(false);
}

BOOL CExtRibbonGalleryPopupMenuWnd::DestroyWindow() {
  UnregisterSpy();
  if (GetSafeHwnd() != NULL) NotifyButtonClosed();
  return CExtPopupControlMenuWnd::DestroyWindow();
}

LRESULT CExtRibbonGalleryPopupMenuWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE: {
      const LRESULT lResult = CExtPopupControlMenuWnd::WindowProc(message, wParam, lParam);
      if (lResult == -1) return lResult;
      RegisterSpy();
      if (CExtRibbonPage* pMain = GetGalleryMainPage()) {
        m_nOpeningIndex = pMain->m_nBtnIdxMenuTracking;
        if (m_pGalleryButton != NULL && pMain->ButtonAt(m_nOpeningIndex) == m_pGalleryButton)
          m_pGalleryButton->SetPopupOpen(true);
      }
      return lResult;
    }
    case WM_DESTROY:
      NotifyButtonClosed();
      UnregisterSpy();
      break;
    default:
      break;
  }
  return CExtPopupControlMenuWnd::WindowProc(message, wParam, lParam);
}

// Menu hooks ----------------------------------------------------------------------------------

bool CExtRibbonGalleryPopupMenuWnd::IsOverGallery(INT x, INT y) const {
  if (m_wndGallery.GetSafeHwnd() == NULL || GetSafeHwnd() == NULL) return false;
  POINT pt = {x, y};
  ::ClientToScreen(m_hWnd, &pt);
  const HWND hWndOver = ::WindowFromPoint(pt);
  return hWndOver == m_wndGallery.GetSafeHwnd() || ::IsChild(m_wndGallery.GetSafeHwnd(), hWndOver);
}

bool CExtRibbonGalleryPopupMenuWnd::OnHookMouseMove(UINT nMessage, INT x, INT y, bool& bNoEat) {
  if (IsOverGallery(x, y)) {
    bNoEat = true;
    return false;
  }
  // The rest of the popup is a menu: its items, bottom buttons and border
  // (a control popup would hand every point of its client to the control).
  return CExtPopupMenuWnd::OnHookMouseMove(nMessage, x, y, bNoEat);
}

bool CExtRibbonGalleryPopupMenuWnd::IsPressOnOpeningButton(UINT nMessage, INT x, INT y) const {
  // A press soon after the one that opened the popup comes as a double
  // click: it is a press all the same.
  if ((nMessage != WM_LBUTTONDOWN && nMessage != WM_LBUTTONDBLCLK) || m_pGalleryButton == NULL ||
      GetSafeHwnd() == NULL)
    return false;
  CExtRibbonPage* pPage = PageOf(m_hWndPage);
  if (pPage == NULL) return false;
  POINT pt = {x, y};
  ::ClientToScreen(m_hWnd, &pt);
  if (::WindowFromPoint(pt) != m_hWndPage) return false;
  ::ScreenToClient(m_hWndPage, &pt);
  const int nIndex = pPage->ButtonIndexAt(pt.x, pt.y);
  return nIndex >= 0 && pPage->ButtonAt(nIndex) == m_pGalleryButton;
}

bool CExtRibbonGalleryPopupMenuWnd::OnHookMouseClick(UINT nMessage, INT x, INT y, bool& bNoEat) {
  if (IsOverGallery(x, y)) {
    bNoEat = true;
    return false;
  }
  // Deviation: a press on the button that opened the popup (the File button above all) closes it and is eaten, as a group's popup does; passed on, it opened the menu again at once.
  if (IsPressOnOpeningButton(nMessage, x, y)) {
    bNoEat = false;
    // The tracking ends with this popup deleted: nothing of it is used after.
    CExtToolControlBar::CancelAllButtonTracking();
    CExtPopupMenuWnd::CancelMenuTracking();
    return true;
  }
  return CExtPopupMenuWnd::OnHookMouseClick(nMessage, x, y, bNoEat);
}

bool CExtRibbonGalleryPopupMenuWnd::OnHookMouseWheel(UINT, const MOUSEHOOKSTRUCT*, bool& bNoEat) {
  // The window under the cursor has it; the gallery scrolls through the spy.
  bNoEat = true;
  return false;
}

bool CExtRibbonGalleryPopupMenuWnd::OnHookKeyboard(UINT nVirtualKey, UINT nRepeatCount,
                                                   UINT nKeyFlags, bool& bNoEat) {
  // The spy's key handling first (it has not seen the key when the menu's
  // hook runs before the spy's).
  if ((nKeyFlags & 0x8000) == 0 && HandleGalleryPopupKey(nVirtualKey, nRepeatCount, nKeyFlags)) {
    bNoEat = false;
    return true;
  }
  if ((m_nGalleryFlags & GALLERY_HAS_FOCUS) != 0 && nVirtualKey != VK_ESCAPE) {
    // The gallery had the key and left it: no menu item moves.
    bNoEat = false;
    return true;
  }
  return CExtPopupControlMenuWnd::OnHookKeyboard(nVirtualKey, nRepeatCount, nKeyFlags, bNoEat);
}

// Keyboard focus between the items and the gallery --------------------------------------------

void CExtRibbonGalleryPopupMenuWnd::MoveFocusIntoGallery(bool bFirst) {
  ClearCurrentItem(true, true);
  m_nGalleryFlags |= GALLERY_HAS_FOCUS;
  if (m_wndGallery.GetSafeHwnd() == NULL) return;
  typedef CExtToolBoxWnd::TOOLBOX_ITEM_DATA Item;
  const INT nEdge = bFirst ? Item::RELATION_FIRST_CHILD : Item::RELATION_LAST_CHILD;
  Item* pRoot = m_wndGallery.GetRootItem();
  Item* pGroup = pRoot != NULL ? pRoot->GetRelatedItem(nEdge, 0, true) : NULL;
  Item* pItem = pGroup != NULL ? pGroup->GetRelatedItem(nEdge, 0, true) : NULL;
  if (pItem == NULL) return;
  // Selecting reports the selection.
  m_wndGallery.ActivateItem(pItem, false, true);
  m_wndGallery.UpdateToolBox(true, true);
}

void CExtRibbonGalleryPopupMenuWnd::MoveFocusToItems(bool bFirst) {
  m_nGalleryFlags &= BYTE(~GALLERY_HAS_FOCUS);
  typedef CExtToolBoxWnd::TOOLBOX_ITEM_DATA Item;
  if (Item* pRoot = m_wndGallery.GetSafeHwnd() != NULL ? m_wndGallery.GetRootItem() : NULL) {
    for (Item* pGroup = pRoot->GetRelatedItem(Item::RELATION_FIRST_CHILD); pGroup != NULL;
         pGroup = pGroup->GetRelatedItem(Item::RELATION_SIBLING, 1)) {
      for (Item* pItem = pGroup->GetRelatedItem(Item::RELATION_FIRST_CHILD); pItem != NULL;
           pItem = pItem->GetRelatedItem(Item::RELATION_SIBLING, 1))
        if ((pItem->GetFlags() & Item::FLAG_SELECTED) != 0) pItem->ModifyFlags(0, Item::FLAG_SELECTED);
    }
    m_wndGallery.UpdateToolBox(true, false);
  }
  INT nItem = -1;
  for (INT i = 0; i < GetItemCount(); ++i) {
    const INT nIndex = bFirst ? i : GetItemCount() - 1 - i;
    if (IsItemSelectable(nIndex)) {
      nItem = nIndex;
      break;
    }
  }
  if (nItem >= 0) SetCurrentItem(nItem, false, true);
}

bool CExtRibbonGalleryPopupMenuWnd::HandleGalleryPopupKey(UINT nVirtualKey, UINT nRepeatCount,
                                                          UINT nKeyFlags) {
  if (GetSafeHwnd() == NULL || g_TrackingState.GetKeyboardFocusPopup() != this) return false;
  m_nGalleryFlags |= GALLERY_KEY_INPUT;
  const bool bUp = nVirtualKey == VK_UP, bDown = nVirtualKey == VK_DOWN;
  if ((m_nGalleryFlags & GALLERY_HAS_FOCUS) == 0) {
    const INT nCurrent = GetCurrentItemIndex();
    if (nCurrent < 0 && (m_nGalleryFlags & GALLERY_AT_RIGHT) == 0) return false;
    // From the first item up, or from the last one down, the highlight
    // would wrap: the gallery takes the focus instead.
    if (bUp || bDown) {
      const INT nNext = GetNextNavigableItem(bUp ? NAV_PREV : NAV_NEXT);
      const bool bWraps = nCurrent >= 0 && (nNext == -1 || nNext == nCurrent);
      if (bWraps || (nNext >= 0 && (bUp ? nNext > nCurrent : nNext < nCurrent))) {
        MoveFocusIntoGallery(bDown);
        return true;
      }
    }
    // The menu items' own navigation, not the control popup's hand-over
    // of keys to its control.
    bool bNoEat = false;
    if (CExtPopupMenuWnd::OnHookKeyboard(nVirtualKey, nRepeatCount, nKeyFlags, bNoEat) && !bNoEat)
      return true;
    if (GetSafeHwnd() != NULL) m_nGalleryFlags |= GALLERY_HAS_FOCUS;
    return true;
  }
  if (m_wndGallery.GetSafeHwnd() == NULL) return false;
  if (m_wndGallery.HandleKeyDown(nVirtualKey)) {
    m_wndGallery.UpdateToolBox(true, true);
    return true;
  }
  if (nVirtualKey == VK_RETURN) {
    CExtToolBoxWnd::TOOLBOX_ITEM_DATA* pGroup = m_wndGallery.GetExpandedItem();
    CExtToolBoxWnd::TOOLBOX_ITEM_DATA* pItem = pGroup != NULL ? pGroup->GetSelectedChild() : NULL;
    if (pItem == NULL) return false;
    m_nGalleryFlags &= BYTE(~GALLERY_KEY_INPUT);
    m_wndGallery.OnItemInvoked(pItem);
    return true;
  }
  if (bUp || bDown) {
    MoveFocusToItems(bDown);
    return true;
  }
  return false;
}

// Spy ---------------------------------------------------------------------------------------------

bool CExtRibbonGalleryPopupMenuWnd::FilterWheelMessage(MSG& msg) {
  m_nGalleryFlags &= BYTE(~GALLERY_KEY_INPUT);
  if (m_wndGallery.GetSafeHwnd() == NULL || !m_wndGallery.IsWindowVisible()) return false;
  const CPoint point(short(LOWORD(msg.lParam)), short(HIWORD(msg.lParam)));
  // The gallery leaves the wheel alone in its window; here it scrolls.
  if (!m_wndGallery.CExtToolBoxWnd::HandleMouseWheel(UINT(LOWORD(msg.wParam)),
                                                     short(HIWORD(msg.wParam)), point))
    return false;
  m_wndGallery.UpdateToolBox(true, false);
  return true;
}

bool CExtRibbonGalleryPopupMenuWnd::FilterKeyMessage(MSG& msg) {
  if (msg.message != WM_KEYDOWN) return false;
  return HandleGalleryPopupKey(UINT(msg.wParam), LOWORD(msg.lParam), HIWORD(msg.lParam));
}

bool CExtRibbonGalleryPopupMenuWnd::FilterMoveMessage(MSG&) {
  m_nGalleryFlags &= BYTE(~GALLERY_KEY_INPUT);
  return false;
}
