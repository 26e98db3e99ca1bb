#include "uilib/treegrid/CExtTreeGridWnd.h"

#include <algorithm>

#include "uilib/grid/CExtGridCell.h"
#include "uilib/painters/CExtColorContrast.h"
#include "uilib/painters/CExtPaintManager.h"

IMPLEMENT_DYNCREATE(CExtTreeGridWnd, CExtGridWnd)

namespace {
typedef CExtGridHitTestInfo HT;
typedef CExtTreeGridDataProvider TreeDP;

// Raises a counter for the lifetime of the scope.
struct CounterScope {
  INT& n;
  explicit CounterScope(INT& counter) : n(counter) { ++n; }
  ~CounterScope() { --n; }
};
}  // namespace

CExtTreeGridWnd::CExtTreeGridWnd() : m_nLockCounter(0), m_nTreeOptions(TREE_OPT_FILLED_BOXES) {}

CExtTreeGridWnd::~CExtTreeGridWnd() {}

// Provider and nodes -----------------------------------------------------------------------------

CExtGridDataProvider* CExtTreeGridWnd::GetDataProvider() {
  if (m_pDataProvider == NULL) m_pDataProvider = new CExtTreeGridDataProvider;
  return m_pDataProvider;
}

CExtTreeGridDataProvider* CExtTreeGridWnd::GetTreeDataProvider() {
  return static_cast<CExtTreeGridDataProvider*>(GetDataProvider());
}

CExtTreeGridCellNode* CExtTreeGridWnd::NodeOfInnerRow(LONG nRowNo) const {
  const CExtTreeGridDataProvider* pDP = static_cast<const CExtTreeGridDataProvider*>(m_pDataProvider);
  if (pDP == NULL || nRowNo < 0) return NULL;
  return pDP->FindShownNode(ULONG(nRowNo));
}

INT CExtTreeGridWnd::NodeIndent(const CExtTreeGridCellNode* pNode) const {
  const INT n = pNode->GetIndent();
  if (n != CExtTreeGridCellNode::INDENT_DEFAULT) return n;
  const CExtTreeGridDataProvider* pDP = static_cast<const CExtTreeGridDataProvider*>(m_pDataProvider);
  return pDP != NULL ? pDP->GetDefaultIndent() : INT(TreeDP::DEFAULT_INDENT);
}

CExtTreeGridCellNode* CExtTreeGridWnd::GetRootNode() { return GetTreeDataProvider()->GetRootNode(); }

CExtTreeGridCellNode* CExtTreeGridWnd::GetNodeAtRow(LONG nRowNo) {
  if (nRowNo < 0) return NULL;
  const LONG nOuter = GetOuterRowCountTop() + GetOuterRowCountBottom();
  return GetTreeDataProvider()->GetNodeAtRow(ULONG(nRowNo + nOuter));
}

CExtTreeGridCellNode* CExtTreeGridWnd::GetParentNode(CExtTreeGridCellNode* pNode) {
  return pNode != NULL ? pNode->GetParent() : NULL;
}

CExtTreeGridCellNode* CExtTreeGridWnd::GetNextNode(CExtTreeGridCellNode* pNode, bool bSiblingsOnly, bool bWalkUp,
                                                   bool bDescend) {
  return pNode != NULL ? pNode->FindNextNode(bSiblingsOnly, bWalkUp, bDescend) : NULL;
}

CExtTreeGridCellNode* CExtTreeGridWnd::GetPrevNode(CExtTreeGridCellNode* pNode, bool bSiblingsOnly,
                                                   bool bExpandedOnly) {
  return pNode != NULL ? pNode->FindPrevNode(bSiblingsOnly, bExpandedOnly) : NULL;
}

INT CExtTreeGridWnd::GetChildCount(CExtTreeGridCellNode* pNode) { return pNode != NULL ? pNode->GetChildCount() : 0; }

