// The skinned non-client frame: attachment to the host, the message handling
// around the host's own, the window region and the painter switch.
#include "uilib/dialogs/CExtNcFrameImpl.h"
#include "uilib/foundation/CExtModalLoop.h"

#include <algorithm>

#include "uilib/docking/CExtControlBar.h"
#include "uilib/menus/CExtPopupMenuTipWnd.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"
#include "uilib/painters/CExtWindowCover.h"

namespace {

// The hover point that means "none".
const CPoint kNoHoverPoint(-32767, -32767);

// Whether an option frame's insets take nothing off the window.
bool AreInsetsEmpty(const RECT& rc) {
  return rc.left <= 0 && rc.top <= 0 && rc.right <= 0 && rc.bottom <= 0;
}

// Dispatches the pending messages of one kind for every window of the thread;
// the number dispatched.
int DispatchPending(UINT nFirst, UINT nLast) {
  int nDispatched = 0;
  MSG msg;
  while (CExtModalLoop::PeekRemove(&msg, NULL, nFirst, nLast)) {
    ::DispatchMessageA(&msg);
    ++nDispatched;
  }
  return nDispatched;
}

}  // namespace

// CExtPmBridgeNC --------------------------------------------------------------------

CExtPmBridgeNC::CExtPmBridgeNC(CExtNcFrameImpl* pNcFrameImpl) : m_pNcFrameImpl(pNcFrameImpl) {}

CExtPmBridgeNC::~CExtPmBridgeNC() { UnregisterBridge(); }

void CExtPmBridgeNC::RegisterBridge() { g_PaintManager.AddBridge(this); }

void CExtPmBridgeNC::UnregisterBridge() {
  if (g_PaintManager.IsBridgeRegistered(this)) g_PaintManager.RemoveBridge(this);
}

HWND CExtPmBridgeNC::GetBridgeHwnd() {
  return m_pNcFrameImpl != NULL ? m_pNcFrameImpl->GetHostHwnd() : NULL;
}

CExtPaintManager* CExtPmBridgeNC::GetBridgePaintManager() { return g_PaintManager.GetManager(); }

void CExtPmBridgeNC::RefreshForPaintManager(CExtPaintManager* pPM) {
  CExtNcFrameImpl* pImpl = m_pNcFrameImpl;
  const HWND hWnd = pImpl != NULL ? pImpl->GetHostHwnd() : NULL;
  if (hWnd == NULL || !::IsWindow(hWnd)) {
    CExtPmBridge::RefreshForPaintManager(pPM);
    return;
  }
  WINDOWPLACEMENT wp = {};
  wp.length = sizeof(wp);
  ::GetWindowPlacement(hWnd, &wp);
  const DWORD dwSavedStyle = pImpl->GetSavedStyle();
  DWORD dwStyle = DWORD(::GetWindowLongPtr(hWnd, GWL_STYLE));
  const bool bVisibleTopLevel = (dwStyle & WS_VISIBLE) != 0 && (dwStyle & WS_CHILD) == 0;
  const bool bWidenNormal = wp.showCmd == SW_SHOWNORMAL && g_PaintManager.m_bIsWinXPorLater;

  // Cover
  // Deviation: no cover of its own under a painter switch's, which covers every shown window of the thread until all are painted.
  const bool bSwitchCovered = CExtWindowCover::IsSwitchCovered(hWnd);
  CExtWindowCover cover;
  // Deviation: the cover is layered and shows the frame's picture from its first moment, with covers over the windows above the frame, so that it never flashes black nor shows over a window lying over the frame.
  if (bVisibleTopLevel && !bSwitchCovered) {
    RECT rc;
    ::GetWindowRect(hWnd, &rc);
    if (bWidenNormal) ++rc.right;
    cover.Cover(hWnd, rc);
  }

  // Back to the platform's frame, then the new painter's.
  pImpl->ChangeNcLock(true);
  ::SetWindowRgn(hWnd, NULL, TRUE);
  dwStyle = (dwStyle & ~DWORD(WS_BORDER)) | (dwSavedStyle & WS_BORDER);
  ::SetWindowLongPtr(hWnd, GWL_STYLE, LONG_PTR(dwStyle));
  CExtPmBridge::RefreshForPaintManager(pPM);
  if (!::IsWindow(hWnd)) {
    // The cover was owned by the host and went with it.
    pImpl->ChangeNcLock(false);
    return;
  }
  const bool bActive = pImpl->IsNcFrameActive();
  if (bActive) {
    dwStyle = DWORD(::GetWindowLongPtr(hWnd, GWL_STYLE)) & ~DWORD(WS_BORDER);
    ::SetWindowLongPtr(hWnd, GWL_STYLE, LONG_PTR(dwStyle));
  }
  pImpl->ForgetWindowRegion();
  pImpl->ChangeNcLock(false);
  if (bActive) {
    pImpl->UpdateWindowRegion(NULL);
    ::RedrawWindow(hWnd, NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_FRAME);
  } else {
    pImpl->RecalcNcFrame();
    if (bVisibleTopLevel && bWidenNormal) {
      // A nudge makes the platform lay its frame out again.
      RECT rc;
      ::GetWindowRect(hWnd, &rc);
      ::MoveWindow(hWnd, rc.left, rc.top, rc.right - rc.left + 1, rc.bottom - rc.top, FALSE);
      ::MoveWindow(hWnd, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, FALSE);
    }
  }

  // Pump
  for (;;) {
    int nDispatched = DispatchPending(WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED);
    nDispatched += DispatchPending(WM_NCCALCSIZE, WM_NCCALCSIZE);
    nDispatched += DispatchPending(WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED);
    nDispatched += DispatchPending(WM_SIZE, WM_SIZE);
    if (nDispatched == 0) break;
  }
  cover.Lift();
  // Deviation: under a painter switch's cover the paint waits for the switch's end, which paints every window once.
  if (!bSwitchCovered) CExtPaintManager::PumpPaintMessagesAll(true, true, true);
}

