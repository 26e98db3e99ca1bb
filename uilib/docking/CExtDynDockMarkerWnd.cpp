#include "uilib/docking/CExtDynDockMarkerWnd.h"

#include <cstdlib>
#include <cstring>

#include <windowsx.h>

#include "classlib/CDC.h"
#include "classlib/CFrameWnd.h"
#include "classlib/CWinApp.h"
#include "uilib/docking/CExtControlBar.h"
#include "uilib/docking/CExtDockBar.h"
#include "uilib/docking/CExtDragStepTimes.h"
#include "uilib/docking/CExtDynControlBar.h"
#include "uilib/docking/CExtDynDockHighlightWnd.h"
#include "uilib/docking/CExtMiniDockFrameWnd.h"
#include "uilib/foundation/CExtWndClass.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/painters/CExtPaintManagerHolder.h"

IMPLEMENT_DYNAMIC(CExtDynDockMarkerWnd, CWnd)

CExtDockMarkerWndArray CExtDynDockMarkerWnd::g_arrFrameMarkers;
CExtDockMarkerWndArray CExtDynDockMarkerWnd::g_arrBarMarkers;

namespace {
LONGLONG PerformanceClockMs() {
  LARGE_INTEGER nNow, nFrequency;
  if (!::QueryPerformanceCounter(&nNow) || !::QueryPerformanceFrequency(&nFrequency) ||
      nFrequency.QuadPart <= 0)
    return static_cast<LONGLONG>(::GetTickCount64());
  return nNow.QuadPart / (nFrequency.QuadPart / 1000 > 0 ? nFrequency.QuadPart / 1000 : 1);
}
}  // namespace

LONGLONG (*CExtDynDockMarkerWnd::g_pfnFadeClock)() = &PerformanceClockMs;

namespace {

const char kMarkerClassName[] = "Vantrex-DynDockMarker";

// The hidden window that owns every marker and preview window, so that they
// never show in the task bar and go together at the end of a drag.
HWND g_hWndSharedOwner = NULL;
// The window the inner set stands over.
HWND g_hWndMarkedTarget = NULL;
// Marker windows that left their sets during the running drag, hidden, for
// the next sets to take: a window made over costs far less than a new one.
CExtDockMarkerWndArray g_arrParked;
// The inner set before the one the painter is building: its windows move to
// the new target instead of fading out while new ones fade in.
CExtDockMarkerWndArray g_arrHandover;
// Markers whose fade runs, in or out of a set: the shared owner's fade timer
// steps them all on one tick.
CExtDockMarkerWndArray g_arrFading;
// The shared owner's fade timer is set.
bool g_bFadeTimerSet = false;
// When the shared owner's hover timer was set or last ticked (the fades'
// clock), -1 while it is not set.
LONGLONG g_nHoverTickAt = -1;
const LONGLONG kHoverPeriodMs = 50;
// While ShowMarkers starts fades, which leave the paint pump to it; and
// while a new inner set takes over the windows of the one before, which is
// painted once at the end.
int g_nPaintHeld = 0;
struct PaintHold {
  PaintHold() { ++g_nPaintHeld; }
  ~PaintHold() { --g_nPaintHeld; }
};

// The shared owner's object. Its window also holds the markers' two timers:
// one fade tick steps every fading marker, one hover tick polls every
// visible marker with one look at the window under the pointer.
class CMarkerOwnerWnd : public CWnd {
 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_TIMER && (wParam == CExtDynDockMarkerWnd::TIMER_FADE ||
                                wParam == CExtDynDockMarkerWnd::TIMER_HOVER)) {
      CExtDynDockMarkerWnd::OnSharedTimer(static_cast<UINT_PTR>(wParam));
      return 0;
    }
    if (message == WM_NCDESTROY && g_hWndSharedOwner == m_hWnd) {
      g_hWndSharedOwner = NULL;
      g_bFadeTimerSet = false;
      g_nHoverTickAt = -1;
    }
    return CWnd::WindowProc(message, wParam, lParam);
  }
  void PostNcDestroy() override { delete this; }
};

void PumpPaint() {
  const CExtDragStepTimes::CPartClock clock(CExtDragStepTimes::PART_PAINT);
  CExtPaintManager::PumpPaintMessagesAll(true, true, true);
}

bool IsLayeringAvailable() {
  return g_PaintManager.m_bIsWin2000orLater &&
         CExtPopupMenuWnd::g_pfnSetLayeredWindowAttributes != NULL &&
         CExtPaintManager::GetScreenBitsPerPixel() > 8;
}

CRect WindowRectOf(HWND hWnd) {
  CRect rc(0, 0, 0, 0);
  if (hWnd != NULL) ::GetWindowRect(hWnd, &rc);
  return rc;
}

CExtDynDockMarkerWnd* MarkerOf(HWND hWnd) {
  CWnd* pWnd = hWnd != NULL ? CWnd::FromHandlePermanent(hWnd) : NULL;
  return pWnd != NULL && pWnd->IsKindOf(RUNTIME_CLASS(CExtDynDockMarkerWnd))
             ? static_cast<CExtDynDockMarkerWnd*>(pWnd)
             : NULL;
}

// The marker under the point of the drag step that runs (MarkerAt).
struct StepMarkerMemo {
  int nScopes = 0;
  bool bKnown = false;
  POINT pt = {0, 0};
  HWND hWnd = NULL;
} g_StepMarkerMemo;

CExtControlBar* ResizableBarOf(CWnd* pWnd) {
  if (pWnd == NULL || !pWnd->IsKindOf(RUNTIME_CLASS(CExtControlBar))) return NULL;
  CExtControlBar* pBar = static_cast<CExtControlBar*>(pWnd);
  return pBar->IsFixedSizeBar() || pBar->IsFixedSizeLayout() ? NULL : pBar;
}

// The window a bar under the point offers as a target: a page of a tabbed
// container its container, a container bar the innermost bar under the
// point (NULL when the point lies on none of its bars).
HWND TargetOfBar(CExtControlBar* pBar, const POINT& pt) {
  if (CExtDynTabControlBar* pContainer = pBar->GetTabbedContainer()) return pContainer->GetSafeHwnd();
  if (!pBar->IsKindOf(RUNTIME_CLASS(CExtDynControlBar)) ||
      pBar->IsKindOf(RUNTIME_CLASS(CExtDynTabControlBar)))
    return pBar->GetSafeHwnd();
  return CExtDynDockMarkerWnd::FindTargetBarInContainer(static_cast<CExtDynControlBar*>(pBar), pt);
}

// Whether a shown marker's rectangle holds the screen point: the sets', and
// those of markers still fading out after their set went.
bool IsMarkerShownAround(const POINT& pt) {
  for (const CExtDockMarkerWndArray* pArr :
       {&CExtDynDockMarkerWnd::g_arrFrameMarkers, &CExtDynDockMarkerWnd::g_arrBarMarkers,
        &g_arrFading})
    for (INT_PTR i = 0; i < pArr->GetSize(); ++i) {
      const HWND hWnd = pArr->GetAt(i) != NULL ? pArr->GetAt(i)->GetSafeHwnd() : NULL;
      if (hWnd != NULL && ::IsWindowVisible(hWnd) && WindowRectOf(hWnd).PtInRect(pt)) return true;
    }
  return false;
}

}  // namespace

CExtDynDockMarkerWnd::CDragStepScope::CDragStepScope() { ++g_StepMarkerMemo.nScopes; }

CExtDynDockMarkerWnd::CDragStepScope::~CDragStepScope() {
  if (--g_StepMarkerMemo.nScopes == 0) g_StepMarkerMemo.bKnown = false;
}

