// CExtDockOuterBar: ring 0 of a frame side, its rows of tool bars and the
// relay of system changes.
#include "uilib/docking/CExtDockOuterBar.h"

#include <algorithm>

#include "classlib/CDockContext.h"
#include "classlib/CFrameWnd.h"
#include "uilib/customize/CExtCustomizeSite.h"
#include "uilib/docking/CExtControlBar.h"
#include "uilib/foundation/CExtCmdManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"

IMPLEMENT_DYNCREATE(CExtDockOuterBar, CExtDockBar)

namespace {

// Along the row is x for a horizontal dock bar and y for a vertical one.
int Start(const CRect& r, bool bHorz) { return bHorz ? r.left : r.top; }
int End(const CRect& r, bool bHorz) { return bHorz ? r.right : r.bottom; }
int Length(const CRect& r, bool bHorz) { return bHorz ? r.Width() : r.Height(); }
int Thickness(const CRect& r, bool bHorz) { return bHorz ? r.Height() : r.Width(); }
void MoveBy(CRect& r, int nDelta, bool bHorz) {
  if (bHorz)
    r.OffsetRect(nDelta, 0);
  else
    r.OffsetRect(0, nDelta);
}
void MoveTo(CRect& r, int nStart, bool bHorz) { MoveBy(r, nStart - Start(r, bHorz), bHorz); }
void SetStart(CRect& r, int n, bool bHorz) { (bHorz ? r.left : r.top) = n; }
void SetEnd(CRect& r, int n, bool bHorz) { (bHorz ? r.right : r.bottom) = n; }

typedef CExtDockOuterBar::OuterLayoutItemData Item;
int DesiredLength(const Item& item, bool bHorz) {
  return bHorz ? item.m_nDesiredWidth : item.m_nDesiredHeight;
}
int DesiredThickness(const Item& item, bool bHorz) {
  return bHorz ? item.m_nDesiredHeight : item.m_nDesiredWidth;
}
int MinLength(const Item& item, bool bHorz) {
  return bHorz ? item.m_nMinWidth : item.m_nMinHeight;
}

CExtControlBar* LibraryBar(CControlBar* pBar) {
  return pBar != NULL && pBar->IsKindOf(RUNTIME_CLASS(CExtControlBar))
             ? static_cast<CExtControlBar*>(pBar)
             : NULL;
}

CExtControlBar::OuterDockPlacement_t* RecordOf(CControlBar* pBar) {
  CExtControlBar* pExtBar = LibraryBar(pBar);
  return pExtBar != NULL ? pExtBar->GetOuterDockPlacement() : NULL;
}

int& PreferredLength(CExtControlBar::OuterDockPlacement_t& record, bool bHorz) {
  return bHorz ? record.m_nPreferredWidth : record.m_nPreferredHeight;
}

}  // namespace

// Items ------------------------------------------------------------------------------------

CExtDockOuterBar::OuterLayoutItemData::OuterLayoutItemData()
    : m_pBar(NULL), m_dwFlags(0), m_nDesiredWidth(0), m_nDesiredHeight(0), m_nMinWidth(0),
      m_nMinHeight(0), m_nNewLeft(0), m_nNewTop(0), m_nNewRight(0), m_nNewBottom(0),
      m_nCurLeft(0), m_nCurTop(0), m_nCurRight(0), m_nCurBottom(0) {}

void CExtDockOuterBar::OuterLayoutItemData::SetNew(const RECT& rc) {
  m_nNewLeft = rc.left;
  m_nNewTop = rc.top;
  m_nNewRight = rc.right;
  m_nNewBottom = rc.bottom;
}

CExtDockOuterBar::OuterLayoutItemData CExtDockOuterBar::MakeItem(CControlBar* pBar, bool bHorz,
                                                                 const CSize& sizeAvail) const {
  OuterLayoutItemData item;
  item.m_pBar = pBar;
  if (pBar == NULL || !pBar->IsVisible()) return item;
  item.m_dwFlags |= 0x01;
  DWORD dwMode = 0;
  if ((pBar->m_dwStyle & CBRS_SIZE_DYNAMIC) != 0 && (pBar->m_dwStyle & CBRS_FLOATING) != 0)
    dwMode = LM_HORZ | LM_MRUWIDTH;
  else if ((pBar->m_dwStyle & CBRS_ORIENT_HORZ) != 0)
    dwMode = LM_HORZ | LM_HORZDOCK;
  else
    dwMode = LM_VERTDOCK;
  CSize sizeDesired = pBar->CalcDynamicLayout(-1, dwMode);
  CExtControlBar* pExtBar = LibraryBar(pBar);
  if (pExtBar != NULL && pExtBar->FillsWholeRow()) {
    if (bHorz)
      sizeDesired.cx = sizeAvail.cx;
    else
      sizeDesired.cy = sizeAvail.cy;
  }
  item.m_nDesiredWidth = sizeDesired.cx;
  item.m_nDesiredHeight = sizeDesired.cy;
  CRect rcWindow, rcClient;
  pBar->GetWindowRect(&rcWindow);
  pBar->GetClientRect(&rcClient);
  CSize sizeMin(rcWindow.Width() - rcClient.Width(), rcWindow.Height() - rcClient.Height());
  if (pExtBar != NULL) sizeMin += pExtBar->GetMinSize();
  item.m_nMinWidth = sizeMin.cx;
  item.m_nMinHeight = sizeMin.cy;
  return item;
}

