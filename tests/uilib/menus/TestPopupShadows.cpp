// Popup shadows: the layered shadow window's templates and the image it
// prepares (layered output itself does not show on the virtual display),
// and the snapshot shadow painter's pixels on a memory surface.

#include "uilib/menus/CExtDropShadowPainter.h"
#include "uilib/menus/CExtShadowCtrl.h"

#include <vector>

#include "tests/support/TestSupport.h"
#include "uilib/foundation/CExtBitmap.h"
#include "uilib/menus/CExtPopupMenuWnd.h"
#include "uilib/painters/CExtPaintManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"

#include <gtest/gtest.h>

using testing_support::DibSurface;
using testing_support::TestWindow;

namespace {

// The band alphas of each template size, from the popup side outward.
struct Bands {
  std::vector<BYTE> right, bottom;
};
const Bands kBands[6] = {
    {{58}, {58}},
    {{58, 19}, {77, 58}},
    {{69, 51, 26}, {77, 69, 51}},
    {{68, 59, 46, 31}, {74, 68, 59, 46}},
    {{68, 59, 46, 31, 18}, {74, 68, 59, 46, 31}},
    {{64, 56, 45, 32, 21, 13}, {75, 71, 64, 56, 45, 32}},
};

// A look whose menu shadows are tinted.
class TintedLook : public CExtPaintManager {
 public:
  explicit TintedLook(COLORREF clr) : m_clr(clr) {}
  COLORREF GetMenuShadowColor() override { return m_clr; }
  COLORREF m_clr;
};

// The raw 0xAARRGGBB pixel of a bottom-up 32-bit DIB section.
DWORD DibPixel(HBITMAP hBitmap, int x, int y) {
  DIBSECTION ds;
  if (::GetObject(hBitmap, sizeof(ds), &ds) != sizeof(ds) || ds.dsBm.bmBits == NULL) return 0xDEAD;
  ::GdiFlush();
  const DWORD* pBits = static_cast<const DWORD*>(ds.dsBm.bmBits);
  return pBits[size_t(ds.dsBm.bmHeight - 1 - y) * ds.dsBm.bmWidth + x];
}

class ShadowCtrlProbe : public CExtShadowCtrl {
 public:
  using CExtShadowCtrl::m_rcMargins;
};

}  // namespace

TEST(ShadowCtrlTest, TemplatesAreBlackWithTheirBandsAlongRightAndBottom) {
  for (INT n = 1; n <= 6; ++n) {
    SCOPED_TRACE(n);
    BYTE file[CExtShadowCtrl::TEMPLATE_FILE_SIZE];
    ASSERT_TRUE(CExtShadowCtrl::BuildTemplateFile(n, file, sizeof(file)));
    CExtBitmap bmp;
    ASSERT_TRUE(bmp.LoadBmpFromMemory(file, sizeof(file)));
    ASSERT_EQ(CSize(32, 32), bmp.GetSize());
    ASSERT_EQ(32, bmp.GetBitsPerPixel());
    for (INT k = 0; k < n; ++k) {
      RGBQUAD q;
      ASSERT_TRUE(bmp.GetPixelColor(32 - n + k, 16, q));
      EXPECT_EQ(kBands[n - 1].right[k], q.rgbReserved) << "right band " << k;
      EXPECT_EQ(0, q.rgbRed + q.rgbGreen + q.rgbBlue);
      ASSERT_TRUE(bmp.GetPixelColor(16, 32 - n + k, q));
      EXPECT_EQ(kBands[n - 1].bottom[k], q.rgbReserved) << "bottom band " << k;
    }
    RGBQUAD q;
    for (POINT pt : {POINT{16, 16}, POINT{31, 0}, POINT{0, 31}, POINT{31 - n, 16}}) {
      ASSERT_TRUE(bmp.GetPixelColor(pt.x, pt.y, q));
      EXPECT_EQ(0, q.rgbReserved) << "no shadow at " << pt.x << "," << pt.y;
    }
  }
  BYTE file[CExtShadowCtrl::TEMPLATE_FILE_SIZE];
  EXPECT_FALSE(CExtShadowCtrl::BuildTemplateFile(0, file, sizeof(file)));
  EXPECT_FALSE(CExtShadowCtrl::BuildTemplateFile(7, file, sizeof(file)));
  EXPECT_FALSE(CExtShadowCtrl::BuildTemplateFile(3, file, sizeof(file) - 1));
}

class ShadowWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!CExtShadowCtrl().IsLayeredShadowAvailable())
      GTEST_SKIP() << "no layered windows on this display";
  }
  static constexpr RECT kOwnerRect = {100, 100, 300, 220};
};

TEST_F(ShadowWindowTest, ShadowWindowLiesBelowAndRightOfItsOwnerAndGoesWithIt) {
  TestWindow owner(kOwnerRect);
  ShadowCtrlProbe shadow;
  ASSERT_TRUE(shadow.Create(owner.hwnd(), 4));
  CRect rc;
  shadow.GetWindowRect(&rc);
  EXPECT_EQ(CRect(100, 100, 304, 224), rc);
  const DWORD dwExStyle = shadow.GetExStyle();
  EXPECT_EQ(DWORD(WS_EX_TOPMOST | WS_EX_TRANSPARENT | WS_EX_LAYERED),
            dwExStyle & (WS_EX_TOPMOST | WS_EX_TRANSPARENT | WS_EX_LAYERED));
  EXPECT_EQ(owner.hwnd(), shadow.GetOwnerHwnd());

  // The prepared image: premultiplied black with the template's bands
  // beside and below the owner, nothing over it.
  HBITMAP hImage = shadow.GetLayeredBitmap();
  ASSERT_NE(nullptr, hImage);
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(DWORD(kBands[3].right[k]) << 24, DibPixel(hImage, 200 + k, 60)) << "right " << k;
    EXPECT_EQ(DWORD(kBands[3].bottom[k]) << 24, DibPixel(hImage, 100, 120 + k)) << "bottom " << k;
  }
  EXPECT_EQ(0u, DibPixel(hImage, 100, 60));
  EXPECT_EQ(0u, DibPixel(hImage, 0, 60)) << "the bands lie right and below only";

  const HWND hWndShadow = shadow.GetSafeHwnd();
  ::DestroyWindow(owner.hwnd());
  EXPECT_FALSE(::IsWindow(hWndShadow));
  EXPECT_EQ(nullptr, shadow.GetSafeHwnd());
  EXPECT_EQ(nullptr, shadow.GetLayeredBitmap()) << "the next window builds its own image";
  EXPECT_EQ(nullptr, shadow.GetOwnerHwnd());
}

TEST_F(ShadowWindowTest, CreateRefusesWhatCannotCastALayeredShadow) {
  TestWindow owner(kOwnerRect);
  TestWindow child({10, 10, 60, 40}, nullptr, WS_CHILD | WS_VISIBLE);
  ::SetParent(child.hwnd(), owner.hwnd());
  struct Case {
    const char* name;
    HWND hWndOwner;
    INT nSize;
    bool bEntryPoints;
  } cases[] = {
      {"size 0", owner.hwnd(), 0, true},
      {"child owner", child.hwnd(), 4, true},
      {"no owner", NULL, 4, true},
      {"no layered entry points", owner.hwnd(), 4, false},
  };
  const auto pfnOld = CExtPopupMenuWnd::g_pfnUpdateLayeredWindow;
  for (const Case& c : cases) {
    CExtPopupMenuWnd::g_pfnUpdateLayeredWindow = c.bEntryPoints ? pfnOld : NULL;
    CExtShadowCtrl shadow;
    EXPECT_FALSE(shadow.Create(c.hWndOwner, c.nSize)) << c.name;
    EXPECT_EQ(nullptr, shadow.GetSafeHwnd()) << c.name;
  }
  CExtPopupMenuWnd::g_pfnUpdateLayeredWindow = pfnOld;
}

