// The painter's static drawing helpers: gradients with and without the
// blending entry point, text measuring, monitor fitting, paint-message pumps,
// child clipping and its standard filter, dotted lines, window capture, the
// transparent blit, the colour icons, the library version query and the
// colour depth of a device context.

#include "uilib/painters/CExtPaintManager.h"

#include "classlib/CDC.h"
#include "classlib/CWnd.h"
#include "tests/support/TestSupport.h"
#include "tests/uilib/painters/ColourTestSupport.h"
#include "uilib/painters/CExtDcScopes.h"
#include "uilib/painters/CExtPaintManagerDetail.h"
#include "uilib/painters/CExtPaintManagerHolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdlib.h>
#include <vector>

using namespace colours_test;
using testing_support::DibSurface;
using testing_support::TestWindow;

namespace {

// Removes the holder's blending entry point for one test.
class NoGradientFill {
 public:
  NoGradientFill() : m_pfnOld(g_PaintManagerHolder.m_pfnGradientFill) {
    g_PaintManagerHolder.m_pfnGradientFill = nullptr;
  }
  ~NoGradientFill() { g_PaintManagerHolder.m_pfnGradientFill = m_pfnOld; }

 private:
  CExtPaintManagerHolder::PFN_GradientFill m_pfnOld;
};

// The runs of equal colour along row y (or column x when vertical).
std::vector<std::pair<int, COLORREF>> Runs(const DibSurface& s, bool bVertical, int nFixed) {
  std::vector<std::pair<int, COLORREF>> runs;
  const int n = bVertical ? s.height() : s.width();
  for (int i = 0; i < n; ++i) {
    COLORREF c = bVertical ? s.Pixel(nFixed, i) : s.Pixel(i, nFixed);
    if (runs.empty() || runs.back().second != c)
      runs.push_back({1, c});
    else
      ++runs.back().first;
  }
  return runs;
}

COLORREF Band(COLORREF a, COLORREF b, int i, int n) {
  return RGB((GetRValue(a) * (n - i) + GetRValue(b) * i) / n,
             (GetGValue(a) * (n - i) + GetGValue(b) * i) / n,
             (GetBValue(a) * (n - i) + GetBValue(b) * i) / n);
}

const COLORREF kA = RGB(0, 0, 200);
const COLORREF kB = RGB(250, 100, 0);
const COLORREF kBackground = RGB(1, 2, 3);

}  // namespace

// Gradients -------------------------------------------------------------------------

TEST(PainterHelpersTest, GradientBandsWithoutTheBlendingEntryPoint) {
  NoGradientFill noBlend;
  const struct {
    const char* name;
    INT nBits;
    int nWidth;
    size_t nBands;  // 0: nothing drawn
  } kRows[] = {
      {"10 pixels at 32 bits: one band per pixel", 32, 10, 10},
      {"20 pixels at 8 bits: bands of four", 8, 20, 5},
      {"3 pixels at 8 bits: nothing", 8, 3, 0},
  };
  for (const auto& row : kRows) {
    SCOPED_TRACE(row.name);
    DepthPin depth(row.nBits);
    DibSurface surface(row.nWidth, 4);
    surface.Fill(kBackground);
    CDC* pDC = CDC::FromHandle(surface.dc());
    RECT rc = {0, 0, row.nWidth, 4};
    CExtPaintManager::FillGradientRect(*pDC, rc, kA, kB, false, 256);
    auto runs = Runs(surface, false, 2);
    if (row.nBands == 0) {
      ASSERT_EQ(1u, runs.size());
      EXPECT_EQ(kBackground, runs[0].second);
      continue;
    }
    ASSERT_EQ(row.nBands, runs.size());
    const int n = (int)row.nBands;
    EXPECT_EQ(1, runs.front().first) << "band 0 is one pixel wide";
    EXPECT_EQ(kA, runs.front().second);
    EXPECT_EQ(Band(kA, kB, n - 1, n), runs.back().second);
    EXPECT_EQ(Band(kA, kB, n - 1, n), surface.Pixel(row.nWidth - 1, 2))
        << "the last band reaches the right edge";
  }
}