CSize CExtDockOuterBar::GetAvailableSize() const {
  if (!m_rectLayout.IsRectEmpty()) return m_rectLayout.Size();
  CRect rectFrame(0, 0, 0, 0);
  if (CWnd* pParent = GetParent()) pParent->GetClientRect(&rectFrame);
  return rectFrame.Size();
}

// Construction and messages ---------------------------------------------------------------

CExtDockOuterBar::CExtDockOuterBar() : CExtDockBar(0), m_nOuterFlags(0) {}
CExtDockOuterBar::~CExtDockOuterBar() {}

LRESULT CExtDockOuterBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_TIMER:
      if (wParam == TIMER_FRAME_RECALC) {
        OnTimer(wParam);
        return 0;
      }
      break;
    case WM_LBUTTONDBLCLK:
      OnLButtonDblClk(static_cast<UINT>(wParam),
                      CPoint(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))));
      return 0;
    case WM_SYSCOLORCHANGE:
    case WM_SETTINGCHANGE:
    case WM_DISPLAYCHANGE:
    case WM_THEMECHANGED: {
      const LRESULT lResult = CExtDockBar::WindowProc(message, wParam, lParam);
      // The holders let one window per frame speak.
      CExtPaintManager* pPM = g_PaintManager.GetManager();
      switch (message) {
        case WM_SYSCOLORCHANGE:
          g_PaintManagerHolder.BroadcastSysColorChange(this);
          g_CmdManager.HandleSysColorChange(pPM, this);
          break;
        case WM_SETTINGCHANGE:
          g_PaintManagerHolder.BroadcastSettingChange(this, static_cast<UINT>(wParam),
                                                      reinterpret_cast<LPCTSTR>(lParam));
          g_CmdManager.HandleSettingChange(pPM, this, static_cast<UINT>(wParam),
                                           reinterpret_cast<LPCTSTR>(lParam));
          break;
        case WM_DISPLAYCHANGE:
          g_PaintManagerHolder.BroadcastDisplayChange(this, static_cast<INT>(wParam),
                                                      LOWORD(lParam), HIWORD(lParam));
          g_CmdManager.HandleDisplayChange(pPM, this, static_cast<INT>(wParam), LOWORD(lParam),
                                           HIWORD(lParam));
          break;
        default:
          g_PaintManagerHolder.BroadcastThemeChange(this, wParam, lParam);
          g_CmdManager.HandleThemeChanged(pPM, this, wParam, lParam);
          break;
      }
      return lResult;
    }
    default:
      break;
  }
  return CExtDockBar::WindowProc(message, wParam, lParam);
}

void CExtDockOuterBar::OnTimer(UINT_PTR nIDEvent) {
  if (nIDEvent != TIMER_FRAME_RECALC) return;
  m_nOuterFlags |= OUTER_TIMER_PENDING;
  if ((m_nOuterFlags & OUTER_RECALCULATING) != 0) return;
  CFrameWnd* pFrame = GetParentFrame();
  if (pFrame == NULL) return;
  WORD nValue = 0;
  // Not yet: the timer stays and tries again at its next tick.
  if (pFrame->IsInRecalcLayout() || CExtControlBar::g_mapDeferredRecalcFrames.Lookup(pFrame, nValue) ||
      !pFrame->IsWindowVisible())
    return;
  m_nOuterFlags |= OUTER_RECALCULATING;
  pFrame->RecalcLayout();
  m_nOuterFlags &= ~BYTE(OUTER_RECALCULATING);
  KillTimer(TIMER_FRAME_RECALC);
  m_nOuterFlags &= ~BYTE(OUTER_TIMER_PENDING);
}

void CExtDockOuterBar::OnLButtonDblClk(UINT nFlags, CPoint point) {
  if (CExtControlBar::IsInContextHelpMode(m_hWnd)) return;
  CExtCustomizeSite* pSite = CExtCustomizeSite::LookupSiteForWindow(m_hWnd);
  if (pSite == NULL) {
    Default();
    return;
  }
  (void)nFlags;
  (void)point;
  if (!pSite->IsCustomizeMode()) pSite->DoCustomize(false);
}

// Layout -----------------------------------------------------------------------------------

