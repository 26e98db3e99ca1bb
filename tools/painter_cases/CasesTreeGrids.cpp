// The tree grid's outline (expand buttons as boxes and as two icons, nodes
// collapsed and expanded over three levels, the focused node) and the report
// grid: its column headers over a few records, its group-by box, group rows,
// preview lines and selected rows, and its field chooser list, each printed
// from a grid of its own in a hidden window.

#include "tools/painter_cases/PainterCases.h"

#include <algorithm>

#include "classlib/CWnd.h"
#include "uilib/gridcells/CExtGridCellStringDM.h"
#include "uilib/dialogs/CExtContentExpandWnd.h"
#include "uilib/treegrid/CExtReportGridColumn.h"
#include "uilib/treegrid/CExtReportGridColumnChooserWnd.h"
#include "uilib/treegrid/CExtReportGridGroupAreaWnd.h"
#include "uilib/treegrid/CExtReportGridItem.h"
#include "uilib/treegrid/CExtTreeGridWnd.h"
#include "uilib/treegrid/TreeGridCast.h"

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
  if (!sample.bReady) return p.CouldNotMake("the tree grid");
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
  if (!sample.bReady) return p.CouldNotMake("the report grid");
  sample.grid.SetWindowPos(NULL, 0, 0, p.rc.Width(), p.rc.Height(), SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
  sample.grid.UpdateScrollBars();
  PrintGrid(p, sample.grid);
}

// A report of "Mail" in painter colours: Region, Kind, Subject and Size
// shown over five records (two with preview text), Sender and Received
// hidden; the focus answer is the case's.
class CGalleryReport : public CExtReportGridWnd {
 public:
  bool m_bFocus = true;
  bool m_bNoEmptyText = false;
  bool HasFocusWithin() override { return m_bFocus; }
  void GetGroupAreaEmptyText(CString& strText) override {
    if (m_bNoEmptyText) {
      strText.Empty();
      return;
    }
    CExtReportGridWnd::GetGroupAreaEmptyText(strText);
  }
};

struct ReportViewsSample {
  CWnd frame;
  CGalleryReport grid;
  CExtReportGridColumn* pColumns[6] = {};
  CTypedPtrArray<CPtrArray, CExtReportGridItem*> items;
  bool bReady = false;