CExtDynDockMarkerWnd* CExtDynDockMarkerWnd::MarkerAt(const POINT& pt) {
  StepMarkerMemo& m = g_StepMarkerMemo;
  if (m.nScopes == 0 || !m.bKnown || m.pt.x != pt.x || m.pt.y != pt.y) {
    // A window can be under the point only where its rectangle holds it:
    // away from every shown marker the window system is not asked.
    const HWND hWndUnder = IsMarkerShownAround(pt) ? ::WindowFromPoint(pt) : NULL;
    m.pt = pt;
    m.hWnd = MarkerOf(hWndUnder) != NULL ? hWndUnder : NULL;
    m.bKnown = m.nScopes > 0;
  }
  // By handle: a marker destroyed since the question is no longer found.
  return MarkerOf(m.hWnd);
}

HWND CExtDynDockMarkerWnd::FindTargetBarInContainer(CExtDynControlBar* C, const POINT& pt) {
  CExtDockDynBar* pInner = C->GetInnerDockBar();
  for (int i = 1; pInner != NULL && i < pInner->m_arrBars.GetSize(); ++i) {
    CExtControlBar* pEntry = ResizableBarOf(pInner->GetDockedControlBar(i));
    if (pEntry == NULL || !pEntry->IsWindowVisible() || !WindowRectOf(pEntry->m_hWnd).PtInRect(pt))
      continue;
    if (HWND hWnd = TargetOfBar(pEntry, pt)) return hWnd;
  }
  return NULL;
}

