// The report grid's painting on a memory surface: indent columns and the
// outline, group rows (caption, fill, expand button), whole-row selection,
// preview lines and their colours, the empty report's text and the header
// strip's background.
#include <gtest/gtest.h>

#include <cstdlib>

#include <functional>
#include <memory>
#include <string>

#include "classlib/CDC.h"
#include "tests/support/TestSupport.h"
#include "tests/uilib/grid/GridTestSupport.h"
#include "tests/uilib/painters/ScreenshotLooks.h"
#include "tests/uilib/treegrid/TreeScreenshotSupport.h"
#include "uilib/gridcells/CExtGridCellString.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/treegrid/CExtReportGridColumn.h"
#include "uilib/treegrid/CExtReportGridGroupAreaWnd.h"
#include "uilib/treegrid/CExtReportGridItem.h"
#include "uilib/treegrid/CExtReportGridWnd.h"
#include "uilib/treegrid/TreeGridCast.h"

using testing_support::DibSurface;

namespace {

typedef CExtReportGridWnd RG;

// A report whose focus the test decides.
class CPaintGrid : public CExtReportGridWnd {
 public:
  bool m_bFocus = true;
  bool HasFocusWithin() override { return m_bFocus; }
};

using treegrid_tests::LookScope;

const int kColumns = 4;
const char* const kNames[kColumns] = {"Region", "Kind", "Subject", "Size"};
const char* const kRows[][kColumns] = {
    {"North", "Invoice", "March figures", "14 KB"},
    {"South", "Letter", "Lunch", "2 KB"},
    {"North", "Letter", "The plan", "6 KB"},
    {"North", "Invoice", "April figures", "12 KB"},
};
const int kRowCount = int(sizeof(kRows) / sizeof(kRows[0]));

// A report of four 100-pixel columns over four records, grouped by the
// first nGroups columns (which the header then hides), on a hidden host;
// columns are not stretched to the view.
struct PaintedReport {
  std::unique_ptr<grid_tests::CGridHost> host;
  CPaintGrid grid;
  CExtReportGridColumn* columns[kColumns] = {};
  CTypedPtrArray<CPtrArray, CExtReportGridItem*> items;