CSize CExtDockOuterBar::CalcFixedLayout(BOOL bStretch, BOOL bHorzArg) {
  const bool bHorz = bHorzArg != FALSE;
  CSize size = CControlBar::CalcFixedLayout(bStretch, bHorzArg);
  const CSize sizeAvail = GetAvailableSize();
  CPoint pt(0, 0);
  AFX_SIZEPARENTPARAMS layout = {};
  layout.hDWP =
      m_bLayoutQuery ? NULL : ::BeginDeferWindowPos(static_cast<int>(m_arrBars.GetSize()));
  ItemArray items;
  const int nCount = static_cast<int>(m_arrBars.GetSize());
  for (int nPos = 0; nPos < nCount; ++nPos) {
    void* pEntry = m_arrBars[nPos];
    if (pEntry != NULL && !IsPlaceholder(pEntry))
      items.Add(MakeItem(static_cast<CControlBar*>(pEntry), bHorz, sizeAvail));
    if ((pEntry == NULL || nPos == nCount - 1) && items.GetSize() > 0) {
      LayoutRow(size, sizeAvail, pt, bHorz, layout, items, NULL, NULL);
      items.RemoveAll();
    }
  }
  if (layout.hDWP != NULL) ::EndDeferWindowPos(layout.hDWP);
  // The row ends overlap by one pixel; the bar's own edge gives it back.
  if ((!bStretch || !bHorz) && size.cx != 0) size.cx += 1;
  if ((!bStretch || bHorz) && size.cy != 0) size.cy += 1;
  if (!m_bLayoutQuery) PropagateDynamicLayout();
  return size;
}

void CExtDockOuterBar::EndRow(int& nThickness, CSize& size, CPoint& pt, bool bHorz) {
  if (nThickness == 0) return;
  if (bHorz) {
    pt.y += nThickness;
    size.cx = std::max<LONG>(size.cx, pt.x);
    size.cy = std::max<LONG>(size.cy, pt.y) - 1;
    pt.x = 0;
  } else {
    pt.x += nThickness;
    size.cx = std::max<LONG>(size.cx, pt.x) - 1;
    size.cy = std::max<LONG>(size.cy, pt.y);
    pt.y = 0;
  }
  nThickness = 0;
}

void CExtDockOuterBar::LayoutRow(CSize& size, const CSize& sizeAvail, CPoint& pt, bool bHorz,
                                 AFX_SIZEPARENTPARAMS& layout, ItemArray& items, int* pnRows,
                                 bool* pbChanged) {
  int nRows = 1;
  bool bChanged = false;
  for (INT_PTR i = items.GetSize() - 1; i >= 0; --i) {
    Item& item = items[i];
    if (!item.IsVisible()) {
      if (item.m_pBar != NULL && item.m_pBar->GetSafeHwnd() != NULL)
        item.m_pBar->RecalcDelayShow(&layout);
      items.RemoveAt(i);
      continue;
    }
    CRect rc;
    item.m_pBar->GetWindowRect(&rc);
    ScreenToClient(&rc);
    item.m_nCurLeft = rc.left;
    item.m_nCurTop = rc.top;
    item.m_nCurRight = rc.right;
    item.m_nCurBottom = rc.bottom;
  }
  const int nCount = static_cast<int>(items.GetSize());
  const int L = bHorz ? sizeAvail.cx : sizeAvail.cy;
  CArray<int, int> arrOrder;
  ComputeRowOrder(bHorz, arrOrder, items, true, 0, -1);

  int nThickness = 0;
  bool bPlacements = true, bPacked = true;
  int nSubStart = 0;
  LONG& nAlong = bHorz ? pt.x : pt.y;
  for (int i = 0; i < nCount; ++i) {
    Item& item = items[i];
    CRect rcNew(pt, CSize(item.m_nDesiredWidth, item.m_nDesiredHeight));
    const CRect rcCur = item.GetCurrent();
    if (Start(rcCur, bHorz) > nAlong && !m_bFloating) MoveTo(rcNew, Start(rcCur, bHorz), bHorz);
    item.SetNew(rcNew);
    if (End(rcNew, bHorz) < L) {
      nAlong = End(rcNew, bHorz);
    } else {
      CExtControlBar* pExtBar = LibraryBar(item.m_pBar);
      if (pExtBar != NULL && !pExtBar->IsFixedSizeBar()) {
        nAlong = End(rcNew, bHorz);
      } else if (MakeRoom(items, nSubStart, i, L, bHorz, &bPlacements, &bChanged)) {
        bPacked = true;
        nAlong = End(items[i].GetNew(), bHorz);
      } else {
        ++nRows;
        bChanged = true;
        bPacked = false;
        EqualizeRowThickness(bHorz, items, nSubStart, i - 1);
        bPlacements = false;
        EndRow(nThickness, size, pt, bHorz);
        item.SetNew(CRect(pt, CSize(item.m_nDesiredWidth, item.m_nDesiredHeight)));
        nAlong = End(item.GetNew(), bHorz);
        nSubStart = i;
      }
    }
    nThickness = std::max(nThickness, DesiredThickness(item, bHorz));
  }
  if (bPacked && nCount > 0) EqualizeRowThickness(bHorz, items, nSubStart, nCount - 1);

  if (bPlacements) {
    for (int nSweep = 0; nSweep < 2; ++nSweep) {
      for (INT_PTR k = arrOrder.GetSize() - 1; k >= 0; --k) {
        const int i = arrOrder[k];
        const CExtControlBar::OuterDockPlacement_t* pRecord = RecordOf(items[i].m_pBar);
        if (pRecord == NULL || pRecord->m_nOrder == 0 || pRecord->GetRect().IsRectEmpty() ||
            pRecord->GetRect() == items[i].GetNew())
          continue;
        if (nSweep == 0)
          ShiftTowardPlacement(bHorz, items, i, *pRecord, L);
        else
          SlideTowardPlacement(bHorz, items, i, *pRecord, L);
      }
    }
  }

  for (int i = 0; i < nCount; ++i) {
    Item& item = items[i];
    CRect rcNew = item.GetNew();
    if (End(rcNew, bHorz) > L) {
      SetEnd(rcNew, std::max(L, Start(rcNew, bHorz) + MinLength(item, bHorz)), bHorz);
      item.SetNew(rcNew);
    }
  }

  if (!m_bLayoutQuery) {
    for (int i = 0; i < nCount; ++i) {
      Item& item = items[i];
      CControlBar* pBar = item.m_pBar;
      const CRect rcNew = item.GetNew();
      if (rcNew != item.GetCurrent()) {
        if ((pBar->m_dwStyle & CBRS_FLOATING) == 0 && pBar->m_pDockContext != NULL)
          pBar->m_pDockContext->m_rectMRUDockPos = rcNew;
        AfxRepositionWindow(&layout, pBar->m_hWnd, &rcNew);
      }
      // Carries out a delayed show the bar still waits for (the visible
      // bars were never asked otherwise).
      pBar->RecalcDelayShow(&layout);
    }
  }
  EndRow(nThickness, size, pt, bHorz);
  if (pnRows != NULL) *pnRows = nRows;
  if (pbChanged != NULL) *pbChanged = bChanged;
}