// CExtNcFrameImpl: construction and attachment --------------------------------------

const UINT CExtNcFrameImpl::g_nMsgFindExtNcFrameImpl =
    ::RegisterWindowMessageA("CExtNcFrameImpl::g_nMsgFindExtNcFrameImpl");

CExtNcFrameImpl::CExtNcFrameImpl()
    : m_BridgeNC(this),
      m_nNcFrameState(0),
      m_dwSavedStyle(0),
      m_dwSavedExStyle(0),
      m_nNcLock(0),
      m_nLastHoverHT(0),
      m_ptLastHover(kNoHoverPoint),
      m_pNcFrameBridge(NULL),
      m_nNcFrameEnabled(1),
      m_rcNcIcon(0, 0, 0, 0),
      m_rcNcText(0, 0, 0, 0),
      m_rcNcHelp(0, 0, 0, 0),
      m_rcNcClose(0, 0, 0, 0),
      m_rcNcMaxRestore(0, 0, 0, 0),
      m_rcNcMinimize(0, 0, 0, 0),
      m_nNcHoverSC(0),
      m_nNcPressedSC(0),
      m_pWndNcTip(new CExtPopupMenuTipWnd),
      m_strTipMinimize("Minimize"),
      m_strTipMaximize("Maximize"),
      m_strTipRestore("Restore"),
      m_strTipClose("Close"),
      m_hWndTakingActivation(NULL),
      m_nPassMinMax(PASS_NONE),
      m_nPassFlags(0),
      m_bRaisingOwned(false),
      m_nOwnedOrderTicks(0),
      m_nOwnedOrderLooks(0),
      m_bLiftOwnedToTop(false),
      m_bFocusWatched(false),
      m_mmiPass() {
  m_pWndNcTip->SetStyle(4);
  m_pWndNcTip->SetShadowSize(0);
  m_BridgeNC.RegisterBridge();
}

CExtNcFrameImpl::~CExtNcFrameImpl() {
  LeaveFocusWatch();
  m_BridgeNC.UnregisterBridge();
  delete m_pWndNcTip;
}

CWnd* CExtNcFrameImpl::GetHostWnd() const {
  HWND hWnd = GetHostHwnd();
  return hWnd != NULL ? CWnd::FromHandle(hWnd) : NULL;
}

CExtPaintManager* CExtNcFrameImpl::GetNcPaintManager() const {
  return const_cast<CExtPmBridgeNC&>(m_BridgeNC).GetBridgePaintManager();
}

int CExtNcFrameImpl::ChangeNcLock(bool bLock) {
  m_nNcLock += bLock ? 1 : -1;
  return m_nNcLock;
}