namespace {

// Another floating bar under the point, or NULL.
HWND FindFloatingTargetUnder(CFrameWnd* F, CExtControlBar* B, const POINT& pt) {
  CFrameWnd* pOwnFloat = B->GetParentFrame();
  for (POSITION pos = F->m_listControlBars.GetHeadPosition(); pos != NULL;) {
    CControlBar* p = static_cast<CControlBar*>(F->m_listControlBars.GetNext(pos));
    if (p == NULL || p == B || p->IsDockBar()) continue;
    CExtControlBar* pBar = ResizableBarOf(p);
    // The point first: one rectangle turns most bars away before their
    // visibility and their frame are asked for.
    if (pBar == NULL || !WindowRectOf(pBar->m_hWnd).PtInRect(pt) || !pBar->IsWindowVisible())
      continue;
    CFrameWnd* pFloat = pBar->GetParentFrame();
    if (pFloat == NULL || pFloat == F || pFloat == pOwnFloat ||
        !pFloat->IsKindOf(RUNTIME_CLASS(CExtMiniDockFrameWnd)) || !pFloat->IsWindowVisible())
      continue;
    if (!WindowRectOf(pFloat->m_hWnd).PtInRect(pt)) continue;
    if (HWND hWnd = TargetOfBar(pBar, pt)) return hWnd;
  }
  return NULL;
}

// The first visible child of hWndParent in z-order whose window holds the
// point, or NULL: one question for all the children instead of one per
// child, which the display server answers for each.
// Deliberately only inside the parent's client area, where docked windows lie.
HWND TopChildAt(HWND hWndParent, const POINT& ptScreen) {
  POINT pt = ptScreen;
  if (!::IsWindowVisible(hWndParent) || !::ScreenToClient(hWndParent, &pt)) return NULL;
  // Outside the client area no child holds the point, which the window's
  // own rectangle tells without a question to the display server.
  RECT rcClient;
  if (!::GetClientRect(hWndParent, &rcClient) || !::PtInRect(&rcClient, pt)) return NULL;
  const HWND hWnd = ::ChildWindowFromPointEx(hWndParent, pt, CWP_SKIPINVISIBLE);
  return hWnd != hWndParent ? hWnd : NULL;
}

// The next visible sibling after hWnd in z-order whose window holds the
// point, or NULL.
HWND NextSiblingAt(HWND hWnd, const POINT& pt) {
  for (hWnd = ::GetWindow(hWnd, GW_HWNDNEXT); hWnd != NULL; hWnd = ::GetWindow(hWnd, GW_HWNDNEXT))
    if (::IsWindowVisible(hWnd) && WindowRectOf(hWnd).PtInRect(pt)) return hWnd;
  return NULL;
}

// The frame's client window or a bar in an inner dock ring under the point.
// hWndDecider: the frame's child whose rectangle alone gave the answer
// (the client window, a target, or a window that offers none), else NULL.
HWND FindDockedTargetUnder(CFrameWnd* F, const POINT& pt, bool& bClient, HWND& hWndDecider) {
  bClient = false;
  hWndDecider = NULL;
  // The first child that holds the point decides.
  const HWND hChild = TopChildAt(F->m_hWnd, pt);
  if (hChild == NULL) return NULL;
  CWnd* pChild = CWnd::FromHandlePermanent(hChild);
  if (pChild == NULL || !pChild->IsKindOf(RUNTIME_CLASS(CExtDockBar)) ||
      static_cast<CExtDockBar*>(pChild)->GetRing() < 1 || hChild == g_hWndMarkedTarget)
    hWndDecider = hChild;
  if (::GetDlgCtrlID(hChild) == AFX_IDW_PANE_FIRST) {
    bClient = true;
    return hChild;
  }
  if (pChild == NULL) return NULL;
  if (hChild == g_hWndMarkedTarget) return hChild;
  if (hWndDecider != NULL) return NULL;  // an outer dock bar, an auto-hide strip, a status bar
  for (HWND hBar = TopChildAt(hChild, pt); hBar != NULL; hBar = NextSiblingAt(hBar, pt)) {
    CWnd* pBarWnd = CWnd::FromHandlePermanent(hBar);
    if (pBarWnd == NULL) return NULL;
    if (hBar == g_hWndMarkedTarget) return hBar;
    if (!pBarWnd->IsKindOf(RUNTIME_CLASS(CExtControlBar))) continue;
    if (HWND hWnd = TargetOfBar(static_cast<CExtControlBar*>(pBarWnd), pt)) return hWnd;
  }
  return NULL;
}

// The docked target found last, and the window that decided it: the
// target, or the frame's child that offers none (an outer dock bar, a
// status bar). The frame's children never overlap, so while the pointer
// stays inside that window, which stays where it was, the walk of the
// frame's windows would give the same answer again.
struct DockedTargetMemo {
  HWND hWndFrame = NULL;
  HWND hWndDecider = NULL;
  HWND hWnd = NULL;
  CRect rc;
  bool bClient = false;
} g_DockedTargetMemo;

// The target under the point: another floating bar first, then the frame's
// client window or a bar in an inner dock ring.
HWND FindTargetUnder(CFrameWnd* F, CExtControlBar* B, const POINT& pt, bool& bClient) {
  bClient = false;
  if (HWND hWnd = FindFloatingTargetUnder(F, B, pt)) return hWnd;
  DockedTargetMemo& m = g_DockedTargetMemo;
  if (m.hWndFrame == F->m_hWnd && m.hWndDecider != NULL && m.rc.PtInRect(pt) &&
      ::IsWindow(m.hWndDecider) && ::IsWindowVisible(m.hWndDecider) &&
      WindowRectOf(m.hWndDecider) == m.rc) {
    bClient = m.bClient;
    return m.hWnd;
  }
  HWND hWndDecider = NULL;
  const HWND hWnd = FindDockedTargetUnder(F, pt, bClient, hWndDecider);
  m.hWndFrame = F->m_hWnd;
  m.hWndDecider = hWnd != NULL ? hWnd : hWndDecider;
  m.hWnd = hWnd;
  m.rc = WindowRectOf(m.hWndDecider);
  m.bClient = bClient;
  return hWnd;
}

void ForgetDockedTarget() { g_DockedTargetMemo = DockedTargetMemo(); }

// Shows a hidden marker at the top of the topmost windows, where a new
// window comes. Some window systems keep a hidden window's old place when it
// shows, under a window raised meanwhile (the dragged frame, raised while no
// marker showed), and leave an owned window where it is on HWND_TOP.
// Deviation: a marker shown from hidden is also put at the top (HWND_TOPMOST), so that a window made over from the park never shows under the frame it should lie over.
void ShowMarkerOnTop(CWnd* pMarker) {
  pMarker->SetWindowPos(&CWnd::wndTopMost, 0, 0, 0, 0,
                        SWP_SHOWWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
}

// The window's rectangle, and its shape when it has one, hold the point
// (screen coordinates).
bool WindowHoldsPoint(HWND hWnd, const POINT& pt) {
  const CRect rc = WindowRectOf(hWnd);
  if (!rc.PtInRect(pt)) return false;
  HRGN hRgn = ::CreateRectRgn(0, 0, 0, 0);
  if (hRgn == NULL) return true;
  const bool bIn = ::GetWindowRgn(hWnd, hRgn) == ERROR ||
                   ::PtInRegion(hRgn, pt.x - rc.left, pt.y - rc.top);
  ::DeleteObject(hRgn);
  return bIn;
}

// Two images draw alike when their blocks match: header, masks, colours
// and pixels.
bool SamePicture(const CExtBitmap& a, const CExtBitmap& b) {
  const BITMAPINFOHEADER* pA = a.GetImageBlock();
  const BITMAPINFOHEADER* pB = b.GetImageBlock();
  if (pA == NULL || pB == NULL) return pA == pB;
  if (pA->biWidth != pB->biWidth || pA->biHeight != pB->biHeight ||
      pA->biBitCount != pB->biBitCount)
    return false;
  const BYTE* pEnd = CExtBitmap::BlockPixels(pA) +
                     CExtBitmap::BlockStride(pA) * size_t(std::abs(pA->biHeight));
  return std::memcmp(pA, pB, size_t(pEnd - reinterpret_cast<const BYTE*>(pA))) == 0;
}

// Takes the shapes of the set's other markers out of its compass's shape.
// The arms and the centre must show over the compass, and the window system
// does not keep them above it: some raise a window that a show uncovers over
// its neighbours, and a window made over from the park that asks for the top
// may land just above the owner, under the set it joins. Where no two
// windows of the set overlap, their order does not matter.
void CutArmsFromCompass(const CExtDockMarkerWndArray& arrMarkers) {
  CExtDynDockMarkerWnd* pCompass = NULL;
  for (INT_PTR i = 0; i < arrMarkers.GetSize() && pCompass == NULL; ++i)
    if (arrMarkers[i] != NULL && arrMarkers[i]->m_nMarkerType == 4 &&
        arrMarkers[i]->GetSafeHwnd() != NULL)
      pCompass = arrMarkers[i];
  if (pCompass == NULL) return;
  const CRect rcCompass = WindowRectOf(pCompass->m_hWnd);
  HRGN hRgn = ::CreateRectRgn(0, 0, rcCompass.Width(), rcCompass.Height());
  HRGN hRgnArm = ::CreateRectRgn(0, 0, 0, 0);
  if (hRgn == NULL || hRgnArm == NULL) {
    if (hRgn != NULL) ::DeleteObject(hRgn);
    if (hRgnArm != NULL) ::DeleteObject(hRgnArm);
    return;
  }
  ::GetWindowRgn(pCompass->m_hWnd, hRgn);  // leaves the whole window when it has no shape
  bool bCut = false;
  for (INT_PTR i = 0; i < arrMarkers.GetSize(); ++i) {
    CExtDynDockMarkerWnd* pArm = arrMarkers[i];
    if (pArm == NULL || pArm == pCompass || pArm->GetSafeHwnd() == NULL) continue;
    const CRect rcArm = WindowRectOf(pArm->m_hWnd);
    if (!CRect().IntersectRect(rcArm, rcCompass)) continue;
    if (::GetWindowRgn(pArm->m_hWnd, hRgnArm) == ERROR)
      ::SetRectRgn(hRgnArm, 0, 0, rcArm.Width(), rcArm.Height());
    ::OffsetRgn(hRgnArm, rcArm.left - rcCompass.left, rcArm.top - rcCompass.top);
    if (::CombineRgn(hRgn, hRgn, hRgnArm, RGN_DIFF) != ERROR) bCut = true;
  }
  ::DeleteObject(hRgnArm);
  HRGN hRgnOld = ::CreateRectRgn(0, 0, 0, 0);
  const bool bSame = hRgnOld != NULL && ::GetWindowRgn(pCompass->m_hWnd, hRgnOld) != ERROR &&
                     ::EqualRgn(hRgnOld, hRgn);
  if (hRgnOld != NULL) ::DeleteObject(hRgnOld);
  // The window owns the region it takes.
  if (!bCut || bSame || ::SetWindowRgn(pCompass->m_hWnd, hRgn, TRUE) == 0) ::DeleteObject(hRgn);
}

}  // namespace

bool CExtDynDockMarkerWnd::RegisterWindowClass() {
  static bool s_bRegistered = false;
  if (!s_bRegistered) s_bRegistered = ExtRegisterWndClass(kMarkerClassName, CS_GLOBALCLASS);
  return s_bRegistered;
}

HWND CExtDynDockMarkerWnd::GetSharedOwner(bool bCreate) {
  if (g_hWndSharedOwner != NULL && ::IsWindow(g_hWndSharedOwner)) return g_hWndSharedOwner;
  g_hWndSharedOwner = NULL;
  g_bFadeTimerSet = false;
  if (!bCreate || !RegisterWindowClass()) return NULL;
  CMarkerOwnerWnd* pOwner = new CMarkerOwnerWnd;
  if (!AfxCreateOrDelete(pOwner, [pOwner] {
        return pOwner->CreateEx(WS_EX_TOPMOST, kMarkerClassName, "", WS_POPUP, 0, 0, 0, 0,
                                ::GetDesktopWindow(), NULL, NULL);
      }))
    return NULL;
  g_hWndSharedOwner = pOwner->m_hWnd;
  // Markers do not poll on timers of their own: one poll serves them all.
  g_nHoverTickAt = ::SetTimer(g_hWndSharedOwner, TIMER_HOVER, UINT(kHoverPeriodMs), NULL) != 0
                       ? g_pfnFadeClock()
                       : -1;
  return g_hWndSharedOwner;
}

void CExtDynDockMarkerWnd::OnSharedTimer(UINT_PTR nIDEvent) {
  if (nIDEvent == TIMER_FADE) {
    StepAllFades();
    return;
  }
  if (nIDEvent != TIMER_HOVER) return;
  g_nHoverTickAt = g_pfnFadeClock();
  POINT pt;
  HWND hWndUnder = NULL;
  bool bLooked = false;
  for (CExtDockMarkerWndArray* pArr : {&g_arrFrameMarkers, &g_arrBarMarkers, &g_arrFading}) {
    // A poll may hide the inner set and change the arrays: by index, with
    // the size asked again each time.
    for (INT_PTR i = 0; i < pArr->GetSize(); ++i) {
      CExtDynDockMarkerWnd* pMarker = pArr->GetAt(i);
      if (pMarker == NULL || pMarker->GetSafeHwnd() == NULL || !pMarker->IsWindowVisible())
        continue;
      if (!bLooked) {
        bLooked = true;
        if (::GetCursorPos(&pt)) hWndUnder = ::WindowFromPoint(pt);
      }
      pMarker->PollHover(hWndUnder);
    }
  }
}

void CExtDynDockMarkerWnd::StepAllFades() {
  // A step that ends a fade takes the marker off the list (and may destroy
  // it): the list is copied, and each marker stepped only while still on it.
  CExtDockMarkerWndArray arrStep;
  arrStep.Copy(g_arrFading);
  for (INT_PTR i = 0; i < arrStep.GetSize(); ++i) {
    CExtDynDockMarkerWnd* pMarker = arrStep[i];
    bool bFading = false;
    for (INT_PTR k = 0; k < g_arrFading.GetSize() && !bFading; ++k)
      bFading = g_arrFading[k] == pMarker;
    if (bFading) pMarker->StepFade();
  }
  SyncFadeTimer();
}

bool CExtDynDockMarkerWnd::MayHaveDueTimer() {
  if (g_bFadeTimerSet) return true;
  return g_nHoverTickAt >= 0 && GetSharedOwner(false) != NULL &&
         g_pfnFadeClock() - g_nHoverTickAt >= kHoverPeriodMs;
}

void CExtDynDockMarkerWnd::SyncFadeTimer() {
  const bool bWanted = g_arrFading.GetSize() > 0;
  if (bWanted == g_bFadeTimerSet) return;
  const HWND hWndOwner = GetSharedOwner(false);
  if (hWndOwner == NULL) {
    g_bFadeTimerSet = false;
    return;
  }
  if (bWanted)
    g_bFadeTimerSet = ::SetTimer(hWndOwner, TIMER_FADE, 1, NULL) != 0;
  else {
    ::KillTimer(hWndOwner, TIMER_FADE);
    g_bFadeTimerSet = false;
  }
}

void CExtDynDockMarkerWnd::LeaveFadeList() {
  for (INT_PTR i = g_arrFading.GetSize() - 1; i >= 0; --i)
    if (g_arrFading[i] == this) g_arrFading.RemoveAt(i);
}

HWND CExtDynDockMarkerWnd::GetMarkedTarget() { return g_hWndMarkedTarget; }

bool CExtDynDockMarkerWnd::IsFadingPossible(CExtPaintManager* pPM) {
  return IsLayeringAvailable() && pPM != NULL && !pPM->IsDragStyleOutline();
}

CExtDynDockMarkerWnd::CExtDynDockMarkerWnd(HWND hWndTarget, int nMarkerType,
                                           const CExtBitmap& bmpHover,
                                           const CExtBitmap& bmpNormal, HRGN hRgn, int nLeft,
                                           int nTop, int nRight, int nBottom,
                                           const CExtBitmap* pBmpBack, int nImageOffsetX,
                                           int nImageOffsetY, bool bFrameMarker)
    : m_bFrameMarker(bFrameMarker),
      m_nMarkerType(nMarkerType),
      m_hWndHotChild(NULL),
      m_pHighlightWnd(NULL),
      m_hWndTarget(hWndTarget),
      m_nImageOffsetX(nImageOffsetX),
      m_nImageOffsetY(nImageOffsetY),
      m_nHoverState(0),
      m_nFadeFlags(0),
      m_nOpacity(100),
      m_nAlphaSetAt(-1),
      m_bAutoDelete(false) {
  m_bmpHover.AssignFrom(bmpHover);
  m_bmpNormal.AssignFrom(bmpNormal);
  if (pBmpBack != NULL) m_bmpBack.AssignFrom(*pBmpBack);

  HWND hWndOwner = GetSharedOwner(true);
  if (hWndOwner == NULL ||
      !CreateEx(WS_EX_TOPMOST, kMarkerClassName, "", WS_POPUP, nLeft, nTop, nRight - nLeft,
                nBottom - nTop, hWndOwner, NULL, NULL)) {
    if (hRgn != NULL) ::DeleteObject(hRgn);
  } else {
    m_bAutoDelete = true;
    // From here on the window owns the region.
    if (hRgn != NULL && ::SetWindowRgn(m_hWnd, hRgn, FALSE) == 0) ::DeleteObject(hRgn);
    // No timer 77 of its own: the shared owner's polls every marker at once.
  }
  RegisterBridge();
}

CExtDynDockMarkerWnd* CExtDynDockMarkerWnd::Make(HWND hWndTarget, int nMarkerType,
                                                const CExtBitmap& bmpHover,
                                                const CExtBitmap& bmpNormal, HRGN hRgn,
                                                int nLeft, int nTop, int nRight, int nBottom,
                                                const CExtBitmap* pBmpBack, int nImageOffsetX,
                                                int nImageOffsetY, bool bFrameMarker) {
  const HWND hWndOwner = GetSharedOwner(false);
  // The set before, handed over: a window of the same kind moves as it is.
  for (INT_PTR i = 0; i < g_arrHandover.GetSize() && !bFrameMarker; ++i) {
    CExtDynDockMarkerWnd* pMarker = g_arrHandover[i];
    if (pMarker == NULL || pMarker->GetSafeHwnd() == NULL || pMarker->m_bFrameMarker ||
        pMarker->m_nMarkerType != nMarkerType)
      continue;
    g_arrHandover.RemoveAt(i);
    pMarker->MakeOver(hWndTarget, nMarkerType, bmpHover, bmpNormal, hRgn, nLeft, nTop, nRight,
                      nBottom, pBmpBack, nImageOffsetX, nImageOffsetY, bFrameMarker, true);
    return pMarker;
  }
  // Then a window of the same kind still fading out after its set went (the
  // pointer crossed a gap between targets): it shows still, and its fade
  // turns round when the new set shows (StartFade), instead of a hidden
  // window fading in from nothing beside it.
  for (INT_PTR i = 0; i < g_arrFading.GetSize() && !bFrameMarker; ++i) {
    CExtDynDockMarkerWnd* pMarker = g_arrFading[i];
    if (pMarker == NULL || pMarker->GetSafeHwnd() == NULL || pMarker->m_bFrameMarker ||
        pMarker->m_nMarkerType != nMarkerType ||
        (pMarker->m_nFadeFlags & (FADE_DESTROY | FADE_IN)) != FADE_DESTROY ||
        hWndOwner == NULL || ::GetWindow(pMarker->m_hWnd, GW_OWNER) != hWndOwner)
      continue;
    pMarker->m_nFadeFlags &= ~BYTE(FADE_DESTROY);
    pMarker->MakeOver(hWndTarget, nMarkerType, bmpHover, bmpNormal, hRgn, nLeft, nTop, nRight,
                      nBottom, pBmpBack, nImageOffsetX, nImageOffsetY, bFrameMarker, true);
    return pMarker;
  }
  while (g_arrParked.GetSize() > 0) {
    // A parked window of the same kind first: it has the shape already.
    INT_PTR nPick = g_arrParked.GetSize() - 1;
    for (INT_PTR i = nPick; i >= 0; --i) {
      CExtDynDockMarkerWnd* p = g_arrParked[i];
      if (p != NULL && p->m_nMarkerType == nMarkerType && p->m_bFrameMarker == bFrameMarker) {
        nPick = i;
        break;
      }
    }
    CExtDynDockMarkerWnd* pMarker = g_arrParked[nPick];
    g_arrParked.RemoveAt(nPick);
    if (pMarker == NULL || pMarker->GetSafeHwnd() == NULL || hWndOwner == NULL ||
        ::GetWindow(pMarker->m_hWnd, GW_OWNER) != hWndOwner)
      continue;
    pMarker->MakeOver(hWndTarget, nMarkerType, bmpHover, bmpNormal, hRgn, nLeft, nTop, nRight,
                      nBottom, pBmpBack, nImageOffsetX, nImageOffsetY, bFrameMarker, false);
    return pMarker;
  }
  return new CExtDynDockMarkerWnd(hWndTarget, nMarkerType, bmpHover, bmpNormal, hRgn, nLeft,
                                  nTop, nRight, nBottom, pBmpBack, nImageOffsetX, nImageOffsetY,
                                  bFrameMarker);
}

INT_PTR CExtDynDockMarkerWnd::GetParkedCount() { return g_arrParked.GetSize(); }

bool CExtDynDockMarkerWnd::IsParkingAllowed() {
  return CExtControlBar::GetDraggedBar() != NULL && GetSharedOwner(false) != NULL;
}

void CExtDynDockMarkerWnd::Park() {
  SetHighlight(false);
  LeaveFadeList();
  if (IsWindowVisible())
    SetWindowPos(NULL, 0, 0, 0, 0,
                 SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  m_nFadeFlags = 0;
  m_hWndTarget = NULL;
  m_hWndHotChild = NULL;
  g_arrParked.Add(this);
}

void CExtDynDockMarkerWnd::MakeOver(HWND hWndTarget, int nMarkerType, const CExtBitmap& bmpHover,
                                    const CExtBitmap& bmpNormal, HRGN hRgn, int nLeft, int nTop,
                                    int nRight, int nBottom, const CExtBitmap* pBmpBack,
                                    int nImageOffsetX, int nImageOffsetY, bool bFrameMarker,
                                    bool bHandedOver) {
  SetHighlight(false);
  // A visible window handed over in the same size and look keeps its
  // picture: a move carries the window's pixels along, and a repaint of
  // every marker of a set costs the display more than the move.
  CRect rcOld(0, 0, 0, 0);
  if (bHandedOver) GetClientRect(&rcOld);
  const bool bSameLook =
      bHandedOver && IsWindowVisible() && m_bFrameMarker == bFrameMarker &&
      m_nMarkerType == nMarkerType && m_hWndHotChild == NULL && m_nHoverState != 1 &&
      m_nImageOffsetX == nImageOffsetX && m_nImageOffsetY == nImageOffsetY &&
      rcOld.Width() == nRight - nLeft && rcOld.Height() == nBottom - nTop &&
      SamePicture(m_bmpNormal, bmpNormal) &&
      (pBmpBack != NULL ? SamePicture(m_bmpBack, *pBmpBack) : m_bmpBack.IsEmpty());
  m_bFrameMarker = bFrameMarker;
  m_nMarkerType = nMarkerType;
  m_hWndHotChild = NULL;
  m_hWndTarget = hWndTarget;
  m_nImageOffsetX = nImageOffsetX;
  m_nImageOffsetY = nImageOffsetY;
  m_nHoverState = 0;
  m_bmpHover.AssignFrom(bmpHover);
  m_bmpNormal.AssignFrom(bmpNormal);
  if (pBmpBack != NULL)
    m_bmpBack.AssignFrom(*pBmpBack);
  else
    m_bmpBack.Empty();
  // A handed-over window keeps its visibility and its fade; the new set's
  // showing decides what follows. A parked one starts as a new one would,
  // but keeps a layered style an earlier fade left (it is hidden), for the
  // fade-in that most often follows (a plain show drops it).
  if (!bHandedOver) {
    m_nFadeFlags = 0;
    m_nOpacity = 100;
  }
  // The window takes the region (and drops its old one); a window of the
  // same kind most often has that shape already, and a new shape costs the
  // display far more than the comparison.
  bool bSameShape = false;
  if (hRgn != NULL) {
    if (HRGN hRgnOld = ::CreateRectRgn(0, 0, 0, 0)) {
      bSameShape = ::GetWindowRgn(m_hWnd, hRgnOld) != ERROR && ::EqualRgn(hRgnOld, hRgn);
      ::DeleteObject(hRgnOld);
    }
  }
  if (bSameShape)
    ::DeleteObject(hRgn);
  else if (::SetWindowRgn(m_hWnd, hRgn, FALSE) == 0 && hRgn != NULL)
    ::DeleteObject(hRgn);
  // A parked window goes on top of the markers, as a new window would; a
  // handed-over one keeps its place among the set it came from, which was
  // made in the same order.
  if (bHandedOver)
    SetWindowPos(NULL, nLeft, nTop, nRight - nLeft, nBottom - nTop,
                 SWP_NOACTIVATE | SWP_NOZORDER);
  else
    SetWindowPos(&CWnd::wndTop, nLeft, nTop, nRight - nLeft, nBottom - nTop,
                 SWP_NOACTIVATE | SWP_NOREDRAW);
  if (!(bSameLook && bSameShape)) Invalidate(FALSE);
}

CExtDynDockMarkerWnd::~CExtDynDockMarkerWnd() {
  UnregisterBridge();
  SetHighlight(false);
}

void CExtDynDockMarkerWnd::RegisterBridge() { g_PaintManager.AddBridge(this); }
void CExtDynDockMarkerWnd::UnregisterBridge() { g_PaintManager.RemoveBridge(this); }
HWND CExtDynDockMarkerWnd::GetBridgeHwnd() { return GetSafeHwnd(); }
CExtPaintManager* CExtDynDockMarkerWnd::GetBridgePaintManager() {
  return g_PaintManagerHolder.GetManager();
}

BOOL CExtDynDockMarkerWnd::PreCreateWindow(CREATESTRUCT& cs) {
  if (!RegisterWindowClass() || !CWnd::PreCreateWindow(cs)) return FALSE;
  cs.lpszClass = kMarkerClassName;
  return TRUE;
}

BOOL CExtDynDockMarkerWnd::DestroyWindow() {
  SetHighlight(false);
  return CWnd::DestroyWindow();
}

bool CExtDynDockMarkerWnd::IsDropMarker() const {
  return (m_nMarkerType >= 0 && m_nMarkerType <= 3) || m_nMarkerType == 8;
}

int CExtDynDockMarkerWnd::GetDropCode() const {
  const bool bBarTarget = m_hWndTarget != NULL && ::IsWindow(m_hWndTarget) &&
                          ResizableBarOf(CWnd::FromHandlePermanent(m_hWndTarget)) != NULL;
  if (m_nMarkerType >= 0 && m_nMarkerType <= 3) {
    if (bBarTarget) return 22 + m_nMarkerType;
    return (m_hWndTarget != NULL ? 18 : 14) + m_nMarkerType;
  }
  return m_nMarkerType == 8 && bBarTarget ? 26 : 0;
}

bool CExtDynDockMarkerWnd::CalcMarkerDrop(CExtControlBar::InternalDraggingState_t& state, int x,
                                          int y, bool& bNoDocking) {
  CExtControlBar* B = state.m_pBar;
  CExtDynDockMarkerWnd* pMarker = MarkerAt(CPoint(x, y));
  if (B == NULL || pMarker == NULL || !pMarker->IsDropMarker()) return false;
  int nCode = pMarker->GetDropCode();
  const HWND hWndTarget = pMarker->m_hWndTarget;
  if (hWndTarget != NULL) {
    CWnd* pTarget = ::IsWindow(hWndTarget) ? CWnd::FromHandlePermanent(hWndTarget) : NULL;
    CExtControlBar* pTargetBar = ResizableBarOf(pTarget);
    if (!::IsWindow(hWndTarget)) {
      nCode = 0;
      bNoDocking = true;
    } else if (pTarget == NULL || (nCode >= 18 && nCode <= 21)) {
      // The client area: the code stands without a target.
    } else if (nCode == 26 && pTargetBar != NULL &&
               pTargetBar->IsKindOf(RUNTIME_CLASS(CExtDynTabControlBar)) &&
               B->CanTabWith(pTargetBar)) {
      // A tabbed container with a visible strip: at the tab at its left end.
      state.SetTarget(pTargetBar, false);
      CExtDynTabWnd* pStrip = static_cast<CExtDynTabControlBar*>(pTargetBar)->GetTabStrip();
      if (pStrip->GetSafeHwnd() != NULL && pStrip->IsWindowVisible()) {
        const CRect rcStrip = WindowRectOf(pStrip->m_hWnd);
        nCode = 30;
        state.SetTabIndexFromPoint(rcStrip.left + 2, rcStrip.CenterPoint().y);
      } else {
        state.m_rcArea.SetRectEmpty();
      }
    } else if (nCode == 26 && pTargetBar != NULL && B->CanTabWith(pTargetBar) &&
               pTargetBar->CanTabWith(B)) {
      state.SetTarget(pTargetBar, false);
    } else if (nCode >= 22 && nCode <= 25 && pTargetBar != NULL && B->CanDockBeside(pTargetBar) &&
               pTargetBar->CanDockBeside(B)) {
      state.SetTarget(pTargetBar, false);
    } else {
      nCode = 0;
      bNoDocking = true;
    }
  }
  if (nCode == 0) return false;
  state.m_nCode = nCode;
  state.SetEmpty(false);
  return true;
}

// The sets --------------------------------------------------------------------------------

void CExtDynDockMarkerWnd::ShowFrameMarkers(CFrameWnd* pFrame, bool bShow,
                                            CExtPaintManager* pPM) {
  if (pFrame == NULL || pFrame->GetSafeHwnd() == NULL) return;
  if (pPM == NULL) pPM = g_PaintManagerHolder.GetManager();
  if (pPM == NULL) return;
  // The area inside the outer dock bars, where inner rings and the client
  // area lie: what the bars outside the first inner ring leave.
  CRect R;
  pFrame->GetClientRect(&R);
  AFX_SIZEPARENTPARAMS layout = {};
  layout.rect = R;
  layout.bStretch = TRUE;
  for (HWND hChild = ::GetTopWindow(pFrame->m_hWnd); hChild != NULL;
       hChild = ::GetWindow(hChild, GW_HWNDNEXT)) {
    if (::GetDlgCtrlID(hChild) == AFX_IDW_PANE_FIRST) continue;
    if (CWnd* pChild = CWnd::FromHandlePermanent(hChild)) {
      if (pChild->IsKindOf(RUNTIME_CLASS(CExtDockBar)) &&
          static_cast<CExtDockBar*>(pChild)->GetRing() >= 1)
        break;
      CExtControlBar::RepositionQuery_t query(CWnd::reposQuery, pFrame, 0, 0xFFFF,
                                              AFX_IDW_PANE_FIRST, &R, NULL, true);
      ::SendMessageA(hChild, CExtControlBar::g_nMsgQueryRepositionCalcEffect,
                     reinterpret_cast<WPARAM>(&query), 0);
      if (query.IsQueryExclusion()) continue;
    }
    ::SendMessageA(hChild, WM_SIZEPARENT, 0, reinterpret_cast<LPARAM>(&layout));
  }
  R = layout.rect;
  pFrame->ClientToScreen(&R);
  pPM->GetDockMarkerSet(NULL, 5, R, g_arrFrameMarkers);
  ShowMarkers(g_arrFrameMarkers, bShow, false);
}

void CExtDynDockMarkerWnd::UpdateBarMarkers(CFrameWnd* pFrame, bool bShow,
                                            CExtPaintManager* pPM, const POINT* pPoint) {
  if (pPM == NULL) pPM = g_PaintManagerHolder.GetManager();
  CExtControlBar* B = CExtControlBar::GetDraggedBar();
  HWND hW = NULL;
  bool bClient = false;
  POINT pt = {0, 0};
  // Deviation: a drag step gives the point it found its drop for, which the set then stands by, instead of the cursor asked again (a round trip to the window system each step).
  bool bPoint = pPoint != NULL;
  if (bPoint)
    pt = *pPoint;
  else
    bPoint = ::GetCursorPos(&pt) != FALSE;
  if (bPoint) {
    if (B == NULL) return;
    // The pointer on a marker keeps the current set.
    if (MarkerAt(pt) != NULL) return;
    if (pFrame != NULL && pFrame->GetSafeHwnd() != NULL) hW = FindTargetUnder(pFrame, B, pt, bClient);
  }
  if (g_hWndMarkedTarget != NULL && !::IsWindow(g_hWndMarkedTarget)) g_hWndMarkedTarget = NULL;
  if (hW == g_hWndMarkedTarget) {
    if (hW == NULL) DestroyMarkers(g_arrBarMarkers, true);
    return;
  }
  if (CExtControlBar* pTargetBar = ResizableBarOf(CWnd::FromHandlePermanent(hW))) {
    const bool bTab = B != NULL && B->CanTabWith(pTargetBar) && pTargetBar->CanTabWith(B);
    const bool bBeside =
        B != NULL && B->CanDockBeside(pTargetBar) && pTargetBar->CanDockBeside(B);
    if (!bTab && !bBeside) {
      DestroyMarkers(g_arrBarMarkers, true);
      g_hWndMarkedTarget = NULL;
      return;
    }
  }
  g_hWndMarkedTarget = hW;
  if (hW == NULL || pPM == NULL) {
    DestroyMarkers(g_arrBarMarkers, true);
    return;
  }
  // The set before hands its windows over to the new one: each moves to its
  // new place as it shows, instead of fading out while a new window of its
  // kind fades in (a target change costs a few moves, not a dozen fades).
  // Kinds the new set lacks fade out as before; kinds it adds fade in.
  g_arrHandover.Append(g_arrBarMarkers);
  g_arrBarMarkers.RemoveAll();
  try {
    pPM->GetDockMarkerSet(CWnd::FromHandle(hW), bClient ? 6 : 7, WindowRectOf(hW),
                          g_arrBarMarkers);
  } catch (...) {
    DestroyMarkers(g_arrHandover, true);
    throw;
  }
  {
    PaintHold hold;
    DestroyMarkers(g_arrHandover, true);
    CutArmsFromCompass(g_arrBarMarkers);
    ShowMarkers(g_arrBarMarkers, bShow, true);
  }
  PumpPaint();
}

void CExtDynDockMarkerWnd::ShowAllMarkers(bool bShow) {
  ShowMarkers(g_arrFrameMarkers, bShow, false);
  ShowMarkers(g_arrBarMarkers, bShow, true);
}

void CExtDynDockMarkerWnd::ShowMarkers(CExtDockMarkerWndArray& arrMarkers, bool bShow,
                                       bool bAllowFade) {
  bool bChanged = false;
  PaintHold hold;
  for (INT_PTR i = 0; i < arrMarkers.GetSize(); ++i) {
    CExtDynDockMarkerWnd* pMarker = arrMarkers[i];
    if (pMarker == NULL || pMarker->GetSafeHwnd() == NULL) continue;
    // A marker fading out counts as hidden already, so that showing it again
    // turns the fade round instead of letting it vanish.
    const bool bFadingOut =
        (pMarker->m_nFadeFlags & (FADE_RUNNING | FADE_IN)) == FADE_RUNNING;
    const bool bVisible = pMarker->IsWindowVisible() != FALSE && !bFadingOut;
    if (bVisible == bShow) continue;
    bChanged = true;
    if (bAllowFade && IsFadingPossible(pMarker->GetBridgePaintManager())) {
      pMarker->StartFade(bShow);
    } else {
      // A window an earlier fade hid may still be layered (at alpha 0).
      if (bShow && (pMarker->m_nFadeFlags & FADE_RUNNING) == 0 &&
          (pMarker->GetExStyle() & WS_EX_LAYERED) != 0)
        pMarker->ModifyStyleEx(WS_EX_LAYERED, 0);
      if (bShow)
        ShowMarkerOnTop(pMarker);
      else
        pMarker->ShowWindow(SW_HIDE);
    }
  }
  // Paints are pumped only for a change here; a drag step calls this for
  // both sets on every move, most often with nothing to show or hide.
  if (bChanged && g_nPaintHeld == 1) PumpPaint();  // else the holder pumps
}

void CExtDynDockMarkerWnd::DestroyMarkers(CExtDockMarkerWndArray& arrMarkers, bool bAllowFade) {
  ShowMarkers(arrMarkers, false, bAllowFade);
  // The array is emptied first: a marker destroyed here may run code that
  // looks at the sets.
  CExtDockMarkerWndArray arrGoing;
  arrGoing.Copy(arrMarkers);
  arrMarkers.RemoveAll();
  for (INT_PTR i = 0; i < arrGoing.GetSize(); ++i) {
    CExtDynDockMarkerWnd* pMarker = arrGoing[i];
    if (pMarker == NULL) continue;
    if (pMarker->GetSafeHwnd() == NULL) {
      delete pMarker;
    } else if ((pMarker->m_nFadeFlags & FADE_RUNNING) != 0) {
      pMarker->m_nFadeFlags |= FADE_DESTROY;
    } else if (IsParkingAllowed()) {
      pMarker->Park();
    } else {
      pMarker->DestroyWindow();  // PostNcDestroy deletes the object
    }
  }
}

void CExtDynDockMarkerWnd::DestroyAllMarkers() {
  DestroyMarkers(g_arrFrameMarkers, false);
  DestroyMarkers(g_arrBarMarkers, false);
  if (HWND hWndOwner = GetSharedOwner(false)) {
    g_hWndSharedOwner = NULL;
    ::DestroyWindow(hWndOwner);  // and every marker still fading out or parked with it
  }
  // Parked windows of another owner (none normally) go as well.
  while (g_arrParked.GetSize() > 0) {
    CExtDynDockMarkerWnd* pMarker = g_arrParked[g_arrParked.GetSize() - 1];
    g_arrParked.RemoveAt(g_arrParked.GetSize() - 1);
    if (pMarker != NULL && pMarker->GetSafeHwnd() != NULL) pMarker->DestroyWindow();
  }
  g_hWndMarkedTarget = NULL;
  ForgetDockedTarget();
}

void CExtDynDockMarkerWnd::UnhoverMarkers(CExtDockMarkerWndArray& arrMarkers,
                                          CExtDynDockMarkerWnd* pKeep, bool bPump) {
  for (INT_PTR i = 0; i < arrMarkers.GetSize(); ++i) {
    CExtDynDockMarkerWnd* pMarker = arrMarkers[i];
    if (pMarker != NULL && pMarker != pKeep) pMarker->SetHighlight(false);
  }
  if (bPump) PumpPaint();
}

void CExtDynDockMarkerWnd::UnhoverAllMarkers(CExtDynDockMarkerWnd* pKeep, bool bPump) {
  UnhoverMarkers(g_arrFrameMarkers, pKeep, false);
  UnhoverMarkers(g_arrBarMarkers, pKeep, false);
  if (bPump) PumpPaint();
}

CExtDynDockMarkerWnd* CExtDynDockMarkerWnd::FindMarker(HWND hWndTarget, int nMarkerType,
                                                       bool bFrameMarker) {
  const CExtDockMarkerWndArray& arr = bFrameMarker ? g_arrFrameMarkers : g_arrBarMarkers;
  for (INT_PTR i = 0; i < arr.GetSize(); ++i) {
    CExtDynDockMarkerWnd* pMarker = arr[i];
    if (pMarker != NULL && pMarker->m_nMarkerType == nMarkerType &&
        pMarker->m_bFrameMarker == bFrameMarker &&
        (hWndTarget == NULL || pMarker->m_hWndTarget == hWndTarget))
      return pMarker;
  }
  return NULL;
}

bool CExtDynDockMarkerWnd::SetHighlight(bool bOn) {
  if (!bOn) {
    if (m_pHighlightWnd != NULL) {
      CExtDynDockHighlightWnd* pHighlight = m_pHighlightWnd;
      m_pHighlightWnd = NULL;
      if (pHighlight->GetSafeHwnd() != NULL) pHighlight->DestroyWindow();
      delete pHighlight;
    }
    return true;
  }
  SetHighlight(false);
  UnhoverAllMarkers(this, true);
  m_pHighlightWnd = new CExtDynDockHighlightWnd(this);
  if (m_pHighlightWnd->GetSafeHwnd() == NULL) {
    delete m_pHighlightWnd;
    m_pHighlightWnd = NULL;
    return false;
  }
  return true;
}

// Fading ----------------------------------------------------------------------------------

void CExtDynDockMarkerWnd::StartFade(bool bFadeIn) {
  if (GetSafeHwnd() == NULL) return;
  const bool bLayering = IsLayeringAvailable();
  if (bFadeIn && bLayering && (m_nFadeFlags & (FADE_RUNNING | FADE_IN)) == FADE_RUNNING &&
      IsWindowVisible()) {
    // Deliberately not finished first: a marker fading out that shows again
    // turns back from its alpha instead of vanishing and fading in from
    // nothing (a set that goes for a step and comes back would blink).
    m_nFadeFlags = static_cast<BYTE>(FADE_RUNNING | FADE_IN);
    StepFade();
    return;
  }
  // The window's visibility once the running fade ends: a fade that follows
  // at once sets its own alpha.
  const bool bShownAfter = (m_nFadeFlags & FADE_RUNNING) != 0 ? (m_nFadeFlags & FADE_IN) != 0
                                                               : IsWindowVisible() != FALSE;
  EndFade(bFadeIn != bShownAfter);
  const bool bVisible = IsWindowVisible() != FALSE;
  if (bFadeIn == bVisible) return;
  m_nFadeFlags = static_cast<BYTE>(FADE_RUNNING | (bFadeIn ? FADE_IN : 0));
  // Timer 88 runs on the shared owner, whose tick steps every fading marker.
  g_arrFading.Add(this);
  SyncFadeTimer();
  if (!bLayering) {
    StepFade();
    return;
  }
  // A window an earlier fade hid or showed kept its layered style (EndFade).
  if ((GetExStyle() & WS_EX_LAYERED) == 0) ModifyStyleEx(0, WS_EX_LAYERED);
  m_nOpacity = bFadeIn ? 0 : 100;
  m_nAlphaSetAt = -1;
  // Deliberately no alpha of 0 or 255 before the first step, which runs at
  // once and sets its own alpha before the window shows: the first would
  // never be seen.
  StepFade();
  if (bFadeIn) ShowMarkerOnTop(this);
  // A set shows with one paint pass: ShowMarkers pumps once after it has
  // started every fade.
  if (g_nPaintHeld == 0) PumpPaint();
}

void CExtDynDockMarkerWnd::StepFade() {
  const bool bIn = (m_nFadeFlags & FADE_IN) != 0;
  if ((bIn && m_nOpacity >= 100) || (!bIn && m_nOpacity <= 0)) {
    FinishFade();  // may destroy the marker
    return;
  }
  m_nOpacity += bIn ? 25 : -25;
  if (!IsLayeringAvailable()) return;
  const bool bLast = bIn ? m_nOpacity >= 100 : m_nOpacity <= 0;
  const LONGLONG nNow = g_pfnFadeClock();
  // Deviation: a step sooner than kFadeStepGapMs after the window's last alpha sets none (the last step always does): the platform ticks the fade's timer every 10 ms at the soonest, so there every step still sets its alpha, while a window system ticking it every millisecond paid a round trip for alphas no display frame showed.
  if (!bLast && m_nAlphaSetAt >= 0 && nNow - m_nAlphaSetAt < kFadeStepGapMs) return;
  m_nAlphaSetAt = nNow;
  // No repaint per tick: a new alpha shows the picture the window already
  // has (painted when the fade started) more or less opaque.
  CExtPopupMenuWnd::g_pfnSetLayeredWindowAttributes(
      m_hWnd, 0, static_cast<BYTE>(m_nOpacity * 255 / 100), LWA_ALPHA);
}

void CExtDynDockMarkerWnd::FinishFade() { EndFade(false); }

void CExtDynDockMarkerWnd::EndFade(bool bFadeFollows) {
  if (GetSafeHwnd() == NULL) return;
  LeaveFadeList();
  const bool bRunning = (m_nFadeFlags & FADE_RUNNING) != 0;
  const bool bIn = (m_nFadeFlags & FADE_IN) != 0;
  const bool bVisible = IsWindowVisible() != FALSE;
  if (bRunning && bVisible && !bIn) ShowWindow(SW_HIDE);
  if (bRunning && !bVisible && bIn) ShowWindow(SW_SHOWNOACTIVATE);
  // Deviation: a shown window keeps its layered style at full alpha instead of dropping it and redrawing, which shows the same picture and costs round trips to the window system three times over (the style going, the redraw of a shaped layered window, the style coming back for the fade-out).
  if ((GetExStyle() & WS_EX_LAYERED) != 0 && IsWindowVisible() && m_nOpacity < 100 &&
      !bFadeFollows) {
    m_nOpacity = 100;
    if (IsLayeringAvailable())
      CExtPopupMenuWnd::g_pfnSetLayeredWindowAttributes(m_hWnd, 0, 255, LWA_ALPHA);
  }
  m_nFadeFlags &= ~BYTE(FADE_RUNNING);
  if ((m_nFadeFlags & FADE_DESTROY) != 0) {
    if (IsParkingAllowed())
      Park();
    else
      DestroyWindow();  // PostNcDestroy deletes this
  }
}

// Hover polling ---------------------------------------------------------------------------

void CExtDynDockMarkerWnd::OnTimer(UINT_PTR nIDEvent) {
  switch (nIDEvent) {
    case TIMER_FADE:
      StepFade();
      return;
    case TIMER_HOVER:
      if (IsWindowVisible()) {
        POINT pt;
        PollHover(::GetCursorPos(&pt) ? ::WindowFromPoint(pt) : NULL);
      }
      return;
    default:
      CWnd::WindowProc(WM_TIMER, nIDEvent, 0);
      return;
  }
}

void CExtDynDockMarkerWnd::PollHover(HWND hWndUnder) {
  if (m_hWndTarget != NULL && !::IsWindow(m_hWndTarget)) {
    // The target went: the inner set goes and the drag looks again at once.
    ShowMarkers(g_arrBarMarkers, false, true);
    CExtControlBar* pBar = CExtControlBar::GetDraggedBar();
    POINT pt;
    if (pBar != NULL && pBar->GetSafeHwnd() != NULL && ::GetCursorPos(&pt)) {
      pBar->ScreenToClient(&pt);
      pBar->PostMessage(WM_MOUSEMOVE,
                        ::GetKeyState(VK_CONTROL) < 0 ? (MK_LBUTTON | MK_CONTROL) : 0,
                        MAKELPARAM(pt.x, pt.y));
    }
    return;
  }
  const int nState = hWndUnder != NULL && hWndUnder == m_hWnd ? 1 : 2;
  if (nState == m_nHoverState) return;
  const bool bWasHovered = m_nHoverState == 1;
  m_nHoverState = nState;
  // Hovering alone never makes a preview: the drag does when its drop
  // matches this marker.
  if (nState != 1) SetHighlight(false);
  if (!m_bFrameMarker && m_nMarkerType != 4) {
    CExtDynDockMarkerWnd* pCompass = FindMarker(m_hWndTarget, 4, false);
    if (pCompass != NULL && pCompass->GetSafeHwnd() != NULL) {
      bool bChanged = false;
      if (nState == 1 && pCompass->m_hWndHotChild != m_hWnd) {
        pCompass->m_hWndHotChild = m_hWnd;
        bChanged = true;
      } else if (nState != 1 && pCompass->m_hWndHotChild == m_hWnd) {
        pCompass->m_hWndHotChild = NULL;
        bChanged = true;
      }
      if (bChanged) {
        pCompass->Invalidate(TRUE);
        pCompass->UpdateWindow();
      }
    }
  }
  // Deliberately no repaint from "not yet polled" to "not hovered": both
  // draw the normal picture, and every new set would repaint each marker.
  if (bWasHovered == (nState == 1)) return;
  Invalidate(TRUE);
  UpdateWindow();
}

// Painting and messages -------------------------------------------------------------------

void CExtDynDockMarkerWnd::OnDrawMarker(CDC* pDC) {
  if (pDC == NULL || pDC->GetSafeHdc() == NULL) return;
  CRect rc;
  GetClientRect(&rc);
  const HDC hDC = pDC->GetSafeHdc();
  if (!m_bmpBack.IsEmpty()) m_bmpBack.AlphaDrawWhole(hDC, rc, 255);
  CExtBitmap& bmp = m_nHoverState == 1 && !m_bmpHover.IsEmpty() ? m_bmpHover : m_bmpNormal;
  if (!bmp.IsEmpty()) {
    const CSize size = bmp.GetSize();
    bmp.AlphaDrawAt(hDC, rc.left + m_nImageOffsetX, rc.top + m_nImageOffsetY, size.cx, size.cy);
  }
  if (CExtPaintManager* pPM = GetBridgePaintManager())
    pPM->DrawDockMarker(*pDC, rc, m_nMarkerType, m_nHoverState == 1, this, 0);
}

LRESULT CExtDynDockMarkerWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_MOUSEACTIVATE:
      return MA_NOACTIVATEANDEAT;
    case WM_NCHITTEST: {
      // An arm of the compass is found through the compass, whatever their
      // order: some displays raise a window over its neighbours when they
      // report a part of it uncovered (as a moved set's old centre goes).
      const POINT pt = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      if (m_nMarkerType == 4 && !m_bFrameMarker)
        for (INT_PTR i = 0; i < g_arrBarMarkers.GetSize(); ++i) {
          CExtDynDockMarkerWnd* pArm = g_arrBarMarkers[i];
          if (pArm != NULL && pArm != this && pArm->m_hWndTarget == m_hWndTarget &&
              pArm->GetSafeHwnd() != NULL && pArm->IsWindowVisible() &&
              WindowHoldsPoint(pArm->m_hWnd, pt))
            return HTTRANSPARENT;
        }
      return CWnd::WindowProc(message, wParam, lParam);
    }
    case WM_ERASEBKGND:
      return TRUE;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC hDC = ::BeginPaint(m_hWnd, &ps);
      if (hDC != NULL) {
        CDC dc;
        dc.Attach(hDC);
        OnDrawMarker(&dc);
        dc.Detach();
      }
      ::EndPaint(m_hWnd, &ps);
      return 0;
    }
    case WM_PRINT:
    case WM_PRINTCLIENT: {
      LRESULT lResult = CWnd::WindowProc(message, wParam, lParam);
      CDC dc;
      if (dc.Attach(reinterpret_cast<HDC>(wParam))) {
        OnDrawMarker(&dc);
        dc.Detach();
      }
      return lResult;
    }
    case WM_TIMER:
      OnTimer(static_cast<UINT_PTR>(wParam));
      return 0;
    case WM_DESTROY:
      // The owner's destruction takes markers down without DestroyWindow.
      SetHighlight(false);
      return CWnd::WindowProc(message, wParam, lParam);
    default:
      return CWnd::WindowProc(message, wParam, lParam);
  }
}

void CExtDynDockMarkerWnd::PostNcDestroy() {
  // A marker that goes while still in a set leaves it.
  for (CExtDockMarkerWndArray* pArr :
       {&g_arrFrameMarkers, &g_arrBarMarkers, &g_arrParked, &g_arrFading, &g_arrHandover})
    for (INT_PTR i = pArr->GetSize() - 1; i >= 0; --i)
      if (pArr->GetAt(i) == this) pArr->RemoveAt(i);
  if (m_bAutoDelete) delete this;
}