CExtTreeGridCellNode* CExtTreeGridWnd::GetChildAt(CExtTreeGridCellNode* pNode, INT nIndex) {
  return pNode != NULL ? pNode->GetChildAt(nIndex) : NULL;
}

CExtTreeGridCellNode* CExtTreeGridWnd::GetFirstSibling(CExtTreeGridCellNode* pNode) {
  if (pNode == NULL || pNode->GetParent() == NULL || pNode->GetParent()->GetParent() == NULL) return NULL;
  return pNode->GetParent()->GetChildAt(0);
}

CExtTreeGridCellNode* CExtTreeGridWnd::GetLastSibling(CExtTreeGridCellNode* pNode) {
  if (pNode == NULL || pNode->GetParent() == NULL || pNode->GetParent()->GetParent() == NULL) return NULL;
  CExtTreeGridCellNode* pParent = pNode->GetParent();
  return pParent->GetChildAt(pParent->GetChildCount() - 1);
}

CExtTreeGridCellNode* CExtTreeGridWnd::GetFirstChild(CExtTreeGridCellNode* pNode) {
  // A leaf answers null rather than the collection's exception.
  if (pNode == NULL || pNode->GetParent() == NULL || pNode->GetChildCount() == 0) return NULL;
  return pNode->GetChildAt(0);
}

CExtTreeGridCellNode* CExtTreeGridWnd::GetLastChild(CExtTreeGridCellNode* pNode) {
  if (pNode == NULL || pNode->GetParent() == NULL || pNode->GetChildCount() == 0) return NULL;
  return pNode->GetChildAt(pNode->GetChildCount() - 1);
}

CExtTreeGridCellNode* CExtTreeGridWnd::InsertNodes(CExtTreeGridCellNode* pParent, INT nPos, ULONG nCount,
                                                   bool bRedraw) {
  CExtTreeGridCellNode* pFirst = GetTreeDataProvider()->InsertNodes(pParent, nPos, nCount);
  if (bRedraw && GetSafeHwnd() != NULL) {
    UpdateScrollBars();
    RedrawAfterLayout();
  }
  return pFirst;
}

ULONG CExtTreeGridWnd::RemoveNode(CExtTreeGridCellNode* pNode, bool bChildrenOnly, bool bRedraw) {
  if (pNode == NULL) return 0;
  FocusNode(NULL, GetFocusedCell().x, true);
  const ULONG nRemoved = GetTreeDataProvider()->RemoveNode(pNode, bChildrenOnly);
  if (GetSafeHwnd() != NULL) {
    UpdateScrollBars();
    if (bRedraw) RedrawAfterLayout();
  }
  return nRemoved;
}

CExtGridCell* CExtTreeGridWnd::GetNodeCell(CExtTreeGridCellNode* pNode, LONG nColNo, INT nColType,
                                           CRuntimeClass* pInitRTC, bool bAutoFindValue,
                                           bool bUseColumnDefaultValue) {
  if (pNode == NULL || pNode->GetParent() == NULL || nColNo < 0) return NULL;
  const LONG L = GetOuterColumnCountLeft(), R = GetOuterColumnCountRight();
  LONG nInner;
  switch (nColType) {
    case -1:
      if (nColNo >= L) return NULL;
      nInner = nColNo - L - R;
      break;
    case 1:
      if (nColNo >= R) return NULL;
      nInner = nColNo - R;
      break;
    case 0:
      if (nColNo >= GetColumnCount()) return NULL;
      nInner = nColNo;
      break;
    default:
      return NULL;
  }
  // Outer columns lie before the inner ones in storage: their indexes
  // count back from the first inner column (unsigned wrap-around).
  return GetTreeDataProvider()->GetNodeCell(pNode, ULONG(nInner), pInitRTC, bAutoFindValue, bUseColumnDefaultValue);
}

INT CExtTreeGridWnd::GetNodeExpandState(CExtTreeGridCellNode* pNode) {
  return pNode != NULL ? pNode->GetExpandState() : 0;
}

