#include "uilib/grid/CExtGridWnd.h"

#include "uilib/grid/CExtGridCell.h"
#include "uilib/grid/CExtGridDataProviderMemory.h"
#include "uilib/painters/CExtPaintManager.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CExtGridWnd, CExtGridBaseWnd)

namespace {

typedef CExtGridHitTestInfo HT;

INT ColumnTypeOfArea(DWORD dwArea) {
  if ((dwArea & HT::AREA_LEFT) != 0) return -1;
  if ((dwArea & HT::AREA_RIGHT) != 0) return 1;
  return 0;
}

INT RowTypeOfArea(DWORD dwArea) {
  if ((dwArea & HT::AREA_TOP) != 0) return -1;
  if ((dwArea & HT::AREA_BOTTOM) != 0) return 1;
  return 0;
}

// Whether a record addresses a cell: an inner cell with both indexes, or an
// outer cell that is not a corner with its side's index.
bool AddressesCell(const CExtGridHitTestInfo& ht) {
  if (ht.IsEmpty()) return false;
  if ((ht.m_dwAreaFlags & HT::AREA_INNER) != 0) return ht.m_nColNo >= 0 && ht.m_nRowNo >= 0;
  bool bColumnSide = false;
  return ht.IsValidOuterCell(&bColumnSide);
}

}  // namespace

CExtGridWnd::CExtGridWnd()
    : m_pDataProvider(NULL),
      m_dwBehaviorStyle(GRID_BSE_DEFAULT),
      m_dwBehaviorStyleEx(0),
      m_nLastEditedColNo(-1),
      m_nLastEditedRowNo(-1),
      m_ptTrackedData(-1, -1),
      m_nSortAxis(0),
      m_hCursorOuterDrag(NULL),
      m_hCursorOuterRemove(NULL) {
  // Extents live in cells, whose changes mark the running totals stale.
  m_bSumColumnExtents = m_bSumRowExtents = true;
}

CExtGridWnd::~CExtGridWnd() {
  delete m_pDataProvider;
  m_pDataProvider = NULL;
}

// Behaviour styles ------------------------------------------------------------------------

DWORD CExtGridWnd::GetBehaviorStyle() const { return m_dwBehaviorStyle; }
DWORD CExtGridWnd::GetBehaviorStyleEx() const { return m_dwBehaviorStyleEx; }

namespace {

DWORD ModifyStyleWord(CExtGridWnd& grid, DWORD& dwStyle, DWORD dwAdd, DWORD dwRemove, bool bUpdate) {
  if (bUpdate && grid.GetSafeHwnd() != NULL)
    grid.SendMessage(WM_CANCELMODE);
  else
    bUpdate = false;  // an update without a window is dropped
  const DWORD dwOld = dwStyle;
  dwStyle = dwAdd | (dwStyle & ~dwRemove);
  if (bUpdate) {
    grid.UpdateScrollBars();
    grid.RedrawAfterLayout();
  }
  return dwOld;
}

}  // namespace

DWORD CExtGridWnd::ModifyBehaviorStyle(DWORD dwAdd, DWORD dwRemove, bool bUpdate) {
  return ModifyStyleWord(*this, m_dwBehaviorStyle, dwAdd, dwRemove, bUpdate);
}

DWORD CExtGridWnd::ModifyBehaviorStyleEx(DWORD dwAdd, DWORD dwRemove, bool bUpdate) {
  return ModifyStyleWord(*this, m_dwBehaviorStyleEx, dwAdd, dwRemove, bUpdate);
}

// Provider and cells ------------------------------------------------------------------------

CExtGridDataProvider* CExtGridWnd::GetDataProvider() {
  if (m_pDataProvider == NULL) {
    try {
      m_pDataProvider = new CExtGridDataProviderMemory(NULL, NULL, NULL, 32);
    } catch (CException* e) {
      e->Delete();
      m_pDataProvider = NULL;
    } catch (...) {
      m_pDataProvider = NULL;
    }
  }
  return m_pDataProvider;
}

void CExtGridWnd::SetDataProvider(CExtGridDataProvider* pDataProvider) {
  if (pDataProvider == m_pDataProvider) return;
  delete m_pDataProvider;
  m_pDataProvider = pDataProvider;
  CExtGridExtentSums::Touch();
}

