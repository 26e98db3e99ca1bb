// The progress and slider cells: bar geometry, the classic bar and its two-coloured
// text on a memory surface with themed drawing off, the themed chunks
// through the "PROGRESS" class, no editor, comparisons and archives.

#include "tests/uilib/grid/GridLoopTestSupport.h"
#include "tests/uilib/gridcells/CellArchiveCheck.h"
#include "tests/uilib/painters_native/NativeTestSupport.h"
#include "uilib/gridcells/CExtGridCellProgress.h"
#include "uilib/gridcells/CExtGridCellSlider.h"

#include <gtest/gtest.h>

#include <vssym32.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace gridcells_tests;

typedef CExtGridCell C;
typedef CExtGridCellProgress Progress;

namespace {

const COLORREF kBar = RGB(0, 0, 255), kText = RGB(255, 0, 0), kOver = RGB(255, 255, 0), kBack = RGB(255, 255, 255);

// Paints the cell's text area (200 x 20) on a white surface with a shown
// grid as the painting window.
struct CPaintFixture {
  grid_tests::CGridHost host{true};
  CExtGridWnd grid;
  testing_support::DibSurface surface{200, 20};
  CPaintFixture() { grid_tests::MakeGrid(grid, host, 300, 200, 0); }
  void Paint(const Progress& cell) {
    surface.Fill(kBack);
    const CRect rc(0, 0, 200, 20);
    cell.PaintText(rc, grid, *CDC::FromHandle(surface.dc()), 0, 0, 0, 0, 0, 0, rc, rc, rc, 0, 0);
  }
  // Columns of row y whose pixel has the colour.
  std::vector<int> Columns(COLORREF clr, int y = 10) const {
    std::vector<int> v;
    for (int x = 0; x < 200; ++x)
      if (surface.Pixel(x, y) == clr) v.push_back(x);
    return v;
  }
  int CountInRows(COLORREF clr, int xFrom, int xTo) const {
    int n = 0;
    for (int y = 0; y < 20; ++y)
      for (int x = xFrom; x < xTo; ++x) n += surface.Pixel(x, y) == clr;
    return n;
  }
};

// The cell made over as a bar at nPos of 0..100 in plain colours.
void SetBar(Progress& cell, INT nPos, BYTE nOrientation = 0) {
  Progress fresh;
  cell.Assign(fresh);
  cell.m_nPos = nPos;
  cell.m_nOrientationFlags = nOrientation;
  cell.m_clrBar1 = cell.m_clrBar2 = kBar;
  cell.m_clrText = kText;
  cell.m_clrTextOverBar = kOver;
}

}  // namespace

TEST(GridCellsProgress, BarGeometryByOrientation) {
  const CRect rc(0, 0, 200, 40);
  struct Case {
    INT min, max, pos;
    BYTE orientation;
    CRect bar;
  } cases[] = {
      {0, 100, 45, 0, {0, 0, 90, 40}},
      {0, 100, 25, Progress::PROGRESS_REVERSED, {150, 0, 200, 40}},
      {0, 100, 25, Progress::PROGRESS_VERTICAL, {0, 30, 200, 40}},
      {0, 100, 25, Progress::PROGRESS_VERTICAL | Progress::PROGRESS_REVERSED, {0, 0, 200, 10}},
      {50, 50, 70, 0, {0, 0, 0, 40}},
      {100, 0, 75, 0, {0, 0, 50, 40}},
  };
  for (const Case& c : cases) {
    Progress cell;
    cell.m_nMin = c.min;
    cell.m_nMax = c.max;
    cell.m_nPos = c.pos;
    cell.m_nOrientationFlags = c.orientation;
    EXPECT_EQ(c.bar, cell.CalcBarRect(rc)) << c.pos << " " << int(c.orientation);
  }
  Progress empty;
  empty.m_nMin = empty.m_nMax = 5;
  empty.m_nTextMode = Progress::TEXT_PERCENT;
  EXPECT_STREQ("0%", empty.ComposeText(""));
  struct Text {
    INT mode;
    const char* text;
  } texts[] = {{Progress::TEXT_CELL, "job"},          {Progress::TEXT_PERCENT, "45%"},
               {Progress::TEXT_POSITION, "45"},       {Progress::TEXT_CELL_AND_PERCENT, "job 45%"},
               {Progress::TEXT_CELL_AND_POSITION, "job 45"}, {Progress::TEXT_NONE, ""}};
  Progress cell;
  cell.m_nPos = 45;
  for (const Text& t : texts) {
    cell.m_nTextMode = t.mode;
    EXPECT_STREQ(t.text, cell.ComposeText("  job")) << t.mode;
  }
}

