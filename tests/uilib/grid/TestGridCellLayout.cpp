// A cell's layout, colours, measures and hit refinement: where LayoutParts
// puts buttons, icon, check mark and text; which state colour the text
// takes; how an indeterminate cell paints; how a cell measures itself; and
// which part a point in a cell hits.

#include "tests/uilib/grid/GridTestSupport.h"

#include "uilib/grid/CExtGridCell.h"
#include "uilib/grid/CExtGridCellEx.h"
#include "uilib/grid/CExtGridWnd.h"
#include "uilib/gridcells/CExtGridCellStringDM.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"
#include "uilib/painters/CExtPaintManagerRecords.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using testing_support::DibSurface;
typedef CExtGridCell C;
typedef CExtGridHitTestInfo HT;

struct Layout {
  CRect rest, text, focus, icon, check, sort, up, down, drop, ellipsis;
  INT nGlyph = -1;
};

Layout Lay(const CExtGridCell& cell, CExtGridWnd& grid, const CRect& rcCell, CSize sizeIcon, CSize sizeCheck,
           INT nUpDown, INT nDrop, INT nEllipsis, INT nColType = 0, INT nRowType = 0) {
  Layout l;
  l.rest = rcCell;
  DibSurface surface(8, 8);
  CDC dc;
  dc.Attach(surface.dc());
  cell.LayoutParts(cell.GetStyle(), cell.GetStyleEx(), l.rest, l.text, l.focus, l.icon, l.check, l.sort, l.up, l.down,
                   l.drop, l.ellipsis, CSize(12, 12), sizeIcon, sizeCheck, CSize(0, 0), nUpDown, nDrop, nEllipsis,
                   l.nGlyph, grid, dc, 0, 0, 0, 0, nColType, nRowType, HT::GetAreaFlags(nColType, nRowType), 0);
  dc.Detach();
  return l;
}

TEST(GridCellLayout, ButtonsIconAndCheckMarkTakeTheirPlaces) {
  CExtGridWnd grid;  // no grid lines
  C plain;
  // 20 wide with an ellipsis and a drop-down of 17: the ellipsis takes 17
  // at the right, the drop-down's left edge is clamped to rest left - 1 and
  // nothing else is laid out.
  Layout l = Lay(plain, grid, CRect(0, 0, 20, 18), CSize(0, 0), CSize(0, 0), 0, 17, 17);
  EXPECT_EQ(CRect(3, 0, 20, 18), l.ellipsis);
  EXPECT_EQ(CRect(-1, 0, 3, 18), l.drop);
  EXPECT_TRUE(l.text.IsRectEmpty());
  EXPECT_TRUE(l.up.IsRectEmpty());
  // The up and down buttons share one column, split in the middle.
  l = Lay(plain, grid, CRect(0, 0, 100, 21), CSize(0, 0), CSize(0, 0), 17, 0, 0);
  EXPECT_EQ(CRect(83, 0, 100, 10), l.up);
  EXPECT_EQ(CRect(83, 10, 100, 21), l.down);
  // Icon 16 and check box 13: one box of 31 (2 pixels right of the rest's
  // left edge), the check mark 18 pixels into it; the text follows.
  l = Lay(plain, grid, CRect(0, 0, 100, 20), CSize(16, 16), CSize(13, 13), 0, 0, 0);
  EXPECT_EQ(CRect(2, 2, 18, 18), l.icon);
  EXPECT_EQ(CRect(20, 2, 33, 18), l.check);
  EXPECT_EQ(2 + 18, l.check.left);
  // Content margins 1/1/1/1 (the cell has no icon of its own), text 2/0/2/0.
  EXPECT_EQ(CRect(33 + 1 + 2, 1, 100 - 1 - 2, 19), l.text);
  // A check box alone: a box of 16 with the glyph at its left.
  l = Lay(plain, grid, CRect(0, 0, 100, 20), CSize(0, 0), CSize(13, 13), 0, 0, 0);
  EXPECT_EQ(16, l.check.Width());
  EXPECT_EQ(2, l.check.left);
  EXPECT_TRUE(l.icon.IsRectEmpty());
  // Grid lines take one pixel off the right and the bottom first.
  CExtGridWnd lined;
  lined.ModifyScrollItemWndStyle(CExtGridBaseWnd::GRID_HORZ_LINES | CExtGridBaseWnd::GRID_VERT_LINES, 0, false);
  l = Lay(plain, lined, CRect(0, 0, 20, 18), CSize(0, 0), CSize(0, 0), 0, 17, 17);
  EXPECT_EQ(CRect(2, 0, 19, 17), l.ellipsis);
}

