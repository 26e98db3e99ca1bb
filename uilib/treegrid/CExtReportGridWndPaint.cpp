// The report grid's painting and row selection: group rows painted as one
// caption across the row with an expand button, the indent columns left of
// the rows, preview lines under items, the header strip's background, the
// text of an empty report, and rows selected whole. Two looks: classic, and
// themed group rows (REPORT_STYLE_THEMED_GROUPS).
#include "uilib/treegrid/CExtReportGridWnd.h"
#include "uilib/treegrid/TreeGridCast.h"

#include <algorithm>

#include "classlib/CDC.h"
#include "uilib/grid/CExtGridCell.h"
#include "uilib/painters/CExtColorContrast.h"
#include "uilib/painters/CExtDcScopes.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"
#include "uilib/treegrid/CExtReportGridColumn.h"
#include "uilib/treegrid/CExtReportGridItem.h"

namespace {

typedef CExtGridHitTestInfo HT;

// Raises a counter for the lifetime of the scope.
struct DepthScope {
  INT& n;
  explicit DepthScope(INT& counter) : n(counter) { ++n; }
  ~DepthScope() { --n; }
};

bool IsItemLikeAxis(CExtScrollItemWnd::SCROLL_TYPE e) {
  return e == CExtScrollItemWnd::SCROLL_TYPE_ITEM || e == CExtScrollItemWnd::SCROLL_TYPE_VIRTUAL;
}

// The visual-style scheme of the themed group rows: 1 blue, 2 olive,
// 3 silver, 0 none.
INT VisualStyleScheme() {
  if (!g_PaintManager.m_UxTheme.IsAppThemedSafe()) return 0;
  const INT n = g_PaintManager->GetVisualStyleColorScheme();
  return n >= 1 && n <= 3 ? n : 0;
}

const COLORREF kThemedSeparator[3] = {RGB(123, 164, 224), RGB(181, 196, 143), RGB(165, 165, 189)};
const COLORREF kThemedCaption[3] = {RGB(55, 104, 185), RGB(115, 137, 84), RGB(112, 111, 145)};
const COLORREF kThemedOutlineBand = RGB(253, 239, 201);

}  // namespace

// Helpers --------------------------------------------------------------------------------------

INT CExtReportGridWnd::ReportIndent(const CExtTreeGridCellNode* pNode) const {
  const INT n = pNode != NULL ? pNode->GetIndent() : 0;
  if (n >= 1) return n;
  const CExtTreeGridDataProvider* pDP = static_cast<const CExtTreeGridDataProvider*>(m_pDataProvider);
  return pDP != NULL ? pDP->GetDefaultIndent() : INT(CExtTreeGridDataProvider::DEFAULT_INDENT);
}

LONG CExtReportGridWnd::ColumnsOriginX() {
  LONG x = GetViewRect().left;
  const SCROLL_TYPE e = GetHorzScrollType();
  if (e == SCROLL_TYPE_PIXEL) {
    x -= GetScrollPosEx(SB_HORZ, false);
  } else if (IsItemLikeAxis(e)) {
    const LONG nFirst = GetVisibleRange().left;
    for (LONG i = 0; i < nFirst && i < GetColumnCount(); ++i) x -= GetColumnExtent(i, NULL, NULL);
  }
  return x;
}

LONG CExtReportGridWnd::FirstShownColumn() {
  const LONG nViewLeft = GetViewRect().left;
  LONG x = ColumnsOriginX();
  const LONG nCount = GetColumnCount();
  for (LONG i = 0; i < nCount; ++i) {
    const LONG w = GetColumnExtent(i, NULL, NULL);
    x += w;
    if (w > 0 && x > nViewLeft) return i;
  }
  return -1;
}

bool CExtReportGridWnd::IsFocusSelectionMode() const { return GetFocusMode() == GRID_FOCUS_CELLS; }

// Selection -------------------------------------------------------------------------------------

void CExtReportGridWnd::AdjustSelectionRect(RECT& rc) const {
  const LONG nLast = GetColumnCount() - 1;
  // The anchor corner stays first.
  if (rc.left <= rc.right) {
    rc.left = 0;
    rc.right = nLast < 0 ? 0 : nLast;
  } else {
    rc.left = nLast < 0 ? 0 : nLast;
    rc.right = 0;
  }
}