TEST(GridCellsProgress, AClassicBarWithItsTextInTwoColours) {
  native_test::ThemingOff off;
  CPaintFixture fx;
  // 45 %: the bar covers the left 90 pixels (a 3-D frame, then the fill);
  // the centred text is in the over-bar colour over the bar, in the text
  // colour beside it.
  Progress cell;
  SetBar(cell, 45);
  cell.m_nTextMode = Progress::TEXT_PERCENT;
  cell.ModifyStyle(C::__EGCS_TA_HORZ_CENTER);
  fx.Paint(cell);
  EXPECT_EQ(kBar, fx.surface.Pixel(45, 3));
  EXPECT_EQ(kBack, fx.surface.Pixel(150, 3));
  EXPECT_EQ(::GetSysColor(COLOR_BTNHIGHLIGHT), fx.surface.Pixel(0, 1));
  EXPECT_EQ(::GetSysColor(COLOR_BTNSHADOW), fx.surface.Pixel(89, 1));
  EXPECT_EQ(0, fx.CountInRows(kOver, 90, 200)) << "over-bar colour beside the bar";
  EXPECT_EQ(0, fx.CountInRows(kText, 0, 90)) << "text colour over the bar";
  EXPECT_GT(fx.CountInRows(kOver, 80, 90), 0);
  EXPECT_GT(fx.CountInRows(kText, 90, 120), 0);

  // Reversed at 25 %: the right quarter.
  SetBar(cell, 25, Progress::PROGRESS_REVERSED);
  cell.m_nTextMode = Progress::TEXT_CELL;
  cell.SetText("quarter done");
  cell.ModifyStyle(C::__EGCS_TA_HORZ_RIGHT);
  fx.Paint(cell);
  EXPECT_EQ(kBar, fx.surface.Pixel(170, 3));
  EXPECT_EQ(kBack, fx.surface.Pixel(100, 3));
  EXPECT_EQ(0, fx.CountInRows(kOver, 0, 150));
  EXPECT_GT(fx.CountInRows(kOver, 150, 200), 0);

  // An empty range: no bar and 0 %.
  SetBar(cell, 70);
  cell.m_nMin = cell.m_nMax = 50;
  cell.m_nTextMode = Progress::TEXT_PERCENT;
  fx.Paint(cell);
  EXPECT_EQ(0, fx.CountInRows(kBar, 0, 200));
  EXPECT_GT(fx.CountInRows(kText, 0, 200), 0);

  // A gradient along the bar: colour 1 at the start, colour 2 at the end.
  SetBar(cell, 100);
  cell.m_clrBar1 = RGB(0, 0, 0);
  cell.m_clrBar2 = RGB(0, 255, 0);
  fx.Paint(cell);
  const COLORREF clrStart = fx.surface.Pixel(2, 10), clrEnd = fx.surface.Pixel(197, 10);
  EXPECT_LT(GetGValue(clrStart), 30);
  EXPECT_GT(GetGValue(clrEnd), 225);

  // A text that does not fit is left out.
  SetBar(cell, 50);
  cell.m_nTextMode = Progress::TEXT_CELL;
  cell.SetText(std::string(200, 'W').c_str());
  fx.Paint(cell);
  EXPECT_EQ(0, fx.CountInRows(kText, 0, 200));
  EXPECT_EQ(0, fx.CountInRows(kOver, 0, 200));
}

