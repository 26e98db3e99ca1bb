// The focused cell, the selection areas and keyboard navigation.

#include "uilib/grid/CExtGridBaseWnd.h"

#include "classlib/CStdControls.h"

#include <algorithm>

namespace {

CRect Normalized(const RECT& rc) {
  CRect r(rc);
  r.NormalizeRect();
  return r;
}

// Modifier classes of a key press or a click; with Alt down none applies.
struct Modifiers {
  bool bCtrlAlone, bShiftAlone, bCtrlShift, bNone;
  static Modifiers Read() {
    const bool bCtrl = (::GetAsyncKeyState(VK_CONTROL) & 0x8000) != 0;
    const bool bShift = (::GetAsyncKeyState(VK_SHIFT) & 0x8000) != 0;
    const bool bAlt = (::GetAsyncKeyState(VK_MENU) & 0x8000) != 0;
    Modifiers m;
    m.bCtrlAlone = bCtrl && !bShift && !bAlt;
    m.bShiftAlone = bShift && !bCtrl && !bAlt;
    m.bCtrlShift = bCtrl && bShift && !bAlt;
    m.bNone = !bCtrl && !bShift && !bAlt;
    return m;
  }
};

}  // namespace

// Focus ---------------------------------------------------------------------------------------

CPoint CExtGridBaseWnd::GetFocusedCell() const { return CPoint(m_nFocusColumn, m_nFocusRow); }

CPoint CExtGridBaseWnd::SetFocusedCell(CPoint ptNewFocus, bool bShowColumn, bool bShowRow,
                                       bool bSelect, bool bRedraw, bool* pbVetoed) {
  const CPoint ptOld = GetFocusedCell();
  if (!OnFocusChanging(ptOld, ptNewFocus, bShowColumn, bShowRow, bSelect, bRedraw)) {
    if (pbVetoed != NULL) *pbVetoed = true;
    return ptOld;
  }
  if (pbVetoed != NULL) *pbVetoed = false;
  m_nFocusColumn = ptNewFocus.x;
  m_nFocusRow = ptNewFocus.y;
  if (bSelect) SelectFocusArea(ptNewFocus, true, false, false);
  if (bShowColumn && ptNewFocus.x >= 0) EnsureColumnVisible(ptNewFocus.x, bRedraw);
  if (bShowRow && ptNewFocus.y >= 0) EnsureRowVisible(ptNewFocus.y, bRedraw);
  OnFocusChanged(ptOld, ptNewFocus);
  return ptOld;
}

bool CExtGridBaseWnd::OnFocusChanging(CPoint, CPoint, bool&, bool&, bool&, bool&) { return true; }

void CExtGridBaseWnd::OnFocusChanged(CPoint, CPoint) {}

CPoint CExtGridBaseWnd::FocusCell(bool bRedraw) {
  return SetFocusedCell(CPoint(-1, -1), false, false, false, bRedraw);
}

void CExtGridBaseWnd::SelectFocusArea(CPoint ptCell, bool bClearFirst, bool bReplaceLast,
                                      bool bRedraw) {
  CRect rc(ptCell.x, ptCell.y, ptCell.x, ptCell.y);
  const DWORD dwMode = GetFocusMode();
  if (dwMode == GRID_FOCUS_NONE) {
    if (bRedraw && GetSafeHwnd() != NULL) RedrawAfterLayout();
    return;
  }
  const bool bVirtual = GetHorzScrollType() == SCROLL_TYPE_VIRTUAL ||
                        GetVertScrollType() == SCROLL_TYPE_VIRTUAL;
  if (!bVirtual) {
    if (dwMode == GRID_FOCUS_ROWS) {
      if (GetColumnCount() <= 0) return;
      rc.left = 0;
      rc.right = GetColumnCount() - 1;
    } else if (dwMode == GRID_FOCUS_COLUMNS) {
      if (GetRowCount() <= 0) return;
      rc.top = 0;
      rc.bottom = GetRowCount() - 1;
    }
  }
  SelectRange(rc, bClearFirst, bReplaceLast, bRedraw);
}