bool CExtTreeGridWnd::KeepsFocusRow() const { return GetFocusedCell().y >= 0; }

void CExtTreeGridWnd::ExpandNode(CExtTreeGridCellNode* pNode, INT nAction, bool bRedraw) {
  if (pNode == NULL || !GetTreeDataProvider()->ExpandNode(pNode, nAction)) return;
  const CPoint ptFocus = GetFocusedCell();
  if (ptFocus.y >= 0 && pNode->IsShownInTree()) {
    // No scrolling: the node's row stays where the user sees it.
    SetFocusedCell(CPoint(ptFocus.x, GetNodeShownRow(pNode)), false, false, true, true);
  } else {
    FocusNode(pNode, ptFocus.x, bRedraw);
  }
  if (bRedraw && GetSafeHwnd() != NULL) {
    UpdateScrollBars();
    RedrawAfterLayout();
  }
}

void CExtTreeGridWnd::ExpandNodeRecursive(CExtTreeGridCellNode* pNode, INT nAction, bool bRedraw) {
  if (pNode == NULL) return;
  for (INT i = 0; i < pNode->GetChildCount(); ++i) ExpandNodeRecursive(pNode->GetChildAt(i), nAction, false);
  if (pNode->GetParent() != NULL) {
    ExpandNode(pNode, nAction, bRedraw);
  } else if (bRedraw && GetSafeHwnd() != NULL) {
    UpdateScrollBars();
    RedrawAfterLayout();
  }
}

CExtTreeGridCellNode* CExtTreeGridWnd::GetFocusedNode() {
  const CPoint ptFocus = GetFocusedCell();
  if (ptFocus.y < 0) return NULL;
  return NodeOfInnerRow(ptFocus.y);
}

bool CExtTreeGridWnd::FocusNode(CExtTreeGridCellNode* pNode, LONG nColNo, bool bRedraw) {
  const CPoint ptFocus = GetFocusedCell();
  if (pNode == NULL) {
    if (ptFocus.y < 0) return false;
    ClearSelection(false, false);
    SetFocusedCell(CPoint(-1, -1), false, false, false, bRedraw);
    return true;
  }
  if (ptFocus.y >= 0 && NodeOfInnerRow(ptFocus.y) == pNode && ptFocus.x == nColNo) return false;
  if (!EnsureNodeVisible(pNode, false)) return false;
  if (bRedraw && GetSafeHwnd() != NULL) UpdateScrollBars();
  SetFocusedCell(CPoint(nColNo, GetNodeShownRow(pNode)), bRedraw, true, true, bRedraw);
  return true;
}

bool CExtTreeGridWnd::FocusNodeInFocusedColumn(CExtTreeGridCellNode* pNode, bool bRedraw) {
  return FocusNode(pNode, GetFocusedCell().x, bRedraw);
}

bool CExtTreeGridWnd::EnsureNodeVisible(CExtTreeGridCellNode* pNode, bool bRedraw) {
  if (pNode == NULL) return false;
  // Top-down, so that each expansion shows the rows of the next.
  CArray<CExtTreeGridCellNode*, CExtTreeGridCellNode*> arrChain;
  for (CExtTreeGridCellNode* p = pNode->GetParent(); p != NULL && p->GetParent() != NULL; p = p->GetParent())
    arrChain.Add(p);
  for (INT_PTR i = arrChain.GetSize() - 1; i >= 0; --i)
    GetTreeDataProvider()->ExpandNode(arrChain[i], TreeDP::EXPAND_EXPAND);
  if (bRedraw && GetSafeHwnd() != NULL) {
    UpdateScrollBars();
    RedrawAfterLayout();
  }
  return true;
}

bool CExtTreeGridWnd::HasRootNode() { return GetRootNode() != NULL; }

CExtTreeGridCellNode* CExtTreeGridWnd::QueryRootNode() { return GetRootNode(); }

