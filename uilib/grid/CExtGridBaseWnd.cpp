#include "uilib/grid/CExtGridBaseWnd.h"

#include "classlib/CDC.h"
#include "classlib/CWinApp.h"
#include "uilib/foundation/CExtResourceManager.h"
#include "uilib/menus/CExtPopupMenuWnd.h"

#include <algorithm>
#include <climits>

IMPLEMENT_DYNCREATE(CExtGridBaseWnd, CExtScrollItemWnd)

namespace {

const LONG kVirtualTotal = 0x7FFFFFFF;

int ClampInt(LONGLONG n) {
  if (n > INT_MAX) return INT_MAX;
  if (n < INT_MIN) return INT_MIN;
  return int(n);
}

}  // namespace

// Construction ---------------------------------------------------------------------------

CExtGridBaseWnd::CExtGridBaseWnd()
    : m_nMouseActivateCode(MA_ACTIVATE),
      m_eRestoreHorzType(SCROLL_TYPE_ITEM),
      m_eRestoreVertType(SCROLL_TYPE_ITEM),
      m_rcContentMargins(3, 3, 3, 3),
      m_hCursorDefault(::LoadCursor(NULL, IDC_ARROW)),
      m_hCursorResizeColumn(NULL),
      m_hCursorResizeRow(NULL),
      m_hCursorInner(NULL),
      m_hCursorFocusArrow(NULL),
      m_hCursorSortArrow(NULL),
      m_hCursorIcon(NULL),
      m_hCursorCheck(NULL),
      m_nCountRows(0),
      m_nCountColumns(0),
      m_nCountOuterTop(0),
      m_nCountOuterLeft(0),
      m_nCountOuterBottom(0),
      m_nCountOuterRight(0),
      m_nDefaultColumnWidth(60),
      m_nDefaultRowHeight(std::max(18, ::GetSystemMetrics(SM_CYHSCROLL) + 1)),
      m_rcOuterTop(0, 0, 0, 0),
      m_rcOuterBottom(0, 0, 0, 0),
      m_rcOuterLeft(0, 0, 0, 0),
      m_rcOuterRight(0, 0, 0, 0),
      m_rcOuterTopLeft(0, 0, 0, 0),
      m_rcOuterTopRight(0, 0, 0, 0),
      m_rcOuterBottomLeft(0, 0, 0, 0),
      m_rcOuterBottomRight(0, 0, 0, 0),
      m_rcViewCache(0, 0, 0, 0),
      m_nFocusColumn(-1),
      m_nFocusRow(-1),
      m_nResizeGrabX(0),
      m_nResizeGrabY(0),
      m_nStateBits(0),
      m_nTimerHoverRetry(TIMER_HOVER_RETRY),
      m_nTimerExpandDelay(TIMER_EXPAND_DELAY),
      m_nTimerExpandPoll(TIMER_EXPAND_POLL),
      m_nTimerButtonRepeat(TIMER_BUTTON_REPEAT),
      m_eTracking(TRACK_NONE),
      m_nTrackMin(0),
      m_nTrackMax(0),
      m_nTrackExtent(0),
      m_hWndInplaceEditor(NULL),
      m_nContentExpandOption(3),
      m_nTipOption(4),
      m_nWalkFirstColumn(0),
      m_nWalkFirstRow(0),
      m_xWalkFirstColumn(0),
      m_yWalkFirstRow(0),
      m_bWalkVertFromRange(false),
      m_bWalkHorzFromRange(false),
      m_bSumColumnExtents(false),
      m_bSumRowExtents(false) {
  for (HCURSOR& h : m_hCursorOuterSelect) h = NULL;
  for (HCURSOR& h : m_hCursorButton) h = NULL;
  m_hCursorResizeColumn = LoadLibraryCursor(IDC_GRID_COLUMN_RESIZE);
  m_hCursorResizeRow = LoadLibraryCursor(IDC_GRID_ROW_RESIZE);
}

CExtGridBaseWnd::~CExtGridBaseWnd() {
  // The default cursor is the system's shared arrow, which is not ours to
  // destroy; every other handle was loaded for this window.
  HCURSOR* arrOwned[] = {&m_hCursorResizeColumn, &m_hCursorResizeRow, &m_hCursorInner,
                         &m_hCursorFocusArrow, &m_hCursorSortArrow, &m_hCursorIcon,
                         &m_hCursorCheck};
  for (HCURSOR* p : arrOwned)
    if (*p != NULL) ::DestroyCursor(*p);
  for (HCURSOR h : m_hCursorOuterSelect)
    if (h != NULL) ::DestroyCursor(h);
  for (HCURSOR h : m_hCursorButton)
    if (h != NULL) ::DestroyCursor(h);
  m_wndContentExpand.Dismiss();
  if (m_wndToolTip.GetSafeHwnd() != NULL) m_wndToolTip.DestroyWindow();
}

HCURSOR CExtGridBaseWnd::LoadLibraryCursor(UINT nId) const {
  LPCSTR lpszName = MAKEINTRESOURCEA(nId);
  HINSTANCE hInst = CExtResourceManagerHolder::GetManager()->LocateResource(
      reinterpret_cast<LPCSTR>(RT_GROUP_CURSOR), lpszName);
  if (hInst == NULL) hInst = AfxGetResourceHandle();
  return static_cast<HCURSOR>(
      ::LoadImageA(hInst, lpszName, IMAGE_CURSOR, 0, 0, LR_DEFAULTCOLOR | LR_DEFAULTSIZE));
}