// Selection areas ---------------------------------------------------------------------------

bool CExtGridBaseWnd::IsSelectionModifiable() { return true; }
void CExtGridBaseWnd::OnSelectionChanged() {}
void CExtGridBaseWnd::AdjustSelectionRect(RECT&) const {}

LONG CExtGridBaseWnd::GetSelectionAreaCount() const { return LONG(m_arrSelAreas.GetSize()); }

CRect CExtGridBaseWnd::GetSelectionArea(bool bNormalize, LONG nIndex) const {
  const LONG nCount = GetSelectionAreaCount();
  if (nCount == 0 || nIndex >= nCount || nIndex < -1) return CRect(-1, -1, -1, -1);
  if (nIndex == -1) {
    CRect rcUnion = Normalized(m_arrSelAreas[0]);
    for (LONG i = 1; i < nCount; ++i) {
      const CRect rc = Normalized(m_arrSelAreas[i]);
      rcUnion.left = std::min(rcUnion.left, rc.left);
      rcUnion.top = std::min(rcUnion.top, rc.top);
      rcUnion.right = std::max(rcUnion.right, rc.right);
      rcUnion.bottom = std::max(rcUnion.bottom, rc.bottom);
    }
    return rcUnion;
  }
  CRect rc = m_arrSelAreas[nIndex];
  AdjustSelectionRect(rc);
  if (bNormalize) rc.NormalizeRect();
  return rc;
}

bool CExtGridBaseWnd::RemoveSelectionArea(LONG nIndex, bool bRedraw) {
  if (nIndex < 0 || nIndex >= GetSelectionAreaCount() || !IsSelectionModifiable()) return false;
  m_arrSelAreas.RemoveAt(nIndex);
  OnSelectionChanged();
  if (bRedraw && GetSafeHwnd() != NULL) RedrawAfterLayout();
  return true;
}

bool CExtGridBaseWnd::ReplaceSelectionArea(LONG nIndex, const RECT& rc, bool bRedraw) {
  if (nIndex < 0 || nIndex >= GetSelectionAreaCount() || !IsSelectionModifiable()) return false;
  CRect rcNew(rc);
  AdjustSelectionRect(rcNew);
  m_arrSelAreas[nIndex] = rcNew;
  OnSelectionChanged();
  if (bRedraw && GetSafeHwnd() != NULL) RedrawAfterLayout();
  return true;
}

bool CExtGridBaseWnd::InsertSelectionArea(LONG nPos, const RECT& rc, bool bRedraw) {
  if (!IsSelectionModifiable()) return false;
  if ((rc.left < 0 && rc.right < 0) || (rc.top < 0 && rc.bottom < 0)) return false;
  if (nPos < 0 || nPos > GetSelectionAreaCount()) nPos = GetSelectionAreaCount();
  CRect rcNew(rc);
  AdjustSelectionRect(rcNew);
  m_arrSelAreas.InsertAt(nPos, rcNew);
  OnSelectionChanged();
  if (bRedraw && GetSafeHwnd() != NULL) RedrawAfterLayout();
  return true;
}

void CExtGridBaseWnd::AddSelectionRect(const RECT& rcIn) {
  CRect rc(rcIn);
  AdjustSelectionRect(rc);
  if ((rc.left < 0 && rc.right < 0) || (rc.top < 0 && rc.bottom < 0)) return;
  AdjustSelectionRect(rc);
  if ((GetScrollItemWndStyle() & GRID_XOR_SELECTION) == 0) {
    for (INT_PTR i = m_arrSelAreas.GetSize() - 1; i >= 0; --i)
      if (m_arrSelAreas[i] == rc) m_arrSelAreas.RemoveAt(i);
  }
  m_arrSelAreas.Add(rc);
}