void CExtDockOuterBar::EqualizeRowThickness(bool bHorz, ItemArray& items, int nFirst, int nLast) {
  int nMax = 0, nAdjustable = 0;
  for (int i = nFirst; i <= nLast && i < items.GetSize(); ++i) {
    CExtControlBar* pExtBar = LibraryBar(items[i].m_pBar);
    if (pExtBar == NULL || !pExtBar->IsRowAdjustable()) continue;
    ++nAdjustable;
    nMax = std::max(nMax, Thickness(items[i].GetNew(), bHorz));
  }
  if (nAdjustable < 2) return;
  for (int i = nFirst; i <= nLast && i < items.GetSize(); ++i) {
    CExtControlBar* pExtBar = LibraryBar(items[i].m_pBar);
    if (pExtBar == NULL || !pExtBar->IsRowAdjustable()) continue;
    CRect rc = items[i].GetNew();
    if (bHorz)
      rc.bottom = rc.top + nMax;
    else
      rc.right = rc.left + nMax;
    items[i].SetNew(rc);
  }
}

void CExtDockOuterBar::ComputeRowOrder(bool bHorz, CArray<int, int>& arrOrder, ItemArray& items,
                                       bool bAssign, int nFirst, int nLast) {
  arrOrder.RemoveAll();
  const int nCount = static_cast<int>(items.GetSize());
  if (nLast < 0 || nLast >= nCount) nLast = nCount - 1;
  int nNext = nFirst + nCount + 1;
  for (int i = nFirst; i <= nLast; ++i) {
    CExtControlBar::OuterDockPlacement_t* pRecord = RecordOf(items[i].m_pBar);
    if (pRecord == NULL) {
      arrOrder.Add(i);
      continue;
    }
    if (pRecord->m_nOrder == 0) {
      if (!bAssign) {
        arrOrder.Add(i);
        continue;
      }
      pRecord->m_nOrder = nNext++;
    }
    if (pRecord->GetRect().IsRectEmpty()) {
      if (!bAssign) {
        arrOrder.Add(i);
        continue;
      }
      pRecord->SetRect(items[i].GetCurrent());
    }
    if (bAssign) {
      int& nPreferred = PreferredLength(*pRecord, bHorz);
      if (nPreferred == 0) nPreferred = Length(items[i].GetCurrent(), bHorz);
      nPreferred = std::min(nPreferred, DesiredLength(items[i], bHorz));
    }
    INT_PTR nAt = arrOrder.GetSize();
    for (INT_PTR k = 0; k < arrOrder.GetSize(); ++k) {
      const CExtControlBar::OuterDockPlacement_t* pOther = RecordOf(items[arrOrder[k]].m_pBar);
      if (pOther == NULL || pOther->m_nOrder > pRecord->m_nOrder) {
        nAt = k;
        break;
      }
    }
    arrOrder.InsertAt(nAt, i);
  }
}