const CRect* CExtGridBaseWnd::GetOuterAreaRect(DWORD dwAreaFlags) const {
  switch (dwAreaFlags & CExtGridHitTestInfo::AREA_MASK) {
    case CExtGridHitTestInfo::OUTER_TOP:
      return &m_rcOuterTop;
    case CExtGridHitTestInfo::OUTER_BOTTOM:
      return &m_rcOuterBottom;
    case CExtGridHitTestInfo::OUTER_LEFT:
      return &m_rcOuterLeft;
    case CExtGridHitTestInfo::OUTER_RIGHT:
      return &m_rcOuterRight;
    case CExtGridHitTestInfo::OUTER_TOP_LEFT:
      return &m_rcOuterTopLeft;
    case CExtGridHitTestInfo::OUTER_TOP_RIGHT:
      return &m_rcOuterTopRight;
    case CExtGridHitTestInfo::OUTER_BOTTOM_LEFT:
      return &m_rcOuterBottomLeft;
    case CExtGridHitTestInfo::OUTER_BOTTOM_RIGHT:
      return &m_rcOuterBottomRight;
    default:
      return NULL;
  }
}

// Outer counts and extents ----------------------------------------------------------------

LONG CExtGridBaseWnd::GetOuterColumnCountLeft() const { return m_nCountOuterLeft; }
LONG CExtGridBaseWnd::GetOuterColumnCountRight() const { return m_nCountOuterRight; }
LONG CExtGridBaseWnd::GetOuterRowCountTop() const { return m_nCountOuterTop; }
LONG CExtGridBaseWnd::GetOuterRowCountBottom() const { return m_nCountOuterBottom; }

namespace {

LONG StoreOuterCount(CExtGridBaseWnd& grid, LONG& nField, LONG nCount, bool bRedraw) {
  const LONG nOld = nField;
  nField = nCount;
  grid.m_rcViewCache.SetRectEmpty();
  // The outer series hold the cells a grid window reads extents from.
  CExtGridExtentSums::Touch();
  if (bRedraw && grid.GetSafeHwnd() != NULL) {
    grid.UpdateScrollBars();
    grid.RedrawAfterLayout();
  }
  return nOld;
}

}  // namespace

LONG CExtGridBaseWnd::SetOuterColumnCountLeft(LONG nCount, bool bRedraw) {
  return StoreOuterCount(*this, m_nCountOuterLeft, nCount, bRedraw);
}
LONG CExtGridBaseWnd::SetOuterColumnCountRight(LONG nCount, bool bRedraw) {
  return StoreOuterCount(*this, m_nCountOuterRight, nCount, bRedraw);
}
LONG CExtGridBaseWnd::SetOuterRowCountTop(LONG nCount, bool bRedraw) {
  return StoreOuterCount(*this, m_nCountOuterTop, nCount, bRedraw);
}
LONG CExtGridBaseWnd::SetOuterRowCountBottom(LONG nCount, bool bRedraw) {
  return StoreOuterCount(*this, m_nCountOuterBottom, nCount, bRedraw);
}

INT CExtGridBaseWnd::GetOuterColumnWidth(bool bLeft, LONG nIndex, bool bZeroWithoutRows) const {
  if (bZeroWithoutRows && GetRowCount() == 0) return 0;
  LONG nWidth = 0;
  if ((bLeft ? m_mapOuterWidthLeft : m_mapOuterWidthRight).Lookup(nIndex, nWidth)) return nWidth;
  return GetDefaultColumnWidth();
}

INT CExtGridBaseWnd::GetOuterRowHeight(bool bTop, LONG nIndex, bool bZeroWithoutColumns) const {
  if (bZeroWithoutColumns && GetColumnCount() == 0) return 0;
  LONG nHeight = 0;
  if ((bTop ? m_mapOuterHeightTop : m_mapOuterHeightBottom).Lookup(nIndex, nHeight))
    return nHeight;
  return GetDefaultRowHeight();
}

void CExtGridBaseWnd::SetOuterColumnWidth(bool bLeft, LONG nIndex, INT nWidth) {
  (bLeft ? m_mapOuterWidthLeft : m_mapOuterWidthRight).SetAt(nIndex, nWidth);
  m_rcViewCache.SetRectEmpty();
}

void CExtGridBaseWnd::SetOuterRowHeight(bool bTop, LONG nIndex, INT nHeight) {
  (bTop ? m_mapOuterHeightTop : m_mapOuterHeightBottom).SetAt(nIndex, nHeight);
  m_rcViewCache.SetRectEmpty();
}

void CExtGridBaseWnd::ResetOuterExtents(bool bLeft, bool bRight, bool bTop, bool bBottom) {
  if (bLeft) m_mapOuterWidthLeft.RemoveAll();
  if (bRight) m_mapOuterWidthRight.RemoveAll();
  if (bTop) m_mapOuterHeightTop.RemoveAll();
  if (bBottom) m_mapOuterHeightBottom.RemoveAll();
  m_rcViewCache.SetRectEmpty();
}

// Inner counts, insertion and removal ------------------------------------------------------

LONG CExtGridBaseWnd::GetColumnCount() const { return m_nCountColumns; }
LONG CExtGridBaseWnd::GetRowCount() const { return m_nCountRows; }

LONG CExtGridBaseWnd::SetSeriesCount(bool bColumns, LONG nCount, bool bRedraw) {
  LONG& nField = bColumns ? m_nCountColumns : m_nCountRows;
  if (nCount == nField) return nField;
  const LONG nOld = nField;
  nField = nCount;
  m_rcViewCache.SetRectEmpty();
  CExtGridExtentSums::Touch();
  const SCROLL_TYPE eType = bColumns ? GetHorzScrollType() : GetVertScrollType();
  SCROLL_TYPE eNew = eType;
  if (nCount == -1)
    eNew = SCROLL_TYPE_VIRTUAL;
  else if (eType == SCROLL_TYPE_VIRTUAL)
    eNew = bColumns ? m_eRestoreHorzType : m_eRestoreVertType;
  if (eNew != eType) {
    if (bColumns)
      SetHorzScrollType(eNew, false);
    else
      SetVertScrollType(eNew, false);
  }
  if (bRedraw && GetSafeHwnd() != NULL) {
    UpdateScrollBars();
    RedrawAfterLayout();
  }
  return nOld;
}

