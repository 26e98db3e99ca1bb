// CExtMiniDockFrameWnd: creation, the themed non-client area, hit codes,
// the own resize loop, caption actions, timers and monitor fitting.
#include "uilib/docking/CExtMiniDockFrameWnd.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "classlib/CDC.h"
#include "uilib/customize/CExtCustomizeSite.h"
#include "uilib/docking/CExtBarNcAreaButton.h"
#include "uilib/docking/CExtControlBar.h"
#include "uilib/docking/CExtDockBar.h"
#include "uilib/docking/CExtDynControlBar.h"
#include "uilib/foundation/CExtCmdManager.h"
#include "uilib/foundation/CExtMemoryDC.h"
#include "uilib/foundation/CExtModalLoop.h"
#include "uilib/foundation/CExtResourceManager.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"
#include "uilib/toolbars/CExtToolControlBar.h"

IMPLEMENT_DYNCREATE(CExtMiniDockFrameWnd, CMiniDockFrameWnd)

BYTE CExtMiniDockFrameWnd::g_bAutoBringToTop = 0;
BYTE CExtMiniDockFrameWnd::g_bInFitMove = 0;
BYTE CExtMiniDockFrameWnd::g_bInResizeStep = 0;

namespace {
// Window styles the frame never keeps: the standard caption and sizing
// frame and the class library's thin frame; and their extended partners.
constexpr DWORD kStandardFrameStyles = WS_CAPTION | WS_THICKFRAME | MFS_4THICKFRAME;
constexpr DWORD kStandardFrameExStyles =
    WS_EX_STATICEDGE | WS_EX_WINDOWEDGE | WS_EX_TOOLWINDOW | WS_EX_DLGMODALFRAME;
constexpr UINT kRestyleFlags = SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOREDRAW |
                               SWP_NOACTIVATE | SWP_FRAMECHANGED | SWP_NOCOPYBITS |
                               SWP_NOOWNERZORDER | SWP_NOSENDCHANGING;

CPoint PointOf(LPARAM lParam) {
  return CPoint(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
}

CRect ReportedWorkArea() {
  RECT rc = {};
  ::SystemParametersInfoA(SPI_GETWORKAREA, 0, &rc, 0);
  return CRect(rc);
}

// The primary monitor's rectangle and work area found last, and the work
// area the system reported then. A frame wholly on that monitor has that
// work area while the report stays the same (a work area or display change
// changes it): a frame dragged live moves on every step, and the monitor
// lookup costs the display server two round trips each time.
struct PrimaryWorkArea {
  bool bKnown = false;
  CRect rcMonitor, rcWork, rcReported;
} g_PrimaryWorkArea;

CRect WorkAreaOf(HWND hWnd) {
  PrimaryWorkArea& known = g_PrimaryWorkArea;
  CRect rcWnd, rcUnion;
  if (known.bKnown && ::GetWindowRect(hWnd, &rcWnd) && !rcWnd.IsRectEmpty() &&
      rcUnion.UnionRect(&rcWnd, &known.rcMonitor) && rcUnion == known.rcMonitor &&
      ReportedWorkArea() == known.rcReported)
    return known.rcWork;
  MONITORINFO mi = {};
  mi.cbSize = sizeof mi;
  HMONITOR hMonitor = ::MonitorFromWindow(hWnd, MONITOR_DEFAULTTONEAREST);
  if (hMonitor != NULL && ::GetMonitorInfoA(hMonitor, &mi)) {
    if ((mi.dwFlags & MONITORINFOF_PRIMARY) != 0) {
      known.bKnown = true;
      known.rcMonitor = mi.rcMonitor;
      known.rcWork = mi.rcWork;
      known.rcReported = ReportedWorkArea();
    }
    return CRect(mi.rcWork);
  }
  return ReportedWorkArea();
}

bool IsBorderHit(UINT nHit) { return nHit >= HTLEFT && nHit <= HTBOTTOMRIGHT; }

// A container of bars side by side (not a tabbed one).
bool IsBesideContainer(const CExtControlBar* pBar) {
  return pBar != NULL && pBar->IsKindOf(RUNTIME_CLASS(CExtDynControlBar)) &&
         !pBar->IsKindOf(RUNTIME_CLASS(CExtDynTabControlBar));
}

// The sole visible resizable bar of a frame hosting a container: the first
// bar of the dock site in this frame, not a tabbed page, that is the sole
// bar of its mini frame; NULL when there is none.
CExtControlBar* SoleInnerBar(const CFrameWnd* pMiniFrame, CExtControlBar* pContainer) {
  CFrameWnd* pSite = pContainer->GetDockSiteFrame();
  for (POSITION pos = pSite != NULL ? pSite->m_listControlBars.GetHeadPosition() : NULL;
       pos != NULL;) {
    CControlBar* p = static_cast<CControlBar*>(pSite->m_listControlBars.GetNext(pos));
    if (p == NULL || p == pContainer || !p->IsKindOf(RUNTIME_CLASS(CExtControlBar)) ||
        p->GetSafeHwnd() == NULL || p->m_pDockBar == NULL || !p->IsWindowVisible() ||
        p->m_pDockBar->IsKindOf(RUNTIME_CLASS(CExtDockDynTabBar)) ||
        p->GetParentFrame() != pMiniFrame)
      continue;
    CExtControlBar* pInner = static_cast<CExtControlBar*>(p);
    if (pInner->IsFixedSizeBar() || !pInner->IsSoleBarOfMiniFrame()) continue;
    return pInner;
  }
  return NULL;
}
}  // namespace

// To the top of the z-order only: the frame's top-level parent stays the
// active window (activating the frame would cancel the mode just started).
void CExtMiniDockFrameWnd::RaiseWithoutActivation() {
  SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

CExtMiniDockFrameWnd::CExtMiniDockFrameWnd()
    : m_nMovingFlags(0),
      m_rcCloseArea(0, 0, 0, 0),
      m_bCloseAreaHot(0),
      m_rcFrameCaption(0, 0, 0, 0),
      m_ptLastResize(-1, -1),
      m_nResizingHT(0),
      m_rcResizeStart(0, 0, 0, 0),
      m_hWndButtonsBar(NULL) {
  RegisterBridge();
}

CExtMiniDockFrameWnd::~CExtMiniDockFrameWnd() { UnregisterBridge(); }

void CExtMiniDockFrameWnd::RegisterBridge() { g_PaintManager.AddBridge(this); }
void CExtMiniDockFrameWnd::UnregisterBridge() { g_PaintManager.RemoveBridge(this); }
HWND CExtMiniDockFrameWnd::GetBridgeHwnd() { return GetSafeHwnd(); }
CExtPaintManager* CExtMiniDockFrameWnd::GetBridgePaintManager() {
  return g_PaintManager.GetManager();
}

void CExtMiniDockFrameWnd::RefreshForPaintManager(CExtPaintManager* pPM) {
  CExtPmBridge::RefreshForPaintManager(pPM);
  if (m_hWnd == NULL || !::IsWindow(m_hWnd)) return;
  SetWindowPos(NULL, 0, 0, 0, 0,
               SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE |
                   SWP_NOOWNERZORDER);
  RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_FRAME);
}

CExtControlBar* CExtMiniDockFrameWnd::GetHostedBar() const {
  if (m_hWnd == NULL) return NULL;
  HWND hWndDockBar = ::GetWindow(m_hWnd, GW_CHILD);
  HWND hWndBar = hWndDockBar != NULL ? ::GetWindow(hWndDockBar, GW_CHILD) : NULL;
  if (hWndBar == NULL) return NULL;
  CWnd* pWnd = CWnd::FromHandlePermanent(hWndBar);
  return pWnd != NULL && pWnd->IsKindOf(RUNTIME_CLASS(CExtControlBar))
             ? static_cast<CExtControlBar*>(pWnd)
             : NULL;
}

CExtControlBar* CExtMiniDockFrameWnd::GetCaptionButtonsBar() const {
  CExtControlBar* pHosted = GetHostedBar();
  if (!IsBesideContainer(pHosted)) return pHosted;
  CExtControlBar* pSole = SoleInnerBar(this, pHosted);
  return pSole != NULL ? pSole : pHosted;
}

CExtMiniDockFrameWnd* CExtMiniDockFrameWnd::FindFrameShowingButtonsOf(const CExtControlBar* pBar) {
  if (pBar == NULL || pBar->GetSafeHwnd() == NULL) return NULL;
  CFrameWnd* pFrame = pBar->GetParentFrame();
  if (pFrame == NULL || !pFrame->IsKindOf(RUNTIME_CLASS(CExtMiniDockFrameWnd))) return NULL;
  CExtMiniDockFrameWnd* pMini = static_cast<CExtMiniDockFrameWnd*>(pFrame);
  return pMini->GetCaptionButtonsBar() == pBar ? pMini : NULL;
}

CExtControlBar* CExtMiniDockFrameWnd::PrepareCaptionButtonsBar() {
  CExtControlBar* pBar = GetCaptionButtonsBar();
  const HWND hWndBar = pBar != NULL ? pBar->GetSafeHwnd() : NULL;
  if (hWndBar != m_hWndButtonsBar) {
    m_hWndButtonsBar = hWndBar;
    if (pBar != NULL) {
      pBar->InitNcButtons();
      pBar->LayoutNcButtons();
    }
  }
  return pBar;
}

// Creation --------------------------------------------------------------------------

BOOL CExtMiniDockFrameWnd::PreCreateWindow(CREATESTRUCT& cs) {
  if (!CMiniDockFrameWnd::PreCreateWindow(cs)) return FALSE;
  cs.dwExStyle &= ~DWORD(WS_EX_LAYOUTRTL | WS_EX_RTLREADING);
  return TRUE;
}

void CExtMiniDockFrameWnd::RemoveStandardFrameStyles() {
  if (m_hWnd == NULL) return;
  if ((GetStyle() & kStandardFrameStyles) != 0) {
    ModifyStyle(kStandardFrameStyles, 0, 0);
    SetWindowPos(NULL, 0, 0, 0, 0, kRestyleFlags);
  }
  if ((GetExStyle() & kStandardFrameExStyles) != 0) {
    ModifyStyleEx(kStandardFrameExStyles, 0, 0);
    SetWindowPos(NULL, 0, 0, 0, 0, kRestyleFlags);
  }
}

BOOL CExtMiniDockFrameWnd::Create(CWnd* pParent, DWORD dwBarStyle) {
  if (!CMiniDockFrameWnd::Create(pParent, dwBarStyle)) return FALSE;
  ModifyStyle(0, WS_CLIPSIBLINGS | WS_CLIPCHILDREN);
  if (m_wndDockBar.GetSafeHwnd() != NULL) {
    m_wndDockBar.ModifyStyle(0, WS_CLIPSIBLINGS | WS_CLIPCHILDREN);
    if ((m_wndDockBar.GetExStyle() & (WS_EX_LAYOUTRTL | WS_EX_RTLREADING)) != 0)
      m_wndDockBar.ModifyStyleEx(WS_EX_LAYOUTRTL | WS_EX_RTLREADING, 0, SWP_FRAMECHANGED);
  }
  RemoveStandardFrameStyles();
  ModifyStyleEx(WS_EX_LAYOUTRTL | WS_EX_RTLREADING, 0, 0);
  SetTimer(TIMER_LAYOUT_BUTTONS, 1, NULL);
  EnableToolTips();
  if (m_wndToolTip.Create(this)) m_wndToolTip.Activate(TRUE);
  return TRUE;
}

// Tool tips -------------------------------------------------------------------------

INT_PTR CExtMiniDockFrameWnd::OnToolHitTest(CPoint point, TOOLINFO* /*pTI*/) const {
  if (m_wndToolTip.GetSafeHwnd() == NULL) return -1;
  // The buttons shown in the caption may be those of a container's sole bar.
  CControlBar* pBar = GetCaptionButtonsBar();
  if (pBar == NULL) pBar = const_cast<CExtMiniDockFrameWnd*>(this)->GetFirstDockedBar();
  if (pBar == NULL || (pBar->m_dwStyle & CBRS_TOOLTIPS) == 0) return -1;
  CPoint ptBar = point;
  ClientToScreen(&ptBar);
  pBar->ScreenToClient(&ptBar);
  TOOLINFO ti = {};
  ti.cbSize = sizeof ti;
  if (pBar->OnToolHitTest(ptBar, &ti) == -1) return -1;
  const bool bOwnText = ti.lpszText != NULL && ti.lpszText != LPSTR_TEXTCALLBACKA;
  if (bOwnText && ti.lpszText[0] != '\0') {
    if (ti.hwnd == NULL) ti.hwnd = pBar->GetSafeHwnd();
    ti.cbSize = sizeof ti;
    // One tool per id, updated in place: deleting the tool under the
    // pointer would restart its tip on every mouse move.
    char szOld[1024] = "";
    TOOLINFO tiOld = {};
    tiOld.cbSize = sizeof tiOld;
    tiOld.hwnd = ti.hwnd;
    tiOld.uId = ti.uId;
    tiOld.lpszText = szOld;
    if (!m_wndToolTip.SendMessage(TTM_GETTOOLINFOA, 0, reinterpret_cast<LPARAM>(&tiOld))) {
      m_wndToolTip.SendMessage(TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&ti));
    } else {
      if (!::EqualRect(&tiOld.rect, &ti.rect))
        m_wndToolTip.SendMessage(TTM_NEWTOOLRECTA, 0, reinterpret_cast<LPARAM>(&ti));
      if (std::strcmp(szOld, ti.lpszText) != 0)
        m_wndToolTip.SendMessage(TTM_UPDATETIPTEXTA, 0, reinterpret_cast<LPARAM>(&ti));
    }
  }
  if (bOwnText) ::free(ti.lpszText);
  return -1;
}

