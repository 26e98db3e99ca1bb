// CExtControlBar: the non-client area of a docked bar (caption band,
// resizing edge, in-row splitters), its hit codes, painting and the mouse
// in it; the caption buttons' part on the bar's side.
#include "uilib/docking/CExtControlBar.h"
#include "uilib/docking/CExtMiniDockFrameWnd.h"

#include <algorithm>
#include <vector>

#include "classlib/CDC.h"
#include "uilib/customize/CExtCustomizeSite.h"
#include "uilib/docking/CExtBarNcAreaButton.h"
#include "uilib/docking/CExtDockBar.h"
#include "uilib/docking/CExtDynAutoHideSlider.h"
#include "uilib/foundation/CExtMemoryDC.h"
#include "uilib/foundation/CExtResourceManager.h"
#include "uilib/menus/CExtMenuTrackingState.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"

namespace {
bool IsResizableLibraryBar(CControlBar* pBar) {
  return pBar != NULL && pBar->IsKindOf(RUNTIME_CLASS(CExtControlBar)) &&
         !static_cast<CExtControlBar*>(pBar)->IsFixedSizeBar();
}
}  // namespace

// The metrics query -------------------------------------------------------------------

CExtControlBar::CustomNcAreaQuery_t::CustomNcAreaQuery_t(CExtControlBar* pBar, HDC hDC)
    : m_nFlags(0), m_hDC(hDC), m_pBar(pBar) {}

bool CExtControlBar::CustomNcAreaQuery_t::Notify() {
  m_nFlags &= ~BYTE(0x01);
  if (m_pBar == NULL) return false;
  if (m_pBar->IsCustomNcAreaQueryEnabled()) {
    HWND hWndTarget = NULL;
    if (CFrameWnd* pSite = m_pBar->GetDockSiteFrame()) hWndTarget = pSite->GetSafeHwnd();
    if (hWndTarget == NULL && m_pBar->m_hWnd != NULL) {
      hWndTarget = ::GetWindow(m_pBar->m_hWnd, GW_OWNER);
      if (hWndTarget == NULL) hWndTarget = ::GetParent(m_pBar->m_hWnd);
    }
    if (hWndTarget != NULL)
      ::SendMessageA(hWndTarget, g_nMsgCustomNcAreaQuery, reinterpret_cast<WPARAM>(this), 0);
  }
  if ((m_nFlags & 0x01) != 0) return true;
  CExtPaintManager* pPM = g_PaintManager.GetManager();
  int nW = pPM->GetControlBarMinWidthHorz(m_pBar);
  int nH = pPM->GetControlBarMinHeightHorz(m_pBar);
  if (nW < 0) nW = std::min(::GetSystemMetrics(SM_CXFRAME), 4);
  if (nH < 0) nH = std::min(::GetSystemMetrics(SM_CYFRAME), 4);
  m_pBar->SetResizerWidth(nW);
  m_pBar->SetResizerHeight(nH);
  if ((m_pBar->m_dwStyle & CBRS_GRIPPER) != 0 && !m_pBar->IsFixedSizeBar()) {
    int nSide = pPM->GetControlBarMinWidthVert(m_pBar);
    int nTop = pPM->GetControlBarMinHeightVert(m_pBar);
    if (nSide < 0) nSide = ::GetSystemMetrics(SM_CYSMCAPTION) + 1;
    if (nTop < 0) nTop = ::GetSystemMetrics(SM_CYSMCAPTION) + 1;
    m_pBar->SetSideCaptionWidth(nSide);
    m_pBar->SetTopCaptionHeight(nTop);
  }
  return false;
}

// Edges and rows ----------------------------------------------------------------------

