// Hover tracking, highlight invalidation, cursors, tips, the delayed
// content-expand window and the timers that drive them.

#include "uilib/grid/CExtGridBaseWnd.h"

#include "uilib/menus/CExtMenuTrackingState.h"
#include "uilib/menus/CExtPopupMenuTipWnd.h"
#include "uilib/menus/CExtPopupMenuWnd.h"

typedef CExtGridHitTestInfo HT;

namespace {

// The tip and content-expand bits of a cell's area.
void AreaTipBits(const HT& ht, DWORD& dwTip, DWORD& dwExpand) {
  typedef CExtGridBaseWnd G;
  dwTip = dwExpand = 0;
  switch (ht.m_dwAreaFlags & HT::AREA_MASK) {
    case HT::OUTER_TOP:
      dwTip = G::GRID_EX_TIP_TOP, dwExpand = G::GRID_EX_EXPAND_TOP;
      break;
    case HT::OUTER_BOTTOM:
      dwTip = G::GRID_EX_TIP_BOTTOM, dwExpand = G::GRID_EX_EXPAND_BOTTOM;
      break;
    case HT::OUTER_LEFT:
      dwTip = G::GRID_EX_TIP_LEFT, dwExpand = G::GRID_EX_EXPAND_LEFT;
      break;
    case HT::OUTER_RIGHT:
      dwTip = G::GRID_EX_TIP_RIGHT, dwExpand = G::GRID_EX_EXPAND_RIGHT;
      break;
    case HT::AREA_INNER:
      dwTip = G::GRID_EX_TIP_INNER, dwExpand = G::GRID_EX_EXPAND_INNER;
      break;
    default:
      break;
  }
}

bool AnyKeyOrButtonDown() {
  for (int vk : {VK_MENU, VK_CONTROL, VK_SHIFT, VK_LBUTTON, VK_MBUTTON})
    if ((::GetAsyncKeyState(vk) & 0x8000) != 0) return true;
  return false;
}

}  // namespace

bool CExtGridBaseWnd::HoldsCapture() const {
  return m_hWnd != NULL && ::GetCapture() == m_hWnd;
}

bool CExtGridBaseWnd::IsRelatedToActiveWindow() const {
  const HWND hWndActive = ::GetActiveWindow();
  return hWndActive != NULL &&
         CExtPopupMenuWnd::AreWindowsRelated(m_hWnd, hWndActive, true, true, true);
}

CExtPopupMenuTipWnd* CExtGridBaseWnd::GetTipWindow() {
  return m_nTipOption != 0 ? CExtPopupMenuWnd::g_TrackingState.GetSharedTip() : NULL;
}

void CExtGridBaseWnd::ShowTipText(CExtPopupMenuTipWnd* pTip, LPCTSTR lpszText) {
  if (pTip == NULL || GetSafeHwnd() == NULL) return;
  pTip->SetText(lpszText);
  CRect rc;
  GetWindowRect(&rc);
  pTip->Show(this, rc);
}

bool CExtGridBaseWnd::ShowCellTooltip(const CExtGridHitTestInfo&) { return false; }

bool CExtGridBaseWnd::ShowCellContentExpand(const CExtGridHitTestInfo&, INT nDelayMs) {
  if (nDelayMs == 0 || GetSafeHwnd() == NULL) return false;
  SetTimer(m_nTimerExpandDelay, UINT(nDelayMs), NULL);
  return true;
}

bool CExtGridBaseWnd::PaintCellContentExpand(CExtContentExpandWnd::PAINT_ITEM_CONTENT_DATA&) {
  return false;
}

bool CExtGridBaseWnd::IsHoverSuspended() { return false; }

void CExtGridBaseWnd::CloseTipsAndExpand(bool bDismissExpand) {
  if (CExtPopupMenuTipWnd* pTip = CExtPopupMenuWnd::g_TrackingState.PeekSharedTip())
    if (m_nTipOption != 0) pTip->Hide();
  if (m_wndToolTip.GetSafeHwnd() != NULL) m_wndToolTip.Activate(FALSE);
  CancelToolTips(FALSE);
  if (bDismissExpand) {
    m_wndContentExpand.Dismiss();
    m_htContentExpand.Empty();
  }
}