bool CExtNcFrameImpl::IsNcFrameActive() const {
  if ((m_nNcFrameEnabled & 1) == 0) return false;
  CWnd* pHost = GetHostWnd();
  if (pHost == NULL || pHost->GetSafeHwnd() == NULL) return false;
  CExtPaintManager* pPM = GetNcPaintManager();
  if (pPM == NULL || !pPM->IsNcFrameSkinned(pHost)) return false;
  // A frame window with an in-place active OLE item keeps the platform's
  // frame, without the region the skin applied.
  if (pHost->IsKindOf(RUNTIME_CLASS(CFrameWnd)) &&
      CExtControlBar::HasInPlaceActiveItem(static_cast<CFrameWnd*>(pHost))) {
    CExtNcFrameImpl* pThis = const_cast<CExtNcFrameImpl*>(this);
    if ((pThis->m_nNcFrameState & __ENCS_REGION_APPLIED) != 0) {
      pThis->m_nNcFrameState &= ~__ENCS_REGION_APPLIED;
      ::SetWindowRgn(pHost->GetSafeHwnd(), NULL, FALSE);
    }
    return false;
  }
  return true;
}

bool CExtNcFrameImpl::IsHostActive() const {
  HWND hWnd = GetHostHwnd();
  if (hWnd == NULL) return false;
  if ((m_nNcFrameState & __ENCS_ACTIVE) != 0) return true;
  HWND hWndActive =
      m_hWndTakingActivation != NULL ? m_hWndTakingActivation : ::GetActiveWindow();
  if (hWndActive == NULL) return false;
  if (hWndActive == hWnd || ::IsChild(hWnd, hWndActive)) return true;
  // A dialog or popup opened from the host keeps it drawn as active.
  return ::GetParent(hWndActive) != NULL || ::GetWindow(hWndActive, GW_OWNER) != NULL;
}

void CExtNcFrameImpl::ModifyHostStyle(DWORD dwRemove, DWORD dwAdd) {
  HWND hWnd = GetHostHwnd();
  if (hWnd == NULL) return;
  const DWORD dwStyle = DWORD(::GetWindowLongPtr(hWnd, GWL_STYLE));
  const DWORD dwNew = (dwStyle & ~dwRemove) | dwAdd;
  if (dwNew != dwStyle) ::SetWindowLongPtr(hWnd, GWL_STYLE, LONG_PTR(dwNew));
}

void CExtNcFrameImpl::AttachToHostStyles() {
  HWND hWnd = GetHostHwnd();
  if (hWnd == NULL) return;
  m_dwSavedStyle = DWORD(::GetWindowLongPtr(hWnd, GWL_STYLE));
  m_dwSavedExStyle = DWORD(::GetWindowLongPtr(hWnd, GWL_EXSTYLE));
  if ((m_dwSavedStyle & WS_BORDER) != 0 && IsNcFrameActive()) {
    // The platform draws no caption of its own.
    ForgetWindowRegion();
    ModifyHostStyle(WS_BORDER, 0);
  }
  RecalcNcFrame();
}

bool CExtNcFrameImpl::RecalcNcFrame() {
  HWND hWnd = GetHostHwnd();
  if (m_nNcLock != 0 || hWnd == NULL) return false;
  ::SetWindowPos(hWnd, NULL, 0, 0, 0, 0,
                 SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED |
                     SWP_NOOWNERZORDER);
  return true;
}

void CExtNcFrameImpl::ResetHover() {
  m_nLastHoverHT = 0;
  m_ptLastHover = kNoHoverPoint;
}

void CExtNcFrameImpl::DetachFromHost() {
  m_pNcFrameBridge = NULL;
  ForgetWindowRegion();
  ResetHover();
  m_iconFrame.Empty();
  HideCaptionButtonTip();
}

CExtNcFrameImpl* CExtNcFrameImpl::FindNcFrameImpl(HWND hWndStart, IExtNcFrameImplBridge* pBridge) {
  for (HWND hWnd = hWndStart; hWnd != NULL && ::IsWindow(hWnd); hWnd = ::GetParent(hWnd)) {
    if ((::GetWindowLongPtr(hWnd, GWL_STYLE) & WS_CHILD) != 0) continue;
    CExtNcFrameImpl* pFound = NULL;
    ::SendMessage(hWnd, g_nMsgFindExtNcFrameImpl, reinterpret_cast<WPARAM>(&pFound),
                  reinterpret_cast<LPARAM>(pBridge));
    if (pFound != NULL) return pFound;
  }
  return NULL;
}

// CExtNcFrameImpl: window region ---------------------------------------------------

void CExtNcFrameImpl::ForgetWindowRegion() {
  m_nNcFrameState &= BYTE(~__ENCS_REGION_APPLIED);
}

