// Outer cells act like header buttons: a press is tracked until release
// (sorting by its series), moving far enough turns it into a drag of the
// cell shown as a floating image, and dropping it moves the series, removes
// it or hands it to a derived grid.

#include "classlib/CWinApp.h"
#include "uilib/foundation/CExtModalLoop.h"
#include "uilib/grid/CExtGridCell.h"
#include "uilib/grid/CExtGridWnd.h"
#include "uilib/grid/GridCellSteps.h"
#include "uilib/painters/CExtPaintManager.h"

#include <cstdlib>

namespace {

typedef CExtGridHitTestInfo HT;

bool IsMenuOrAcceleratorCommand(const MSG& msg) {
  return msg.message == WM_COMMAND && HIWORD(msg.wParam) <= 1 && msg.lParam == 0;
}

bool IsMouseMessage(UINT nMessage) { return nMessage >= WM_MOUSEFIRST && nMessage <= WM_MOUSELAST; }

bool IsButtonDown(UINT m) {
  return m == WM_LBUTTONDOWN || m == WM_RBUTTONDOWN || m == WM_MBUTTONDOWN || m == WM_LBUTTONDBLCLK ||
         m == WM_RBUTTONDBLCLK || m == WM_MBUTTONDBLCLK;
}

bool IsButtonUp(UINT m) { return m == WM_LBUTTONUP || m == WM_RBUTTONUP || m == WM_MBUTTONUP; }

UINT ButtonUpOf(INT nMouseButton) {
  return nMouseButton == 2 ? WM_RBUTTONUP : nMouseButton == 4 ? WM_MBUTTONUP : WM_LBUTTONUP;
}

// The messages that end a press or a drag wherever they go.
const CExtModalLoop::CANCEL_RULE kEndRules[] = {
    {WM_SYSCOLORCHANGE, WM_SYSCOLORCHANGE, false},
    {WM_SETTINGCHANGE, WM_SETTINGCHANGE, false},
    {WM_ACTIVATEAPP, WM_ACTIVATEAPP, false},
    {WM_CANCELMODE, WM_CANCELMODE, false},
    {WM_CONTEXTMENU, WM_CONTEXTMENU, false},
    {WM_NCLBUTTONDOWN, WM_NCMBUTTONDBLCLK, false},
    {WM_SYSCOMMAND, WM_SYSCOMMAND, false},
};

using grid_cell_steps::IsGridAlive;

}  // namespace

void CExtGridWnd::QueryOuterDragThreshold(CSize& sizeThreshold, const CExtGridHitTestInfo&) {
  sizeThreshold = CSize(4, 4);
}

const CExtGridHitTestInfo& CExtGridWnd::GetPressedOuterHit() const { return m_htPressedOuter; }

bool CExtGridWnd::CanDropOnGroupArea() { return false; }

LONG CExtGridWnd::OnOuterCellDropAt(bool, LONG, CPoint, CExtGridCell*, const CExtGridHitTestInfo&,
                                    CExtContentExpandWnd&, CExtContentExpandWnd&) {
  return -1;
}

