// The auto-hide slider: showing and hiding a bar with the slide, the watch
// and close timers, the inner edge drag, the caption and its buttons, and
// the slider's own thread hooks.
#include "uilib/docking/CExtDynAutoHideSlider.h"

#include <algorithm>
#include <cstdlib>

#include "classlib/AfxCore.h"
#include "classlib/CDC.h"
#include "classlib/CException.h"
#include "classlib/CFrameWnd.h"
#include "uilib/customize/CExtCustomizeSite.h"
#include "uilib/docking/CExtBarNcAreaButton.h"
#include "uilib/docking/CExtControlBar.h"
#include "uilib/foundation/CExtMouseCaptureSink.h"
#include "uilib/docking/CExtDockBar.h"
#include "uilib/docking/CExtDynAutoHideArea.h"
#include "uilib/docking/CExtDynamicControlBar.h"
#include "uilib/foundation/CExtMemoryDC.h"
#include "uilib/foundation/CExtModalLoop.h"
#include "uilib/foundation/CExtResourceManager.h"
#include "uilib/foundation/CExtWndClass.h"
#include "uilib/menus/CExtPopupMenuTipWnd.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"
#include "uilib/toolbars/CExtToolControlBar.h"

IMPLEMENT_DYNAMIC(CExtDynAutoHideSlider, CWnd)

const char* const CExtDynAutoHideSlider::kClassName = "Vantrex-AutohideSlider";
CExtDynAutoHideSlider* CExtDynAutoHideSlider::g_pCurrent = NULL;
HHOOK CExtDynAutoHideSlider::g_hHookMouse = NULL;
HHOOK CExtDynAutoHideSlider::g_hHookKeyboard = NULL;

namespace {

// No exception may unwind through the system's hook frames.
void ReportHookException(CException* pException) {
  AfxProcessWndProcException(pException, NULL);
  pException->Delete();
}

void ReportUnknownHookException() {
  AfxCoreMessageBox("An unexpected error occurred; the operation was not completed.",
                    MB_OK | MB_ICONEXCLAMATION);
}

bool IsCustomizeModeOf(HWND hWnd) {
  CExtCustomizeSite* pSite = CExtCustomizeSite::LookupSiteForWindow(hWnd);
  return pSite != NULL && pSite->IsCustomizeMode();
}

}  // namespace

CExtDynAutoHideSlider::CExtDynAutoHideSlider()
    : m_nSliderFlags(0),
      m_nState(1),
      m_hWndArea(NULL),
      m_hWndBar(NULL),
      m_nContentWidth(0),
      m_nContentHeight(0),
      m_nResizeStart(0),
      m_nResizeCurrent(0),
      m_pBtnPressed(NULL),
      m_pBtnTip(NULL),
      m_rcAvailable(0, 0, 0, 0),
      m_rcFull(0, 0, 0, 0) {
  RegisterBridge();
}

CExtDynAutoHideSlider::~CExtDynAutoHideSlider() {
  UnregisterBridge();
  if (g_pCurrent == this) RemoveHooks();
}

bool CExtDynAutoHideSlider::RegisterSliderClass() {
  return ExtRegisterWndClass(kClassName, CS_DBLCLKS | CS_GLOBALCLASS);
}

void CExtDynAutoHideSlider::RegisterBridge() { g_PaintManager.AddBridge(this); }
void CExtDynAutoHideSlider::UnregisterBridge() { g_PaintManager.RemoveBridge(this); }
HWND CExtDynAutoHideSlider::GetBridgeHwnd() { return GetSafeHwnd(); }
CExtPaintManager* CExtDynAutoHideSlider::GetBridgePaintManager() {
  return g_PaintManager.GetManager();
}

BOOL CExtDynAutoHideSlider::PreCreateWindow(CREATESTRUCT& cs) {
  if (!RegisterSliderClass() || !CWnd::PreCreateWindow(cs)) return FALSE;
  cs.lpszClass = kClassName;
  return TRUE;
}

bool CExtDynAutoHideSlider::Create(CFrameWnd* pFrame) {
  if (pFrame == NULL || pFrame->GetSafeHwnd() == NULL || !RegisterSliderClass()) return false;
  pFrame->ModifyStyle(0, WS_CLIPCHILDREN);
  if (!CWnd::CreateEx(0, kClassName, "", WS_CHILD | WS_CLIPSIBLINGS, CRect(0, 0, 0, 0), pFrame,
                      UINT(-1)))
    return false;
  ModifyStyleEx(WS_EX_LAYOUTRTL | WS_EX_RTLREADING, 0, SWP_FRAMECHANGED);
  EnableToolTips(TRUE);
  if (m_wndToolTip.Create(this)) m_wndToolTip.Activate(TRUE);
  return true;
}

BOOL CExtDynAutoHideSlider::DestroyWindow() {
  if (g_pCurrent == this) RemoveHooks();
  return CWnd::DestroyWindow();
}

CExtPopupMenuTipWnd* CExtDynAutoHideSlider::GetBarTipWnd() {
  CExtControlBar* pBar = GetBar();
  return pBar != NULL ? pBar->GetBarTipWnd() : NULL;
}

void CExtDynAutoHideSlider::OnAreaForwardA(CExtDynAutoHideArea* /*pArea*/) {}
void CExtDynAutoHideSlider::OnAreaForwardB(CExtDynAutoHideArea* /*pArea*/) {}

// Attributes ----------------------------------------------------------------------------------

CExtDynAutoHideArea* CExtDynAutoHideSlider::GetArea() const {
  if (m_hWndArea == NULL || !::IsWindow(m_hWndArea)) return NULL;
  CWnd* pWnd = CWnd::FromHandlePermanent(m_hWndArea);
  return pWnd != NULL && pWnd->IsKindOf(RUNTIME_CLASS(CExtDynAutoHideArea))
             ? static_cast<CExtDynAutoHideArea*>(pWnd)
             : NULL;
}

CExtControlBar* CExtDynAutoHideSlider::GetBar() const {
  if (m_hWndBar == NULL || !::IsWindow(m_hWndBar)) return NULL;
  CWnd* pWnd = CWnd::FromHandlePermanent(m_hWndBar);
  return pWnd != NULL && pWnd->IsKindOf(RUNTIME_CLASS(CExtControlBar))
             ? static_cast<CExtControlBar*>(pWnd)
             : NULL;
}

CExtDynAutoHideSlider* CExtDynAutoHideSlider::FindShowingSlider(const CExtControlBar* pBar) {
  if (pBar == NULL || !pBar->IsAutoHidden()) return NULL;
  CExtDynAutoHideArea* pArea =
      CExtDynAutoHideArea::FindBarTab(const_cast<CExtControlBar*>(pBar), NULL);
  CExtDynAutoHideSlider* pSlider = pArea != NULL ? pArea->GetSlider() : NULL;
  if (pSlider == NULL || pSlider->GetSafeHwnd() == NULL || !pSlider->IsShown() ||
      pSlider->GetBar() != pBar || !pSlider->IsWindowVisible())
    return NULL;
  return pSlider;
}