LONG CExtTreeGridWnd::GetNodeShownRow(CExtTreeGridCellNode* pNode) {
  if (pNode == NULL || pNode->GetParent() == NULL || !pNode->IsShownInTree()) return -1;
  return pNode->CalcFlatIndex(true);
}

bool CExtTreeGridWnd::IsNodeExpanded(CExtTreeGridCellNode* pNode) { return pNode != NULL && pNode->IsExpanded(); }

bool CExtTreeGridWnd::IsOutlineColumn(LONG nColNo) { return nColNo == 0; }

void CExtTreeGridWnd::ExpandNodeAtRow(LONG nRowNo, const CExtGridHitTestInfo&, INT nAction) {
  CExtTreeGridCellNode* pNode = NodeOfInnerRow(nRowNo);
  if (pNode != NULL) ExpandNode(pNode, nAction, true);
}

bool CExtTreeGridWnd::CanCollapseNode(CExtTreeGridCellNode*, LONG) { return true; }
bool CExtTreeGridWnd::CanExpandNode(CExtTreeGridCellNode*, LONG) { return true; }
bool CExtTreeGridWnd::CanFocusParentNode(CExtTreeGridCellNode*, LONG) { return true; }

// Grid overrides -----------------------------------------------------------------------------------

void CExtTreeGridWnd::PreSubclassWindow() {
  CExtGridWnd::PreSubclassWindow();
  QueryRootNode();
}

LONG CExtTreeGridWnd::GetRowCount() const {
  const CExtTreeGridDataProvider* pDP = static_cast<const CExtTreeGridDataProvider*>(m_pDataProvider);
  const LONG nRows = pDP != NULL ? LONG(pDP->GetVisibleNodeCount()) : 0;
  const_cast<CExtTreeGridWnd*>(this)->m_nCountRows = nRows;
  return nRows;
}

int CExtTreeGridWnd::GetRowExtent(int nRow, int* pExtraBefore, int* pExtraAfter) {
  if (!IsUniformRowHeight()) {
    CExtTreeGridCellNode* pNode = NodeOfInnerRow(nRow);
    INT nExtent = 0, nBefore = 0, nAfter = 0;
    if (pNode != NULL && pNode->GetExtent(nExtent, 0)) {
      pNode->GetExtraSpace(nBefore, true);
      pNode->GetExtraSpace(nAfter, false);
      if (pExtraBefore != NULL) *pExtraBefore = nBefore;
      if (pExtraAfter != NULL) *pExtraAfter = nAfter;
      return nExtent + nBefore + nAfter;
    }
  }
  return CExtGridWnd::GetRowExtent(nRow, pExtraBefore, pExtraAfter);
}

bool CExtTreeGridWnd::QueryRowExtentRange(LONG nRow, INT* pnMin, INT* pnMax) {
  if (IsUniformRowHeight()) return CExtGridWnd::QueryRowExtentRange(nRow, pnMin, pnMax);
  CExtTreeGridCellNode* pNode = NodeOfInnerRow(nRow);
  INT nMin = 0, nMax = 0x7FFF;
  if (pNode != NULL && (!pNode->GetExtent(nMin, -1) || !pNode->GetExtent(nMax, 1))) {
    nMin = 0;
    nMax = 0x7FFF;
  }
  if (pnMin != NULL) *pnMin = nMin;
  if (pnMax != NULL) *pnMax = nMax;
  return nMin != nMax;
}

void CExtTreeGridWnd::AdjustCellContentRect(LONG nColumn, LONG nRow, INT nColType, INT nRowType, RECT& rcCell,
                                            RECT& rcInner) {
  CExtGridWnd::AdjustCellContentRect(nColumn, nRow, nColType, nRowType, rcCell, rcInner);
  if (nColType != 0 || nRowType != 0 || m_nLockCounter != 0 || !IsOutlineColumn(nColumn)) return;
  if (nRow < 0 || nRow >= LONG(GetTreeDataProvider()->GetVisibleNodeCount())) return;
  rcInner.left += GetTreeDataProvider()->CalcRowIndent(ULONG(nRow));
}