TEST(PainterHelpersTest, VerticalGradientPutsColourAAtTheBottom) {
  DepthPin depth(32);
  for (bool bBlend : {true, false}) {
    SCOPED_TRACE(bBlend ? "blending entry point" : "bands");
    std::unique_ptr<NoGradientFill> noBlend(bBlend ? nullptr : new NoGradientFill);
    if (bBlend && g_PaintManagerHolder.m_pfnGradientFill == nullptr) continue;
    DibSurface surface(4, 40);
    surface.Fill(kBackground);
    RECT rc = {0, 0, 4, 40};
    CExtPaintManager::FillGradientRect(*CDC::FromHandle(surface.dc()), rc, kA, kB, true, 256);
    auto isClose = [](COLORREF x, COLORREF y) {
      return abs(GetRValue(x) - GetRValue(y)) <= 8 && abs(GetGValue(x) - GetGValue(y)) <= 8 &&
             abs(GetBValue(x) - GetBValue(y)) <= 8;
    };
    EXPECT_TRUE(isClose(kA, surface.Pixel(1, 39))) << std::hex << surface.Pixel(1, 39);
    EXPECT_TRUE(isClose(kB, surface.Pixel(1, 0))) << std::hex << surface.Pixel(1, 0);
  }
}

TEST(PainterHelpersTest, ThreeColourGradientSplitsAtTheFraction) {
  NoGradientFill noBlend;
  DepthPin depth(32);
  const COLORREF kMiddle = RGB(90, 200, 90);
  DibSurface surface(100, 4);
  RECT rc = {0, 0, 100, 4};
  CExtPaintManager::FillGradientRectEx(*CDC::FromHandle(surface.dc()), rc, kA, kMiddle, kB,
                                       false, 1, 2, 256);
  EXPECT_EQ(kA, surface.Pixel(0, 1));
  EXPECT_EQ(kMiddle, surface.Pixel(50, 1));
  EXPECT_NE(kMiddle, surface.Pixel(49, 1));
  EXPECT_EQ(Band(kMiddle, kB, 49, 50), surface.Pixel(99, 1));
}

// Text, lines and monitors ---------------------------------------------------------

// A selection scope leaves the context as it found it, whether the object
// was already selected (a font drawn with again and again) or not, however
// deep the scopes nest.
TEST(PainterHelpersTest, SelectScopePutsBackWhatWasSelected) {
  DibSurface surface(10, 10);
  const HDC hDC = surface.dc();
  LOGFONTA lf = {};
  lf.lfHeight = -11;
  lstrcpyA(lf.lfFaceName, "Tahoma");
  CFont fontA, fontB;
  ASSERT_TRUE(fontA.CreateFontIndirect(&lf));
  lf.lfWeight = FW_BOLD;
  ASSERT_TRUE(fontB.CreateFontIndirect(&lf));
  const HFONT hA = HFONT(fontA.GetSafeHandle()), hB = HFONT(fontB.GetSafeHandle());
  const HGDIOBJ hFirst = ::SelectObject(hDC, hA);
  {
    CExtDcSelectScope sameFont(hDC, hA);
    EXPECT_EQ(hA, ::GetCurrentObject(hDC, OBJ_FONT));
    {
      CExtDcSelectScope otherFont(hDC, hB);
      EXPECT_EQ(hB, ::GetCurrentObject(hDC, OBJ_FONT));
      {
        CExtDcSelectScope sameAgain(hDC, hB);
        CExtDcSelectScope noFont(hDC, NULL);
        EXPECT_EQ(hB, ::GetCurrentObject(hDC, OBJ_FONT));
      }
      EXPECT_EQ(hB, ::GetCurrentObject(hDC, OBJ_FONT));
    }
    EXPECT_EQ(hA, ::GetCurrentObject(hDC, OBJ_FONT));
  }
  EXPECT_EQ(hA, ::GetCurrentObject(hDC, OBJ_FONT));
  const HGDIOBJ hBrush = ::GetStockObject(BLACK_BRUSH), hBrushBefore = ::GetCurrentObject(hDC, OBJ_BRUSH);
  {
    CExtDcSelectScope brush(hDC, hBrush);
    EXPECT_EQ(hBrush, ::GetCurrentObject(hDC, OBJ_BRUSH));
    CExtDcSelectScope font(hDC, hB);
    EXPECT_EQ(hB, ::GetCurrentObject(hDC, OBJ_FONT));
  }
  EXPECT_EQ(hBrushBefore, ::GetCurrentObject(hDC, OBJ_BRUSH));
  EXPECT_EQ(hA, ::GetCurrentObject(hDC, OBJ_FONT));
  ::SelectObject(hDC, hFirst);
}