void CExtControlBar::QueryResizerEdges(bool* pbLeft, bool* pbTop, bool* pbRight,
                                       bool* pbBottom) {
  bool bLeft = true, bTop = true, bRight = true, bBottom = true;
  auto Out = [&]() {
    if (pbLeft != NULL) *pbLeft = bLeft;
    if (pbTop != NULL) *pbTop = bTop;
    if (pbRight != NULL) *pbRight = bRight;
    if (pbBottom != NULL) *pbBottom = bBottom;
  };
  if (IsFixedSizeBar()) return Out();
  if (m_pDockBar == NULL || !m_pDockBar->IsKindOf(RUNTIME_CLASS(CExtDockBar)) ||
      m_pDockBar->IsKindOf(RUNTIME_CLASS(CExtDockDynTabBar))) {
    bLeft = bTop = bRight = bBottom = false;
    return Out();
  }
  CExtDockBar* pDockBar = static_cast<CExtDockBar*>(m_pDockBar);
  const int nPos = pDockBar->FindBar(this);
  if (nPos < 0 || pDockBar->GetDockedCount() == 0) return Out();
  // Walks from the bar one way: a visible bar before the first row end is
  // in the bar's row, one after it in another row.
  const int nCount = static_cast<int>(pDockBar->m_arrBars.GetSize());
  auto scan = [&](int nStep, bool& bInBarsRow, bool& bInOtherRow) {
    bool bInRow = true;
    for (int i = nPos + nStep; i >= 0 && i < nCount; i += nStep) {
      if (pDockBar->m_arrBars[i] == NULL) {
        bInRow = false;
        continue;
      }
      CControlBar* pBar = pDockBar->GetDockedControlBar(i);
      if (pBar == NULL || !pBar->IsVisible()) continue;
      (bInRow ? bInBarsRow : bInOtherRow) = true;
    }
  };
  bool bBefore = false, bAfter = false, bEarlierRow = false, bLaterRow = false;
  scan(-1, bBefore, bEarlierRow);
  scan(+1, bAfter, bLaterRow);
  const UINT nID = static_cast<UINT>(pDockBar->GetDlgCtrlID());
  if (pDockBar->IsKindOf(RUNTIME_CLASS(CExtDockDynBar))) {
    if (nID == AFX_IDW_DOCKBAR_TOP || nID == AFX_IDW_DOCKBAR_BOTTOM) {
      if (!bEarlierRow) bTop = false;
      if (!bLaterRow) bBottom = false;
      if (!bBefore) bLeft = false;
      if (!bAfter) bRight = false;
    } else {
      if (!bEarlierRow) bLeft = false;
      if (!bLaterRow) bRight = false;
      if (!bBefore) bTop = false;
      if (!bAfter) bBottom = false;
    }
    return Out();
  }
  if (pDockBar->GetRing() == 0) return Out();
  switch (nID) {
    case AFX_IDW_DOCKBAR_TOP:
      if (!bEarlierRow) bTop = false;
      if (!bBefore) bLeft = false;
      if (!bAfter) bRight = false;
      break;
    case AFX_IDW_DOCKBAR_BOTTOM:
      if (!bLaterRow) bBottom = false;
      if (!bBefore) bLeft = false;
      if (!bAfter) bRight = false;
      break;
    case AFX_IDW_DOCKBAR_LEFT:
      if (!bEarlierRow) bLeft = false;
      if (!bBefore) bTop = false;
      if (!bAfter) bBottom = false;
      break;
    case AFX_IDW_DOCKBAR_RIGHT:
      if (!bLaterRow) bRight = false;
      if (!bBefore) bTop = false;
      if (!bAfter) bBottom = false;
      break;
    default:
      break;
  }
  Out();
}

bool CExtControlBar::IsFirstInRow(bool bResizableOnly) const {
  return FindRowNeighbour(const_cast<CExtControlBar*>(this), false, bResizableOnly,
                          bResizableOnly) == NULL;
}

bool CExtControlBar::IsLastInRow(bool bResizableOnly) const {
  return FindRowNeighbour(const_cast<CExtControlBar*>(this), true, bResizableOnly,
                          bResizableOnly) == NULL;
}