TEST(GridCellsProgress, AThemedBarDrawsTheProgressParts) {
  CPaintFixture fx;
  if (!native_test::Themes().IsThemingUsable()) GTEST_SKIP() << "no usable visual style here";
  // The style's chunk sizes decide between chunks and the plain bar.
  CExtThemeApiTable& theme = native_test::Themes();
  int nChunk = 0, nSpace = 0;
  bool bChunks = false;
  if (theme.OpenThemeCached(fx.grid.GetSafeHwnd(), L"PROGRESS") != NULL && theme.m_pfnGetThemeInt != nullptr)
    bChunks = theme.m_pfnGetThemeInt(theme.m_hThemeCached, PP_CHUNK, 0, TMT_PROGRESSCHUNKSIZE, &nChunk) == S_OK &&
              theme.m_pfnGetThemeInt(theme.m_hThemeCached, PP_CHUNK, 0, TMT_PROGRESSSPACESIZE, &nSpace) == S_OK;
  theme.CloseCurrentTheme(false);  // the spy sees the handle opened anew
  native_test::ThemeSpy spy;
  Progress cell;
  cell.m_nPos = 60;
  fx.Paint(cell);
  const std::vector<native_test::Draw> draws = spy.TakeDraws();
  ASSERT_FALSE(draws.empty());
  EXPECT_EQ((native_test::Draw{"PROGRESS", PP_BAR, 0}), draws.front());
  if (!bChunks) {
    // No chunk sizes: the classic bar over the themed background.
    EXPECT_EQ(1u, draws.size());
    EXPECT_EQ(::GetSysColor(COLOR_BTNHIGHLIGHT), fx.surface.Pixel(0, 5));
  } else {
    EXPECT_GT(draws.size(), 1u) << "no chunk drawn";
    for (size_t i = 1; i < draws.size(); ++i) EXPECT_EQ(PP_CHUNK, draws[i].part) << i;
    // The chunks fill the bar's inside up to 60 % (x 3 to 117): along its
    // middle row, the chunk pixels differ from the empty track shown past
    // the fill, as many as the chunk and space sizes give.
    const COLORREF clrTrack = fx.surface.Pixel(160, 10);
    for (int x = 125; x < 195; ++x) ASSERT_EQ(clrTrack, fx.surface.Pixel(x, 10)) << "track at " << x;
    int nFilled = 0;
    for (int x = 3; x < 117; ++x) nFilled += fx.surface.Pixel(x, 10) != clrTrack;
    const int nStep = std::max(nChunk, 1) + std::max(nSpace, 0);
    EXPECT_GE(nFilled, 114 * std::max(nChunk, 1) / nStep - nStep) << "chunk " << nChunk << " space " << nSpace;
  }
  // Own bar colours: never themed.
  cell.m_clrBar1 = kBar;
  fx.Paint(cell);
  EXPECT_TRUE(spy.TakeDraws().empty());
}

TEST(GridCellsProgress, NoEditorComparisonByFillAndArchives) {
  grid_loop_tests::CLoopFixture fx;
  Progress cell;
  SetBar(cell, 30);
  cell.SetText("p");
  fx.m_grid.SetCellRange(1, 1, NULL, 1, 1, 0, 0, false);
  fx.m_grid.SetCellRange(1, 1, &cell, 1, 1, 0, 0, false);
  fx.m_grid.RedrawAfterLayout();
  const CRect rc(0, 0, 80, 20);
  EXPECT_EQ(nullptr, fx.m_grid.GetCell(1, 1)->CreateInplaceEditor(fx.m_grid, 1, 1, 1, 1, 0, 0, rc, rc, rc, -1, -1));
  // A double click and typing open nothing: each is seen by the grid first.
  testing_support::input::DoubleClick(fx.At(1, 1));
  ASSERT_TRUE(testing_support::WaitFor([&] { return fx.m_grid.m_nDoubleClicks == 1; }));
  EXPECT_EQ(nullptr, fx.m_grid.m_hWndInplaceEditor);
  EXPECT_EQ(CPoint(1, 1), fx.m_grid.GetFocusedCell());
  // Down after the letter: once the focus moved, the letter was handled.
  testing_support::input::Tap('A');
  testing_support::input::Tap(VK_DOWN);
  ASSERT_TRUE(testing_support::WaitFor([&] { return fx.m_grid.GetFocusedCell() == CPoint(1, 2); }));
  EXPECT_EQ(nullptr, fx.m_grid.m_hWndInplaceEditor);
  EXPECT_EQ(0, fx.m_grid.m_nTextApplied);

  Progress more;
  SetBar(more, 60);
  EXPECT_EQ(-1, cell.Compare(more));
  EXPECT_EQ(1, more.Compare(cell));
  Progress same;
  SetBar(same, 30);
  same.SetText("q");
  EXPECT_EQ(-1, cell.Compare(same)) << "equal fill: by text";

  cell.m_nMin = -7;
  cell.m_nMax = 9;
  cell.m_nStep = 3;
  cell.m_nTextMode = Progress::TEXT_CELL_AND_POSITION;
  cell.m_bGradientAcross = true;
  cell.m_nTextInBarFlags = Progress::PROGRESS_TEXT_IN_BAR;
  cell.m_nOrientationFlags = Progress::PROGRESS_VERTICAL | Progress::PROGRESS_REVERSED;
  const auto fields = [](const Progress& p) {
    return std::vector<long long>{p.m_nOrientationFlags, p.m_nMin, p.m_nMax, p.m_nPos, p.m_nStep,
                                  p.m_clrBar1, p.m_clrBar2, p.m_clrText, p.m_clrTextOverBar,
                                  p.m_bGradientAcross, p.m_nTextInBarFlags, p.m_nTextMode};
  };
  CheckArchive(cell, [&](const CExtGridCell& a, const CExtGridCell& b) {
    return fields(static_cast<const Progress&>(a)) == fields(static_cast<const Progress&>(b)) &&
           TextOf(a) == TextOf(b);
  });
  Progress copy;
  copy.Assign(cell);
  EXPECT_EQ(fields(cell), fields(copy));
  CExtGridCellString text;
  text.SetText("t");
  copy.Assign(text);
  EXPECT_EQ(fields(Progress()), fields(copy));
  EXPECT_STREQ("t", TextOf(copy));

}

