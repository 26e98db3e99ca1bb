// Grid cell backgrounds and the report grid's group-by area; the looks that
// leave them to the grid draw nothing.

#include "tools/painter_cases/GridCellSample.h"
#include "tools/painter_cases/PainterCases.h"

#include "classlib/CWnd.h"
#include "uilib/grid/CExtGridCell.h"
#include "uilib/grid/CExtGridWnd.h"
#include "uilib/gridcells/CExtGridCellHeader.h"
#include "uilib/gridcells/CExtGridCellStringDM.h"
#include "uilib/treegrid/CExtReportGridColumn.h"

namespace painter_cases {
// The group-by box of an ungrouped report as its window paints it
// (CasesTreeGrids.cpp).
void PrintReportGroupBand(const Paint& p, bool bEmptyText);
}  // namespace painter_cases

namespace {

using painter_cases::AddCase;
using painter_cases::Paint;

// A 3 x 3 grid whose cell (1, 1) has its own colour.
class SampleGrid : public CExtGridWnd {
 public:
  SampleGrid() {
    SetColumnCount(3, false);
    SetRowCount(3, false);
    CExtGridCell cell;
    SetCellRange(0, 0, &cell, 3, 3, 0, 0, false);
  }
  COLORREF OnQueryCellBackColorHook(const CExtGridCell&, CDC&, LONG, LONG, LONG nColNo, LONG nRowNo, INT, INT, DWORD,
                                    DWORD) const override {
    return nColNo == 1 && nRowNo == 1 ? RGB(255, 240, 200) : COLORREF(-1);
  }
};

// A base grid with outer rows and columns on all four sides, corners and
// grid lines, sized to fit its cell without scroll bars, living in a hidden top-level window for the whole run.
struct BaseGridSample {
  CWnd frame;
  CExtGridWnd grid;
  bool bReady = false;

