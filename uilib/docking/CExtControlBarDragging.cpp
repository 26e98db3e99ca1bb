// CExtControlBar: the drag-and-dock engine. The drop state and its
// calculation, the wait and drag loops, outline feedback and applying the
// drop through the docking operations.
#include <algorithm>
#include <cstdlib>
#include <optional>

#include "classlib/CDC.h"
#include "classlib/CDockBar.h"
#include "classlib/CFrameWnd.h"
#include "uilib/docking/CExtControlBar.h"
#include "uilib/docking/CExtDockBar.h"
#include "uilib/docking/CExtDockOuterBar.h"
#include "uilib/docking/CExtDragStepTimes.h"
#include "uilib/docking/CExtDynControlBar.h"
#include "uilib/docking/CExtDropGeometry.h"
#include "uilib/docking/CExtDynDockMarkerWnd.h"
#include "uilib/docking/CExtMiniDockFrameWnd.h"
#include "uilib/foundation/CExtModalLoop.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"

CExtControlBar::InternalDraggingState_t CExtControlBar::g_DragState;
CExtControlBar::InternalDraggingState_t CExtControlBar::g_DragStateCandidate;

namespace {
constexpr UINT kIdsDragPrompt = 30057;  // "Press the Ctrl key to prevent docking"
BYTE g_bUpdateGuard = 0;                // UpdateDrag is running
// The dragged bar was told it lost the mouse (WM_CAPTURECHANGED) since a
// drag step last made sure it held it.
bool g_bDragCaptureLost = false;
// When a drag step last asked the queue for due timers (the markers'
// clock), and the longest a step goes without asking: the platform's
// timers tick every 10 ms at the soonest.
LONGLONG g_nTimersAskedAt = -1;
const LONGLONG kTimersAskGapMs = 10;

const UINT kSideIds[4] = {AFX_IDW_DOCKBAR_TOP, AFX_IDW_DOCKBAR_BOTTOM, AFX_IDW_DOCKBAR_LEFT,
                          AFX_IDW_DOCKBAR_RIGHT};

void PumpPaint() {
  const CExtDragStepTimes::CPartClock clock(CExtDragStepTimes::PART_PAINT);
  CExtPaintManager::PumpPaintMessagesAll(true, true, true);
}

// After a fixed-size bar changed rows in dock bar D: D is asked for its
// thickness in a layout query first; when that stays, D only re-arranges its
// own bars and the frame is not laid out again.
void RequestDockBarLayout(CDockBar* D, CFrameWnd* pFrame, bool bHorz) {
  D->Invalidate(TRUE);
  if (!D->IsWindowVisible()) {
    if (pFrame != NULL) pFrame->RecalcLayout(TRUE);
    PumpPaint();
    return;
  }
  const BOOL bOldQuery = D->m_bLayoutQuery;
  const CRect rcOldLayout = D->m_rectLayout;
  CRect rcWnd;
  D->GetWindowRect(&rcWnd);
  D->m_rectLayout = CRect(CPoint(0, 0), rcWnd.Size());
  D->m_bLayoutQuery = TRUE;
  const CSize size = D->CalcFixedLayout(FALSE, bHorz ? TRUE : FALSE);
  const bool bSameThickness = (bHorz ? size.cy : size.cx) == (bHorz ? rcWnd.Height() : rcWnd.Width());
  if (bSameThickness) {
    D->m_bLayoutQuery = FALSE;
    D->CalcFixedLayout(FALSE, bHorz ? TRUE : FALSE);
  }
  D->m_bLayoutQuery = bOldQuery;
  D->m_rectLayout = rcOldLayout;
  if (!bSameThickness && pFrame != NULL) pFrame->RecalcLayout(TRUE);
  PumpPaint();
}

// The frame's client area left by its bars, on the screen. An outline drag
// moves nothing until the drop, so the layout query (which asks every bar)
// runs once per drag and frame position; a live drag asks every time.
struct ClientAreaMeasure {
  HWND hWndFrame = NULL;
  CRect rcFrame;
  CRect rcClient;
} g_ClientAreaMeasure;

CRect ClientAreaLeftByBars(CFrameWnd* pFrame, bool bLive) {
  CRect rcFrame;
  pFrame->GetWindowRect(&rcFrame);
  ClientAreaMeasure& m = g_ClientAreaMeasure;
  if (!bLive && m.hWndFrame == pFrame->m_hWnd && m.rcFrame == rcFrame) return m.rcClient;
  CRect rcClient(0, 0, 0, 0);
  CExtControlBar::ArrangeChildBars(pFrame, 0, 0xFFFF, AFX_IDW_PANE_FIRST, CWnd::reposQuery,
                                   &rcClient, NULL, true);
  pFrame->ClientToScreen(&rcClient);
  m.hWndFrame = bLive ? NULL : pFrame->m_hWnd;
  m.rcFrame = rcFrame;
  m.rcClient = rcClient;
  return rcClient;
}

void ForgetClientAreaMeasure() { g_ClientAreaMeasure.hWndFrame = NULL; }

// Drops the previews of both marker sets and repaints.
void UnhoverBothMarkerSets() {
  CExtDynDockMarkerWnd::UnhoverMarkers(CExtDynDockMarkerWnd::g_arrFrameMarkers, NULL, false);
  CExtDynDockMarkerWnd::UnhoverMarkers(CExtDynDockMarkerWnd::g_arrBarMarkers, NULL, false);
  PumpPaint();
}

bool IsCtrlHeld() { return (::GetKeyState(VK_CONTROL) & 0x8000) != 0; }

CRect WindowRectOf(const CWnd* pWnd) {
  CRect rc(0, 0, 0, 0);
  if (pWnd != NULL && pWnd->GetSafeHwnd() != NULL) pWnd->GetWindowRect(&rc);
  return rc;
}

int SmallerSide(const CRect& rc) { return std::min(rc.Width(), rc.Height()); }

// The dock bar of a frame side's ring (0: the outer one), made on demand.
CExtDockBar* SideDockBar(CFrameWnd* pFrame, UINT nSide, UINT nRing, bool bCreate) {
  CControlBar* pOuter = pFrame != NULL ? pFrame->GetControlBar(nSide) : NULL;
  if (pOuter == NULL || !pOuter->IsKindOf(RUNTIME_CLASS(CExtDockBar))) return NULL;
  CExtDockBar* pDockBar = static_cast<CExtDockBar*>(pOuter);
  if (nRing == 0) return pDockBar;
  if (!bCreate) return CExtDockBar::FindRingDockBar(pFrame, static_cast<int>(nRing), nSide, false);
  return pDockBar->GetRingDockBar(static_cast<int>(nRing));
}

// The rectangles and answers of a target bar T for dragged bar B; R is
// T's window (a floating T: its floating frame's).
DropGeometry::Target MakeDropTarget(CExtControlBar* B, CExtControlBar* T, const CRect& R) {
  DropGeometry::Target t;
  t.rcTarget = R;
  t.rcDockBar = WindowRectOf(T->m_pDockBar);
  t.sizeMin = CSize(std::max(B->GetMinWidth(), 8), std::max(B->GetMinHeight(), 8));
  t.sizeTargetMin = CSize(T->GetMinWidth(), T->GetMinHeight());
  t.bMutualTabbing = B->CanTabWith(T) && T->CanTabWith(B);
  if (T->IsKindOf(RUNTIME_CLASS(CExtDynTabControlBar))) {
    CExtDynTabWnd* pStrip = static_cast<CExtDynTabControlBar*>(T)->GetTabStrip();
    if (pStrip->GetSafeHwnd() != NULL && pStrip->IsWindowVisible()) {
      t.bTabbed = true;
      t.rcTabStrip = WindowRectOf(pStrip);
    }
  }
  t.bCanDockBeside = B->CanDockBeside(T) && T->CanDockBeside(B);
  return t;
}
}  // namespace

// The drop state -------------------------------------------------------------------------

CExtControlBar::InternalDraggingState_t::InternalDraggingState_t(CExtControlBar* pBar)
    : m_nFlags(0x01), m_nCode(0), m_nCursorHint(0), m_nRing(0), m_rcArea(0, 0, 0, 0),
      m_pBar(pBar), m_pTarget(NULL), m_nTabIndex(0) {}