LONG CExtGridBaseWnd::SetColumnCount(LONG nCount, bool bRedraw) {
  return SetSeriesCount(true, nCount, bRedraw);
}

LONG CExtGridBaseWnd::SetRowCount(LONG nCount, bool bRedraw) {
  return SetSeriesCount(false, nCount, bRedraw);
}

DWORD CExtGridBaseWnd::ModifyScrollItemWndStyle(DWORD dwAdd, DWORD dwRemove, bool bUpdate) {
  const DWORD dwOld = CExtScrollItemWnd::ModifyScrollItemWndStyle(dwAdd, dwRemove, false);
  // The uniform-extent bits change what every series measures.
  if (((dwOld ^ GetScrollItemWndStyle()) & (GRID_UNIFORM_COLUMNS | GRID_UNIFORM_ROWS)) != 0)
    CExtGridExtentSums::Touch();
  // Counts follow the axis types: a virtual axis counts -1, another never
  // counts below 0.
  for (bool bHorz : {true, false}) {
    LONG& nCount = bHorz ? m_nCountColumns : m_nCountRows;
    const bool bVirtual =
        (bHorz ? GetHorzScrollType() : GetVertScrollType()) == SCROLL_TYPE_VIRTUAL;
    if (bVirtual && nCount >= 0)
      nCount = -1;
    else if (!bVirtual && nCount < 0)
      nCount = 0;
  }
  m_rcViewCache.SetRectEmpty();
  if (bUpdate && GetSafeHwnd() != NULL) {
    UpdateScrollBars();
    RedrawAfterLayout();
  }
  return dwOld;
}

bool CExtGridBaseWnd::InsertSeries(bool bColumns, LONG nPos, LONG nCount, bool bRedraw) {
  const LONG nOldCount = bColumns ? GetColumnCount() : GetRowCount();
  const SCROLL_TYPE eType = bColumns ? GetHorzScrollType() : GetVertScrollType();
  if (nCount < 0 || eType == SCROLL_TYPE_VIRTUAL || nOldCount < 0) return false;
  if (nCount > 0) {
    ResetHover(true);
    if (nPos < 0 || nPos > nOldCount) nPos = nOldCount;
    SetSeriesCount(bColumns, nOldCount + nCount, false);
    if (nPos < nOldCount) {
      CPoint ptFocus = GetFocusedCell();
      LONG& nFocus = bColumns ? ptFocus.x : ptFocus.y;
      if (nFocus >= nPos) {
        nFocus += nCount;
        SetFocusedCell(ptFocus, false, false, false, false);
      }
      for (LONG i = 0; i < LONG(m_arrSelAreas.GetSize()); ++i) {
        CRect rc = m_arrSelAreas[i];
        LONG& a = bColumns ? rc.left : rc.top;
        LONG& b = bColumns ? rc.right : rc.bottom;
        if (a >= nPos) a += nCount;
        if (b >= nPos) b += nCount;
        if (rc != m_arrSelAreas[i]) m_arrSelAreas[i] = rc;
      }
    }
  }
  if (bRedraw && GetSafeHwnd() != NULL) {
    UpdateScrollBars();
    RedrawAfterLayout();
  }
  return true;
}

LONG CExtGridBaseWnd::RemoveSeries(bool bColumns, LONG nFirst, LONG nCount, bool bRedraw) {
  const LONG nOldCount = bColumns ? GetColumnCount() : GetRowCount();
  const SCROLL_TYPE eType = bColumns ? GetHorzScrollType() : GetVertScrollType();
  if (nFirst < 0 || eType == SCROLL_TYPE_VIRTUAL || nOldCount < 0 || nFirst >= nOldCount)
    return 0;
  ResetHover(true);
  if (nCount < 0 || nCount > nOldCount - nFirst) nCount = nOldCount - nFirst;
  if (nCount == 0) {
    if (bRedraw && GetSafeHwnd() != NULL) {
      UpdateScrollBars();
      RedrawAfterLayout();
    }
    return 0;
  }
  const LONG nNewCount = nOldCount - nCount;
  const LONG nLast = nFirst + nCount - 1;  // the last removed
  SetSeriesCount(bColumns, nNewCount, false);
  if (nNewCount == 0) {
    // Cleared outright, without the focus hooks: one could veto and keep a focus on a series that is gone.
    m_nFocusColumn = m_nFocusRow = -1;
    m_arrSelAreas.RemoveAll();
  } else {
    CPoint ptFocus = GetFocusedCell();
    LONG& nFocus = bColumns ? ptFocus.x : ptFocus.y;
    if (nFocus > nLast) {
      nFocus -= nCount;
      SetFocusedCell(ptFocus, false, false, false, false);
    } else if (nFocus >= nFirst) {
      SetFocusedCell(CPoint(-1, -1), false, false, false, false);
    }
    for (LONG i = LONG(m_arrSelAreas.GetSize()) - 1; i >= 0; --i) {
      CRect rc = m_arrSelAreas[i];
      LONG& a = bColumns ? rc.left : rc.top;
      LONG& b = bColumns ? rc.right : rc.bottom;
      const LONG nLow = std::min(a, b), nHigh = std::max(a, b);
      if (nLow >= nFirst && nHigh <= nLast) {
        m_arrSelAreas.RemoveAt(i);
        continue;
      }
      for (LONG* p : {&a, &b}) {
        if (*p > nLast)
          *p -= nCount;
        else if (*p >= nFirst)
          *p = nFirst == nNewCount ? nNewCount - 1 : nFirst;
      }
      if (rc != m_arrSelAreas[i]) m_arrSelAreas[i] = rc;
    }
  }
  if (bRedraw && GetSafeHwnd() != NULL) {
    UpdateScrollBars();
    RedrawAfterLayout();
  }
  return nCount;
}

