// CExtReportGridWnd: dropping columns. A header column dragged onto the
// group-by box groups by it; a group-by box item or a chooser field dragged
// onto the header is shown there. Every drop from outside the header goes
// through one hit test (which target a screen point names) and one apply
// step, so that the drag loops only track the pointer and show markers.
#include "uilib/treegrid/CExtReportGridWnd.h"

#include "uilib/painters/CExtColorContrast.h"
#include "uilib/treegrid/CExtReportGridColumn.h"
#include "uilib/treegrid/CExtReportGridGroupAreaWnd.h"
#include "uilib/treegrid/TreeGridCast.h"

namespace {

typedef CExtGridHitTestInfo HT;
typedef CExtReportGridWnd::COLUMN_DROP Drop;

// Width of the drop target that the empty header strip offers.
const int kEmptyHeaderTargetWidth = 10;

// A header cell of the top row standing for a column dragged from outside
// the header: every header cell is a target for it.
CExtGridHitTestInfo ForeignHeaderHit() {
  CExtGridHitTestInfo ht;
  ht.m_dwAreaFlags = HT::OUTER_TOP;
  ht.m_nRowNo = 0;
  ht.m_nColNo = 0;
  return ht;
}

}  // namespace

// Hit test ---------------------------------------------------------------------------------------

bool CExtReportGridWnd::HitTestColumnDrop(const CExtReportGridColumn* pColumn, const POINT& ptScreen,
                                          COLUMN_DROP& drop) {
  drop = COLUMN_DROP();
  if (GetSafeHwnd() == NULL || !IsOwnColumn(pColumn)) return false;
  CPoint ptGrid(ptScreen);
  ScreenToClient(&ptGrid);
  CExtGridHitTestInfo htTarget;
  HitTestOuterDropTarget(ForeignHeaderHit(), htTarget, ptGrid.x, ptGrid.y);
  if (!htTarget.IsEmpty() && htTarget.GetRowType() == -1) {
    const bool bAfter = (htTarget.m_dwAreaFlags & HT::DROP_AFTER) != 0;
    drop.m_nKind = Drop::DROP_HEADER;
    drop.m_nIndex = INT(htTarget.m_nColNo) + (bAfter ? 1 : 0);
    const LONG x = bAfter ? htTarget.m_rcInner.right : htTarget.m_rcInner.left;
    drop.m_rcMarker.SetRect(x, htTarget.m_rcInner.top, x, htTarget.m_rcInner.bottom);
    ClientToScreen(&drop.m_rcMarker);
    return true;
  }
  return HitTestGroupAreaDrop(pColumn, ptScreen, drop);
}

bool CExtReportGridWnd::HitTestGroupAreaDrop(const CExtReportGridColumn* pColumn, const POINT& ptScreen,
                                             COLUMN_DROP& drop) {
  drop = COLUMN_DROP();
  CExtReportGridGroupAreaWnd* pArea = TREEGRID_DOWNCAST(CExtReportGridGroupAreaWnd, m_pGroupArea);
  if (pArea == NULL || pArea->GetSafeHwnd() == NULL || !IsGroupAreaVisible()) return false;
  CPoint ptArea(ptScreen);
  pArea->ScreenToClient(&ptArea);
  const INT nIndex = pArea->HitTestDropIndex(ptArea);
  if (nIndex < 0) return false;
  // A group column before or after itself stays where it is.
  CExtReportGridSortOrder& order = GetReportSortOrder();
  const INT nOwn = order.Find(pColumn);
  if (nOwn >= 0 && nOwn < order.GetGroupCount() && (nIndex == nOwn || nIndex == nOwn + 1)) {
    drop.m_nKind = Drop::DROP_IN_PLACE;
    drop.m_nIndex = nIndex;
    return true;
  }
  CPoint pt;
  INT nHeight = 0;
  if (!pArea->GetDropPosition(nIndex, &pt, &nHeight)) return false;
  drop.m_nKind = Drop::DROP_GROUP_AREA;
  drop.m_nIndex = nIndex;
  drop.m_rcMarker.SetRect(pt.x, pt.y, pt.x, pt.y + nHeight);
  pArea->ClientToScreen(&drop.m_rcMarker);
  return true;
}

