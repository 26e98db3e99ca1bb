// Outer areas and corners painted into a memory surface: the face fill, the
// 3D corner, the zig-zag toward scrolled content, the visual style and the
// painter's background operation.

#include "tests/uilib/grid/GridTestSupport.h"

#include "classlib/CDC.h"
#include "uilib/painters/CExtColorContrast.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"
#include "uilib/painters_native/CExtThemeApiTable.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace {

using grid_tests::CGridHost;
using grid_tests::MakeGrid;
using testing_support::DibSurface;
typedef CExtGridBaseWnd G;
typedef CExtGridHitTestInfo HT;
typedef CExtScrollItemWnd SIW;

const COLORREF kAreaSentinel = RGB(1, 2, 3);

class GridOuterAreas : public testing::Test {
 protected:
  CGridHost m_host{false};
  G m_grid;

  // Columns scroll by pixel (or by item), 20 of them, so the view scrolls.
  void Make(SIW::SCROLL_TYPE eHorz, DWORD dwStyleEx) {
    ASSERT_TRUE(MakeGrid(m_grid, m_host, 300, 200, DWORD(eHorz), dwStyleEx));
    m_grid.SetColumnCount(20, false);
    m_grid.SetRowCount(3, false);
    m_grid.SetOuterRowCountTop(1, false);
    m_grid.SetOuterColumnCountLeft(1, false);
    m_grid.SetOuterColumnCountRight(1, true);
  }
  // Paints one area into a surface of its size.
  void PaintArea(DibSurface& surface, DWORD dwArea, CRect rc = CRect(0, 0, 0, 0)) {
    if (rc.IsRectEmpty()) rc.SetRect(0, 0, surface.width(), surface.height());
    surface.Fill(kAreaSentinel);
    CDC dc;
    dc.Attach(surface.dc());
    m_grid.PaintOuterAreas(dc, rc, dwArea);
    dc.Detach();
  }
  COLORREF Face() { return m_grid.GetItemColor(COLOR_3DFACE); }
  COLORREF Light() { return m_grid.GetItemColor(COLOR_3DHILIGHT); }
  COLORREF Shadow() { return m_grid.GetItemColor(COLOR_3DSHADOW); }
  // The zigzag: the shadow, darkened where it would not read on the face.
  COLORREF ZigZag() { return CExtColorContrast::ReadableInk(Shadow(), Face()); }
};

TEST_F(GridOuterAreas, WithoutTheCornerOptionCornersAreFaceOnly) {
  Make(SIW::SCROLL_TYPE_PIXEL, 0);
  DibSurface surface(12, 8);
  for (DWORD dwArea : {0x105u, 0x109u, 0x101u}) {
    PaintArea(surface, dwArea);
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 12; ++x) ASSERT_EQ(Face(), surface.Pixel(x, y)) << x << "," << y;
  }
  // The inner view is never painted here.
  PaintArea(surface, HT::AREA_INNER);
  EXPECT_EQ(kAreaSentinel, surface.Pixel(5, 5));
}

TEST_F(GridOuterAreas, ZigZagFollowsPixelScrollingOnly) {
  Make(SIW::SCROLL_TYPE_PIXEL, G::GRID_EX_CORNERS | G::GRID_EX_ZIGZAG);
  DibSurface surface(20, 10);
  // At position 0 the top-left corner is a straight 3D square.
  PaintArea(surface, HT::OUTER_TOP_LEFT);
  for (int y = 1; y < 9; ++y) EXPECT_EQ(Shadow(), surface.Pixel(19, y)) << y;
  EXPECT_EQ(Light(), surface.Pixel(0, 5));
  EXPECT_EQ(Light(), surface.Pixel(10, 0));
  EXPECT_EQ(Shadow(), surface.Pixel(10, 9));
  // One pixel of horizontal scrolling: the right edge zig-zags.
  ASSERT_TRUE(m_grid.ScrollByOffset(1, 0, true));
  ASSERT_EQ(1, m_grid.GetScrollPosition().x);
  PaintArea(surface, HT::OUTER_TOP_LEFT);
  const int arrDepth[8] = {1, 1, 1, 1, 0, 0, 1, 1};
  for (int y = 1; y < 8; ++y) {
    EXPECT_EQ(ZigZag(), surface.Pixel(19 - arrDepth[y], y)) << y;
    if (arrDepth[y] != 0) {
      EXPECT_EQ(Face(), surface.Pixel(19, y)) << y;
    }
  }
  // The top-right corner's left edge zig-zags while content lies beyond.
  PaintArea(surface, HT::OUTER_TOP_RIGHT);
  EXPECT_EQ(ZigZag(), surface.Pixel(0, 2));  // depth 1: its first column
  EXPECT_EQ(Face(), surface.Pixel(0, 4));    // depth 0: the column left of it
}