// WM_NCCALCSIZE -----------------------------------------------------------------------

void CExtControlBar::CalcNcLayout(CRect& rcClient, const CRect& rcWindow) {
  // rcClient arrives in parent coordinates; the rectangles below are kept in
  // window coordinates.
  if (IsInFloatingFrame()) {
    rcClient.OffsetRect(-rcClient.TopLeft());
    if (!IsFixedSizeBar()) rcClient.DeflateRect(1, 1);
    return;
  }
  bool bLeft = true, bTop = true, bRight = true, bBottom = true;
  QueryResizerEdges(&bLeft, &bTop, &bRight, &bBottom);
  CRect rcCaption(0, 0, 0, 0), rcRowResizer(0, 0, 0, 0), rcTrailing(0, 0, 0, 0),
      rcLeading(0, 0, 0, 0);
  CustomNcAreaQuery_t query(this, NULL);
  query.Notify();
  const int W = GetResizerWidth(), H = GetResizerHeight();
  m_nNcWidth = W;
  m_nNcHeight = H;
  bool bCaptionOnTop = false;
  const bool bCaption = QueryGripper(&bCaptionOnTop);
  // Work in window coordinates: the client rectangle starts as the window.
  CRect rc(0, 0, rcWindow.Width(), rcWindow.Height());
  if (IsFixedSizeBar()) {
    g_PaintManager->AdjustControlBarClientRect(this, rc);
  } else {
    // A leading splitter stands where a resizable bar follows a bar that is
    // not resizable, with a resizable one earlier in the row.
    bool bLeadingSplitter = false;
    if (m_pDockBar != NULL) {
      const int nPos = m_pDockBar->FindBar(this);
      bool bResizableEarlier = false;
      CControlBar* pJustBefore = NULL;
      for (int i = nPos - 1; i > 0 && m_pDockBar->m_arrBars[i] != NULL; --i) {
        CControlBar* pBar = m_pDockBar->GetDockedControlBar(i);
        if (pBar == NULL || !pBar->IsVisible()) continue;
        if (pJustBefore == NULL) pJustBefore = pBar;
        if (IsResizableLibraryBar(pBar)) bResizableEarlier = true;
      }
      bLeadingSplitter = bResizableEarlier && !IsResizableLibraryBar(pJustBefore);
    }
    switch (GetDockSideId()) {
      case AFX_IDW_DOCKBAR_TOP:
        if (bRight) { rcTrailing.SetRect(rc.right - W, rc.top, rc.right, rc.bottom); rc.right -= W; }
        if (bBottom) {
          rcRowResizer.SetRect(0, rc.bottom - H, rcWindow.Width(), rc.bottom);
          rc.bottom -= H;
          rcTrailing.bottom = std::min(rcTrailing.bottom, rc.bottom);
        }
        if (bLeadingSplitter) { rcLeading.SetRect(rc.left, rc.top, rc.left + W, rc.bottom); rc.left += W; }
        break;
      case AFX_IDW_DOCKBAR_BOTTOM:
        if (bRight) { rcTrailing.SetRect(rc.right - W, rc.top, rc.right, rc.bottom); rc.right -= W; }
        if (bTop) {
          rcRowResizer.SetRect(0, rc.top, rcWindow.Width(), rc.top + H);
          rc.top += H;
          rcTrailing.top = std::max(rcTrailing.top, rc.top);
        }
        if (bLeadingSplitter) { rcLeading.SetRect(rc.left, rc.top, rc.left + W, rc.bottom); rc.left += W; }
        break;
      case AFX_IDW_DOCKBAR_LEFT:
        if (bBottom) { rcTrailing.SetRect(rc.left, rc.bottom - H, rc.right, rc.bottom); rc.bottom -= H; }
        if (bRight) {
          rcRowResizer.SetRect(rc.right - W, 0, rc.right, rcWindow.Height());
          rc.right -= W;
          rcTrailing.right = std::min(rcTrailing.right, rc.right);
        }
        if (bLeadingSplitter) { rcLeading.SetRect(rc.left, rc.top, rc.right, rc.top + H); rc.top += H; }
        break;
      case AFX_IDW_DOCKBAR_RIGHT:
        if (bBottom) { rcTrailing.SetRect(rc.left, rc.bottom - H, rc.right, rc.bottom); rc.bottom -= H; }
        if (bLeft) {
          rcRowResizer.SetRect(rc.left, 0, rc.left + W, rcWindow.Height());
          rc.left += W;
          rcTrailing.left = std::max(rcTrailing.left, rc.left);
        }
        if (bLeadingSplitter) { rcLeading.SetRect(rc.left, rc.top, rc.right, rc.top + H); rc.top += H; }
        break;
      default:
        break;
    }
  }
  if (bCaption) {
    rcCaption = rc;
    if (bCaptionOnTop) {
      rcCaption.bottom = rcCaption.top + GetTopCaptionHeight();
      m_nNcHeight += GetTopCaptionHeight();
    } else {
      rcCaption.right = rcCaption.left + GetSideCaptionWidth();
      m_nNcWidth += GetSideCaptionWidth();
    }
    if (IsFixedSizeBar()) {
      if (bCaptionOnTop)
        rcCaption.DeflateRect(1, 0);
      else
        rcCaption.DeflateRect(0, 1);
    }
  }
  m_rcCaption = rcCaption;
  m_rcRowResizer = rcRowResizer;
  m_rcTrailingSplitter = rcTrailing;
  m_rcLeadingSplitter = rcLeading;
  if (bCaption) {
    InitNcButtons();
    LayoutNcButtons();
    if (bCaptionOnTop)
      rc.top = std::min<LONG>(rc.top + GetTopCaptionHeight() + 1, rc.bottom);
    else
      rc.left = std::min<LONG>(rc.left + GetSideCaptionWidth() + 1, rc.right);
  }
  rc.right = std::max(rc.right, rc.left);
  rc.bottom = std::max(rc.bottom, rc.top);
  // Back to the parent's coordinates.
  rcClient = rc;
  rcClient.OffsetRect(rcWindow.TopLeft());
}