BOOL CExtMiniDockFrameWnd::PreTranslateMessage(MSG* pMsg) {
  if (m_wndToolTip.GetSafeHwnd() != NULL && pMsg != NULL) {
    MSG msg = *pMsg;
    // The tip control reads client coordinates of mouse messages: a mouse
    // message of the caption goes to it as its client-area counterpart.
    if (msg.hwnd == m_hWnd && msg.message >= WM_NCMOUSEMOVE && msg.message <= WM_NCMBUTTONDBLCLK) {
      CPoint pt(static_cast<short>(LOWORD(msg.lParam)), static_cast<short>(HIWORD(msg.lParam)));
      ScreenToClient(&pt);
      msg.message += WM_MOUSEMOVE - WM_NCMOUSEMOVE;
      msg.lParam = MAKELPARAM(pt.x, pt.y);
    }
    m_wndToolTip.RelayEvent(&msg);
  }
  return CMiniDockFrameWnd::PreTranslateMessage(pMsg);
}

void CExtMiniDockFrameWnd::CalcWindowRect(LPRECT lpClientRect, UINT /*nAdjustType*/) {
  ::InflateRect(lpClientRect, ::GetSystemMetrics(SM_CXFRAME), ::GetSystemMetrics(SM_CYFRAME));
  lpClientRect->top -= ::GetSystemMetrics(SM_CYSMCAPTION);
}