int CExtDynAutoHideSlider::GetSide() const {
  CExtDynAutoHideArea* pArea = GetArea();
  return pArea != NULL ? static_cast<int>(pArea->GetOrientation()) : 0;
}

namespace {
bool IsMirrored(HWND hWnd) {
  return hWnd != NULL && (::GetWindowLongA(hWnd, GWL_EXSTYLE) & WS_EX_LAYOUTRTL) != 0;
}
int MirroredSide(int nSide, bool bMirrored) {
  if (!bMirrored) return nSide;
  if (nSide == CExtTabWnd::ORIENT_LEFT) return CExtTabWnd::ORIENT_RIGHT;
  if (nSide == CExtTabWnd::ORIENT_RIGHT) return CExtTabWnd::ORIENT_LEFT;
  return nSide;
}
}  // namespace

int CExtDynAutoHideSlider::GetLayoutSide() const {
  return MirroredSide(GetSide(), IsMirrored(::GetParent(m_hWnd)));
}

// Frame metrics -------------------------------------------------------------------------------

CRect CExtDynAutoHideSlider::GetBorderSizes() const {
  CRect rc(0, 0, 0, 0);
  CExtControlBar* pBar = GetBar();
  if (!IsShown() || pBar == NULL) return rc;
  rc.SetRect(2, 2, 2, 2);
  switch (GetSide()) {
    case CExtTabWnd::ORIENT_TOP: rc.bottom += 3; break;
    case CExtTabWnd::ORIENT_BOTTOM: rc.top += 3; break;
    case CExtTabWnd::ORIENT_LEFT: rc.right += 3; break;
    default: rc.left += 3; break;
  }
  bool bOnTop = false;
  if (pBar->QueryGripper(&bOnTop)) {
    if (bOnTop)
      rc.top += pBar->GetTopCaptionHeight() + 1;
    else
      rc.left += pBar->GetSideCaptionWidth() + 1;
  }
  return rc;
}

void CExtDynAutoHideSlider::GetNcRects(const CRect& rcWindow, CRect& rcClient,
                                       CRect& rcCaption) const {
  rcClient = rcWindow;
  rcCaption.SetRectEmpty();
  CExtControlBar* pBar = GetBar();
  if (!IsShown() || pBar == NULL) return;
  const CRect rcBorders = GetBorderSizes();
  CRect rcInner = rcWindow;
  rcInner.DeflateRect(2, 2);
  switch (GetSide()) {
    case CExtTabWnd::ORIENT_TOP: rcInner.bottom -= 3; break;
    case CExtTabWnd::ORIENT_BOTTOM: rcInner.top += 3; break;
    case CExtTabWnd::ORIENT_LEFT: rcInner.right -= 3; break;
    default: rcInner.left += 3; break;
  }
  bool bOnTop = false;
  if (pBar->QueryGripper(&bOnTop)) {
    if (bOnTop)
      rcCaption.SetRect(rcInner.left, rcInner.top, rcInner.right,
                        rcInner.top + pBar->GetTopCaptionHeight());
    else
      rcCaption.SetRect(rcInner.left, rcInner.top, rcInner.left + pBar->GetSideCaptionWidth(),
                        rcInner.bottom);
  }
  rcClient.SetRect(rcWindow.left + rcBorders.left, rcWindow.top + rcBorders.top,
                   rcWindow.right - rcBorders.right, rcWindow.bottom - rcBorders.bottom);
  if (rcClient.right < rcClient.left) rcClient.right = rcClient.left;
  if (rcClient.bottom < rcClient.top) rcClient.bottom = rcClient.top;
}

CRect CExtDynAutoHideSlider::GetCaptionRect() const {
  CRect rcClient, rcCaption;
  if (m_hWnd == NULL) return CRect(0, 0, 0, 0);
  CRect rcWnd;
  GetWindowRect(&rcWnd);
  rcWnd.OffsetRect(-rcWnd.TopLeft());
  GetNcRects(rcWnd, rcClient, rcCaption);
  return rcCaption;
}

// Showing and hiding --------------------------------------------------------------------------