bool CExtGridWnd::TrackOuterCellPress(CExtGridCell* pCell, const CExtGridHitTestInfo& htInfo, INT nMouseButton,
                                      UINT nMouseEventFlags, bool bCanDrag, const CExtGridDataSortOrder* pGDSO,
                                      bool bMerge, bool bColumns) {
  if (pCell == NULL || g_pCellOuterPressTracking != NULL || GetSafeHwnd() == NULL) return false;
  g_pCellOuterPressTracking = pCell;
  const HWND hWndGrid = m_hWnd;
  if (pCell->OnOuterPressStart(*this, htInfo, nMouseButton, nMouseEventFlags)) {
    g_pCellOuterPressTracking = NULL;
    return true;
  }
  m_htPressedOuter = htInfo;
  const DWORD dwEx = GetBehaviorStyleEx();
  const bool bHighlight = (dwEx & 0xF) != 0;
  if (bHighlight) RedrawAfterLayout();
  CSize sizeThreshold(4, 4);
  QueryOuterDragThreshold(sizeThreshold, htInfo);
  const bool bRowSides = (htInfo.m_dwAreaFlags & HT::AREA_ROW_SIDES) != 0;
  const bool bKeepPressed = (bRowSides && htInfo.m_nColNo >= 0 && (dwEx & 0x10) != 0) ||
                            (!bRowSides && htInfo.m_nRowNo >= 0 && (dwEx & 0x20) != 0);
  const bool bShiftAtStart = (nMouseEventFlags & MK_SHIFT) != 0, bCtrlAtStart = (nMouseEventFlags & MK_CONTROL) != 0;
  const UINT nButtonUp = ButtonUpOf(nMouseButton);
  const CPoint ptStart = htInfo.m_ptClient;
  bool bInside = true, bReleasedInside = false, bDragging = false, bEnded = false;
  CPoint ptLast = ptStart;

  CExtModalLoop loop;
  loop.m_hWndCapture = hWndGrid;
  loop.m_pCancelRules = kEndRules;
  loop.m_nCancelRules = _countof(kEndRules);
  loop.m_bRunIdle = g_GridModalLoopIdle;
  loop.m_fnTracking = [&]() { return !bEnded; };
  loop.m_fnFilter = [&](const MSG& msg) -> CExtModalLoop::Verdict {
    const UINT m = msg.message;
    if ((m >= WM_KEYUP && m <= WM_SYSDEADCHAR) || IsButtonDown(m) || IsMenuOrAcceleratorCommand(msg))
      return CExtModalLoop::VERDICT_END_KEEP;
    if (m == WM_KEYDOWN) {
      if ((msg.wParam == VK_SHIFT && bShiftAtStart) || (msg.wParam == VK_CONTROL && bCtrlAtStart))
        return CExtModalLoop::VERDICT_REMOVE;
      return CExtModalLoop::VERDICT_END_KEEP;
    }
    if ((m == WM_MOUSEMOVE || m == WM_MOUSEWHEEL || IsButtonUp(m)) && msg.hwnd != hWndGrid)
      return CExtModalLoop::VERDICT_END_KEEP;
    if (msg.hwnd != hWndGrid) return CExtModalLoop::VERDICT_PUMP;
    const CPoint pt(short(LOWORD(msg.lParam)), short(HIWORD(msg.lParam)));
    if (m == WM_MOUSEMOVE) {
      ptLast = pt;
      const bool bNowInside = htInfo.m_rcInner.PtInRect(pt) != FALSE;
      if (bNowInside != bInside) {
        bInside = bNowInside;
        if (!bKeepPressed) {
          if (bNowInside) {
            m_htPressedOuter = htInfo;
            m_htPressedOuter.m_ptClient = pt;
          } else {
            m_htPressedOuter.Empty();
          }
        }
        pCell->OnOuterPressStateChange(*this, htInfo, nMouseButton, nMouseEventFlags, bNowInside);
        if (!IsGridAlive(*this, hWndGrid)) return CExtModalLoop::VERDICT_END;
        if (bHighlight) RedrawAfterLayout();
      }
      if (bCanDrag &&
          (std::abs(pt.x - ptStart.x) >= sizeThreshold.cx || std::abs(pt.y - ptStart.y) >= sizeThreshold.cy)) {
        bDragging = true;
        return CExtModalLoop::VERDICT_END;
      }
      return CExtModalLoop::VERDICT_REMOVE;
    }
    if (m == nButtonUp) {
      ptLast = pt;
      if (htInfo.m_rcInner.PtInRect(pt)) {
        if (!bInside && !bKeepPressed) {
          m_htPressedOuter = htInfo;
          m_htPressedOuter.m_ptClient = pt;
        }
        bReleasedInside = true;
      }
      return CExtModalLoop::VERDICT_END;
    }
    if (IsButtonUp(m)) return CExtModalLoop::VERDICT_END_KEEP;
    if (m == WM_MOUSEWHEEL) return CExtModalLoop::VERDICT_REMOVE;
    return CExtModalLoop::VERDICT_PUMP;
  };
  // WM_QUIT: nothing sorts, nothing drags.
  loop.m_fnCancel = [&]() { bReleasedInside = bDragging = false; };
  const CExtModalLoop::Result nResult = loop.Run();

  g_pCellOuterPressTracking = NULL;
  if (!IsGridAlive(*this, hWndGrid)) return true;
  if (nResult == CExtModalLoop::RESULT_QUIT) bReleasedInside = bDragging = false;
  if (bHighlight && !bKeepPressed) RedrawAfterLayout();
  if (::GetCapture() == hWndGrid) ::ReleaseCapture();
  if (!pCell->OnOuterPressEnd(*this, htInfo, nMouseButton, nMouseEventFlags, bReleasedInside, bDragging)) {
    if (bReleasedInside && pGDSO != NULL)
      ApplySortOrder(bColumns, *pGDSO, bMerge, true, true);
    else if (bDragging)
      DoOuterCellDrag(pCell, htInfo, nMouseButton, nMouseEventFlags);
  }
  if (!IsGridAlive(*this, hWndGrid)) return true;
  m_htPressedOuter.Empty();
  if (bHighlight) RedrawAfterLayout();
  CExtGridHitTestInfo htNone(CPoint(-1, -1));
  HitTest(htNone, true, true);
  SelectCursor(htNone);
  return true;
}

