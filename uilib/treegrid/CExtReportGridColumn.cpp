#include "uilib/treegrid/CExtReportGridColumn.h"
#include "uilib/treegrid/TreeGridCast.h"

#include "uilib/grid/CExtGridHitTestInfo.h"
#include "uilib/grid/CExtGridWnd.h"
#include "uilib/painters/CExtColorContrast.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/treegrid/CExtReportGridSortOrder.h"

IMPLEMENT_SERIAL(CExtReportGridColumn, CExtGridCellHeader, VERSIONABLE_SCHEMA | 1)

namespace {
typedef CExtGridHitTestInfo HT;
typedef CExtGridCellHeader Base;
}  // namespace

CExtReportGridColumn::CExtReportGridColumn(CExtGridDataProvider* pDataProvider)
    : CExtGridCellHeader(pDataProvider), m_nMenuCommandId(0), m_nFlags(FLAGS_MASK), m_pReportGrid(NULL) {
  m_nExtentMin = 10;
  m_nExtentCurrent = 10;
}

CExtReportGridColumn::~CExtReportGridColumn() { m_strCategory.Empty(); }

// Names ------------------------------------------------------------------------------------------

CString CExtReportGridColumn::GetColumnName() const {
  LPCSTR pText = GetTextBuffer();
  if (pText != NULL) return CString(pText);
  CString str;
  GetText(str);
  return str;
}

void CExtReportGridColumn::SetColumnName(LPCSTR sName) { SetText(sName != NULL ? sName : ""); }

CString CExtReportGridColumn::GetCategoryName() const { return m_strCategory; }

void CExtReportGridColumn::SetCategoryName(LPCSTR sCategory) {
  const CString strNew(sCategory != NULL ? sCategory : "");
  if (m_pReportGrid != NULL) {
    const CString strName = GetColumnName();
    m_pReportGrid->ReregisterColumn(this, strName, m_strCategory, strName, strNew, true);
  }
  m_strCategory = strNew;
}

void CExtReportGridColumn::SetNameAndCategory(LPCSTR sName, LPCSTR sCategory) {
  Base::SetText(sName != NULL ? sName : "");
  m_strCategory = sCategory != NULL ? sCategory : "";
}

void CExtReportGridColumn::SetText(LPCSTR str, bool bAllowChangeDataType) {
  if (m_pReportGrid != NULL) {
    const CString strOld = GetColumnName();
    m_pReportGrid->ReregisterColumn(this, strOld, m_strCategory, str != NULL ? str : "", m_strCategory, true);
  }
  Base::SetText(str != NULL ? str : "", bAllowChangeDataType);
}

// Flags ------------------------------------------------------------------------------------------

bool CExtReportGridColumn::IsListedInColumnsMenu() const { return (m_nFlags & FLAG_LISTED_IN_MENU) != 0; }
void CExtReportGridColumn::SetListedInColumnsMenu(bool bListed) { SetFlag(FLAG_LISTED_IN_MENU, bListed); }
bool CExtReportGridColumn::IsAlignmentChangeable() const { return (m_nFlags & FLAG_ALIGNMENT_CHANGEABLE) != 0; }
void CExtReportGridColumn::SetAlignmentChangeable(bool bChangeable) {
  SetFlag(FLAG_ALIGNMENT_CHANGEABLE, bChangeable);
}
bool CExtReportGridColumn::CanGroupBy() const { return CanSortBy() && (m_nFlags & FLAG_GROUPING_ALLOWED) != 0; }
bool CExtReportGridColumn::SetGroupByAllowed(bool bAllowed) {
  const bool bOld = (m_nFlags & FLAG_GROUPING_ALLOWED) != 0;
  SetFlag(FLAG_GROUPING_ALLOWED, bAllowed);
  return bOld;
}
bool CExtReportGridColumn::CanSortBy() const { return (GetStyleEx() & __EGCS_EX_DISABLE_SORT) == 0; }
DWORD CExtReportGridColumn::SetSortByAllowed(bool bAllowed) {
  return bAllowed ? ModifyStyleEx(0, __EGCS_EX_DISABLE_SORT) : ModifyStyleEx(__EGCS_EX_DISABLE_SORT, 0);
}
bool CExtReportGridColumn::UsesGridDrag() const { return (GetStyleEx() & __EGCS_EX_DISABLE_START_DRAG) == 0; }
DWORD CExtReportGridColumn::SetUsesGridDrag(bool bUses) {
  return bUses ? ModifyStyleEx(0, __EGCS_EX_DISABLE_START_DRAG) : ModifyStyleEx(__EGCS_EX_DISABLE_START_DRAG, 0);
}
bool CExtReportGridColumn::IsSortAscending() const { return (m_nFlags & FLAG_SORT_ASCENDING) != 0; }
void CExtReportGridColumn::SetSortAscending(bool bAscending) { SetFlag(FLAG_SORT_ASCENDING, bAscending); }