  BaseGridSample() {
    typedef CExtGridBaseWnd G;
    typedef CExtScrollItemWnd SIW;
    if (!frame.CreateEx(0, AfxRegisterWndClass(0, ::LoadCursor(NULL, IDC_ARROW)), "", WS_POPUP,
                        0, 0, 300, 200, NULL, NULL))
      return;
    grid.ModifyScrollItemWndStyleEx(
        G::GRID_EX_CORNERS | G::GRID_EX_ZIGZAG | G::GRID_EX_PAINTER_COLORS |
            G::GRID_EX_SEL_COLUMN_OUTER | G::GRID_EX_SEL_ROW_OUTER | G::GRID_EX_HOVER_OUTER |
            G::GRID_EX_HL_HOVER_OUTER | G::GRID_EX_HL_INNER_COLUMN | G::GRID_EX_HOVER_INNER |
            G::GRID_EX_HL_HOVER_INNER | G::GRID_EX_HL_INNER_ROW | G::GRID_EX_HL_OUTER_ROW |
            G::GRID_EX_HL_OUTER_COLUMN,
        0, false);
    if (!grid.Create(&frame, CRect(0, 0, 300, 200), 100,
                     SIW::SCROLL_TYPE_ITEM | (SIW::SCROLL_TYPE_ITEM << 2) | G::GRID_FOCUS_CELLS |
                         G::GRID_MULTI_AREA | G::GRID_HORZ_LINES | G::GRID_VERT_LINES |
                         G::GRID_SELECTION_WITHOUT_FOCUS,
                     WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS))
      return;
    grid.SetDefaultColumnWidth(40, false);
    grid.SetDefaultRowHeight(16, false);
    grid.SetColumnCount(4, false);
    grid.SetRowCount(5, false);
    grid.SetOuterRowCountTop(1, false);
    grid.SetOuterRowCountBottom(1, false);
    grid.SetOuterColumnCountLeft(1, false);
    grid.SetOuterColumnWidth(true, 0, 28);
    grid.SetOuterColumnCountRight(1, false);
    grid.SetOuterColumnWidth(false, 0, 20);
    bReady = true;
  }
};

// States: 0 outer areas and corners only, 1 with a two-area selection and
// the focus, 2 with the pointer over the third top header cell, 3 over the
// inner cell (1, 2), which marks its row and column and their headers, 4
// with the header visual style asked for.
void PaintBaseGrid(const Paint& p) {
  if (p.rc.Width() < 1 || p.rc.Height() < 1 || p.rc.Width() > 1000 || p.rc.Height() > 1000)
    return;
  static BaseGridSample sample;
  if (!sample.bReady) return p.CouldNotMake("the grid");
  CExtGridWnd& grid = sample.grid;
  grid.SetWindowPos(NULL, 0, 0, p.rc.Width(), p.rc.Height(),
                    SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
  grid.UpdateScrollBars();
  grid.ClearSelection(false, false);
  grid.SetFocusedCell(CPoint(-1, -1), false, false, false, false);
  grid.m_htHover.Empty();
  if (p.nState == 1) {
    grid.SelectRange(CRect(0, 1, 1, 2), true, false, false);
    grid.SelectRange(CRect(3, 3, 3, 3), false, false, false);
    grid.SetFocusedCell(CPoint(1, 2), false, false, false, false);
  } else if (p.nState == 2) {
    grid.m_htHover.m_dwAreaFlags = CExtGridHitTestInfo::OUTER_TOP;
    grid.m_htHover.m_nColNo = 2;
    grid.m_htHover.m_nRowNo = 0;
  } else if (p.nState == 3) {
    grid.m_htHover.m_dwAreaFlags = CExtGridHitTestInfo::AREA_INNER;
    grid.m_htHover.m_nColNo = 1;
    grid.m_htHover.m_nRowNo = 2;
  }
  // State 4: the header visual style instead of the painter's background.
  typedef CExtGridBaseWnd G;
  const bool bThemed = p.nState == 4;
  if (bThemed)
    grid.ModifyScrollItemWndStyleEx(G::GRID_EX_THEMED_HEADERS, G::GRID_EX_PAINTER_COLORS, false);
  painter_cases::Surface surface(p.rc.Width(), p.rc.Height());
  if (surface.IsValid()) {
    // Magenta shows through wherever the grid leaves its client unpainted.
    surface.dc().FillSolidRect(0, 0, p.rc.Width(), p.rc.Height(), RGB(255, 0, 255));
    grid.SendMessage(WM_PRINTCLIENT, WPARAM(surface.dc().GetSafeHdc()), PRF_CLIENT);
    ::BitBlt(p.dc.GetSafeHdc(), p.rc.left, p.rc.top, p.rc.Width(), p.rc.Height(),
             surface.dc().GetSafeHdc(), 0, 0, SRCCOPY);
  }
  if (bThemed)
    grid.ModifyScrollItemWndStyleEx(G::GRID_EX_PAINTER_COLORS, G::GRID_EX_THEMED_HEADERS, false);
  grid.m_htHover.Empty();
}

// A grid whose content-expand popup shows a cell wider than its column, as
// a cell whose text does not fit asks for (the base window leaves both the
// popup's rectangle and its content to the cells).
class ExpandSampleGrid : public CExtGridWnd {
 public:
  CRect m_rcExpand;
  bool ShowCellContentExpand(const CExtGridHitTestInfo& ht, INT nDelayMs) override {
    if (nDelayMs != 0) return CExtGridWnd::ShowCellContentExpand(ht, nDelayMs);
    m_rcExpand = ht.m_rcInner;
    m_rcExpand.right += 2 * ht.m_rcInner.Width();
    return m_wndContentExpand.ShowOverItem(m_rcExpand, this,
                                           CExtContentExpandWnd::kFlagsGridCell);
  }
  bool PaintCellContentExpand(CExtContentExpandWnd::PAINT_ITEM_CONTENT_DATA& data) override {
    if (data.m_pDC == NULL) return false;
    CDC& dc = *data.m_pDC;
    const CRect rc(data.m_rcItem);
    dc.FillSolidRect(&rc, GetItemColor(COLOR_WINDOW));
    CFont* pFont = GetDefaultFont();
    CFont* pOldFont = pFont != NULL ? dc.SelectObject(pFont) : NULL;
    const int nOldMode = dc.SetBkMode(TRANSPARENT);
    const COLORREF clrOld = dc.SetTextColor(GetItemColor(COLOR_WINDOWTEXT));
    CRect rcText(rc);
    rcText.DeflateRect(3, 0);
    dc.DrawText(_T("Expanded cell text"), -1, &rcText, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
    dc.SetTextColor(clrOld);
    dc.SetBkMode(nOldMode);
    if (pOldFont != NULL) dc.SelectObject(pOldFont);
    return true;
  }
};

// The two states the grid draws outside its own painting: the resize
// tracker (halftone lines inverted on the shown grid, started by a press on
// a column's edge and a move, as the mouse would) and the content-expand
// popup over a cell. A fresh grid in a shown, non-activating window each
// time, so that an applied width never carries over.
void PaintGridTrackerAndExpand(const Paint& p) {
  if (p.rc.Width() < 1 || p.rc.Height() < 1 || p.rc.Width() > 1000 || p.rc.Height() > 1000)
    return;
  typedef CExtGridBaseWnd G;
  typedef CExtScrollItemWnd SIW;
  typedef CExtGridHitTestInfo HT;
  CWnd frame;
  if (!frame.CreateEx(WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE,
                      AfxRegisterWndClass(0, ::LoadCursor(NULL, IDC_ARROW)), "", WS_POPUP, 0, 0,
                      p.rc.Width(), p.rc.Height(), NULL, NULL))
    return p.CouldNotMake("the grid's frame");
  ExpandSampleGrid grid;
  grid.ModifyScrollItemWndStyleEx(G::GRID_EX_PAINTER_COLORS | G::GRID_EX_CORNERS, 0, false);
  if (!grid.Create(&frame, CRect(0, 0, p.rc.Width(), p.rc.Height()), 100,
                   SIW::SCROLL_TYPE_ITEM | (SIW::SCROLL_TYPE_ITEM << 2) | G::GRID_FOCUS_CELLS |
                       G::GRID_HORZ_LINES | G::GRID_VERT_LINES | G::GRID_RESIZE_COLUMNS_INNER |
                       G::GRID_RESIZE_COLUMNS_OUTER,
                   WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS)) {
    frame.DestroyWindow();
    return p.CouldNotMake("the grid");
  }
  grid.SetDefaultColumnWidth(48, false);
  grid.SetDefaultRowHeight(18, false);
  grid.SetColumnCount(4, false);
  grid.SetRowCount(4, false);
  grid.SetOuterRowCountTop(1, false);
  grid.SetOuterColumnCountLeft(1, false);
  grid.SetOuterColumnWidth(true, 0, 24);
  grid.UpdateScrollBars();
  // Not top-most: the popup must be able to come over it.
  frame.SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
  frame.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  // Inner cell (1, 1): its rectangle, through the grid's own hit test.
  CExtGridHitTestInfo ht(CPoint(24 + 48 + 20, 18 + 18 + 9));
  grid.HitTest(ht, false, true);
  painter_cases::Surface surface(p.rc.Width(), p.rc.Height());
  if (surface.IsValid() && ht.m_nColNo == 1 && ht.m_nRowNo == 1 &&
      (ht.m_dwAreaFlags & HT::AREA_INNER) != 0) {
    CDC& dc = surface.dc();
    bool bShown = true;  // the content-expand window, in its state
    if (p.nState == 0) {
      // Press on the right edge zone of column 1 and drag it 20 pixels on.
      const CPoint ptPress(ht.m_rcInner.right - 1, ht.m_rcInner.CenterPoint().y);
      grid.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(ptPress.x, ptPress.y));
      grid.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(ptPress.x + 20, ptPress.y));
      // The tracker lives on the screen only: copy the grid's client from there.
      CClientDC dcGrid(&grid);
      dc.BitBlt(0, 0, p.rc.Width(), p.rc.Height(), &dcGrid, 0, 0, SRCCOPY);
      grid.SendMessage(WM_CANCELMODE);
    } else {
      // The popup starts from the screen under it: the grid goes to the
      // display first. The popup then paints itself, screen copy and
      // content, at its place over the grid's client.
      for (int i = 0; i < 8; ++i) {
        ::MsgWaitForMultipleObjects(0, NULL, FALSE, 20, QS_ALLINPUT);
        MSG msg;
        while (::PeekMessage(&msg, NULL, 0, 0, PM_REMOVE)) {
          ::TranslateMessage(&msg);
          ::DispatchMessage(&msg);
        }
      }
      grid.SendMessage(WM_PRINTCLIENT, WPARAM(dc.GetSafeHdc()), PRF_CLIENT);
      bShown = grid.ShowCellContentExpand(ht, 0) && grid.m_wndContentExpand.GetSafeHwnd() != NULL;
      if (bShown) {
        CRect rcPopup;
        grid.m_wndContentExpand.GetWindowRect(&rcPopup);
        grid.ScreenToClient(&rcPopup);
        const int nSaved = dc.SaveDC();
        CRgn rgn;
        if (rgn.CreateRectRgn(0, 0, 0, 0) &&
            ::GetWindowRgn(grid.m_wndContentExpand.GetSafeHwnd(),
                           static_cast<HRGN>(rgn.GetSafeHandle())) != ERROR) {
          rgn.OffsetRgn(rcPopup.left, rcPopup.top);
          dc.SelectClipRgn(&rgn);
        }
        dc.SetViewportOrg(rcPopup.left, rcPopup.top);
        grid.m_wndContentExpand.SendMessage(WM_PRINT, WPARAM(dc.GetSafeHdc()),
                                            PRF_CLIENT | PRF_NONCLIENT);
        dc.RestoreDC(nSaved);
      }
      grid.m_wndContentExpand.Dismiss();
    }
    // The grid without its popup is no picture of the state.
    if (bShown)
      ::BitBlt(p.dc.GetSafeHdc(), p.rc.left, p.rc.top, p.rc.Width(), p.rc.Height(),
               dc.GetSafeHdc(), 0, 0, SRCCOPY);
    else
      p.Failed("the content-expand window did not show");
  }
  grid.DestroyWindow();
  frame.DestroyWindow();
}

// Two grids with outer rows and columns on all four sides and corners, in a
// hidden window for the whole run: one scrolled by items, one by pixels and
// scrolled into its content, so that its corners meet scrolled cells. (The
// grid window class, which the looks' grid backgrounds answer for.)
struct CornerSample {
  CWnd frame;
  CExtGridWnd byItems, byPixels;
  bool bReady = false;

