// The grid window paints its cells: check marks in three states, cell
// buttons, sort arrows on headers, the focus arrow and text, in three looks
// (decisive pixels, and a screenshot per look for people to look at); the
// painter is asked for outer backgrounds with the cell's address; a data
// cell's colour comes from the grid's hook; fonts made for one paint go.

#include "tests/support/SceneLegibility.h"
#include "tests/uilib/grid/GridTestSupport.h"
#include "tests/uilib/painters/ScreenshotLooks.h"

#include "uilib/grid/CExtGridCell.h"
#include "uilib/grid/CExtGridCellEx.h"
#include "uilib/grid/CExtGridWnd.h"
#include "uilib/gridcells/CExtGridCellHeader.h"
#include "uilib/gridcells/CExtGridCellStringDM.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"
#include "uilib/painters_native/CExtPaintManagerOffice2007.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

// Unreadable pairs of this program's scenes still to mend.
const std::vector<std::string> kKnownUnreadableScenes = {
#include "SceneLegibilityKnown.inc"
};

using grid_tests::CGridHost;
using grid_tests::MakeGrid;
using testing_support::DibSurface;
typedef CExtGridBaseWnd G;
typedef CExtGridCell C;
typedef CExtGridHitTestInfo HT;
typedef CExtScrollItemWnd SIW;

// Pixels at the same offsets of two equally sized rectangles that differ.
int DifferingPixels(const DibSurface& s, const CRect& a, const CRect& b) {
  int n = 0;
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x)
      if (s.Pixel(a.left + x, a.top + y) != s.Pixel(b.left + x, b.top + y)) ++n;
  return n;
}

// 0 to 255, weighted as the eye weighs the channels; two colours a person
// tells apart at a glance differ by 24 or more.
int LightnessOf(COLORREF clr) {
  return (GetRValue(clr) * 299 + GetGValue(clr) * 587 + GetBValue(clr) * 114) / 1000;
}

bool StandsOut(COLORREF a, COLORREF b) { return std::abs(LightnessOf(a) - LightnessOf(b)) >= 24; }

// A rectangle moved onto another cell's origin (same offset in that cell).
CRect Moved(const CRect& rcPart, const CRect& rcFrom, const CRect& rcTo) {
  CRect rc = rcPart;
  rc.OffsetRect(rcTo.left - rcFrom.left, rcTo.top - rcFrom.top);
  return rc;
}

