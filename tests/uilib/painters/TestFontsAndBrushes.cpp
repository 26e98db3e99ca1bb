// Fonts, helper brushes and the pattern bitmap of a painter: how they are
// derived from the system settings and rebuilt after a setting change.

#include "uilib/painters/CExtPaintManager.h"

#include "tests/support/TestSupport.h"
#include "tests/uilib/painters/ColourTestSupport.h"
#include "uilib/foundation/CExtResourceManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string.h>

using namespace colours_test;
using testing_support::DibSurface;

namespace {

LOGFONTA Describe(CFont& font) {
  LOGFONTA lf;
  memset(&lf, 0, sizeof(lf));
  EXPECT_NE(nullptr, font.GetSafeHandle());
  if (font.GetSafeHandle() != NULL) ::GetObjectA(font.GetSafeHandle(), sizeof(lf), &lf);
  return lf;
}

// The colour a brush paints at (x, y) of a small surface.
COLORREF BrushPixel(CBrush& brush, int x, int y) {
  DibSurface surface(16, 16);
  RECT rc = {0, 0, 16, 16};
  ::FillRect(surface.dc(), &rc, (HBRUSH)brush.GetSafeHandle());
  return surface.Pixel(x, y);
}

int CountPixels(CBrush& brush, COLORREF clr) {
  DibSurface surface(16, 16);
  RECT rc = {0, 0, 16, 16};
  ::FillRect(surface.dc(), &rc, (HBRUSH)brush.GetSafeHandle());
  int n = 0;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) n += surface.Pixel(x, y) == clr;
  return n;
}

// Changes the menu font height of the non-client metrics for one test.
class MenuFontPin {
 public:
  MenuFontPin() {
    memset(&m_old, 0, sizeof(m_old));
    m_old.cbSize = 340;
    m_bValid = ::SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, 340, &m_old, 0) != FALSE;
  }
  ~MenuFontPin() {
    if (m_bValid) ::SystemParametersInfoA(SPI_SETNONCLIENTMETRICS, 340, &m_old, 0);
  }
  bool SetMenuFontHeight(LONG nHeight) {
    NONCLIENTMETRICSA ncm = m_old;
    ncm.lfMenuFont.lfHeight = nHeight;
    return m_bValid &&
           ::SystemParametersInfoA(SPI_SETNONCLIENTMETRICS, 340, &ncm, 0) != FALSE;
  }

 private:
  NONCLIENTMETRICSA m_old;
  bool m_bValid = false;
};

}  // namespace

// Fonts -------------------------------------------------------------------------

TEST(PainterFontsTest, DerivedFontsFollowTheirSources) {
  CExtPaintManager pm;
  pm.RefreshSystemResources();

  const LOGFONTA normal = Describe(pm.m_FontNormal);
  const LOGFONTA plain = Describe(pm.m_FontPlain);
  EXPECT_EQ(FW_NORMAL, plain.lfWeight);
  EXPECT_EQ(900, Describe(pm.m_FontBold).lfWeight);
  EXPECT_EQ(900, Describe(pm.m_FontPlainBold).lfWeight);

  const LOGFONTA marlett = Describe(pm.m_FontMarlett);
  EXPECT_STREQ("Marlett", marlett.lfFaceName);
  EXPECT_EQ(SYMBOL_CHARSET, marlett.lfCharSet);
  EXPECT_EQ(::GetSystemMetrics(SM_CYMENUCHECK) - 1, marlett.lfHeight);

  const struct {
    const char* name;
    CFont& font;
    LONG nEscapement;
    LONG nWeight;
    LONG nHeight;
  } kVertical[] = {
      {"normal down", pm.m_FontNormalVert, 2700, normal.lfWeight, normal.lfHeight},
      {"normal up is the plain font", pm.m_FontNormalVertX, 900, plain.lfWeight, plain.lfHeight},
      {"plain down", pm.m_FontPlainVert, 2700, plain.lfWeight, plain.lfHeight},
      {"plain up", pm.m_FontPlainVertX, 900, plain.lfWeight, plain.lfHeight},
      {"bold down", pm.m_FontBoldVert, 2700, 900, normal.lfHeight},
      {"plain bold up", pm.m_FontPlainBoldVertX, 900, 900, plain.lfHeight},
      {"plain alt up", pm.m_FontPlainAltVertX, 900, plain.lfWeight, plain.lfHeight},
      {"plain alt bold down", pm.m_FontPlainAltBoldVert, 2700, 900, plain.lfHeight},
  };
  for (const auto& row : kVertical) {
    const LOGFONTA lf = Describe(row.font);
    EXPECT_EQ(row.nEscapement, lf.lfEscapement) << row.name;
    EXPECT_EQ(row.nWeight, lf.lfWeight) << row.name;
    EXPECT_EQ(row.nHeight, lf.lfHeight) << row.name;
  }

  // ClearType copies of the normal font on newer systems.
  const LOGFONTA clearType = Describe(pm.m_FontClearType2);
  EXPECT_EQ(normal.lfHeight, clearType.lfHeight);
  if (g_PaintManagerHolder.m_bIsWinXPorLater) {
    EXPECT_EQ(CLEARTYPE_QUALITY, clearType.lfQuality);
  }
}