bool CExtReportGridWnd::IsCellSelected(LONG, LONG nRow) const {
  if (nRow < 0) return false;
  // Every selection spans all columns, so the first column tells for the
  // row (asking for a whole row would come back here cell by cell).
  return CExtTreeGridWnd::IsCellSelected(0, nRow);
}

bool CExtReportGridWnd::IsCellSelectedForPaint(LONG nColumn, LONG nRow) const {
  if (!IsCellSelected(nColumn, nRow)) return false;
  if (!IsFocusSelectionMode() || nColumn != m_nFocusColumn || nRow != m_nFocusRow) return true;
  // The focused cell of an item row shows as not selected in cell mode.
  const CExtTreeGridCellNode* pNode = NodeOfInnerRow(nRow);
  return pNode != NULL && pNode->GetChildCount() > 0;
}

bool CExtReportGridWnd::CanCollapseNode(CExtTreeGridCellNode* pNode, LONG nFocusColNo) {
  if (!IsFocusSelectionMode() || nFocusColNo < 1) return true;
  return pNode != NULL && pNode->GetChildCount() > 0;
}

bool CExtReportGridWnd::CanFocusParentNode(CExtTreeGridCellNode* pNode, LONG nFocusColNo) {
  return CanCollapseNode(pNode, nFocusColNo);
}

// Geometry ---------------------------------------------------------------------------------------

bool CExtReportGridWnd::IsOutlineColumn(LONG nColNo) {
  if (!CExtTreeGridWnd::IsOutlineColumn(nColNo)) return false;
  const CExtReportGridDataProvider* pDP = static_cast<const CExtReportGridDataProvider*>(m_pDataProvider);
  return pDP != NULL && const_cast<CExtReportGridDataProvider*>(pDP)->GetReportSortOrder().GetGroupCount() > 0;
}

void CExtReportGridWnd::AdjustCellContentRect(LONG nColumn, LONG nRow, INT nColType, INT nRowType, RECT& rcCell,
                                              RECT& rcInner) {
  CExtTreeGridWnd::AdjustCellContentRect(nColumn, nRow, nColType, nRowType, rcCell, rcInner);
  if (nColType != 0 || nRowType != 0) return;
  CExtTreeGridCellNode* pNode = NodeOfInnerRow(nRow);
  if (pNode == NULL) return;
  if (pNode->GetChildCount() > 0) {
    // A group row is one cell across the row, in its first shown column.
    if (nColumn != FirstShownColumn()) {
      rcCell.right = rcCell.left;
      rcInner.right = rcInner.left;
      return;
    }
    const CRect rcView = GetViewRect();
    LONG nRight;
    if (GetHorzScrollType() == SCROLL_TYPE_NONE && (GetBehaviorStyleEx() & GRID_BSE_EX_STRETCH_COLUMNS) != 0) {
      nRight = rcView.left + rcView.Width();
    } else {
      nRight = ColumnsOriginX();
      for (LONG i = 0; i < GetColumnCount(); ++i) nRight += GetColumnExtent(i, NULL, NULL);
    }
    rcCell.right = std::max(LONG(rcCell.left), nRight);
    rcInner.right = std::max(LONG(rcInner.left), nRight);
    return;
  }
  if ((GetReportStyle() & REPORT_STYLE_THEMED_GROUPS) != 0 && IsOutlineColumn(nColumn) && m_nLockCounter == 0 &&
      pNode->GetParent() != NULL && pNode->GetParent() != GetRootNode()) {
    // Themed groups: records stand one indent further left, under their
    // group's button. Only the content moves; the cell keeps its place.
    rcInner.left = std::max(LONG(rcCell.left), LONG(rcInner.left - ReportIndent(pNode)));
  }
}

bool CExtReportGridWnd::AreGridLinesVisible(bool bHorz, CDC& dc, LONG nVisibleColumn, LONG nVisibleRow, LONG nColumn,
                                            LONG nRow, INT nColType, INT nRowType, DWORD dwAreaFlags,
                                            DWORD dwPaintFlags) {
  if (bHorz && m_nGroupRowPaintDepth != 0) return false;
  if ((GetReportStyle() & REPORT_STYLE_THEMED_GROUPS) != 0 && nColType == 0 && nRowType == 0) {
    const CExtTreeGridCellNode* pNode = NodeOfInnerRow(nRow);
    if (pNode != NULL && pNode->GetChildCount() > 0) return false;
  }
  return CExtTreeGridWnd::AreGridLinesVisible(bHorz, dc, nVisibleColumn, nVisibleRow, nColumn, nRow, nColType,
                                              nRowType, dwAreaFlags, dwPaintFlags);
}

