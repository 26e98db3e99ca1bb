// The painter interface's own operations: resolution scaling, the global
// option bits, the registered message and the palette built at construction.

#include "uilib/painters/CExtPaintManager.h"

#include "uilib/painters/CExtPaintManagerHolder.h"

#include <gtest/gtest.h>

namespace {

// Puts the holder's measured resolution back whatever a test injected.
struct ResolutionScope {
  INT x = g_PaintManagerHolder.m_nDpiX, y = g_PaintManagerHolder.m_nDpiY,
      avg = g_PaintManagerHolder.m_nDpiAvg;
  void Set(INT nX, INT nY) {
    g_PaintManagerHolder.m_nDpiX = nX;
    g_PaintManagerHolder.m_nDpiY = nY;
    g_PaintManagerHolder.m_nDpiAvg = (nX + nY) / 2;
  }
  ~ResolutionScope() {
    g_PaintManagerHolder.m_nDpiX = x;
    g_PaintManagerHolder.m_nDpiY = y;
    g_PaintManagerHolder.m_nDpiAvg = avg;
  }
};

TEST(PaintManagerTest, ScaleForDpiUsesTheAxisOfItsMode) {
  struct Case {
    const char* name;
    INT nDpiX, nDpiY, nValue, nMode, nExpected;
  };
  const Case cases[] = {
      {"96 dpi, horizontal", 96, 96, 13, 0, 13},
      {"96 dpi, vertical", 96, 96, 13, 1, 13},
      {"96 dpi, mean", 96, 96, 13, 2, 13},
      {"120x96, horizontal", 120, 96, 13, 0, 16},
      {"120x96, vertical", 120, 96, 13, 1, 13},
      // Mean 108: 13 * 108 / 96 = 14.625, rounded.
      {"120x96, mean", 120, 96, 13, 2, 15},
      {"120x96, negative value rounds away from zero", 120, 96, -13, 0, -16},
      {"120x120, vertical", 120, 120, 15, 1, 19},
      {"unknown mode keeps the value", 120, 120, 13, 3, 13},
      {"negative mode keeps the value", 120, 120, 13, -1, 13},
  };
  CExtPaintManager pm;
  ResolutionScope scope;
  for (const Case& c : cases) {
    scope.Set(c.nDpiX, c.nDpiY);
    EXPECT_EQ(c.nExpected, pm.ScaleForDpi(c.nValue, c.nMode)) << c.name;
  }
}

TEST(PaintManagerTest, OnlyTheThreeGlobalOptionBitsAreSet) {
  CExtPaintManager pm;
  for (INT i = -1; i <= 8; ++i)
    EXPECT_EQ(i >= 0 && i <= 2, pm.QueryGlobalOptionBit(i)) << i;
}

TEST(PaintManagerTest, InheritedBackgroundMessageIsRegisteredUnderItsQualifiedName) {
  const UINT nMsg = CExtPaintManager::g_nMsgPaintInheritedBackground;
  EXPECT_GE(nMsg, 0xC000u);
  EXPECT_EQ(nMsg, ::RegisterWindowMessageA("CExtPaintManager::g_nMsgPaintInheritedBackground"));
  // Registered names are case-insensitive, so a shortened name must differ.
  EXPECT_NE(nMsg, ::RegisterWindowMessageA("g_nMsgPaintInheritedBackground"));
}

TEST(PaintManagerTest, PaletteIsTheColourCube) {
  CExtPaintManager pm;
  PALETTEENTRY entries[253] = {};
  ASSERT_EQ(252u, ::GetPaletteEntries((HPALETTE)pm.m_PaletteWide.GetSafeHandle(), 0, 253, entries));
  struct Case {
    UINT nIndex;
    BYTE r, g, b;
  };
  const Case cases[] = {{0, 0, 0, 0}, {251, 255, 255, 255}, {36, 42, 0, 0},
                        {1, 0, 0, 51}, {6, 0, 51, 0}, {216, 255, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nIndex);
    EXPECT_EQ(c.r, entries[c.nIndex].peRed);
    EXPECT_EQ(c.g, entries[c.nIndex].peGreen);
    EXPECT_EQ(c.b, entries[c.nIndex].peBlue);
  }
}

TEST(PaintManagerTest, FreshPainterFollowsTheHoldersFlags) {
  CExtPaintManager pm;
  EXPECT_EQ((bool)g_PaintManagerHolder.m_bIsWin2000orLater, (bool)pm.m_bUseTahomaFont);
  EXPECT_EQ(3, pm.m_nDragStyle);
  EXPECT_EQ(DSS_DISABLED, pm.m_nDisabledTextState);
  // The colour table is empty until the holder's refresh.
  EXPECT_EQ(0, pm.m_arrColors.GetSize());
}

}  // namespace