bool CExtGridBaseWnd::SelectRange(const RECT& rc, bool bClearFirst, bool bReplaceLast,
                                  bool bRedraw) {
  if (!IsSelectionModifiable()) return false;
  const DWORD dwStyle = GetScrollItemWndStyle();
  if ((dwStyle & GRID_MULTI_AREA) == 0 || bClearFirst) m_arrSelAreas.RemoveAll();
  CRect rcCopy(rc);
  AdjustSelectionRect(rcCopy);
  if (bReplaceLast && m_arrSelAreas.GetSize() > 0)
    m_arrSelAreas[m_arrSelAreas.GetSize() - 1] = rcCopy;
  else
    AddSelectionRect(rcCopy);
  if ((dwStyle & GRID_FOCUS_TO_RANGE_END) != 0)
    SetFocusedCell(CPoint(rc.right, rc.bottom), bRedraw, bRedraw, false, bRedraw);
  if (m_nFocusColumn >= 0) EnsureColumnVisible(m_nFocusColumn, false);
  if (m_nFocusRow >= 0) EnsureRowVisible(m_nFocusRow, false);
  OnSelectionChanged();
  if (bRedraw && GetSafeHwnd() != NULL) RedrawAfterLayout();
  return true;
}

bool CExtGridBaseWnd::ClearSelection(bool bSelectFocus, bool bRedraw) {
  if (!IsSelectionModifiable()) return false;
  m_arrSelAreas.RemoveAll();
  if (bSelectFocus) {
    SelectFocusArea(GetFocusedCell(), true, false, false);
  } else {
    OnSelectionChanged();
  }
  if (bRedraw && GetSafeHwnd() != NULL) RedrawAfterLayout();
  return true;
}

void CExtGridBaseWnd::SplitSelectionAreas(bool bByColumns, bool bByRows) {
  // Each area gives way to its parts in place, from its anchor to its
  // moving end. The list grows once to hold every part and is filled from
  // its end: each area's parts start at or after its own slot, so an area is
  // read before its slot is written (inserting parts one by one into the
  // middle cost the square of the parts; a second list cost a copy of them).
  for (int nPass = 0; nPass < 2; ++nPass) {
    const bool bColumns = nPass == 0;
    if (bColumns ? !bByColumns : !bByRows) continue;
    const INT_PTR nAreas = m_arrSelAreas.GetSize();
    LONGLONG nParts = 0;
    for (INT_PTR i = 0; i < nAreas; ++i) {
      const CRect& rc = m_arrSelAreas[i];
      const LONG a = bColumns ? rc.left : rc.top, b = bColumns ? rc.right : rc.bottom;
      nParts += LONGLONG(a < b ? b - a : a - b) + 1;
    }
    if (nParts == nAreas) continue;
    m_arrSelAreas.SetSize(INT_PTR(nParts));
    CRect* pAreas = m_arrSelAreas.GetData();
    CRect* pOut = pAreas + nParts;
    for (INT_PTR i = nAreas - 1; i >= 0; --i) {
      const CRect rc = pAreas[i];
      const LONG a = bColumns ? rc.left : rc.top, b = bColumns ? rc.right : rc.bottom;
      const LONG nStep = a < b ? 1 : -1;
      // The parts of this area, last part first.
      for (LONG n = b;; n -= nStep) {
        CRect rcPart = rc;
        if (bColumns)
          rcPart.left = rcPart.right = n;
        else
          rcPart.top = rcPart.bottom = n;
        *--pOut = rcPart;
        if (n == a) break;
      }
    }
  }
}

// Queries -----------------------------------------------------------------------------------

