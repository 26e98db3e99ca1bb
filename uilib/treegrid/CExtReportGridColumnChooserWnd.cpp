#include "uilib/treegrid/CExtReportGridColumnChooserWnd.h"
#include "uilib/treegrid/TreeGridCast.h"

#include <cstdlib>

#include "classlib/CDC.h"
#include "uilib/dialogs/CExtContentExpandWnd.h"
#include "uilib/foundation/CExtModalLoop.h"
#include "uilib/grid/CExtGridCell.h"
#include "uilib/painters/CExtColorContrast.h"
#include "uilib/painters/CExtDcScopes.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/treegrid/CExtReportGridColumn.h"
#include "uilib/treegrid/CExtReportGridGroupAreaWnd.h"
#include "uilib/treegrid/CExtReportGridSortOrder.h"
#include "uilib/treegrid/CExtReportGridWnd.h"

IMPLEMENT_DYNAMIC(CExtReportGridColumnChooserWnd, CExtGridWnd)

CExtReportGridColumn* CExtReportGridColumnChooserWnd::g_pDraggedColumn = NULL;

namespace {

typedef CExtGridHitTestInfo HT;

// The image looks as the grid's own header drag shows it.
const DWORD kImageFlags = 0x03EFE05F;

bool IsButtonDown(UINT m) {
  return m == WM_LBUTTONDOWN || m == WM_RBUTTONDOWN || m == WM_MBUTTONDOWN || m == WM_LBUTTONDBLCLK ||
         m == WM_RBUTTONDBLCLK || m == WM_MBUTTONDBLCLK || (m >= WM_NCLBUTTONDOWN && m <= WM_NCMBUTTONDBLCLK &&
                                                             m != WM_NCLBUTTONUP && m != WM_NCRBUTTONUP &&
                                                             m != WM_NCMBUTTONUP);
}

bool IsButtonUp(UINT m) { return m == WM_LBUTTONUP || m == WM_RBUTTONUP || m == WM_MBUTTONUP; }

// Messages that end a field drag without a drop. Only the user's button
// actions drop: Alt+Tab, a lost capture, a system menu or a changed setting
// must never show or group a column.
const CExtModalLoop::CANCEL_RULE kCancelRules[] = {
    {WM_CANCELMODE, WM_CANCELMODE, false},         {WM_ACTIVATEAPP, WM_ACTIVATEAPP, false},
    {WM_SETTINGCHANGE, WM_SETTINGCHANGE, false},   {WM_SYSCOLORCHANGE, WM_SYSCOLORCHANGE, false},
    {WM_CONTEXTMENU, WM_CONTEXTMENU, false},       {WM_SYSCOMMAND, WM_SYSCOMMAND, false},
    {WM_CAPTURECHANGED, WM_CAPTURECHANGED, false}, {WM_KILLFOCUS, WM_KILLFOCUS, false},
};

bool IsMenuOrAcceleratorCommand(const MSG& msg) {
  return msg.message == WM_COMMAND && HIWORD(msg.wParam) <= 1 && msg.lParam == 0;
}

}  // namespace

CExtReportGridColumnChooserWnd::CExtReportGridColumnChooserWnd(CExtReportGridWnd* pReportGrid)
    : m_pReportGrid(pReportGrid),
      m_rcDockedExtents(150, 150, 150, 150),
      m_nDockSide(AFX_IDW_DOCKBAR_FLOAT),
      m_pDragCell(NULL) {
  // The one column is as wide as the view, which no cell records.
  m_bSumColumnExtents = false;
}

CExtReportGridColumnChooserWnd::~CExtReportGridColumnChooserWnd() {}

RECT CExtReportGridColumnChooserWnd::GetDockedExtents() const { return m_rcDockedExtents; }

bool CExtReportGridColumnChooserWnd::SetDockedExtents(const RECT& rcExtents) {
  m_rcDockedExtents.SetRect(rcExtents.left < 1 ? 1 : rcExtents.left, rcExtents.top < 1 ? 1 : rcExtents.top,
                            rcExtents.right < 1 ? 1 : rcExtents.right, rcExtents.bottom < 1 ? 1 : rcExtents.bottom);
  return true;
}