CExtControlBar::InternalDraggingState_t::InternalDraggingState_t(
    const InternalDraggingState_t& other)
    : CObject() {
  m_nFlags = other.m_nFlags;
  m_nCode = other.m_nCode;
  m_nCursorHint = other.m_nCursorHint;
  m_nRing = other.m_nRing;
  m_rcArea = other.m_rcArea;
  m_pBar = other.m_pBar;
  m_pTarget = other.m_pTarget;
  m_nTabIndex = other.m_nTabIndex;
}

CExtControlBar::InternalDraggingState_t& CExtControlBar::InternalDraggingState_t::operator=(
    const InternalDraggingState_t& other) {
  Assign(other);
  return *this;
}

CExtControlBar::InternalDraggingState_t::~InternalDraggingState_t() {}

bool CExtControlBar::InternalDraggingState_t::IsEqual(const InternalDraggingState_t& other) const {
  return IsEmpty() == other.IsEmpty() && m_nCode == other.m_nCode && m_nRing == other.m_nRing &&
         m_rcArea == other.m_rcArea && m_pBar == other.m_pBar && m_pTarget == other.m_pTarget &&
         m_nTabIndex == other.m_nTabIndex;
}

namespace {
CExtDynTabControlBar* TabbedTarget(CWnd* pWnd) {
  return pWnd != NULL && pWnd->GetSafeHwnd() != NULL &&
                 pWnd->IsKindOf(RUNTIME_CLASS(CExtDynTabControlBar))
             ? static_cast<CExtDynTabControlBar*>(pWnd)
             : NULL;
}
}  // namespace

void CExtControlBar::InternalDraggingState_t::Assign(const InternalDraggingState_t& other) {
  if (this == &other) return;
  if (m_pTarget != other.m_pTarget)
    if (CExtDynTabControlBar* pOld = TabbedTarget(m_pTarget)) pOld->RemoveTemporaryTabs(true);
  m_nFlags = other.m_nFlags;
  m_nCode = other.m_nCode;
  m_nCursorHint = other.m_nCursorHint;
  m_nRing = other.m_nRing;
  m_rcArea = other.m_rcArea;
  m_pBar = other.m_pBar;
  m_pTarget = other.m_pTarget;
  m_nTabIndex = other.m_nTabIndex;
}

CWnd* CExtControlBar::InternalDraggingState_t::SetTarget(CWnd* pWnd, bool bKeepPreview) {
  CWnd* pOld = m_pTarget;
  if (pOld != pWnd && !bKeepPreview)
    if (CExtDynTabControlBar* pOldTabbed = TabbedTarget(pOld)) pOldTabbed->RemoveTemporaryTabs(true);
  m_pTarget = pWnd;
  m_nTabIndex = 0;
  return pOld;
}

void CExtControlBar::InternalDraggingState_t::SetTabIndexFromPoint(int x, int y) {
  m_nTabIndex = -1;
  CExtDynTabControlBar* pContainer = TabbedTarget(m_pTarget);
  if (pContainer == NULL || pContainer->GetTabStrip()->GetSafeHwnd() == NULL) return;
  CPoint pt(x, y);
  pContainer->GetTabStrip()->ScreenToClient(&pt);
  const INT nHit = pContainer->GetTabStrip()->HitTest(pt);
  m_nTabIndex = nHit >= 0 ? nHit : -1;
}

int CExtControlBar::InternalDraggingState_t::GetTabInsertIndex() const {
  return m_nCode == 29 || m_nCode == 30 ? m_nTabIndex : -1;
}

// Drop calculation ---------------------------------------------------------------------------