CSize CExtReportGridColumn::CalcHeaderWidth() {
  INT nWidth = 0;
  if (!GetExtent(nWidth, 0)) nWidth = 75;
  const CSize sizeContent = MeasureContentInGrid(m_pReportGrid);
  if (sizeContent.cx > nWidth) nWidth = sizeContent.cx;
  const INT nHeight = m_pReportGrid != NULL ? m_pReportGrid->GetOuterRowHeight(true, 0, false) : 23;
  return CSize(nWidth, nHeight);
}

// Copies and archives ----------------------------------------------------------------------------

void CExtReportGridColumn::Assign(const CExtGridCell& other) {
  Base::Assign(other);
  if (&other == this) return;
  const CExtReportGridColumn* pSource = TREEGRID_DOWNCAST(CExtReportGridColumn, const_cast<CExtGridCell*>(&other));
  if (pSource != NULL) {
    m_strCategory = pSource->m_strCategory;
    m_nFlags = BYTE(pSource->m_nFlags & FLAGS_MASK);
    m_nMenuCommandId = pSource->m_nMenuCommandId;
  } else {
    m_strCategory.Empty();
    m_nFlags = FLAGS_MASK;
    m_nMenuCommandId = 0;
  }
}

CExtGridCell* CExtReportGridColumn::Clone(IMalloc* pMalloc) const { return CloneAs(*this, pMalloc); }

void CExtReportGridColumn::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    Base::Serialize(ar);
    ar << m_strCategory;
    ar << DWORD(m_nFlags & FLAGS_MASK);
    return;
  }
  // Read into a scratch column; only a complete archive reaches this one.
  CExtReportGridColumn scratch(m_pDataProvider);
  scratch.Base::Serialize(ar);
  CString strCategory;
  DWORD dwFlags = 0;
  ar >> strCategory;
  ar >> dwFlags;
  // The name comes with the header's own fields: the grid's registry holds
  // columns by pointer. The category goes through SetCategoryName, which
  // moves a registered column to the other category's list.
  Base::Assign(scratch);
  if (m_pReportGrid == NULL || strCategory == m_strCategory) {
    m_strCategory = strCategory;
  } else {
    SetCategoryName(strCategory);
  }
  // The active flag is the grid's to keep while the column is registered.
  const BYTE nActive = BYTE(m_nFlags & FLAG_ACTIVE);
  m_nFlags = BYTE(dwFlags & FLAGS_MASK);
  if (m_pReportGrid != NULL) m_nFlags = BYTE((m_nFlags & ~FLAG_ACTIVE) | nActive);
  m_nMenuCommandId = 0;
}

// Painting ---------------------------------------------------------------------------------------