TEST(PainterHelpersTest, MeasureTextExpandsTabsAndStartsAtTheOrigin) {
  DibSurface surface(10, 10);
  CDC* pDC = CDC::FromHandle(surface.dc());
  HFONT hFont = (HFONT)::GetStockObject(DEFAULT_GUI_FONT);
  CRect rcTab = CExtPaintManager::MeasureTextRect(*pDC, hFont, "\tAb", DT_SINGLELINE);
  CRect rcExpanded =
      CExtPaintManager::MeasureTextRect(*pDC, hFont, "\tAb", DT_SINGLELINE | DT_EXPANDTABS);
  EXPECT_EQ(rcExpanded, rcTab);
  EXPECT_EQ(0, rcTab.left);
  EXPECT_EQ(0, rcTab.top);
  EXPECT_GT(rcTab.Width(), CExtPaintManager::MeasureTextWidth(*pDC, hFont, "Ab"));
  EXPECT_EQ(0, CExtPaintManager::MeasureTextWidth(*pDC, hFont, ""));
}

TEST(PainterHelpersTest, DottedLinesSetEveryEvenCoordinate) {
  DibSurface surface(12, 12);
  surface.Fill(kBackground);
  CDC* pDC = CDC::FromHandle(surface.dc());
  CExtPaintManager::DrawDottedLineHorz(*pDC, 3, 10, 2, kA);
  CExtPaintManager::DrawDottedLineVert(*pDC, 5, 3, 10, kB);
  for (int i = 0; i < 12; ++i) {
    const bool bDot = i == 4 || i == 6 || i == 8;
    EXPECT_EQ(bDot ? kA : kBackground, surface.Pixel(i, 2)) << "x " << i;
    if (i != 2) {
      EXPECT_EQ(bDot ? kB : kBackground, surface.Pixel(5, i)) << "y " << i;
    }
  }
}

TEST(PainterHelpersTest, FitRectToMonitorMovesWithoutResizing) {
  CExtPaintManager::MONITOR_AREAS_t areas;
  CExtPaintManager::GetMonitorInfoForPoint(areas, POINT{10, 10});
  const CRect a = areas.m_rcMonitor;
  ASSERT_FALSE(a.IsRectEmpty());
  const struct {
    const char* name;
    CRect rc;
    bool bInside;
    CRect expected;
  } kRows[] = {
      {"right of the monitor", CRect(a.right + 50, a.top + 10, a.right + 150, a.top + 60), false,
       CRect(a.right - 100, a.top + 10, a.right, a.top + 60)},
      {"below the monitor", CRect(a.left + 5, a.bottom + 5, a.left + 25, a.bottom + 45), false,
       CRect(a.left + 5, a.bottom - 40, a.left + 25, a.bottom)},
      {"overlapping the right edge stays", CRect(a.right - 10, a.top, a.right + 10, a.top + 5),
       false, CRect(a.right - 10, a.top, a.right + 10, a.top + 5)},
      {"overlapping the right edge, kept inside",
       CRect(a.right - 10, a.top, a.right + 10, a.top + 5), true,
       CRect(a.right - 20, a.top, a.right, a.top + 5)},
      {"larger than the monitor aligns left and top",
       CRect(a.left - 30, a.top - 30, a.right + 70, a.bottom + 80), true,
       CRect(a.left, a.top, a.right + 100, a.bottom + 110)},
  };
  for (const auto& row : kRows) {
    CRect rc = CExtPaintManager::FitRectToMonitor(row.rc, false, row.bInside);
    EXPECT_EQ(row.expected, rc) << row.name;
  }
}