TEST(GridCellLayout, CentredIconPlacementDependsOnText) {
  CExtGridWnd grid;
  CExtGridCellStringDM cell;
  cell.ModifyStyle(C::__EGCS_ICA_HORZ_CENTER);
  Layout l = Lay(cell, grid, CRect(0, 0, 100, 20), CSize(16, 16), CSize(0, 0), 0, 0, 0);
  EXPECT_EQ(CRect(43, 2, 59, 18), l.icon);  // rest 2..100 centred: 2 + (98 - 16) / 2
  cell.SetText("text");
  l = Lay(cell, grid, CRect(0, 0, 100, 20), CSize(16, 16), CSize(0, 0), 0, 0, 0);
  EXPECT_EQ(CRect(2, 2, 18, 18), l.icon);
  // At the right end with 0x200; placed at the bottom with 0x2000.
  cell.ModifyStyle(C::__EGCS_ICA_HORZ_RIGHT | C::__EGCS_ICA_VERT_BOTTOM, C::__EGCS_ICA_HORZ_MASK);
  l = Lay(cell, grid, CRect(0, 0, 100, 30), CSize(16, 16), CSize(0, 0), 0, 0, 0);
  EXPECT_EQ(CRect(84, 14, 100, 30), l.icon);
}

TEST(GridCellLayout, TheFocusArrowShowsOnTheFocusedSeries) {
  CExtGridWnd grid;
  grid.SetColumnCount(3, false);
  grid.SetRowCount(3, false);
  grid.SetFocusedCell(CPoint(1, 2), false, false, false, false);
  C cell;
  cell.ModifyStyle(C::__EGCS_HDR_FOCUS_ARROW_DISPLAY);
  // Left outer columns take the arrow at the right end; it points inwards.
  const struct {
    INT nColType, nRowType;
    LONG nIndex;  // the row (outer column) or column (outer row) of the cell
    INT nGlyph;
    bool bAtRight;
  } kCases[] = {{-1, 0, 2, 5, true}, {1, 0, 2, 4, false}, {0, -1, 1, 3, false}, {0, 1, 1, 2, false},
                {-1, 0, 0, -1, false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.nColType << "," << c.nRowType << " index " << c.nIndex);
    Layout r;
    r.rest = CRect(0, 0, 40, 20);
    DibSurface surface(8, 8);
    CDC dc;
    dc.Attach(surface.dc());
    const LONG nCol = c.nColType != 0 ? 0 : c.nIndex, nRow = c.nColType != 0 ? c.nIndex : 0;
    cell.LayoutParts(cell.GetStyle(), 0, r.rest, r.text, r.focus, r.icon, r.check, r.sort, r.up, r.down, r.drop,
                     r.ellipsis, CSize(12, 12), CSize(0, 0), CSize(0, 0), CSize(0, 0), 0, 0, 0, r.nGlyph, grid, dc, 0,
                     0, nCol, nRow, c.nColType, c.nRowType, HT::GetAreaFlags(c.nColType, c.nRowType), 0);
    dc.Detach();
    EXPECT_EQ(c.nGlyph, r.nGlyph);
    if (c.nGlyph < 0) {
      EXPECT_TRUE(r.focus.IsRectEmpty());
      continue;
    }
    EXPECT_EQ(c.bAtRight ? CRect(28, 0, 40, 20) : CRect(0, 0, 12, 20), r.focus);
  }
}

// Records the glyph states the check mark is drawn with.
class CRecordingCheckPainter : public CExtPaintManager {
 public:
  static std::vector<INT> s_states;
  void DrawCheckBoxGlyph(CDC& dc, CHECK_RADIO_DRAW_INFO& info) override {
    s_states.push_back(info.m_nGlyphState);
    CExtPaintManager::DrawCheckBoxGlyph(dc, info);
  }
};
std::vector<INT> CRecordingCheckPainter::s_states;