bool CExtGridWnd::IsAxisVirtual(bool bHorz) const {
  return (bHorz ? GetHorzScrollType() : GetVertScrollType()) == SCROLL_TYPE_VIRTUAL;
}

LONG CExtGridWnd::ReservedCount(bool bColumns) const {
  return bColumns ? GetOuterColumnCountLeft() + GetOuterColumnCountRight()
                  : GetOuterRowCountTop() + GetOuterRowCountBottom();
}

bool CExtGridWnd::MapToStorage(LONG nColNo, LONG nRowNo, INT nColType, INT nRowType, ULONG& nStorageCol,
                               ULONG& nStorageRow, bool bForCellRange, LONG nColCount, LONG nRowCount) {
  if (nColNo < 0 || nRowNo < 0 || nColCount < 0 || nRowCount < 0) return false;
  const LONG L = GetOuterColumnCountLeft(), R = GetOuterColumnCountRight();
  const LONG T = GetOuterRowCountTop(), B = GetOuterRowCountBottom();
  // Outer columns go only with inner rows, outer rows only with inner columns.
  if (nColType != 0 && nRowType != 0) return false;
  CExtGridDataProvider* pDP = GetDataProvider();
  if (pDP == NULL) return false;
  auto innerCount = [&](bool bColumns) -> LONGLONG {
    if (!bForCellRange && IsAxisVirtual(bColumns))
      return LONGLONG(bColumns ? pDP->GetVirtualColumnCount() : pDP->GetVirtualRowCount());
    return bColumns ? GetColumnCount() : GetRowCount();
  };
  const LONGLONG nColEnd = LONGLONG(nColNo) + nColCount - (bForCellRange ? 0 : 1);
  const LONGLONG nRowEnd = LONGLONG(nRowNo) + nRowCount - (bForCellRange ? 0 : 1);
  auto within = [&](LONGLONG nEnd, LONGLONG nCount) { return bForCellRange ? nEnd <= nCount : nEnd < nCount; };
  switch (nColType) {
    case -1:
      if (!within(nColEnd, L)) return false;
      nStorageCol = ULONG(nColNo);
      break;
    case 1:
      if (!within(nColEnd, R)) return false;
      nStorageCol = ULONG(L + nColNo);
      break;
    case 0:
      if (!within(nColEnd, innerCount(true))) return false;
      nStorageCol = ULONG(L + R + nColNo);
      break;
    default:
      return false;
  }
  switch (nRowType) {
    case -1:
      if (!within(nRowEnd, T)) return false;
      nStorageRow = ULONG(nRowNo);
      break;
    case 1:
      if (!within(nRowEnd, B)) return false;
      nStorageRow = ULONG(T + nRowNo);
      break;
    case 0:
      if (!within(nRowEnd, innerCount(false))) return false;
      nStorageRow = ULONG(T + B + nRowNo);
      break;
    default:
      return false;
  }
  return true;
}

CExtGridCell* CExtGridWnd::GetCell(LONG nColNo, LONG nRowNo, INT nColType, INT nRowType, CRuntimeClass* pInitRTC,
                                   bool bAutoFindValue, bool bUseColumnDefaultValue) {
  ULONG nCol = 0, nRow = 0;
  if (!MapToStorage(nColNo, nRowNo, nColType, nRowType, nCol, nRow, false)) return NULL;
  return GetDataProvider()->GetCell(nCol, nRow, pInitRTC, bAutoFindValue, bUseColumnDefaultValue);
}

bool CExtGridWnd::SetCellRange(LONG nColNo, LONG nRowNo, const CExtGridCell* pCellNewValue, LONG nColCount,
                               LONG nRowCount, INT nColType, INT nRowType, bool bRedraw) {
  if (nColNo < 0 || nRowNo < 0 || nColCount < 0 || nRowCount < 0) return false;
  auto redraw = [&]() {
    if (bRedraw && GetSafeHwnd() != NULL) {
      UpdateScrollBars();
      RedrawAfterLayout();
    }
  };
  if (nColCount == 0 || nRowCount == 0) {
    redraw();
    return true;
  }
  ULONG nCol = 0, nRow = 0;
  if (!MapToStorage(nColNo, nRowNo, nColType, nRowType, nCol, nRow, true, nColCount, nRowCount)) return false;
  const bool bResult = GetDataProvider()->SetCellRange(nCol, nRow, ULONG(nColCount), ULONG(nRowCount),
                                                        pCellNewValue, false, NULL, true, true, NULL);
  redraw();
  return bResult;
}