// Windows --------------------------------------------------------------------------

// A window procedure that counts the window's paint messages and validates.
auto CountingPaints(int& nPaints) {
  return [&nPaints](HWND h, UINT m, WPARAM, LPARAM, LRESULT* r) {
    if (m != WM_PAINT) return false;
    ++nPaints;
    PAINTSTRUCT ps;
    ::BeginPaint(h, &ps);
    ::EndPaint(h, &ps);
    *r = 0;
    return true;
  };
}

TEST(PainterHelpersTest, PumpPaintMessagesDispatchesOnlyTheSelected) {
  int nPaints = 0;
  TestWindow wnd({100, 100, 200, 200}, CountingPaints(nPaints));
  wnd.ShowAndWait();
  ::InvalidateRect(wnd.hwnd(), NULL, FALSE);
  EXPECT_EQ(0, CExtPaintManager::PumpPaintMessages(wnd.hwnd(), false, false, false));
  const int nBefore = nPaints;
  EXPECT_EQ(0, CExtPaintManager::PumpPaintMessages(wnd.hwnd(), true, true, false));
  EXPECT_EQ(nBefore, nPaints);
  EXPECT_EQ(1, CExtPaintManager::PumpPaintMessages(wnd.hwnd(), false, false, true));
  EXPECT_EQ(nBefore + 1, nPaints);
  EXPECT_FALSE(::GetUpdateRect(wnd.hwnd(), NULL, FALSE));
}

// A quit posted before the pump stays for the caller's loop, and the pump
// returns instead of taking it for a paint message again and again.
TEST(PainterHelpersTest, PumpPaintMessagesLeavesAPendingQuitAndReturns) {
  int nPaints = 0;
  TestWindow wnd({100, 100, 200, 200}, CountingPaints(nPaints));
  wnd.ShowAndWait();
  ::InvalidateRect(wnd.hwnd(), NULL, FALSE);
  ::PostQuitMessage(7);
  CExtPaintManager::PumpPaintMessagesAll(true, true, true);
  CExtPaintManager::PumpPaintMessages(wnd.hwnd(), false, false, true);
  MSG msg;
  ASSERT_TRUE(::PeekMessageA(&msg, NULL, WM_QUIT, WM_QUIT, PM_REMOVE)) << "the quit stays";
  EXPECT_EQ(7, int(msg.wParam));
  EXPECT_FALSE(::PeekMessageA(&msg, NULL, WM_QUIT, WM_QUIT, PM_REMOVE)) << "posted once";
  // With the quit gone the paint goes out as before.
  CExtPaintManager::PumpPaintMessages(wnd.hwnd(), false, false, true);
  EXPECT_FALSE(::GetUpdateRect(wnd.hwnd(), NULL, FALSE));
}