void CExtControlBar::InternalDraggingState_t::CalcDropTarget(int x, int y, bool bNoDocking) {
  CExtControlBar* B = m_pBar;
  if (B == NULL || B->GetSafeHwnd() == NULL) return;
  if (B->IsFixedSizeLayout()) {
    CalcFixedBarDropTarget(x, y, bNoDocking);
    return;
  }
  const CPoint pt(x, y);
  const int nStyle = ResolveDockingStyle();
  const bool bLive = B->IsLiveDragEnabled();
  CFrameWnd* pFrame = B->GetDockSiteFrame();
  if (bLive && B->m_pDockBar != NULL && B->IsSideDocked() && nStyle != 1 &&
      WindowRectOf(B->m_pDockBar).PtInRect(pt))
    return;
  m_rcArea.SetRectEmpty();
  m_nCode = 0;
  m_nRing = 0;
  // The preview tabs stay until the target really changes (Assign,
  // SetTarget further down).
  m_pTarget = NULL;
  if (nStyle == 1 && !bNoDocking && B->IsInFloatingFrame() &&
      CExtDynDockMarkerWnd::CalcMarkerDrop(*this, x, y, bNoDocking))
    return;
  if (nStyle != 1 && !bNoDocking && B->IsInFloatingFrame() &&
      (!bLive || B->IsKindOf(RUNTIME_CLASS(CExtDynControlBar)))) {
    CFrameWnd* pOwnFrame = B->GetParentFrame();
    if (pOwnFrame != NULL && pOwnFrame->IsKindOf(RUNTIME_CLASS(CMiniFrameWnd)) &&
        WindowRectOf(pOwnFrame).PtInRect(pt))
      bNoDocking = true;
  }
  // Ctrl is read once: each look at the key state asks the window server.
  const bool bCtrlHeld = !bNoDocking && IsCtrlHeld();
  if (!bNoDocking && !bCtrlHeld && pFrame != NULL && B->UsesDockMarkers() &&
      (B->m_dwDockStyle & CBRS_ALIGN_ANY) != 0) {
    // Over another floating bar.
    CArray<CExtControlBar*, CExtControlBar*> arrBars;
    CollectFrameBars(nStyle == 1 ? B : NULL, pFrame, arrBars,
                     COLLECT_POINT_FIRST | COLLECT_WINDOW_VISIBLE | COLLECT_VISIBLE |
                         COLLECT_FLOATING | COLLECT_NOT_MINIMIZED,
                     pt);
    CExtControlBar* T = arrBars.GetSize() > 0 ? arrBars[0] : NULL;
    if (T == B) T = NULL;
    if (T != NULL && T->GetParentFrame() != NULL) {
      const DropGeometry::Target t = MakeDropTarget(B, T, WindowRectOf(T->GetParentFrame()));
      const DropGeometry::Zone zone = DropGeometry::FloatingTargetZone(t, pt, bNoDocking);
      if (zone.nCode != 0) {
        SetTarget(T, true);
        m_nCode = zone.nCode;
        m_rcArea = zone.rcArea;
        if (m_nCode == 29) SetTabIndexFromPoint(x, y);
        if (nStyle == 1 && m_nCode != 28 && m_nCode != 29 && m_nCode != 30) m_nCode = 0;
        if (m_nCode != 0) {
          SetEmpty(false);
          return;
        }
      }
    }
  }
  if (!bNoDocking && !bCtrlHeld && pFrame != NULL) {
    const DWORD dwAllowed = B->m_dwDockStyle & CBRS_ALIGN_ANY;
    const int h = B->m_sizeDockedH.cy, w = B->m_sizeDockedV.cx;
    // The frame's outer edge, inside its four outer dock bars.
    CControlBar* pOuter[4];
    bool bAllOuter = true;
    for (int i = 0; i < 4; ++i) {
      pOuter[i] = pFrame->GetControlBar(kSideIds[i]);
      bAllOuter = bAllOuter && pOuter[i] != NULL;
    }
    // In marker style the frame and client edges dock only through markers.
    if (bAllOuter && nStyle != 1) {
      const CRect rcInner(WindowRectOf(pOuter[2]).right, WindowRectOf(pOuter[0]).bottom,
                          WindowRectOf(pOuter[3]).left, WindowRectOf(pOuter[1]).top);
      const DropGeometry::Zone zone = DropGeometry::FrameEdgeZone(rcInner, dwAllowed, h, w, pt);
      if (zone.nCode != 0) {
        m_nCode = zone.nCode;
        m_rcArea = zone.rcArea;
        m_nRing = 1;
        SetEmpty(false);
        return;
      }
    }
    // The client area left by the bars.
    CRect rcFrame = WindowRectOf(pFrame);
    rcFrame.InflateRect(32, 32);
    if (nStyle != 1 && rcFrame.PtInRect(pt)) {
      const CRect rcClient = ClientAreaLeftByBars(pFrame, bLive);
      if (!rcClient.IsRectEmpty() && rcClient.PtInRect(pt)) {
        if (bLive && B->IsSideDocked()) {
          for (int i = 0; i < 4; ++i) {
            if (pOuter[i] != NULL && pOuter[i] == B->m_pDockBar &&
                WindowRectOf(pOuter[i]).PtInRect(pt)) {
              m_nCode = 13;
              SetEmpty(false);
              return;
            }
          }
        }
        const DropGeometry::Zone zone = DropGeometry::ClientEdgeZone(rcClient, dwAllowed, h, w, pt);
        if (zone.nCode != 0) {
          const UINT nSide = kSideIds[zone.nCode - 5];
          CExtDockBar* pInnermost = SideDockBar(pFrame, nSide, 0, false);
          while (pInnermost != NULL && pInnermost->GetInnerNeighbour() != NULL)
            pInnermost = pInnermost->GetInnerNeighbour();
          const int n = pInnermost != NULL ? pInnermost->GetRing() : 0;
          const int nBarRing = B->m_pDockBar != NULL && B->m_pDockBar->IsKindOf(RUNTIME_CLASS(CExtDockBar))
                                   ? static_cast<CExtDockBar*>(B->m_pDockBar)->GetRing()
                                   : 0;
          const bool bHorzSide = nSide == AFX_IDW_DOCKBAR_TOP || nSide == AFX_IDW_DOCKBAR_BOTTOM;
          bool bPerpendicularEmpty = true;
          const UINT nPerpendicular[2] = {bHorzSide ? UINT(AFX_IDW_DOCKBAR_LEFT) : UINT(AFX_IDW_DOCKBAR_TOP),
                                          bHorzSide ? UINT(AFX_IDW_DOCKBAR_RIGHT) : UINT(AFX_IDW_DOCKBAR_BOTTOM)};
          for (UINT nPerp : nPerpendicular) {
            CExtDockBar* pPerp = CExtDockBar::FindRingDockBar(pFrame, n, nPerp, false);
            if (pPerp != NULL && pPerp->GetDockedCount() != 0) bPerpendicularEmpty = false;
          }
          m_nCode = zone.nCode;
          m_rcArea = zone.rcArea;
          m_nRing = static_cast<UINT>(DropGeometry::ClientEdgeRing(n, nBarRing, bPerpendicularEmpty));
          SetEmpty(false);
          return;
        }
      }
    }
    // Over a docked bar: its halves and its caption band or tabs.
    CArray<CExtControlBar*, CExtControlBar*> arrBars;
    CollectFrameBars(nStyle == 1 ? B : NULL, pFrame, arrBars,
                     COLLECT_POINT_FIRST | COLLECT_WINDOW_VISIBLE | COLLECT_VISIBLE |
                         COLLECT_DOCKED_TOP | COLLECT_DOCKED_BOTTOM | COLLECT_DOCKED_LEFT |
                         COLLECT_DOCKED_RIGHT | COLLECT_NOT_MINIMIZED,
                     pt);
    CExtControlBar* T = arrBars.GetSize() > 0 ? arrBars[0] : NULL;
    if (T == B) {
      m_nCode = 13;
      SetEmpty(false);
      return;
    }
    const bool bRingOk = T != NULL &&
                         (B->UsesDockMarkers() || T->m_pDockBar == NULL ||
                          !T->m_pDockBar->IsKindOf(RUNTIME_CLASS(CExtDockBar)) ||
                          static_cast<CExtDockBar*>(T->m_pDockBar)->GetRing() <= 0);
    UINT nTargetSide = T != NULL ? T->GetDockSideId() : 0;
    if (nTargetSide < AFX_IDW_DOCKBAR_TOP || nTargetSide > AFX_IDW_DOCKBAR_BOTTOM)
      nTargetSide = AFX_IDW_DOCKBAR_TOP;
    DWORD dwSideBit = CBRS_ALIGN_TOP;
    switch (nTargetSide) {
      case AFX_IDW_DOCKBAR_BOTTOM: dwSideBit = CBRS_ALIGN_BOTTOM; break;
      case AFX_IDW_DOCKBAR_LEFT: dwSideBit = CBRS_ALIGN_LEFT; break;
      case AFX_IDW_DOCKBAR_RIGHT: dwSideBit = CBRS_ALIGN_RIGHT; break;
      default: break;
    }
    if (T != NULL && bRingOk && (dwAllowed & dwSideBit) != 0) {
      const bool bHorzSide = nTargetSide == AFX_IDW_DOCKBAR_TOP || nTargetSide == AFX_IDW_DOCKBAR_BOTTOM;
      const DropGeometry::Target t = MakeDropTarget(B, T, WindowRectOf(T));
      const DropGeometry::Zone zone =
          DropGeometry::DockedTargetZone(t, bHorzSide, bLive, g_bTabsOnTopDefault != 0, pt);
      if (zone.nCode != 0) {
        SetTarget(T, true);
        m_nCode = zone.nCode;
        m_rcArea = zone.rcArea;
        if (m_nCode == 29) SetTabIndexFromPoint(x, y);
        if (nStyle == 1 && m_nCode != 28 && m_nCode != 29 && m_nCode != 30) m_nCode = 0;
        if (m_nCode != 0) {
          SetEmpty(false);
          return;
        }
      }
    }
  }
  // Floating.
  SetTarget(NULL, false);
  m_nTabIndex = 0;
  const CPoint ptOffset = B->GetDragOffset(0);
  if (B->IsInFloatingFrame() && B->GetParentFrame() != NULL) {
    const int c = SmallerSide(B->GetCaptionRect());
    CRect rc = WindowRectOf(B->GetParentFrame());
    rc.OffsetRect(x - ptOffset.x - c - rc.left, y - ptOffset.y - c / 2 - rc.top);
    m_rcArea = rc;
  } else {
    m_rcArea.SetRect(x, y, x + B->m_sizeFloated.cx, y + B->m_sizeFloated.cy);
    m_rcArea.OffsetRect(-ptOffset.x, -ptOffset.y);
  }
  m_nCode = 0;
  SetEmpty(false);
}

void CExtControlBar::InternalDraggingState_t::CalcFixedBarDropTarget(int x, int y,
                                                                     bool bNoDocking) {
  CExtControlBar* B = m_pBar;
  m_rcArea.SetRectEmpty();
  if (B == NULL) return;
  CFrameWnd* pFrame = B->GetDockSiteFrame();
  if (bNoDocking || IsCtrlHeld() || pFrame == NULL) {
    FloatFixedBarAt(x, y);
    return;
  }
  CRect F = WindowRectOf(pFrame);
  F.InflateRect(2 * ::GetSystemMetrics(SM_CXBORDER), 2 * ::GetSystemMetrics(SM_CYBORDER));
  const CPoint pt(x, y);
  if (!F.PtInRect(pt)) {
    FloatFixedBarAt(x, y);
    return;
  }
  CDockBar* pDockBars[4];
  CRect rcBases[4];
  for (int i = 0; i < 4; ++i) {
    CControlBar* p = pFrame->GetControlBar(kSideIds[i]);
    pDockBars[i] = p != NULL && p->IsDockBar() ? static_cast<CDockBar*>(p) : NULL;
    if (pDockBars[i] != NULL && pDockBars[i]->IsWindowVisible()) {
      rcBases[i] = WindowRectOf(pDockBars[i]);
    } else {
      switch (i) {
        case 0: rcBases[i].SetRect(F.left, F.top, F.right, F.top); break;
        case 1: rcBases[i].SetRect(F.left, F.bottom, F.right, F.bottom); break;
        case 2: rcBases[i].SetRect(F.left, F.top, F.left, F.bottom); break;
        default: rcBases[i].SetRect(F.right, F.top, F.right, F.bottom); break;
      }
    }
  }
  const unsigned nHits = DropGeometry::FixedBarZoneHits(F, rcBases, pt);
  // B's own dock bar first, then the visible ones, then the hidden ones.
  for (int i = 0; i < 4; ++i) {
    if ((nHits & (1u << i)) != 0 && pDockBars[i] != NULL && pDockBars[i] == B->m_pDockBar &&
        DockFixedBarAt(x, y, pDockBars[i]))
      return;
  }
  for (int nPass = 0; nPass < 2; ++nPass) {
    for (int i = 0; i < 4; ++i) {
      if ((nHits & (1u << i)) == 0 || pDockBars[i] == NULL || pDockBars[i] == B->m_pDockBar ||
          (pDockBars[i]->IsWindowVisible() != FALSE) != (nPass == 0))
        continue;
      if (DockFixedBarAt(x, y, pDockBars[i])) return;
    }
  }
  FloatFixedBarAt(x, y);
}