CExtGridCell* CExtGridWnd::GetCellFromHit(const CExtGridHitTestInfo& htInfo, CRuntimeClass* pInitRTC,
                                          bool bAutoFindValue, bool bUseColumnDefaultValue) {
  if (!AddressesCell(htInfo)) return NULL;
  return GetCell(htInfo.m_nColNo, htInfo.m_nRowNo, htInfo.GetColumnType(), htInfo.GetRowType(), pInitRTC,
                 bAutoFindValue, bUseColumnDefaultValue);
}

// Outer counts and inner structure ------------------------------------------------------------

LONG CExtGridWnd::SetOuterCount(bool bColumns, bool bFirstSide, LONG nCount, bool bRedraw) {
  const LONG L = GetOuterColumnCountLeft(), R = GetOuterColumnCountRight();
  const LONG T = GetOuterRowCountTop(), B = GetOuterRowCountBottom();
  const LONG nOld = bColumns ? (bFirstSide ? L : R) : (bFirstSide ? T : B);
  auto store = [&](LONG n, bool bRedrawStore) {
    if (bColumns)
      return bFirstSide ? CExtGridBaseWnd::SetOuterColumnCountLeft(n, bRedrawStore)
                        : CExtGridBaseWnd::SetOuterColumnCountRight(n, bRedrawStore);
    return bFirstSide ? CExtGridBaseWnd::SetOuterRowCountTop(n, bRedrawStore)
                      : CExtGridBaseWnd::SetOuterRowCountBottom(n, bRedrawStore);
  };
  if (nCount < 0) return 0;
  if (nCount == nOld) {
    if (bRedraw && GetSafeHwnd() != NULL) {
      UpdateScrollBars();
      RedrawAfterLayout();
    }
    return 1;
  }
  CExtGridDataProvider* pDP = GetDataProvider();
  if (pDP == NULL) return 0;
  LONG nResCols = L + R, nResRows = T + B;
  (bColumns ? nResCols : nResRows) += nCount - nOld;
  if (!pDP->SetReservedCounts(ULONG(nResCols), ULONG(nResRows))) {
    // The block of this side ends at: left old, right L + old, top old, bottom T + old.
    const LONG nBlockStart = bFirstSide ? 0 : (bColumns ? L : T);
    bool bOk;
    if (nCount > nOld)
      bOk = bColumns ? pDP->InsertColumns(ULONG(nBlockStart + nOld), ULONG(nCount - nOld))
                     : pDP->InsertRows(ULONG(nBlockStart + nOld), ULONG(nCount - nOld));
    else
      bOk = bColumns ? pDP->RemoveColumns(ULONG(nBlockStart + nCount), ULONG(nOld - nCount))
                     : pDP->RemoveRows(ULONG(nBlockStart + nCount), ULONG(nOld - nCount));
    if (!bOk) return 0;
  }
  return store(nCount, bRedraw);
}

LONG CExtGridWnd::SetOuterColumnCountLeft(LONG nCount, bool bRedraw) {
  return SetOuterCount(true, true, nCount, bRedraw);
}
LONG CExtGridWnd::SetOuterColumnCountRight(LONG nCount, bool bRedraw) {
  return SetOuterCount(true, false, nCount, bRedraw);
}
LONG CExtGridWnd::SetOuterRowCountTop(LONG nCount, bool bRedraw) {
  return SetOuterCount(false, true, nCount, bRedraw);
}
LONG CExtGridWnd::SetOuterRowCountBottom(LONG nCount, bool bRedraw) {
  return SetOuterCount(false, false, nCount, bRedraw);
}

LONG CExtGridWnd::GetColumnCount() const {
  if (IsAxisVirtual(true) || (GetScrollItemWndStyleEx() & GRID_EX_DATA_PROVIDER_COUNTS) == 0 ||
      m_pDataProvider == NULL)
    return CExtGridBaseWnd::GetColumnCount();
  return LONG(m_pDataProvider->GetColumnCount()) - ReservedCount(true);
}