void CExtNcFrameImpl::UpdateWindowRegion(const WINDOWPOS* pPos) {
  if (m_nNcLock != 0) return;
  m_nNcFrameState |= __ENCS_REGION_APPLIED;
  ResetHover();
  // A window without a caption keeps its plain rectangle.
  if ((m_dwSavedStyle & WS_BORDER) == 0) return;
  HWND hWnd = GetHostHwnd();
  if (hWnd == NULL) return;
  RECT rc = {0, 0, 0, 0};
  if (pPos != NULL) {
    if ((pPos->flags & SWP_NOSIZE) != 0) return;
    rc.right = pPos->cx;
    rc.bottom = pPos->cy;
  } else {
    ::GetWindowRect(hWnd, &rc);
    ::OffsetRect(&rc, -rc.left, -rc.top);
  }
  ForgetCaptionLayout();
  CExtPaintManager* pPM = GetNcPaintManager();
  HRGN hRgn = pPM != NULL ? pPM->CreateNcFrameRegion(rc, GetHostWnd()) : NULL;
  if (m_pNcFrameBridge != NULL) {
    HRGN hRgnPartner = m_pNcFrameBridge->AdjustWindowRegion();
    if (hRgnPartner != NULL) {
      // The partner's own area is cut out of the frame's region.
      if (hRgn == NULL) hRgn = ::CreateRectRgnIndirect(&rc);
      RECT rcBox;
      ::GetRgnBox(hRgnPartner, &rcBox);
      HRGN hRgnBox = ::CreateRectRgnIndirect(&rcBox);
      if (hRgn != NULL && hRgnBox != NULL) {
        ::CombineRgn(hRgn, hRgn, hRgnBox, RGN_OR);
        ::CombineRgn(hRgn, hRgn, hRgnPartner, RGN_XOR);
      }
      if (hRgnBox != NULL) ::DeleteObject(hRgnBox);
    }
  }
  // A move that sizes the window and redraws it repaints the whole frame
  // itself: the region goes in without a repaint of its own, which would
  // paint the frame (and the caption's partner) once more at the old size.
  const BOOL bRedraw = pPos == NULL || (pPos->flags & SWP_NOREDRAW) != 0;
  // The window owns the region from here on.
  if (!::SetWindowRgn(hWnd, hRgn, bRedraw) && hRgn != NULL) ::DeleteObject(hRgn);
}

// CExtNcFrameImpl: messages ---------------------------------------------------------

bool CExtNcFrameImpl::HandleNcCalcSize(LPARAM lParam) {
  RECT* pRect = reinterpret_cast<RECT*>(lParam);
  if (m_nNcLock != 0 || pRect == NULL) return true;  // the whole window is client area
  RECT rcInsets = {0, 0, 0, 0};
  if (QueryNcOption()) {
    GetNcExtraInsets(rcInsets);
    if (AreInsetsEmpty(rcInsets)) return true;
  } else {
    RECT rcBorders = {0, 0, 0, 0};
    CExtPaintManager* pPM = GetNcPaintManager();
    if (pPM != NULL) pPM->GetNcFrameBorderMetrics(rcBorders, rcInsets, GetHostWnd());
  }
  pRect->left += rcInsets.left;
  pRect->top += rcInsets.top;
  pRect->right -= rcInsets.right;
  pRect->bottom -= rcInsets.bottom;
  if (m_pNcFrameBridge != NULL && m_pNcFrameBridge->IsBridgeEnabled()) {
    CExtPaintManager* pPM = GetNcPaintManager();
    if (pPM != NULL) pRect->top -= pPM->GetNcFrameCaptionHeight(IsHostActive(), GetHostWnd());
  }
  return true;
}