bool CExtGridBaseWnd::InsertColumns(LONG nPos, LONG nCount, bool bRedraw) {
  return InsertSeries(true, nPos, nCount, bRedraw);
}
LONG CExtGridBaseWnd::RemoveColumns(LONG nFirst, LONG nCount, bool bRedraw) {
  return RemoveSeries(true, nFirst, nCount, bRedraw);
}
bool CExtGridBaseWnd::InsertRows(LONG nPos, LONG nCount, bool bRedraw) {
  return InsertSeries(false, nPos, nCount, bRedraw);
}
LONG CExtGridBaseWnd::RemoveRows(LONG nFirst, LONG nCount, bool bRedraw) {
  return RemoveSeries(false, nFirst, nCount, bRedraw);
}

// Inner extents -------------------------------------------------------------------------------

INT CExtGridBaseWnd::GetDefaultColumnWidth() const { return m_nDefaultColumnWidth; }
INT CExtGridBaseWnd::GetDefaultRowHeight() const { return m_nDefaultRowHeight; }

INT CExtGridBaseWnd::SetDefaultColumnWidth(INT nWidth, bool bRedraw) {
  const INT nOld = m_nDefaultColumnWidth;
  if (nOld == nWidth) return nOld;
  m_nDefaultColumnWidth = nWidth;
  m_rcViewCache.SetRectEmpty();
  CExtGridExtentSums::Touch();
  if (bRedraw && GetSafeHwnd() != NULL) {
    UpdateScrollBars();
    RedrawAfterLayout();
  }
  return nOld;
}

INT CExtGridBaseWnd::SetDefaultRowHeight(INT nHeight, bool bRedraw) {
  const INT nOld = m_nDefaultRowHeight;
  if (nOld == nHeight) return nOld;
  m_nDefaultRowHeight = nHeight;
  m_rcViewCache.SetRectEmpty();
  CExtGridExtentSums::Touch();
  if (bRedraw && GetSafeHwnd() != NULL) {
    UpdateScrollBars();
    RedrawAfterLayout();
  }
  return nOld;
}

int CExtGridBaseWnd::GetColumnExtent(int, int* pExtraBefore, int* pExtraAfter) {
  if (pExtraBefore != NULL) *pExtraBefore = 0;
  if (pExtraAfter != NULL) *pExtraAfter = 0;
  return GetDefaultColumnWidth();
}

int CExtGridBaseWnd::GetRowExtent(int, int* pExtraBefore, int* pExtraAfter) {
  if (pExtraBefore != NULL) *pExtraBefore = 0;
  if (pExtraAfter != NULL) *pExtraAfter = 0;
  return GetDefaultRowHeight();
}

CSize CExtGridBaseWnd::GetItemExtent() {
  return CSize(GetDefaultColumnWidth(), GetDefaultRowHeight());
}

// Running totals ------------------------------------------------------------------------------

// The totals answer what the sums of every extent from the first series
// answered (the same totals, offsets and rows at every offset), in O(log n)
// after one pass over the extents; summing on every call made every paint
// and hit test of a pixel axis cost the whole axis.
const CExtGridExtentSums* CExtGridBaseWnd::QueryExtentSums(bool bColumns) {
  if (!(bColumns ? m_bSumColumnExtents : m_bSumRowExtents)) return NULL;
  if (bColumns ? IsUniformColumnWidth() : IsUniformRowHeight()) return NULL;
  const LONG nCount = bColumns ? GetColumnCount() : GetRowCount();
  if (nCount <= 0) return NULL;
  CExtGridExtentSums& sums = bColumns ? m_sumsColumns : m_sumsRows;
  if (sums.IsCurrent(nCount)) return &sums;
  const bool bBuilt = sums.Build(nCount, [this, bColumns](LONG i) {
    return bColumns ? GetColumnExtent(i, NULL, NULL) : GetRowExtent(i, NULL, NULL);
  });
  return bBuilt ? &sums : NULL;
}

bool CExtGridBaseWnd::AreExtentSumsCurrent(bool bColumns) const {
  const CExtGridExtentSums& sums = bColumns ? m_sumsColumns : m_sumsRows;
  return sums.IsCurrent(bColumns ? GetColumnCount() : GetRowCount());
}

void CExtGridBaseWnd::PutSeriesExtentInPlace(bool bColumns, LONG nIndex, bool bWasCurrent) {
  CExtGridExtentSums& sums = bColumns ? m_sumsColumns : m_sumsRows;
  if (!bWasCurrent || nIndex < 0 || nIndex >= sums.GetCount()) return;
  sums.Update(nIndex, bColumns ? GetColumnExtent(nIndex, NULL, NULL) : GetRowExtent(nIndex, NULL, NULL),
              bWasCurrent);
}

LONG CExtGridBaseWnd::CalcColumnsExtent(LONG nCount) {
  if (nCount < 0 || nCount > GetColumnCount()) return 0;
  if (IsUniformColumnWidth()) return ClampInt(LONGLONG(nCount) * GetDefaultColumnWidth());
  if (const CExtGridExtentSums* pSums = QueryExtentSums(true)) return ClampInt(pSums->Sum(nCount));
  LONGLONG n = 0;
  for (LONG i = 0; i < nCount; ++i) n += GetColumnExtent(i, NULL, NULL);
  return ClampInt(n);
}

LONG CExtGridBaseWnd::CalcRowsExtent(LONG nCount) {
  if (nCount < 0 || nCount > GetRowCount()) return 0;
  if (IsUniformRowHeight()) return ClampInt(LONGLONG(nCount) * GetDefaultRowHeight());
  if (const CExtGridExtentSums* pSums = QueryExtentSums(false)) return ClampInt(pSums->Sum(nCount));
  LONGLONG n = 0;
  for (LONG i = 0; i < nCount; ++i) n += GetRowExtent(i, NULL, NULL);
  return ClampInt(n);
}