bool CExtDockOuterBar::MakeRoom(ItemArray& items, int nFirst, int nLast, int L, bool bHorz,
                                bool* pbPlacements, bool* pbChanged) {
  const int nCount = static_cast<int>(items.GetSize());
  if (nFirst < 0 || nLast >= nCount || nFirst > nLast) return false;
  CArray<CRect, const CRect&> rects;
  for (int i = nFirst; i <= nLast; ++i) rects.Add(items[i].GetNew());
  const int n = static_cast<int>(rects.GetSize());
  int nFree = 0, nWidths = 0;
  if (n == 1) {
    nFree = L - Length(rects[0], bHorz);
  } else {
    nFree = Start(rects[0], bHorz) + (L - End(rects[n - 1], bHorz));
    for (int k = 1; k < n; ++k) nFree += Start(rects[k], bHorz) - End(rects[k - 1], bHorz);
  }
  for (int k = 0; k < n; ++k) nWidths += Length(rects[k], bHorz);
  int nOverflow = nWidths - L;

  bool bFits = false;
  if (nFree >= 1) {
    int nEdge = L;
    for (int k = n - 1; k >= 0; --k) {
      if (End(rects[k], bHorz) > nEdge) MoveBy(rects[k], nEdge - End(rects[k], bHorz), bHorz);
      nEdge = Start(rects[k], bHorz);
    }
    bFits = nEdge >= 0;
    nOverflow -= nFree;
  }
  bool bSqueezed = false;
  if (!bFits) {
    if (nOverflow < 0) {
      if (pbPlacements != NULL) *pbPlacements = false;
      return false;
    }
    bSqueezed = true;
    int nEdge = L;
    for (int k = n - 1; k >= 0; --k) {
      MoveBy(rects[k], nEdge - End(rects[k], bHorz), bHorz);
      if (nOverflow > 0) {
        const int nGive = std::min(nOverflow, std::max(0, Length(rects[k], bHorz) -
                                                              MinLength(items[nFirst + k], bHorz)));
        SetStart(rects[k], Start(rects[k], bHorz) + nGive, bHorz);
        nOverflow -= nGive;
      }
      nEdge = Start(rects[k], bHorz);
    }
    if (nOverflow > 0 || nEdge < 0) {
      if (pbPlacements != NULL) *pbPlacements = false;
      return false;
    }
    if (nEdge == 0 && n > 1) {
      // Rebalanced by order: an earlier bar that wants more length takes it
      // from the bars after it.
      CArray<int, int> arrOrder;
      ComputeRowOrder(bHorz, arrOrder, items, false, nFirst, nLast);
      bool bMoved = false;
      for (INT_PTR j = arrOrder.GetSize() - 2; j >= 0; --j) {
        const int a = arrOrder[j] - nFirst;
        const CExtControlBar::OuterDockPlacement_t* pRecord = RecordOf(items[arrOrder[j]].m_pBar);
        if (pRecord == NULL) continue;
        const int nPreferred = bHorz ? pRecord->m_nPreferredWidth : pRecord->m_nPreferredHeight;
        int nNeed = nPreferred - Length(rects[a], bHorz);
        if (nNeed <= 0) continue;
        int nGot = 0;
        for (INT_PTR m = arrOrder.GetSize() - 1; m > j && nNeed > 0; --m) {
          const int b = arrOrder[m] - nFirst;
          const int nGive =
              std::min(nNeed, std::max(0, Length(rects[b], bHorz) -
                                              MinLength(items[arrOrder[m]], bHorz)));
          if (nGive <= 0) continue;
          SetEnd(rects[b], End(rects[b], bHorz) - nGive, bHorz);
          nGot += nGive;
          nNeed -= nGive;
        }
        if (nGot > 0) {
          SetEnd(rects[a], End(rects[a], bHorz) + nGot, bHorz);
          bMoved = true;
        }
      }
      if (bMoved) {
        int nAt = 0;
        for (int k = 0; k < n; ++k) {
          MoveTo(rects[k], nAt, bHorz);
          nAt = End(rects[k], bHorz);
        }
      }
    }
  }
  if (pbChanged != NULL && !*pbChanged && (nFirst == 0 || nLast == nCount - 1)) {
    bool bPackedFull = Start(rects[0], bHorz) == 0 && End(rects[n - 1], bHorz) == L;
    for (int k = 1; k < n && bPackedFull; ++k)
      bPackedFull = Start(rects[k], bHorz) == End(rects[k - 1], bHorz);
    *pbChanged = bSqueezed || bPackedFull;
  }
  for (int k = 0; k < n; ++k) items[nFirst + k].SetNew(rects[k]);
  return true;
}

