// What a grid shows above its cells while the user works with it: a cell's
// drop-down list with its items, the content-expand window over a cell whose
// text does not fit, and a header cell being dragged with its drop marker.
// Each comes from the grid's own code on a shown grid and is copied from the
// screen or printed from its windows, since these are windows of their own.

#include "tools/painter_cases/PainterCases.h"
#include "tools/painter_cases/TimedStep.h"

#include "classlib/CWnd.h"
#include "uilib/grid/CExtGridCell.h"
#include "uilib/grid/CExtGridWnd.h"
#include "uilib/gridcells/CExtGridCellHeader.h"
#include "uilib/gridcells/CExtGridCellString.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/toolbars/CExtPopupListBoxMenuWnd.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using painter_cases::AddCase;
using painter_cases::Paint;
using painter_cases::PaintPicture;
using painter_cases::PictureFailed;
using painter_cases::PumpRounds;
using painter_cases::PumpUntil;
using painter_cases::TimedStep;
typedef CExtGridBaseWnd G;
typedef CExtScrollItemWnd SIW;
typedef CExtGridHitTestInfo HT;

// The screen's pixels from a point on, into the top-left of a picture.
void CopyScreen(CDC& dc, CPoint ptScreen, CSize size) {
  // The window system may keep what a window painted in a buffer of its own
  // until the thread finds its queue empty (Wine does): a look for a thread
  // message that is never posted passes the buffers on to the screen.
  MSG msg;
  ::PeekMessage(&msg, reinterpret_cast<HWND>(-1), 0xBFFE, 0xBFFE, PM_NOREMOVE);
  const HDC hScreen = ::GetDC(NULL);
  if (hScreen == NULL) return;
  ::BitBlt(dc.GetSafeHdc(), 0, 0, size.cx, size.cy, hScreen, ptScreen.x, ptScreen.y, SRCCOPY);
  ::ReleaseDC(NULL, hScreen);
}

// What the screen shows from a point on once the window system has passed
// every window on to it: the window at the bottom and then each shown
// window it owns above it, in their order, each printed by itself at its
// place and cut to its window region. Printing, unlike copying the
// screen, never catches a window that the window system has moved or
// painted but not yet passed on, however busy the machine is.
void PrintWindowStack(CDC& dc, HWND hWndBottom, CPoint ptScreen) {
  std::vector<HWND> stack(1, hWndBottom);
  for (HWND hWnd = ::GetWindow(hWndBottom, GW_HWNDPREV); hWnd != NULL; hWnd = ::GetWindow(hWnd, GW_HWNDPREV))
    if (::IsWindowVisible(hWnd) && ::GetWindow(hWnd, GW_OWNER) == hWndBottom) stack.push_back(hWnd);
  for (const HWND hWnd : stack) {
    CRect rcWnd;
    ::GetWindowRect(hWnd, &rcWnd);
    rcWnd.OffsetRect(-ptScreen.x, -ptScreen.y);
    const int nSaved = dc.SaveDC();
    CRgn rgn;
    if (rgn.CreateRectRgn(0, 0, 0, 0) && ::GetWindowRgn(hWnd, static_cast<HRGN>(rgn.GetSafeHandle())) != ERROR) {
      rgn.OffsetRgn(rcWnd.left, rcWnd.top);
      dc.SelectClipRgn(&rgn, RGN_AND);
    } else {
      dc.IntersectClipRect(&rcWnd);
    }
    dc.SetViewportOrg(rcWnd.left, rcWnd.top);
    const LPARAM nPrint = PRF_CLIENT | PRF_NONCLIENT | PRF_CHILDREN | PRF_ERASEBKGND;
    ::SendMessage(hWnd, WM_PRINT, WPARAM(dc.GetSafeHdc()), nPrint);
    // The platform's own printing leaves the children out.
    CExtPaintManager::RenderWindowToDc(hWnd, WM_PRINT, dc.GetSafeHdc(), nPrint, true);
    dc.RestoreDC(nSaved);
  }
}