CSize CExtGridBaseWnd::GetScrollTotalSize() {
  const SCROLL_TYPE eHorz = GetHorzScrollType(), eVert = GetVertScrollType();
  if (eHorz == SCROLL_TYPE_NONE && eVert == SCROLL_TYPE_NONE)
    return CSize(GetColumnCount(), GetRowCount());
  CSize size(0, 0);
  for (bool bHorz : {true, false}) {
    LONG& n = bHorz ? size.cx : size.cy;
    switch (bHorz ? eHorz : eVert) {
      case SCROLL_TYPE_NONE:
        n = 0;
        break;
      case SCROLL_TYPE_PIXEL:
        n = bHorz ? CalcColumnsExtent(GetColumnCount()) : CalcRowsExtent(GetRowCount());
        break;
      case SCROLL_TYPE_ITEM:
        n = bHorz ? GetColumnCount() : GetRowCount();
        break;
      case SCROLL_TYPE_VIRTUAL:
        n = kVirtualTotal;
        break;
    }
  }
  return size;
}

CSize CExtGridBaseWnd::GetPageSizeInItems(int nDirection) {
  CSize size = CExtScrollItemWnd::GetPageSizeInItems(nDirection);
  const CRect rcView = GetViewRect();
  const CPoint ptPos = GetScrollPosition();
  for (bool bHorz : {true, false}) {
    LONG& n = bHorz ? size.cx : size.cy;
    const LONG nView = bHorz ? rcView.Width() : rcView.Height();
    switch (bHorz ? GetHorzScrollType() : GetVertScrollType()) {
      case SCROLL_TYPE_PIXEL:
        n = std::max<LONG>(0, nView);
        break;
      case SCROLL_TYPE_ITEM: {
        const LONG nCount = bHorz ? GetColumnCount() : GetRowCount();
        const LONG nPos = bHorz ? ptPos.x : ptPos.y;
        auto extentOf = [&](LONG i) -> LONGLONG {
          return bHorz ? GetColumnExtent(i, NULL, NULL) : GetRowExtent(i, NULL, NULL);
        };
        LONG nItems = 0;
        LONGLONG nSum = 0;
        bool bFull = false;
        if (nDirection >= 0) {
          for (LONG i = nPos; i < nCount; ++i) {
            const LONGLONG nNext = nSum + extentOf(i);
            if (nNext >= nView) {
              bFull = true;
              break;
            }
            nSum = nNext;
            ++nItems;
          }
        }
        if (!bFull) {
          for (LONG i = nPos - 1; i >= 0; --i) {
            const LONGLONG nNext = nSum + extentOf(i);
            if (nNext >= nView) break;
            nSum = nNext;
            ++nItems;
          }
        }
        n = nItems;
        break;
      }
      case SCROLL_TYPE_NONE:
      case SCROLL_TYPE_VIRTUAL:
        break;
    }
    if (n == 0) n = 1;
  }
  return size;
}

// View and outer areas -------------------------------------------------------------------------

CRect CExtGridBaseWnd::CalcViewRect(bool bRepositionBars, const RECT* prcClient) {
  CRect rcView = CExtScrollItemWnd::CalcViewRect(bRepositionBars, prcClient);
  CRect* arrAll[] = {&m_rcOuterTop,     &m_rcOuterBottom,     &m_rcOuterLeft,
                     &m_rcOuterRight,   &m_rcOuterTopLeft,    &m_rcOuterTopRight,
                     &m_rcOuterBottomLeft, &m_rcOuterBottomRight};
  for (CRect* p : arrAll) p->SetRectEmpty();
  // Top
  LONGLONG nSum = 0;
  for (LONG i = 0; i < GetOuterRowCountTop(); ++i) nSum += GetOuterRowHeight(true, i, true);
  LONG h = ClampInt(nSum);
  if (h > 0) {
    m_rcOuterTop.SetRect(rcView.left, rcView.top, rcView.right, rcView.top + h);
    rcView.top += h;
    if (rcView.bottom < rcView.top) rcView.bottom = rcView.top;
  }
  // Bottom
  nSum = 0;
  for (LONG i = 0; i < GetOuterRowCountBottom(); ++i) nSum += GetOuterRowHeight(false, i, true);
  h = ClampInt(nSum);
  if (h > 0) {
    m_rcOuterBottom.SetRect(rcView.left, rcView.bottom - h, rcView.right, rcView.bottom);
    rcView.bottom -= h;
    if (rcView.bottom < rcView.top) {
      rcView.bottom = rcView.top;
      m_rcOuterBottom.OffsetRect(0, rcView.top - m_rcOuterBottom.top);
    }
  }
  // Left
  nSum = 0;
  for (LONG i = 0; i < GetOuterColumnCountLeft(); ++i)
    nSum += GetOuterColumnWidth(true, i, false);
  LONG w = ClampInt(nSum);
  if (w > 0) {
    m_rcOuterLeft.SetRect(rcView.left, rcView.top, rcView.left + w, rcView.bottom);
    rcView.left += w;
    for (CRect* p : {&m_rcOuterTop, &m_rcOuterBottom}) {
      if (p->IsRectEmpty()) continue;
      p->left = rcView.left;
      if (p->right < p->left) p->right = p->left;
    }
    m_rcOuterTopLeft.SetRect(m_rcOuterLeft.left, m_rcOuterTop.top, m_rcOuterLeft.right,
                             m_rcOuterTop.bottom);
    m_rcOuterBottomLeft.SetRect(m_rcOuterLeft.left, m_rcOuterBottom.top, m_rcOuterLeft.right,
                                m_rcOuterBottom.bottom);
  }
  // Right
  nSum = 0;
  for (LONG i = 0; i < GetOuterColumnCountRight(); ++i)
    nSum += GetOuterColumnWidth(false, i, false);
  w = ClampInt(nSum);
  if (w > 0) {
    m_rcOuterRight.SetRect(rcView.right - w, rcView.top, rcView.right, rcView.bottom);
    if (m_rcOuterRight.left < rcView.left) m_rcOuterRight.OffsetRect(rcView.left - m_rcOuterRight.left, 0);
    rcView.right -= w;
    if (rcView.right < rcView.left) rcView.right = rcView.left;
    for (CRect* p : {&m_rcOuterTop, &m_rcOuterBottom}) {
      if (p->IsRectEmpty()) continue;
      p->right = rcView.right;
      if (p->left > p->right) p->left = p->right;
    }
    m_rcOuterTopRight.SetRect(m_rcOuterRight.left, m_rcOuterTop.top, m_rcOuterRight.right,
                              m_rcOuterTop.bottom);
    m_rcOuterBottomRight.SetRect(m_rcOuterRight.left, m_rcOuterBottom.top,
                                 m_rcOuterRight.right, m_rcOuterBottom.bottom);
  }
  for (CRect* p : {&m_rcOuterTopLeft, &m_rcOuterTopRight, &m_rcOuterBottomLeft,
                   &m_rcOuterBottomRight})
    p->NormalizeRect();
  return rcView;
}