TEST_F(ShadowWindowTest, LargeSizesCountAsSixAndNarrowOwnersLoseTheirMargins) {
  TestWindow owner(kOwnerRect);
  {
    CExtShadowCtrl shadow;
    ASSERT_TRUE(shadow.Create(owner.hwnd(), 9));
    EXPECT_EQ(CRect(0, 0, 6, 6), shadow.GetExtension());
    EXPECT_EQ(DWORD(kBands[5].right[0]) << 24, DibPixel(shadow.GetLayeredBitmap(), 200, 60));
  }
  // 10 pixels wide: with a shadow of 4 the window is 14 wide, narrower than
  // the template's left and right margins (8 + 8) together.
  TestWindow narrow({100, 100, 110, 220});
  ShadowCtrlProbe shadow;
  ASSERT_TRUE(shadow.Create(narrow.hwnd(), 4));
  EXPECT_EQ(CRect(8, 8, 8, 8), shadow.m_rcMargins) << "the stored margins stay";
  // Stretched across the whole width, the vertical band still shows at the
  // right edge and not at the left.
  EXPECT_NE(0u, DibPixel(shadow.GetLayeredBitmap(), 13, 60) >> 24);
  EXPECT_EQ(0u, DibPixel(shadow.GetLayeredBitmap(), 0, 60) >> 24);
}

TEST_F(ShadowWindowTest, PainterShadowColourTintsTheImage) {
  ASSERT_TRUE(g_PaintManagerHolder.SelectPainter(new TintedLook(RGB(200, 0, 0))));
  TestWindow owner(kOwnerRect);
  CExtShadowCtrl shadow;
  const bool bCreated = shadow.Create(owner.hwnd(), 4);
  const DWORD dwPixel = bCreated ? DibPixel(shadow.GetLayeredBitmap(), 200, 60) : 0;
  shadow.DestroyWindow();
  ASSERT_TRUE(g_PaintManagerHolder.SelectPainter(nullptr));
  ASSERT_TRUE(bCreated);
  const BYTE a = BYTE(dwPixel >> 24), r = BYTE(dwPixel >> 16), g = BYTE(dwPixel >> 8);
  EXPECT_EQ(kBands[3].right[0], a);
  EXPECT_GT(r, g) << "a red shadow";
  EXPECT_LE(r, a) << "premultiplied";
}

// The snapshot painter on a white surface; R is the popup rectangle.
class DropShadowTest : public ::testing::Test {
 protected:
  static constexpr int s = 4;
  const CRect R{10, 10, 70, 60};
  const CRect kEmpty{0, 0, 0, 0};
  DibSurface surface{100, 90};
  CExtDropShadowPainter painter;

  void SetUp() override { surface.Fill(RGB(255, 255, 255)); }
  bool Paint(bool bCache, CExtPaintManager* pPM = nullptr, bool bTint = false,
             const CRect* pExclude = nullptr, const CRect* pCompanion = nullptr) {
    return painter.Paint(pPM, *CDC::FromHandle(surface.dc()), R, pExclude ? *pExclude : kEmpty,
                         pCompanion ? *pCompanion : kEmpty, s, 75, 100, bCache, bTint);
  }
  BYTE Red(int x, int y) const { return GetRValue(surface.Pixel(x, y)); }
};

TEST_F(DropShadowTest, StandAloneShadowRampsFromInnerToOuterWithRoundedEnds) {
  ASSERT_TRUE(Paint(true));
  // 75 + i * 25 / 4 percent of white at depth i.
  const BYTE kRamp[s] = {191, 206, 221, 237};
  for (int i = 0; i < s; ++i) {
    EXPECT_EQ(kRamp[i], Red(R.right + i, R.top + 30)) << "right strip, depth " << i;
    EXPECT_EQ(kRamp[i], Red(R.left + 30, R.bottom + i)) << "bottom strip, depth " << i;
  }
  struct Case {
    const char* name;
    int x, y;
    BYTE expected;
  } cases[] = {
      {"strips begin 2s + 1 from the top", R.right, R.top + 2 * s + 1, 191},
      {"fade-in end of the right strip", R.right, R.top + 2 * s, 191},
      {"above the fade-in", R.right, R.top + s, 255},
      {"left of the bottom fade-in", R.left + s, R.bottom, 255},
      {"corner next to the popup", R.right, R.bottom, 191},
      {"corner outside the quarter circle", R.right + 3, R.bottom + 3, 255},
      {"inside the popup", R.left + 5, R.top + 5, 255},
      {"beyond the shadow", R.right + s, R.top + 30, 255},
  };
  for (const Case& c : cases) EXPECT_EQ(c.expected, Red(c.x, c.y)) << c.name;

  // Painting again never darkens an older shadow: without a cache the
  // saved screen is darkened afresh.
  ASSERT_TRUE(Paint(false));
  EXPECT_EQ(kRamp[0], Red(R.right, R.top + 30));
}