LONG CExtGridWnd::GetRowCount() const {
  if (IsAxisVirtual(false) || (GetScrollItemWndStyleEx() & GRID_EX_DATA_PROVIDER_COUNTS) == 0 ||
      m_pDataProvider == NULL)
    return CExtGridBaseWnd::GetRowCount();
  return LONG(m_pDataProvider->GetRowCount()) - ReservedCount(false);
}

bool CExtGridWnd::InsertInner(bool bColumns, LONG nPos, LONG nCount, bool bRedraw) {
  if ((GetScrollItemWndStyleEx() & GRID_EX_DATA_PROVIDER_COUNTS) != 0) return false;
  const LONG nInner = bColumns ? GetColumnCount() : GetRowCount();
  if (nPos < 0) nPos = nInner;
  if (nCount < 0 || nPos > nInner || nInner < 0) return false;
  if (nCount == 0) {
    if (bRedraw && GetSafeHwnd() != NULL) {
      UpdateScrollBars();
      RedrawAfterLayout();
    }
    return true;
  }
  CExtGridDataProvider* pDP = GetDataProvider();
  if (pDP == NULL) return false;
  ResetHover(true);
  const ULONG nStorage = ULONG(ReservedCount(bColumns) + nPos);
  if (!(bColumns ? pDP->InsertColumns(nStorage, ULONG(nCount)) : pDP->InsertRows(nStorage, ULONG(nCount))))
    return false;
  return InsertSeries(bColumns, nPos, nCount, bRedraw);
}

LONG CExtGridWnd::RemoveInner(bool bColumns, LONG nFirst, LONG nCount, bool bRedraw) {
  if ((GetScrollItemWndStyleEx() & GRID_EX_DATA_PROVIDER_COUNTS) != 0) return 0;
  const LONG nInner = bColumns ? GetColumnCount() : GetRowCount();
  if (nCount < 0) nCount = nInner;
  if (nFirst < 0 || nInner < 0 || LONGLONG(nFirst) + nCount > nInner) return 0;
  if (nCount == 0) {
    if (bRedraw && GetSafeHwnd() != NULL) {
      UpdateScrollBars();
      RedrawAfterLayout();
    }
    return 0;
  }
  CExtGridDataProvider* pDP = GetDataProvider();
  if (pDP == NULL) return 0;
  ResetHover(true);
  const ULONG nStorage = ULONG(ReservedCount(bColumns) + nFirst);
  if (!(bColumns ? pDP->RemoveColumns(nStorage, ULONG(nCount)) : pDP->RemoveRows(nStorage, ULONG(nCount))))
    return 0;
  return RemoveSeries(bColumns, nFirst, nCount, bRedraw);
}

bool CExtGridWnd::InsertColumns(LONG nPos, LONG nCount, bool bRedraw) {
  return InsertInner(true, nPos, nCount, bRedraw);
}
bool CExtGridWnd::InsertRows(LONG nPos, LONG nCount, bool bRedraw) {
  return InsertInner(false, nPos, nCount, bRedraw);
}
LONG CExtGridWnd::RemoveColumns(LONG nFirst, LONG nCount, bool bRedraw) {
  return RemoveInner(true, nFirst, nCount, bRedraw);
}
LONG CExtGridWnd::RemoveRows(LONG nFirst, LONG nCount, bool bRedraw) {
  return RemoveInner(false, nFirst, nCount, bRedraw);
}

// Setting a count inserts or removes storage at the end, so every position
// within the count has its place in the provider.
LONG CExtGridWnd::SetColumnCount(LONG nCount, bool bRedraw) {
  const LONG nOld = GetColumnCount();
  if (nCount < 0 || nOld < 0 || IsAxisVirtual(true) ||
      (GetScrollItemWndStyleEx() & GRID_EX_DATA_PROVIDER_COUNTS) != 0)
    return CExtGridBaseWnd::SetColumnCount(nCount, bRedraw);
  if (nCount > nOld)
    InsertColumns(nOld, nCount - nOld, bRedraw);
  else if (nCount < nOld)
    RemoveColumns(nCount, nOld - nCount, bRedraw);
  return nOld;
}