  static bool Make(CExtGridWnd& grid, CWnd& frame, DWORD dwScrollTypes) {
    typedef CExtGridBaseWnd G;
    grid.ModifyScrollItemWndStyleEx(G::GRID_EX_CORNERS | G::GRID_EX_ZIGZAG, 0, false);
    if (!grid.Create(&frame, CRect(0, 0, 300, 200), 100, dwScrollTypes,
                     WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS))
      return false;
    grid.SetColumnCount(20, false);
    grid.SetRowCount(20, false);
    grid.SetOuterRowCountTop(1, false);
    grid.SetOuterRowCountBottom(1, false);
    grid.SetOuterColumnCountLeft(1, false);
    grid.SetOuterColumnCountRight(1, true);
    return true;
  }

  CornerSample() {
    typedef CExtScrollItemWnd SIW;
    if (!frame.CreateEx(0, AfxRegisterWndClass(0, ::LoadCursor(NULL, IDC_ARROW)), "", WS_POPUP,
                        0, 0, 300, 200, NULL, NULL))
      return;
    if (!Make(byItems, frame, SIW::SCROLL_TYPE_ITEM | (SIW::SCROLL_TYPE_ITEM << 2)) ||
        !Make(byPixels, frame, SIW::SCROLL_TYPE_PIXEL | (SIW::SCROLL_TYPE_PIXEL << 2)))
      return;
    byPixels.ScrollToPosition(25, 25);
    bReady = true;
  }
};

// Cells of a grid window, one state per column of the sheet: check boxes
// in three states, a radio button, buttons in their states, sort arrows on
// header cells, the focus arrow, an icon with text and wrapped text.
struct CellStatesSample {
  CWnd frame;
  CExtGridWnd grid;
  bool bReady = false;
  enum { kStates = 13 };