void CExtGridBaseWnd::InvalidateHoverHighlight(const CExtGridHitTestInfo& htInfo) {
  const DWORD E = GetScrollItemWndStyleEx();
  if ((E & 0xFC) == 0 || GetSafeHwnd() == NULL) return;
  CRect rcClient;
  GetClientRect(&rcClient);
  const CRect& rc = htInfo.m_rcInner;
  const bool bColumn = (E & (GRID_EX_HL_INNER_COLUMN | GRID_EX_HL_OUTER_COLUMN)) != 0;
  const bool bRow = (E & (GRID_EX_HL_INNER_ROW | GRID_EX_HL_OUTER_ROW)) != 0;
  if (bColumn) InvalidateRect(CRect(rc.left, rcClient.top, rc.right, rcClient.bottom), TRUE);
  if (bRow) InvalidateRect(CRect(rcClient.left, rc.top, rcClient.right, rc.bottom), TRUE);
  if (!bColumn && !bRow) {
    const bool bInner = (htInfo.m_dwAreaFlags & HT::AREA_INNER) != 0;
    if (((E & GRID_EX_HL_HOVER_INNER) != 0 && bInner) ||
        ((E & GRID_EX_HL_HOVER_OUTER) != 0 && !bInner))
      InvalidateRect(&rc, TRUE);
  }
}

void CExtGridBaseWnd::OnHoverChanged(const CExtGridHitTestInfo& htOld,
                                     const CExtGridHitTestInfo& htNew, LPARAM, bool bHideTips) {
  if (bHideTips) CloseTipsAndExpand();
  if ((GetScrollItemWndStyleEx() & (GRID_EX_HOVER_INNER | GRID_EX_HOVER_OUTER)) == 0) return;
  if (HT::CompareRecords(htOld, htNew, true, true, true)) return;
  if (!htOld.IsEmpty() && htOld.IsRectValid(true)) {
    InvalidateHoverHighlight(htOld);
    if (HoldsCapture()) ::ReleaseCapture();
  }
  if (!htNew.IsEmpty() && htNew.IsRectValid(true)) {
    InvalidateHoverHighlight(htNew);
    if (!HoldsCapture()) CWnd::SetCapture();
  }
}

void CExtGridBaseWnd::ResetHover(bool bReleaseCapture) {
  if (GetSafeHwnd() != NULL) {
    KillTimer(m_nTimerHoverRetry);
    KillTimer(m_nTimerExpandDelay);
    KillTimer(m_nTimerExpandPoll);
  }
  CloseTipsAndExpand();
  if (!m_htHover.IsEmpty()) {
    const CExtGridHitTestInfo htOld = m_htHover;
    OnHoverChanged(htOld, htOld, 0, true);
    InvalidateHoverHighlight(htOld);
    m_htHover.Empty();
    SelectCursor(m_htHover);
  }
  if (bReleaseCapture && HoldsCapture()) ::ReleaseCapture();
}

bool CExtGridBaseWnd::UpdateHover(const POINT* pptClient) {
  if (GetSafeHwnd() == NULL) return false;
  const bool bWasCell = !m_htHover.IsEmpty();
  if (IsHoverSuspended()) return false;
  if (CExtPopupMenuWnd::IsMenuTracking()) {
    SetTimer(m_nTimerHoverRetry, 10, NULL);
    return false;
  }
  if (!IsRelatedToActiveWindow()) {
    ResetHover(true);
    return bWasCell;
  }
  CPoint ptClient;
  if (pptClient != NULL) {
    ptClient = *pptClient;
  } else {
    ::GetCursorPos(&ptClient);
    ScreenToClient(&ptClient);
  }
  CPoint ptScreen = ptClient;
  ClientToScreen(&ptScreen);
  const HWND hWndUnder = ::WindowFromPoint(ptScreen);
  if (hWndUnder != m_hWnd && hWndUnder != m_wndToolTip.GetSafeHwnd() &&
      hWndUnder != m_wndContentExpand.GetSafeHwnd()) {
    CExtPopupMenuTipWnd* pTip = CExtPopupMenuWnd::g_TrackingState.PeekSharedTip();
    if (pTip != NULL && hWndUnder != NULL && hWndUnder == pTip->GetSafeHwnd()) return false;
    ResetHover(true);
    return bWasCell;
  }
  const DWORD E = GetScrollItemWndStyleEx();
  if ((E & (GRID_EX_HOVER_INNER | GRID_EX_HOVER_OUTER | GRID_EX_TIPS_MASK)) == 0) return false;
  CExtGridHitTestInfo htHit(ptClient);
  HitTest(htHit, false, true);
  if (m_htHover.IsEmpty() && htHit.IsEmpty()) return false;
  // Tips and content expand
  if (!IsAnyTipOrExpandStyle() || m_eTracking != TRACK_NONE) {
    if (htHit.IsEmpty() || m_eTracking != TRACK_NONE) CloseTipsAndExpand();
  } else if (htHit.IsEmpty()) {
    CloseTipsAndExpand();
  } else if (!HT::CompareRecords(htHit, m_htHover, true, false, true)) {
    DWORD dwTip = 0, dwExpand = 0;
    AreaTipBits(htHit, dwTip, dwExpand);
    if (!htHit.IsCorner()) {
      if ((E & dwExpand) != 0) {
        CloseTipsAndExpand(false);
        if (!HT::CompareRecords(htHit, m_htContentExpand, true, false, true)) {
          m_htContentExpand = htHit;
          ShowCellContentExpand(htHit, 200);
        }
      } else if ((E & dwTip) != 0) {
        m_wndContentExpand.Dismiss();
        m_htContentExpand.Empty();
        ShowCellTooltip(htHit);
      }
    }
  }
  // Hover highlight
  if ((E & (GRID_EX_HOVER_INNER | GRID_EX_HOVER_OUTER)) == 0) return false;
  const CExtGridHitTestInfo htOld = m_htHover;
  if (HT::CompareRecords(htHit, htOld, true, false, true) && !htHit.IsEmpty()) {
    OnHoverChanged(htOld, htHit, 0, false);
  } else {
    if (bWasCell) OnHoverChanged(htOld, htHit, 0, true);
    const bool bInner = htHit.IsValidInnerCell(), bOuter = htHit.IsValidOuterCell();
    if ((bInner && (E & GRID_EX_HOVER_INNER) != 0) || (bOuter && (E & GRID_EX_HOVER_OUTER) != 0))
      OnHoverChanged(htOld, htHit, 1, false);
  }
  m_htHover = htHit;
  CExtGridHitTestInfo htCursor(ptClient);
  HitTest(htCursor, true, true);
  SelectCursor(htCursor);
  return true;
}