bool CExtGridBaseWnd::IsCellSelected(LONG nColumn, LONG nRow) const {
  const LONG nCount = GetSelectionAreaCount();
  if ((nColumn == -1 && nRow == -1) || nCount == 0) return false;
  auto holds = [&](const CRect& rc, LONG c, LONG r) {
    return (c == -1 || (c >= rc.left && c <= rc.right)) &&
           (r == -1 || (r >= rc.top && r <= rc.bottom));
  };
  if ((GetScrollItemWndStyle() & GRID_XOR_SELECTION) == 0) {
    for (LONG i = 0; i < nCount; ++i)
      if (holds(Normalized(m_arrSelAreas[i]), nColumn, nRow)) return true;
    return false;
  }
  if (nColumn != -1 && nRow != -1) {
    LONG nHits = 0;
    for (LONG i = 0; i < nCount; ++i)
      if (holds(Normalized(m_arrSelAreas[i]), nColumn, nRow)) ++nHits;
    return (nHits & 1) != 0;
  }
  for (LONG i = 0; i < nCount; ++i) {
    const CRect rc = Normalized(m_arrSelAreas[i]);
    if (!holds(rc, nColumn, nRow)) continue;
    if (nColumn == -1) {
      for (LONG c = rc.left; c <= rc.right; ++c)
        if (IsCellSelected(c, nRow)) return true;
    } else {
      for (LONG r = rc.top; r <= rc.bottom; ++r)
        if (IsCellSelected(nColumn, r)) return true;
    }
  }
  return false;
}

bool CExtGridBaseWnd::IsCellSelectedForPaint(LONG nColumn, LONG nRow) const {
  return IsCellSelected(nColumn, nRow);
}

LONG CExtGridBaseWnd::CountSelectionAreasAt(LONG nColumn, LONG nRow) const {
  if (nColumn == -1 && nRow == -1) return 0;
  LONG nHits = 0;
  for (LONG i = 0; i < GetSelectionAreaCount(); ++i) {
    const CRect rc = Normalized(m_arrSelAreas[i]);
    if ((nColumn == -1 || (nColumn >= rc.left && nColumn <= rc.right)) &&
        (nRow == -1 || (nRow >= rc.top && nRow <= rc.bottom)))
      ++nHits;
  }
  return nHits;
}

LONG CExtGridBaseWnd::FindNextSelectedIndex(bool bAlongRow, bool bForward, LONG nColumn,
                                            LONG nRow) const {
  const LONG nColumns = GetColumnCount(), nRows = GetRowCount();
  if (nColumns < 0 || nRows < 0) return -1;
  const LONG nCount = bAlongRow ? nColumns : nRows;
  if (bAlongRow ? (nRow < 0 || nRow >= nRows) : (nColumn < 0 || nColumn >= nColumns)) return -1;
  const LONG nStart = bAlongRow ? nColumn : nRow;
  LONG i = nStart == -1 ? (bForward ? 0 : nCount - 1) : (bForward ? nStart + 1 : nStart - 1);
  for (; i >= 0 && i < nCount; i += bForward ? 1 : -1)
    if (bAlongRow ? IsCellSelected(i, nRow) : IsCellSelected(nColumn, i)) return i;
  return -1;
}

LONG CExtGridBaseWnd::FindNextSelectedRowInColumn(LONG nColumn, LONG nRow) const {
  return FindNextSelectedIndex(false, true, nColumn, nRow);
}

LONG CExtGridBaseWnd::FindNextSelectedRow(LONG nColumn) const {
  return FindNextSelectedIndex(false, true, nColumn, -1);
}

// Keeping the focus inside a virtual view -----------------------------------------------------

