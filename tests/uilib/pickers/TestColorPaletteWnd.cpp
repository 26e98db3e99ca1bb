// The colour palette window as a real child window driven with real input:
// the reflowed grid with its reserved swatch corner, clicks that select and
// highlight, duplicates, tips and the wheel.

#include <gtest/gtest.h>

#include <string>

#include "tests/support/TestSupport.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters_native/CExtPaintManagerOffice2007.h"
#include "uilib/pickers/CExtColorPaletteWnd.h"

namespace input = testing_support::input;
using testing_support::WaitFor;

namespace {

typedef CExtColorPaletteWnd Palette;

COLORREF ColorOf(int i) { return RGB(20 * (i % 12) + 5, 7 * (i % 30), 255 - i % 200); }

class ColorPaletteTest : public testing::Test {
 protected:
  // A palette of nColours distinct colours, 200 x nHeight, in a host window.
  void Make(int nColours, DWORD dwStyle = Palette::STYLE_DEFAULT, int nHeight = 150) {
    m_host.ShowAndWait();
    ASSERT_TRUE(m_palette.CreateEx(0, Palette::g_lpszClassName, "",
                                   WS_CHILD | WS_VISIBLE | WS_TABSTOP | dwStyle,
                                   CRect(10, 10, 210, 10 + nHeight),
                                   CWnd::FromHandle(m_host.hwnd()), 100));
    CArray<COLORREF, COLORREF> arr;
    for (int i = 0; i < nColours; ++i) arr.Add(ColorOf(i));
    m_palette.SetColors(arr);
    m_palette.UpdateWindow();
  }
  POINT Screen(const RECT& rcClient) {
    POINT pt = {(rcClient.left + rcClient.right) / 2, (rcClient.top + rcClient.bottom) / 2};
    m_palette.ClientToScreen(&pt);
    return pt;
  }
  // The client rectangle of a cell as the window lays it out.
  CRect CellRect(int nIndex) {
    CSize c, g, m;
    m_palette.GetCellMetrics(c, g, m);
    RECT rc;
    m_palette.CalcCellRect(nIndex, rc, m_palette.GetColumnCount(), c, g, m);
    const CPoint ptPos = m_palette.GetScrollPosition();
    CRect rcClient(rc);
    rcClient.OffsetRect(-ptPos.x, -ptPos.y);
    return rcClient;
  }
  CRect Swatch(bool bSelected) {
    RECT rcArea, rcSelected, rcHighlighted;
    m_palette.CalcExtraCellRects(rcArea, rcSelected, rcHighlighted);
    return bSelected ? rcSelected : rcHighlighted;
  }
  COLORREF PixelAt(POINT ptClient) {
    testing_support::DibSurface surface(200, 400);
    surface.Fill(RGB(1, 2, 3));
    ::SendMessageA(m_palette.m_hWnd, WM_PRINTCLIENT, WPARAM(surface.dc()), PRF_CLIENT);
    return surface.Pixel(ptClient.x, ptClient.y);
  }

  testing_support::TestWindow m_host{RECT{100, 100, 420, 560}};
  Palette m_palette;
};

}  // namespace