int CExtDockOuterBar::PushItems(bool bHorz, ItemArray& items, int nFrom, int nTo, int nDelta,
                                int L) {
  if (nFrom < 0 || nTo >= items.GetSize() || nFrom > nTo || nDelta == 0) return 0;
  if (nFrom == nTo) {
    CRect rc = items[nFrom].GetNew();
    int nMoved = nDelta;
    if (Start(rc, bHorz) + nMoved < 0) nMoved = -Start(rc, bHorz);
    if (End(rc, bHorz) + nMoved > L) nMoved = L - End(rc, bHorz);
    // A bar already beyond a bound is not pulled the other way.
    if ((nDelta < 0 && nMoved > 0) || (nDelta > 0 && nMoved < 0)) nMoved = 0;
    MoveBy(rc, nMoved, bHorz);
    items[nFrom].SetNew(rc);
    return nMoved;
  }
  if (nDelta < 0) {
    CRect rc = items[nTo].GetNew();
    const int nGap = std::max(0, Start(rc, bHorz) - End(items[nTo - 1].GetNew(), bHorz));
    if (-nDelta <= nGap) {
      MoveBy(rc, nDelta, bHorz);
      items[nTo].SetNew(rc);
      return nDelta;
    }
    const int nRest = PushItems(bHorz, items, nFrom, nTo - 1, nDelta + nGap, L);
    MoveBy(rc, nRest - nGap, bHorz);
    items[nTo].SetNew(rc);
    return nRest - nGap;
  }
  CRect rc = items[nFrom].GetNew();
  const int nGap = std::max(0, Start(items[nFrom + 1].GetNew(), bHorz) - End(rc, bHorz));
  if (nDelta <= nGap) {
    MoveBy(rc, nDelta, bHorz);
    items[nFrom].SetNew(rc);
    return nDelta;
  }
  const int nRest = PushItems(bHorz, items, nFrom + 1, nTo, nDelta - nGap, L);
  MoveBy(rc, nGap + nRest, bHorz);
  items[nFrom].SetNew(rc);
  return nGap + nRest;
}

void CExtDockOuterBar::ShiftTowardPlacement(bool bHorz, ItemArray& items, int nIndex,
                                            const CExtControlBar::OuterDockPlacement_t& record,
                                            int L) {
  if (L <= 0) return;
  const int nDelta = Start(record.GetRect(), bHorz) - Start(items[nIndex].GetNew(), bHorz);
  if (nDelta == 0) return;
  if (nDelta < 0)
    PushItems(bHorz, items, 0, nIndex, nDelta, L);
  else
    PushItems(bHorz, items, nIndex, static_cast<int>(items.GetSize()) - 1, nDelta, L);
}

void CExtDockOuterBar::SlideTowardPlacement(bool bHorz, ItemArray& items, int nIndex,
                                            const CExtControlBar::OuterDockPlacement_t& record,
                                            int L) {
  if (L <= 0) return;
  const int nLast = static_cast<int>(items.GetSize()) - 1;
  CRect rc = items[nIndex].GetNew();
  const int nDelta = Start(record.GetRect(), bHorz) - Start(rc, bHorz);
  if (nDelta < 0) {
    if (nIndex == 0) {
      if (Start(rc, bHorz) < 0) MoveTo(rc, 0, bHorz);
    } else {
      const int nLimit = End(items[nIndex - 1].GetNew(), bHorz);
      const int nTo = std::max(Start(rc, bHorz) + nDelta, nLimit);
      if (nTo < Start(rc, bHorz)) MoveTo(rc, nTo, bHorz);
    }
  } else if (nDelta > 0) {
    if (nIndex == nLast) {
      if (End(rc, bHorz) > L) MoveBy(rc, L - End(rc, bHorz), bHorz);
    } else {
      const int nLimit = Start(items[nIndex + 1].GetNew(), bHorz);
      const int nTo = std::min(End(rc, bHorz) + nDelta, nLimit);
      if (nTo > End(rc, bHorz)) MoveBy(rc, nTo - End(rc, bHorz), bHorz);
    }
  }
  items[nIndex].SetNew(rc);
}

void CExtDockOuterBar::SwapItems(ItemArray& items, int nA, int nB) {
  if (nA < 0 || nB < 0 || nA >= items.GetSize() || nB >= items.GetSize() || nA == nB) return;
  const int nPosA = FindBar(items[nA].m_pBar);
  const int nPosB = FindBar(items[nB].m_pBar);
  if (nPosA <= 0 || nPosB <= 0) return;
  void* pEntry = m_arrBars[nPosA];
  m_arrBars[nPosA] = m_arrBars[nPosB];
  m_arrBars[nPosB] = pEntry;
  const Item item = items[nA];
  items[nA] = items[nB];
  items[nB] = item;
}

