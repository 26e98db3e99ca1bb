// The tree grid's outline (expand buttons as boxes and as two icons, nodes
// collapsed and expanded over three levels, the focused node) and the report
// grid's column headers over a few records, each printed from a grid of its
// own in a hidden window.

#include "tools/painter_cases/PainterCases.h"

#include "classlib/CWnd.h"
#include "uilib/gridcells/CExtGridCellStringDM.h"
#include "uilib/treegrid/CExtReportGridColumn.h"
#include "uilib/treegrid/CExtReportGridItem.h"
#include "uilib/treegrid/CExtTreeGridWnd.h"

namespace {

using painter_cases::AddCase;
using painter_cases::Paint;
typedef CExtGridBaseWnd G;
typedef CExtScrollItemWnd SIW;
typedef CExtTreeGridCellNode Node;

// A 16 x 16 bitmap with a filled triangle pointing right (collapsed) or
// down (expanded) on magenta, the transparent colour.
HBITMAP MakeTriangle(bool bDown) {
  void* pBits = NULL;
  HBITMAP hBmp = painter_cases::CreateDib32(16, 16, &pBits);
  if (hBmp == NULL) return NULL;
  CDC dc;
  dc.CreateCompatibleDC(NULL);
  HGDIOBJ hOld = ::SelectObject(dc.GetSafeHdc(), hBmp);
  dc.FillSolidRect(0, 0, 16, 16, RGB(255, 0, 255));
  const POINT right[3] = {{5, 3}, {11, 8}, {5, 13}};
  const POINT down[3] = {{3, 5}, {13, 5}, {8, 11}};
  HBRUSH hBrush = ::CreateSolidBrush(RGB(40, 90, 160));
  HGDIOBJ hOldBrush = ::SelectObject(dc.GetSafeHdc(), hBrush);
  HGDIOBJ hOldPen = ::SelectObject(dc.GetSafeHdc(), ::GetStockObject(NULL_PEN));
  ::Polygon(dc.GetSafeHdc(), bDown ? down : right, 3);
  ::SelectObject(dc.GetSafeHdc(), hOldPen);
  ::SelectObject(dc.GetSafeHdc(), hOldBrush);
  ::DeleteObject(hBrush);
  ::SelectObject(dc.GetSafeHdc(), hOld);
  return hBmp;
}

// Prints a grid's client into the case's rectangle.
void PrintGrid(const Paint& p, CWnd& grid) {
  painter_cases::Surface surface(p.rc.Width(), p.rc.Height());
  if (!surface.IsValid()) return;
  surface.dc().FillSolidRect(0, 0, p.rc.Width(), p.rc.Height(), RGB(255, 0, 255));
  grid.SendMessage(WM_PRINTCLIENT, WPARAM(surface.dc().GetSafeHdc()), PRF_CLIENT);
  ::BitBlt(p.dc.GetSafeHdc(), p.rc.left, p.rc.top, p.rc.Width(), p.rc.Height(), surface.dc().GetSafeHdc(), 0, 0,
           SRCCOPY);
}

// "Folder 1" (expanded) holding "Folder 1.1" (expanded, holding two
// documents, the second focused) and "Folder 1.2" (collapsed, with a child);
// "Folder 2" collapsed with a child; "Document 3" without children.
struct TreeSample {
  CWnd frame;
  CExtTreeGridWnd grid;
  bool bReady = false;