// Caption buttons on the bar's side ---------------------------------------------------

void CExtControlBar::InitNcButtons() {
  if (m_arrNcButtons.GetSize() > 0) return;
  m_arrNcButtons.Add(new CExtBarNcAreaButtonClose(this));
  m_arrNcButtons.Add(new CExtBarNcAreaButtonAutoHide(this));
  m_arrNcButtons.Add(new CExtBarNcAreaButtonMenu(this));
}

void CExtControlBar::LayoutNcButtons() {
  CExtBarNcAreaButton* pPrevious = NULL;
  CExtBarNcAreaButton* pFirstDisplayed = NULL;
  for (INT_PTR i = 0; i < m_arrNcButtons.GetSize(); ++i) {
    CExtBarNcAreaButton* pButton = m_arrNcButtons[i];
    pButton->Layout(pPrevious);
    if (pButton->IsDisplayed()) {
      pPrevious = pButton;
      if (pFirstDisplayed == NULL) pFirstDisplayed = pButton;
    }
  }
  if (pFirstDisplayed == NULL || !g_ResourceManager->IsRightToLeft()) return;
  // Right to left: every button mirrored inside the caption area.
  CRect rcArea;
  bool bOnTop = false;
  if (!pFirstDisplayed->GetCaptionArea(rcArea, bOnTop)) return;
  for (INT_PTR i = 0; i < m_arrNcButtons.GetSize(); ++i) {
    CExtBarNcAreaButton* pButton = m_arrNcButtons[i];
    if (!pButton->IsDisplayed()) continue;
    const int nWidth = pButton->m_rc.Width();
    pButton->m_rc.left = rcArea.left + (rcArea.right - pButton->m_rc.right);
    pButton->m_rc.right = pButton->m_rc.left + nWidth;
  }
}