int CExtReportGridColumnChooserWnd::GetDockSide() const { return m_nDockSide; }

void CExtReportGridColumnChooserWnd::SetDockSide(int nDockSide) {
  if (nDockSide == m_nDockSide) return;
  m_nDockSide = nDockSide;
  if (m_pReportGrid != NULL) m_pReportGrid->CreateColumnChooserFrame();
}

bool CExtReportGridColumnChooserWnd::RefreshScrolling() {
  if (!CExtGridWnd::RefreshScrolling()) return false;
  ModifyScrollItemWndStyle(0x404, 0, false);
  ModifyScrollItemWndStyleEx(0x2000000, 0, false);
  ModifyBehaviorStyle(0, 0x081E0090, false);
  if (GetSafeHwnd() == NULL) return true;
  if (m_wndScrollBarV.GetSafeHwnd() == NULL) {
    // Option bit 0x40 of the bar: the platform paints it, not the painter.
    m_wndScrollBarV.m_bSkinned = false;
    if (!m_wndScrollBarV.Create(WS_CHILD | WS_VISIBLE | SBS_VERT | SBS_RIGHTALIGN, CRect(0, 0, 0, 0), this, 1))
      return false;
    m_wndScrollBarV.m_nSide = 3;
  }
  // A second call finds its column already there.
  if (GetColumnCount() == 0) InsertColumns(GetColumnCount(), 1, true);
  return true;
}

CScrollBar* CExtReportGridColumnChooserWnd::GetScrollBarCtrl(int nBar) const {
  if (nBar != SB_VERT || m_wndScrollBarV.GetSafeHwnd() == NULL) return NULL;
  return const_cast<CExtScrollBar*>(&m_wndScrollBarV);
}

int CExtReportGridColumnChooserWnd::GetColumnExtent(int, int* pExtraBefore, int* pExtraAfter) {
  if (pExtraBefore != NULL) *pExtraBefore = 0;
  if (pExtraAfter != NULL) *pExtraAfter = 0;
  if (GetSafeHwnd() == NULL) return 0;
  const CRect rcView = GetViewRect();
  return rcView.Width() > 0 ? rcView.Width() : 0;
}

bool CExtReportGridColumnChooserWnd::CalcCellPartRects(LONG nColNo, LONG nRowNo, INT nColType, INT nRowType,
                                                       RECT* prcCellExtra, RECT* prcCell, RECT* prcCellRest,
                                                       RECT* prcCellText, RECT* prcFocusArrow, RECT* prcIcon,
                                                       RECT* prcCheck, RECT* prcSortArrow, RECT* prcUpdownButtonTop,
                                                       RECT* prcUpdownButtonBottom, RECT* prcDropdownButton,
                                                       RECT* prcEllipsisButton) {
  if (!CExtGridWnd::CalcCellPartRects(nColNo, nRowNo, nColType, nRowType, prcCellExtra, prcCell, prcCellRest,
                                      prcCellText, prcFocusArrow, prcIcon, prcCheck, prcSortArrow,
                                      prcUpdownButtonTop, prcUpdownButtonBottom, prcDropdownButton,
                                      prcEllipsisButton))
    return false;
  const CRect rcView = GetViewRect();
  RECT* arrWidened[] = {prcCellExtra, prcCell};
  for (RECT* prc : arrWidened) {
    if (prc == NULL) continue;
    prc->left = rcView.left;
    prc->right = rcView.right;
  }
  return true;
}

void CExtReportGridColumnChooserWnd::PaintOuterAreas(CDC& dc, const RECT& rcArea, DWORD dwAreaFlags) {
  if ((dwAreaFlags & HT::AREA_MASK) == HT::AREA_INNER) {
    dc.FillSolidRect(&rcArea, GetItemColor(COLOR_BTNFACE));
    return;
  }
  CExtGridWnd::PaintOuterAreas(dc, rcArea, dwAreaFlags);
}