TEST_F(GridOuterAreas, ACornerOfHeightFiveGoesOneOneZero) {
  Make(SIW::SCROLL_TYPE_PIXEL, G::GRID_EX_CORNERS | G::GRID_EX_ZIGZAG);
  ASSERT_TRUE(m_grid.ScrollByOffset(1, 0, true));
  DibSurface surface(20, 5);
  PaintArea(surface, HT::OUTER_TOP_LEFT);
  for (int y = 0; y < 4; ++y) EXPECT_EQ(ZigZag(), surface.Pixel(18, y)) << y;
  for (int y = 1; y < 4; ++y) EXPECT_EQ(Face(), surface.Pixel(19, y)) << y;
  EXPECT_EQ(Shadow(), surface.Pixel(19, 4));
}

TEST_F(GridOuterAreas, ItemScrollingNeverZigZags) {
  Make(SIW::SCROLL_TYPE_ITEM, G::GRID_EX_CORNERS | G::GRID_EX_ZIGZAG);
  ASSERT_TRUE(m_grid.ScrollByOffset(2, 0, true));
  ASSERT_EQ(2, m_grid.GetScrollPosition().x);
  DibSurface surface(20, 10);
  for (DWORD dwArea : {0x105u, 0x109u}) {
    PaintArea(surface, dwArea);
    const int x = dwArea == 0x105u ? 19 : 0;
    for (int y = 1; y < 9; ++y)
      EXPECT_EQ(dwArea == 0x105u ? Shadow() : Light(), surface.Pixel(x, y)) << y;
  }
}

class CRecordingGridPainter : public CExtPaintManager {
 public:
  struct Call {
    LONG nColumn, nRow;
    INT nColType, nRowType;
    DWORD dwArea, dwPaint;
    CObject* pGrid;
  };
  static std::vector<Call> s_calls;
  static bool s_bAnswer;
  bool DrawGridBackground(CDC& dc, const RECT& rc, LONG nColNo, LONG nRowNo, INT nColType,
                          INT nRowType, DWORD dwAreaFlags, DWORD dwPaintFlags, CObject* pGrid,
                          LPARAM) override {
    s_calls.push_back({nColNo, nRowNo, nColType, nRowType, dwAreaFlags, dwPaintFlags, pGrid});
    if (s_bAnswer) dc.FillSolidRect(&rc, RGB(9, 9, 9));
    return s_bAnswer;
  }
};
std::vector<CRecordingGridPainter::Call> CRecordingGridPainter::s_calls;
bool CRecordingGridPainter::s_bAnswer = true;

TEST_F(GridOuterAreas, ThePainterOptionAsksThePainterFirst) {
  Make(SIW::SCROLL_TYPE_PIXEL,
       G::GRID_EX_PAINTER_COLORS | G::GRID_EX_CORNERS | G::GRID_EX_THEMED_HEADERS);
  ASSERT_TRUE(g_PaintManager.SelectPainter(new CRecordingGridPainter));
  CRecordingGridPainter::s_calls.clear();
  CRecordingGridPainter::s_bAnswer = true;
  DibSurface surface(10, 10);
  PaintArea(surface, HT::OUTER_TOP_LEFT);
  ASSERT_EQ(1u, CRecordingGridPainter::s_calls.size());
  const auto& call = CRecordingGridPainter::s_calls[0];
  EXPECT_EQ(-1, call.nColumn);
  EXPECT_EQ(-1, call.nRow);
  EXPECT_EQ(0, call.nColType);
  EXPECT_EQ(0, call.nRowType);
  EXPECT_EQ(DWORD(HT::OUTER_TOP_LEFT), call.dwArea);
  EXPECT_EQ(0u, call.dwPaint);
  EXPECT_EQ(&m_grid, call.pGrid);
  for (int y = 0; y < 10; ++y) ASSERT_EQ(RGB(9, 9, 9), surface.Pixel(9, y));
  // Answering false lets the grid paint its own corner.
  CRecordingGridPainter::s_bAnswer = false;
  g_PaintManager.m_UxTheme.CloseCurrentTheme(false);
  auto pfnActive = g_PaintManager.m_UxTheme.m_pfnIsThemeActive;
  g_PaintManager.m_UxTheme.m_pfnIsThemeActive = []() WINAPI -> BOOL { return FALSE; };
  PaintArea(surface, HT::OUTER_TOP_LEFT);
  g_PaintManager.m_UxTheme.m_pfnIsThemeActive = pfnActive;
  EXPECT_EQ(2u, CRecordingGridPainter::s_calls.size());
  EXPECT_EQ(m_grid.GetItemColor(COLOR_3DHILIGHT), surface.Pixel(0, 5));
  // Inner views do not ask.
  PaintArea(surface, HT::AREA_INNER);
  EXPECT_EQ(2u, CRecordingGridPainter::s_calls.size());
  g_PaintManager.SelectPainter(NULL);
}