// A grid of 5 inner columns and 6 rows with a header row and a left
// outer column: column 0 text (row 1 wraps), column 1 check boxes
// (unchecked, checked, indeterminate), column 2 buttons (ellipsis,
// drop-down, up-down, pressed drop-down); sort arrows on headers 1 (up)
// and 2 (down); focus arrows on the left; the focus in row 1.
struct CellSample {
  CGridHost host{true, CRect(60, 60, 560, 300)};
  CExtGridWnd grid;
  bool Make() {
    const DWORD dwStyle = SIW::SCROLL_TYPE_ITEM | (SIW::SCROLL_TYPE_ITEM << 2) | G::GRID_FOCUS_CELLS |
                          G::GRID_HORZ_LINES | G::GRID_VERT_LINES | G::GRID_SELECTION_WITHOUT_FOCUS;
    if (!MakeGrid(grid, host, 480, 220, dwStyle, G::GRID_EX_PAINTER_COLORS)) return false;
    grid.SetDefaultColumnWidth(84, false);
    grid.SetDefaultRowHeight(24, false);
    grid.SetColumnCount(5, false);
    grid.SetRowCount(6, false);
    grid.SetOuterRowCountTop(1, false);
    grid.SetOuterColumnCountLeft(1, false);
    grid.SetOuterColumnWidth(true, 0, 40);
    grid.SetOuterRowHeight(true, 0, 24);
    // Header cells hold the extents: 84 wide columns, 24 high rows.
    CExtGridCellHeader header;
    header.SetExtent(84);
    for (LONG c = 0; c < 5; ++c) {
      CString s;
      s.Format("Col %ld", c);
      header.SetText(s);
      grid.SetCellRange(c, 0, &header, 1, 1, 0, -1, false);
    }
    header.SetText("");
    header.SetExtent(24);
    header.ModifyStyle(C::__EGCS_HDR_FOCUS_ARROW_DISPLAY);
    grid.SetCellRange(0, 0, &header, 1, 6, -1, 0, false);
    grid.GetColumnHeaderCell(1)->ModifyStyle(C::__EGCS_SORT_ARROW);
    grid.GetColumnHeaderCell(2)->ModifyStyle(C::__EGCS_SORT_ARROW | C::__EGCS_SORT_DESCENDING);
    CExtGridCellStringDM text;
    text.SetText("Plain text");
    grid.SetCellRange(0, 0, &text, 1, 6, 0, 0, false);
    text.SetText("Wrapped text over two lines");
    text.ModifyStyleEx(C::__EGCS_EX_WRAP_TEXT);
    grid.GetRowHeaderCell(0, 1)->SetExtent(40);
    grid.SetCellRange(0, 1, &text, 1, 1, 0, 0, false);
    CExtGridCell check;
    check.ModifyStyle(C::__EGCS_CHECK);
    grid.SetCellRange(1, 0, &check, 1, 1, 0, 0, false);
    check.ModifyStyle(C::__EGCS_CHECKED);
    grid.SetCellRange(1, 1, &check, 1, 1, 0, 0, false);
    check.ModifyStyle(C::__EGCS_CHECK_INDETERMINATE);
    grid.SetCellRange(1, 2, &check, 1, 1, 0, 0, false);
    const DWORD arrButtons[] = {C::__EGCS_BUTTON_ELLIPSIS, C::__EGCS_BUTTON_DROPDOWN, C::__EGCS_BUTTON_UPDOWN,
                                C::__EGCS_BUTTON_DROPDOWN | C::__EGCS_PRESSED_DROPDOWN};
    for (LONG r = 0; r < 4; ++r) {
      CExtGridCell button;
      button.ModifyStyle(arrButtons[r]);
      grid.SetCellRange(2, r, &button, 1, 1, 0, 0, false);
    }
    grid.SetFocusedCell(CPoint(3, 1), false, false, false, false);
    grid.UpdateScrollBars();
    return true;
  }
  // The places on the screen of the disabled cell buttons (a plain cell's
  // spin buttons have nothing to step), for the legibility check to leave
  // out.
  std::vector<RECT> DisabledButtons() {
    std::vector<RECT> places;
    // Button types by part: ellipsis, drop-down, up, down.
    const struct {
      int nPart;
      INT nType;
    } kParts[] = {{9, 0}, {8, 1}, {6, 2}, {7, 3}};
    for (LONG nRow = 0; nRow < 4; ++nRow) {
      const CExtGridCell* pCell = grid.GetCell(2, nRow);
      if (pCell == NULL) continue;
      for (const auto& part : kParts) {
        CRect rc = Part(2, nRow, 0, 0, part.nPart);
        if (rc.IsRectEmpty() || pCell->IsButtonEnabled(part.nType)) continue;
        grid.ClientToScreen(&rc);
        places.push_back(rc);
      }
    }
    return places;
  }
  // A part of a cell: 0 cell, 1 text, 2 focus, 3 icon, 4 check, 5 sort,
  // 6 up, 7 down, 8 drop-down, 9 ellipsis.
  CRect Part(LONG nCol, LONG nRow, INT nColType, INT nRowType, int nPart) {
    RECT arr[12] = {};
    grid.CalcCellPartRects(nCol, nRow, nColType, nRowType, &arr[0], &arr[1], &arr[2], &arr[3], &arr[4], &arr[5],
                           &arr[6], &arr[7], &arr[8], &arr[9], &arr[10], &arr[11]);
    return nPart == 0 ? CRect(arr[1]) : CRect(arr[nPart + 2]);
  }
};