TEST(GridCellsSlider, PositionRangeCopiesAndArchives) {
  CExtGridCellSlider cell;
  ASSERT_NE(nullptr, cell.GetValue());
  EXPECT_EQ(VT_I4, cell.GetValue()->vt);
  EXPECT_EQ(0, cell.GetValue()->lVal);
  EXPECT_EQ(0, cell.SetPos(150)) << "no range check";
  EXPECT_EQ(150, cell.SetPos(7));
  cell.AssignString("text");
  EXPECT_EQ(0, cell.SetPos(3)) << "a value that is no integer counts as 0";
  EXPECT_EQ(VT_I4, cell.GetValue()->vt);
  cell.m_nLineSize = 2;
  cell.m_nPageSize = 5;
  cell.m_nRangeMin = -10;
  cell.m_nRangeMax = 10;
  const auto fields = [](const CExtGridCellSlider& s) {
    return std::vector<INT>{s.m_nLineSize, s.m_nPageSize, s.m_nRangeMin, s.m_nRangeMax, INT(s.GetValue()->lVal)};
  };
  CExtGridCellSlider copy;
  copy.Assign(cell);
  EXPECT_EQ(fields(cell), fields(copy));
  CExtGridCellString text;
  copy.Assign(text);
  const std::vector<INT> reset = fields(copy);
  EXPECT_EQ((std::vector<INT>{1, 20, 0, 100}), std::vector<INT>(reset.begin(), reset.begin() + 4));
  CheckArchive(cell, [&](const CExtGridCell& a, const CExtGridCell& b) {
    return fields(static_cast<const CExtGridCellSlider&>(a)) == fields(static_cast<const CExtGridCellSlider&>(b));
  });

  // A progress cell's archive read as a slider's: a whole cell or the
  // archive exception, never a crash or a leak.
  Progress progress;
  SetBar(progress, 40);
  progress.SetText("forty");
  const grid_test::Bytes bytes = grid_test::Store([&](CArchive& ar) { progress.Serialize(ar); });
  CExtGridCellSlider loaded;
  bool bLoaded = false, bRefused = false;
  grid_test::Load(bytes, [&](CArchive& ar) {
    try {
      loaded.Serialize(ar);
      bLoaded = true;
    } catch (CArchiveException* e) {
      bRefused = true;
      e->Delete();
    }
  });
  EXPECT_NE(bLoaded, bRefused);

  // The applied position is stored only when saved.
  grid_tests::CGridHost host(false);
  CExtGridWnd grid;
  ASSERT_TRUE(grid_tests::MakeGrid(grid, host, 200, 100, 0));
  const CRect rc(0, 0, 80, 20);
  cell.SetPos(4);
  cell.ApplyInplaceSliderPos(NULL, grid, 0, 0, 0, 0, 0, 0, rc, rc, 9, false);
  EXPECT_EQ(4, cell.GetValue()->lVal);
  cell.ApplyInplaceSliderPos(NULL, grid, 0, 0, 0, 0, 0, 0, rc, rc, 9, true);
  EXPECT_EQ(9, cell.GetValue()->lVal);
}