bool CExtControlBar::InternalDraggingState_t::DockFixedBarAt(int x, int y, CDockBar* D) {
  CExtControlBar* B = m_pBar;
  g_DragState.m_nCursorHint = 0;
  if (B == NULL || D == NULL || (D->m_dwStyle & B->m_dwDockStyle & CBRS_ALIGN_ANY) == 0)
    return false;
  const UINT nID = static_cast<UINT>(::GetDlgCtrlID(D->m_hWnd));
  const bool bHorz = nID == AFX_IDW_DOCKBAR_TOP || nID == AFX_IDW_DOCKBAR_BOTTOM;
  const CPoint ptOffset = B->GetDragOffset(bHorz ? 1 : 2);
  CFrameWnd* pFrame = B->GetDockSiteFrame();
  if (B->m_pDockBar == D) {
    if (!D->IsKindOf(RUNTIME_CLASS(CExtDockBar))) return false;
    CExtDockBar* pDock = static_cast<CExtDockBar*>(D);
    // The bars of B's row and their bounding rectangle.
    const int nPos = D->FindBar(B);
    int nFirst = nPos, nEnd = nPos;
    while (nFirst > 0 && D->m_arrBars[nFirst - 1] != NULL) --nFirst;
    while (nEnd < D->m_arrBars.GetSize() && D->m_arrBars[nEnd] != NULL) ++nEnd;
    CArray<CControlBar*, CControlBar*> arrRow;
    CRect rcRow(0, 0, 0, 0);
    for (int i = nFirst; i < nEnd; ++i) {
      CControlBar* p = D->GetDockedControlBar(i);
      if (p == NULL || !p->IsVisible()) continue;
      arrRow.Add(p);
      const CRect rcBar = WindowRectOf(p);
      rcRow.UnionRect(&rcRow, &rcBar);
    }
    const bool bRightOrBottom = nID == AFX_IDW_DOCKBAR_RIGHT || nID == AFX_IDW_DOCKBAR_BOTTOM;
    const int nMove = DropGeometry::FixedBarRowMove(rcRow, bHorz, bRightOrBottom, CPoint(x, y));
    // The pointer's place along a row, from B's position in D.
    CPoint ptClient(x - ptOffset.x, y - ptOffset.y);
    D->ScreenToClient(&ptClient);
    CRect rcBar = WindowRectOf(B);
    D->ScreenToClient(&rcBar);
    const int nDelta = bHorz ? ptClient.x - rcBar.left : ptClient.y - rcBar.top;
    if (nMove != 0) {
      CControlBar* pNeighbour = NULL;
      for (INT_PTR i = 0; i < arrRow.GetSize() && pNeighbour == NULL; ++i)
        if (arrRow[i] != B) pNeighbour = arrRow[i];
      if (pNeighbour != NULL) {
        B->ResetOuterDockPlacement();
        pDock->DockInNewRowBeside(pNeighbour, B, nMove < 0);
        B->SaveOuterDockPlacement();
        RequestDockBarLayout(D, pFrame, bHorz);
        return true;
      }
      // Alone in its row: into the adjacent row, or the rows change places.
      CArray<CControlBar*, CControlBar*> arrAdjacent;
      CRect rcAdjacent;
      bool bAdjacentFull = false, bOwnFull = false;
      B->CollectAdjacentRowBars(nMove > 0, arrAdjacent, &rcAdjacent, NULL, NULL, &bAdjacentFull);
      {
        CArray<CControlBar*, CControlBar*> arrOwn;
        B->CollectRowBars(arrOwn, NULL, NULL, NULL, &bOwnFull);
      }
      CRect rcClientD;
      D->GetClientRect(&rcClientD);
      const int nClientLength = bHorz ? rcClientD.Width() : rcClientD.Height();
      if (bAdjacentFull && !bOwnFull && arrAdjacent.GetSize() > 0) {
        const CSize sizeMinB = B->GetMinSize();
        int nSum = bHorz ? sizeMinB.cx : sizeMinB.cy;
        for (INT_PTR i = 0; i < arrAdjacent.GetSize(); ++i) {
          CControlBar* p = arrAdjacent[i];
          CExtControlBar* pExt = p->IsKindOf(RUNTIME_CLASS(CExtControlBar))
                                     ? static_cast<CExtControlBar*>(p)
                                     : NULL;
          if (pExt != NULL && pExt->IsFixedSizeBar() && !pExt->FillsWholeRow()) {
            const CSize sizeMin = pExt->GetMinSize();
            nSum += bHorz ? sizeMin.cx : sizeMin.cy;
          } else {
            const CRect rc = WindowRectOf(p);
            nSum += bHorz ? rc.Width() : rc.Height();
          }
        }
        if (nSum < nClientLength) bAdjacentFull = false;
      }
      auto SwapRows = [&]() -> bool {
        if (arrAdjacent.GetSize() == 0) return false;
        // A is moved toward B's row by B's row thickness; the pointer must
        // lie outside it.
        CRect rcA = rcAdjacent;
        const int nThick = bHorz ? rcRow.Height() : rcRow.Width();
        const int nToward = nMove > 0 ? -nThick : nThick;
        if (bHorz)
          rcA.OffsetRect(0, nToward);
        else
          rcA.OffsetRect(nToward, 0);
        if (rcA.PtInRect(CPoint(x, y))) return false;
        CExtControlBar::SwapRowWithAdjacent(B, arrAdjacent[0]);
        RequestDockBarLayout(D, pFrame, bHorz);
        return true;
      };
      if (B->IsCustomizeModeActive() || bOwnFull || bAdjacentFull) {
        SwapRows();
        return true;
      }
      if (arrAdjacent.GetSize() > 0) {
        if (pDock->MoveBarInRow(B, arrAdjacent, nDelta)) {
          B->SaveOuterDockPlacement();
          RequestDockBarLayout(D, pFrame, bHorz);
          return true;
        }
        B->ResetOuterDockPlacement();
        SwapRows();
      }
      return true;
    }
    // Shift along the row by the pointer's displacement.
    const CRect rcBefore = WindowRectOf(B);
    if (nDelta != 0 && D->IsKindOf(RUNTIME_CLASS(CExtDockOuterBar))) {
      CExtDockOuterBar* pOuter = static_cast<CExtDockOuterBar*>(D);
      pOuter->PrepareSlideRecord(B);
      bool bChanged = false;
      pOuter->SlideBarInRow(B, nDelta, &bChanged);
      if (WindowRectOf(B) != rcBefore) g_DragState.m_nCursorHint = bHorz ? 1 : 2;
    } else {
      CArray<CControlBar*, CControlBar*> arrOthers;
      for (INT_PTR i = 0; i < arrRow.GetSize(); ++i)
        if (arrRow[i] != B) arrOthers.Add(arrRow[i]);
      if (nDelta != 0 && pDock->MoveBarInRow(B, arrOthers, nDelta))
        g_DragState.m_nCursorHint = bHorz ? 1 : 2;
    }
    PumpPaint();
    return true;
  }
  const CSize size = B->CalcFixedLayout(FALSE, bHorz ? TRUE : FALSE);
  const CRect rcArea(CPoint(x - ptOffset.x, y - ptOffset.y), size);
  B->ResetOuterDockPlacement();
  if (D->IsKindOf(RUNTIME_CLASS(CExtDockBar)))
    static_cast<CExtDockBar*>(D)->DockControlBarAt(B, &rcArea);
  else
    D->DockControlBar(B, &rcArea);
  if (B->IsCustomizeModeActive() && !B->IsSoleBarInRow(false, false)) B->TakeWholeRow();
  B->SaveOuterDockPlacement();
  if (pFrame != NULL) pFrame->RecalcLayout(TRUE);
  return true;
}