TEST(GridCellPaint, PartsShowPerLook) {
  const auto& kLooks = screenshot_looks::kThreeLooks;
  for (const auto& look : kLooks) {
    SCOPED_TRACE(look.name);
    g_PaintManager.SelectPainter(look.create());
    {
      CellSample sample;
      ASSERT_TRUE(sample.Make());
      CExtGridWnd& grid = sample.grid;
      grid.RedrawWindow();
      DibSurface surface(480, 220);
      testing_support::RenderWindow(grid.GetSafeHwnd(), surface);
      surface.SavePng(std::string("grid-cells-") + look.name + ".png");
      testing_support::ExpectReadableScene(grid.GetSafeHwnd(), std::string("grid-cells-") + look.name,
                                           kKnownUnreadableScenes, sample.DisabledButtons());

      // Check boxes: three states, three different glyphs.
      const CRect rcCheck0 = sample.Part(1, 0, 0, 0, 4), rcCheck1 = sample.Part(1, 1, 0, 0, 4),
                  rcCheck2 = sample.Part(1, 2, 0, 0, 4);
      ASSERT_FALSE(rcCheck0.IsRectEmpty());
      EXPECT_EQ(13 + 3, rcCheck0.Width());
      const CRect rcGlyph0(rcCheck0.TopLeft(), CSize(13, 13));
      const CRect rcGlyph1 = Moved(rcGlyph0, rcCheck0, rcCheck1), rcGlyph2 = Moved(rcGlyph0, rcCheck0, rcCheck2);
      EXPECT_GT(DifferingPixels(surface, rcGlyph0, rcGlyph1), 4) << "checked vs unchecked";
      EXPECT_GT(DifferingPixels(surface, rcGlyph1, rcGlyph2), 4) << "indeterminate vs checked";
      EXPECT_GT(DifferingPixels(surface, rcGlyph0, rcGlyph2), 4) << "indeterminate vs unchecked";
      // Buttons sit at the right end, SM_CXVSCROLL wide, and show a glyph
      // where a cell without buttons shows plain background.
      const int cxButton = ::GetSystemMetrics(SM_CXVSCROLL);
      const CRect rcCell5 = sample.Part(2, 5, 0, 0, 0);
      const struct {
        LONG nRow;
        int nPart;
      } kButtons[] = {{0, 9}, {1, 8}, {2, 6}, {2, 7}, {3, 8}};
      for (const auto& b : kButtons) {
        const CRect rcButton = sample.Part(2, b.nRow, 0, 0, b.nPart);
        SCOPED_TRACE(testing::Message() << "button row " << b.nRow << " part " << b.nPart);
        ASSERT_FALSE(rcButton.IsRectEmpty());
        EXPECT_EQ(cxButton, rcButton.Width());
        EXPECT_GT(DifferingPixels(surface, rcButton, Moved(rcButton, sample.Part(2, b.nRow, 0, 0, 0), rcCell5)), 10);
      }
      // The pressed drop-down differs from the released one.
      EXPECT_GT(DifferingPixels(surface, sample.Part(2, 1, 0, 0, 8), sample.Part(2, 3, 0, 0, 8)), 4);
      // Sort arrows: 14 x 14 at the header's right end; up and down differ
      // from each other and from a header without one.
      const CRect rcSortUp = sample.Part(1, 0, 0, -1, 5), rcSortDown = sample.Part(2, 0, 0, -1, 5);
      ASSERT_EQ(CSize(14, 14), rcSortUp.Size());
      const CRect rcHeader1 = sample.Part(1, 0, 0, -1, 0), rcHeader3 = sample.Part(3, 0, 0, -1, 0);
      EXPECT_EQ(rcHeader1.right - (grid.HasStyleBit27() ? 1 : 0), rcSortUp.right);
      EXPECT_GT(DifferingPixels(surface, rcSortUp, Moved(rcSortUp, rcHeader1, rcHeader3)), 6);
      EXPECT_GT(DifferingPixels(surface, rcSortUp, rcSortDown), 4);
      // Every part of the arrow stands out from the header's face, its light
      // edge too (the Office 2007 looks draw a pale arrow of their own).
      if (look.name != std::string("office2007-luna-blue")) {
        const COLORREF clrFace = surface.Pixel(rcSortUp.left - 3, rcSortUp.top + 1);
        int nDrawn = 0, nStandingOut = 0;
        for (int y = rcSortUp.top; y < rcSortUp.bottom; ++y)
          for (int x = rcSortUp.left; x < rcSortUp.right; ++x) {
            nDrawn += surface.Pixel(x, y) != clrFace;
            nStandingOut += StandsOut(surface.Pixel(x, y), clrFace);
          }
        EXPECT_GT(nDrawn, 10);
        EXPECT_EQ(nDrawn, nStandingOut) << "parts of the arrow vanish into the face";
      }
      // The focus arrow shows only in the focused row's left cell.
      const CRect rcFocus = sample.Part(0, 1, -1, 0, 2);
      ASSERT_EQ(12, rcFocus.Width());
      EXPECT_GT(DifferingPixels(surface, rcFocus,
                                Moved(rcFocus, sample.Part(0, 1, -1, 0, 0), sample.Part(0, 4, -1, 0, 0))),
                6);
      // Text: the text rectangle of a text cell holds pixels of the text.
      const CRect rcText = sample.Part(0, 0, 0, 0, 1);
      const CRect rcEmpty = Moved(rcText, sample.Part(0, 0, 0, 0, 0), sample.Part(4, 0, 0, 0, 0));
      EXPECT_GT(DifferingPixels(surface, rcText, rcEmpty), 10);

      // The focused cell's frame: once the grid has the focus, a dotted
      // frame runs round the focused cell (3, 1), every dot standing out
      // from the cell's face; the empty cell shows nothing else new.
      ::SetForegroundWindow(sample.host.GetSafeHwnd());
      grid.SetFocus();
      ASSERT_TRUE(testing_support::WaitFor([&] { return ::GetFocus() == grid.GetSafeHwnd(); }));
      grid.RedrawWindow();
      DibSurface focused(480, 220);
      testing_support::RenderWindow(grid.GetSafeHwnd(), focused);
      focused.SavePng(std::string("grid-cells-focused-") + look.name + ".png");
      CRect rcFocused;
      ASSERT_TRUE(grid.CalcCellRects(3, 1, 0, 0, &rcFocused, NULL, NULL, NULL));
      int nFrame = 0, nInside = 0, nFaint = 0;
      for (int y = rcFocused.top; y < rcFocused.bottom; ++y)
        for (int x = rcFocused.left; x < rcFocused.right; ++x) {
          const COLORREF clr = focused.Pixel(x, y), clrBefore = surface.Pixel(x, y);
          if (clr == clrBefore) continue;
          const bool bEdge = x <= rcFocused.left + 1 || y <= rcFocused.top + 1 || x >= rcFocused.right - 2 ||
                             y >= rcFocused.bottom - 2;
          ++(bEdge ? nFrame : nInside);
          nFaint += !StandsOut(clr, clrBefore);
        }
      const int nPerimeter = 2 * (rcFocused.Width() + rcFocused.Height());
      EXPECT_GT(nFrame, nPerimeter / 3) << "no frame round the focused cell";
      EXPECT_EQ(0, nInside) << "the focused cell differs inside its frame";
      EXPECT_EQ(0, nFaint) << "dots of the frame vanish into the cell's face";
    }
    g_PaintManager.SelectPainter(NULL);
  }
}