// Apply ------------------------------------------------------------------------------------------

bool CExtReportGridWnd::DropColumn(CExtReportGridColumn* pColumn, const COLUMN_DROP& drop) {
  if (GetSafeHwnd() == NULL || !IsOwnColumn(pColumn)) return false;
  const CExtReportGridSortOrder& current = GetReportSortOrder();
  const INT nOwn = current.Find(pColumn);
  const bool bGroupColumn = nOwn >= 0 && nOwn < current.GetGroupCount();
  CExtReportGridSortOrder copy(current);
  switch (drop.m_nKind) {
    case Drop::DROP_NOWHERE:
    case Drop::DROP_IN_PLACE:
      return false;
    case Drop::DROP_HEADER:
      // By pointer: names may repeat within a category.
      if (!ActivateColumnCell(pColumn, true, drop.m_nIndex, true)) return false;
      // A shown column never groups.
      if (!bGroupColumn) return true;
      copy.RemoveAt(nOwn);
      return SetReportSortOrder(copy, true, true);
    case Drop::DROP_GROUP_AREA: {
      INT nIndex = drop.m_nIndex;
      const bool bAscending = pColumn->IsSortAscending();
      if (nOwn >= 0) {
        if (bGroupColumn && nOwn < nIndex) --nIndex;
        copy.RemoveAt(nOwn);
      }
      const INT nGroups = copy.GetGroupCount();
      if (nIndex < 0 || nIndex > nGroups) nIndex = nGroups;
      if (!copy.InsertAt(pColumn, nIndex, bAscending) || !copy.SetGroupCount(nGroups + 1)) return false;
      if (copy.IsEqual(current)) return false;
      // The header drop asks for no redraw before it hides the column; the
      // band's height changes with the order, so the grid is laid out here.
      if (!SetReportSortOrder(copy, true, true)) return false;
      if (pColumn->IsActiveFlag()) ActivateColumnCell(pColumn, false, -1, true);
      return true;
    }
    case Drop::DROP_UNGROUP:
      if (!bGroupColumn || !ActivateColumnCell(pColumn, false, 0, true)) return false;
      copy.RemoveAt(nOwn);
      return SetReportSortOrder(copy, true, true);
  }
  return false;
}