  ReportViewsSample() {
    if (!frame.CreateEx(WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, AfxRegisterWndClass(0, ::LoadCursor(NULL, IDC_ARROW)),
                        "", WS_POPUP, 0, 0, 420, 300, NULL, NULL))
      return;
    grid.ModifyScrollItemWndStyleEx(G::GRID_EX_PAINTER_COLORS, 0, false);
    if (!grid.Create(&frame, CRect(0, 0, 420, 300), 100, 0, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS)) return;
    grid.ModifyReportStyle(CExtReportGridWnd::REPORT_STYLE_ITEM_PREVIEW, 0, false);
    const char* kNames[6] = {"Region", "Kind", "Subject", "Size", "Sender", "Received"};
    for (int c = 0; c < 6; ++c) {
      pColumns[c] = grid.RegisterColumn(kNames[c], "Mail", c < 4, false);
      if (pColumns[c] == NULL) return;
      pColumns[c]->SetExtent(c == 2 ? 130 : 70);
    }
    const char* kRows[5][5] = {{"North", "Invoice", "March figures", "14 KB", "Totals for the first quarter"},
                               {"North", "Letter", "Re: the plan", "6 KB", NULL},
                               {"North", "Invoice", "April figures", "12 KB", NULL},
                               {"South", "Letter", "Lunch on Friday", "2 KB", "Shall we meet at noon?"},
                               {"South", "Invoice", "Tickets", "40 KB", NULL}};
    items.SetSize(5);
    if (!grid.InsertItems(items, false, false)) return;
    for (int r = 0; r < 5; ++r) {
      for (int c = 0; c < 4; ++c) {
        CExtGridCell* pCell = grid.GetItemCell(pColumns[c], items[r], RUNTIME_CLASS(CExtGridCellStringDM));
        if (pCell != NULL) pCell->SetText(kRows[r][c]);
      }
      if (kRows[r][4] != NULL) {
        CExtGridCell* pExtra = items[r]->GetItemCellEx(RUNTIME_CLASS(CExtGridCellStringDM));
        if (pExtra != NULL) pExtra->SetText(kRows[r][4]);
      }
    }
    bReady = Group(1);
  }
  // Groups by the first nGroups columns and sorts by Subject.
  bool Group(int nGroups) {
    CExtReportGridSortOrder order;
    for (int c = 0; c < nGroups; ++c)
      if (!order.InsertAt(pColumns[c], c, true)) return false;
    if (!order.InsertAt(pColumns[2], nGroups, true) || !order.SetGroupCount(nGroups)) return false;
    if (!grid.SetReportSortOrder(order, false, false)) return false;
    grid.ExpandNodeRecursive(grid.GetRootNode(), CExtTreeGridDataProvider::EXPAND_EXPAND, false);
    return true;
  }
  void Fit(const Paint& p) {
    grid.SetWindowPos(NULL, 0, 0, p.rc.Width(), p.rc.Height(), SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
    grid.UpdateScrollBars();
  }
};

ReportViewsSample& ReportViews() {
  static ReportViewsSample sample;
  return sample;
}

bool SensibleCell(const Paint& p) {
  return p.rc.Width() >= 1 && p.rc.Height() >= 1 && p.rc.Width() <= 1000 && p.rc.Height() <= 1000;
}

// States: 0 collapsed groups, 1 expanded groups.
void PaintReportGroupRows(const Paint& p) {
  if (!SensibleCell(p)) return;
  ReportViewsSample& sample = ReportViews();
  if (!sample.bReady) return p.CouldNotMake("the report grid");
  if (!sample.Group(2)) return p.Failed("the report could not be grouped");
  sample.grid.ClearSelection(false, false);
  sample.grid.SetFocusedCell(CPoint(-1, -1), false, false, false, false);
  if (p.nState == 0) {
    // North's groups collapsed, South's open. A collapse focuses and selects
    // its group: the last one shows a selected group row of the second level.
    CExtTreeGridCellNode* pNorth = sample.grid.GetRootNode()->GetChildAt(0);
    for (INT i = 0; pNorth != NULL && i < pNorth->GetChildCount(); ++i)
      sample.grid.ExpandNode(pNorth->GetChildAt(i), CExtTreeGridDataProvider::EXPAND_COLLAPSE, false);
  }
  sample.Fit(p);
  PrintGrid(p, sample.grid);
}

// States: 0 focused grid, 1 unfocused grid; a record with preview text is
// selected.
void PaintReportSelection(const Paint& p) {
  if (!SensibleCell(p)) return;
  ReportViewsSample& sample = ReportViews();
  if (!sample.bReady) return p.CouldNotMake("the report grid");
  if (!sample.Group(1)) return p.Failed("the report could not be grouped");
  CGalleryReport& grid = sample.grid;
  grid.m_bFocus = p.nState == 0;
  const LONG nRow = grid.GetNodeShownRow(sample.items[0]);
  if (nRow >= 0) {
    grid.SetFocusedCell(CPoint(0, nRow), false, false, false, false);
    grid.SelectRange(CRect(0, nRow, 0, nRow), true, false, false);
  }
  sample.Fit(p);
  PrintGrid(p, grid);
  grid.ClearSelection(false, false);
  grid.SetFocusedCell(CPoint(-1, -1), false, false, false, false);
  grid.m_bFocus = true;
}

// Copies the window's picture (WM_PRINT) over the cell at ptAt, only where
// its window region lets it show.
void PrintRegionWindow(const Paint& p, HWND hWnd, CPoint ptAt) {
  CRect rcWnd;
  ::GetWindowRect(hWnd, &rcWnd);
  painter_cases::Surface surface(rcWnd.Width(), rcWnd.Height());
  if (!surface.IsValid()) return;
  ::SendMessage(hWnd, WM_PRINT, WPARAM(surface.dc().GetSafeHdc()), PRF_CLIENT | PRF_NONCLIENT | PRF_ERASEBKGND);
  HRGN hRgn = ::CreateRectRgn(0, 0, 0, 0);
  const bool bRegion = ::GetWindowRgn(hWnd, hRgn) != ERROR;
  const DWORD* pBits = static_cast<const DWORD*>(surface.bits());
  for (int y = 0; y < rcWnd.Height(); ++y) {
    for (int x = 0; x < rcWnd.Width(); ++x) {
      if (bRegion && !::PtInRegion(hRgn, x, y)) continue;
      const DWORD dw = pBits[y * rcWnd.Width() + x];
      p.dc.SetPixelV(p.rc.left + ptAt.x + x, p.rc.top + ptAt.y + y,
                     RGB((dw >> 16) & 0xFF, (dw >> 8) & 0xFF, dw & 0xFF));
    }
  }
  ::DeleteObject(hRgn);
}

// States: 0 the empty text, 1 two group columns, 2 the drop marker before
// the second item.
void PaintReportGroupBox(const Paint& p) {
  if (!SensibleCell(p)) return;
  ReportViewsSample& sample = ReportViews();
  if (!sample.bReady) return p.CouldNotMake("the report grid");
  if (!sample.Group(p.nState == 0 ? 0 : 2)) return p.Failed("the report could not be grouped");
  sample.grid.ShowGroupArea(true);
  CExtReportGridGroupAreaWnd* pArea = TREEGRID_DOWNCAST(CExtReportGridGroupAreaWnd, sample.grid.GetGroupArea());
  if (pArea == NULL || pArea->GetSafeHwnd() == NULL) {
    p.CouldNotMake("the group-by box");
  } else {
    pArea->SetWindowPos(NULL, 0, 0, p.rc.Width(), p.rc.Height(), SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
    PrintGrid(p, *pArea);
    CPoint ptDrop;
    INT nHeight = 0;
    if (p.nState == 2 && pArea->GetDropPosition(1, &ptDrop, &nHeight)) {
      // The marker as a field drag shows it, taken off the screen.
      sample.frame.SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0,
                                SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
      CExtContentExpandWnd wndMarker;
      CExtReportGridWnd::COLUMN_DROP drop;
      drop.m_nKind = CExtReportGridWnd::COLUMN_DROP::DROP_GROUP_AREA;
      drop.m_nIndex = 1;
      drop.m_rcMarker.SetRect(ptDrop.x, ptDrop.y, ptDrop.x, ptDrop.y + nHeight);
      pArea->ClientToScreen(&drop.m_rcMarker);
      if (sample.grid.ShowColumnDropMarker(wndMarker, pArea, drop, NULL)) {
        CRect rcMarker, rcArea;
        wndMarker.GetWindowRect(&rcMarker);
        pArea->GetWindowRect(&rcArea);
        PrintRegionWindow(p, wndMarker.GetSafeHwnd(), CPoint(rcMarker.left - rcArea.left, rcMarker.top - rcArea.top));
        wndMarker.Dismiss();
      } else {
        p.Failed("the drop marker did not show");
      }
      sample.frame.ShowWindow(SW_HIDE);
    }
  }
  sample.grid.ShowGroupArea(false);
}

}  // namespace

namespace painter_cases {

// The group-by box of an ungrouped report as its window paints it, with
// its empty text or without one.
void PrintReportGroupBand(const Paint& p, bool bEmptyText) {
  if (!SensibleCell(p)) return;
  ReportViewsSample& sample = ReportViews();
  if (!sample.bReady) return p.CouldNotMake("the report grid");
  if (!sample.Group(0)) return p.Failed("the report could not be grouped");
  sample.grid.m_bNoEmptyText = !bEmptyText;
  sample.grid.ShowGroupArea(true);
  CWnd* pArea = sample.grid.GetGroupArea();
  if (pArea == NULL || pArea->GetSafeHwnd() == NULL) {
    p.CouldNotMake("the group-by box");
  } else {
    pArea->SetWindowPos(NULL, 0, 0, p.rc.Width(), p.rc.Height(), SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
    PrintGrid(p, *pArea);
  }
  sample.grid.ShowGroupArea(false);
  sample.grid.m_bNoEmptyText = false;
}

}  // namespace painter_cases

namespace {

// States: 0 the hidden fields of "Mail", 1 no fields left.
void PaintReportChooserList(const Paint& p) {
  if (!SensibleCell(p)) return;
  ReportViewsSample& sample = ReportViews();
  if (!sample.bReady) return p.CouldNotMake("the report grid");
  CExtReportGridColumnChooserWnd* pList =
      TREEGRID_DOWNCAST(CExtReportGridColumnChooserWnd, sample.grid.GetColumnChooser());
  if (pList == NULL || pList->GetSafeHwnd() == NULL) return p.CouldNotMake("the field chooser");
  pList->FillFromCategory(p.nState == 0 ? "Mail" : NULL);
  CWnd* pFrame = pList->GetParent();
  if (pFrame != NULL && pFrame->GetSafeHwnd() != sample.grid.GetSafeHwnd()) {
    CRect rcWindow(0, 0, p.rc.Width(), p.rc.Height());
    ::AdjustWindowRectEx(&rcWindow, pFrame->GetStyle(), FALSE, pFrame->GetExStyle());
    pFrame->SetWindowPos(NULL, 0, 0, rcWindow.Width(), rcWindow.Height(),
                         SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
  }
  pList->SetWindowPos(NULL, 0, 0, p.rc.Width(), p.rc.Height(), SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
  pList->UpdateScrollBars();
  PrintGrid(p, *pList);
  // The category box prints itself at the top of the list. A drop-down list
  // draws its text only while it can be seen: the chooser shows (without
  // activation) while the box prints.
  CWnd* pBox = sample.grid.GetCategoryComboBox();
  if (pBox != NULL && pBox->GetSafeHwnd() != NULL) {
    sample.grid.ShowColumnChooser(true);
    CRect rcBox;
    pBox->GetWindowRect(&rcBox);
    pList->ScreenToClient(&rcBox);
    painter_cases::Surface surface(rcBox.Width(), rcBox.Height());
    if (surface.IsValid()) {
      pBox->SendMessage(WM_PRINT, WPARAM(surface.dc().GetSafeHdc()), PRF_CLIENT | PRF_NONCLIENT | PRF_ERASEBKGND);
      ::BitBlt(p.dc.GetSafeHdc(), p.rc.left + rcBox.left, p.rc.top + rcBox.top, rcBox.Width(),
               std::min(LONG(rcBox.Height()), LONG(p.rc.Height()) - rcBox.top), surface.dc().GetSafeHdc(), 0, 0,
               SRCCOPY);
    }
    sample.grid.ShowColumnChooser(false);
  }
}

}  // namespace

PAINTER_CASES(TreeGrids) {
  AddCase({"Group boxes and grids", "tree grid outline", "CExtTreeGridWnd::PaintNodeOutline",
           {"box buttons", "two icons"}, CSize(300, 140), [](const Paint& p) { PaintTreeOutline(p); }});
  AddCase({"Group boxes and grids", "report grid headers", "CExtReportGridColumn::PaintBackground",
           {"sorted by From"}, CSize(300, 110), [](const Paint& p) { PaintReportHeaders(p); }});
  AddCase({"Group boxes and grids", "report group-by box", "CExtReportGridGroupAreaWnd",
           {"empty text", "two group columns", "drop marker"}, CSize(300, 60),
           [](const Paint& p) { PaintReportGroupBox(p); }});
  AddCase({"Group boxes and grids", "report group rows", "CExtReportGridWnd::PaintGroupRow",
           {"collapsed", "expanded"}, CSize(360, 200), [](const Paint& p) { PaintReportGroupRows(p); }});
  AddCase({"Group boxes and grids", "report preview lines, selected row", "CExtReportGridWnd::PaintItemPreview",
           {"focused", "unfocused"}, CSize(360, 170), [](const Paint& p) { PaintReportSelection(p); }});
  AddCase({"Group boxes and grids", "report field chooser", "CExtReportGridColumnChooserWnd",
           {"hidden fields", "no fields"}, CSize(160, 120), [](const Paint& p) { PaintReportChooserList(p); }});
}