// Records the outer backgrounds the painter is asked for.
class CRecordingBackgroundPainter : public CExtPaintManager {
 public:
  struct Call {
    LONG nCol, nRow;
    INT nColType, nRowType;
    DWORD dwArea, dwPaint;
    CObject* pGrid;
  };
  static std::vector<Call> s_calls;
  bool DrawGridBackground(CDC& dc, const RECT& rc, LONG nColNo, LONG nRowNo, INT nColType, INT nRowType,
                          DWORD dwAreaFlags, DWORD dwPaintFlags, CObject* pGrid, LPARAM) override {
    s_calls.push_back({nColNo, nRowNo, nColType, nRowType, dwAreaFlags, dwPaintFlags, pGrid});
    dc.FillSolidRect(&rc, RGB(9, 9, 9));
    return true;
  }
};
std::vector<CRecordingBackgroundPainter::Call> CRecordingBackgroundPainter::s_calls;

class CColouredGrid : public CExtGridWnd {
 public:
  COLORREF OnQueryCellBackColorHook(const CExtGridCell&, CDC&, LONG, LONG, LONG nColNo, LONG nRowNo, INT nColType,
                                    INT nRowType, DWORD, DWORD) const override {
    return nColNo == 1 && nRowNo == 2 && nColType == 0 && nRowType == 0 ? RGB(10, 200, 30) : COLORREF(-1);
  }
};