void CExtControlBar::ExcludeNcButtonsFromRect(RECT* pRect) {
  if (m_arrNcButtons.GetSize() == 0 || pRect == NULL) return;
  bool bOnTop = false;
  if (CExtMiniDockFrameWnd::FindFrameShowingButtonsOf(this) != NULL)
    bOnTop = true;  // the floating frame's caption runs across its top
  else if (IsInFloatingFrame() || !QueryGripper(&bOnTop))
    return;
  CRect rcMargins(0, 0, 0, 0);
  g_PaintManager->GetControlBarNcExtraMargins(rcMargins, this);
  pRect->left += rcMargins.left;
  pRect->top += rcMargins.top;
  pRect->right -= rcMargins.right;
  pRect->bottom -= rcMargins.bottom;
  CExtBarNcAreaButton* pLast = NULL;
  for (INT_PTR i = 0; i < m_arrNcButtons.GetSize(); ++i)
    if (m_arrNcButtons[i]->IsDisplayed()) pLast = m_arrNcButtons[i];
  if (pLast == NULL) return;
  if (!bOnTop && IsHorzDocked()) {
    pRect->top = std::min(pLast->m_rc.bottom + 1, pRect->bottom);
  } else if (g_ResourceManager->IsRightToLeft()) {
    pRect->left = std::min(pLast->m_rc.right + 1, pRect->right);
  } else {
    pRect->right = std::max(pLast->m_rc.left - 1, pRect->left);
  }
}

CWnd* CExtControlBar::GetNcButtonsWnd() const {
  if (m_hWnd == NULL) return NULL;
  // A floating bar's buttons (or those of a container's sole bar) sit in the
  // floating frame's caption; an auto-hidden bar's in the slider showing it.
  if (CExtMiniDockFrameWnd* pFrame = CExtMiniDockFrameWnd::FindFrameShowingButtonsOf(this))
    return pFrame;
  if (IsInFloatingFrame()) return NULL;
  if (IsAutoHidden()) {
    if (CExtDynAutoHideSlider* pSlider = CExtDynAutoHideSlider::FindShowingSlider(this))
      return pSlider;
  }
  return const_cast<CExtControlBar*>(this);
}

CPoint CExtControlBar::NcButtonsCursorPoint() const {
  POINT pt;
  CWnd* pButtonsWnd = GetNcButtonsWnd();
  // Deviation: the buttons follow the cursor only where the screen shows the window they are in; under another window (the auto-hide slider slid out over the bar) the cursor's point alone lit a button no one saw, and it showed lit once the window above went.
  if (pButtonsWnd == NULL || !::GetCursorPos(&pt) || ::WindowFromPoint(pt) != pButtonsWnd->m_hWnd)
    return CPoint(-32000, -32000);
  return pt;
}

void CExtControlBar::OnNcButtonsPointerLeft() {
  if (m_hWnd == NULL) return;
  const CPoint pt = NcButtonsCursorPoint();
  CWnd* pButtonsWnd = GetNcButtonsWnd();
  bool bHover = false;
  for (INT_PTR i = 0; i < m_arrNcButtons.GetSize(); ++i)
    bHover = bHover || (m_arrNcButtons[i]->m_nState & CExtBarNcAreaButton::STATE_HOVER) != 0;
  if (FindNcButtonAt(pt.x, pt.y, NULL) != HTCLIENT) {
    m_nNcFlags |= NC_BUTTON_HOVER;
    // Still on a button, which kept its hover: the leave is watched anew.
    if (bHover && pButtonsWnd != NULL) CExtMouseCaptureSink::WatchPointerLeave(pButtonsWnd->m_hWnd, true);
  } else {
    m_nNcFlags &= ~BYTE(NC_BUTTON_HOVER);
  }
}