LONG CExtGridWnd::SetRowCount(LONG nCount, bool bRedraw) {
  const LONG nOld = GetRowCount();
  if (nCount < 0 || nOld < 0 || IsAxisVirtual(false) ||
      (GetScrollItemWndStyleEx() & GRID_EX_DATA_PROVIDER_COUNTS) != 0)
    return CExtGridBaseWnd::SetRowCount(nCount, bRedraw);
  if (nCount > nOld)
    InsertRows(nOld, nCount - nOld, bRedraw);
  else if (nCount < nOld)
    RemoveRows(nCount, nOld - nCount, bRedraw);
  return nOld;
}

// Part rectangles and painting ----------------------------------------------------------------

bool CExtGridWnd::CalcCellPartRects(LONG nColNo, LONG nRowNo, INT nColType, INT nRowType, RECT* prcCellExtra,
                                    RECT* prcCell, RECT* prcCellRest, RECT* prcCellText, RECT* prcFocusArrow,
                                    RECT* prcIcon, RECT* prcCheck, RECT* prcSortArrow, RECT* prcUpdownButtonTop,
                                    RECT* prcUpdownButtonBottom, RECT* prcDropdownButton,
                                    RECT* prcEllipsisButton) {
  RECT* arrAll[] = {prcCellExtra,       prcCell,       prcCellRest,         prcCellText,
                    prcFocusArrow,      prcIcon,       prcCheck,            prcSortArrow,
                    prcUpdownButtonTop, prcUpdownButtonBottom, prcDropdownButton, prcEllipsisButton};
  for (RECT* p : arrAll)
    if (p != NULL) ::SetRectEmpty(p);
  CRect rcCell;
  LONG nVisibleCol = 0, nVisibleRow = 0;
  if (!CalcCellRects(nColNo, nRowNo, nColType, nRowType, &rcCell, NULL, &nVisibleCol, &nVisibleRow)) return false;
  if (prcCellExtra != NULL) *prcCellExtra = rcCell;
  if (prcCell != NULL) *prcCell = rcCell;
  CExtGridCell* pCell = GetCell(nColNo, nRowNo, nColType, nRowType, NULL, true, true);
  if (pCell == NULL) return true;
  CClientDC dc(this);
  const DWORD dwAreaFlags = HT::GetAreaFlags(nColType, nRowType);
  CSize sizeFocus = pCell->MeasureFocusMarker(*this, dc, nVisibleCol, nVisibleRow, nColNo, nRowNo, nColType,
                                              nRowType, dwAreaFlags, 0);
  CSize sizeSort = pCell->MeasureSortArrow(*this, dc, nVisibleCol, nVisibleRow, nColNo, nRowNo, nColType, nRowType,
                                           dwAreaFlags, 0);
  CSize sizeIcon = pCell->GetIconSize();
  CSize sizeCheck = pCell->MeasureCheckMark(*this, dc, nVisibleCol, nVisibleRow, nColNo, nRowNo, nColType,
                                            nRowType, dwAreaFlags, 0);
  INT arrButtons[3];
  for (INT nType = 2; nType >= 0; --nType)
    arrButtons[nType] = pCell->QueryButtonExtent(nType, *this, dc, nVisibleCol, nVisibleRow, nColNo, nRowNo,
                                                 nColType, nRowType, dwAreaFlags, 0);
  CRect rcRest = rcCell, rcText, rcFocus, rcIcon, rcCheck, rcSort, rcUp, rcDown, rcDrop, rcEllipsis;
  INT nGlyph = -1;
  pCell->LayoutParts(pCell->GetStyle(), pCell->GetStyleEx(), rcRest, rcText, rcFocus, rcIcon, rcCheck, rcSort, rcUp,
                     rcDown, rcDrop, rcEllipsis, sizeFocus, sizeIcon, sizeCheck, sizeSort, arrButtons[2],
                     arrButtons[1], arrButtons[0], nGlyph, *this, dc, nVisibleCol, nVisibleRow, nColNo, nRowNo,
                     nColType, nRowType, dwAreaFlags, 0);
  const CRect* arrParts[] = {&rcRest, &rcText, &rcFocus, &rcIcon, &rcCheck,
                             &rcSort, &rcUp,   &rcDown,  &rcDrop, &rcEllipsis};
  for (size_t i = 0; i < 10; ++i)
    if (arrAll[i + 2] != NULL) *arrAll[i + 2] = *arrParts[i];
  return true;
}