void CExtControlBar::InternalDraggingState_t::FloatFixedBarAt(int x, int y) {
  CExtControlBar* B = m_pBar;
  g_DragState.m_nCursorHint = 0;
  if (B == NULL || B->GetSafeHwnd() == NULL) return;
  const int c = SmallerSide(B->GetCaptionRect());
  const CPoint ptOffset = B->GetDragOffset(0);
  if (B->IsInFloatingFrame() && B->GetParentFrame() != NULL) {
    CFrameWnd* pFloat = B->GetParentFrame();
    const CRect rc = WindowRectOf(pFloat);
    const CPoint ptNew(x - c - ptOffset.x, y - c / 2 - ptOffset.y);
    pFloat->MoveWindow(ptNew.x, ptNew.y, rc.Width(), rc.Height(), TRUE);
    if (!B->IsCustomizeModeActive())
      pFloat->SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    pFloat->DelayRecalcLayout();
    B->m_ptFloatPos = ptNew;
    if (B->m_pDockContext != NULL) B->m_pDockContext->m_ptMRUFloatPos = ptNew;
  } else {
    const CPoint ptFloat(x - c, y - c / 2);
    if (::GetCapture() != B->m_hWnd) B->CExtMouseCaptureSink::SetCapture(B->m_hWnd);
    B->FloatAt(ptFloat.x, ptFloat.y, CBRS_ALIGN_TOP);
    if (B->m_pDockContext != NULL) B->m_pDockContext->m_ptMRUFloatPos = ptFloat;
  }
  if (::IsWindow(B->m_hWnd) && ::GetCapture() != B->m_hWnd)
    B->CExtMouseCaptureSink::SetCapture(B->m_hWnd);
}

// Feedback ---------------------------------------------------------------------------------

void CExtControlBar::InternalDraggingState_t::DrawTrackedArea(bool bErase) {
  CExtControlBar* B = m_pBar;
  if (B == NULL || B->GetSafeHwnd() == NULL || m_nCode == 13 || B->IsFixedSizeBar()) return;
  const int nStyle = ResolveDockingStyle();
  const bool bLive = B->IsLiveDragEnabled();
  if (!((bLive && nStyle == 1) || (!bLive && !m_rcArea.IsRectEmpty()))) return;
  if (m_nCode >= 28 && m_nCode <= 30) {
    if (CExtDynTabControlBar* pContainer = TabbedTarget(m_pTarget)) {
      if (nStyle == 1 && B->IsInFloatingFrame() && B->GetParentFrame() != NULL)
        B->GetParentFrame()->ShowWindow(SW_HIDE);
      if (m_nCode != 28) pContainer->RemoveTemporaryTabs(false);
      pContainer->InsertTemporaryBar(B, m_nCode == 28 ? -1 : m_nTabIndex, true);
    }
  }
  if (nStyle == 1) {
    // The markers give the feedback; a floating bar shows again after a tab
    // preview hid it.
    CFrameWnd* pFloat = B->IsInFloatingFrame() ? B->GetParentFrame() : NULL;
    if (!(m_nCode >= 28 && m_nCode <= 30) && pFloat != NULL && !pFloat->IsWindowVisible())
      pFloat->ShowWindow(SW_SHOWNOACTIVATE);
    return;
  }
  CRect A = m_rcArea;
  CFrameWnd* pSite = B->GetDockSiteFrame();
  HWND hWndDraw = ::GetDesktopWindow();
  if (m_pTarget != NULL && m_pTarget->GetSafeHwnd() != NULL) {
    CControlBar* pTargetBar = m_pTarget->IsKindOf(RUNTIME_CLASS(CControlBar))
                                  ? static_cast<CControlBar*>(m_pTarget)
                                  : NULL;
    const CRect rcDock = pTargetBar != NULL ? WindowRectOf(pTargetBar->m_pDockBar) : CRect();
    if (rcDock.IsRectEmpty() || !A.IntersectRect(&A, &rcDock)) return;
    if (m_pTarget->GetParentFrame() == pSite && pSite != NULL)
      hWndDraw = pSite->m_hWnd;
    else
      A.OffsetRect(-1, -1);
  } else if (m_nCode >= 5 && m_nCode <= 12 && pSite != NULL) {
    hWndDraw = pSite->m_hWnd;
  }
  if (A.Width() < 2 * ::GetSystemMetrics(SM_CXFRAME) + 1 ||
      A.Height() < 2 * ::GetSystemMetrics(SM_CYFRAME) + 1)
    return;
  if (hWndDraw != ::GetDesktopWindow()) {
    CRect rcWnd;
    ::GetWindowRect(hWndDraw, &rcWnd);
    A.OffsetRect(-rcWnd.left, -rcWnd.top);
  }
  HDC hDC = ::GetDCEx(hWndDraw, NULL, DCX_WINDOW | DCX_CACHE | DCX_CLIPSIBLINGS | DCX_LOCKWINDOWUPDATE);
  if (hDC == NULL) return;
  const DWORD dwLayout = ::GetLayout(hDC);
  ::SetLayout(hDC, 0);
  CDC* pDC = CDC::FromHandle(hDC);
  if (pDC->RectVisible(&A)) {
    DRAW_TRACKED_AREA_DATA data(B, pDC, m_nCode == 27 ? 3 : 2, A, bErase);
    data.Paint();
  }
  ::SetLayout(hDC, dwLayout);
  ::ReleaseDC(hWndDraw, hDC);
}

// The engine ------------------------------------------------------------------------------

int CExtControlBar::ResolveDockingStyle() {
  int nStyle = g_nDockingStyle;
  if (nStyle == -1) nStyle = g_PaintManager->GetDefaultDockingMode();
  return nStyle == 1 ? 1 : 0;
}

CExtControlBar* CExtControlBar::GetDraggedBar() {
  return g_DragState.IsEmpty() ? NULL : g_DragState.m_pBar;
}

void CExtControlBar::OnDragStarted() {
  CWnd::CancelToolTips();
  CExtPopupMenuWnd::CancelMenuTracking();
  CExtDynTabControlBar* pContainer = GetTabbedContainer();
  if (pContainer != NULL && pContainer != this)
    pContainer->GetTabStrip()->SetDraggedTabIndex(pContainer->GetBarTabIndex(this));
  CWnd* pOwner = GetOwner();
  HWND hWndTell = pOwner != NULL ? pOwner->GetSafeHwnd() : ::GetParent(m_hWnd);
  if (hWndTell != NULL) ::SendMessageA(hWndTell, WM_SETMESSAGESTRING, kIdsDragPrompt, 0);
}

void CExtControlBar::OnDragFinished(const InternalDraggingState_t& /*stateApplied*/,
                                    const InternalDraggingState_t& stateCandidate,
                                    bool bCancelled) {
  CWnd* pOwner = GetOwner();
  HWND hWndTell = pOwner != NULL ? pOwner->GetSafeHwnd() : ::GetParent(m_hWnd);
  if (hWndTell != NULL) ::SendMessageA(hWndTell, WM_SETMESSAGESTRING, AFX_IDS_IDLEMESSAGE, 0);
  if (IsFixedSizeBar()) return;
  CExtDynTabControlBar* pContainer = GetTabbedContainer();
  if (pContainer != NULL && pContainer != this) {
    pContainer->RemoveTemporaryTabs(false);
    if (bCancelled) {
      pContainer->GetTabStrip()->RestoreDraggedTab(this);
      pContainer->SelectPage(this);
    }
  }
  if (bCancelled)
    if (CExtDynTabControlBar* pTarget = TabbedTarget(stateCandidate.m_pTarget))
      pTarget->RemoveTemporaryTabs(false);
}