CPoint CExtGridBaseWnd::FitFocusToVirtualView(CPoint ptFocus) {
  bool bAny = false;
  const CRect rcView = GetViewRect();
  for (bool bHorz : {true, false}) {
    const bool bVirtual =
        (bHorz ? GetHorzScrollType() : GetVertScrollType()) == SCROLL_TYPE_VIRTUAL;
    LONG& n = bHorz ? ptFocus.x : ptFocus.y;
    if (!bVirtual || n < 0 || IsBeginOfDataReached(bHorz) || IsEndOfDataReached(bHorz)) continue;
    bAny = true;
    while (bHorz ? OnPreWalkColumn(n, 0) : OnPreWalkRow(n, 0)) {
      if (n == 0) return CPoint(-1, -1);
      --n;
    }
    if (n > 0) {
      const CPoint pt = bHorz ? CPoint(rcView.right - 1, rcView.top + 1)
                              : CPoint(rcView.left + 1, rcView.bottom - 1);
      CExtGridHitTestInfo ht(pt);
      HitTest(ht, false, false);
      if (bHorz && ht.m_nColNo == n && ht.m_rcInner.right > rcView.right) --n;
      if (!bHorz && ht.m_nRowNo == n && ht.m_rcInner.bottom > rcView.bottom) --n;
    }
  }
  return bAny ? ptFocus : CPoint(-1, -1);
}

void CExtGridBaseWnd::RefocusVirtualAxes(bool bRedraw) {
  const bool bVirtualH = GetHorzScrollType() == SCROLL_TYPE_VIRTUAL;
  const bool bVirtualV = GetVertScrollType() == SCROLL_TYPE_VIRTUAL;
  if (!bVirtualH && !bVirtualV) return;
  const CPoint ptFocus = GetFocusedCell();
  const bool bQualifies =
      (bVirtualH && ptFocus.x >= 0 && !IsBeginOfDataReached(true) && !IsEndOfDataReached(true)) ||
      (bVirtualV && ptFocus.y >= 0 && !IsBeginOfDataReached(false) && !IsEndOfDataReached(false));
  if (!bQualifies) return;
  const CPoint ptNew = FitFocusToVirtualView(ptFocus);
  if (ptNew.x < 0 || ptNew.y < 0)
    FocusCell(bRedraw);
  else
    SetFocusedCell(ptNew, false, false, true, bRedraw);
}

// Keys ------------------------------------------------------------------------------------------

bool CExtGridBaseWnd::HandleEditStartKey(UINT) { return false; }

bool CExtGridBaseWnd::OnGridKey(bool, UINT, UINT, UINT) {
  if (m_wndContentExpand.GetSafeHwnd() != NULL) SendMessage(WM_CANCELMODE);
  return false;
}

bool CExtGridBaseWnd::OnGridSysKey(bool, UINT, UINT, UINT) {
  if (m_wndContentExpand.GetSafeHwnd() != NULL) SendMessage(WM_CANCELMODE);
  return false;
}

bool CExtGridBaseWnd::BeginInplaceEdit(LONG, LONG, LONG, LONG, INT, INT, const RECT&, const RECT&,
                                       const RECT&, bool, LPCSTR) {
  return false;
}

void CExtGridBaseWnd::SendScrollCode(bool bHorz, UINT nCode) {
  if (!IsScrollEnabled(bHorz)) return;
  CScrollBar* pBar = GetScrollBarCtrl(bHorz ? SB_HORZ : SB_VERT);
  const HWND hWndBar = pBar != NULL ? pBar->GetSafeHwnd() : NULL;
  SendMessage(bHorz ? WM_HSCROLL : WM_VSCROLL, MAKEWPARAM(nCode, 0), LPARAM(hWndBar));
}