TEST(PainterFontsTest, BaseFontTakesTheWindowFaceOnlyWhenInstalled) {
  CExtPaintManager pm;
  CExtResourceManager* pRM = g_ResourceManager.GetManager();
  const CString strOld = pRM->GetWindowFontFaceName();

  // Marlett is always installed: the painter uses it for its glyphs.
  pRM->SetWindowFontFaceName("Marlett");
  pm.RefreshSystemResources();
  EXPECT_STREQ("Marlett", Describe(pm.m_FontNormal).lfFaceName);

  // A face that is not installed is ignored.
  const char* kLong = "No Such Face Name That Is Much Longer Than Thirty-Two Characters";
  pRM->SetWindowFontFaceName(kLong);
  pm.RefreshSystemResources();
  const LOGFONTA lf = Describe(pm.m_FontNormal);
  EXPECT_LT(strlen(lf.lfFaceName), (size_t)LF_FACESIZE);
  EXPECT_STRNE(kLong, lf.lfFaceName);

  pRM->SetWindowFontFaceName(strOld);
}

TEST(PainterFontsTest, SettingChangeRecreatesTheFonts) {
  CExtPaintManagerXP pm;
  pm.RefreshSystemResources();
  pm.BuildColorTable();
  pm.CreateHelperBrushes();
  CExtResourceManager* pRM = g_ResourceManager.GetManager();
  const CString strOld = pRM->GetWindowFontFaceName();
  pRM->SetWindowFontFaceName("");

  MenuFontPin pin;
  const LONG nHeight = Describe(pm.m_FontNormal).lfHeight == -19 ? -23 : -19;
  ASSERT_TRUE(pin.SetMenuFontHeight(nHeight));
  pm.HandleSettingChange(SPI_SETNONCLIENTMETRICS, NULL);
  EXPECT_EQ(nHeight, Describe(pm.m_FontNormal).lfHeight);
  EXPECT_EQ(nHeight, Describe(pm.m_FontBoldVert).lfHeight);
  EXPECT_EQ(nHeight, Describe(pm.m_FontClearType1).lfHeight);

  pRM->SetWindowFontFaceName(strOld);
}

// Brushes -----------------------------------------------------------------------

namespace {

// A base look whose helper brushes were made at a colour depth from pinned
// 3D colours.
struct HelperBrushLook {
  static constexpr COLORREF kFace = RGB(212, 208, 200), kHigh = RGB(255, 255, 255),
                            kShadow = RGB(128, 128, 128), kDark = RGB(64, 64, 64);
  SysColorPin pin;
  DepthPin depth;
  CExtPaintManager pm;

  explicit HelperBrushLook(INT nBitsPerPixel)
      : pin({{COLOR_BTNFACE, kFace},
             {COLOR_BTNHIGHLIGHT, kHigh},
             {COLOR_BTNSHADOW, kShadow},
             {COLOR_3DDKSHADOW, kDark}}),
        depth(nBitsPerPixel) {
    pm.RefreshSystemResources();
    pm.BuildColorTable();
    pm.CreateHelperBrushes();
  }
};

}  // namespace

TEST(PainterBrushesTest, SolidBrushesAboveAPaletteDepth) {
  HelperBrushLook look(32);
  CExtPaintManager& pm = look.pm;

  // Worked values: the face blended toward the highlight, the shadow toward
  // the face.
  const struct {
    const char* name;
    CBrush& brush;
    COLORREF expected;
  } kRows[] = {
      {"light 50", pm.m_brushLight50Default, RGB(233, 231, 227)},
      {"light 60", pm.m_brushLight60Default, RGB(238, 236, 233)},
      {"light 80", pm.m_brushLight80System, RGB(246, 246, 244)},
      {"dark 50", pm.m_brushDark50Default, RGB(170, 168, 164)},
      {"dark 40", pm.m_brushDark40System, RGB(162, 160, 157)},
      {"dark 20", pm.m_brushDark20Default, RGB(145, 144, 142)},
  };
  for (const auto& row : kRows)
    EXPECT_EQ(row.expected, BrushPixel(row.brush, 3, 5)) << row.name;
}