void CExtControlBar::TrackDragLoop(const POINT& ptScreen, const SIZE& sizeOffset,
                                   int nThresholdX, int nThresholdY) {
  CFrameWnd* pSite = GetDockSiteFrame();
  bool bValue = false;
  if (pSite != NULL && LookupDeferredRecalcFrame(pSite, bValue)) return;
  if (!IsDragAllowed() || m_hWnd == NULL) return;
  MSG msgKey;
  while (CExtModalLoop::PeekRemove(&msgKey, NULL, WM_KEYFIRST, 0x108)) {
  }
  const HWND hWndOwn = m_hWnd;
  m_nTrackingFlags |= TRACK_DRAG_LOOP;
  {
    CPoint ptClient = ptScreen;
    ScreenToClient(&ptClient);
    UpdateTrackingCursor(ptClient);
  }

  if (nThresholdX > 0 && nThresholdY > 0) {
    enum { WAITING, CLICKED, STARTED, ENDED } nOutcome = WAITING;
    const CPoint ptStart = ptScreen;
    CExtModalLoop loop;
    loop.m_hWndCapture = m_hWnd;
    loop.m_fnTracking = [hWndOwn, &nOutcome] { return ::IsWindow(hWndOwn) && nOutcome == WAITING; };
    loop.m_fnFilter = [&](const MSG& msg) {
      if (msg.message == WM_LBUTTONUP) {
        nOutcome = CLICKED;
        return CExtModalLoop::VERDICT_END_KEEP;
      }
      if (msg.message == WM_MOUSEMOVE) {
        // Where the pointer was when it moved (the cursor may already be
        // elsewhere or not yet updated).
        CPoint pt(static_cast<short>(LOWORD(msg.lParam)), static_cast<short>(HIWORD(msg.lParam)));
        if (msg.hwnd != NULL) ::ClientToScreen(msg.hwnd, &pt);
        if (std::abs(pt.x - ptStart.x) >= nThresholdX || std::abs(pt.y - ptStart.y) >= nThresholdY) {
          nOutcome = STARTED;
          return CExtModalLoop::VERDICT_END_KEEP;
        }
        return CExtModalLoop::VERDICT_REMOVE;
      }
      if (msg.message == WM_KEYDOWN && msg.wParam == VK_CONTROL) return CExtModalLoop::VERDICT_REMOVE;
      if (msg.message == WM_ACTIVATEAPP || msg.message == WM_CANCELMODE ||
          msg.message == WM_CONTEXTMENU || (msg.message >= WM_KEYFIRST && msg.message <= 0x108) ||
          (msg.message >= 0x200 && msg.message <= 0x20A)) {
        nOutcome = ENDED;
        return CExtModalLoop::VERDICT_END_KEEP;
      }
      return CExtModalLoop::VERDICT_PUMP;
    };
    loop.m_bRunIdle = g_bIdleDuringTracking != 0;
    const CExtModalLoop::Result nResult = loop.Run();
    if (!::IsWindow(hWndOwn)) return;
    if (nResult == CExtModalLoop::RESULT_QUIT || nOutcome != STARTED) {
      if (nOutcome == CLICKED) {
        // A click without a drag focuses the hosted window.
        HWND hWndFocus = ::GetWindow(m_hWnd, GW_CHILD);
        if (IsKindOf(RUNTIME_CLASS(CExtDynTabControlBar))) {
          // A tabbed container: the selected page's window.
          CExtDynTabControlBar* pTabbed = static_cast<CExtDynTabControlBar*>(this);
          CExtControlBar* pPage = pTabbed->GetPageBar(pTabbed->GetTabStrip()->GetSafeHwnd() != NULL
                                                          ? pTabbed->GetTabStrip()->GetSelectedIndex()
                                                          : -1,
                                                      true);
          hWndFocus = m_hWnd;
          if (pPage != NULL && pPage->GetSafeHwnd() != NULL) {
            hWndFocus = ::GetWindow(pPage->m_hWnd, GW_CHILD);
            if (hWndFocus == NULL) hWndFocus = pPage->m_hWnd;
          }
        }
        if (hWndFocus == NULL) hWndFocus = m_hWnd;
        if (QueryFocusChangingEnabled(this, hWndFocus)) ::SetFocus(hWndFocus);
      }
      if (::GetCapture() == m_hWnd) ::ReleaseCapture();
      m_nTrackingFlags &= ~BYTE(TRACK_DRAG_LOOP);
      return;
    }
  }

  // The drag starts.
  {
    CPoint ptClient = ptScreen;
    ScreenToClient(&ptClient);
    UpdateTrackingCursor(ptClient);
  }
  m_nTrackingFlags &= ~BYTE(TRACK_DRAG_LOOP);
  ForgetClientAreaMeasure();
  g_DragState = InternalDraggingState_t(this);
  g_DragStateCandidate = InternalDraggingState_t(this);
  g_DragStateCandidate.SetEmpty(false);
  OnDragStarted();
  m_nTrackingFlags |= TRACK_DRAG;
  g_bDragCaptureLost = false;  // the bar took the mouse before the wait
  const int c = SmallerSide(GetCaptionRect());
  const CPoint ptDefault = c > 2 ? CPoint(c, c / 2)
                                 : CPoint(::GetSystemMetrics(SM_CYSMCAPTION) / 2,
                                          ::GetSystemMetrics(SM_CYSMCAPTION) / 2);
  for (int i = 0; i < 3; ++i) {
    m_nDragData[2 * i] = ptDefault.x;
    m_nDragData[2 * i + 1] = ptDefault.y;
  }
  if (sizeOffset.cx != 0 || sizeOffset.cy != 0) {
    const int nPair = IsInFloatingFrame() ? 0 : IsHorzDocked() ? 1 : 2;
    m_nDragData[2 * nPair] = sizeOffset.cx;
    m_nDragData[2 * nPair + 1] = sizeOffset.cy;
  }
  m_nDragPos[0] = m_nDragPos[1] = -1;
  UpdateDrag(ptScreen, IsCtrlHeld());
  if (ResolveDockingStyle() == 1 && !IsFixedSizeBar() && !IsFixedSizeLayout()) {
    // The bar floats under the pointer at once; both marker sets are built
    // hidden.
    if (g_DragStateCandidate.m_nCode == 0) ApplyDragState(g_DragStateCandidate, false);
    CExtDynDockMarkerWnd::ShowFrameMarkers(pSite, false);
    CExtDynDockMarkerWnd::UpdateBarMarkers(pSite, false);
  }
  SetTimer(TIMER_DRAG, 50, NULL);

  CExtModalLoop loop;
  loop.m_hWndCapture = m_hWnd;
  loop.m_fnTracking = [this, hWndOwn] { return ::IsWindow(hWndOwn) && IsDragging(); };
  loop.m_fnFilter = [this](const MSG& msg) {
    const UINT m = msg.message;
    if (m == WM_TIMER) {
      if (msg.hwnd != m_hWnd || msg.wParam != TIMER_DRAG) return CExtModalLoop::VERDICT_PUMP;
      CPoint pt;
      if (::GetCursorPos(&pt)) {
        ScreenToClient(&pt);
        PostMessage(WM_MOUSEMOVE, 0, MAKELPARAM(pt.x, pt.y));
      }
      return CExtModalLoop::VERDICT_REMOVE;
    }
    if (m == WM_MOUSEMOVE) {
      MSG last = msg, next;
      while (CExtModalLoop::PeekRemove(&next, NULL, WM_MOUSEMOVE, WM_MOUSEMOVE)) last = next;
      CPoint pt(static_cast<short>(LOWORD(last.lParam)), static_cast<short>(HIWORD(last.lParam)));
      if (last.hwnd != m_hWnd && last.hwnd != NULL) {
        ::ClientToScreen(last.hwnd, &pt);
        ScreenToClient(&pt);
      }
      if (!DispatchMouseMove(static_cast<UINT>(last.wParam), pt)) ::DispatchMessageA(&last);
      return CExtModalLoop::VERDICT_TAKEN;
    }
    if (m >= WM_KEYFIRST && m <= 0x108) {
      if (g_bUpdateGuard != 0) return CExtModalLoop::VERDICT_PUMP;
      if ((m == WM_KEYDOWN || m == WM_KEYUP) && msg.wParam == VK_CONTROL) {
        // The key goes first (so the key state shows it), then a move at
        // the same point re-evaluates the drop.
        MSG key;
        if (CExtModalLoop::PeekRemove(&key, msg.hwnd, m, m)) {
          ::TranslateMessage(&key);
          ::DispatchMessageA(&key);
        }
        CPoint pt;
        if (::IsWindow(m_hWnd) && ::GetCursorPos(&pt)) {
          if (pt.x == m_nDragPos[0] && pt.y == m_nDragPos[1]) --m_nDragPos[0];
          ScreenToClient(&pt);
          PostMessage(WM_MOUSEMOVE, m == WM_KEYDOWN ? (MK_LBUTTON | MK_CONTROL) : 0,
                      MAKELPARAM(pt.x, pt.y));
        }
        return CExtModalLoop::VERDICT_TAKEN;
      }
      StopDrag(true);
      return CExtModalLoop::VERDICT_END;
    }
    switch (m) {
      case WM_ACTIVATEAPP:
      case WM_CANCELMODE:
      case WM_CONTEXTMENU:
      case WM_NCLBUTTONUP:
      case WM_NCRBUTTONDOWN:
      case WM_NCRBUTTONUP:
      case WM_NCMBUTTONDOWN:
      case WM_NCMBUTTONUP:
      case WM_RBUTTONDOWN:
      case WM_MBUTTONDOWN:
      case WM_MBUTTONUP:
        StopDrag(true);
        return CExtModalLoop::VERDICT_END;
      case WM_LBUTTONUP:
        return CExtModalLoop::VERDICT_PUMP;  // the bar's handler drops
      default:
        break;
    }
    if (::GetCapture() == m_hWnd) return CExtModalLoop::VERDICT_PUMP;
    StopDrag(true);
    return CExtModalLoop::VERDICT_END_KEEP;
  };
  loop.m_fnCancel = [this, hWndOwn] {
    if (::IsWindow(hWndOwn)) StopDrag(true);
  };
  loop.m_bRunIdle = g_bIdleDuringTracking != 0;
  const CExtModalLoop::Result nResult = loop.Run();
  if (!::IsWindow(hWndOwn)) return;
  if (IsDragging() && nResult != CExtModalLoop::RESULT_ENDED) StopDrag(true);
  KillTimer(TIMER_DRAG);
}

