// The classic looks as classes: installing each by its run-time class, its
// display name from the library's strings, the members the XP family sets at
// construction and the answers that are constants of a class.

#include "uilib/painters/CExtPaintManager.h"

#include "tests/uilib/painters/ColourTestSupport.h"
#include "uilib/foundation/CExtResourceManager.h"
#include "uilib/painters/CExtPaintManagerHolder.h"

#include <gtest/gtest.h>

#include <memory>

using namespace colours_test;

TEST(ClassicLooksTest, EachLookInstallsByClassAndNamesItself) {
  const struct {
    CRuntimeClass* pClass;
    UINT nNameId;
    const char* name;
    INT nSeparatorExtra;
    INT nDockingMode;
  } kLooks[] = {
      {RUNTIME_CLASS(CExtPaintManager), 29901, "Office 2000 Theme", 6, 0},
      {RUNTIME_CLASS(CExtPaintManagerXP), 29902,
       "Office XP Theme / Visual Studio .NET Theme", 1, 0},
      {RUNTIME_CLASS(CExtPaintManagerOffice2003), 29903, "Office 2003 Theme", 1, 0},
      {RUNTIME_CLASS(CExtPaintManagerOffice2003NoThemes), 29904,
       "Office 2003 Theme (without Windows XP theme colors)", 1, 0},
      {RUNTIME_CLASS(CExtPaintManagerStudio2005), 29905, "Visual Studio 2005 Theme", 1, 1},
  };
  for (const auto& look : kLooks) {
    SCOPED_TRACE(look.pClass->m_lpszClassName);
    ASSERT_TRUE(g_PaintManagerHolder.SelectPainterByClass(look.pClass));
    CExtPaintManager* pm = g_PaintManagerHolder.GetManager();
    EXPECT_EQ(look.pClass, pm->GetRuntimeClass());
    EXPECT_EQ(look.nNameId, pm->GetThemeNameStringId());
    CString strName;
    ASSERT_TRUE(g_ResourceManager->LoadStringById(strName, pm->GetThemeNameStringId()));
    EXPECT_STREQ(look.name, (LPCTSTR)strName);
    EXPECT_EQ(look.nSeparatorExtra, pm->GetSeparatorExtraHeight());
    EXPECT_EQ(look.nDockingMode, pm->GetDefaultDockingMode());
    EXPECT_EQ(look.nDockingMode, pm->GetDefaultAutoHideTabStyle());
    // Installed means ready: every logical colour answers from the table.
    EXPECT_GT(pm->m_mapColorTranslate.GetCount(), 20);
    EXPECT_NE(nullptr, pm->m_FontNormal.GetSafeHandle());
    EXPECT_NE(nullptr, pm->m_brushLight50Default.GetSafeHandle());
  }
  ASSERT_TRUE(g_PaintManagerHolder.SelectPainter(nullptr));
}

TEST(ClassicLooksTest, XpFamilyMembersAfterConstruction) {
  CExtPaintManagerXP xp;
  EXPECT_EQ(0x03, xp.m_nXpLookFlags & 0x07);
  for (INT i = 0; i < 6; ++i) EXPECT_EQ(-1, xp.m_arrGradientColorIds[i]) << i;
  for (INT i = 0; i < 8; ++i) EXPECT_EQ(-1, xp.m_arrHotColorIds[i]) << i;

  std::unique_ptr<CExtPaintManagerOffice2003> family[] = {
      std::unique_ptr<CExtPaintManagerOffice2003>(new CExtPaintManagerOffice2003),
      std::unique_ptr<CExtPaintManagerOffice2003>(new CExtPaintManagerOffice2003NoThemes),
      std::unique_ptr<CExtPaintManagerOffice2003>(new CExtPaintManagerStudio2005),
  };
  for (const auto& pm : family) {
    SCOPED_TRACE(pm->GetRuntimeClass()->m_lpszClassName);
    EXPECT_EQ(0x04, pm->m_nXpLookFlags & 0x07);
    EXPECT_EQ(-1, pm->m_nChevronColorId);
    const INT kGradients[6] = {3015, 3016, 3017, 3018, 3019, 3020};
    for (INT i = 0; i < 6; ++i) EXPECT_EQ(kGradients[i], pm->m_arrGradientColorIds[i]) << i;
    for (INT i = 0; i < 8; ++i) EXPECT_EQ(-1, pm->m_arrHotColorIds[i]) << i;
  }
}

// The look without visual-style colours keeps the classic Office 2003 table
// whatever the holder detected.
TEST(ClassicLooksTest, NoThemesLookAlwaysBuildsTheClassicTable) {
  std::unique_ptr<SysColorPin> pin(NewClassicPin());
  DepthPin depth(32);
  CExtPaintManagerOffice2003NoThemes pm;
  EXPECT_FALSE(pm.UsesVisualStyleColors());
  COLORREF clrBase = 0;
  EXPECT_FALSE(pm.GetVisualStyleBaseColors(&clrBase, NULL));
  pm.RefreshSystemResources();
  pm.BuildColorTable();
  EXPECT_EQ(Mix(kF, kW, 222), pm.ColorByIndex(3000));
  EXPECT_EQ(Mix(kF, kW, 50), pm.ColorByIndex(1014));
  EXPECT_EQ(kF, pm.ColorByIndex(COLOR_BTNFACE));
  EXPECT_EQ(-1, pm.m_nChevronColorId);
}