TEST(PainterBrushesTest, PatternBrushesAtAPaletteDepth) {
  HelperBrushLook look(8);
  CExtPaintManager& pm = look.pm;
  const COLORREF kFace = look.kFace, kShadow = look.kShadow, kDark = look.kDark;

  const struct {
    const char* name;
    CBrush& brush;
    COLORREF clr;
    int nCount;
  } kRows[] = {
      {"light 50 checkerboard", pm.m_brushLight50Default, kFace, 128},
      {"light 60: one in four face", pm.m_brushLight60Default, kFace, 64},
      {"light 80: two in sixteen face", pm.m_brushLight80Default, kFace, 32},
      {"dark 50 checkerboard", pm.m_brushDark50System, kShadow, 128},
      {"dark 40: plain shadow", pm.m_brushDark40Default, kShadow, 256},
      {"dark 20 checkerboard", pm.m_brushDark20Default, kDark, 128},
  };
  for (const auto& row : kRows)
    EXPECT_EQ(row.nCount, CountPixels(row.brush, row.clr)) << row.name;
  // A checkerboard alternates along a row.
  EXPECT_NE(BrushPixel(pm.m_brushLight50Default, 0, 0),
            BrushPixel(pm.m_brushLight50Default, 1, 0));
}

TEST(PainterBrushesTest, PatternBitmapDefaultsToFaceAndHighlight) {
  SysColorPin pin({{COLOR_BTNFACE, RGB(212, 208, 200)},
                   {COLOR_BTNHIGHLIGHT, RGB(255, 255, 255)}});
  HBITMAP hBitmap = CExtPaintManager::PatternBitmap16();
  ASSERT_NE(nullptr, hBitmap);
  BITMAP bm;
  ASSERT_EQ((int)sizeof(bm), ::GetObjectA(hBitmap, sizeof(bm), &bm));
  EXPECT_EQ(16, bm.bmWidth);
  EXPECT_EQ(16, bm.bmHeight);
  DibSurface surface(16, 16);
  HDC hMem = ::CreateCompatibleDC(surface.dc());
  HGDIOBJ hOld = ::SelectObject(hMem, hBitmap);
  ::BitBlt(surface.dc(), 0, 0, 16, 16, hMem, 0, 0, SRCCOPY);
  ::SelectObject(hMem, hOld);
  ::DeleteDC(hMem);
  ::DeleteObject(hBitmap);
  // Face where x and y have the same parity, highlight elsewhere.
  EXPECT_EQ(RGB(212, 208, 200), surface.Pixel(0, 0));
  EXPECT_EQ(RGB(255, 255, 255), surface.Pixel(1, 0));
  EXPECT_EQ(RGB(255, 255, 255), surface.Pixel(0, 1));
  EXPECT_EQ(RGB(212, 208, 200), surface.Pixel(1, 1));
}

TEST(PainterBrushesTest, DefaultBrushesFollowVisualStyleColoursSystemBrushesDoNot) {
  const COLORREF kFace = RGB(212, 208, 200), kHigh = RGB(255, 255, 255);
  SysColorPin pin({{COLOR_BTNFACE, kFace}, {COLOR_BTNHIGHLIGHT, kHigh}});
  TaskBandPin taskBand;
  DepthPin depth(32);
  PinnedStyleLook<CExtPaintManagerOffice2003> pm;
  pm.m_bThemed = true;
  pm.m_nScheme = 1;
  pm.Prepare();

  auto half = [](COLORREF f, COLORREF h) {
    return RGB(GetRValue(f) + (GetRValue(h) - GetRValue(f)) / 2,
               GetGValue(f) + (GetGValue(h) - GetGValue(f)) / 2,
               GetBValue(f) + (GetBValue(h) - GetBValue(f)) / 2);
  };
  const COLORREF b1 = TaskBandPin::B1();
  EXPECT_EQ(half(b1, Hls(b1, 0, 0.75, 0)), BrushPixel(pm.m_brushLight50Default, 2, 2));
  EXPECT_EQ(half(kFace, kHigh), BrushPixel(pm.m_brushLight50System, 2, 2));
}