void CExtGridWnd::PaintCell(CDC& dc, LONG nVisibleColumn, LONG nVisibleRow, LONG nColumn, LONG nRow,
                            const RECT& rcCell, const RECT& rcInner, const RECT& rcVisibleRange,
                            DWORD dwAreaFlags, DWORD dwPaintFlags) {
  if (::IsRectEmpty(&rcInner)) return;
  const INT nColType = ColumnTypeOfArea(dwAreaFlags), nRowType = RowTypeOfArea(dwAreaFlags);
  CExtGridCell* pCell = GetCell(nColumn, nRow, nColType, nRowType, NULL, true, true);
  if (pCell == NULL) {
    CExtGridBaseWnd::PaintCell(dc, nVisibleColumn, nVisibleRow, nColumn, nRow, rcCell, rcInner, rcVisibleRange,
                               dwAreaFlags, dwPaintFlags);
    return;
  }
  if (!pCell->PaintBackground(*this, dc, nVisibleColumn, nVisibleRow, nColumn, nRow, nColType, nRowType, rcCell,
                              rcInner, rcVisibleRange, dwAreaFlags, dwPaintFlags))
    CExtGridBaseWnd::PaintCell(dc, nVisibleColumn, nVisibleRow, nColumn, nRow, rcCell, rcInner, rcVisibleRange,
                               dwAreaFlags, dwPaintFlags);
  pCell->PaintContent(*this, dc, nVisibleColumn, nVisibleRow, nColumn, nRow, nColType, nRowType, rcCell, rcInner,
                      rcVisibleRange, dwAreaFlags, dwPaintFlags);
}

void CExtGridWnd::PaintCellBackground(CDC& dc, LONG nVisibleColNo, LONG nVisibleRowNo, LONG nColNo, LONG nRowNo,
                                      const RECT& rcCell, DWORD dwAreaFlags) {
  CFont* pFont = GetDefaultFont();
  HGDIOBJ hOldFont = pFont != NULL && pFont->GetSafeHandle() != NULL
                         ? ::SelectObject(dc.GetSafeHdc(), pFont->GetSafeHandle())
                         : NULL;
  const int nOldMode = dc.SetBkMode(TRANSPARENT);
  PaintCell(dc, nVisibleColNo, nVisibleRowNo, nColNo, nRowNo, rcCell, rcCell, rcCell, dwAreaFlags, 0);
  dc.SetBkMode(nOldMode);
  if (hOldFont != NULL) ::SelectObject(dc.GetSafeHdc(), hOldFont);
}

COLORREF CExtGridWnd::QueryCellBackColor(CDC& dc, LONG nVisibleColumn, LONG nVisibleRow, LONG nColumn, LONG nRow,
                                         INT nColType, INT nRowType, DWORD dwAreaFlags, DWORD dwPaintFlags) {
  CExtGridCell* pCell = GetCell(nColumn, nRow, nColType, nRowType, NULL, true, true);
  if (pCell == NULL) return COLORREF(-1);
  return pCell->QueryBackColor(*this, dc, nVisibleColumn, nVisibleRow, nColumn, nRow, nColType, nRowType,
                               dwAreaFlags, dwPaintFlags);
}

// Hooks: by default the cells do everything ------------------------------------------------------

bool CExtGridWnd::OnPaintCellTextHook(bool, const CExtGridCell&, const RECT&, CDC&, LONG, LONG, LONG, LONG, INT, INT,
                                      const RECT&, const RECT&, const RECT&, DWORD, DWORD) const {
  return false;
}

bool CExtGridWnd::OnVerifyInplaceTextHook(bool&, const CExtGridCell&, HWND, LONG, LONG, LONG, LONG, INT, INT,
                                          const RECT&, const RECT&, LPCSTR, bool) const {
  return false;
}

HFONT CExtGridWnd::OnQueryCellFontHook(const CExtGridCell&, LONG, LONG, LONG, LONG, INT, INT, DWORD,
                                       bool& bFontMustBeDestroyed, DWORD) const {
  bFontMustBeDestroyed = false;
  return NULL;
}

COLORREF CExtGridWnd::OnQueryCellTextColorHook(const CExtGridCell&, CDC&, LONG, LONG, LONG, LONG, INT, INT, DWORD,
                                               DWORD) const {
  return COLORREF(-1);
}