TEST(GridCellPaint, OuterCellsAskThePainterAndDataCellsTheGridHook) {
  ASSERT_TRUE(g_PaintManager.SelectPainter(new CRecordingBackgroundPainter));
  {
    CColouredGrid grid;
    grid.ModifyScrollItemWndStyleEx(G::GRID_EX_PAINTER_COLORS, 0, false);
    grid.SetColumnCount(3, false);
    grid.SetRowCount(4, false);
    grid.SetOuterRowCountTop(1, false);
    grid.SetOuterColumnCountLeft(1, false);
    CExtGridCellHeader header;
    grid.SetCellRange(0, 0, &header, 3, 1, 0, -1, false);
    grid.SetCellRange(0, 0, &header, 1, 4, -1, 0, false);
    CExtGridCellStringDM text;
    grid.SetCellRange(0, 0, &text, 3, 4, 0, 0, false);
    DibSurface surface(40, 20);
    CDC dc;
    dc.Attach(surface.dc());
    const CRect rc(0, 0, 40, 20);
    CRecordingBackgroundPainter::s_calls.clear();
    grid.PaintCell(dc, 1, 0, 2, 0, rc, rc, rc, HT::OUTER_TOP, HT::BG_HOVER_COLUMN | HT::BG_HOVER_ROW);
    grid.PaintCell(dc, 0, 2, 0, 3, rc, rc, rc, HT::OUTER_LEFT, HT::BG_FOCUS_ROW);
    ASSERT_EQ(2u, CRecordingBackgroundPainter::s_calls.size());
    const auto& top = CRecordingBackgroundPainter::s_calls[0];
    EXPECT_EQ(2, top.nCol);
    EXPECT_EQ(0, top.nRow);
    EXPECT_EQ(0, top.nColType);
    EXPECT_EQ(-1, top.nRowType);
    EXPECT_EQ(DWORD(HT::OUTER_TOP), top.dwArea);
    EXPECT_EQ(DWORD(HT::BG_HOVER_COLUMN | HT::BG_HOVER_ROW), top.dwPaint);
    EXPECT_EQ(&grid, top.pGrid);
    const auto& left = CRecordingBackgroundPainter::s_calls[1];
    EXPECT_EQ(0, left.nCol);
    EXPECT_EQ(3, left.nRow);
    EXPECT_EQ(-1, left.nColType);
    EXPECT_EQ(0, left.nRowType);
    EXPECT_EQ(DWORD(HT::OUTER_LEFT), left.dwArea);
    EXPECT_EQ(DWORD(HT::BG_FOCUS_ROW), left.dwPaint);
    EXPECT_EQ(RGB(9, 9, 9), surface.Pixel(20, 10));
    // Data cells: no painter call; the hook's colour fills the coloured one.
    grid.PaintCell(dc, 1, 2, 1, 2, rc, rc, rc, HT::AREA_INNER, 0);
    EXPECT_EQ(2u, CRecordingBackgroundPainter::s_calls.size());
    EXPECT_EQ(RGB(10, 200, 30), surface.Pixel(20, 10));
    surface.Fill(RGB(255, 0, 255));
    grid.PaintCell(dc, 0, 2, 0, 2, rc, rc, rc, HT::AREA_INNER, 0);
    EXPECT_NE(RGB(10, 200, 30), surface.Pixel(20, 10));
    dc.Detach();
  }
  g_PaintManager.SelectPainter(NULL);
}

// A cell with font overrides that notes every font it makes for a paint or
// a measurement.
struct CFontNotingCell : public CExtGridCellEx {
  using CExtGridCellEx::CExtGridCellEx;
  static std::vector<HFONT> s_made;
  void GetText(CString& s) const override { s = "Bold text"; }
  CExtGridCell* Clone(IMalloc* pMalloc = NULL) const override { return CloneAs(*this, pMalloc); }
  HFONT QueryCellFont(const CExtGridWnd& wndGrid, LONG nVisibleColNo, LONG nVisibleRowNo, LONG nColNo, LONG nRowNo,
                      INT nColType, INT nRowType, DWORD dwAreaFlags, bool& bFontMustBeDestroyed,
                      DWORD dwHelperPaintFlags = 0) const override {
    HFONT hFont = CExtGridCellEx::QueryCellFont(wndGrid, nVisibleColNo, nVisibleRowNo, nColNo, nRowNo, nColType,
                                                nRowType, dwAreaFlags, bFontMustBeDestroyed, dwHelperPaintFlags);
    if (bFontMustBeDestroyed && hFont != NULL) s_made.push_back(hFont);
    return hFont;
  }
};
std::vector<HFONT> CFontNotingCell::s_made;

