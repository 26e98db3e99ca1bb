// The native look's colour table under the three Windows XP schemes, an
// unknown scheme and a palette display, and its name.

#include "tests/uilib/painters/ColourTestSupport.h"
#include "tests/uilib/painters_native/NativeTestSupport.h"
#include "uilib/foundation/CExtBitmap.h"

using namespace native_test;

namespace {

using colours_test::BuildPinnedLook;
using PinnedNative = colours_test::PinnedStyleLook<CExtPaintManagerNativeXP>;

}  // namespace

TEST(NativeColours, EachWindowsXpSchemeHasItsGroupCaptionColours) {
  struct Case {
    INT nScheme;
    INT nId;
    COLORREF clr;
  };
  const Case cases[] = {
      {1, 1014, RGB(123, 162, 231)}, {1, 1020, RGB(255, 255, 255)},
      {1, 1021, RGB(0, 73, 181)},    {1, 1023, RGB(41, 93, 206)},
      {2, 1015, RGB(165, 189, 132)}, {2, 1019, RGB(224, 231, 184)},
      {2, 1020, RGB(255, 252, 236)}, {3, 1016, RGB(63, 61, 61)},
      {3, 1022, RGB(214, 215, 224)}, {3, 1017, RGB(126, 124, 124)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "scheme " << c.nScheme << " id " << c.nId);
    EXPECT_EQ(c.clr, BuildPinnedLook<CExtPaintManagerNativeXP>(32, true, c.nScheme)
                         ->ColorByIndex(c.nId));
  }
}

TEST(NativeColours, WithoutASchemeOrAt256ColoursTheBaseTableStands) {
  Ready<CExtPaintManager> base;
  for (const auto& pm : {BuildPinnedLook<CExtPaintManagerNativeXP>(8, true, 1),
                         BuildPinnedLook<CExtPaintManagerNativeXP>(32, false, 1)}) {
    for (INT nId = 1014; nId <= 1023; ++nId)
      EXPECT_EQ(base.ColorByIndex(nId), pm->ColorByIndex(nId)) << nId;
  }
}

TEST(NativeColours, AnUnknownSchemeFollowsTheSystemColours) {
  const auto pPinned = BuildPinnedLook<CExtPaintManagerNativeXP>(32, true, 7);
  PinnedNative& pm = *pPinned;
  const COLORREF c2 = pm.ColorByIndex(COLOR_ACTIVECAPTION),
                 c3 = pm.ColorByIndex(COLOR_INACTIVECAPTION),
                 c5 = pm.ColorByIndex(COLOR_WINDOW), c8 = pm.ColorByIndex(COLOR_WINDOWTEXT),
                 c13 = pm.ColorByIndex(COLOR_HIGHLIGHT),
                 c14 = pm.ColorByIndex(COLOR_HIGHLIGHTTEXT);
  EXPECT_EQ(CExtBitmap::MixColorsAlpha(c3, c5, 128), pm.ColorByIndex(1014));
  EXPECT_EQ(CExtBitmap::MixColorsAlpha(c13, c8, 192), pm.ColorByIndex(1016));
  EXPECT_EQ(c14, pm.ColorByIndex(1018));
  EXPECT_EQ(CExtBitmap::MixColorsAlpha(c14, c13, 128), pm.ColorByIndex(1019));
  EXPECT_EQ(c5, pm.ColorByIndex(1020));
  EXPECT_EQ(c2, pm.ColorByIndex(1021));
  EXPECT_EQ(CExtBitmap::MixColorsAlpha(c2, c5, 92), pm.ColorByIndex(1023));
}

TEST(NativeColours, TheLookIsNamedAndCreatableWhateverTheStyle) {
  CRuntimeClass* pClass = RUNTIME_CLASS(CExtPaintManagerNativeXP);
  EXPECT_STREQ("CExtPaintManagerNativeXP", pClass->m_lpszClassName);
  CObject* pObject = pClass->CreateObject();
  ASSERT_NE(nullptr, pObject);
  CExtPaintManager* pm = static_cast<CExtPaintManager*>(pObject);
  EXPECT_EQ(29906u, pm->GetThemeNameStringId());
  {
    ThemingOff off;
    EXPECT_EQ(29906u, pm->GetThemeNameStringId());
  }
  RECT rc;
  pm->GetGroupItemMargins(rc);
  EXPECT_EQ(13, rc.left);
  EXPECT_EQ(0, rc.top);
  EXPECT_EQ(2, rc.right);
  EXPECT_EQ(0, rc.bottom);
  delete pObject;
}