TEST(PainterHelpersTest, StandardChildFilterAndClipping) {
  TestWindow parent({100, 100, 400, 300});
  HINSTANCE hInst = ::GetModuleHandleA(NULL);
  auto child = [&](const char* cls, DWORD style, int x) {
    return ::CreateWindowExA(0, cls, "", WS_CHILD | WS_VISIBLE | style, x, 10, 40, 30,
                             parent.hwnd(), NULL, hInst, NULL);
  };
  const BYTE nOldOptions = g_PaintManagerHolder.m_nOptions;
  const struct {
    const char* name;
    HWND hwnd;
    bool bPlain;   // without visual-style colours
    bool bThemed;  // with them
  } kRows[] = {
      {"static", child("STATIC", 0, 0), true, true},
      {"group box", child("Button", BS_GROUPBOX, 50), true, true},
      {"owner-drawn button", child("Button", BS_OWNERDRAW, 100), false, true},
      {"edit", child("Edit", 0, 150), false, false},
  };
  for (const auto& row : kRows) {
    g_PaintManagerHolder.m_nOptions = nOldOptions & ~0x08;
    EXPECT_EQ(row.bPlain, CExtPaintManager::IsTransparentChildWindow(row.hwnd)) << row.name;
    g_PaintManagerHolder.m_nOptions = nOldOptions | 0x08;
    EXPECT_EQ(row.bThemed, CExtPaintManager::IsTransparentChildWindow(row.hwnd)) << row.name;
  }
  g_PaintManagerHolder.m_nOptions = nOldOptions & ~0x08;

  // Only the children the parent does not paint leave the clip region.
  HDC hDC = ::GetDC(parent.hwnd());
  CExtPaintManager::ExcludeChildrenFromClip(hDC, parent.hwnd(),
                                            &CExtPaintManager::IsTransparentChildWindowCallback,
                                            NULL);
  EXPECT_TRUE(::PtVisible(hDC, 20, 25)) << "static";
  EXPECT_TRUE(::PtVisible(hDC, 70, 25)) << "group box";
  EXPECT_FALSE(::PtVisible(hDC, 120, 25)) << "owner-drawn button";
  EXPECT_FALSE(::PtVisible(hDC, 170, 25)) << "edit";
  EXPECT_TRUE(::PtVisible(hDC, 250, 150)) << "no child";
  ::ReleaseDC(parent.hwnd(), hDC);
  g_PaintManagerHolder.m_nOptions = nOldOptions;
}

// A window that fills its client area with one colour when printed.
class PrintedWindow {
 public:
  PrintedWindow(HWND hWndParent, RECT rc, COLORREF clr)
      : m_clr(clr),
        m_wnd(rc, [this](HWND h, UINT m, WPARAM w, LPARAM, LRESULT* r) {
          if (m != WM_PRINTCLIENT) return false;
          RECT rcClient;
          ::GetClientRect(h, &rcClient);
          HBRUSH hBrush = ::CreateSolidBrush(m_clr);
          ::FillRect((HDC)w, &rcClient, hBrush);
          ::DeleteObject(hBrush);
          *r = 0;
          return true;
        }) {
    if (hWndParent == NULL) return;
    ::SetWindowLongA(m_wnd.hwnd(), GWL_STYLE, WS_CHILD | WS_VISIBLE);
    ::SetParent(m_wnd.hwnd(), hWndParent);
    ::MoveWindow(m_wnd.hwnd(), rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, FALSE);
  }
  HWND hwnd() const { return m_wnd.hwnd(); }

 private:
  COLORREF m_clr;
  TestWindow m_wnd;
};

TEST(PainterHelpersTest, CaptureWindowBitmapPaintsTheClientArea) {
  const COLORREF kFill = RGB(10, 200, 30);
  PrintedWindow wnd(NULL, {100, 100, 160, 140}, kFill);
  HBITMAP hBitmap = CExtPaintManager::CaptureWindowBitmap(wnd.hwnd(), WM_PRINTCLIENT, PRF_CLIENT);
  ASSERT_NE(nullptr, hBitmap);
  BITMAP bm;
  ASSERT_EQ((int)sizeof(bm), ::GetObjectA(hBitmap, sizeof(bm), &bm));
  EXPECT_EQ(60, bm.bmWidth);
  EXPECT_EQ(40, bm.bmHeight);
  EXPECT_EQ(32, bm.bmBitsPixel);
  ASSERT_NE(nullptr, bm.bmBits);
  const DWORD* pPixels = static_cast<const DWORD*>(bm.bmBits);
  // Pixels are 0x00RRGGBB words.
  EXPECT_EQ(0x0AC81Eu, pPixels[5 * 60 + 7] & 0xFFFFFFu);
  ::DeleteObject(hBitmap);
  EXPECT_EQ(nullptr, CExtPaintManager::CaptureWindowBitmap(NULL, WM_PRINTCLIENT, PRF_CLIENT));
}