bool CExtNcFrameImpl::HandleMessageBefore(LRESULT& lResult, UINT message, WPARAM wParam,
                                          LPARAM lParam) {
  m_nNcFrameState &= BYTE(~__ENCS_BORDER_FOR_DBLCLK);
  HWND hWnd = GetHostHwnd();
  if (message == g_nMsgFindExtNcFrameImpl) {
    CExtNcFrameImpl** ppFound = reinterpret_cast<CExtNcFrameImpl**>(wParam);
    if (ppFound != NULL) *ppFound = this;
    m_pNcFrameBridge = reinterpret_cast<IExtNcFrameImplBridge*>(lParam);
    lResult = 0;
    return true;
  }
  // Without insets an option frame only follows the activation.
  bool bNoInsets = false;
  if (QueryNcOption()) {
    RECT rcInsets;
    GetNcExtraInsets(rcInsets);
    bNoInsets = AreInsetsEmpty(rcInsets);
    switch (message) {
      case WM_NCHITTEST:
      case WM_NCPAINT:
      case WM_NCMOUSEMOVE:
      case WM_NCLBUTTONDOWN:
      case WM_NCLBUTTONDBLCLK:
      case WM_MOUSEMOVE:
      case WM_LBUTTONDOWN:
      case WM_LBUTTONUP:
        return false;
      default:
        break;
    }
  }
  switch (message) {
    case WM_CREATE:
      RecalcNcFrame();
      return false;
    case WM_ACTIVATE:
      if (LOWORD(wParam) != WA_INACTIVE)
        m_nNcFrameState |= __ENCS_ACTIVE;
      else
        m_nNcFrameState &= BYTE(~__ENCS_ACTIVE);
      if (bNoInsets) return false;
      ForgetWindowRegion();
      UpdateWindowRegion(NULL);
      // The platform may still report the host as the active window while
      // it is told it loses the activation: the frame is drawn for the
      // window that takes it.
      if (LOWORD(wParam) == WA_INACTIVE)
        m_hWndTakingActivation = lParam != 0 ? reinterpret_cast<HWND>(lParam) : ::GetDesktopWindow();
      ::SendMessage(hWnd, WM_NCPAINT, 0, 0);
      m_hWndTakingActivation = NULL;
      return false;
    case WM_ACTIVATEAPP: {
      const bool bActive = wParam != 0 && IsHostActive();
      if (bActive)
        m_nNcFrameState |= __ENCS_ACTIVE;
      else
        m_nNcFrameState &= BYTE(~__ENCS_ACTIVE);
      if (!bNoInsets) ::SendMessage(hWnd, WM_NCPAINT, 0, 0);
      return false;
    }
    case WM_STYLECHANGED:
      // The skinned frame is always left to right.
      if (wParam == WPARAM(GWL_EXSTYLE) && lParam != 0 &&
          (::GetWindowLongPtr(hWnd, GWL_EXSTYLE) & (WS_EX_LAYOUTRTL | WS_EX_RTLREADING)) != 0)
        CWnd::ModifyStyleEx(hWnd, WS_EX_LAYOUTRTL | WS_EX_RTLREADING, 0, SWP_FRAMECHANGED);
      return false;
    case WM_SETICON:
      if (wParam == ICON_SMALL && lParam != 0) {
        m_iconFrame.AssignFromIconHandle(reinterpret_cast<HICON>(lParam), true);
        const CSize size = m_iconFrame.GetSize();
        if (size.cx != 16 || size.cy != 16) m_iconFrame.Scale(CSize(16, 16));
      }
      return false;
    case WM_NCCALCSIZE:
      lResult = 0;
      return HandleNcCalcSize(lParam);
    case WM_NCHITTEST:
      return HandleNcHitTest(lResult);
    case WM_NCPAINT: {
      lResult = 0;
      // Deviation: under a painter switch's cover the frame is painted once, at the switch's end.
      if (CExtWindowCover::IsPaintDeferred(hWnd)) return true;
      HDC hDC = ::GetWindowDC(hWnd);
      if (hDC != NULL) {
        CDC dc;
        dc.Attach(hDC);
        PaintNcArea(dc, false);
        dc.Detach();
        ::ReleaseDC(hWnd, hDC);
      }
      lResult = 0;
      return true;
    }
    case WM_NCACTIVATE:
      // The frame repaints on WM_ACTIVATE and WM_ACTIVATEAPP.
      // Deviation: the platform keeps the state (lParam -1: it paints nothing), which its own caption shows after a switch to a look that does not skin frames.
      ::DefWindowProcA(hWnd, WM_NCACTIVATE, wParam, -1);
      lResult = 1;
      return true;
    case WM_NCMOUSEMOVE:
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONDBLCLK:
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
      return HandleButtonTracking(lResult, message, wParam, lParam);
    case WM_INITDIALOG:
      UpdateWindowRegion(NULL);
      return false;
    case WM_SYSCOMMAND:
      return HandleSysCommand(lResult, wParam);
    default:
      return false;
  }
}