// Order and sliding -------------------------------------------------------------------------

void CExtDockOuterBar::SaveBarOrder(CControlBar* pBar) {
  CExtControlBar::OuterDockPlacement_t* pRecord = RecordOf(pBar);
  const int nPos = FindBar(pBar);
  if (pRecord == NULL || nPos <= 0) return;
  pRecord->m_nOrder = 1;
  int nFirst = nPos, nEnd = nPos;
  while (nFirst > 0 && m_arrBars[nFirst - 1] != NULL) --nFirst;
  while (nEnd < m_arrBars.GetSize() && m_arrBars[nEnd] != NULL) ++nEnd;
  CArray<CExtControlBar::OuterDockPlacement_t*, CExtControlBar::OuterDockPlacement_t*> arrKept;
  int nFresh = 4 * static_cast<int>(m_arrBars.GetSize());
  for (int i = nFirst; i < nEnd; ++i) {
    CControlBar* pOther = GetDockedControlBar(i);
    if (pOther == NULL || pOther == pBar) continue;
    CExtControlBar::OuterDockPlacement_t* pOtherRecord = RecordOf(pOther);
    if (pOtherRecord == NULL) continue;
    if (pOtherRecord->m_nOrder == 0)
      pOtherRecord->m_nOrder = nFresh++;
    else
      ++pOtherRecord->m_nOrder;
    arrKept.Add(pOtherRecord);
  }
  std::stable_sort(arrKept.GetData(), arrKept.GetData() + arrKept.GetSize(),
                   [](const CExtControlBar::OuterDockPlacement_t* a,
                      const CExtControlBar::OuterDockPlacement_t* b) {
                     return a->m_nOrder < b->m_nOrder;
                   });
  for (INT_PTR k = 0; k < arrKept.GetSize(); ++k) arrKept[k]->m_nOrder = static_cast<int>(k) + 2;
}

void CExtDockOuterBar::PrepareSlideRecord(CControlBar* pBar) {
  CExtControlBar* pExtBar = LibraryBar(pBar);
  CExtControlBar::OuterDockPlacement_t* pRecord = RecordOf(pBar);
  if (pExtBar == NULL || pRecord == NULL || !pExtBar->IsFixedSizeBar()) return;
  if (pRecord->m_nOrder != 0 && !pExtBar->FillsWholeRow()) {
    CRect rcClient;
    GetClientRect(&rcClient);
    const CRect rc = pRecord->GetRect();
    if ((pRecord->m_nFlag & 0x01) != 0 ||
        (IsHorz() && (rc.Width() >= rcClient.Width() || rc.Height() >= rcClient.Height()))) {
      pRecord->Reset();
      pRecord->m_nFlag &= ~0x01;
    }
  }
  if (pRecord->m_nOrder == 0) SaveBarOrder(pBar);
}