TEST_F(ColorPaletteTest, TwoHundredPixelsGiveTenColumnsAroundTheReservedCorner) {
  Make(12);
  EXPECT_EQ(Palette::STYLE_DEFAULT | Palette::STYLE_FOCUS_ON_CLICK, m_palette.GetPaletteStyle())
      << "the low word of the window style, and WS_TABSTOP";
  EXPECT_EQ(0u, DWORD(m_palette.GetStyle() & 0xFFFF)) << "taken out of the window style";
  ASSERT_EQ(200, m_palette.GetViewRect().Width());
  EXPECT_EQ(10, m_palette.GetColumnCount());
  int nFirst = -1, nLast = -1;
  ASSERT_TRUE(m_palette.GetRowCellRange(0, nFirst, nLast));
  EXPECT_EQ(0, nFirst);
  EXPECT_EQ(7, nLast);
  ASSERT_TRUE(m_palette.GetRowCellRange(1, nFirst, nLast));
  EXPECT_EQ(8, nFirst);
  EXPECT_EQ(11, nLast);
  EXPECT_FALSE(m_palette.GetRowCellRange(2, nFirst, nLast));
  // The grid (10 x 18 + 6 - 3 = 183 wide) is centred in 200: 8 pixels in.
  EXPECT_EQ(CRect(8 + 3 + 2 * 18, 3, 8 + 3 + 2 * 18 + 15, 18), CellRect(0));
  EXPECT_EQ(CRect(8 + 3 + 2 * 18, 21, 8 + 3 + 2 * 18 + 15, 36), CellRect(8));
  EXPECT_EQ(2 * 18 + 6 - 3, m_palette.CalcContentHeight()) << "2 rows of 10 for 16 cells";

  // Every cell is found at its centre and shows its colour there; the
  // swatches are found and show the selected and highlighted colours.
  for (int i = 0; i < 12; ++i) {
    const CPoint pt = CellRect(i).CenterPoint();
    COLORREF clr = 0;
    EXPECT_EQ(i, m_palette.LocateCell(pt.x, pt.y, NULL, &clr)) << i;
    EXPECT_EQ(ColorOf(i), clr);
    EXPECT_EQ(ColorOf(i), PixelAt(pt)) << i;
  }
  EXPECT_EQ(Palette::CELL_SELECTED,
            m_palette.LocateCell(Swatch(true).left + 1, Swatch(true).top + 1));
  EXPECT_EQ(Palette::CELL_HIGHLIGHTED,
            m_palette.LocateCell(Swatch(false).right - 2, Swatch(false).bottom - 2));
  EXPECT_EQ(RGB(0, 0, 0), PixelAt({Swatch(true).left + 2, Swatch(true).top + 2}));
  EXPECT_EQ(RGB(255, 255, 255), PixelAt({Swatch(false).right - 3, Swatch(false).bottom - 3}));
  const CRect rcGap(CellRect(0).right, 3, CellRect(1).left, 18);
  EXPECT_EQ(Palette::CELL_NONE, m_palette.LocateCell(rcGap.CenterPoint().x, 8));

  // Without the swatch area the cells start in the corner.
  m_palette.ModifyStyleBits(Palette::STYLE_SWATCH_AREA | Palette::STYLE_CENTERED, 0);
  EXPECT_EQ(CRect(3, 3, 18, 18), CellRect(0));
  ASSERT_TRUE(m_palette.GetRowCellRange(1, nFirst, nLast));
  EXPECT_EQ(10, nFirst);
  EXPECT_EQ(11, nLast);
}