// Cursors ---------------------------------------------------------------------------------------

bool CExtGridBaseWnd::SelectCursor(const CExtGridHitTestInfo& htInfo) {
  HCURSOR hCursor = NULL;
  if (m_eTracking == TRACK_RESIZE_COLUMN) {
    hCursor = m_hCursorResizeColumn != NULL ? m_hCursorResizeColumn
                                            : ::LoadCursor(NULL, IDC_SIZEWE);
  } else if (m_eTracking == TRACK_RESIZE_ROW) {
    hCursor = m_hCursorResizeRow != NULL ? m_hCursorResizeRow : ::LoadCursor(NULL, IDC_SIZENS);
  } else if (m_eTracking != TRACK_NONE) {
    return false;
  } else {
    const DWORD dwStyle = GetScrollItemWndStyle();
    const DWORD dw = htInfo.m_dwAreaFlags;
    const bool bEdgeV = (dw & (HT::EDGE_TOP | HT::EDGE_BOTTOM)) != 0;
    const bool bEdgeH = (dw & (HT::EDGE_LEFT | HT::EDGE_RIGHT)) != 0;
    const bool bInner = (dw & HT::AREA_INNER) != 0;
    const bool bColumnSide = (dw & HT::AREA_COLUMN_SIDES) != 0 && !htInfo.IsCorner();
    const bool bRowSide = (dw & HT::AREA_ROW_SIDES) != 0 && !htInfo.IsCorner();
    int nResize = 0;  // 1 column, 2 row
    if ((dwStyle & GRID_RESIZE_ANY) != 0 && htInfo.m_nColNo >= 0 && htInfo.m_nRowNo >= 0) {
      if (bInner && bEdgeV && (dwStyle & GRID_RESIZE_ROWS_INNER) != 0 &&
          IsResizableAt(false, htInfo.m_nRowNo))
        nResize = 2;
      else if (bInner && bEdgeH && (dwStyle & GRID_RESIZE_COLUMNS_INNER) != 0 &&
               IsResizableAt(true, htInfo.m_nColNo))
        nResize = 1;
      else if (bColumnSide && bEdgeV && (dwStyle & GRID_RESIZE_ROWS_OUTER) != 0 &&
               IsResizableAt(false, htInfo.m_nRowNo))
        nResize = 2;
      else if (bRowSide && bEdgeH && (dwStyle & GRID_RESIZE_COLUMNS_OUTER) != 0 &&
               IsResizableAt(true, htInfo.m_nColNo))
        nResize = 1;
    }
    if (nResize == 1) {
      hCursor = m_hCursorResizeColumn != NULL ? m_hCursorResizeColumn
                                              : ::LoadCursor(NULL, IDC_SIZEWE);
    } else if (nResize == 2) {
      hCursor = m_hCursorResizeRow != NULL ? m_hCursorResizeRow : ::LoadCursor(NULL, IDC_SIZENS);
    } else if ((dw & HT::PART_FOCUS_ARROW) != 0) {
      hCursor = m_hCursorFocusArrow;
    } else if ((dw & HT::PART_SORT_ARROW) != 0) {
      hCursor = m_hCursorSortArrow;
    } else if ((dw & HT::PART_ICON) != 0) {
      hCursor = m_hCursorIcon;
    } else if ((dw & HT::PART_BUTTON) != 0) {
      if (htInfo.m_nPartIndex >= 0 && htInfo.m_nPartIndex < 4)
        hCursor = m_hCursorButton[htInfo.m_nPartIndex];
    } else if ((dw & HT::PART_CHECK) != 0) {
      hCursor = m_hCursorCheck;
    } else if (bInner && (htInfo.m_nRowNo >= 0 || htInfo.m_nColNo >= 0)) {
      hCursor = m_hCursorInner;
    } else if ((dw & HT::AREA_OUTER) != 0 && !htInfo.IsCorner()) {
      int nSide = -1;
      UINT nId = 0;
      if ((dw & HT::AREA_TOP) != 0 && (dwStyle & GRID_OUTER_SELECTS_COLUMN) != 0)
        nSide = 0, nId = IDC_GRID_SELECT_FROM_TOP;
      else if ((dw & HT::AREA_BOTTOM) != 0 && (dwStyle & GRID_OUTER_SELECTS_COLUMN) != 0)
        nSide = 1, nId = IDC_GRID_SELECT_FROM_BOTTOM;
      else if ((dw & HT::AREA_LEFT) != 0 && (dwStyle & GRID_OUTER_SELECTS_ROW) != 0)
        nSide = 2, nId = IDC_GRID_SELECT_FROM_LEFT;
      else if ((dw & HT::AREA_RIGHT) != 0 && (dwStyle & GRID_OUTER_SELECTS_ROW) != 0)
        nSide = 3, nId = IDC_GRID_SELECT_FROM_RIGHT;
      if (nSide >= 0) {
        if (m_hCursorOuterSelect[nSide] == NULL)
          m_hCursorOuterSelect[nSide] = LoadLibraryCursor(nId);
        hCursor = m_hCursorOuterSelect[nSide];
      }
    }
  }
  if (hCursor == NULL) hCursor = m_hCursorDefault;
  ::SetCursor(hCursor);
  return true;
}