void CExtGridWnd::HitTestOuterDropTarget(const CExtGridHitTestInfo& htInfoDragged, CExtGridHitTestInfo& htInfoTarget,
                                         INT x, INT y) {
  htInfoTarget.Empty();
  if (htInfoDragged.IsEmpty()) return;
  htInfoTarget.m_ptClient = CPoint(x, y);
  HitTest(htInfoTarget, false, true, true);
  if (htInfoTarget.IsEmpty()) return;
  bool bSame = htInfoTarget.GetColumnType() == htInfoDragged.GetColumnType() &&
               htInfoTarget.GetRowType() == htInfoDragged.GetRowType();
  if (bSame && (htInfoDragged.m_dwAreaFlags & HT::AREA_COLUMN_SIDES) != 0)
    bSame = htInfoTarget.m_nColNo == htInfoDragged.m_nColNo;
  else if (bSame && (htInfoDragged.m_dwAreaFlags & HT::AREA_ROW_SIDES) != 0)
    bSame = htInfoTarget.m_nRowNo == htInfoDragged.m_nRowNo;
  if (!bSame) htInfoTarget.Empty();
}

void CExtGridWnd::DoOuterCellDrag(CExtGridCell* pCell, const CExtGridHitTestInfo& htInfo, INT nMouseButton,
                                  UINT nMouseEventFlags) {
  if (pCell == NULL || g_pCellOuterDragTracking != NULL || GetSafeHwnd() == NULL) return;
  if (pCell->OnOuterDragStart(*this, htInfo, nMouseButton, nMouseEventFlags)) return;
  const HWND hWndGrid = m_hWnd;
  m_htPressedOuter = htInfo;
  CRect rcImage = htInfo.m_rcInner;
  const CSize sizeContent = pCell->MeasureContentInGrid(this);
  if (sizeContent.cx > rcImage.Width()) rcImage.right = rcImage.left + sizeContent.cx;
  CPoint ptCursor;
  ::GetCursorPos(&ptCursor);
  ScreenToClient(&ptCursor);
  if (CanDropOnGroupArea())
    rcImage.OffsetRect(ptCursor.x - rcImage.CenterPoint().x, ptCursor.y + 4 - rcImage.bottom);
  CExtContentExpandWnd wndImage, wndMarker;
  if (!wndImage.ShowOverItem(rcImage, this, 0x03EFE05F)) {
    m_htPressedOuter.Empty();
    return;
  }
  g_pCellOuterDragTracking = pCell;
  const bool bRows = (htInfo.m_dwAreaFlags & HT::AREA_COLUMN_SIDES) != 0;
  CExtGridHitTestInfo htTarget;
  htTarget.Empty();
  LONG nInsertPos = -1;
  bool bDropOnCell = false, bRemoveOnRelease = false, bEnded = false;
  const bool bShiftAtStart = (nMouseEventFlags & MK_SHIFT) != 0, bCtrlAtStart = (nMouseEventFlags & MK_CONTROL) != 0;
  const UINT nButtonUp = ButtonUpOf(nMouseButton);
  const CPoint ptStart = htInfo.m_ptClient;
  CPoint ptOffsetLast(0, 0);
  bool bFirstMove = true;
  CRect rcImageWnd;
  wndImage.GetWindowRect(&rcImageWnd);
  const CPoint ptImageStart = rcImageWnd.TopLeft();
  if (m_hCursorOuterDrag == NULL) m_hCursorOuterDrag = ::LoadCursor(NULL, IDC_ARROW);
  if (m_hCursorOuterRemove == NULL) m_hCursorOuterRemove = LoadLibraryCursor(IDC_GRID_OUTER_REMOVE);
  ::SetCursor(m_hCursorOuterDrag);

  // The neighbour on the insertion side moves nothing either.
  auto movesNothing = [&](const CExtGridHitTestInfo& ht) {
    const LONG nDragged = bRows ? htInfo.m_nRowNo : htInfo.m_nColNo;
    const LONG nTarget = bRows ? ht.m_nRowNo : ht.m_nColNo;
    const bool bAfter = (ht.m_dwAreaFlags & HT::DROP_AFTER) != 0;
    return nTarget == nDragged || (bAfter && nTarget == nDragged - 1) || (!bAfter && nTarget == nDragged + 1);
  };
  auto onMove = [&](CPoint pt) {
    const CPoint ptOffset(pt.x - ptStart.x, pt.y - ptStart.y);
    if (!bFirstMove && ptOffset == ptOffsetLast) return;
    bFirstMove = false;
    ptOffsetLast = ptOffset;
    CExtGridHitTestInfo htNew;
    HitTestOuterDropTarget(htInfo, htNew, pt.x, pt.y);
    if (!htNew.IsEmpty()) {
      const bool bSameTarget = wndMarker.IsShown() && htNew.IsEqual(htTarget, true, false, true);
      if (!bSameTarget) {
        bDropOnCell = false;
        htTarget = htNew;
        if (movesNothing(htNew)) {
          wndMarker.Dismiss();
          nInsertPos = -1;
        } else {
          bDropOnCell = true;
          const bool bAfter = (htNew.m_dwAreaFlags & HT::DROP_AFTER) != 0;
          CRect rcLine = htNew.m_rcInner;
          if (!bRows) {
            rcLine.left = rcLine.right = bAfter ? htNew.m_rcInner.right : htNew.m_rcInner.left;
          } else {
            rcLine.top = rcLine.bottom = bAfter ? htNew.m_rcInner.bottom : htNew.m_rcInner.top;
          }
          wndMarker.Dismiss();
          if (wndMarker.ShowOverItem(rcLine, this, 0x03EFF11F) && wndImage.GetSafeHwnd() != NULL)
            ::SetWindowPos(wndMarker.GetSafeHwnd(), wndImage.GetSafeHwnd(), 0, 0, 0, 0,
                           SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        }
      }
    } else {
      htTarget.Empty();
      const LONG nPos = OnOuterCellDropAt(false, nInsertPos, pt, pCell, htInfo, wndMarker, wndImage);
      if (!IsGridAlive(*this, hWndGrid)) return;
      if (nPos != nInsertPos) bDropOnCell = bRemoveOnRelease = false;
      nInsertPos = nPos;
      if (nPos < 0) {
        wndMarker.Dismiss();
        bRemoveOnRelease = true;
        bDropOnCell = false;
      }
    }
    ::SetCursor(bRemoveOnRelease && nInsertPos < 0 && m_hCursorOuterRemove != NULL ? m_hCursorOuterRemove
                                                                                  : m_hCursorOuterDrag);
    if (wndImage.GetSafeHwnd() != NULL)
      ::SetWindowPos(wndImage.GetSafeHwnd(), NULL, ptImageStart.x + ptOffset.x, ptImageStart.y + ptOffset.y, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    if (wndImage.GetSafeHwnd() != NULL) wndImage.UpdateWindow();
    if (wndMarker.GetSafeHwnd() != NULL) wndMarker.UpdateWindow();
    UpdateWindow();
    CExtPaintManager::PumpPaintMessagesAll(true, true, true);
  };

  CExtModalLoop loop;
  loop.m_hWndCapture = hWndGrid;
  loop.m_pCancelRules = kEndRules;
  loop.m_nCancelRules = _countof(kEndRules);
  loop.m_bRunIdle = g_GridModalLoopIdle;
  loop.m_fnTracking = [&]() { return !bEnded; };
  loop.m_fnFilter = [&](const MSG& msg) -> CExtModalLoop::Verdict {
    const UINT m = msg.message;
    if (m >= WM_KEYDOWN && m <= WM_SYSDEADCHAR) {
      if ((m == WM_KEYDOWN || m == WM_KEYUP) &&
          ((msg.wParam == VK_SHIFT && bShiftAtStart) || (msg.wParam == VK_CONTROL && bCtrlAtStart)))
        return CExtModalLoop::VERDICT_REMOVE;
      // Any other key cancels: nothing is dropped.
      bDropOnCell = bRemoveOnRelease = false;
      nInsertPos = -1;
      return CExtModalLoop::VERDICT_END;
    }
    if (IsButtonDown(m) || IsMenuOrAcceleratorCommand(msg)) return CExtModalLoop::VERDICT_END_KEEP;
    if (IsMouseMessage(m) && msg.hwnd != hWndGrid) return CExtModalLoop::VERDICT_END_KEEP;
    if (msg.hwnd != hWndGrid) return CExtModalLoop::VERDICT_PUMP;
    if (m == nButtonUp) {
      // The release point counts as the last move: moves merged into the
      // release still drop where the button went up.
      onMove(CPoint(short(LOWORD(msg.lParam)), short(HIWORD(msg.lParam))));
      return CExtModalLoop::VERDICT_END;
    }
    if (IsButtonUp(m)) return CExtModalLoop::VERDICT_END_KEEP;
    if (m == WM_MOUSEWHEEL) return CExtModalLoop::VERDICT_REMOVE;
    if (m == WM_MOUSEMOVE) {
      MSG msgTaken;
      CExtModalLoop::PeekRemove(&msgTaken, hWndGrid, WM_MOUSEMOVE, WM_MOUSEMOVE);
      onMove(CPoint(short(LOWORD(msg.lParam)), short(HIWORD(msg.lParam))));
      if (!IsGridAlive(*this, hWndGrid)) bEnded = true;
      return CExtModalLoop::VERDICT_TAKEN;
    }
    return CExtModalLoop::VERDICT_PUMP;
  };
  // WM_QUIT: the drag is cancelled as a key would cancel it.
  loop.m_fnCancel = [&]() {
    bDropOnCell = bRemoveOnRelease = false;
    nInsertPos = -1;
  };
  // The move that started the drag was the press loop's: the drag starts
  // from where the pointer is now.
  onMove(ptCursor);
  const CExtModalLoop::Result nResult = loop.Run();
  // Only a release or a press drops; a cancel message or lost capture drops nothing (Alt+Tab must not move columns).
  if (nResult != CExtModalLoop::RESULT_ENDED) {
    bDropOnCell = bRemoveOnRelease = false;
    nInsertPos = -1;
  }

  const bool bAlive = IsGridAlive(*this, hWndGrid);
  if (bAlive) m_htPressedOuter.Empty();
  g_pCellOuterDragTracking = NULL;
  wndMarker.Dismiss();
  wndImage.Dismiss();
  if (!bAlive) return;
  if (::GetCapture() == hWndGrid) ::ReleaseCapture();
  CPoint ptNow;
  ::GetCursorPos(&ptNow);
  ScreenToClient(&ptNow);
  if (bDropOnCell)
    DropOuterCellOnCell(htInfo, htTarget);
  else if (nInsertPos >= 0)
    OnOuterCellDropAt(true, nInsertPos, ptNow, pCell, htInfo, wndMarker, wndImage);
  else if (bRemoveOnRelease)
    RemoveSeriesDraggedOut(htInfo);
  if (!IsGridAlive(*this, hWndGrid)) return;
  UpdateHover();
  RedrawAfterLayout();
}

bool CExtGridWnd::DropOuterCellOnCell(const CExtGridHitTestInfo& htInfoDragged,
                                      const CExtGridHitTestInfo& htInfoTarget) {
  CExtGridCell* pDragged = GetCellFromHit(htInfoDragged, NULL, true, true);
  if (pDragged != NULL && pDragged->OnOuterDrop(*this, true, htInfoDragged, htInfoTarget)) return true;
  CExtGridCell* pTarget = GetCellFromHit(htInfoTarget, NULL, true, true);
  if (pTarget != NULL && pTarget->OnOuterDrop(*this, false, htInfoDragged, htInfoTarget)) return true;
  CExtGridDataProvider* pDP = GetDataProvider();
  if (pDP == NULL) return false;
  const bool bRows = (htInfoDragged.m_dwAreaFlags & HT::AREA_COLUMN_SIDES) != 0;
  const LONG nFrom = bRows ? htInfoDragged.m_nRowNo : htInfoDragged.m_nColNo;
  LONG nTo = bRows ? htInfoTarget.m_nRowNo : htInfoTarget.m_nColNo;
  if ((htInfoTarget.m_dwAreaFlags & HT::DROP_AFTER) != 0) ++nTo;
  const LONG nReserved = ReservedCount(!bRows);
  const bool bMoved = pDP->MoveSeries(!bRows, nFrom + nReserved, nTo + nReserved, this);
  if (GetSafeHwnd() != NULL) SendMessage(WM_CANCELMODE);
  return bMoved;
}

bool CExtGridWnd::RemoveSeriesDraggedOut(const CExtGridHitTestInfo& htInfoDragged) {
  CExtGridCell* pCell = GetCellFromHit(htInfoDragged, NULL, true, true);
  if (pCell != NULL && pCell->OnOuterRemoveByDrag(*this, htInfoDragged)) return true;
  const DWORD dwEx = GetBehaviorStyleEx();
  const bool bRowSeries = (htInfoDragged.m_dwAreaFlags & HT::AREA_COLUMN_SIDES) != 0;
  if ((dwEx & (bRowSeries ? 0x800u : 0x400u)) == 0) return false;
  const LONG nIndex = bRowSeries ? htInfoDragged.m_nRowNo : htInfoDragged.m_nColNo;
  // The other axis's order is keyed by the series that goes.
  CExtGridDataSortOrder gdso;
  GetSortOrder(bRowSeries, gdso);
  if (bRowSeries)
    RemoveRows(nIndex, 1, true);
  else
    RemoveColumns(nIndex, 1, true);
  bool bNamed = false;
  for (INT i = 0; i < gdso.m_arrItems.GetSize(); ++i)
    if (gdso.m_arrItems[i].m_nRowColNo == nIndex) bNamed = true;
  if (bNamed && gdso.m_arrItems.GetSize() > 1) {
    CExtGridDataProvider* pDP = GetDataProvider();
    if (pDP != NULL) pDP->SortSeries(bRowSeries, this);
    if (GetSafeHwnd() != NULL) RedrawAfterLayout();
  }
  return true;
}