// Nothing this thread shows waits to be painted.
BOOL CALLBACK HasUpdate(HWND hWnd, LPARAM lParam) {
  if (::IsWindowVisible(hWnd) && ::GetUpdateRect(hWnd, NULL, FALSE)) {
    *reinterpret_cast<bool*>(lParam) = true;
    return FALSE;
  }
  return TRUE;
}
bool NothingToPaint() {
  bool bPending = false;
  ::EnumThreadWindows(::GetCurrentThreadId(), &HasUpdate, reinterpret_cast<LPARAM>(&bPending));
  return !bPending;
}

// A shown, non-activating frame at the screen's top-left holding a grid of
// text cells under one header row.
struct ShownGrid {
  CWnd frame;
  CExtGridWnd grid;
  bool bReady = false;

  ShownGrid(CSize size, LONG nColumns, LONG nColumnWidth, LONG nRows, DWORD dwBehavior, DWORD dwBehaviorEx) {
    if (!frame.CreateEx(WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, AfxRegisterWndClass(0, ::LoadCursor(NULL, IDC_ARROW)),
                        "", WS_POPUP, 0, 0, size.cx, size.cy, NULL, NULL))
      return;
    grid.ModifyScrollItemWndStyleEx(G::GRID_EX_PAINTER_COLORS | G::GRID_EX_EXPAND_INNER, 0, false);
    grid.ModifyBehaviorStyle(dwBehavior, 0, false);
    grid.ModifyBehaviorStyleEx(dwBehaviorEx, 0, false);
    if (!grid.Create(&frame, CRect(0, 0, size.cx, size.cy), 100,
                     SIW::SCROLL_TYPE_ITEM | (SIW::SCROLL_TYPE_ITEM << 2) | G::GRID_FOCUS_CELLS | G::GRID_HORZ_LINES |
                         G::GRID_VERT_LINES,
                     WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS))
      return;
    grid.SetDefaultColumnWidth(nColumnWidth, false);
    grid.SetDefaultRowHeight(20, false);
    grid.SetColumnCount(nColumns, false);
    grid.SetRowCount(nRows, false);
    grid.SetOuterRowCountTop(1, false);
    for (LONG c = 0; c < nColumns; ++c) {
      CExtGridCellHeader header;
      const char szName[] = {'C', 'o', 'l', 'u', 'm', 'n', ' ', char('A' + c), 0};
      header.SetText(szName);
      header.SetExtent(nColumnWidth);
      grid.SetCellRange(c, 0, &header, 1, 1, 0, -1, false);
      CExtGridCellString cell;
      cell.SetText("Value");
      grid.SetCellRange(c, 0, &cell, 1, nRows, 0, 0, false);
    }
    grid.UpdateScrollBars();
    // Not top-most: the popups must be able to come over it.
    frame.SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    frame.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    PumpRounds(3);
    bReady = true;
  }
  ~ShownGrid() {
    if (grid.GetSafeHwnd() != NULL) grid.DestroyWindow();
    if (frame.GetSafeHwnd() != NULL) frame.DestroyWindow();
  }
};

// A text cell whose list holds four directions; the owner-drawn one draws
// its rows itself, taller, each with a colour swatch.
class DirectionCell : public CExtGridCellString {
 public:
  bool m_bOwnerDrawn = false;