COLORREF CExtGridWnd::OnQueryCellBackColorHook(const CExtGridCell&, CDC&, LONG, LONG, LONG, LONG, INT, INT, DWORD,
                                               DWORD) const {
  return COLORREF(-1);
}

bool CExtGridWnd::OnPaintCellBackgroundHook(const CExtGridCell&, CDC&, LONG, LONG, LONG, LONG, INT, INT,
                                            const RECT&, const RECT&, const RECT&, DWORD, DWORD) const {
  return false;
}

bool CExtGridWnd::OnPaintCellContentHook(const CExtGridCell&, CDC&, LONG, LONG, LONG, LONG, INT, INT, const RECT&,
                                         const RECT&, const RECT&, DWORD, DWORD) const {
  return false;
}

// Hit test, cursor, hover ---------------------------------------------------------------------

CExtGridHitTestInfo& CExtGridWnd::HitTest(CExtGridHitTestInfo& htInfo, bool bReAlignEdges, bool bDropLeadingEdges,
                                          bool bComputeDropHalf) {
  CExtGridBaseWnd::HitTest(htInfo, bReAlignEdges, bDropLeadingEdges, bComputeDropHalf);
  if (!AddressesCell(htInfo)) return htInfo;
  const INT nColType = htInfo.GetColumnType(), nRowType = htInfo.GetRowType();
  if (nColType != 0 && (m_dwBehaviorStyleEx & GRID_BSE_EX_STRETCH_ROWS) != 0 &&
      GetVertScrollType() == SCROLL_TYPE_NONE && htInfo.m_nRowNo == GetRowCount() - 1)
    htInfo.m_dwAreaFlags &= ~DWORD(HT::EDGE_BOTTOM);
  if (nRowType != 0 && (m_dwBehaviorStyleEx & GRID_BSE_EX_STRETCH_COLUMNS) != 0 &&
      GetHorzScrollType() == SCROLL_TYPE_NONE && htInfo.m_nColNo == GetColumnCount() - 1)
    htInfo.m_dwAreaFlags &= ~DWORD(HT::EDGE_RIGHT);
  if (CExtGridCell* pCell = GetCellFromHit(htInfo, NULL, true, true)) pCell->RefineHitTest(*this, htInfo);
  return htInfo;
}

bool CExtGridWnd::SelectCursor(const CExtGridHitTestInfo& htInfo) {
  if (AddressesCell(htInfo) && !htInfo.m_rcInner.IsRectEmpty()) {
    CExtGridCell* pCell = GetCellFromHit(htInfo, NULL, true, true);
    if (pCell != NULL && pCell->OnSetCursor(*this, htInfo)) return true;
  }
  return CExtGridBaseWnd::SelectCursor(htInfo);
}

// The base reports entering with lReserved 1 and leaving with bHideTips.
void CExtGridWnd::OnHoverChanged(const CExtGridHitTestInfo& htOld, const CExtGridHitTestInfo& htNew,
                                 LPARAM lReserved, bool bHideTips) {
  CExtGridBaseWnd::OnHoverChanged(htOld, htNew, lReserved, bHideTips);
  if ((GetScrollItemWndStyleEx() & (GRID_EX_HOVER_INNER | GRID_EX_HOVER_OUTER)) == 0) return;
  const bool bEntering = lReserved != 0, bLeaving = bHideTips;
  auto addressesWithArea = [](const CExtGridHitTestInfo& ht) {
    return AddressesCell(ht) && !ht.m_rcInner.IsRectEmpty();
  };
  if (!bEntering && addressesWithArea(htOld) && addressesWithArea(htNew) &&
      CExtGridHitTestInfo::CompareRecords(htOld, htNew, true, true, true) && !bLeaving) {
    if (CExtGridCell* pCell = GetCellFromHit(htNew, NULL, true, true))
      pCell->OnHoverChange(*this, htNew, false, false);
    return;
  }
  if (bLeaving && addressesWithArea(htOld))
    if (CExtGridCell* pCell = GetCellFromHit(htOld, NULL, true, true))
      pCell->OnHoverChange(*this, htOld, false, true);
  if (bEntering && addressesWithArea(htNew))
    if (CExtGridCell* pCell = GetCellFromHit(htNew, NULL, true, true))
      pCell->OnHoverChange(*this, htNew, true, false);
}