void CExtDockOuterBar::SlideBarInRow(CControlBar* pBar, int nDelta, bool* pbChanged) {
  if (pbChanged != NULL) *pbChanged = false;
  if (nDelta == 0 || pBar == NULL || pBar->GetSafeHwnd() == NULL) return;
  const int nPos = FindBar(pBar);
  if (nPos <= 0) return;
  const bool bHorz = IsHorz();
  const CSize sizeAvail = GetAvailableSize();
  const int L = bHorz ? sizeAvail.cx : sizeAvail.cy;

  int nFirst = nPos, nEnd = nPos;
  while (nFirst > 0 && m_arrBars[nFirst - 1] != NULL) --nFirst;
  while (nEnd < m_arrBars.GetSize() && m_arrBars[nEnd] != NULL) ++nEnd;
  ItemArray items;
  for (int i = nFirst; i < nEnd; ++i)
    if (CControlBar* p = GetDockedControlBar(i)) items.Add(MakeItem(p, bHorz, sizeAvail));

  CRect rcBar;
  pBar->GetWindowRect(&rcBar);
  ScreenToClient(&rcBar);
  CExtControlBar::OuterDockPlacement_t* pRecord = RecordOf(pBar);
  if (pRecord != NULL) {
    CRect rc = pRecord->GetRect();
    if (rc.IsRectEmpty()) rc = rcBar;
    MoveBy(rc, nDelta, bHorz);
    if (End(rc, bHorz) > L) MoveBy(rc, L - End(rc, bHorz), bHorz);
    if (Start(rc, bHorz) < 0) MoveTo(rc, 0, bHorz);
    pRecord->SetRect(rc);
  }

  // The row starts across where its bars stand now.
  int nAcross = bHorz ? rcBar.top : rcBar.left;
  for (int i = nFirst; i < nEnd; ++i) {
    CControlBar* p = GetDockedControlBar(i);
    if (p == NULL || !p->IsVisible()) continue;
    CRect rc;
    p->GetWindowRect(&rc);
    ScreenToClient(&rc);
    nAcross = std::min<int>(nAcross, bHorz ? rc.top : rc.left);
  }
  const CPoint ptRow = bHorz ? CPoint(0, nAcross) : CPoint(nAcross, 0);

  CSize size(0, 0);
  CPoint pt = ptRow;
  AFX_SIZEPARENTPARAMS layout = {};
  int nRows = 1;
  bool bChanged = false;
  LayoutRow(size, sizeAvail, pt, bHorz, layout, items, &nRows, &bChanged);
  if (m_bLayoutQuery) {
    if (pbChanged != NULL) *pbChanged = bChanged;
    return;
  }

  int k = -1;
  for (INT_PTR i = 0; i < items.GetSize(); ++i)
    if (items[i].m_pBar == pBar) k = static_cast<int>(i);
  bool bHead = false;  // step on: record, then perhaps pass the neighbour
  bool bResult = bChanged;
  if (items.GetSize() > 1 && pRecord != NULL && k >= 0) {
    const bool bTowardStart = nDelta <= 0;
    const int nLast = static_cast<int>(items.GetSize()) - 1;
    const CRect rcItem = items[k].GetNew();
    if (bChanged && nRows == 1) {
      if (k == 0) {
        bHead = true;
      } else {
        int& nPreferred = PreferredLength(*pRecord, bHorz);
        const int nOld = nPreferred;
        const int nCur = Length(rcItem, bHorz), nDesired = DesiredLength(items[k], bHorz);
        if (bTowardStart)
          nPreferred += std::min(nDesired - nCur, -nDelta);
        else
          nPreferred -= std::min(nCur - MinLength(items[k], bHorz), nDelta);
        nPreferred = std::min(nPreferred, nDesired);
        if (pRecord->m_nOrder != 1) SaveBarOrder(pBar);
        if (nPreferred != nOld) {
          bResult = true;
        } else {
          bHead = true;
        }
      }
    } else if (bChanged) {
      SaveBarOrder(pBar);
      bHead = true;
    } else if (bTowardStart) {
      if (k > 0 && Start(rcItem, bHorz) <= End(items[k - 1].GetNew(), bHorz)) {
        SaveBarOrder(pBar);
        bHead = true;
      }
    } else if (k < nLast) {
      bool bGap = false;
      for (int j = k + 1; j <= nLast && !bGap; ++j)
        bGap = Start(items[j].GetNew(), bHorz) > End(items[j - 1].GetNew(), bHorz);
      if (!bGap && End(items[nLast].GetNew(), bHorz) >= L) {
        SaveBarOrder(pBar);
        bHead = true;
      }
    }
    if (bHead) {
      pRecord->SetRect(rcItem);
      if (bTowardStart && k > 0) {
        const CExtControlBar::OuterDockPlacement_t* pPrev = RecordOf(items[k - 1].m_pBar);
        if (pPrev != NULL) {
          const int nPrevStart = Start(items[k - 1].GetNew(), bHorz);
          // The start the pointer asks for is measured from where the bar
          // stood before this slide.
          const bool bKeep = Start(pPrev->GetRect(), bHorz) < Start(rcItem, bHorz) &&
                             Start(rcBar, bHorz) + nDelta - nPrevStart - 1 > 0;
          if (!bKeep) SwapItems(items, k - 1, k);
        }
      } else if (!bTowardStart && k < nLast) {
        const CExtControlBar::OuterDockPlacement_t* pNext = RecordOf(items[k + 1].m_pBar);
        if (pNext != NULL) {
          const CRect rcNext = items[k + 1].GetNew();
          const bool bKeep =
              Start(pNext->GetRect(), bHorz) >= Start(rcNext, bHorz) - Length(rcItem, bHorz) &&
              End(rcNext, bHorz) - End(rcBar, bHorz) - nDelta - 1 > 0;
          if (!bKeep) SwapItems(items, k, k + 1);
        }
      }
    }
  }
  if (pbChanged != NULL) *pbChanged = bResult;

  // The row is placed for real; a bar that only slid or changed its
  // preferred length shows it at once too.
  items.RemoveAll();
  for (int i = nFirst; i < nEnd; ++i)
    if (CControlBar* p = GetDockedControlBar(i)) items.Add(MakeItem(p, bHorz, sizeAvail));
  size = CSize(0, 0);
  pt = ptRow;
  layout.hDWP = ::BeginDeferWindowPos(static_cast<int>(items.GetSize()));
  LayoutRow(size, sizeAvail, pt, bHorz, layout, items, NULL, NULL);
  if (layout.hDWP != NULL) ::EndDeferWindowPos(layout.hDWP);
  for (int i = nFirst; i < nEnd; ++i) {
    CControlBar* p = GetDockedControlBar(i);
    if (p == NULL || !p->IsVisible()) continue;
    p->RedrawWindow(NULL, NULL,
                    RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_ERASENOW |
                        RDW_NOFRAME);
  }
}
