// CExtRibbonGalleryInplaceScrollBar: the up, down and menu buttons of an
// in-place gallery. A press scrolls the gallery smoothly while it is held;
// after the release the scrolling goes on until the view meets the top of a
// caption or an item, so a click moves by whole rows.
#include "uilib/ribbon/CExtRibbonGalleryWnd.h"

#include "classlib/CDC.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"
#include "uilib/ribbon/CExtRibbonBar.h"
#include "uilib/ribbon/CExtRibbonButtonGallery.h"

IMPLEMENT_DYNAMIC(CExtRibbonGalleryInplaceScrollBar, CExtScrollBar)

// A private message of the bar's own range (its class defines none there).
const UINT CExtRibbonGalleryInplaceScrollBar::g_nMsgRefresh = WM_USER + 0x0363;

namespace {

typedef CExtToolBoxWnd::TOOLBOX_ITEM_DATA Item;

// The bar thickness before scaling.
const INT kBarWidth = 15;

bool IsLive(HWND hWnd, const CWnd* pWnd) {
  return ::IsWindow(hWnd) && CWnd::FromHandlePermanent(hWnd) == pWnd;
}

}  // namespace

CExtRibbonGalleryInplaceScrollBar::CExtRibbonGalleryInplaceScrollBar()
    : m_nTimerIdBase(432),
      m_nTimerPeriod(10),
      m_nStepsPerTick(5),
      m_nTrackingFlags(0),
      m_nCurrentButton(BUTTON_NONE),
      m_nStartFlags(0),
      m_bInCancelMode(false) {
  for (INT& nState : m_arrButtonStates) nState = STATE_DISABLED;
}

CExtRibbonGalleryInplaceScrollBar::~CExtRibbonGalleryInplaceScrollBar() {}

CExtRibbonGalleryWnd* CExtRibbonGalleryInplaceScrollBar::GetGallery() const {
  HWND hWnd = GetSafeHwnd();
  HWND hWndParent = hWnd != NULL ? ::GetParent(hWnd) : NULL;
  CWnd* pParent = hWndParent != NULL ? CWnd::FromHandlePermanent(hWndParent) : NULL;
  if (pParent == NULL || !pParent->IsKindOf(RUNTIME_CLASS(CExtRibbonGalleryWnd))) return NULL;
  return static_cast<CExtRibbonGalleryWnd*>(pParent);
}

// States and geometry -----------------------------------------------------------------------

void CExtRibbonGalleryInplaceScrollBar::UpdateButtonStates(bool bResetHover, bool bResetPressed) {
  for (INT& nState : m_arrButtonStates) {
    if ((nState == STATE_HOVER && !bResetHover) || (nState == STATE_PRESSED && !bResetPressed))
      continue;
    nState = STATE_NORMAL;
  }
  if (GetSafeHwnd() == NULL) return;
  const bool bDisabled = !IsWindowEnabled();
  SCROLLINFO si = {};
  si.cbSize = sizeof(si);
  si.fMask = SIF_ALL;
  if (!GetScrollInfo(&si, SIF_ALL)) si.nMin = si.nMax = si.nPos = 0;
  if (bDisabled || si.nPos == si.nMin) m_arrButtonStates[BUTTON_UP] = STATE_DISABLED;
  // Down goes off at the last position the buttons scroll to (the text's
  // bound lies two pixels before it, leaving those pixels unreachable).
  if (bDisabled || si.nPos >= si.nMax - INT(si.nPage) - si.nMin + 1)
    m_arrButtonStates[BUTTON_DOWN] = STATE_DISABLED;
}

INT CExtRibbonGalleryInplaceScrollBar::HitTestButton(CPoint point) const {
  if (GetSafeHwnd() == NULL) return BUTTON_NONE;
  if (point.x < 0 || point.y < 0) {
    if (!::GetCursorPos(&point)) return BUTTON_NONE;
    ScreenToClient(&point);
  }
  CRect rcClient;
  GetClientRect(&rcClient);
  if (!rcClient.PtInRect(point)) return BUTTON_NONE;
  for (INT i = 0; i < BUTTON_COUNT; ++i)
    if (GetButtonRect(i).PtInRect(point)) return i;
  return BUTTON_NONE;
}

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