void CExtMiniDockFrameWnd::RecalcLayout(BOOL bNotify) {
  if (m_hWnd == NULL || !::IsWindow(m_hWnd) || (m_nMovingFlags & 0x01) != 0) return;
  CMiniDockFrameWnd::RecalcLayout(bNotify);
}

// Hit codes ---------------------------------------------------------------------------

UINT CExtMiniDockFrameWnd::CalcFrameHitCode(const CRect& W, CPoint pt, int fx, int fy, int c) {
  if (!W.PtInRect(pt)) return HTNOWHERE;
  UINT nHit = HTCLIENT;
  if (CRect(W.left, W.top, W.right, W.top + fy).PtInRect(pt))
    nHit = HTTOP;
  else if (CRect(W.left, W.bottom - fy, W.right, W.bottom).PtInRect(pt))
    nHit = HTBOTTOM;
  else if (CRect(W.left, W.top, W.left + fx, W.bottom).PtInRect(pt))
    nHit = HTLEFT;
  else if (CRect(W.right - fx, W.top, W.right, W.bottom).PtInRect(pt))
    nHit = HTRIGHT;
  else if (CRect(W.left, W.top + fy, W.right, W.top + fy + c).PtInRect(pt))
    return HTCAPTION;
  else
    return HTCLIENT;
  switch (nHit) {
    case HTLEFT:
      if (pt.y < W.top + c) return HTTOPLEFT;
      if (pt.y >= W.bottom - c) return HTBOTTOMLEFT;
      return HTLEFT;
    case HTRIGHT:
      if (pt.y < W.top + c) return HTTOPRIGHT;
      if (pt.y >= W.bottom - c) return HTBOTTOMRIGHT;
      return HTRIGHT;
    case HTTOP:
      if (pt.x < W.left + c) return HTTOPLEFT;
      if (pt.x >= W.right - fy) return HTTOPRIGHT;
      return HTTOP;
    case HTBOTTOM:
      if (pt.x < W.left + c) return HTBOTTOMLEFT;
      if (pt.x >= W.right - fy) return HTBOTTOMRIGHT;
      return HTBOTTOM;
    default:
      return nHit;
  }
}

UINT CExtMiniDockFrameWnd::OnNcHitTest(CPoint pt) {
  if (CExtControlBar::GetDraggedBar() != NULL) {
    if ((GetStyle() & MFS_MOVEFRAME) != 0) ModifyStyle(MFS_MOVEFRAME, 0);
    return HTNOWHERE;
  }
  CRect rcWnd;
  GetWindowRect(&rcWnd);
  UINT nHit = CalcFrameHitCode(rcWnd, pt, ::GetSystemMetrics(SM_CXFRAME),
                               ::GetSystemMetrics(SM_CYFRAME), ::GetSystemMetrics(SM_CYSMCAPTION));
  CExtControlBar* pBar = GetHostedBar();
  if (pBar == NULL || nHit == HTNOWHERE) return nHit;
  CExtControlBar* pButtonsBar = PrepareCaptionButtonsBar();
  const UINT nButtonHit = pButtonsBar->FindNcButtonAt(pt.x, pt.y, NULL);
  if (nButtonHit != HTCLIENT) {
    pButtonsBar->m_nNcFlags |= CExtControlBar::NC_BUTTON_HOVER;
    if (pButtonsBar->IsCustomizeModeActive()) SetTimer(TIMER_BUTTON_HOVER, 20, NULL);
    return nButtonHit;
  }
  pButtonsBar->m_nNcFlags &= ~BYTE(CExtControlBar::NC_BUTTON_HOVER);
  if (pBar->IsFixedSizeBar()) {
    if (pBar->IsKindOf(RUNTIME_CLASS(CExtToolControlBar)) && !pBar->IsRowAdjustable()) {
      if (IsBorderHit(nHit)) nHit = HTCAPTION;
    } else if (nHit == HTTOPLEFT || nHit == HTTOPRIGHT) {
      nHit = HTTOP;
    } else if (nHit == HTBOTTOMLEFT || nHit == HTBOTTOMRIGHT) {
      nHit = HTBOTTOM;
    }
  }
  SendMessage(WM_NCPAINT);
  return nHit;
}

// Painting ------------------------------------------------------------------------------