CRect CExtGridBaseWnd::GetViewRect() {
  if (m_rcViewCache.IsRectEmpty()) m_rcViewCache = CExtScrollItemWnd::GetViewRect();
  return m_rcViewCache;
}

void CExtGridBaseWnd::UpdateScrollBars() {
  m_rcViewCache.SetRectEmpty();
  CExtScrollItemWnd::UpdateScrollBars();
  // Bars that came or went during the update change the view once more.
  m_rcViewCache.SetRectEmpty();
}

bool CExtGridBaseWnd::RefreshScrolling() {
  if (!CExtScrollItemWnd::RefreshScrolling()) return false;
  if (m_nTipOption != 0 || GetSafeHwnd() == NULL) return true;
  EnableToolTips(TRUE);
  if (m_wndToolTip.GetSafeHwnd() == NULL && !m_wndToolTip.Create(this)) return false;
  m_wndToolTip.SendMessage(TTM_ACTIVATE, TRUE, 0);
  return true;
}

void CExtGridBaseWnd::PreSubclassWindow() {
  m_rcViewCache.SetRectEmpty();
  CExtScrollItemWnd::PreSubclassWindow();
  SetColumnCount(GetHorzScrollType() == SCROLL_TYPE_VIRTUAL ? -1 : 0, false);
  SetRowCount(GetVertScrollType() == SCROLL_TYPE_VIRTUAL ? -1 : 0, false);
}

void CExtGridBaseWnd::PostNcDestroy() {
  m_wndContentExpand.Dismiss();
  m_htContentExpand.Empty();
  CExtScrollItemWnd::PostNcDestroy();
}

// Visible ranges and bringing series into view ---------------------------------------------

void CExtGridBaseWnd::CalcVisibleSeriesRange(bool bColumns, LONG& nFirst, LONG& nLast,
                                             LONG& nStart) {
  const CRect rcView = GetViewRect();
  const SCROLL_TYPE eType = bColumns ? GetHorzScrollType() : GetVertScrollType();
  const LONG nViewStart = bColumns ? rcView.left : rcView.top;
  if (eType == SCROLL_TYPE_ITEM || eType == SCROLL_TYPE_VIRTUAL) {
    const CRect rcRange = GetVisibleRange();
    nFirst = bColumns ? rcRange.left : rcRange.top;
    nLast = bColumns ? rcRange.right : rcRange.bottom;
    nStart = nViewStart;
    return;
  }
  nFirst = 0;
  nLast = -1;
  nStart = nViewStart;
  const LONG nCount = bColumns ? GetColumnCount() : GetRowCount();
  if (nCount <= 0) return;
  const LONGLONG p = IsScrollEnabled(bColumns) ? (bColumns ? GetScrollPosition().x
                                                           : GetScrollPosition().y)
                                               : 0;
  const LONGLONG nWindowEnd = p + (bColumns ? rcView.Width() : rcView.Height());
  const bool bUniform = bColumns ? IsUniformColumnWidth() : IsUniformRowHeight();
  const LONG nDefault = bColumns ? GetDefaultColumnWidth() : GetDefaultRowHeight();
  LONG i = 0;
  LONGLONG nPos = 0;
  // Uniform extents skip straight to the series at the window's start.
  if (bUniform && nDefault > 0 && p > 0) {
    i = LONG(std::min<LONGLONG>(nCount - 1, p / nDefault));
    nPos = LONGLONG(i) * nDefault;
  }
  // With running totals the visible run is found by two searches: with
  // extents that are not negative a series is visible when it starts at or
  // before the window's end and ends at or after its start, and both ends
  // grow along the axis.
  const CExtGridExtentSums* pSums = bUniform ? NULL : QueryExtentSums(bColumns);
  if (pSums != NULL && !pSums->HasNegative() && nWindowEnd >= p) {
    const LONG nAfter = pSums->CountBelow(p, false);
    const LONG nUpTo = nWindowEnd < 0 ? -1 : std::min(pSums->CountBelow(nWindowEnd, true), nCount - 1);
    if (nAfter < nCount && nAfter <= nUpTo) {
      nFirst = nAfter;
      nLast = nUpTo;
      nStart = ClampInt(pSums->Sum(nAfter) + nViewStart - p);
    }
    return;
  }
  bool bAny = false;
  for (; i < nCount; ++i) {
    const LONGLONG nExtent =
        bColumns ? GetColumnExtent(i, NULL, NULL) : GetRowExtent(i, NULL, NULL);
    const LONGLONG a = nPos, b = nPos + nExtent;
    const bool bVisible = (a >= p && a <= nWindowEnd) || (b >= p && b <= nWindowEnd) ||
                          (a <= p && b >= nWindowEnd);
    // A series of extent 0 inside the window does not end the visible run.
    if (bVisible) {
      if (!bAny) {
        nFirst = i;
        nStart = ClampInt(a + nViewStart - p);
        bAny = true;
      }
      nLast = i;
    } else if (bAny) {
      break;
    }
    nPos = b;
  }
  if (!bAny) {
    nFirst = 0;
    nLast = -1;
  }
}