// Virtual axes ----------------------------------------------------------------------------------

bool CExtGridWnd::IsBeginOfDataReached(bool bHorz) {
  if (!IsAxisVirtual(bHorz)) return true;
  CExtGridDataProvider* pDP = GetDataProvider();
  return pDP == NULL || pDP->IsBeginOfDataReached(bHorz);
}

bool CExtGridWnd::IsEndOfDataReached(bool bHorz) {
  if (!IsAxisVirtual(bHorz)) return true;
  CExtGridDataProvider* pDP = GetDataProvider();
  if (pDP == NULL) return true;
  if (!pDP->IsEndOfDataReached(bHorz)) return false;
  const CRect rcView = GetViewRect();
  CExtGridHitTestInfo ht(bHorz ? CPoint(rcView.right - 1, rcView.top) : CPoint(rcView.left, rcView.bottom - 1));
  HitTest(ht, false, true);
  if ((ht.m_dwAreaFlags & HT::AREA_INNER) == 0 || ht.m_rcCell.IsRectEmpty()) return true;
  return bHorz ? ht.m_rcCell.right <= rcView.right : ht.m_rcCell.bottom <= rcView.bottom;
}

bool CExtGridWnd::PrepareVirtualRange(const VIRTUAL_RANGE& next, const VIRTUAL_RANGE& prev) {
  CExtGridDataProvider* pDP = GetDataProvider();
  if (pDP == NULL) return false;
  VIRTUAL_RANGE a = next, b = prev;
  const SCROLL_TYPE eH = GetHorzScrollType(), eV = GetVertScrollType();
  VIRTUAL_RANGE empty;
  if (eH == SCROLL_TYPE_PIXEL || eH == SCROLL_TYPE_NONE) {
    a.CopyHorz(empty);
    b.CopyHorz(empty);
  }
  if (eV == SCROLL_TYPE_PIXEL || eV == SCROLL_TYPE_NONE) {
    a.CopyVert(empty);
    b.CopyVert(empty);
  }
  // No copying of the previous record's parts: this window's option bytes
  // give bits 0x2 and 0x4 to erasing and 32-bit positions.
  return pDP->PrepareVirtualRange(a, b);
}

// The scroll-item window asks the column walk with a column and the row walk
// with a row; each stops at the end of its own virtual axis.
bool CExtGridWnd::OnPreWalkColumn(int nColumn, DWORD dwFlags) {
  if (IsAxisVirtual(true) && (dwFlags & (HT::AREA_LEFT | HT::AREA_RIGHT)) == 0) {
    CExtGridDataProvider* pDP = GetDataProvider();
    if (pDP != NULL && LONGLONG(nColumn) >= LONGLONG(pDP->GetVirtualColumnCount()) - ReservedCount(true))
      return true;
  }
  return CExtGridBaseWnd::OnPreWalkColumn(nColumn, dwFlags);
}

bool CExtGridWnd::OnPreWalkRow(int nRow, DWORD dwFlags) {
  if (IsAxisVirtual(false) && (dwFlags & (HT::AREA_TOP | HT::AREA_BOTTOM)) == 0) {
    CExtGridDataProvider* pDP = GetDataProvider();
    if (pDP != NULL && LONGLONG(nRow) >= LONGLONG(pDP->GetVirtualRowCount()) - ReservedCount(false))
      return true;
  }
  return CExtGridBaseWnd::OnPreWalkRow(nRow, dwFlags);
}

void CExtGridWnd::RefreshForPaintManager(CExtPaintManager* pPM) {
  if (m_pDataProvider != NULL) {
    const LONG nCount = m_pDataProvider->GetIconCount();
    for (LONG i = 0; i < nCount; ++i)
      if (CExtCmdIcon* pIcon = m_pDataProvider->GetIcon(i)) pIcon->DiscardGeneratedImages();
  }
  CExtGridBaseWnd::RefreshForPaintManager(pPM);
}

// Messages ---------------------------------------------------------------------------------------

LRESULT CExtGridWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DESTROY) {
    const LRESULT lResult = CExtGridBaseWnd::WindowProc(message, wParam, lParam);
    g_PaintManager.m_UxTheme.CloseCurrentTheme(false);
    return lResult;
  }
  return CExtGridBaseWnd::WindowProc(message, wParam, lParam);
}