TEST(PainterHelpersTest, RenderWindowToDcPlacesEachChildAtItsOffset) {
  const COLORREF kChild = RGB(200, 0, 0), kGrandChild = RGB(0, 0, 200);
  PrintedWindow parent(NULL, {100, 100, 200, 160}, kBackground);
  PrintedWindow child(parent.hwnd(), {20, 10, 50, 30}, kChild);
  PrintedWindow grandChild(child.hwnd(), {5, 5, 15, 15}, kGrandChild);
  for (bool bRecurse : {false, true}) {
    SCOPED_TRACE(bRecurse ? "recursive" : "children only");
    DibSurface surface(100, 60);
    surface.Fill(RGB(9, 9, 9));
    CExtPaintManager::RenderWindowToDc(parent.hwnd(), WM_PRINTCLIENT, surface.dc(), PRF_CLIENT,
                                       bRecurse);
    EXPECT_EQ(RGB(9, 9, 9), surface.Pixel(5, 5)) << "the parent itself is not sent";
    EXPECT_EQ(kChild, surface.Pixel(21, 11));
    EXPECT_EQ(kChild, surface.Pixel(49, 29));
    EXPECT_EQ(RGB(9, 9, 9), surface.Pixel(50, 30));
    EXPECT_EQ(bRecurse ? kGrandChild : kChild, surface.Pixel(27, 17));
    POINT ptOrigin;
    ::GetViewportOrgEx(surface.dc(), &ptOrigin);
    EXPECT_EQ(0, ptOrigin.x);
    EXPECT_EQ(0, ptOrigin.y);
  }
}

TEST(PainterHelpersTest, MonitorOfAWindowAndOfNoWindow) {
  TestWindow wnd({100, 100, 200, 200});
  CExtPaintManager::MONITOR_AREAS_t areas, areasOfPoint, areasOfNothing;
  CExtPaintManager::GetMonitorInfoForWindow(areas, CWnd::FromHandle(wnd.hwnd()));
  CExtPaintManager::GetMonitorInfoForPoint(areasOfPoint, POINT{150, 150});
  CExtPaintManager::GetMonitorInfoForWindow(areasOfNothing, NULL);
  EXPECT_EQ(areasOfPoint.m_rcMonitor, areas.m_rcMonitor);
  EXPECT_EQ(areasOfPoint.m_rcWorkArea, areas.m_rcWorkArea);
  EXPECT_TRUE(areas.m_bPrimaryMonitor);
  EXPECT_FALSE(areasOfNothing.m_rcMonitor.IsRectEmpty());
  EXPECT_TRUE(areas.m_rcMonitor.PtInRect(areas.m_rcWorkArea.TopLeft()));
}

TEST(PainterHelpersTest, GlyphCellsOfColourZeroAreTransparent) {
  CExtPaintManager::INDEXED_GLYPH glyph;
  for (UINT nIndex : {0u, 1u, 2u, 15u})
    EXPECT_EQ(nIndex == 0, CExtPaintManager::IsGlyphCellTransparent(glyph, 1, 2, nIndex, NULL))
        << nIndex;
}

// Blits, icons, versions ------------------------------------------------------------

TEST(PainterHelpersTest, TransparentBlitLeavesTheKeyColourOut) {
  const COLORREF kKey = RGB(255, 0, 255), kInk = RGB(20, 40, 60), kDest = RGB(200, 210, 220);
  DibSurface source(4, 4);
  source.Fill(kInk);
  ::SetPixelV(source.dc(), 1, 1, kKey);
  ::SetPixelV(source.dc(), 2, 3, kKey);
  const struct {
    const char* name;
    int cx, cy;
    int nScale;
  } kRows[] = {{"source size by -1", -1, -1, 1}, {"same size", 4, 4, 1}, {"stretched", 8, 8, 2}};
  for (const auto& row : kRows) {
    SCOPED_TRACE(row.name);
    DibSurface dest(12, 12);
    dest.Fill(kDest);
    CExtPaintManager::TransparentBlitFallback(dest.dc(), 2, 3, row.cx, row.cy, source.dc(), 0,
                                              0, 4, 4, kKey);
    const int s = row.nScale;
    EXPECT_EQ(kInk, dest.Pixel(2, 3));
    EXPECT_EQ(kDest, dest.Pixel(2 + 1 * s, 3 + 1 * s));
    EXPECT_EQ(kDest, dest.Pixel(2 + 2 * s, 3 + 3 * s));
    EXPECT_EQ(kInk, dest.Pixel(2 + 3 * s, 3 + 3 * s));
    EXPECT_EQ(kDest, dest.Pixel(2 + 4 * s, 3)) << "nothing right of the blit";
    EXPECT_EQ(kDest, dest.Pixel(1, 3)) << "nothing left of the blit";
  }
}