  CellStatesSample() {
    typedef CExtGridBaseWnd G;
    typedef CExtScrollItemWnd SIW;
    typedef CExtGridCell C;
    if (!frame.CreateEx(0, AfxRegisterWndClass(0, ::LoadCursor(NULL, IDC_ARROW)), "", WS_POPUP, 0, 0, 300, 200,
                        NULL, NULL))
      return;
    grid.ModifyScrollItemWndStyleEx(G::GRID_EX_PAINTER_COLORS, 0, false);
    if (!grid.Create(&frame, CRect(0, 0, 300, 200), 100,
                     SIW::SCROLL_TYPE_ITEM | (SIW::SCROLL_TYPE_ITEM << 2) | G::GRID_FOCUS_CELLS,
                     WS_CHILD | WS_VISIBLE))
      return;
    grid.SetColumnCount(kStates, false);
    grid.SetRowCount(1, false);
    grid.SetOuterRowCountTop(1, false);
    grid.SetOuterColumnCountLeft(1, false);
    grid.SetFocusedCell(CPoint(0, 0), false, false, false, false);
    // A 16 x 16 icon: a framed square.
    {
      CClientDC dcScreen(&grid);
      CDC dc;
      dc.CreateCompatibleDC(&dcScreen);
      CBitmap bmp;
      bmp.CreateCompatibleBitmap(&dcScreen, 16, 16);
      CBitmap* pOld = dc.SelectObject(&bmp);
      dc.FillSolidRect(0, 0, 16, 16, RGB(30, 90, 200));
      dc.FillSolidRect(3, 3, 10, 10, RGB(250, 200, 40));
      dc.SelectObject(pOld);
      CExtCmdIcon icon;
      icon.AssignFromBitmapHandle(HBITMAP(bmp.GetSafeHandle()), COLORREF(-1), NULL, false);
      grid.GetDataProvider()->InsertIcon(&icon);
    }
    const DWORD arrStyles[] = {C::__EGCS_CHECK,
                               C::__EGCS_CHECK | C::__EGCS_CHECKED,
                               C::__EGCS_CHECK_INDETERMINATE | C::__EGCS_CHECKED,
                               C::__EGCS_RADIO | C::__EGCS_CHECKED,
                               C::__EGCS_BUTTON_ELLIPSIS,
                               C::__EGCS_BUTTON_ELLIPSIS | C::__EGCS_PRESSED_ELLIPSIS,
                               C::__EGCS_BUTTON_DROPDOWN,
                               C::__EGCS_BUTTON_DROPDOWN | C::__EGCS_PRESSED_DROPDOWN,
                               C::__EGCS_BUTTON_UPDOWN | C::__EGCS_PRESSED_UP,
                               0, 0, 0, 0};
    for (LONG c = 0; c < kStates; ++c) {
      CExtGridCellStringDM cell;
      cell.ModifyStyle(arrStyles[c]);
      cell.SetText(c < 4 ? "Check" : c < 9 ? "Value" : "");
      if (c == 11) {
        cell.SetIconIndex(0);
        cell.SetText("Icon");
      }
      if (c == 12) {
        cell.SetText("Text wrapped over lines");
        cell.ModifyStyleEx(C::__EGCS_EX_WRAP_TEXT);
      }
      grid.SetCellRange(c, 0, &cell, 1, 1, 0, 0, false);
    }
    CExtGridCellHeader header;
    header.SetText("Header");
    header.ModifyStyle(C::__EGCS_SORT_ARROW);
    grid.SetCellRange(9, 0, &header, 1, 1, 0, -1, false);
    header.ModifyStyle(C::__EGCS_SORT_DESCENDING);
    grid.SetCellRange(10, 0, &header, 1, 1, 0, -1, false);
    header.ModifyStyle(C::__EGCS_HDR_FOCUS_ARROW_DISPLAY, C::__EGCS_SORT_ARROW | C::__EGCS_SORT_DESCENDING);
    header.SetText("1");
    grid.SetCellRange(0, 0, &header, 1, 1, -1, 0, false);
    bReady = true;
  }
};

// The four corners side by side (top-left, top-right, bottom-left,
// bottom-right), as the grid paints them. States: 0 by items, 1 by pixels
// and scrolled (zig-zag toward the scrolled cells), 2 with the header
// visual style asked for, 3 with the painter's grid background.
void PaintGridCorners(const Paint& p) {
  const int kSide = 28, kGap = 8;
  if (p.rc.Width() < 4 * kSide + 3 * kGap || p.rc.Height() < kSide) return;
  static CornerSample sample;
  if (!sample.bReady) return p.CouldNotMake("the grids");
  typedef CExtGridBaseWnd G;
  CExtGridWnd& grid = p.nState == 1 ? sample.byPixels : sample.byItems;
  const DWORD dwExtra = p.nState == 2   ? DWORD(G::GRID_EX_THEMED_HEADERS)
                        : p.nState == 3 ? DWORD(G::GRID_EX_PAINTER_COLORS)
                                        : 0u;
  grid.ModifyScrollItemWndStyleEx(dwExtra, 0, false);
  const DWORD kCorners[] = {CExtGridHitTestInfo::OUTER_TOP_LEFT,
                            CExtGridHitTestInfo::OUTER_TOP_RIGHT,
                            CExtGridHitTestInfo::OUTER_BOTTOM_LEFT,
                            CExtGridHitTestInfo::OUTER_BOTTOM_RIGHT};
  for (int i = 0; i < 4; ++i) {
    const int x = p.rc.left + i * (kSide + kGap);
    grid.PaintOuterAreas(p.dc, CRect(x, p.rc.top, x + kSide, p.rc.top + kSide), kCorners[i]);
  }
  grid.ModifyScrollItemWndStyleEx(0, dwExtra, false);
}

CellStatesSample& CellStates() {
  static CellStatesSample sample;
  return sample;
}

void PaintCellState(const Paint& p) {
  CellStatesSample& sample = CellStates();
  if (!sample.bReady) return p.CouldNotMake("the grid of cells");
  if (p.nState < 0 || p.nState >= CellStatesSample::kStates) return;
  typedef CExtGridHitTestInfo HT;
  painter_cases::Surface surface(p.rc.Width(), p.rc.Height());
  if (!surface.IsValid()) return;
  CDC& dc = surface.dc();
  const CRect rc(0, 0, p.rc.Width(), p.rc.Height());
  dc.FillSolidRect(&rc, sample.grid.GetItemColor(COLOR_WINDOW));
  CFont* pFont = sample.grid.GetDefaultFont();
  CFont* pOldFont = pFont != NULL ? dc.SelectObject(pFont) : NULL;
  // States 9 and 10 are header cells.
  if (p.nState == 9 || p.nState == 10)
    sample.grid.PaintCell(dc, p.nState, 0, p.nState, 0, rc, rc, rc, HT::OUTER_TOP, 0);
  else
    sample.grid.PaintCell(dc, p.nState, 0, p.nState, 0, rc, rc, rc, HT::AREA_INNER, 0);
  if (pOldFont != NULL) dc.SelectObject(pOldFont);
  ::BitBlt(p.dc.GetSafeHdc(), p.rc.left, p.rc.top, p.rc.Width(), p.rc.Height(), dc.GetSafeHdc(), 0, 0, SRCCOPY);
  // The buttons the cell reports disabled: a text cell cannot count up or
  // down.
  const CExtGridCell* pCell = sample.grid.GetCell(p.nState, 0);
  if (pCell != NULL && p.nState != 9 && p.nState != 10)
    painter_cases::TellDisabledCellButtons(p, sample.grid, *pCell, p.nState, 0, HT::AREA_INNER, rc,
                                           CRect(0, 0, 0, 0), p.rc.TopLeft());
}

void PaintFocusArrowCell(const Paint& p) {
  CellStatesSample& sample = CellStates();
  if (!sample.bReady) return p.CouldNotMake("the grid of cells");
  typedef CExtGridHitTestInfo HT;
  painter_cases::Surface surface(p.rc.Width(), p.rc.Height());
  if (!surface.IsValid()) return;
  CDC& dc = surface.dc();
  const CRect rc(0, 0, p.rc.Width(), p.rc.Height());
  dc.FillSolidRect(&rc, sample.grid.GetItemColor(COLOR_WINDOW));
  sample.grid.PaintCell(dc, 0, 0, 0, 0, rc, rc, rc, HT::OUTER_LEFT, 0);
  ::BitBlt(p.dc.GetSafeHdc(), p.rc.left, p.rc.top, p.rc.Width(), p.rc.Height(), dc.GetSafeHdc(), 0, 0, SRCCOPY);
}

}  // namespace