CRect CExtTreeGridWnd::CalcExpandButtonRect(CExtTreeGridCellNode* pNode, const RECT& rcContent) {
  const INT w = NodeIndent(pNode);
  CRect rc(rcContent.left - w, rcContent.top, rcContent.left, rcContent.bottom);
  if (w == 0 && (m_nTreeOptions & TREE_OPT_BUTTON_AT_ZERO_INDENT) != 0)
    rc.left -= GetTreeDataProvider()->GetDefaultIndent();
  return rc;
}

CExtGridHitTestInfo& CExtTreeGridWnd::HitTest(CExtGridHitTestInfo& htInfo, bool bReAlignEdges,
                                              bool bDropLeadingEdges, bool bComputeDropHalf) {
  {
    // Rectangles come back without the indent while the lock is raised.
    INT nNoLock = 0;
    CounterScope lock((bReAlignEdges || bComputeDropHalf) ? m_nLockCounter : nNoLock);
    CExtGridWnd::HitTest(htInfo, bReAlignEdges, bDropLeadingEdges, bComputeDropHalf);
  }
  const DWORD dw = htInfo.m_dwAreaFlags;
  if ((dw & HT::EDGE_MASK) != 0 || (dw & HT::AREA_INNER) == 0 || htInfo.GetColumnType() != 0 ||
      htInfo.GetRowType() != 0 || !IsOutlineColumn(htInfo.m_nColNo))
    return htInfo;
  const CRect rcOutline(htInfo.m_rcCell.left, htInfo.m_rcCell.top,
                        std::min(htInfo.m_rcInner.left, htInfo.m_rcInner.right), htInfo.m_rcCell.bottom);
  if (!rcOutline.PtInRect(htInfo.m_ptClient)) return htInfo;
  htInfo.m_dwAreaFlags |= HT_OUTLINE;
  CExtTreeGridCellNode* pNode = NodeOfInnerRow(htInfo.m_nRowNo);
  if (pNode == NULL || pNode->GetChildCount() == 0) return htInfo;
  if (CalcExpandButtonRect(pNode, htInfo.m_rcInner).PtInRect(htInfo.m_ptClient)) {
    htInfo.m_dwAreaFlags |= HT_EXPAND_BUTTON;
    if (!pNode->IsExpanded()) htInfo.m_dwAreaFlags |= HT_BUTTON_COLLAPSED;
  }
  return htInfo;
}

bool CExtTreeGridWnd::PaintNodeOutline(CDC&, LONG, LONG, LONG, LONG, const RECT&, const RECT&, const RECT&, DWORD,
                                       DWORD) {
  return true;
}