bool CExtReportGridColumn::PaintBackground(const CExtGridWnd& wndGrid, CDC& dc, LONG nVisibleColNo,
                                           LONG nVisibleRowNo, LONG nColNo, LONG nRowNo, INT nColType,
                                           INT nRowType, const RECT& rcCellExtra, const RECT& rcCell,
                                           const RECT& rcVisibleRange, DWORD dwAreaFlags,
                                           DWORD dwHelperPaintFlags) const {
  CExtGridWnd& grid = const_cast<CExtGridWnd&>(wndGrid);
  auto fillAndFrame = [&]() {
    dc.FillSolidRect(&rcCell, grid.GetItemColor(COLOR_3DFACE));
    dc.Draw3dRect(&rcCell, grid.GetItemColor(COLOR_3DHILIGHT), grid.GetItemColor(COLOR_3DSHADOW));
  };
  CExtReportGridWnd* pGrid = m_pReportGrid;
  if (pGrid == NULL || (dwHelperPaintFlags & HT::BG_FRAMED) != 0) {
    fillAndFrame();
  } else {
    const bool bMark = (dwAreaFlags & HT::AREA_INNER) != 0;
    if (bMark) pGrid->m_nReportGridFlags |= CExtReportGridWnd::REPORT_FLAG_PAINTING_COLUMN_HEADER;
    bool bPainted = false;
    try {
      bPainted = pGrid->PaintHeaderBackground(dc, rcCell, const_cast<CExtReportGridColumn*>(this), dwHelperPaintFlags);
    } catch (...) {
      if (bMark) pGrid->m_nReportGridFlags &= BYTE(~CExtReportGridWnd::REPORT_FLAG_PAINTING_COLUMN_HEADER);
      throw;
    }
    if (bMark) pGrid->m_nReportGridFlags &= BYTE(~CExtReportGridWnd::REPORT_FLAG_PAINTING_COLUMN_HEADER);
    if (bPainted) return true;
    const LONG nCount = grid.GetColumnCount();
    if ((pGrid->GetReportStyle() & CExtReportGridWnd::REPORT_STYLE_THEMED_GROUPS) != 0 && nCount > 0) {
      const CRect rc(rcCell);
      if (nColNo <= nCount - 1) dc.FillSolidRect(rc.right - 1, rc.top + 2, 1, rc.Height() - 6, RGB(172, 168, 153));
      if (nColNo == nCount - 1 && (grid.GetBehaviorStyleEx() & 0x1000) == 0)
        dc.FillSolidRect(rc.right, rc.top + 2, 1, rc.Height() - 6, RGB(255, 255, 255));
      if (nColNo >= 0) dc.FillSolidRect(rc.left, rc.top + 2, 1, rc.Height() - 6, RGB(255, 255, 255));
    } else {
      fillAndFrame();
    }
  }
  return Base::PaintBackground(wndGrid, dc, nVisibleColNo, nVisibleRowNo, nColNo, nRowNo, nColType, nRowType,
                               rcCellExtra, rcCell, rcVisibleRange, dwAreaFlags, dwHelperPaintFlags);
}

bool CExtReportGridColumn::PaintSortArrow(const RECT& rcSortArrow, const CExtGridWnd& wndGrid, CDC& dc, LONG, LONG,
                                          LONG, LONG, INT nColType, INT nRowType, const RECT&, const RECT&,
                                          const RECT&, DWORD dwAreaFlags, DWORD dwHelperPaintFlags) const {
  const DWORD dwStyle = GetStyle();
  if (!dc.RectVisible(&rcSortArrow) || (dwHelperPaintFlags & HT::BG_FRAMED) != 0 ||
      (nColType == 0 && nRowType == 0) || (dwStyle & __EGCS_SORT_ARROW) == 0 ||
      ((GetStyleEx() & __EGCS_EX_NO_SORT_ARROW) != 0 && (dwAreaFlags & HT::AREA_OUTER) != 0))
    return false;
  const bool bAscending = (dwStyle & __EGCS_SORT_DESCENDING) == 0;
  if ((wndGrid.GetScrollItemWndStyleEx() & CExtGridBaseWnd::GRID_EX_PAINTER_COLORS) != 0 &&
      g_PaintManager->DrawReportSortArrow(dc, rcSortArrow, bAscending, const_cast<CExtReportGridColumn*>(this), 0))
    return true;
  CExtGridWnd& grid = const_cast<CExtGridWnd&>(wndGrid);
  // The arrow stands on the face, or on the themed header's picture: its shadow edge, darkened where it
  // would not read on that (unreadable pair).
  COLORREF clrUnder = grid.GetItemColor(COLOR_3DFACE);
  const CExtBitmap& bmpHeader = CExtReportGridWnd::g_bmpHeaderImage;
  RGBQUAD rgbHeader = {};
  if (m_pReportGrid != NULL && (m_pReportGrid->GetReportStyle() & CExtReportGridWnd::REPORT_STYLE_THEMED_GROUPS) != 0 &&
      !bmpHeader.IsEmpty() &&
      bmpHeader.GetPixelColor(bmpHeader.GetSize().cx / 2, bmpHeader.GetSize().cy / 2, rgbHeader))
    clrUnder = RGB(rgbHeader.rgbRed, rgbHeader.rgbGreen, rgbHeader.rgbBlue);
  const COLORREF arrColors[4] = {0,
                                 CExtColorContrast::ReadableInk(grid.GetItemColor(COLOR_3DSHADOW), clrUnder),
                                 grid.GetItemColor(COLOR_3DHILIGHT), grid.GetItemColor(COLOR_3DDKSHADOW)};
  const UINT nGlyph =
      bAscending ? CExtPaintManager::STOCK_GLYPH_SORT_ARROW_UP : CExtPaintManager::STOCK_GLYPH_SORT_ARROW_DOWN;
  g_PaintManager->DrawIndexedGlyphCentered(dc, rcSortArrow, *CExtPaintManager::g_StockGlyphs[nGlyph], arrColors);
  return true;
}