void CExtControlBar::NoteDragCaptureChanged(HWND hWndNewCapture) {
  if (IsDragging() && hWndNewCapture != m_hWnd) g_bDragCaptureLost = true;
}

void CExtControlBar::UpdateDrag(const POINT& ptScreen, bool bNoDocking) {
  if (g_bUpdateGuard != 0) return;
  if (ptScreen.x == m_nDragPos[0] && ptScreen.y == m_nDragPos[1]) return;
  m_nDragPos[0] = ptScreen.x;
  m_nDragPos[1] = ptScreen.y;
  g_bUpdateGuard = 1;
  InternalDraggingState_t& applied = g_DragState;
  InternalDraggingState_t& cand = g_DragStateCandidate;
  std::optional<CExtDynDockMarkerWnd::CDragStepScope> stepScope(std::in_place);
  {
    const CExtDragStepTimes::CPartClock clock(CExtDragStepTimes::PART_TARGET);
    cand.CalcDropTarget(ptScreen.x, ptScreen.y, bNoDocking);
  }
  const bool bMarkers = ResolveDockingStyle() == 1 && !IsFixedSizeBar() && !IsFixedSizeLayout();
  const bool bCandTabCode = cand.m_nCode >= 28 && cand.m_nCode <= 30;
  if (cand.IsEqual(applied)) {
    std::optional<CExtDragStepTimes::CPartClock> clock(CExtDragStepTimes::PART_SETS);
    if (bNoDocking) {
      CExtDynDockMarkerWnd::ShowAllMarkers(false);
    } else if (bCandTabCode) {
      if (ResolveDockingStyle() == 1) UnhoverBothMarkerSets();
      if (cand.m_nCode != 30) CExtDynDockMarkerWnd::ShowAllMarkers(false);
    } else if (bMarkers) {
      // Built shown, not hidden and then shown: a new inner set moves the
      // windows of the set before, which would fade out and in again.
      CExtDynDockMarkerWnd::UpdateBarMarkers(GetDockSiteFrame(), true, NULL, &ptScreen);
      CExtDynDockMarkerWnd::ShowAllMarkers(true);
    }
    clock.reset();
    PumpPaint();
  } else {
    const bool bLive = IsLiveDragEnabled();
    const bool bTabCode = applied.m_nCode >= 28 && applied.m_nCode <= 30;
    // Paints are pumped round the feedback so that an outline is drawn over
    // finished paints; markers draw no outline, and only tab previews (which
    // insert and remove tabs) need the pumps then.
    const bool bPumpForFeedback = !bMarkers || bTabCode || bCandTabCode;
    if (!applied.IsEmpty() &&
        !(!cand.IsEmpty() && (applied.m_nCode == 29 || applied.m_nCode == 30) &&
          applied.m_pTarget == cand.m_pTarget)) {
      if (!bTabCode && bPumpForFeedback) PumpPaint();
      {
        const CExtDragStepTimes::CPartClock clock(CExtDragStepTimes::PART_FEEDBACK);
        applied.DrawTrackedArea(true);
      }
      if (bPumpForFeedback) PumpPaint();
    }
    // Preview tabs repaint: the strips that showed or will show them and
    // the dragged bar's own (every strip of the site on each step would
    // cost a repaint per tabbed container).
    CExtDynTabControlBar* const pStrips[3] = {
        TabbedTarget(applied.m_pTarget), TabbedTarget(cand.m_pTarget),
        applied.m_pBar != NULL ? applied.m_pBar->GetTabbedContainer() : NULL};
    for (int i = 0; i < 3; ++i) {
      CExtDynTabControlBar* pTabbed = pStrips[i];
      if (pTabbed == NULL || (i > 0 && pTabbed == pStrips[0]) || (i > 1 && pTabbed == pStrips[1]))
        continue;
      if (pTabbed->IsWindowVisible() && pTabbed->GetTabStrip()->IsWindowVisible())
        pTabbed->GetTabStrip()->Invalidate();
    }
    if (!cand.IsEmpty()) {
      if (!applied.IsEmpty() && bTabCode) applied.SetTarget(NULL, false);
      if (!(cand.m_nCode >= 28 && cand.m_nCode <= 30) && bPumpForFeedback) PumpPaint();
      const CExtDragStepTimes::CPartClock clock(CExtDragStepTimes::PART_FEEDBACK);
      cand.DrawTrackedArea(false);
    }
    if (bLive && bCandTabCode) {
      // A tab preview is not applied during the drag.
      const CExtDragStepTimes::CPartClock clock(CExtDragStepTimes::PART_SETS);
      if (ResolveDockingStyle() == 1) UnhoverBothMarkerSets();
      if (cand.m_nCode != 30) CExtDynDockMarkerWnd::ShowAllMarkers(false);
    } else if (bLive) {
      if (bMarkers && cand.m_nCode != 26) {
        // Built shown unless docking is off (see above).
        const CExtDragStepTimes::CPartClock clock(CExtDragStepTimes::PART_SETS);
        CExtDynDockMarkerWnd::UpdateBarMarkers(GetDockSiteFrame(), !bNoDocking, NULL, &ptScreen);
        if (!bNoDocking) CExtDynDockMarkerWnd::ShowAllMarkers(true);
      }
      if (!applied.IsEmpty() && !applied.IsEqual(cand)) {
        const CExtDragStepTimes::CPartClock clock(CExtDragStepTimes::PART_MOVE);
        ApplyDragState(cand, false);
      }
    }
    applied.Assign(cand);
  }
  // Timers show and hide markers.
  stepScope.reset();
  // Timers keep their pace during an update.
  {
    const CExtDragStepTimes::CPartClock clock(CExtDragStepTimes::PART_TIMERS);
    const LONGLONG nNow = CExtDynDockMarkerWnd::g_pfnFadeClock();
    // Deviation: the queue is asked for due timers only while a marker's timer may be due or 10 ms after the step last asked, as each question is a round trip to the window system and steps come far more often than the timers tick; other timers then run from the drag loop's own look at the queue.
    const bool bAsk = CExtDynDockMarkerWnd::MayHaveDueTimer() || g_nTimersAskedAt < 0 ||
                      nNow - g_nTimersAskedAt >= kTimersAskGapMs || nNow < g_nTimersAskedAt;
    // One question first: most steps find no timer due, and a peek that
    // finds no message also pushes the windows' pixels to the display and
    // reads its events, which the drag loop's next look at its queue does.
    if (bAsk) {
      g_nTimersAskedAt = nNow;
      if ((HIWORD(::GetQueueStatus(QS_TIMER)) & QS_TIMER) != 0) {
        MSG msg;
        while (CExtModalLoop::PeekRemove(&msg, NULL, WM_TIMER, WM_TIMER)) ::DispatchMessageA(&msg);
      }
    }
  }
  // Deviation: the bar takes the mouse again when it was told it lost it (WM_CAPTURECHANGED) instead of asking the window system at every step; the drag loop still ends the drag on any message that finds the capture gone.
  if (g_bDragCaptureLost && ::IsWindow(m_hWnd)) {
    g_bDragCaptureLost = false;
    if (::GetCapture() != m_hWnd) CExtMouseCaptureSink::SetCapture(m_hWnd);
  }
  g_bUpdateGuard = 0;
}