TEST(GridCellLayout, HoverColourWinsAndAnIndeterminateCellHidesItsText) {
  grid_tests::CGridHost host(false);
  CExtGridWnd grid;
  ASSERT_TRUE(grid_tests::MakeGrid(grid, host, 200, 100, CExtGridBaseWnd::GRID_FOCUS_CELLS));
  grid.SetColumnCount(2, false);
  grid.SetRowCount(2, false);
  grid.SelectRange(CRect(0, 0, 1, 1), true, false, false);
  CExtGridCellEx cell;
  const COLORREF clrHover = RGB(200, 0, 0), clrSelected = RGB(0, 0, 200);
  cell.SetTextColor(3, clrHover);
  cell.SetTextColor(2, clrSelected);
  DibSurface surface(100, 20);
  CDC dc;
  dc.Attach(surface.dc());
  ASSERT_TRUE(grid.IsCellSelected(0, 0));
  EXPECT_EQ(clrSelected, cell.QueryTextColor(grid, dc, 0, 0, 0, 0, 0, 0, HT::AREA_INNER, 0));
  EXPECT_EQ(clrHover, cell.QueryTextColor(grid, dc, 0, 0, 0, 0, 0, 0, HT::AREA_INNER, HT::BG_HIGHLIGHT_1));
  // One hover bit alone is no hover.
  EXPECT_EQ(clrSelected, cell.QueryTextColor(grid, dc, 0, 0, 0, 0, 0, 0, HT::AREA_INNER, HT::BG_HOVER_ROW));
  // The hovered text is painted in the hover colour.
  struct CTextCell : public CExtGridCellEx {
    void GetText(CString& s) const override { s = "WWWW"; }
  } textCell;
  textCell.SetTextColor(3, clrHover);
  textCell.SetTextColor(2, clrSelected);
  surface.Fill(RGB(255, 255, 255));
  const CRect rc(0, 0, 100, 20);
  textCell.PaintContent(grid, dc, 0, 0, 0, 0, 0, 0, rc, rc, rc, HT::AREA_INNER, HT::BG_HIGHLIGHT_1);
  auto count = [&](COLORREF clr) {
    int n = 0;
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 100; ++x)
        if (surface.Pixel(x, y) == clr) ++n;
    return n;
  };
  EXPECT_GT(count(clrHover), 5);
  EXPECT_EQ(0, count(clrSelected));
  // Extended style 0x8: no text, and a check box drawn indeterminate.
  ASSERT_TRUE(g_PaintManager.SelectPainter(new CRecordingCheckPainter));
  CRecordingCheckPainter::s_states.clear();
  textCell.ModifyStyle(C::__EGCS_CHECK);
  textCell.ModifyStyleEx(C::__EGCS_EX_UNDEFINED_ROLE);
  surface.Fill(RGB(255, 255, 255));
  textCell.PaintContent(grid, dc, 0, 0, 0, 0, 0, 0, rc, rc, rc, HT::AREA_INNER, HT::BG_HIGHLIGHT_1);
  EXPECT_EQ(0, count(clrHover));
  ASSERT_EQ(1u, CRecordingCheckPainter::s_states.size());
  EXPECT_EQ(2, CRecordingCheckPainter::s_states[0]);  // indeterminate
  // Without 0x8 the same check box is drawn unchecked, the text painted.
  textCell.ModifyStyleEx(0, C::__EGCS_EX_UNDEFINED_ROLE);
  textCell.PaintContent(grid, dc, 0, 0, 0, 0, 0, 0, rc, rc, rc, HT::AREA_INNER, HT::BG_HIGHLIGHT_1);
  ASSERT_EQ(2u, CRecordingCheckPainter::s_states.size());
  EXPECT_EQ(0, CRecordingCheckPainter::s_states[1]);
  EXPECT_GT(count(clrHover), 5);
  dc.Detach();
  g_PaintManager.SelectPainter(NULL);
}