  TreeSample() {
    if (!frame.CreateEx(0, AfxRegisterWndClass(0, ::LoadCursor(NULL, IDC_ARROW)), "", WS_POPUP, 0, 0, 300, 200,
                        NULL, NULL))
      return;
    grid.ModifyScrollItemWndStyleEx(G::GRID_EX_PAINTER_COLORS, 0, false);
    if (!grid.Create(&frame, CRect(0, 0, 300, 200), 100,
                     SIW::SCROLL_TYPE_ITEM | (SIW::SCROLL_TYPE_ITEM << 2) | G::GRID_FOCUS_CELLS | G::GRID_HORZ_LINES |
                         G::GRID_VERT_LINES | G::GRID_SELECTION_WITHOUT_FOCUS,
                     WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS))
      return;
    grid.SetDefaultColumnWidth(140, false);
    grid.SetDefaultRowHeight(18, false);
    grid.InsertColumns(0, 2, false);
    Node* pTop = grid.InsertNodes(NULL, -1, 3, false);
    if (pTop == NULL) return;
    Node* p2 = pTop->GetNextSibling();
    Node* p3 = p2->GetNextSibling();
    Node* p11 = grid.InsertNodes(pTop, -1, 2, false);
    Node* p12 = p11->GetNextSibling();
    Node* pDoc = grid.InsertNodes(p11, -1, 2, false);
    Node* pDoc2 = pDoc->GetNextSibling();
    Node* pHidden = grid.InsertNodes(p12, -1, 1, false);
    Node* pHidden2 = grid.InsertNodes(p2, -1, 1, false);
    const struct {
      Node* p;
      const char* name;
      const char* size;
    } kTexts[] = {{pTop, "Folder 1", "4 items"},        {p11, "Folder 1.1", "2 items"},
                  {pDoc, "Document 1.1.1", "12 KB"},    {pDoc2, "Document 1.1.2", "3 KB"},
                  {p12, "Folder 1.2", "1 item"},        {pHidden, "Document 1.2.1", "1 KB"},
                  {p2, "Folder 2", "1 item"},           {pHidden2, "Document 2.1", "8 KB"},
                  {p3, "Document 3", "20 KB"}};
    for (const auto& t : kTexts) {
      for (LONG c = 0; c < 2; ++c) {
        CExtGridCell* pCell = grid.GetNodeCell(t.p, c, 0, RUNTIME_CLASS(CExtGridCellStringDM));
        if (pCell != NULL) pCell->SetText(c == 0 ? t.name : t.size);
      }
    }
    grid.ExpandNode(pTop, CExtTreeGridDataProvider::EXPAND_EXPAND, false);
    grid.ExpandNode(p11, CExtTreeGridDataProvider::EXPAND_EXPAND, false);
    grid.FocusNode(pDoc2, 0, false);
    grid.UpdateScrollBars();
    bReady = true;
  }
};

// States: 0 box buttons, 1 the two icons.
void PaintTreeOutline(const Paint& p) {
  if (p.rc.Width() < 1 || p.rc.Height() < 1 || p.rc.Width() > 1000 || p.rc.Height() > 1000) return;
  static TreeSample sample;
  if (!sample.bReady) return;
  CExtTreeGridWnd& grid = sample.grid;
  grid.m_iconExpanded.Empty();
  grid.m_iconCollapsed.Empty();
  if (p.nState == 1) {
    HBITMAP hDown = MakeTriangle(true), hRight = MakeTriangle(false);
    if (hDown != NULL) grid.m_iconExpanded.AssignFromBitmapHandle(hDown, RGB(255, 0, 255));
    if (hRight != NULL) grid.m_iconCollapsed.AssignFromBitmapHandle(hRight, RGB(255, 0, 255));
    if (hDown != NULL) ::DeleteObject(hDown);
    if (hRight != NULL) ::DeleteObject(hRight);
  }
  grid.SetWindowPos(NULL, 0, 0, p.rc.Width(), p.rc.Height(), SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
  grid.UpdateScrollBars();
  PrintGrid(p, grid);
}

// A report grid of three columns over four records, sorted by the second.
struct ReportSample {
  CWnd frame;
  CExtReportGridWnd grid;
  bool bReady = false;

  ReportSample() {
    if (!frame.CreateEx(0, AfxRegisterWndClass(0, ::LoadCursor(NULL, IDC_ARROW)), "", WS_POPUP, 0, 0, 300, 200,
                        NULL, NULL))
      return;
    if (!grid.Create(&frame, CRect(0, 0, 300, 200), 100, 0, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS)) return;
    const char* kNames[] = {"Subject", "From", "Size"};
    CExtReportGridColumn* pColumns[3] = {};
    for (int c = 0; c < 3; ++c) {
      pColumns[c] = grid.RegisterColumn(kNames[c], "Mail", true, false);
      if (pColumns[c] == NULL) return;
      pColumns[c]->SetExtent(c == 0 ? 120 : 80);
    }
    CTypedPtrArray<CPtrArray, CExtReportGridItem*> items;
    items.SetSize(4);
    if (!grid.InsertItems(items, false, false)) return;
    const char* kRows[4][3] = {{"Quarterly figures", "Ann", "14 KB"},
                               {"Lunch on Friday", "Bert", "2 KB"},
                               {"Re: the plan", "Carla", "6 KB"},
                               {"Pictures", "Ann", "812 KB"}};
    for (int r = 0; r < 4; ++r) {
      for (int c = 0; c < 3; ++c) {
        CExtGridCell* pCell = grid.GetItemCell(pColumns[c], items[r], RUNTIME_CLASS(CExtGridCellStringDM));
        if (pCell != NULL) pCell->SetText(kRows[r][c]);
      }
    }
    CExtReportGridSortOrder order;
    order.InsertAt(pColumns[1], 0, true);
    if (!grid.SetReportSortOrder(order, false, false)) return;
    grid.UpdateScrollBars();
    bReady = true;
  }
};

void PaintReportHeaders(const Paint& p) {
  if (p.rc.Width() < 1 || p.rc.Height() < 1 || p.rc.Width() > 1000 || p.rc.Height() > 1000) return;
  static ReportSample sample;
  if (!sample.bReady) return;
  sample.grid.SetWindowPos(NULL, 0, 0, p.rc.Width(), p.rc.Height(), SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
  sample.grid.UpdateScrollBars();
  PrintGrid(p, sample.grid);
}

}  // namespace

PAINTER_CASES(TreeGrids) {
  AddCase({"Group boxes and grids", "tree grid outline", "CExtTreeGridWnd::PaintNodeOutline",
           {"box buttons", "two icons"}, CSize(300, 140), [](const Paint& p) { PaintTreeOutline(p); }});
  AddCase({"Group boxes and grids", "report grid headers", "CExtReportGridColumn::PaintBackground",
           {"sorted by From"}, CSize(300, 110), [](const Paint& p) { PaintReportHeaders(p); }});
}