PAINTER_CASES(Grids) {
  AddCase({"Group boxes and grids", "grid base window", "CExtGridBaseWnd",
           {"outer areas, corners", "selection, focus", "top header hovered",
            "inner cell hovered", "header style asked"},
           CSize(220, 118),
           [](const Paint& p) { PaintBaseGrid(p); }});
  AddCase({"Group boxes and grids", "grid resize tracker, content expand", "CExtGridBaseWnd",
           {"resize tracker", "content expand"}, CSize(220, 96),
           [](const Paint& p) { PaintGridTrackerAndExpand(p); }});
  AddCase({"Group boxes and grids", "grid corners", "CExtGridBaseWnd::PaintOuterAreas",
           {"by items", "by pixels, scrolled", "header style asked", "painter background"},
           CSize(4 * 28 + 3 * 8, 28), [](const Paint& p) { PaintGridCorners(p); }});
  AddCase({"Group boxes and grids", "grid cells", "CExtGridCell::PaintContent",
           {"check off", "check on", "indeterminate", "radio on", "ellipsis", "ellipsis pressed", "drop-down",
            "drop-down pressed", "up pressed", "sort up", "sort down", "icon, text", "wrapped text"},
           CSize(76, 34), [](const Paint& p) { PaintCellState(p); }});
  AddCase({"Group boxes and grids", "grid focus arrow", "CExtGridCell::LayoutParts", {"focused row"},
           CSize(40, 22), [](const Paint& p) { PaintFocusArrowCell(p); }});
  AddCase({"Group boxes and grids", "grid cell background", "DrawGridBackground",
           {"header row 0", "header row 1", "left header", "last left header", "corner",
            "data, own colour", "data, selected", "data, framed"},
           CSize(50, 20), [](const Paint& p) {
             static SampleGrid grid;
             typedef CExtGridHitTestInfo HT;
             const struct {
               LONG nCol, nRow;
               DWORD dwArea, dwFlags;
             } kCells[] = {
                 {1, 0, HT::OUTER_TOP, 0},
                 {1, 1, HT::OUTER_TOP, 0},
                 {0, 1, HT::OUTER_LEFT, 0},
                 {2, 1, HT::OUTER_LEFT, 0},
                 {-1, -1, HT::OUTER_TOP_LEFT, 0},
                 {1, 1, HT::AREA_INNER, 0},
                 {0, 0, HT::AREA_INNER, HT::BG_SELECTED_GAP_RIGHT | HT::BG_SELECTED_GAP_BOTTOM},
                 {0, 0, HT::AREA_INNER, HT::BG_FRAMED},
             };
             const auto& cell = kCells[p.nState];
             p.pm.DrawGridBackground(p.dc, p.rc, cell.nCol, cell.nRow, 0, 0, cell.dwArea,
                                     cell.dwFlags, &grid);
           }});
  AddCase({"Group boxes and grids", "report header on the grid", "DrawReportColumnHeader",
           {"plain", "framed"}, CSize(80, 22), [](const Paint& p) {
             static CExtReportGridWnd grid;
             grid.m_dwHeaderStyle = p.nState == 1 ? DWORD(CExtReportGridWnd::HEADER_STYLE_FRAMED) : 0u;
             p.pm.DrawReportColumnHeader(p.dc, p.rc, &grid);
             grid.m_dwHeaderStyle = 0;
           }});
  AddCase({"Group boxes and grids", "report group-by area", "DrawReportGroupArea",
           {"prompt", "empty"}, CSize(200, 30), [](const Paint& p) {
             // A look without a band of its own shows the band the group-by
             // box paints itself.
             if (!p.pm.DrawReportGroupArea(
                     p.dc, p.rc, NULL,
                     p.nState == 0 ? LPARAM(_T("Drag a column header here to group by it")) : 0))
               painter_cases::PrintReportGroupBand(p, p.nState == 0);
           }});
}