bool CExtGridBaseWnd::CalcRowsInView(LONG& nFirst, LONG& nLast) {
  nFirst = 0;
  nLast = -1;
  LONG nRangeFirst = 0, nRangeLast = -1, yStart = 0;
  CalcVisibleRowRange(nRangeFirst, nRangeLast, yStart);
  if (GetVertScrollType() == SCROLL_TYPE_ITEM || GetVertScrollType() == SCROLL_TYPE_VIRTUAL) {
    const CRect rcRange = GetVisibleRange();
    nRangeFirst = rcRange.top;
    nRangeLast = rcRange.bottom;
    if (GetRowCount() >= 0) nRangeLast = std::min(nRangeLast, GetRowCount() - 1);
    yStart = GetViewRect().top;
  }
  if (nRangeLast < nRangeFirst) return false;
  const CRect rcView = GetViewRect();
  nFirst = nRangeFirst;
  nLast = nRangeLast;
  // A bottom row that the view cuts, and on a pixel axis a cut top row, are
  // not wholly in view; at least one row stays.
  LONG y = yStart;
  for (LONG i = nRangeFirst; i < nRangeLast; ++i) y += GetRowExtent(i, NULL, NULL);
  if (y + GetRowExtent(nRangeLast, NULL, NULL) > rcView.bottom && nLast > nFirst) --nLast;
  if (GetVertScrollType() == SCROLL_TYPE_PIXEL && yStart < rcView.top && nLast > nFirst)
    ++nFirst;
  return true;
}