void CExtNcFrameImpl::FollowActivation(UINT message, WPARAM wParam) {
  if (message == WM_ACTIVATE && LOWORD(wParam) != WA_INACTIVE)
    m_nNcFrameState |= __ENCS_ACTIVE;
  else if (message == WM_ACTIVATE || (message == WM_ACTIVATEAPP && wParam == 0))
    m_nNcFrameState &= BYTE(~__ENCS_ACTIVE);
}

void CExtNcFrameImpl::HandleGetMinMaxInfoAfter(MINMAXINFO* pMmi) {
  CWnd* pHost = GetHostWnd();
  CExtPaintManager* pPM = GetNcPaintManager();
  if (pMmi == NULL || pHost == NULL || pPM == NULL) return;
  CExtPaintManager::MONITOR_AREAS_t areas;
  CExtPaintManager::GetMonitorInfoForWindow(areas, pHost);
  int cx = areas.m_rcWorkArea.Width(), cy = areas.m_rcWorkArea.Height();
  if (areas.m_rcWorkArea == areas.m_rcMonitor) {
    // No task bar on this monitor: a maximised window leaves a line free.
    pMmi->ptMaxPosition.x = std::max(pMmi->ptMaxPosition.x, LONG(areas.m_rcWorkArea.left));
    pMmi->ptMaxPosition.y = std::max(pMmi->ptMaxPosition.y, LONG(areas.m_rcWorkArea.top));
    cy -= 1;
  }
  RECT rcBorders = {0, 0, 0, 0};
  if (QueryNcOption()) {
    GetNcExtraInsets(rcBorders);
    if (AreInsetsEmpty(rcBorders)) ::SetRectEmpty(&rcBorders);
  } else {
    RECT rcBordersAndCaption = {0, 0, 0, 0};
    pPM->GetNcFrameBorderMetrics(rcBorders, rcBordersAndCaption, pHost);
  }
  cx += rcBorders.left + rcBorders.right;
  cy += rcBorders.top + rcBorders.bottom;
  pMmi->ptMaxSize.x = std::min(pMmi->ptMaxSize.x, LONG(cx));
  pMmi->ptMaxSize.y = std::min(pMmi->ptMaxSize.y, LONG(cy));
}

void CExtNcFrameImpl::HandleMessageAfter(LRESULT& /*lResult*/, UINT message, WPARAM wParam,
                                         LPARAM lParam) {
  switch (message) {
    case WM_GETMINMAXINFO:
      if (IsNcFrameActive()) HandleGetMinMaxInfoAfter(reinterpret_cast<MINMAXINFO*>(lParam));
      return;
    case WM_WINDOWPOSCHANGING:
      UpdateWindowRegion(reinterpret_cast<const WINDOWPOS*>(lParam));
      return;
    case WM_NCLBUTTONDBLCLK:
      if ((m_nNcFrameState & __ENCS_BORDER_FOR_DBLCLK) != 0) {
        m_nNcFrameState &= BYTE(~__ENCS_BORDER_FOR_DBLCLK);
        ModifyHostStyle(WS_BORDER, 0);
      }
      return;
    case WM_PRINT:
    case WM_PRINTCLIENT: {
      HWND hWnd = GetHostHwnd();
      HDC hDC = reinterpret_cast<HDC>(wParam);
      if ((lParam & PRF_NONCLIENT) == 0 || hDC == NULL || hWnd == NULL || !IsNcFrameActive())
        return;
      RECT rcWnd, rcClient;
      ::GetWindowRect(hWnd, &rcWnd);
      ::GetClientRect(hWnd, &rcClient);
      ::MapWindowPoints(hWnd, NULL, reinterpret_cast<POINT*>(&rcClient), 2);
      ::OffsetRect(&rcClient, -rcWnd.left, -rcWnd.top);
      ::OffsetRect(&rcWnd, -rcWnd.left, -rcWnd.top);
      HRGN hRgn = ::CreateRectRgnIndirect(&rcWnd);
      HRGN hRgnClient = ::CreateRectRgnIndirect(&rcClient);
      if (hRgn != NULL && hRgnClient != NULL) {
        ::CombineRgn(hRgn, hRgn, hRgnClient, RGN_DIFF);
        ::SelectClipRgn(hDC, hRgn);
      }
      if (hRgn != NULL) ::DeleteObject(hRgn);
      if (hRgnClient != NULL) ::DeleteObject(hRgnClient);
      CDC* pDC = CDC::FromHandle(hDC);
      if (pDC != NULL) PaintNcArea(*pDC, false);
      ::SelectClipRgn(hDC, NULL);
      return;
    }
    default:
      return;
  }
}