TEST(GridCellMeasure, SizesOfContentAndText) {
  DibSurface surface(8, 8);
  CDC dc;
  dc.Attach(surface.dc());
  auto textExtent = [&](LPCSTR s, UINT nFormat) {
    CRect rc(0, 0, 0, 0);
    dc.DrawText(s, -1, &rc, DT_CALCRECT | nFormat);
    return rc.Size();
  };
  const CSize sizeSample = textExtent(C::GetSampleText(), DT_SINGLELINE);
  ASSERT_GT(sizeSample.cy, 0);
  // A check box with a short text, without a grid: 13 + text + 4.
  CExtGridCellStringDM cell;
  cell.SetText("ab");
  cell.ModifyStyle(C::__EGCS_CHECK);
  CSize size(0, 0);
  cell.MeasureContentSize(size, NULL, dc);
  EXPECT_EQ(13 + textExtent("ab", DT_SINGLELINE).cx + 4, size.cx);
  EXPECT_EQ(sizeSample.cy, size.cy);
  // Word wrap without a grid stays on one line.
  CExtGridCellStringDM wrapped;
  wrapped.SetText("one two three four five six seven eight nine ten");
  wrapped.ModifyStyleEx(C::__EGCS_EX_WRAP_TEXT);
  wrapped.MeasureContentSize(size, NULL, dc);
  EXPECT_EQ(sizeSample.cy, size.cy);
  EXPECT_EQ(textExtent("one two three four five six seven eight nine ten", DT_SINGLELINE).cx + 4, size.cx);
  // An empty text still measures a line's height.
  CExtGridWnd grid;
  grid.SetColumnCount(1, false);
  grid.SetRowCount(1, false);
  CExtGridCellStringDM empty;
  const CRect rc(0, 0, 60, 20);
  CFont* pFont = grid.GetDefaultFont();
  HGDIOBJ hOld = ::SelectObject(dc.GetSafeHdc(), pFont->GetSafeHandle());
  const CSize sizeGridSample = textExtent(C::GetSampleText(), DT_SINGLELINE);
  ::SelectObject(dc.GetSafeHdc(), hOld);
  const CSize sizeEmpty = empty.MeasureTextSize(grid, dc, 0, 0, 0, 0, 0, 0, rc, rc, rc, HT::AREA_INNER, 0);
  EXPECT_EQ(0, sizeEmpty.cx);
  EXPECT_EQ(sizeGridSample.cy, sizeEmpty.cy);
  // Sort and focus arrows and buttons add their widths.
  C arrows;
  arrows.ModifyStyle(C::__EGCS_SORT_ARROW | C::__EGCS_HDR_FOCUS_ARROW_RESERVE_SPACE | C::__EGCS_BUTTON_DROPDOWN);
  arrows.MeasureContentSize(size, NULL, dc);
  EXPECT_EQ(14 + 12 + ::GetSystemMetrics(SM_CXVSCROLL) + 4, size.cx);
  dc.Detach();
}

TEST(GridCellMeasure, AHitIsRefinedToThePartUnderThePoint) {
  grid_tests::CGridHost host(false);
  CExtGridWnd grid;
  ASSERT_TRUE(grid_tests::MakeGrid(grid, host, 300, 100, CExtGridBaseWnd::GRID_FOCUS_CELLS));
  grid.SetColumnCount(1, false);
  grid.SetRowCount(1, false);
  // A 16 x 16 icon in the provider.
  DibSurface bits(16, 16);
  bits.Fill(RGB(0, 128, 0));
  HBITMAP hBitmap = ::CreateBitmap(16, 16, 1, 32, bits.bits());
  CExtCmdIcon icon;
  ASSERT_TRUE(icon.AssignFromBitmapHandle(hBitmap, COLORREF(-1), nullptr, false));
  ::DeleteObject(hBitmap);
  ASSERT_EQ(0, grid.GetDataProvider()->InsertIcon(&icon));
  CExtGridCellStringDM cell;
  cell.SetText("text");
  cell.SetIconIndex(0);
  cell.ModifyStyle(C::__EGCS_CHECK | C::__EGCS_BUTTON_DROPDOWN);
  ASSERT_TRUE(grid.SetCellRange(0, 0, &cell, 1, 1, 0, 0, false));
  C* pCell = grid.GetCell(0, 0);
  ASSERT_NE(nullptr, pCell);
  ASSERT_EQ(CSize(16, 16), pCell->GetIconSize());
  const CRect rcCell(10, 10, 210, 30);  // 200 x 20
  const int cxButton = ::GetSystemMetrics(SM_CXVSCROLL);
  const struct {
    int x;
    DWORD dwPart;
    INT nIndex;
  } kPoints[] = {
      {11, 0, -1},                                 // the 2-pixel gap left of the icon
      {13, HT::PART_ICON, -1},                     // icon 12..28
      {28 + 2 + 3, HT::PART_CHECK, -1},            // check 30..43
      {100, HT::PART_TEXT, -1},
      {210 - 1 - 2, HT::PART_BUTTON, 1},           // the drop-down button
      {210 - cxButton - 2, HT::PART_CONTENT, -1},  // between text margin and button
  };
  for (const auto& p : kPoints) {
    SCOPED_TRACE(p.x);
    HT ht(CPoint(p.x, 20));
    ht.m_dwAreaFlags = HT::AREA_INNER | HT::PART_TEXT;  // a stale part bit goes
    ht.m_nColNo = ht.m_nRowNo = 0;
    ht.m_rcCell = ht.m_rcInner = rcCell;
    pCell->RefineHitTest(grid, ht);
    EXPECT_EQ(DWORD(HT::AREA_INNER) | p.dwPart, ht.m_dwAreaFlags);
    EXPECT_EQ(p.nIndex, ht.m_nPartIndex);
    if (p.dwPart != 0) {
      EXPECT_TRUE(ht.m_rcPart.PtInRect(ht.m_ptClient));
    }
  }
}

}  // namespace