bool CExtRibbonGalleryInplaceScrollBar::IsAlignedAfter(INT dy) {
  CExtRibbonGalleryWnd* pGallery = GetGallery();
  if (pGallery == NULL) return true;
  if ((m_nStartFlags & 0x1) != 0) {
    m_nStartFlags &= ~0x1;
    return false;
  }
  const LONG nViewTop = pGallery->GetViewRect().top + dy;
  Item* pRoot = pGallery->GetRootItem();
  for (Item* pGroup = pRoot->GetRelatedItem(Item::RELATION_FIRST_CHILD, 0, true); pGroup != NULL;
       pGroup = pGroup->GetRelatedItem(Item::RELATION_SIBLING, 1, true)) {
    const LONG nTop = pGallery->GetItemRect(pGroup).top;
    if (nTop == nViewTop) return true;
    if (nTop > nViewTop) return false;
    if ((pGroup->GetFlags() & Item::FLAG_TREE_EXPANDED) == 0) continue;
    for (Item* pItem = pGroup->GetRelatedItem(Item::RELATION_FIRST_CHILD, 0, true); pItem != NULL;
         pItem = pItem->GetRelatedItem(Item::RELATION_SIBLING, 1, true)) {
      const LONG nItemTop = pGallery->GetItemRect(pItem).top;
      if (nItemTop == nViewTop) return true;
      if (nItemTop > nViewTop) return false;
    }
  }
  return false;
}

// Painting and metrics ------------------------------------------------------------------------

void CExtRibbonGalleryInplaceScrollBar::PaintScrollBar(CDC& dc) {
  g_PaintManagerHolder.GetManager()->DrawGalleryScrollButton(dc, this);
}

void CExtRibbonGalleryInplaceScrollBar::UpdateMetrics() {
  CExtScrollBar::UpdateMetrics();
  m_nVertBarWidth = g_PaintManagerHolder.GetManager()->ScaleForDpi(kBarWidth, 0);
}

void CExtRibbonGalleryInplaceScrollBar::SetScrollPosAndNotify(INT nPos, bool bTrackPos,
                                                              bool bRedraw) {
  const HWND hWnd = GetSafeHwnd();
  CExtScrollBar::SetScrollPosAndNotify(nPos, bTrackPos, bRedraw);
  if (hWnd != NULL && IsLive(hWnd, this)) ::PostMessage(hWnd, g_nMsgRefresh, 0, 0);
}

// Mouse ---------------------------------------------------------------------------------------

template <typename F>
void CExtRibbonGalleryInplaceScrollBar::Animated(int eKind, F fnChange) {
  const HWND hWnd = m_hWnd;
  const bool bOwner = !IsSnapshotLocked();
  if (bOwner) {
    LockSnapshots();
    CaptureSiteAndAnimate(false, eKind);
  }
  fnChange();
  if (!IsLive(hWnd, this)) return;
  if (bOwner) {
    CaptureSiteAndAnimate(true, eKind);
    UnlockSnapshots();
  }
}

void CExtRibbonGalleryInplaceScrollBar::OnMouseMoveOverButtons() {
  const INT nButton = HitTestButton(CPoint(-1, -1));
  if ((m_nTrackingFlags & 0x1) != 0 || nButton == m_nCurrentButton) return;
  const HWND hWnd = m_hWnd;
  m_nCurrentButton = nButton;
  Animated(0, [&] {
    UpdateButtonStates(true, true);
    if (nButton != BUTTON_NONE && m_arrButtonStates[nButton] != STATE_DISABLED)
      m_arrButtonStates[nButton] = STATE_HOVER;
  });
  if (!IsLive(hWnd, this)) return;
  if (nButton != BUTTON_NONE && m_arrButtonStates[nButton] == STATE_HOVER) {
    if (::GetCapture() != hWnd) ::SetCapture(hWnd);
  } else if (::GetCapture() == hWnd) {
    ::ReleaseCapture();
  }
  Invalidate(TRUE);
}