TEST_F(ColorPaletteTest, ClicksSelectAndHighlightOnlyOnTheCellPressed) {
  Make(12);
  // Pressed on one cell, released on another: nothing changes.
  input::ButtonDown(Screen(CellRect(3)));
  EXPECT_EQ(3, m_palette.GetPressedCell());
  EXPECT_EQ(m_palette.m_hWnd, ::GetCapture());
  input::ButtonUp(Screen(CellRect(4)));
  EXPECT_EQ(RGB(0, 0, 0), m_palette.GetSelectedColor());
  EXPECT_EQ(Palette::CELL_NONE, m_palette.GetPressedCell());
  EXPECT_EQ(NULL, ::GetCapture());
  EXPECT_EQ(m_palette.m_hWnd, ::GetFocus()) << "a click takes the focus (WS_TABSTOP)";

  // (Not on cell 3 again: that press would make a double click, which the
  // palette swallows.)
  input::Click(Screen(CellRect(9)));
  EXPECT_EQ(ColorOf(9), m_palette.GetSelectedColor());
  EXPECT_EQ(ColorOf(9), PixelAt({Swatch(true).left + 2, Swatch(true).top + 2}));
  EXPECT_EQ(RGB(255, 255, 255), m_palette.GetHighlightedColor());

  input::Click(Screen(CellRect(5)), true);
  EXPECT_EQ(ColorOf(5), m_palette.GetHighlightedColor());
  EXPECT_EQ(ColorOf(9), m_palette.GetSelectedColor());
  const CRect rcHighlight = Swatch(false);
  const POINT ptHighlightOnly = {rcHighlight.right - 3, rcHighlight.bottom - 3};
  EXPECT_EQ(ColorOf(5), PixelAt(ptHighlightOnly));
  EXPECT_EQ(Palette::CELL_HIGHLIGHTED, m_palette.LocateCell(ptHighlightOnly.x, ptHighlightOnly.y));
  {
    // For people to look at: the palette with both swatches.
    testing_support::DibSurface surface(200, 150);
    testing_support::RenderWindow(m_palette.m_hWnd, surface);
    surface.SavePng("colour-palette.png");
  }

  // Without style 0x02 the highlighted swatch is neither drawn nor hit;
  // the selected swatch moves to the middle of the area.
  m_palette.ModifyStyleBits(Palette::STYLE_HIGHLIGHT_SWATCH, 0);
  EXPECT_NE(ColorOf(5), PixelAt(ptHighlightOnly));
  EXPECT_NE(Palette::CELL_HIGHLIGHTED, m_palette.LocateCell(ptHighlightOnly.x, ptHighlightOnly.y));
  EXPECT_EQ(ColorOf(9), PixelAt(Swatch(true).CenterPoint()));
  EXPECT_EQ(Palette::CELL_NONE, m_palette.FindColor(ColorOf(5) ^ 0x1));
  EXPECT_EQ(Palette::CELL_NONE, m_palette.FindColor(RGB(255, 255, 255)));
  m_palette.SetSelectedColor(RGB(1, 1, 1));
  EXPECT_EQ(Palette::CELL_SELECTED, m_palette.FindColor(RGB(1, 1, 1)));
  EXPECT_EQ(4, m_palette.FindColor(ColorOf(4)));
}

TEST_F(ColorPaletteTest, DuplicatesAreDroppedWithStyleBitFour) {
  Make(0);
  const COLORREF r = RGB(255, 0, 0), g = RGB(0, 255, 0), b = RGB(0, 0, 255);
  CArray<COLORREF, COLORREF> arr;
  for (COLORREF clr : {r, g, r, b, g, r}) arr.Add(clr);
  m_palette.SetColors(arr);
  ASSERT_EQ(3, m_palette.GetColorCount());
  EXPECT_EQ(r, m_palette.GetColorAt(0));
  EXPECT_EQ(g, m_palette.GetColorAt(1));
  EXPECT_EQ(b, m_palette.GetColorAt(2));
  // Appending keeps first occurrences too.
  CArray<COLORREF, COLORREF> more;
  more.Add(b);
  more.Add(RGB(9, 9, 9));
  m_palette.SetColors(more, false);
  ASSERT_EQ(4, m_palette.GetColorCount());
  EXPECT_EQ(RGB(9, 9, 9), m_palette.GetColorAt(3));

  m_palette.ModifyStyleBits(Palette::STYLE_NO_DUPLICATES, 0);
  m_palette.SetColors(arr);
  EXPECT_EQ(6, m_palette.GetColorCount());
  EXPECT_TRUE(m_palette.RemoveDuplicateColors());
  EXPECT_EQ(3, m_palette.GetColorCount());
  EXPECT_FALSE(m_palette.RemoveDuplicateColors());
}