void CExtTreeGridWnd::PaintCell(CDC& dc, LONG nVisibleColumn, LONG nVisibleRow, LONG nColumn, LONG nRow,
                                const RECT& rcCell, const RECT& rcInner, const RECT& rcVisibleRange,
                                DWORD dwAreaFlags, DWORD dwPaintFlags) {
  CExtGridWnd::PaintCell(dc, nVisibleColumn, nVisibleRow, nColumn, nRow, rcCell, rcInner, rcVisibleRange,
                         dwAreaFlags, dwPaintFlags);
  if ((dwAreaFlags & HT::AREA_INNER) == 0 || (dwAreaFlags & HT::AREA_OUTER) != 0 || !IsOutlineColumn(nColumn))
    return;
  CExtTreeGridCellNode* pNode = NodeOfInnerRow(nRow);
  if (pNode == NULL) return;
  const bool bLines = PaintNodeOutline(dc, nVisibleColumn, nVisibleRow, nColumn, nRow, rcCell, rcInner,
                                       rcVisibleRange, dwAreaFlags, dwPaintFlags);
  // The outline's shadow, darkened where the lines and the boxes they join would not read on the
  // cells (unreadable pair).
  const COLORREF clrOutline =
      CExtColorContrast::ReadableInk(g_PaintManager->ColorByIndex(1006), GetItemColor(COLOR_WINDOW));
  INT x = rcInner.left;
  const INT top = rcInner.top, bottom = rcInner.bottom, height = bottom - top;
  for (CExtTreeGridCellNode* p = pNode; p != NULL && p->GetParent() != NULL; p = p->GetParent()) {
    const INT w = NodeIndent(p);
    const INT cx = x - w + w / 2;
    const INT half = std::min(w, height) / 2;
    const INT cy = top + half;
    if (bLines && p == pNode) CExtPaintManager::DrawDottedLineHorz(dc, cx, x, cy, clrOutline);
    if (bLines) {
      if (p->GetNextSibling() != NULL) {
        CExtPaintManager::DrawDottedLineVert(dc, cx, cy, bottom, clrOutline);
        CExtPaintManager::DrawDottedLineVert(dc, cx, top, cy, clrOutline);
      } else if (p == pNode) {
        CExtPaintManager::DrawDottedLineVert(dc, cx, top, cy, clrOutline);
      }
    }
    if (p == pNode && pNode->GetExpandState() != 0) {
      // The rectangle HitTest finds the button in.
      const CRect rcButton = CalcExpandButtonRect(pNode, rcInner);
      if (!rcButton.IsRectEmpty()) PaintExpandButton(dc, pNode, pNode->GetExpandState() == 1, rcButton);
    }
    x -= w;
  }
}

void CExtTreeGridWnd::PaintExpandButton(CDC& dc, CExtTreeGridCellNode*, bool bExpanded, const RECT& rcButton) {
  if (!m_iconExpanded.IsEmpty() && !m_iconCollapsed.IsEmpty()) {
    CExtCmdIcon& icon = bExpanded ? m_iconExpanded : m_iconCollapsed;
    const CSize size = icon.GetSize();
    const INT x = rcButton.left + (rcButton.right - rcButton.left - size.cx) / 2;
    const INT y = rcButton.top + (rcButton.bottom - rcButton.top - size.cy) / 2;
    icon.PaintState(g_PaintManager.GetManager(), dc.GetSafeHdc(), x, y, size.cx, size.cy);
    return;
  }
  const bool bFilled = (m_nTreeOptions & TREE_OPT_FILLED_BOXES) != 0;
  UINT nGlyph;
  if (bFilled)
    nGlyph = bExpanded ? CExtPaintManager::STOCK_GLYPH_FILLED_BOXED_MINUS : CExtPaintManager::STOCK_GLYPH_FILLED_BOXED_PLUS;
  else
    nGlyph = bExpanded ? CExtPaintManager::STOCK_GLYPH_BOXED_MINUS : CExtPaintManager::STOCK_GLYPH_BOXED_PLUS;
  const COLORREF arrColors[4] = {0, g_PaintManager->ColorByIndex(1010), GetItemColor(COLOR_WINDOW),
                                 GetItemColor(COLOR_WINDOW)};
  g_PaintManager->DrawIndexedGlyphCentered(dc, rcButton, *CExtPaintManager::g_StockGlyphs[nGlyph], arrColors);
}