void CExtReportGridColumnChooserWnd::PaintVisibleItems(CDC& dc, bool bFocus) {
  CExtGridWnd::PaintVisibleItems(dc, bFocus);
  if (GetSafeHwnd() == NULL || dc.GetSafeHdc() == NULL || GetRowCount() != 0 || m_pReportGrid == NULL) return;
  CRect rcText = GetViewRect();
  rcText.DeflateRect(5, 5);
  if (rcText.IsRectEmpty()) return;
  CString strText;
  m_pReportGrid->GetNoFieldsText(strText);
  const HDC hDC = dc.GetSafeHdc();
  CFont* pFont = GetDefaultFont();
  CExtDcSelectScope fontScope(hDC, pFont != NULL ? pFont->GetSafeHandle() : NULL);
  // The prompt: the shadow, darkened where it would not read on the face (unreadable pair).
  CExtDcTextColorScope colorScope(
      hDC, CExtColorContrast::ReadableInk(GetItemColor(COLOR_BTNSHADOW), GetItemColor(COLOR_BTNFACE)));
  CExtDcBkModeScope modeScope(hDC, TRANSPARENT);
  dc.DrawText(strText, &rcText, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
}

void CExtReportGridColumnChooserWnd::FillFromCategory(LPCSTR sCategory) {
  if (GetSafeHwnd() == NULL) return;
  if (GetRowCount() > 0) RemoveRows(0, GetRowCount(), false);
  if (sCategory != NULL && m_pReportGrid != NULL) {
    CExtReportGridWnd::ColumnArray arrColumns;
    m_pReportGrid->GetColumns(sCategory, arrColumns, false, true);
    // Group columns are hidden too, but they stand in the group-by box:
    // only columns neither shown nor grouped are offered.
    CExtReportGridSortOrder& order = m_pReportGrid->GetReportSortOrder();
    LONG nRow = 0;
    for (INT_PTR i = 0; i < arrColumns.GetSize(); ++i) {
      CExtReportGridColumn* pColumn = arrColumns[i];
      const INT nInOrder = order.Find(pColumn);
      if (nInOrder >= 0 && nInOrder < order.GetGroupCount()) continue;
      if (!InsertRows(nRow, 1, false)) break;
      CExtReportGridColumn* pCell =
          TREEGRID_DOWNCAST(CExtReportGridColumn, GetCell(0, nRow, 0, 0, RUNTIME_CLASS(CExtReportGridColumn)));
      if (pCell == NULL) {
        RemoveRows(nRow, 1, false);
        continue;
      }
      pCell->Assign(*pColumn);
      pCell->ModifyStyle(0, CExtGridCell::__EGCS_SORT_ARROW);
      ++nRow;
    }
    if (nRow > 1) {
      CExtGridDataSortOrder gdso;
      gdso.m_arrItems.Add(CExtGridDataSortOrder::ITEM_INFO(0, true));
      ApplySortOrder(false, gdso, false, false, false);
      // An order equal to the stored one does not sort again by itself.
      if (CExtGridDataProvider* pDP = GetDataProvider()) pDP->SortSeries(false, this);
    }
  }
  UpdateScrollBars();
  RedrawAfterLayout();
}

CSize CExtReportGridColumnChooserWnd::QueryDragThreshold() { return CExtGridWnd::QueryDragThreshold(); }

bool CExtReportGridColumnChooserWnd::PrepareItemDrag(const CExtGridHitTestInfo& htInfo) {
  // A plain press on a field: not on one of the cell's buttons or check.
  if (!htInfo.IsValidInnerCell() || htInfo.GetColumnType() != 0 || htInfo.GetRowType() != 0 ||
      (htInfo.m_dwAreaFlags & (HT::PART_BUTTON | HT::PART_CHECK)) != 0)
    return false;
  m_htDragStart = htInfo;
  return true;
}

bool CExtReportGridColumnChooserWnd::PaintCellContentExpand(CExtContentExpandWnd::PAINT_ITEM_CONTENT_DATA& data) {
  if (m_pDragCell == NULL || m_pReportGrid == NULL || data.m_pDC == NULL)
    return CExtGridWnd::PaintCellContentExpand(data);
  CDC& dc = *data.m_pDC;
  const HDC hDC = dc.GetSafeHdc();
  CFont* pFont = m_pReportGrid->GetDefaultFont();
  CExtDcSelectScope fontScope(hDC, pFont != NULL ? pFont->GetSafeHandle() : NULL);
  CExtDcTextColorScope colorScope(hDC, ::GetSysColor(COLOR_BTNTEXT));
  CExtDcBkModeScope modeScope(hDC, TRANSPARENT);
  const CRect rc(data.m_rcItem);
  // The field looks as its header does in the grid.
  m_pDragCell->PaintBackground(*m_pReportGrid, dc, 0, 0, 0, 0, 0, -1, rc, rc, rc, 0x101 | 0x200, 0);
  m_pDragCell->PaintContent(*m_pReportGrid, dc, 0, 0, 0, 0, 0, -1, rc, rc, rc, 0x101 | 0x200, 0);
  return true;
}

void CExtReportGridColumnChooserWnd::DoItemDrag(const CExtGridHitTestInfo& htStart) {
  CExtReportGridWnd* pGrid = m_pReportGrid;
  if (GetSafeHwnd() == NULL || pGrid == NULL || pGrid->GetSafeHwnd() == NULL || g_pDraggedColumn != NULL) return;
  if (!htStart.IsValidInnerCell()) return;
  CExtReportGridColumn* pCell = TREEGRID_DOWNCAST(CExtReportGridColumn, GetCellFromHit(htStart));
  if (pCell == NULL || !pCell->UsesGridDrag()) return;
  CExtReportGridColumn* pColumn = pGrid->FindColumn(pCell->GetColumnName(), pCell->GetCategoryName());
  if (pColumn == NULL) return;
  CExtReportGridGroupAreaWnd* pArea =
      pGrid->IsGroupAreaVisible() ? TREEGRID_DOWNCAST(CExtReportGridGroupAreaWnd, pGrid->GetGroupArea()) : NULL;
  const HWND hWndList = m_hWnd, hWndGrid = pGrid->m_hWnd;
  const HWND hWndArea = pArea != NULL ? pArea->m_hWnd : NULL;

  // The image: the field's cell, as wide as its column or its content.
  CRect rcImage = htStart.m_rcInner;
  INT nExtent = 0;
  pCell->GetExtent(nExtent, 0);
  const CSize sizeContent = pCell->MeasureContentInGrid(this);
  const INT nWidth = nExtent > sizeContent.cx ? nExtent : sizeContent.cx;
  if (nWidth > 0) {
    rcImage.left = htStart.m_ptClient.x - nWidth / 2;
    rcImage.right = rcImage.left + nWidth;
  }
  CExtContentExpandWnd wndImage, wndMarker;
  m_pDragCell = pColumn;
  if (!wndImage.ShowOverItem(rcImage, this, kImageFlags)) {
    m_pDragCell = NULL;
    return;
  }
  g_pDraggedColumn = pColumn;
  ::SetCursor(::LoadCursor(NULL, IDC_ARROW));

  typedef CExtReportGridWnd::COLUMN_DROP Drop;
  Drop drop;
  bool bDrop = false;
  const CPoint ptStart = htStart.m_ptClient;
  CPoint ptOffsetLast(0, 0);
  bool bFirstMove = true;
  CRect rcImageWnd;
  wndImage.GetWindowRect(&rcImageWnd);
  const CPoint ptImageStart = rcImageWnd.TopLeft();

  auto onMove = [&](CPoint pt) {
    const CPoint ptOffset(pt.x - ptStart.x, pt.y - ptStart.y);
    if (!bFirstMove && ptOffset == ptOffsetLast) return;
    bFirstMove = false;
    ptOffsetLast = ptOffset;
    CPoint ptScreen = pt;
    ::ClientToScreen(hWndList, &ptScreen);
    // The list (or its frame) may stand over the grid: a point over it
    // names no target.
    CRect rcOwn;
    const HWND hWndRoot = ::GetAncestor(hWndList, GA_ROOT);
    ::GetWindowRect(hWndRoot == ::GetAncestor(hWndGrid, GA_ROOT) ? hWndList : hWndRoot, &rcOwn);
    Drop dropNew;
    if (!rcOwn.PtInRect(ptScreen)) pGrid->HitTestColumnDrop(pColumn, ptScreen, dropNew);
    if (!dropNew.IsSameTarget(drop) || (dropNew.HasMarker() && !wndMarker.IsShown())) {
      drop = dropNew;
      CWnd* pOwner = drop.m_nKind == Drop::DROP_GROUP_AREA && pArea != NULL && ::IsWindow(hWndArea)
                         ? static_cast<CWnd*>(pArea)
                         : static_cast<CWnd*>(pGrid);
      pGrid->ShowColumnDropMarker(wndMarker, pOwner, drop, wndImage.GetSafeHwnd());
    }
    ::SetCursor(drop.m_nKind == Drop::DROP_NOWHERE ? ::LoadCursor(NULL, IDC_NO) : pGrid->GetColumnDragCursor(false));
    if (wndImage.GetSafeHwnd() != NULL) {
      ::SetWindowPos(wndImage.GetSafeHwnd(), NULL, ptImageStart.x + ptOffset.x, ptImageStart.y + ptOffset.y, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
      wndImage.UpdateWindow();
    }
    if (wndMarker.GetSafeHwnd() != NULL) wndMarker.UpdateWindow();
    UpdateWindow();
    if (hWndArea != NULL && ::IsWindow(hWndArea)) ::UpdateWindow(hWndArea);
    ::UpdateWindow(hWndGrid);
    CExtPaintManager::PumpPaintMessagesAll(true, true, true);
  };

  CExtModalLoop loop;
  loop.m_hWndCapture = hWndList;
  loop.m_pCancelRules = kCancelRules;
  loop.m_nCancelRules = _countof(kCancelRules);
  loop.m_bRunIdle = g_GridModalLoopIdle;
  loop.m_fnFilter = [&](const MSG& msg) -> CExtModalLoop::Verdict {
    const UINT m = msg.message;
    if (m >= WM_KEYFIRST && m <= WM_KEYLAST) {
      if ((m == WM_KEYDOWN || m == WM_KEYUP) && (msg.wParam == VK_SHIFT || msg.wParam == VK_CONTROL))
        return CExtModalLoop::VERDICT_REMOVE;
      // Any other key cancels: nothing is dropped.
      return CExtModalLoop::VERDICT_END;
    }
    if (IsButtonDown(m)) {
      // A press is a user action like the release: it drops.
      bDrop = true;
      return CExtModalLoop::VERDICT_END;
    }
    if (IsMenuOrAcceleratorCommand(msg)) return CExtModalLoop::VERDICT_END_KEEP;
    if (msg.hwnd != hWndList) return CExtModalLoop::VERDICT_PUMP;
    if (IsButtonUp(m)) {
      // The release point counts as the last move.
      onMove(CPoint(short(LOWORD(msg.lParam)), short(HIWORD(msg.lParam))));
      bDrop = true;
      return CExtModalLoop::VERDICT_END;
    }
    if (m == WM_MOUSEWHEEL) return CExtModalLoop::VERDICT_REMOVE;
    if (m == WM_MOUSEMOVE) {
      MSG msgTaken;
      CExtModalLoop::PeekRemove(&msgTaken, hWndList, WM_MOUSEMOVE, WM_MOUSEMOVE);
      onMove(CPoint(short(LOWORD(msg.lParam)), short(HIWORD(msg.lParam))));
      return CExtModalLoop::VERDICT_TAKEN;
    }
    return CExtModalLoop::VERDICT_PUMP;
  };
  loop.m_fnCancel = [&]() { bDrop = false; };
  CPoint ptCursor;
  ::GetCursorPos(&ptCursor);
  ::ScreenToClient(hWndList, &ptCursor);
  onMove(ptCursor);
  const CExtModalLoop::Result nResult = loop.Run();
  if (nResult != CExtModalLoop::RESULT_ENDED) bDrop = false;

  const bool bListAlive = ::IsWindow(hWndList) && CWnd::FromHandlePermanent(hWndList) == this;
  g_pDraggedColumn = NULL;
  wndMarker.Dismiss();
  wndImage.Dismiss();
  if (!bListAlive) return;
  m_pDragCell = NULL;
  m_htDragStart.Empty();
  if (::GetCapture() == hWndList) ::ReleaseCapture();
  const bool bGridAlive = ::IsWindow(hWndGrid) && CWnd::FromHandlePermanent(hWndGrid) == pGrid;
  if (bDrop && bGridAlive && pGrid->IsOwnColumn(pColumn)) pGrid->DropColumn(pColumn, drop);
  if (!::IsWindow(hWndList)) return;
  ResetHover(true);
  RedrawAfterLayout();
}

void CExtReportGridColumnChooserWnd::OnSizeParent(AFX_SIZEPARENTPARAMS* pParams) {
  if (pParams == NULL || m_nDockSide == AFX_IDW_DOCKBAR_FLOAT || (GetStyle() & WS_VISIBLE) == 0) return;
  RECT& rc = pParams->rect;
  CRect rcBand(rc);
  switch (m_nDockSide) {
    case AFX_IDW_DOCKBAR_TOP:
      rcBand.bottom = rc.top + m_rcDockedExtents.top;
      rc.top = rcBand.bottom;
      pParams->sizeTotal.cy += m_rcDockedExtents.top;
      break;
    case AFX_IDW_DOCKBAR_LEFT:
      rcBand.right = rc.left + m_rcDockedExtents.left;
      rc.left = rcBand.right;
      pParams->sizeTotal.cx += m_rcDockedExtents.left;
      break;
    case AFX_IDW_DOCKBAR_RIGHT:
      rcBand.left = rc.right - m_rcDockedExtents.right;
      rc.right = rcBand.left;
      pParams->sizeTotal.cx += m_rcDockedExtents.right;
      break;
    case AFX_IDW_DOCKBAR_BOTTOM:
      rcBand.top = rc.bottom - m_rcDockedExtents.bottom;
      rc.bottom = rcBand.top;
      pParams->sizeTotal.cy += m_rcDockedExtents.bottom;
      break;
    default:
      return;
  }
  if (pParams->hDWP != NULL)
    pParams->hDWP = ::DeferWindowPos(pParams->hDWP, m_hWnd, NULL, rcBand.left, rcBand.top, rcBand.Width(),
                                     rcBand.Height(), SWP_NOACTIVATE | SWP_NOZORDER);
}

void CExtReportGridColumnChooserWnd::PostNcDestroy() {
  if (m_pReportGrid != NULL && m_pReportGrid->m_pColumnChooser == this) m_pReportGrid->m_pColumnChooser = NULL;
  CExtGridWnd::PostNcDestroy();
  delete this;
}

LRESULT CExtReportGridColumnChooserWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_SIZEPARENT) {
    OnSizeParent(reinterpret_cast<AFX_SIZEPARENTPARAMS*>(lParam));
    return 0;
  }
  if (m_pDragCell != NULL && g_pDraggedColumn != NULL &&
      (message == WM_CANCELMODE || message == WM_KILLFOCUS || message == WM_ACTIVATEAPP)) {
    // Sent to the list while it drags a field: the drag ends without a
    // drop (the loop sees the capture go).
    if (::GetCapture() == m_hWnd) ::ReleaseCapture();
  }
  return CExtGridWnd::WindowProc(message, wParam, lParam);
}