  bool Make(int nGroups, DWORD dwRemoveStyle, DWORD dwAddStyle, int cx = 500, int cy = 300) {
    host.reset(new grid_tests::CGridHost(false, {0, 0, cx + 20, cy + 20}));
    if (!grid_tests::MakeGrid(grid, *host, cx, cy, 0)) return false;
    grid.ModifyReportStyle(dwAddStyle, dwRemoveStyle, false);
    grid.ModifyBehaviorStyleEx(0, CExtGridWnd::GRID_BSE_EX_STRETCH_COLUMNS, false);
    for (int c = 0; c < kColumns; ++c) {
      columns[c] = grid.RegisterColumn(kNames[c], "Mail", true, false);
      if (columns[c] == NULL) return false;
      columns[c]->SetExtent(100);
    }
    return AddRecords(nGroups);
  }
  bool AddRecords(int nGroups) {
    items.SetSize(kRowCount);
    if (!grid.InsertItems(items, false, false)) return false;
    for (int r = 0; r < kRowCount; ++r)
      for (int c = 0; c < kColumns; ++c)
        grid.GetItemCell(columns[c], items[r], RUNTIME_CLASS(CExtGridCellString))->SetText(kRows[r][c]);
    CExtReportGridSortOrder order;
    for (int c = 0; c < 3; ++c)
      if (!order.InsertAt(columns[c], c, true)) return false;
    if (!order.SetGroupCount(nGroups)) return false;
    if (!grid.SetReportSortOrder(order, false, false)) return false;
    grid.UpdateScrollBars();
    return true;
  }
  // The whole client area painted as the window paints it.
  std::unique_ptr<DibSurface> Paint() {
    CRect rc;
    grid.GetClientRect(&rc);
    std::unique_ptr<DibSurface> surface(new DibSurface(rc.Width(), rc.Height()));
    surface->Fill(RGB(1, 2, 3));
    CDC dc;
    dc.Attach(surface->dc());
    grid.PaintViewBackground(dc, grid.m_bFocus);
    grid.PaintVisibleItems(dc, grid.m_bFocus);
    dc.Detach();
    return surface;
  }
  LONG RowOf(CExtTreeGridCellNode* pNode) { return grid.GetNodeShownRow(pNode); }
  void Rects(LONG nColumn, LONG nRow, CRect& rcCell, CRect& rcInner) {
    grid.CalcCellRects(nColumn, nRow, 0, 0, &rcCell, &rcInner, NULL, NULL);
  }
  // The first group row, and the first record under it (depth first).
  CExtReportGridItem* FirstGroup() { return grid.ItemFromNode(grid.GetRootNode()->GetChildAt(0)); }
  // The right end of the last column, from a record's row.
  LONG ColumnsRight(LONG nRecordRow) {
    CRect rcCell, rcInner;
    Rects(grid.GetColumnCount() - 1, nRecordRow, rcCell, rcInner);
    return rcCell.right;
  }
  CExtReportGridItem* FirstRecord() {
    CExtTreeGridCellNode* p = grid.GetRootNode();
    while (p->GetChildCount() > 0) p = p->GetChildAt(0);
    return grid.ItemFromNode(p);
  }
};

int CountColour(const DibSurface& s, const CRect& rc, COLORREF clr) {
  int n = 0;
  for (int y = std::max(0L, rc.top); y < std::min(LONG(s.height()), rc.bottom); ++y)
    for (int x = std::max(0L, rc.left); x < std::min(LONG(s.width()), rc.right); ++x) n += s.Pixel(x, y) == clr;
  return n;
}

TEST(ReportPaint, OutlineOnlyWithGroupColumnsAndIndentColumnsPerLevel) {
  for (const auto& look : screenshot_looks::kThreeLooks) {
    SCOPED_TRACE(look.name);
    LookScope scope(look);
    for (int nGroups : {0, 1, 2}) {
      SCOPED_TRACE(nGroups);
      PaintedReport report;
      ASSERT_TRUE(report.Make(nGroups, RG::REPORT_STYLE_THEMED_GROUPS, 0));
      CPaintGrid& grid = report.grid;
      EXPECT_EQ(nGroups > 0, grid.IsOutlineColumn(0));
      EXPECT_FALSE(grid.IsOutlineColumn(1));
      // The record's text starts one indent per group level right of its
      // cell; the classic look fills each indent column with the face
      // colour and ends it in a window-coloured line.
      const LONG nRow = report.RowOf(report.FirstRecord());
      CRect rcCell, rcInner;
      report.Rects(0, nRow, rcCell, rcInner);
      const INT nIndent = grid.GetTreeDataProvider()->GetDefaultIndent();
      EXPECT_EQ(rcCell.left + nIndent * nGroups, rcInner.left);
      auto surface = report.Paint();
      const COLORREF clrFace = grid.GetItemColor(COLOR_BTNFACE), clrWindow = grid.GetItemColor(COLOR_WINDOW);
      ASSERT_NE(clrFace, clrWindow);
      const LONG y = rcCell.top + rcCell.Height() / 2;
      for (int k = 0; k < nGroups; ++k) {
        const LONG x0 = rcCell.left + k * nIndent;
        EXPECT_EQ(clrFace, surface->Pixel(x0 + 1, y)) << k;
        EXPECT_EQ(clrFace, surface->Pixel(x0 + nIndent - 2, y)) << k;
        EXPECT_EQ(clrWindow, surface->Pixel(x0 + nIndent - 1, y)) << k;
      }
      if (nGroups == 0) {
        EXPECT_EQ(0, CountColour(*surface, CRect(rcCell.left, rcCell.top + 2, rcCell.left + nIndent, rcCell.bottom - 2),
                                 clrFace));
      }
      grid.DestroyWindow();
    }
  }
}

TEST(ReportPaint, GroupRowCaptionFillAndButton) {
  PaintedReport report;
  ASSERT_TRUE(report.Make(2, RG::REPORT_STYLE_THEMED_GROUPS, 0));
  CPaintGrid& grid = report.grid;
  grid.m_bFocus = false;
  CExtReportGridItem* pGroup = report.FirstGroup();
  ASSERT_NE(nullptr, pGroup);
  // Captions: the group column's name and the first record's text.
  CString str;
  grid.FormatGroupRowText(pGroup, str, 0);
  EXPECT_STREQ("Region : North", str);
  grid.FormatGroupRowText(grid.ItemFromNode(pGroup->GetChildAt(0)), str, 1);
  EXPECT_STREQ("Kind : Invoice", str);
  grid.FormatGroupRowText(pGroup, str, 3);
  EXPECT_STREQ("", str);
  // Collapse the second region so that both button forms show.
  CExtReportGridItem* pSecond = grid.ItemFromNode(grid.GetRootNode()->GetChildAt(1));
  grid.ExpandNode(pSecond, CExtTreeGridDataProvider::EXPAND_COLLAPSE, false);
  auto surface = report.Paint();
  const COLORREF clrFace = grid.GetItemColor(COLOR_BTNFACE), clrText = grid.GetItemColor(COLOR_BTNTEXT);
  const INT nIndent = grid.GetTreeDataProvider()->GetDefaultIndent();
  for (CExtReportGridItem* pItem : {pGroup, pSecond}) {
    const bool bExpanded = pItem == pGroup;
    SCOPED_TRACE(bExpanded ? "expanded" : "collapsed");
    CRect rcCell, rcInner;
    report.Rects(0, report.RowOf(pItem), rcCell, rcInner);
    // One cell across every column; nothing of the other columns.
    ASSERT_EQ(2, grid.GetColumnCount());
    EXPECT_EQ(report.ColumnsRight(report.RowOf(report.FirstRecord())), rcCell.right);
    EXPECT_EQ(2 * 100, rcCell.Width());
    CRect rcOther, rcOtherInner;
    report.Rects(1, report.RowOf(pItem), rcOther, rcOtherInner);
    EXPECT_TRUE(rcOther.IsRectEmpty());
    // Face fill right of the button to the end of the columns, caption text
    // in button-text colour in its first part.
    EXPECT_EQ(clrFace, surface->Pixel(rcCell.right - 5, rcInner.top + 2));
    EXPECT_GT(CountColour(*surface, CRect(rcInner.left + 1, rcInner.top, rcInner.left + 150, rcInner.bottom), clrText),
              20);
    // The button: a 12-pixel box centred in the strip before the content,
    // a horizontal line through the middle, a vertical one when collapsed.
    const CRect rcStrip(rcInner.left - nIndent, rcInner.top, rcInner.left, rcInner.bottom);
    const CPoint c(rcStrip.left + (rcStrip.Width() - 12) / 2 + 6, rcStrip.top + (rcStrip.Height() - 12) / 2 + 6);
    EXPECT_EQ(grid.GetItemColor(COLOR_BTNHIGHLIGHT), surface->Pixel(c.x - 6, c.y - 6));
    EXPECT_EQ(grid.GetItemColor(COLOR_3DDKSHADOW), surface->Pixel(c.x + 5, c.y + 5));
    EXPECT_EQ(clrText, surface->Pixel(c.x - 2, c.y));
    EXPECT_EQ(bExpanded ? clrFace : clrText, surface->Pixel(c.x, c.y - 2));
  }
  // A record row shows no caption of its own: its cells paint their texts.
  CExtReportGridItem* pRecord = report.FirstRecord();
  EXPECT_EQ(0, pRecord->GetChildCount());
  CRect rcCell, rcInner;
  report.Rects(1, report.RowOf(pRecord), rcCell, rcInner);
  EXPECT_FALSE(rcCell.IsRectEmpty());
  grid.DestroyWindow();
}

TEST(ReportPaint, SelectionFillsTheWholeRow) {
  PaintedReport report;
  ASSERT_TRUE(report.Make(1, RG::REPORT_STYLE_THEMED_GROUPS, 0));
  CPaintGrid& grid = report.grid;
  const LONG nRow = report.RowOf(report.FirstRecord());
  ASSERT_TRUE(grid.SelectRange(CRect(1, nRow, 1, nRow), true, false, false));
  const CRect rcSel = grid.GetSelectionArea(true, 0);
  EXPECT_EQ(CRect(0, nRow, grid.GetColumnCount() - 1, nRow), rcSel);
  for (LONG c = 0; c < grid.GetColumnCount(); ++c) EXPECT_TRUE(grid.IsCellSelected(c, nRow)) << c;
  EXPECT_FALSE(grid.IsCellSelected(1, nRow + 1));
  const struct {
    bool bFocus;
    int nColour;
  } kCases[] = {{true, COLOR_HIGHLIGHT}, {false, COLOR_BTNFACE}};
  for (const auto& k : kCases) {
    grid.m_bFocus = k.bFocus;
    auto surface = report.Paint();
    COLORREF clr = grid.GetItemColor(k.nColour);
    // Without the focus on a face nearly the window's white, the grid draws
    // its selection halfway to the shadow, so that it can be told apart.
    const auto lightness = [](COLORREF c) { return (GetRValue(c) * 299 + GetGValue(c) * 587 + GetBValue(c) * 114) / 1000; };
    if (!k.bFocus && std::abs(lightness(clr) - lightness(grid.GetItemColor(COLOR_WINDOW))) < 24) {
      const COLORREF s = grid.GetItemColor(COLOR_3DSHADOW);
      clr = RGB((GetRValue(clr) + GetRValue(s)) / 2, (GetGValue(clr) + GetGValue(s)) / 2,
                (GetBValue(clr) + GetBValue(s)) / 2);
    }
    for (LONG c = 0; c < grid.GetColumnCount(); ++c) {
      CRect rcCell, rcInner;
      report.Rects(c, nRow, rcCell, rcInner);
      EXPECT_EQ(clr, surface->Pixel(rcInner.right - 6, rcInner.top + rcInner.Height() / 2)) << k.bFocus << c;
    }
    // The next row is not selected.
    CRect rcCell, rcInner;
    report.Rects(1, nRow + 1, rcCell, rcInner);
    EXPECT_NE(clr, surface->Pixel(rcInner.right - 6, rcInner.top + rcInner.Height() / 2)) << k.bFocus;
  }
  grid.DestroyWindow();
}

TEST(ReportPaint, SelectedGroupRowFillsToTheColumnsEndBesideAVerticalBar) {
  for (bool bThemed : {false, true}) {
    SCOPED_TRACE(bThemed ? "themed" : "classic");
    const DWORD dwThemed = RG::REPORT_STYLE_THEMED_GROUPS;
    PaintedReport report;
    // Too low for its rows: the vertical bar takes its strip of the client.
    ASSERT_TRUE(report.Make(2, bThemed ? 0 : dwThemed, bThemed ? dwThemed : 0, 360, 120));
    CPaintGrid& grid = report.grid;
    grid.ModifyBehaviorStyleEx(CExtGridWnd::GRID_BSE_EX_STRETCH_COLUMNS, 0, false);
    grid.UpdateScrollBars();
    CRect rcClient;
    grid.GetClientRect(&rcClient);
    const CRect rcView = grid.GetViewRect();
    ASSERT_LT(rcView.right, rcClient.right);
    const LONG nColumnsRight = report.ColumnsRight(report.RowOf(report.FirstRecord()));
    EXPECT_EQ(rcView.right, nColumnsRight);
    // A group row of the second level, focused and selected.
    CExtReportGridItem* pInner = grid.ItemFromNode(report.FirstGroup()->GetChildAt(0));
    ASSERT_NE(nullptr, pInner);
    ASSERT_GT(pInner->GetChildCount(), 0);
    const LONG nRow = report.RowOf(pInner);
    grid.SetFocusedCell(CPoint(0, nRow), false, false, false, false);
    ASSERT_TRUE(grid.SelectRange(CRect(0, nRow, 0, nRow), true, false, false));
    CRect rcCell, rcInner;
    report.Rects(0, nRow, rcCell, rcInner);
    EXPECT_EQ(nColumnsRight, rcCell.right);
    auto surface = report.Paint();
    const COLORREF clrFill = grid.GetItemColor(COLOR_HIGHLIGHT);
    const LONG y = rcInner.CenterPoint().y;
    EXPECT_EQ(clrFill, surface->Pixel(rcInner.left + rcInner.Width() / 2, y));
    EXPECT_EQ(clrFill, surface->Pixel(nColumnsRight - 2, y));
    grid.DestroyWindow();
  }
}

TEST(ReportPaint, PreviewLineHeightAndColours) {
  PaintedReport report;
  ASSERT_TRUE(report.Make(0, RG::REPORT_STYLE_THEMED_GROUPS, RG::REPORT_STYLE_ITEM_PREVIEW));
  CPaintGrid& grid = report.grid;
  CExtReportGridItem* pWith = report.items[0];
  CExtReportGridItem* pWithout = report.items[1];
  CExtGridCell* pPreview = pWith->GetItemCellEx(RUNTIME_CLASS(CExtGridCellString));
  ASSERT_NE(nullptr, pPreview);
  pPreview->SetText("Preview line of the first record");
  const LONG nRow = report.RowOf(pWith), nPlainRow = report.RowOf(pWithout);
  int nBefore = -1, nAfter = -1;
  const int nHeight = grid.GetRowExtent(nRow, &nBefore, &nAfter);
  EXPECT_EQ(0, nBefore);
  EXPECT_EQ(pPreview->MeasureContentInGrid(&grid).cy + 4, nAfter);
  EXPECT_GT(pPreview->MeasureContentInGrid(&grid).cy, 4);
  EXPECT_EQ(nHeight, grid.GetRowExtent(nPlainRow, NULL, NULL) + nAfter);
  EXPECT_EQ(0, grid.QueryItemExtraSpace(pWithout, false));
  // Without the preview style the extra cell adds nothing.
  grid.ModifyReportStyle(0, RG::REPORT_STYLE_ITEM_PREVIEW, false);
  EXPECT_EQ(0, grid.QueryItemExtraSpace(pWith, false));
  grid.ModifyReportStyle(RG::REPORT_STYLE_ITEM_PREVIEW, 0, false);

  const COLORREF clrBlue = RGB(0, 0, 255);
  const COLORREF clrHighlightText = grid.GetItemColor(COLOR_HIGHLIGHTTEXT);
  const COLORREF clrButtonText = grid.GetItemColor(COLOR_BTNTEXT);
  const struct {
    const char* name;
    bool bFocus, bSelected;
    COLORREF clrText;
  } kCases[] = {{"focused", true, false, clrBlue},
                {"selected", true, true, clrHighlightText},
                {"unfocused", false, false, clrButtonText}};
  for (const auto& k : kCases) {
    SCOPED_TRACE(k.name);
    grid.m_bFocus = k.bFocus;
    grid.ClearSelection(false, false);
    if (k.bSelected) {
      ASSERT_TRUE(grid.SelectRange(CRect(0, nRow, 0, nRow), true, false, false));
    }
    EXPECT_EQ(k.clrText, grid.QueryItemPreviewTextColor(pWith, pPreview));
    auto surface = report.Paint();
    CRect rcCell, rcInner;
    report.Rects(0, nRow, rcCell, rcInner);
    // The preview is the part of the row below its cells, across the row.
    const CRect rcPreview(rcCell.left, rcInner.bottom, report.ColumnsRight(nRow), rcCell.bottom);
    ASSERT_EQ(nAfter, rcPreview.Height());
    const int nText = CountColour(*surface, rcPreview, k.clrText);
    EXPECT_GT(nText, 20);
    const COLORREF clrBack = surface->Pixel(rcPreview.right - 4, rcPreview.top + 1);
    for (COLORREF clrOther : {clrBlue, clrHighlightText, clrButtonText})
      if (clrOther != k.clrText && clrOther != clrBack) {
        EXPECT_GT(nText, CountColour(*surface, rcPreview, clrOther));
      }
    if (k.bSelected) {
      EXPECT_EQ(grid.GetItemColor(COLOR_HIGHLIGHT), surface->Pixel(rcPreview.right - 4, rcPreview.bottom - 2));
    }
  }
  grid.DestroyWindow();
}

TEST(ReportPaint, EmptyReportTextCentredAndNothingInATinyView) {
  const struct {
    int cx;
    bool bText;
  } kCases[] = {{400, true}, {9, false}};
  for (const auto& k : kCases) {
    SCOPED_TRACE(k.cx);
    PaintedReport report;
    report.host.reset(new grid_tests::CGridHost(false, {0, 0, 440, 340}));
    CPaintGrid& grid = report.grid;
    ASSERT_TRUE(grid_tests::MakeGrid(grid, *report.host, k.cx, 300, 0));
    ASSERT_NE(nullptr, grid.RegisterColumn("Subject", NULL, true, false));
    grid.UpdateScrollBars();
    ASSERT_EQ(0, grid.GetRowCount());
    auto surface = report.Paint();
    const CRect rcView = grid.GetViewRect();
    const COLORREF clrText = grid.GetItemColor(COLOR_BTNTEXT);
    CRect rcInk(INT_MAX, INT_MAX, INT_MIN, INT_MIN);
    int nInk = 0;
    for (int y = rcView.top; y < rcView.bottom; ++y)
      for (int x = rcView.left; x < rcView.right; ++x)
        if (surface->Pixel(x, y) == clrText) {
          ++nInk;
          rcInk.left = std::min(rcInk.left, LONG(x));
          rcInk.right = std::max(rcInk.right, LONG(x + 1));
          rcInk.top = std::min(rcInk.top, LONG(y));
          rcInk.bottom = std::max(rcInk.bottom, LONG(y + 1));
        }
    if (!k.bText) {
      EXPECT_EQ(0, nInk);
    } else {
      ASSERT_GT(nInk, 50);
      // Centred (the platform's word-breaking centring may be off by a few
      // pixels), not left-aligned.
      EXPECT_NEAR(rcView.CenterPoint().x, rcInk.CenterPoint().x, 12);
      EXPECT_NEAR(rcInk.left - rcView.left, rcView.right - rcInk.right, 24);
      EXPECT_GE(rcInk.top, rcView.top + 5);
      CString strText;
      grid.GetNoItemsText(strText);
      EXPECT_STREQ("There are no items to show in this view.", strText);
    }
    grid.DestroyWindow();
  }
}

TEST(ReportPaint, GroupByBoxPrintsItsItems) {
  for (int nGroups : {0, 2}) {
    SCOPED_TRACE(nGroups);
    PaintedReport report;
    ASSERT_TRUE(report.Make(nGroups, 0, 0));
    CPaintGrid& grid = report.grid;
    grid.ShowGroupArea(true);
    CExtReportGridGroupAreaWnd* pArea = TREEGRID_DOWNCAST(CExtReportGridGroupAreaWnd, grid.GetGroupArea());
    ASSERT_NE(nullptr, pArea);
    CRect rcClient;
    pArea->GetClientRect(&rcClient);
    ASSERT_FALSE(rcClient.IsRectEmpty());
    DibSurface surface(rcClient.Width(), rcClient.Height());
    const COLORREF clrUnpainted = RGB(1, 2, 3);
    surface.Fill(clrUnpainted);
    pArea->SendMessage(WM_PRINTCLIENT, WPARAM(surface.dc()), PRF_CLIENT);
    EXPECT_EQ(0, CountColour(surface, rcClient, clrUnpainted));
    // Each group column's picture stands in its cascade place: the band's
    // own colour does not fill it.
    const COLORREF clrBand = surface.Pixel(rcClient.right - 2, rcClient.bottom - 2);
    for (int i = 0; i < nGroups; ++i) {
      CRect rcItem;
      ASSERT_TRUE(pArea->GetItemRect(i, rcItem));
      const CRect rcInside(rcItem.left + 2, rcItem.top + 2, rcItem.right - 2, rcItem.bottom - 2);
      EXPECT_LT(CountColour(surface, rcInside, clrBand), rcInside.Width() * rcInside.Height() / 2) << i;
    }
    grid.DestroyWindow();
  }
}

// A painter whose report header background paints a marker colour, or
// declines, as told.
class CHeaderPainter : public CExtPaintManager {
 public:
  static bool s_bDraws;
  bool DrawReportColumnHeader(CDC& dc, const RECT& rc, CObject*, LPARAM) override {
    if (s_bDraws) dc.FillSolidRect(&rc, RGB(10, 200, 30));
    return s_bDraws;
  }
};
bool CHeaderPainter::s_bDraws = false;

TEST(ReportPaint, HeaderStripPainterOrTheBuiltInImage) {
  ASSERT_TRUE(g_PaintManager.SelectPainter(new CHeaderPainter));
  PaintedReport report;
  ASSERT_TRUE(report.Make(0, 0, RG::REPORT_STYLE_THEMED_GROUPS));
  CPaintGrid& grid = report.grid;
  RGBQUAD q = {};
  const CSize sizeImage = RG::g_bmpHeaderImage.GetSize();
  ASSERT_TRUE(RG::g_bmpHeaderImage.GetPixelColor(0, 2, q));
  const COLORREF clrImageTop = RGB(q.rgbRed, q.rgbGreen, q.rgbBlue);
  ASSERT_TRUE(RG::g_bmpHeaderImage.GetPixelColor(0, sizeImage.cy - 1, q));
  const COLORREF clrImageBottom = RGB(q.rgbRed, q.rgbGreen, q.rgbBlue);
  const COLORREF clrMarker = RGB(10, 200, 30);
  const struct {
    bool bPainterColors, bPainterDraws, bThemed;
    const char* expect;  // "marker", "image" or "plain"
  } kCases[] = {{true, true, true, "marker"},
                {true, false, true, "image"},
                {false, true, true, "image"},
                {false, false, false, "plain"}};
  for (const auto& k : kCases) {
    SCOPED_TRACE(std::string(k.expect) + (k.bPainterColors ? " painter colours" : "") +
                 (k.bPainterDraws ? " painter draws" : ""));
    const DWORD dwPainterColors = CExtGridBaseWnd::GRID_EX_PAINTER_COLORS;
    grid.ModifyScrollItemWndStyleEx(k.bPainterColors ? dwPainterColors : 0, k.bPainterColors ? 0 : dwPainterColors,
                                    false);
    grid.ModifyReportStyle(k.bThemed ? DWORD(RG::REPORT_STYLE_THEMED_GROUPS) : DWORD(0),
                           k.bThemed ? DWORD(0) : DWORD(RG::REPORT_STYLE_THEMED_GROUPS), false);
    CHeaderPainter::s_bDraws = k.bPainterDraws;
    auto surface = report.Paint();
    // The strip right of the last column shows the strip's background.
    CRect rcLast, rcLastInner;
    grid.CalcCellRects(grid.GetColumnCount() - 1, 0, 0, -1, &rcLast, &rcLastInner, NULL, NULL);
    ASSERT_LT(rcLast.right + 10, surface->width());
    const LONG x = rcLast.right + 8;
    const COLORREF clrTop = surface->Pixel(x, rcLast.top + 2), clrBottom = surface->Pixel(x, rcLast.bottom - 1);
    const std::string expect = k.expect;
    if (expect == "marker") {
      EXPECT_EQ(clrMarker, clrTop);
      EXPECT_EQ(clrMarker, clrBottom);
    } else if (expect == "image") {
      EXPECT_EQ(clrImageTop, clrTop);
      EXPECT_EQ(clrImageBottom, clrBottom);
    } else {
      EXPECT_NE(clrImageBottom, clrBottom);
      EXPECT_NE(clrMarker, clrTop);
    }
  }
  grid.DestroyWindow();
  g_PaintManager.SelectPainter(NULL);
}

}  // namespace