  bool InitDropDownList(CExtPopupInplaceListBox& wndListBox, TrackCellStateInfo_t& tcsi) override {
    for (const char* s : {"North", "East", "South", "West"}) wndListBox.AddString(s);
    return CExtGridCellString::InitDropDownList(wndListBox, tcsi);
  }
  bool MeasureDropDownItem(CExtPopupInplaceListBox& wndListBox, TrackCellStateInfo_t& tcsi,
                           LPMEASUREITEMSTRUCT pMIS) override {
    if (!m_bOwnerDrawn || pMIS == NULL) return CExtGridCellString::MeasureDropDownItem(wndListBox, tcsi, pMIS);
    pMIS->itemHeight = 22;
    return true;
  }
  bool DrawDropDownItem(CExtPopupInplaceListBox& wndListBox, TrackCellStateInfo_t& tcsi,
                        LPDRAWITEMSTRUCT pDIS) override {
    if (!m_bOwnerDrawn || pDIS == NULL) return CExtGridCellString::DrawDropDownItem(wndListBox, tcsi, pDIS);
    const INT nItem = INT(pDIS->itemID);
    if (nItem < 0 || nItem >= wndListBox.GetCount()) return true;
    static const COLORREF kSwatches[] = {RGB(60, 120, 200), RGB(220, 150, 40), RGB(60, 160, 80), RGB(190, 60, 60)};
    CDC dc;
    dc.Attach(pDIS->hDC);
    const bool bSelected = (pDIS->itemState & ODS_SELECTED) != 0;
    CRect rc(pDIS->rcItem);
    dc.FillSolidRect(&rc, tcsi.m_wndGrid.GetItemColor(bSelected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    CRect rcSwatch(rc.left + 3, rc.top + 3, rc.left + 3 + rc.Height() - 6, rc.bottom - 3);
    dc.FillSolidRect(&rcSwatch, kSwatches[nItem % 4]);
    CString strText;
    wndListBox.GetText(nItem, strText);
    CRect rcText(rcSwatch.right + 4, rc.top, rc.right - 2, rc.bottom);
    CFont* pOldFont = dc.SelectObject(&g_PaintManager->m_FontNormal);
    const int nOldMode = dc.SetBkMode(TRANSPARENT);
    const COLORREF clrOld =
        dc.SetTextColor(tcsi.m_wndGrid.GetItemColor(bSelected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    dc.DrawText(strText, &rcText, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    dc.SetTextColor(clrOld);
    dc.SetBkMode(nOldMode);
    if (pOldFont != NULL) dc.SelectObject(pOldFont);
    dc.Detach();
    return true;
  }
};

// The drop-down list of the first cell, opened by the cell and copied from
// the screen once shown: no row current; the second row current; the third
// current because the pointer is over it; rows the cell draws itself.
void MakeDropDownList(CDC& dcOut, CSize size, int nState) {
  ShownGrid shown(CSize(240, 84), 2, 110, 3, 0, 0);
  if (!shown.bReady) {
    PictureFailed("the grid could not be shown");
    return;
  }
  CExtGridWnd& grid = shown.grid;
  DirectionCell cell;
  cell.SetText("East");
  cell.m_bOwnerDrawn = nState == 3;
  CRect rcCell, rcInner;
  LONG nVc = -1, nVr = -1;
  if (!grid.CalcCellRects(0, 0, 0, 0, &rcCell, &rcInner, &nVc, &nVr)) {
    PictureFailed("the cell has no place in the grid");
    return;
  }
  CExtGridCell::TrackCellStateInfo_t tcsi(cell, grid, rcCell, rcInner, nVc, nVr, 0, 0, 0, 0);
  auto listOf = []() -> CExtPopupInplaceListBox* {
    auto* pPopup = dynamic_cast<CExtPopupListBoxMenuWnd*>(CExtPopupMenuWnd::GetTrackedMenu());
    const HWND hWndList = pPopup != NULL ? pPopup->GetInnerControl() : NULL;
    if (hWndList == NULL || !::IsWindowVisible(hWndList)) return NULL;
    return dynamic_cast<CExtPopupInplaceListBox*>(CWnd::FromHandlePermanent(hWndList));
  };
  TimedStep step;
  step.pszWhat = "the drop-down list";
  step.ready = [&] { return listOf() != NULL; };
  step.act = [&] {
    CExtPopupInplaceListBox* pList = listOf();
    CExtPopupMenuWnd* pPopup = CExtPopupMenuWnd::GetTrackedMenu();
    if (pList == NULL || pPopup == NULL) {
      PictureFailed("the drop-down list went before its picture");
      return;
    }
    pList->SetCurSel(nState == 0 ? -1 : 1);
    if (nState == 2) {
      CRect rcItem;
      pList->GetItemRect(2, &rcItem);
      pList->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(rcItem.CenterPoint().x, rcItem.CenterPoint().y));
    }
    pPopup->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME);
    ::GdiFlush();
    CRect rcPopup;
    pPopup->GetWindowRect(&rcPopup);
    CopyScreen(dcOut, rcPopup.TopLeft(),
               CSize(std::min<int>(size.cx, rcPopup.Width()), std::min<int>(size.cy, rcPopup.Height())));
    CExtPopupMenuWnd::CancelMenuTracking();
  };
  step.giveUp = [] { CExtPopupMenuWnd::CancelMenuTracking(); };
  step.Start();
  // Tracks the list in a loop of its own until it closes, which the step
  // does once it has its picture.
  cell.TrackDropDown(tcsi);
  if (step.nTimer != 0) PictureFailed("the drop-down list went before its picture");
  step.Stop();
  CExtPopupMenuWnd::CancelMenuTracking();
  PumpUntil("the drop-down list to close", [] { return !CExtPopupMenuWnd::IsMenuTracking(); });
  PumpRounds(2);
}

// Content-expand windows over a cell whose text does not fit its column:
// a left-aligned text grows to the right, a right-aligned one to the left.
// The grid and then the window print into the case's rectangle.
void MakeExpandedCell(CDC& dc, CSize size, int nState) {
  ShownGrid shown(size, 3, std::max<LONG>(30, (size.cx - 4) / 3), 3, 0, 0);
  if (!shown.bReady) {
    PictureFailed("the grid could not be shown");
    return;
  }
  CExtGridWnd& grid = shown.grid;
  const LONG nCol = nState == 0 ? 0 : 2;
  CExtGridCell* pCell = grid.GetCell(nCol, 1);
  CRect rcCell;
  if (pCell == NULL) {
    PictureFailed("the grid has no cell to expand");
    return;
  }
  pCell->SetText(nState == 0 ? "A text wider than its column" : "Aligned to the right edge");
  if (nState == 1) pCell->ModifyStyle(CExtGridCell::__EGCS_TA_HORZ_RIGHT, CExtGridCell::__EGCS_TA_HORZ_MASK);
  grid.RedrawAfterLayout();
  PumpRounds(3);
  if (!grid.CalcCellRects(nCol, 1, 0, 0, &rcCell, NULL, NULL, NULL)) {
    PictureFailed("the cell has no place in the grid");
    return;
  }
  HT ht(CPoint(nState == 0 ? rcCell.left + 8 : rcCell.right - 8, rcCell.CenterPoint().y));
  grid.HitTest(ht, false, true);
  grid.SendMessage(WM_PRINTCLIENT, WPARAM(dc.GetSafeHdc()), PRF_CLIENT);
  // As the hover does: the hit the window paints for is recorded first.
  grid.m_htContentExpand = ht;
  if (!grid.ShowCellContentExpand(ht, 0) || grid.m_wndContentExpand.GetSafeHwnd() == NULL) {
    PictureFailed("the content-expand window did not show");
  } else {
    CRect rcPopup;
    grid.m_wndContentExpand.GetWindowRect(&rcPopup);
    grid.ScreenToClient(&rcPopup);
    const int nSaved = dc.SaveDC();
    CRgn rgn;
    if (rgn.CreateRectRgn(0, 0, 0, 0) &&
        ::GetWindowRgn(grid.m_wndContentExpand.GetSafeHwnd(), static_cast<HRGN>(rgn.GetSafeHandle())) != ERROR) {
      rgn.OffsetRgn(rcPopup.left, rcPopup.top);
      dc.SelectClipRgn(&rgn);
    }
    dc.SetViewportOrg(rcPopup.left, rcPopup.top);
    grid.m_wndContentExpand.SendMessage(WM_PRINT, WPARAM(dc.GetSafeHdc()), PRF_CLIENT | PRF_NONCLIENT);
    dc.RestoreDC(nSaved);
  }
  grid.m_wndContentExpand.Dismiss();
}

// The header of the first column dragged by the grid's own drag loop, the
// pointer over the left or the right half of the third header (the marker
// at its left or right edge), pictured as the screen shows it while the
// loop runs, its floating image and marker over the grid; a key then
// cancels the drag.
void MakeHeaderDrag(CDC& dc, CSize size, int nState) {
  const LONG nWidth = std::max<LONG>(30, (size.cx - 4) / 3);
  ShownGrid shown(size, 3, nWidth, 2, CExtGridWnd::GRID_BSE_SORT_COLUMNS_TOP, 0x40);
  if (!shown.bReady) {
    PictureFailed("the grid could not be shown");
    return;
  }
  CExtGridWnd& grid = shown.grid;
  CRect rcHeader, rcTarget;
  if (!grid.CalcCellRects(0, 0, 0, -1, &rcHeader, NULL, NULL, NULL) ||
      !grid.CalcCellRects(2, 0, 0, -1, &rcTarget, NULL, NULL, NULL)) {
    PictureFailed("the headers have no place in the grid");
    return;
  }
  HT ht(rcHeader.CenterPoint());
  grid.HitTest(ht, false, true);
  CExtGridCell* pHeader = grid.GetCell(0, 0, 0, -1);
  if (pHeader == NULL || ht.m_nColNo != 0) {
    PictureFailed("the first header is not where it is drawn");
    return;
  }
  CPoint ptSaved;
  ::GetCursorPos(&ptSaved);
  CPoint ptTarget(nState == 0 ? rcTarget.left + rcTarget.Width() / 4 : rcTarget.right - rcTarget.Width() / 4,
                  rcTarget.CenterPoint().y);
  grid.ClientToScreen(&ptTarget);
  ::SetCursorPos(ptTarget.x, ptTarget.y);
  // The move is taken here, not by the drag loop, which would end on a move
  // aimed at another window.
  PumpRounds(2);
  CRect rcFrame;
  shown.frame.GetWindowRect(&rcFrame);
  // The floating image follows the pointer from where the header was
  // pressed (its middle).
  CRect rcImageAt(rcHeader);
  grid.ClientToScreen(&rcImageAt);
  CPoint ptPress(ht.m_ptClient);
  grid.ClientToScreen(&ptPress);
  rcImageAt.OffsetRect(ptTarget.x - ptPress.x, ptTarget.y - ptPress.y);
  auto imageAtTarget = [&] {
    for (HWND hWnd = ::GetWindow(shown.frame.GetSafeHwnd(), GW_HWNDPREV); hWnd != NULL;
         hWnd = ::GetWindow(hWnd, GW_HWNDPREV)) {
      CRect rc;
      if (::IsWindowVisible(hWnd) && ::GetWindow(hWnd, GW_OWNER) == shown.frame.GetSafeHwnd() &&
          ::GetWindowRect(hWnd, &rc) && rc.TopLeft() == rcImageAt.TopLeft())
        return true;
    }
    return false;
  };
  TimedStep step;
  // The drag takes the pointer's place from the window system, which on a
  // busy machine may report an older place first: the picture waits until
  // the image has followed the pointer to the target.
  step.pszWhat = "the dragged header's image";
  step.ready = [&] {
    if (CExtGridWnd::g_pCellOuterDragTracking == NULL) return false;
    CPoint ptNow;
    if (::GetCursorPos(&ptNow) && ptNow != ptTarget) ::SetCursorPos(ptTarget.x, ptTarget.y);
    return imageAtTarget() && NothingToPaint();
  };
  bool bStepEnded = false;
  step.act = [&] {
    bStepEnded = true;
    PrintWindowStack(dc, shown.frame.GetSafeHwnd(), rcFrame.TopLeft());
    grid.PostMessage(WM_KEYDOWN, VK_ESCAPE, 0);
  };
  step.giveUp = [&] {
    bStepEnded = true;
    grid.PostMessage(WM_KEYDOWN, VK_ESCAPE, 0);
  };
  step.Start();
  grid.DoOuterCellDrag(pHeader, ht, 1, 0);
  step.Stop();
  // The picture then lacks the drag, as when a step gives up.
  if (!bStepEnded) PictureFailed("the header drag ended before its picture was taken");
  if (::GetCapture() == grid.GetSafeHwnd()) ::ReleaseCapture();
  ::SetCursorPos(ptSaved.x, ptSaved.y);
  PumpRounds(2);
}

}  // namespace

PAINTER_CASES(GridPopups) {
  AddCase({"Grid cells", "drop-down list", "CExtGridCell::DrawDropDownItem",
           {"normal", "selected", "hovered", "owner-drawn"}, CSize(180, 130),
           [](const Paint& p) { PaintPicture(p, CSize(180, 130), &MakeDropDownList); }});
  AddCase({"Grid cells", "content expanded over a cell", "CExtGridCell::PaintExpandedContent",
           {"left-aligned", "right-aligned"}, CSize(240, 84),
           [](const Paint& p) { PaintPicture(p, CSize(240, 84), &MakeExpandedCell); }});
  AddCase({"Grid cells", "header being dragged", "CExtGridWnd::DoOuterCellDrag",
           {"before a column", "after a column"}, CSize(240, 84),
           [](const Paint& p) { PaintPicture(p, CSize(240, 84), &MakeHeaderDrag); }});
}