bool CExtControlBar::StopDrag(bool bCancel) {
  ForgetClientAreaMeasure();
  CExtDynDockMarkerWnd::DestroyAllMarkers();
  if (!IsDragging()) return bCancel;
  m_nTrackingFlags &= ~BYTE(TRACK_DRAG);
  m_nDragPos[0] = m_nDragPos[1] = -1;
  const bool bAppliedEmpty = g_DragState.IsEmpty();
  const bool bEqual = g_DragState.IsEqual(g_DragStateCandidate);
  const int nStyle = ResolveDockingStyle();
  if (nStyle == 1) bCancel = false;  // a live marker drag drops where the bar is
  const bool bLive = IsLiveDragEnabled();
  const HWND hWndOwn = m_hWnd;
  if (!g_DragStateCandidate.IsEmpty()) {
    InternalDraggingState_t cand(g_DragStateCandidate);
    if (!(cand.m_nCode >= 28 && cand.m_nCode <= 30)) PumpPaint();
    cand.DrawTrackedArea(true);
    OnDragFinished(g_DragState, cand, bCancel);
    if (!bCancel && ::IsWindow(hWndOwn)) {
      if (!bLive || (!bAppliedEmpty && !bEqual) || nStyle == 1) ApplyDragState(cand, true);
    }
  }
  g_DragState.SetEmpty(true);
  g_DragState.m_rcArea.SetRectEmpty();
  g_DragState.m_nRing = 0;
  g_DragState.m_pTarget = NULL;
  g_DragState.m_nTabIndex = 0;
  g_DragStateCandidate.SetTarget(NULL, false);
  g_DragStateCandidate.SetEmpty(true);
  g_DragStateCandidate.m_rcArea.SetRectEmpty();
  g_DragStateCandidate.m_nCursorHint = 0;
  g_DragStateCandidate.m_nTabIndex = 0;
  if (!::IsWindow(hWndOwn)) return false;
  if (::GetCapture() == m_hWnd) ::ReleaseCapture();
  if (IsInFloatingFrame() && !bLive)
    RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
  if (bCancel) {
    if (CFrameWnd* pSite = GetDockSiteFrame()) pSite->DelayRecalcLayout();
  }
  return bCancel;
}

bool CExtControlBar::ApplyDragState(const InternalDraggingState_t& S, bool bDrop) {
  CExtDynDockMarkerWnd::UnhoverAllMarkers(NULL, false);
  PumpPaint();
  CExtControlBar* B = S.m_pBar;
  if (S.IsEmpty() || B == NULL || B->GetSafeHwnd() == NULL || B->IsFixedSizeLayout()) return false;
  CFrameWnd* pFrame = B->GetDockSiteFrame();
  CFrameWnd* pOldFloat = B->GetParentFrame();
  const HWND hWndOldFloat = pOldFloat != NULL ? pOldFloat->m_hWnd : NULL;
  const bool bHadDockBar = B->m_pDockBar != NULL;
  const int nCode = S.m_nCode;
  if (nCode == 0) {
    if (B->m_pDockBar != NULL && B->IsSideDocked() && !B->m_pDockBar->m_bFloating) {
      // The nearest resizable neighbour in the row takes over B's length.
      CControlBar* pHeir = FindRowNeighbour(B, true, true, true);
      if (pHeir == NULL) pHeir = FindRowNeighbour(B, false, true, true);
      if (pHeir != NULL && pHeir->IsKindOf(RUNTIME_CLASS(CExtControlBar))) {
        CExtControlBar* pLib = static_cast<CExtControlBar*>(pHeir);
        const CRect rcB = WindowRectOf(B);
        if (B->IsHorzDocked())
          pLib->m_sizeDockedH.cx += rcB.Width();
        else
          pLib->m_sizeDockedV.cy += rcB.Height();
      }
    }
    B->FloatAt(S.m_rcArea.left, S.m_rcArea.top, CBRS_ALIGN_TOP);
    if (B->m_pDockContext != NULL) B->m_pDockContext->m_ptMRUFloatPos = S.m_rcArea.TopLeft();
    if (!B->IsLiveDragEnabled() && pFrame != NULL) pFrame->RecalcLayout(TRUE);
    return true;
  }
  if (nCode >= 5 && nCode <= 12 && pFrame != NULL) {
    const UINT nSide = kSideIds[(nCode - 5) % 4];
    if (nSide == AFX_IDW_DOCKBAR_TOP || nSide == AFX_IDW_DOCKBAR_BOTTOM)
      B->m_sizeDockedH.cy = S.m_rcArea.Height();
    else
      B->m_sizeDockedV.cx = S.m_rcArea.Width();
    if (nCode <= 8) {
      // The inner end: a ring inside the bars of the side.
      CExtDockBar* pDockBar = SideDockBar(pFrame, nSide, std::max<UINT>(S.m_nRing, 1), true);
      if (pDockBar == NULL) return true;
      if (B->m_pDockSite != pFrame) {
        if (B->m_pDockSite != NULL) B->m_pDockSite->RemoveControlBar(B);
        B->m_pDockSite = pFrame;
        pFrame->AddControlBar(B);
      }
      pDockBar->DockIntoFirstOrLastRow(B, true);
    } else {
      // The outer end: a new ring 1 outside the side's other bars.
      B->DockIntoFrameSide(nSide, false, pFrame, false);
    }
    if (bHadDockBar) pFrame->RecalcLayout(TRUE);
    if (pOldFloat != NULL && pOldFloat != pFrame && ::IsWindow(hWndOldFloat)) {
      if (pOldFloat->IsKindOf(RUNTIME_CLASS(CExtMiniDockFrameWnd)))
        pOldFloat->RecalcLayout();
      else
        pOldFloat->DelayRecalcLayout();
    }
    if (::IsWindow(B->m_hWnd))
      B->SetWindowPos(NULL, 0, 0, 0, 0,
                      SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    return true;
  }
  if (nCode == 13) {
    if (pFrame != NULL) pFrame->DelayRecalcLayout();
    return true;
  }
  if (nCode >= 14 && nCode <= 26 && !bDrop) {
    // During the drag: the preview of the marker under the pointer, when it
    // names this drop.
    POINT pt;
    CWnd* pUnder = ::GetCursorPos(&pt) ? CWnd::FromHandlePermanent(::WindowFromPoint(pt)) : NULL;
    if (pUnder != NULL && pUnder->IsKindOf(RUNTIME_CLASS(CExtDynDockMarkerWnd))) {
      CExtDynDockMarkerWnd* pMarker = static_cast<CExtDynDockMarkerWnd*>(pUnder);
      if (pMarker->IsDropMarker() && pMarker->GetDropCode() == nCode) pMarker->SetHighlight(true);
    }
    return true;
  }
  if (nCode >= 14 && nCode <= 21) {
    B->DockIntoFrameSide(kSideIds[(nCode - 14) % 4], nCode >= 18, NULL, true);
    return true;
  }
  CExtControlBar* pTargetBar =
      S.m_pTarget != NULL && S.m_pTarget->GetSafeHwnd() != NULL &&
              S.m_pTarget->IsKindOf(RUNTIME_CLASS(CExtControlBar))
          ? static_cast<CExtControlBar*>(S.m_pTarget)
          : NULL;
  if ((nCode >= 1 && nCode <= 4) || (nCode >= 22 && nCode <= 25)) {
    // Beside the target, half each; dropped markers 22-25 are the halves.
    if (pTargetBar != NULL)
      B->DockIntoDropTarget(50, pTargetBar, kSideIds[(nCode >= 22 ? nCode - 22 : nCode - 1)], true);
    return true;
  }
  if (nCode == 26) {
    if (pTargetBar != NULL) pTargetBar->DockIntoTabbedContainer(B, 0, NULL, true);
    return true;
  }
  if (nCode >= 27 && nCode <= 30) {
    if (pTargetBar != NULL) pTargetBar->DockIntoTabbedContainer(B, S.GetTabInsertIndex(), NULL, true);
    return true;
  }
  return nCode >= 0 && nCode <= 30;
}