// Cells ------------------------------------------------------------------------------------------

void CExtReportGridWnd::PaintCell(CDC& dc, LONG nVisibleColumn, LONG nVisibleRow, LONG nColumn, LONG nRow,
                                  const RECT& rcCell, const RECT& rcInner, const RECT& rcVisibleRange,
                                  DWORD dwAreaFlags, DWORD dwPaintFlags) {
  const bool bInner = (dwAreaFlags & HT::AREA_INNER) != 0 && (dwAreaFlags & HT::AREA_OUTER) == 0;
  CExtReportGridItem* pItem = bInner ? ItemFromNode(NodeOfInnerRow(nRow)) : NULL;
  if (pItem == NULL) {
    DepthScope depth(m_nCellPaintDepth);
    CExtTreeGridWnd::PaintCell(dc, nVisibleColumn, nVisibleRow, nColumn, nRow, rcCell, rcInner, rcVisibleRange,
                               dwAreaFlags, dwPaintFlags);
    return;
  }
  const bool bGroup = pItem->GetChildCount() > 0;
  const bool bThemed = (GetReportStyle() & REPORT_STYLE_THEMED_GROUPS) != 0;
  const bool bFocus = (dwPaintFlags & HT::BG_HAS_FOCUS) != 0;
  if (bGroup && bThemed) {
    const INT nScheme = VisualStyleScheme();
    const COLORREF clr = nScheme != 0 ? kThemedSeparator[nScheme - 1] : GetItemColor(COLOR_BTNSHADOW);
    dc.FillSolidRect(rcCell.left, rcCell.bottom - 2, rcCell.right - rcCell.left, 2, clr);
  }
  if (!::EqualRect(&rcCell, &rcInner) && IsCellSelected(nColumn, nRow)) {
    dc.FillSolidRect(&rcCell, GetItemColor(bFocus ? COLOR_HIGHLIGHT : COLOR_BTNFACE));
    if (IsFocusSelectionMode() && nColumn == m_nFocusColumn && nRow == m_nFocusRow)
      dc.FillSolidRect(&rcInner, GetItemColor(COLOR_WINDOW));
  }
  {
    DepthScope depth(m_nCellPaintDepth);
    INT nNoGroup = 0;
    DepthScope groupDepth(bGroup ? m_nGroupRowPaintDepth : nNoGroup);
    CExtTreeGridWnd::PaintCell(dc, nVisibleColumn, nVisibleRow, nColumn, nRow, rcCell, rcInner, rcVisibleRange,
                               dwAreaFlags, dwPaintFlags);
  }
  const DWORD dwStyle = GetScrollItemWndStyle();
  const bool bVertLines = (dwStyle & GRID_VERT_LINES) != 0;
  if (!bGroup) {
    if ((dwStyle & GRID_HORZ_LINES) != 0) {
      const COLORREF clrLine = GetItemColor(COLOR_BTNFACE);
      dc.FillSolidRect(rcCell.left, rcCell.bottom - 1, rcCell.right - rcCell.left, 1, clrLine);
      if ((!bThemed || (GetReportStyle() & REPORT_STYLE_ITEM_PREVIEW) != 0) && bVertLines)
        dc.FillSolidRect(rcInner.left, rcInner.bottom - 1, rcInner.right - rcInner.left, 1, clrLine);
    }
    return;
  }
  CRect rcGroupCell(rcCell), rcGroupContent(rcInner);
  if (bVertLines) {
    --rcGroupCell.left;
    --rcGroupContent.left;
  }
  PaintGroupRow(dc, pItem, nVisibleColumn, nVisibleRow, nColumn, nRow, rcGroupCell, rcGroupContent, rcVisibleRange,
                dwAreaFlags, dwPaintFlags);
}