void CExtMiniDockFrameWnd::PaintNcArea(CDC& dc) {
  CRect rcWnd, rcClient;
  GetWindowRect(&rcWnd);
  GetClientRect(&rcClient);
  ClientToScreen(&rcClient);
  rcClient.OffsetRect(-rcWnd.TopLeft());
  rcWnd.OffsetRect(-rcWnd.TopLeft());
  CExtControlBar* pBar = GetHostedBar();
  const bool bActive = pBar == NULL || (pBar->GetNcFlags() & CExtControlBar::NC_FOCUSED) != 0;
  const bool bResizable = pBar != NULL && !pBar->IsFixedSizeBar();
  CExtPaintManager::CONTROL_BAR_FRAME_DRAW_INFO frame(this, rcWnd, rcClient, bActive, true,
                                                      bResizable, false);
  g_PaintManager->DrawControlBarFrame(dc, frame);

  const CString strCaption = CalcCaptionText();
  const CRect rcText = CalcCaptionTextRect();
  CExtControlBar* pButtonsBar = pBar != NULL ? GetCaptionButtonsBar() : NULL;
  const HWND hWndFocus = ::GetFocus();
  const bool bFocused = hWndFocus != NULL && (hWndFocus == m_hWnd || ::IsChild(m_hWnd, hWndFocus));
  CExtPaintManager::GRIPPER_DRAW_INFO gripper(this, m_rcFrameCaption, rcText, bFocused, true,
                                              false, true, strCaption,
                                              g_ResourceManager->IsRightToLeft());
  g_PaintManager->DrawGripper(dc, gripper);
  if (pButtonsBar != NULL) pButtonsBar->PaintNcButtons(dc);
}

CString CExtMiniDockFrameWnd::CalcCaptionText() const {
  CString strCaption;
  CExtControlBar* pBar = GetHostedBar();
  if (pBar == NULL) {
    GetWindowText(strCaption);
  } else if (IsBesideContainer(pBar)) {
    // A container: the caption of the sole visible bar in the frame, if any.
    if (CExtControlBar* pInner = SoleInnerBar(this, pBar))
      strCaption = pInner->GetCaptionText();
  } else {
    strCaption = pBar->GetCaptionText();
  }
  return strCaption;
}

CRect CExtMiniDockFrameWnd::CalcCaptionTextRect() {
  CExtControlBar* pButtonsBar = GetHostedBar() != NULL ? PrepareCaptionButtonsBar() : NULL;
  CRect rcText = m_rcFrameCaption;
  if (pButtonsBar != NULL)
    pButtonsBar->ExcludeNcButtonsFromRect(&rcText);
  else
    rcText.right = std::min(rcText.right, m_rcCloseArea.left);
  rcText.DeflateRect(2, 0);
  return rcText;
}

bool CExtMiniDockFrameWnd::CalcCaptionTextShortfall(int& nShortfall) {
  nShortfall = 0;
  if (m_hWnd == NULL || m_rcFrameCaption.IsRectEmpty()) return false;
  const CString strCaption = CalcCaptionText();
  if (strCaption.IsEmpty()) return false;
  const CRect rcText = CalcCaptionTextRect();
  CClientDC dc(this);
  // The heavy caption font: the widest a look draws a floating caption in.
  const HFONT hFont = (HFONT)g_PaintManager->m_FontPlainAltBold.GetSafeHandle();
  nShortfall = CExtPaintManager::MeasureTextWidth(dc, hFont, strCaption) - rcText.Width();
  return true;
}

void CExtMiniDockFrameWnd::OnNcPaintImpl() {
  CRect rcWnd, rcClient;
  GetWindowRect(&rcWnd);
  GetClientRect(&rcClient);
  ClientToScreen(&rcClient);
  rcClient.OffsetRect(-rcWnd.TopLeft());
  rcWnd.OffsetRect(-rcWnd.TopLeft());
  CWindowDC dcWnd(this);
  dcWnd.ExcludeClipRect(&rcClient);
  {
    CExtMemoryDC dc(&dcWnd, &rcWnd);
    PaintNcArea(dc);
  }
  g_PaintManager->OnPaintSessionComplete(this, 0);
}

void CExtMiniDockFrameWnd::OnPaintImpl() {
  CPaintDC dcPaint(this);
  CRect rcClient;
  GetClientRect(&rcClient);
  if (rcClient.IsRectEmpty() || !dcPaint.RectVisible(&rcClient)) return;
  CExtPaintManager::ExcludeChildrenFromClip(dcPaint.GetSafeHdc(), m_hWnd);
  CExtMemoryDC dc(&dcPaint, &rcClient);
  if (!(g_PaintManager->IsWindowBackgroundThemed(this) &&
        g_PaintManager->DrawWindowBackground(true, dc, this)))
    dc.FillSolidRect(&rcClient, g_PaintManager->ColorByIndex(1000));
}

// Size and place --------------------------------------------------------------------------

CRect CExtMiniDockFrameWnd::GetWorkArea() const { return WorkAreaOf(m_hWnd); }

void CExtMiniDockFrameWnd::OnSizeImpl() {
  CRect rcWnd;
  GetWindowRect(&rcWnd);
  const CRect rcWork = GetWorkArea();
  CRect rcTouch;
  const bool bFits = rcWork.IsRectEmpty() || (rcWork.Width() >= rcWnd.Width() &&
                                              rcWork.Height() >= rcWnd.Height());
  if (bFits && rcTouch.IntersectRect(&rcWnd, &rcWork)) {
    CMiniDockFrameWnd::WindowProc(WM_SIZE, SIZE_RESTORED, 0);
    CExtControlBar* pBar = GetHostedBar();
    RECT rcCaption = {};
    if (g_PaintManager->CalcMiniFrameCaptionRect(rcCaption, this, pBar))
      m_rcFrameCaption = rcCaption;
    m_rcCloseArea.SetRect(m_rcFrameCaption.right - ::GetSystemMetrics(SM_CXSMSIZE),
                          m_rcFrameCaption.top + 2, m_rcFrameCaption.right - 3,
                          m_rcFrameCaption.bottom - 2);
    if (CExtControlBar* pButtonsBar = GetCaptionButtonsBar()) {
      m_hWndButtonsBar = pButtonsBar->GetSafeHwnd();
      pButtonsBar->InitNcButtons();
      pButtonsBar->LayoutNcButtons();
    }
    // A tool bar measures its floating width against the caption, which is
    // laid out only now when the bar floated into a new frame: measured
    // again, it widens to show the whole title.
    int nShortfall = 0;
    if (pBar != NULL && pBar->IsFixedSizeBar() && CalcCaptionTextShortfall(nShortfall) &&
        nShortfall > 0)
      RecalcLayout();
    CExtPaintManager::PumpPaintMessagesAll(true, true, true);
  } else if ((m_nMovingFlags & 0x01) == 0) {
    SetTimer(TIMER_FIT_MONITOR, 1, NULL);
  }
}