void CExtRibbonGalleryInplaceScrollBar::OnButtonDown() {
  const INT nButton = HitTestButton(CPoint(-1, -1));
  if (nButton == BUTTON_NONE) return;
  const HWND hWnd = m_hWnd;
  CExtRibbonGalleryWnd* pGallery = GetGallery();
  if (pGallery != NULL && pGallery->OnScrollButtonClick(nButton, true)) return;
  if (!IsLive(hWnd, this)) return;
  Animated(2, [&] {
    m_nTrackingFlags |= 0x1;
    m_nCurrentButton = nButton;
    UpdateButtonStates(true, true);
    m_arrButtonStates[nButton] = STATE_PRESSED;
  });
  if (!IsLive(hWnd, this)) return;
  if (::GetCapture() != hWnd) ::SetCapture(hWnd);
  for (INT i = 0; i < BUTTON_COUNT; ++i) KillTimer(m_nTimerIdBase + i);
  m_nStartFlags = 0;
  if (IsAlignedAfter(0)) m_nStartFlags |= 0x1;
  SetTimer(m_nTimerIdBase + nButton, m_nTimerPeriod, NULL);
  Invalidate(TRUE);
}

void CExtRibbonGalleryInplaceScrollBar::OnButtonUp(CPoint point) {
  if ((m_nTrackingFlags & 0x1) == 0) return;
  const HWND hWnd = m_hWnd;
  const INT nHeld = m_nCurrentButton;
  Animated(3, [&] {
    m_nTrackingFlags &= ~0x1;
    m_nCurrentButton = BUTTON_NONE;
    UpdateButtonStates(true, true);
  });
  if (!IsLive(hWnd, this)) return;
  if (::GetCapture() == hWnd) ::ReleaseCapture();
  if (!IsLive(hWnd, this)) return;
  RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  CExtRibbonGalleryWnd* pGallery = GetGallery();
  if (nHeld != BUTTON_NONE && HitTestButton(point) == nHeld && pGallery != NULL)
    pGallery->OnScrollButtonClick(nHeld, false);
}

void CExtRibbonGalleryInplaceScrollBar::OnCancelModeButtons() {
  if (m_bInCancelMode) return;
  m_bInCancelMode = true;
  if (m_nCurrentButton != BUTTON_NONE) {
    m_nTrackingFlags &= ~0x1;
    m_nCurrentButton = BUTTON_NONE;
    UpdateButtonStates(true, true);
    Invalidate(TRUE);
  }
  m_bInCancelMode = false;
}