// The visual style draws header items when the theme table is usable.
struct ThemeBackgroundCall {
  int nPart, nState;
};
std::vector<ThemeBackgroundCall> g_themeCalls;

TEST_F(GridOuterAreas, HeaderStyleWhenTheThemeTableIsUsable) {
  Make(SIW::SCROLL_TYPE_PIXEL, G::GRID_EX_THEMED_HEADERS | G::GRID_EX_CORNERS);
  CExtThemeApiTable& t = g_PaintManager.m_UxTheme;
  t.CloseCurrentTheme(false);
  const auto saved = std::make_tuple(t.m_pfnIsThemeActive, t.m_pfnGetThemeAppProperties,
                                     t.m_pfnOpenThemeData, t.m_pfnCloseThemeData,
                                     t.m_pfnDrawThemeBackground, t.m_dwComCtlVersion, t.m_hModule);
  t.m_pfnIsThemeActive = []() WINAPI -> BOOL { return TRUE; };
  t.m_pfnGetThemeAppProperties = []() WINAPI -> DWORD { return STAP_ALLOW_CONTROLS; };
  t.m_pfnOpenThemeData = [](HWND, LPCWSTR) WINAPI -> HTHEME { return HTHEME(0x1234); };
  t.m_pfnCloseThemeData = [](HTHEME) WINAPI -> HRESULT { return S_OK; };
  t.m_pfnDrawThemeBackground = [](HTHEME, HDC, int nPart, int nState, const RECT*,
                                  const RECT*) WINAPI -> HRESULT {
    g_themeCalls.push_back({nPart, nState});
    return S_OK;
  };
  t.m_dwComCtlVersion = MAKELONG(0, 6);
  if (t.m_hModule == nullptr) t.m_hModule = ::GetModuleHandleA(NULL);
  g_themeCalls.clear();
  DibSurface surface(10, 10);
  PaintArea(surface, HT::OUTER_TOP_LEFT);
  PaintArea(surface, HT::OUTER_TOP);
  PaintArea(surface, HT::OUTER_BOTTOM_RIGHT);
  PaintArea(surface, HT::OUTER_LEFT);  // not drawn by the style
  t.CloseCurrentTheme(false);
  std::tie(t.m_pfnIsThemeActive, t.m_pfnGetThemeAppProperties, t.m_pfnOpenThemeData,
           t.m_pfnCloseThemeData, t.m_pfnDrawThemeBackground, t.m_dwComCtlVersion,
           t.m_hModule) = saved;
  ASSERT_EQ(3u, g_themeCalls.size());
  EXPECT_EQ(1, g_themeCalls[0].nPart);  // HP_HEADERITEM
  EXPECT_EQ(3, g_themeCalls[1].nPart);  // HP_HEADERITEMRIGHT
  EXPECT_EQ(3, g_themeCalls[2].nPart);
  for (const ThemeBackgroundCall& call : g_themeCalls) EXPECT_EQ(1, call.nState);
  // Not usable: the corner is the grid's own 3D square.
  t.CloseCurrentTheme(false);
  auto pfnActive = t.m_pfnIsThemeActive;
  t.m_pfnIsThemeActive = []() WINAPI -> BOOL { return FALSE; };
  PaintArea(surface, HT::OUTER_TOP_LEFT);
  t.m_pfnIsThemeActive = pfnActive;
  EXPECT_EQ(Light(), surface.Pixel(0, 5));
  EXPECT_EQ(Shadow(), surface.Pixel(9, 5));
}

}  // namespace