bool CExtReportGridWnd::ShowColumnDropMarker(CExtContentExpandWnd& wndMarker, CWnd* pWndOwner,
                                             const COLUMN_DROP& drop, HWND hWndImage) {
  wndMarker.Dismiss();
  if (!drop.HasMarker() || pWndOwner == NULL || pWndOwner->GetSafeHwnd() == NULL) return false;
  CRect rcLine(drop.m_rcMarker);
  pWndOwner->ScreenToClient(&rcLine);
  // The red marker on the group-by box's shadow, darkened where it would not read on it
  // (unreadable pair).
  if (TREEGRID_DOWNCAST(CExtReportGridGroupAreaWnd, pWndOwner) != NULL)
    wndMarker.m_brushMarker.CreateSolidBrush(CExtColorContrast::ReadableInk(
        CExtContentExpandWnd::kDefaultMarkerColor, ::GetSysColor(COLOR_BTNSHADOW)));
  if (!wndMarker.ShowOverItem(rcLine, pWndOwner, CExtContentExpandWnd::kFlagsDropMarker)) return false;
  // The marker stands above the image.
  if (hWndImage != NULL && ::IsWindow(hWndImage))
    ::SetWindowPos(hWndImage, wndMarker.GetSafeHwnd(), 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  return true;
}

HCURSOR CExtReportGridWnd::GetColumnDragCursor(bool bRemove) {
  if (m_hCursorOuterDrag == NULL) m_hCursorOuterDrag = ::LoadCursor(NULL, IDC_ARROW);
  if (m_hCursorOuterRemove == NULL) m_hCursorOuterRemove = LoadLibraryCursor(IDC_GRID_OUTER_REMOVE);
  return bRemove && m_hCursorOuterRemove != NULL ? m_hCursorOuterRemove : m_hCursorOuterDrag;
}

// Header drags -----------------------------------------------------------------------------------

void CExtReportGridWnd::DoOuterCellDrag(CExtGridCell* pCell, const CExtGridHitTestInfo& htInfo, INT nMouseButton,
                                        UINT nMouseEventFlags) {
  const CExtReportGridColumn* pColumn = TREEGRID_DOWNCAST(CExtReportGridColumn, pCell);
  if (pColumn != NULL && IsOwnColumn(pColumn) && !pColumn->UsesGridDrag()) return;
  CExtTreeGridWnd::DoOuterCellDrag(pCell, htInfo, nMouseButton, nMouseEventFlags);
}

bool CExtReportGridWnd::CanDropOnGroupArea() { return true; }

void CExtReportGridWnd::HitTestOuterDropTarget(const CExtGridHitTestInfo& htInfoDragged,
                                               CExtGridHitTestInfo& htInfoTarget, INT x, INT y) {
  if (GetSafeHwnd() != NULL && GetReportDataProvider()->GetActiveColumnCount() == 0 &&
      GetOuterRowCountTop() > 0) {
    const CRect rcView = GetViewRect();
    const CRect rcStrip(rcView.left, rcView.top, rcView.right, rcView.top + GetOuterRowHeight(true, 0));
    if (rcStrip.PtInRect(CPoint(x, y))) {
      htInfoTarget.Empty();
      htInfoTarget.m_ptClient.SetPoint(x, y);
      htInfoTarget.m_nColNo = 0;
      htInfoTarget.m_nRowNo = 0;
      htInfoTarget.m_dwAreaFlags = HT::OUTER_TOP;
      htInfoTarget.m_rcInner.SetRect(rcStrip.left, rcStrip.top, rcStrip.left + kEmptyHeaderTargetWidth,
                                     rcStrip.bottom);
      htInfoTarget.m_rcCell = htInfoTarget.m_rcInner;
      return;
    }
  }
  CExtTreeGridWnd::HitTestOuterDropTarget(htInfoDragged, htInfoTarget, x, y);
}

LONG CExtReportGridWnd::OnOuterCellDropAt(bool bPerform, LONG nPrevPos, CPoint ptClient, CExtGridCell* pCell,
                                          const CExtGridHitTestInfo& htInfo, CExtContentExpandWnd& wndDropMarker,
                                          CExtContentExpandWnd& wndDragImage) {
  CExtReportGridColumn* pColumn = TREEGRID_DOWNCAST(CExtReportGridColumn, pCell);
  CExtGridHitTestInfo htHeader;
  HitTestOuterDropTarget(htInfo, htHeader, ptClient.x, ptClient.y);
  if (!htHeader.IsEmpty() || !IsOwnColumn(pColumn) || !IsGroupAreaVisible()) {
    wndDropMarker.Dismiss();
    return -1;
  }
  if (bPerform) {
    wndDropMarker.Dismiss();
    if (nPrevPos < 0) return -1;
    COLUMN_DROP drop;
    drop.m_nKind = COLUMN_DROP::DROP_GROUP_AREA;
    drop.m_nIndex = INT(nPrevPos);
    DropColumn(pColumn, drop);
    return -1;
  }
  CPoint ptScreen(ptClient);
  ClientToScreen(&ptScreen);
  COLUMN_DROP drop;
  HitTestGroupAreaDrop(pColumn, ptScreen, drop);
  if (drop.m_nKind != COLUMN_DROP::DROP_GROUP_AREA) {
    wndDropMarker.Dismiss();
    return -1;
  }
  if (LONG(drop.m_nIndex) == nPrevPos && wndDropMarker.IsShown()) return nPrevPos;
  ShowColumnDropMarker(wndDropMarker, this, drop, wndDragImage.GetSafeHwnd());
  return drop.m_nIndex;
}