void CExtMiniDockFrameWnd::FitIntoWorkArea() {
  const CRect rcWork = GetWorkArea();
  if (rcWork.IsRectEmpty()) return;
  CRect rcWnd;
  GetWindowRect(&rcWnd);
  if (rcWnd.Width() > rcWork.Width() || rcWnd.Height() > rcWork.Height()) {
    m_nMovingFlags |= 0x01;
    SetWindowPos(NULL, 0, 0, std::min(rcWnd.Width(), rcWork.Width()),
                 std::min(rcWnd.Height(), rcWork.Height()),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    m_nMovingFlags &= ~BYTE(0x01);
    SendMessage(WM_NCPAINT);
    GetWindowRect(&rcWnd);
  }
  CPoint ptOffset(0, 0);
  if (rcWnd.left < rcWork.left) ptOffset.x = rcWork.left - rcWnd.left;
  else if (rcWnd.right > rcWork.right) ptOffset.x = rcWork.right - rcWnd.right;
  if (rcWnd.top < rcWork.top) ptOffset.y = rcWork.top - rcWnd.top;
  else if (rcWnd.bottom > rcWork.bottom) ptOffset.y = rcWork.bottom - rcWnd.bottom;
  if (ptOffset != CPoint(0, 0)) {
    m_nMovingFlags |= 0x01;
    SetWindowPos(NULL, rcWnd.left + ptOffset.x, rcWnd.top + ptOffset.y, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    m_nMovingFlags &= ~BYTE(0x01);
    SendMessage(WM_NCPAINT);
  }
  // The frame now fits: lay it out as any size change does.
  OnSizeImpl();
  RecalcLayout();
}

void CExtMiniDockFrameWnd::OnWindowPosChangedImpl(const WINDOWPOS* pWP) {
  if (m_nResizingHT != 0 || g_bInFitMove != 0 || pWP == NULL || (pWP->flags & SWP_NOMOVE) != 0)
    return;
  // The place first, the hosted bar only for a frame that must move: a live
  // drag moves the frame on every step, and finding the bar asks the window
  // server twice.
  const CRect rcWork = GetWorkArea();
  if (rcWork.IsRectEmpty()) return;
  CRect rcWnd;
  GetWindowRect(&rcWnd);
  const int c = ::GetSystemMetrics(SM_CYSMCAPTION);
  int nTop = rcWnd.top;
  if (rcWnd.bottom < rcWork.top)
    nTop = rcWork.top;
  else if (rcWnd.top + c > rcWork.bottom)
    nTop = std::max<int>(rcWork.bottom - c, rcWork.top);
  if (nTop == rcWnd.top) return;
  CExtControlBar* pBar = GetHostedBar();
  if (pBar == NULL || !pBar->IsInFloatingFrame()) return;
  g_bInFitMove = 1;
  SetWindowPos(NULL, rcWnd.left, nTop, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  g_bInFitMove = 0;
  if (CExtControlBar* pButtonsBar = PrepareCaptionButtonsBar()) pButtonsBar->LayoutNcButtons();
  PostMessage(WM_NCPAINT);
  CExtPaintManager::PumpPaintMessagesAll(true, true, true);
}

// Timers ---------------------------------------------------------------------------------

void CExtMiniDockFrameWnd::OnTimerImpl(UINT_PTR nIDEvent) {
  switch (nIDEvent) {
    case TIMER_LAYOUT_BUTTONS: {
      CExtControlBar* pBar = GetHostedBar();
      if (pBar == NULL) return;
      KillTimer(TIMER_LAYOUT_BUTTONS);
      if (pBar->IsFixedSizeBar()) {
        CRect rc(CPoint(0, 0), pBar->m_sizeFloated);
        CalcWindowRect(&rc);
        SetWindowPos(NULL, 0, 0, rc.Width(), rc.Height(),
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
      }
      CExtControlBar* pButtonsBar = GetCaptionButtonsBar();
      m_hWndButtonsBar = pButtonsBar->GetSafeHwnd();
      pButtonsBar->InitNcButtons();
      pButtonsBar->LayoutNcButtons();
      if (IsWindowVisible()) SendMessage(WM_NCPAINT);
      return;
    }
    case TIMER_CLOSE_HOVER: {
      CPoint pt;
      if (::GetCursorPos(&pt)) UpdateCloseAreaHover(pt);
      return;
    }
    case TIMER_BUTTON_HOVER: {
      CExtControlBar* pBar = GetCaptionButtonsBar();
      if (pBar == NULL || CExtControlBar::GetDraggedBar() != NULL ||
          (pBar->GetNcFlags() & CExtControlBar::NC_BUTTON_HOVER) == 0) {
        KillTimer(TIMER_BUTTON_HOVER);
        return;
      }
      CPoint pt;
      if (::GetCursorPos(&pt) && pBar->FindNcButtonAt(pt.x, pt.y, NULL) == HTCLIENT) {
        PostMessage(WM_NCPAINT);
        pBar->m_nNcFlags &= ~BYTE(CExtControlBar::NC_BUTTON_HOVER);
        KillTimer(TIMER_BUTTON_HOVER);
      }
      return;
    }
    case TIMER_FIT_MONITOR:
      KillTimer(TIMER_FIT_MONITOR);
      FitIntoWorkArea();
      return;
    default:
      CMiniDockFrameWnd::WindowProc(WM_TIMER, nIDEvent, 0);
      return;
  }
}

void CExtMiniDockFrameWnd::UpdateCloseAreaHover(CPoint ptScreen) {
  CRect rcWnd;
  GetWindowRect(&rcWnd);
  const bool bIn = m_rcCloseArea.PtInRect(CPoint(ptScreen.x - rcWnd.left, ptScreen.y - rcWnd.top)) != FALSE;
  if ((m_bCloseAreaHot != 0) != bIn) {
    m_bCloseAreaHot = bIn ? 1 : 0;
    SendMessage(WM_NCPAINT);
  }
  if (bIn)
    SetTimer(TIMER_CLOSE_HOVER, 20, NULL);
  else
    KillTimer(TIMER_CLOSE_HOVER);
}

// Mouse --------------------------------------------------------------------------------

void CExtMiniDockFrameWnd::OnNcMouseMoveImpl(UINT /*nHitTest*/, CPoint ptScreen) {
  CExtControlBar* pBar = PrepareCaptionButtonsBar();
  if (pBar == NULL) {
    UpdateCloseAreaHover(ptScreen);
    return;
  }
  // The tip of the caption button under the pointer, in the bar's tip window.
  if (pBar->GetBarTipWnd() != NULL) pBar->ShowNcButtonTip(ptScreen);
}

bool CExtMiniDockFrameWnd::OnNcLButtonDownImpl(UINT nHitTest, CPoint ptScreen) {
  CExtCustomizeSite* pSite = CExtCustomizeSite::LookupSiteForWindow(m_hWnd);
  if (pSite != NULL && pSite->IsCustomizeMode()) pSite->DropCustomizePopup();
  CRect rcWnd;
  GetWindowRect(&rcWnd);
  if (GetHostedBar() == NULL && m_rcCloseArea.PtInRect(CPoint(ptScreen.x - rcWnd.left, ptScreen.y - rcWnd.top))) return true;
  if (nHitTest == HTCAPTION) {
    if (CWnd* pTop = GetTopLevelParent()) pTop->SetActiveWindow();
    CExtControlBar* pHosted = GetHostedBar();
    if (pHosted == NULL || !pHosted->IsCustomizeModeActive()) RaiseWithoutActivation();
    if ((m_wndDockBar.m_dwStyle & CBRS_FLOAT_MULTI) != 0) return false;
    CControlBar* pFirst = GetFirstDockedBar();
    if (pFirst == NULL) return false;
    CExtControlBar* pBar = pFirst->IsKindOf(RUNTIME_CLASS(CExtControlBar))
                               ? static_cast<CExtControlBar*>(pFirst)
                               : NULL;
    if (pBar == NULL || (pBar->IsFixedSizeBar() && !pBar->IsLiveDragEnabled())) {
      if (pFirst->m_pDockContext == NULL) return false;
      pFirst->m_pDockContext->StartDrag(ptScreen);
      return true;
    }
    const CRect rcCaption = pBar->GetCaptionRect();
    const int d = std::min(rcCaption.Width(), rcCaption.Height());
    pBar->TrackDragLoop(ptScreen,
                        CSize(ptScreen.x - rcWnd.left - d, ptScreen.y - rcWnd.top - d / 2), 1, 1);
    return true;
  }
  if (IsBorderHit(nHitTest)) {
    if (CWnd* pTop = GetTopLevelParent()) pTop->SetActiveWindow();
    CControlBar* pFirst = GetFirstDockedBar();
    if (pFirst == NULL || !pFirst->IsKindOf(RUNTIME_CLASS(CExtControlBar))) return false;
    CExtControlBar* pBar = static_cast<CExtControlBar*>(pFirst);
    if (pBar->IsFixedSizeBar() && !pBar->IsLiveDragEnabled()) {
      if (pBar->m_pDockContext != NULL) {
        RaiseWithoutActivation();
        pBar->m_pDockContext->StartResize(static_cast<int>(nHitTest), ptScreen);
      }
      return true;
    }
    TrackResize(nHitTest);
    return true;
  }
  return nHitTest == HTSIZE || nHitTest == HTMINBUTTON || nHitTest == HTMAXBUTTON;
}

bool CExtMiniDockFrameWnd::OnNcLButtonUpImpl(CPoint ptScreen) {
  if (m_nResizingHT != 0) {
    StopResize();
    return true;
  }
  if (CExtControlBar::GetDraggedBar() != NULL) return true;
  CExtControlBar* pBar = PrepareCaptionButtonsBar();
  if (pBar == NULL || (pBar->GetNcFlags() & CExtControlBar::NC_BUTTON_HOVER) == 0) return false;
  CRect rcWnd;
  GetWindowRect(&rcWnd);
  const CPoint pt = CPoint(ptScreen.x - rcWnd.left, ptScreen.y - rcWnd.top);
  const HWND hWndOwn = m_hWnd;
  for (INT_PTR i = 0; i < pBar->GetNcButtonCount(); ++i) {
    CExtBarNcAreaButton* pButton = pBar->GetNcButtonAt(i);
    if (!pButton->IsDisplayed()) continue;
    if (pButton->HandleClick(pt.x, pt.y)) break;
  }
  if (::IsWindow(hWndOwn)) SendMessage(WM_NCPAINT);
  return true;
}

bool CExtMiniDockFrameWnd::OnNcRButtonDownImpl(UINT nHitTest) {
  if (m_nResizingHT != 0) {
    StopResize();
    return true;
  }
  CExtControlBar* pBar = GetHostedBar();
  if (nHitTest != HTCAPTION || pBar == NULL) return false;
  if (pBar->IsCustomizeModeActive() || CExtControlBar::IsInContextHelpMode(m_hWnd)) return true;
  CFrameWnd* pSite = pBar->GetDockSiteFrame();
  if (pSite == NULL) return true;
  CExtPopupMenuWnd* pPopup = new CExtPopupMenuWnd;
  if (!pPopup->InitTopLevel(pSite->GetSafeHwnd()) ||
      !CExtDockBar::FillBarsPopupMenu(pSite, pPopup,
                                      CExtControlBar::POPUP_MENU_EVENT_DATA::TYPE_MINIFRAME_NC_CTX,
                                      pBar, WM_NCRBUTTONDOWN, NULL) ||
      pPopup->GetItemCount() == 0) {
    delete pPopup;
    return true;
  }
  CPoint pt;
  if (!::GetCursorPos(&pt)) pt = CPoint(0, 0);
  if (!pPopup->TrackAtPoint(0x800, pt.x, pt.y)) delete pPopup;
  return true;
}

// The own resize loop ---------------------------------------------------------------

void CExtMiniDockFrameWnd::TrackResize(UINT nHitTest) {
  CExtPopupMenuWnd::CancelMenuTracking();
  CWnd::CancelToolTips();
  CExtControlBar* pBar = GetHostedBar();
  if (pBar == NULL) return;
  const bool bResizable = !pBar->IsFixedSizeBar();
  if (!bResizable && !pBar->IsLiveDragEnabled()) {
    // The class library's resize lays the bar out for the new length.
    if (pBar->m_pDockContext != NULL) {
      CPoint pt;
      if (!::GetCursorPos(&pt)) return;
      RaiseWithoutActivation();
      pBar->m_pDockContext->StartResize(static_cast<int>(nHitTest), pt);
    }
    return;
  }
  RaiseWithoutActivation();
  m_nResizingHT = nHitTest;
  if (bResizable) ModifyStyle(FWS_SNAPTOBARS, 0);
  GetWindowRect(&m_rcResizeStart);
  CExtModalLoop loop;
  loop.m_hWndCapture = m_hWnd;
  static const CExtModalLoop::CANCEL_RULE kCancel[] = {
      {WM_KEYFIRST, WM_KEYLAST, true},
      {WM_COMMAND, WM_COMMAND, true},
      {WM_ACTIVATEAPP, WM_ACTIVATEAPP, false},
  };
  loop.m_pCancelRules = kCancel;
  loop.m_nCancelRules = _countof(kCancel);
  const HWND hWndOwn = m_hWnd;
  loop.m_fnTracking = [this, hWndOwn] { return ::IsWindow(hWndOwn) && m_nResizingHT != 0; };
  loop.m_fnFilter = [this](const MSG& msg) {
    if (msg.message != WM_MOUSEMOVE) return CExtModalLoop::VERDICT_PUMP;
    MSG skip;
    while (CExtModalLoop::PeekRemove(&skip, NULL, WM_MOUSEMOVE, WM_MOUSEMOVE)) {
    }
    CPoint pt;
    if (::GetCursorPos(&pt)) ResizeStep(pt);
    return CExtModalLoop::VERDICT_TAKEN;
  };
  loop.m_fnCancel = [this, hWndOwn] {
    if (::IsWindow(hWndOwn)) StopResize();
  };
  loop.m_bRunIdle = CExtControlBar::g_bIdleDuringTracking != 0;
  loop.Run();
  if (!::IsWindow(hWndOwn)) return;
  StopResize();
  if (bResizable) ModifyStyle(0, FWS_SNAPTOBARS);
}

void CExtMiniDockFrameWnd::StopResize() {
  if (m_nResizingHT == 0) return;
  m_ptLastResize.SetPoint(-1, -1);
  m_nResizingHT = 0;
  if (::GetCapture() == m_hWnd) ::ReleaseCapture();
}

void CExtMiniDockFrameWnd::ResizeStep(CPoint pt) {
  if (pt == m_ptLastResize || g_bInResizeStep != 0 || m_nResizingHT == 0) return;
  CExtControlBar* pBar = GetHostedBar();
  if (pBar == NULL) return;
  g_bInResizeStep = 1;
  m_ptLastResize = pt;
  CRect W0, rcClient;
  GetWindowRect(&W0);
  GetClientRect(&rcClient);
  const int nx = W0.Width() - rcClient.Width(), ny = W0.Height() - rcClient.Height();
  const int nMinW = std::max(nx, pBar->GetMinWidth()), nMinH = std::max(ny, pBar->GetMinHeight());
  const bool bFixed = pBar->IsFixedSizeBar();
  UINT nHit = m_nResizingHT;
  bool bMirrored = false;
  if (bFixed) {
    if (nHit == HTTOPLEFT || nHit == HTTOPRIGHT) nHit = HTTOP;
    if (nHit == HTBOTTOMLEFT || nHit == HTBOTTOMRIGHT) nHit = HTBOTTOM;
    if (nHit == HTLEFT) {
      nHit = HTRIGHT;
      pt.x = W0.left + W0.right - pt.x;
      bMirrored = true;
    } else if (nHit == HTTOP) {
      nHit = HTBOTTOM;
      pt.y = W0.top + W0.bottom - pt.y;
      bMirrored = true;
    }
  }
  int L = 0, T = 0;
  if (bMirrored || !bFixed) {
    CRect rcClientScreen = rcClient;
    ClientToScreen(&rcClientScreen);
    L = rcClientScreen.left - W0.left;
    T = rcClientScreen.top - W0.top;
  }
  const bool bLeft = nHit == HTLEFT || nHit == HTTOPLEFT || nHit == HTBOTTOMLEFT;
  const bool bRight = nHit == HTRIGHT || nHit == HTTOPRIGHT || nHit == HTBOTTOMRIGHT;
  const bool bTop = nHit == HTTOP || nHit == HTTOPLEFT || nHit == HTTOPRIGHT;
  const bool bBottom = nHit == HTBOTTOM || nHit == HTBOTTOMLEFT || nHit == HTBOTTOMRIGHT;
  CRect W = W0;
  if (bLeft) W.left = std::min<LONG>(pt.x, W.right);
  if (bRight) W.right = std::max<LONG>(pt.x, W.left);
  if (bTop) W.top = std::min<LONG>(pt.y, W.bottom);
  if (bBottom) W.bottom = std::max<LONG>(pt.y, W.top);
  if (W.Width() < nMinW) W.right = W.left + nMinW;
  if (W.Height() < nMinH) W.bottom = W.top + nMinH;
  if (bLeft && W.right > W0.right) W.OffsetRect(W0.right - W.right, 0);
  if (bTop && W.bottom > W0.bottom) W.OffsetRect(0, W0.bottom - W.bottom);

  if (bFixed) {
    CSize S;
    if (nHit == HTRIGHT)
      S = pBar->CalcDynamicLayout(W.Width() + nx, LM_HORZ | LM_COMMIT);
    else
      S = pBar->CalcDynamicLayout(W.Height() + ny - ::GetSystemMetrics(SM_CYFRAME),
                                  LM_HORZ | LM_LENGTHY | LM_COMMIT);
    if (S != pBar->m_sizeFloated) {
      pBar->m_sizeFloated = S;
      if (bMirrored) {
        W.right = m_rcResizeStart.right;
        W.left = m_rcResizeStart.right - S.cx - L;
        W.bottom = m_rcResizeStart.bottom;
        W.top = m_rcResizeStart.bottom - S.cy - T;
      }
      pBar->m_ptFloatPos = W.TopLeft();
      SetWindowPos(NULL, W.left, W.top, S.cx + nx - ::GetSystemMetrics(SM_CXFRAME),
                   S.cy + ny - ::GetSystemMetrics(SM_CYFRAME), SWP_NOZORDER | SWP_NOACTIVATE);
      SendMessage(WM_NCPAINT);
      RecalcLayout();
      pBar->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN |
                                         RDW_UPDATENOW | RDW_ERASENOW);
    }
  } else {
    const CSize sizeMin = pBar->GetFloatingMinSize();
    const CRect rcWork = GetWorkArea();
    int cx = std::max<int>(W.Width(), sizeMin.cx), cy = std::max<int>(W.Height(), sizeMin.cy);
    if (!rcWork.IsRectEmpty()) {
      cx = std::min<int>(cx, rcWork.Width());
      cy = std::min<int>(cy, rcWork.Height());
    }
    // The floating size is the bar's own (client) size, so that the frame's
    // layout around its bars gives this same window size again.
    pBar->m_sizeFloated = CSize(cx - nx, cy - ny);
    SetWindowPos(NULL, W.left, W.top, cx, cy, SWP_NOZORDER | SWP_NOACTIVATE);
    RecalcLayout();
    SetTimer(TIMER_LAYOUT_BUTTONS, 1, NULL);
  }
  g_bInResizeStep = 0;
}

// The window procedure ------------------------------------------------------------------

LRESULT CExtMiniDockFrameWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PRINT:
    case WM_PRINTCLIENT: {
      CDC* pDC = CDC::FromHandle(reinterpret_cast<HDC>(wParam));
      if ((lParam & PRF_NONCLIENT) != 0) PaintNcArea(*pDC);
      if ((lParam & PRF_CHILDREN) != 0)
        CExtPaintManager::RenderWindowToDc(m_hWnd, message, pDC->GetSafeHdc(), lParam, true);
      return 1;
    }
    case WM_NCCALCSIZE: {
      NCCALCSIZE_PARAMS* pParams = reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam);
      RECT& rc = pParams->rgrc[0];
      if (g_PaintManager->OnMiniFrameNcCalcSize(rc, this, g_PaintManager.GetManager(),
                                                reinterpret_cast<LPARAM>(GetHostedBar())))
        return 0;
      ::InflateRect(&rc, -::GetSystemMetrics(SM_CXFRAME), -::GetSystemMetrics(SM_CYFRAME));
      rc.top += ::GetSystemMetrics(SM_CYSMCAPTION);
      if (rc.bottom < rc.top) rc.bottom = rc.top;
      if (rc.right < rc.left) rc.right = rc.left;
      return 0;
    }
    case WM_NCHITTEST:
      return OnNcHitTest(PointOf(lParam));
    case WM_NCPAINT:
      OnNcPaintImpl();
      return 0;
    case WM_PAINT:
      OnPaintImpl();
      return 0;
    case WM_ERASEBKGND:
      return 1;
    case WM_NCACTIVATE: {
      // The frame draws its own caption; the system only keeps the state.
      const LRESULT lResult = CMiniDockFrameWnd::WindowProc(message, wParam, -1);
      if (IsWindowVisible()) {
        SendMessage(WM_NCPAINT);
        CExtControlBar* pBar = GetHostedBar();
        if (wParam != 0 && pBar != NULL)
          pBar->RedrawWindow(NULL, NULL,
                             RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
      }
      return lResult;
    }
    case WM_NCMOUSEMOVE:
    case WM_MOUSEMOVE: {
      if (g_bAutoBringToTop != 0 && !CExtPopupMenuWnd::IsMenuTracking() &&
          (message == WM_MOUSEMOVE || CExtControlBar::GetDraggedBar() == NULL))
        RaiseWithoutActivation();
      if (message == WM_MOUSEMOVE) {
        if (m_nResizingHT != 0) {
          CPoint pt = PointOf(lParam);
          ClientToScreen(&pt);
          ResizeStep(pt);
          return 0;
        }
        break;
      }
      if (m_nResizingHT != 0) return 0;
      const LRESULT lResult = CMiniDockFrameWnd::WindowProc(message, wParam, lParam);
      OnNcMouseMoveImpl(static_cast<UINT>(wParam), PointOf(lParam));
      return lResult;
    }
    case WM_NCMOUSELEAVE:
      // The hosted bar's caption buttons are shown in this frame's caption.
      if (CExtControlBar* pBar = GetCaptionButtonsBar()) pBar->OnNcButtonsPointerLeft();
      break;
    case WM_NCLBUTTONDOWN:
      if (OnNcLButtonDownImpl(static_cast<UINT>(wParam), PointOf(lParam))) return 0;
      // Borders of a frame hosting a class-library bar: the class library's
      // resize; elsewhere past its caption drag.
      if (IsBorderHit(static_cast<UINT>(wParam)))
        return CMiniDockFrameWnd::WindowProc(message, wParam, lParam);
      return CMiniFrameWnd::WindowProc(message, wParam, lParam);
    case WM_NCLBUTTONUP:
      if (OnNcLButtonUpImpl(PointOf(lParam))) return 0;
      break;
    case WM_NCLBUTTONDBLCLK: {
      CRect rcWnd;
      GetWindowRect(&rcWnd);
      CExtControlBar* pBar = GetHostedBar();
      if (pBar == NULL) {
        if (m_rcCloseArea.PtInRect(CPoint(PointOf(lParam).x - rcWnd.left, PointOf(lParam).y - rcWnd.top))) return 0;
        break;  // the class library redocks
      }
      if (pBar->CanToggleDocking()) pBar->SwitchDockedFloating();
      return 0;
    }
    case WM_NCRBUTTONDOWN:
      if (OnNcRButtonDownImpl(static_cast<UINT>(wParam))) return 0;
      break;
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
      if (m_nResizingHT != 0) {
        StopResize();
        return 0;
      }
      break;
    case WM_CAPTURECHANGED:
      if (m_nResizingHT != 0 && reinterpret_cast<HWND>(lParam) != m_hWnd) StopResize();
      break;
    case WM_CANCELMODE: {
      const LRESULT lResult = CMiniDockFrameWnd::WindowProc(message, wParam, lParam);
      CExtPopupMenuWnd::CancelMenuTracking();
      CWnd::CancelToolTips();
      StopResize();
      return lResult;
    }
    case WM_WINDOWPOSCHANGING: {
      const LRESULT lResult = CMiniDockFrameWnd::WindowProc(message, wParam, lParam);
      if ((GetStyle() & kStandardFrameStyles) != 0 || (GetExStyle() & kStandardFrameExStyles) != 0) {
        ModifyStyle(kStandardFrameStyles, 0, 0);
        ModifyStyleEx(kStandardFrameExStyles, 0, 0);
      }
      return lResult;
    }
    case WM_WINDOWPOSCHANGED: {
      const LRESULT lResult = CMiniDockFrameWnd::WindowProc(message, wParam, lParam);
      OnWindowPosChangedImpl(reinterpret_cast<const WINDOWPOS*>(lParam));
      return lResult;
    }
    case WM_SIZE:
      OnSizeImpl();
      return 0;
    case WM_GETMINMAXINFO: {
      const LRESULT lResult = CMiniDockFrameWnd::WindowProc(message, wParam, lParam);
      MINMAXINFO* pInfo = reinterpret_cast<MINMAXINFO*>(lParam);
      const CRect rcWork = GetWorkArea();
      if (!rcWork.IsRectEmpty()) {
        pInfo->ptMaxTrackSize.x = std::min<LONG>(pInfo->ptMaxTrackSize.x, rcWork.Width());
        pInfo->ptMaxTrackSize.y = std::min<LONG>(pInfo->ptMaxTrackSize.y, rcWork.Height());
      }
      return lResult;
    }
    case WM_TIMER:
      OnTimerImpl(static_cast<UINT_PTR>(wParam));
      return 0;
    case WM_SYSCOLORCHANGE:
    case WM_DISPLAYCHANGE:
    case WM_SETTINGCHANGE:
    case WM_THEMECHANGED: {
      const LRESULT lResult = CMiniDockFrameWnd::WindowProc(message, wParam, lParam);
      g_PaintManager.RelaySystemChange(this, g_PaintManager.GetManager(), message, wParam, lParam);
      if (message == WM_SYSCOLORCHANGE || message == WM_DISPLAYCHANGE) {
        Invalidate(TRUE);
        return lResult;
      }
      SetWindowPos(NULL, 0, 0, 0, 0,
                   SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE |
                       SWP_NOOWNERZORDER);
      RecalcLayout();
      if (CExtControlBar* pBar = GetHostedBar()) {
        RECT rcCaption = {};
        if (g_PaintManager->CalcMiniFrameCaptionRect(rcCaption, this, pBar))
          m_rcFrameCaption = rcCaption;
        SetTimer(TIMER_LAYOUT_BUTTONS, 1, NULL);
      }
      return lResult;
    }
    default:
      break;
  }
  return CMiniDockFrameWnd::WindowProc(message, wParam, lParam);
}