void CExtRibbonGalleryInplaceScrollBar::OnButtonTimer(INT nButton) {
  const UINT nTimerId = m_nTimerIdBase + nButton;
  if (nButton == BUTTON_MENU) {
    if (nButton != m_nCurrentButton) KillTimer(nTimerId);
    return;
  }
  const HWND hWnd = m_hWnd;
  const INT nDirection = nButton == BUTTON_UP ? -1 : 1;
  const bool bHeld = (m_nTrackingFlags & 0x1) != 0;
  bool bStop = false;
  CExtRibbonGalleryWnd* pGallery = GetGallery();
  if (pGallery != NULL) pGallery->RecalcLayout(false, 0);
  if (bHeld) {
    // Held off the button: the scrolling pauses.
    if (HitTestButton(CPoint(-1, -1)) != nButton) {
      if (nButton != m_nCurrentButton) KillTimer(nTimerId);
      return;
    }
  } else if (IsAlignedAfter(0)) {
    bStop = true;
  }
  if (!bStop) {
    SCROLLINFO si = {};
    si.cbSize = sizeof(si);
    si.fMask = SIF_ALL;
    if (!GetScrollInfo(&si, SIF_ALL)) si.nMin = si.nMax = si.nPos = si.nPage = 0;
    const INT nLimit = si.nMax - INT(si.nPage) - si.nMin + 1;
    INT nPos = si.nPos, nMoved = 0;
    for (INT nStep = 0; nStep < m_nStepsPerTick; ++nStep) {
      const INT nNext = nPos + nDirection;
      if (nNext < 0 || nNext > nLimit) {
        bStop = true;
        break;
      }
      nPos = nNext;
      nMoved += nDirection;
      if (!bHeld && IsAlignedAfter(nMoved)) {
        bStop = true;
        break;
      }
    }
    if (nPos != si.nPos) {
      if (pGallery != NULL)
        pGallery->SendMessage(WM_VSCROLL, MAKEWPARAM(nDirection > 0 ? SB_LINEDOWN : SB_LINEUP, 0),
                              reinterpret_cast<LPARAM>(hWnd));
      if (!IsLive(hWnd, this)) return;
      SetScrollPosAndNotify(nPos, false, true);
      if (!IsLive(hWnd, this)) return;
    }
  }
  if (bStop && nButton != m_nCurrentButton) KillTimer(nTimerId);
}

// Messages ----------------------------------------------------------------------------------------

LRESULT CExtRibbonGalleryInplaceScrollBar::WindowProc(UINT message, WPARAM wParam,
                                                      LPARAM lParam) {
  // No exception leaves the window procedure: a failed step leaves the
  // bar as it was.
  try {
    return HandleMessage(message, wParam, lParam);
  } catch (CException* e) {
    e->Delete();
  } catch (...) {
  }
  return 0;
}

LRESULT CExtRibbonGalleryInplaceScrollBar::HandleMessage(UINT message, WPARAM wParam,
                                                         LPARAM lParam) {
  if (message == g_nMsgRefresh) {
    UpdateButtonStates(false, false);
    Invalidate(TRUE);
    UpdateWindow();
    return 0;
  }
  const CPoint point(short(LOWORD(lParam)), short(HIWORD(lParam)));
  switch (message) {
    case WM_CANCELMODE:
      OnCancelModeButtons();
      return 0;
    case WM_MOUSEMOVE:
      OnMouseMoveOverButtons();
      return 0;
    case WM_LBUTTONDOWN:
      OnButtonDown();
      return 0;
    case WM_LBUTTONUP:
      OnButtonUp(point);
      return 0;
    case WM_RBUTTONDOWN:
      // The gallery button's menu of the ribbon bar.
      if (CExtRibbonGalleryWnd* pGallery = GetGallery())
        CExtRibbonBar::TrackButtonContextMenuFrom(pGallery->m_pGalleryButton, m_hWnd, UINT(wParam), point);
      return 0;
    case WM_TIMER:
      if (wParam >= m_nTimerIdBase && wParam < m_nTimerIdBase + BUTTON_COUNT) {
        OnButtonTimer(INT(wParam - m_nTimerIdBase));
        return 0;
      }
      break;
    case WM_LBUTTONDBLCLK:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_MBUTTONDBLCLK:
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK:
      return 0;
    case WM_CAPTURECHANGED:
      // Losing the capture to another window ends a press, not a scroll
      // that runs on after the release.
      if (reinterpret_cast<HWND>(lParam) != m_hWnd && (m_nTrackingFlags & 0x1) != 0)
        OnCancelModeButtons();
      return 0;
    default:
      break;
  }
  const HWND hWnd = m_hWnd;
  const bool bRepaints = IsRepaintingMessage(message);
  const LRESULT lResult = CExtScrollBar::WindowProc(message, wParam, lParam);
  if (bRepaints && IsLive(hWnd, this)) ::PostMessage(hWnd, g_nMsgRefresh, 0, 0);
  return lResult;
}