UINT CExtControlBar::FindNcButtonAt(int xScreen, int yScreen, CExtBarNcAreaButton** ppButton) {
  if (ppButton != NULL) *ppButton = NULL;
  if (m_hWnd == NULL || IsAutoHidden()) return HTCLIENT;
  if (GetDraggedBar() != NULL || CExtPopupMenuWnd::IsMenuTracking()) return HTCLIENT;
  CWnd* pButtonsWnd = GetNcButtonsWnd();
  if (pButtonsWnd == NULL) return HTCLIENT;
  CRect rcWnd;
  pButtonsWnd->GetWindowRect(&rcWnd);
  const int x = xScreen - rcWnd.left, y = yScreen - rcWnd.top;
  bool bRepaint = false;
  UINT nHit = HTCLIENT;
  for (INT_PTR i = 0; i < m_arrNcButtons.GetSize(); ++i) {
    CExtBarNcAreaButton* pButton = m_arrNcButtons[i];
    if (!pButton->IsDisplayed()) continue;
    if (ppButton == NULL && (pButton->m_nState & (CExtBarNcAreaButton::STATE_HOVER |
                                                  CExtBarNcAreaButton::STATE_PRESSED)) != 0) {
      bRepaint = true;
      if ((m_nTrackingFlags & (TRACK_ROW_RESIZE | TRACK_SPLITTER | TRACK_DRAG)) != 0) {
        pButton->m_nState &= ~BYTE(CExtBarNcAreaButton::STATE_HOVER |
                                   CExtBarNcAreaButton::STATE_PRESSED);
        continue;
      }
    }
    const bool bWasHover = (pButton->m_nState & CExtBarNcAreaButton::STATE_HOVER) != 0;
    const UINT nButtonHit = pButton->UpdateHoverState(x, y);
    if (nButtonHit != HTCLIENT) {
      // Deviation: a caption button that takes the hover asks the window system to report the pointer's leave of the window's non-client area; only the idle update and the next hit test look at the pointer again otherwise, and neither comes when the pointer leaves the program's windows in one move.
      if (!bWasHover && (pButton->m_nState & CExtBarNcAreaButton::STATE_HOVER) != 0)
        CExtMouseCaptureSink::WatchPointerLeave(pButtonsWnd->m_hWnd, true);
      if (ppButton != NULL) {
        *ppButton = pButton;
        return nButtonHit;
      }
      nHit = nButtonHit;
      bRepaint = true;
    }
  }
  if (bRepaint) pButtonsWnd->SendMessage(WM_NCPAINT);
  return nHit;
}

// Hit codes ----------------------------------------------------------------------------

UINT CExtControlBar::HitTestNc(CPoint ptScreen) {
  if (GetDraggedBar() != NULL) return HTNOWHERE;
  CExtBarNcAreaButton* pButton = NULL;
  const UINT nButtonHit = FindNcButtonAt(ptScreen.x, ptScreen.y, &pButton);
  if (pButton != NULL) {
    m_nNcFlags |= NC_BUTTON_HOVER;
    return nButtonHit;
  }
  if ((m_nNcFlags & NC_BUTTON_HOVER) != 0) {
    m_nNcFlags &= ~BYTE(NC_BUTTON_HOVER);
    PostMessage(WM_NCPAINT);
  }
  if (IsFixedSizeBar() || IsInFloatingFrame()) return HTCLIENT;
  CRect rcWnd, rcClient;
  GetWindowRect(&rcWnd);
  GetClientRect(&rcClient);
  if (rcClient.Size() == rcWnd.Size()) return HTCLIENT;
  const CPoint pt(ptScreen.x - rcWnd.left, ptScreen.y - rcWnd.top);
  const bool bVert = IsVertDocked();
  if (m_rcRowResizer.PtInRect(pt))
    return IsRowResizeAllowed() ? (bVert ? HTRIGHT : HTBOTTOM) : HTNOWHERE;
  if (m_rcTrailingSplitter.PtInRect(pt))
    return (!IsLastInRow(true) && IsSplitterMoveAllowed() && IsTrailingSplitterActive())
               ? (bVert ? HTBOTTOM : HTRIGHT)
               : HTNOWHERE;
  if (m_rcLeadingSplitter.PtInRect(pt))
    return (!IsFirstInRow(true) && IsSplitterMoveAllowed() && IsLeadingSplitterActive())
               ? (bVert ? HTTOP : HTLEFT)
               : HTNOWHERE;
  return HTCLIENT;
}