void CExtReportGridWnd::PaintGroupRow(CDC& dc, CExtReportGridItem* pItem, LONG, LONG, LONG, LONG nRow,
                                      const RECT& rcCell, const RECT& rcContent, const RECT&, DWORD,
                                      DWORD dwPaintFlags) {
  if (pItem == NULL || dc.GetSafeHdc() == NULL) return;
  const bool bFocus = (dwPaintFlags & HT::BG_HAS_FOCUS) != 0;
  const bool bSelected = IsCellSelected(-1, nRow);
  const bool bThemed = (GetReportStyle() & REPORT_STYLE_THEMED_GROUPS) != 0;
  const INT nIndent = ReportIndent(pItem);
  const LONG nRight = std::max(rcCell.right, rcContent.right);
  if (!bThemed) {
    CRect rcFill(rcContent.left - nIndent + 1, rcCell.top, nRight, rcCell.bottom);
    if (bSelected || nRow == m_nFocusRow) --rcFill.bottom;
    dc.FillSolidRect(&rcFill, GetItemColor(COLOR_BTNFACE));
    if (bSelected) dc.FillSolidRect(&rcFill, GetItemColor(bFocus ? COLOR_HIGHLIGHT : COLOR_BTNFACE));
    const LONG xLine = rcContent.left - nIndent;
    dc.FillSolidRect(xLine, rcCell.top - 1, nRight - xLine, 1, GetItemColor(COLOR_WINDOW));
  }
  if (pItem->GetChildCount() > 0) {
    const CRect rcButton(rcContent.left - nIndent, rcContent.top, rcContent.left, rcContent.bottom);
    PaintExpandButton(dc, pItem, pItem->GetExpandState() == 1, rcButton);
  }
  CString strText;
  FormatGroupRowText(pItem, strText, pItem->GetLevel() - 1);
  if (strText.IsEmpty()) return;
  CRect rcText(rcContent.left + 1, rcContent.top, nRight - 3, rcContent.bottom);
  if (rcText.IsRectEmpty()) return;
  COLORREF clrText;
  const bool bHighlighted = bSelected && bFocus;
  if (!bThemed) {
    clrText = GetItemColor(bHighlighted ? COLOR_HIGHLIGHTTEXT : COLOR_BTNTEXT);
  } else {
    const INT nScheme = VisualStyleScheme();
    if (bHighlighted)
      clrText = GetItemColor(COLOR_HIGHLIGHTTEXT);
    else if (nScheme == 0)  // the shadow, darkened where it would not read on the window (unreadable pair)
      clrText = CExtColorContrast::ReadableInk(GetItemColor(COLOR_BTNSHADOW), GetItemColor(COLOR_WINDOW));
    else
      clrText = bHighlighted ? GetItemColor(COLOR_WINDOW) : kThemedCaption[nScheme - 1];
  }
  CFont& font = (GetReportStyle() & REPORT_STYLE_BOLD_GROUPS) != 0 ? g_PaintManager->m_FontBold
                                                                     : g_PaintManager->m_FontNormal;
  const HDC hDC = dc.GetSafeHdc();
  CExtDcSelectScope fontScope(hDC, font.GetSafeHandle());
  CExtDcTextColorScope colorScope(hDC, clrText);
  CExtDcBkModeScope modeScope(hDC, TRANSPARENT);
  dc.DrawText(strText, &rcText, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
}

void CExtReportGridWnd::FormatGroupRowText(CExtReportGridItem* pItem, CString& strText, INT nLevel) {
  strText.Empty();
  if (pItem == NULL) return;
  CExtTreeGridCellNode* pNode = pItem;
  while (pNode->GetChildCount() > 0) pNode = pNode->GetChildAt(0);
  CExtReportGridItem* pRecord = ItemFromNode(pNode);
  CExtReportGridSortOrder& order = GetReportSortOrder();
  if (pRecord == NULL || nLevel < 0 || nLevel >= order.GetCount()) return;
  CExtReportGridColumn* pColumn = order.GetAt(nLevel);
  CExtGridCell* pCell = pColumn != NULL ? GetItemCell(pColumn, pRecord) : NULL;
  if (pCell == NULL) return;
  CString strValue;
  pCell->GetText(strValue);
  strText.Format("%s : %s", (LPCSTR)pColumn->GetColumnName(), (LPCSTR)strValue);
}

bool CExtReportGridWnd::PaintNodeOutline(CDC& dc, LONG, LONG, LONG, LONG nRow, const RECT& rcCell,
                                         const RECT& rcInner, const RECT&, DWORD, DWORD) {
  CExtTreeGridCellNode* pNode = NodeOfInnerRow(nRow);
  if (pNode == NULL || dc.GetSafeHdc() == NULL) return false;
  const LONG nLeft = rcCell.left;
  if ((GetReportStyle() & REPORT_STYLE_THEMED_GROUPS) != 0) {
    LONG nRight = rcInner.left;
    if (pNode->GetChildCount() > 0) nRight -= ReportIndent(pNode);
    if (nRight > nLeft) {
      const COLORREF clr = VisualStyleScheme() != 0 ? kThemedOutlineBand : GetItemColor(COLOR_BTNFACE);
      dc.FillSolidRect(nLeft, rcCell.top, nRight - nLeft, rcCell.bottom - rcCell.top, clr);
    }
    return false;
  }
  // One indent-wide column per level, right to left, each ending in a
  // window-coloured line; nothing left of the cell.
  const COLORREF clrWindow = GetItemColor(COLOR_WINDOW), clrFace = GetItemColor(COLOR_BTNFACE);
  LONG x = rcInner.left;
  for (CExtTreeGridCellNode* p = pNode; p != NULL && p->GetParent() != NULL && x > nLeft; p = p->GetParent()) {
    const LONG w = ReportIndent(p);
    const LONG x0 = std::max(nLeft, x - w);
    dc.FillSolidRect(x0, rcCell.top, x - x0, rcCell.bottom - rcCell.top, clrWindow);
    if (x - 1 > x0) dc.FillSolidRect(x0, rcCell.top, x - 1 - x0, rcCell.bottom - rcCell.top, clrFace);
    x -= w;
  }
  return false;
}

void CExtReportGridWnd::PaintExpandButton(CDC& dc, CExtTreeGridCellNode* pNode, bool bExpanded,
                                          const RECT& rcButton) {
  if ((GetReportStyle() & REPORT_STYLE_THEMED_GROUPS) != 0) {
    if (m_iconExpanded.IsEmpty() || m_iconCollapsed.IsEmpty()) {
      g_PaintManager->LoadExpandButtonGlyph(m_iconExpanded, true, true);
      g_PaintManager->LoadExpandButtonGlyph(m_iconCollapsed, false, true);
    }
    CExtTreeGridWnd::PaintExpandButton(dc, pNode, bExpanded, rcButton);
    return;
  }
  m_iconExpanded.Empty();
  m_iconCollapsed.Empty();
  const CRect rc(rcButton);
  CRect rcBox(0, 0, 12, 12);
  rcBox.OffsetRect(rc.left + (rc.Width() - 12) / 2, rc.top + (rc.Height() - 12) / 2);
  dc.FillSolidRect(&rcBox, GetItemColor(COLOR_BTNFACE));
  dc.Draw3dRect(&rcBox, GetItemColor(COLOR_BTNHIGHLIGHT), GetItemColor(COLOR_3DDKSHADOW));
  CRect rcEdge(rcBox);
  rcEdge.DeflateRect(1, 1);
  dc.Draw3dRect(&rcEdge, GetItemColor(COLOR_BTNFACE), GetItemColor(COLOR_BTNSHADOW));
  CRect rcSign(rcEdge);
  rcSign.DeflateRect(3, 3);
  const COLORREF clrSign = GetItemColor(COLOR_BTNTEXT);
  const LONG yMid = rcSign.top + rcSign.Height() / 2;
  dc.FillSolidRect(rcSign.left, yMid, rcSign.Width(), 1, clrSign);
  if (!bExpanded) dc.FillSolidRect(rcSign.left + rcSign.Width() / 2, rcSign.top, 1, rcSign.Height(), clrSign);
}

void CExtReportGridWnd::PaintFocusRect(CDC& dc, const RECT& rc, LPARAM lParam1, LPARAM lParam2) {
  if (m_nCellPaintDepth != 0) return;
  CExtTreeGridWnd::PaintFocusRect(dc, rc, lParam1, lParam2);
}

bool CExtReportGridWnd::OnPaintCellBackgroundHook(const CExtGridCell& cell, CDC& dc, LONG nVisibleColNo,
                                                  LONG nVisibleRowNo, LONG nColNo, LONG nRowNo, INT nColType,
                                                  INT nRowType, const RECT& rcCellExtra, const RECT& rcCell,
                                                  const RECT& rcVisibleRange, DWORD dwAreaFlags,
                                                  DWORD dwHelperPaintFlags) const {
  // Inner cells keep the grid's own background: here the grid paints the
  // selection of a cell only when the cell's background declines.
  if ((dwHelperPaintFlags & HT::BG_FRAMED) == 0 && (GetReportStyle() & REPORT_STYLE_THEMED_GROUPS) != 0 &&
      (dwAreaFlags & HT::AREA_MASK) == HT::OUTER_TOP && nColType == 0)
    return true;
  return CExtTreeGridWnd::OnPaintCellBackgroundHook(cell, dc, nVisibleColNo, nVisibleRowNo, nColNo, nRowNo,
                                                    nColType, nRowType, rcCellExtra, rcCell, rcVisibleRange,
                                                    dwAreaFlags, dwHelperPaintFlags);
}

COLORREF CExtReportGridWnd::OnQueryCellTextColorHook(const CExtGridCell& cell, CDC& dc, LONG nVisibleColNo,
                                                     LONG nVisibleRowNo, LONG nColNo, LONG nRowNo, INT nColType,
                                                     INT nRowType, DWORD dwAreaFlags,
                                                     DWORD dwHelperPaintFlags) const {
  if (m_pPreviewCell == &cell) return m_clrPreviewText;
  const COLORREF clr = CExtTreeGridWnd::OnQueryCellTextColorHook(cell, dc, nVisibleColNo, nVisibleRowNo, nColNo,
                                                                 nRowNo, nColType, nRowType, dwAreaFlags,
                                                                 dwHelperPaintFlags);
  if (clr != COLORREF(-1) || !IsFocusSelectionMode() || nColType != 0 || nRowType != 0) return clr;
  if (nColNo != m_nFocusColumn || nRowNo != m_nFocusRow) return clr;
  return const_cast<CExtReportGridWnd*>(this)->GetItemColor(COLOR_BTNTEXT);
}

// Header strip ------------------------------------------------------------------------------------

void CExtReportGridWnd::PaintOuterAreas(CDC& dc, const RECT& rcArea, DWORD dwAreaFlags) {
  CExtTreeGridWnd::PaintOuterAreas(dc, rcArea, dwAreaFlags);
  if ((dwAreaFlags & HT::AREA_MASK) == HT::OUTER_TOP) PaintHeaderBackground(dc, rcArea, this, dwAreaFlags);
}

bool CExtReportGridWnd::PaintHeaderBackground(CDC& dc, const RECT& rcCell, CObject* pObject,
                                              DWORD dwHelperPaintFlags) {
  if ((GetScrollItemWndStyleEx() & GRID_EX_PAINTER_COLORS) != 0 &&
      g_PaintManager->DrawReportColumnHeader(dc, rcCell, pObject, LPARAM(dwHelperPaintFlags)))
    return true;
  if ((GetReportStyle() & REPORT_STYLE_THEMED_GROUPS) != 0 && !g_bmpHeaderImage.IsEmpty())
    g_bmpHeaderImage.DrawNinePartTiledWhole(dc.GetSafeHdc(), rcCell, CRect(0, 0, 0, 4), 2, true, true, SRCCOPY);
  return false;
}

// Rows -------------------------------------------------------------------------------------------

INT CExtReportGridWnd::QueryItemExtraSpace(CExtReportGridItem* pItem, bool bBefore) {
  if (pItem == NULL) return 0;
  const DWORD dwStyle = GetReportStyle();
  if (pItem->GetChildCount() > 0) {
    if ((dwStyle & REPORT_STYLE_THEMED_GROUPS) == 0) return 0;
    return bBefore ? 12 : 4;
  }
  if (bBefore || (dwStyle & REPORT_STYLE_ITEM_PREVIEW) == 0) return 0;
  CExtGridCell* pCell = pItem->GetItemCellEx(NULL);
  if (pCell == NULL) return 0;
  return pCell->MeasureContentInGrid(this).cy + 4;
}

bool CExtReportGridWnd::PaintItemsAlongRow(CDC& dc, LPARAM lReserved, const RECT& rcRow, const RECT& rcItemArea,
                                           int nRowOrdinal, int nRow, const RECT& rcVisibleRange, bool& bStop,
                                           DWORD dwFlags, bool bFocus) {
  bool bResult;
  {
    DepthScope depth(m_nCellPaintDepth);
    bResult = CExtTreeGridWnd::PaintItemsAlongRow(dc, lReserved, rcRow, rcItemArea, nRowOrdinal, nRow,
                                                  rcVisibleRange, bStop, dwFlags, bFocus);
  }
  const bool bPaint = dc.GetSafeHdc() != NULL && lReserved == 0;
  if (!bPaint || (dwFlags & HT::AREA_MASK) != HT::AREA_INNER || nRow < 0) return bResult;
  CExtTreeGridCellNode* pNode = NodeOfInnerRow(nRow);
  CExtReportGridItem* pItem = ItemFromNode(pNode);
  if (pItem == NULL) return bResult;
  const bool bFocusRow = bFocus && nRow == m_nFocusRow;
  CExtGridCell* pPreview = NULL;
  if ((GetReportStyle() & REPORT_STYLE_ITEM_PREVIEW) != 0 && pItem->GetChildCount() == 0)
    pPreview = pItem->GetItemCellEx(NULL);
  if (!bFocusRow && pPreview == NULL) return bResult;
  // The row as its content shows it: from the indented start of the first
  // column to the end of the last one.
  const LONG xOrigin = ColumnsOriginX();
  LONG nIndent = 0;
  if (IsOutlineColumn(0)) {
    nIndent = GetTreeDataProvider()->CalcRowIndent(ULONG(nRow));
    if ((GetReportStyle() & REPORT_STYLE_THEMED_GROUPS) != 0 && pItem->GetChildCount() == 0 &&
        pItem->GetParent() != NULL && pItem->GetParent() != GetRootNode())
      nIndent = std::max(LONG(0), nIndent - ReportIndent(pItem));
  }
  LONG nRight = xOrigin;
  for (LONG i = 0; i < GetColumnCount(); ++i) nRight += GetColumnExtent(i, NULL, NULL);
  const CRect rcWhole(xOrigin + nIndent, rcRow.top, nRight, rcRow.bottom);
  if (pPreview != NULL) {
    const CRect rcPreview(rcWhole.left, rcItemArea.bottom, rcWhole.right, rcRow.bottom);
    if (!rcPreview.IsRectEmpty() && dc.RectVisible(&rcPreview)) PaintItemPreview(dc, rcPreview, pItem, pPreview);
  }
  if (bFocusRow && !rcWhole.IsRectEmpty()) PaintFocusRect(dc, rcWhole);
  return bResult;
}

void CExtReportGridWnd::PaintItemPreview(CDC& dc, const RECT& rcPreview, CExtReportGridItem* pItem,
                                         CExtGridCell* pCell) {
  if (pCell == NULL || dc.GetSafeHdc() == NULL) return;
  const LONG nRow = GetNodeShownRow(pItem);
  const bool bFocus = HasFocusWithin();
  const CExtGridCell* pOldCell = m_pPreviewCell;
  const COLORREF clrOld = m_clrPreviewText;
  m_pPreviewCell = pCell;
  m_clrPreviewText = QueryItemPreviewTextColor(pItem, pCell);
  try {
    pCell->PaintContent(*this, dc, 0, 0, 0, nRow, 0, 0, rcPreview, rcPreview, rcPreview, HT::AREA_INNER,
                        bFocus ? DWORD(HT::BG_HAS_FOCUS) : DWORD(0));
  } catch (...) {
    m_pPreviewCell = pOldCell;
    m_clrPreviewText = clrOld;
    throw;
  }
  m_pPreviewCell = pOldCell;
  m_clrPreviewText = clrOld;
}

COLORREF CExtReportGridWnd::QueryItemPreviewTextColor(CExtReportGridItem* pItem, CExtGridCell*) {
  if (!HasFocusWithin()) return GetItemColor(COLOR_BTNTEXT);
  if (IsCellSelected(-1, GetNodeShownRow(pItem))) return GetItemColor(COLOR_HIGHLIGHTTEXT);
  return RGB(0, 0, 255);
}

void CExtReportGridWnd::PaintVisibleItems(CDC& dc, bool bFocus) {
  CExtTreeGridWnd::PaintVisibleItems(dc, bFocus);
  if (GetSafeHwnd() == NULL || dc.GetSafeHdc() == NULL || GetRowCount() != 0) return;
  CRect rcText = GetViewRect();
  rcText.DeflateRect(5, 5);
  if (rcText.IsRectEmpty()) return;
  CString strText;
  GetNoItemsText(strText);
  const HDC hDC = dc.GetSafeHdc();
  CFont* pFont = GetDefaultFont();
  CExtDcSelectScope fontScope(hDC, pFont != NULL ? pFont->GetSafeHandle() : NULL);
  CExtDcTextColorScope colorScope(hDC, GetItemColor(COLOR_BTNTEXT));
  CExtDcBkModeScope modeScope(hDC, TRANSPARENT);
  dc.DrawText(strText, &rcText, DT_CENTER | DT_WORDBREAK | DT_NOPREFIX);
}