TEST(PainterHelpersTest, ColourIcons) {
  const COLORREF kColor = RGB(200, 30, 40);
  const COLORREF kBlack = RGB(0, 0, 0);
  HFONT hFont = (HFONT)::GetStockObject(DEFAULT_GUI_FONT);
  const struct {
    const char* name;
    HICON hIcon;
    std::vector<std::pair<POINT, COLORREF>> pixels;
  } kRows[] = {
      {"swatch",
       CExtPaintManager::CreateColorSwatchIcon(kColor),
       {{{7, 0}, kBackground}, {{0, 7}, kBlack}, {{7, 1}, kBlack}, {{7, 7}, kColor},
        {{7, 15}, kBackground}}},
      {"frame",
       CExtPaintManager::CreateColorFrameIcon(kColor),
       {{{0, 7}, kBackground}, {{1, 7}, kColor}, {{2, 3}, kColor}, {{7, 7}, kBackground},
        {{7, 1}, kBackground}}},
      {"letter",
       CExtPaintManager::CreateFontColorIcon(kColor, hFont),
       {{{0, 0}, kBackground}, {{7, 14}, kColor}, {{1, 14}, kBackground}}},
  };
  for (const auto& row : kRows) {
    SCOPED_TRACE(row.name);
    ASSERT_NE(nullptr, row.hIcon);
    DibSurface surface(16, 16);
    surface.Fill(kBackground);
    ::DrawIconEx(surface.dc(), 0, 0, row.hIcon, 16, 16, 0, NULL, DI_NORMAL);
    for (const auto& pixel : row.pixels)
      EXPECT_EQ(pixel.second, surface.Pixel(pixel.first.x, pixel.first.y))
          << pixel.first.x << "," << pixel.first.y;
    ::DestroyIcon(row.hIcon);
  }
}

TEST(PainterHelpersTest, DllVersionIsZeroWhenUnknown) {
  EXPECT_EQ(0u, CExtPaintManager::GetDllVersion("no-such-library-here.dll"));
  EXPECT_EQ(0u, CExtPaintManager::GetDllVersion("gdi32.dll")) << "no version entry point";
  const DWORD dwVersion = CExtPaintManager::GetDllVersion("COMCTL32.DLL");
  EXPECT_GE(dwVersion >> 16, 5u);
}

// The depth of a display context is the display's, kept between calls; a
// context of another device (a metafile's) is asked itself; the pinned
// depth wins over both.
TEST(PainterHelpersTest, DeviceDepthOfDisplayAndOtherContexts) {
  TestWindow window;
  HDC hWnd = ::GetDC(window.hwnd());
  HDC hMem = ::CreateCompatibleDC(hWnd);
  DibSurface surface(8, 8);
  HDC hMeta = ::CreateEnhMetaFileA(hMem, NULL, NULL, NULL);
  ASSERT_TRUE(hWnd != NULL && hMem != NULL && hMeta != NULL);
  for (HDC hDC : {hWnd, hMem, surface.dc(), hMeta})
    EXPECT_EQ(::GetDeviceCaps(hDC, BITSPIXEL), painter_detail::DeviceBitsPerPixel(hDC));
  const INT nOldOverride = CExtPaintManager::g_nBitsPerPixelOverride;
  CExtPaintManager::g_nBitsPerPixelOverride = 8;
  EXPECT_EQ(8, painter_detail::DeviceBitsPerPixel(hMem));
  EXPECT_EQ(8, painter_detail::DeviceBitsPerPixel(hMeta));
  CExtPaintManager::g_nBitsPerPixelOverride = nOldOverride;
  ::DeleteEnhMetaFile(::CloseEnhMetaFile(hMeta));
  ::DeleteDC(hMem);
  ::ReleaseDC(window.hwnd(), hWnd);
}