COLORREF CExtReportGridColumn::QueryTextColor(const CExtGridWnd& wndGrid, CDC& dc, LONG nVisibleColNo,
                                              LONG nVisibleRowNo, LONG nColNo, LONG nRowNo, INT nColType,
                                              INT nRowType, DWORD dwAreaFlags, DWORD dwHelperPaintFlags) const {
  if ((wndGrid.GetScrollItemWndStyleEx() & CExtGridBaseWnd::GRID_EX_PAINTER_COLORS) != 0) {
    const COLORREF clr =
        g_PaintManager->GetReportColumnTextColor(const_cast<CExtReportGridColumn*>(this), dwHelperPaintFlags);
    if (clr != COLORREF(-1)) return clr;
  }
  return Base::QueryTextColor(wndGrid, dc, nVisibleColNo, nVisibleRowNo, nColNo, nRowNo, nColType, nRowType,
                              dwAreaFlags, dwHelperPaintFlags);
}

// Mouse ------------------------------------------------------------------------------------------

bool CExtReportGridColumn::OnClick(CExtGridWnd& wndGrid, const CExtGridHitTestInfo& htInfo, UINT nMouseButton,
                                   UINT nClickCount, UINT nKeyFlags) {
  if (Base::OnClick(wndGrid, htInfo, nMouseButton, nClickCount, nKeyFlags)) return true;
  if (m_pReportGrid == NULL || nMouseButton != 2 || (nClickCount != 1 && nClickCount != 2) ||
      (nKeyFlags & (MK_SHIFT | MK_CONTROL)) != 0)
    return false;
  CPoint pt(htInfo.m_ptClient);
  CRect rcContent(htInfo.m_rcInner), rcCell(htInfo.m_rcCell);
  if (wndGrid.GetSafeHwnd() != NULL) {
    wndGrid.ClientToScreen(&pt);
    wndGrid.ClientToScreen(&rcContent);
    wndGrid.ClientToScreen(&rcCell);
  }
  return m_pReportGrid->ShowHeaderContextMenu(m_pReportGrid, this, pt, &rcContent, &rcCell, 0);
}

bool CExtReportGridColumn::OnOuterPressEnd(CExtGridWnd& wndGrid, const CExtGridHitTestInfo& htInfo,
                                           INT nMouseButton, UINT nMouseEventFlags, bool bReleasedInside,
                                           bool bMovedPastThreshold) {
  if (bMovedPastThreshold) return false;
  CExtReportGridWnd* pGrid = TREEGRID_DOWNCAST(CExtReportGridWnd, &wndGrid);
  if (!bReleasedInside || nMouseButton != 1 || (nMouseEventFlags & MK_CONTROL) != 0 ||
      (::GetKeyState(VK_MENU) & 0x8000) != 0 || htInfo.GetRowType() != -1 || htInfo.GetColumnType() != 0 ||
      pGrid == NULL)
    return true;
  CExtReportGridSortOrder copy(pGrid->GetReportSortOrder());
  const INT nPos = copy.Find(this);
  if ((nMouseEventFlags & MK_SHIFT) != 0) {
    if (nPos < 0) {
      copy.InsertAt(this, -1, true);
    } else {
      copy.SetAt(this, nPos, !IsSortAscending());
    }
    pGrid->SetReportSortOrder(copy, true, true);
    return true;
  }
  CExtReportGridSortOrder order;
  if (copy.GetGroupCount() > 0) {
    order.Assign(copy);
    order.RemoveAt(copy.GetGroupCount(), copy.GetCount() - copy.GetGroupCount());
  }
  // A group column keeps its place; only sort columns are replaced.
  if (nPos < 0 || nPos >= copy.GetGroupCount()) order.InsertAt(this, -1, nPos < 0 ? true : !IsSortAscending());
  pGrid->SetReportSortOrder(order, true, true);
  return true;
}