bool CExtTreeGridWnd::OnOuterCellClick(INT nButton, INT nEvent, UINT nFlags, CPoint point) {
  if (nButton != 1) return CExtGridWnd::OnOuterCellClick(nButton, nEvent, nFlags, point);
  CExtGridHitTestInfo ht(point);
  HitTest(ht, false, false);
  if (!IsHitOnCell(ht)) return false;
  const DWORD dw = ht.m_dwAreaFlags;
  if ((dw & HT::AREA_INNER) == 0 || ht.GetColumnType() != 0 || ht.GetRowType() != 0 || nEvent == 0 ||
      (dw & (HT::PART_CHECK | HT::PART_BUTTON)) != 0)
    return CExtGridWnd::OnOuterCellClick(nButton, nEvent, nFlags, point);
  const bool bOnButton = IsOutlineColumn(ht.m_nColNo) && (dw & HT_OUTLINE) != 0 && (dw & HT_EXPAND_BUTTON) != 0;
  if (nEvent == 1 && bOnButton) {
    ExpandNodeAtRow(ht.m_nRowNo, ht, TreeDP::EXPAND_TOGGLE);
    return true;
  }
  if (nEvent == 2) {
    CExtTreeGridCellNode* pNode = NodeOfInnerRow(ht.m_nRowNo);
    if (bOnButton || (pNode != NULL && pNode->GetChildCount() > 0)) {
      ExpandNodeAtRow(ht.m_nRowNo, ht, TreeDP::EXPAND_TOGGLE);
      return true;
    }
  }
  return CExtGridWnd::OnOuterCellClick(nButton, nEvent, nFlags, point);
}

bool CExtTreeGridWnd::OnGridKey(bool bDown, UINT nChar, UINT nRepCnt, UINT nFlags) {
  if (!bDown || (nChar != VK_LEFT && nChar != VK_RIGHT && nChar != VK_SUBTRACT && nChar != VK_ADD))
    return CExtGridWnd::OnGridKey(bDown, nChar, nRepCnt, nFlags);
  CExtTreeGridCellNode* pNode = GetFocusedNode();
  if (pNode == NULL) return true;
  const LONG nFocusCol = GetFocusedCell().x;
  // A leaf that kept its expanded flag counts as neither expanded nor
  // collapsed: the arrows move as for a leaf.
  const INT nState = pNode->GetExpandState();
  switch (nChar) {
    case VK_LEFT:
      if (nState == 1) {
        if (!CanCollapseNode(pNode, nFocusCol)) break;
        ExpandNode(pNode, TreeDP::EXPAND_COLLAPSE, true);
        return true;
      }
      if (pNode->GetParent() != NULL && pNode->GetParent()->GetParent() != NULL &&
          CanFocusParentNode(pNode, nFocusCol)) {
        FocusNode(pNode->GetParent(), nFocusCol, true);
        return true;
      }
      break;
    case VK_RIGHT:
      if (nState == 2 && CanExpandNode(pNode, nFocusCol)) {
        ExpandNode(pNode, TreeDP::EXPAND_EXPAND, true);
        return true;
      }
      break;
    case VK_SUBTRACT:
      if (nState == 1) ExpandNode(pNode, TreeDP::EXPAND_COLLAPSE, true);
      return true;
    case VK_ADD:
      if (nState == 2) ExpandNode(pNode, TreeDP::EXPAND_EXPAND, true);
      return true;
  }
  return CExtGridWnd::OnGridKey(bDown, nChar, nRepCnt, nFlags);
}

void CExtTreeGridWnd::TrackResizeStep(bool bStart, bool bEnd, const POINT* pPoint) {
  {
    CounterScope lock(m_nLockCounter);
    CExtGridWnd::TrackResizeStep(bStart, bEnd, pPoint);
  }
  if (m_nLockCounter == 0 && GetSafeHwnd() != NULL) {
    CalcViewRect(true, NULL);
    RedrawAfterLayout();
  }
}

void CExtTreeGridWnd::ApplySeriesExtent(bool bColumn, LONG nIndex, INT nExtent) {
  {
    CounterScope lock(m_nLockCounter);
    CExtGridWnd::ApplySeriesExtent(bColumn, nIndex, nExtent);
  }
  if (m_nLockCounter == 0 && GetSafeHwnd() != NULL) {
    CalcViewRect(true, NULL);
    RedrawAfterLayout();
  }
}

void CExtTreeGridWnd::UpdateView() {
  if (m_nLockCounter != 0) return;
  CExtGridWnd::UpdateView();
}