void CExtGridBaseWnd::UpdateCursorAt(CPoint ptClient) {
  CExtGridHitTestInfo ht(ptClient);
  HitTest(ht, true, true);
  SelectCursor(ht);
}

void CExtGridBaseWnd::UpdateCursor() { UpdateCursorAt(CPoint(-1, -1)); }

// Timers -------------------------------------------------------------------------------------

void CExtGridBaseWnd::HandleTimer(UINT_PTR nIDEvent, bool& bHandled) {
  bHandled = true;
  if (nIDEvent == m_nTimerHoverRetry) {
    if (!CExtPopupMenuWnd::IsMenuTracking()) {
      KillTimer(m_nTimerHoverRetry);
      UpdateHover();
    }
    return;
  }
  if (nIDEvent == m_nTimerExpandDelay) {
    KillTimer(m_nTimerExpandDelay);
    KillTimer(m_nTimerExpandPoll);
    bool bShow = IsAnyTipOrExpandStyle() && m_eTracking == TRACK_NONE && !AnyKeyOrButtonDown() &&
                 !IsHoverSuspended() && !CExtPopupMenuWnd::IsMenuTracking() &&
                 IsRelatedToActiveWindow() && !m_htContentExpand.IsCorner();
    if (bShow) {
      CPoint pt;
      ::GetCursorPos(&pt);
      ScreenToClient(&pt);
      CExtGridHitTestInfo ht(pt);
      HitTest(ht, false, true);
      bShow = HT::CompareRecords(ht, m_htContentExpand, true, false, true) && !ht.IsEmpty();
    }
    if (bShow) {
      ShowCellContentExpand(m_htContentExpand, 0);
      if (m_wndContentExpand.GetSafeHwnd() != NULL) SetTimer(m_nTimerExpandPoll, 20, NULL);
    } else if (m_eTracking == TRACK_NONE) {
      ResetHover(true);
    }
    return;
  }
  if (nIDEvent == m_nTimerExpandPoll) {
    if (m_wndContentExpand.GetSafeHwnd() != NULL) {
      CPoint pt;
      ::GetCursorPos(&pt);
      if (::WindowFromPoint(pt) == m_wndContentExpand.GetSafeHwnd()) return;
    }
    KillTimer(m_nTimerExpandPoll);
    m_wndContentExpand.Dismiss();
    m_htContentExpand.Empty();
    return;
  }
  if (nIDEvent == m_nTimerButtonRepeat) return;
  bHandled = false;
}