void CExtGridBaseWnd::HandleKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
  if (m_eTracking == TRACK_ITEM_DRAG) return;
  if (m_eTracking != TRACK_NONE) {
    SendMessage(WM_CANCELMODE);
    return;
  }
  if (OnGridKey(true, nChar, nRepCnt, nFlags)) return;
  const Modifiers mod = Modifiers::Read();
  if (nChar == VK_TAB) {
    if (CWnd* pParent = GetParent())
      pParent->SendMessage(WM_NEXTDLGCTL, (::GetAsyncKeyState(VK_SHIFT) & 0x8000) != 0 ? 1 : 0, 0);
    return;
  }
  if (GetViewRect().IsRectEmpty()) return;
  if (nRepCnt == 0) nRepCnt = 1;
  const DWORD dwMode = GetFocusMode();
  const DWORD dwStyle = GetScrollItemWndStyle();
  const bool bMultiRow = (dwStyle & GRID_MULTI_ROW) != 0;
  const bool bMultiColumn = (dwStyle & GRID_MULTI_COLUMN) != 0;
  const bool bVirtualH = GetHorzScrollType() == SCROLL_TYPE_VIRTUAL;
  const bool bVirtualV = GetVertScrollType() == SCROLL_TYPE_VIRTUAL;
  const bool bNoFocus = m_nFocusColumn < 0 || m_nFocusRow < 0;
  CPoint ptFocus(std::max<LONG>(0, m_nFocusColumn), std::max<LONG>(0, m_nFocusRow));
  const LONG nColumns = GetColumnCount(), nRows = GetRowCount();
  const bool bHasArea = GetSelectionAreaCount() > 0;
  CRect rcRef = bHasArea ? m_arrSelAreas[m_arrSelAreas.GetSize() - 1]
                         : CRect(0, 0, dwMode == GRID_FOCUS_ROWS ? nColumns - 1 : 0,
                                 dwMode == GRID_FOCUS_COLUMNS ? nRows - 1 : 0);
  bool bScrolled = false, bNavigation = true;
  auto scroll = [&](bool bHorz, UINT nCode) {
    SendScrollCode(bHorz, nCode);
    bScrolled = true;
  };

  switch (nChar) {
    case VK_RETURN:
    case VK_F2:
      HandleEditStartKey(nChar);
      return;
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN: {
      const bool bHorz = nChar == VK_LEFT || nChar == VK_RIGHT;
      const bool bBack = nChar == VK_LEFT || nChar == VK_UP;
      const DWORD dwOtherMode = bHorz ? GRID_FOCUS_ROWS : GRID_FOCUS_COLUMNS;
      if (dwMode == GRID_FOCUS_NONE || dwMode == dwOtherMode || mod.bCtrlAlone) {
        scroll(bHorz, bBack ? SB_LINEUP : SB_LINEDOWN);
        break;
      }
      const LONG nCount = bHorz ? nColumns : nRows;
      const bool bVirtual = bHorz ? bVirtualH : bVirtualV;
      if (nCount == 0) break;
      const LONG nCurrent = bHorz ? ptFocus.x : ptFocus.y;
      LONG nTarget = nCurrent;
      if (bVirtual) {
        if (bBack && nCurrent == 0) {
          scroll(bHorz, SB_LINEUP);
          break;
        }
        if (!bBack) {
          const LONG nNext = nCurrent + 1;
          if (bHorz ? OnPreWalkColumn(nNext, 0) : OnPreWalkRow(nNext, 0)) {
            if (!IsEndOfDataReached(bHorz)) scroll(bHorz, SB_LINEDOWN);
            break;
          }
          const CRect rcRange = GetVisibleRange();
          if (nNext == (bHorz ? rcRange.right : rcRange.bottom)) {
            scroll(bHorz, SB_LINEDOWN);
            break;
          }
        }
        nTarget = nCurrent + (bBack ? -1 : 1);
      } else {
        nTarget = nCurrent + (bBack ? -LONG(nRepCnt) : LONG(nRepCnt));
        nTarget = std::max<LONG>(0, std::min<LONG>(nCount - 1, nTarget));
      }
      if (nTarget == nCurrent && !bNoFocus) break;
      CRect rcArea = rcRef;
      bool bApply = false, bClear = false, bReplace = false;
      if (mod.bShiftAlone && (bHorz ? bMultiColumn : bMultiRow) && bHasArea) {
        (bHorz ? rcArea.right : rcArea.bottom) = nTarget;
        bApply = bReplace = true;
      } else if (mod.bNone) {
        if (bHorz) {
          rcArea.left = rcArea.right = nTarget;
          if (dwMode == GRID_FOCUS_CELLS) rcArea.top = rcArea.bottom;
        } else {
          rcArea.top = rcArea.bottom = nTarget;
          if (dwMode == GRID_FOCUS_CELLS) rcArea.left = rcArea.right;
        }
        bApply = bClear = true;
      }
      CPoint ptNew = ptFocus;
      (bHorz ? ptNew.x : ptNew.y) = nTarget;
      if (!bApply && !mod.bNone) {
        // Other modifiers move nothing and select nothing.
        break;
      }
      bool bVetoed = false;
      const bool bCellMode = dwMode == GRID_FOCUS_CELLS;
      SetFocusedCell(ptNew, bHorz ? true : bCellMode, bHorz ? bCellMode : true, false, true,
                     &bVetoed);
      if (!bVetoed && bApply) SelectRange(rcArea, bClear, bReplace, false);
      UpdateScrollBars();
      RedrawAfterLayout();
      break;
    }
    case VK_PRIOR:
    case VK_NEXT: {
      const bool bUp = nChar == VK_PRIOR;
      if (dwMode == GRID_FOCUS_NONE || dwMode == GRID_FOCUS_COLUMNS) {
        if (mod.bNone)
          scroll(false, bUp ? SB_PAGEUP : SB_PAGEDOWN);
        else if (mod.bShiftAlone)
          scroll(dwMode == GRID_FOCUS_NONE, bUp ? SB_PAGEUP : SB_PAGEDOWN);
        break;
      }
      if (nRows == 0) break;
      LONG nTarget = ptFocus.y;
      if (mod.bCtrlAlone || mod.bCtrlShift) {
        nTarget = bUp ? 0 : (bVirtualV ? ptFocus.y : nRows - 1);
      } else {
        LONG nFirst = 0, nLast = -1;
        CalcRowsInView(nFirst, nLast);
        if (ptFocus.y < nFirst || ptFocus.y > nLast || bNoFocus) {
          nTarget = bUp ? nFirst : nLast;
        } else if (!bUp && ptFocus.y < nLast - 1) {
          nTarget = nLast;
        } else if (bUp && ptFocus.y > nFirst) {
          nTarget = nFirst;
        } else {
          if (IsScrollEnabled(false)) scroll(false, bUp ? SB_PAGEUP : SB_PAGEDOWN);
          UpdateHover();
          CalcRowsInView(nFirst, nLast);
          nTarget = bUp ? nFirst : nLast;
        }
      }
      if (!bVirtualV) nTarget = std::max<LONG>(0, std::min<LONG>(nRows - 1, nTarget));
      if (bVirtualV) {
        while (nTarget > 0 && OnPreWalkRow(nTarget, 0)) --nTarget;
        if (nTarget == 0 && OnPreWalkRow(0, 0)) {
          FocusCell(true);
          break;
        }
      }
      if (nTarget == ptFocus.y && !bNoFocus) break;
      CRect rcArea = rcRef;
      if ((mod.bShiftAlone || mod.bCtrlShift) && bMultiRow && bHasArea) {
        rcArea.bottom = nTarget;
        SelectRange(rcArea, false, true, false);
      } else if (mod.bNone || mod.bCtrlAlone || mod.bCtrlShift) {
        rcArea.top = rcArea.bottom = nTarget;
        if (dwMode == GRID_FOCUS_CELLS) rcArea.left = rcArea.right;
        SelectRange(rcArea, true, false, false);
      }
      SetFocusedCell(CPoint(ptFocus.x, nTarget), dwMode == GRID_FOCUS_CELLS, true, false, true);
      UpdateScrollBars();
      RedrawAfterLayout();
      break;
    }
    case VK_HOME:
    case VK_END: {
      const bool bHome = nChar == VK_HOME;
      const UINT nCode = bHome ? SB_TOP : SB_BOTTOM;
      if (dwMode == GRID_FOCUS_NONE) {
        if (mod.bCtrlAlone)
          scroll(!IsScrollEnabled(false), nCode);
        else
          scroll(true, nCode);
        break;
      }
      if (dwMode == GRID_FOCUS_ROWS) {
        if (mod.bCtrlAlone) {
          scroll(true, nCode);
          break;
        }
        if (bVirtualV) {
          scroll(false, nCode);
          break;
        }
        if (nRows <= 0) break;
        const LONG nTarget = bHome ? 0 : nRows - 1;
        if (nTarget == ptFocus.y && !bNoFocus) break;
        CRect rcArea = rcRef;
        if (mod.bShiftAlone && bMultiRow && bHasArea) {
          rcArea.bottom = nTarget;
          SelectRange(rcArea, false, true, false);
        } else if (mod.bNone) {
          rcArea.top = rcArea.bottom = nTarget;
          SelectRange(rcArea, true, false, false);
        }
        SetFocusedCell(CPoint(ptFocus.x, nTarget), false, true, false, true);
        UpdateScrollBars();
        RedrawAfterLayout();
        break;
      }
      // Cells or columns.
      if (mod.bCtrlAlone) {
        scroll(false, nCode);
        break;
      }
      if (bVirtualH) {
        scroll(true, nCode);
        break;
      }
      if (nColumns <= 0) break;
      const LONG nTarget = bHome ? 0 : nColumns - 1;
      if (nTarget == ptFocus.x && !bNoFocus) break;
      CRect rcArea = rcRef;
      if (mod.bShiftAlone && bMultiColumn && bHasArea) {
        rcArea.right = nTarget;
        SelectRange(rcArea, false, true, false);
      } else if (mod.bNone) {
        rcArea.left = rcArea.right = nTarget;
        if (dwMode == GRID_FOCUS_CELLS) rcArea.top = rcArea.bottom;
        SelectRange(rcArea, true, false, false);
      }
      SetFocusedCell(CPoint(nTarget, ptFocus.y), true, dwMode == GRID_FOCUS_CELLS, false, true);
      UpdateScrollBars();
      RedrawAfterLayout();
      break;
    }
    default:
      bNavigation = false;
      DefWindowProc(WM_KEYDOWN, nChar, MAKELPARAM(nRepCnt, nFlags));
      break;
  }
  if (bScrolled) RefocusVirtualAxes(true);
  if (bNavigation) UpdateHover();
}