// Painting -----------------------------------------------------------------------------

void CExtControlBar::PaintNcButtons(CDC& dc) {
  for (INT_PTR i = 0; i < m_arrNcButtons.GetSize(); ++i) {
    CExtBarNcAreaButton* pButton = m_arrNcButtons[i];
    if (pButton->IsDisplayed()) pButton->Paint(&dc);
  }
}

void CExtControlBar::PaintNcArea(CDC& dc) {
  CRect rcWnd, rcClient;
  GetWindowRect(&rcWnd);
  GetClientRect(&rcClient);
  ClientToScreen(&rcClient);
  rcClient.OffsetRect(-rcWnd.TopLeft());
  rcWnd.OffsetRect(-rcWnd.TopLeft());
  dc.ExcludeClipRect(&rcClient);
  if (!(g_PaintManager->IsWindowBackgroundThemed(this) &&
        g_PaintManager->DrawWindowBackground(false, dc, this)))
    dc.FillSolidRect(&rcWnd, g_PaintManager->ColorByIndex(1000));
  const bool bFloating = IsInFloatingFrame();
  const bool bResizable = !IsFixedSizeBar();
  const bool bActive = (m_nNcFlags & NC_FOCUSED) != 0;
  CExtPaintManager::CONTROL_BAR_FRAME_DRAW_INFO frame(this, rcWnd, rcClient, bActive, bFloating,
                                                      bResizable, bResizable && !bFloating);
  g_PaintManager->DrawControlBarFrame(dc, frame);
  if (bFloating) return;
  const bool bHorz = IsHorzDocked();
  if (!m_rcRowResizer.IsRectEmpty())
    g_PaintManager->DrawNcFrameExtra(dc, m_rcRowResizer, this, this, bHorz ? 1 : 0);
  if (!m_rcTrailingSplitter.IsRectEmpty())
    g_PaintManager->DrawNcFrameExtra(dc, m_rcTrailingSplitter, this, this, bHorz ? 0 : 1);
  if (!m_rcLeadingSplitter.IsRectEmpty())
    g_PaintManager->DrawNcFrameExtra(dc, m_rcLeadingSplitter, this, this, bHorz ? 0 : 1);
  bool bOnTop = false;
  if (!QueryGripper(&bOnTop) || m_rcCaption.IsRectEmpty()) return;
  CRect rcText = m_rcCaption;
  if (!bOnTop && bHorz) {
    rcText.DeflateRect(0, 2);
    rcText.OffsetRect(-2, 0);
  } else if (bOnTop) {
    rcText.DeflateRect(2, 0);
  } else {
    rcText.DeflateRect(0, 2);
  }
  ExcludeNcButtonsFromRect(&rcText);
  const CString strText = GetCaptionText();
  const int nSaved = dc.SaveDC();
  dc.IntersectClipRect(&m_rcCaption);
  // A bar laid out by its content (a tool bar) shows a gripper, not a text caption.
  CExtPaintManager::GRIPPER_DRAW_INFO gripper(
      this, m_rcCaption, rcText, bActive, false, !bOnTop, !IsFixedSizeBar(),
      strText.IsEmpty() ? NULL : static_cast<LPCTSTR>(strText), g_ResourceManager->IsRightToLeft());
  g_PaintManager->DrawGripper(dc, gripper);
  PaintNcButtons(dc);
  dc.RestoreDC(nSaved);
}