bool CExtDynAutoHideSlider::Activate(CExtControlBar* pBar, bool bShow, bool bSlide,
                                     bool bFocus) {
  if (m_hWnd == NULL) return false;
  if (!bShow) {
    if (IsShown()) HideImpl(bSlide, bFocus);
    return true;
  }
  if (pBar == NULL || pBar->GetSafeHwnd() == NULL) return false;
  CExtControlBar::HideBarTip();
  bSlide = bSlide && CExtControlBar::g_nAutoHideSlideSteps > 0 &&
           CExtControlBar::g_nAutoHideSlideStepTime > 0 &&
           CExtControlBar::g_bAutoHideNoSlideOut == 0;
  CExtPopupMenuWnd::CancelMenuTracking();
  CWnd::CancelToolTips();
  if (IsShown()) {
    if (GetBar() == pBar) return true;
    HideImpl(bSlide, true);
  }
  CExtDynAutoHideArea* pArea = CExtDynAutoHideArea::FindBarTab(pBar, NULL);
  CFrameWnd* pFrame = static_cast<CFrameWnd*>(GetParent());
  if (pArea == NULL || pFrame == NULL) return false;

  // The room inside the strips (or the outer dock bars of sides without one).
  const bool bMirrored = IsMirrored(pFrame->m_hWnd);
  CRect rcAvail;
  pFrame->GetClientRect(&rcAvail);
  CExtDynAutoHideArea* arrAreas[4] = {};
  CExtDynAutoHideArea::FindAreas(pFrame, &arrAreas[0], &arrAreas[1], &arrAreas[2], &arrAreas[3]);
  const UINT arrIds[4] = {AFX_IDW_DOCKBAR_TOP, AFX_IDW_DOCKBAR_BOTTOM, AFX_IDW_DOCKBAR_LEFT,
                          AFX_IDW_DOCKBAR_RIGHT};
  for (int i = 0; i < 4; ++i) {
    CWnd* pEdge = NULL;
    if (arrAreas[i] != NULL && arrAreas[i]->IsWindowVisible())
      pEdge = arrAreas[i];
    else if (CExtDockBar* pDockBar = CExtDockBar::FindRingDockBar(pFrame, 0, arrIds[i], false))
      pEdge = pDockBar->IsWindowVisible() ? pDockBar : NULL;
    if (pEdge == NULL) continue;
    CRect rcEdge;
    pEdge->GetWindowRect(&rcEdge);
    pFrame->ScreenToClient(&rcEdge);
    rcEdge.NormalizeRect();
    // A right-to-left frame's client coordinates are mirrored: its left
    // strip stands at the right end of them, and the other way round.
    const int k = bMirrored && i >= 2 ? 5 - i : i;
    switch (k) {
      case 0: rcAvail.top = std::max(rcAvail.top, rcEdge.bottom); break;
      case 1: rcAvail.bottom = std::min(rcAvail.bottom, rcEdge.top); break;
      case 2: rcAvail.left = std::max(rcAvail.left, rcEdge.right); break;
      default: rcAvail.right = std::min(rcAvail.right, rcEdge.left); break;
    }
  }
  if (rcAvail.Width() < kMinExtent || rcAvail.Height() < kMinExtent) return false;

  // The depth: the docked size, or the one the user dragged last, within the room.
  const int nSide = static_cast<int>(pArea->GetOrientation());
  const bool bHorzSide = nSide == CExtTabWnd::ORIENT_TOP || nSide == CExtTabWnd::ORIENT_BOTTOM;
  // A bar inside a container slides out at the container's size.
  CExtControlBar* pSizeBar = pBar;
  if (pBar->m_pDockBar != NULL && pBar->m_pDockBar->IsKindOf(RUNTIME_CLASS(CExtDockDynBar))) {
    CWnd* pContainer = pBar->m_pDockBar->GetParent();
    if (pContainer != NULL && pContainer->IsKindOf(RUNTIME_CLASS(CExtControlBar)))
      pSizeBar = static_cast<CExtControlBar*>(pContainer);
  }
  int nDepth = bHorzSide ? pSizeBar->m_sizeDockedH.cy : pSizeBar->m_sizeDockedV.cx;
  const int nRemembered = bHorzSide ? pBar->GetUserValue2() : pBar->GetUserValue1();
  // The remembered size goes first and is clamped after: a frame that shrank
  // since must not push the slider past its client area.
  if (nRemembered >= 0) nDepth = nRemembered;
  const int nRoom = bHorzSide ? rcAvail.Height() : rcAvail.Width();
  nDepth = std::max(int(kMinExtent), std::min(nDepth, nRoom));

  m_nSliderFlags = static_cast<BYTE>((m_nSliderFlags & ~FLAG_CLOSE_PENDING) | FLAG_SHOWN);
  m_hWndBar = pBar->m_hWnd;
  m_hWndArea = pArea->m_hWnd;
  m_rcAvailable = rcAvail;
  m_rcFull = rcAvail;
  switch (MirroredSide(nSide, bMirrored)) {
    case CExtTabWnd::ORIENT_TOP: m_rcFull.bottom = m_rcFull.top + nDepth; break;
    case CExtTabWnd::ORIENT_BOTTOM: m_rcFull.top = m_rcFull.bottom - nDepth; break;
    case CExtTabWnd::ORIENT_LEFT: m_rcFull.right = m_rcFull.left + nDepth; break;
    default: m_rcFull.left = m_rcFull.right - nDepth; break;
  }
  // The caption metrics of the bar as its painter gives them.
  CExtControlBar::CustomNcAreaQuery_t query(pBar, NULL);
  query.Notify();
  const CRect rcBorders = GetBorderSizes();
  m_nContentWidth = std::max(0, int(m_rcFull.Width() - rcBorders.left - rcBorders.right));
  m_nContentHeight = std::max(0, int(m_rcFull.Height() - rcBorders.top - rcBorders.bottom));

  // The content moves into the slider.
  const HWND hWndContent = ::GetWindow(pBar->m_hWnd, GW_CHILD);
  if (hWndContent != NULL) {
    ::SetParent(hWndContent, m_hWnd);
    CExtControlBar::SyncOleContainerFlags(pBar->GetParentFrame());
    ::ShowWindow(hWndContent, SW_SHOWNA);
  }

  if (bSlide) {
    m_nSliderFlags |= FLAG_SLIDING;
    const int nSteps = CExtControlBar::g_nAutoHideSlideSteps;
    const HWND hWndOwn = m_hWnd;
    for (int k = 0; k < nSteps; ++k) {
      const DWORD dwStart = ::GetTickCount();
      PlaceForFraction(k, nSteps + 1, k == 0);
      if (!RunSlideStep(dwStart)) return false;
      if (!::IsWindow(hWndOwn) || !IsShown()) return false;
    }
    m_nSliderFlags &= ~BYTE(FLAG_SLIDING);
  }
  PlaceForFraction(1, 1, !bSlide);
  ::RedrawWindow(m_hWnd, NULL, NULL,
                 RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
  InstallHooks();
  ClearButtonsHover();
  SetTimer(TIMER_WATCH, kWatchElapse, NULL);
  return true;
}

void CExtDynAutoHideSlider::PlaceForFraction(int nNumerator, int nDenominator, bool bFirstShow) {
  CRect rc = m_rcFull;
  const int nSide = GetSide();
  const bool bHorzSide = nSide == CExtTabWnd::ORIENT_TOP || nSide == CExtTabWnd::ORIENT_BOTTOM;
  const int nFull = bHorzSide ? rc.Height() : rc.Width();
  const int nDepth = ::MulDiv(nFull, nNumerator, nDenominator);
  switch (GetLayoutSide()) {
    case CExtTabWnd::ORIENT_TOP: rc.bottom = rc.top + nDepth; break;
    case CExtTabWnd::ORIENT_BOTTOM: rc.top = rc.bottom - nDepth; break;
    case CExtTabWnd::ORIENT_LEFT: rc.right = rc.left + nDepth; break;
    default: rc.left = rc.right - nDepth; break;
  }
  // The content moves with the growing edge.
  const CRect rcBorders = GetBorderSizes();
  const int cxClient = rc.Width() - rcBorders.left - rcBorders.right;
  const int cyClient = rc.Height() - rcBorders.top - rcBorders.bottom;
  int xContent = 0, yContent = 0;
  if (nSide == CExtTabWnd::ORIENT_TOP) yContent = cyClient - m_nContentHeight;
  if (nSide == CExtTabWnd::ORIENT_LEFT) xContent = cxClient - m_nContentWidth;
  SetWindowPos(&CWnd::wndTop, rc.left, rc.top, rc.Width(), rc.Height(),
               SWP_SHOWWINDOW | SWP_NOACTIVATE | SWP_NOOWNERZORDER |
                   (bFirstShow ? SWP_FRAMECHANGED : 0));
  if (HWND hWndContent = ::GetWindow(m_hWnd, GW_CHILD))
    ::SetWindowPos(hWndContent, NULL, xContent, yContent, m_nContentWidth, m_nContentHeight,
                   SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
}

bool CExtDynAutoHideSlider::RunSlideStep(DWORD dwStepStart) {
  ::RedrawWindow(m_hWnd, NULL, NULL,
                 RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
  const DWORD dwStepTime = static_cast<DWORD>(CExtControlBar::g_nAutoHideSlideStepTime);
  // A quit request waiting behind other messages is seen as well.
  MSG msgQuit;
  if (::PeekMessageA(&msgQuit, NULL, WM_QUIT, WM_QUIT, PM_REMOVE)) {
    ::PostQuitMessage(int(msgQuit.wParam));
    HandleQuitDuringSlide();
    return false;
  }
  // Paint messages are pumped until the step time is over or anything else
  // waits; that stays for the loop outside.
  CExtModalLoop loop;
  loop.m_fnTracking = [&loop, dwStepStart, dwStepTime]() {
    const DWORD dwSpent = ::GetTickCount() - dwStepStart;
    if (dwSpent >= dwStepTime) return false;
    loop.m_dwWaitTimeout = dwStepTime - dwSpent;
    return true;
  };
  loop.m_fnFilter = [](const MSG& msg) {
    return msg.message == WM_PAINT ? CExtModalLoop::VERDICT_PUMP : CExtModalLoop::VERDICT_END_KEEP;
  };
  if (loop.Run() == CExtModalLoop::RESULT_QUIT) {
    HandleQuitDuringSlide();
    return false;
  }
  const DWORD dwSpent = ::GetTickCount() - dwStepStart;
  if (dwSpent < dwStepTime) ::Sleep(dwStepTime - dwSpent);
  return true;
}

void CExtDynAutoHideSlider::HandleQuitDuringSlide() {
  m_nSliderFlags &= ~BYTE(FLAG_SLIDING);
  const HWND hWndCapture = ::GetCapture();
  if (hWndCapture != NULL && (hWndCapture == m_hWnd || ::IsChild(m_hWnd, hWndCapture)))
    ::ReleaseCapture();
  if (g_pCurrent == this) RemoveHooks();
  if (IsShown()) HideImpl(false, false);
}

void CExtDynAutoHideSlider::HideImpl(bool bSlide, bool bFocus) {
  CExtControlBar* pBar = GetBar();
  bSlide = bSlide && CExtControlBar::g_nAutoHideSlideSteps > 0 &&
           CExtControlBar::g_nAutoHideSlideStepTime > 0 &&
           CExtControlBar::g_bAutoHideNoSlideIn == 0 && IsWindowVisible();
  // 1. The bar's tab lets go.
  INT nIndex = -1;
  CExtDynAutoHideArea* pHolder =
      pBar != NULL ? CExtDynAutoHideArea::FindBarTab(pBar, &nIndex) : NULL;
  if (pHolder != NULL && pHolder->GetSelectedIndex() >= 0) {
    const BYTE nSaved = pHolder->GetAreaFlags();
    pHolder->ModifyAreaFlags(0, CExtDynAutoHideArea::FLAG_NO_SHOW);
    pHolder->SelectItem(-1, false, true);
    pHolder->ModifyAreaFlags(0xFF, nSaved);
  }
  // 2. The hooks go.
  if (g_pCurrent == this) RemoveHooks();
  // 3. The slide back.
  if (bSlide) {
    m_nSliderFlags |= FLAG_SLIDING;
    const int nSteps = CExtControlBar::g_nAutoHideSlideSteps;
    const HWND hWndOwn = m_hWnd;
    for (int k = 0; k < nSteps; ++k) {
      const DWORD dwStart = ::GetTickCount();
      PlaceForFraction(nSteps - k - 1, nSteps + 1, false);
      if (!RunSlideStep(dwStart)) return;  // closed already
      if (!::IsWindow(hWndOwn) || !IsShown()) return;
    }
    m_nSliderFlags &= ~BYTE(FLAG_SLIDING);
  }
  // 4. Timers and hover.
  ClearButtonsHover();
  KillTimer(TIMER_WATCH);
  KillTimer(TIMER_CLOSE);
  m_nSliderFlags &= ~BYTE(FLAG_CLOSE_PENDING);
  // 5. The content goes back to the bar, always.
  const HWND hWndFocus = ::GetFocus();
  const bool bFocusWasInside =
      hWndFocus != NULL && (hWndFocus == m_hWnd || ::IsChild(m_hWnd, hWndFocus));
  const HWND hWndContent = ::GetWindow(m_hWnd, GW_CHILD);
  if (hWndContent != NULL && pBar != NULL) {
    ::SetParent(hWndContent, pBar->m_hWnd);
    CExtControlBar::SyncOleContainerFlags(pBar->GetParentFrame());
    CRect rcClient;
    pBar->GetClientRect(&rcClient);
    ::SetWindowPos(hWndContent, NULL, 0, 0, rcClient.Width(), rcClient.Height(),
                   SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
    ::ShowWindow(hWndContent, SW_SHOWNA);
  }
  // 6. The slider hides and forgets.
  ShowWindow(SW_HIDE);
  if (CExtDynAutoHideArea* pArea = GetArea()) {
    if (pArea->GetSelectedIndex() >= 0) {
      const BYTE nSaved = pArea->GetAreaFlags();
      pArea->ModifyAreaFlags(0, CExtDynAutoHideArea::FLAG_NO_SHOW);
      pArea->SelectItem(-1, false, true);
      pArea->ModifyAreaFlags(0xFF, nSaved);
    }
  }
  m_hWndArea = NULL;
  m_hWndBar = NULL;
  m_nSliderFlags &= ~BYTE(FLAG_SHOWN | FLAG_FOCUS_INSIDE | FLAG_CLOSE_PENDING);
  m_nState = 1;
  m_pBtnPressed = NULL;
  m_pBtnTip = NULL;
  m_rcAvailable.SetRectEmpty();
  // 7. The focus goes back to the frame.
  if (bFocusWasInside && bFocus && pBar != NULL) {
    CWnd* pFrame = GetParent();
    if (pFrame != NULL && CExtControlBar::QueryFocusChangingEnabled(pBar, pFrame->m_hWnd))
      pFrame->SetFocus();
  }
}

// Hooks ---------------------------------------------------------------------------------------

void CExtDynAutoHideSlider::InstallHooks() {
  if (g_pCurrent != NULL && g_pCurrent != this) g_pCurrent->RemoveHooks();
  g_pCurrent = this;
  // A hook that cannot be installed stays NULL; the watch timer still closes.
  const DWORD dwThreadId = ::GetCurrentThreadId();
  if (g_hHookMouse == NULL)
    g_hHookMouse = ::SetWindowsHookExA(WH_MOUSE, &MouseHookProc, NULL, dwThreadId);
  if (g_hHookKeyboard == NULL)
    g_hHookKeyboard = ::SetWindowsHookExA(WH_KEYBOARD, &KeyboardHookProc, NULL, dwThreadId);
}

void CExtDynAutoHideSlider::RemoveHooks() {
  if (g_hHookMouse != NULL) ::UnhookWindowsHookEx(g_hHookMouse);
  if (g_hHookKeyboard != NULL) ::UnhookWindowsHookEx(g_hHookKeyboard);
  g_hHookMouse = NULL;
  g_hHookKeyboard = NULL;
  if (g_pCurrent == this) g_pCurrent = NULL;
}

LRESULT CALLBACK CExtDynAutoHideSlider::MouseHookProc(int nCode, WPARAM wParam, LPARAM lParam) {
  if (nCode == HC_ACTION) {
    try {
      CExtDynAutoHideSlider* pSlider = g_pCurrent;
      const MOUSEHOOKSTRUCT* pInfo = reinterpret_cast<const MOUSEHOOKSTRUCT*>(lParam);
      if (pSlider != NULL && pInfo != NULL && pSlider->GetSafeHwnd() != NULL &&
          pSlider->IsShown() && pSlider->IsWindowVisible()) {
        const int x = pInfo->pt.x, y = pInfo->pt.y;
        bool bEat = false;
        switch (wParam) {
          case WM_MOUSEMOVE: bEat = pSlider->OnHookMouseMove(false, x, y); break;
          case WM_NCMOUSEMOVE: bEat = pSlider->OnHookMouseMove(true, x, y); break;
          case WM_LBUTTONDOWN: bEat = pSlider->OnHookMouseClick(1, true, false, x, y); break;
          case WM_LBUTTONUP: bEat = pSlider->OnHookMouseClick(1, false, false, x, y); break;
          case WM_RBUTTONDOWN: bEat = pSlider->OnHookMouseClick(2, true, false, x, y); break;
          case WM_RBUTTONUP: bEat = pSlider->OnHookMouseClick(2, false, false, x, y); break;
          case WM_MBUTTONDOWN: bEat = pSlider->OnHookMouseClick(16, true, false, x, y); break;
          case WM_MBUTTONUP: bEat = pSlider->OnHookMouseClick(16, false, false, x, y); break;
          case WM_NCLBUTTONDOWN: bEat = pSlider->OnHookMouseClick(1, true, true, x, y); break;
          case WM_NCLBUTTONUP: bEat = pSlider->OnHookMouseClick(1, false, true, x, y); break;
          case WM_NCRBUTTONDOWN: bEat = pSlider->OnHookMouseClick(2, true, true, x, y); break;
          case WM_NCRBUTTONUP: bEat = pSlider->OnHookMouseClick(2, false, true, x, y); break;
          case WM_NCMBUTTONDOWN: bEat = pSlider->OnHookMouseClick(16, true, true, x, y); break;
          case WM_NCMBUTTONUP: bEat = pSlider->OnHookMouseClick(16, false, true, x, y); break;
          default: break;
        }
        if (bEat) return 1;
      }
    } catch (CException* pException) {
      ReportHookException(pException);
    } catch (...) {
      ReportUnknownHookException();
    }
  }
  return ::CallNextHookEx(g_hHookMouse, nCode, wParam, lParam);
}

LRESULT CALLBACK CExtDynAutoHideSlider::KeyboardHookProc(int nCode, WPARAM wParam,
                                                         LPARAM lParam) {
  if (nCode == HC_ACTION) {
    try {
      CExtDynAutoHideSlider* pSlider = g_pCurrent;
      if (pSlider != NULL && pSlider->GetSafeHwnd() != NULL && pSlider->IsShown() &&
          pSlider->OnHookKeyboard(UINT(wParam), UINT(LOWORD(lParam)), UINT(HIWORD(lParam))))
        return 1;
    } catch (CException* pException) {
      ReportHookException(pException);
    } catch (...) {
      ReportUnknownHookException();
    }
  }
  return ::CallNextHookEx(g_hHookKeyboard, nCode, wParam, lParam);
}

bool CExtDynAutoHideSlider::OnHookKeyboard(UINT nVirtualKey, UINT nRepeat, UINT nFlags) {
  MSG msg = {};
  msg.hwnd = m_hWnd;
  msg.message = (nFlags & KF_UP) != 0 ? WM_KEYUP : WM_KEYDOWN;
  msg.wParam = nVirtualKey;
  msg.lParam = MAKELPARAM(nRepeat, nFlags);
  msg.time = ::GetMessageTime();
  ::GetCursorPos(&msg.pt);
  return PreTranslateMessage(&msg) != FALSE;
}

// Mouse ---------------------------------------------------------------------------------------

CExtBarNcAreaButton* CExtDynAutoHideSlider::ButtonAt(int x, int y) const {
  CExtControlBar* pBar = GetBar();
  if (pBar == NULL) return NULL;
  for (INT_PTR i = 0; i < pBar->GetNcButtonCount(); ++i) {
    CExtBarNcAreaButton* pButton = pBar->GetNcButtonAt(i);
    if (pButton->IsDisplayed() && pButton->m_rc.PtInRect(CPoint(x, y))) return pButton;
  }
  return NULL;
}

void CExtDynAutoHideSlider::ClearButtonsHover() {
  CExtControlBar* pBar = GetBar();
  if (pBar == NULL) return;
  for (INT_PTR i = 0; i < pBar->GetNcButtonCount(); ++i)
    pBar->GetNcButtonAt(i)->m_nState &=
        ~BYTE(CExtBarNcAreaButton::STATE_HOVER | CExtBarNcAreaButton::STATE_PRESSED);
}

void CExtDynAutoHideSlider::RepaintFrame() {
  if (m_hWnd != NULL && IsWindowVisible())
    ::RedrawWindow(m_hWnd, NULL, NULL, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
}

bool CExtDynAutoHideSlider::OnHookMouseMove(bool /*bNonClient*/, int x, int y) {
  CExtControlBar* pBar = GetBar();
  if (pBar == NULL) return false;
  if (IsResizing()) {
    CWnd* pFrame = GetParent();
    CPoint pt(x, y);
    pFrame->ScreenToClient(&pt);
    CRect rcLimit = m_rcAvailable;
    rcLimit.DeflateRect(kMinExtent, kMinExtent);
    pt.x = std::max(rcLimit.left, std::min(pt.x, rcLimit.right));
    pt.y = std::max(rcLimit.top, std::min(pt.y, rcLimit.bottom));
    CRect rcNew = m_rcFull;
    // The dragged edge in the frame's (mirrored, right to left) coordinates.
    UINT nEdge = m_nState;
    if (IsMirrored(pFrame->m_hWnd) && (nEdge == HTLEFT || nEdge == HTRIGHT))
      nEdge = nEdge == HTLEFT ? HTRIGHT : HTLEFT;
    switch (nEdge) {
      case HTLEFT: rcNew.left = pt.x; break;
      case HTRIGHT: rcNew.right = pt.x; break;
      case HTTOP: rcNew.top = pt.y; break;
      default: rcNew.bottom = pt.y; break;
    }
    m_nResizeCurrent = (m_nState == HTLEFT || m_nState == HTRIGHT) ? pt.x : pt.y;
    if (rcNew != m_rcFull && rcNew.Width() > 0 && rcNew.Height() > 0) {
      m_rcFull = rcNew;
      if (m_nState == HTLEFT || m_nState == HTRIGHT)
        pBar->SetUserValue1(rcNew.Width());
      else
        pBar->SetUserValue2(rcNew.Height());
      const CRect rcBorders = GetBorderSizes();
      m_nContentWidth = std::max(0, int(m_rcFull.Width() - rcBorders.left - rcBorders.right));
      m_nContentHeight = std::max(0, int(m_rcFull.Height() - rcBorders.top - rcBorders.bottom));
      PlaceForFraction(1, 1, true);
      ::RedrawWindow(m_hWnd, NULL, NULL,
                     RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    }
    return true;
  }
  if (CExtPopupMenuWnd::IsMenuTracking() || CExtToolControlBar::g_bButtonMenuOpen != 0 ||
      CExtControlBar::GetDraggedBar() != NULL)
    return false;
  CRect rcWnd;
  GetWindowRect(&rcWnd);
  const CPoint pt(x, y);
  bool bRepaint = false;
  CExtBarNcAreaButton* pHover = NULL;
  if (rcWnd.PtInRect(pt)) {
    pHover = ButtonAt(x - rcWnd.left, y - rcWnd.top);
    for (INT_PTR i = 0; i < pBar->GetNcButtonCount(); ++i) {
      CExtBarNcAreaButton* pButton = pBar->GetNcButtonAt(i);
      const BYTE nOld = pButton->m_nState;
      if (pButton == pHover)
        pButton->m_nState |= CExtBarNcAreaButton::STATE_HOVER;
      else
        pButton->m_nState &= ~BYTE(CExtBarNcAreaButton::STATE_HOVER);
      if (nOld != pButton->m_nState) bRepaint = true;
    }
    if (pHover != NULL && pHover != m_pBtnTip) {
      if (CExtPopupMenuTipWnd* pTip = pBar->GetBarTipWnd()) {
        TOOLINFO ti = {};
        ti.cbSize = sizeof(ti);
        if (pHover->QueryTip(pHover->m_rc.left, pHover->m_rc.top, &ti) >= 0 &&
            ti.lpszText != NULL && ti.lpszText != LPSTR_TEXTCALLBACKA) {
          CRect rcScreen = pHover->m_rc;
          rcScreen.OffsetRect(rcWnd.TopLeft());
          pBar->ShowBarTip(pTip, &rcScreen, ti.lpszText);
          ::free(ti.lpszText);
        }
      }
    }
    m_pBtnTip = pHover;
    // Deviation: a hovered caption button is also watched by the window system's leave report; the thread's mouse hook sees no move once the pointer has left the program's windows, and with the focus inside the slider stays shown.
    if (pHover != NULL) CExtMouseCaptureSink::WatchPointerLeave(m_hWnd, true);
  } else {
    for (INT_PTR i = 0; i < pBar->GetNcButtonCount(); ++i) {
      CExtBarNcAreaButton* pButton = pBar->GetNcButtonAt(i);
      if ((pButton->m_nState &
           (CExtBarNcAreaButton::STATE_HOVER | CExtBarNcAreaButton::STATE_PRESSED)) != 0) {
        pButton->m_nState &=
            ~BYTE(CExtBarNcAreaButton::STATE_HOVER | CExtBarNcAreaButton::STATE_PRESSED);
        bRepaint = true;
      }
    }
    m_pBtnTip = NULL;
  }
  if (bRepaint) RepaintFrame();
  return false;
}

bool CExtDynAutoHideSlider::OnHookMouseClick(UINT nButton, bool bDown, bool /*bNonClient*/,
                                             int x, int y) {
  CExtControlBar* pBar = GetBar();
  if (!IsShown() || pBar == NULL) return false;
  const CPoint pt(x, y);
  CRect rcWnd;
  GetWindowRect(&rcWnd);
  const bool bInside = rcWnd.PtInRect(pt) != FALSE;
  const HWND hWndUnder = ::WindowFromPoint(pt);
  const bool bOverSlider =
      hWndUnder != NULL && (hWndUnder == m_hWnd || ::IsChild(m_hWnd, hWndUnder));
  CWnd* pFrame = GetParent();
  if (nButton == 1 && bDown) {
    if (!bOverSlider || IsResizing()) return false;
    const UINT nHit = HitTestNc(pt);
    if (nHit == HTLEFT || nHit == HTRIGHT || nHit == HTTOP || nHit == HTBOTTOM) {
      m_nState = nHit;
      m_nResizeStart = m_nResizeCurrent = (nHit == HTLEFT || nHit == HTRIGHT) ? x : y;
      // The capture keeps the moves coming while the pointer is over other
      // programs' windows, which the thread's hook would not see.
      SetCapture();
      return true;
    }
    if (!bInside) return false;
    CRect rcCaption = GetCaptionRect();
    rcCaption.OffsetRect(rcWnd.TopLeft());
    const bool bOnCaption = rcCaption.PtInRect(pt) != FALSE;
    if (bOnCaption) {
      HWND hWndContent = ::GetWindow(m_hWnd, GW_CHILD);
      const HWND hWndFocus = hWndContent != NULL ? hWndContent : m_hWnd;
      if (CExtControlBar::QueryFocusChangingEnabled(pBar, hWndFocus)) ::SetFocus(hWndFocus);
    }
    m_pBtnPressed = ButtonAt(x - rcWnd.left, y - rcWnd.top);
    if (m_pBtnPressed != NULL) m_pBtnPressed->m_nState |= CExtBarNcAreaButton::STATE_PRESSED;
    RepaintFrame();
    return m_pBtnPressed != NULL || bOnCaption;
  }
  if (nButton == 1 && !bDown) {
    if (IsResizing()) {
      m_nState = 1;
      if (::GetCapture() == m_hWnd) ::ReleaseCapture();
      return true;
    }
    CExtBarNcAreaButton* pPressed = m_pBtnPressed;
    m_pBtnPressed = NULL;
    if (bInside && pPressed != NULL) {
      const CPoint ptWnd(x - rcWnd.left, y - rcWnd.top);
      if (ButtonAt(ptWnd.x, ptWnd.y) == pPressed) {
        // The slider closes first, except for the state menu of a dynamic
        // bar, which opens beside it.
        const HWND hWndOwn = m_hWnd;
        if (!pPressed->IsKindOf(RUNTIME_CLASS(CExtDynamicBarNcAreaButtonMenu)))
          Activate(pBar, false, false, true);
        pPressed->HandleClick(ptWnd.x, ptWnd.y);
        if (::IsWindow(hWndOwn)) ClearButtonsHover();
        return true;
      }
      pPressed->m_nState &= ~BYTE(CExtBarNcAreaButton::STATE_PRESSED);
      RepaintFrame();
    }
    return false;
  }
  if (nButton == 2) {
    if (bOverSlider) {
      const HWND hWndFocus = ::GetFocus();
      if (hWndFocus != m_hWnd && !::IsChild(m_hWnd, hWndFocus) &&
          CExtControlBar::QueryFocusChangingEnabled(pBar, m_hWnd))
        SetFocus();
    }
    return false;
  }
  if (m_pBtnPressed != NULL) {
    m_pBtnPressed->m_nState &= ~BYTE(CExtBarNcAreaButton::STATE_PRESSED);
    m_pBtnPressed = NULL;
  }
  (void)pFrame;
  return false;
}

UINT CExtDynAutoHideSlider::HitTestNc(CPoint ptScreen) const {
  if (!IsShown() || IsSliding()) return HTCLIENT;
  if (IsResizing()) return m_nState;
  CRect rcWnd;
  GetWindowRect(&rcWnd);
  if (!rcWnd.PtInRect(ptScreen)) return HTNOWHERE;
  const int nBand = 5;
  switch (GetSide()) {
    case CExtTabWnd::ORIENT_TOP:
      if (ptScreen.y >= rcWnd.bottom - nBand) return HTBOTTOM;
      break;
    case CExtTabWnd::ORIENT_BOTTOM:
      if (ptScreen.y < rcWnd.top + nBand) return HTTOP;
      break;
    case CExtTabWnd::ORIENT_LEFT:
      if (ptScreen.x >= rcWnd.right - nBand) return HTRIGHT;
      break;
    default:
      if (ptScreen.x < rcWnd.left + nBand) return HTLEFT;
      break;
  }
  CRect rcClient;
  GetClientRect(&rcClient);
  ClientToScreen(&rcClient);
  return rcClient.PtInRect(ptScreen) ? HTCLIENT : HTBORDER;
}

// Timers and cancelling -----------------------------------------------------------------------

bool CExtDynAutoHideSlider::IsFocusInSlider() const {
  const HWND hWndFocus = ::GetFocus();
  return hWndFocus != NULL && (hWndFocus == m_hWnd || ::IsChild(m_hWnd, hWndFocus));
}

bool CExtDynAutoHideSlider::IsCursorInsideOrOverStrip() const {
  CPoint pt;
  if (!::GetCursorPos(&pt)) return true;
  CRect rc;
  GetWindowRect(&rc);
  if (rc.PtInRect(pt)) return true;
  if (CExtDynAutoHideArea* pArea = GetArea()) {
    pArea->GetWindowRect(&rc);
    rc.InflateRect(2, 2);
    if (rc.PtInRect(pt)) return true;
  }
  return false;
}

void CExtDynAutoHideSlider::OnWatchTimer() {
  if (!IsShown() || !IsWindowVisible()) {
    KillTimer(TIMER_WATCH);
    return;
  }
  if (IsResizing() || IsSliding()) return;
  CFrameWnd* pFrame = static_cast<CFrameWnd*>(GetParent());
  if (CExtControlBar::GetDraggedBar() != NULL ||
      (pFrame != NULL && CExtControlBar::IsFrameInPrintPreview(pFrame)) ||
      IsCustomizeModeOf(m_hWnd)) {
    SendMessage(WM_CANCELMODE);
    return;
  }
  const bool bFocus = IsFocusInSlider();
  if (bFocus != IsFocusInside()) {
    m_nSliderFlags ^= FLAG_FOCUS_INSIDE;
    RepaintFrame();
    return;
  }
  if (bFocus || IsClosePending()) return;
  if (IsCursorInsideOrOverStrip()) return;
  m_nSliderFlags |= FLAG_CLOSE_PENDING;
  SetTimer(TIMER_CLOSE, kCloseElapse, NULL);
}

void CExtDynAutoHideSlider::OnCloseTimer() {
  // An open menu keeps the slider until it closes.
  if (CExtToolControlBar::g_bButtonMenuOpen != 0 || CExtPopupMenuWnd::IsMenuTracking()) return;
  m_nSliderFlags &= ~BYTE(FLAG_CLOSE_PENDING);
  KillTimer(TIMER_CLOSE);
  if (IsShown() && IsWindowVisible() && !IsCursorInsideOrOverStrip())
    Activate(GetBar(), false, true, true);
}

void CExtDynAutoHideSlider::OnCancelMode() {
  if (IsShown() && !IsSliding() && !IsResizing()) Activate(GetBar(), false, false, true);
}

// Painting ------------------------------------------------------------------------------------

void CExtDynAutoHideSlider::OnNcPaint() {
  CWindowDC dcWindow(this);
  CRect rcWnd;
  GetWindowRect(&rcWnd);
  rcWnd.OffsetRect(-rcWnd.TopLeft());
  CRect rcClient, rcCaption;
  GetNcRects(rcWnd, rcClient, rcCaption);
  dcWindow.ExcludeClipRect(&rcClient);
  CExtMemoryDC dc(&dcWindow, &rcWnd);
  PaintNcArea(dc);
}

void CExtDynAutoHideSlider::PaintNcArea(CDC& dc) {
  CRect rcWnd;
  GetWindowRect(&rcWnd);
  rcWnd.OffsetRect(-rcWnd.TopLeft());
  CRect rcClient, rcCaption;
  GetNcRects(rcWnd, rcClient, rcCaption);
  if (!(g_PaintManager->IsWindowBackgroundThemed(this) &&
        g_PaintManager->DrawWindowBackground(false, dc, this)))
    dc.FillSolidRect(&rcWnd, g_PaintManager->ColorByIndex(COLOR_3DFACE, this));
  CRect rcFrame = rcWnd;
  dc.Draw3dRect(&rcFrame, g_PaintManager->ColorByIndex(COLOR_3DFACE, this),
                g_PaintManager->ColorByIndex(COLOR_3DDKSHADOW, this));
  rcFrame.DeflateRect(1, 1);
  dc.Draw3dRect(&rcFrame, g_PaintManager->ColorByIndex(COLOR_3DHILIGHT, this),
                g_PaintManager->ColorByIndex(COLOR_3DSHADOW, this));
  CExtControlBar* pBar = GetBar();
  if (pBar == NULL || rcCaption.IsRectEmpty()) return;
  bool bOnTop = false;
  pBar->QueryGripper(&bOnTop);
  pBar->LayoutNcButtons();
  CRect rcText = rcCaption;
  if (bOnTop)
    rcText.DeflateRect(2, 0);
  else
    rcText.DeflateRect(0, 2);
  // The text stops short of the buttons.
  for (INT_PTR i = 0; i < pBar->GetNcButtonCount(); ++i) {
    CExtBarNcAreaButton* pButton = pBar->GetNcButtonAt(i);
    if (!pButton->IsDisplayed() || pButton->m_rc.IsRectEmpty()) continue;
    if (bOnTop)
      rcText.right = std::min(rcText.right, pButton->m_rc.left - 1);
    else
      rcText.top = std::max(rcText.top, pButton->m_rc.bottom + 1);
  }
  const CString strText = pBar->GetCaptionText();
  const int nSaved = dc.SaveDC();
  dc.IntersectClipRect(&rcCaption);
  CExtPaintManager::GRIPPER_DRAW_INFO gripper(
      this, rcCaption, rcText, IsFocusInside(), false, !bOnTop, true,
      strText.IsEmpty() ? "" : static_cast<LPCTSTR>(strText), g_ResourceManager->IsRightToLeft());
  g_PaintManager->DrawGripper(dc, gripper);
  pBar->PaintNcButtons(dc);
  dc.RestoreDC(nSaved);
}

void CExtDynAutoHideSlider::OnPaint() {
  CPaintDC dc(this);
  if (::GetWindow(m_hWnd, GW_CHILD) != NULL) return;
  CRect rcClient;
  GetClientRect(&rcClient);
  if (!(g_PaintManager->IsWindowBackgroundThemed(this) &&
        g_PaintManager->DrawWindowBackground(true, dc, this)))
    dc.FillSolidRect(&rcClient, g_PaintManager->ColorByIndex(COLOR_3DFACE, this));
}

// Menus, tips, keys ---------------------------------------------------------------------------

void CExtDynAutoHideSlider::OnContextMenu(CPoint ptScreen) {
  CExtControlBar* pBar = GetBar();
  if (pBar == NULL || IsCustomizeModeOf(m_hWnd) || CExtControlBar::IsInContextHelpMode(m_hWnd))
    return;
  if (ptScreen.x == -1 && ptScreen.y == -1 && !::GetCursorPos(&ptScreen)) return;
  CRect rcClient;
  GetClientRect(&rcClient);
  ClientToScreen(&rcClient);
  if (rcClient.PtInRect(ptScreen)) return;
  CFrameWnd* pFrame = static_cast<CFrameWnd*>(GetParent());
  CExtPopupMenuWnd* pPopup = new CExtPopupMenuWnd;
  if (!pPopup->InitTopLevel(pFrame->m_hWnd)) {
    delete pPopup;
    return;
  }
  if (!CExtDockBar::FillBarsPopupMenu(pFrame, pPopup,
                                      CExtControlBar::POPUP_MENU_EVENT_DATA::TYPE_AUTOHIDESLIDER_CTX,
                                      pBar, WM_CONTEXTMENU, NULL) ||
      pPopup->GetItemCount() == 0) {
    delete pPopup;
    return;
  }
  if (!pPopup->TrackAtPoint(0x800, ptScreen.x, ptScreen.y, NULL, this, NULL, NULL, true))
    delete pPopup;
}

INT_PTR CExtDynAutoHideSlider::OnToolHitTest(CPoint point, TOOLINFO* /*pTI*/) const {
  CExtControlBar* pBar = GetBar();
  if (pBar == NULL || (pBar->GetBarStyle() & CBRS_TOOLTIPS) == 0 ||
      const_cast<CExtControlBar*>(pBar)->GetBarTipWnd() != NULL ||
      CExtPopupMenuWnd::IsMenuTracking() || CExtToolControlBar::g_bButtonMenuOpen != 0 ||
      CExtControlBar::GetDraggedBar() != NULL || m_wndToolTip.GetSafeHwnd() == NULL)
    return -1;
  // Client point to window coordinates.
  CRect rcWnd, rcClient;
  GetWindowRect(&rcWnd);
  GetClientRect(&rcClient);
  ClientToScreen(&rcClient);
  const CPoint ptWnd(point.x + rcClient.left - rcWnd.left, point.y + rcClient.top - rcWnd.top);
  CExtBarNcAreaButton* pButton = ButtonAt(ptWnd.x, ptWnd.y);
  if (pButton == NULL) return -1;
  TOOLINFO ti = {};
  ti.cbSize = sizeof ti;
  if (pButton->QueryTip(ptWnd.x, ptWnd.y, &ti) < 0) return -1;
  const bool bOwnText = ti.lpszText != NULL && ti.lpszText != LPSTR_TEXTCALLBACKA;
  if (bOwnText && ti.lpszText[0] != '\0') {
    CRect rc = pButton->m_rc;
    rc.OffsetRect(rcWnd.left - rcClient.left, rcWnd.top - rcClient.top);
    ti.hwnd = m_hWnd;
    ti.rect = rc;
    for (INT_PTR i = 0; i < pBar->GetNcButtonCount(); ++i)
      if (pBar->GetNcButtonAt(i) == pButton) ti.uId = static_cast<UINT_PTR>(i + 1);
    // The tip control gets a tool for a new button; a known one is updated.
    CToolTipCtrl& tips = const_cast<CToolTipCtrl&>(m_wndToolTip);
    TOOLINFO tiOld = {};
    tiOld.cbSize = sizeof tiOld;
    tiOld.hwnd = ti.hwnd;
    tiOld.uId = ti.uId;
    if (!tips.SendMessage(TTM_GETTOOLINFOA, 0, reinterpret_cast<LPARAM>(&tiOld)))
      tips.SendMessage(TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&ti));
    else if (!::EqualRect(&tiOld.rect, &ti.rect))
      tips.SendMessage(TTM_NEWTOOLRECTA, 0, reinterpret_cast<LPARAM>(&ti));
    const_cast<CExtDynAutoHideSlider*>(this)->m_pBtnTip = pButton;
  }
  if (bOwnText) ::free(ti.lpszText);
  // The slider's own tip control shows it; the thread's shared one stays out.
  return -1;
}

BOOL CExtDynAutoHideSlider::PreTranslateMessage(MSG* pMsg) {
  if (CExtDynAutoHideArea* pArea = GetArea()) {
    if (pArea->PreTranslateMessage(pMsg)) return TRUE;
  }
  const bool bMouse = (pMsg->message >= WM_MOUSEFIRST && pMsg->message <= WM_MOUSELAST) ||
                      (pMsg->message >= WM_NCMOUSEMOVE && pMsg->message <= WM_NCMBUTTONDBLCLK);
  if (bMouse && m_wndToolTip.GetSafeHwnd() != NULL && GetBarTipWnd() == NULL) {
    MSG msg = *pMsg;
    // The tip control reads client coordinates: a caption message goes to it
    // in its client-area form.
    if (msg.hwnd == m_hWnd && msg.message >= WM_NCMOUSEMOVE &&
        msg.message <= WM_NCMBUTTONDBLCLK) {
      CPoint pt(static_cast<short>(LOWORD(msg.lParam)), static_cast<short>(HIWORD(msg.lParam)));
      ScreenToClient(&pt);
      msg.message += WM_MOUSEMOVE - WM_NCMOUSEMOVE;
      msg.lParam = MAKELPARAM(pt.x, pt.y);
    }
    m_wndToolTip.RelayEvent(&msg);
  }
  return CWnd::PreTranslateMessage(pMsg);
}

// Window procedure ----------------------------------------------------------------------------

LRESULT CExtDynAutoHideSlider::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_NCCALCSIZE: {
      NCCALCSIZE_PARAMS* pParams = reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam);
      const CRect rcBorders = GetBorderSizes();
      RECT& rc = pParams->rgrc[0];
      rc.left += rcBorders.left;
      rc.top += rcBorders.top;
      rc.right = std::max(rc.left, rc.right - rcBorders.right);
      rc.bottom = std::max(rc.top, rc.bottom - rcBorders.bottom);
      return 0;
    }
    case WM_NCHITTEST: {
      return HitTestNc(CPoint(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))));
    }
    case WM_NCPAINT:
      OnNcPaint();
      return 0;
    case WM_PAINT:
      OnPaint();
      return 0;
    case WM_ERASEBKGND:
      return 1;
    case WM_NCMOUSELEAVE: {
      // The caption buttons follow the pointer's place, as on a move.
      POINT pt;
      if (IsShown() && ::GetCursorPos(&pt)) OnHookMouseMove(true, pt.x, pt.y);
      return 0;
    }
    case WM_SETFOCUS: {
      CWnd::WindowProc(message, wParam, lParam);
      HWND hWndContent = ::GetWindow(m_hWnd, GW_CHILD);
      if (hWndContent != NULL && ::IsWindowVisible(hWndContent) && ::IsWindowEnabled(hWndContent))
        ::SetFocus(hWndContent);
      return 0;
    }
    case WM_TIMER:
      if (wParam == TIMER_WATCH) {
        OnWatchTimer();
        return 0;
      }
      if (wParam == TIMER_CLOSE) {
        OnCloseTimer();
        return 0;
      }
      break;
    case WM_CAPTURECHANGED:
      // A resize whose capture went elsewhere ends where it is.
      if (IsResizing() && reinterpret_cast<HWND>(lParam) != m_hWnd) m_nState = 1;
      break;
    case WM_CANCELMODE:
      CWnd::WindowProc(message, wParam, lParam);
      OnCancelMode();
      return 0;
    case WM_CONTEXTMENU:
      OnContextMenu(CPoint(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))));
      return 0;
    case WM_DESTROY:
      SendMessage(WM_CANCELMODE);
      if (g_pCurrent == this) RemoveHooks();
      break;
    default:
      break;
  }
  return CWnd::WindowProc(message, wParam, lParam);
}