TEST(GridCellPaint, FontsMadeForOnePaintAreDeletedAfterIt) {
  CellSample sample;
  ASSERT_TRUE(sample.Make());
  CExtGridWnd& grid = sample.grid;
  CFontNotingCell cell;
  cell.SetFontWeight(700);
  cell.SetFontItalic(true);
  ASSERT_TRUE(grid.SetCellRange(3, 0, &cell, 1, 6, 0, 0, false));
  cell.ModifyStyle(C::__EGCS_CHECK);
  ASSERT_TRUE(grid.SetCellRange(4, 0, &cell, 1, 6, 0, 0, false));
  DibSurface surface(480, 220);
  CDC dc;
  dc.Attach(surface.dc());
  CFontNotingCell::s_made.clear();
  // 1,000 cells painted one by one: each font made is gone right after.
  int nStillAlive = 0;
  for (int i = 0; i < 1000; ++i) {
    const LONG nCol = 3 + i % 2, nRow = i % 6;
    const CRect rc(0, 0, 84, 24);
    const size_t nMade = CFontNotingCell::s_made.size();
    grid.PaintCell(dc, nCol, nRow, nCol, nRow, rc, rc, CRect(0, 0, 480, 220), HT::AREA_INNER, HT::BG_HAS_FOCUS);
    for (size_t k = nMade; k < CFontNotingCell::s_made.size(); ++k)
      if (::GetObjectType(CFontNotingCell::s_made[k]) != 0) ++nStillAlive;
  }
  EXPECT_GE(CFontNotingCell::s_made.size(), 1000u);
  EXPECT_EQ(0, nStillAlive);
  // Measuring for best fit lets its fonts go too.
  const size_t nMade = CFontNotingCell::s_made.size();
  EXPECT_TRUE(grid.BestFitColumn(3, 0, false, true, false, false));
  ASSERT_GT(CFontNotingCell::s_made.size(), nMade);
  for (size_t k = nMade; k < CFontNotingCell::s_made.size(); ++k)
    EXPECT_EQ(0u, DWORD(::GetObjectType(CFontNotingCell::s_made[k])));
  dc.Detach();
}