void CExtControlBar::DoNcPaint() {
  if ((m_nStateFlagsEx & STATE_NC_BUTTONS_DIRTY) != 0) {
    m_nStateFlagsEx &= ~BYTE(STATE_NC_BUTTONS_DIRTY);
    LayoutNcButtons();
  }
  CWindowDC dcWindow(this);
  CRect rcWnd, rcClient;
  GetWindowRect(&rcWnd);
  GetClientRect(&rcClient);
  ClientToScreen(&rcClient);
  rcClient.OffsetRect(-rcWnd.TopLeft());
  rcWnd.OffsetRect(-rcWnd.TopLeft());
  dcWindow.ExcludeClipRect(&rcClient);
  {
    CExtMemoryDC dc(&dcWindow, &rcWnd);
    CustomNcAreaQuery_t query(this, dc.GetSafeHdc());
    if (!query.Notify()) PaintNcArea(dc);
  }
  g_PaintManager->OnPaintSessionComplete(this);
}

// Mouse in the non-client area ---------------------------------------------------------

void CExtControlBar::OnNcLButtonDown(UINT nHitTest, CPoint ptScreen) {
  CExtCustomizeSite* pSite = CExtCustomizeSite::LookupSiteForWindow(m_hWnd);
  if (pSite != NULL && pSite->IsCustomizeMode()) pSite->DropCustomizePopup();
  if (IsFixedSizeBar() || IsInFloatingFrame()) return;
  CExtBarNcAreaButton* pButton = NULL;
  FindNcButtonAt(ptScreen.x, ptScreen.y, &pButton);
  if (nHitTest != HTLEFT && nHitTest != HTBOTTOM && !IsMinimizedInRow() && pButton == NULL) {
    if (QueryFocusChangingEnabled(this, m_hWnd) && !::IsChild(m_hWnd, ::GetFocus()))
      SetFocus();
  }
  CRect rcWnd;
  GetWindowRect(&rcWnd);
  const CPoint pt(ptScreen.x - rcWnd.left, ptScreen.y - rcWnd.top);
  if (m_rcRowResizer.PtInRect(pt)) {
    TrackRowResize();
  } else if (m_rcTrailingSplitter.PtInRect(pt)) {
    m_nNcFlags &= ~BYTE(NC_LEADING_SPLITTER);
    if (IsTrailingSplitterActive()) TrackSplitter();
  } else if (m_rcLeadingSplitter.PtInRect(pt)) {
    if (IsLeadingSplitterActive()) {
      m_nNcFlags |= NC_LEADING_SPLITTER;
      TrackSplitter();
    }
  }
}

bool CExtControlBar::OnNcLButtonUpImpl(CPoint ptScreen) {
  if ((m_nNcFlags & NC_BUTTON_HOVER) != 0) {
    CRect rcWnd;
    GetWindowRect(&rcWnd);
    const CPoint pt(ptScreen.x - rcWnd.left, ptScreen.y - rcWnd.top);
    const HWND hWndOwn = m_hWnd;
    for (INT_PTR i = 0; i < m_arrNcButtons.GetSize(); ++i) {
      CExtBarNcAreaButton* pButton = m_arrNcButtons[i];
      if (!pButton->IsDisplayed()) continue;
      if (pButton->HandleClick(pt.x, pt.y)) {
        if (::IsWindow(hWndOwn)) {
          m_nNcFlags &= ~BYTE(NC_BUTTON_HOVER);
          SendMessage(WM_NCPAINT);
        }
        return true;
      }
    }
    return true;
  }
  if (IsRowResizing()) {
    StopRowResize(false);
    return true;
  }
  if (IsSplitterMoving()) {
    StopSplitter(false);
    return true;
  }
  return false;
}