void CExtGridBaseWnd::CalcVisibleColumnRange(LONG& nFirst, LONG& nLast, LONG& xFirst) {
  CalcVisibleSeriesRange(true, nFirst, nLast, xFirst);
}

void CExtGridBaseWnd::CalcVisibleRowRange(LONG& nFirst, LONG& nLast, LONG& yFirst) {
  CalcVisibleSeriesRange(false, nFirst, nLast, yFirst);
}

bool CExtGridBaseWnd::EnsureSeriesVisible(bool bColumns, LONG nIndex, bool bRedraw) {
  const SCROLL_TYPE eType = bColumns ? GetHorzScrollType() : GetVertScrollType();
  const LONG nCount = bColumns ? GetColumnCount() : GetRowCount();
  if (nIndex < 0 || eType == SCROLL_TYPE_VIRTUAL || nIndex >= nCount) return false;
  auto redraw = [&]() {
    if (bRedraw && GetSafeHwnd() != NULL) RedrawAfterLayout();
  };
  // Redrawn as asked on an axis that does not scroll as well: a click moves
  // the focus and the selection through here, and nothing else repaints
  // the cells they leave and reach.
  if (eType == SCROLL_TYPE_NONE) {
    redraw();
    return true;
  }
  const int nBar = bColumns ? SB_HORZ : SB_VERT;
  const LONG nPos = bColumns ? GetScrollPosition().x : GetScrollPosition().y;
  if (!IsScrollEnabled(bColumns) || nPos > GetScrollLimitEx(nBar)) {
    redraw();
    return true;
  }
  LONG nFirst = 0, nLast = -1, nStart = 0;
  CalcVisibleSeriesRange(bColumns, nFirst, nLast, nStart);
  const CRect rcView = GetViewRect();
  const LONG nViewExtent = bColumns ? rcView.Width() : rcView.Height();
  const bool bPixel = eType == SCROLL_TYPE_PIXEL;
  const bool bUniform = bColumns ? IsUniformColumnWidth() : IsUniformRowHeight();
  auto extentOf = [&](LONG i) -> LONG {
    return bColumns ? GetColumnExtent(i, NULL, NULL) : GetRowExtent(i, NULL, NULL);
  };
  auto offsetOf = [&](LONG i) -> LONGLONG {
    if (bUniform)
      return LONGLONG(i) * (bColumns ? GetDefaultColumnWidth() : GetDefaultRowHeight());
    return bColumns ? CalcColumnsExtent(i) : CalcRowsExtent(i);
  };
  LONGLONG nTarget = nPos;
  // The last visible series may be cut by the view's end.
  bool bLastCut = false;
  if (nLast >= nFirst && nIndex == nLast) {
    if (bPixel) {
      bLastCut = offsetOf(nIndex) + extentOf(nIndex) > LONGLONG(nPos) + nViewExtent;
    } else {
      LONGLONG nSum = 0;
      for (LONG i = nFirst; i <= nLast; ++i) nSum += extentOf(i);
      bLastCut = nSum > nViewExtent;
    }
  }
  if (nIndex < nFirst || nLast < nFirst) {
    nTarget = bPixel ? offsetOf(nIndex) : nIndex;
  } else if (nIndex > nLast || bLastCut) {
    if (bPixel) {
      nTarget = offsetOf(nIndex) + extentOf(nIndex) - nViewExtent;
    } else {
      // Walk back while the series still fit wholly.
      LONGLONG nSum = extentOf(nIndex);
      LONG i = nIndex;
      while (i > 0 && nSum + extentOf(i - 1) <= nViewExtent) {
        --i;
        nSum += extentOf(i);
      }
      nTarget = i;
    }
  } else if (bPixel && nIndex == nFirst) {
    nTarget = offsetOf(nIndex);
  }
  const int nDelta = ClampInt(nTarget - nPos);
  if (nDelta != 0)
    return bColumns ? ScrollByOffset(nDelta, 0, true) : ScrollByOffset(0, nDelta, true);
  redraw();
  return true;
}

bool CExtGridBaseWnd::EnsureColumnVisible(LONG nColumn, bool bRedraw) {
  return EnsureSeriesVisible(true, nColumn, bRedraw);
}

bool CExtGridBaseWnd::EnsureRowVisible(LONG nRow, bool bRedraw) {
  return EnsureSeriesVisible(false, nRow, bRedraw);
}

// Scrolling ---------------------------------------------------------------------------------

bool CExtGridBaseWnd::ScrollByOffset(int dx, int dy, bool bDoScroll) {
  if (dx != 0 || dy != 0) {
    m_wndContentExpand.Dismiss();
    m_htContentExpand.Empty();
  }
  const CPoint ptOld = GetScrollPosition();
  const CSize sizePageOld = GetScrollPageSize(0);
  if (!CExtScrollItemWnd::ScrollByOffset(dx, dy, bDoScroll)) return false;
  if (GetScrollPageSize(0) != sizePageOld) {
    UpdateScrollBars();
    const CPoint ptNow = GetScrollPosition();
    const int rx = dx - (ptNow.x - ptOld.x), ry = dy - (ptNow.y - ptOld.y);
    if (rx != 0 || ry != 0) CExtScrollItemWnd::ScrollByOffset(rx, ry, bDoScroll);
  }
  const bool bVirtualH = GetHorzScrollType() == SCROLL_TYPE_VIRTUAL;
  const bool bVirtualV = GetVertScrollType() == SCROLL_TYPE_VIRTUAL;
  if (bVirtualH || bVirtualV) {
    if (bVirtualH) m_nStateBits |= STATE_VIRTUAL_HORZ_SCROLL;
    if (bVirtualV) m_nStateBits |= STATE_VIRTUAL_VERT_SCROLL;
    UpdateScrollBars();
    m_nStateBits &= BYTE(~(STATE_VIRTUAL_HORZ_SCROLL | STATE_VIRTUAL_VERT_SCROLL));
  }
  return true;
}