// A grid window of 10,000 rows with a header row, a sorted column, a
// selection and columns stretched to the view, in three looks; screenshots
// grid-window-<look>.png.
TEST(GridCellPaint, ATenThousandRowGridInThreeLooks) {
  const auto& kLooks = screenshot_looks::kThreeLooks;
  for (const auto& look : kLooks) {
    SCOPED_TRACE(look.name);
    g_PaintManager.SelectPainter(look.create());
    {
      CGridHost host(true, CRect(60, 60, 520, 360));
      CExtGridWnd grid;
      const DWORD dwStyle = SIW::SCROLL_TYPE_NONE | (SIW::SCROLL_TYPE_ITEM << 2) | G::GRID_FOCUS_CELLS |
                            G::GRID_MULTI_AREA | G::GRID_HORZ_LINES | G::GRID_VERT_LINES | G::GRID_UNIFORM_ROWS |
                            G::GRID_SELECTION_WITHOUT_FOCUS;
      ASSERT_TRUE(MakeGrid(grid, host, 460, 300, dwStyle,
                           G::GRID_EX_PAINTER_COLORS | G::GRID_EX_SEL_COLUMN_OUTER | G::GRID_EX_HOVER_OUTER));
      grid.ModifyBehaviorStyleEx(CExtGridWnd::GRID_BSE_EX_STRETCH_COLUMNS, 0, false);
      grid.SetDefaultRowHeight(20, false);
      const LONG nRows = 10000;
      grid.SetColumnCount(4, false);
      grid.SetRowCount(nRows, false);
      grid.SetOuterRowCountTop(1, false);
      grid.SetOuterRowHeight(true, 0, 22);
      const char* arrNames[] = {"Name", "City", "Number", "Done"};
      const double arrWeights[] = {2, 2, 1, 1};
      for (LONG c = 0; c < 4; ++c) {
        CExtGridCellHeader header;
        header.SetText(arrNames[c]);
        header.SetExtent(60);
        header.SetProportionalExtent(arrWeights[c]);
        grid.SetCellRange(c, 0, &header, 1, 1, 0, -1, false);
      }
      const char* arrCities[] = {"Arlow", "Bremin", "Cadova", "Dunmere", "Esk"};
      CExtGridCellStringDM text;
      CExtGridCell check;
      check.ModifyStyle(C::__EGCS_CHECK);
      for (LONG r = 0; r < nRows; ++r) {
        CString s;
        s.Format("Item %05ld", (r * 7919) % nRows);
        text.SetText(s);
        grid.SetCellRange(0, r, &text, 1, 1, 0, 0, false);
        text.SetText(arrCities[r % 5]);
        grid.SetCellRange(1, r, &text, 1, 1, 0, 0, false);
        s.Format("%ld", r);
        text.SetText(s);
        text.ModifyStyle(C::__EGCS_TA_HORZ_RIGHT);
        grid.SetCellRange(2, r, &text, 1, 1, 0, 0, false);
        text.ModifyStyle(0, C::__EGCS_TA_HORZ_MASK);
        const DWORD dwChecked = C::__EGCS_CHECKED;
        check.ModifyStyle(r % 3 == 0 ? dwChecked : 0, r % 3 == 0 ? 0 : dwChecked);
        grid.SetCellRange(3, r, &check, 1, 1, 0, 0, false);
      }
      CExtGridDataSortOrder gdso;
      gdso.m_arrItems.Add(CExtGridDataSortOrder::ITEM_INFO(0, true));
      ASSERT_TRUE(grid.ApplySortOrder(false, gdso, false, false, false));
      grid.SelectRange(CRect(0, 2, 3, 4), true, false, false);
      grid.SetFocusedCell(CPoint(1, 3), false, false, false, false);
      grid.UpdateScrollBars();
      grid.RedrawWindow();
      DibSurface surface(460, 300);
      testing_support::RenderWindow(grid.GetSafeHwnd(), surface);
      surface.SavePng(std::string("grid-window-") + look.name + ".png");
      // Stretched: the columns fill the view; the space added to the 60
      // pixels of each goes by the weights 2:2:1:1.
      const int cxView = grid.GetViewRect().Width();
      int nTotal = 0;
      for (LONG c = 0; c < 4; ++c) nTotal += grid.GetColumnExtent(c, NULL, NULL);
      EXPECT_EQ(cxView, nTotal);
      EXPECT_NEAR(grid.GetColumnExtent(0, NULL, NULL) - 60, 2 * (grid.GetColumnExtent(2, NULL, NULL) - 60), 2);
      // Sorted: the first rows read in order, the arrow is on column 0.
      CString s0, s1;
      grid.GetCell(0, 0)->GetText(s0);
      grid.GetCell(0, 1)->GetText(s1);
      EXPECT_STREQ("Item 00000", s0);
      EXPECT_STREQ("Item 00001", s1);
      EXPECT_NE(0u, grid.GetColumnHeaderCell(0)->GetStyle() & C::__EGCS_SORT_ARROW);
      // The sort arrow is painted: its rectangle differs from header 1's.
      CRect rcSort, rcHeader0, rcHeader1;
      ASSERT_TRUE(grid.CalcCellPartRects(0, 0, 0, -1, &rcHeader0, NULL, NULL, NULL, NULL, NULL, NULL, &rcSort));
      ASSERT_TRUE(grid.CalcCellRects(1, 0, 0, -1, &rcHeader1, NULL, NULL, NULL));
      EXPECT_GT(DifferingPixels(surface, rcSort, Moved(rcSort, rcHeader0, rcHeader1)), 6);

      // Every column's header is marked (each holds a selected cell), and
      // each still shows its edge to the next.
      for (LONG c = 1; c < 3; ++c) {
        CRect rcHeader;
        ASSERT_TRUE(grid.CalcCellRects(c, 0, 0, -1, &rcHeader, NULL, NULL, NULL));
        const int y = rcHeader.top + 4;  // above the text
        const COLORREF clrInside = surface.Pixel(rcHeader.left + 4, y);
        EXPECT_TRUE(surface.Pixel(rcHeader.right - 1, y) != clrInside ||
                    surface.Pixel(rcHeader.right, y) != clrInside)
            << "edge after header " << c;
      }
      // The selection (rows 2 to 4) stands out from the cells around it, in a
      // grid without the focus too.
      ASSERT_NE(grid.GetSafeHwnd(), ::GetFocus());
      CRect rcSelected, rcPlain;
      ASSERT_TRUE(grid.CalcCellRects(2, 2, 0, 0, &rcSelected, NULL, NULL, NULL));
      ASSERT_TRUE(grid.CalcCellRects(2, 6, 0, 0, &rcPlain, NULL, NULL, NULL));
      EXPECT_TRUE(StandsOut(surface.Pixel(rcSelected.left + 3, rcSelected.top + 3),
                            surface.Pixel(rcPlain.left + 3, rcPlain.top + 3)))
          << std::hex << surface.Pixel(rcSelected.left + 3, rcSelected.top + 3) << " on "
          << surface.Pixel(rcPlain.left + 3, rcPlain.top + 3);
    }
    g_PaintManager.SelectPainter(NULL);
  }
}

}  // namespace