TEST_F(DropShadowTest, CachedStripsRepaintTheSameShadowOverAChangedScreen) {
  ASSERT_TRUE(Paint(true));
  ASSERT_TRUE(painter.HasCachedStrips());
  surface.Fill(RGB(0, 0, 255));
  ASSERT_TRUE(Paint(true));
  EXPECT_EQ(RGB(191, 191, 191), surface.Pixel(R.right, R.top + 30));
  EXPECT_EQ(RGB(255, 255, 255), surface.Pixel(R.right, R.top + s)) << "the saved screen";
  painter.Reset();
  EXPECT_FALSE(painter.HasCachedStrips());
  EXPECT_FALSE(painter.HasSavedBackground());
}

TEST_F(DropShadowTest, TintKeepsMoreOfTheChannelsTheTintIsStrongIn) {
  struct Case {
    const char* name;
    COLORREF tint;
    COLORREF expected;  // next to the popup, at 75 percent
  } cases[] = {
      // Grey 128: every channel keeps 75 + 25 * 128 / 255 = 88 percent.
      {"grey", RGB(128, 128, 128), RGB(224, 224, 224)},
      {"red", RGB(255, 0, 0), RGB(255, 191, 191)},
  };
  for (const Case& c : cases) {
    TintedLook look(c.tint);
    painter.Reset();
    surface.Fill(RGB(255, 255, 255));
    ASSERT_TRUE(Paint(false, &look, true)) << c.name;
    EXPECT_EQ(c.expected, surface.Pixel(R.right, R.top + 30)) << c.name;
  }
}

TEST_F(DropShadowTest, PaletteDisplaysGetAFourPixelDither) {
  const INT nOld = CExtPaintManager::g_nBitsPerPixelOverride;
  CExtPaintManager::g_nBitsPerPixelOverride = 8;
  const bool bPainted = painter.Paint(nullptr, *CDC::FromHandle(surface.dc()), R, kEmpty, kEmpty,
                                      6, 75, 100, true, false);
  CExtPaintManager::g_nBitsPerPixelOverride = nOld;
  ASSERT_TRUE(bPainted);
  auto blackInRow = [&](int y, int x0, int x1) {
    int n = 0;
    for (int x = x0; x < x1; ++x) n += surface.Pixel(x, y) == RGB(0, 0, 0) ? 1 : 0;
    return n;
  };
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(R.Width() / 2, blackInRow(R.bottom + i, R.left + 4, R.right + 4)) << "band row " << i;
  EXPECT_EQ(0, blackInRow(R.bottom + 4, R.left, R.right + 6)) << "at most 4 pixels deep";
  EXPECT_EQ(0, blackInRow(R.bottom, R.left, R.left + 4)) << "starts 4 pixels in";
}

TEST_F(DropShadowTest, JoinedOutlineRunsTheRightStripOnInsteadOfRounding) {
  // The exclude area sits above the popup, flush with its right edge.
  const CRect rcExclude(30, 0, 70, 10);
  ASSERT_TRUE(Paint(false, nullptr, false, &rcExclude, &R));
  EXPECT_EQ(191, Red(R.right, R.bottom + 2)) << "the strip's own 75 percent, not the corner's";
  painter.Reset();
  surface.Fill(RGB(255, 255, 255));
  ASSERT_TRUE(Paint(false));
  EXPECT_EQ(221, Red(R.right, R.bottom + 2)) << "stand-alone: the rounded corner";
}

TEST_F(DropShadowTest, NothingToDrawForAnEmptyShadow) {
  EXPECT_TRUE(painter.Paint(nullptr, *CDC::FromHandle(surface.dc()), R, kEmpty, kEmpty, 0, 75, 100,
                            true, false));
  EXPECT_TRUE(painter.Paint(nullptr, *CDC::FromHandle(surface.dc()), kEmpty, kEmpty, kEmpty, 4, 75,
                            100, true, false));
  EXPECT_EQ(RGB(255, 255, 255), surface.Pixel(R.right, R.top + 30));
  EXPECT_FALSE(painter.HasSavedBackground());
}