bool CExtGridBaseWnd::HandleMouseWheel(UINT nFlags, short zDelta, CPoint point) {
  m_wndContentExpand.Dismiss();
  m_htContentExpand.Empty();
  const bool bResult = CExtScrollItemWnd::HandleMouseWheel(nFlags, zDelta, point);
  if (GetSafeHwnd() != NULL) {
    CPoint ptClient = point;
    ScreenToClient(&ptClient);
    UpdateHover(&ptClient);
  }
  return bResult;
}

// Messages ----------------------------------------------------------------------------------

BOOL CExtGridBaseWnd::PreTranslateMessage(MSG* pMsg) {
  if (m_nTipOption == 0 && m_wndToolTip.GetSafeHwnd() != NULL &&
      !CExtPopupMenuWnd::IsMenuTracking())
    m_wndToolTip.RelayEvent(pMsg);
  return CExtScrollItemWnd::PreTranslateMessage(pMsg);
}

LRESULT CExtGridBaseWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  bool bHandled = false;
  const LRESULT lResult = HandleGridMessage(message, wParam, lParam, bHandled);
  if (bHandled) return lResult;
  return CExtScrollItemWnd::WindowProc(message, wParam, lParam);
}

LRESULT CExtGridBaseWnd::HandleGridMessage(UINT message, WPARAM wParam, LPARAM lParam,
                                           bool& bHandled) {
  bHandled = true;
  const CPoint ptClient(short(LOWORD(lParam)), short(HIWORD(lParam)));
  if (message == CExtContentExpandWnd::g_nMsgPaintItemContent && message != 0) {
    auto* pData = reinterpret_cast<CExtContentExpandWnd::PAINT_ITEM_CONTENT_DATA*>(wParam);
    return pData != NULL && PaintCellContentExpand(*pData) ? 1 : 0;
  }
  switch (message) {
    case WM_SETCURSOR: {
      if (HWND(wParam) != m_hWnd || LOWORD(lParam) != HTCLIENT) break;
      CPoint pt;
      ::GetCursorPos(&pt);
      ScreenToClient(&pt);
      CExtGridHitTestInfo ht(pt);
      HitTest(ht, true, true);
      SelectCursor(ht);
      return TRUE;
    }
    case WM_CANCELMODE: {
      const LRESULT lResult = CExtScrollItemWnd::WindowProc(message, wParam, lParam);
      HandleCancelMode();
      return lResult;
    }
    case WM_CAPTURECHANGED: {
      const LRESULT lResult = CExtScrollItemWnd::WindowProc(message, wParam, lParam);
      if (m_eTracking != TRACK_NONE && HWND(lParam) != m_hWnd) SendMessage(WM_CANCELMODE);
      return lResult;
    }
    case WM_SETFOCUS: {
      const LRESULT lResult = CExtScrollItemWnd::WindowProc(message, wParam, lParam);
      UpdateHover();
      InvalidateView((m_nRefreshOptions & REFRESH_OPT_ERASE) != 0);
      return lResult;
    }
    case WM_KILLFOCUS: {
      const LRESULT lResult = CExtScrollItemWnd::WindowProc(message, wParam, lParam);
      if (m_hWndInplaceEditor != NULL && HWND(wParam) == m_hWndInplaceEditor) return lResult;
      SendMessage(WM_CANCELMODE);
      InvalidateView((m_nRefreshOptions & REFRESH_OPT_ERASE) != 0);
      return lResult;
    }
    case WM_MOUSEACTIVATE:
      return m_nMouseActivateCode;
    case WM_GETDLGCODE:
      return DLGC_WANTARROWS | DLGC_WANTALLKEYS;
    case WM_MOUSEMOVE:
      HandleMouseMove(UINT(wParam), ptClient, bHandled);
      return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_MBUTTONDBLCLK:
      HandleButton(message, UINT(wParam), ptClient, bHandled);
      return 0;
    case WM_KEYDOWN:
      HandleKeyDown(UINT(wParam), LOWORD(lParam), HIWORD(lParam));
      return 0;
    case WM_KEYUP:
      if (OnGridKey(false, UINT(wParam), LOWORD(lParam), HIWORD(lParam))) return 0;
      break;
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP:
      if (OnGridSysKey(message == WM_SYSKEYDOWN, UINT(wParam), LOWORD(lParam), HIWORD(lParam)))
        return 0;
      break;
    case WM_TIMER: {
      HandleTimer(UINT_PTR(wParam), bHandled);
      if (bHandled) return 0;
      break;
    }
    case WM_SIZE:
    case WM_WINDOWPOSCHANGED: {
      m_rcViewCache.SetRectEmpty();
      const LRESULT lResult = CExtScrollItemWnd::WindowProc(message, wParam, lParam);
      m_rcViewCache.SetRectEmpty();
      if (!IsWindowVisible()) SendMessage(WM_CANCELMODE);
      RefocusVirtualAxes(true);
      return lResult;
    }
    case WM_SHOWWINDOW:
      if (wParam == 0) SendMessage(WM_CANCELMODE);
      break;
    case WM_ACTIVATEAPP:
      if (wParam == 0) SendMessage(WM_CANCELMODE);
      break;
    case WM_NOTIFY: {
      const NMHDR* pHdr = reinterpret_cast<const NMHDR*>(lParam);
      if (pHdr != NULL && m_nTipOption == 0 && m_wndToolTip.GetSafeHwnd() != NULL &&
          pHdr->hwndFrom == m_wndToolTip.GetSafeHwnd() && pHdr->code == UINT(TTN_SHOW))
        m_wndToolTip.SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0,
                                  SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE);
      break;
    }
    default:
      break;
  }
  bHandled = false;
  return 0;
}