TEST_F(ColorPaletteTest, TipsGiveHexadecimalTextWithThePositionOfCells) {
  Make(16);
  CToolTipCtrl& tip = m_palette.GetToolTip();
  m_palette.SetSelectedColor(RGB(0x12, 0xAB, 0x0F));
  input::MoveTo(Screen(Swatch(true)));
  ASSERT_TRUE(WaitFor([&] { return tip.GetSafeHwnd() != NULL && tip.GetToolCount() == 1; }));
  CString sText;
  tip.GetText(sText, &m_palette, Palette::ID_TIP_TOOL);
  EXPECT_EQ("#12AB0F", std::string(sText)) << "a swatch shows only the colour";

  input::MoveTo(Screen(CellRect(0)));
  ASSERT_TRUE(WaitFor([&] {
    CString s;
    tip.GetText(s, &m_palette, Palette::ID_TIP_TOOL);
    return s.Find('(') >= 0;
  }));
  tip.GetText(sText, &m_palette, Palette::ID_TIP_TOOL);
  CString sExpected;
  sExpected.Format("#%02X%02X%02X (0/16)", GetRValue(ColorOf(0)), GetGValue(ColorOf(0)),
                   GetBValue(ColorOf(0)));
  EXPECT_EQ(std::string(sExpected), std::string(sText));

  // Off every cell the tool goes.
  const CRect rcGap(CellRect(0).right, 3, CellRect(1).left, 18);
  input::MoveTo(Screen(rcGap));
  ASSERT_TRUE(WaitFor([&] { return tip.GetToolCount() == 0; }));
}

TEST_F(ColorPaletteTest, WheelIsIgnoredWhileACellIsPressed) {
  Make(300, Palette::STYLE_DEFAULT, 120);
  ASSERT_GT(m_palette.GetScrollLimitEx(SB_VERT), 0);
  const POINT ptCell = Screen(CellRect(20));
  auto wheel = [] {
    INPUT in = {};
    in.type = INPUT_MOUSE;
    in.mi.dwFlags = MOUSEEVENTF_WHEEL;
    in.mi.mouseData = DWORD(-WHEEL_DELTA);
    ::SendInput(1, &in, sizeof(in));
  };
  input::ButtonDown(ptCell);
  ASSERT_EQ(20, m_palette.GetPressedCell());
  wheel();
  // The release comes after the wheel in the same input queue: once it has
  // acted, the wheel has been handled.
  input::ButtonUp(ptCell);
  ASSERT_TRUE(WaitFor([&] { return m_palette.GetSelectedColor() == ColorOf(20); }));
  EXPECT_EQ(0, m_palette.GetScrollPosition().y);
  // Nothing pressed: the wheel scrolls.
  wheel();
  EXPECT_TRUE(WaitFor([&] { return m_palette.GetScrollPosition().y > 0; }));
}

// Decisive pixels per look: every cell's centre and both swatches show their
// colours, and the frame is the look's button shadow colour.
TEST_F(ColorPaletteTest, CellsAndSwatchesShowTheirColoursInEveryLook) {
  const struct {
    const char* name;
    CExtPaintManager* (*create)();
  } kLooks[] = {
      {"office2003", [] { return static_cast<CExtPaintManager*>(new CExtPaintManagerOffice2003); }},
      {"studio2005", [] { return static_cast<CExtPaintManager*>(new CExtPaintManagerStudio2005); }},
      {"office2007-obsidian",
       [] { return static_cast<CExtPaintManager*>(new CExtPaintManagerOffice2007_R2_Obsidian); }},
  };
  Make(30);
  m_palette.SetSelectedColor(RGB(10, 20, 30));
  m_palette.SetHighlightedColor(RGB(200, 100, 50));
  for (const auto& look : kLooks) {
    SCOPED_TRACE(look.name);
    g_PaintManager.SelectPainter(look.create());
    for (int i = 0; i < 30; ++i) EXPECT_EQ(ColorOf(i), PixelAt(CellRect(i).CenterPoint())) << i;
    EXPECT_EQ(RGB(10, 20, 30), PixelAt({Swatch(true).left + 2, Swatch(true).top + 2}));
    EXPECT_EQ(RGB(200, 100, 50), PixelAt({Swatch(false).right - 3, Swatch(false).bottom - 3}));
    EXPECT_EQ(g_PaintManager->ColorByIndex(COLOR_BTNSHADOW, &m_palette),
              PixelAt(CellRect(7).TopLeft()));
  }
  g_PaintManager.SelectPainter(NULL);
}
